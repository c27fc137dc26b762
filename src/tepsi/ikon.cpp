/*
 * Decodes PNG bytes held in memory into 8-bit RGBA pixels with libpng, and picks the tray picture
 * from that result or a fallback. png_coz owns the libpng handles and one Cozucu, which libpng
 * hands back to the callbacks as an untyped pointer. Decoding runs inside coz, where a libpng
 * error jumps back and becomes a false result. png_coz then frees the handles and only afterwards
 * judges the format, so each exit after decoding has released them.
 */
#include "tepsi/ikon.hpp"

#include <algorithm>
#include <csetjmp>
#include <new>

#include <png.h>

namespace quorvin::tepsi {

namespace {

// Everything the decoder touches lives here, outside the frame that calls setjmp, so a
// longjmp out of libpng skips no destructor.
struct Cozucu {
  std::span<const std::uint8_t> veri;
  // Never exceeds veri.size(), because bayt_oku advances it only after checking the request.
  std::size_t konum = 0;
  std::string hata;
  std::vector<std::uint8_t> tampon;
  std::vector<png_bytep> satirlar;
  png_uint_32 genislik = 0, yukseklik = 0;
  int bit_derinligi = 0, renk_turu = 0;
  std::size_t kullanilan = 0;
};

// libpng requires an error handler not to return. The message is stored first, because the jump
// lands in coz, which passes on nothing but false.
void hata_bildir(png_structp png, png_const_charp mesaj) {
  auto* c = static_cast<Cozucu*>(png_get_error_ptr(png));
  c->hata = mesaj ? mesaj : "PNG hatasi";
  png_longjmp(png, 1);
}

// Given to libpng so that warnings are dropped; without a handler it would print them to stderr.
void uyari_bildir(png_structp, png_const_charp) {}

void bayt_oku(png_structp png, png_bytep hedef, png_size_t adet) {
  auto* c = static_cast<Cozucu*>(png_get_io_ptr(png));
  // Comparing with the remaining count avoids an overflow that konum + adet could have. Empty
  // input fails here on the very first read.
  if (adet > c->veri.size() - c->konum) png_error(png, "PNG verisi erken bitti");
  std::copy_n(c->veri.data() + c->konum, adet, hedef);
  c->konum += adet;
}

bool coz(png_structp png, png_infop bilgi, Cozucu* c) {
  // Must precede the libpng calls below, since an error in one of them jumps back to this point.
  // No local here has a destructor.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, c, bayt_oku);
  png_read_info(png, bilgi);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_interlace_handling(png);
  // Applies the transformations requested above, so the depth, colour type and row size read below
  // describe the output rather than the file.
  png_read_update_info(png, bilgi);

  c->genislik = png_get_image_width(png, bilgi);
  c->yukseklik = png_get_image_height(png, bilgi);
  c->bit_derinligi = png_get_bit_depth(png, bilgi);
  c->renk_turu = png_get_color_type(png, bilgi);
  std::size_t satir_boyu = png_get_rowbytes(png, bilgi);
  c->kullanilan = satir_boyu * c->yukseklik;
  c->tampon.assign(c->kullanilan, 0);
  c->satirlar.resize(c->yukseklik);
  // libpng writes through these pointers into tampon, so tampon must not be resized until the
  // image has been read.
  for (png_uint_32 y = 0; y < c->yukseklik; ++y) c->satirlar[y] = &c->tampon[y * satir_boyu];
  png_read_image(png, c->satirlar.data());
  return true;
}

std::string derinlik_adi(int d) {
  switch (d) {
    case 1:
      return "One";
    case 2:
      return "Two";
    case 4:
      return "Four";
    case 8:
      return "Eight";
    case 16:
      return "Sixteen";
    default:
      return std::to_string(d);
  }
}

std::string renk_turu_adi(int t) {
  switch (t) {
    case PNG_COLOR_TYPE_GRAY:
      return "Grayscale";
    case PNG_COLOR_TYPE_RGB:
      return "Rgb";
    case PNG_COLOR_TYPE_PALETTE:
      return "Indexed";
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return "GrayscaleAlpha";
    case PNG_COLOR_TYPE_RGB_ALPHA:
      return "Rgba";
    default:
      return std::to_string(t);
  }
}

}  // namespace

IkonCozumu png_coz(std::span<const std::uint8_t> veri) {
  Cozucu c;
  c.veri = veri;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &c, hata_bildir, uyari_bildir);
  if (!png) return {std::nullopt, "PNG cozucu olusturulamadi"};
  png_infop bilgi = png_create_info_struct(png);
  if (!bilgi) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return {std::nullopt, "PNG cozucu olusturulamadi"};
  }

  bool tamam = false;
  try {
    tamam = coz(png, bilgi, &c);
  } catch (const std::bad_alloc&) {
    // The vector allocations in coz throw instead of jumping, so they need their own message;
    // tamam stays false.
    c.hata = "PNG icin bellek ayrilamadi";
  }
  png_destroy_read_struct(&png, &bilgi, nullptr);
  if (!tamam) return {std::nullopt, c.hata};

  // Expansion and 16-bit stripping leave 8-bit samples, which the byte-wise copying below depends
  // on.
  if (c.bit_derinligi != 8) return {std::nullopt, "beklenmeyen bit derinligi: " + derinlik_adi(c.bit_derinligi)};

  RgbaResim resim{c.genislik, c.yukseklik, {}};
  if (c.renk_turu == PNG_COLOR_TYPE_RGB_ALPHA) {
    c.tampon.resize(c.kullanilan);
    resim.pikseller = std::move(c.tampon);
  } else if (c.renk_turu == PNG_COLOR_TYPE_RGB) {
    // Each RGB triple gains an alpha of 255: a 2 x 1 picture has 6 bytes, thus 2 groups and 8
    // output bytes.
    std::size_t gruplar = c.kullanilan / 3;
    resim.pikseller.reserve(gruplar * 4);
    for (std::size_t i = 0; i < gruplar; ++i) {
      resim.pikseller.insert(resim.pikseller.end(), &c.tampon[i * 3], &c.tampon[i * 3 + 3]);
      resim.pikseller.push_back(255);
    }
  } else {
    return {std::nullopt, "desteklenmeyen renk turu: " + renk_turu_adi(c.renk_turu)};
  }
  return {std::move(resim), {}};
}

// Success leaves hata_satirlari empty. A failed decode adds one line, and a missing window icon
// adds a second.
IkonSecimi tepsi_ikonu_sec(std::span<const std::uint8_t> png, const std::optional<RgbaResim>& pencere_ikonu) {
  IkonSecimi secim;
  IkonCozumu cozum = png_coz(png);
  if (cozum.resim) {
    secim.ikon = std::move(cozum.resim);
    return secim;
  }
  secim.hata_satirlari.push_back("[tepsi] gomulu tepsi ikonu cozulemedi: " + cozum.hata);
  if (pencere_ikonu) {
    secim.ikon = pencere_ikonu;
  } else {
    secim.hata_satirlari.push_back("[tepsi] pencere ikonu da yok \u2014 tepsi ikonsuz kurulacak");
  }
  return secim;
}

}  // namespace quorvin::tepsi
