#pragma once
// The process's notification identity: its application id, the icon file and the
// registration of the display name and the icon for that id.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvin::kimlik {

// 128 x 128, 8-bit RGBA PNG (IHDR, IDAT, IEND), made by tools/ikonlar/uret.py.
// An icon file of exactly this size is taken to be this picture.
extern const std::span<const std::uint8_t> BILDIRIM_IKONU;

inline constexpr std::string_view IKON_DOSYA_ADI = "bildirim-ikonu.png";

// Sets the process's application id; returns a status code, negative on failure.
using KimlikAtayici = std::function<std::int32_t(const std::string& kimlik)>;

// Prints "[kimlik] ..." to `hata_akisi` when the id is empty or the call fails.
void aumid_ata(std::string_view kimlik, const KimlikAtayici& ata, std::ostream& hata_akisi);

// What the registration needs of the system. Error results are the system's text.
class KimlikPlatformu {
 public:
  virtual ~KimlikPlatformu() = default;

  struct Dizin {
    std::optional<std::filesystem::path> yol;
    std::string hata;
  };
  virtual Dizin yerel_veri_dizini() = 0;
  virtual std::optional<std::string> dizin_olustur(const std::filesystem::path& yol) = 0;
  virtual std::optional<std::uintmax_t> dosya_boyutu(const std::filesystem::path& yol) = 0;
  virtual std::optional<std::string> dosya_yaz(const std::filesystem::path& yol,
                                               std::span<const std::uint8_t> veri) = 0;
  // The registration record of the id: open, set values one by one, close.
  virtual std::optional<std::string> anahtar_ac(const std::string& kimlik) = 0;
  virtual std::optional<std::string> deger_yaz(const std::string& ad, const std::string& veri) = 0;
  virtual void anahtar_kapat() = 0;
};

struct KimlikAyarlari {
  std::string kimlik;      // com.quorvin.desktop
  std::string gorunen_ad;  // Quorvin
};

// Writes the icon file when it is missing or of another size, then sets `DisplayName` and
// `IconUri`. The first failing step prints one line and ends the routine; nothing done
// before it is undone.
void bildirim_kimligi_kaydet(const KimlikAyarlari& ayarlar, KimlikPlatformu& platform, std::ostream& hata_akisi);

}  // namespace quorvin::kimlik
