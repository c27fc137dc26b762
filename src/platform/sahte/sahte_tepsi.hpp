#pragma once
// Headless tray: records every icon, menu and tooltip, and injects clicks.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kabuk/tepsi_platform.hpp"

namespace quorvin::platform::sahte {

class SahteTepsi final : public kabuk::PlatformTepsi {
 public:
  SahteTepsi(const kabuk::TepsiAyari& ayar, kabuk::TepsiDinleyici& dinleyici);

  kabuk::Hata menu_ayarla(const std::vector<kabuk::TepsiGirdisi>& menu) override;
  kabuk::Hata girdi_guncelle(const std::string& id, const std::string& metin, bool etkin) override;
  kabuk::Hata ipucu_ayarla(const std::string& metin) override;

  // A click on the entry as a host delivers it: only enabled entries reach the shell.
  bool tikla(const std::string& id);
  void ikon_olayi(kabuk::TepsiIkonOlayTuru tur, kabuk::TepsiDugmesi dugme);
  const kabuk::TepsiGirdisi* girdi(const std::string& id) const;

  std::string kimlik;
  bool sol_tikta_menu = false;
  std::optional<kabuk::TepsiResmi> ikon;
  std::vector<kabuk::TepsiGirdisi> menu;
  std::string ipucu;
  std::vector<std::vector<kabuk::TepsiGirdisi>> menuler;  // every menu set, the first included
  std::vector<std::string> ipuclari;                      // every tooltip set
  std::string menu_hatasi, ipucu_hatasi;                  // non-empty: that change fails

 private:
  kabuk::TepsiDinleyici& dinleyici_;
};

class SahteTepsiler {
 public:
  kabuk::Sonuc<std::unique_ptr<kabuk::PlatformTepsi>> olustur(const kabuk::TepsiAyari& ayar,
                                                              kabuk::TepsiDinleyici& dinleyici);
  SahteTepsi* bul(const std::string& kimlik) const;

  std::string hata;  // non-empty: building an icon fails with it
  std::vector<SahteTepsi*> tepsiler;
};

}  // namespace quorvin::platform::sahte
