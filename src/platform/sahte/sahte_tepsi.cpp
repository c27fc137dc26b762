/*
 * Stands in for a tray icon by holding the current menu and tooltip beside a history of the values
 * set. Changes arrive through the platform interface, and injected clicks go out to the listener
 * given at construction. The factory passes ownership of an icon to its caller and keeps a raw
 * pointer for lookup, so the listed icons must be alive when bul runs.
 */
#include "platform/sahte/sahte_tepsi.hpp"

#include <algorithm>

namespace quorvin::platform::sahte {

using kabuk::Hata;

SahteTepsi::SahteTepsi(const kabuk::TepsiAyari& ayar, kabuk::TepsiDinleyici& dinleyici)
    : kimlik(ayar.kimlik),
      sol_tikta_menu(ayar.sol_tikta_menu),
      ikon(ayar.ikon),
      menu(ayar.menu),
      ipucu(ayar.ipucu),
      menuler{ayar.menu},
      ipuclari{ayar.ipucu},
      dinleyici_(dinleyici) {}

Hata SahteTepsi::menu_ayarla(const std::vector<kabuk::TepsiGirdisi>& yeni) {
  if (!menu_hatasi.empty()) return menu_hatasi;
  menu = yeni;
  menuler.push_back(yeni);
  return {};
}

// Edits the entry in place and adds nothing to menuler, which therefore grows only when a whole
// menu is set.
Hata SahteTepsi::girdi_guncelle(const std::string& id, const std::string& metin, bool etkin) {
  if (!menu_hatasi.empty()) return menu_hatasi;
  auto it = std::find_if(menu.begin(), menu.end(), [&](const auto& g) { return g.id == id; });
  if (it == menu.end()) return "menu girdisi yok: " + id;
  it->metin = metin;
  it->etkin = etkin;
  return {};
}

Hata SahteTepsi::ipucu_ayarla(const std::string& metin) {
  if (!ipucu_hatasi.empty()) return ipucu_hatasi;
  ipucu = metin;
  ipuclari.push_back(metin);
  return {};
}

const kabuk::TepsiGirdisi* SahteTepsi::girdi(const std::string& id) const {
  // Separators are skipped even if their id matches. The result points into menu and is valid only
  // until the menu is replaced.
  auto it = std::find_if(menu.begin(), menu.end(), [&](const auto& g) { return !g.ayirici && g.id == id; });
  return it == menu.end() ? nullptr : &*it;
}

bool SahteTepsi::tikla(const std::string& id) {
  const kabuk::TepsiGirdisi* g = girdi(id);
  // An unknown id, a separator and a disabled entry all return false without reaching the
  // listener. g is not used after the listener call, which may replace the menu.
  if (!g || !g->etkin) return false;
  dinleyici_.menu_tiklandi(id);
  return true;
}

void SahteTepsi::ikon_olayi(kabuk::TepsiIkonOlayTuru tur, kabuk::TepsiDugmesi dugme) {
  dinleyici_.ikon_olayi({tur, dugme});
}

kabuk::Sonuc<std::unique_ptr<kabuk::PlatformTepsi>> SahteTepsiler::olustur(const kabuk::TepsiAyari& ayar,
                                                                           kabuk::TepsiDinleyici& dinleyici) {
  using R = kabuk::Sonuc<std::unique_ptr<kabuk::PlatformTepsi>>;
  if (!hata.empty()) return R::hata(hata);
  auto t = std::make_unique<SahteTepsi>(ayar, dinleyici);
  // The raw pointer has to be taken before the move below empties t.
  tepsiler.push_back(t.get());
  return R(std::unique_ptr<kabuk::PlatformTepsi>(std::move(t)));
}

SahteTepsi* SahteTepsiler::bul(const std::string& kimlik) const {
  for (auto* t : tepsiler)
    if (t->kimlik == kimlik) return t;
  return nullptr;
}

}  // namespace quorvin::platform::sahte
