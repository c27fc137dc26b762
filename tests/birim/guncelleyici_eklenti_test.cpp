// The updater plug-in through the script channel: check, then download, verify and replace
// a stand-in executable.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "imza_yardimci.hpp"
#include "kabuk/eklentiler/guncelleyici.hpp"
#include "kabuk_yardimci.hpp"
#include "tepsi/tepsi_kabuk.hpp"
#include "test_sunucusu.hpp"

using namespace quorvin;
using kabuk::Json;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes exact for comparison with the published package.
std::string oku(const fs::path& yol) {
  std::ifstream f(yol, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// A local server publishes a manifest and a package, and a plain file in a temporary folder plays
// the installed program. Tests change surum or imza, send page commands through gonder and then
// look at the file.
struct Guncelleyici : ::testing::Test {
  test::AnahtarCifti anahtar;
  // Prints the version it is published as, like the program does with --surum.
  const std::string yeni = "#!/bin/sh\necho 0.2.4\n";
  const std::string eski = "#!/bin/sh\necho eski\n";
  // Read on each request, so a test can change the published version or signature between runs.
  std::string surum = "0.2.4";
  std::string imza;
  fs::path dizin, hedef;

  // Declared after the strings its handler reads, so it is destroyed before them.
  test::TestSunucusu sunucu{[this](const std::string& istek) {
    if (istek.starts_with("GET /desktop/latest.json ")) {
      Json m{{"version", surum},
             {"notes", "Yenilikler"},
             {"pub_date", "2026-12-01T00:00:00Z"},
             {"platforms",
              {{std::string(kabuk::guncelleyici::BU_PLATFORM),
                {{"url", sunucu.koken() + "/paket"}, {"signature", imza}}}}}};
      return test::yanit(200, "application/json", m.dump());
    }
    if (istek.starts_with("GET /paket ")) return test::yanit(200, "application/octet-stream", yeni);
    return test::yanit(404, "text/plain", "yok");
  }};

  void SetUp() override {
    // Signs the real package, so a test that changes nothing starts from a valid update.
    imza = anahtar.imzala(yeni);
    // Process number and test name keep tests that run side by side out of each other's folder.
    dizin = fs::temp_directory_path() / ("guncelleyici-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removes what an aborted earlier run with the same name may have left.
    fs::remove_all(dizin);
    fs::create_directories(dizin);
    hedef = dizin / "quorvin";
    std::ofstream(hedef) << eski;
    fs::permissions(hedef, fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(dizin); }

  // Permits the four updater operations to the main window and points the check at the local
  // server. The key setting is a parameter, so that tests can pass a wrong or empty one.
  kabuk::Baglam baglam(const std::string& anahtar_ayari) {
    kabuk::Baglam b = test::test_baglami();
    b.izinler = kabuk::IzinTablosu({{"updater.check", "main"},
                                    {"updater.download", "main"},
                                    {"updater.install", "main"},
                                    {"updater.download_and_install", "main"}},
                                   {}, {});
    b.guncelleyici.ucnoktalar = {sunucu.koken() + "/desktop/latest.json"};
    b.guncelleyici.acik_anahtar = anahtar_ayari;
    return b;
  }

  // Runs the messages in turn in a fresh shell and returns the replies and the page's scripts.
  std::pair<std::vector<Json>, std::vector<std::string>> gonder(const std::vector<Json>& mesajlar,
                                                                const std::string& anahtar_ayari) {
    platform::sahte::SahtePlatform platform;
    kabuk::KabukKurucu kurucu;
    // Names the file to replace; the running test program must not be the target.
    kurucu.eklenti(kabuk::eklentiler::guncelleyici({hedef}));
    auto k = kurucu.kur(baglam(anahtar_ayari), platform);
    EXPECT_TRUE(k);
    std::vector<Json> yanitlar;
    std::vector<std::string> betikler;
    platform.senaryo = [&] {
      auto* p = platform.pencere("main");
      for (const Json& m : mesajlar) {
        p->ipc(m.dump());
        // Waits up to 20 s for the reply before the next message goes out, since an install
        // depends on the check before it.
        platform.isle_kadar([&] { return !p->yanitlar.empty(); }, std::chrono::seconds(20));
        // A missing reply becomes null, so replies keep the positions of their messages.
        yanitlar.push_back(p->yanitlar.empty() ? Json() : Json::parse(p->yanitlar.back()));
        // Cleared, or the next wait would end at once on the old reply.
        p->yanitlar.clear();
      }
      // Copied before the shell is told to exit.
      betikler = p->betikler;
      (*k)->cik(0);
    };
    (*k)->calistir();
    return {yanitlar, betikler};
  }

  // A temporary download or a backup left beside the program would raise the count above one.
  bool yalniz_hedef_kaldi() const {
    return std::distance(fs::directory_iterator(dizin), fs::directory_iterator{}) == 1;
  }
};

const Json kontrol{{"komut", "updater.check"}};
// rid 1 is the handle that the first check in a fresh shell returns, and 9 is the page callback
// that receives the progress events.
const Json kur{{"komut", "updater.download_and_install"}, {"argumanlar", {{"rid", 1}, {"onEvent", 9}}}};

}  // namespace

TEST_F(Guncelleyici, ChecksDownloadsVerifiesAndReplaces) {
  // The key is configured as the Base64 form of the whole key file.
  auto [yanitlar, betikler] = gonder({kontrol, kur}, test::b64(anahtar.anahtar_dosyasi()));
  ASSERT_EQ(yanitlar.size(), 2u);
  EXPECT_EQ(yanitlar[0], (Json{{"ok", true},
                               {"deger",
                                {{"rid", 1},
                                 {"version", "0.2.4"},
                                 {"currentVersion", "0.2.3"},
                                 {"body", "Yenilikler"},
                                 {"date", "2026-12-01T00:00:00Z"}}}}));
  EXPECT_EQ(yanitlar[1], (Json{{"ok", true}, {"deger", nullptr}}));
  EXPECT_EQ(oku(hedef), yeni);
  // The replacement must be executable, or the program could not start again.
  EXPECT_EQ(::access(hedef.c_str(), X_OK), 0);
  EXPECT_TRUE(yalniz_hedef_kaldi());

  // Started with the size, the chunks, then Finished, all to the page's callback 9.
  ASSERT_GE(betikler.size(), 3u);
  std::string onek = "window.__QUORVIN__&&window.__QUORVIN__._cagir(9,";
  // The package is 21 bytes long, so the first script carries "contentLength":21.
  EXPECT_EQ(betikler.front(),
            onek + R"({"event":"Started","data":{"contentLength":)" + std::to_string(yeni.size()) + "}});");
  EXPECT_EQ(betikler.back(), onek + R"({"event":"Finished"});)");
  std::size_t toplam = 0;
  // Skips Started and Finished, leaving only the chunks.
  for (std::size_t i = 1; i + 1 < betikler.size(); ++i) {
    // Cuts the call's prefix and the closing ");" so that only the JSON argument is parsed.
    auto j = Json::parse(betikler[i].substr(onek.size(), betikler[i].size() - onek.size() - 2));
    EXPECT_EQ(j["event"], "Progress");
    toplam += j["data"]["chunkLength"].get<std::size_t>();
  }
  // However the download was split, the chunk lengths must add up to the whole package.
  EXPECT_EQ(toplam, yeni.size());
}

TEST_F(Guncelleyici, RefusesWhatDoesNotVerifyAndLeavesTheProgram) {
  test::AnahtarCifti baska;
  struct Durum {
    std::string ad, imza, anahtar;
  };
  // Built before the loop overwrites imza, so the truncated and key cases start from the valid
  // signature.
  const std::vector<Durum> durumlar{
      {"tampered", anahtar.imzala(yeni + "# eklendi\n"), test::b64(anahtar.anahtar_dosyasi())},
      {"wrong key", baska.imzala(yeni), test::b64(anahtar.anahtar_dosyasi())},
      {"truncated", imza.substr(0, imza.size() / 2), test::b64(anahtar.anahtar_dosyasi())},
      {"empty key", imza, ""},
      {"malformed key", imza, "bozuk anahtar"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    imza = d.imza;
    auto [yanitlar, betikler] = gonder({kontrol, kur}, d.anahtar);
    ASSERT_EQ(yanitlar.size(), 2u);
    // The check still succeeds, because the signature is only judged when the package is
    // installed.
    EXPECT_TRUE(yanitlar[0]["ok"]);
    EXPECT_FALSE(yanitlar[1]["ok"]);
    // Each refusal has to name the signature, so a failed download or an unrelated error does not
    // pass for one.
    EXPECT_NE(yanitlar[1]["hata"].get<std::string>().find("imza"), std::string::npos) << yanitlar[1];
    EXPECT_EQ(oku(hedef), eski);
    EXPECT_TRUE(yalniz_hedef_kaldi());
  }
}

TEST_F(Guncelleyici, DownloadsFirstAndInstallsLater) {
  const Json indir{{"komut", "updater.download"}, {"argumanlar", {{"rid", 1}}}};
  const Json yerlestir{{"komut", "updater.install"}, {"argumanlar", {{"rid", 1}}}};
  const std::string anahtar_ayari = test::b64(anahtar.anahtar_dosyasi());

  // Installing what was never downloaded changes nothing.
  auto [once, b1] = gonder({kontrol, yerlestir}, anahtar_ayari);
  EXPECT_EQ(once[1], (Json{{"ok", false}, {"hata", "guncelleme kurulamadi: once indirilmeli"}}));
  EXPECT_EQ(oku(hedef), eski);

  auto [yanitlar, b2] = gonder({kontrol, indir, yerlestir}, anahtar_ayari);
  ASSERT_EQ(yanitlar.size(), 3u);
  EXPECT_EQ(yanitlar[1], (Json{{"ok", true}, {"deger", nullptr}}));
  EXPECT_EQ(yanitlar[2], (Json{{"ok", true}, {"deger", nullptr}}));
  EXPECT_EQ(oku(hedef), yeni);
  EXPECT_TRUE(yalniz_hedef_kaldi());
}

TEST_F(Guncelleyici, OffersOnlyAStrictlyNewerVersion) {
  // The running version is 0.2.3, so these are an equal and an older one.
  for (std::string s : {"0.2.3", "0.2.2"}) {
    surum = s;
    auto [yanitlar, betikler] = gonder({kontrol, kur}, test::b64(anahtar.anahtar_dosyasi()));
    // No update is a success with a null value, not an error.
    EXPECT_EQ(yanitlar[0], (Json{{"ok", true}, {"deger", nullptr}})) << s;
    // Nothing is pending, so nothing can be installed.
    EXPECT_EQ(yanitlar[1], (Json{{"ok", false}, {"hata", "bekleyen guncelleme yok"}}));
    EXPECT_EQ(oku(hedef), eski);
  }
}

TEST_F(Guncelleyici, TheTrayAsksTheSameCheck) {
  platform::sahte::SahtePlatform platform;
  // No updater plug-in is added and the key is empty; the tray's check needs neither to find a
  // version.
  auto k = kabuk::KabukKurucu().kur(baglam(""), platform);
  ASSERT_TRUE(k);
  auto yanit = tepsi::guncelleyiciye_sor(**k);
  ASSERT_TRUE(std::holds_alternative<tepsi::YeniSurum>(yanit));
  EXPECT_EQ(std::get<tepsi::YeniSurum>(yanit).surum, "0.2.4");

  // A version that cannot be read as one is reported as an error, not as the absence of an update.
  surum = "yeni";
  yanit = tepsi::guncelleyiciye_sor(**k);
  ASSERT_TRUE(std::holds_alternative<tepsi::GuncellemeHatasi>(yanit));

  kabuk::Baglam adressiz = baglam("");
  // With no address to ask, the check also fails with an error text.
  adressiz.guncelleyici.ucnoktalar.clear();
  EXPECT_FALSE(kabuk::guncelleyici::guncelleme_denetle(adressiz).hata.empty());
}
