/*
 * Converts body bytes to UTF-8 in two stages: choose an encoding, then run its decoder.
 * govdeyi_coz looks for a byte-order mark first and otherwise passes the header through
 * karakter_kumesi and etiketten. The UTF-16 and single-byte decoders produce code points that
 * utf8_ekle writes out, while UTF-8 input is copied through with its broken parts replaced. No
 * malformed body is reported as an error; damage shows up as replacement characters.
 */
#include "tepsi/metin_kodlama.hpp"
#include "kabuk/metin.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace quorvin::tepsi {

namespace {

enum class Kodlama { Utf8, Utf16Le, Utf16Be, Windows1252, Windows1254 };

constexpr char32_t YEDEK = 0xFFFD;

// Writes one to four bytes by the size of the code point: U+0131 takes the two-byte branch and
// becomes C4 B1. Surrogates are not checked here, so callers must filter them out, as utf16_coz
// does.
void utf8_ekle(std::string& cikti, char32_t k) {
  if (k < 0x80) {
    cikti += static_cast<char>(k);
  } else if (k < 0x800) {
    cikti += static_cast<char>(0xC0 | (k >> 6));
    cikti += static_cast<char>(0x80 | (k & 0x3F));
  } else if (k < 0x10000) {
    cikti += static_cast<char>(0xE0 | (k >> 12));
    cikti += static_cast<char>(0x80 | ((k >> 6) & 0x3F));
    cikti += static_cast<char>(0x80 | (k & 0x3F));
  } else {
    cikti += static_cast<char>(0xF0 | (k >> 18));
    cikti += static_cast<char>(0x80 | ((k >> 12) & 0x3F));
    cikti += static_cast<char>(0x80 | ((k >> 6) & 0x3F));
    cikti += static_cast<char>(0x80 | (k & 0x3F));
  }
}

// Replaces each maximal ill-formed subpart with U+FFFD.
std::string utf8_onar(std::string_view s) {
  std::string cikti;
  cikti.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    auto d = kabuk::utf8_dizi(s, i);
    if (d.gecerli)
      cikti.append(s.substr(i, d.uzunluk));
    else
      utf8_ekle(cikti, YEDEK);
    // Ill-formed input also advances by the reported length, so the loop relies on that length
    // being at least 1.
    i += d.uzunluk;
  }
  return cikti;
}

std::string utf16_coz(std::string_view s, bool kucuk_sonlu) {
  std::string cikti;
  cikti.reserve(s.size());
  // Reads two bytes, so the caller must have checked that i + 1 is inside the text.
  auto birim = [&](std::size_t i) -> char32_t {
    auto a = static_cast<std::uint8_t>(s[i]), b = static_cast<std::uint8_t>(s[i + 1]);
    return kucuk_sonlu ? static_cast<char32_t>(a | (b << 8)) : static_cast<char32_t>((a << 8) | b);
  };
  std::size_t i = 0;
  while (i + 1 < s.size()) {
    char32_t k = birim(i);
    i += 2;
    if (k >= 0xD800 && k <= 0xDBFF) {
      if (i + 1 < s.size()) {
        char32_t d = birim(i);
        if (d >= 0xDC00 && d <= 0xDFFF) {
          i += 2;
          // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
          utf8_ekle(cikti, 0x10000 + ((k - 0xD800) << 10) + (d - 0xDC00));
          continue;
        }
      }
      // The unit after an unpaired high surrogate has not been consumed, so the next round decodes
      // it on its own and no valid character is lost.
      utf8_ekle(cikti, YEDEK);
    } else if (k >= 0xDC00 && k <= 0xDFFF) {
      utf8_ekle(cikti, YEDEK);
    } else {
      utf8_ekle(cikti, k);
    }
  }
  // An odd byte count leaves half a unit, which becomes one replacement character.
  if (i < s.size()) utf8_ekle(cikti, YEDEK);
  return cikti;
}

