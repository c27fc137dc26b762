// libFuzzer target: the tray's reading of the /api/prices answer, raw and after decoding.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tepsi/fiyat_yaniti.hpp"
#include "tepsi/metin_kodlama.hpp"
#include "tepsi/metinler.hpp"

using namespace quorvin::tepsi;

namespace {

// Feeds input to the price parser and aborts, which libFuzzer records as a crash, when a result
// breaks its rules. The parser must give either prices or an error text, never both. The prices
// must be non-empty, finite and for symbols listed in ENSTRUMANLAR, and the row text of a priced
// symbol must not read as missing data.
void denetle(std::string_view govde) {
  FiyatYanitiSonucu sonuc = fiyat_yanitini_coz(govde);
  if (!sonuc.fiyatlar) {
    if (sonuc.hata.empty()) std::abort();
    return;
  }
  if (sonuc.fiyatlar->empty() || !sonuc.hata.empty()) std::abort();
  FiyatDurumu durum{*sonuc.fiyatlar, true, false};
  for (const auto& [sembol, girdi] : *sonuc.fiyatlar) {
    bool tanidik = false;
    for (const Enstruman& satir : ENSTRUMANLAR) tanidik |= satir.sembol == sembol;
    if (!tanidik || !std::isfinite(girdi.fiyat)) std::abort();
    if (girdi.degisim && !std::isfinite(*girdi.degisim)) std::abort();
  }
  for (const Enstruman& satir : ENSTRUMANLAR)
    if (fiyat_satiri(satir, durum).find("veri yok") != std::string::npos &&
        sonuc.fiyatlar->count(std::string(satir.sembol)))
      std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
  std::string_view girdi(reinterpret_cast<const char*>(veri), boyut);
  denetle(girdi);
  // The loop hands the parser text decoded by the answer's charset.
  constexpr std::string_view turler[] = {"application/json", "application/json; charset=utf-16",
                                         "text/plain; charset=ISO-8859-9",
                                         "application/json; charset=\"windows-1252\""};
  // The length picks the charset, so a saved input replays the same way: 6 bytes give 6 % 4 = 2,
  // the ISO-8859-9 entry.
  std::string_view tur = turler[boyut % std::size(turler)];
  denetle(govdeyi_coz(girdi, tur));
  return 0;
}
