#include "kabuk/govde_deposu.hpp"

#include <malloc.h>
#include <sodium.h>

#include <deque>
#include <map>
#include <mutex>
#include <utility>

#include "kabuk/calisma.hpp"

namespace quorvin::kabuk {
namespace {

using Saat = std::chrono::steady_clock;

// Drops of at least this much hand the freed pages back to the system.
constexpr std::size_t kIadeEsigi = 1u << 20;

struct Girdi {
  Govde govde;
  std::size_t bellek;
  Saat::time_point zaman;
  std::optional<Saat::time_point> duyuldu;  // when the page had the answer carrying it
  std::optional<GovdeSahibi> sahip;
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

void bellegi_iade_et() {
#ifdef __GLIBC__
  // Large blocks freed by another thread stay in the process otherwise.
  malloc_trim(0);
#endif
}

}  // namespace

std::size_t ayrilan_bellek(std::size_t kapasite) {
  if (kapasite == 0) return 0;
  // glibc: an 8-byte header in 16-byte steps; large blocks are mapped whole pages.
  if (kapasite < (128u << 10)) return (kapasite + 8 + 15) & ~std::size_t{15};
  return (kapasite + 16 + 4095) & ~std::size_t{4095};
}

std::size_t sigan_kapasite(std::size_t bellek) {
  constexpr std::size_t kBuyuk = 128u << 10;
  std::size_t sayfali = bellek & ~std::size_t{4095};
  if (sayfali >= kBuyuk + 16) return sayfali - 16;
  std::size_t adimli = bellek & ~std::size_t{15};
  return adimli < 16 ? 0 : std::min(adimli - 8, kBuyuk - 1);
}

struct GovdeDeposu::Durum : std::enable_shared_from_this<Durum> {
  Durum(Calisma& c, std::chrono::milliseconds o, std::size_t s, std::chrono::milliseconds g, SaatIslevi sa,
        std::function<void()> i)
      : calisma(c),
        omur(o),
        sinir(s),
        genclik(g),
        saat(sa ? std::move(sa) : SaatIslevi(Saat::now)),
        iade(i ? std::move(i) : std::function<void()>(bellegi_iade_et)) {}

  Calisma& calisma;
  const std::chrono::milliseconds omur;
  const std::size_t sinir;
  const std::chrono::milliseconds genclik;
  const SaatIslevi saat;
  const std::function<void()> iade;
  mutable std::mutex kilit;
  std::map<std::string, Girdi, std::less<>> girdiler;
  std::deque<std::string> sira;                                  // names in the order they came; read ones are skipped
  std::map<std::string, std::uint64_t, std::less<>> yuklemeler;  // each window's page load
  std::size_t tutulan = 0;                                       // memory of what is held
  std::size_t ayrilan = 0;                                       // memory taken by answers in flight
  std::uint64_t zamanlayici = 0;
  std::size_t iade_bekleyen = 0;    // dropped since memory was last given back
  std::size_t serbest_birikim = 0;  // freed in flight or after being given out, likewise
  bool kapali = false;

  void at(std::map<std::string, Girdi, std::less<>>::iterator it, std::vector<Govde>& atilan) {
    tutulan -= it->second.bellek;
    iade_bekleyen += it->second.bellek;
    atilan.push_back(std::move(it->second.govde));
    girdiler.erase(it);
  }

  // Whether a held body may go to make room: the page has had its answer for the young age, or
  // has not said so long after any reply would have come.
  bool yer_acabilir(const Girdi& g, Saat::time_point simdi) const {
    return g.duyuldu ? simdi - *g.duyuldu >= genclik : simdi - g.zaman >= kGovdeDuyulmamaSiniri;
  }

