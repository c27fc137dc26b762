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
  void iptal(std::uint64_t kimlik);
  void ana_isle(Is is) { ana_isle_(std::move(is)); }
  void durdur();

 private:
  void isci_dongusu();
  void zamanlayici_dongusu();

  std::function<void(Is)> ana_isle_;
  std::mutex kilit_;
  std::condition_variable kosul_;
  std::deque<Is> kuyruk_;
  std::vector<std::thread> isciler_;

  std::mutex z_kilit_;
  std::condition_variable z_kosul_;
  std::multimap<std::chrono::steady_clock::time_point, std::pair<std::uint64_t, Is>> zamanlar_;
  std::uint64_t sonraki_kimlik_ = 1;
  std::thread zamanlayici_;
  std::atomic<bool> duruyor_{false};
};

}  // namespace quorvin::kabuk
