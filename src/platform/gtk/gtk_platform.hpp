#pragma once
// GTK3 + WebKitGTK backend.
//
// Implements every operation of kabuk::Platform:
// - windows: one GtkApplicationWindow per window holding a WebKitWebView; the own scheme serves
//   the asset table, a script-message handler with reply carries the page's channel;
// - single instance through GtkApplication's D-Bus name, the loop and posting to it;
// - folders (XDG), the Secret Service (gizli_depo.cpp), notifications (masaustu.cpp, libnotify),
//   the default handler and "show in folder" (GIO), restart by exec;
// - the tray over libayatana-appindicator3 (gtk_tepsi.cpp): AppIndicator has no tooltip and no
//   icon clicks, so the tooltip goes to the item's title and the host's activation stands in
//   for the double click.
// It answers nothing with "desteklenmiyor" itself: the shell does that for the operations the
// program never uses (kabuk.cpp).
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
