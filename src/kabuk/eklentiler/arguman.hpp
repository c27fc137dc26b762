/*
 * Looks a value up by name in the JSON object a page sent, hands it back only when it has the
 * wanted type, and builds the shared text for a missing one.
 */
#pragma once
// Reading the named arguments of a plug-in operation.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kabuk/tipler.hpp"

namespace quorvin::kabuk::eklentiler {

// A whole, non-negative number argument (a resource id), or nothing.
inline std::optional<std::uint64_t> sayi_arg(const Json& a, std::string_view ad) {
  if (!a.is_object()) return std::nullopt;
  auto it = a.find(std::string(ad));
  if (it == a.end()) return std::nullopt;
  if (it->is_number_unsigned()) return it->get<std::uint64_t>();
  if (it->is_number_integer() && it->get<std::int64_t>() >= 0)
    return static_cast<std::uint64_t>(it->get<std::int64_t>());
  if (it->is_number_float()) {
    double d = it->get<double>();
    // The range is checked before the cast, since casting a double that does not fit is undefined;
    // 3.0 gives 3, while 3.5 and -1.0 give nothing.
    if (d >= 0 && d <= 9007199254740991.0 && d == static_cast<double>(static_cast<std::uint64_t>(d)))
      return static_cast<std::uint64_t>(d);
  }
  return std::nullopt;
}

// The pointer leads into `a`, so it must not outlive it; an empty string still gives a non-null
// pointer.
inline const std::string* metin_arg(const Json& a, std::string_view ad) {
  if (!a.is_object()) return nullptr;
  auto it = a.find(std::string(ad));
  if (it == a.end() || !it->is_string()) return nullptr;
  return it->get_ptr<const std::string*>();
}

inline std::string eksik_arg(std::string_view islem, std::string_view ad) {
  return std::string(islem) + ": `" + std::string(ad) + "` gerekli";
}

}  // namespace quorvin::kabuk::eklentiler
