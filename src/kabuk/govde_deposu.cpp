#include "kabuk/govde_deposu.hpp"

#include <sodium.h>

#include <deque>
#include <map>
#include <mutex>

namespace quorvin::kabuk {
namespace {

struct Girdi {
  std::string govde;
  std::chrono::steady_clock::time_point zaman;
};

struct Depo {
  std::mutex kilit;
  std::map<std::string, Girdi, std::less<>> girdiler;
  std::deque<std::string> sira;  // names in the order they came
  std::size_t toplam = 0;

  void eskileri_at(std::chrono::steady_clock::time_point simdi, std::size_t yer) {
    while (!sira.empty()) {
      auto it = girdiler.find(sira.front());
      if (it == girdiler.end()) {  // already read
        sira.pop_front();
        continue;
      }
      if (simdi - it->second.zaman < kGovdeOmru && toplam + yer <= kGovdeToplamSiniri) break;
      toplam -= it->second.govde.size();
      girdiler.erase(it);
      sira.pop_front();
    }
  }
};

Depo& depo() {
  static Depo d;
  return d;
}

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

std::string govde_birak(std::string govde) {
  auto& d = depo();
  auto simdi = std::chrono::steady_clock::now();
  std::string ad = rastgele_ad();
  std::lock_guard k(d.kilit);
  d.eskileri_at(simdi, govde.size());
  d.toplam += govde.size();
  d.girdiler.emplace(ad, Girdi{std::move(govde), simdi});
  d.sira.push_back(ad);
  return std::string(kGovdeOneki) + ad;
}

std::optional<std::string> govde_al(std::string_view yol) {
  if (!yol.starts_with(kGovdeOneki)) return std::nullopt;
  auto ad = yol.substr(kGovdeOneki.size());
  auto& d = depo();
  std::lock_guard k(d.kilit);
  d.eskileri_at(std::chrono::steady_clock::now(), 0);
  auto it = d.girdiler.find(ad);
  if (it == d.girdiler.end()) return std::nullopt;
  std::string govde = std::move(it->second.govde);
  d.toplam -= govde.size();
  d.girdiler.erase(it);
  return govde;
}

}  // namespace quorvin::kabuk
