#pragma once
// The price loop's pure step: one fetch result applied to the state. The loop that runs it
// on the shell's runtime is in tepsi_kabuk.cpp.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tepsi/fiyat_durumu.hpp"

namespace quorvin::tepsi {

// One fetch as the HTTP client saw it.
struct HttpYaniti {
  long durum = 0;     // status code
  std::string govde;  // decoded body; not read for a status outside 200..299
};
struct CekimHatasi {
  std::string metin;  // transport failure, time-out or unreadable body
};
using CekimSonucu = std::variant<HttpYaniti, CekimHatasi>;

// The address of one fetch: origin + "/api/prices?symbols=XU100,THYAO,...&exchange=bist".
std::string fiyat_adresi(std::string_view koken);

struct DonguAdimi {
  FiyatDurumu durum;
  std::vector<std::string> hata_satirlari;  // stderr lines, in order
  std::chrono::seconds bekleme{YENILEME_SN};
};

// Applies one fetch result to the state. A failure keeps the held prices.
DonguAdimi fiyat_dongusu_adimi(FiyatDurumu durum, const CekimSonucu& sonuc);

std::string istemci_kurulamadi_satiri(std::string_view hata);
std::string menu_guncellenemedi_satiri(std::string_view hata);

}  // namespace quorvin::tepsi
