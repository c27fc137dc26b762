#pragma once
// The shell's task runtime: a small worker pool, one timer thread, and a way back to the
// main thread.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace quorvin::kabuk {

class Calisma {
 public:
  using Is = std::function<void()>;

  // `ana_isle` queues work on the main thread's event loop.
  explicit Calisma(std::function<void(Is)> ana_isle, unsigned isci_sayisi = 4);
  ~Calisma();
  Calisma(const Calisma&) = delete;
  Calisma& operator=(const Calisma&) = delete;

  void gorev(Is is);  // runs on a worker
  // Runs on a worker after the delay; returns an id for `iptal`.
  std::uint64_t zamanla(std::chrono::milliseconds gecikme, Is is);
  // Runs on the main thread after the delay: the timer thread queues it there itself, so busy
  // workers never hold it back. Returns an id for `iptal`.
  std::uint64_t ana_zamanla(std::chrono::milliseconds gecikme, Is is);
  void iptal(std::uint64_t kimlik);
  void ana_isle(Is is) { ana_isle_(std::move(is)); }
  void durdur();
  unsigned isci_sayisi() const { return static_cast<unsigned>(isciler_.size()); }

 private:
  struct Zaman {
    std::uint64_t kimlik;
    bool ana;  // runs on the main thread rather than on a worker
    Is is;
  };
  std::uint64_t ekle(std::chrono::milliseconds gecikme, bool ana, Is is);
  void isci_dongusu();
  void zamanlayici_dongusu();

  std::function<void(Is)> ana_isle_;
  std::mutex kilit_;
  std::condition_variable kosul_;
  std::deque<Is> kuyruk_;
  std::vector<std::thread> isciler_;

  std::mutex z_kilit_;
  std::condition_variable z_kosul_;
  std::multimap<std::chrono::steady_clock::time_point, Zaman> zamanlar_;
  std::uint64_t sonraki_kimlik_ = 1;
  std::thread zamanlayici_;
  std::atomic<bool> duruyor_{false};
};

}  // namespace quorvin::kabuk
