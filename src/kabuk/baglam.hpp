#pragma once
// The application context: the program's whole configuration, built once at start and
// read-only afterwards.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kabuk/izinler.hpp"
#include "kabuk/varliklar.hpp"

namespace quorvin::kabuk {

struct Kimlik {
  std::string urun_adi;
  std::string surum;
  std::string tanimlayici;
  std::string paket_aciklamasi;
  std::string paket_adi;
};

struct Renk {
  std::uint8_t kirmizi = 0, yesil = 0, mavi = 0, alfa = 255;
};

struct PencereAyari {
  std::string etiket;
  std::string baslangic_sayfasi;
  std::string baslik;
  int genislik = 0, yukseklik = 0;
  int en_az_genislik = 0, en_az_yukseklik = 0;
  bool ortala = true;
  bool baslangicta_olustur = true;
  bool koyu_tema = true;
  Renk arka_plan;
  bool yeniden_boyutlanabilir = true;
  bool dekorlu = true;
  bool gorunur = true;
  bool odakli = true;
};

struct GuncelleyiciAyari {
  std::vector<std::string> ucnoktalar;
  std::string acik_anahtar;  // base64 of a minisign public-key file
  std::string kurulum_kipi;
};

struct PaketAyari {
  std::string varlik_klasoru;
  std::string gelistirme_adresi;
  std::vector<std::string> ikonlar;
  std::string lisans;
};

struct Baglam {
  Kimlik kimlik;
  std::vector<PencereAyari> pencereler;
  std::string guvenlik_politikasi;  // content-security policy of every HTML page
  IzinTablosu izinler;
  GuncelleyiciAyari guncelleyici;
  std::string servis_koku;  // origin of the maker's web service (the tray's price fetch)
  PaketAyari paket;
  VarlikTablosu varliklar;
};

}  // namespace quorvin::kabuk
