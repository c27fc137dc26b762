#pragma once
// Small text helpers for protocol text (header names, schemes, hosts, charset labels).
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

}  // namespace quorvin::kabuk
