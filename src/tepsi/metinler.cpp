/*
 * Formats prices and the connection state as Turkish display text. sayi_bicimle is the base for
 * both numbers in a ticker line, and the tooltip reuses the ticker line of the first instrument,
 * so the menu and tooltip show a price identically.
 */
#include "tepsi/metinler.hpp"

#include <charconv>
#include <cmath>
#include <string_view>

namespace quorvin::tepsi {

namespace {
constexpr std::string_view AYIRAC = " \u00b7 ";
constexpr std::string_view YOK_ISARETI = "\u2014";
}  // namespace

std::string sayi_bicimle(double deger) {
  if (!std::isfinite(deger)) return std::string(YOK_ISARETI);

  // to_chars rounds the exact binary value, ties to even.
  char tampon[400];
  // Even the largest double needs only 309 integer digits plus three characters, so it fits the
  // buffer. The sign is left out here so that grouping sees digits only.
  auto [son, hata] = std::to_chars(std::begin(tampon), std::end(tampon), std::fabs(deger), std::chars_format::fixed, 2);
  if (hata != std::errc{}) return std::string(YOK_ISARETI);
  std::string_view yazi(tampon, static_cast<std::size_t>(son - tampon));

  auto nokta = yazi.find('.');
  std::string_view tam = yazi.substr(0, nokta);
  std::string_view ondalik = nokta == std::string_view::npos ? "00" : yazi.substr(nokta + 1);

  std::string sonuc;
  sonuc.reserve(tam.size() + tam.size() / 3 + 4);
  if (deger < 0) sonuc += '-';
  for (std::size_t i = 0; i < tam.size(); ++i) {
    // Puts a point wherever a multiple of three digits remains: 1234567 gets one before index 1
    // and index 4, giving 1.234.567.
    if (i > 0 && (tam.size() - i) % 3 == 0) sonuc += '.';
    sonuc += tam[i];
  }
  sonuc += ',';
  sonuc += ondalik;
  return sonuc;
}

std::string fiyat_satiri(const Enstruman& satir, const FiyatDurumu& durum) {
  std::string sonuc(satir.etiket);
  auto bulunan = durum.fiyatlar.find(std::string(satir.sembol));
  if (bulunan == durum.fiyatlar.end()) {
    sonuc += AYIRAC;
    sonuc += "veri yok";
    return sonuc;
  }
  const FiyatGirdisi& girdi = bulunan->second;
  sonuc += AYIRAC;
  sonuc += sayi_bicimle(girdi.fiyat);
  sonuc += AYIRAC;
  // A missing or non-finite change shows a dash, while the price itself stays visible.
  if (girdi.degisim && std::isfinite(*girdi.degisim)) {
    double degisim = *girdi.degisim;
    if (degisim > 0) sonuc += '+';
    // The sign goes before the percent mark, so only the magnitude is formatted: -1.5 becomes
    // "-%1,50". Zero gets no sign.
    if (degisim < 0) sonuc += '-';
    sonuc += '%';
    sonuc += sayi_bicimle(std::fabs(degisim));
  } else {
    sonuc += YOK_ISARETI;
  }
  return sonuc;
}

std::string durum_metni(const FiyatDurumu& durum) {
  // Must be tested before the next line, which would also match and hide that old values are still
  // shown.
  if (durum.baglanti_yok && durum.veri_var) return "Bağlantı yok \u00b7 aşağıdakiler son bilinen değerler";
  if (durum.baglanti_yok) return "Bağlantı yok \u00b7 veri alınamadı";
  if (durum.veri_var) return "Fiyatlar " + std::to_string(YENILEME_SN) + " sn'de bir yenilenir";
  return "Veri bekleniyor";
}

std::string ipucu_metni(const FiyatDurumu& durum) {
  return "Quorvin \u00b7 " + fiyat_satiri(ENSTRUMANLAR[0], durum) + " \u00b7 15 dk gecikmeli";
}

}  // namespace quorvin::tepsi
