/*
 * Builds the tray's starting data in one call: a single default price state feeds both menu and
 * tooltip, so they agree, and the chosen icon brings its error lines along.
 */
#include "tepsi/kurulum.hpp"

#include "tepsi/metinler.hpp"

namespace quorvin::tepsi {

TepsiKurulumu tepsi_kurulumu(std::string_view urun_adi, std::string_view surum,
                             const std::optional<RgbaResim>& pencere_ikonu) {
  const FiyatDurumu bos;
  IkonSecimi secim = tepsi_ikonu_sec(TEPSI_IKONU, pencere_ikonu);
  return {std::string(TEPSI_KIMLIGI), tepsi_menusu_kur(urun_adi, surum, bos), ipucu_metni(bos), true,
          std::move(secim.ikon),      std::move(secim.hata_satirlari)};
}

}  // namespace quorvin::tepsi
