/*
 * Stores the notification identity as files: the icon, and a desktop entry named after the id.
 * anahtar_ac loads Name and Icon from an existing entry into degerler_, each deger_yaz changes one
 * of them and rewrites the whole file, and anahtar_kapat forgets the state. deger_yaz therefore
 * fails unless an entry is open. System failures come back as text made from errno or an
 * error_code.
 */
#include "kimlik/linux_platformu.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace quorvin::kimlik {

namespace fs = std::filesystem;

namespace {

std::string sistem_hatasi() { return std::strerror(errno); }

// Writes all bytes to an open descriptor; the error text, or nothing.
std::optional<std::string> tamamen_yaz(int fd, const void* veri, std::size_t boyut) {
  const char* p = static_cast<const char*>(veri);
  while (boyut > 0) {
    ssize_t n = ::write(fd, p, boyut);
    if (n < 0) {
      // An interrupted call wrote nothing, so the same bytes are tried again. A short write
      // instead moves p on by n, and the loop sends the rest.
      if (errno == EINTR) continue;
      return sistem_hatasi();
    }
    p += n;
    boyut -= static_cast<std::size_t>(n);
  }
  return std::nullopt;
}

std::string kacisla(std::string_view deger) {
  std::string cikti;
  for (char c : deger) {
    switch (c) {
      case '\\':
        cikti += "\\\\";
        break;
      case '\n':
        cikti += "\\n";
        break;
      case '\t':
        cikti += "\\t";
        break;
      case '\r':
        cikti += "\\r";
        break;
      default:
        cikti += c;
    }
  }
  // Only a leading space needs this, since readers drop blanks after the equals sign. It runs
  // after the loop so that its own backslash is not doubled: a value of space, A, \, B becomes
  // \sA\\B.
  if (!cikti.empty() && cikti.front() == ' ') cikti.replace(0, 1, "\\s");
  return cikti;
}

std::string kacis_coz(std::string_view deger) {
  std::string cikti;
  for (std::size_t i = 0; i < deger.size(); ++i) {
    // Pairs are taken left to right, so an escaped backslash followed by n stays a backslash and
    // an n. A lone backslash at the end is kept, as are unknown pairs.
    if (deger[i] != '\\' || i + 1 == deger.size()) {
      cikti += deger[i];
      continue;
    }
    switch (deger[++i]) {
      case 's':
        cikti += ' ';
        break;
      case 'n':
        cikti += '\n';
        break;
      case 't':
        cikti += '\t';
        break;
      case 'r':
        cikti += '\r';
        break;
      case '\\':
        cikti += '\\';
        break;
      default:
        cikti += '\\';
        cikti += deger[i];
    }
  }
  return cikti;
}

// One argument of an Exec line: quoted, with the characters that need it escaped.
std::string exec_argumani(const std::string& yol) {
  std::string cikti = "\"";
  for (char c : yol) {
    // The path /opt/a$b% becomes "/opt/a\$b%%"; the percent sign is doubled because Exec uses it
    // to start field codes.
    if (c == '"' || c == '`' || c == '$' || c == '\\') cikti += '\\';
    if (c == '%') cikti += '%';
    cikti += c;
  }
  return cikti + "\"";
}

}  // namespace

KimlikPlatformu::Dizin xdg_veri_dizini() {
  // An empty XDG_DATA_HOME is not an absolute path either, so it falls through to HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) return {fs::path(xdg), {}};
  const char* ev = std::getenv("HOME");
  if (!ev || !*ev) return {std::nullopt, "HOME tanimli degil"};
  return {fs::path(ev) / ".local" / "share", {}};
}

LinuxKimlikPlatformu::LinuxKimlikPlatformu(std::string kimlik, Ayarlar ayarlar)
    : kimlik_(std::move(kimlik)), ayarlar_(std::move(ayarlar)) {
  // Only an unset path is filled in; an empty one stays and means no Exec line. If the link cannot
  // be read the path stays unset, with the same effect.
  if (!ayarlar_.calistirilabilir) {
    std::error_code hata;
    fs::path yol = fs::read_symlink("/proc/self/exe", hata);
    if (!hata) ayarlar_.calistirilabilir = yol;
  }
}

KimlikPlatformu::Dizin LinuxKimlikPlatformu::yerel_veri_dizini() {
  if (ayarlar_.veri_dizini) return ayarlar_.veri_dizini();
  Dizin kok = xdg_veri_dizini();
  if (kok.yol) *kok.yol /= kimlik_;
  return kok;
}

