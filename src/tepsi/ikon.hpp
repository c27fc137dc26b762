#pragma once
// The tray icon's picture and its PNG decoder.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quorvin::tepsi {

// 32 x 32, 8-bit RGBA PNG (IHDR, pHYs, IDAT, IEND), made by tools/ikonlar/uret.py.
extern const std::span<const std::uint8_t> TEPSI_IKONU;

struct RgbaResim {
  std::uint32_t genislik = 0;
  std::uint32_t yukseklik = 0;
  std::vector<std::uint8_t> pikseller;  // 4 bytes per pixel, rows top to bottom

  bool operator==(const RgbaResim&) const = default;
};

struct IkonCozumu {
  std::optional<RgbaResim> resim;
  std::string hata;  // set when `resim` is not
};

// Expands palettes, low-depth grey and tRNS, strips 16-bit samples; accepts the RGBA and
// RGB outputs (RGB gains an opaque alpha) and refuses the rest with
// "desteklenmeyen renk turu: <Grayscale|GrayscaleAlpha|...>".
IkonCozumu png_coz(std::span<const std::uint8_t> png);

struct IkonSecimi {
  std::optional<RgbaResim> ikon;            // none: build the tray icon without a picture
  std::vector<std::string> hata_satirlari;  // stderr lines, in order
};

// The embedded picture, else the window icon, else none.
IkonSecimi tepsi_ikonu_sec(std::span<const std::uint8_t> png, const std::optional<RgbaResim>& pencere_ikonu);

}  // namespace quorvin::tepsi
