/*
 * Wraps a secret store so that callers get values or display texts instead of raw failures. The
 * overloads that take names open a Kayit, which checks the store pointer and the names, and then
 * run one operation through it. A missing entry is a normal outcome for reads and deletes; other
 * failures become text through hata_metni. The session read is built from two such reads.
 */
#include "secure_store/secure_store.hpp"

namespace quorvin::secure_store {

namespace {

template <typename T>
Sonuc<T> basarisiz(const kabuk::GizliHata& h) {
  return Sonuc<T>::hata(hata_metni(h));
}

}  // namespace

Json json_yap(const OturumKaydi& k) {
  Json j = Json::object();
  j["token"] = k.token;
  j["kullanici"] = k.kullanici;
  return j;
}

std::string hata_metni(const kabuk::GizliHata& h) {
  using T = kabuk::GizliHataTuru;
  // Each kind uses only its own fields of h. There is no default branch, so a value outside the
  // listed kinds falls through to the generic text after the switch.
  switch (h.tur) {
    case T::KayitYok:
      return "No matching entry found in secure storage";
    case T::Platform:
      return "Platform secure storage failure: " + h.aciklama;
    case T::Erisilemez:
      return "Couldn't access platform secure storage: " + h.aciklama;
    case T::Utf8Degil:
      return "Data is not UTF-8 encoded";
    case T::CokUzun:
      return "Attribute '" + h.oznitelik + "' is longer than platform limit of " + std::to_string(h.sinir) + " chars";
    case T::Gecersiz:
      return "Attribute " + h.oznitelik + " is invalid: " + h.aciklama;
    case T::Belirsiz: {
      std::string liste;
      // The separator goes in front of every item but the first: "a" and "b" give "Entry is
      // matched by 2 credentials: [a, b]".
      for (const auto& e : h.eslesenler) liste += (liste.empty() ? "" : ", ") + e;
      return "Entry is matched by " + std::to_string(h.eslesenler.size()) + " credentials: [" + liste + "]";
    }
  }
  return "Platform secure storage failure: " + h.aciklama;
}

Sonuc<Kayit> kayit_ac(kabuk::GizliDepo* depo, std::string_view servis, std::string_view ad) {
  using kabuk::GizliHataTuru;
  // The store is checked before the names, so a null store is the error reported even when a name
  // is empty too. An empty servis reads "Attribute service is invalid: cannot be empty".
  if (!depo) return basarisiz<Kayit>({GizliHataTuru::Erisilemez, "gizli depo yok", {}, 0, {}});
  if (servis.empty()) return basarisiz<Kayit>({GizliHataTuru::Gecersiz, "cannot be empty", "service", 0, {}});
  if (ad.empty()) return basarisiz<Kayit>({GizliHataTuru::Gecersiz, "cannot be empty", "user", 0, {}});
  // The names are copied, so the views may end after this call; the store is only pointed to and
  // must outlive the Kayit.
  return Kayit(*depo, std::string(servis), std::string(ad));
}

Sonuc<std::optional<std::string>> kayit_oku(const Kayit& k) {
  using R = Sonuc<std::optional<std::string>>;
  auto s = k.depo_->oku(k.servis_, k.ad_);
  // A stored empty string comes back as an optional holding "", distinct from the empty optional
  // for a missing entry.
  if (auto* deger = std::get_if<std::string>(&s)) return R(std::optional<std::string>(std::move(*deger)));
  const auto& h = std::get<kabuk::GizliHata>(s);
  if (h.tur == kabuk::GizliHataTuru::KayitYok) return R(std::optional<std::string>());
  return basarisiz<std::optional<std::string>>(h);
}

Hata kayit_yaz(const Kayit& k, const std::string& deger) {
  if (auto h = k.depo_->yaz(k.servis_, k.ad_, deger)) return hata_metni(*h);
  return {};
}

Hata kayit_sil(const Kayit& k) {
  auto h = k.depo_->sil(k.servis_, k.ad_);
  // Makes deletion repeatable: a second delete of the same entry also succeeds.
  if (!h || h->tur == kabuk::GizliHataTuru::KayitYok) return {};
  return hata_metni(*h);
}

Sonuc<std::optional<std::string>> kayit_oku(kabuk::GizliDepo* depo, std::string_view servis, std::string_view ad) {
  auto k = kayit_ac(depo, servis, ad);
  // This text already went through hata_metni in kayit_ac, so it is passed on unchanged.
  if (!k) return Sonuc<std::optional<std::string>>::hata(k.hata_metni());
  return kayit_oku(*k);
}

Hata kayit_yaz(kabuk::GizliDepo* depo, std::string_view servis, std::string_view ad, const std::string& deger) {
  auto k = kayit_ac(depo, servis, ad);
  if (!k) return k.hata_metni();
  return kayit_yaz(*k, deger);
}

Hata kayit_sil(kabuk::GizliDepo* depo, std::string_view servis, std::string_view ad) {
  auto k = kayit_ac(depo, servis, ad);
  if (!k) return k.hata_metni();
  return kayit_sil(*k);
}

// The token decides whether there is a session: without one the user entry is not even read. A
// missing user is tolerated, but a store failure while reading it fails the whole call, although
// the token was found.
Sonuc<std::optional<OturumKaydi>> oturumu_oku(kabuk::GizliDepo* depo, std::string_view servis) {
  using R = Sonuc<std::optional<OturumKaydi>>;
  auto token = kayit_oku(depo, servis, ERISIM_TOKENI);
  if (!token) return R::hata(token.hata_metni());
  if (!*token) return R(std::optional<OturumKaydi>());
  auto kullanici = kayit_oku(depo, servis, OTURUM_KULLANICI);
  if (!kullanici) return R::hata(kullanici.hata_metni());
  return R(OturumKaydi{std::move(**token), kullanici->value_or("")});
}

}  // namespace quorvin::secure_store
