#include "lib/pencere.hpp"

#include <memory>

#include "lib/cikis_kisayolu.hpp"

namespace quorvin::lib {

std::atomic<unsigned char> CIKILIYOR{0};

const std::string_view SAYFA_GIDIYOR_BETIGI =
    "window.dispatchEvent(new PageTransitionEvent('pagehide', {persisted: false}));";
const std::chrono::milliseconds SAYFA_BEKLEME{500};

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
  kabuk::Pencere* p = u.pencere("main");
  if (!p) return u.cik(0);
  // The web view tears the page down without a pagehide: the page gets one first, so what it
  // keeps for the next start is written, and the loop ends once it has run or the wait is over.
  auto bitti = std::make_shared<std::atomic<bool>>(false);
  auto cik = [&u, bitti] {
    if (!bitti->exchange(true)) u.cik(0);
  };
  auto zaman = u.calisma().ana_zamanla(SAYFA_BEKLEME, cik);
  p->betik_calistir(std::string(SAYFA_GIDIYOR_BETIGI), [&u, cik, zaman](kabuk::Hata) {
    u.calisma().iptal(zaman);
    cik();
  });
}

}  // namespace quorvin::lib
