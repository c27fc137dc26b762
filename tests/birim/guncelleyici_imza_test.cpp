/*
 * Checks that an update package is accepted when key, signature, package and trusted comment agree
 * and refused with a fixed message otherwise, and that version strings are ranked properly. Key
 * pairs from the test helper play the publisher: they sign bytes in memory, and the code under
 * test receives the public half and the signature as text. Verification runs over a byte buffer
 * and over a file on disk, and also against signatures of the minisign tool where that is
 * installed. Refusals are compared by their text, so rewording an error breaks these tests.
 */
#include <gtest/gtest.h>

#include <sodium.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "imza_yardimci.hpp"
#include "kabuk/eklentiler/guncelleyici/imza.hpp"

using namespace quorvin::kabuk::guncelleyici;
using namespace quorvin::test;
namespace fs = std::filesystem;

namespace {

constexpr char PAKET_VERISI[] = "Quorvin 0.3.0 paketi\n\x00\x01\x02 ikili veri";
// The length is given because the data holds a zero byte: built from the bare pointer, the string
// would stop there and the binary tail would go untested. The 1 taken off is the literal's own
// terminator.
const std::string PAKET(PAKET_VERISI, sizeof PAKET_VERISI - 1);

}  // namespace

TEST(AcikAnahtar, AyarBicimleri) {
  AnahtarCifti k;
  // The same key must come out of four spellings: the key file in base64, the file as it is, its
  // key line alone, and the base64 with blanks and a line end around it.
  for (const std::string& ayar :
       {b64(k.anahtar_dosyasi()), k.anahtar_dosyasi(), k.anahtar_satiri(), "  " + b64(k.anahtar_dosyasi()) + "\n"}) {
    AnahtarCozumu c = acik_anahtari_coz(ayar);
    ASSERT_TRUE(c.anahtar) << ayar << " " << c.hata;
    EXPECT_TRUE(std::equal(k.acik, k.acik + 32, c.anahtar->anahtar.begin()));
    EXPECT_TRUE(std::equal(k.kimlik, k.kimlik + 8, c.anahtar->anahtar_kimligi.begin()));
  }
  // Base64 turns 3 bytes into 4 characters, so 152 characters are 38 groups, a key file of 112 to
  // 114 bytes.
  EXPECT_EQ(b64(k.anahtar_dosyasi()).size(), 152u);

  EXPECT_EQ(acik_anahtari_coz("").hata, "guncelleme imza anahtari bos");
  // A setting of nothing but white space counts as empty, not as malformed, so a missing key can
  // be told from a damaged one.
  EXPECT_EQ(acik_anahtari_coz(" \n").hata, "guncelleme imza anahtari bos");
  std::string satir = k.anahtar_satiri();
  for (const std::string& bozuk : {
           std::string("anahtar degil!"), satir.substr(0, 40),          // truncated
           b64("untrusted comment: x\n"),                               // no key line
           b64("untrusted comment: x\n" + satir.substr(0, 20) + "\n"),  // short key line
           b64("baska bir metin\n" + satir + "\n"),                     // no comment line
           "Rd" + satir.substr(2),                                      // not "Ed"
       }) {
    AnahtarCozumu c = acik_anahtari_coz(bozuk);
    EXPECT_FALSE(c.anahtar) << bozuk;
    EXPECT_EQ(c.hata, "guncelleme imza anahtari bozuk") << bozuk;
  }
}

