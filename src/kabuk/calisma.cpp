/*
 * Workers take jobs from `kuyruk_` in order of arrival, while the timer thread sleeps until the
 * earliest deadline in `zamanlar_` and then passes the job to gorev or to `ana_isle_`. The queue
 * and the timers have separate locks, and `duruyor_` ends both loops.
 */
#include "kabuk/calisma.hpp"

namespace quorvin::kabuk {

Calisma::Calisma(std::function<void(Is)> ana_isle, unsigned isci_sayisi) : ana_isle_(std::move(ana_isle)) {
  for (unsigned i = 0; i < isci_sayisi; ++i) isciler_.emplace_back([this] { isci_dongusu(); });
  zamanlayici_ = std::thread([this] { zamanlayici_dongusu(); });
}

Calisma::~Calisma() { durdur(); }

// Jobs already running finish; queued and timed ones are dropped. The empty lock blocks matter: a
// thread that has just read `duruyor_` as false still holds its lock until it sleeps, so taking
// the lock first keeps the notification from being missed. Must not be called from a worker or the
// timer thread, which would then join itself.
void Calisma::durdur() {
  if (duruyor_.exchange(true)) return;
  { std::lock_guard k(kilit_); }
  kosul_.notify_all();
  { std::lock_guard k(z_kilit_); }
  z_kosul_.notify_all();
  for (auto& t : isciler_)
    if (t.joinable()) t.join();
  if (zamanlayici_.joinable()) zamanlayici_.join();
}

void Calisma::gorev(Is is) {
  {
    std::lock_guard k(kilit_);
    if (duruyor_) return;
    kuyruk_.push_back(std::move(is));
  }
  kosul_.notify_one();
}

std::uint64_t Calisma::zamanla(std::chrono::milliseconds gecikme, Is is) { return ekle(gecikme, false, std::move(is)); }

std::uint64_t Calisma::ana_zamanla(std::chrono::milliseconds gecikme, Is is) {
  return ekle(gecikme, true, std::move(is));
}

std::uint64_t Calisma::ekle(std::chrono::milliseconds gecikme, bool ana, Is is) {
  std::uint64_t kimlik;
  {
    std::lock_guard k(z_kilit_);
    kimlik = sonraki_kimlik_++;
    zamanlar_.emplace(std::chrono::steady_clock::now() + gecikme, Zaman{kimlik, ana, std::move(is)});
  }
  z_kosul_.notify_one();
  return kimlik;
}

void Calisma::iptal(std::uint64_t kimlik) {
  std::lock_guard k(z_kilit_);
  for (auto it = zamanlar_.begin(); it != zamanlar_.end(); ++it) {
    if (it->second.kimlik == kimlik) {
      zamanlar_.erase(it);
      return;
    }
  }
}

void Calisma::isci_dongusu() {
  for (;;) {
    Is is;
    {
      std::unique_lock k(kilit_);
      kosul_.wait(k, [this] { return duruyor_ || !kuyruk_.empty(); });
      if (duruyor_) return;
      is = std::move(kuyruk_.front());
      kuyruk_.pop_front();
    }
    is();
  }
}

void Calisma::zamanlayici_dongusu() {
  std::unique_lock k(z_kilit_);
  while (!duruyor_) {
    if (zamanlar_.empty()) {
      z_kosul_.wait(k);
      continue;
    }
    // A copy: `iptal` may erase the entry while this waits.
    const auto zaman = zamanlar_.begin()->first;
    if (z_kosul_.wait_until(k, zaman) == std::cv_status::timeout || std::chrono::steady_clock::now() >= zaman) {
      auto ilk = zamanlar_.begin();
      // The lock was released during the wait, so the first entry may have been cancelled or
      // replaced by a later one; look again before taking it.
      if (ilk == zamanlar_.end() || ilk->first > std::chrono::steady_clock::now()) continue;
      Zaman z = std::move(ilk->second);
      zamanlar_.erase(ilk);
      // Hand over without the lock, so that other threads can add or cancel timers meanwhile.
      k.unlock();
      if (z.ana)
        ana_isle_(std::move(z.is));
      else
        gorev(std::move(z.is));
      k.lock();
    }
  }
}

}  // namespace quorvin::kabuk
