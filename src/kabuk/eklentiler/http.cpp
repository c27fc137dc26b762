// The HTTP plug-in: requests from the pages over libcurl, limited to the context's scope.
// One engine thread drives every transfer through a multi handle; redirects are followed
// here, hop by hop, so that each hop is checked against the scope before it connects.
#include <curl/curl.h>
#include <sodium.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cstring>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "kabuk/calisma.hpp"
#include "kabuk/govde_deposu.hpp"
#include "kabuk/metin.hpp"
#include "kabuk/eklentiler/arguman.hpp"
#include "kabuk/eklentiler/eklentiler.hpp"

namespace quorvin::kabuk::eklentiler {
namespace {

constexpr int kVarsayilanYonlendirme = 10;
constexpr std::size_t kParcaSiniri = 4u << 20;       // largest chunk handed to the page at once
constexpr std::size_t kDuraklatmaSiniri = 8u << 20;  // unread bytes that pause the transfer
constexpr std::size_t kAcikIstekSiniri = 256;
// A waiting read is answered once this much has arrived, or when the first unread byte is
// this old: fewer, larger chunks without holding a slow stream back.
constexpr std::size_t kHemenVer = 256u << 10;
constexpr std::chrono::milliseconds kBirikmeSuresi{3};
// A whole answer (`whole: true`) that is valid UTF-8 goes into the reply as text: up to this
// size inside the JSON, beyond it beside the JSON as a string of its own. Anything else is held
// for the page to read as bytes over the own scheme.
constexpr std::size_t kSatirIciSinir = 4u << 10;
// A longer text goes the way of bytes: in the reply its copies (the script value and its
// serialised form) would stay in the process, uncounted, until the collector runs.
constexpr std::size_t kMetinSiniri = 16u << 20;
// A whole answer without a length (or one that comes compressed, past the length announced)
// grows in blocks of an eighth of its size so far, within these: little room is taken and left
// unused, and nothing is copied until the end. Each block is filled to its end and uses all the
// memory its room counts; the last one is cut to the room left in the bound, so such a body fits
// up to the bound less a header per block.
constexpr std::size_t kIlkBlok = 64u << 10;
constexpr std::size_t kEnBuyukBlok = 4u << 20;
// An answer announcing more than a sixteenth of the bound is large: it begins only when all of
// it fits beside what the other large answers that began still expect, and takes room in steps
// of a sixty-fourth of the bound as its bytes arrive (its buffer is reserved whole; its pages are
// written as they come). A smaller one takes room for all it announces at once wherever there is
// some, so it never waits behind a large one still arriving.
constexpr std::size_t kBuyukPayi = 16;
constexpr std::size_t kAdimPayi = 64;
// How long a whole answer may wait for room in the body store's bound.
constexpr std::chrono::seconds kYerBeklemeSiniri{60};
constexpr std::chrono::milliseconds kYerYoklamaAraligi{20};
constexpr const char* kCokBuyuk = "yanit govdesi cok buyuk";
// A whole answer takes no more room once the page that asked for it is gone.
constexpr const char* kSayfaGitti = "istegi yapan sayfa gitti";
// Finished transfers leave their handles here for the next request (engine thread only).
constexpr std::size_t kBostaTutamakSiniri = 8;

using Baslik = std::pair<std::string, std::string>;

std::string base64_yaz(std::string_view veri) {
  std::string s(sodium_base64_ENCODED_LEN(veri.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(s.data(), s.size(), reinterpret_cast<const unsigned char*>(veri.data()), veri.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  s.resize(s.size() - 1);  // the terminating zero
  return s;
}

std::optional<std::string> base64_oku(const std::string& metin) {
  std::string s(metin.size() / 4 * 3 + 3, '\0');
  std::size_t n = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(s.data()), s.size(), metin.data(), metin.size(), nullptr, &n,
                        nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
    return std::nullopt;
  s.resize(n);
  return s;
}

bool utf8_gecerli(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    std::uint64_t sekiz;  // eight ASCII bytes at once
    if (i + 8 <= s.size() && (std::memcpy(&sekiz, s.data() + i, 8), (sekiz & 0x8080808080808080ull) == 0)) {
      i += 8;
      continue;
    }
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    auto d = utf8_dizi(s, i);
    if (!d.gecerli) return false;
    i += d.uzunluk;
  }
  return true;
}

bool belirtec(std::string_view s) {
  if (s.empty()) return false;
  for (unsigned char c : s)
    if (c <= 0x20 || c >= 0x7f ||
        std::string_view("()<>@,;:\\\"/[]?={}").find(static_cast<char>(c)) != std::string_view::npos)
      return false;
  return true;
}

bool baslik_degeri_gecerli(std::string_view s) {
  for (unsigned char c : s)
    if (c == '\r' || c == '\n' || c == '\0') return false;
  return true;
}

bool ayni_koken(const std::string& a, const std::string& b) {
  Url x, y;
  if (!url_coz(a, x) || !url_coz(b, y)) return false;
  return x.sema == y.sema && x.ana_bilgisayar == y.ana_bilgisayar && x.port == y.port;
}

const char* standart_durum_metni(long durum) {
  switch (durum) {
    case 200:
      return "OK";
    case 201:
      return "Created";
    case 202:
      return "Accepted";
    case 204:
      return "No Content";
    case 206:
      return "Partial Content";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 303:
      return "See Other";
    case 304:
      return "Not Modified";
    case 307:
      return "Temporary Redirect";
    case 308:
      return "Permanent Redirect";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 408:
      return "Request Timeout";
    case 409:
      return "Conflict";
    case 410:
      return "Gone";
    case 422:
      return "Unprocessable Entity";
    case 429:
      return "Too Many Requests";
    case 500:
      return "Internal Server Error";
    case 502:
      return "Bad Gateway";
    case 503:
      return "Service Unavailable";
    case 504:
      return "Gateway Timeout";
    default:
      return "";
  }
}

struct Istek {
  std::uint64_t rid = 0, govde_rid = 0;
  // What is sent on the current hop.
  std::string yontem, url;
  std::vector<Baslik> basliklar;
  std::optional<std::string> govde;
  int kalan_yonlendirme = kVarsayilanYonlendirme;
  long baglanti_suresi_ms = 0;
  long toplam_sure_ms = 0;  // the whole transfer of one hop
  std::string kullanici_araci;
  // The whole answer is given to this call at once, instead of by send and read_body.
  bool tamami = false;
  const char* kesildi = nullptr;  // why the answer was stopped as it arrived
  // A whole answer gathers in blocks whose memory is taken from the body store's bound first;
  // with no room the transfer is paused until there is (guarded by the engine's lock).
  std::vector<Govde> bloklar;
  std::size_t dolan = 0;     // the block being filled: those before it are full, those after it empty
  std::size_t uzunluk = 0;   // announced length, 0 when none
  std::size_t alinan = 0;    // bytes in the blocks
  std::size_t kapsanan = 0;  // bytes of the last block that its room covers
  std::size_t ayrilan = 0;   // memory taken for them
  std::size_t soz = 0;       // memory a large answer will take in all, once it has begun
  std::size_t istenen = 0;   // bytes it waits room for
  std::size_t eksik = 0;     // memory it needs before it can end, as far as known
  std::chrono::steady_clock::time_point bekleme_basi;
  bool salindi = false;              // answered, failed or cancelled: takes no more room
  std::optional<GovdeSahibi> sahip;  // the page that asked, for a body held for it

  CURL* e = nullptr;
  curl_slist* liste = nullptr;
  char hata_tamponu[CURL_ERROR_SIZE] = {};

  // The answer, guarded by the engine's lock.
  long durum = 0;
  std::string durum_metni, son_url;
  std::vector<Baslik> yanit_basliklari;
  bool basliklar_tamam = false;
  bool yonlendiriliyor = false;
  std::string tampon;
  std::chrono::steady_clock::time_point ilk_veri;  // when the oldest unread byte arrived
  bool aktarim_bitti = false;
  bool duraklatildi = false;
  std::optional<std::string> hata;
  std::shared_ptr<Cagri> gonder_bekleyen, okuma_bekleyen, tamami_bekleyen;
};

class Motor {
 public:
  explicit Motor(std::vector<AdresKalibi> kapsam) : kapsam_(std::move(kapsam)) {}
  ~Motor() { durdur(); }

  const std::vector<AdresKalibi>& kapsam() const { return kapsam_; }
  void depo(GovdeDeposu* d, Calisma* c) {
    std::lock_guard k(kilit_);
    depo_ = d;
    calisma_ = c;
  }

  Sonuc<std::uint64_t> ekle(std::shared_ptr<Istek> i) {
    std::lock_guard k(kilit_);
    if (bitiyor_) return Sonuc<std::uint64_t>::hata("uygulama kapaniyor");
    if (istekler_.size() >= kAcikIstekSiniri) return Sonuc<std::uint64_t>::hata("cok fazla acik HTTP istegi");
    i->rid = sonraki_++;
    i->govde_rid = sonraki_++;
    istekler_[i->rid] = i;
    govdeler_[i->govde_rid] = i;
    if (!is_parcacigi_.joinable()) is_parcacigi_ = std::thread([this] { dongu(); });
    komutlar_.push_back([this, i] { baslat(i); });
    if (coklu_) curl_multi_wakeup(coklu_);
    return i->rid;
  }

  void gonder(std::uint64_t rid, const std::shared_ptr<Cagri>& c) {
    std::lock_guard k(kilit_);
    auto it = istekler_.find(rid);
    if (it == istekler_.end()) return c->reddet("http.send: gecersiz istek kimligi");
    auto i = it->second;  // a copy: releasing the request erases the map's entry
    if (i->basliklar_tamam) return c->coz(yanit_json(*i));
    if (i->hata) return reddet_ve_birak(i, c, *i->hata);
    i->gonder_bekleyen = c;
  }

  void oku(std::uint64_t govde_rid, const std::shared_ptr<Cagri>& c) {
    std::lock_guard k(kilit_);
    auto it = govdeler_.find(govde_rid);
    if (it == govdeler_.end()) return c->reddet("http.read_body: gecersiz govde kimligi");
    auto i = it->second;
    if (!i->basliklar_tamam) return c->reddet("http.read_body: yanit henuz gelmedi");
    if (!i->tampon.empty() || i->aktarim_bitti) return parca_ver(i, c);
    if (i->hata) return reddet_ve_birak(i, c, *i->hata);
    i->okuma_bekleyen = c;
  }

  // Ends the transfer of a request (by its id or its body's id) and rejects what waits on it.
  bool iptal(std::uint64_t rid, bool govde) {
    std::shared_ptr<Istek> i;
    {
      std::lock_guard k(kilit_);
      auto& tablo = govde ? govdeler_ : istekler_;
      auto it = tablo.find(rid);
      if (it == tablo.end()) return false;
      i = it->second;
      birak(i);
      if (i->gonder_bekleyen) std::exchange(i->gonder_bekleyen, nullptr)->reddet("Request canceled");
      if (i->okuma_bekleyen) std::exchange(i->okuma_bekleyen, nullptr)->reddet("Request canceled");
      if (i->tamami_bekleyen) std::exchange(i->tamami_bekleyen, nullptr)->reddet("Request canceled");
      komutlar_.push_back([this, i] { aktarimi_kapat(*i); });
      if (coklu_) curl_multi_wakeup(coklu_);
    }
    return true;
  }

  void durdur() {
    {
      std::lock_guard k(kilit_);
      bitiyor_ = true;
      if (coklu_) curl_multi_wakeup(coklu_);
    }
    if (is_parcacigi_.joinable()) is_parcacigi_.join();
  }

 private:
  static std::size_t baslik_geldi(char* veri, std::size_t boyut, std::size_t adet, void* kullanici) {
    auto* i = static_cast<Istek*>(kullanici);
    std::string_view satir(veri, boyut * adet);
    auto* m = Motor::etkin_;
    std::lock_guard k(m->kilit_);
    while (!satir.empty() && (satir.back() == '\n' || satir.back() == '\r')) satir.remove_suffix(1);
    if (satir.starts_with("HTTP/")) {
      // A new answer on this hop (after 100 Continue, for one): start over.
      i->yanit_basliklari.clear();
      auto bosluk = satir.find(' ');
      auto ikinci = bosluk == std::string_view::npos ? bosluk : satir.find(' ', bosluk + 1);
      i->durum_metni = ikinci == std::string_view::npos ? "" : std::string(satir.substr(ikinci + 1));
      return boyut * adet;
    }
    if (!satir.empty()) {
      auto iki = satir.find(':');
      if (iki != std::string_view::npos) {
        auto deger = satir.substr(iki + 1);
        while (!deger.empty() && (deger.front() == ' ' || deger.front() == '\t')) deger.remove_prefix(1);
        while (!deger.empty() && (deger.back() == ' ' || deger.back() == '\t')) deger.remove_suffix(1);
        i->yanit_basliklari.emplace_back(std::string(satir.substr(0, iki)), std::string(deger));
      }
      return boyut * adet;
    }
    // The end of one header block.
    long durum = 0;
    curl_easy_getinfo(i->e, CURLINFO_RESPONSE_CODE, &durum);
    if (durum >= 100 && durum < 200) return boyut * adet;
    bool yonlendirme = (durum == 301 || durum == 302 || durum == 303 || durum == 307 || durum == 308) &&
                       std::any_of(i->yanit_basliklari.begin(), i->yanit_basliklari.end(),
                                   [](const Baslik& b) { return ascii_kucuk(b.first) == "location"; });
    if (yonlendirme) {
      i->yonlendiriliyor = true;
      return boyut * adet;
    }
    i->durum = durum;
    if (i->durum_metni.empty()) i->durum_metni = standart_durum_metni(durum);
    char* son = nullptr;
    curl_easy_getinfo(i->e, CURLINFO_EFFECTIVE_URL, &son);
    i->son_url = son ? son : i->url;
    i->basliklar_tamam = true;
    if (i->gonder_bekleyen) std::exchange(i->gonder_bekleyen, nullptr)->coz(yanit_json(*i));
    return boyut * adet;
  }

  static std::size_t govde_geldi(char* veri, std::size_t boyut, std::size_t adet, void* kullanici) {
    auto* i = static_cast<Istek*>(kullanici);
    auto* m = Motor::etkin_;
    std::lock_guard k(m->kilit_);
    if (i->yonlendiriliyor) return 0;  // the body of a redirect is not read
    if (i->tamami) return m->tamamina_ekle(*i, veri, boyut * adet);
    if (i->tampon.size() >= kDuraklatmaSiniri) {
      i->duraklatildi = true;
      return CURL_WRITEFUNC_PAUSE;
    }
    if (i->tampon.empty()) i->ilk_veri = std::chrono::steady_clock::now();
    i->tampon.append(veri, boyut * adet);
    if (i->okuma_bekleyen && i->tampon.size() >= kHemenVer) {
      auto c = std::exchange(i->okuma_bekleyen, nullptr);
      m->parca_ver(m->aktarimlar_.at(i), c);
    }
    return boyut * adet;
  }

  std::size_t sinir() const { return depo_ ? depo_->sinir() : kGovdeToplamSiniri; }

  // Gathers a whole answer: nobody reads before the end. Room for the bytes is taken from the
  // store first; without room the transfer pauses and libcurl gives the same bytes again later.
  // A body fits when its memory does: at most the bound less the allocation's header, and less
  // a header per block for one that grows in blocks.
  std::size_t tamamina_ekle(Istek& i, const char* veri, std::size_t n) {
    if (i.salindi || n == 0) return 0;
    if (i.alinan == 0 && i.bloklar.empty()) {
      curl_off_t uzunluk = -1;
      curl_easy_getinfo(i.e, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &uzunluk);
      i.uzunluk = uzunluk > 0 ? static_cast<std::size_t>(uzunluk) : 0;
    }
    if (ayrilan_bellek(std::max(i.alinan + n, i.uzunluk)) > sinir()) {
      i.kesildi = kCokBuyuk;
      return 0;
    }
    if (!yer_al(i, n)) return i.kesildi ? 0 : CURL_WRITEFUNC_PAUSE;
    auto* b = reinterpret_cast<const std::uint8_t*>(veri);
    for (std::size_t kalan = n; kalan;) {
      auto& blok = i.bloklar[i.dolan];
      std::size_t k = std::min(kalan, blok.capacity() - blok.size());
      if (k == 0) {
        ++i.dolan;
        continue;
      }
      blok.insert(blok.end(), b, b + k);
      b += k;
      kalan -= k;
    }
    i.alinan += n;
    return n;
  }

  // What the large answers other than `haric` that have begun still expect to take.
  std::size_t beklenen(const Istek* haric) const {
    std::size_t toplam = 0;
    for (const auto& [ham, i] : aktarimlar_)
      if (ham != haric && i->tamami && !i->salindi && i->soz > i->ayrilan) toplam += i->soz - i->ayrilan;
    return toplam;
  }

  // Room for `n` more bytes of a whole answer: in what its blocks' room covers, in further steps
  // of a large answer's one block, or in a new block (the one before it filled to its end). When
  // it does not fit the answer waits for `n` (from now, unless it already waited); when it could
  // not fit even alone, or the page that asked is gone, it is stopped.
  bool yer_al(Istek& i, std::size_t n) {
    std::size_t bos = 0;  // capacity left in the blocks
    for (std::size_t k = i.dolan; k < i.bloklar.size(); ++k) bos += i.bloklar[k].capacity() - i.bloklar[k].size();
    bool kademeli = i.bloklar.size() == 1 && i.soz;
    std::size_t kapsanmayan = kademeli ? i.bloklar[0].capacity() - i.kapsanan : 0;
    if (n <= bos - kapsanmayan) return true;
    if (i.sahip && depo_ && depo_->yukleme(i.sahip->pencere) != i.sahip->yukleme) {
      i.kesildi = kSayfaGitti;  // nobody will read it
      return false;
    }
    std::size_t kapasite = 0, hedef, ek, soz = 0;
    if (kademeli && n <= bos) {
      hedef = std::min(i.bloklar[0].capacity(), std::max(i.bloklar[0].size() + n, i.kapsanan + sinir() / kAdimPayi));
      ek = ayrilan_bellek(hedef) - ayrilan_bellek(i.kapsanan);
    } else {
      std::size_t tamamla = ayrilan_bellek(i.kapsanan + kapsanmayan) - ayrilan_bellek(i.kapsanan);
      std::size_t gereken = n - bos;
      std::size_t kalan = sinir() - std::min(sinir(), i.ayrilan + tamamla);
      if (ayrilan_bellek(gereken) > kalan) {
        i.kesildi = kCokBuyuk;
        return false;
      }
      bool ilk = i.bloklar.empty() && i.uzunluk;
      kapasite = ilk ? std::max(n, i.uzunluk)
                     : sigan_kapasite(
                           ayrilan_bellek(std::max(gereken, std::clamp((i.alinan + bos) / 8, kIlkBlok, kEnBuyukBlok))));
      kapasite = std::min(kapasite, sigan_kapasite(kalan));
      // A large answer begins when all of it fits beside what the others that began still expect.
      bool buyuk = ilk && i.uzunluk > sinir() / kBuyukPayi;
      hedef = buyuk ? std::min(kapasite, std::max(n, sinir() / kAdimPayi)) : kapasite;
      soz = buyuk ? ayrilan_bellek(kapasite) : 0;
      ek = tamamla + ayrilan_bellek(hedef);
    }
    std::size_t ayrica = soz ? soz - ek + beklenen(&i) : 0;
    if (depo_ && !depo_->ayir(ek, ayrica)) {
      if (!i.istenen) i.bekleme_basi = std::chrono::steady_clock::now();
      i.istenen = n;
      // A compressed answer may outgrow what it announced: then it needs the new block.
      i.eksik = soz ? soz : std::max(ek, i.soz - std::min(i.soz, i.ayrilan));
      return false;
    }
    if (kapasite) i.bloklar.emplace_back().reserve(kapasite);
    if (soz) i.soz = soz;
    i.kapsanan = hedef;
    i.ayrilan += ek;
    return true;
  }

  // Frees the blocks of a whole answer and gives their room back.
  void bloklari_birak(Istek& i) {
    i.salindi = true;
    std::vector<Govde>().swap(i.bloklar);
    i.dolan = 0;
    i.istenen = 0;
    if (std::size_t bellek = std::exchange(i.ayrilan, 0); bellek && depo_) depo_->geri_ver(bellek);
  }

  // The blocks as one buffer of the exact size; each block is freed as soon as it is copied.
  static Govde birlestir(Istek& i) {
    if (i.bloklar.size() == 1 && i.bloklar[0].capacity() - i.bloklar[0].size() <= kEnBuyukBlok / 4)
      return std::move(i.bloklar[0]);
    Govde tam;
    tam.reserve(i.alinan);
    for (auto& b : i.bloklar) {
      tam.insert(tam.end(), b.begin(), b.end());
      Govde().swap(b);
    }
    return tam;
  }

  static Json yanit_json(const Istek& i) {
    Json b = Json::array();
    for (const auto& [ad, deger] : i.yanit_basliklari) b.push_back(Json::array({ad, deger}));
    return Json{{"status", i.durum},
                {"statusText", i.durum_metni},
                {"url", i.son_url},
                {"headers", std::move(b)},
                {"rid", i.govde_rid}};
  }

  // Answers one read with what is buffered; the request is released after its last chunk.
  void parca_ver(const std::shared_ptr<Istek>& i, const std::shared_ptr<Cagri>& c) {
    std::size_t n = std::min(i->tampon.size(), kParcaSiniri);
    std::string parca = i->tampon.substr(0, n);
    i->tampon.erase(0, n);
    if (!i->tampon.empty()) i->ilk_veri = std::chrono::steady_clock::now();
    bool bitti = i->aktarim_bitti && i->tampon.empty();
    if (i->duraklatildi && i->tampon.size() < kDuraklatmaSiniri) {
      i->duraklatildi = false;
      komutlar_.push_back([i] {
        if (i->e) curl_easy_pause(i->e, CURLPAUSE_CONT);
      });
      if (coklu_) curl_multi_wakeup(coklu_);
    }
    if (bitti) birak(i);
    c->coz(Json{{"data", base64_yaz(parca)}, {"done", bitti}});
  }

  // The whole answer to the call that asked for it: UTF-8 text up to a size in the reply, anything
  // else under a one-time path of the own scheme.
  // Its memory stays counted until the reply has taken the text, or the store the bytes.
  void tamamini_ver(const std::shared_ptr<Istek>& i) {
    auto c = std::exchange(i->tamami_bekleyen, nullptr);
    Json y = yanit_json(*i);
    y.erase("rid");
    Govde govde = birlestir(*i);
    std::size_t ayrilan = std::exchange(i->ayrilan, 0);
    birak(i);
    std::string_view metin(reinterpret_cast<const char*>(govde.data()), govde.size());
    bool bom = metin.starts_with("\xEF\xBB\xBF");  // dropped, as the page's decoder does
    if (bom) metin.remove_prefix(3);
    if (metin.size() <= kMetinSiniri && utf8_gecerli(metin)) {
      // A binary value is the channel's sign for a text that travels beside the JSON.
      if (metin.size() <= kSatirIciSinir) {
        y["text"] = std::string(metin);
      } else {
        if (bom) govde.erase(govde.begin(), govde.begin() + 3);
        y["text"] = Json::binary(std::move(govde));
      }
      c->coz(std::move(y));
      // The reply goes to the page from the main thread's queue: the room goes after it there.
      if (depo_ && calisma_)
        calisma_->ana_isle([omur = depo_->tutamak(ayrilan)] {});
      else if (depo_)
        depo_->geri_ver(ayrilan);
      return;
    }
    if (!depo_) return c->reddet(kCokBuyuk);
    y["bodyUrl"] = depo_->birak(std::move(govde), ayrilan, i->sahip);
    c->coz(std::move(y));
  }

  // Takes its own references: `i` or `metin` may live only in the entry that is released.
  void reddet_ve_birak(std::shared_ptr<Istek> i, const std::shared_ptr<Cagri>& c, std::string metin) {
    birak(i);
    c->reddet(std::move(metin));
  }

  void birak(const std::shared_ptr<Istek>& i) {
    bloklari_birak(*i);
    istekler_.erase(i->rid);
    govdeler_.erase(i->govde_rid);
  }

  // ---- engine thread ----

  void dongu() {
    etkin_ = this;
    {
      std::lock_guard k(kilit_);
      coklu_ = curl_multi_init();
    }
    for (;;) {
      std::deque<std::function<void()>> isler;
      {
        std::lock_guard k(kilit_);
        if (bitiyor_) break;
        isler.swap(komutlar_);
      }
      for (auto& is : isler) is();
      int calisan = 0;
      curl_multi_perform(coklu_, &calisan);
      int kalan = 0;
      while (CURLMsg* msj = curl_multi_info_read(coklu_, &kalan)) {
        if (msj->msg != CURLMSG_DONE) continue;
        Istek* ham = nullptr;
        curl_easy_getinfo(msj->easy_handle, CURLINFO_PRIVATE, &ham);
        auto it = aktarimlar_.find(ham);
        if (it != aktarimlar_.end()) bitti(it->second, msj->data.result);
      }
      auto bekleme = std::chrono::milliseconds(1000);
      if (bekleyenleri_ver()) bekleme = kBirikmeSuresi;
      if (yer_bekleyenleri_isle()) bekleme = std::min(bekleme, kYerYoklamaAraligi);
      curl_multi_poll(coklu_, nullptr, 0, static_cast<int>(bekleme.count()), nullptr);
    }
    for (auto& [_, i] : aktarimlar_) aktarim_temizle(*i);
    aktarimlar_.clear();
    for (CURL* e : bosta_) curl_easy_cleanup(e);
    bosta_.clear();
    CURLM* coklu;
    {
      std::lock_guard k(kilit_);
      coklu = std::exchange(coklu_, nullptr);
    }
    curl_multi_cleanup(coklu);
  }

  // Answers the reads whose data has waited long enough; true while some still wait.
  bool bekleyenleri_ver() {
    auto simdi = std::chrono::steady_clock::now();
    bool kalan = false;
    std::lock_guard k(kilit_);
    for (auto& [_, i] : aktarimlar_) {
      if (!i->okuma_bekleyen || i->tampon.empty()) continue;
      if (simdi - i->ilk_veri >= kBirikmeSuresi)
        parca_ver(i, std::exchange(i->okuma_bekleyen, nullptr));
      else
        kalan = true;
    }
    return kalan;
  }

  // Whole answers paused for room: each goes on as soon as its room fits, whatever waits
  // before it. True while some still wait.
  bool yer_bekleyenleri_isle() {
    std::vector<std::shared_ptr<Istek>> devam;
    std::vector<std::pair<std::shared_ptr<Istek>, const char*>> dusen;
    {
      std::lock_guard k(kilit_);
      std::vector<std::shared_ptr<Istek>> sira;
      bool ilerleyen = false;  // some answer holds room and is still arriving
      std::size_t ucusta = 0;
      for (auto& [_, i] : aktarimlar_) {
        if (!i->tamami || i->salindi) continue;
        ucusta += i->ayrilan;
        if (i->istenen)
          sira.push_back(i);
        else if (i->ayrilan)
          ilerleyen = true;
      }
      if (sira.empty()) return false;
      std::sort(sira.begin(), sira.end(), [](const auto& a, const auto& b) { return a->rid < b->rid; });
      auto simdi = std::chrono::steady_clock::now();
      bool sigabilir = false;  // some waiting answer ends once held bodies are gone
      for (auto& i : sira) {
        if (simdi - i->bekleme_basi >= kYerBeklemeSiniri) {
          dusen.emplace_back(i, "yanit govdesi icin bellek yetmedi");
        } else if (yer_al(*i, i->istenen)) {
          i->istenen = 0;
          devam.push_back(i);
        } else if (i->kesildi) {
          dusen.emplace_back(i, i->kesildi);
        } else if (ucusta + i->eksik <= sinir()) {
          sigabilir = true;
        }
      }
      // Held bodies go in time, answers that still arrive end; when room is only in answers
      // that wait and none of them can end, the youngest holding room gives it up.
      if (devam.empty() && dusen.empty() && !ilerleyen && !sigabilir) {
        auto kurban = std::find_if(sira.rbegin(), sira.rend(), [](const auto& i) { return i->ayrilan > 0; });
        auto& secilen = kurban == sira.rend() ? sira.front() : *kurban;
        dusen.emplace_back(secilen, secilen == sira.front() ? kCokBuyuk : "yanit govdesi icin bellek yetmedi");
      }
    }
    for (auto& [i, metin] : dusen) basarisiz(i, metin);
    for (auto& i : devam)
      if (i->e) curl_easy_pause(i->e, CURLPAUSE_CONT);  // may call the write callback at once
    // Resumed ones may pause again: look once more.
    return true;
  }

  void baslat(const std::shared_ptr<Istek>& i) {
    {
      std::lock_guard k(kilit_);
      if (!istekler_.contains(i->rid)) return;  // cancelled before it started
    }
    CURL* e = nullptr;
    if (!bosta_.empty()) {
      e = bosta_.back();
      bosta_.pop_back();
    } else {
      e = curl_easy_init();
    }
    if (!e) return basarisiz(i, "libcurl tutamaci olusturulamadi");
    i->e = e;
    i->yonlendiriliyor = false;
    i->hata_tamponu[0] = '\0';
    curl_easy_setopt(e, CURLOPT_URL, i->url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, i.get());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);  // every hop is checked here
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, i->hata_tamponu);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, baslik_geldi);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, i.get());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, govde_geldi);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, i.get());
    if (i->baglanti_suresi_ms > 0) curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, i->baglanti_suresi_ms);
    if (i->toplam_sure_ms > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, i->toplam_sure_ms);
    if (!i->kullanici_araci.empty()) curl_easy_setopt(e, CURLOPT_USERAGENT, i->kullanici_araci.c_str());

    if (i->yontem == "HEAD")
      curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    else if (i->yontem != "GET" || i->govde)
      curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, i->yontem.c_str());
    bool icerik_turu = false;
    for (const auto& [ad, deger] : i->basliklar) {
      std::string satir = deger.empty() ? ad + ";" : ad + ": " + deger;
      i->liste = curl_slist_append(i->liste, satir.c_str());
      if (ascii_kucuk(ad) == "content-type") icerik_turu = true;
    }
    if (i->govde) {
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(i->govde->size()));
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, i->govde->data());
      i->liste = curl_slist_append(i->liste, "Expect:");
      if (!icerik_turu) i->liste = curl_slist_append(i->liste, "Content-Type:");
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, i->liste);
    aktarimlar_[i.get()] = i;
    curl_multi_add_handle(coklu_, e);
  }

  void bitti(std::shared_ptr<Istek> i, CURLcode sonuc) {
    bool yonlendir;
    {
      std::lock_guard k(kilit_);
      yonlendir = i->yonlendiriliyor;
    }
    if (yonlendir && (sonuc == CURLE_OK || sonuc == CURLE_WRITE_ERROR)) return yonlendirme(i);
    std::string metin = i->hata_tamponu[0] ? i->hata_tamponu : curl_easy_strerror(sonuc);
    aktarimi_kapat(*i);
    std::lock_guard k(kilit_);
    if (i->kesildi) return hata_ata(i, i->kesildi);
    if (sonuc != CURLE_OK) return hata_ata(i, metin);
    i->aktarim_bitti = true;
    if (!i->basliklar_tamam) return hata_ata(i, "yanit basliklari eksik");
    if (i->tamami_bekleyen) return tamamini_ver(i);
    if (i->okuma_bekleyen) parca_ver(i, std::exchange(i->okuma_bekleyen, nullptr));
  }

  // The next hop: bounded, in scope, and without credentials when it leaves the origin.
  void yonlendirme(const std::shared_ptr<Istek>& i) {
    char* hedef = nullptr;
    curl_easy_getinfo(i->e, CURLINFO_REDIRECT_URL, &hedef);
    long durum = 0;
    curl_easy_getinfo(i->e, CURLINFO_RESPONSE_CODE, &durum);
    std::string sonraki = hedef ? hedef : "";
    aktarimi_kapat(*i);
    if (sonraki.empty()) return basarisiz(i, "yonlendirme adresi okunamadi");
    if (i->kalan_yonlendirme-- <= 0) return basarisiz(i, "cok fazla yonlendirme: " + sonraki);
    if (!kapsamda(kapsam_, sonraki)) return basarisiz(i, "yonlendirme izin verilen kapsamin disina: " + sonraki);
    if (!ayni_koken(i->url, sonraki)) {
      std::erase_if(i->basliklar, [](const Baslik& b) {
        auto ad = ascii_kucuk(b.first);
        return ad == "authorization" || ad == "cookie" || ad == "proxy-authorization";
      });
    }
    if ((durum == 303 && i->yontem != "HEAD") || ((durum == 301 || durum == 302) && i->yontem == "POST")) {
      i->yontem = "GET";
      i->govde.reset();
      std::erase_if(i->basliklar, [](const Baslik& b) {
        auto ad = ascii_kucuk(b.first);
        return ad == "content-type" || ad == "content-length" || ad == "content-encoding" || ad == "content-language" ||
               ad == "content-location";
      });
    }
    i->url = sonraki;
    {
      std::lock_guard k(kilit_);
      i->yanit_basliklari.clear();
      i->durum_metni.clear();
    }
    baslat(i);
  }

  void basarisiz(const std::shared_ptr<Istek>& i, const std::string& metin) {
    aktarimi_kapat(*i);
    std::lock_guard k(kilit_);
    hata_ata(i, metin);
  }

  void hata_ata(const std::shared_ptr<Istek>& i, const std::string& metin) {
    i->hata = metin;
    if (i->tamami) bloklari_birak(*i);
    if (i->gonder_bekleyen) reddet_ve_birak(i, std::exchange(i->gonder_bekleyen, nullptr), metin);
    if (i->okuma_bekleyen) reddet_ve_birak(i, std::exchange(i->okuma_bekleyen, nullptr), metin);
    if (i->tamami_bekleyen) reddet_ve_birak(i, std::exchange(i->tamami_bekleyen, nullptr), metin);
  }

  void aktarimi_kapat(Istek& i) {
    if (!i.e) return;
    curl_multi_remove_handle(coklu_, i.e);
    aktarimlar_.erase(&i);
    if (bosta_.size() < kBostaTutamakSiniri) {
      // Kept for the next request, with none of this one's options.
      curl_easy_reset(i.e);
      bosta_.push_back(std::exchange(i.e, nullptr));
    }
    aktarim_temizle(i);
  }

  static void aktarim_temizle(Istek& i) {
    if (i.e) curl_easy_cleanup(i.e);
    i.e = nullptr;
    if (i.liste) curl_slist_free_all(i.liste);
    i.liste = nullptr;
  }

  static thread_local Motor* etkin_;

  std::vector<AdresKalibi> kapsam_;
  std::mutex kilit_;
  std::map<std::uint64_t, std::shared_ptr<Istek>> istekler_, govdeler_;
  std::uint64_t sonraki_ = 1;
  std::deque<std::function<void()>> komutlar_;
  bool bitiyor_ = false;
  CURLM* coklu_ = nullptr;
  std::thread is_parcacigi_;
  GovdeDeposu* depo_ = nullptr;  // unread whole answers, for the own scheme
  Calisma* calisma_ = nullptr;
  // Engine thread only.
  std::map<Istek*, std::shared_ptr<Istek>> aktarimlar_;
  std::vector<CURL*> bosta_;
};

