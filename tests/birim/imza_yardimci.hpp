/*
 * Makes Minisign keys and signatures in memory, so tests need no stored key files. Building an
 * AnahtarCifti starts libsodium and draws a key pair and an 8-byte identifier; anahtar_satiri and
 * anahtar_dosyasi then give the public half as text, and imzala signs data with the secret half.
 * Key and signature carry the same identifier, which ties them together.
 */
#pragma once
// Minisign keys and signatures made inside the tests with libsodium.

#include <sodium.h>

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace quorvin::test {

inline std::string b64(const std::vector<std::uint8_t>& v) {
  std::string s(sodium_base64_ENCODED_LEN(v.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(s.data(), s.size(), v.data(), v.size(), sodium_base64_VARIANT_ORIGINAL);
  // The encoded length counts the terminating NUL, which the string must not keep: a 42-byte key
  // record gives 57, cut to 56 characters.
  s.resize(s.size() - 1);
  return s;
}
inline std::string b64(std::string_view t) { return b64(std::vector<std::uint8_t>(t.begin(), t.end())); }

// A key pair made for the test; the secret half never leaves the process.
struct AnahtarCifti {
  std::uint8_t acik[crypto_sign_PUBLICKEYBYTES];
  std::uint8_t gizli[crypto_sign_SECRETKEYBYTES];
  std::uint8_t kimlik[8];

  AnahtarCifti() {
    EXPECT_GE(sodium_init(), 0);
    crypto_sign_keypair(acik, gizli);
    randombytes_buf(kimlik, sizeof kimlik);
  }
  std::string anahtar_satiri() const {
    std::vector<std::uint8_t> v{'E', 'd'};
    v.insert(v.end(), kimlik, kimlik + 8);
    v.insert(v.end(), acik, acik + 32);
    return b64(v);
  }
  std::string anahtar_dosyasi() const {
    char kimlik_metni[17];
    // The identifier is printed from its last byte to its first, as a little-endian number; 16
    // digits and the NUL fill the 17 characters.
    std::snprintf(kimlik_metni, sizeof kimlik_metni, "%02X%02X%02X%02X%02X%02X%02X%02X", kimlik[7], kimlik[6],
                  kimlik[5], kimlik[4], kimlik[3], kimlik[2], kimlik[1], kimlik[0]);
    return "untrusted comment: minisign public key " + std::string(kimlik_metni) + "\n" + anahtar_satiri() + "\n";
  }
  std::string imzala(std::string_view veri, bool ozetli = true,
                     std::string yorum = "timestamp:1700000000\tfile:quorvin") const {
    std::vector<std::uint8_t> mesaj(veri.begin(), veri.end());
    if (ozetli) {
      // In the hashed form the signature covers the 64-byte BLAKE2b digest instead of the data,
      // and the record starts with ED rather than Ed.
      std::vector<std::uint8_t> ozet(crypto_generichash_BYTES_MAX);
      crypto_generichash(ozet.data(), ozet.size(), mesaj.data(), mesaj.size(), nullptr, 0);
      mesaj = ozet;
    }
    std::vector<std::uint8_t> imza(crypto_sign_BYTES);
    crypto_sign_detached(imza.data(), nullptr, mesaj.data(), mesaj.size(), gizli);
    std::vector<std::uint8_t> satir{'E', static_cast<std::uint8_t>(ozetli ? 'D' : 'd')};
    satir.insert(satir.end(), kimlik, kimlik + 8);
    satir.insert(satir.end(), imza.begin(), imza.end());

    // The second signature covers the first one followed by the trusted comment, so changing
    // either breaks it.
    std::vector<std::uint8_t> genel_mesaj = imza;
    genel_mesaj.insert(genel_mesaj.end(), yorum.begin(), yorum.end());
    std::vector<std::uint8_t> genel(crypto_sign_BYTES);
    crypto_sign_detached(genel.data(), nullptr, genel_mesaj.data(), genel_mesaj.size(), gizli);
    return "untrusted comment: signature from minisign secret key\n" + b64(satir) + "\ntrusted comment: " + yorum +
           "\n" + b64(genel) + "\n";
  }
};

// The span only views the text, which must outlive it.
inline std::span<const std::uint8_t> bayt(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace quorvin::test
