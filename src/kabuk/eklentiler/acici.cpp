// The opener plug-in: addresses go to the desktop's default handler, files are shown in
// their folder. Only http:, https:, mailto: and tel: addresses of the scope are opened.
#include <filesystem>

#include "kabuk/eklentiler/arguman.hpp"
#include "kabuk/eklentiler/eklentiler.hpp"

namespace quorvin::kabuk::eklentiler {
namespace {

// Outward links of the page: a primary click, not already handled, without Meta or Alt,
// on a link whose target is "_blank" or made with Ctrl or Shift, opens in the system's
// handler when its scheme is one the opener serves.
constexpr const char* kBagBetigi = R"JS((function () {
  if (window.__quorvinAcici) return;
  Object.defineProperty(window, "__quorvinAcici", { value: true });
  var semalar = ["http:", "https:", "mailto:", "tel:"];
  window.addEventListener("click", function (olay) {
    if (olay.defaultPrevented || olay.button !== 0 || olay.metaKey || olay.altKey) return;
    var yol = typeof olay.composedPath === "function" ? olay.composedPath() : [olay.target];
    var bag = null;
    for (var i = 0; i < yol.length; i++) {
      var d = yol[i];
      if (d && (d instanceof HTMLAnchorElement || d instanceof HTMLAreaElement) && d.href) { bag = d; break; }
    }
    if (!bag) return;
    if (bag.target !== "_blank" && !olay.ctrlKey && !olay.shiftKey) return;
    var adres;
    try { adres = new URL(bag.href); } catch (e) { return; }
    if (semalar.indexOf(adres.protocol) < 0) return;
    var kopru = window.__QUORVIN__;
    if (!kopru || typeof kopru.invoke !== "function") return;
    olay.preventDefault();
    kopru.invoke("opener.open_url", { url: adres.href }).catch(function (e) { console.error(e); });
  });
})();
)JS";

bool acilabilir(const Uygulama& u, const std::string& adres) {
  Url url;
  if (!url_coz(adres, url)) return false;
  if (url.sema != "http" && url.sema != "https" && url.sema != "mailto" && url.sema != "tel") return false;
  if ((url.sema == "http" || url.sema == "https") && !url.hiyerarsik) return false;
  return kapsamda(u.baglam().izinler.acici_kapsami(), adres);
}

class Eklenti_acici final : public Eklenti {
 public:
  std::string_view ad() const override { return "opener"; }

  std::vector<std::string> sayfa_betikleri(const Baglam&) const override { return {kBagBetigi}; }

  bool islem(Uygulama& u, std::string_view islem, const std::shared_ptr<Cagri>& c) override {
    const Json& a = c->argumanlar();
    if (islem == "open_url") {
      const std::string* url = metin_arg(a, "url");
      if (!url) return c->reddet(eksik_arg("opener.open_url", "url")), true;
      // Which program opens it is the desktop's choice, never the page's.
      if (a.contains("with") && !a["with"].is_null()) return c->reddet("opener.open_url: `with` desteklenmiyor"), true;
      if (!acilabilir(u, *url)) return c->reddet("adres acilamaz (izin verilmeyen adres): " + *url), true;
      if (Hata h = u.platform().adres_ac(*url)) return c->reddet("adres acilamadi: " + *h), true;
      return c->coz(nullptr), true;
    }
    if (islem == "reveal_item_in_dir") {
      std::vector<std::string> yollar;
      if (const std::string* yol = metin_arg(a, "path")) yollar.push_back(*yol);
      if (a.contains("paths") && a["paths"].is_array())
        for (const auto& y : a["paths"])
          if (y.is_string()) yollar.push_back(y.get<std::string>());
      if (yollar.empty()) return c->reddet(eksik_arg("opener.reveal_item_in_dir", "path")), true;
      for (const auto& yol : yollar) {
        std::error_code ec;
        if (!std::filesystem::path(yol).is_absolute() || !std::filesystem::exists(yol, ec))
          return c->reddet("dosya bulunamadi: " + yol), true;
      }
      for (const auto& yol : yollar)
        if (Hata h = u.platform().klasorde_goster(yol)) return c->reddet("klasor gosterilemedi: " + *h), true;
      return c->coz(nullptr), true;
    }
    return false;
  }
};

}  // namespace

std::unique_ptr<Eklenti> acici() { return std::make_unique<Eklenti_acici>(); }

}  // namespace quorvin::kabuk::eklentiler
