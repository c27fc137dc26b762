#pragma once
// The tray's instrument table and price state.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quorvin::tepsi {

struct Enstruman {
  std::string_view sembol;  // symbol code as the price service knows it
  std::string_view etiket;  // label at the start of the ticker line
  std::string_view rota;    // hash route the menu entry opens
};

inline constexpr std::array<Enstruman, 5> ENSTRUMANLAR{{
    {"XU100", "BIST 100", "/piyasalar"},
    {"THYAO", "THYAO", "/hisse/bist/THYAO"},
    {"GARAN", "GARAN", "/hisse/bist/GARAN"},
    {"ASELS", "ASELS", "/hisse/bist/ASELS"},
    {"SISE", "SISE", "/hisse/bist/SISE"},
}};

// Seconds between the end of one fetch and the start of the next.
inline constexpr std::uint64_t YENILEME_SN = 60;

inline constexpr std::string_view TEPSI_KIMLIGI = "quorvin-tepsi";

struct FiyatGirdisi {
  double fiyat = 0;
  std::optional<double> degisim;  // percent

  bool operator==(const FiyatGirdisi&) const = default;
};

using FiyatHaritasi = std::unordered_map<std::string, FiyatGirdisi>;

struct FiyatDurumu {
  FiyatHaritasi fiyatlar;     // entries are added or replaced, never removed
  bool veri_var = false;      // an answer has been accepted since the state was made
  bool baglanti_yok = false;  // the most recent fetch failed

  bool operator==(const FiyatDurumu&) const = default;
};

}  // namespace quorvin::tepsi
