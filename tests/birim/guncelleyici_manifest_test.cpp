/*
 * Checks how the published manifest is read and how an update is chosen from it. The JSON text
 * becomes a manifest or an error, and the choice then weighs the running version, the platform
 * name and the package address. A choice without an update has two meanings: an empty error says
 * the program is up to date, a filled one says what is wrong. The address rule is also tested
 * alone.
 */
#include <gtest/gtest.h>

#include "kabuk/eklentiler/guncelleyici/manifest.hpp"

using namespace quorvin::kabuk::guncelleyici;

namespace {

// One platform entry is complete, one lacks its signature and one is not an object, so that a bad
// entry is seen to cost only itself and not the whole manifest.
const char* ORNEK = R"({
  "version": "0.3.0",
  "notes": "Yeni sürüm",
  "pub_date": "2026-12-01T10:00:00.000Z",
  "platforms": {
    "linux-x86_64": {"url": "https://indir.ornek.test/quorvin-0.3.0", "signature": "untrusted comment: x\n..."},
    "windows-x86_64": {"url": "https://indir.ornek.test/quorvin.msi"},
    "bozuk": 7
  }
})";

}  // namespace

TEST(Manifest, Cozumleme) {
  ManifestCozumu c = manifest_coz(ORNEK);
  ASSERT_TRUE(c.manifest) << c.hata;
  EXPECT_EQ(c.manifest->surum, "0.3.0");
  EXPECT_EQ(c.manifest->notlar, "Yeni sürüm");
  EXPECT_EQ(c.manifest->tarih, "2026-12-01T10:00:00.000Z");
  ASSERT_EQ(c.manifest->platformlar.size(), 1u);  // entries without url and signature are left out
  EXPECT_EQ(c.manifest->platformlar.at("linux-x86_64").adres, "https://indir.ornek.test/quorvin-0.3.0");

  // Null notes are read as empty text, and a manifest without packages is still valid.
  ManifestCozumu bos = manifest_coz(R"({"version": "0.2.3", "notes": null, "platforms": {}})");
  ASSERT_TRUE(bos.manifest);
  EXPECT_EQ(bos.manifest->notlar, "");
  EXPECT_TRUE(bos.manifest->platformlar.empty());

  struct Durum {
    const char* govde;
    const char* hata_basi;
  } hatalar[] = {
      {"<html>", "latest.json okunamadi: gecersiz json"},
      // The parser would quote the body; the text stays fixed.
      {R"({"version": "0.3.0", "x": signature-404})", "latest.json okunamadi: gecersiz json"},
      {"[]", "latest.json gecersiz: nesne degil"},
      {R"({"notes": "x"})", "latest.json gecersiz: version yok"},
      {R"({"version": 3})", "latest.json gecersiz: version yok"},
  };
  for (const auto& h : hatalar) {
    ManifestCozumu s = manifest_coz(h.govde);
    EXPECT_FALSE(s.manifest) << h.govde;
    // The whole text is compared, although the field's name speaks of a beginning.
    EXPECT_EQ(s.hata, h.hata_basi);
  }
}

TEST(Manifest, GuncellemeSecimi) {
  Manifest m = *manifest_coz(ORNEK).manifest;
  GuncellemeSecimi s = guncelleme_sec(m, "0.2.3", "linux-x86_64");
  ASSERT_TRUE(s.guncelleme) << s.hata;
  EXPECT_EQ(s.guncelleme->surum, "0.3.0");
  EXPECT_EQ(s.guncelleme->notlar, "Yeni sürüm");
  EXPECT_EQ(s.guncelleme->imza, "untrusted comment: x\n...");

  // An equal or higher running version is no failure: there is no update and the error stays
  // empty.
  for (const char* mevcut : {"0.3.0", "0.3.1", "1.0.0"}) {
    s = guncelleme_sec(m, mevcut, "linux-x86_64");
    EXPECT_FALSE(s.guncelleme) << mevcut;
    EXPECT_EQ(s.hata, "") << mevcut;
  }

  // The sample does name this platform, but its entry was dropped on reading for want of a
  // signature.
  s = guncelleme_sec(m, "0.2.3", "windows-x86_64");
  EXPECT_FALSE(s.guncelleme);
  EXPECT_EQ(s.hata, "latest.json icinde bu platform icin paket yok: windows-x86_64");

  // Works on a copy, as the case below does, so that each changes one thing in an otherwise good
  // manifest.
  Manifest duz_http = m;
  duz_http.platformlar["linux-x86_64"].adres = "http://indir.ornek.test/quorvin";
  s = guncelleme_sec(duz_http, "0.2.3", "linux-x86_64");
  EXPECT_FALSE(s.guncelleme);
  EXPECT_EQ(s.hata, "guncelleme paketi adresi izinli degil");

  Manifest bozuk = m;
  bozuk.surum = "yeni";
  EXPECT_EQ(guncelleme_sec(bozuk, "0.2.3", "linux-x86_64").hata, "latest.json gecersiz: surum okunamadi");
}

// Any host may be used over https, but plain http is for this machine only. The host is compared
// whole, so localhost.ornek.test does not pass as localhost, and a user name before an @ is
// refused even with https, since it can make another host look local.
TEST(Manifest, AdresIzni) {
  struct Durum {
    const char* adres;
    bool izinli;
  } durumlar[] = {
      {"https://indir.ornek.test/p", true},
      {"HTTPS://indir.ornek.test:8443/p?x=1", true},
      {"http://localhost:8787/desktop/latest.json", true},
      {"http://127.0.0.1/p", true},
      {"http://[::1]:9000/p", true},
      {"http://LOCALHOST", true},
      {"http://ornek.test/p", false},
      {"http://localhost.ornek.test/p", false},
      {"http://localhost@ornek.test/p", false},
      {"https://kullanici@ornek.test/p", false},
      {"http://localhost:80x/p", false},
      {"http://127.0.0.1.ornek.test/", false},
      {"ftp://ornek.test/p", false},
      {"file:///etc/passwd", false},
      {"https:///p", false},
      {"indir.ornek.test/p", false},
      {"", false},
  };
  for (const auto& d : durumlar) EXPECT_EQ(adres_izinli(d.adres), d.izinli) << d.adres;
}
