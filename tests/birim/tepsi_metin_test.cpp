/*
 * Checks the texts and menus of the tray without a shell or a platform. Four price states,
 * differing in held prices and two flags, are passed through the status line, the tooltip and the
 * menu, while the number format and the price line have tables of their own. The menu tests take
 * the results of those smaller functions as expected values, so a wrong text shows up in its own
 * test as well. Each function gets the complete state as an argument, so no order of calls is
 * needed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tepsi/menu.hpp"
#include "tepsi/metinler.hpp"

using namespace quorvin::tepsi;

namespace {

FiyatDurumu bekleyen() { return {}; }
FiyatDurumu canli() {
  FiyatDurumu d;
  d.fiyatlar["XU100"] = {10234.5, 1.234};
  d.fiyatlar["THYAO"] = {312.5, -1.2};
  d.veri_var = true;
  return d;
}
// Prices are held and veri_var stays true; baglanti_yok alone tells this state from canli().
FiyatDurumu bayat() {
  FiyatDurumu d = canli();
  d.baglanti_yok = true;
  return d;
}
// A failed fetch before any success: baglanti_yok is set while no prices are held.
FiyatDurumu verisiz() {
  FiyatDurumu d;
  d.baglanti_yok = true;
  return d;
}

}  // namespace

// Dots group the thousands and a comma starts the two decimals. A negative that rounds to zero
// keeps its sign, yet -0.0 itself shows none; infinities and NaN become a dash. -9007199254740993
// lies beyond 2^53, where odd integers have no double, so the literal already ends in 992 before
// it is formatted.
TEST(SayiBicimle, OrnekleriVeSinirlari) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Durum {
    double girdi;
    const char* beklenen;
  } durumlar[] = {
      {0, "0,00"},
      {7.5, "7,50"},
      {1234.5, "1.234,50"},
      {1234567.891, "1.234.567,89"},
      {999.996, "1.000,00"},  // grouped after rounding
      {-1234.5, "-1.234,50"},
      {0.125, "0,12"},  // exact ties go to the even digit
      {0.375, "0,38"},
      {2.675, "2,67"},    // the double lies below the tie
      {-0.001, "-0,00"},  // rounds to zero, keeps its sign
      {-0.0, "0,00"},
      {100, "100,00"},
      {1000, "1.000,00"},
      {123456, "123.456,00"},
      {1e20, "100.000.000.000.000.000.000,00"},
      {-9007199254740993.0, "-9.007.199.254.740.992,00"},
      {inf, "\u2014"},
      {-inf, "\u2014"},
      {std::nan(""), "\u2014"},
  };
  for (const auto& d : durumlar) EXPECT_EQ(sayi_bicimle(d.girdi), d.beklenen) << d.girdi;

  // The largest double has 309 digits before the comma, in 103 groups of three, so a result cut
  // short by a small buffer would lose the ending checked here.
  std::string en_buyuk = sayi_bicimle(std::numeric_limits<double>::max());
  EXPECT_EQ(en_buyuk.substr(0, 8), "179.769.");
  EXPECT_EQ(en_buyuk.substr(en_buyuk.size() - 3), ",00");
}

// The sign comes from the unrounded change and stands before the percent sign: 0.004 gives
// "+%0,00" and -0.004 gives "-%0,00", while 0.0 and -0.0 have none. A change that is missing or
// NaN gives a dash.
TEST(FiyatSatiri, DegisimIsaretiVeEksikDegerler) {
  const Enstruman& xu100 = ENSTRUMANLAR[0];
  struct Durum {
    std::optional<FiyatGirdisi> girdi;
    const char* beklenen;
  } durumlar[] = {
      {std::nullopt, "BIST 100 · veri yok"},
      {FiyatGirdisi{10234.5, 1.234}, "BIST 100 · 10.234,50 · +%1,23"},
      {FiyatGirdisi{10234.5, -0.5}, "BIST 100 · 10.234,50 · -%0,50"},
      {FiyatGirdisi{10234.5, 0.0}, "BIST 100 · 10.234,50 · %0,00"},
      {FiyatGirdisi{10234.5, -0.0}, "BIST 100 · 10.234,50 · %0,00"},
      {FiyatGirdisi{10234.5, std::nullopt}, "BIST 100 · 10.234,50 · —"},
      {FiyatGirdisi{10234.5, std::nan("")}, "BIST 100 · 10.234,50 · —"},
      {FiyatGirdisi{0.004, 0.004}, "BIST 100 · 0,00 · +%0,00"},
      {FiyatGirdisi{0.004, -0.004}, "BIST 100 · 0,00 · -%0,00"},
  };
  for (const auto& d : durumlar) {
    FiyatDurumu durum;
    // An unset girdi leaves the map empty, which is the "veri yok" case.
    if (d.girdi) durum.fiyatlar["XU100"] = *d.girdi;
    EXPECT_EQ(fiyat_satiri(xu100, durum), d.beklenen);
  }
}

// With baglanti_yok set, the text depends on whether there are older values to announce.
TEST(DurumMetni, DortDurum) {
  EXPECT_EQ(durum_metni(bekleyen()), "Veri bekleniyor");
  EXPECT_EQ(durum_metni(canli()), "Fiyatlar 60 sn'de bir yenilenir");
  EXPECT_EQ(durum_metni(bayat()), "Bağlantı yok · aşağıdakiler son bilinen değerler");
  EXPECT_EQ(durum_metni(verisiz()), "Bağlantı yok · veri alınamadı");
}

TEST(IpucuMetni, YalnizcaIlkSatiriIzler) {
  EXPECT_EQ(ipucu_metni(bekleyen()), "Quorvin · BIST 100 · veri yok · 15 dk gecikmeli");
  EXPECT_EQ(ipucu_metni(canli()), "Quorvin · BIST 100 · 10.234,50 · +%1,23 · 15 dk gecikmeli");
  EXPECT_EQ(ipucu_metni(bayat()), ipucu_metni(canli()));
  EXPECT_EQ(ipucu_metni(verisiz()), ipucu_metni(bekleyen()));

  // veri_var alone isn't enough: without an XU100 price the tooltip still says "veri yok".
  FiyatDurumu xu100_yok;
  xu100_yok.fiyatlar["THYAO"] = {312.5, std::nullopt};
  xu100_yok.veri_var = true;
  EXPECT_EQ(ipucu_metni(xu100_yok), "Quorvin · BIST 100 · veri yok · 15 dk gecikmeli");
}

TEST(TepsiMenusu, OnAltiGirdiHerDurumda) {
  struct Beklenen {
    const char* id;
    bool etkin;
    bool ayirici;
  } sabit[] = {
      {"tepsi_uygulama", false, false},
      {"", false, true},
      {"tepsi_baslik", false, false},
      {"tepsi_durum", false, false},
      {"", false, true},
      {"tepsi_ens_XU100", true, false},
      {"tepsi_ens_THYAO", true, false},
      {"tepsi_ens_GARAN", true, false},
      {"tepsi_ens_ASELS", true, false},
      {"tepsi_ens_SISE", true, false},
      {"", false, true},
      {"tepsi_goster", true, false},
      {"tepsi_guncelleme", true, false},
      {"", false, true},
      {"tepsi_not", false, false},
      {"tepsi_cikis", true, false},
  };
  // Ids, flags and order must not depend on the state; only texts may change, so a click gives the
  // same ids after a refresh.
  for (const FiyatDurumu& durum : {bekleyen(), canli(), bayat(), verisiz()}) {
    TepsiMenusu menu = tepsi_menusu_kur("Quorvin", "0.2.3", durum);
    ASSERT_EQ(menu.size(), 16u);
    for (std::size_t i = 0; i < menu.size(); ++i) {
      EXPECT_EQ(menu[i].id, sabit[i].id) << i;
      EXPECT_EQ(menu[i].etkin, sabit[i].etkin) << i;
      EXPECT_EQ(menu[i].ayirici, sabit[i].ayirici) << i;
      EXPECT_EQ(menu[i].hizlandirici, i == 15 ? "CmdOrCtrl+Q" : "") << i;
    }
    EXPECT_EQ(menu[0].metin, "Quorvin · sürüm 0.2.3");
    EXPECT_EQ(menu[2].metin, "BIST · 15 dk gecikmeli veri");
    EXPECT_EQ(menu[3].metin, durum_metni(durum));
    for (std::size_t r = 0; r < ENSTRUMANLAR.size(); ++r)
      EXPECT_EQ(menu[5 + r].metin, fiyat_satiri(ENSTRUMANLAR[r], durum));
    EXPECT_EQ(menu[11].metin, "Pencereyi göster");
    EXPECT_EQ(menu[12].metin, "Güncellemeleri kontrol et");
    EXPECT_EQ(menu[14].metin, "Pencereyi kapatmak uygulamayı tepside bırakır");
    EXPECT_EQ(menu[15].metin, "Çıkış");
  }

  TepsiMenusu ilk = tepsi_menusu_kur("Quorvin", "0.2.3", bekleyen());
  for (std::size_t r = 0; r < ENSTRUMANLAR.size(); ++r)
    EXPECT_EQ(ilk[5 + r].metin, std::string(ENSTRUMANLAR[r].etiket) + " · veri yok");
}

// The menu has to come first: if the tooltip is then refused, the new prices are already in the
// menu.
TEST(TepsiMenusu, GuncellemeOnceMenuSonraIpucu) {
  auto degisiklikler = tepsi_menusu_guncelle("Quorvin", "0.2.3", bayat());
  ASSERT_EQ(degisiklikler.size(), 2u);
  ASSERT_TRUE(std::holds_alternative<MenuyuDegistir>(degisiklikler[0]));
  ASSERT_TRUE(std::holds_alternative<IpucunuDegistir>(degisiklikler[1]));
  EXPECT_EQ(std::get<MenuyuDegistir>(degisiklikler[0]).menu, tepsi_menusu_kur("Quorvin", "0.2.3", bayat()));
  EXPECT_EQ(std::get<IpucunuDegistir>(degisiklikler[1]).metin, ipucu_metni(bayat()));
}

TEST(TepsiMenusu, DegisenGirdiler) {
  TepsiMenusu once = tepsi_menusu_kur("Quorvin", "0.2.3", canli());
  TepsiMenusu sonra = tepsi_menusu_kur("Quorvin", "0.2.3", bayat());
  auto degisen = degisen_girdiler(once, sonra);
  ASSERT_EQ(degisen.size(), 1u);  // only the status line; the prices are held
  EXPECT_EQ(degisen[0].id, "tepsi_durum");

  EXPECT_EQ(degisen_girdiler({}, sonra).size(), 12u);  // every entry but the separators
  EXPECT_TRUE(degisen_girdiler(sonra, sonra).empty());
}
