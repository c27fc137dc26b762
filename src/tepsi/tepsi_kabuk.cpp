/*
 * Joins the tray's own decisions to the shell: what the menu, tooltip and click functions answer
 * is turned here into shell calls. Setup creates the icon, registers the menu listener and only
 * then starts the price loop. The loop fetches in a background task and hands each refresh to the
 * main thread, while clicks arrive through callbacks and are translated first. Callbacks and loop
 * share one constant copy of the bindings.
 */
#include "tepsi/tepsi_kabuk.hpp"

#include <cstdio>
#include <memory>

#include "kabuk/eklentiler/guncelleyici.hpp"
#include "tepsi/fiyat_getir.hpp"
#include "tepsi/kurulum.hpp"
#include "tepsi/menu.hpp"
#include "tepsi/metinler.hpp"

namespace quorvin::tepsi {

namespace {

using Baglantilar = std::shared_ptr<const TepsiBaglantilari>;

// Text and newline go out in a single fputs call, so lines from the loop and from the main thread
// do not split each other.
void satir_yaz(const std::string& satir) { std::fputs((satir + "\n").c_str(), stderr); }

std::vector<kabuk::TepsiGirdisi> shell_menusu(const TepsiMenusu& menu) {
  std::vector<kabuk::TepsiGirdisi> r;
  r.reserve(menu.size());
  for (const MenuGirdisi& g : menu) r.push_back({g.id, g.metin, g.etkin, g.ayirici, g.hizlandirici});
  return r;
}

IkonOlayiTuru tur_cevir(kabuk::TepsiIkonOlayTuru t) {
  switch (t) {
    case kabuk::TepsiIkonOlayTuru::Tiklama:
      return IkonOlayiTuru::Tiklama;
    case kabuk::TepsiIkonOlayTuru::CiftTiklama:
      return IkonOlayiTuru::CiftTiklama;
    case kabuk::TepsiIkonOlayTuru::Giris:
      return IkonOlayiTuru::Giris;
    case kabuk::TepsiIkonOlayTuru::Hareket:
      return IkonOlayiTuru::Hareket;
    case kabuk::TepsiIkonOlayTuru::Ayrilis:
      return IkonOlayiTuru::Ayrilis;
  }
  // Reached only by a value outside the enumerators. With no default label the compiler can warn
  // when the shell's enum gains a kind.
  return IkonOlayiTuru::Hareket;
}

FareDugmesi dugme_cevir(kabuk::TepsiDugmesi d) {
  switch (d) {
    case kabuk::TepsiDugmesi::Sol:
      return FareDugmesi::Sol;
    case kabuk::TepsiDugmesi::Sag:
      return FareDugmesi::Sag;
    case kabuk::TepsiDugmesi::Orta:
      return FareDugmesi::Orta;
  }
  return FareDugmesi::Orta;
}

void olay_yay(kabuk::Uygulama& u, std::string_view ad, const std::string& yuk) {
  // Parsing with exceptions off turns a malformed payload into a discarded value instead of a
  // throw.
  u.olay_yay(std::string(ad), kabuk::Json::parse(yuk, nullptr, false));
}

// The loop's state lives in the task alone; each cycle schedules the next one after the pause.
struct Dongu {
  kabuk::Uygulama& u;
  Baglantilar b;
  // Owns the client that getir points to; stays null when the bindings bring their own getir.
  std::unique_ptr<FiyatIstemcisi> istemci;
  std::function<CekimSonucu()> getir;
  FiyatDurumu durum;
};

void cevrim(const std::shared_ptr<Dongu>& d) {
  // The old state is moved into the step and the new one moved back on the next line, so durum is
  // whole again before the menu refresh reads it.
  DonguAdimi adim = fiyat_dongusu_adimi(std::move(d->durum), d->getir());
  d->durum = std::move(adim.durum);
  for (const std::string& satir : adim.hata_satirlari) satir_yaz(satir);
  // Waits for the main thread. A failure during shutdown ends the loop, because nothing is
  // scheduled any more; any other failure is logged and the next cycle tries again.
  if (auto hata = tepsi_menusu_guncelle(d->u, d->durum)) {
    if (d->u.tepsiler().kapaniyor()) return;  // the process is ending
    satir_yaz(menu_guncellenemedi_satiri(*hata));
  }
  // The pause starts after the refresh, so cycles do not overlap: with a 60 s pause and a 2 s
  // fetch, the next one starts about 62 s after this one. The captured pointer keeps the state
  // alive in between.
  d->u.calisma().zamanla(d->b->bekleme, [d] { cevrim(d); });
}

void fiyat_dongusu(kabuk::Uygulama& u, Baglantilar b) {
  u.calisma().gorev([&u, b] {
    auto d = std::make_shared<Dongu>(Dongu{u, b, nullptr, b->getir, {}});
    if (!d->getir) {
      auto kurulan = FiyatIstemcisi::kur();
      // Without a client no cycle is ever scheduled, and the tray keeps the menu it was created
      // with.
      if (!kurulan) return satir_yaz(istemci_kurulamadi_satiri(kurulan.hata_metni()));
      d->istemci = std::move(*kurulan);
      // Captures the bare client pointer, since holding d here would make the state own itself and
      // never be freed.
      d->getir = [istemci = d->istemci.get(), adres = fiyat_adresi(b->koken)] { return istemci->fiyat_getir(adres); };
    }
    cevrim(d);
  });
}

}  // namespace

kabuk::Hata tepsi_kur(kabuk::Uygulama& u, TepsiBaglantilari baglantilar) {
  // Shared, because the callbacks and the loop go on using the bindings after this function
  // returns.
  auto b = std::make_shared<const TepsiBaglantilari>(std::move(baglantilar));
  const kabuk::Kimlik& kimlik = u.baglam().kimlik;
  TepsiKurulumu k = tepsi_kurulumu(kimlik.urun_adi, kimlik.surum, b->pencere_ikonu);
  for (const std::string& satir : k.hata_satirlari) satir_yaz(satir);

  kabuk::TepsiAyari ayar;
  ayar.kimlik = k.kimlik;
  ayar.menu = shell_menusu(k.menu);
  ayar.ipucu = k.ipucu;
  ayar.sol_tikta_menu = k.sol_tikta_menu;
  if (k.ikon) ayar.ikon = kabuk::TepsiResmi{k.ikon->genislik, k.ikon->yukseklik, std::move(k.ikon->pikseller)};
  ayar.ikon_olayi = [&u, b](const kabuk::TepsiIkonOlayi& o) { tepsi_ikon_olayi(u, *b, o); };
  auto tepsi = u.tepsiler().olustur(std::move(ayar));
  // Returning here leaves neither listener nor loop behind.
  if (!tepsi) return tepsi.hata_metni();

  u.tepsiler().menu_dinleyicisi([&u, b](const std::string& id) { tepsi_menu_olayi(u, *b, id); });
  fiyat_dongusu(u, b);
  return {};
}

kabuk::Hata tepsi_menusu_guncelle(kabuk::Uygulama& u, const FiyatDurumu& durum) {
  const kabuk::Kimlik& kimlik = u.baglam().kimlik;
  // The qualified call with three arguments picks the overload that only computes the changes;
  // applying them is left to the main thread.
  auto degisiklikler = tepsi::tepsi_menusu_guncelle(kimlik.urun_adi, kimlik.surum, durum);
  return u.tepsiler().ana_islet([&u, degisiklikler = std::move(degisiklikler)]() -> kabuk::Hata {
    kabuk::Tepsi* t = u.tepsiler().bul(TEPSI_KIMLIGI);
    if (!t) return {};
    // Changes apply in order and the first failure stops the rest, so a failed menu also leaves
    // the old tooltip.
    for (const TepsiDegisikligi& d : degisiklikler) {
      kabuk::Hata h = std::holds_alternative<MenuyuDegistir>(d)
                          ? t->menu_ayarla(shell_menusu(std::get<MenuyuDegistir>(d).menu))
                          : t->ipucu_ayarla(std::get<IpucunuDegistir>(d).metin);
      if (h) return h;
    }
    return {};
  });
}

// The update check runs later with references to u and b, so both must outlive it.
void tepsi_menu_olayi(kabuk::Uygulama& u, const TepsiBaglantilari& b, std::string_view id) {
  TepsiEylemi eylem = tepsi::tepsi_menu_olayi(id);
  if (std::holds_alternative<PencereyiGoster>(eylem)) {
    b.pencereyi_goster(u);
  } else if (std::holds_alternative<Cik>(eylem)) {
    b.cikis(u);
  } else if (const auto* g = std::get_if<Gezin>(&eylem)) {
    b.pencereyi_goster(u);
    if (kabuk::Pencere* p = u.pencere("main")) {
      if (g->betik)
        p->betik_calistir(*g->betik);
      else
        satir_yaz(g->hata_satiri);
    }
    // Sent even when the window is missing or no script could be built.
    olay_yay(u, ROTA_OLAYI, g->olay_yuku);
  } else if (std::holds_alternative<GuncellemeyiDenetle>(eylem)) {
    // Each click is a check of its own; nothing waits for it.
    u.calisma().gorev([&u, b] { guncelleme_kontrolu(u, b); });
  }
}

void tepsi_ikon_olayi(kabuk::Uygulama& u, const TepsiBaglantilari& b, const kabuk::TepsiIkonOlayi& olay) {
  if (ikon_olayi_pencereyi_gosterir(tur_cevir(olay.tur), dugme_cevir(olay.dugme))) b.pencereyi_goster(u);
}

GuncellemeYaniti guncelleyiciye_sor(kabuk::Uygulama& u) {
  kabuk::guncelleyici::GuncellemeSecimi secim = kabuk::guncelleyici::guncelleme_denetle(u.baglam());
  // An error wins over a found version; with neither, there is no update.
  if (!secim.hata.empty()) return GuncellemeHatasi{std::move(secim.hata)};
  if (secim.guncelleme) return YeniSurum{secim.guncelleme->surum};
  return GuncellemeYok{};
}

void guncelleme_kontrolu(kabuk::Uygulama& u, const TepsiBaglantilari& b) {
  GuncellemeBildirimi bildirim = guncelleme_bildirimi(b.denetle ? b.denetle(u) : guncelleyiciye_sor(u));
  if (bildirim.hata_satiri) satir_yaz(*bildirim.hata_satiri);
  // The page hears the result before the desktop is asked, so a failed notification does not cost
  // it the event.
  olay_yay(u, GUNCELLEME_OLAYI, bildirim.olay_yuku);
  if (kabuk::Hata h = u.platform().bildirim_goster(bildirim.baslik, bildirim.govde))
    satir_yaz(bildirim_hatasi_satiri(*h));
}

}  // namespace quorvin::tepsi