thread_local Motor* Motor::etkin_ = nullptr;

class Eklenti_http final : public Eklenti {
 public:
  std::string_view ad() const override { return "http"; }

  Hata kur(KurulumDurumu& d) override {
    if (CURLcode c = curl_global_init(CURL_GLOBAL_DEFAULT); c != CURLE_OK) return std::string(curl_easy_strerror(c));
    motor_ = std::make_unique<Motor>(d.baglam.izinler.http_kapsami());
    kullanici_araci_ = d.baglam.kimlik.urun_adi + "/" + d.baglam.kimlik.surum;
    return {};
  }

  bool islem(Uygulama& u, std::string_view islem, const std::shared_ptr<Cagri>& c) override {
    const Json& a = c->argumanlar();
    if (islem == "fetch") return getir(u, c), true;
    if (islem == "body_ack") {
      const std::string* yol = metin_arg(a, "bodyUrl");
      if (!yol) return c->reddet(eksik_arg("http.body_ack", "bodyUrl")), true;
      u.govdeler().duyuldu(*yol);
      return c->coz(nullptr), true;
    }
    auto rid = sayi_arg(a, "rid");
    if (islem == "send" || islem == "read_body" || islem == "cancel" || islem == "cancel_body") {
      if (!rid) return c->reddet(eksik_arg("http." + std::string(islem), "rid")), true;
      if (islem == "send")
        motor_->gonder(*rid, c);
      else if (islem == "read_body")
        motor_->oku(*rid, c);
      else {
        motor_->iptal(*rid, islem == "cancel_body");
        c->coz(nullptr);
      }
      return true;
    }
    return false;
  }

