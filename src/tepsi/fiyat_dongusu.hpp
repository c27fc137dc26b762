#pragma once
// The price loop: one pure step per fetch, and a small driver over injected effects.

#include <chrono>
#include <functional>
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

// The loop itself, for a runtime that can block a worker thread. Runs until `uyu` returns
// false. `tepsiyi_guncelle` returns the shell's error text, or nothing on success.
struct DonguBaglantilari {
    std::function<CekimSonucu()> getir;
    std::function<std::optional<std::string>(const FiyatDurumu&)> tepsiyi_guncelle;
    std::function<bool(std::chrono::seconds)> uyu;
    std::function<void(const std::string&)> hata_yaz;
};
void fiyat_dongusu(const DonguBaglantilari& baglantilar);

}  // namespace quorvin::tepsi
