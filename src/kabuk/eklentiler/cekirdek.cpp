/*
 * Answers the page's questions about the application and carries page events to and from the
 * shell. Both plug-ins return false for an operation they do not know and true once they have
 * answered the call, even when the answer is a rejection. They keep no state of their own: the
 * information comes from the application's context, and the listeners are held by the shell.
 */
#include "kabuk/eklentiler/eklentiler.hpp"

namespace quorvin::kabuk::eklentiler {
namespace {

inline constexpr const char* kKabukSurumu = "1.0.0";

class UygulamaBilgisi final : public Eklenti {
 public:
  std::string_view ad() const override { return "app"; }
  bool islem(Uygulama& u, std::string_view islem, const std::shared_ptr<Cagri>& c) override {
    const auto& k = u.baglam().kimlik;
    if (islem == "version")
      c->coz(k.surum);
    else if (islem == "name")
      c->coz(k.urun_adi);
    else if (islem == "identifier")
      c->coz(k.tanimlayici);
    else if (islem == "shell_version")
      c->coz(kKabukSurumu);
    else if (islem == "bundle_type")
      c->coz("bin");
    else if (islem == "supports_multiple_windows")
      c->coz(false);
    else
      return false;
    return true;
  }
};

class Olaylar final : public Eklenti {
 public:
  std::string_view ad() const override { return "event"; }
  bool islem(Uygulama& u, std::string_view islem, const std::shared_ptr<Cagri>& c) override {
    // Listeners belong to Kabuk, not to the Uygulama interface, so this plug-in may only be run
    // with a Kabuk; the cast is not checked.
    auto& kabuk = static_cast<Kabuk&>(u);
    const Json& a = c->argumanlar();
    if (islem == "listen") {
      if (!a.contains("event") || !a["event"].is_string() || !a.contains("handler") ||
          !a["handler"].is_number_unsigned()) {
        c->reddet("event.listen: event ve handler gerekli");
      } else {
        c->coz(kabuk.dinleyici_ekle(c->pencere(), a["event"].get<std::string>(), a["handler"].get<std::uint64_t>()));
      }
    } else if (islem == "unlisten") {
      // A missing or malformed id is passed over, and the page still gets a null answer.
      if (a.contains("eventId") && a["eventId"].is_number_unsigned())
        kabuk.dinleyici_sil(a["eventId"].get<std::uint64_t>());
      c->coz(nullptr);
    } else if (islem == "emit" || islem == "emit_to") {
      if (!a.contains("event") || !a["event"].is_string()) {
        c->reddet("event.emit: event gerekli");
      } else {
        // An event without a payload is sent with JSON null.
        u.olay_yay(a["event"].get<std::string>(), a.contains("payload") ? a["payload"] : Json());
        c->coz(nullptr);
      }
    } else {
      return false;
    }
    return true;
  }
};

}  // namespace

std::unique_ptr<Eklenti> uygulama_bilgisi() { return std::make_unique<UygulamaBilgisi>(); }
std::unique_ptr<Eklenti> olaylar() { return std::make_unique<Olaylar>(); }

}  // namespace quorvin::kabuk::eklentiler
