/*
 * Keeps secrets in a map keyed by service and entry name, in place of a desktop key manager.
 * Reads, writes and deletes first pass a common step that logs, counts and may fail them, and only
 * then touch the map; hand edits and snapshots skip that step. Each public method holds the same
 * mutex for its whole body.
 */
#include "platform/sahte/sahte_gizli_depo.hpp"

namespace quorvin::platform::sahte {

// Must be called with kilit_ held. The log and the count change before the failure rule is asked,
// so failed attempts count too. Counts run per operation across all names: after "yaz a", "yaz b",
// "sil a" the numbers were 1, 2, 1. The rule runs under the lock, so it must not call back into
// this store.
std::optional<kabuk::GizliHata> SahteGizliDepo::ariza(const std::string& islem, const std::string& ad) {
  gunluk_.push_back(islem + " " + ad);
  int sira = ++sayac_[islem];
  if (!ariza_) return std::nullopt;
  return ariza_(islem, ad, sira);
}

std::variant<std::string, kabuk::GizliHata> SahteGizliDepo::oku(const std::string& servis, const std::string& ad) {
  std::lock_guard k(kilit_);
  if (auto h = ariza("oku", ad)) return *h;
  auto it = girdiler_.find({servis, ad});
  if (it == girdiler_.end()) return kabuk::GizliHata{kabuk::GizliHataTuru::KayitYok, {}, {}, 0, {}};
  return it->second;
}

std::optional<kabuk::GizliHata> SahteGizliDepo::yaz(const std::string& servis, const std::string& ad,
                                                    const std::string& deger) {
  std::lock_guard k(kilit_);
  if (auto h = ariza("yaz", ad)) return h;
  girdiler_[{servis, ad}] = deger;
  return std::nullopt;
}

std::optional<kabuk::GizliHata> SahteGizliDepo::sil(const std::string& servis, const std::string& ad) {
  std::lock_guard k(kilit_);
  if (auto h = ariza("sil", ad)) return h;
  if (girdiler_.erase({servis, ad}) == 0) return kabuk::GizliHata{kabuk::GizliHataTuru::KayitYok, {}, {}, 0, {}};
  return std::nullopt;
}

void SahteGizliDepo::ariza_ata(Ariza a) {
  std::lock_guard k(kilit_);
  ariza_ = std::move(a);
}

void SahteGizliDepo::koy(const std::string& servis, const std::string& ad, const std::string& deger) {
  std::lock_guard k(kilit_);
  girdiler_[{servis, ad}] = deger;
}

void SahteGizliDepo::kaldir(const std::string& servis, const std::string& ad) {
  std::lock_guard k(kilit_);
  girdiler_.erase({servis, ad});
}

std::map<SahteGizliDepo::Anahtar, std::string> SahteGizliDepo::girdiler() {
  std::lock_guard k(kilit_);
  return girdiler_;
}

std::vector<std::string> SahteGizliDepo::gunluk() {
  std::lock_guard k(kilit_);
  return gunluk_;
}

}  // namespace quorvin::platform::sahte
