/*
 * Builds the whole tray menu as a list of plain entries from the current price state, and compares
 * two such lists. A refresh rebuilds everything instead of editing entries, so the ids are what
 * links an entry across versions and to its click handler.
 */
#include "tepsi/menu.hpp"

#include "tepsi/metinler.hpp"

namespace quorvin::tepsi {

namespace {

MenuGirdisi girdi(std::string_view id, std::string metin, bool etkin, std::string_view hizlandirici = {}) {
  return {std::string(id), std::move(metin), etkin, false, std::string(hizlandirici)};
}

MenuGirdisi ayirici() { return {{}, {}, false, true, {}}; }

}  // namespace

TepsiMenusu tepsi_menusu_kur(std::string_view urun_adi, std::string_view surum, const FiyatDurumu& durum) {
  TepsiMenusu menu;
  // Eleven fixed entries plus one per instrument row; 16 fits five rows, and more would merely
  // reallocate.
  menu.reserve(16);
  menu.push_back(girdi(MENU_UYGULAMA, std::string(urun_adi) + " \u00b7 sürüm " + std::string(surum), false));
  menu.push_back(ayirici());
  menu.push_back(girdi(MENU_BASLIK, "BIST \u00b7 15 dk gecikmeli veri", false));
  menu.push_back(girdi(MENU_DURUM, durum_metni(durum), false));
  menu.push_back(ayirici());
  // tepsi_menu_olayi strips this same prefix and matches the rest against the symbol, so both
  // sides must change together. Rows stay enabled without a price, since a click only navigates.
  for (const Enstruman& satir : ENSTRUMANLAR)
    menu.push_back(
        girdi(std::string(MENU_ENSTRUMAN_ONEKI) + std::string(satir.sembol), fiyat_satiri(satir, durum), true));
  menu.push_back(ayirici());
  menu.push_back(girdi(MENU_GOSTER, "Pencereyi göster", true));
  menu.push_back(girdi(MENU_GUNCELLEME, "Güncellemeleri kontrol et", true));
  menu.push_back(ayirici());
  menu.push_back(girdi(MENU_NOT, "Pencereyi kapatmak uygulamayı tepside bırakır", false));
  menu.push_back(girdi(MENU_CIKIS, "Çıkış", true, "CmdOrCtrl+Q"));
  return menu;
}

std::vector<TepsiDegisikligi> tepsi_menusu_guncelle(std::string_view urun_adi, std::string_view surum,
                                                    const FiyatDurumu& durum) {
  std::vector<TepsiDegisikligi> degisiklikler;
  degisiklikler.emplace_back(MenuyuDegistir{tepsi_menusu_kur(urun_adi, surum, durum)});
  degisiklikler.emplace_back(IpucunuDegistir{ipucu_metni(durum)});
  return degisiklikler;
}

std::vector<MenuGirdisi> degisen_girdiler(const TepsiMenusu& eski, const TepsiMenusu& yeni) {
  std::vector<MenuGirdisi> degisen;
  for (const MenuGirdisi& g : yeni) {
    // Separators all share the empty id, so they cannot be matched by it.
    if (g.ayirici) continue;
    bool ayni = false;
    for (const MenuGirdisi& e : eski)
      if (e.id == g.id) {
        ayni = e == g;
        break;
      }
    // Reports changed and new entries, but not ones that exist only in `eski`. If only prices
    // moved, just the affected ticker rows come back.
    if (!ayni) degisen.push_back(g);
  }
  return degisen;
}

}  // namespace quorvin::tepsi
