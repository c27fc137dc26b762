/*
 * Checks the rules that fence in the page: which addresses a set of patterns admits, what the
 * content security policy says, and which operations the permission table grants to which window.
 * The last test builds the whole context and checks its identity, window, start page and update
 * endpoint. The scopes inside the permission table are checked with the same kapsamda function
 * that the first test tries on hand-made patterns.
 */
#include <gtest/gtest.h>

#include "baglam/baglam.hpp"
#include "kabuk/izinler.hpp"

using namespace quorvin;

namespace {

TEST(AdresKapsami, MatchesByParsedParts) {
  // The first pattern fixes scheme, host and port but not the path; a port left out means 443, so
  // :443 matches and :8443 does not. The second leaves the port free, and an address without one
  // matches too.
  std::vector<kabuk::AdresKalibi> http = {{"https://api.quorvin.example/*"}, {"http://localhost:*"}};
  struct Durum {
    const char* adres;
    bool izinli;
  } durumlar[] = {
      {"https://api.quorvin.example/api/me", true},
      {"https://API.quorvin.example/api/me", true},
      {"https://api.quorvin.example:443/x", true},
      {"https://api.quorvin.example:8443/x", false},
      {"http://api.quorvin.example/api/me", false},
      {"https://api.quorvin.example.kotu.example/x", false},
      {"https://api.quorvin.example@kotu.example/x", false},
      {"http://localhost:8787/api/prices", true},
      {"http://localhost/api", true},
      {"http://localhost:80@kotu.example/", false},
      {"http://localhost.kotu.example:80/", false},
      {"http://127.0.0.1:8787/", false},
      {"https://localhost:8787/", false},
      {"ftp://localhost:21/", false},
      {"http://localhost:8787/a b", false},
      {"http://localhost:99999/", false},
      {"yol/degil", false},
  };
  for (const auto& d : durumlar) EXPECT_EQ(kabuk::kapsamda(http, d.adres), d.izinli) << d.adres;

  std::vector<kabuk::AdresKalibi> acici = {{"mailto:*"}, {"tel:*"}, {"http://*"}, {"https://*"}};
  EXPECT_TRUE(kabuk::kapsamda(acici, "mailto:destek@quorvin.example"));
  EXPECT_TRUE(kabuk::kapsamda(acici, "tel:+902120000000"));
  EXPECT_TRUE(kabuk::kapsamda(acici, "https://quorvin.example/kilavuz"));
  EXPECT_FALSE(kabuk::kapsamda(acici, "file:///etc/passwd"));
  EXPECT_FALSE(kabuk::kapsamda(acici, "javascript:alert(1)"));
}

TEST(Baglam, PolicyHasTwelveDirectivesInOrder) {
  // The path /kok is dropped on the way into connect-src, while port 9443 stays.
  auto p = baglam::guvenlik_politikasi("https://api.quorvin.example/kok", "wss://stream.example:9443");
  EXPECT_EQ(p,
            "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; img-src 'self' data:; "
            "font-src 'self'; connect-src 'self' quorvin-ipc: http://quorvin-ipc.localhost "
            "https://api.quorvin.example wss://stream.example:9443; object-src 'none'; frame-src 'none'; "
            "worker-src 'none'; base-uri 'self'; form-action 'self'; frame-ancestors 'none'");
}

TEST(Baglam, PermissionTableGrants141OperationsToMainOnly) {
  auto t = baglam::izin_tablosu("https://api.quorvin.example");
  EXPECT_EQ(t.girdiler().size(), 141u);
  std::map<std::string, int> gruplar;
  for (const auto& g : t.girdiler()) {
    EXPECT_EQ(g.pencere, "main");
    // The part before the first dot names the group, so window_state operations are counted apart
    // from window.
    ++gruplar[g.islem.substr(0, g.islem.find('.'))];
  }
  // These counts add up to the 141 above, so granting one more operation changes both numbers.
  std::map<std::string, int> beklenen = {{"app", 8},    {"event", 4},   {"global_shortcut", 3}, {"http", 6},
                                         {"image", 5},  {"menu", 22},   {"notification", 16},   {"opener", 2},
                                         {"path", 8},   {"process", 1}, {"resources", 1},       {"store", 14},
                                         {"tray", 12},  {"updater", 4}, {"webview", 4},         {"window_state", 3},
                                         {"window", 28}};
  EXPECT_EQ(gruplar, beklenen);
  EXPECT_TRUE(t.izinli("process.restart", "main"));
  EXPECT_FALSE(t.izinli("process.exit", "main"));
  EXPECT_FALSE(t.izinli("window.hide", "main"));
  EXPECT_FALSE(t.izinli("window.set_size", "main"));
  // The window label is part of the check, and no entry names baska.
  EXPECT_FALSE(t.izinli("app.version", "baska"));
  EXPECT_TRUE(kabuk::kapsamda(t.http_kapsami(), "https://api.quorvin.example/api/me"));
  // Only the API address was passed in, so the localhost scope comes from izin_tablosu itself.
  EXPECT_TRUE(kabuk::kapsamda(t.http_kapsami(), "http://localhost:8787/api/me"));
  EXPECT_FALSE(kabuk::kapsamda(t.http_kapsami(), "https://kotu.example/api/me"));
}

TEST(Baglam, TheBuiltContextDescribesTheMainWindow) {
  auto b = baglam::baglam_olustur();
  EXPECT_EQ(b.kimlik.urun_adi, "Quorvin");
  EXPECT_EQ(b.kimlik.surum, "0.2.3");
  EXPECT_EQ(b.kimlik.tanimlayici, "com.quorvin.desktop");
  // This must stop the test on failure, because the next line reads the first element.
  ASSERT_EQ(b.pencereler.size(), 1u);
  const auto& p = b.pencereler[0];
  EXPECT_EQ(p.etiket, "main");
  EXPECT_EQ(p.baslik, "Quorvin");
  EXPECT_EQ(std::make_pair(p.genislik, p.yukseklik), std::make_pair(1440, 900));
  EXPECT_EQ(std::make_pair(p.en_az_genislik, p.en_az_yukseklik), std::make_pair(1024, 640));
  EXPECT_EQ((std::array<int, 4>{p.arka_plan.kirmizi, p.arka_plan.yesil, p.arka_plan.mavi, p.arka_plan.alfa}),
            (std::array<int, 4>{10, 11, 13, 255}));
  EXPECT_TRUE(b.varliklar.bul("/index.html"));
  ASSERT_EQ(b.guncelleyici.ucnoktalar.size(), 1u);
  EXPECT_TRUE(b.guncelleyici.ucnoktalar[0].ends_with("/desktop/latest.json"));
}

}  // namespace
