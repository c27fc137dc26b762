/*
 * Fetches a body over HTTP with libcurl and hands it on piece by piece, following redirects by
 * hand so that each new address is checked before it is requested. indir makes one request per
 * hop; while it runs, govde_al judges the status, enforces the size cap and feeds the caller's
 * writer. The two share an Aktarim: govde_al can only abort, so it leaves the reason there and
 * indir turns it into an error text afterwards. manifest_indir is the same path with tighter
 * limits, collecting into a string.
 */
#include "kabuk/eklentiler/guncelleyici/indirme.hpp"

#include <curl/curl.h>

#include <mutex>

namespace quorvin::kabuk::guncelleyici {

namespace {

// State of one hop, filled by govde_al and read by indir after the transfer. The pointers borrow
// from indir's handle and arguments, so it must not outlive that call.
struct Aktarim {
  CURL* c = nullptr;
  const IndirmeAyarlari* ayarlar = nullptr;
  const std::function<bool(std::string_view)>* yaz = nullptr;
  const OlayDinleyici* olay = nullptr;
  bool basladi = false;
  std::uint64_t alinan = 0;
  // 0 means that no status was refused while a body arrived.
  long reddedilen_durum = 0;
  bool sinir_asildi = false;
  bool yazici_durdu = false;
};

void bildir(const Aktarim& a, const IndirmeOlayi& o) {
  // Calling an empty std::function throws, and the listener is optional.
  if (*a.olay) (*a.olay)(o);
}

// A failed transfer in fixed words the interface sorts by. The library's own message is
// left out: it may carry the address, and a certificate check reads "verify", which is not
// the package's signature.
std::string aktarim_hatasi(CURLcode kod) {
  switch (kod) {
    case CURLE_OPERATION_TIMEDOUT:
      // curl gives this one code for the connect limit, the total limit and the stall limit alike.
      return "guncelleme sunucusu zamaninda yanit vermedi (timed out)";
    case CURLE_COULDNT_RESOLVE_PROXY:
      return "guncelleme sunucusuna baglanilamadi (proxy)";
    case CURLE_COULDNT_RESOLVE_HOST:
      return "guncelleme sunucusu bulunamadi (dns error)";
    case CURLE_COULDNT_CONNECT:
      return "guncelleme sunucusuna baglanilamadi (network)";
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
      return "guncelleme sunucusuyla baglanti koptu (connection closed)";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
    case CURLE_USE_SSL_FAILED:
      return "guncelleme sunucusuyla guvenli baglanti kurulamadi (tls)";
    default:
      return "guncelleme indirilemedi: aktarim hatasi";
  }
}

// Other 3xx codes, such as 304, end as a plain status error.
bool yonlendirme_mi(long durum) { return durum == 301 || durum == 302 || durum == 303 || durum == 307 || durum == 308; }

// curl's write callback. Returning anything but the full byte count makes curl abort with a write
// error, so each refusal records its cause before returning 0.
std::size_t govde_al(char* veri, std::size_t boyut, std::size_t adet, void* kullanici) {
  auto* a = static_cast<Aktarim*>(kullanici);
  std::size_t n = boyut * adet;
  long durum = 0;
  curl_easy_getinfo(a->c, CURLINFO_RESPONSE_CODE, &durum);
  if (yonlendirme_mi(durum)) return n;  // the body of a redirect is not the answer
  if (durum < 200 || durum > 299) {
    a->reddedilen_durum = durum;
    return 0;
  }
  if (!a->basladi) {
    a->basladi = true;
    curl_off_t uzunluk = -1;
    curl_easy_getinfo(a->c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &uzunluk);
    // The length is -1 when the server sent none; that passes here and leaves the cap to the
    // running count below.
    if (uzunluk > static_cast<curl_off_t>(a->ayarlar->azami_bayt)) {
      a->sinir_asildi = true;
      return 0;
    }
    bildir(*a, Basladi{uzunluk >= 0 ? std::optional<std::uint64_t>(uzunluk) : std::nullopt});
  }
  // Tested before writing, so the writer never receives more than the cap: with a cap of 1000 and
  // 900 taken, a piece of 100 passes and one of 101 aborts.
  if (a->alinan + n > a->ayarlar->azami_bayt) {
    a->sinir_asildi = true;
    return 0;
  }
  if (!(*a->yaz)(std::string_view(veri, n))) {
    a->yazici_durdu = true;
    return 0;
  }
  a->alinan += n;
  bildir(*a, Ilerleme{n});
  return n;
}

}  // namespace

std::optional<std::string> indir(const std::string& ilk_adres, const IndirmeAyarlari& ayarlar,
                                 const std::function<bool(std::string_view)>& yaz, const OlayDinleyici& olay) {
  static std::once_flag baslatildi;
  // Concurrent first calls wait here until the one global setup is done.
  std::call_once(baslatildi, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  std::unique_ptr<CURL, void (*)(CURL*)> tutamac(curl_easy_init(), curl_easy_cleanup);
  if (!tutamac) return "guncelleme indirilemedi: libcurl tutamaci olusturulamadi";
  CURL* c = tutamac.get();

  std::string adres = ilk_adres;
  for (int yonlendirme = 0;; ++yonlendirme) {
    if (!adres_izinli(adres)) return "guncelleme adresi izinli degil";
    // The first address is round 0, so ten redirects are followed and the eleventh is refused.
    if (yonlendirme > 10) return "guncelleme indirilemedi: cok fazla yonlendirme";

    // Fresh for each hop, so no flag or count carries over from a redirect.
    Aktarim a{c, &ayarlar, &yaz, &olay};
    // Clears the options of the previous hop but keeps live connections for reuse.
    curl_easy_reset(c);
    curl_easy_setopt(c, CURLOPT_URL, adres.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    // Keeps curl from using signals for timeouts, which is unsafe with several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);  // each hop is checked here
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_USERAGENT, ayarlar.kullanici_araci.c_str());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(ayarlar.baglanti_suresi.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(ayarlar.toplam_sure.count()));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(ayarlar.durgunluk_suresi.count()));
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(ayarlar.azami_bayt));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, govde_al);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &a);
    CURLcode sonuc = curl_easy_perform(c);

    // The flags come before the curl code, because an abort by govde_al shows up there only as a
    // write error.
    if (a.sinir_asildi || sonuc == CURLE_FILESIZE_EXCEEDED) return "guncelleme indirilemedi: boyut siniri asildi";
    if (a.yazici_durdu) return "guncelleme dosyasi yazilamadi";
    // A 404 with a body was aborted by govde_al and must be reported as 404, not as a failed
    // transfer. Without a body govde_al need not run, so the status is then asked from curl.
    long durum = a.reddedilen_durum;
    if (durum == 0 && sonuc != CURLE_OK) return aktarim_hatasi(sonuc);
    if (durum == 0) curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &durum);

    if (yonlendirme_mi(durum)) {
      char* hedef = nullptr;
      // curl resolves a relative Location against the current address. The text belongs to the
      // handle, so it is copied before the next round.
      curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &hedef);
      if (!hedef) return "guncelleme indirilemedi: yonlendirme adresi yok";
      adres = hedef;
      continue;
    }
    // The status alone: the interface reads it as missing or broken release information.
    if (durum < 200 || durum > 299) return "guncelleme indirilemedi: status code " + std::to_string(durum);
    // An empty body may never reach govde_al; the listener still gets a start before the end.
    if (!a.basladi) bildir(a, Basladi{0});
    bildir(a, Bitti{});
    return std::nullopt;
  }
}

MetinIndirmesi manifest_indir(const std::string& adres) {
  IndirmeAyarlari ayarlar;
  ayarlar.azami_bayt = MANIFEST_AZAMI_BAYT;
  ayarlar.toplam_sure = std::chrono::seconds(30);
  std::string metin;
  auto hata = indir(adres, ayarlar, [&](std::string_view parca) {
    metin.append(parca);
    return true;
  });
  // Text collected before a failure is dropped, so a cut-off manifest is never parsed.
  if (hata) return {std::nullopt, *hata};
  return {std::move(metin), {}};
}

}  // namespace quorvin::kabuk::guncelleyici
