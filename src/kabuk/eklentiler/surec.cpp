// The process plug-in: restart only; a page cannot end the process through it.
#include "kabuk/eklentiler/eklentiler.hpp"

namespace quorvin::kabuk::eklentiler {
namespace {

class Eklenti_surec final : public Eklenti {
 public:
  std::string_view ad() const override { return "process"; }

  bool islem(Uygulama& u, std::string_view islem, const std::shared_ptr<Cagri>& c) override {
    if (islem != "restart") return false;
    // Changes still waiting for their delayed save are written before the image is replaced.
    if (Eklenti* depo = u.eklenti("store")) depo->kapaniyor(u);
    // Returns only when the exec failed; on success the call is never answered.
    if (Hata h = u.platform().yeniden_baslat()) return c->reddet(*h), true;
    c->coz(nullptr);
    return true;
  }
};

}  // namespace

std::unique_ptr<Eklenti> surec() { return std::make_unique<Eklenti_surec>(); }

}  // namespace quorvin::kabuk::eklentiler
