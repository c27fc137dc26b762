// The updater plug-in: "check" finds a strictly newer, signed-for-this-platform package;
// "download" fetches it and verifies its signature, "install" tries the verified file and
// replaces the executable with it, and "download_and_install" does both.
#include "kabuk/eklentiler/guncelleyici.hpp"

#include <unistd.h>

#include <map>
#include <mutex>
#include <utility>

#include "kabuk/eklentiler/arguman.hpp"
#include "kabuk/eklentiler/eklentiler.hpp"
#include "kabuk/eklentiler/guncelleyici/indirme.hpp"
#include "kabuk/eklentiler/guncelleyici/kurulum.hpp"

namespace quorvin::kabuk::guncelleyici {

// Only a failed download moves on to the next address. The first manifest that arrives decides: if
// it cannot be parsed, the check ends with that error, and later addresses are not asked.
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
  // Each address failed; the text is that of the last one.
  return {std::nullopt, hata};
}

}  // namespace quorvin::kabuk::guncelleyici

namespace quorvin::kabuk::eklentiler {
namespace {

namespace gn = guncelleyici;

std::filesystem::path calisan_program() {
  char yol[4096];
  // readlink does not end the text with a zero, so the string is built from the returned length.
  // An empty path tells the caller that the link could not be read.
  ssize_t n = ::readlink("/proc/self/exe", yol, sizeof yol - 1);
  if (n <= 0) return {};
  return std::string(yol, static_cast<std::size_t>(n));
}

// An update passes through two tables under one id: "check" enters it in `bekleyenler_`,
// "download" puts the verified file in `indirilenler_`, and "install" takes it out again. The
// network and file work runs in tasks, with `kilit_` held only around the table accesses.
class Eklenti_guncelleyici final : public Eklenti {
 public:
  explicit Eklenti_guncelleyici(gn::GuncelleyiciSecenekleri s) : hedef_(std::move(s.hedef)) {
    // Taken now: once an update has replaced the file, the link names the deleted one.
    if (hedef_.empty()) hedef_ = calisan_program();
  }

  std::string_view ad() const override { return "updater"; }

  bool islem(Uygulama& u, std::string_view islem, const std::shared_ptr<Cagri>& c) override {
    if (islem == "check") {
      // The task keeps `this` and a reference to `u`, so both must outlive the tasks still queued.
      u.calisma().gorev([this, &u, c] { denetle(u, c); });
      return true;
    }
    if (islem == "download" || islem == "install" || islem == "download_and_install") {
      const std::string ad = "updater." + std::string(islem);
      auto rid = sayi_arg(c->argumanlar(), "rid");
      if (!rid) return c->reddet(eksik_arg(ad, "rid")), true;
      // A copy, so the task does not depend on the table entry or on the lock.
      std::optional<gn::Guncelleme> g;
      {
        std::lock_guard k(kilit_);
        if (auto it = bekleyenler_.find(*rid); it != bekleyenler_.end()) g = it->second;
      }
      // No number in the text: the interface reads it by its words.
      if (!g) return c->reddet("bekleyen guncelleme yok"), true;
      // Optional: without "onEvent" the download runs and reports no progress.
      auto geri = sayi_arg(c->argumanlar(), "onEvent");
      // "download" gives true and false, "install" false and true, "download_and_install" true for
      // both.
      const bool indir = islem != "install", yerlestir = islem != "download";
      u.calisma().gorev([this, &u, c, rid = *rid, g = std::move(*g), geri, indir, yerlestir] {
        kur(u, c, rid, g, geri, indir, yerlestir);
      });
      return true;
    }
    return false;
  }

  ~Eklenti_guncelleyici() override {
    // Verified downloads that were never installed.
    for (const auto& [rid, yol] : indirilenler_) ::unlink(yol.c_str());
  }

