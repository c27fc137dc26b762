#pragma once
// The tray icon as a backend sees it: one icon with a flat menu, a tooltip and a picture.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kabuk/tipler.hpp"

namespace quorvin::kabuk {

struct TepsiGirdisi {
  std::string id;  // empty for separators
  std::string metin;
  bool etkin = false;  // only enabled entries produce clicks
  bool ayirici = false;
  std::string hizlandirici;  // "CmdOrCtrl+Q" and the like; empty for none

  bool operator==(const TepsiGirdisi&) const = default;
};

struct TepsiResmi {
  std::uint32_t genislik = 0, yukseklik = 0;
  std::vector<std::uint8_t> rgba;  // 4 bytes per pixel, rows top to bottom
};

enum class TepsiDugmesi { Sol, Sag, Orta };
enum class TepsiIkonOlayTuru { Tiklama, CiftTiklama, Giris, Hareket, Ayrilis };

struct TepsiIkonOlayi {
  TepsiIkonOlayTuru tur;
  TepsiDugmesi dugme;
};

struct TepsiAyari {
  std::string kimlik;
  std::vector<TepsiGirdisi> menu;
  std::string ipucu;
  bool sol_tikta_menu = true;
  std::optional<TepsiResmi> ikon;  // none: no picture
  std::function<void(const TepsiIkonOlayi&)> ikon_olayi;
};

// What a backend tray reports; every call arrives on the main thread.
class TepsiDinleyici {
 public:
  virtual ~TepsiDinleyici() = default;
  virtual void menu_tiklandi(const std::string& id) = 0;
  virtual void ikon_olayi(const TepsiIkonOlayi& olay) = 0;
};

// One built tray icon; every call on the main thread.
class PlatformTepsi {
 public:
  virtual ~PlatformTepsi() = default;
  virtual Hata menu_ayarla(const std::vector<TepsiGirdisi>& menu) = 0;
  virtual Hata girdi_guncelle(const std::string& id, const std::string& metin, bool etkin) = 0;
  virtual Hata ipucu_ayarla(const std::string& metin) = 0;
};

}  // namespace quorvin::kabuk
