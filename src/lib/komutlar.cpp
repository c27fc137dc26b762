#include "lib/komutlar.hpp"

#include "lib/pencere.hpp"

namespace quorvin::lib {

bool komut_isleyici(kabuk::Uygulama& u, const std::string& ad, const std::shared_ptr<kabuk::Cagri>& cagri) {
  if (ad.size() == 15 && ad == "uygulamadan_cik") {
    cikis_adimi(u);
    cagri->coz(nullptr);
    return true;
  }
  return false;
}

}  // namespace quorvin::lib