 private:
  // Three outcomes: an error rejects the call, no newer version answers null, and an update
  // answers its id with the details to show. Empty notes or an empty date are sent as null.
  void denetle(Uygulama& u, const std::shared_ptr<Cagri>& c) {
    gn::GuncellemeSecimi secim = gn::guncelleme_denetle(u.baglam());
    if (!secim.hata.empty()) return c->reddet(secim.hata);
    if (!secim.guncelleme) return c->coz(nullptr);
    std::uint64_t rid;
    {
      std::lock_guard k(kilit_);
      // Every check that finds an update gets a new id, and the ids given out earlier remain
      // usable.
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

  // Turns download events into calls of the page's callback `geri`; without one it returns an
  // empty function.
  gn::OlayDinleyici olay_dinleyici(Uygulama& u, const std::shared_ptr<Cagri>& c, std::optional<std::uint64_t> geri) {
    if (!geri) return {};
    return [&u, pencere = c->pencere(), id = *geri](const gn::IndirmeOlayi& o) {
      Json veri;
      if (const auto* b = std::get_if<gn::Basladi>(&o)) {
        veri = {{"event", "Started"},
                {"data", {{"contentLength", b->toplam_bayt ? Json(*b->toplam_bayt) : Json(nullptr)}}}};
      } else if (const auto* i = std::get_if<gn::Ilerleme>(&o)) {
        veri = {{"event", "Progress"}, {"data", {{"chunkLength", i->parca_bayt}}}};
      } else {
        // The remaining kind of event carries no data.
        veri = {{"event", "Finished"}};
      }
      // The leading test makes the script do nothing on a page that lacks the object. For callback
      // 7 the call starts with `_cagir(7,` and continues with the event as JSON.
      std::string betik =
          "window.__QUORVIN__&&window.__QUORVIN__._cagir(" + std::to_string(id) + "," + veri.dump() + ");";
      // The script is handed to the main thread, and the window is looked up only there; if it is
      // gone by then, the event is dropped.
      u.calisma().ana_isle([&u, pencere, betik] {
        if (Pencere* p = u.pencere(pencere)) p->betik_calistir(betik);
      });
    };
  }

  // Downloads (when asked) and installs (when asked) the update of `rid`. A download that is
  // not installed at once is kept, verified, for a later "install" of the same update.
  void kur(Uygulama& u, const std::shared_ptr<Cagri>& c, std::uint64_t rid, const gn::Guncelleme& g,
           std::optional<std::uint64_t> geri, bool indir, bool yerlestir) {
    // Checked before the download, so no package is fetched that could not be put in place.
    if (hedef_.empty()) return c->reddet("guncelleme kurulamadi: calisan program bulunamadi");
    std::filesystem::path paket;
    if (indir) {
      gn::IndirilenPaket p =
          gn::paketi_indir(g, u.baglam().guncelleyici.acik_anahtar, hedef_, olay_dinleyici(u, c, geri));
      if (p.yol.empty()) return c->reddet(p.hata);
      paket = std::move(p.yol);
      if (!yerlestir) {
        std::filesystem::path eski;
        {
          std::lock_guard k(kilit_);
          // A second download of the same update takes the place of the first, whose file is
          // deleted after the lock is released. On the first download the exchange gives back an
          // empty path.
          eski = std::exchange(indirilenler_[rid], paket);
        }
        if (!eski.empty()) ::unlink(eski.c_str());
        return c->coz(nullptr);
      }
    } else {
      // The entry leaves the table as it is taken, so two "install" calls cannot work on the same
      // file and the destructor does not delete it. After a failed install the update has to be
      // downloaded again.
      std::lock_guard k(kilit_);
      auto it = indirilenler_.find(rid);
      if (it != indirilenler_.end()) {
        paket = std::move(it->second);
        indirilenler_.erase(it);
      }
    }
    // Reached with an empty path only by "install" without a kept download.
    if (paket.empty()) return c->reddet("guncelleme kurulamadi: once indirilmeli");
    if (auto hata = gn::paketi_yerlestir(paket, hedef_, g.surum, u.baglam().kimlik.surum)) return c->reddet(*hata);
    c->coz(nullptr);
  }

  // Set in the constructor and not changed afterwards, so tasks read it without the lock.
  std::filesystem::path hedef_;
  // Guards the two tables and the counter.
  std::mutex kilit_;
  std::map<std::uint64_t, gn::Guncelleme> bekleyenler_;
  std::map<std::uint64_t, std::filesystem::path> indirilenler_;
  std::uint64_t sonraki_ = 1;
};

}  // namespace

std::unique_ptr<Eklenti> guncelleyici(gn::GuncelleyiciSecenekleri secenekler) {
  return std::make_unique<Eklenti_guncelleyici>(std::move(secenekler));
}
std::unique_ptr<Eklenti> guncelleyici() { return guncelleyici(gn::GuncelleyiciSecenekleri{}); }

}  // namespace quorvin::kabuk::eklentiler
