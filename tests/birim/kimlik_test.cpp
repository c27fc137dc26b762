/*
 * Checks how the application registers its notification identity: with a recording fake for the
 * order of steps and the error texts, and with LinuxKimlikPlatformu on real files in a temporary
 * folder. bildirim_kimligi_kaydet finds and creates the data folder, writes the icon if its size
 * differs, opens the key, sets DisplayName and IconUri and closes the key. The first failure ends
 * this sequence with one line on the output stream. The creating, opening and writing steps return
 * an error text on failure, so an empty optional means success.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "kimlik/kimlik.hpp"
#include "kimlik/linux_platformu.hpp"
#include "tepsi/ikon.hpp"

using namespace quorvin::kimlik;
namespace fs = std::filesystem;

namespace {

// Records every call; each step can be made to fail with a text.
class SahtePlatform : public KimlikPlatformu {
 public:
  std::vector<std::string> cagrilar;
  std::map<std::string, std::string> hatalar;  // step -> error text
  // Empty stands for an icon that does not exist yet.
  std::optional<std::uintmax_t> mevcut_boyut;
  fs::path dizin = "/veri/com.quorvin.desktop";
  std::map<std::string, std::string> degerler;
  std::vector<std::uint8_t> yazilan;

  // Looks up the text planted for a step; a step without an entry succeeds. Value writes use the
  // value's name as their step, so DisplayName and IconUri can fail separately.
  std::optional<std::string> hata(const std::string& adim) {
    auto h = hatalar.find(adim);
    if (h == hatalar.end()) return std::nullopt;
    return h->second;
  }

  Dizin yerel_veri_dizini() override {
    // The call is recorded before the failure check, so a failed step shows up in cagrilar as
    // well.
    cagrilar.push_back("dizin");
    if (auto h = hata("dizin")) return {std::nullopt, *h};
    return {dizin, {}};
  }
  std::optional<std::string> dizin_olustur(const fs::path& yol) override {
    cagrilar.push_back("olustur " + yol.string());
    return hata("olustur");
  }
  std::optional<std::uintmax_t> dosya_boyutu(const fs::path& yol) override {
    cagrilar.push_back("boyut " + yol.string());
    return mevcut_boyut;
  }
  std::optional<std::string> dosya_yaz(const fs::path& yol, std::span<const std::uint8_t> veri) override {
    cagrilar.push_back("yaz " + yol.string());
    if (auto h = hata("yaz")) return h;
    yazilan.assign(veri.begin(), veri.end());
    return std::nullopt;
  }
  std::optional<std::string> anahtar_ac(const std::string& kimlik) override {
    cagrilar.push_back("ac " + kimlik);
    return hata("ac");
  }
  std::optional<std::string> deger_yaz(const std::string& ad, const std::string& veri) override {
    cagrilar.push_back("deger " + ad);
    if (auto h = hata(ad)) return h;
    degerler[ad] = veri;
    return std::nullopt;
  }
  void anahtar_kapat() override { cagrilar.push_back("kapat"); }
};

const KimlikAyarlari AYARLAR{"com.quorvin.desktop", "Quorvin"};
const std::string IKON = "/veri/com.quorvin.desktop/bildirim-ikonu.png";
const std::string ONEK = "[kimlik] bildirim kimligi kaydedilemedi: ";

}  // namespace

TEST(AumidAta, BosVeBasarisizKimlik) {
  std::ostringstream cikti;
  std::vector<std::string> atananlar;
  auto ata = [&](std::int32_t sonuc) {
    // sonuc is captured by value because it is a parameter of the outer lambda and is gone when
    // the inner one runs.
    return [&, sonuc](const std::string& k) {
      atananlar.push_back(k);
      return sonuc;
    };
  };

  aumid_ata("com.quorvin.desktop", ata(0), cikti);
  EXPECT_EQ(cikti.str(), "");
  EXPECT_EQ(atananlar, std::vector<std::string>{"com.quorvin.desktop"});

  // An empty identifier is reported but not passed on, so atananlar keeps the single entry from
  // the call above.
  aumid_ata("", ata(0), cikti);
  EXPECT_EQ(cikti.str(), "[kimlik] identifier bos — AppUserModelID atamasi atlandi\n");
  EXPECT_EQ(atananlar.size(), 1u);

  // The code is printed as eight upper-case hex digits of its unsigned value, so -1 becomes
  // FFFFFFFF. 0x80070005 is too large for a signed 32-bit integer, hence the cast.
  for (auto [kod, metin] : {std::pair{static_cast<std::int32_t>(0x80070005u), "80070005"}, std::pair{-1, "FFFFFFFF"}}) {
    cikti.str("");
    aumid_ata("com.quorvin.desktop", ata(kod), cikti);
    EXPECT_EQ(cikti.str(), std::string("[kimlik] AppUserModelID atanamadi (HRESULT 0x") + metin + ")\n");
  }
}

TEST(BildirimKimligi, IlkVeSonrakiBaslangic) {
  SahtePlatform p;
  std::ostringstream cikti;
  bildirim_kimligi_kaydet(AYARLAR, p, cikti);
  EXPECT_EQ(cikti.str(), "");
  // The order counts: the folder must exist before the icon is written, and the icon is in place
  // before IconUri points to it.
  EXPECT_EQ(p.cagrilar,
            (std::vector<std::string>{"dizin", "olustur /veri/com.quorvin.desktop", "boyut " + IKON, "yaz " + IKON,
                                      "ac com.quorvin.desktop", "deger DisplayName", "deger IconUri", "kapat"}));
  EXPECT_TRUE(std::equal(p.yazilan.begin(), p.yazilan.end(), BILDIRIM_IKONU.begin(), BILDIRIM_IKONU.end()));
  EXPECT_EQ(p.degerler["DisplayName"], "Quorvin");
  EXPECT_EQ(p.degerler["IconUri"], IKON);

  // The right size is left alone; any other size is written over.
  for (auto [boyut, yazilir] : {std::pair{BILDIRIM_IKONU.size(), false}, std::pair<std::size_t, bool>{0, true},
                                std::pair<std::size_t, bool>{BILDIRIM_IKONU.size() + 1, true}}) {
    SahtePlatform q;
    q.mevcut_boyut = boyut;
    bildirim_kimligi_kaydet(AYARLAR, q, cikti);
    // Skipping the icon must not skip the rest: both values are set for all three sizes.
    EXPECT_EQ(std::count(q.cagrilar.begin(), q.cagrilar.end(), "yaz " + IKON), yazilir ? 1 : 0);
    EXPECT_EQ(q.degerler.size(), 2u);
  }
  EXPECT_EQ(cikti.str(), "");
}

TEST(BildirimKimligi, IlkHatadaDurur) {
  // son_cagri is the last call allowed. Failures up to opening the key end at the failing call
  // itself; a failed value write still ends with kapat, because the key is open by then.
  struct Durum {
    const char* adim;
    std::string mesaj;
    std::string son_cagri;
  } durumlar[] = {
      {"dizin", "yerel veri dizini bulunamadi: HOME yok", "dizin"},
      {"olustur", "dizin olusturulamadi: HOME yok", "olustur /veri/com.quorvin.desktop"},
      {"yaz", "ikon yazilamadi: HOME yok", "yaz " + IKON},
      {"ac", "anahtar acilamadi: HOME yok", "ac com.quorvin.desktop"},
      {"DisplayName", "DisplayName yazilamadi: HOME yok", "kapat"},
      {"IconUri", "IconUri yazilamadi: HOME yok", "kapat"},
  };
  for (const auto& d : durumlar) {
    SahtePlatform p;
    p.hatalar[d.adim] = "HOME yok";
    std::ostringstream cikti;
    bildirim_kimligi_kaydet(AYARLAR, p, cikti);
    EXPECT_EQ(cikti.str(), ONEK + d.mesaj + "\n") << d.adim;
    EXPECT_EQ(p.cagrilar.back(), d.son_cagri) << d.adim;
  }

  SahtePlatform displayname_sonra;  // DisplayName set before IconUri failed stays set
  displayname_sonra.hatalar["IconUri"] = "x";
  std::ostringstream cikti;
  bildirim_kimligi_kaydet(AYARLAR, displayname_sonra, cikti);
  EXPECT_EQ(displayname_sonra.degerler.count("DisplayName"), 1u);

  SahtePlatform kotu_yol;
  // The byte 0xFF cannot occur in UTF-8, so this path has no text form. The icon is still written
  // there; the run stops afterwards, before the key is opened.
  kotu_yol.dizin = "/veri/\xff";
  cikti.str("");
  bildirim_kimligi_kaydet(AYARLAR, kotu_yol, cikti);
  EXPECT_EQ(cikti.str(), ONEK + "ikon yolu metne cevrilemedi\n");
  EXPECT_EQ(kotu_yol.cagrilar.back(), "yaz /veri/\xff/bildirim-ikonu.png");

  SahtePlatform kimliksiz;
  cikti.str("");
  // Without an identifier nothing runs, not even the folder lookup, and nothing is printed.
  bildirim_kimligi_kaydet({"", "Quorvin"}, kimliksiz, cikti);
  EXPECT_EQ(cikti.str(), "");
  EXPECT_TRUE(kimliksiz.cagrilar.empty());
}

TEST(BildirimIkonu, GomuluResim) {
  ASSERT_GT(BILDIRIM_IKONU.size(), 33u);
  const std::uint8_t ihdr[] = {0, 0, 0, 128, 0, 0, 0, 128, 8, 6, 0, 0, 0};
  // The IHDR data starts at offset 16, after 8 signature bytes, 4 length bytes and 4 type bytes.
  // It states 128 by 128 pixels with 8 bits per channel in RGBA.
  EXPECT_TRUE(std::equal(std::begin(ihdr), std::end(ihdr), BILDIRIM_IKONU.begin() + 16));
  // The closing chunk is 12 bytes long: length, type and checksum, with no data. Its type
  // therefore starts 8 bytes before the end.
  std::string sonu(BILDIRIM_IKONU.end() - 8, BILDIRIM_IKONU.end() - 4);
  EXPECT_EQ(sonu, "IEND");
  // The second chunk starts at 33, after the signature (8) and IHDR (25); its type follows a
  // 4-byte length, at 37.
  std::string ikinci(BILDIRIM_IKONU.begin() + 37, BILDIRIM_IKONU.begin() + 41);
  EXPECT_EQ(ikinci, "IDAT");  // IHDR, one IDAT, IEND

  auto cozum = quorvin::tepsi::png_coz(BILDIRIM_IKONU);
  ASSERT_TRUE(cozum.resim) << cozum.hata;
  EXPECT_EQ(cozum.resim->pikseller.size(), 128u * 128u * 4u);
}

class LinuxKimlik : public ::testing::Test {
 protected:
  fs::path kok;
  void SetUp() override {
    // The test name keeps the tests' folders apart, and the removal clears what a broken-off run
    // may have left. The folder itself is not created here.
    kok = fs::temp_directory_path() / ("kimlik-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(kok);
  }
  void TearDown() override { fs::remove_all(kok); }

  LinuxKimlikPlatformu platform(fs::path exe = "/opt/Quorvin 1/quorvin") {
    LinuxKimlikPlatformu::Ayarlar a;
    // The lambda reads kok through this, so the platform must not outlive the test object.
    a.veri_dizini = [this] { return KimlikPlatformu::Dizin{kok / "veri" / "com.quorvin.desktop", {}}; };
    a.uygulamalar_dizini = kok / "applications";
    a.calistirilabilir = exe;
    return LinuxKimlikPlatformu("com.quorvin.desktop", a);
  }
  // A missing file reads as an empty string, so the caller's comparison fails rather than this
  // helper.
  static std::string oku(const fs::path& yol) {
    std::ifstream f(yol, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
};

TEST_F(LinuxKimlik, TemizProfildeVeTekrarda) {
  auto p = platform();
  std::ostringstream cikti;
  bildirim_kimligi_kaydet(AYARLAR, p, cikti);
  EXPECT_EQ(cikti.str(), "");

  fs::path ikon = kok / "veri/com.quorvin.desktop/bildirim-ikonu.png";
  EXPECT_EQ(fs::file_size(ikon), BILDIRIM_IKONU.size());
  fs::path girdi = kok / "applications/com.quorvin.desktop.desktop";
  EXPECT_EQ(oku(girdi), "[Desktop Entry]\nType=Application\nName=Quorvin\nIcon=" + ikon.string() +
                            "\nExec=\"/opt/Quorvin 1/quorvin\"\nNoDisplay=true\n");
  EXPECT_FALSE(fs::exists(girdi.string() + ".yeni"));

  // Same size: content is not compared, the file stays.
  std::string ayni_boy(BILDIRIM_IKONU.size(), 'x');
  // The temporary stream closes at the end of the statement, so the file is complete before its
  // size is looked at.
  std::ofstream(ikon, std::ios::binary) << ayni_boy;
  bildirim_kimligi_kaydet(AYARLAR, p, cikti);
  EXPECT_EQ(oku(ikon), ayni_boy);

  // Another size: replaced by the built-in picture.
  std::ofstream(ikon, std::ios::trunc).close();
  bildirim_kimligi_kaydet(AYARLAR, p, cikti);
  EXPECT_EQ(fs::file_size(ikon), BILDIRIM_IKONU.size());
  EXPECT_EQ(cikti.str(), "");
}

TEST_F(LinuxKimlik, DegerlerTekTekKalici) {
  auto p = platform("/a/b\\c$%");
  ASSERT_FALSE(p.anahtar_ac("com.quorvin.desktop"));
  ASSERT_FALSE(p.deger_yaz("DisplayName", " Quorvin\nTest"));
  p.anahtar_kapat();
  fs::path girdi = kok / "applications/com.quorvin.desktop.desktop";
  // Exec is escaped twice: the backslash becomes two inside the quoted argument and four as a
  // desktop entry string, and $ becomes \$ and then \\$. A percent sign is doubled because a
  // single one starts a field code. The name needs the string level only: \s for the leading
  // space, \n for the line break. No Icon line appears, as IconUri was not set.
  EXPECT_EQ(oku(girdi),
            "[Desktop Entry]\nType=Application\nName=\\sQuorvin\\nTest\n"
            "Exec=\"/a/b\\\\\\\\c\\\\$%%\"\nNoDisplay=true\n");

  // A later run that only gets to set the icon keeps the name of the earlier one.
  ASSERT_FALSE(p.anahtar_ac("com.quorvin.desktop"));
  ASSERT_FALSE(p.deger_yaz("IconUri", "/i.png"));
  EXPECT_NE(oku(girdi).find("Name=\\sQuorvin\\nTest\nIcon=/i.png\n"), std::string::npos);

  // Here an error text is expected: a key name with path parts and an unknown value name are both
  // refused.
  EXPECT_TRUE(p.anahtar_ac("../kacis"));
  EXPECT_TRUE(p.deger_yaz("Baska", "x"));
}

TEST_F(LinuxKimlik, DizinOlusturulamaz) {
  // SetUp leaves kok absent, so it has to be made before a file can be placed in it.
  fs::create_directories(kok);
  std::ofstream(kok / "veri").close();  // a file where the folder should be
  auto p = platform();
  std::ostringstream cikti;
  bildirim_kimligi_kaydet(AYARLAR, p, cikti);
  EXPECT_TRUE(cikti.str().starts_with(ONEK + "dizin olusturulamadi: ")) << cikti.str();
  EXPECT_FALSE(fs::exists(kok / "applications"));
}

TEST_F(LinuxKimlik, XdgYollari) {
  const char* eski_xdg = std::getenv("XDG_DATA_HOME");
  const char* eski_ev = std::getenv("HOME");
  // The texts are copied because setenv may invalidate what getenv returned. The old pointers
  // later serve only to tell an unset variable from an empty one.
  std::string xdg_yedek = eski_xdg ? eski_xdg : "", ev_yedek = eski_ev ? eski_ev : "";

  ::setenv("XDG_DATA_HOME", (kok / "xdg").c_str(), 1);
  LinuxKimlikPlatformu p("com.quorvin.desktop");
  std::ostringstream cikti;
  bildirim_kimligi_kaydet(AYARLAR, p, cikti);
  // The checks in this test are EXPECT, not ASSERT, so a failure still reaches the lines that
  // restore the environment.
  EXPECT_EQ(cikti.str(), "");
  fs::path ikon = kok / "xdg/com.quorvin.desktop/bildirim-ikonu.png";
  EXPECT_EQ(fs::file_size(ikon), BILDIRIM_IKONU.size());
  std::string girdi = oku(kok / "xdg/applications/com.quorvin.desktop.desktop");
  EXPECT_NE(girdi.find("\nIcon=" + ikon.string() + "\n"), std::string::npos);
  EXPECT_NE(girdi.find("\nExec=\""), std::string::npos);  // the running test binary

  ::setenv("XDG_DATA_HOME", "goreli/yol", 1);  // not absolute: ignored
  ::setenv("HOME", (kok / "ev").c_str(), 1);
  EXPECT_EQ(xdg_veri_dizini().yol, kok / "ev/.local/share");
  ::unsetenv("XDG_DATA_HOME");
  ::setenv("HOME", "", 1);
  cikti.str("");
  // The same platform object worked with the earlier XDG_DATA_HOME and now fails, so the data
  // folder is looked up again on each run.
  bildirim_kimligi_kaydet(AYARLAR, p, cikti);
  EXPECT_EQ(cikti.str(), ONEK + "yerel veri dizini bulunamadi: HOME tanimli degil\n");

  // A variable that was unset before is removed again rather than left behind as an empty string.
  if (eski_xdg)
    ::setenv("XDG_DATA_HOME", xdg_yedek.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  if (eski_ev)
    ::setenv("HOME", ev_yedek.c_str(), 1);
  else
    ::unsetenv("HOME");
}
