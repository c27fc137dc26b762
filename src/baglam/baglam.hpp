#pragma once
#include <string>
#include <string_view>

#include "kabuk/baglam.hpp"

namespace quorvin::baglam {

// The whole application context, as one value.
kabuk::Baglam baglam_olustur();

// The content-security policy for the given service and stream origins.
std::string guvenlik_politikasi(std::string_view api_koku, std::string_view akis_koku);

// The permission table of window `main` with its HTTP and opener scopes.
kabuk::IzinTablosu izin_tablosu(std::string_view api_koku);

// "scheme://host[:port]" of an address; empty when it has none.
std::string koken(std::string_view adres);

}  // namespace quorvin::baglam
