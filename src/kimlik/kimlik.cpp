/*
 * Gives the process its application id and registers the name and icon that belong to it. System
 * access goes through the ata callback and KimlikPlatformu, and the failures they report end as
 * lines on hata_akisi instead of being returned to the caller. A record that was opened is closed
 * again whether or not its values could be written.
 */
#include "kimlik/kimlik.hpp"

#include "kabuk/metin.hpp"

#include <cstdio>
#include <ostream>

namespace quorvin::kimlik {

namespace {

bool gecerli_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    auto d = kabuk::utf8_dizi(s, i);
    if (!d.gecerli) return false;
    i += d.uzunluk;
  }
  return true;
}

}  // namespace

void aumid_ata(std::string_view kimlik, const KimlikAtayici& ata, std::ostream& hata_akisi) {
  if (kimlik.empty()) {
    hata_akisi << "[kimlik] identifier bos \u2014 AppUserModelID atamasi atlandi\n";
    return;
  }
  std::int32_t sonuc = ata(std::string(kimlik));
  if (sonuc < 0) {
    char onaltilik[9];
    // The cast keeps the bit pattern: -2147467259 prints as 80004005, eight digits that fill the
    // buffer together with the terminator.
    std::snprintf(onaltilik, sizeof onaltilik, "%08X", static_cast<std::uint32_t>(sonuc));
    hata_akisi << "[kimlik] AppUserModelID atanamadi (HRESULT 0x" << onaltilik << ")\n";
  }
}

void bildirim_kimligi_kaydet(const KimlikAyarlari& ayarlar, KimlikPlatformu& platform, std::ostream& hata_akisi) {
  auto bildir = [&](const std::string& mesaj) {
    hata_akisi << "[kimlik] bildirim kimligi kaydedilemedi: " << mesaj << '\n';
  };

  if (ayarlar.kimlik.empty()) return;

  KimlikPlatformu::Dizin dizin = platform.yerel_veri_dizini();
  if (!dizin.yol) return bildir("yerel veri dizini bulunamadi: " + dizin.hata);

  if (auto hata = platform.dizin_olustur(*dizin.yol)) return bildir("dizin olusturulamadi: " + *hata);

  std::filesystem::path ikon_yolu = *dizin.yol / IKON_DOSYA_ADI;
  // An unknown size is an empty optional, which differs from every number, so a missing file is
  // written too.
  if (platform.dosya_boyutu(ikon_yolu) != BILDIRIM_IKONU.size()) {
    if (auto hata = platform.dosya_yaz(ikon_yolu, BILDIRIM_IKONU)) return bildir("ikon yazilamadi: " + *hata);
  }

  std::string ikon_metni = ikon_yolu.string();
  // Checked before the record is opened, so this exit leaves nothing to close.
  if (!gecerli_utf8(ikon_metni)) return bildir("ikon yolu metne cevrilemedi");

  if (auto hata = platform.anahtar_ac(ayarlar.kimlik)) return bildir("anahtar acilamadi: " + *hata);
  std::optional<std::string> mesaj;
  if (auto hata = platform.deger_yaz("DisplayName", ayarlar.gorunen_ad))
    mesaj = "DisplayName yazilamadi: " + *hata;
  else if (auto hata2 = platform.deger_yaz("IconUri", ikon_metni))
    mesaj = "IconUri yazilamadi: " + *hata2;
  platform.anahtar_kapat();
  if (mesaj) bildir(*mesaj);
}

}  // namespace quorvin::kimlik
