/*
 * Exercises the store plug-in through page commands and compares its replies with the file on
 * disk. Each test gets a temporary data folder and a shell that permits the listed store
 * operations. Files are often prepared before the run, to show what a load makes of them, and read
 * again after it, when the exit has written any waiting change. The cases cover delayed and
 * explicit saves, corrupt files, refused paths and leftovers of killed writes.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "kabuk/dosya.hpp"
#include "komut_yardimci.hpp"

using namespace quorvin;
using kabuk::Json;
using test::basari;
using test::komut;
using Gonder = test::KomutOrtami::Gonder;
namespace fs = std::filesystem;

namespace {

// The permission table needs full names, so "load" becomes "store.load".
std::vector<std::string> depo_islemleri() {
  std::vector<std::string> r;
  for (const char* i : {"load", "get_store", "set", "get", "has", "delete", "clear", "reset", "keys", "values",
                        "entries", "length", "reload", "save"})
    r.push_back(std::string("store.") + i);
  return r;
}

// klasor is declared before the shell and so destroyed after it; the folder still exists while the
// shell shuts down.
struct DepoOrtami {
  test::GeciciKlasor klasor;
  std::string dosya;
  std::unique_ptr<test::KomutOrtami> o;

  DepoOrtami() {
    std::vector<std::unique_ptr<kabuk::Eklenti>> e;
    e.push_back(kabuk::eklentiler::depo());
    o = std::make_unique<test::KomutOrtami>(std::move(e), test::izinli_baglam(depo_islemleri()));
    o->platform.dizinler[kabuk::DizinTuru::YerelVeri] = klasor.yol;
    // Made in advance, so that a test can place files here before the first load.
    fs::create_directories(klasor.yol + "/com.quorvin.desktop");
    dosya = klasor.yol + "/com.quorvin.desktop/tercihler.json";
  }
  // A missing file gives null and unparsable content a discarded value. Neither equals an expected
  // object, so callers can compare without checking first.
  Json dosyadaki() {
    auto m = kabuk::dosya_oku(dosya);
    return m ? Json::parse(*m, nullptr, false) : Json();
  }
};

Json yukle(const Gonder& g, Json secenekler = {{"autoSave", true}}) {
  return g(komut("store.load", {{"path", "tercihler.json"}, {"options", secenekler}}));
}

TEST(DepoEklentisi, SetValuesReachTheFileWithoutAnExplicitSave) {
  DepoOrtami d;
  d.o->calistir([&](const Gonder& g) {
    auto y = yukle(g);
    ASSERT_TRUE(y["ok"]);
    Json rid = y["deger"];
    EXPECT_EQ(yukle(g)["deger"], rid);  // one handle per file
    // The reply pairs the value with whether the key exists, which tells a missing key from a
    // stored null.
    EXPECT_EQ(g(komut("store.get", {{"rid", rid}, {"key", "calisma_alani"}})), basari({nullptr, false}));
    Json alan = {{"bolunmus", true}, {"paneller", {"/piyasalar", "/hisse/bist/THYAO"}}};
    EXPECT_EQ(g(komut("store.set", {{"rid", rid}, {"key", "calisma_alani"}, {"value", alan}})), basari(nullptr));
    EXPECT_EQ(g(komut("store.set", {{"rid", rid}, {"key", "alarmlar.bildirilen_idler"}, {"value", {3, 7}}})),
              basari(nullptr));
    EXPECT_EQ(g(komut("store.get", {{"rid", rid}, {"key", "calisma_alani"}})), basari({alan, true}));
    // Keys keep the order of insertion; sorted, alarmlar would come before calisma_alani.
    EXPECT_EQ(g(komut("store.keys", {{"rid", rid}})), basari({"calisma_alani", "alarmlar.bildirilen_idler"}));
    EXPECT_EQ(g(komut("store.length", {{"rid", rid}})), basari(2));
    EXPECT_EQ(g(komut("store.entries", {{"rid", rid}}))["deger"][1], Json({"alarmlar.bildirilen_idler", {3, 7}}));
    // Deleting a missing key succeeds and answers false.
    EXPECT_EQ(g(komut("store.delete", {{"rid", rid}, {"key", "yok"}})), basari(false));
    EXPECT_EQ(g(komut("store.has", {{"rid", rid}, {"key", "calisma_alani"}})), basari(true));
    // The delayed save lands on its own.
    auto son = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // Polls every 20 ms for at most 3 s, so a quick save ends the wait early and a missing one
    // fails the check below instead of hanging.
    while (d.dosyadaki() != Json({{"calisma_alani", alan}, {"alarmlar.bildirilen_idler", {3, 7}}}) &&
           std::chrono::steady_clock::now() < son)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(d.dosyadaki()["alarmlar.bildirilen_idler"], Json({3, 7}));
  });
  // No temporary file is left beside it.
  for (const auto& g : fs::directory_iterator(fs::path(d.dosya).parent_path()))
    EXPECT_EQ(g.path().filename(), "tercihler.json");
}

TEST(DepoEklentisi, ACorruptFileIsSetAsideAndTheStoreStartsEmpty) {
  // An object cut off midway, valid JSON that is not an object, an empty file and bytes that are
  // not UTF-8.
  for (const char* icerik : {"{\"calisma_alani\": {\"bolun", "[1,2,3]", "", "\xff\xfe"}) {
    // A new folder for each content, so the count below sees the files of one case only.
    DepoOrtami d;
    { std::ofstream(d.dosya) << icerik; }
    d.o->calistir([&](const Gonder& g) {
      auto y = yukle(g);
      ASSERT_TRUE(y["ok"]) << icerik;
      Json rid = y["deger"];
      EXPECT_EQ(g(komut("store.length", {{"rid", rid}})), basari(0));
      EXPECT_EQ(g(komut("store.set", {{"rid", rid}, {"key", "k"}, {"value", 1}})), basari(nullptr));
      // The explicit save shows that the original name is usable again after the corrupt file was
      // moved away.
      EXPECT_EQ(g(komut("store.save", {{"rid", rid}})), basari(nullptr));
    });
    EXPECT_EQ(d.dosyadaki(), Json({{"k", 1}}));
    int kenardaki = 0;
    for (const auto& g : fs::directory_iterator(fs::path(d.dosya).parent_path())) {
      if (g.path().filename().string().starts_with("tercihler.json.bozuk-")) {
        ++kenardaki;
        EXPECT_EQ(*kabuk::dosya_oku(g.path().string()), icerik);  // kept as it was
      }
    }
    // Exactly one copy is kept, even of the empty file.
    EXPECT_EQ(kenardaki, 1) << icerik;
  }
}

TEST(DepoEklentisi, WithoutAutoSaveOnlySaveWritesAndReloadReadsTheFileAgain) {
  DepoOrtami d;
  { std::ofstream(d.dosya) << R"({"a":1})"; }
  d.o->calistir([&](const Gonder& g) {
    Json rid = yukle(g, {{"autoSave", false}})["deger"];
    EXPECT_EQ(g(komut("store.get", {{"rid", rid}, {"key", "a"}})), basari({1, true}));
    g(komut("store.set", {{"rid", rid}, {"key", "b"}, {"value", "x"}}));
    // Gives an unwanted automatic save time to show itself before the file is compared.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(d.dosyadaki(), Json({{"a", 1}}));
    { std::ofstream(d.dosya) << R"({"c":true})"; }
    EXPECT_EQ(g(komut("store.reload", {{"rid", rid}})), basari(nullptr));
    // Only the value of c remains: reload drops the unsaved b as well as a, which the file no
    // longer holds.
    EXPECT_EQ(g(komut("store.values", {{"rid", rid}})), basari({true}));
    EXPECT_EQ(g(komut("store.clear", {{"rid", rid}})), basari(nullptr));
    EXPECT_EQ(g(komut("store.save", {{"rid", rid}})), basari(nullptr));
  });
  // Saving a cleared store writes an empty object and does not remove the file.
  EXPECT_EQ(d.dosyadaki(), Json::object());
}

TEST(DepoEklentisi, AChangeWaitingForItsSaveIsWrittenAtExit) {
  DepoOrtami d;
  d.o->calistir([&](const Gonder& g) {
    // A delay the test does not wait out, so only the exit can have written the value checked
    // after the run.
    Json rid = yukle(g, {{"autoSave", 60000}})["deger"];
    g(komut("store.set", {{"rid", rid}, {"key", "k"}, {"value", 2}}));
  });
  EXPECT_EQ(d.dosyadaki(), Json({{"k", 2}}));
}

TEST(DepoEklentisi, RefusesPathsOutsideTheDataFolderAndUnknownHandles) {
  DepoOrtami d;
  d.o->calistir([&](const Gonder& g) {
    // Climbing out directly or through a subfolder, an absolute path, an empty one, a backslash, a
    // folder without a file name, and an extension without a name.
    for (const char* yol : {"../disari.json", "/etc/passwd", "a/../../b.json", "", "a\\b.json", "klasor/", ".json"}) {
      auto y = g(komut("store.load", {{"path", yol}}));
      EXPECT_FALSE(y["ok"]) << yol;
    }
    // A subfolder is accepted, even one that does not exist yet.
    EXPECT_TRUE(g(komut("store.load", {{"path", "alt/ic.json"}}))["ok"]);
    EXPECT_FALSE(g(komut("store.get", {{"rid", 999}, {"key", "a"}}))["ok"]);
    // A handle must be a number; the string form is refused although a store is loaded.
    EXPECT_FALSE(g(komut("store.get", {{"rid", "1"}, {"key", "a"}}))["ok"]);
  });
  // The store folder lies one level below klasor.yol, so this is where "../disari.json" would have
  // landed.
  EXPECT_FALSE(fs::exists(fs::path(d.klasor.yol) / "disari.json"));
}

// Other files of the data folder (the notification icon, the web view's own data) are never
// read or set aside by a page's load.
TEST(DepoEklentisi, RefusesFilesOfTheDataFolderThatAreNotStoreFiles) {
  DepoOrtami d;
  std::string klasor = fs::path(d.dosya).parent_path().string();
  fs::create_directories(klasor + "/WebKitCache");
  // One has another extension, one has none and lies in a subfolder, and one ends in .json but
  // starts with a dot. The broken content of the last would be set aside if it were loaded as a
  // store.
  const std::vector<std::pair<std::string, std::string>> dosyalar = {
      {"bildirim-ikonu.png", "\x89PNG\r\n"}, {"WebKitCache/Version 16", "ikili"}, {".window-state.json", "{bozuk"}};
  for (const auto& [ad, icerik] : dosyalar) std::ofstream(klasor + "/" + ad, std::ios::binary) << icerik;
  d.o->calistir([&](const Gonder& g) {
    for (const auto& [ad, _] : dosyalar) {
      auto y = g(komut("store.load", {{"path", ad}}));
      EXPECT_EQ(y, test::red("store.load: gecersiz depo yolu: " + ad));
    }
  });
  for (const auto& [ad, icerik] : dosyalar) EXPECT_EQ(*kabuk::dosya_oku(klasor + "/" + ad), icerik) << ad;
  std::size_t adet = 0;
  for ([[maybe_unused]] const auto& g : fs::recursive_directory_iterator(klasor)) ++adet;
  // The walk counts the three files and the WebKitCache folder, so 3 + 1 = 4.
  EXPECT_EQ(adet, dosyalar.size() + 1);  // nothing set aside beside them
}

// A write killed between its temporary file and the rename leaves that file; the next start
// removes it, but not the file of a writer that still runs.
TEST(DepoEklentisi, TheNextStartRemovesTemporaryFilesOfKilledWrites) {
  // The child exits at once and is reaped, which leaves a process number that belongs to no
  // running process.
  pid_t olu = ::fork();
  if (olu == 0) ::_exit(0);
  ::waitpid(olu, nullptr, 0);
  DepoOrtami d;
  std::string klasor = fs::path(d.dosya).parent_path().string();
  fs::create_directories(klasor + "/alt");
  std::string olu_ek = ".yaziliyor-" + std::to_string(olu);
  // The parent of the test is a process that still runs, so a file with its number counts as a
  // write in progress.
  std::string canli = d.dosya + ".yaziliyor-" + std::to_string(::getppid());
  for (const auto& y : {d.dosya + olu_ek, klasor + "/alt/ic.json" + olu_ek, canli}) std::ofstream(y) << "{\"yarim\":";
  { std::ofstream(d.dosya) << R"({"a":1})"; }
  d.o->calistir([&](const Gonder& g) {
    EXPECT_EQ(g(komut("store.get", {{"rid", yukle(g)["deger"]}, {"key", "a"}})), basari({1, true}));
  });
  // Leftovers of the dead process go from the top folder and from the subfolder, though only the
  // top store was loaded.
  EXPECT_FALSE(fs::exists(d.dosya + olu_ek));
  EXPECT_FALSE(fs::exists(klasor + "/alt/ic.json" + olu_ek));
  EXPECT_TRUE(fs::exists(canli));
  EXPECT_EQ(d.dosyadaki(), Json({{"a", 1}}));
}

}  // namespace
