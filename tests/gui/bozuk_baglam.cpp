// The program with a context that fails while it is built.
#include <stdexcept>

#include "lib/calistir.hpp"
#include "platform/gtk/gtk_platform.hpp"

int main(int argc, char** argv) {
  quorvin::lib::CalistirmaAyari ayar;
  ayar.baglam_kurucu = []() -> quorvin::kabuk::Baglam { throw std::runtime_error("deneme icin bozuk baglam"); };
  quorvin::platform::gtk::GtkPlatform platform(argc, argv);
  return quorvin::lib::run(platform, ayar);
}
