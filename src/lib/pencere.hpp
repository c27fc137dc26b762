#pragma once
// The window's life: close hides to the tray, a requested exit goes through, a second
// launch brings the window back.
#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "kabuk/kabuk.hpp"

namespace quorvin::lib {

// Set once the program itself has asked to end; never cleared.
extern std::atomic<unsigned char> CIKILIYOR;

void pencere_olayi(kabuk::Uygulama& u, kabuk::Pencere& p, kabuk::PencereOlayi& olay);
void sayfa_yuklendi(kabuk::Uygulama& u, kabuk::Pencere& p, const kabuk::SayfaYukleme& olay);
void ikinci_baslatma(kabuk::Uygulama& u, std::vector<std::string> argumanlar, std::string klasor);
// Show, unminimize and focus window `main`; failures are dropped.
void pencereyi_goster(kabuk::Uygulama& u);
// The script that gives window `main` its pagehide before the exit, and the most the exit waits
// for it to have run.
extern const std::string_view SAYFA_GIDIYOR_BETIGI;
extern const std::chrono::milliseconds SAYFA_BEKLEME;

// Sets the exiting flag, lets the page of window `main` see itself go (bounded by
// SAYFA_BEKLEME), then asks the shell to end with code 0.
void cikis_adimi(kabuk::Uygulama& u);

}  // namespace quorvin::lib
