/*
 * Replaces files through a temporary sibling whose name carries the writer's process id, and reads
 * files and creates folders. The id lets yarim_yazimlari_sil tell a leftover from a write still
 * going on in another process, so atomik_yaz and gecici_dosya_sahibi must agree on the name
 * format.
 */
#include "kabuk/dosya.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

namespace quorvin::kabuk {

namespace {

constexpr std::string_view kGeciciEki = ".yaziliyor-";

// The writer's process id of a temporary file name, if it is one.
std::optional<pid_t> gecici_dosya_sahibi(const std::string& ad) {
  auto konum = ad.rfind(kGeciciEki);
  if (konum == std::string::npos || konum == 0) return std::nullopt;
  std::string_view sayi = std::string_view(ad).substr(konum + kGeciciEki.size());
  // Nine digits at most keep the sum below within a 32-bit pid_t: 999999999 is under 2147483647,
  // while ten digits could overflow.
  if (sayi.empty() || sayi.size() > 9) return std::nullopt;
  pid_t pid = 0;
  for (char c : sayi) {
    if (c < '0' || c > '9') return std::nullopt;
    pid = pid * 10 + (c - '0');
  }
  return pid;
}

// Signal 0 delivers nothing and only tests that the process exists; EPERM means it exists but
// belongs to someone else. Zero and negative ids address process groups, hence the early exit.
bool surec_yasiyor(pid_t pid) {
  if (pid <= 0) return false;
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

Hata atomik_yaz(const std::string& yol, const std::string& icerik) {
  std::string gecici = yol + std::string(kGeciciEki) + std::to_string(::getpid());
  int fd = ::open(gecici.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return std::string(std::strerror(errno));
  const char* p = icerik.data();
  std::size_t kalan = icerik.size();
  while (kalan > 0) {
    // write may take only part of the data, so the loop moves on by `n` and tries again.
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
  // The data must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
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

int yarim_yazimlari_sil(const std::string& klasor, bool alt_klasorler) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Paths are gathered first and removed after the walk, so the folder does not change under the
  // iterator.
  std::vector<fs::path> silinecek;
  auto bak = [&](const fs::directory_entry& g) {
    std::error_code e;
    if (!g.is_regular_file(e) || g.is_symlink(e)) return;
    // A file with this process's own id counts as a leftover too, from an earlier process that had
    // the same id. The cleanup must therefore not overlap with an atomik_yaz in this process.
    auto pid = gecici_dosya_sahibi(g.path().filename().string());
    // A live writer other than this process may still rename its file into place.
    if (pid && (*pid == ::getpid() || !surec_yasiyor(*pid))) silinecek.push_back(g.path());
  };
  if (alt_klasorler) {
    for (fs::recursive_directory_iterator it(klasor, fs::directory_options::skip_permission_denied, ec), son;
         !ec && it != son; it.increment(ec))
      bak(*it);
  } else {
    for (fs::directory_iterator it(klasor, ec), son; !ec && it != son; it.increment(ec)) bak(*it);
  }
  int n = 0;
  for (const auto& y : silinecek)
    if (fs::remove(y, ec)) ++n;
  return n;
}

}  // namespace quorvin::kabuk
