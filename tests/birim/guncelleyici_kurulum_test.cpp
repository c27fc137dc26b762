/*
 * Runs the whole update against a small local server: download, signature check, trial start of
 * the new program, version check and replacement of the target file. Shell scripts stand for the
 * programs, so a trial really starts a process and reads what it prints. The rule behind the
 * installation cases is that the target either becomes the new program or keeps its old bytes, and
 * that no other file stays beside it. The download functions and the version check are also called
 * alone, for their time limits and exact messages.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "imza_yardimci.hpp"
#include "kabuk/eklentiler/guncelleyici/indirme.hpp"
#include "kabuk/eklentiler/guncelleyici/kurulum.hpp"
#include "test_sunucusu.hpp"

using namespace quorvin::kabuk::guncelleyici;
using namespace quorvin::test;
namespace fs = std::filesystem;

namespace {

// Reads the file byte for byte. A file that cannot be opened gives an empty string, so a lost
// target shows up as a failed comparison.
std::string oku(const fs::path& yol) {
  std::ifstream f(yol, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// Gives each test a folder of its own with a runnable old program in it, and a key pair that signs
// the packages. The folder holds nothing else at the start, which is what makes counting its
// entries a check for leftovers.
class GuncellemeKurulumu : public ::testing::Test {
 protected:
  fs::path dizin;
  fs::path hedef;
  AnahtarCifti anahtar;
  const std::string calisan_surum = "0.2.3";
  // Answers the trial start (and only it) with its version.
  const std::string yeni_program = "#!/bin/sh\n# yeni surum\n[ \"$1\" = --surum ] && echo 0.3.0 && exit 0\nexit 42\n";

  void SetUp() override {
    // The process id and test name keep tests running in parallel out of each other's folders.
    dizin = fs::temp_directory_path() / ("kurulum-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dizin);
    fs::create_directories(dizin);
    hedef = dizin / "quorvin";
    std::ofstream(hedef) << "#!/bin/sh\nexit 0\n";
    // A file written through a stream is not executable, so the old program gets its permissions
    // here.
    fs::permissions(hedef, fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(dizin); }

  // Nothing but the target left in the folder.
  bool yalniz_hedef_kaldi() const {
    // Counts entries without looking at their names; the tests pair it with a read of the target
    // to know which file is left.
    return std::distance(fs::directory_iterator(dizin), fs::directory_iterator{}) == 1;
  }
};

}  // namespace

TEST_F(GuncellemeKurulumu, IndirDogrulaDegistir) {
  TestSunucusu sunucu([&](const std::string& istek) {
    // The blank after the path makes the match cover the whole path. The answer sends the download
    // on to another path of the same server, so the redirect is part of the successful case.
    if (istek.starts_with("GET /eski ")) return yanit(302, "text/plain", "", "Location: /paket\r\n");
    return yanit(200, "application/octet-stream", yeni_program);
  });
  Guncelleme g{"0.3.0", "", "", sunucu.koken() + "/eski", anahtar.imzala(yeni_program)};
  std::vector<std::string> olaylar;
  std::uint64_t toplam = 0;
  auto hata = guncellemeyi_kur(g, calisan_surum, b64(anahtar.anahtar_dosyasi()), hedef, [&](const IndirmeOlayi& o) {
    if (auto* b = std::get_if<Basladi>(&o)) {
      // An unknown length is written as 0, which fails the comparison with the real size below.
      olaylar.push_back("Started " + std::to_string(b->toplam_bayt.value_or(0)));
    } else if (auto* i = std::get_if<Ilerleme>(&o)) {
      toplam += i->parca_bayt;
      // The number of parts depends on how the bytes arrive, so repeated progress events fold into
      // one entry. Reading the last entry relies on the start event having come first.
      if (olaylar.back() != "Progress") olaylar.push_back("Progress");
    } else {
      olaylar.push_back("Finished");
    }
  });
  ASSERT_FALSE(hata) << *hata;
  EXPECT_EQ(oku(hedef), yeni_program);
  EXPECT_EQ(olaylar,
            (std::vector<std::string>{"Started " + std::to_string(yeni_program.size()), "Progress", "Finished"}));
  EXPECT_EQ(toplam, yeni_program.size());
  EXPECT_EQ(::access(hedef.c_str(), X_OK), 0);
  EXPECT_TRUE(yalniz_hedef_kaldi());
}

TEST_F(GuncellemeKurulumu, DogrulanmayanPaketSilinir) {
  std::string degismis = yeni_program;
  // Index 12 is the y of the script's comment line. The altered script would still run and print
  // 0.3.0, so the signature is all that can refuse it.
  degismis[12] = 'X';
  TestSunucusu sunucu([&](const std::string& istek) {
    if (istek.starts_with("GET /yok ")) return yanit(404, "text/plain", "yok");
    if (istek.starts_with("GET /buyuk ")) return yanit(200, "application/octet-stream", std::string(5000, 'x'));
    if (istek.starts_with("GET /disari ")) return yanit(302, "text/plain", "", "Location: http://ornek.test/p\r\n");
    return yanit(200, "application/octet-stream", degismis);
  });
  AnahtarCifti baska;
  const std::string anahtar_ayari = b64(anahtar.anahtar_dosyasi());
  const std::string eski = oku(hedef);
  IndirmeAyarlari kucuk;
  // The oversized answer has 5000 bytes, five times this limit; the other rows keep the default
  // settings.
  kucuk.azami_bayt = 1000;

  struct Durum {
    std::string yol, imza, anahtar, hata_basi;
    IndirmeAyarlari ayarlar;
  } durumlar[] = {
      {"/paket", anahtar.imzala(yeni_program), anahtar_ayari, "imza dogrulanamadi: paket imzayla eslesmiyor", {}},
      {"/paket", baska.imzala(degismis), anahtar_ayari, "imza anahtar kimligi eslesmiyor", {}},
      {"/paket", anahtar.imzala(degismis), "", "imza dogrulanamadi: guncelleme imza anahtari bos", {}},
      {"/paket", anahtar.imzala(degismis).substr(0, 60), anahtar_ayari, "imza dosyasi bozuk", {}},
      {"/yok", anahtar.imzala(degismis), anahtar_ayari, "guncelleme indirilemedi: status code 404", {}},
      {"/buyuk", anahtar.imzala(degismis), anahtar_ayari, "guncelleme indirilemedi: boyut siniri asildi", kucuk},
      {"/disari", anahtar.imzala(degismis), anahtar_ayari, "guncelleme adresi izinli degil", {}},
  };
  for (const auto& d : durumlar) {
    Guncelleme g{"0.3.0", "", "", sunucu.koken() + d.yol, d.imza};
    // The empty braces pass no listener for progress, so the installation must also work without
    // one.
    auto hata = guncellemeyi_kur(g, calisan_surum, d.anahtar, hedef, {}, d.ayarlar);
    ASSERT_TRUE(hata) << d.yol;
    EXPECT_TRUE(hata->starts_with(d.hata_basi)) << *hata;
    // The error text must not give away the address the package came from.
    EXPECT_EQ(hata->find(sunucu.koken()), std::string::npos) << *hata;
    EXPECT_EQ(oku(hedef), eski) << d.yol;
    EXPECT_TRUE(yalniz_hedef_kaldi()) << d.yol;
  }
}

TEST(GuncellemeIndirme, ManifestVeBaglantiHatasi) {
  TestSunucusu sunucu([](const std::string&) { return yanit(200, "application/json", R"({"version":"0.3.0"})"); });
  MetinIndirmesi m = manifest_indir(sunucu.koken() + "/desktop/latest.json");
  ASSERT_TRUE(m.metin) << m.hata;
  EXPECT_EQ(*m.metin, R"({"version":"0.3.0"})");

  std::string kapali;
  {
    // The temporary server is gone at the end of this statement, which leaves an address whose
    // port nobody listens on.
    kapali = TestSunucusu([](const std::string&) { return std::string(); }).koken();
  }
  m = manifest_indir(kapali + "/desktop/latest.json");
  EXPECT_FALSE(m.metin);
  EXPECT_EQ(m.hata, "guncelleme sunucusuna baglanilamadi (network)");

  m = manifest_indir("http://ornek.test/desktop/latest.json");
  EXPECT_EQ(m.hata, "guncelleme adresi izinli degil");

  // The answer comes after 1500 ms while the download below is allowed 300 ms in total, so the
  // time limit must end it first.
  TestSunucusu yavas([](const std::string&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    return yanit(200, "application/json", "{}");
  });
  IndirmeAyarlari kisa;
  kisa.toplam_sure = std::chrono::milliseconds(300);
  auto hata = indir(yavas.koken() + "/desktop/latest.json", kisa, [](std::string_view) { return true; });
  ASSERT_TRUE(hata);
  EXPECT_EQ(*hata, "guncelleme sunucusu zamaninda yanit vermedi (timed out)");
}

// A verified package that cannot be started never replaces the program.
TEST_F(GuncellemeKurulumu, BaslamayanYeniSurumYerlesmez) {
  struct Durum {
    const char* ad;
    // These programs are signed as they are, so they pass the signature check and fail at the
    // trial. In the last row the literal is split after the escape because the E that follows is a
    // hex digit and would be read as part of it.
    std::string program;
    const char* hata;
  } durumlar[] = {
      {"fails its trial", "#!/bin/sh\nexit 3\n", "guncelleme kurulamadi: yeni surum denemede calismadi"},
      {"hangs", "#!/bin/sh\nexec sleep 30\n", "guncelleme kurulamadi: yeni surum denemede kapanmadi"},
      {"missing interpreter", "#!/yok/yorumlayici\n", "guncelleme kurulamadi: yeni surum baslatilamadi"},
      {"not a program",
       std::string("\x7f"
                   "ELF bozuk",
                   9),
       "guncelleme kurulamadi: yeni surum baslatilamadi"},
  };
  const std::string eski = oku(hedef);
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    TestSunucusu sunucu([&](const std::string&) { return yanit(200, "application/octet-stream", d.program); });
    Guncelleme g{"0.3.0", "", "", sunucu.koken() + "/paket", anahtar.imzala(d.program)};
    const auto once = std::chrono::steady_clock::now();
    // The trial gets 1500 ms. The hanging script would sleep for 30 seconds, so finishing within
    // 10 shows that the limit was applied and the wait given up.
    auto hata = guncellemeyi_kur(g, calisan_surum, b64(anahtar.anahtar_dosyasi()), hedef, {}, {},
                                 std::chrono::milliseconds(1500));
    ASSERT_TRUE(hata);
    EXPECT_EQ(*hata, d.hata);
    EXPECT_LT(std::chrono::steady_clock::now() - once, std::chrono::seconds(10));
    EXPECT_EQ(oku(hedef), eski);
    EXPECT_TRUE(yalniz_hedef_kaldi());
  }
}

// The refusals of a package whose trial prints another version than the one published.
const std::string yeni_degil = "imza dogrulanamadi: paket calisan surumden yeni degil";
const std::string baska_surum = "imza dogrulanamadi: paketin surumu yayinlanan surum degil";

// The output must equal the published version character by character, apart from one line end, and
// that version must then be above the running one. So 0.2.4+7 is refused for a published 0.2.4,
// while 0.2.3+8 matches what was published but is not newer than 0.2.3+7.
TEST(GuncellemeSurumu, YayinlananSurumuYazmaliVeDahaYeniOlmali) {
  struct Durum {
    const char *cikti, *beklenen, *mevcut;
    std::string hata;
  } durumlar[] = {
      {"0.2.4\n", "0.2.4", "0.2.3", ""},
      {"0.2.4\r\n", "0.2.4", "0.2.3", ""},
      {"0.2.4", "0.2.4", "0.2.3", ""},
      {"1.0.0-beta.2\n", "1.0.0-beta.2", "0.9.9", ""},
      // An older signed package replayed under a newer number.
      {"0.2.1\n", "0.2.9", "0.2.3", baska_surum},
      {"", "0.2.4", "0.2.3", baska_surum},
      {"0.2.4\n0.2.4\n", "0.2.4", "0.2.3", baska_surum},
      {"v0.2.4\n", "0.2.4", "0.2.3", baska_surum},
      {"0.2.4+7\n", "0.2.4", "0.2.3", baska_surum},
      {"0.2.5\n", "0.2.4", "0.2.3", baska_surum},
      {"0.2.3\n", "0.2.3", "0.2.3", yeni_degil},
      {"0.2.3+8\n", "0.2.3+8", "0.2.3+7", yeni_degil},
      {"yeni\n", "yeni", "0.2.3", yeni_degil},
      {"0.2.4\n", "0.2.4", "", yeni_degil},
  };
  for (const auto& d : durumlar) {
    auto hata = surum_denetle(d.cikti, d.beklenen, d.mevcut);
    // No error is turned into an empty text, which is how the table marks an accepted version.
    EXPECT_EQ(hata.value_or(""), d.hata) << '"' << d.cikti << "\" " << d.beklenen << " " << d.mevcut;
  }
}

// The version comes from the trial start of the signed file, not from the manifest alone.
TEST_F(GuncellemeKurulumu, YazdigiSurumYayinlanandanFarkliPaketYerlesmez) {
  struct Durum {
    const char* ad;
    // The version field is what the manifest claims; the script decides what the trial really
    // prints. An empty error marks the row that must be installed.
    std::string program, surum, hata;
  } durumlar[] = {
      {"an older release replayed", "#!/bin/sh\n[ \"$1\" = --surum ] && echo 0.2.1 && exit 0\nexit 42\n", "0.2.9",
       baska_surum},
      {"prints nothing", "#!/bin/sh\nexit 0\n", "0.3.0", baska_surum},
      {"prints without end", "#!/bin/sh\necho 0.3.0\nexec yes 0.3.0 | head -c 1000000\n", "0.3.0", baska_surum},
      // A child it leaves behind keeps the output open; the trial does not wait for it.
      {"leaves a child", "#!/bin/sh\n(sleep 3; echo sonra) &\necho 0.3.0\n", "0.3.0", ""},
  };
  const std::string eski = oku(hedef);
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // An accepted row replaces the target, so the old program is written back before each one;
    // otherwise a row's result would depend on the rows before it.
    std::ofstream(hedef, std::ios::trunc) << eski;
    TestSunucusu sunucu([&](const std::string&) { return yanit(200, "application/octet-stream", d.program); });
    Guncelleme g{d.surum, "", "", sunucu.koken() + "/paket", anahtar.imzala(d.program)};
    const auto once = std::chrono::steady_clock::now();
    auto hata = guncellemeyi_kur(g, calisan_surum, b64(anahtar.anahtar_dosyasi()), hedef, {}, {},
                                 std::chrono::milliseconds(5000));
    // The bound lies below both the 5000 ms trial limit and the 3 seconds the child sleeps.
    // Endless output must therefore be refused early, and the child left behind must not be waited
    // for.
    EXPECT_LT(std::chrono::steady_clock::now() - once, std::chrono::milliseconds(2500));
    EXPECT_EQ(hata.value_or(""), d.hata);
    EXPECT_EQ(oku(hedef), d.hata.empty() ? d.program : eski);
    EXPECT_TRUE(yalniz_hedef_kaldi());
  }
}
