#pragma once
// Headless backend for tests: windows are records, the event loop is a queue on the test's
// thread, and every event can be injected.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kabuk/platform.hpp"
#include "platform/sahte/sahte_gizli_depo.hpp"
#include "platform/sahte/sahte_tepsi.hpp"

namespace quorvin::platform::sahte {

using kabuk::Geometri;
using kabuk::Hata;

class SahtePencere final : public kabuk::PlatformPencere {
 public:
  SahtePencere(kabuk::PencereAyari ayar, kabuk::WebAyari web, kabuk::PencereDinleyici& d);

  Hata goster() override;
  Hata gizle() override;
  Hata kucultmeyi_kaldir() override;
  Hata odakla() override;
  bool gorunur_mu() const override { return gorunur; }
  bool maksimize_mi() const override { return maksimize; }
  bool tam_ekran_mi() const override { return tam_ekran; }
  bool dekorlu_mu() const override { return dekorlu; }
  Geometri geometri() const override { return geo; }
  void geometri_ayarla(const Geometri& g) override {
    geo = g;
    cagrilar.push_back("geometri");
  }
  void maksimize_et(bool e) override { maksimize = e; }
  void tam_ekran_yap(bool e) override { tam_ekran = e; }
  void dekor_ayarla(bool e) override { dekorlu = e; }
  void betik_calistir(const std::string& betik, std::function<void(Hata)> bitti) override;

  // Injections, as the user or the page would cause them.
  bool kapat();  // true: the close was vetoed
  void olay(kabuk::PencereOlayTuru tur) { dinleyici.pencere_olayi(tur); }
  void yukleme(kabuk::YuklemeTuru tur, const std::string& url) { dinleyici.sayfa_yuklemesi(tur, url); }
  // Sends a script message; the reply lands in `yanitlar` once the loop delivers it.
  void ipc(const std::string& govde, const std::string& kaynak = "quorvin://app/index.html");

  kabuk::PencereAyari ayar;
  kabuk::WebAyari web;
  kabuk::PencereDinleyici& dinleyici;
  bool gorunur = true, kucultulmus = false, odakli = true, maksimize = false, tam_ekran = false, dekorlu = true;
  bool kapali = false;
  Geometri geo;
  bool komutlar_basarisiz = false;  // show/hide/unminimize/focus fail
  std::string betik_hatasi;         // non-empty: script evaluation fails with it
  bool betik_bekler = false;        // scripts run but their ends wait in `bekleyen_betikler`
  std::vector<std::function<void(Hata)>> bekleyen_betikler;
  std::vector<std::string> cagrilar;
  std::vector<std::string> betikler;
  std::vector<std::string> yanitlar;
  std::vector<std::optional<std::string>> yanindakiler;  // the text beside each reply
};

class SahtePlatform final : public kabuk::Platform {
 public:
  Hata uygulama_kimligi_ata(const std::string& kimlik) override;
  kabuk::Sonuc<bool> tek_ornek(const std::string& kimlik,
                               std::function<void(std::vector<std::string>, std::string)> ikinci) override;
  kabuk::Sonuc<std::unique_ptr<kabuk::PlatformPencere>> pencere_olustur(const kabuk::PencereAyari& ayar,
                                                                        const kabuk::WebAyari& web,
                                                                        kabuk::PencereDinleyici& d) override;
  int dongu(std::function<void()> hazir) override;
  void dongu_bitir(int kod) override;
  void ana_isle(std::function<void()> is) override;
  kabuk::Sonuc<std::string> dizin(kabuk::DizinTuru tur) override;
  kabuk::GizliDepo* gizli_depo() override { return gizli_depo_var ? &gizli : nullptr; }
  Hata bildirim_goster(const std::string& baslik, const std::string& govde) override {
    return kaydet(bildirimler, baslik + "\n" + govde);
  }
  Hata adres_ac(const std::string& url) override { return kaydet(acilan_adresler, url); }
  Hata klasorde_goster(const std::string& yol) override { return kaydet(gosterilen_dosyalar, yol); }
  Hata yeniden_baslat() override { return kaydet(yeniden_baslatmalar, "yeniden"); }
  kabuk::Sonuc<std::unique_ptr<kabuk::PlatformTepsi>> tepsi_olustur(const kabuk::TepsiAyari& ayar,
                                                                    kabuk::TepsiDinleyici& d) override {
    return tepsiler.olustur(ayar, d);
  }
  SahteTepsiler tepsiler;  // tray icons built, with clicks to inject

  // Runs queued main-thread work until `kosul` holds or the time is up; true if it held.
  bool isle_kadar(const std::function<bool()>& kosul, std::chrono::milliseconds sure = std::chrono::seconds(5));
  // A second launch of the program reaching this, the running instance.
  void ikinci_baslat(std::vector<std::string> argumanlar, std::string klasor);
  SahtePencere* pencere(const std::string& etiket);

  // Set by tests.
  bool baska_ornek_calisiyor = false;
  std::string pencere_hatasi;  // non-empty: window creation fails
  std::map<kabuk::DizinTuru, std::string> dizinler;
  std::function<void()> senaryo;  // runs inside the loop once it is ready
  std::chrono::milliseconds bos_bekleme{200};
  // Desktop services: the secret store, and what was shown, opened or restarted.
  SahteGizliDepo gizli;
  bool gizli_depo_var = true;
  std::string servis_hatasi;  // non-empty: notifications, opening and restart fail with it
  std::vector<std::string> bildirimler, acilan_adresler, gosterilen_dosyalar, yeniden_baslatmalar;

  // Observed.
  std::string uygulama_kimligi;
  std::string tek_ornek_kimligi;
  std::vector<SahtePencere*> pencereler;
  bool bitti = false;
  int cikis_kodu = -1;
  int bitir_cagrisi = 0;

 private:
  // Records are only touched on the main thread: a worker's record goes through the queue.
  Hata kaydet(std::vector<std::string>& liste, std::string kayit) {
    if (!servis_hatasi.empty()) return servis_hatasi;
    if (std::this_thread::get_id() == ana_is_parcacigi_)
      liste.push_back(std::move(kayit));
    else
      ana_isle([&liste, kayit = std::move(kayit)] { liste.push_back(kayit); });
    return {};
  }
  std::thread::id ana_is_parcacigi_ = std::this_thread::get_id();
  std::function<void(std::vector<std::string>, std::string)> ikinci_;
  std::mutex kilit_;
  std::condition_variable kosul_;
  std::deque<std::function<void()>> kuyruk_;
};

}  // namespace quorvin::platform::sahte
