#pragma once
#include <functional>

#include "kabuk/baglam.hpp"
#include "kabuk/kabuk.hpp"
#include "kabuk/platform.hpp"

namespace quorvin::lib {

struct CalistirmaAyari {
  std::function<kabuk::Baglam()> baglam_kurucu;  // the generated context
  bool otomasyon = false;                        // accept WebDriver automation
  // Called with the exit code as soon as the loop has ended, before the shell is taken down.
  std::function<void(int)> dongu_bitti;
};

// The program's main routine: builds the context on its own 8 MiB thread, takes the
// application identity, assembles the shell and runs its loop. Returns the exit code.
int run(kabuk::Platform& platform, const CalistirmaAyari& ayar);

// The setup hook, called once the loop is ready.
kabuk::Hata kurulum_kancasi(kabuk::Uygulama& u);

}  // namespace quorvin::lib
