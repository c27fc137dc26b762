/*
 * Restores a window's saved state when it is created and records it again as it changes. hazir
 * loads the file into durum_, keyed by window label, and pencere_olusturuldu applies the entry of
 * a new window, so a window created before hazir gets nothing back. Moves and resizes update only
 * the copy in memory; a close request or shutdown refreshes the open windows and writes the file.
 */
#include <algorithm>
#include <cstdio>

#include "kabuk/dosya.hpp"
#include "kabuk/eklentiler/eklentiler.hpp"

namespace quorvin::kabuk::eklentiler {
namespace {

// Remembers each window's size, position and flags in one JSON file of the config folder.
class PencereDurumu final : public Eklenti {
 public:
  explicit PencereDurumu(PencereDurumuAyari a) : ayar_(std::move(a)) {}
  std::string_view ad() const override { return "window_state"; }

  void hazir(Uygulama& u) override {
    auto dizin = u.yapilandirma_dizini();
    // Without a config folder yol_ stays empty, which makes yaz return early: state then lives
    // only in memory.
    if (!dizin) return;
    dizin_ = *dizin;
    yol_ = dizin_ + "/" + ayar_.dosya_adi;
    yarim_yazimlari_sil(dizin_, false);
    auto metin = dosya_oku(yol_);
    if (metin) {
      // Exceptions are off, so broken text parses to a discarded value; that is no object, and
      // durum_ stays empty.
      Json j = Json::parse(*metin, nullptr, false);
      if (j.is_object()) durum_ = std::move(j);
    }
  }

  void pencere_olusturuldu(Uygulama&, Pencere& p) override {
    // contains comes first because operator[] on a non-const object would insert a null entry for
    // an unknown label, and yaz would later write it out.
    if (haric(p.etiket()) || !durum_.contains(p.etiket()) || !durum_[p.etiket()].is_object()) return;
    const Json& s = durum_[p.etiket()];
    auto& pp = p.platform();
    auto sayi = [&](const char* a, int& hedef) {
      if (s.contains(a) && s[a].is_number_integer()) hedef = s[a].get<int>();
    };
    auto mantik = [&](const char* a) {
      return s.contains(a) && s[a].is_boolean() ? std::optional<bool>(s[a].get<bool>()) : std::nullopt;
    };
    // Starting from the present geometry means a missing or non-integer key leaves that value as
    // it is.
    Geometri g = pp.geometri();
    if (ayar_.bayraklar & bayrak::kBoyut) {
      sayi("width", g.genislik);
      sayi("height", g.yukseklik);
    }
    if (ayar_.bayraklar & bayrak::kKonum) {
      sayi("x", g.x);
      sayi("y", g.y);
    }
    if (g.genislik > 0 && g.yukseklik > 0) pp.geometri_ayarla(g);
    if (auto d = mantik("decorations"); d && (ayar_.bayraklar & bayrak::kDekor)) pp.dekor_ayarla(*d);
    // Only a stored true acts here and for full screen, and only a stored false for visibility;
    // the opposite values leave the window as it was created.
    if (auto m = mantik("maximized"); m && *m && (ayar_.bayraklar & bayrak::kMaksimize)) pp.maksimize_et(true);
    if (auto f = mantik("fullscreen"); f && *f && (ayar_.bayraklar & bayrak::kTamEkran)) pp.tam_ekran_yap(true);
    if (auto v = mantik("visible"); v && !*v && (ayar_.bayraklar & bayrak::kGorunur)) pp.gizle();
  }

  void pencere_olayi(Uygulama& u, Pencere& p, PencereOlayTuru tur) override {
    if (haric(p.etiket())) return;
    if (tur == PencereOlayTuru::Tasindi || tur == PencereOlayTuru::Boyutlandi) kaydet_bellek(p);
    // A window hidden to the tray may be the last state the process ever sees.
    if (tur == PencereOlayTuru::KapatmaIstegi) yaz(u);
  }

  void kapaniyor(Uygulama& u) override { yaz(u); }

 private:
  bool haric(const std::string& etiket) const {
    return std::find(ayar_.haric.begin(), ayar_.haric.end(), etiket) != ayar_.haric.end();
  }

  void kaydet_bellek(Pencere& p) {
    auto& pp = p.platform();
    Json& s = durum_[p.etiket()];
    // An entry of another type, such as a number in an edited file, is replaced, since assigning
    // by key to it would throw.
    if (!s.is_object()) s = Json::object();
    bool maks = pp.maksimize_mi(), tam = pp.tam_ekran_mi();
    // The normal geometry is kept while maximized or full screen.
    if (!maks && !tam) {
      Geometri g = pp.geometri();
      if (ayar_.bayraklar & bayrak::kBoyut) {
        s["width"] = g.genislik;
        s["height"] = g.yukseklik;
      }
      if (ayar_.bayraklar & bayrak::kKonum) {
        s["x"] = g.x;
        s["y"] = g.y;
      }
    }
    // Flags are refreshed even when the geometry is not: a window saved at 800 by 600 and then
    // maximized keeps width 800 and gets maximized true.
    if (ayar_.bayraklar & bayrak::kMaksimize) s["maximized"] = maks;
    if (ayar_.bayraklar & bayrak::kTamEkran) s["fullscreen"] = tam;
    if (ayar_.bayraklar & bayrak::kGorunur) s["visible"] = pp.gorunur_mu();
    if (ayar_.bayraklar & bayrak::kDekor) s["decorations"] = pp.dekorlu_mu();
  }

  void yaz(Uygulama& u) {
    if (yol_.empty()) return;
    // Entries of windows no longer open are not touched, so they are written back as last
    // recorded.
    for (Pencere* p : u.pencereler())
      if (!haric(p->etiket())) kaydet_bellek(*p);
    if (dizin_olustur(dizin_)) return;
    if (Hata h = atomik_yaz(yol_, durum_.dump(2)))
      std::fprintf(stderr, "[kabuk] pencere durumu yazilamadi: %s\n", h->c_str());
  }

  PencereDurumuAyari ayar_;
  std::string dizin_, yol_;
  Json durum_ = Json::object();
};

}  // namespace

std::unique_ptr<Eklenti> pencere_durumu(PencereDurumuAyari ayar) {
  return std::make_unique<PencereDurumu>(std::move(ayar));
}

}  // namespace quorvin::kabuk::eklentiler
