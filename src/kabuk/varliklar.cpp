/*
 * Turns a request path into the decoded bytes of an embedded file. varlik_sun strips the query and
 * fragment, asks VarlikTablosu for a series of candidate keys, hands the first stream found to
 * brotli_coz and labels the result by the suffix of the key that matched. The table only points
 * into the caller's entries, so these must outlive it. Nothing is cached: each request decodes its
 * file again.
 */
#include "kabuk/varliklar.hpp"

#include <brotli/decode.h>

#include <algorithm>

namespace quorvin::kabuk {

VarlikTablosu::VarlikTablosu(std::span<const VarlikGirdisi> girdiler, std::vector<std::string> ozetler)
    : girdiler_(girdiler), ozetler_(std::move(ozetler)) {
  dizin_.reserve(girdiler.size());
  // Key and value both point into the caller's array. Of two entries with one path the first
  // stays, as emplace does not overwrite.
  for (const auto& g : girdiler_) dizin_.emplace(g.yol, &g);
}

const VarlikGirdisi* VarlikTablosu::bul(std::string_view yol) const {
  auto it = dizin_.find(yol);
  return it == dizin_.end() ? nullptr : it->second;
}

namespace {
bool biter(std::string_view s, std::string_view son) {
  return s.size() >= son.size() && s.substr(s.size() - son.size()) == son;
}
}  // namespace

std::string icerik_turu(std::string_view yol) {
  struct Tur {
    std::string_view uzanti, tur;
  };
  static constexpr Tur kTurler[] = {
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".svg", "image/svg+xml"},
      {".woff2", "font/woff2"},
      {".woff", "font/woff"},
      {".png", "image/png"},
      {".json", "application/json"},
  };
  // Case matters, the order of the rows does not: "/app.mjs" ends in "mjs", so it fails the ".js"
  // row and matches ".mjs".
  for (const auto& t : kTurler)
    if (biter(yol, t.uzanti)) return std::string(t.tur);
  return "application/octet-stream";
}

Sonuc<std::vector<std::uint8_t>> brotli_coz(std::span<const std::uint8_t> akis) {
  BrotliDecoderState* durum = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
  if (!durum) return Sonuc<std::vector<std::uint8_t>>::hata("brotli cozucu olusturulamadi");
  std::vector<std::uint8_t> cikti;
  cikti.reserve(akis.size() * 3);
  const std::uint8_t* giris = akis.data();
  std::size_t kalan_giris = akis.size();
  BrotliDecoderResult r;
  do {
    std::uint8_t tampon[1 << 16];
    std::uint8_t* yaz = tampon;
    std::size_t kalan_cikis = sizeof(tampon);
    r = BrotliDecoderDecompressStream(durum, &kalan_giris, &giris, &kalan_cikis, &yaz, nullptr);
    cikti.insert(cikti.end(), tampon, yaz);
  } while (r == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT);
  BrotliDecoderDestroyInstance(durum);
  // A stream cut short ends the loop with a needs-more-input result, and bytes after the stream's
  // end leave kalan_giris above zero; both count as corrupt.
  if (r != BROTLI_DECODER_RESULT_SUCCESS || kalan_giris != 0)
    return Sonuc<std::vector<std::uint8_t>>::hata("bozuk brotli akisi");
  return cikti;
}

Sonuc<VarlikYaniti> varlik_sun(const VarlikTablosu& tablo, std::string_view istek_yolu) {
  // The path alone: no query, no fragment.
  std::string yol(istek_yolu.substr(0, std::min(istek_yolu.find('?'), istek_yolu.find('#'))));
  if (yol.empty() || yol.front() != '/') yol.insert(yol.begin(), '/');

  const VarlikGirdisi* g = tablo.bul(yol);
  if (!g) g = tablo.bul(yol + ".html");
  // For "/docs/?a=1" the keys tried are "/docs/", "/docs/.html", "/docs/index.html" and
  // "/index.html"; dropping the last slash avoids "/docs//index.html".
  if (!g) g = tablo.bul((yol.back() == '/' ? yol.substr(0, yol.size() - 1) : yol) + "/index.html");
  if (!g) g = tablo.bul("/index.html");
  if (!g) return Sonuc<VarlikYaniti>::hata("baslangic sayfasi yok: /index.html");

  auto govde = brotli_coz(g->brotli);
  if (!govde) return Sonuc<VarlikYaniti>::hata(std::string(g->yol) + ": " + govde.hata_metni());
  VarlikYaniti y;
  y.yol = std::string(g->yol);
  y.icerik_turu = icerik_turu(g->yol);
  y.html = biter(g->yol, ".html");
  y.govde = std::move(*govde);
  return y;
}

}  // namespace quorvin::kabuk
