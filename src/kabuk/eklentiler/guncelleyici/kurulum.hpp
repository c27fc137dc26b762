#pragma once
// Installing a downloaded update over the running executable.
//
// Failure texts are fixed sentences: no addresses, paths, byte counts or library messages, so
// that the interface sorts them by their words alone.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "kabuk/eklentiler/guncelleyici/indirme.hpp"
#include "kabuk/eklentiler/guncelleyici/manifest.hpp"

namespace quorvin::kabuk::guncelleyici {

// The flag a new executable is tried with before it replaces the running one: the program
// prints its version and exits 0 at once.
inline constexpr std::string_view SURUM_BAYRAGI = "--surum";

// How long the trial start may take.
inline constexpr std::chrono::milliseconds DENEME_SURESI{15000};

struct IndirilenPaket {
  std::filesystem::path yol;  // set when the package is downloaded and verified
  std::string hata;
};

// Downloads the package next to `hedef` and checks its minisign signature against the key of
// the build settings. An empty or unreadable key refuses before anything is downloaded; a
// package that does not verify is deleted.
IndirilenPaket paketi_indir(const Guncelleme& guncelleme, std::string_view anahtar_ayari,
                            const std::filesystem::path& hedef, const OlayDinleyici& olay = {},
                            const IndirmeAyarlari& ayarlar = {});

// Starts `program` once with SURUM_BAYRAGI; nothing when it exited 0 within `sure`. What it
// wrote to its standard output (the first CIKTI_AZAMI_BAYT and a byte more) goes to `cikti`.
std::optional<std::string> baslatma_dene(const std::filesystem::path& program,
                                         std::chrono::milliseconds sure = DENEME_SURESI, std::string* cikti = nullptr);
inline constexpr std::size_t CIKTI_AZAMI_BAYT = 256;

// The trial's output against the manifest's version `beklenen` and the running `mevcut`: it
// must be that version on one line, and that version strictly newer than the running one.
// The signature covers the file, not the manifest's version, so an older signed package
// served under a newer number is refused here, as a signature failure.
std::optional<std::string> surum_denetle(std::string_view cikti, std::string_view beklenen, std::string_view mevcut);

// Marks the verified package executable, tries it, checks the version it prints against
// `beklenen` and `mevcut`, and only then renames it over `hedef`. On failure the package is
// deleted and `hedef` is left as it was.
std::optional<std::string> paketi_yerlestir(const std::filesystem::path& paket, const std::filesystem::path& hedef,
                                            std::string_view beklenen, std::string_view mevcut,
                                            std::chrono::milliseconds deneme = DENEME_SURESI);

// Both steps in one; `mevcut` is the running version.
std::optional<std::string> guncellemeyi_kur(const Guncelleme& guncelleme, std::string_view mevcut,
                                            std::string_view anahtar_ayari, const std::filesystem::path& hedef,
                                            const OlayDinleyici& olay = {}, const IndirmeAyarlari& ayarlar = {},
                                            std::chrono::milliseconds deneme = DENEME_SURESI);

// Marks `yeni` executable and renames it over `hedef`; both must be in one folder.
std::optional<std::string> yurutulebilir_degistir(const std::filesystem::path& yeni,
                                                  const std::filesystem::path& hedef);

}  // namespace quorvin::kabuk::guncelleyici