  // Moves out the expired answers, then, while `yer` more bytes do not fit, the oldest that may
  // make room.
  void eskileri_at(Saat::time_point simdi, std::size_t yer, std::vector<Govde>& atilan) {
    while (!sira.empty()) {
      auto it = girdiler.find(sira.front());
      if (it != girdiler.end()) {
        if (simdi - it->second.zaman < omur) break;
        at(it, atilan);
      }
      sira.pop_front();
    }
    for (const auto& ad : sira) {
      if (tutulan + ayrilan + yer <= sinir) break;
      auto it = girdiler.find(ad);
      if (it != girdiler.end() && yer_acabilir(it->second, simdi)) at(it, atilan);
    }
  }

  // Room taken for answers in flight, given back (the caller holds the lock).
  void yer_birak(std::size_t bayt) { ayrilan -= std::min(bayt, ayrilan); }

  // Room whose memory was freed: true when that memory should now go back to the system.
  bool serbest(std::size_t bayt) {
    yer_birak(bayt);
    serbest_birikim += bayt;
    if (serbest_birikim < kIadeEsigi) return false;
    serbest_birikim = 0;
    return true;
  }

  // Frees `atilan` and gives memory back on a worker: the caller may be in the middle of a
  // transfer or of a reply.
  void iade_et(std::vector<Govde> atilan) {
    auto tasinan = std::make_shared<std::vector<Govde>>(std::move(atilan));
    calisma.gorev([tasinan, iade = iade] {
      tasinan->clear();
      iade();
    });
  }

  // True when what was dropped should now be given back to the system.
  bool iade_zamani() {
    if (iade_bekleyen >= kIadeEsigi || (girdiler.empty() && iade_bekleyen > 0)) {
      iade_bekleyen = 0;
      return true;
    }
    return false;
  }

  // One timer, due when the oldest answer expires; none while nothing is held.
  void zamanla() {
    if (kapali || zamanlayici || sira.empty()) return;
    auto it = girdiler.find(sira.front());
    auto kalan = it == girdiler.end() ? std::chrono::milliseconds(0)
                                      : std::chrono::ceil<std::chrono::milliseconds>(it->second.zaman + omur - saat());
    std::weak_ptr<Durum> zayif = weak_from_this();
    zamanlayici = calisma.zamanla(std::max(kalan, std::chrono::milliseconds(0)), [zayif] {
      if (auto d = zayif.lock()) d->sure_doldu();
    });
  }

