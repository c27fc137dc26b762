#pragma once
#include <string_view>

#include "kabuk/kabuk.hpp"

namespace quorvin::lib {

// Ctrl/Meta+Q in the page calls `uygulamadan_cik`; installed once per document.
extern const std::string_view CIKIS_KISAYOLU_BETIGI;

void cikis_kisayolu_kur(kabuk::Pencere& p, const kabuk::SayfaYukleme& olay);

}  // namespace quorvin::lib
