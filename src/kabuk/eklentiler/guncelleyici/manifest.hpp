#pragma once
// The update manifest behind /desktop/latest.json and the choice of an update from it:
// {"version", "notes", "pub_date", "platforms": {"linux-x86_64": {"url", "signature"}}},
// where `signature` is the package's .minisig text (or its base64).

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quorvin::kabuk::guncelleyici {

#if defined(_WIN32)
inline constexpr std::string_view BU_PLATFORM = "windows-x86_64";
#elif defined(__aarch64__)
inline constexpr std::string_view BU_PLATFORM = "linux-aarch64";
#else
inline constexpr std::string_view BU_PLATFORM = "linux-x86_64";
#endif

// Limits for the downloads; a larger answer is abandoned.
inline constexpr std::size_t MANIFEST_AZAMI_BAYT = 1 << 20;
inline constexpr std::size_t PAKET_AZAMI_BAYT = std::size_t{512} << 20;

struct PaketBilgisi {
  std::string adres;
  std::string imza;
};

struct Manifest {
  std::string surum;
  std::string notlar;                               // "" when missing
  std::string tarih;                                // "" when missing
  std::map<std::string, PaketBilgisi> platformlar;  // well-formed entries only
};

struct ManifestCozumu {
  std::optional<Manifest> manifest;
  std::string hata;
};

ManifestCozumu manifest_coz(std::string_view govde);

struct Guncelleme {
  std::string surum, notlar, tarih, adres, imza;
};

// `guncelleme` set: a strictly newer version with a package for `platform`. Neither set:
// no newer version. `hata` set: the manifest names a newer version that cannot be used.
struct GuncellemeSecimi {
  std::optional<Guncelleme> guncelleme;
  std::string hata;
};

GuncellemeSecimi guncelleme_sec(const Manifest& manifest, std::string_view mevcut_surum,
                                std::string_view platform = BU_PLATFORM);

// https addresses, and http only towards this machine (localhost, 127.0.0.1, [::1]).
// Applies to the manifest, the package and every redirect on the way.
bool adres_izinli(std::string_view adres);

}  // namespace quorvin::kabuk::guncelleyici
