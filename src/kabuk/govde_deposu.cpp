#include "kabuk/govde_deposu.hpp"

#include <malloc.h>
#include <sodium.h>

#include <deque>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "kabuk/calisma.hpp"

namespace quorvin::kabuk {
namespace {

using Saat = std::chrono::steady_clock;

// A drop of at least this much hands the freed pages back to the system.
constexpr std::size_t kIadeEsigi = 4u << 20;

struct Girdi {
  std::string govde;
  Saat::time_point zaman;
};

std::string rastgele_ad() {
  static std::once_flag bayrak;
  // randombytes works without it too; it only picks the fastest source once
  std::call_once(bayrak, [] { [[maybe_unused]] int r = sodium_init(); });
  unsigned char bayt[16];
  randombytes_buf(bayt, sizeof bayt);
  char hex[sizeof bayt * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, bayt, sizeof bayt);
  return hex;
}

}  // namespace

struct GovdeDeposu::Durum : std::enable_shared_from_this<Durum> {
  Durum(Calisma& c, std::chrono::milliseconds o, std::size_t s) : calisma(c), omur(o), sinir(s) {}

  Calisma& calisma;
  const std::chrono::milliseconds omur;
  const std::size_t sinir;
  mutable std::mutex kilit;
  std::map<std::string, Girdi, std::less<>> girdiler;
  std::deque<std::string> sira;  // names in the order they came; read ones are skipped
  std::size_t toplam = 0;        // capacity of what is held
  std::uint64_t zamanlayici = 0;
  std::size_t iade_bekleyen = 0;  // freed by the timer since memory was last given back
  bool kapali = false;

  // Moves out the oldest answers while they are expired or `yer` more bytes do not fit.
  void eskileri_at(Saat::time_point simdi, std::size_t yer, std::vector<std::string>& atilan) {
    while (!sira.empty()) {
      auto it = girdiler.find(sira.front());
      if (it != girdiler.end()) {
        if (simdi - it->second.zaman < omur && toplam + yer <= sinir) break;
        toplam -= it->second.govde.capacity();
        atilan.push_back(std::move(it->second.govde));
        girdiler.erase(it);
      }
      sira.pop_front();
    }
  }

  // One timer, due when the oldest answer expires; none while nothing is held.
  void zamanla() {
    if (kapali || zamanlayici || sira.empty()) return;
    auto it = girdiler.find(sira.front());
    auto kalan = it == girdiler.end()
                     ? std::chrono::milliseconds(0)
                     : std::chrono::ceil<std::chrono::milliseconds>(it->second.zaman + omur - Saat::now());
    std::weak_ptr<Durum> zayif = weak_from_this();
    zamanlayici = calisma.zamanla(std::max(kalan, std::chrono::milliseconds(0)), [zayif] {
      if (auto d = zayif.lock()) d->sure_doldu();
    });
  }

  void sure_doldu() {
    std::vector<std::string> atilan;
    bool iade = false;
    {
      std::lock_guard k(kilit);
      zamanlayici = 0;
      eskileri_at(Saat::now(), 0, atilan);
      for (const auto& g : atilan) iade_bekleyen += g.capacity();
      // Bodies expire one by one: give memory back once enough has gone, or all of it.
      if (iade_bekleyen >= kIadeEsigi || (girdiler.empty() && iade_bekleyen > 0)) {
        iade = true;
        iade_bekleyen = 0;
      }
      zamanla();
    }
    atilan.clear();
    atilan.shrink_to_fit();
#ifdef __GLIBC__
    // Large blocks freed by another thread stay in the process otherwise.
    if (iade) malloc_trim(0);
#else
    (void)iade;
#endif
  }
};

GovdeDeposu::GovdeDeposu(Calisma& calisma, std::chrono::milliseconds omur, std::size_t sinir)
    : d_(std::make_shared<Durum>(calisma, omur, sinir)) {}

GovdeDeposu::~GovdeDeposu() {
  std::lock_guard k(d_->kilit);
  d_->kapali = true;
  if (d_->zamanlayici) d_->calisma.iptal(std::exchange(d_->zamanlayici, 0));
}

std::optional<std::string> GovdeDeposu::birak(std::string govde) {
  // What is held is counted as allocated: a buffer grown by appending is cut to its size.
  if (govde.capacity() > govde.size()) govde.shrink_to_fit();
  std::size_t boyut = govde.capacity();
  if (boyut > d_->sinir) return std::nullopt;
  auto simdi = Saat::now();
  std::string ad = rastgele_ad();
  std::vector<std::string> atilan;  // freed after the lock is let go
  std::lock_guard k(d_->kilit);
  d_->eskileri_at(simdi, boyut, atilan);
  d_->toplam += boyut;
  d_->girdiler.emplace(ad, Girdi{std::move(govde), simdi});
  d_->sira.push_back(ad);
  d_->zamanla();
  return std::string(kGovdeOneki) + ad;
}

std::optional<std::string> GovdeDeposu::al(std::string_view yol) {
  if (!yol.starts_with(kGovdeOneki)) return std::nullopt;
  auto ad = yol.substr(kGovdeOneki.size());
  std::lock_guard k(d_->kilit);
  auto it = d_->girdiler.find(ad);
  if (it == d_->girdiler.end() || Saat::now() - it->second.zaman >= d_->omur) return std::nullopt;
  std::string govde = std::move(it->second.govde);
  d_->toplam -= govde.capacity();
  d_->girdiler.erase(it);
  return govde;
}

std::size_t GovdeDeposu::tutulan() const {
  std::lock_guard k(d_->kilit);
  return d_->toplam;
}

}  // namespace quorvin::kabuk
