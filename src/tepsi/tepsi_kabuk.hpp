#pragma once
// The tray inside the shell: the one-time setup, the refresh, the click handlers, the price
// loop task and the update check.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "kabuk/kabuk.hpp"
#include "tepsi/fiyat_dongusu.hpp"
#include "tepsi/ikon.hpp"
#include "tepsi/olaylar.hpp"

namespace quorvin::tepsi {

struct TepsiBaglantilari {
  // The program's window and exit steps.
  std::function<void(kabuk::Uygulama&)> pencereyi_goster;
  std::function<void(kabuk::Uygulama&)> cikis;  // sets the exiting flag, ends with 0
  std::string koken;                            // origin of the price service
  std::optional<RgbaResim> pencere_ikonu;       // the application's window icon, if any

  // Tests replace these; by default the libcurl client, 60 s and the updater's check.
  std::function<CekimSonucu()> getir;
  std::chrono::milliseconds bekleme{std::chrono::seconds(YENILEME_SN)};
  std::function<GuncellemeYaniti(kabuk::Uygulama&)> denetle;
};

// Builds the icon `quorvin-tepsi`, installs the menu listener and starts the price loop.
// Main thread, once.
kabuk::Hata tepsi_kur(kabuk::Uygulama& u, TepsiBaglantilari baglantilar);

// Replaces the menu, then the tooltip, on the main thread; waits for the result. Success
// without change when the icon does not exist. Never call it on the main thread.
kabuk::Hata tepsi_menusu_guncelle(kabuk::Uygulama& u, const FiyatDurumu& durum);

// Main thread.
void tepsi_menu_olayi(kabuk::Uygulama& u, const TepsiBaglantilari& b, std::string_view id);
void tepsi_ikon_olayi(kabuk::Uygulama& u, const TepsiBaglantilari& b, const kabuk::TepsiIkonOlayi& olay);

// One update check, start to notification; runs on a worker.
void guncelleme_kontrolu(kabuk::Uygulama& u, const TepsiBaglantilari& b);

// The updater's answer as the tray reads it.
GuncellemeYaniti guncelleyiciye_sor(kabuk::Uygulama& u);

}  // namespace quorvin::tepsi
