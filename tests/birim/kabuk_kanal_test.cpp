/*
 * Sends messages from a headless page into a shell and checks the reply envelopes and events that
 * come back. Kurulum builds the shell on the fake platform with one command of its own, yankila,
 * which returns its arguments. A test's script runs inside calistir: it posts to the main window,
 * pumps the platform until a reply appears and ends the run with cik. Messages refused for their
 * source, depth or size must not reach the command handler.
 */
#include <gtest/gtest.h>

#include "kabuk/eklentiler/eklentiler.hpp"
#include "kabuk_yardimci.hpp"

using namespace quorvin;
using kabuk::Json;

namespace {

// The platform is declared before the shell and so is destroyed after it. The command handler
// captures this, so a Kurulum must stay where it was built.
struct Kurulum {
  platform::sahte::SahtePlatform platform;
  std::unique_ptr<kabuk::Kabuk> kabuk;
  std::vector<std::string> gelen_komutlar;

  Kurulum() {
    kabuk::KabukKurucu k;
    k.komut_isleyici([this](kabuk::Uygulama&, const std::string& ad, const std::shared_ptr<kabuk::Cagri>& c) {
      gelen_komutlar.push_back(ad);
      // Returning false says that the name is not known here; the shell then answers with the "not
      // found" text.
      if (ad != "yankila") return false;
      c->coz(c->argumanlar());
      return true;
    });
    auto s = k.kur(test::test_baglami(), platform);
    EXPECT_TRUE(s);
    kabuk = std::move(*s);
  }

  // Sends one message from the page and returns the reply envelope.
  Json gonder(const Json& mesaj, const std::string& kaynak = "quorvin://app/index.html") {
    return gonder_metin(mesaj.dump(), kaynak);
  }
  Json gonder_metin(const std::string& govde, const std::string& kaynak = "quorvin://app/index.html") {
    Json sonuc;
    // The script is set first because calistir runs it. It fills the local sonuc by reference,
    // which works because calistir returns before this method does.
    platform.senaryo = [&] {
      auto* p = platform.pencere("main");
      p->ipc(govde, kaynak);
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

TEST(KomutKanali, AnswersOnlyTheOwnPages) {
  // The host must match as a whole: appx and app.kotu merely begin like app. An empty source is
  // refused too.
  for (const char* kaynak :
       {"https://kotu.example/index.html", "quorvin://appx/index.html", "quorvin://app.kotu/index.html", ""}) {
    Kurulum k;
    auto y = k.gonder({{"komut", "yankila"}}, kaynak);
    EXPECT_FALSE(y["ok"]) << kaynak;
    EXPECT_TRUE(k.gelen_komutlar.empty()) << kaynak;
  }
}

// Copying a value nested this deep would overflow the stack; such a message, and one over
// the size limit, is refused with a text before anything parses it.
TEST(KomutKanali, RefusesDeeplyNestedAndOversizeMessagesWithAText) {
  // Repeats the opener n times, then the closer: n = 2 with brackets gives [[]]. The object forms
  // have no innermost value and so are not valid JSON; getting the depth text for them shows that
  // depth is checked before syntax.
  auto ic_ice = [](std::size_t n, const char* ac, const char* kapa) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += ac;
    for (std::size_t i = 0; i < n; ++i) s += kapa;
    return R"({"komut":"yankila","argumanlar":{"a":)" + s + "}}";
  };
  const std::string derin_metin = "komut mesaji cok derin ic ice (en cok 64 duzey)";
  struct Durum {
    std::string govde, hata;
  };
  // In the last row the string alone is as long as the limit, so the envelope around it pushes the
  // message over.
  std::vector<Durum> durumlar = {
      {ic_ice(100000, "[", "]"), derin_metin},
      {ic_ice(100000, "{\"a\":", "}"), derin_metin},
      {ic_ice(50000, "[{\"x\":", "}]"), derin_metin},
      {R"({"komut":"yankila","argumanlar":{"a":")" + std::string(kabuk::Kabuk::kMesajBoyutSiniri, 'x') + "\"}}",
       "komut mesaji cok buyuk (en cok 16 MB)"},
  };
  for (const auto& d : durumlar) {
    Kurulum k;
    EXPECT_EQ(k.gonder_metin(d.govde), (Json{{"ok", false}, {"hata", d.hata}})) << d.govde.substr(0, 60);
    EXPECT_TRUE(k.gelen_komutlar.empty());
  }
  // Brackets inside strings are text, and a message at the limit still passes.
  Kurulum k;
  // The depth is exactly 64: the message object, the arguments object and 62 arrays. The brackets
  // inside m would exceed it if they counted.
  std::string sinirda =
      R"({"komut":"yankila","argumanlar":{"m":"[[{\"[{","a":)" + std::string(62, '[') + std::string(62, ']') + "}}";
  Json y = k.gonder_metin(sinirda);
  EXPECT_EQ(y["ok"], true) << y.dump().substr(0, 200);
  EXPECT_EQ(y["deger"]["m"], "[[{\"[{");
}

TEST(KomutKanali, RejectsMalformedMessages) {
  // The bodies are empty, not an object, a command that is not a string, broken JSON, and no
  // command. Each must still get a reply, because the script waits for one.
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
    // The scope releases both owners before the check. Dropping the last one unanswered produces a
    // single rejection, however many copies there were.
    auto c = std::make_shared<kabuk::Cagri>("x", Json::object(), "main",
                                            [&](bool ok, Json d) { yanitlar.emplace_back(ok, d); });
    auto kopya = c;
  }
  ASSERT_EQ(yanitlar.size(), 1u);
  EXPECT_FALSE(yanitlar[0].first);

  yanitlar.clear();
  {
    // The number 3 is not text and kullanici is absent, so both read as empty. coz answers first;
    // the later reddet and the end of the scope add nothing.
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
    // The reply shows that the listen call was handled; an event sent before that could find no
    // listener.
    k.platform.isle_kadar([&] { return !p->yanitlar.empty(); });
    // Nobody listens to this event, so it must not add a script to the one expected below.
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
