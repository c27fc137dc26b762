#pragma once
// The shell's tray registry: icons by id, the application-wide menu listener, and a way for
// worker threads to have tray changes made on the main thread.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "kabuk/platform.hpp"
#include "kabuk/tepsi_platform.hpp"

namespace quorvin::kabuk {

class Tepsi {
 public:
  ~Tepsi();
  const std::string& kimlik() const { return kimlik_; }
  // Main thread only.
  Hata menu_ayarla(const std::vector<TepsiGirdisi>& menu) { return p_->menu_ayarla(menu); }
  Hata girdi_guncelle(const std::string& id, const std::string& metin, bool etkin) {
    return p_->girdi_guncelle(id, metin, etkin);
  }
  Hata ipucu_ayarla(const std::string& metin) { return p_->ipucu_ayarla(metin); }

 private:
  friend class TepsiKaydi;
  class Baglanti;
  explicit Tepsi(std::string kimlik);
  std::string kimlik_;
  std::unique_ptr<Baglanti> baglanti_;
  std::unique_ptr<PlatformTepsi> p_;
};

class TepsiKaydi {
 public:
  using MenuDinleyicisi = std::function<void(const std::string& id)>;

  explicit TepsiKaydi(Platform& platform);
  ~TepsiKaydi();
  TepsiKaydi(const TepsiKaydi&) = delete;
  TepsiKaydi& operator=(const TepsiKaydi&) = delete;

  // Builds the icon and keeps it under its id; main thread. An id in use fails.
  Sonuc<Tepsi*> olustur(TepsiAyari ayar);
  // Main thread; null when no icon has the id.
  Tepsi* bul(std::string_view kimlik);
  // Receives the id of every clicked menu entry of every icon, on the main thread.
  void menu_dinleyicisi(MenuDinleyicisi dinleyici);

  // Runs `is` on the main thread and waits for its result. Fails without running it once the
  // shell is closing. Must not be called on the main thread.
  Hata ana_islet(std::function<Hata()> is);
  // The shell is closing: waiting callers are released.
  void kapat();
  bool kapaniyor() const;

 private:
  friend class Tepsi;
  struct Ortak;
  Platform& platform_;
  std::shared_ptr<Ortak> ortak_;
  std::map<std::string, std::unique_ptr<Tepsi>, std::less<>> tepsiler_;
};

}  // namespace quorvin::kabuk
