// Test-only minisign key pair and signatures, made with libsodium at build and test time.
//   imzaci anahtar <dizin> <api kokü> <site kokü> <akis kokü>
//     writes <dizin>/gizli.anahtar and <dizin>/baglam/ayarlar.hpp with the public key
//   imzaci imzala <gizli.anahtar> <dosya> [<imzalanan icerik>]
//     writes <dosya>.minisig (prehashed); with a third file the signature is of that one
#include <sodium.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Baytlar = std::vector<unsigned char>;

std::string b64(const Baytlar& v) {
  // The encoded length includes the terminating NUL that libsodium writes, so the last character
  // is cut off below. For the 42-byte public key record this allocates 57 characters and returns
  // 56.
  std::string s(sodium_base64_ENCODED_LEN(v.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(s.data(), s.size(), v.data(), v.size(), sodium_base64_VARIANT_ORIGINAL);
  s.resize(s.size() - 1);
  return s;
}

Baytlar oku(const char* yol) {
  std::ifstream f(yol, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

bool yaz(const std::filesystem::path& yol, const std::string& metin) {
  std::ofstream f(yol, std::ios::binary);
  f << metin;
  return static_cast<bool>(f);
}

int anahtar(const std::filesystem::path& dizin, const char* api, const char* site, const char* akis) {
  unsigned char acik[crypto_sign_PUBLICKEYBYTES], gizli[crypto_sign_SECRETKEYBYTES], kimlik[8];
  crypto_sign_keypair(acik, gizli);
  randombytes_buf(kimlik, sizeof kimlik);
  std::filesystem::create_directories(dizin / "baglam");
  // The secret file is raw bytes: the 8-byte key id, then the 64-byte secret key. imzala checks
  // for exactly that total and reads both parts by offset, so the two functions must change
  // together.
  Baytlar gizli_dosya(kimlik, kimlik + 8);
  gizli_dosya.insert(gizli_dosya.end(), gizli, gizli + sizeof gizli);
  if (!yaz(dizin / "gizli.anahtar", std::string(gizli_dosya.begin(), gizli_dosya.end()))) return 1;
  std::filesystem::permissions(dizin / "gizli.anahtar",
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  // The public record is the tag "Ed", the key id and the 32-byte key. imzala puts the same id in
  // its signatures, which lets a verifier match them to this key.
  Baytlar satir{'E', 'd'};
  satir.insert(satir.end(), kimlik, kimlik + 8);
  satir.insert(satir.end(), acik, acik + 32);
  char kimlik_metni[17];
  // The id is printed from its last byte to its first, as a little-endian number: bytes 01 02 up
  // to 08 give 0807060504030201. The buffer holds 16 digits and the NUL.
  std::snprintf(kimlik_metni, sizeof kimlik_metni, "%02X%02X%02X%02X%02X%02X%02X%02X", kimlik[7], kimlik[6], kimlik[5],
                kimlik[4], kimlik[3], kimlik[2], kimlik[1], kimlik[0]);
  std::string dosya = "untrusted comment: minisign public key " + std::string(kimlik_metni) + "\n" + b64(satir) + "\n";
  // The two-line key file is base64-encoded a second time, so its newlines fit in a one-line
  // string literal. The three roots are pasted in unescaped and must contain no quotes,
  // backslashes or newlines.
  std::string baslik =
      std::string("#pragma once\nnamespace quorvin::baglam::ayar {\n") + "inline constexpr const char* kApiKoku = \"" +
      api + "\";\n" + "inline constexpr const char* kSiteKoku = \"" + site + "\";\n" +
      "inline constexpr const char* kAkisKoku = \"" + akis + "\";\n" +
      "inline constexpr const char* kGuncellemeAnahtari = \"" + b64(Baytlar(dosya.begin(), dosya.end())) + "\";\n}\n";
  return yaz(dizin / "baglam" / "ayarlar.hpp", baslik) ? 0 : 1;
}

int imzala(const char* gizli_yolu, const char* dosya, const char* icerik) {
  Baytlar gizli = oku(gizli_yolu);
  if (gizli.size() != 8 + crypto_sign_SECRETKEYBYTES) return 1;
  Baytlar veri = oku(icerik ? icerik : dosya);
  // The signature covers the 64-byte unkeyed BLAKE2b digest, not the content itself; the tag "ED"
  // below marks this prehashed form.
  Baytlar ozet(crypto_generichash_BYTES_MAX);
  crypto_generichash(ozet.data(), ozet.size(), veri.data(), veri.size(), nullptr, 0);
  Baytlar imza(crypto_sign_BYTES);
  crypto_sign_detached(imza.data(), nullptr, ozet.data(), ozet.size(), gizli.data() + 8);
  Baytlar satir{'E', 'D'};
  satir.insert(satir.end(), gizli.begin(), gizli.begin() + 8);
  satir.insert(satir.end(), imza.begin(), imza.end());
  // The name comes from dosya even when icerik supplies the signed bytes, and loses its
  // directories: "a/b.bin" gives "file:b.bin".
  std::string yorum = "timestamp:1765929600\tfile:" + std::filesystem::path(dosya).filename().string();
  // The second signature covers the raw first signature followed by the comment text, without the
  // "trusted comment: " prefix. The text written out must match yorum byte for byte, or
  // verification fails.
  Baytlar genel_mesaj = imza;
  genel_mesaj.insert(genel_mesaj.end(), yorum.begin(), yorum.end());
  Baytlar genel(crypto_sign_BYTES);
  crypto_sign_detached(genel.data(), nullptr, genel_mesaj.data(), genel_mesaj.size(), gizli.data() + 8);
  return yaz(std::string(dosya) + ".minisig", "untrusted comment: signature from minisign secret key\n" + b64(satir) +
                                                  "\ntrusted comment: " + yorum + "\n" + b64(genel) + "\n")
             ? 0
             : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Must run before any key or random bytes are made. It returns 1 when already initialised, so
  // only a negative result is a failure.
  if (sodium_init() < 0) return 1;
  std::string kip = argc > 1 ? argv[1] : "";
  if (kip == "anahtar" && argc == 6) return anahtar(argv[2], argv[3], argv[4], argv[5]);
  if (kip == "imzala" && (argc == 4 || argc == 5)) return imzala(argv[2], argv[3], argc == 5 ? argv[4] : nullptr);
  std::fprintf(stderr, "kullanim: imzaci anahtar <dizin> <api> <site> <akis> | imzala <gizli> <dosya> [<icerik>]\n");
  return 2;
}
