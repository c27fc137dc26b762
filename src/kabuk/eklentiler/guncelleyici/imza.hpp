#pragma once
// Checking an update package against its minisign signature, and comparing versions.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvin::kabuk::guncelleyici {

struct AcikAnahtar {
  std::array<std::uint8_t, 8> anahtar_kimligi{};
  std::array<std::uint8_t, 32> anahtar{};  // Ed25519
};

struct AnahtarCozumu {
  std::optional<AcikAnahtar> anahtar;
  std::string hata;  // set when `anahtar` is not
};

// Accepts the build setting as it is kept: the base64 of a two-line minisign public-key
// file; also the file's text itself or its bare key line. Empty or malformed: an error.
AnahtarCozumu acik_anahtari_coz(std::string_view ayar);

struct ImzaSonucu {
  bool gecerli = false;
  std::string hata;             // Turkish, names the signature ("imza ...") when not valid
  std::string guvenilir_yorum;  // the verified trusted comment when valid
};

// `imza` is a .minisig text (untrusted comment, signature line, trusted comment, global
// signature), or the base64 of one. Algorithm "Ed" signs the data itself, "ED" its
// BLAKE2b-512 hash. The key id must match and both signatures must verify.
ImzaSonucu imzayi_dogrula(const AcikAnahtar& anahtar, std::span<const std::uint8_t> veri, std::string_view imza);

// As above with the key taken from the build setting; a bad key accepts nothing.
ImzaSonucu imzayi_dogrula(std::string_view anahtar_ayari, std::span<const std::uint8_t> veri, std::string_view imza);

// As above for a file on disk; the prehashed form is read in pieces.
ImzaSonucu dosya_imzasini_dogrula(const AcikAnahtar& anahtar, const std::filesystem::path& dosya,
                                  std::string_view imza);

// Semantic versions ("1.2.3", "v1.2.3-beta.1+7"): <0, 0 or >0, or nothing when either
// text is not a version. Build metadata does not count.
std::optional<int> surum_karsilastir(std::string_view a, std::string_view b);

// True only when both are versions and `aday` is strictly newer than `mevcut`.
bool daha_yeni_mi(std::string_view aday, std::string_view mevcut);

}  // namespace quorvin::kabuk::guncelleyici
