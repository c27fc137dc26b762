/*
 * Supplies the shell tests with inputs that need no built application. VarlikFiksturu compresses
 * strings into an asset table, standart_varliklar keeps one such fixture for the whole run, and
 * test_baglami puts its table into a context with one window and four permissions.
 */
#pragma once
// Test helpers: an asset table made from strings, a context around it, and a shell on the
// headless backend.
#include <brotli/encode.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "kabuk/kabuk.hpp"
#include "platform/sahte/sahte.hpp"

namespace quorvin::test {

class VarlikFiksturu {
 public:
  explicit VarlikFiksturu(const std::map<std::string, std::string>& dosyalar) {
    for (const auto& [yol, icerik] : dosyalar) {
      // boyut goes in as the buffer's capacity and comes back as the number of bytes written, so
      // the resize below cuts off the unused tail.
      std::size_t boyut = BrotliEncoderMaxCompressedSize(icerik.size()) + 64;
      std::vector<std::uint8_t> s(boyut);
      BrotliEncoderCompress(5, 22, BROTLI_MODE_GENERIC, icerik.size(),
                            reinterpret_cast<const std::uint8_t*>(icerik.data()), &boyut, s.data());
      s.resize(boyut);
      akislar_.push_back(std::move(s));
      yollar_.push_back(yol);
    }
    for (std::size_t i = 0; i < yollar_.size(); ++i) girdiler_.push_back({yollar_[i], akislar_[i]});
  }
  kabuk::VarlikTablosu tablo() const { return kabuk::VarlikTablosu(girdiler_); }

 private:
  // A deque leaves its elements in place when it grows at the end, so references to paths and
  // streams stay valid.
  std::deque<std::string> yollar_;
  std::deque<std::vector<std::uint8_t>> akislar_;
  std::vector<kabuk::VarlikGirdisi> girdiler_;
};

inline const VarlikFiksturu& standart_varliklar() {
  // Static, so tables made from it stay usable until the program ends.
  static const VarlikFiksturu f({
      {"/index.html", "<!doctype html><title>Quorvin</title><div id=\"root\"></div>"},
      {"/assets/index-abc.js", "console.log('giris')"},
      {"/assets/index-abc.css", "body{}"},
      {"/yardim.html", "<p>yardim</p>"},
      {"/belge/index.html", "<p>belge</p>"},
      {"/quorvin.svg", "<svg/>"},
      {"/assets/f.woff2", "wOF2"},
  });
  return f;
}

inline kabuk::Baglam test_baglami() {
  kabuk::Baglam b;
  b.kimlik = {"Quorvin", "0.2.3", "com.quorvin.desktop", "", ""};
  kabuk::PencereAyari p;
  p.etiket = "main";
  p.baslangic_sayfasi = "index.html";
  p.genislik = 1440;
  p.yukseklik = 900;
  b.pencereler.push_back(p);
  // window.title is granted although no plug-in answers it, and window.hide is left out; the
  // channel tests rely on both.
  b.izinler = kabuk::IzinTablosu(
      {{"app.version", "main"}, {"app.name", "main"}, {"event.listen", "main"}, {"window.title", "main"}}, {}, {});
  b.varliklar = standart_varliklar().tablo();
  return b;
}

}  // namespace quorvin::test
