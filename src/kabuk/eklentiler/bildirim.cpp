// The notification plug-in: the own pages may notify; each one is a system notification.
#include "kabuk/eklentiler/arguman.hpp"
#include "kabuk/eklentiler/eklentiler.hpp"

namespace quorvin::kabuk::eklentiler {
namespace {

class Eklenti_bildirim final : public Eklenti {
 public:
  std::string_view ad() const override { return "notification"; }

  bool islem(Uygulama& u, std::string_view islem, const std::shared_ptr<Cagri>& c) override {
    // Only the window's own pages reach this, and they are always allowed to notify.
    if (islem == "is_permission_granted") return c->coz(true), true;
    if (islem == "request_permission") return c->coz("granted"), true;
    if (islem != "notify") return false;
    const Json& a = c->argumanlar();
    const Json& s = a.contains("options") && a["options"].is_object() ? a["options"] : a;
    const std::string* baslik = metin_arg(s, "title");
    if (!baslik) return c->reddet(eksik_arg("notification.notify", "title")), true;
    const std::string* govde = metin_arg(s, "body");
    // The desktop's notification service may be slow to answer: not on the main thread.
    u.calisma().gorev([&p = u.platform(), c, baslik = *baslik, govde = govde ? *govde : std::string()] {
      if (Hata h = p.bildirim_goster(baslik, govde)) return c->reddet("bildirim gosterilemedi: " + *h);
      c->coz(nullptr);
    });
    return true;
  }
};

}  // namespace

std::unique_ptr<Eklenti> bildirim() { return std::make_unique<Eklenti_bildirim>(); }

}  // namespace quorvin::kabuk::eklentiler
