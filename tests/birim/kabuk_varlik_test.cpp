/*
 * Checks how varlik_sun turns a request path into an asset: which table entry answers, what it
 * unpacks to and which content type it gets. The tables of VarlikFiksturu hold Brotli streams, so
 * comparing a body with its source text covers decoding as well.
 */
#include <gtest/gtest.h>

#include "kabuk/varliklar.hpp"
#include "kabuk_yardimci.hpp"

using namespace quorvin;

namespace {

std::string metin(const kabuk::VarlikYaniti& y) { return std::string(y.govde.begin(), y.govde.end()); }

TEST(VarlikSunumu, LooksUpExactThenHtmlThenIndexThenStartPage) {
  // Query and fragment play no part in the lookup. /yardim has no exact entry and is found as
  // /yardim.html; /belge goes one step further, to /belge/index.html.
  auto tablo = test::standart_varliklar().tablo();
  struct Durum {
    const char* istek;
    const char* yanitlayan;
  } durumlar[] = {
      {"/", "/index.html"},
      {"/index.html", "/index.html"},
      {"/hisse", "/index.html"},  // no such file: the single-page fallback
      {"/hisse/bist/THYAO?x=1#y", "/index.html"},
      {"/yardim", "/yardim.html"},
      {"/belge", "/belge/index.html"},
      {"/belge/", "/belge/index.html"},
      {"/assets/index-abc.js?v=2", "/assets/index-abc.js"},
      {"/assets/yok-123.js", "/index.html"},    // a missing script arrives as the start page
      {"/ASSETS/index-abc.js", "/index.html"},  // keys are exact
      {"", "/index.html"},
  };
  for (const auto& d : durumlar) {
    auto y = kabuk::varlik_sun(tablo, d.istek);
    // Stops the test on failure, since the next line reads through y.
    ASSERT_TRUE(y) << d.istek;
    EXPECT_EQ(y->yol, d.yanitlayan) << d.istek;
  }
}

TEST(VarlikSunumu, DecodesAndTypesByKind) {
  auto tablo = test::standart_varliklar().tablo();
  auto js = kabuk::varlik_sun(tablo, "/assets/index-abc.js");
  ASSERT_TRUE(js);
  EXPECT_EQ(metin(*js), "console.log('giris')");
  EXPECT_EQ(js->icerik_turu, "text/javascript; charset=utf-8");
  EXPECT_FALSE(js->html);
  auto sayfa = kabuk::varlik_sun(tablo, "/");
  EXPECT_TRUE(sayfa->html);
  EXPECT_EQ(sayfa->icerik_turu, "text/html; charset=utf-8");
  EXPECT_EQ(kabuk::varlik_sun(tablo, "/assets/index-abc.css")->icerik_turu, "text/css; charset=utf-8");
  EXPECT_EQ(kabuk::varlik_sun(tablo, "/quorvin.svg")->icerik_turu, "image/svg+xml");
  EXPECT_EQ(kabuk::varlik_sun(tablo, "/assets/f.woff2")->icerik_turu, "font/woff2");
  // The type follows from the path alone; no table is involved.
  EXPECT_EQ(kabuk::icerik_turu("/a/b.woff"), "font/woff");
}

TEST(VarlikSunumu, FailsWithoutStartPageOrOnABrokenStream) {
  // This table has a file but no /index.html, so the fallback has nothing to end on.
  test::VarlikFiksturu bos(std::map<std::string, std::string>{{"/a.js", "x"}});
  EXPECT_FALSE(kabuk::varlik_sun(bos.tablo(), "/"));

  // These bytes go into the table directly, because the fixture would compress them into a valid
  // stream. The error must name the path.
  static const std::uint8_t bozuk[] = {0x1b, 0xff, 0x00, 0x12};
  static const kabuk::VarlikGirdisi girdi[] = {{"/index.html", bozuk}};
  auto y = kabuk::varlik_sun(kabuk::VarlikTablosu(girdi), "/index.html");
  ASSERT_FALSE(y);
  EXPECT_NE(y.hata_metni().find("/index.html"), std::string::npos);
}

}  // namespace
