#include "kabuk/eklentiler/guncelleyici/kurulum.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "kabuk/eklentiler/guncelleyici/imza.hpp"

namespace quorvin::kabuk::guncelleyici {

namespace fs = std::filesystem;

namespace {

std::string sistem_hatasi() { return std::strerror(errno); }

}  // namespace

std::optional<std::string> guncellemeyi_kur(const Guncelleme& guncelleme,
                                            std::string_view anahtar_ayari, const fs::path& hedef,
                                            const OlayDinleyici& olay,
                                            const IndirmeAyarlari& ayarlar) {
    AnahtarCozumu anahtar = acik_anahtari_coz(anahtar_ayari);
    if (!anahtar.anahtar) return "imza dogrulanamadi: " + anahtar.hata;

    // The download lands beside the target, so that the install is a rename.
    std::string sablon = (hedef.parent_path() / ".quorvin-guncelleme-XXXXXX").string();
    int fd = ::mkstemp(sablon.data());
    if (fd < 0) return "guncelleme dosyasi yazilamadi: " + sistem_hatasi();
    const fs::path gecici = sablon;
    auto temizle = [&] { ::unlink(gecici.c_str()); };

    std::optional<std::string> yazma_hatasi;
    auto hata = indir(guncelleme.adres, ayarlar, [&](std::string_view parca) {
        while (!parca.empty()) {
            ssize_t n = ::write(fd, parca.data(), parca.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                yazma_hatasi = sistem_hatasi();
                return false;
            }
            parca.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }, olay);
    if (!hata && ::fsync(fd) != 0) yazma_hatasi = sistem_hatasi();
    if (::close(fd) != 0 && !yazma_hatasi) yazma_hatasi = sistem_hatasi();
    if (yazma_hatasi) {
        temizle();
        return "guncelleme dosyasi yazilamadi: " + *yazma_hatasi;
    }
    if (hata) {
        temizle();
        return hata;
    }

    ImzaSonucu imza = dosya_imzasini_dogrula(*anahtar.anahtar, gecici, guncelleme.imza);
    if (!imza.gecerli) {
        temizle();
        return imza.hata;
    }
    if (auto degistirme = yurutulebilir_degistir(gecici, hedef)) {
        temizle();
        return degistirme;
    }
    return std::nullopt;
}

std::optional<std::string> yurutulebilir_degistir(const fs::path& yeni, const fs::path& hedef) {
    if (::chmod(yeni.c_str(), 0755) != 0) return "guncelleme kurulamadi: " + sistem_hatasi();
    if (::rename(yeni.c_str(), hedef.c_str()) != 0)
        return "guncelleme kurulamadi: " + sistem_hatasi();
    // Make the rename itself durable.
    int dizin = ::open(hedef.parent_path().empty() ? "." : hedef.parent_path().c_str(),
                       O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dizin >= 0) {
        ::fsync(dizin);
        ::close(dizin);
    }
    return std::nullopt;
}

}  // namespace quorvin::kabuk::guncelleyici
