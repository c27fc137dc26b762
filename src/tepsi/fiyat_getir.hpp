#pragma once
// The price loop's HTTP client over libcurl.

#include <chrono>
#include <optional>
#include <memory>
#include <string>
#include <variant>

#include "kabuk/tipler.hpp"

#include "tepsi/fiyat_dongusu.hpp"

namespace quorvin::tepsi {

inline constexpr std::string_view TEPSI_KULLANICI_ARACI = "QuorvinDesktop/0.1 (tepsi)";

struct IstemciAyarlari {
  std::chrono::milliseconds zaman_asimi{15000};  // whole request, connect to last byte
  std::string kullanici_araci{TEPSI_KULLANICI_ARACI};
};

// One client for the life of the loop; reuses its connection. Not shared between threads.
class FiyatIstemcisi {
 public:
  // The client, or the text of why it could not be built.
  using Kurulum = kabuk::Sonuc<std::unique_ptr<FiyatIstemcisi>>;
  static Kurulum kur(IstemciAyarlari ayarlar = {});

  ~FiyatIstemcisi();
  FiyatIstemcisi(const FiyatIstemcisi&) = delete;
  FiyatIstemcisi& operator=(const FiyatIstemcisi&) = delete;

  // GET `adres`. A status outside 200..299 comes back without its body; the body of a
  // 2xx answer is decoded by the charset its Content-Type names.
  CekimSonucu fiyat_getir(const std::string& adres);

 private:
  explicit FiyatIstemcisi(void* tutamac, IstemciAyarlari ayarlar);
  void* tutamac_;
  IstemciAyarlari ayarlar_;
};

}  // namespace quorvin::tepsi
