// libFuzzer target: what the updater reads from the network before it trusts anything, the
// manifest, the signature text inside it and the version it names.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "kabuk/eklentiler/guncelleyici/imza.hpp"
#include "kabuk/eklentiler/guncelleyici/manifest.hpp"

using namespace quorvin::kabuk::guncelleyici;

namespace {

// A fixed key; no input can carry a valid signature for it.
const AcikAnahtar& anahtar() {
  static const AcikAnahtar a = [] {
    AcikAnahtar k;
    for (std::size_t i = 0; i < k.anahtar.size(); ++i) k.anahtar[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return k;
  }();
  return a;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
  std::string_view girdi(reinterpret_cast<const char*>(veri), boyut);
  std::span<const std::uint8_t> paket(veri, boyut);

  ManifestCozumu m = manifest_coz(girdi);
  if (m.manifest.has_value() == !m.hata.empty()) std::abort();
  if (m.manifest) {
    GuncellemeSecimi s = guncelleme_sec(*m.manifest, "0.2.3");
    if (s.guncelleme && (!daha_yeni_mi(s.guncelleme->surum, "0.2.3") || !adres_izinli(s.guncelleme->adres)))
      std::abort();
    for (const auto& [platform, bilgi] : m.manifest->platformlar)
      if (imzayi_dogrula(anahtar(), paket, bilgi.imza).gecerli) std::abort();
  }

  if (imzayi_dogrula(anahtar(), paket, girdi).gecerli) std::abort();
  if (imzayi_dogrula(girdi, paket, girdi).gecerli) std::abort();
  AnahtarCozumu k = acik_anahtari_coz(girdi);
  if (k.anahtar.has_value() == !k.hata.empty()) std::abort();

  auto orta = girdi.find('\n');
  if (orta != std::string_view::npos) {
    auto a = girdi.substr(0, orta), b = girdi.substr(orta + 1);
    auto ab = surum_karsilastir(a, b), ba = surum_karsilastir(b, a);
    if (ab.has_value() != ba.has_value() || (ab && *ab != -*ba)) std::abort();
  }
  adres_izinli(girdi);
  return 0;
}