TEST(ImzaDogrula, IyiImzalarHerBicimde) {
  AnahtarCifti k;
  // Both signing modes of the helper must pass, each with the signature given as plain text and as
  // base64.
  for (bool ozetli : {true, false}) {
    std::string imza = k.imzala(PAKET, ozetli);
    for (const std::string& metin : {imza, b64(imza)}) {
      ImzaSonucu s = imzayi_dogrula(b64(k.anahtar_dosyasi()), bayt(PAKET), metin);
      EXPECT_TRUE(s.gecerli) << s.hata;
      EXPECT_EQ(s.guvenilir_yorum, "timestamp:1700000000\tfile:quorvin");
    }
  }
  // CRLF line ends are accepted.
  std::string crlf;
  // Both branches build a std::string so that the conditional has one type; a plain char beside a
  // string literal would not compile.
  for (char c : k.imzala(PAKET)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_TRUE(imzayi_dogrula(k.anahtar_satiri(), bayt(PAKET), crlf).gecerli);
}

TEST(ImzaDogrula, Reddedilenler) {
  AnahtarCifti k, baska;
  const std::string anahtar = b64(k.anahtar_dosyasi());
  const std::string imza = k.imzala(PAKET);
  // Splits at line feeds and drops whatever follows the last one. The joining lambda below ends
  // each line with a line feed, so a signature survives the round trip only if it ends with one
  // too.
  auto satirlari = [](const std::string& m) {
    std::vector<std::string> s;
    std::size_t bas = 0;
    for (std::size_t i; (i = m.find('\n', bas)) != std::string::npos; bas = i + 1) s.push_back(m.substr(bas, i - bas));
    return s;
  };
  auto birlestir = [](const std::vector<std::string>& s) {
    std::string m;
    for (const auto& x : s) m += x + "\n";
    return m;
  };
  std::vector<std::string> s = satirlari(imza);

  auto yorum_degisti = s;
  yorum_degisti[2] = "trusted comment: timestamp:1800000000\tfile:quorvin";
  auto baska_kimlikli = satirlari(baska.imzala(PAKET));
  // The decoded signature line is 74 bytes: 2 for the algorithm, 8 for the key id, 64 for the
  // signature. Byte 2 is therefore the first byte of the id.
  std::vector<std::uint8_t> kimlik_degisti_bayt(74);
  {
    std::size_t boy = 0;
    sodium_base642bin(kimlik_degisti_bayt.data(), 74, s[1].data(), s[1].size(), nullptr, &boy, nullptr,
                      sodium_base64_VARIANT_ORIGINAL);
    kimlik_degisti_bayt[2] ^= 1;
  }
  auto kimlik_degisti = s;
  kimlik_degisti[1] = b64(kimlik_degisti_bayt);
  auto algoritma = kimlik_degisti_bayt;
  // The copy was taken after the id was altered; the same XOR a second time restores it, so this
  // case differs from the good signature in the algorithm alone.
  algoritma[2] ^= 1;
  algoritma[1] = 'X';
  auto algoritma_degisti = s;
  algoritma_degisti[1] = b64(algoritma);
  // Same key id, other key: the signature must fail, not the id check.
  AnahtarCifti sahte_kimlikli;
  std::copy(k.kimlik, k.kimlik + 8, sahte_kimlikli.kimlik);

  std::string bozuk_paket = PAKET;
  // Flips one bit of the letter r, making it R: the length stays the same and only the content can
  // give the change away.
  bozuk_paket[3] ^= 0x20;

  struct Durum {
    const char* ad;
    // The last field holds how the error must begin, not all of it; the key id messages go on
    // after the part given here.
    std::string anahtar, veri, imza, hata;
  } durumlar[] = {
      {"degismis paket", anahtar, bozuk_paket, imza, "imza dogrulanamadi: paket imzayla eslesmiyor"},
      {"kisalmis paket", anahtar, PAKET.substr(0, 10), imza, "imza dogrulanamadi: paket imzayla eslesmiyor"},
      {"baska anahtar ayni kimlik", b64(sahte_kimlikli.anahtar_dosyasi()), PAKET, imza,
       "imza dogrulanamadi: paket imzayla eslesmiyor"},
      {"degismis guvenilir yorum", anahtar, PAKET, birlestir(yorum_degisti),
       "imza dogrulanamadi: guvenilir yorum imzayla eslesmiyor"},
      {"baska anahtarin imzasi", anahtar, PAKET, birlestir(baska_kimlikli), "imza anahtar kimligi"},
      {"degismis anahtar kimligi", anahtar, PAKET, birlestir(kimlik_degisti), "imza anahtar kimligi"},
      {"bilinmeyen algoritma", anahtar, PAKET, birlestir(algoritma_degisti), "imza algoritmasi desteklenmiyor"},
      {"kesik imza", anahtar, PAKET, imza.substr(0, imza.size() / 2), "imza dosyasi bozuk"},
      {"bos imza", anahtar, PAKET, "", "imza dosyasi bozuk"},
      {"yorum satiri yok", anahtar, PAKET, birlestir({s[0], s[1], "yorum", s[3]}), "imza dosyasi bozuk"},
      {"bos anahtar", "", PAKET, imza, "imza dogrulanamadi: guncelleme imza anahtari bos"},
      {"bozuk anahtar", "xyz", PAKET, imza, "imza dogrulanamadi: guncelleme imza anahtari bozuk"},
  };
  for (const auto& d : durumlar) {
    ImzaSonucu sonuc = imzayi_dogrula(d.anahtar, bayt(d.veri), d.imza);
    EXPECT_FALSE(sonuc.gecerli) << d.ad;
    EXPECT_TRUE(sonuc.hata.starts_with(d.hata)) << d.ad << ": " << sonuc.hata;
    EXPECT_NE(sonuc.hata.find("imza"), std::string::npos) << d.ad;
    // A refused signature must not hand out its trusted comment, even where the comment itself is
    // intact, or a caller could show text from a package that failed.
    EXPECT_TRUE(sonuc.guvenilir_yorum.empty()) << d.ad;
  }
}

TEST(ImzaDogrula, DosyadanVeMinisignIle) {
  fs::path dizin =
      fs::temp_directory_path() / ("imza-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  // Clears what an earlier run under the same seed may have left, since the name is not unique.
  fs::remove_all(dizin);
  fs::create_directories(dizin);
  fs::path paket = dizin / "paket.bin";
  std::string buyuk(300000, '\0');
  // The cast keeps the low byte, so byte 9 is 279 - 256 = 23; the pattern repeats after 256 bytes.
  for (std::size_t i = 0; i < buyuk.size(); ++i) buyuk[i] = static_cast<char>(i * 31);
  // The temporary stream closes at the end of this statement, so the whole package is on disk
  // before it is verified.
  std::ofstream(paket, std::ios::binary) << buyuk;

  AnahtarCifti k;
  AcikAnahtar a = *acik_anahtari_coz(k.anahtar_satiri()).anahtar;
  for (bool ozetli : {true, false}) {
    EXPECT_TRUE(dosya_imzasini_dogrula(a, paket, k.imzala(buyuk, ozetli)).gecerli);
    // A good signature by the right key, but over the package without its first byte, must not
    // pass for the full file.
    EXPECT_FALSE(dosya_imzasini_dogrula(a, paket, k.imzala(buyuk.substr(1), ozetli)).gecerli);
  }
  EXPECT_EQ(dosya_imzasini_dogrula(a, dizin / "yok", k.imzala(buyuk)).hata, "imza dogrulanamadi: paket okunamadi");

  // A signature made by the minisign tool itself, when it is installed.
  if (std::system("command -v minisign >/dev/null 2>&1") == 0) {
    std::string d = dizin.string();
    // The steps are chained with &&, so one failing makes the whole command fail. The key gets no
    // password (-W), which keeps the tool from prompting; -l makes the older signature kind,
    // written to its own file by -x so that the first signature stays.
    std::string komut = "cd '" + d +
                        "' && minisign -G -W -p anahtar.pub -s anahtar.key >/dev/null 2>&1"
                        " && minisign -S -s anahtar.key -m paket.bin -t 'surum 0.3.0' >/dev/null 2>&1"
                        " && minisign -S -l -s anahtar.key -m paket.bin -x eski.minisig >/dev/null 2>&1";
    ASSERT_EQ(std::system(komut.c_str()), 0);
    auto oku = [](const fs::path& y) {
      std::ifstream f(y);
      return std::string(std::istreambuf_iterator<char>(f), {});
    };
    std::string pub = b64(oku(dizin / "anahtar.pub"));
    AcikAnahtar ma = *acik_anahtari_coz(pub).anahtar;
    ImzaSonucu s = dosya_imzasini_dogrula(ma, paket, oku(dizin / "paket.bin.minisig"));
    EXPECT_TRUE(s.gecerli) << s.hata;
    EXPECT_EQ(s.guvenilir_yorum, "surum 0.3.0");
    EXPECT_TRUE(imzayi_dogrula(pub, bayt(buyuk), oku(dizin / "eski.minisig")).gecerli);
    // The tool's signature is valid, but for the tool's key; the key made by the helper must
    // refuse it.
    EXPECT_FALSE(dosya_imzasini_dogrula(a, paket, oku(dizin / "paket.bin.minisig")).gecerli);
  }
  fs::remove_all(dizin);
}

TEST(Surum, Karsilastirma) {
  struct Durum {
    const char* a;
    const char* b;
    // The sign of the comparison, or nothing when a version cannot be read. Numbers compare as
    // numbers, so 0.10.0 is above 0.9.9, and text after a plus does not count.
    // 18446744073709551615 is the largest 64-bit value and is still read; one more is refused
    // instead of wrapping to 0.
    std::optional<int> beklenen;
  } durumlar[] = {
      {"0.2.3", "0.2.3", 0},
      {"0.2.4", "0.2.3", 1},
      {"0.10.0", "0.9.9", 1},
      {"1.0.0", "0.99.99", 1},
      {"v0.3.0", "0.2.3", 1},
      {"0.3.0+7", "0.3.0+8", 0},
      {"1.0.0-alpha", "1.0.0", -1},
      {"1.0.0-alpha", "1.0.0-alpha.1", -1},
      {"1.0.0-alpha.1", "1.0.0-alpha.beta", -1},
      {"1.0.0-beta.2", "1.0.0-beta.11", -1},
      {"1.0.0-rc.1", "1.0.0-beta.11", 1},
      {"18446744073709551615.0.0", "1.0.0", 1},
      {"18446744073709551616.0.0", "1.0.0", std::nullopt},
      {"0.2", "0.2.3", std::nullopt},
      {"0.2.3.4", "0.2.3", std::nullopt},
      {"01.2.3", "0.2.3", std::nullopt},
      {"1.0.0-01", "1.0.0", std::nullopt},
      {"1.0.0-", "1.0.0", std::nullopt},
      {"1.0.0+", "1.0.0", std::nullopt},
      {"1.x.0", "1.0.0", std::nullopt},
      {"", "0.2.3", std::nullopt},
  };
  for (const auto& d : durumlar) {
    EXPECT_EQ(surum_karsilastir(d.a, d.b), d.beklenen) << d.a << " ? " << d.b;
    if (d.beklenen) {
      // Swapping the sides must turn 1 into -1 and keep 0, which catches a rule applied to one
      // side only.
      EXPECT_EQ(surum_karsilastir(d.b, d.a), -*d.beklenen) << d.b << " ? " << d.a;
    }
  }
  EXPECT_TRUE(daha_yeni_mi("0.3.0", "0.2.3"));
  EXPECT_FALSE(daha_yeni_mi("0.2.3", "0.2.3"));
  EXPECT_FALSE(daha_yeni_mi("0.2.2", "0.2.3"));
  EXPECT_FALSE(daha_yeni_mi("0.3.0-rc.1", "0.3.0"));
  // An unreadable version is not newer, so a broken number cannot start an update.
  EXPECT_FALSE(daha_yeni_mi("bozuk", "0.2.3"));
}
