#pragma once
// Texts the tray shows: ticker lines, the status line and the tooltip.

#include <string>

#include "tepsi/fiyat_durumu.hpp"

namespace quorvin::tepsi {

// Turkish number text with two decimals: 1234.5 -> "1.234,50"; not finite -> "—".
std::string sayi_bicimle(double deger);

// "BIST 100 · 10.234,50 · +%1,23", or "BIST 100 · veri yok" without a held price.
std::string fiyat_satiri(const Enstruman& satir, const FiyatDurumu& durum);

std::string durum_metni(const FiyatDurumu& durum);

// "Quorvin · " + the first row's ticker line + " · 15 dk gecikmeli".
std::string ipucu_metni(const FiyatDurumu& durum);

}  // namespace quorvin::tepsi
