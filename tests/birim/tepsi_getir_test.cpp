/*
 * Checks the price fetch against a local test server, and the decoding of body bytes to UTF-8 on
 * its own. A fetch yields one of two alternatives: an HTTP answer, which may carry a failing
 * status, or an error text when no answer was obtained. The tests therefore assert which
 * alternative is held before they read it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "tepsi/fiyat_getir.hpp"
#include "tepsi/metin_kodlama.hpp"
#include "test_sunucusu.hpp"

using namespace quorvin::tepsi;
using quorvin::test::TestSunucusu;
using quorvin::test::yanit;

namespace {

// Records a failed construction and returns null. ASSERT macros cannot be used here, as they need
// a function that returns void.
std::unique_ptr<FiyatIstemcisi> istemci(IstemciAyarlari ayarlar = {}) {
  auto kurulan = FiyatIstemcisi::kur(std::move(ayarlar));
  if (!kurulan) ADD_FAILURE() << kurulan.hata_metni();
  return kurulan ? std::move(*kurulan) : nullptr;
}

}  // namespace

TEST(FiyatGetir, IstekVeKarakterKumesi) {
  // In ISO-8859-9 the bytes DE and FD are Ş and ı. They are not valid UTF-8, so the expected body
  // shows that the charset of the header was applied.
  TestSunucusu sunucu([](const std::string&) {
    return yanit(200, "application/json; charset=ISO-8859-9",
                 "{\"prices\":{\"THYAO\":{\"fiyat\":1,\"not\":\"\xDE\xFD\"}}}");
  });
  auto c = istemci();
  CekimSonucu sonuc = c->fiyat_getir(fiyat_adresi(sunucu.koken()));
  ASSERT_TRUE(std::holds_alternative<HttpYaniti>(sonuc));
  EXPECT_EQ(std::get<HttpYaniti>(sonuc).durum, 200);
  EXPECT_EQ(std::get<HttpYaniti>(sonuc).govde, "{\"prices\":{\"THYAO\":{\"fiyat\":1,\"not\":\"Şı\"}}}");

  ASSERT_EQ(sunucu.istekler().size(), 1u);
  const std::string istek = sunucu.istekler()[0];
  // The commas of the symbol list go out as they are, not percent-encoded.
  EXPECT_TRUE(istek.starts_with("GET /api/prices?symbols=XU100,THYAO,GARAN,ASELS,SISE&exchange=bist HTTP/1.1\r\n"))
      << istek;
  EXPECT_NE(istek.find("\r\nUser-Agent: QuorvinDesktop/0.1 (tepsi)\r\n"), std::string::npos);
  EXPECT_EQ(istek.find("Authorization"), std::string::npos);
}

TEST(FiyatGetir, DurumYonlendirmeVeHatalar) {
  // /eski redirects to /yeni; other paths get a 503 whose body would be a usable price answer, so
  // the empty body below cannot come from the server.
  TestSunucusu sunucu([](const std::string& istek) {
    if (istek.starts_with("GET /eski")) return yanit(302, "text/plain", "tasindi", "Location: /yeni\r\n");
    if (istek.starts_with("GET /yeni")) return yanit(200, "application/json", "{}");
    return yanit(503, "application/json", R"({"prices":{"XU100":{"fiyat":1}}})");
  });
  auto c = istemci();

  CekimSonucu sonuc = c->fiyat_getir(sunucu.koken() + "/api/prices");
  ASSERT_TRUE(std::holds_alternative<HttpYaniti>(sonuc));
  EXPECT_EQ(std::get<HttpYaniti>(sonuc).durum, 503);
  EXPECT_EQ(std::get<HttpYaniti>(sonuc).govde, "");  // the body of a failure is not read

  // The redirect with its relative target is followed inside the fetch: the caller sees the final
  // 200 and its body, not the 302.
  sonuc = c->fiyat_getir(sunucu.koken() + "/eski");
  ASSERT_TRUE(std::holds_alternative<HttpYaniti>(sonuc));
  EXPECT_EQ(std::get<HttpYaniti>(sonuc).durum, 200);
  EXPECT_EQ(std::get<HttpYaniti>(sonuc).govde, "{}");

  // An address that is not HTTP ends in the error alternative, with a text to show.
  sonuc = c->fiyat_getir("ftp://127.0.0.1/");
  ASSERT_TRUE(std::holds_alternative<CekimHatasi>(sonuc));
  EXPECT_FALSE(std::get<CekimHatasi>(sonuc).metin.empty());
}

TEST(FiyatGetir, ZamanAsimiVeBaglantiYok) {
  TestSunucusu yavas([](const std::string&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    return yanit(200, "application/json", "{}");
  });
  // The client gives up after 300 ms while the server answers after 1500. The limit of 1200 below
  // lies between the two, so it fails if the client waits for the server.
  auto c = istemci({std::chrono::milliseconds(300), std::string(TEPSI_KULLANICI_ARACI)});
  auto bas = std::chrono::steady_clock::now();
  CekimSonucu sonuc = c->fiyat_getir(yavas.koken() + "/api/prices");
  auto gecen = std::chrono::steady_clock::now() - bas;
  ASSERT_TRUE(std::holds_alternative<CekimHatasi>(sonuc));
  EXPECT_NE(std::get<CekimHatasi>(sonuc).metin.find("timed out"), std::string::npos)
      << std::get<CekimHatasi>(sonuc).metin;
  EXPECT_LT(gecen, std::chrono::milliseconds(1200));

  std::string kapali;
  {
    // The server is a temporary, destroyed at the end of this statement. What remains is an
    // address that was valid a moment ago and no longer has its server.
    kapali = TestSunucusu([](const std::string&) { return std::string(); }).koken();
  }
  sonuc = c->fiyat_getir(kapali + "/api/prices");
  ASSERT_TRUE(std::holds_alternative<CekimHatasi>(sonuc));
  EXPECT_FALSE(std::get<CekimHatasi>(sonuc).metin.empty());
}

TEST(GovdeyiCoz, KarakterKumeleri) {
  using namespace std::string_literals;
  // The `s` suffix on some rows keeps zero bytes, at which a plain literal would be cut off.
  // Literals are split after an escape because a following "a" or "b" would be read as another hex
  // digit.
  struct Durum {
    std::string baytlar, tur, beklenen;
  } durumlar[] = {
      {"a\xC3\xA7", "application/json", "aç"},
      {"a\xC3\xA7", "application/json; charset=UTF-8", "aç"},
      {"a\xC3\xA7", "application/json; charset=tanimsiz", "aç"},
      {"\xE7\xF0\xFD\xFE\xDD\xD0\xDE", "text/plain; charset=windows-1254", "çğışİĞŞ"},
      {"\xE7\xF0\xFD", "text/plain; Charset=\"ISO-8859-9\"", "çğı"},
      {"\xE7\xF0\xFD\x80", "text/plain; charset=iso-8859-1", "çðý€"},
      {"\x80\x81", "text/plain;charset=latin1 ; q=1", "€\u0081"},
      {"a\x00"
       "b\x00"s,
       "application/json; charset=utf-16le", "ab"},
      {"\x00"
       "a\xD8\x3D\xDE\x00"s,
       "application/json; charset=utf-16be", "a😀"},
      {"\xEF\xBB\xBF"
       "a\xC3\xA7",
       "text/plain; charset=windows-1254", "aç"},  // BOM wins
      {"\xFF\xFE"
       "a\x00"s,
       "application/json", "a"},
      {"\xFE\xFF\x00"
       "a"s,
       "application/json", "a"},
      {"a\xFF"
       "b",
       "application/json", "a\uFFFDb"},
      {"a\xE2\x82", "application/json", "a\uFFFD"},                // cut short
      {"\xED\xA0\x80", "application/json", "\uFFFD\uFFFD\uFFFD"},  // surrogate
      {"\xF0\x9F\x98\x80", "application/json", "😀"},
      {"\x00\xD8"
       "a\x00"s,
       "application/json; charset=utf-16", "\uFFFDa"},  // lone surrogate
      {"a\x00"
       "b"s,
       "application/json; charset=utf-16le", "a\uFFFD"},  // odd length
  };
  // An unknown or absent charset falls back to UTF-8, a byte order mark overrides the header, and
  // latin1 is read as windows-1252, so 80 gives €. Invalid input becomes U+FFFD instead of
  // failing. In UTF-16BE the pair D83D DE00 joins to U+1F600.
  for (const auto& d : durumlar) EXPECT_EQ(govdeyi_coz(d.baytlar, d.tur), d.beklenen) << d.tur << " " << d.baytlar;

  // The name is found behind another parameter, then trimmed, unquoted and lowercased. Without a
  // charset the result is empty.
  EXPECT_EQ(karakter_kumesi("text/html; boundary=x; charset= \"UTF-8\" "), "utf-8");
  EXPECT_EQ(karakter_kumesi("text/html"), "");
}
