#pragma once
// The identity on a freedesktop system: the icon in the per-user data folder and a desktop
// entry named after the id ($XDG_DATA_HOME/applications/<id>.desktop) that carries the
// display name (Name) and the icon path (Icon). Notification servers find the entry by the
// application id, which the shell sets as the process's program name.

#include <filesystem>
#include <functional>
#include <map>

#include "kimlik/kimlik.hpp"

namespace quorvin::kimlik {

// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share.
KimlikPlatformu::Dizin xdg_veri_dizini();

class LinuxKimlikPlatformu : public KimlikPlatformu {
 public:
  struct Ayarlar {
    // The application's local data folder; default: xdg_veri_dizini() / id.
    std::function<Dizin()> veri_dizini;
    // Where desktop entries live; default: xdg_veri_dizini() / "applications".
    std::optional<std::filesystem::path> uygulamalar_dizini;
    // Exec line of the entry; default: the running executable; empty: none.
    std::optional<std::filesystem::path> calistirilabilir;
  };

  explicit LinuxKimlikPlatformu(std::string kimlik, Ayarlar ayarlar = {});

  Dizin yerel_veri_dizini() override;
  std::optional<std::string> dizin_olustur(const std::filesystem::path& yol) override;
  std::optional<std::uintmax_t> dosya_boyutu(const std::filesystem::path& yol) override;
  std::optional<std::string> dosya_yaz(const std::filesystem::path& yol, std::span<const std::uint8_t> veri) override;
  // DisplayName is written as Name, IconUri as Icon; each value is saved at once, by an
  // atomic replace of the entry file.
  std::optional<std::string> anahtar_ac(const std::string& kimlik) override;
  std::optional<std::string> deger_yaz(const std::string& ad, const std::string& veri) override;
  void anahtar_kapat() override;

  // The entry's text for the given keys (Name, Icon, Exec); values are escaped.
  static std::string masaustu_girdisi(const std::map<std::string, std::string>& degerler);

 private:
  std::string kimlik_;
  Ayarlar ayarlar_;
  std::optional<std::filesystem::path> acik_girdi_;
  std::map<std::string, std::string> degerler_;
};

}  // namespace quorvin::kimlik
