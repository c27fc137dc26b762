#pragma once
// Everything the one-time tray setup builds before it asks the shell for the icon.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tepsi/ikon.hpp"
#include "tepsi/menu.hpp"

namespace quorvin::tepsi {

// In the order the shell applies it: build the icon `kimlik` with `menu`, `ipucu`, the menu
// on a left click, the icon handler and `ikon` (none: no picture); print `hata_satirlari`;
// then install the menu listener and spawn the price loop.
struct TepsiKurulumu {
  std::string kimlik;
  TepsiMenusu menu;
  std::string ipucu;
  bool sol_tikta_menu = true;
  std::optional<RgbaResim> ikon;
  std::vector<std::string> hata_satirlari;
};

// From a fresh price state, with TEPSI_IKONU and, failing that, the window icon.
TepsiKurulumu tepsi_kurulumu(std::string_view urun_adi, std::string_view surum,
                             const std::optional<RgbaResim>& pencere_ikonu);

}  // namespace quorvin::tepsi
