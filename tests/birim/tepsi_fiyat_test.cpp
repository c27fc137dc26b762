/*
 * Checks the price logic without any network: reading a number from JSON, turning a response body
 * into a price map, building the request address and taking one step of the polling loop. The
 * parts build on each other: the number rules decide which entries of a body count, and the body's
 * result decides how the loop step changes the state. That step takes the old state and returns a
 * new one, so the caller has to carry it into the next step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "tepsi/fiyat_dongusu.hpp"
#include "tepsi/fiyat_yaniti.hpp"

using namespace quorvin::tepsi;
using nlohmann::json;

// A comma is read as a decimal point and the entire trimmed text must then be one finite number.
// So "312,5" gives 312.5, while "1,234,5" becomes "1.234.5" and is refused. Trimming covers
// Unicode spaces too. A value too small for a double becomes zero; one too large is refused.
TEST(SayiCoz, Tablo) {
  struct Durum {
    json girdi;
    std::optional<double> beklenen;
  } durumlar[] = {
      {json(312.5), 312.5},
      {json(42), 42.0},
      {json(-7), -7.0},
      {json(18446744073709551615u), 18446744073709551615.0},
      {json("312,5"), 312.5},
      {json("312.5"), 312.5},
      {json("  -1,2\t"), -1.2},
      {json("\u00a0+3,5\u2003"), 3.5},
      {json("1e3"), 1000.0},
      {json("2,5E-1"), 0.25},
      {json(".5"), 0.5},
      {json("5."), 5.0},
      {json("1e-400"), 0.0},
      {json("10.234,56"), std::nullopt},  // "10.234.56"
      {json("1,234,5"), std::nullopt},
      {json("NaN"), std::nullopt},
      {json("nan"), std::nullopt},
      {json("inf"), std::nullopt},
      {json("-Infinity"), std::nullopt},
      {json("1e400"), std::nullopt},
      {json("0x10"), std::nullopt},
      {json(""), std::nullopt},
      {json("   "), std::nullopt},
      {json("."), std::nullopt},
      {json("-"), std::nullopt},
      {json("1e"), std::nullopt},
      {json("12abc"), std::nullopt},
      {json("1 2"), std::nullopt},
      {json(nullptr), std::nullopt},
      {json(true), std::nullopt},
      {json::array({1}), std::nullopt},
      {json::object({{"fiyat", 1}}), std::nullopt},
      {json(std::numeric_limits<double>::infinity()), std::nullopt},
      {json(std::nan("")), std::nullopt},
  };
  for (const auto& d : durumlar) {
    auto sonuc = sayi_coz(d.girdi);
    // Presence is compared first, because reading an empty optional below would be undefined.
    ASSERT_EQ(sonuc.has_value(), d.beklenen.has_value()) << d.girdi.dump();
    if (sonuc) {
      EXPECT_DOUBLE_EQ(*sonuc, *d.beklenen) << d.girdi.dump();
    }
  }
  // The underflow keeps its sign. A comparison of values cannot show this, as -0.0 equals 0.0, so
  // the sign bit is tested.
  auto eksi_kucuk = sayi_coz(json("-1e-400"));
  ASSERT_TRUE(eksi_kucuk);
  EXPECT_TRUE(std::signbit(*eksi_kucuk));
}

TEST(FiyatYanitiCoz, Hatalar) {
  // Two kinds of failure: the body has no "prices" object at all, or it has one in which no known
  // symbol carries a readable price. An empty object belongs to the second kind.
  const std::string prices_yok = "yanit bicimi beklenmedik (prices yok)";
  const std::string tanidik_yok = "yanitta tanidik sembol yok";
  struct Durum {
    const char* govde;
    std::string beklenen;
  } durumlar[] = {
      {R"([1,2])", prices_yok},
      {R"("prices")", prices_yok},
      {R"({})", prices_yok},
      {R"({"Prices": {"XU100": {"fiyat": 1}}})", prices_yok},
      {R"({"prices": [{"XU100": {"fiyat": 1}}]})", prices_yok},
      {R"({"prices": null})", prices_yok},
      {R"({"prices": {}})", tanidik_yok},
      {R"({"prices": {"xu100": {"fiyat": 1}, "Thyao": {"fiyat": 2}}})", tanidik_yok},
      {R"({"prices": {"XU100": {"fiyat": "10.234,56"}}})", tanidik_yok},
      {R"({"prices": {"XU100": {"fiyat": null}, "THYAO": {"fiyat": [1]}}})", tanidik_yok},
      {R"({"prices": {"XU100": {"fiyat": "NaN"}, "THYAO": {"fiyat": "inf"}}})", tanidik_yok},
      {R"({"prices": {"XU100": 10234.5, "THYAO": {"degisim": 1}}})", tanidik_yok},
      {R"({"prices": {"AKBNK": {"fiyat": 1}}})", tanidik_yok},
  };
  for (const auto& d : durumlar) {
    auto sonuc = fiyat_yanitini_coz(d.govde);
    EXPECT_FALSE(sonuc.fiyatlar) << d.govde;
    EXPECT_EQ(sonuc.hata, d.beklenen) << d.govde;
  }
  // The last body is a complete object followed by a stray letter; trailing text makes the whole
  // parse fail.
  for (const char* bozuk : {"", "{", "<html>", R"({"prices": {"XU100": {"fiyat": 1}}} x)"}) {
    auto sonuc = fiyat_yanitini_coz(bozuk);
    EXPECT_FALSE(sonuc.fiyatlar);
    // Only the prefix is fixed; the rest is the parser's own message.
    EXPECT_TRUE(sonuc.hata.starts_with("yanit cozulemedi: ")) << sonuc.hata;
  }
}

TEST(FiyatYanitiCoz, KabulEdilenler) {
  // Price and change are judged apart. GARAN and ASELS keep their price although the change is
  // null or unreadable. SISE is dropped because its price cannot be read, and AKBNK because it is
  // not among the requested symbols, although its price is valid.
  auto sonuc = fiyat_yanitini_coz(R"({
        "prices": {
            "XU100": {"fiyat": 10234.5, "degisim": 1.234, "ticker": "XU100", "birim": "TRY"},
            "THYAO": {"fiyat": "312,5", "degisim": "-1,2", "onceki_kapanis": 316},
            "GARAN": {"fiyat": 101, "degisim": null},
            "ASELS": {"fiyat": 55.25, "degisim": "yok"},
            "SISE": {"fiyat": "bilinmiyor"},
            "AKBNK": {"fiyat": 1}
        },
        "zaman": "2026-12-17T10:00:00Z"
    })");
  ASSERT_TRUE(sonuc.fiyatlar) << sonuc.hata;
  const FiyatHaritasi beklenen{
      {"XU100", {10234.5, 1.234}},
      {"THYAO", {312.5, -1.2}},
      {"GARAN", {101, std::nullopt}},
      {"ASELS", {55.25, std::nullopt}},
  };
  EXPECT_EQ(*sonuc.fiyatlar, beklenen);
}

TEST(FiyatAdresi, SorguBicimi) {
  EXPECT_EQ(fiyat_adresi("https://api.ornek.test"),
            "https://api.ornek.test/api/prices?symbols=XU100,THYAO,GARAN,ASELS,SISE&exchange=bist");
  // A slash at the end of the base address must not be doubled in front of the path.
  EXPECT_EQ(fiyat_adresi("http://localhost:8787/"),
            "http://localhost:8787/api/prices?symbols=XU100,THYAO,GARAN,ASELS,SISE&exchange=bist");
}

TEST(FiyatDongusu, SenaryoBoyuncaDurumlar) {
  const std::string tam =
      R"({"prices": {"XU100": {"fiyat": 10234.5, "degisim": 1.234}, "THYAO": {"fiyat": 300, "degisim": 2}}})";
  const std::string yalniz_thyao = R"({"prices": {"THYAO": {"fiyat": "312,5"}}})";

  // What one fetch brings and what must hold after it. Row 2 has a usable body under status 503,
  // which must be ignored; row 5 shows that 204 counts as success as well as 200.
  struct Adim {
    CekimSonucu sonuc;
    bool veri_var;
    bool baglanti_yok;
    std::vector<std::string> satirlar;
  } senaryo[] = {
      {CekimHatasi{"Could not connect to server"},
       false,
       true,
       {"[tepsi] fiyat cekilemedi: Could not connect to server"}},
      {HttpYaniti{200, tam}, true, false, {}},
      {HttpYaniti{503, R"({"prices": {"XU100": {"fiyat": 1}}})"}, true, true, {"[tepsi] fiyat cekilemedi: HTTP 503"}},
      {HttpYaniti{200, "<html>"}, true, true, {}},
      {HttpYaniti{200, R"({"prices": {"xu100": {"fiyat": 1}}})"},
       true,
       true,
       {"[tepsi] fiyat cekilemedi: yanitta tanidik sembol yok"}},
      {HttpYaniti{204, yalniz_thyao}, true, false, {}},
      {CekimHatasi{"Operation timed out after 15000 milliseconds"},
       true,
       true,
       {"[tepsi] fiyat cekilemedi: Operation timed out after 15000 milliseconds"}},
  };

  FiyatDurumu durum;
  for (std::size_t i = 0; i < std::size(senaryo); ++i) {
    DonguAdimi adim = fiyat_dongusu_adimi(durum, senaryo[i].sonuc);
    EXPECT_EQ(adim.durum.veri_var, senaryo[i].veri_var) << i;
    EXPECT_EQ(adim.durum.baglanti_yok, senaryo[i].baglanti_yok) << i;
    // The wait is the same after a success and after a failure; repeated failures do not lengthen
    // it.
    EXPECT_EQ(adim.bekleme, std::chrono::seconds(60)) << i;
    // Row 3 is the unparsable body, whose line ends in the parser's own text, so only its
    // beginning is compared.
    if (i == 3) {
      ASSERT_EQ(adim.hata_satirlari.size(), 1u);
      EXPECT_TRUE(adim.hata_satirlari[0].starts_with("[tepsi] fiyat cekilemedi: yanit cozulemedi: "));
    } else {
      EXPECT_EQ(adim.hata_satirlari, senaryo[i].satirlar) << i;
    }
    durum = adim.durum;

    // Row 0 is left out because nothing has been fetched by then and at() would throw.
    if (i >= 1 && i <= 4) {  // failures keep what the success brought
      EXPECT_EQ(durum.fiyatlar.at("XU100"), (FiyatGirdisi{10234.5, 1.234})) << i;
      EXPECT_EQ(durum.fiyatlar.at("THYAO"), (FiyatGirdisi{300, 2})) << i;
    }
  }
  // THYAO was replaced whole (its change is gone); XU100 kept its entry.
  EXPECT_EQ(durum.fiyatlar.size(), 2u);
  // The last success named only THYAO: its price 300 became 312.5 and the old change 2 was not
  // carried over. The final timeout altered neither entry.
  EXPECT_EQ(durum.fiyatlar.at("THYAO"), (FiyatGirdisi{312.5, std::nullopt}));
  EXPECT_EQ(durum.fiyatlar.at("XU100"), (FiyatGirdisi{10234.5, 1.234}));
}
