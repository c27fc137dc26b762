#include "lib/komutlar.hpp"

#include <cstring>

#include "lib/pencere.hpp"
#include "secure_store/secure_store.hpp"

namespace quorvin::lib {

namespace ss = quorvin::secure_store;

namespace {

using CagriPtr = std::shared_ptr<kabuk::Cagri>;

void token_kaydet(kabuk::GizliDepo* depo, const CagriPtr& c) {
  // Both arguments are read before anything is written.
  auto token = c->metin("token");
  if (!token) return c->reddet(token.hata_metni());
  auto kullanici = c->metin("kullanici");
  if (!kullanici) return c->reddet(kullanici.hata_metni());
  if (auto h = ss::kayit_yaz(depo, ss::SERVIS, ss::ERISIM_TOKENI, *token)) return c->reddet(*h);
  // No roll-back: a failure here leaves the token stored without its user.
  if (auto h = ss::kayit_yaz(depo, ss::SERVIS, ss::OTURUM_KULLANICI, *kullanici)) return c->reddet(*h);
  c->coz(nullptr);
}

void token_oku(kabuk::GizliDepo* depo, const CagriPtr& c) {
  auto kayit = ss::oturumu_oku(depo, ss::SERVIS);
  if (!kayit) return c->reddet(kayit.hata_metni());
  if (!*kayit) return c->coz(nullptr);
  kabuk::Json j = ss::json_yap(**kayit);
  // The encoder's own failure (a value that is not valid UTF-8) rejects the call.
  try {
    (void)j.dump();
  } catch (const kabuk::Json::exception& e) {
    return c->reddet(e.what());
  }
  c->coz(std::move(j));
}

void token_sil(kabuk::GizliDepo* depo, const CagriPtr& c) {
  if (auto h = ss::kayit_sil(depo, ss::SERVIS, ss::ERISIM_TOKENI)) return c->reddet(*h);
  if (auto h = ss::kayit_sil(depo, ss::SERVIS, ss::OTURUM_KULLANICI)) return c->reddet(*h);
  c->coz(nullptr);
}

bool adi(const std::string& ad, const char* beklenen) { return std::memcmp(ad.data(), beklenen, ad.size()) == 0; }

}  // namespace

bool komut_isleyici(kabuk::Uygulama& u, const std::string& ad, const std::shared_ptr<kabuk::Cagri>& cagri) {
  void (*is)(kabuk::GizliDepo*, const CagriPtr&) = nullptr;
  switch (ad.size()) {
    case 9:
      if (adi(ad, "token_oku"))
        is = token_oku;
      else if (adi(ad, "token_sil"))
        is = token_sil;
      break;
    case 12:
      if (adi(ad, "token_kaydet")) is = token_kaydet;
      break;
    case 15:
      if (adi(ad, "uygulamadan_cik")) {
        cikis_adimi(u);
        cagri->coz(nullptr);
        return true;
      }
      break;
    default:
      break;
  }
  if (!is) return false;
  // One task per call, neither awaited nor tracked; it answers the call itself.
  u.calisma().gorev([is, depo = u.gizli_depo(), cagri] { is(depo, cagri); });
  return true;
}

}  // namespace quorvin::lib
