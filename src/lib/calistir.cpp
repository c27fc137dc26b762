#include "lib/calistir.hpp"

#include <pthread.h>

#include <cstdio>
#include <exception>
#include <optional>

#include "kabuk/eklentiler/eklentiler.hpp"
#include "lib/komutlar.hpp"
#include "lib/pencere.hpp"

namespace quorvin::lib {

namespace {

constexpr std::size_t kBaglamYigini = 8 * 1024 * 1024;

struct BaglamIsi {
  const std::function<kabuk::Baglam()>* kurucu;
  std::optional<kabuk::Baglam> sonuc;
  std::string hata;
};

void* baglam_is_parcacigi(void* arg) {
  auto* is = static_cast<BaglamIsi*>(arg);
  try {
    is->sonuc.emplace((*is->kurucu)());
  } catch (const std::exception& e) {
    is->hata = e.what();
  } catch (...) {
    is->hata = "bilinmeyen hata";
  }
  return nullptr;
}

// Builds the context on a thread of its own with an 8 MiB stack and joins it.
std::optional<kabuk::Baglam> baglam_olustur(const std::function<kabuk::Baglam()>& kurucu) {
  BaglamIsi is{&kurucu, std::nullopt, {}};
  pthread_attr_t oz;
  pthread_t t;
  if (pthread_attr_init(&oz) != 0 || pthread_attr_setstacksize(&oz, kBaglamYigini) != 0 ||
      pthread_create(&t, &oz, baglam_is_parcacigi, &is) != 0) {
    std::fprintf(stderr, "unable to create thread with 8MiB stack\n");
    return std::nullopt;
  }
  pthread_attr_destroy(&oz);
  pthread_setname_np(t, "uretilen-baglam");
  pthread_join(t, nullptr);
  if (!is.sonuc) {
    std::fprintf(stderr, "uretilen baglam olusturulurken basarisiz oldu: %s\n", is.hata.c_str());
    return std::nullopt;
  }
  return std::move(is.sonuc);
}

}  // namespace

kabuk::Hata kurulum_kancasi(kabuk::Uygulama&) { return {}; }

int run(kabuk::Platform& platform, const CalistirmaAyari& ayar) {
  auto baglam = baglam_olustur(ayar.baglam_kurucu);
  if (!baglam) return 101;

  if (baglam->kimlik.tanimlayici.empty()) {
    std::fprintf(stderr, "[kimlik] identifier bos — AppUserModelID atamasi atlandi\n");
  } else if (kabuk::Hata h = platform.uygulama_kimligi_ata(baglam->kimlik.tanimlayici)) {
    std::fprintf(stderr, "[kimlik] AppUserModelID atanamadi: %s\n", h->c_str());
  }

  namespace ek = kabuk::eklentiler;
  kabuk::KabukKurucu kurucu;
  kurucu.eklenti(ek::tek_ornek(ikinci_baslatma))
      .eklenti(ek::pencere_durumu())
      .eklenti(ek::kisayol())
      .eklenti(ek::guncelleyici())
      .eklenti(ek::http())
      .eklenti(ek::depo())
      .eklenti(ek::bildirim())
      .eklenti(ek::surec())
      .eklenti(ek::acici());
  kurucu.kurulum(kurulum_kancasi).pencere_olayi(pencere_olayi).sayfa_yuklendi(sayfa_yuklendi).komut_isleyici(komut_isleyici);
  kurucu.ayar({ayar.otomasyon});

  auto kabuk = kurucu.kur(std::move(*baglam), platform);
  if (!kabuk) {
    std::fprintf(stderr, "Uygulama baslatilamadi: %s\n", kabuk.hata_metni().c_str());
    return 101;
  }
  return (*kabuk)->calistir();
}

}  // namespace quorvin::lib
