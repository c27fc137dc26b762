#pragma once
// The session token store: two text entries under one service in the desktop's secret
// store, and the display texts of its failures.
#include <optional>
#include <string>
#include <string_view>

#include "kabuk/gizli_depo.hpp"
#include "kabuk/tipler.hpp"

namespace quorvin::secure_store {

using kabuk::Hata;
using kabuk::Json;
using kabuk::Sonuc;

// Held here rather than read from the configuration: the entries stay where they are.
inline constexpr std::string_view SERVIS = "com.quorvin.desktop";
inline constexpr std::string_view ERISIM_TOKENI = "erisim_tokeni";
inline constexpr std::string_view OTURUM_KULLANICI = "oturum_kullanici";

struct OturumKaydi {
  std::string token;
  std::string kullanici;
  bool operator==(const OturumKaydi&) const = default;
};

// {"token": ..., "kullanici": ...}, in this order.
Json json_yap(const OturumKaydi& k);

// The display text of a store failure.
std::string hata_metni(const kabuk::GizliHata& h);

// One addressed entry; released when it goes out of scope.
class Kayit {
 public:
  const std::string& servis() const { return servis_; }
  const std::string& ad() const { return ad_; }

 private:
  friend Sonuc<Kayit> kayit_ac(kabuk::GizliDepo* depo, std::string_view servis, std::string_view ad);
  friend Sonuc<std::optional<std::string>> kayit_oku(const Kayit& k);
  friend Hata kayit_yaz(const Kayit& k, const std::string& deger);
  friend Hata kayit_sil(const Kayit& k);
  Kayit(kabuk::GizliDepo& depo, std::string servis, std::string ad)
      : depo_(&depo), servis_(std::move(servis)), ad_(std::move(ad)) {}
  kabuk::GizliDepo* depo_;
  std::string servis_, ad_;
};

// Fails when the store is missing or does not accept the names.
Sonuc<Kayit> kayit_ac(kabuk::GizliDepo* depo, std::string_view servis, std::string_view ad);
// The stored text, or nothing when none is stored.
Sonuc<std::optional<std::string>> kayit_oku(const Kayit& k);
Hata kayit_yaz(const Kayit& k, const std::string& deger);
// Nothing stored counts as deleted.
Hata kayit_sil(const Kayit& k);

// Open, one operation, release.
Sonuc<std::optional<std::string>> kayit_oku(kabuk::GizliDepo* depo, std::string_view servis, std::string_view ad);
Hata kayit_yaz(kabuk::GizliDepo* depo, std::string_view servis, std::string_view ad, const std::string& deger);
Hata kayit_sil(kabuk::GizliDepo* depo, std::string_view servis, std::string_view ad);

// The token and its user; nothing when no token is stored; a missing user reads as "".
Sonuc<std::optional<OturumKaydi>> oturumu_oku(kabuk::GizliDepo* depo, std::string_view servis);

}  // namespace quorvin::secure_store
