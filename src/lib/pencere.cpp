#include "lib/pencere.hpp"

#include "lib/cikis_kisayolu.hpp"

namespace quorvin::lib {

std::atomic<unsigned char> CIKILIYOR{0};

void pencere_olayi(kabuk::Uygulama&, kabuk::Pencere& p, kabuk::PencereOlayi& olay) {
  if (olay.tur() != kabuk::PencereOlayTuru::KapatmaIstegi) return;
  if (CIKILIYOR.load(std::memory_order_relaxed)) return;
  if (p.etiket() != "main") return;
  olay.kapatmayi_engelle();
  (void)p.gizle();
}

void sayfa_yuklendi(kabuk::Uygulama&, kabuk::Pencere& p, const kabuk::SayfaYukleme& olay) {
  cikis_kisayolu_kur(p, olay);
}

void pencereyi_goster(kabuk::Uygulama& u) {
  kabuk::Pencere* p = u.pencere("main");
  if (!p) return;
  (void)p->goster();
  (void)p->kucultmeyi_kaldir();
  (void)p->odakla();
}

void ikinci_baslatma(kabuk::Uygulama& u, std::vector<std::string>, std::string) { pencereyi_goster(u); }

void cikis_adimi(kabuk::Uygulama& u) {
  CIKILIYOR.exchange(1);
  u.cik(0);
}

}  // namespace quorvin::lib
