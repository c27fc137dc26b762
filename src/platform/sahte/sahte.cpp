/*
 * An in-memory platform that opens no real windows and runs a scripted scenario. Windows record
 * the commands and scripts they receive, and public fields decide whether those calls succeed,
 * fail or wait. The loop calls hazir, then the scenario, then works through a queue that ana_isle
 * fills under a lock, until dongu_bitir is called or the time runs out.
 */
#include "platform/sahte/sahte.hpp"

namespace quorvin::platform::sahte {

SahtePencere::SahtePencere(kabuk::PencereAyari a, kabuk::WebAyari w, kabuk::PencereDinleyici& d)
    : ayar(std::move(a)), web(std::move(w)), dinleyici(d) {
  // Reads the member and not the parameter a, which has already been moved from.
  geo = {0, 0, ayar.genislik, ayar.yukseklik};
  gorunur = ayar.gorunur;
}

namespace {
Hata sonuc(bool basarisiz, const char* ad) {
  if (basarisiz) return std::string(ad) + " basarisiz";
  return {};
}
}  // namespace

// The call is recorded even when it is set to fail, but the state changes only on success; the
// three commands below follow the same rule.
Hata SahtePencere::goster() {
  cagrilar.push_back("goster");
  if (!komutlar_basarisiz) gorunur = true;
  return sonuc(komutlar_basarisiz, "goster");
}
Hata SahtePencere::gizle() {
  cagrilar.push_back("gizle");
  if (!komutlar_basarisiz) gorunur = false;
  return sonuc(komutlar_basarisiz, "gizle");
}
Hata SahtePencere::kucultmeyi_kaldir() {
  cagrilar.push_back("kucultmeyi_kaldir");
  if (!komutlar_basarisiz) kucultulmus = false;
  return sonuc(komutlar_basarisiz, "kucultmeyi_kaldir");
}
Hata SahtePencere::odakla() {
  cagrilar.push_back("odakla");
  if (!komutlar_basarisiz) odakli = true;
  return sonuc(komutlar_basarisiz, "odakla");
}

void SahtePencere::betik_calistir(const std::string& betik, std::function<void(Hata)> bitti) {
  betikler.push_back(betik);
  // While this is set, callbacks are kept unanswered in bekleyen_betikler, so a caller can finish
  // them later and in its own order.
  if (betik_bekler) {
    bekleyen_betikler.push_back(std::move(bitti));
    return;
  }
  if (bitti) {
    if (betik_hatasi.empty())
      bitti({});
    else
      bitti(betik_hatasi);
  }
}

// Returns true when the listener vetoed the close; the window then stays as it was.
bool SahtePencere::kapat() {
  bool veto = dinleyici.kapatma_istegi();
  if (!veto) {
    kapali = true;
    gorunur = false;
  }
  return veto;
}

void SahtePencere::ipc(const std::string& govde, const std::string& kaynak) {
  // Each reply adds one entry to both lists, so equal indexes belong together. The callback holds
  // this window's pointer, so the window must live until the answer arrives.
  dinleyici.ipc(kaynak, govde, [this](std::string y, std::optional<std::string> yanindaki) {
    yanitlar.push_back(std::move(y));
    yanindakiler.push_back(std::move(yanindaki));
  });
}

Hata SahtePlatform::uygulama_kimligi_ata(const std::string& kimlik) {
  uygulama_kimligi = kimlik;
  return {};
}

kabuk::Sonuc<bool> SahtePlatform::tek_ornek(const std::string& kimlik,
                                            std::function<void(std::vector<std::string>, std::string)> ikinci) {
  tek_ornek_kimligi = kimlik;
  ikinci_ = std::move(ikinci);
  return !baska_ornek_calisiyor;
}

kabuk::Sonuc<std::unique_ptr<kabuk::PlatformPencere>> SahtePlatform::pencere_olustur(const kabuk::PencereAyari& ayar,
                                                                                     const kabuk::WebAyari& web,
                                                                                     kabuk::PencereDinleyici& d) {
  using R = kabuk::Sonuc<std::unique_ptr<kabuk::PlatformPencere>>;
  if (!pencere_hatasi.empty()) return R::hata(pencere_hatasi);
  auto p = std::make_unique<SahtePencere>(ayar, web, d);
  // The caller owns the window; this list keeps only a plain pointer for lookups.
  pencereler.push_back(p.get());
  return R(std::unique_ptr<kabuk::PlatformPencere>(std::move(p)));
}

int SahtePlatform::dongu(std::function<void()> hazir) {
  hazir();
  if (senaryo && !bitti) senaryo();
  isle_kadar([this] { return bitti; }, bos_bekleme);
  // Gives -1 when bos_bekleme passed without dongu_bitir, which sets a stalled run apart from a
  // normal exit code.
  return bitti ? cikis_kodu : -1;
}

void SahtePlatform::dongu_bitir(int kod) {
  // Every call is counted, but the first one fixes the exit code.
  ++bitir_cagrisi;
  if (bitti) return;
  bitti = true;
  cikis_kodu = kod;
}

void SahtePlatform::ana_isle(std::function<void()> is) {
  {
    std::lock_guard k(kilit_);
    kuyruk_.push_back(std::move(is));
  }
  kosul_.notify_all();
}

// Runs queued work on the calling thread until kosul holds. The deadline is set once, so sure
// limits the whole wait and not the gap between jobs: with 100 ms, a job at 90 ms leaves 10. The
// condition is tested between jobs and once more at the deadline, so a change made without
// queueing work may be noticed late.
bool SahtePlatform::isle_kadar(const std::function<bool()>& kosul, std::chrono::milliseconds sure) {
  auto son = std::chrono::steady_clock::now() + sure;
  for (;;) {
    if (kosul()) return true;
    std::function<void()> is;
    {
      std::unique_lock k(kilit_);
      if (!kosul_.wait_until(k, son, [this] { return !kuyruk_.empty(); })) return kosul();
      is = std::move(kuyruk_.front());
      kuyruk_.pop_front();
    }
    // Run after the lock is released, so the job can itself call ana_isle without deadlocking.
    is();
  }
}

void SahtePlatform::ikinci_baslat(std::vector<std::string> argumanlar, std::string klasor) {
  if (ikinci_) ikinci_(std::move(argumanlar), std::move(klasor));
}

// The first window with the label wins; null when none matches.
SahtePencere* SahtePlatform::pencere(const std::string& etiket) {
  for (auto* p : pencereler)
    if (p->ayar.etiket == etiket) return p;
  return nullptr;
}

kabuk::Sonuc<std::string> SahtePlatform::dizin(kabuk::DizinTuru tur) {
  auto it = dizinler.find(tur);
  // A folder that was not set up in dizinler is reported as an error, not as an empty path.
  if (it == dizinler.end()) return kabuk::Sonuc<std::string>::hata("dizin yok");
  return it->second;
}

}  // namespace quorvin::platform::sahte
