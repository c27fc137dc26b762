/*
 * Checks the decoding of PNG data to RGBA, the choice between the embedded icon and the window's
 * icon, and the tray's first state. Test images are written in memory with libpng and filled by a
 * simple formula, so the expected pixels can be worked out by hand. The embedded icon serves as
 * the good input and also as the source of the damaged copies.
 */
#include <gtest/gtest.h>

#include <png.h>

#include "tepsi/ikon.hpp"
#include "tepsi/kurulum.hpp"

using namespace quorvin::tepsi;

namespace {

// A PNG of the given form; samples are filled from a counter so the output is checkable.
std::vector<std::uint8_t> png_yap(std::uint32_t g, std::uint32_t y, int renk_turu, int derinlik, bool trns = false) {
  std::vector<std::uint8_t> cikti;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop bilgi = png_create_info_struct(png);
  // libpng hands over the file piece by piece; each piece is appended to `cikti`, reached through
  // the io pointer.
  png_set_write_fn(
      png, &cikti,
      [](png_structp p, png_bytep veri, png_size_t n) {
        auto* c = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
        c->insert(c->end(), veri, veri + n);
      },
      nullptr);
  png_set_IHDR(png, bilgi, g, y, derinlik, renk_turu, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color palet[4] = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}, {100, 110, 120}};
  // libpng refuses to write a palette image without its palette, so it must be set before the
  // header is written.
  if (renk_turu == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, bilgi, palet, 4);
  png_byte alfa[4] = {0, 128, 255, 255};
  if (trns) png_set_tRNS(png, bilgi, alfa, 4, nullptr);
  png_write_info(png, bilgi);
  // Covers channels and depth: 2 pixels of 16-bit RGB take 12 bytes. It depends on the header set
  // above.
  std::size_t satir_boyu = png_get_rowbytes(png, bilgi);
  std::vector<std::uint8_t> satir(satir_boyu);
  for (std::uint32_t j = 0; j < y; ++j) {
    // Byte i of row j is i + 7j modulo 256, so the second row starts with 7. For an 8-bit palette
    // image it is the index (i + j) % 4, which stays within the four colours.
    for (std::size_t i = 0; i < satir_boyu; ++i)
      satir[i] = static_cast<std::uint8_t>(renk_turu == PNG_COLOR_TYPE_PALETTE ? ((i + j) % 4) * (derinlik == 8 ? 1 : 0)
                                                                               : (i + j * 7) & 0xFF);
    png_write_row(png, satir.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &bilgi);
  return cikti;
}

std::vector<std::string> parcalar(std::span<const std::uint8_t> png) {
  std::vector<std::string> adlar;
  // Chunks follow the 8-byte signature: a big-endian length, a type of four letters, the data and
  // a CRC, so the next one lies 12 + n further on. IHDR has 13 data bytes, which puts the second
  // chunk at 8 + 25 = 33. The loop condition keeps the length and type inside the data.
  for (std::size_t i = 8; i + 8 <= png.size();) {
    std::uint32_t n = (png[i] << 24) | (png[i + 1] << 16) | (png[i + 2] << 8) | png[i + 3];
    adlar.emplace_back(reinterpret_cast<const char*>(&png[i + 4]), 4);
    i += 12 + n;
  }
  return adlar;
}

}  // namespace

TEST(TepsiIkonu, GomuluResim) {
  EXPECT_EQ(parcalar(TEPSI_IKONU), (std::vector<std::string>{"IHDR", "pHYs", "IDAT", "IEND"}));
  IkonCozumu cozum = png_coz(TEPSI_IKONU);
  ASSERT_TRUE(cozum.resim) << cozum.hata;
  EXPECT_EQ(cozum.resim->genislik, 32u);
  EXPECT_EQ(cozum.resim->yukseklik, 32u);
  // 32 × 32 pixels of four bytes each.
  EXPECT_EQ(cozum.resim->pikseller.size(), 4096u);
  std::size_t gorunur = 0, saydam = 0;
  // Starts at 3 and steps by 4 to visit only the alpha bytes.
  for (std::size_t i = 3; i < 4096; i += 4) (cozum.resim->pikseller[i] ? gorunur : saydam)++;
  EXPECT_GT(gorunur, 100u);  // a glyph on a transparent ground
  EXPECT_GT(saydam, 100u);
}