  void sure_doldu() {
    std::vector<Govde> atilan;
    bool iade_zamani_mi;
    {
      std::lock_guard k(kilit);
      zamanlayici = 0;
      eskileri_at(saat(), 0, atilan);
      iade_zamani_mi = iade_zamani();
      zamanla();
    }
    atilan.clear();
    if (iade_zamani_mi) iade();
  }
};

GovdeDeposu::GovdeDeposu(Calisma& calisma, std::chrono::milliseconds omur, std::size_t sinir,
                         std::chrono::milliseconds genclik, SaatIslevi saat, std::function<void()> iade)
    : d_(std::make_shared<Durum>(calisma, omur, sinir, genclik, std::move(saat), std::move(iade))) {}

GovdeDeposu::~GovdeDeposu() {
  std::lock_guard k(d_->kilit);
  d_->kapali = true;
  if (d_->zamanlayici) d_->calisma.iptal(std::exchange(d_->zamanlayici, 0));
}

std::size_t GovdeDeposu::sinir() const { return d_->sinir; }

bool GovdeDeposu::ayir(std::size_t bayt, std::size_t ayrica) {
  std::vector<Govde> atilan;  // freed after the lock is let go
  bool sigdi, iade;
  {
    std::lock_guard k(d_->kilit);
    d_->eskileri_at(d_->saat(), bayt + ayrica, atilan);
    sigdi = d_->tutulan + d_->ayrilan + bayt + ayrica <= d_->sinir;
    if (sigdi) d_->ayrilan += bayt;
    iade = d_->iade_zamani();
    d_->zamanla();
  }
  if (iade) d_->iade_et(std::move(atilan));
  return sigdi;
}

void GovdeDeposu::geri_ver(std::size_t bayt) {
  bool iade;
  {
    std::lock_guard k(d_->kilit);
    iade = d_->serbest(bayt);
  }
  if (iade) d_->iade_et({});
}

std::shared_ptr<void> GovdeDeposu::tutamak(std::size_t bayt) {
  std::weak_ptr<Durum> zayif = d_;
  return std::shared_ptr<void>(nullptr, [zayif, bayt](void*) {
    if (auto d = zayif.lock()) {
      bool iade;
      {
        std::lock_guard k(d->kilit);
        iade = d->serbest(bayt);
      }
      if (iade) d->iade_et({});
    }
  });
}

std::string GovdeDeposu::birak(Govde govde, std::size_t ayrilan, std::optional<GovdeSahibi> sahip) {
  std::size_t bellek = ayrilan_bellek(govde.capacity());
  auto simdi = d_->saat();
  std::string ad = rastgele_ad();
  std::string yol = std::string(kGovdeOneki) + ad;
  bool iade;
  {
    std::lock_guard k(d_->kilit);
    auto y = sahip ? d_->yuklemeler.find(sahip->pencere) : d_->yuklemeler.end();
    if (y == d_->yuklemeler.end() || y->second == sahip->yukleme) {
      d_->yer_birak(ayrilan);
      d_->tutulan += bellek;
      d_->girdiler.emplace(ad, Girdi{std::move(govde), bellek, simdi, std::nullopt, std::move(sahip)});
      d_->sira.push_back(std::move(ad));
      d_->zamanla();
      return yol;
    }
    // Nobody will read it: its path goes to a page that is gone.
    iade = d_->serbest(ayrilan);
  }
  std::vector<Govde> atilan;
  atilan.push_back(std::move(govde));
  if (iade) d_->iade_et(std::move(atilan));
  return yol;
}

std::uint64_t GovdeDeposu::yukleme(std::string_view pencere) const {
  std::lock_guard k(d_->kilit);
  auto y = d_->yuklemeler.find(pencere);
  return y == d_->yuklemeler.end() ? 0 : y->second;
}

void GovdeDeposu::sayfa_gitti(std::string_view pencere) {
  std::vector<Govde> atilan;  // freed after the lock is let go
  bool iade;
  {
    std::lock_guard k(d_->kilit);
    auto y = d_->yuklemeler.find(pencere);
    if (y == d_->yuklemeler.end()) y = d_->yuklemeler.emplace(std::string(pencere), 0).first;
    ++y->second;
    for (auto it = d_->girdiler.begin(); it != d_->girdiler.end();) {
      auto sonraki = std::next(it);
      if (it->second.sahip && it->second.sahip->pencere == pencere) d_->at(it, atilan);
      it = sonraki;
    }
    iade = d_->iade_zamani();
  }
  if (iade) d_->iade_et(std::move(atilan));
}

void GovdeDeposu::duyuldu(std::string_view yol) {
  if (!yol.starts_with(kGovdeOneki)) return;
  std::lock_guard k(d_->kilit);
  auto it = d_->girdiler.find(yol.substr(kGovdeOneki.size()));
  if (it != d_->girdiler.end() && !it->second.duyuldu) it->second.duyuldu = d_->saat();
}

std::optional<VerilenGovde> GovdeDeposu::al(std::string_view yol) {
  if (!yol.starts_with(kGovdeOneki)) return std::nullopt;
  auto ad = yol.substr(kGovdeOneki.size());
  std::size_t bellek;
  Govde govde;
  {
    std::lock_guard k(d_->kilit);
    auto it = d_->girdiler.find(ad);
    if (it == d_->girdiler.end() || d_->saat() - it->second.zaman >= d_->omur) return std::nullopt;
    govde = std::move(it->second.govde);
    bellek = it->second.bellek;
    // Still in memory until the page has it: counted with what is in flight.
    d_->tutulan -= bellek;
    d_->ayrilan += bellek;
    d_->girdiler.erase(it);
  }
  return VerilenGovde{tutamak(bellek), std::move(govde)};
}

std::size_t GovdeDeposu::tutulan() const {
  std::lock_guard k(d_->kilit);
  return d_->tutulan + d_->ayrilan;
}

}  // namespace quorvin::kabuk
