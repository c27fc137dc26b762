#pragma once
// The desktop shell as the program sees it: the application handle, windows, script calls,
// plug-ins and the builder.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "kabuk/baglam.hpp"
#include "kabuk/calisma.hpp"
#include "kabuk/govde_deposu.hpp"
#include "kabuk/platform.hpp"
#include "kabuk/tepsi.hpp"
#include "kabuk/tipler.hpp"

namespace quorvin::kabuk {

class Kabuk;
class Uygulama;

// The own scheme and origin of the application's pages.
inline constexpr std::string_view kSema = "quorvin";
inline constexpr std::string_view kKoken = "quorvin://app";

class Pencere {
 public:
  const std::string& etiket() const { return etiket_; }
  Hata goster() { return p_->goster(); }
  Hata gizle() { return p_->gizle(); }
  Hata kucultmeyi_kaldir() { return p_->kucultmeyi_kaldir(); }
  Hata odakla() { return p_->odakla(); }
  // Evaluates a script in the window's page; `bitti` runs on the main thread.
  void betik_calistir(const std::string& betik, std::function<void(Hata)> bitti = {}) {
    p_->betik_calistir(betik, std::move(bitti));
  }
  PlatformPencere& platform() { return *p_; }

 private:
  friend class Kabuk;
  Pencere(std::string etiket, std::unique_ptr<PlatformPencere> p) : etiket_(std::move(etiket)), p_(std::move(p)) {}
  std::string etiket_;
  std::unique_ptr<PlatformPencere> p_;
};

class PencereOlayi {
 public:
  PencereOlayi(PencereOlayTuru tur, bool* engel) : tur_(tur), engel_(engel) {}
  PencereOlayTuru tur() const { return tur_; }
  // Vetoes a close request; meaningless for other events.
  void kapatmayi_engelle() {
    if (engel_) *engel_ = true;
  }

 private:
  PencereOlayTuru tur_;
  bool* engel_;
};

struct SayfaYukleme {
  YuklemeTuru tur;
  std::string url;
};

// One script call from a page. Answered exactly once, from any thread; a call dropped
// without an answer is rejected.
class Cagri : public std::enable_shared_from_this<Cagri> {
 public:
  using Yanitlayici = std::function<void(bool ok, Json deger)>;
  Cagri(std::string komut, Json argumanlar, std::string pencere, Yanitlayici yanit);
  ~Cagri();
  Cagri(const Cagri&) = delete;
  Cagri& operator=(const Cagri&) = delete;

  const std::string& komut() const { return komut_; }
  const Json& argumanlar() const { return argumanlar_; }
  const std::string& pencere() const { return pencere_; }

  // A named string argument, or the shell's argument error.
  Sonuc<std::string> metin(std::string_view ad) const;
  void coz(Json deger);
  void reddet(std::string metin);
  bool yanitlandi() const { return yanitlandi_.load(); }

 private:
  std::string komut_;
  Json argumanlar_;
  std::string pencere_;
  Yanitlayici yanit_;
  std::atomic<bool> yanitlandi_{false};
};

class Eklenti;

class Uygulama {
 public:
  virtual ~Uygulama() = default;
  virtual const Baglam& baglam() const = 0;
  virtual Pencere* pencere(std::string_view etiket) = 0;
  virtual std::vector<Pencere*> pencereler() = 0;
  // Ends the event loop with the code.
  virtual void cik(int kod) = 0;
  virtual Calisma& calisma() = 0;
  // Answers held for the page to read once over the own scheme.
  virtual GovdeDeposu& govdeler() = 0;
  // Sends an event to every listener of every window's page.
  virtual void olay_yay(const std::string& ad, const Json& yuk) = 0;
  // The application's per-user folders (base folder + identifier).
  virtual Sonuc<std::string> yerel_veri_dizini() = 0;
  virtual Sonuc<std::string> yapilandirma_dizini() = 0;
  virtual Eklenti* eklenti(std::string_view ad) = 0;
  virtual Platform& platform() = 0;
  // The desktop's secret store; null when the backend has none.
  GizliDepo* gizli_depo() { return platform().gizli_depo(); }
  // The tray registry: icons by id and the application-wide menu listener.
  virtual TepsiKaydi& tepsiler() = 0;
};

// What a plug-in may do while the shell is built.
struct KurulumDurumu {
  Platform& platform;
  const Baglam& baglam;
  bool ikinci_ornek = false;  // another instance runs: end this process quietly
};

class Eklenti {
 public:
  virtual ~Eklenti() = default;
  // The operation prefix: "http" answers "http.fetch" and the like.
  virtual std::string_view ad() const = 0;
  virtual Hata kur(KurulumDurumu&) { return {}; }
  // The loop is ready; windows are created next.
  virtual void hazir(Uygulama&) {}
  // Scripts injected at the start of every own page.
  virtual std::vector<std::string> sayfa_betikleri(const Baglam&) const { return {}; }
  // After a window was created, before it is shown.
  virtual void pencere_olusturuldu(Uygulama&, Pencere&) {}
  virtual void pencere_olayi(Uygulama&, Pencere&, PencereOlayTuru) {}
  // One permitted operation; returns false when the operation is unknown.
  virtual bool islem(Uygulama&, std::string_view islem, const std::shared_ptr<Cagri>& cagri) {
    (void)islem;
    (void)cagri;
    return false;
  }
  virtual void kapaniyor(Uygulama&) {}
};

using KurulumKancasi = std::function<Hata(Uygulama&)>;
using PencereOlayIsleyici = std::function<void(Uygulama&, Pencere&, PencereOlayi&)>;
using SayfaYuklemeIsleyici = std::function<void(Uygulama&, Pencere&, const SayfaYukleme&)>;
using KomutIsleyici = std::function<bool(Uygulama&, const std::string& ad, const std::shared_ptr<Cagri>& cagri)>;

struct KabukAyari {
  bool otomasyon = false;  // accept WebDriver automation
  // How long an unread answer body is held, how much memory whole answers may take at once,
  // and how long a held one is safe from being dropped for a newer one.
  std::chrono::milliseconds govde_omru = kGovdeOmru;
  std::size_t govde_siniri = kGovdeToplamSiniri;
  std::chrono::milliseconds govde_gencligi = kGovdeGencligi;
};

// What the builder collects and the shell then owns.
struct KabukParcalari {
  std::vector<std::unique_ptr<Eklenti>> eklentiler;
  KurulumKancasi kurulum;
  PencereOlayIsleyici pencere_olayi;
  SayfaYuklemeIsleyici sayfa_yuklendi;
  KomutIsleyici komut_isleyici;
  KabukAyari ayar;
};

class KabukKurucu {
 public:
  KabukKurucu& eklenti(std::unique_ptr<Eklenti> e);
  KabukKurucu& kurulum(KurulumKancasi k);
  KabukKurucu& pencere_olayi(PencereOlayIsleyici i);
  KabukKurucu& sayfa_yuklendi(SayfaYuklemeIsleyici i);
  KabukKurucu& komut_isleyici(KomutIsleyici i);
  KabukKurucu& ayar(KabukAyari a);
  const std::vector<std::unique_ptr<Eklenti>>& eklentiler() const { return p_.eklentiler; }

