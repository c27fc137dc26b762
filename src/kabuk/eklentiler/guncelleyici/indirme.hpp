#pragma once
// Downloads for the updater: every address on the way, redirects included, must pass
// adres_izinli, and the body has a size cap.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "kabuk/eklentiler/guncelleyici/manifest.hpp"

namespace quorvin::kabuk::guncelleyici {

struct IndirmeAyarlari {
  std::size_t azami_bayt = PAKET_AZAMI_BAYT;
  std::chrono::milliseconds baglanti_suresi{30000};
  std::chrono::milliseconds toplam_sure{0};   // 0: no limit on the whole transfer
  std::chrono::seconds durgunluk_suresi{60};  // give up after this long without data
  std::string kullanici_araci = "QuorvinDesktop (guncelleyici)";
};

// The updater's progress events: "Started", "Progress" and "Finished".
struct Basladi {
  std::optional<std::uint64_t> toplam_bayt;  // from Content-Length when sent
};
struct Ilerleme {
  std::uint64_t parca_bayt;
};
struct Bitti {};
using IndirmeOlayi = std::variant<Basladi, Ilerleme, Bitti>;
using OlayDinleyici = std::function<void(const IndirmeOlayi&)>;

// GET `adres` and hand the body to `yaz` piece by piece (`yaz` returns false to stop).
// Returns the error text, or nothing on success.
std::optional<std::string> indir(const std::string& adres, const IndirmeAyarlari& ayarlar,
                                 const std::function<bool(std::string_view)>& yaz, const OlayDinleyici& olay = {});

struct MetinIndirmesi {
  std::optional<std::string> metin;
  std::string hata;
};

// The manifest: at most MANIFEST_AZAMI_BAYT, 30 s for the whole request.
MetinIndirmesi manifest_indir(const std::string& adres);

}  // namespace quorvin::kabuk::guncelleyici
