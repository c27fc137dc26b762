/*
 * Owns the tray icons by id and carries traffic in two directions. Clicks come in through each
 * icon's Baglanti, which looks up the current menu listener in the shared Ortak block. Jobs from
 * worker threads go out through ana_islet, which posts them to the platform and waits on the same
 * block. Its mutex guards both the listener and the closing flag, and kapat sets that flag for
 * good.
 */
#include "kabuk/tepsi.hpp"

#include <condition_variable>

namespace quorvin::kabuk {

struct TepsiKaydi::Ortak {
  std::mutex kilit;
  std::condition_variable kosul;
  bool kapandi = false;
  MenuDinleyicisi menu_dinleyicisi;
};

class Tepsi::Baglanti final : public TepsiDinleyici {
 public:
  Baglanti(std::weak_ptr<TepsiKaydi::Ortak> ortak, std::function<void(const TepsiIkonOlayi&)> ikon)
      : ortak_(std::move(ortak)), ikon_(std::move(ikon)) {}

  void menu_tiklandi(const std::string& id) override {
    auto ortak = ortak_.lock();
    if (!ortak) return;
    TepsiKaydi::MenuDinleyicisi d;
    {
      std::lock_guard k(ortak->kilit);
      // The listener is copied under the lock and called outside it, so it may itself replace the
      // listener or ask kapaniyor without locking the same mutex twice.
      d = ortak->menu_dinleyicisi;
    }
    if (d) d(id);
  }
  void ikon_olayi(const TepsiIkonOlayi& olay) override {
    if (ikon_) ikon_(olay);
  }

 private:
  std::weak_ptr<TepsiKaydi::Ortak> ortak_;
  std::function<void(const TepsiIkonOlayi&)> ikon_;
};

Tepsi::Tepsi(std::string kimlik) : kimlik_(std::move(kimlik)) {}
// p_ is declared after baglanti_, so the backend tray is destroyed first and its listener outlives
// it.
Tepsi::~Tepsi() = default;

TepsiKaydi::TepsiKaydi(Platform& platform) : platform_(platform), ortak_(std::make_shared<Ortak>()) {}

TepsiKaydi::~TepsiKaydi() { kapat(); }

Sonuc<Tepsi*> TepsiKaydi::olustur(TepsiAyari ayar) {
  if (tepsiler_.count(ayar.kimlik)) return Sonuc<Tepsi*>::hata("tepsi ikonu zaten var: " + ayar.kimlik);
  std::unique_ptr<Tepsi> t(new Tepsi(ayar.kimlik));
  // The backend is handed a reference to this listener, so it must exist before the call below. If
  // that call fails, it goes with t and the id stays free.
  t->baglanti_ = std::make_unique<Tepsi::Baglanti>(ortak_, std::move(ayar.ikon_olayi));
  auto p = platform_.tepsi_olustur(ayar, *t->baglanti_);
  if (!p) return Sonuc<Tepsi*>::hata(p.hata_metni());
  t->p_ = std::move(*p);
  Tepsi* sonuc = t.get();
  tepsiler_.emplace(ayar.kimlik, std::move(t));
  return sonuc;
}

Tepsi* TepsiKaydi::bul(std::string_view kimlik) {
  auto it = tepsiler_.find(kimlik);
  return it == tepsiler_.end() ? nullptr : it->second.get();
}

void TepsiKaydi::menu_dinleyicisi(MenuDinleyicisi dinleyici) {
  std::lock_guard k(ortak_->kilit);
  ortak_->menu_dinleyicisi = std::move(dinleyici);
}

Hata TepsiKaydi::ana_islet(std::function<Hata()> is) {
  struct Bekleme {
    bool bitti = false;
    Hata sonuc;
  };
  // Shared with the posted job, since a caller released by kapat can return while the job still
  // holds it.
  auto bekleme = std::make_shared<Bekleme>();
  std::shared_ptr<Ortak> ortak = ortak_;
  std::weak_ptr<Ortak> zayif = ortak;
  {
    std::lock_guard k(ortak->kilit);
    if (ortak->kapandi) return std::string("kabuk kapaniyor");
  }
  platform_.ana_isle([zayif, bekleme, is = std::move(is)] {
    auto o = zayif.lock();
    if (!o) return;
    {
      std::lock_guard k(o->kilit);
      if (o->kapandi) return;
    }
    Hata h = is();
    std::lock_guard k(o->kilit);
    bekleme->sonuc = std::move(h);
    bekleme->bitti = true;
    o->kosul.notify_all();
  });
  std::unique_lock k(ortak->kilit);
  // Closing must end the wait too, because a queued job that finds kapandi set returns without
  // setting bitti.
  ortak->kosul.wait(k, [&] { return bekleme->bitti || ortak->kapandi; });
  if (!bekleme->bitti) return std::string("kabuk kapaniyor");
  return bekleme->sonuc;
}

bool TepsiKaydi::kapaniyor() const {
  std::lock_guard k(ortak_->kilit);
  return ortak_->kapandi;
}

void TepsiKaydi::kapat() {
  std::lock_guard k(ortak_->kilit);
  ortak_->kapandi = true;
  ortak_->kosul.notify_all();
}

}  // namespace quorvin::kabuk
