/*
 * Fetches prices over one libcurl handle, which the client owns from kur until its destructor.
 * Each fetch resets the options, collects the body through a write callback and sorts the outcome
 * into a bare status, a transport error or a decoded body.
 */
#include "tepsi/fiyat_getir.hpp"

#include <mutex>

#include <curl/curl.h>

#include "tepsi/metin_kodlama.hpp"

namespace quorvin::tepsi {

namespace {

struct Aktarim {
  CURL* tutamac = nullptr;
  std::string govde;
  long reddedilen_durum = 0;  // set when the body was refused for its status
};

// libcurl may call this many times per answer, once per chunk, and veri is not null-terminated.
// Returning less than the chunk size makes it abort the transfer with a write error.
std::size_t govde_yaz(char* veri, std::size_t boyut, std::size_t adet, void* kullanici) {
  auto* aktarim = static_cast<Aktarim*>(kullanici);
  long durum = 0;
  curl_easy_getinfo(aktarim->tutamac, CURLINFO_RESPONSE_CODE, &durum);
  if (durum < 200 || durum > 299) {
    aktarim->reddedilen_durum = durum;
    return 0;  // do not read the body of a failed answer
  }
  aktarim->govde.append(veri, boyut * adet);
  return boyut * adet;
}

}  // namespace

kabuk::Sonuc<std::unique_ptr<FiyatIstemcisi>> FiyatIstemcisi::kur(IstemciAyarlari ayarlar) {
  static std::once_flag baslatildi;
  static CURLcode baslatma = CURLE_OK;
  // Runs once per process, with concurrent callers waiting for it. The result is kept, so after a
  // failure every later kur reports the same error.
  std::call_once(baslatildi, [] { baslatma = curl_global_init(CURL_GLOBAL_DEFAULT); });
  if (baslatma != CURLE_OK) return Kurulum::hata(curl_easy_strerror(baslatma));

  CURL* tutamac = curl_easy_init();
  if (!tutamac) return Kurulum::hata("libcurl tutamaci olusturulamadi");
  return std::unique_ptr<FiyatIstemcisi>(new FiyatIstemcisi(tutamac, std::move(ayarlar)));
}

FiyatIstemcisi::FiyatIstemcisi(void* tutamac, IstemciAyarlari ayarlar)
    : tutamac_(tutamac), ayarlar_(std::move(ayarlar)) {}

FiyatIstemcisi::~FiyatIstemcisi() { curl_easy_cleanup(static_cast<CURL*>(tutamac_)); }

CekimSonucu FiyatIstemcisi::fiyat_getir(const std::string& adres) {
  auto* c = static_cast<CURL*>(tutamac_);
  // Clears the options of the previous fetch but keeps open connections, so every option must be
  // set again below.
  curl_easy_reset(c);

  Aktarim aktarim{c, {}, 0};
  char hata_tamponu[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(c, CURLOPT_URL, adres.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(c, CURLOPT_USERAGENT, ayarlar_.kullanici_araci.c_str());
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(ayarlar_.zaman_asimi.count()));
  // Keeps libcurl from using signals for time-outs, which matters in a program with several
  // threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, hata_tamponu);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, govde_yaz);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &aktarim);

  CURLcode sonuc = curl_easy_perform(c);
  // The buffer lives on this stack frame while the handle lives on, so it is detached before
  // returning.
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, nullptr);

  // Must come before the sonuc check: refusing a 404 body makes the transfer end in a write error,
  // which would otherwise be reported as a transport failure.
  if (aktarim.reddedilen_durum != 0) return HttpYaniti{aktarim.reddedilen_durum, {}};
  if (sonuc != CURLE_OK) {
    std::string metin = hata_tamponu[0] ? hata_tamponu : curl_easy_strerror(sonuc);
    return CekimHatasi{std::move(metin)};
  }

  long durum = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &durum);
  // An answer without a body never reaches govde_yaz, so its status is checked here.
  if (durum < 200 || durum > 299) return HttpYaniti{durum, {}};

  char* icerik_turu = nullptr;
  curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &icerik_turu);
  return HttpYaniti{durum, govdeyi_coz(aktarim.govde, icerik_turu ? icerik_turu : "")};
}

}  // namespace quorvin::tepsi
