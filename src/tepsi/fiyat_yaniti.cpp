/*
 * Turns the body of a price answer into a map of the known instruments. The parsed JSON must hold
 * a "prices" object, in which each row of ENSTRUMANLAR is looked up; unusable rows are skipped,
 * and an answer without a usable row is an error. Numbers may be JSON numbers or text, and text is
 * trimmed, given a decimal point and checked against a strict grammar before conversion.
 */
#include "tepsi/fiyat_yaniti.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace quorvin::tepsi {

namespace {

// Unicode white space, as UTF-8 sequences longer than one byte.
constexpr std::string_view GENIS_BOSLUKLAR[] = {
    "\u0085", "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
    "\u2007", "\u2008", "\u2009", "\u200a", "\u2028", "\u2029", "\u202f", "\u205f", "\u3000",
};

// Gives the byte length of one leading space character, or 0, which ends the loop in kirp. Wide
// spaces are matched as whole sequences, so no other character is cut in half.
std::size_t bastaki_bosluk(std::string_view s) {
  if (s.empty()) return 0;
  if (std::string_view(" \t\n\r\f\v").find(s.front()) != std::string_view::npos) return 1;
  for (std::string_view b : GENIS_BOSLUKLAR)
    if (s.starts_with(b)) return b.size();
  return 0;
}

std::size_t sondaki_bosluk(std::string_view s) {
  if (s.empty()) return 0;
  if (std::string_view(" \t\n\r\f\v").find(s.back()) != std::string_view::npos) return 1;
  for (std::string_view b : GENIS_BOSLUKLAR)
    if (s.ends_with(b)) return b.size();
  return 0;
}

std::string_view kirp(std::string_view s) {
  while (std::size_t n = bastaki_bosluk(s)) s.remove_prefix(n);
  while (std::size_t n = sondaki_bosluk(s)) s.remove_suffix(n);
  return s;
}

bool rakam(char c) { return c >= '0' && c <= '9'; }

// Decimal text: optional sign, digits with an optional point, optional exponent.
std::optional<double> ondalik_oku(std::string_view s) {
  // The grammar is checked by hand because std::from_chars would accept "inf" and "nan" and refuse
  // a leading plus. The sign is taken off here and applied at the end.
  std::size_t i = 0;
  bool eksi = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) eksi = s[i++] == '-';
  std::size_t govde_basi = i;

  std::size_t tam_rakam = 0, kesir_rakam = 0;
  // The minimum value means that no nonzero digit has been seen. The order is needed only when the
  // conversion runs out of range: "0012.5" gives konum 2, and "0.005" gives ilk_anlamli -3.
  long long ilk_anlamli = std::numeric_limits<long long>::min();  // decimal order
  long long konum = 0;
  while (i < s.size() && rakam(s[i])) {
    if (s[i] != '0' && ilk_anlamli == std::numeric_limits<long long>::min()) ilk_anlamli = 0;
    if (ilk_anlamli != std::numeric_limits<long long>::min()) ++konum;
    ++tam_rakam;
    ++i;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    long long sifirlar = 0;
    while (i < s.size() && rakam(s[i])) {
      if (ilk_anlamli == std::numeric_limits<long long>::min()) {
        if (s[i] != '0')
          ilk_anlamli = -sifirlar - 1;
        else
          ++sifirlar;
      }
      ++kesir_rakam;
      ++i;
    }
  }
  if (tam_rakam + kesir_rakam == 0) return std::nullopt;

  long long us = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool us_eksi = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) us_eksi = s[i++] == '-';
    if (i == s.size() || !rakam(s[i])) return std::nullopt;
    while (i < s.size() && rakam(s[i])) {
      // Stops growing at six digits, so a very long exponent cannot overflow; the remaining digits
      // are still consumed.
      if (us < 100000) us = us * 10 + (s[i] - '0');
      ++i;
    }
    if (us_eksi) us = -us;
  }
  if (i != s.size()) return std::nullopt;

  double deger = 0;
  auto [son, hata] = std::from_chars(s.data() + govde_basi, s.data() + s.size(), deger);
  // This error does not tell too large from too small, so the digit order plus the exponent
  // decides: "1e400" gives 1 + 400 = 401 and is refused, "1e-400" gives -399 and becomes 0.
  if (hata == std::errc::result_out_of_range) {
    // Too small rounds to zero; too large is not finite.
    long long buyukluk = (ilk_anlamli == std::numeric_limits<long long>::min())
                             ? std::numeric_limits<long long>::min()
                             : (konum > 0 ? konum : ilk_anlamli) + us;
    if (buyukluk > 0) return std::nullopt;
    deger = 0;
  } else if (hata != std::errc{} || son != s.data() + s.size()) {
    return std::nullopt;
  }
  if (eksi) deger = -deger;
  if (!std::isfinite(deger)) return std::nullopt;
  return deger;
}

}  // namespace

// Null, booleans, arrays and objects give no value.
std::optional<double> sayi_coz(const nlohmann::json& deger) {
  std::optional<double> sonuc;
  if (deger.is_number()) {
    sonuc = deger.get<double>();
  } else if (deger.is_string()) {
    std::string metin(kirp(deger.get_ref<const std::string&>()));
    // " 12,5 " becomes "12.5", while "1.234,56" becomes "1.234.56" and is refused for its second
    // point.
    for (char& c : metin)
      if (c == ',') c = '.';
    sonuc = ondalik_oku(metin);
  }
  if (sonuc && !std::isfinite(*sonuc)) return std::nullopt;
  return sonuc;
}

FiyatYanitiSonucu fiyat_yanitini_coz(std::string_view govde) {
  nlohmann::json yanit;
  try {
    yanit = nlohmann::json::parse(govde);
  } catch (const nlohmann::json::exception& hata) {
    return {std::nullopt, std::string("yanit cozulemedi: ") + hata.what()};
  }

  // Points into yanit, which must stay unchanged while the rows are read.
  const nlohmann::json* fiyatlar = nullptr;
  if (yanit.is_object()) {
    auto bulunan = yanit.find("prices");
    if (bulunan != yanit.end() && bulunan->is_object()) fiyatlar = &*bulunan;
  }
  if (!fiyatlar) return {std::nullopt, "yanit bicimi beklenmedik (prices yok)"};

  FiyatHaritasi sonuc;
  // Walking the table rather than the answer ignores unknown symbols. A bad fiyat drops the row,
  // but a bad degisim only leaves the change empty: "312,5" with a null degisim is kept as 312.5.
  for (const Enstruman& satir : ENSTRUMANLAR) {
    auto kayit = fiyatlar->find(std::string(satir.sembol));
    if (kayit == fiyatlar->end() || !kayit->is_object()) continue;
    auto fiyat_alani = kayit->find("fiyat");
    if (fiyat_alani == kayit->end()) continue;
    std::optional<double> fiyat = sayi_coz(*fiyat_alani);
    if (!fiyat) continue;
    std::optional<double> degisim;
    if (auto degisim_alani = kayit->find("degisim"); degisim_alani != kayit->end()) degisim = sayi_coz(*degisim_alani);
    sonuc[std::string(satir.sembol)] = FiyatGirdisi{*fiyat, degisim};
  }
  // Reported as a failure, so fiyat_dongusu_adimi keeps the held prices and logs this text.
  if (sonuc.empty()) return {std::nullopt, "yanitta tanidik sembol yok"};
  return {std::move(sonuc), {}};
}

}  // namespace quorvin::tepsi
