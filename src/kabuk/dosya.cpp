#include "kabuk/dosya.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorvin::kabuk {

Hata atomik_yaz(const std::string& yol, const std::string& icerik) {
  std::string gecici = yol + ".yaziliyor-" + std::to_string(::getpid());
  int fd = ::open(gecici.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return std::string(std::strerror(errno));
  const char* p = icerik.data();
  std::size_t kalan = icerik.size();
  while (kalan > 0) {
    ssize_t n = ::write(fd, p, kalan);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::string hata = std::strerror(errno);
      ::close(fd);
      ::unlink(gecici.c_str());
      return hata;
    }
    p += n;
    kalan -= static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    std::string hata = std::strerror(errno);
    ::unlink(gecici.c_str());
    return hata;
  }
  if (::rename(gecici.c_str(), yol.c_str()) != 0) {
    std::string hata = std::strerror(errno);
    ::unlink(gecici.c_str());
    return hata;
  }
  return {};
}

Sonuc<std::string> dosya_oku(const std::string& yol) {
  std::ifstream f(yol, std::ios::binary);
  if (!f) return Sonuc<std::string>::hata(std::strerror(errno));
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

Hata dizin_olustur(const std::string& yol) {
  std::error_code ec;
  std::filesystem::create_directories(yol, ec);
  if (ec) return ec.message();
  return {};
}

}  // namespace quorvin::kabuk
