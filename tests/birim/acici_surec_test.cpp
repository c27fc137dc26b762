/*
 * Drives the opener, notification and process plug-ins through the command channel, on a platform
 * double that records what would reach the desktop. Each test names the operations its page may
 * use, sends commands inside calistir and compares the replies. What the double recorded is
 * checked after the run.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "kabuk/dosya.hpp"
#include "komut_yardimci.hpp"

using namespace quorvin;
using kabuk::Json;
using test::basari;
using test::komut;
using Gonder = test::KomutOrtami::Gonder;

namespace {

// The plug-ins and address patterns are the same for each test; only the permitted operations
// differ. The store is loaded too, because the restart test needs a pending change.
std::unique_ptr<test::KomutOrtami> ortam(std::vector<std::string> islemler) {
  std::vector<std::unique_ptr<kabuk::Eklenti>> e;
  e.push_back(kabuk::eklentiler::depo());
  e.push_back(kabuk::eklentiler::bildirim());
  e.push_back(kabuk::eklentiler::surec());
  e.push_back(kabuk::eklentiler::acici());
  return std::make_unique<test::KomutOrtami>(
      std::move(e), test::izinli_baglam(islemler, {}, {{"mailto:*"}, {"tel:*"}, {"http://*"}, {"https://*"}}));
}

TEST(AciciEklentisi, OpensOnlyWebMailAndPhoneAddressesThroughTheDesktop) {
  auto o = ortam({"opener.open_url", "opener.reveal_item_in_dir"});
  o->calistir([&](const Gonder& g) {
    for (const char* url : {"https://example.com/kilavuz?a=1", "http://localhost:8787/auth/register",
                            "mailto:destek@example.com", "tel:+902120000000"})
      EXPECT_EQ(g(komut("opener.open_url", {{"url", url}})), basari(nullptr)) << url;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "quorvin://app/index.html", "smb://host/x",
                            "https://a b.example/", "-e http://x", "http:relative", "data:text/html,x"})
      EXPECT_FALSE(g(komut("opener.open_url", {{"url", url}}))["ok"]) << url;
    // The page never chooses the program.
    EXPECT_FALSE(g(komut("opener.open_url", {{"url", "https://example.com/"}, {"with", "/bin/sh"}}))["ok"]);
    // A relative path is refused, while the absolute one below is shown.
    EXPECT_FALSE(g(komut("opener.reveal_item_in_dir", {{"path", "goreli/yol"}}))["ok"]);
    EXPECT_EQ(g(komut("opener.reveal_item_in_dir", {{"path", "/tmp"}})), basari(nullptr));
  });
  // The exact list also proves that no refused address reached the desktop, including the one sent
  // with a program.
  EXPECT_EQ(o->platform.acilan_adresler,
            (std::vector<std::string>{"https://example.com/kilavuz?a=1", "http://localhost:8787/auth/register",
                                      "mailto:destek@example.com", "tel:+902120000000"}));
  EXPECT_EQ(o->platform.gosterilen_dosyalar, std::vector<std::string>{"/tmp"});
  // The link handler goes into every own page.
  const auto& betikler = o->platform.pencere("main")->web.baslangic_betikleri;
  EXPECT_TRUE(std::any_of(betikler.begin(), betikler.end(),
                          [](const std::string& b) { return b.find("opener.open_url") != std::string::npos; }));
}

TEST(BildirimEklentisi, GrantsTheOwnPagesAndShowsThroughTheDesktop) {
  auto o = ortam({"notification.is_permission_granted", "notification.request_permission", "notification.notify",
                  "notification.get_active"});
  o->calistir([&](const Gonder& g) {
    EXPECT_EQ(g(komut("notification.is_permission_granted")), basari(true));
    EXPECT_EQ(g(komut("notification.request_permission")), basari("granted"));
    EXPECT_EQ(g(komut("notification.notify", {{"title", "THYAO"}, {"body", "<b>Hedef</b> & asildi"}})),
              basari(nullptr));
    // The operation is permitted here, so this refusal comes from its not being supported, not
    // from a missing permission.
    EXPECT_EQ(g(komut("notification.get_active")), test::red("notification.get_active desteklenmiyor"));
    // From here on the double's service fails, and its text must come back inside the plug-in's
    // own message.
    o->platform.servis_hatasi = "servis yok";
    EXPECT_EQ(g(komut("notification.notify", {{"title", "t"}})), test::red("bildirim gosterilemedi: servis yok"));
  });
  // Markup characters arrive unchanged, and the failed second notification leaves no entry.
  EXPECT_EQ(o->platform.bildirimler, std::vector<std::string>{"THYAO\n<b>Hedef</b> & asildi"});
}

TEST(SurecEklentisi, RestartWritesPendingChangesAndReportsAFailedExec) {
  test::GeciciKlasor klasor;
  auto o = ortam({"process.restart", "store.load", "store.set"});
  o->platform.dizinler[kabuk::DizinTuru::YerelVeri] = klasor.yol;
  std::string dosya = klasor.yol + "/com.quorvin.desktop/tercihler.json";
  o->calistir([&](const Gonder& g) {
    // The long autoSave delay keeps the ordinary delayed save from writing the file during the
    // test.
    Json rid = g(komut("store.load", {{"path", "tercihler.json"}, {"options", {{"autoSave", 60000}}}}))["deger"];
    g(komut("store.set", {{"rid", rid}, {"key", "k"}, {"value", 1}}));
    // A failing exec leaves the process running, so the file can still be examined.
    o->platform.servis_hatasi = "exec basarisiz";
    EXPECT_EQ(g(komut("process.restart")), test::red("exec basarisiz"));
    // Read inside the run, because a normal exit would also write pending changes and hide a
    // restart that did not.
    EXPECT_EQ(Json::parse(*kabuk::dosya_oku(dosya)), Json({{"k", 1}}));
  });
}

}  // namespace