std::optional<std::string> LinuxKimlikPlatformu::dizin_olustur(const fs::path& yol) {
  std::error_code hata;
  fs::create_directories(yol, hata);
  if (hata) return hata.message();
  return std::nullopt;
}

std::optional<std::uintmax_t> LinuxKimlikPlatformu::dosya_boyutu(const fs::path& yol) {
  std::error_code hata;
  std::uintmax_t boyut = fs::file_size(yol, hata);
  if (hata) return std::nullopt;
  return boyut;
}

std::optional<std::string> LinuxKimlikPlatformu::dosya_yaz(const fs::path& yol, std::span<const std::uint8_t> veri) {
  int fd = ::open(yol.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return sistem_hatasi();
  auto hata = tamamen_yaz(fd, veri.data(), veri.size());
  if (::close(fd) != 0 && !hata) hata = sistem_hatasi();
  return hata;
}

std::optional<std::string> LinuxKimlikPlatformu::anahtar_ac(const std::string& kimlik) {
  // The id becomes a file name, so a slash must not lead to another folder, nor a leading dot hide
  // the file.
  if (kimlik.empty() || kimlik.find('/') != std::string::npos || kimlik[0] == '.') return "gecersiz kimlik: " + kimlik;
  fs::path dizin;
  if (ayarlar_.uygulamalar_dizini) {
    dizin = *ayarlar_.uygulamalar_dizini;
  } else {
    Dizin kok = xdg_veri_dizini();
    if (!kok.yol) return kok.hata;
    dizin = *kok.yol / "applications";
  }
  if (auto hata = dizin_olustur(dizin)) return hata;

  // Keep what an earlier start registered, so a value already set stays set.
  fs::path girdi = dizin / (kimlik + ".desktop");
  degerler_.clear();
  std::ifstream okuyucu(girdi);
  for (std::string satir; std::getline(okuyucu, satir);) {
    for (const char* anahtar : {"Name", "Icon"}) {
      std::string onek = std::string(anahtar) + "=";
      // Unescaped here because masaustu_girdisi escapes again on writing; otherwise backslashes
      // would double at each start. Other lines of the old file are not carried over.
      if (satir.starts_with(onek)) degerler_[anahtar] = kacis_coz(satir.substr(onek.size()));
    }
  }
  if (ayarlar_.calistirilabilir && !ayarlar_.calistirilabilir->empty())
    degerler_["Exec"] = exec_argumani(ayarlar_.calistirilabilir->string());
  acik_girdi_ = girdi;
  return std::nullopt;
}

std::optional<std::string> LinuxKimlikPlatformu::deger_yaz(const std::string& ad, const std::string& veri) {
  if (!acik_girdi_) return "anahtar acik degil";
  if (ad == "DisplayName")
    degerler_["Name"] = veri;
  else if (ad == "IconUri")
    degerler_["Icon"] = veri;
  else
    return "bilinmeyen deger: " + ad;

  std::string metin = masaustu_girdisi(degerler_);
  fs::path gecici = *acik_girdi_;
  gecici += ".yeni";
  int fd = ::open(gecici.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return sistem_hatasi();
  auto hata = tamamen_yaz(fd, metin.data(), metin.size());
  // The data must reach the disk before the rename, or a crash could leave the entry's name on an
  // incomplete file. The temporary file sits in the same folder because rename cannot cross file
  // systems.
  if (!hata && ::fsync(fd) != 0) hata = sistem_hatasi();
  if (::close(fd) != 0 && !hata) hata = sistem_hatasi();
  if (!hata && ::rename(gecici.c_str(), acik_girdi_->c_str()) != 0) hata = sistem_hatasi();
  if (hata) ::unlink(gecici.c_str());
  return hata;
}

void LinuxKimlikPlatformu::anahtar_kapat() {
  acik_girdi_.reset();
  degerler_.clear();
}

std::string LinuxKimlikPlatformu::masaustu_girdisi(const std::map<std::string, std::string>& degerler) {
  std::ostringstream metin;
  metin << "[Desktop Entry]\nType=Application\n";
  for (const char* anahtar : {"Name", "Icon"})
    if (auto d = degerler.find(anahtar); d != degerler.end()) metin << anahtar << '=' << kacisla(d->second) << '\n';
  // This is a second layer of escaping: the \$ made by exec_argumani is written as \\$, and a
  // reader undoes the two layers in reverse order.
  if (auto d = degerler.find("Exec"); d != degerler.end()) metin << "Exec=" << kacisla(d->second) << '\n';
  metin << "NoDisplay=true\n";
  return metin.str();
}

}  // namespace quorvin::kimlik
