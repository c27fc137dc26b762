#pragma once
// Small text helpers for protocol text (header names, schemes, hosts, charset labels) and UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

namespace quorvin::kabuk {

// Lower-cases ASCII letters only, whatever the process locale.
inline std::string ascii_kucuk(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

// Without leading and trailing spaces, tabs and line breaks.
inline std::string_view kirp(std::string_view s) {
  constexpr std::string_view bosluk = " \t\r\n";
  auto bas = s.find_first_not_of(bosluk);
  if (bas == std::string_view::npos) return {};
  return s.substr(bas, s.find_last_not_of(bosluk) - bas + 1);
}

// The UTF-8 sequence that starts at s[i]: its length and whether it is well formed. An
// ill-formed one has the length of its maximal ill-formed subpart, at least one byte.
struct Utf8Dizi {
  std::size_t uzunluk;
  bool gecerli;
};
inline Utf8Dizi utf8_dizi(std::string_view s, std::size_t i) {
  auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) return {1, true};
  std::size_t gereken = 0;
  unsigned char alt = 0x80, ust = 0xBF;
  if (b >= 0xC2 && b <= 0xDF) {
    gereken = 1;
  } else if (b >= 0xE0 && b <= 0xEF) {
    gereken = 2;
    if (b == 0xE0) alt = 0xA0;
    if (b == 0xED) ust = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    gereken = 3;
    if (b == 0xF0) alt = 0x90;
    if (b == 0xF4) ust = 0x8F;
  } else {
    return {1, false};
  }
  std::size_t j = 1;
  for (; j <= gereken && i + j < s.size(); ++j) {
    auto d = static_cast<unsigned char>(s[i + j]);
    if (d < alt || d > ust) break;
    alt = 0x80;
    ust = 0xBF;
  }
  return {j, j == gereken + 1};
}

}  // namespace quorvin::kabuk
