#pragma once
// GTK3 + WebKitGTK backend.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kabuk/platform.hpp"

typedef struct _GtkApplication GtkApplication;
typedef struct _WebKitWebContext WebKitWebContext;

namespace quorvin::platform::gtk {

class GtkPencere;

class GtkPlatform final : public kabuk::Platform {
 public:
  GtkPlatform(int argc, char** argv);
  ~GtkPlatform() override;

  kabuk::Hata uygulama_kimligi_ata(const std::string& kimlik) override;
  kabuk::Sonuc<bool> tek_ornek(const std::string& kimlik,
                               std::function<void(std::vector<std::string>, std::string)> ikinci) override;
  kabuk::Sonuc<std::unique_ptr<kabuk::PlatformPencere>> pencere_olustur(const kabuk::PencereAyari& ayar,
                                                                        const kabuk::WebAyari& web,
                                                                        kabuk::PencereDinleyici& d) override;
  int dongu(std::function<void()> hazir) override;
  void dongu_bitir(int kod) override;
  void ana_isle(std::function<void()> is) override;
  kabuk::Sonuc<std::string> dizin(kabuk::DizinTuru tur) override;
  // Desktop services, in files of their own: the Secret Service (libsecret),
  // notifications (libnotify), the default handler (GIO), restart by exec.
  kabuk::GizliDepo* gizli_depo() override;
  kabuk::Hata bildirim_goster(const std::string& baslik, const std::string& govde) override;
  kabuk::Hata adres_ac(const std::string& url) override;
  kabuk::Hata klasorde_goster(const std::string& yol) override;
  kabuk::Hata yeniden_baslat() override;
  // The tray icon over libayatana-appindicator3 (gtk_tepsi.cpp).
  kabuk::Sonuc<std::unique_ptr<kabuk::PlatformTepsi>> tepsi_olustur(const kabuk::TepsiAyari& ayar,
                                                                     kabuk::TepsiDinleyici& dinleyici) override;

 private:
  void uygulama_gerekli(const std::string& kimlik);
  WebKitWebContext* web_baglami(const kabuk::WebAyari& web);
  static void etkin(GtkApplication*, void* veri);

  GtkApplication* uygulama_ = nullptr;
  WebKitWebContext* web_baglami_ = nullptr;
  std::function<void()> hazir_;
  std::function<void(std::vector<std::string>, std::string)> ikinci_;
  bool ilk_etkinlik_ = true;
  int cikis_kodu_ = 0;
  std::vector<GtkPencere*> pencereler_;
  friend class GtkPencere;
};

}  // namespace quorvin::platform::gtk
