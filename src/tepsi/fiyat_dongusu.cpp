/*
 * Builds the fetch address and folds one fetch outcome into the price state, doing no input or
 * output itself. The step takes the state by value and hands it back with error lines and a wait,
 * so the caller must carry the returned state into the next step.
 */
#include "tepsi/fiyat_dongusu.hpp"

#include "tepsi/fiyat_yaniti.hpp"

namespace quorvin::tepsi {

std::string fiyat_adresi(std::string_view koken) {
  std::string adres(koken);
  while (!adres.empty() && adres.back() == '/') adres.pop_back();
  adres += "/api/prices?symbols=";
  for (std::size_t i = 0; i < ENSTRUMANLAR.size(); ++i) {
    if (i > 0) adres += ',';
    adres += ENSTRUMANLAR[i].sembol;
  }
  adres += "&exchange=bist";
  return adres;
}

DonguAdimi fiyat_dongusu_adimi(FiyatDurumu durum, const CekimSonucu& sonuc) {
  std::string hata;
  std::optional<FiyatHaritasi> fiyatlar;
  // A transport failure, a status outside 2xx and an unusable body all end the same way: fiyatlar
  // stays empty and hata holds the reason.
  if (const auto* cekim_hatasi = std::get_if<CekimHatasi>(&sonuc)) {
    hata = cekim_hatasi->metin;
  } else {
    const auto& yanit = std::get<HttpYaniti>(sonuc);
    if (yanit.durum < 200 || yanit.durum > 299) {
      hata = "HTTP " + std::to_string(yanit.durum);
    } else {
      FiyatYanitiSonucu cozum = fiyat_yanitini_coz(yanit.govde);
      fiyatlar = std::move(cozum.fiyatlar);
      hata = std::move(cozum.hata);
    }
  }

  DonguAdimi adim{std::move(durum), {}, std::chrono::seconds(YENILEME_SN)};
  if (fiyatlar) {
    // Merges by symbol: if THYAO is held and the answer has only GARAN, both remain. A replaced
    // entry is replaced whole, so an answer without degisim clears the old one.
    for (auto& [sembol, girdi] : *fiyatlar) adim.durum.fiyatlar[sembol] = girdi;
    adim.durum.veri_var = true;
    adim.durum.baglanti_yok = false;
  } else {
    // veri_var is left alone, so prices from an earlier answer still count as data while the
    // connection is marked down.
    adim.durum.baglanti_yok = true;
    adim.hata_satirlari.push_back("[tepsi] fiyat cekilemedi: " + hata);
  }
  return adim;
}

std::string istemci_kurulamadi_satiri(std::string_view hata) {
  return "[tepsi] HTTP istemcisi kurulamadi: " + std::string(hata);
}

std::string menu_guncellenemedi_satiri(std::string_view hata) {
  return "[tepsi] tepsi menusu guncellenemedi: " + std::string(hata);
}

}  // namespace quorvin::tepsi
