#include "kabuk/eklentiler/guncelleyici/kurulum.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "kabuk/eklentiler/guncelleyici/imza.hpp"

extern char** environ;

namespace quorvin::kabuk::guncelleyici {

namespace fs = std::filesystem;

namespace {

// The system error in the words the interface sorts by; nothing else of it is shown.
std::string sistem_hatasi(int hata) {
  switch (hata) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return " (permission denied)";
    case ENOSPC:
    case EDQUOT:
      return " (no space)";
    default:
      return "";
  }
}

std::string yazma_hatasi(int hata) { return "guncelleme dosyasi yazilamadi" + sistem_hatasi(hata); }
std::string kurulum_hatasi(int hata) { return "guncelleme kurulamadi" + sistem_hatasi(hata); }

}  // namespace

IndirilenPaket paketi_indir(const Guncelleme& guncelleme, std::string_view anahtar_ayari, const fs::path& hedef,
                            const OlayDinleyici& olay, const IndirmeAyarlari& ayarlar) {
  AnahtarCozumu anahtar = acik_anahtari_coz(anahtar_ayari);
  if (!anahtar.anahtar) return {{}, "imza dogrulanamadi: " + anahtar.hata};

  // The download lands beside the target, so that the install is a rename. Close-on-exec:
  // no child started meanwhile may keep it open for writing, or it could not be run.
  std::string sablon = (hedef.parent_path() / ".quorvin-guncelleme-XXXXXX").string();
  int fd = ::mkostemp(sablon.data(), O_CLOEXEC);
  if (fd < 0) return {{}, yazma_hatasi(errno)};
  const fs::path gecici = sablon;
  auto vazgec = [&](std::string hata) {
    ::unlink(gecici.c_str());
    return IndirilenPaket{{}, std::move(hata)};
  };

  int yazma_hatasi_kodu = 0;
  auto hata = indir(
      guncelleme.adres, ayarlar,
      [&](std::string_view parca) {
        while (!parca.empty()) {
          ssize_t n = ::write(fd, parca.data(), parca.size());
          if (n < 0 && errno == EINTR) continue;
          if (n < 0) {
            yazma_hatasi_kodu = errno ? errno : EIO;
            return false;
          }
          parca.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
      },
      olay);
  if (!hata && !yazma_hatasi_kodu && ::fsync(fd) != 0) yazma_hatasi_kodu = errno;
  if (::close(fd) != 0 && !yazma_hatasi_kodu && !hata) yazma_hatasi_kodu = errno;
  if (yazma_hatasi_kodu) return vazgec(yazma_hatasi(yazma_hatasi_kodu));
  if (hata) return vazgec(*hata);

  ImzaSonucu imza = dosya_imzasini_dogrula(*anahtar.anahtar, gecici, guncelleme.imza);
  if (!imza.gecerli) return vazgec(imza.hata);
  return {gecici, {}};
}

std::optional<std::string> baslatma_dene(const fs::path& program, std::chrono::milliseconds sure, std::string* cikti) {
  const std::string yol = program.string();
  const std::string bayrak(SURUM_BAYRAGI);
  char* argv[] = {const_cast<char*>(yol.c_str()), const_cast<char*>(bayrak.c_str()), nullptr};

  // Its standard output comes back through a pipe that only the reader here holds open.
  int boru[2];
  if (::pipe2(boru, O_CLOEXEC) != 0) return "guncelleme kurulamadi: yeni surum denenemedi";
  ::fcntl(boru[0], F_SETFL, O_NONBLOCK);
  posix_spawn_file_actions_t eylemler;
  posix_spawn_file_actions_init(&eylemler);
  posix_spawn_file_actions_addopen(&eylemler, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&eylemler, boru[1], 1);
  posix_spawn_file_actions_addopen(&eylemler, 2, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t nitelik;
  posix_spawnattr_init(&nitelik);
  // Its own process group, so that a hanging trial is ended with whatever it started.
  posix_spawnattr_setflags(&nitelik, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&nitelik, 0);
  pid_t pid = 0;
  int hata = ::posix_spawn(&pid, yol.c_str(), &eylemler, &nitelik, argv, environ);
  posix_spawn_file_actions_destroy(&eylemler);
  posix_spawnattr_destroy(&nitelik);
  ::close(boru[1]);
  int okunan = boru[0];
  auto kapat = [&] {
    if (okunan >= 0) ::close(okunan);
    okunan = -1;
  };
  if (hata != 0) {
    kapat();
    return "guncelleme kurulamadi: yeni surum baslatilamadi";
  }

  // Takes what is in the pipe now: the first CIKTI_AZAMI_BAYT + 1 bytes are kept, the rest
  // is read and dropped, so that a chatty trial never blocks on a full pipe.
  std::string yazilan;
  auto oku = [&] {
    char tampon[4096];
    for (int tur = 0; tur < 64 && okunan >= 0; ++tur) {
      ssize_t n = ::read(okunan, tampon, sizeof tampon);
      if (n < 0 && errno == EINTR) continue;
      if (n == 0) kapat();
      if (n <= 0) return;
      std::size_t yer = CIKTI_AZAMI_BAYT + 1 - std::min(yazilan.size(), CIKTI_AZAMI_BAYT + 1);
      yazilan.append(tampon, std::min(static_cast<std::size_t>(n), yer));
    }
  };

  const auto son = std::chrono::steady_clock::now() + sure;
  int durum = 0;
  for (;;) {
    pid_t r = ::waitpid(pid, &durum, WNOHANG);
    if (r == pid) break;
    if (r < 0 && errno != EINTR) {
      kapat();
      return "guncelleme kurulamadi: yeni surum denenemedi";
    }
    if (std::chrono::steady_clock::now() >= son) {
      ::kill(-pid, SIGKILL);
      ::kill(pid, SIGKILL);
      while (::waitpid(pid, &durum, 0) < 0 && errno == EINTR) {
      }
      kapat();
      return "guncelleme kurulamadi: yeni surum denemede kapanmadi";
    }
    pollfd p{okunan, POLLIN, 0};
    ::poll(&p, 1, 20);
    oku();
  }
  // What it wrote before it exited; a child of it that keeps the pipe open is not waited for.
  oku();
  kapat();
  if (WIFEXITED(durum) && WEXITSTATUS(durum) == 0) {
    if (cikti) *cikti = std::move(yazilan);
    return std::nullopt;
  }
  // 127/126: the shell's "not found" and "cannot execute", e.g. a missing interpreter.
  return "guncelleme kurulamadi: yeni surum denemede calismadi";
}

std::optional<std::string> surum_denetle(std::string_view cikti, std::string_view beklenen, std::string_view mevcut) {
  if (!daha_yeni_mi(beklenen, mevcut)) return "imza dogrulanamadi: paket calisan surumden yeni degil";
  // One line, as the program prints it; a carriage return before the line end is allowed.
  if (cikti.ends_with('\n')) cikti.remove_suffix(1);
  if (cikti.ends_with('\r')) cikti.remove_suffix(1);
  if (cikti != beklenen) return "imza dogrulanamadi: paketin surumu yayinlanan surum degil";
  return std::nullopt;
}

std::optional<std::string> paketi_yerlestir(const fs::path& paket, const fs::path& hedef, std::string_view beklenen,
                                            std::string_view mevcut, std::chrono::milliseconds deneme) {
  auto vazgec = [&](std::string hata) {
    ::unlink(paket.c_str());
    return std::optional<std::string>(std::move(hata));
  };
  if (::chmod(paket.c_str(), 0755) != 0) return vazgec(kurulum_hatasi(errno));
  std::string cikti;
  if (auto hata = baslatma_dene(paket, deneme, &cikti)) return vazgec(*hata);
  if (auto hata = surum_denetle(cikti, beklenen, mevcut)) return vazgec(*hata);
  if (auto hata = yurutulebilir_degistir(paket, hedef)) return vazgec(*hata);
  return std::nullopt;
}

std::optional<std::string> guncellemeyi_kur(const Guncelleme& guncelleme, std::string_view mevcut,
                                            std::string_view anahtar_ayari, const fs::path& hedef,
                                            const OlayDinleyici& olay, const IndirmeAyarlari& ayarlar,
                                            std::chrono::milliseconds deneme) {
  IndirilenPaket paket = paketi_indir(guncelleme, anahtar_ayari, hedef, olay, ayarlar);
  if (paket.yol.empty()) return paket.hata;
  return paketi_yerlestir(paket.yol, hedef, guncelleme.surum, mevcut, deneme);
}

std::optional<std::string> yurutulebilir_degistir(const fs::path& yeni, const fs::path& hedef) {
  if (::chmod(yeni.c_str(), 0755) != 0) return kurulum_hatasi(errno);
  if (::rename(yeni.c_str(), hedef.c_str()) != 0) return kurulum_hatasi(errno);
  // Make the rename itself durable.
  int dizin =
      ::open(hedef.parent_path().empty() ? "." : hedef.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dizin >= 0) {
    ::fsync(dizin);
    ::close(dizin);
  }
  return std::nullopt;
}

}  // namespace quorvin::kabuk::guncelleyici
