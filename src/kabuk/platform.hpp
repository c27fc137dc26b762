#pragma once
// What a desktop backend provides to the shell. The program's own code touches it only at
// start, where lib::run hands the backend to the shell and sets the application id.
#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kabuk/baglam.hpp"
#include "kabuk/gizli_depo.hpp"
#include "kabuk/tepsi_platform.hpp"
#include "kabuk/tipler.hpp"

namespace quorvin::kabuk {

struct Geometri {
  int x = 0, y = 0, genislik = 0, yukseklik = 0;
  bool operator==(const Geometri&) const = default;
};

enum class PencereOlayTuru {
  KapatmaIstegi,
  Tasindi,
  Boyutlandi,
  OdakKazandi,
  OdakKaybetti,
};

enum class YuklemeTuru { Basladi, Bitti };

class PlatformPencere {
 public:
  virtual ~PlatformPencere() = default;
  virtual Hata goster() = 0;
  virtual Hata gizle() = 0;
  virtual Hata kucultmeyi_kaldir() = 0;
  virtual Hata odakla() = 0;
  virtual bool gorunur_mu() const = 0;
  virtual bool maksimize_mi() const = 0;
  virtual bool tam_ekran_mi() const = 0;
  virtual bool dekorlu_mu() const = 0;
  virtual Geometri geometri() const = 0;
  virtual void geometri_ayarla(const Geometri& g) = 0;
  virtual void maksimize_et(bool evet) = 0;
  virtual void tam_ekran_yap(bool evet) = 0;
  virtual void dekor_ayarla(bool evet) = 0;
  virtual void betik_calistir(const std::string& betik, std::function<void(Hata)> bitti) = 0;
};

// The reply to one script message: the JSON envelope {"ok":bool,"deger"|"hata":...} and, when
// the envelope names a key in "yaninda", a long UTF-8 text without U+0000 the page puts at
// `deger[yaninda]`.
using IpcYaniti = std::function<void(std::string zarf, std::optional<std::string> yanindaki)>;

// What a backend window reports to the shell; every call arrives on the main thread.
class PencereDinleyici {
 public:
  virtual ~PencereDinleyici() = default;
  // Returns true when the close is vetoed.
  virtual bool kapatma_istegi() = 0;
  virtual void pencere_olayi(PencereOlayTuru tur) = 0;
  virtual void sayfa_yuklemesi(YuklemeTuru tur, const std::string& url) = 0;
  // One script-to-native message from the page the view shows at `kaynak`; `yanit` takes the
  // reply and must be called on the main thread, once.
  virtual void ipc(const std::string& kaynak, const std::string& govde, IpcYaniti yanit) = 0;
  // Whether the main frame may navigate to `url`.
  virtual bool gezinme_izni(const std::string& url) = 0;
  // A request of the application's own scheme.
  virtual Sonuc<VarlikYaniti> sema_istegi(const std::string& yol) = 0;
};

struct WebAyari {
  std::string sema;           // the application's own URI scheme
  std::string koken;          // its origin, "sema://app"
  std::string baslangic_url;  // the start page
  std::string guvenlik_politikasi;
  std::vector<std::string> baslangic_betikleri;  // injected at document start of own pages
  bool otomasyon = false;                        // accept WebDriver automation
};

enum class DizinTuru { Yapilandirma, YerelVeri };

class Platform {
 public:
  virtual ~Platform() = default;
  // The process's application identity (application id / program name).
  virtual Hata uygulama_kimligi_ata(const std::string& kimlik) = 0;
  // True when this process is the running instance; false when another one runs and has
  // been handed this launch.
  virtual Sonuc<bool> tek_ornek(const std::string& kimlik,
                                std::function<void(std::vector<std::string>, std::string)> ikinci) = 0;
  virtual Sonuc<std::unique_ptr<PlatformPencere>> pencere_olustur(const PencereAyari& ayar, const WebAyari& web,
                                                                  PencereDinleyici& dinleyici) = 0;
  // Runs the event loop; `hazir` runs once it is ready. Returns the exit code.
  virtual int dongu(std::function<void()> hazir) = 0;
  virtual void dongu_bitir(int kod) = 0;
  // Queues work on the main thread; callable from any thread.
  virtual void ana_isle(std::function<void()> is) = 0;
  // The per-user base folder of the kind (the shell adds the identifier).
  virtual Sonuc<std::string> dizin(DizinTuru tur) = 0;

  // Desktop services of the plug-ins and the token store; a backend without one fails.
  virtual GizliDepo* gizli_depo() { return nullptr; }
  // A system notification; `govde` is plain text.
  virtual Hata bildirim_goster(const std::string& baslik, const std::string& govde) {
    (void)baslik, (void)govde;
    return std::string("bildirim desteklenmiyor");
  }
  // Hands an address to the desktop's default handler; never through a shell command line.
  virtual Hata adres_ac(const std::string& url) {
    (void)url;
    return std::string("adres acma desteklenmiyor");
  }
  // Shows a file selected in its folder.
  virtual Hata klasorde_goster(const std::string& yol) {
    (void)yol;
    return std::string("klasorde gosterme desteklenmiyor");
  }
  // Replaces the process with a fresh start of the same executable; returns only on failure.
  virtual Hata yeniden_baslat() { return std::string("yeniden baslatma desteklenmiyor"); }
  // A tray icon with its menu, shown at once; `dinleyici` outlives it.
  virtual Sonuc<std::unique_ptr<PlatformTepsi>> tepsi_olustur(const TepsiAyari& ayar, TepsiDinleyici& dinleyici) {
    (void)ayar, (void)dinleyici;
    return Sonuc<std::unique_ptr<PlatformTepsi>>::hata("bu masaustunde tepsi desteklenmiyor");
  }
};

}  // namespace quorvin::kabuk
