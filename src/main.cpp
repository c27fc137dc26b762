#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "baglam/baglam.hpp"
#include "lib/calistir.hpp"
#include "platform/gtk/gtk_platform.hpp"

int main(int argc, char** argv) {
  // The version, and nothing else: the updater tries a new executable so before installing it.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--surum") == 0) {
      std::printf("%s\n", quorvin::baglam::baglam_olustur().kimlik.surum.c_str());
      return 0;
    }
  quorvin::lib::CalistirmaAyari ayar;
  ayar.baglam_kurucu = quorvin::baglam::baglam_olustur;
  // WebDriver automation only when asked for explicitly (end-to-end tests).
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--otomasyon") == 0 || std::strcmp(argv[i], "--automation") == 0) ayar.otomasyon = true;
  // Everything that must outlive the process is written when the loop ends (window state,
  // preferences); a worker still inside a network request (a price fetch, a download) must
  // not hold the exit back.
  ayar.dongu_bitti = [](int kod) {
    std::fflush(nullptr);
    std::_Exit(kod);
  };
  quorvin::platform::gtk::GtkPlatform platform(argc, argv);
  return quorvin::lib::run(platform, ayar);
}
