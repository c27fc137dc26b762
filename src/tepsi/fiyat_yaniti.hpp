#pragma once
// Reading the answer of /api/prices.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "tepsi/fiyat_durumu.hpp"

namespace quorvin::tepsi {

// A JSON number, or a text with "," or "." as decimal sign; finite values only.
std::optional<double> sayi_coz(const nlohmann::json& deger);

struct FiyatYanitiSonucu {
  std::optional<FiyatHaritasi> fiyatlar;  // at least one entry when set
  std::string hata;                       // set when `fiyatlar` is not
};

// Looks up each row of ENSTRUMANLAR under `prices` by its exact symbol.
FiyatYanitiSonucu fiyat_yanitini_coz(std::string_view govde);

}  // namespace quorvin::tepsi
