#pragma once
// What the tray's clicks and the update check ask the shell to do.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quorvin::tepsi {

inline constexpr std::string_view ROTA_OLAYI = "tepsi://rota";
inline constexpr std::string_view GUNCELLEME_OLAYI = "tepsi://guncelleme";

struct Hicbiri {};
struct PencereyiGoster {};      // look up `main`; show, unminimize, focus; ignore each result
struct GuncellemeyiDenetle {};  // spawn the update check, do not wait
struct Cik {                    // set CIKILIYOR (atomic exchange), then exit
  int kod = 0;
};
// Show the window; if `main` exists evaluate `betik` in it (when set, ignoring failure;
// when not set print `hata_satiri`); then emit ROTA_OLAYI with `olay_yuku` either way.
struct Gezin {
  std::string sembol;
  std::string rota;
  std::optional<std::string> betik;
  std::string hata_satiri;
  std::string olay_yuku;  // RotaOlayi as JSON: {"sembol": ..., "rota": ...}
};

using TepsiEylemi = std::variant<Hicbiri, PencereyiGoster, Gezin, GuncellemeyiDenetle, Cik>;

// The menu listener, by the clicked entry's exact id.
TepsiEylemi tepsi_menu_olayi(std::string_view id);

struct RotaBetigi {
  std::optional<std::string> betik;  // "window.location.hash = \"/piyasalar\";"
  std::string hata;                  // JSON encoder's text when the route is not encodable
};
RotaBetigi rota_betigi(std::string_view rota);

std::string rota_olayi_yuku(std::string_view sembol, std::string_view rota);

enum class FareDugmesi { Sol, Sag, Orta };
enum class IkonOlayiTuru { Tiklama, CiftTiklama, Giris, Hareket, Ayrilis };

// Only a left double click on the icon shows the window.
bool ikon_olayi_pencereyi_gosterir(IkonOlayiTuru tur, FareDugmesi dugme);

// The update check's outcome as the updater reports it.
struct GuncellemeYok {};
struct YeniSurum {
  std::string surum;
};
struct GuncellemeHatasi {
  std::string metin;
};
using GuncellemeYaniti = std::variant<GuncellemeYok, YeniSurum, GuncellemeHatasi>;

// Emit GUNCELLEME_OLAYI with `olay_yuku`, then show a notification titled `baslik`.
struct GuncellemeBildirimi {
  std::string baslik;
  std::string govde;
  std::string olay_yuku;                   // GuncellemeSonucu as JSON
  std::optional<std::string> hata_satiri;  // stderr line of a failed check
};
GuncellemeBildirimi guncelleme_bildirimi(const GuncellemeYaniti& yanit);

// Stderr line when the notification cannot be shown.
std::string bildirim_hatasi_satiri(std::string_view hata);

}  // namespace quorvin::tepsi