  // Builds the shell; fails with the shell's description of the error.
  Sonuc<std::unique_ptr<Kabuk>> kur(Baglam baglam, Platform& platform);

 private:
  KabukParcalari p_;
};

class Kabuk final : public Uygulama {
 public:
  ~Kabuk() override;
  // Runs the event loop until the application exits; returns the exit code.
  int calistir();
  // This launch found another instance running and handed itself over.
  bool ikinci_ornek() const { return ikinci_ornek_; }

  const Baglam& baglam() const override { return baglam_; }
  Pencere* pencere(std::string_view etiket) override;
  std::vector<Pencere*> pencereler() override;
  void cik(int kod) override;
  Calisma& calisma() override { return *calisma_; }
  GovdeDeposu& govdeler() override { return *govdeler_; }
  void olay_yay(const std::string& ad, const Json& yuk) override;
  Sonuc<std::string> yerel_veri_dizini() override;
  Sonuc<std::string> yapilandirma_dizini() override;
  Eklenti* eklenti(std::string_view ad) override;
  Platform& platform() override { return platform_; }
  TepsiKaydi& tepsiler() override { return *tepsiler_; }

  // Largest message and deepest nesting of arrays and objects the script channel accepts.
  static constexpr std::size_t kMesajBoyutSiniri = 16u << 20;
  static constexpr std::size_t kMesajDerinlikSiniri = 64;

  // The script-to-native router, public for the tests of its rules.
  void ipc_isle(Pencere& p, const std::string& kaynak, const std::string& govde, IpcYaniti yanit);
  // Registers a page listener of an event (the events plug-in).
  std::uint64_t dinleyici_ekle(const std::string& pencere, const std::string& olay, std::uint64_t geri_cagirim);
  void dinleyici_sil(std::uint64_t kimlik);

 private:
  friend class KabukKurucu;
  class PencereBaglantisi;
  Kabuk(Baglam baglam, Platform& platform);
  Sonuc<std::string> uygulama_dizini(DizinTuru tur);
  void hazir();

  Baglam baglam_;
  Platform& platform_;
  std::unique_ptr<Calisma> calisma_;
  std::unique_ptr<GovdeDeposu> govdeler_;  // after the runtime whose timer it uses, before the plug-ins
  std::unique_ptr<TepsiKaydi> tepsiler_;
  KabukParcalari p_;
  WebAyari web_;
  std::vector<std::unique_ptr<PencereBaglantisi>> baglantilar_;
  std::vector<std::unique_ptr<Pencere>> pencereler_;
  bool ikinci_ornek_ = false;
  int cikis_kodu_ = 0;

  struct Dinleyici {
    std::uint64_t kimlik;
    std::string pencere, olay;
    std::uint64_t geri_cagirim;
  };
  std::mutex dinleyici_kilidi_;
  std::vector<Dinleyici> dinleyiciler_;
  std::uint64_t sonraki_dinleyici_ = 1;
};

// The page-side half of the channel, injected first into every own page.
std::string kopru_betigi();

}  // namespace quorvin::kabuk
