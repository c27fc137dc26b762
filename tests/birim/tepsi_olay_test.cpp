/*
 * Checks how the tray's clicks and update answers become decisions, as plain values and without a
 * shell. A menu id gives an action, which for an instrument carries the route, its script and the
 * event payload; an icon event gives a yes or no; an update answer gives the notification, its
 * payload and an optional error line. Broken UTF-8 is tried on both the route and the version
 * text, which treat it differently.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tepsi/olaylar.hpp"

using namespace quorvin::tepsi;

TEST(TepsiMenuOlayi, KimligeGoreEylem) {
  EXPECT_TRUE(std::holds_alternative<PencereyiGoster>(tepsi_menu_olayi("tepsi_goster")));
  EXPECT_TRUE(std::holds_alternative<GuncellemeyiDenetle>(tepsi_menu_olayi("tepsi_guncelleme")));
  ASSERT_TRUE(std::holds_alternative<Cik>(tepsi_menu_olayi("tepsi_cikis")));
  EXPECT_EQ(std::get<Cik>(tepsi_menu_olayi("tepsi_cikis")).kod, 0);

  // Ids must match exactly: another case, a trailing space, extra characters, a bare prefix or a
  // symbol that isn't in the menu gives Hicbiri.
  for (const char* id : {"tepsi_uygulama", "tepsi_baslik", "tepsi_durum", "tepsi_not", "tepsi_ens_", "tepsi_ens_AKBNK",
                         "tepsi_ens_thyao", "tepsi_ens_THYAO ", "TEPSI_GOSTER", "", "tepsi_cikis2"})
    EXPECT_TRUE(std::holds_alternative<Hicbiri>(tepsi_menu_olayi(id))) << id;
}

TEST(TepsiMenuOlayi, EnstrumanaGezinti) {
  struct Durum {
    const char* id;
    const char* sembol;
    const char* rota;
  } durumlar[] = {
      {"tepsi_ens_XU100", "XU100", "/piyasalar"},
      {"tepsi_ens_THYAO", "THYAO", "/hisse/bist/THYAO"},
      {"tepsi_ens_SISE", "SISE", "/hisse/bist/SISE"},
  };
  for (const auto& d : durumlar) {
    TepsiEylemi eylem = tepsi_menu_olayi(d.id);
    ASSERT_TRUE(std::holds_alternative<Gezin>(eylem)) << d.id;
    const Gezin& g = std::get<Gezin>(eylem);
    EXPECT_EQ(g.sembol, d.sembol);
    EXPECT_EQ(g.rota, d.rota);
    EXPECT_EQ(g.betik, "window.location.hash = \"" + std::string(d.rota) + "\";");
    EXPECT_TRUE(g.hata_satiri.empty());
    // Compared as text, so the order of the keys counts too: sembol before rota.
    EXPECT_EQ(g.olay_yuku, R"({"sembol":")" + std::string(d.sembol) + R"(","rota":")" + d.rota + R"("})");
  }
}

// The route goes into the script as a JSON string, so its quotes and backslashes are escaped and
// can't end the literal early. The lone byte 0xff is not UTF-8 and gives an error text in place of
// a script.
TEST(RotaBetigi, JsonKacisi) {
  EXPECT_EQ(rota_betigi(R"(/a"b\c)").betik, R"(window.location.hash = "/a\"b\\c";)");
  EXPECT_EQ(rota_betigi("/x</script>\n").betik, "window.location.hash = \"/x</script>\\n\";");
  RotaBetigi bozuk = rota_betigi("/\xff");
  EXPECT_FALSE(bozuk.betik);
  EXPECT_FALSE(bozuk.hata.empty());
}

TEST(TepsiIkonOlayi, YalnizcaSolCiftTiklama) {
  EXPECT_TRUE(ikon_olayi_pencereyi_gosterir(IkonOlayiTuru::CiftTiklama, FareDugmesi::Sol));
  EXPECT_FALSE(ikon_olayi_pencereyi_gosterir(IkonOlayiTuru::CiftTiklama, FareDugmesi::Sag));
  EXPECT_FALSE(ikon_olayi_pencereyi_gosterir(IkonOlayiTuru::CiftTiklama, FareDugmesi::Orta));
  EXPECT_FALSE(ikon_olayi_pencereyi_gosterir(IkonOlayiTuru::Tiklama, FareDugmesi::Sol));
  EXPECT_FALSE(ikon_olayi_pencereyi_gosterir(IkonOlayiTuru::Giris, FareDugmesi::Sol));
}

// surum is null unless a new version was found, and only a failed check has kontrol_edildi false
// and an error line.
TEST(GuncellemeBildirimi, UcSonuc) {
  struct Durum {
    GuncellemeYaniti yanit;
    const char* govde;
    const char* yuk;
    std::optional<std::string> satir;
  } durumlar[] = {
      {GuncellemeYok{}, "Quorvin güncel.", R"({"kontrol_edildi":true,"var":false,"surum":null})", std::nullopt},
      {YeniSurum{"0.3.0"}, "Yeni sürüm yayında: 0.3.0", R"({"kontrol_edildi":true,"var":true,"surum":"0.3.0"})",
       std::nullopt},
      {GuncellemeHatasi{"baglanti yok"}, "Güncelleme kontrolü yapılamadı.",
       R"({"kontrol_edildi":false,"var":false,"surum":null})", "[tepsi] guncelleme kontrolu basarisiz: baglanti yok"},
  };
  for (const auto& d : durumlar) {
    GuncellemeBildirimi b = guncelleme_bildirimi(d.yanit);
    EXPECT_EQ(b.baslik, "Quorvin");
    EXPECT_EQ(b.govde, d.govde);
    EXPECT_EQ(b.olay_yuku, d.yuk);
    EXPECT_EQ(b.hata_satiri, d.satir);
  }
  // A version text with broken UTF-8 still gives valid JSON.
  auto yuk = nlohmann::json::parse(guncelleme_bildirimi(YeniSurum{"1.0\xff"}).olay_yuku);
  // The bad byte is replaced by U+FFFD here, where rota_betigi refuses the text.
  EXPECT_EQ(yuk["surum"], "1.0\uFFFD");
  EXPECT_EQ(bildirim_hatasi_satiri("servis yok"), "[tepsi] bildirim gosterilemedi: servis yok");
}
