/*
 * Verifies signatures on update packages with libsodium and decides which of two version strings
 * is newer. The configured key and the signature text are first parsed into fixed-size fields. One
 * shared routine then checks the key id, the package and the signed comment in that order, while
 * its callers supply the package from memory or from a file. Failures come back as text in the
 * result. The version part stands apart: it parses both strings strictly and gives no order when
 * either is malformed.
 */
#include "kabuk/eklentiler/guncelleyici/imza.hpp"
#include "kabuk/metin.hpp"

#include <sodium.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <vector>

namespace quorvin::kabuk::guncelleyici {

namespace {

constexpr std::string_view GUVENSIZ_ONEK = "untrusted comment:";
constexpr std::string_view GUVENILIR_ONEK = "trusted comment: ";
// Two algorithm letters, an eight-byte key id and the key: 2 + 8 + 32 = 42 bytes.
constexpr std::size_t ANAHTAR_BOYU = 2 + 8 + crypto_sign_PUBLICKEYBYTES;
// The same head followed by the signature: 2 + 8 + 64 = 74 bytes.
constexpr std::size_t IMZA_BOYU = 2 + 8 + crypto_sign_BYTES;

// sodium_init gives 1 when the library was already set up, so only a negative result is a failure.
// The outcome is kept for the life of the process, and a failure is not tried again.
bool sodyum_hazir() {
  static std::once_flag bayrak;
  static bool hazir = false;
  std::call_once(bayrak, [] { hazir = sodium_init() >= 0; });
  return hazir;
}

std::optional<std::vector<std::uint8_t>> b64_coz(std::string_view metin) {
  metin = kabuk::kirp(metin);
  // Four characters give three bytes, and the extra three cover an incomplete last group: 56
  // characters get room for 45 bytes, of which 42 are used.
  std::vector<std::uint8_t> cikti(metin.size() / 4 * 3 + 3);
  std::size_t boy = 0;
  const char* son = nullptr;
  // No characters are ignored, so a space or line break inside the text fails, and the end pointer
  // must reach the end of the text.
  if (sodium_base642bin(cikti.data(), cikti.size(), metin.data(), metin.size(), nullptr, &boy, &son,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      son != metin.data() + metin.size())
    return std::nullopt;
  cikti.resize(boy);
  return cikti;
}

// The parts are views into `metin`, which must outlive them. "a\r\nb\n" gives "a" and "b": a final
// line break adds no empty line.
std::vector<std::string_view> satirlar(std::string_view metin) {
  std::vector<std::string_view> cikti;
  while (!metin.empty()) {
    auto son = metin.find('\n');
    std::string_view satir = metin.substr(0, son);
    if (satir.ends_with('\r')) satir.remove_suffix(1);
    cikti.push_back(satir);
    if (son == std::string_view::npos) break;
    metin.remove_prefix(son + 1);
  }
  return cikti;
}

// The id is stored with its lowest byte first and shown as a number, so the bytes 01 02 03 04 05
// 06 07 08 print as 0807060504030201.
std::string kimlik_metni(const std::uint8_t* k) {
  std::uint64_t deger = 0;
  for (int i = 7; i >= 0; --i) deger = (deger << 8) | k[i];
  char tampon[17];
  std::snprintf(tampon, sizeof tampon, "%016llX", static_cast<unsigned long long>(deger));
  return tampon;
}

std::optional<AcikAnahtar> anahtar_satiri(std::string_view satir) {
  auto bayt = b64_coz(satir);
  // The size is tested first, which makes the reads of the two letters and the fixed-offset copies
  // below valid.
  if (!bayt || bayt->size() != ANAHTAR_BOYU || (*bayt)[0] != 'E' || (*bayt)[1] != 'd') return std::nullopt;
  AcikAnahtar a;
  std::copy_n(bayt->begin() + 2, 8, a.anahtar_kimligi.begin());
  std::copy_n(bayt->begin() + 10, 32, a.anahtar.begin());
  return a;
}

struct Imza {
  // True when the signature covers the 64-byte BLAKE2b hash of the package instead of its bytes.
  bool onceden_ozetli = false;
  std::array<std::uint8_t, 8> anahtar_kimligi{};
  std::array<std::uint8_t, crypto_sign_BYTES> imza{};
  std::string guvenilir_yorum;
  // A second signature, made over `imza` followed by `guvenilir_yorum`.
  std::array<std::uint8_t, crypto_sign_BYTES> genel_imza{};
};

// Either `imza` is set or `hata` says why it is not.
struct ImzaCozumu {
  std::optional<Imza> imza;
  std::string hata;
};

// Takes the signature text as it is, or wrapped once more in base64. The decoded copy is declared
// at the top because `metin` and the lines below point into it.
ImzaCozumu imza_coz(std::string_view metin) {
  std::string cozulmus;
  metin = kabuk::kirp(metin);
  if (!metin.starts_with(GUVENSIZ_ONEK)) {
    auto bayt = b64_coz(metin);
    if (!bayt) return {std::nullopt, "imza dosyasi bozuk: tanidik bir bicim degil"};
    cozulmus.assign(bayt->begin(), bayt->end());
    metin = cozulmus;
    if (!metin.starts_with(GUVENSIZ_ONEK)) return {std::nullopt, "imza dosyasi bozuk: guvenilmez yorum satiri yok"};
  }
  auto s = satirlar(metin);
  // The four lines are the untrusted comment, the signature, the trusted comment and the signature
  // over both of the latter; further lines are ignored.
  if (s.size() < 4) return {std::nullopt, "imza dosyasi bozuk: satirlar eksik"};

  auto imza_bayt = b64_coz(s[1]);
  if (!imza_bayt || imza_bayt->size() != IMZA_BOYU) return {std::nullopt, "imza dosyasi bozuk: imza satiri okunamadi"};
  Imza imza;
  // "Ed" signs the package itself and "ED" its hash; the letters choose how the callers prepare
  // the message.
  if ((*imza_bayt)[0] == 'E' && (*imza_bayt)[1] == 'd')
    imza.onceden_ozetli = false;
  else if ((*imza_bayt)[0] == 'E' && (*imza_bayt)[1] == 'D')
    imza.onceden_ozetli = true;
  else
    return {std::nullopt, "imza algoritmasi desteklenmiyor"};
  std::copy_n(imza_bayt->begin() + 2, 8, imza.anahtar_kimligi.begin());
  std::copy_n(imza_bayt->begin() + 10, crypto_sign_BYTES, imza.imza.begin());

  if (!s[2].starts_with(GUVENILIR_ONEK)) return {std::nullopt, "imza dosyasi bozuk: guvenilir yorum satiri yok"};
  // Copied into a string, because the result outlives the text it was parsed from.
  imza.guvenilir_yorum = std::string(s[2].substr(GUVENILIR_ONEK.size()));

  auto genel = b64_coz(s[3]);
  if (!genel || genel->size() != crypto_sign_BYTES)
    return {std::nullopt, "imza dosyasi bozuk: genel imza satiri okunamadi"};
  std::copy(genel->begin(), genel->end(), imza.genel_imza.begin());
  return {std::move(imza), {}};
}

// Everything but the check of the signed message itself, which `mesaj_dogru` does.
template <typename MesajDogrula>
ImzaSonucu dogrula(const AcikAnahtar& anahtar, std::string_view imza_metni, MesajDogrula mesaj_dogru) {
  if (!sodyum_hazir()) return {false, "imza dogrulanamadi: libsodium baslatilamadi", {}};
  ImzaCozumu cozum = imza_coz(imza_metni);
  if (!cozum.imza) return {false, cozum.hata, {}};
  const Imza& imza = *cozum.imza;

  // Compared before the package is read, so a signature from another key is reported with both ids
  // instead of as a plain mismatch.
  if (imza.anahtar_kimligi != anahtar.anahtar_kimligi)
    return {false,
            "imza anahtar kimligi eslesmiyor (imza " + kimlik_metni(imza.anahtar_kimligi.data()) + ", anahtar " +
                kimlik_metni(anahtar.anahtar_kimligi.data()) + ")",
            {}};
  // The callback returns nothing on success and the error text otherwise.
  auto mesaj_hatasi = mesaj_dogru(imza);
  if (mesaj_hatasi) return {false, *mesaj_hatasi, {}};

  // The signed bytes are the 64 of the package signature and then the comment, so a 20-byte
  // comment makes 84. This ties the comment to its package: one copied from another signature
  // fails here.
  std::vector<std::uint8_t> genel(imza.imza.begin(), imza.imza.end());
  genel.insert(genel.end(), imza.guvenilir_yorum.begin(), imza.guvenilir_yorum.end());
  if (crypto_sign_verify_detached(imza.genel_imza.data(), genel.data(), genel.size(), anahtar.anahtar.data()) != 0)
    return {false, "imza dogrulanamadi: guvenilir yorum imzayla eslesmiyor", {}};
  // The comment is handed out only here, after both signatures have matched.
  return {true, {}, imza.guvenilir_yorum};
}

std::optional<std::string> mesaji_dogrula(const Imza& imza, const AcikAnahtar& anahtar, const std::uint8_t* veri,
                                          std::size_t boy) {
  if (crypto_sign_verify_detached(imza.imza.data(), veri, boy, anahtar.anahtar.data()) != 0)
    return "imza dogrulanamadi: paket imzayla eslesmiyor";
  return std::nullopt;
}

}  // namespace

// Accepts three forms of the setting: the bare key line, the whole key text with its comment line,
// and that text wrapped in base64.
AnahtarCozumu acik_anahtari_coz(std::string_view ayar) {
  const std::string bozuk = "guncelleme imza anahtari bozuk";
  ayar = kabuk::kirp(ayar);
  if (ayar.empty()) return {std::nullopt, "guncelleme imza anahtari bos"};

  std::string cozulmus;
  if (!ayar.starts_with(GUVENSIZ_ONEK)) {
    // Tried before unwrapping, since a bare key line is valid base64 too; only its decoded length
    // and letters tell the two apart.
    if (auto anahtar = anahtar_satiri(ayar)) return {anahtar, {}};
    auto bayt = b64_coz(ayar);
    if (!bayt) return {std::nullopt, bozuk};
    cozulmus.assign(bayt->begin(), bayt->end());
    ayar = kabuk::kirp(cozulmus);
    if (!ayar.starts_with(GUVENSIZ_ONEK)) return {std::nullopt, bozuk};
  }
  auto s = satirlar(ayar);
  if (s.size() < 2) return {std::nullopt, bozuk};
  // The first line is the comment, the second the key.
  if (auto anahtar = anahtar_satiri(s[1])) return {anahtar, {}};
  return {std::nullopt, bozuk};
}

ImzaSonucu imzayi_dogrula(const AcikAnahtar& anahtar, std::span<const std::uint8_t> veri, std::string_view imza) {
  return dogrula(anahtar, imza, [&](const Imza& i) -> std::optional<std::string> {
    if (!i.onceden_ozetli) return mesaji_dogrula(i, anahtar, veri.data(), veri.size());
    std::array<std::uint8_t, crypto_generichash_BYTES_MAX> ozet{};
    // Unkeyed and at full length, 64 bytes; the file version below has to use the same settings to
    // reach the same hash.
    crypto_generichash(ozet.data(), ozet.size(), veri.data(), veri.size(), nullptr, 0);
    return mesaji_dogrula(i, anahtar, ozet.data(), ozet.size());
  });
}

ImzaSonucu imzayi_dogrula(std::string_view anahtar_ayari, std::span<const std::uint8_t> veri, std::string_view imza) {
  AnahtarCozumu anahtar = acik_anahtari_coz(anahtar_ayari);
  if (!anahtar.anahtar) return {false, "imza dogrulanamadi: " + anahtar.hata, {}};
  return imzayi_dogrula(*anahtar.anahtar, veri, imza);
}

// Gives the same verdict as the version for memory, but reads the file in 64 KiB pieces. A hashed
// signature needs only one piece in memory at a time.
ImzaSonucu dosya_imzasini_dogrula(const AcikAnahtar& anahtar, const std::filesystem::path& dosya,
                                  std::string_view imza) {
  return dogrula(anahtar, imza, [&](const Imza& i) -> std::optional<std::string> {
    std::ifstream girdi(dosya, std::ios::binary);
    if (!girdi) return "imza dogrulanamadi: paket okunamadi";
    std::vector<char> tampon(1 << 16);
    if (!i.onceden_ozetli) {
      // The detached check wants the message in one buffer, so the whole file is collected here.
      std::vector<std::uint8_t> hepsi;
      while (girdi.read(tampon.data(), static_cast<std::streamsize>(tampon.size())) || girdi.gcount() > 0)
        hepsi.insert(hepsi.end(), tampon.begin(), tampon.begin() + girdi.gcount());
      if (girdi.bad()) return "imza dogrulanamadi: paket okunamadi";
      return mesaji_dogrula(i, anahtar, hepsi.data(), hepsi.size());
    }
    crypto_generichash_state durum;
    crypto_generichash_init(&durum, nullptr, 0, crypto_generichash_BYTES_MAX);
    // The last, short read sets the failure state but still delivers bytes, which is why gcount is
    // tested: 100000 bytes arrive as 65536 and then 34464.
    while (girdi.read(tampon.data(), static_cast<std::streamsize>(tampon.size())) || girdi.gcount() > 0)
      crypto_generichash_update(&durum, reinterpret_cast<const unsigned char*>(tampon.data()),
                                static_cast<unsigned long long>(girdi.gcount()));
    // Tells a read error from the normal end of the file, so that it is not reported as a wrong
    // signature.
    if (girdi.bad()) return "imza dogrulanamadi: paket okunamadi";
    std::array<std::uint8_t, crypto_generichash_BYTES_MAX> ozet{};
    crypto_generichash_final(&durum, ozet.data(), ozet.size());
    return mesaji_dogrula(i, anahtar, ozet.data(), ozet.size());
  });
}

namespace {

struct Surum {
  std::uint64_t sayilar[3]{};
  // Views into the string that was parsed; it must live as long as this value.
  std::vector<std::string_view> on_surum;
};

bool sayi_mi(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

bool tanimlayici_mi(std::string_view s) {
  return !s.empty() && s.find_first_not_of(
                           "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                           "abcdefghijklmnopqrstuvwxyz-") == std::string_view::npos;
}

// Empty parts are kept, so "1..2" gives "1", "" and "2", and the callers' checks can refuse the
// empty one.
std::vector<std::string_view> bol(std::string_view s, char ayirac) {
  std::vector<std::string_view> parcalar;
  for (;;) {
    auto k = s.find(ayirac);
    parcalar.push_back(s.substr(0, k));
    if (k == std::string_view::npos) return parcalar;
    s.remove_prefix(k + 1);
  }
}

std::optional<Surum> surum_coz(std::string_view s) {
  s = kabuk::kirp(s);
  if (s.starts_with('v') || s.starts_with('V')) s.remove_prefix(1);
  // Build data is cut off first because it may itself contain a dash, as in "1.2.3+a-b". It is
  // checked for form and then plays no part in the order.
  if (auto arti = s.find('+'); arti != std::string_view::npos) {
    for (auto p : bol(s.substr(arti + 1), '.'))
      if (!tanimlayici_mi(p)) return std::nullopt;
    s = s.substr(0, arti);
  }
  Surum surum;
  // Split at the first dash only; later ones belong to the identifier, so "1.0.0-x-y" has the
  // single part "x-y".
  if (auto tire = s.find('-'); tire != std::string_view::npos) {
    surum.on_surum = bol(s.substr(tire + 1), '.');
    // A number with a leading zero is refused: "rc.0" passes and "rc.01" does not. The comparison
    // by length further down relies on this.
    for (auto p : surum.on_surum)
      if (!tanimlayici_mi(p) || (sayi_mi(p) && p.size() > 1 && p[0] == '0')) return std::nullopt;
    s = s.substr(0, tire);
  }
  auto cekirdek = bol(s, '.');
  if (cekirdek.size() != 3) return std::nullopt;
  for (int i = 0; i < 3; ++i) {
    auto p = cekirdek[i];
    if (!sayi_mi(p) || (p.size() > 1 && p[0] == '0')) return std::nullopt;
    auto [son, hata] = std::from_chars(p.data(), p.data() + p.size(), surum.sayilar[i]);
    // A number too large for 64 bits makes the whole version invalid instead of wrapping round.
    if (hata != std::errc{}) return std::nullopt;
  }
  return surum;
}

int tanimlayici_karsilastir(std::string_view a, std::string_view b) {
  bool sa = sayi_mi(a), sb = sayi_mi(b);
  if (sa && sb) {
    // Numbers stay text, so their size is unlimited: "9" is shorter than "10" and therefore
    // smaller, and at equal length the text order is the numeric order.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;  // no leading zeros
    return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
  }
  // A numeric part comes before one with letters, so "1" sorts before "alpha".
  if (sa != sb) return sa ? -1 : 1;
  return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
}

}  // namespace

// Gives -1, 0 or 1 for `a` before, equal to or after `b`, and nothing if either cannot be parsed.
// The parts are compared as numbers: 1.2.0 comes before 1.10.0.
std::optional<int> surum_karsilastir(std::string_view a, std::string_view b) {
  auto x = surum_coz(a), y = surum_coz(b);
  if (!x || !y) return std::nullopt;
  for (int i = 0; i < 3; ++i)
    if (x->sayilar[i] != y->sayilar[i]) return x->sayilar[i] < y->sayilar[i] ? -1 : 1;
  if (x->on_surum.empty() || y->on_surum.empty()) {
    if (x->on_surum.empty() == y->on_surum.empty()) return 0;
    return x->on_surum.empty() ? 1 : -1;  // a pre-release comes before its release
  }
  std::size_t n = std::min(x->on_surum.size(), y->on_surum.size());
  for (std::size_t i = 0; i < n; ++i)
    if (int k = tanimlayici_karsilastir(x->on_surum[i], y->on_surum[i])) return k;
  // All shared parts are equal, so the shorter list comes first: "rc.1" before "rc.1.1".
  if (x->on_surum.size() == y->on_surum.size()) return 0;
  return x->on_surum.size() < y->on_surum.size() ? -1 : 1;
}

// False for equal versions and for any that cannot be parsed, so a malformed version is not taken
// for an update. "1.0.0+b2" is not newer than "1.0.0+b1".
bool daha_yeni_mi(std::string_view aday, std::string_view mevcut) {
  auto k = surum_karsilastir(aday, mevcut);
  return k && *k > 0;
}

}  // namespace quorvin::kabuk::guncelleyici
