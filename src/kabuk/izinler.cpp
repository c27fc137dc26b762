/*
 * Decides whether an address falls within a list of patterns and whether a window may use an
 * operation. Patterns and addresses share one parser, url_coz_ic, whose flag admits host and port
 * wildcards for patterns only, and kaliba_uyar compares the parsed results. Text that does not
 * parse matches nothing. Grants are kept as a set of joined keys, built once in the constructor
 * and looked up by exact text.
 */
#include "kabuk/izinler.hpp"
#include "kabuk/metin.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace quorvin::kabuk {

namespace {

int varsayilan_port(std::string_view sema) {
  if (sema == "http" || sema == "ws") return 80;
  if (sema == "https" || sema == "wss") return 443;
  // Unknown schemes share -1, so two such addresses without a port still compare equal.
  return -1;
}

// Host and port of an authority; "*" as the port is kept as -2 (any).
bool otorite_coz(std::string_view otorite, std::string_view sema, Url& url, bool kalip) {
  if (otorite.empty() || otorite.find('@') != std::string_view::npos) return false;
  std::string_view ana = otorite, port;
  if (otorite.front() == '[') {
    auto kapa = otorite.find(']');
    if (kapa == std::string_view::npos) return false;
    // The brackets stay in the host so that its colons are not taken for the port: "[::1]:8080"
    // gives "[::1]" and 8080.
    ana = otorite.substr(0, kapa + 1);
    auto kalan = otorite.substr(kapa + 1);
    if (!kalan.empty()) {
      if (kalan.front() != ':') return false;
      port = kalan.substr(1);
    }
  } else if (auto iki = otorite.rfind(':'); iki != std::string_view::npos) {
    ana = otorite.substr(0, iki);
    port = otorite.substr(iki + 1);
  }
  if (ana.empty()) return false;
  if (kalip && ana == "*") {  // any host, any port
    url.ana_bilgisayar = "*";
    url.port = -2;
    return port.empty();
  }
  for (char c : ana)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '[' || c == ']' || c == ':'))
      return false;
  url.ana_bilgisayar = ascii_kucuk(ana);
  if (port.empty() && otorite.back() != ':') {
    url.port = varsayilan_port(sema);
  } else if (kalip && port == "*") {
    url.port = -2;
  } else {
    int p = 0;
    auto [son, hata] = std::from_chars(port.data(), port.data() + port.size(), p);
    // The whole text must be consumed, so "80a" fails; the sign test is needed because from_chars
    // accepts a minus.
    if (hata != std::errc() || son != port.data() + port.size() || p < 0 || p > 65535) return false;
    url.port = p;
  }
  return true;
}

bool url_coz_ic(std::string_view metin, Url& url, bool kalip) {
  // Some URL parsers read a backslash as a slash and would see a different host than this one
  // does.
  for (unsigned char c : metin)
    if (c <= 0x20 || c == 0x7f || c == '\\') return false;
  auto iki = metin.find(':');
  if (iki == std::string_view::npos || iki == 0) return false;
  auto sema = metin.substr(0, iki);
  for (char c : sema)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.')) return false;
  url = Url{};
  url.sema = ascii_kucuk(sema);
  auto kalan = metin.substr(iki + 1);
  // Without "//" the rest is kept whole as the path: "mailto:x" has the path "x" and no host.
  if (kalan.substr(0, 2) != "//") {
    url.yol = std::string(kalan);
    return true;
  }
  url.hiyerarsik = true;
  kalan.remove_prefix(2);
  auto yol_basi = kalan.find_first_of("/?#");
  auto otorite = kalan.substr(0, yol_basi);
  // A pattern may end in the port wildcard and nothing else: "http://localhost:*".
  if (kalip && yol_basi == std::string_view::npos && otorite.size() > 2 && otorite.ends_with(":*")) {
    if (!otorite_coz(otorite, url.sema, url, true)) return false;
    // The general route below would set "/" here and match only the root page.
    url.yol = "*";
    return true;
  }
  if (!otorite_coz(otorite, url.sema, url, kalip)) return false;
  url.yol = yol_basi == std::string_view::npos ? "/" : std::string(kalan.substr(yol_basi));
  if (url.yol.front() != '/') url.yol.insert(url.yol.begin(), '/');
  return true;
}

bool yol_uyar(std::string_view kalip, std::string_view yol) {
  if (kalip == "*") return true;
  if (!kalip.empty() && kalip.back() == '*')
    return yol.substr(0, kalip.size() - 1) == kalip.substr(0, kalip.size() - 1);
  return kalip == yol;
}

}  // namespace

bool url_coz(std::string_view metin, Url& url) { return url_coz_ic(metin, url, false); }

bool kaliba_uyar(const AdresKalibi& kalip, std::string_view adres) {
  Url k, a;
  if (!url_coz_ic(kalip.kalip, k, true) || !url_coz(adres, a)) return false;
  if (k.sema != a.sema || k.hiyerarsik != a.hiyerarsik) return false;
  if (!k.hiyerarsik) return yol_uyar(k.yol, a.yol);
  if (k.ana_bilgisayar == "*") return true;
  if (k.ana_bilgisayar != a.ana_bilgisayar) return false;
  if (k.port != -2 && k.port != a.port) return false;
  return yol_uyar(k.yol, a.yol);
}

bool kapsamda(const std::vector<AdresKalibi>& kapsam, std::string_view adres) {
  // An empty list permits nothing.
  return std::any_of(kapsam.begin(), kapsam.end(), [&](const AdresKalibi& k) { return kaliba_uyar(k, adres); });
}

IzinTablosu::IzinTablosu(std::vector<IzinGirdisi> girdiler, std::vector<AdresKalibi> http,
                         std::vector<AdresKalibi> acici)
    : girdiler_(std::move(girdiler)), http_(std::move(http)), acici_(std::move(acici)) {
  // The newline keeps pairs apart: window "ab" with "c" and window "a" with "bc" would otherwise
  // share a key. izinli must build its key in this same layout.
  for (const auto& g : girdiler_) anahtarlar_.insert(g.pencere + '\n' + g.islem);
}

bool IzinTablosu::izinli(std::string_view islem, std::string_view pencere) const {
  std::string anahtar;
  anahtar.reserve(pencere.size() + islem.size() + 1);
  anahtar.append(pencere).push_back('\n');
  anahtar.append(islem);
  return anahtarlar_.contains(anahtar);
}

std::string izin_reddi(std::string_view islem, std::string_view pencere) {
  return std::string(islem) + " bu pencere icin izinli degil (" + std::string(pencere) + ")";
}

}  // namespace quorvin::kabuk
