#pragma once
// The shell's plug-ins. Each answers the operations "<ad>.<islem>" of the permission table.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kabuk/kabuk.hpp"

namespace quorvin::kabuk::eklentiler {

using IkinciBaslatma = std::function<void(Uygulama&, std::vector<std::string> argumanlar, std::string klasor)>;

struct PencereDurumuAyari {
  std::string dosya_adi = ".window-state.json";
  unsigned bayraklar = 63;  // size, position, maximized, visible, decorations, fullscreen
  std::vector<std::string> haric;
};

namespace bayrak {
inline constexpr unsigned kBoyut = 1, kKonum = 2, kMaksimize = 4, kGorunur = 8, kDekor = 16, kTamEkran = 32;
}

std::unique_ptr<Eklenti> tek_ornek(IkinciBaslatma geri_cagirim);
std::unique_ptr<Eklenti> pencere_durumu(PencereDurumuAyari ayar = {});
std::unique_ptr<Eklenti> kisayol();
std::unique_ptr<Eklenti> guncelleyici();
std::unique_ptr<Eklenti> http();
std::unique_ptr<Eklenti> depo();
std::unique_ptr<Eklenti> bildirim();
std::unique_ptr<Eklenti> surec();
std::unique_ptr<Eklenti> acici();

// Built into every shell: application information and page events.
std::unique_ptr<Eklenti> uygulama_bilgisi();
std::unique_ptr<Eklenti> olaylar();

}  // namespace quorvin::kabuk::eklentiler
