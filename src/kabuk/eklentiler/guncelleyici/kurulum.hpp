#pragma once
// Installing a downloaded update over the running executable.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "kabuk/eklentiler/guncelleyici/indirme.hpp"
#include "kabuk/eklentiler/guncelleyici/manifest.hpp"

namespace quorvin::kabuk::guncelleyici {

// Downloads the package next to `hedef`, checks its minisign signature against the key of
// the build settings and only then puts it in place of `hedef` by one rename. A package
// that does not verify is deleted and `hedef` is left untouched. Returns the error text.
std::optional<std::string> guncellemeyi_kur(const Guncelleme& guncelleme,
                                            std::string_view anahtar_ayari,
                                            const std::filesystem::path& hedef,
                                            const OlayDinleyici& olay = {},
                                            const IndirmeAyarlari& ayarlar = {});

// Marks `yeni` executable and renames it over `hedef`; both must be in one folder.
std::optional<std::string> yurutulebilir_degistir(const std::filesystem::path& yeni,
                                                  const std::filesystem::path& hedef);

}  // namespace quorvin::kabuk::guncelleyici
