#pragma once
// The tray menu as plain data: the shell turns each entry into a native menu item.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tepsi/fiyat_durumu.hpp"

namespace quorvin::tepsi {

inline constexpr std::string_view MENU_UYGULAMA = "tepsi_uygulama";
inline constexpr std::string_view MENU_BASLIK = "tepsi_baslik";
inline constexpr std::string_view MENU_DURUM = "tepsi_durum";
inline constexpr std::string_view MENU_ENSTRUMAN_ONEKI = "tepsi_ens_";
inline constexpr std::string_view MENU_GOSTER = "tepsi_goster";
inline constexpr std::string_view MENU_GUNCELLEME = "tepsi_guncelleme";
inline constexpr std::string_view MENU_NOT = "tepsi_not";
inline constexpr std::string_view MENU_CIKIS = "tepsi_cikis";

struct MenuGirdisi {
  std::string id;  // empty for separators
  std::string metin;
  bool etkin = false;  // only enabled entries produce clicks
  bool ayirici = false;
  std::string hizlandirici;  // e.g. "CmdOrCtrl+Q"; empty for none

  bool operator==(const MenuGirdisi&) const = default;
};

using TepsiMenusu = std::vector<MenuGirdisi>;

// The 16 entries, new on every call. urun_adi and surum come from the package information.
TepsiMenusu tepsi_menusu_kur(std::string_view urun_adi, std::string_view surum, const FiyatDurumu& durum);

// What a refresh asks of the tray, in order: replace the menu, then the tooltip.
// The shell applies them on the tray icon `quorvin-tepsi` and stops at the first failure;
// when the icon does not exist it applies nothing and reports success.
struct MenuyuDegistir {
  TepsiMenusu menu;
};
struct IpucunuDegistir {
  std::string metin;
};
using TepsiDegisikligi = std::variant<MenuyuDegistir, IpucunuDegistir>;

std::vector<TepsiDegisikligi> tepsi_menusu_guncelle(std::string_view urun_adi, std::string_view surum,
                                                    const FiyatDurumu& durum);

// Entries of `yeni` whose text, enabled flag or accelerator differ from the entry with the
// same id in `eski` (or that `eski` lacks), for hosts that update items in place.
std::vector<MenuGirdisi> degisen_girdiler(const TepsiMenusu& eski, const TepsiMenusu& yeni);

}  // namespace quorvin::tepsi