TEST(PngCoz, RenkTurleri) {
  auto rgba = png_yap(3, 2, PNG_COLOR_TYPE_RGB_ALPHA, 8);
  IkonCozumu c = png_coz(rgba);
  ASSERT_TRUE(c.resim) << c.hata;
  EXPECT_EQ(c.resim->pikseller.size(), 24u);
  EXPECT_EQ(c.resim->pikseller[0], 0);
  EXPECT_EQ(c.resim->pikseller[12], 7);  // second row starts at 7

  // RGB input gains an opaque alpha of 255 for each pixel.
  auto rgb = png_yap(2, 2, PNG_COLOR_TYPE_RGB, 8);
  c = png_coz(rgb);
  ASSERT_TRUE(c.resim) << c.hata;
  EXPECT_EQ(c.resim->pikseller, (std::vector<std::uint8_t>{0, 1, 2, 255, 3, 4, 5, 255, 7, 8, 9, 255, 10, 11, 12, 255}));

  // 16-bit samples are reduced to 8 bits: two pixels give 8 bytes, with alpha at 3 and 7.
  auto rgb16 = png_yap(2, 1, PNG_COLOR_TYPE_RGB, 16);
  c = png_coz(rgb16);
  ASSERT_TRUE(c.resim) << c.hata;
  EXPECT_EQ(c.resim->pikseller.size(), 8u);
  EXPECT_EQ(c.resim->pikseller[3], 255);
  EXPECT_EQ(c.resim->pikseller[7], 255);

  auto palet = png_yap(4, 1, PNG_COLOR_TYPE_PALETTE, 8);
  c = png_coz(palet);
  ASSERT_TRUE(c.resim) << c.hata;
  EXPECT_EQ(c.resim->pikseller,
            (std::vector<std::uint8_t>{10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 100, 110, 120, 255}));

  // The transparency table gives alpha by palette entry: entry 0 gets 0 and entry 1 gets 128.
  auto palet_trns = png_yap(4, 1, PNG_COLOR_TYPE_PALETTE, 8, true);
  c = png_coz(palet_trns);
  ASSERT_TRUE(c.resim) << c.hata;
  EXPECT_EQ(c.resim->pikseller[3], 0);
  EXPECT_EQ(c.resim->pikseller[7], 128);

  // Grey images are refused by colour type whatever their depth, with a text that names the type.
  struct Red {
    int tur, derinlik;
    const char* metin;
  } redler[] = {
      {PNG_COLOR_TYPE_GRAY, 8, "desteklenmeyen renk turu: Grayscale"},
      {PNG_COLOR_TYPE_GRAY, 2, "desteklenmeyen renk turu: Grayscale"},
      {PNG_COLOR_TYPE_GRAY, 16, "desteklenmeyen renk turu: Grayscale"},
      {PNG_COLOR_TYPE_GRAY_ALPHA, 8, "desteklenmeyen renk turu: GrayscaleAlpha"},
  };
  for (const auto& r : redler) {
    c = png_coz(png_yap(4, 4, r.tur, r.derinlik));
    EXPECT_FALSE(c.resim);
    EXPECT_EQ(c.hata, r.metin);
  }
}

TEST(PngCoz, BozukVeri) {
  // With IHDR at 8 and pHYs at 33, the IDAT chunk starts at 54. A cut at 60 falls inside its type
  // field, and byte 70, changed below, lies in its data.
  std::vector<std::uint8_t> kesik(TEPSI_IKONU.begin(), TEPSI_IKONU.begin() + 60);
  std::vector<std::uint8_t> imzasiz(TEPSI_IKONU.begin(), TEPSI_IKONU.end());
  imzasiz[1] = 'X';
  std::vector<std::uint8_t> crc_bozuk(TEPSI_IKONU.begin(), TEPSI_IKONU.end());
  crc_bozuk[70] ^= 0xFF;  // inside the IDAT stream
  for (const auto& veri : {std::vector<std::uint8_t>{}, kesik, imzasiz, crc_bozuk}) {
    IkonCozumu c = png_coz(veri);
    EXPECT_FALSE(c.resim);
    EXPECT_FALSE(c.hata.empty());
  }
}

TEST(TepsiIkonuSec, YedekSirasi) {
  // One pixel in size, so it cannot be confused with the embedded 32 × 32 icon.
  RgbaResim pencere{1, 1, {1, 2, 3, 4}};
  IkonSecimi s = tepsi_ikonu_sec(TEPSI_IKONU, pencere);
  ASSERT_TRUE(s.ikon);
  EXPECT_EQ(s.ikon->genislik, 32u);
  EXPECT_TRUE(s.hata_satirlari.empty());

  std::vector<std::uint8_t> bozuk{1, 2, 3};
  // A broken embedded icon is reported and the window's icon takes its place.
  s = tepsi_ikonu_sec(bozuk, pencere);
  EXPECT_EQ(s.ikon, pencere);
  ASSERT_EQ(s.hata_satirlari.size(), 1u);
  EXPECT_TRUE(s.hata_satirlari[0].starts_with("[tepsi] gomulu tepsi ikonu cozulemedi: "));

  // With neither icon the result stays empty and both reasons are reported in order; it is not an
  // error that stops the setup.
  s = tepsi_ikonu_sec(bozuk, std::nullopt);
  EXPECT_FALSE(s.ikon);
  ASSERT_EQ(s.hata_satirlari.size(), 2u);
  EXPECT_EQ(s.hata_satirlari[1], "[tepsi] pencere ikonu da yok — tepsi ikonsuz kurulacak");
}

TEST(TepsiKurulumu, BaslangicDurumu) {
  // No window icon is passed, yet the setup has an icon and no error lines, so the embedded one
  // was used. The tooltip and menu show their texts for the time before any price has arrived.
  TepsiKurulumu k = tepsi_kurulumu("Quorvin", "0.2.3", std::nullopt);
  EXPECT_EQ(k.kimlik, "quorvin-tepsi");
  EXPECT_EQ(k.ipucu, "Quorvin · BIST 100 · veri yok · 15 dk gecikmeli");
  ASSERT_EQ(k.menu.size(), 16u);
  EXPECT_EQ(k.menu[3].metin, "Veri bekleniyor");
  EXPECT_TRUE(k.sol_tikta_menu);
  ASSERT_TRUE(k.ikon);
  EXPECT_EQ(k.ikon->pikseller.size(), 4096u);
  EXPECT_TRUE(k.hata_satirlari.empty());
}