// 0x80..0x9F of windows-1252; bytes it leaves undefined map to the same C1 code point.
constexpr std::array<char16_t, 32> CP1252_80{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Treats windows-1254 as windows-1252 with exceptions: the six Turkish letters, plus 0x8E and
// 0x9E, which are undefined there and keep their own value.
char32_t tek_bayt(std::uint8_t b, Kodlama k) {
  if (b < 0x80) return b;
  if (k == Kodlama::Windows1254) {
    switch (b) {
      case 0x8E:
        return 0x008E;
      case 0x9E:
        return 0x009E;
      case 0xD0:
        return 0x011E;  // Ğ
      case 0xDD:
        return 0x0130;  // İ
      case 0xDE:
        return 0x015E;  // Ş
      case 0xF0:
        return 0x011F;  // ğ
      case 0xFD:
        return 0x0131;  // ı
      case 0xFE:
        return 0x015F;  // ş
      default:
        break;
    }
  }
  // The table starts at byte 0x80, hence the offset. From 0xA0 up, byte and code point are equal.
  if (b < 0xA0) return CP1252_80[b - 0x80];
  return b;
}

// Compares exactly, so the label must already be lower case and trimmed, as karakter_kumesi
// returns it. Plain "utf-16" counts as little-endian, and an empty or unknown label ends as UTF-8.
Kodlama etiketten(std::string_view etiket) {
  constexpr std::string_view utf16le[] = {"csunicode",   "iso-10646-ucs-2", "ucs-2",   "unicode",
                                          "unicodefeff", "utf-16",          "utf-16le"};
  constexpr std::string_view utf16be[] = {"unicodefffe", "utf-16be"};
  constexpr std::string_view cp1252[] = {"ansi_x3.4-1968", "ascii",           "cp1252",     "cp819",     "csisolatin1",
                                         "ibm819",         "iso-8859-1",      "iso-ir-100", "iso8859-1", "iso88591",
                                         "iso_8859-1",     "iso_8859-1:1987", "l1",         "latin1",    "us-ascii",
                                         "windows-1252",   "x-cp1252"};
  constexpr std::string_view cp1254[] = {"cp1254",    "csisolatin5", "iso-8859-9",   "iso-ir-148",
                                         "iso8859-9", "iso88599",    "iso_8859-9",   "iso_8859-9:1989",
                                         "l5",        "latin5",      "windows-1254", "x-cp1254"};
  auto icinde = [&](const auto& liste) {
    return std::find(std::begin(liste), std::end(liste), etiket) != std::end(liste);
  };
  if (icinde(utf16le)) return Kodlama::Utf16Le;
  if (icinde(utf16be)) return Kodlama::Utf16Be;
  if (icinde(cp1252)) return Kodlama::Windows1252;
  if (icinde(cp1254)) return Kodlama::Windows1254;
  return Kodlama::Utf8;
}

}  // namespace

// Walks the parameters after the first semicolon and returns the first one named charset, ignoring
// the case of the name.
std::string karakter_kumesi(std::string_view icerik_turu) {
  std::size_t konum = icerik_turu.find(';');
  while (konum != std::string_view::npos) {
    std::string_view kalan = icerik_turu.substr(konum + 1);
    std::size_t son = kalan.find(';');
    std::string_view parametre = kabuk::kirp(kalan.substr(0, son));
    std::size_t esit = parametre.find('=');
    if (esit != std::string_view::npos && kabuk::ascii_kucuk(kabuk::kirp(parametre.substr(0, esit))) == "charset") {
      std::string_view deger = kabuk::kirp(parametre.substr(esit + 1));
      // The length check keeps a lone quote mark, which is both front and back, from making size()
      // - 2 wrap around.
      if (deger.size() >= 2 && deger.front() == '"' && deger.back() == '"') deger = deger.substr(1, deger.size() - 2);
      return kabuk::ascii_kucuk(kabuk::kirp(deger));
    }
    // son is relative to kalan, which begins at konum + 1. In "a;b;charset=x", konum 1 and son 1
    // give 3, the second semicolon.
    konum = son == std::string_view::npos ? son : konum + 1 + son;
  }
  return {};
}

std::string govdeyi_coz(std::string_view baytlar, std::string_view icerik_turu) {
  // The mark is cut off before decoding, so it does not appear in the text.
  if (baytlar.starts_with("\xEF\xBB\xBF")) return utf8_onar(baytlar.substr(3));
  if (baytlar.starts_with("\xFF\xFE")) return utf16_coz(baytlar.substr(2), true);
  if (baytlar.starts_with("\xFE\xFF")) return utf16_coz(baytlar.substr(2), false);

  Kodlama kodlama = etiketten(karakter_kumesi(icerik_turu));
  switch (kodlama) {
    case Kodlama::Utf8:
      return utf8_onar(baytlar);
    case Kodlama::Utf16Le:
      return utf16_coz(baytlar, true);
    case Kodlama::Utf16Be:
      return utf16_coz(baytlar, false);
    case Kodlama::Windows1252:
    case Kodlama::Windows1254: {
      std::string cikti;
      // Only a starting size: one input byte can grow to three in UTF-8.
      cikti.reserve(baytlar.size());
      for (char c : baytlar) utf8_ekle(cikti, tek_bayt(static_cast<std::uint8_t>(c), kodlama));
      return cikti;
    }
  }
  return utf8_onar(baytlar);
}

}  // namespace quorvin::tepsi
