#include <gtest/gtest.h>

#include "kabuk/eklentiler/eklentiler.hpp"
#include "kabuk_yardimci.hpp"

using namespace quorvin;
using kabuk::Json;

namespace {

struct Kurulum {
  platform::sahte::SahtePlatform platform;
  std::unique_ptr<kabuk::Kabuk> kabuk;
  std::vector<std::string> gelen_komutlar;

  Kurulum() {
    kabuk::KabukKurucu k;
    k.komut_isleyici([this](kabuk::Uygulama&, const std::string& ad, const std::shared_ptr<kabuk::Cagri>& c) {
      gelen_komutlar.push_back(ad);
      if (ad != "yankila") return false;
      c->coz(c->argumanlar());
      return true;
    });
    auto s = k.kur(test::test_baglami(), platform);
    EXPECT_TRUE(s);
    kabuk = std::move(*s);
  }

  // Sends one message from the page and returns the reply envelope.
  Json gonder(const Json& mesaj, const std::string& kaynak = "quorvin://app/index.html", bool ana = true) {
    Json sonuc;
    platform.senaryo = [&] {
      auto* p = platform.pencere("main");
      p->ipc(mesaj.dump(), kaynak, ana);
      platform.isle_kadar([&] { return !p->yanitlar.empty(); });
      sonuc = Json::parse(p->yanitlar.back());
      p->yanitlar.clear();
      kabuk->cik(0);
    };
    kabuk->calistir();
    return sonuc;
  }
};

TEST(KomutKanali, RoutesOwnCommandsAndRejectsUnknownNames) {
  Kurulum k;
  auto y = k.gonder({{"komut", "yankila"}, {"argumanlar", {{"a", 1}}}});
  EXPECT_EQ(y, (Json{{"ok", true}, {"deger", {{"a", 1}}}}));

  Kurulum k2;
  y = k2.gonder({{"komut", "token_okuu"}});
  EXPECT_EQ(y, (Json{{"ok", false}, {"hata", "Command token_okuu not found"}}));
}

TEST(KomutKanali, ChecksThePermissionTableForPluginOperations) {
  Kurulum k;
  EXPECT_EQ(k.gonder({{"komut", "app.version"}}), (Json{{"ok", true}, {"deger", "0.2.3"}}));
  Kurulum k2;
  auto y = k2.gonder({{"komut", "window.hide"}});  // not in the table: the page cannot change the window
  EXPECT_FALSE(y["ok"]);
  EXPECT_EQ(y["hata"], "window.hide bu pencere icin izinli degil (main)");
  Kurulum k3;
  y = k3.gonder({{"komut", "window.title"}});  // granted but no plug-in answers it
  EXPECT_EQ(y["hata"], "window.title desteklenmiyor");
  EXPECT_TRUE(k3.gelen_komutlar.empty());  // plug-in operations never reach the command handler
}

TEST(KomutKanali, AnswersOnlyTheOwnPagesMainFrame) {
  struct Durum {
    const char* kaynak;
    bool ana;
  } durumlar[] = {
      {"https://kotu.example/index.html", true},
      {"quorvin://appx/index.html", true},
      {"quorvin://app.kotu/index.html", true},
      {"quorvin://app/index.html", false},
      {"", true},
  };
  for (const auto& d : durumlar) {
    Kurulum k;
    auto y = k.gonder({{"komut", "yankila"}}, d.kaynak, d.ana);
    EXPECT_FALSE(y["ok"]) << d.kaynak;
    EXPECT_TRUE(k.gelen_komutlar.empty()) << d.kaynak;
  }
}

TEST(KomutKanali, RejectsMalformedMessages) {
  for (const char* govde : {"", "[]", "{\"komut\": 5}", "{bozuk", "{\"argumanlar\": {}}"}) {
    Kurulum k;
    Json sonuc;
    k.platform.senaryo = [&] {
      auto* p = k.platform.pencere("main");
      p->ipc(govde);
      k.platform.isle_kadar([&] { return !p->yanitlar.empty(); });
      sonuc = Json::parse(p->yanitlar.back());
      k.kabuk->cik(0);
    };
    k.kabuk->calistir();
    EXPECT_EQ(sonuc["ok"], false) << govde;
  }
}

TEST(KomutKanali, ACallDroppedWithoutAnswerIsRejectedAndAnsweredOnce) {
  std::vector<std::pair<bool, Json>> yanitlar;
  {
    auto c = std::make_shared<kabuk::Cagri>("x", Json::object(), "main", [&](bool ok, Json d) { yanitlar.emplace_back(ok, d); });
    auto kopya = c;
  }
  ASSERT_EQ(yanitlar.size(), 1u);
  EXPECT_FALSE(yanitlar[0].first);

  yanitlar.clear();
  {
    kabuk::Cagri c("x", {{"token", 3}}, "main", [&](bool ok, Json d) { yanitlar.emplace_back(ok, d); });
    EXPECT_FALSE(c.metin("token"));
    EXPECT_FALSE(c.metin("kullanici"));
    c.coz(1);
    c.reddet("sonra");
  }
  ASSERT_EQ(yanitlar.size(), 1u);
  EXPECT_TRUE(yanitlar[0].first);
}

TEST(KomutKanali, EventsReachOnlyTheirListeners) {
  Kurulum k;
  std::vector<std::string> betikler;
  k.platform.senaryo = [&] {
    auto* p = k.platform.pencere("main");
    p->ipc(Json{{"komut", "event.listen"}, {"argumanlar", {{"event", "tepsi://rota"}, {"handler", 7}}}}.dump());
    k.platform.isle_kadar([&] { return !p->yanitlar.empty(); });
    k.kabuk->olay_yay("tepsi://guncelleme", {{"var", false}});
    k.kabuk->olay_yay("tepsi://rota", {{"rota", "/piyasalar"}});
    k.platform.isle_kadar([&] { return !p->betikler.empty(); }, std::chrono::milliseconds(500));
    betikler = p->betikler;
    k.kabuk->cik(0);
  };
  k.kabuk->calistir();
  ASSERT_EQ(betikler.size(), 1u);
  EXPECT_NE(betikler[0].find("_cagir(7,"), std::string::npos);
  EXPECT_NE(betikler[0].find("/piyasalar"), std::string::npos);
}

}  // namespace
