// The updater plug-in: "check" finds a strictly newer, signed-for-this-platform package;
// "download_and_install" fetches it, verifies its signature and replaces the executable.
#include "kabuk/eklentiler/guncelleyici.hpp"

#include <unistd.h>

#include <map>
#include <mutex>

#include "kabuk/eklentiler/arguman.hpp"
#include "kabuk/eklentiler/eklentiler.hpp"
#include "kabuk/eklentiler/guncelleyici/indirme.hpp"
#include "kabuk/eklentiler/guncelleyici/kurulum.hpp"

namespace quorvin::kabuk::guncelleyici {

GuncellemeSecimi guncelleme_denetle(const Baglam& baglam) {
  const auto& ucnoktalar = baglam.guncelleyici.ucnoktalar;
  if (ucnoktalar.empty()) return {std::nullopt, "guncelleyici kurulamadi: guncelleme adresi ayarlanmamis"};
  std::string hata;
  for (const std::string& adres : ucnoktalar) {
    MetinIndirmesi indirme = manifest_indir(adres);
    if (!indirme.metin) {
      hata = std::move(indirme.hata);
      continue;
    }
    ManifestCozumu cozum = manifest_coz(*indirme.metin);
    if (!cozum.manifest) return {std::nullopt, std::move(cozum.hata)};
    return guncelleme_sec(*cozum.manifest, baglam.kimlik.surum);
  }
  return {std::nullopt, hata};
}

}  // namespace quorvin::kabuk::guncelleyici

namespace quorvin::kabuk::eklentiler {
namespace {

namespace gn = guncelleyici;

std::filesystem::path calisan_program() {
  char yol[4096];
  ssize_t n = ::readlink("/proc/self/exe", yol, sizeof yol - 1);
  if (n <= 0) return {};
  return std::string(yol, static_cast<std::size_t>(n));
}

class Eklenti_guncelleyici final : public Eklenti {
 public:
  explicit Eklenti_guncelleyici(gn::GuncelleyiciSecenekleri s) : hedef_(std::move(s.hedef)) {
    // Taken now: once an update has replaced the file, the link names the deleted one.
    if (hedef_.empty()) hedef_ = calisan_program();
  }

  std::string_view ad() const override { return "updater"; }

  bool islem(Uygulama& u, std::string_view islem, const std::shared_ptr<Cagri>& c) override {
    if (islem == "check") {
      u.calisma().gorev([this, &u, c] { denetle(u, c); });
      return true;
    }
    if (islem == "download_and_install") {
      auto rid = sayi_arg(c->argumanlar(), "rid");
      if (!rid) return c->reddet(eksik_arg("updater.download_and_install", "rid")), true;
      std::optional<gn::Guncelleme> g;
      {
        std::lock_guard k(kilit_);
        if (auto it = bekleyenler_.find(*rid); it != bekleyenler_.end()) g = it->second;
      }
      if (!g) return c->reddet("bekleyen guncelleme bulunamadi: " + std::to_string(*rid)), true;
      auto geri = sayi_arg(c->argumanlar(), "onEvent");
      u.calisma().gorev([this, &u, c, g = std::move(*g), geri] { kur(u, c, g, geri); });
      return true;
    }
    return false;
  }

 private:
  void denetle(Uygulama& u, const std::shared_ptr<Cagri>& c) {
    gn::GuncellemeSecimi secim = gn::guncelleme_denetle(u.baglam());
    if (!secim.hata.empty()) return c->reddet(secim.hata);
    if (!secim.guncelleme) return c->coz(nullptr);
    std::uint64_t rid;
    {
      std::lock_guard k(kilit_);
      rid = sonraki_++;
      bekleyenler_[rid] = *secim.guncelleme;
    }
    const gn::Guncelleme& g = *secim.guncelleme;
    c->coz(Json{{"rid", rid},
                {"version", g.surum},
                {"currentVersion", u.baglam().kimlik.surum},
                {"body", g.notlar.empty() ? Json(nullptr) : Json(g.notlar)},
                {"date", g.tarih.empty() ? Json(nullptr) : Json(g.tarih)}});
  }

  void kur(Uygulama& u, const std::shared_ptr<Cagri>& c, const gn::Guncelleme& g, std::optional<std::uint64_t> geri) {
    if (hedef_.empty()) return c->reddet("guncelleme kurulamadi: calisan program bulunamadi");
    gn::OlayDinleyici olay;
    if (geri) {
      olay = [&u, pencere = c->pencere(), id = *geri](const gn::IndirmeOlayi& o) {
        Json veri;
        if (const auto* b = std::get_if<gn::Basladi>(&o)) {
          veri = {{"event", "Started"},
                  {"data", {{"contentLength", b->toplam_bayt ? Json(*b->toplam_bayt) : Json(nullptr)}}}};
        } else if (const auto* i = std::get_if<gn::Ilerleme>(&o)) {
          veri = {{"event", "Progress"}, {"data", {{"chunkLength", i->parca_bayt}}}};
        } else {
          veri = {{"event", "Finished"}};
        }
        std::string betik = "window.__QUORVIN__&&window.__QUORVIN__._cagir(" + std::to_string(id) + "," + veri.dump() + ");";
        u.calisma().ana_isle([&u, pencere, betik] {
          if (Pencere* p = u.pencere(pencere)) p->betik_calistir(betik);
        });
      };
    }
    if (auto hata = gn::guncellemeyi_kur(g, u.baglam().guncelleyici.acik_anahtar, hedef_, olay))
      return c->reddet(*hata);
    c->coz(nullptr);
  }

  std::filesystem::path hedef_;
  std::mutex kilit_;
  std::map<std::uint64_t, gn::Guncelleme> bekleyenler_;
  std::uint64_t sonraki_ = 1;
};

}  // namespace

std::unique_ptr<Eklenti> guncelleyici(gn::GuncelleyiciSecenekleri secenekler) {
  return std::make_unique<Eklenti_guncelleyici>(std::move(secenekler));
}
std::unique_ptr<Eklenti> guncelleyici() { return guncelleyici(gn::GuncelleyiciSecenekleri{}); }

}  // namespace quorvin::kabuk::eklentiler