  void hazir(Uygulama& u) override { motor_->depo(&u.govdeler(), &u.calisma()); }

  void kapaniyor(Uygulama&) override {
    if (motor_) motor_->durdur();
  }

 private:
  void getir(Uygulama& u, const std::shared_ptr<Cagri>& c) {
    const Json& a = c->argumanlar();
    auto i = std::make_shared<Istek>();
    const std::string* url = metin_arg(a, "url");
    if (!url) return c->reddet(eksik_arg("http.fetch", "url"));
    // The scope is checked before anything connects.
    Url ayrik;
    if (!url_coz(*url, ayrik) || (ayrik.sema != "http" && ayrik.sema != "https"))
      return c->reddet("gecersiz adres: " + *url);
    if (!kapsamda(motor_->kapsam(), *url)) return c->reddet("adres izin verilen kapsamin disinda: " + *url);
    i->url = *url;
    const std::string* yontem = metin_arg(a, "method");
    i->yontem = yontem ? *yontem : "GET";
    std::transform(i->yontem.begin(), i->yontem.end(), i->yontem.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    if (!belirtec(i->yontem)) return c->reddet("gecersiz yontem: " + i->yontem);
    if (a.contains("headers") && !a["headers"].is_null()) {
      if (!a["headers"].is_array()) return c->reddet("http.fetch: headers bir liste olmali");
      for (const auto& b : a["headers"]) {
        if (!b.is_array() || b.size() != 2 || !b[0].is_string() || !b[1].is_string())
          return c->reddet("http.fetch: her baslik [ad, deger] olmali");
        auto ad = b[0].get<std::string>();
        auto deger = b[1].get<std::string>();
        if (!belirtec(ad) || !baslik_degeri_gecerli(deger)) return c->reddet("gecersiz baslik: " + ad);
        i->basliklar.emplace_back(std::move(ad), std::move(deger));
      }
    }
    if (a.contains("body") && !a["body"].is_null()) {
      if (!a["body"].is_string()) return c->reddet("http.fetch: body base64 metni olmali");
      auto govde = base64_oku(a["body"].get<std::string>());
      if (!govde) return c->reddet("http.fetch: body gecerli base64 degil");
      if (!govde->empty()) i->govde = std::move(*govde);
    }
    if (auto n = sayi_arg(a, "maxRedirections"))
      i->kalan_yonlendirme = static_cast<int>(std::min<std::uint64_t>(*n, 20));
    if (auto n = sayi_arg(a, "connectTimeout"))
      i->baglanti_suresi_ms = static_cast<long>(std::min<std::uint64_t>(*n, 600000));
    if (auto n = sayi_arg(a, "timeout")) i->toplam_sure_ms = static_cast<long>(std::min<std::uint64_t>(*n, 600000));
    if (a.contains("whole") && !a["whole"].is_null()) {
      if (!a["whole"].is_boolean()) return c->reddet("http.fetch: whole true ya da false olmali");
      i->tamami = a["whole"].get<bool>();
    }

    if (!std::any_of(i->basliklar.begin(), i->basliklar.end(),
                     [](const Baslik& b) { return ascii_kucuk(b.first) == "user-agent"; }))
      i->kullanici_araci = kullanici_araci_;
    // A whole answer replies when the transfer ends; the call waits in the request until then.
    bool tamami = i->tamami;
    if (tamami) {
      i->tamami_bekleyen = c;
      i->sahip = GovdeSahibi{c->pencere(), u.govdeler().yukleme(c->pencere())};
    }
    auto rid = motor_->ekle(i);
    if (!rid) {
      i->tamami_bekleyen = nullptr;
      return c->reddet(rid.hata_metni());
    }
    if (!tamami) c->coz(*rid);
  }

  std::unique_ptr<Motor> motor_;
  std::string kullanici_araci_;
};

}  // namespace

std::unique_ptr<Eklenti> http() { return std::make_unique<Eklenti_http>(); }

}  // namespace quorvin::kabuk::eklentiler
