/*
 * Starts the application and returns its exit code. run builds the context on a separate thread,
 * sets the application id, assembles the shell from plugins and hooks, and then stays in its main
 * loop. kurulum_kancasi, handed to the shell as its setup hook, registers the notification
 * identity and installs the tray. Failure to build the context or the shell returns 101 before the
 * loop starts.
 */
#include "lib/calistir.hpp"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>

#include <iostream>

#include "kabuk/eklentiler/eklentiler.hpp"
#include "kimlik/kimlik.hpp"
#include "kimlik/linux_platformu.hpp"
#include "lib/komutlar.hpp"
#include "lib/pencere.hpp"
#include "tepsi/tepsi_kabuk.hpp"

namespace quorvin::lib {

namespace {

constexpr std::size_t kBaglamYigini = 8 * 1024 * 1024;

// The thread works on this record through a bare pointer into the stack frame of baglam_olustur,
// which stays valid because that function joins the thread before it returns.
struct BaglamIsi {
  const std::function<kabuk::Baglam()>* kurucu;
  std::optional<kabuk::Baglam> sonuc;
  std::string hata;
};

void* baglam_is_parcacigi(void* arg) {
  auto* is = static_cast<BaglamIsi*>(arg);
  // An exception that left the thread function would terminate the process, so it is turned into
  // text for the joining thread to print.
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
  // Linux takes at most 15 characters plus the terminator. This name has exactly 15; a longer one
  // would not be set.
  pthread_setname_np(t, "uretilen-baglam");
  pthread_join(t, nullptr);
  if (!is.sonuc) {
    std::fprintf(stderr, "uretilen baglam olusturulurken basarisiz oldu: %s\n", is.hata.c_str());
    return std::nullopt;
  }
  return std::move(is.sonuc);
}

}  // namespace

kabuk::Hata kurulum_kancasi(kabuk::Uygulama& u) {
  const kabuk::Kimlik& k = u.baglam().kimlik;
  // The local data folder is the shell's; the rest is the freedesktop registration.
  kimlik::LinuxKimlikPlatformu::Ayarlar ayarlar;
  ayarlar.veri_dizini = [&u]() -> kimlik::KimlikPlatformu::Dizin {
    auto d = u.yerel_veri_dizini();
    if (!d) return {std::nullopt, d.hata_metni()};
    return {std::filesystem::path(*d), {}};
  };
  // Without this folder the option stays unset, and the registration looks up the XDG path itself.
  if (auto taban = u.platform().dizin(kabuk::DizinTuru::YerelVeri))
    ayarlar.uygulamalar_dizini = std::filesystem::path(*taban) / "applications";
  kimlik::LinuxKimlikPlatformu platform(k.tanimlayici, std::move(ayarlar));
  // Trouble here is only printed, whereas a failed tray setup is returned as an error.
  kimlik::bildirim_kimligi_kaydet({k.tanimlayici, k.urun_adi}, platform, std::cerr);

  tepsi::TepsiBaglantilari b;
  b.pencereyi_goster = pencereyi_goster;
  b.cikis = cikis_adimi;
  b.koken = u.baglam().servis_koku;
  if (kabuk::Hata h = tepsi::tepsi_kur(u, std::move(b))) return "tepsi kurulamadi: " + *h;
  return {};
}

int run(kabuk::Platform& platform, const CalistirmaAyari& ayar) {
  auto baglam = baglam_olustur(ayar.baglam_kurucu);
  if (!baglam) return 101;

  // The code the callback reports is negative as an int32_t, so aumid_ata takes it as a failure
  // and prints 80004005.
  kimlik::aumid_ata(
      baglam->kimlik.tanimlayici,
      [&platform](const std::string& kimlik) -> std::int32_t {
        // A failure has no status code of its own here: report E_FAIL.
        return platform.uygulama_kimligi_ata(kimlik) ? static_cast<std::int32_t>(0x80004005u) : 0;
      },
      std::cerr);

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
  kurucu.kurulum(kurulum_kancasi)
      .pencere_olayi(pencere_olayi)
      .sayfa_yuklendi(sayfa_yuklendi)
      .komut_isleyici(komut_isleyici);
  kabuk::KabukAyari kabuk_ayari{ayar.otomasyon};
  // Benchmarks shorten how long unread answer bodies wait; the program keeps the default.
  if (const char* sn = std::getenv("QUORVIN_GOVDE_OMRU_SN"); sn && std::atoi(sn) > 0)
    kabuk_ayari.govde_omru = std::chrono::seconds(std::atoi(sn));
  // A variable of "90" has set 90 seconds by now; zero, negative numbers and text that does not
  // begin with a number leave the default.
  kurucu.ayar(kabuk_ayari);

  auto kabuk = kurucu.kur(std::move(*baglam), platform);
  if (!kabuk) {
    std::fprintf(stderr, "Uygulama baslatilamadi: %s\n", kabuk.hata_metni().c_str());
    return 101;
  }
  int kod = (*kabuk)->calistir();
  // Called while the shell object still exists, and not at all when startup ended with 101.
  if (ayar.dongu_bitti) ayar.dongu_bitti(kod);
  return kod;
}

}  // namespace quorvin::lib
