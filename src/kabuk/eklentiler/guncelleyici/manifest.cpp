/*
 * Parses the update manifest and decides whether it offers a usable update. manifest_coz turns the
 * body into a Manifest, guncelleme_sec compares its version with the running one and picks the
 * platform's package, and adres_izinli decides which addresses may be contacted. The signature is
 * only carried along here, not verified.
 */
#include "kabuk/eklentiler/guncelleyici/manifest.hpp"

#include <nlohmann/json.hpp>

#include "kabuk/eklentiler/guncelleyici/imza.hpp"
#include "kabuk/izinler.hpp"

namespace quorvin::kabuk::guncelleyici {

namespace {

// A missing field and one of the wrong type both give "", so a version written as the number 2
// counts as absent.
std::string metin_alani(const nlohmann::json& nesne, const char* ad) {
  auto alan = nesne.find(ad);
  if (alan == nesne.end() || !alan->is_string()) return {};
  return alan->get<std::string>();
}

}  // namespace

ManifestCozumu manifest_coz(std::string_view govde) {
  nlohmann::json belge;
  try {
    belge = nlohmann::json::parse(govde);
  } catch (const nlohmann::json::exception&) {
    // The parser's message quotes the body; the body is the server's, not ours to show.
    return {std::nullopt, "latest.json okunamadi: gecersiz json"};
  }
  // Valid JSON need not be an object: [] or 5 parses without an exception.
  if (!belge.is_object()) return {std::nullopt, "latest.json gecersiz: nesne degil"};
  Manifest m;
  m.surum = metin_alani(belge, "version");
  if (m.surum.empty()) return {std::nullopt, "latest.json gecersiz: version yok"};
  m.notlar = metin_alani(belge, "notes");
  m.tarih = metin_alani(belge, "pub_date");
  // Missing platforms are no error yet; guncelleme_sec reports them only if the version is newer.
  if (auto platformlar = belge.find("platforms"); platformlar != belge.end() && platformlar->is_object()) {
    for (const auto& [ad, paket] : platformlar->items()) {
      if (!paket.is_object()) continue;
      PaketBilgisi bilgi{metin_alani(paket, "url"), metin_alani(paket, "signature")};
      // An incomplete entry is skipped without spoiling the other platforms.
      if (!bilgi.adres.empty() && !bilgi.imza.empty()) m.platformlar[ad] = std::move(bilgi);
    }
  }
  return {std::move(m), {}};
}

GuncellemeSecimi guncelleme_sec(const Manifest& manifest, std::string_view mevcut_surum, std::string_view platform) {
  auto karsilastirma = surum_karsilastir(manifest.surum, mevcut_surum);
  if (!karsilastirma) return {std::nullopt, "latest.json gecersiz: surum okunamadi"};
  // Decided before the package lookup, so an up-to-date program gets no error about a missing
  // package. Equal versions compare as 0 and offer nothing.
  if (*karsilastirma <= 0) return {};

  auto paket = manifest.platformlar.find(std::string(platform));
  if (paket == manifest.platformlar.end())
    return {std::nullopt, "latest.json icinde bu platform icin paket yok: " + std::string(platform)};
  if (!adres_izinli(paket->second.adres)) return {std::nullopt, "guncelleme paketi adresi izinli degil"};
  return {Guncelleme{manifest.surum, manifest.notlar, manifest.tarih, paket->second.adres, paket->second.imza}, {}};
}

bool adres_izinli(std::string_view adres) {
  Url url;
  if (!url_coz(adres, url) || !url.hiyerarsik) return false;
  if (url.sema == "https") return true;
  const std::string& makine = url.ana_bilgisayar;
  // The host is compared whole, so http to localhost.example is refused.
  return url.sema == "http" && (makine == "localhost" || makine == "127.0.0.1" || makine == "[::1]");
}

}  // namespace quorvin::kabuk::guncelleyici
