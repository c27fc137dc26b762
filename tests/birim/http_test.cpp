#include <arpa/inet.h>
#include <brotli/encode.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sodium.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <set>
#include <mutex>
#include <thread>

#include "komut_yardimci.hpp"

using namespace quorvin;
using kabuk::Json;
using test::komut;
using Gonder = test::KomutOrtami::Gonder;

namespace {

struct GelenIstek {
  std::string yontem, yol, govde;
  std::map<std::string, std::string> basliklar;  // lower-case names
};

// A small HTTP/1.1 server on 127.0.0.1: one connection per request, answers built by a
// handler, every request recorded.
class TestSunucusu {
 public:
  using Isleyici = std::function<std::string(const GelenIstek&)>;

  explicit TestSunucusu(Isleyici isleyici) : isleyici_(std::move(isleyici)) {
    soket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int bir = 1;
    ::setsockopt(soket_, SOL_SOCKET, SO_REUSEADDR, &bir, sizeof bir);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(soket_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(soket_, 16);
    socklen_t n = sizeof a;
    ::getsockname(soket_, reinterpret_cast<sockaddr*>(&a), &n);
    port = ntohs(a.sin_port);
    kabul_ = std::thread([this] { kabul_dongusu(); });
  }
  ~TestSunucusu() {
    {
      std::lock_guard k(kilit_);
      bitiyor_ = true;
    }
    kosul_.notify_all();
    ::shutdown(soket_, SHUT_RDWR);
    ::close(soket_);
    kabul_.join();
    for (auto& t : baglantilar_) t.join();
  }

  std::vector<GelenIstek> gelenler() {
    std::lock_guard k(kilit_);
    return gelenler_;
  }
  // Holds an answer until the server is torn down (a peer that never answers).
  void bekle() {
    std::unique_lock k(kilit_);
    kosul_.wait_for(k, std::chrono::seconds(10), [this] { return bitiyor_; });
  }
  // Every answer stops after its first `bayt` bytes until `devam_et`.
  void yarida_durdur(std::size_t bayt) {
    std::lock_guard k(kilit_);
    durak_ = bayt;
  }
  void devam_et() {
    {
      std::lock_guard k(kilit_);
      durak_ = std::string::npos;
    }
    kosul_.notify_all();
  }
  std::string kok(const char* ana = "localhost") const {
    return std::string("http://") + ana + ":" + std::to_string(port);
  }

  int port = 0;

 private:
  void kabul_dongusu() {
    for (;;) {
      int b = ::accept(soket_, nullptr, nullptr);
      if (b < 0) return;
      std::lock_guard k(kilit_);
      if (bitiyor_) {
        ::close(b);
        return;
      }
      baglantilar_.emplace_back([this, b] { hizmet(b); });
    }
  }

  void hizmet(int b) {
    std::string veri;
    char tampon[65536];
    std::size_t son;
    while ((son = veri.find("\r\n\r\n")) == std::string::npos) {
      ssize_t n = ::recv(b, tampon, sizeof tampon, 0);
      if (n <= 0) return (void)::close(b);
      veri.append(tampon, static_cast<std::size_t>(n));
    }
    GelenIstek g;
    std::string bas = veri.substr(0, son);
    auto satir_sonu = bas.find("\r\n");
    std::string ilk = bas.substr(0, satir_sonu);
    g.yontem = ilk.substr(0, ilk.find(' '));
    g.yol = ilk.substr(ilk.find(' ') + 1, ilk.rfind(' ') - ilk.find(' ') - 1);
    for (std::size_t i = satir_sonu; i != std::string::npos && i < bas.size();) {
      auto j = bas.find("\r\n", i + 2);
      std::string s = bas.substr(i + 2, j == std::string::npos ? std::string::npos : j - i - 2);
      auto iki = s.find(':');
      if (iki != std::string::npos) {
        std::string ad = s.substr(0, iki);
        for (auto& c : ad) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        g.basliklar[ad] = s.substr(s.find_first_not_of(' ', iki + 1));
      }
      i = j;
    }
    g.govde = veri.substr(son + 4);
    if (auto it = g.basliklar.find("content-length"); it != g.basliklar.end()) {
      std::size_t uzunluk = std::stoul(it->second);
      while (g.govde.size() < uzunluk) {
        ssize_t n = ::recv(b, tampon, sizeof tampon, 0);
        if (n <= 0) break;
        g.govde.append(tampon, static_cast<std::size_t>(n));
      }
    }
    {
      std::lock_guard k(kilit_);
      gelenler_.push_back(g);
    }
    std::string yanit = isleyici_(g);
    for (std::size_t gonderilen = 0; gonderilen < yanit.size();) {
      std::size_t son_bayt = yanit.size();
      {
        std::unique_lock k(kilit_);
        if (gonderilen >= durak_) kosul_.wait(k, [this] { return bitiyor_ || durak_ == std::string::npos; });
        son_bayt = std::min(son_bayt, std::max(durak_, gonderilen));
      }
      if (son_bayt == gonderilen) son_bayt = yanit.size();  // torn down: whatever goes
      ssize_t n = ::send(b, yanit.data() + gonderilen, son_bayt - gonderilen, MSG_NOSIGNAL);
      if (n <= 0) break;
      gonderilen += static_cast<std::size_t>(n);
    }
    ::close(b);
  }

  Isleyici isleyici_;
  int soket_ = -1;
  std::thread kabul_;
  std::vector<std::thread> baglantilar_;
  std::mutex kilit_;
  std::condition_variable kosul_;
  bool bitiyor_ = false;
  std::size_t durak_ = std::string::npos;
  std::vector<GelenIstek> gelenler_;
};

std::string yanit(int durum, const std::string& metin, const std::vector<std::string>& basliklar = {},
                  const std::string& govde = "") {
  std::string r = "HTTP/1.1 " + std::to_string(durum) + (metin.empty() ? "" : " " + metin) + "\r\n";
  for (const auto& b : basliklar) r += b + "\r\n";
  r += "Content-Length: " + std::to_string(govde.size()) + "\r\nConnection: close\r\n\r\n" + govde;
  return r;
}

std::string yonlendir(int durum, const std::string& hedef) { return yanit(durum, "", {"Location: " + hedef}); }

std::vector<std::string> http_islemleri() {
  return {"http.fetch", "http.send", "http.read_body", "http.cancel", "http.cancel_body", "http.body_ack"};
}

std::string base64(const std::string& s) {
  std::string r(sodium_base64_ENCODED_LEN(s.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(r.data(), r.size(), reinterpret_cast<const unsigned char*>(s.data()), s.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  r.pop_back();
  return r;
}

std::string base64_coz(const std::string& s) {
  std::string r(s.size(), '\0');
  std::size_t n = 0;
  sodium_base642bin(reinterpret_cast<unsigned char*>(r.data()), r.size(), s.data(), s.size(), nullptr, &n, nullptr,
                    sodium_base64_VARIANT_ORIGINAL);
  r.resize(n);
  return r;
}

using Basliklar = std::vector<std::pair<std::string, std::string>>;

Json istek(const std::string& url, const Basliklar& basliklar = {}, const char* yontem = "GET", Json govde = nullptr) {
  Json b = Json::array();
  for (const auto& [ad, deger] : basliklar) b.push_back(Json::array({ad, deger}));
  return Json{{"method", yontem}, {"url", url}, {"headers", std::move(b)}, {"body", std::move(govde)}};
}

struct HttpOrtami {
  std::unique_ptr<test::KomutOrtami> o;
  explicit HttpOrtami(std::vector<kabuk::AdresKalibi> kapsam = {{"http://localhost:*"}}, kabuk::KabukAyari ayar = {}) {
    std::vector<std::unique_ptr<kabuk::Eklenti>> e;
    e.push_back(kabuk::eklentiler::http());
    o = std::make_unique<test::KomutOrtami>(std::move(e), test::izinli_baglam(http_islemleri(), std::move(kapsam)),
                                            ayar);
  }
  platform::sahte::SahtePencere& pencere() { return *o->platform.pencere("main"); }
  // A held body read as the page reads it, over the own scheme.
  std::optional<std::string> govde_oku(const std::string& yol) {
    auto y = pencere().dinleyici.sema_istegi(yol);
    if (!y) return std::nullopt;
    return std::string(y->govde.begin(), y->govde.end());
  }
  // The page says it has the answer carrying `yol`, as the bridge does when the answer comes.
  static void duyuldu(const Gonder& g, const std::string& yol) {
    EXPECT_EQ(g(komut("http.body_ack", {{"bodyUrl", yol}})), test::basari(nullptr));
  }
  // A whole answer of `url`, as the bridge asks for it.
  static Json tamami(const Gonder& g, const std::string& url, Json ek = Json::object()) {
    Json i = istek(url);
    i["whole"] = true;
    for (auto& [k, v] : ek.items()) i[k] = v;
    return g(komut("http.fetch", i));
  }
};

struct Sonuc {
  Json gonder;  // reply envelope of http.send (or of http.fetch when that failed)
  std::string govde;
  int parca = 0;
};

// The bridge's sequence: fetch, send, read the body to its end.
Sonuc iste(const Gonder& g, Json istek) {
  Sonuc s;
  auto f = g(komut("http.fetch", std::move(istek)));
  if (!f["ok"]) return s.gonder = f, s;
  s.gonder = g(komut("http.send", {{"rid", f["deger"]}}));
  if (!s.gonder["ok"]) return s;
  for (;;) {
    auto p = g(komut("http.read_body", {{"rid", s.gonder["deger"]["rid"]}}));
    EXPECT_TRUE(p["ok"]) << p.dump();
    if (!p["ok"]) break;
    s.govde += base64_coz(p["deger"]["data"].get<std::string>());
    ++s.parca;
    if (p["deger"]["done"]) break;
  }
  return s;
}

TEST(HttpEklentisi, AnswersStatusTextHeadersAsSentFinalUrlAndTheWholeBody) {
  std::string buyuk;
  for (int i = 0; i < (1 << 20) + 17; ++i) buyuk.push_back(static_cast<char>(i * 7 % 256));
  TestSunucusu sunucu([&](const GelenIstek& g) {
    if (g.yol == "/buyuk") return yanit(200, "OK", {"Content-Type: application/octet-stream"}, buyuk);
    if (g.yol == "/yok") return yanit(404, "Bulunamadi Ozel", {}, "{\"error\":\"yok\"}");
    if (g.yol == "/bos") return yanit(204, "No Content");
    if (g.yol == "/yaz") return yanit(201, "", {"X-Ozel-Baslik: a b", "Set-Cookie: x=1", "Set-Cookie: y=2"}, g.govde);
    return yanit(500, "?");
  });
  HttpOrtami h;
  h.o->calistir([&](const Gonder& g) {
    auto s = iste(g, istek(sunucu.kok() + "/buyuk"));
    ASSERT_TRUE(s.gonder["ok"]) << s.gonder.dump();
    EXPECT_EQ(s.gonder["deger"]["status"], 200);
    EXPECT_EQ(s.gonder["deger"]["statusText"], "OK");
    EXPECT_EQ(s.gonder["deger"]["url"], sunucu.kok() + "/buyuk");
    EXPECT_TRUE(s.govde == buyuk) << s.govde.size();

    s = iste(g, istek(sunucu.kok() + "/yok"));
    EXPECT_EQ(s.gonder["deger"]["status"], 404);
    EXPECT_EQ(s.gonder["deger"]["statusText"], "Bulunamadi Ozel");
    EXPECT_EQ(s.govde, "{\"error\":\"yok\"}");

    s = iste(g, istek(sunucu.kok() + "/bos"));
    EXPECT_EQ(s.gonder["deger"]["status"], 204);
    EXPECT_EQ(s.govde, "");

    s = iste(g, istek(sunucu.kok() + "/yaz", {{"Content-Type", "application/json"}, {"X-Istek", "1"}}, "post",
                      base64("{\"a\":\"ç\"}")));
    EXPECT_EQ(s.gonder["deger"]["status"], 201) << s.gonder.dump();
    EXPECT_EQ(s.gonder["deger"]["statusText"], "Created");  // no reason phrase: the standard one
    Json b = s.gonder["deger"]["headers"];
    EXPECT_NE(std::find(b.begin(), b.end(), Json({"X-Ozel-Baslik", "a b"})), b.end()) << b.dump();
    EXPECT_EQ(std::count_if(b.begin(), b.end(), [](const Json& x) { return x[0] == "Set-Cookie"; }), 2);
    EXPECT_EQ(s.govde, "{\"a\":\"ç\"}");
  });
  auto gelen = sunucu.gelenler().back();
  EXPECT_EQ(gelen.yontem, "POST");
  EXPECT_EQ(gelen.basliklar["content-type"], "application/json");
  EXPECT_EQ(gelen.basliklar["x-istek"], "1");
}

TEST(HttpEklentisi, RefusesAddressesOutsideTheScopeBeforeConnecting) {
  TestSunucusu sunucu([](const GelenIstek&) { return yanit(200, "OK", {}, "x"); });
  HttpOrtami h;
  h.o->calistir([&](const Gonder& g) {
    for (std::string url :
         {sunucu.kok("127.0.0.1") + "/api",
          "http://localhost:" + std::to_string(sunucu.port) + "@127.0.0.1:" + std::to_string(sunucu.port) + "/",
          std::string("ftp://localhost/x"), std::string("https://localhost.evil.example/"),
          std::string("file:///etc/passwd"), std::string("localhost/a")}) {
      auto y = g(komut("http.fetch", istek(url)));
      EXPECT_FALSE(y["ok"]) << url;
    }
    auto y = g(komut("http.fetch", istek(sunucu.kok() + "/", {{"X-Kotu", "a\r\nEk: b"}})));
    EXPECT_FALSE(y["ok"]);
    y = g(komut("http.fetch", istek(sunucu.kok() + "/", {}, "GET X")));
    EXPECT_FALSE(y["ok"]);
  });
  EXPECT_TRUE(sunucu.gelenler().empty());
}

TEST(HttpEklentisi, FollowsRedirectsWithinTheScopeHopByHop) {
  TestSunucusu dis([](const GelenIstek&) { return yanit(200, "OK", {}, "dis"); });
  TestSunucusu ikinci([](const GelenIstek&) { return yanit(200, "OK", {}, "ikinci"); });
  std::string disari = dis.kok("127.0.0.1") + "/sizinti";  // not in the scope
  std::string ikinci_koken = ikinci.kok() + "/hedef";      // in the scope, another origin
  TestSunucusu sunucu([&](const GelenIstek& g) {
    if (g.yol == "/ayni") return yonlendir(302, "/son");
    if (g.yol == "/son") return yanit(200, "OK", {}, "son");
    if (g.yol == "/capraz") return yonlendir(307, ikinci_koken);
    if (g.yol == "/disari") return yonlendir(302, disari);
    if (g.yol == "/dongu") return yonlendir(302, "/dongu");
    if (g.yol == "/form") return yonlendir(303, "/son");
    return yanit(404, "Not Found");
  });
  HttpOrtami h;
  Basliklar yetki = {{"Authorization", "Bearer gizli"}};
  h.o->calistir([&](const Gonder& g) {
    auto s = iste(g, istek(sunucu.kok() + "/ayni", yetki));
    EXPECT_EQ(s.govde, "son");
    EXPECT_EQ(s.gonder["deger"]["url"], sunucu.kok() + "/son");

    s = iste(g, istek(sunucu.kok() + "/capraz", yetki));
    EXPECT_EQ(s.govde, "ikinci");

    s = iste(g, istek(sunucu.kok() + "/disari", yetki));
    EXPECT_FALSE(s.gonder["ok"]);
    EXPECT_NE(s.gonder["hata"].get<std::string>().find("kapsam"), std::string::npos) << s.gonder.dump();

    s = iste(g, istek(sunucu.kok() + "/dongu"));
    EXPECT_FALSE(s.gonder["ok"]);
    EXPECT_NE(s.gonder["hata"].get<std::string>().find("yonlendirme"), std::string::npos);

    s = iste(g, istek(sunucu.kok() + "/form", {{"Content-Type", "text/plain"}}, "POST", base64("govde")));
    EXPECT_EQ(s.govde, "son");
  });
  auto gelen = sunucu.gelenler();
  EXPECT_EQ(gelen[1].basliklar["authorization"], "Bearer gizli");  // same origin keeps it
  ASSERT_EQ(ikinci.gelenler().size(), 1u);
  EXPECT_FALSE(ikinci.gelenler()[0].basliklar.contains("authorization"));
  EXPECT_TRUE(dis.gelenler().empty());  // the outside host was never reached
  EXPECT_EQ(std::count_if(gelen.begin(), gelen.end(), [](const GelenIstek& x) { return x.yol == "/dongu"; }), 11);
  auto form = gelen.back();
  EXPECT_EQ(form.yontem, "GET");
  EXPECT_EQ(form.govde, "");
  EXPECT_FALSE(form.basliklar.contains("content-type"));
}

// The page asks for the answer only after the request has already failed: the rejection
// carries the whole error text and the request is forgotten.
TEST(HttpEklentisi, ARequestThatFailedBeforeSendIsRejectedWithItsTextAndForgotten) {
  int kapali_port;
  {
    TestSunucusu gecici([](const GelenIstek&) { return std::string(); });
    kapali_port = gecici.port;
  }
  std::string disari = "http://127.0.0.1:1/sizinti";  // not in the scope
  TestSunucusu sunucu([&](const GelenIstek& g) {
    if (g.yol == "/disari") return yonlendir(302, disari);
    return yonlendir(302, "/dongu");
  });
  struct Durum {
    std::string url;
    Json secenek;
    std::string metin_basi;
  };
  std::vector<Durum> durumlar = {
      {"http://localhost:" + std::to_string(kapali_port) + "/", Json::object(), ""},
      {sunucu.kok() + "/disari", Json::object(), "yonlendirme izin verilen kapsamin disina: " + disari},
      {sunucu.kok() + "/dongu", {{"maxRedirections", 0}}, "cok fazla yonlendirme: "},
  };
  HttpOrtami h;
  h.o->calistir([&](const Gonder& g) {
    for (const auto& d : durumlar) {
      Json i = istek(d.url);
      i.update(d.secenek);
      auto rid = g(komut("http.fetch", i))["deger"];
      // Long enough for the failure to be recorded before the page asks.
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      auto y = g(komut("http.send", {{"rid", rid}}));
      ASSERT_FALSE(y["ok"]) << d.url;
      std::string metin = y["hata"].get<std::string>();
      if (d.metin_basi.empty()) {
        EXPECT_NE(metin.find("onnect"), std::string::npos) << metin;
      } else {
        EXPECT_EQ(metin.substr(0, d.metin_basi.size()), d.metin_basi);
      }
      EXPECT_EQ(g(komut("http.send", {{"rid", rid}})), test::red("http.send: gecersiz istek kimligi"));
    }
  });
}

TEST(HttpEklentisi, CancelRejectsTheWaitingCallAndForgetsTheRequest) {
  TestSunucusu* sunucu_ptr = nullptr;
  TestSunucusu sunucu([&](const GelenIstek&) {
    sunucu_ptr->bekle();
    return std::string();
  });
  sunucu_ptr = &sunucu;
  HttpOrtami h;
  h.o->calistir([&](const Gonder& g) {
    auto rid = g(komut("http.fetch", istek(sunucu.kok() + "/asili")))["deger"];
    auto* p = h.o->platform.pencere("main");
    p->yanitlar.clear();
    p->ipc(komut("http.send", {{"rid", rid}}).dump());
    // Wait until the request reached the server, then cancel.
    for (int i = 0; i < 200 && sunucu.gelenler().empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    p->ipc(komut("http.cancel", {{"rid", rid}}).dump());
    ASSERT_TRUE(h.o->platform.isle_kadar([&] { return p->yanitlar.size() == 2; }));
    std::vector<Json> gelen;
    for (const auto& y : p->yanitlar) gelen.push_back(Json::parse(y));
    EXPECT_NE(std::find(gelen.begin(), gelen.end(), test::basari(nullptr)), gelen.end());          // the cancel
    EXPECT_NE(std::find(gelen.begin(), gelen.end(), test::red("Request canceled")), gelen.end());  // the send
    EXPECT_EQ(g(komut("http.send", {{"rid", rid}})), test::red("http.send: gecersiz istek kimligi"));
  });
}

TEST(HttpEklentisi, AnUnreadBodyPausesTheTransferAndResumesAsThePageReads) {
  std::string buyuk(20u << 20, '\0');
  for (std::size_t i = 0; i < buyuk.size(); ++i) buyuk[i] = static_cast<char>((i * 31) >> 3);
  TestSunucusu sunucu([&](const GelenIstek&) { return yanit(200, "OK", {}, buyuk); });
  HttpOrtami h;
  h.o->calistir([&](const Gonder& g) {
    auto rid = g(komut("http.fetch", istek(sunucu.kok() + "/buyuk")))["deger"];
    auto cevap = g(komut("http.send", {{"rid", rid}}));
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // the buffer fills up meanwhile
    std::string govde;
    for (;;) {
      auto p = g(komut("http.read_body", {{"rid", cevap["deger"]["rid"]}}));
      ASSERT_TRUE(p["ok"]) << p.dump().substr(0, 200);
      govde += base64_coz(p["deger"]["data"].get<std::string>());
      if (p["deger"]["done"]) break;
    }
    EXPECT_EQ(govde.size(), buyuk.size());
    EXPECT_TRUE(govde == buyuk);
  });
}

TEST(HttpEklentisi, ABodyCutShortIsAnErrorNeverAShortSuccess) {
  TestSunucusu sunucu([&](const GelenIstek&) {
    // Headers and a first part, then the connection closes.
    return std::string("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\nilk-parca");
  });
  HttpOrtami h;
  h.o->calistir([&](const Gonder& g) {
    auto rid = g(komut("http.fetch", istek(sunucu.kok() + "/yarim")))["deger"];
    auto govde_rid = g(komut("http.send", {{"rid", rid}}))["deger"]["rid"];
    std::string alinan;
    Json son;
    for (int i = 0; i < 10; ++i) {
      son = g(komut("http.read_body", {{"rid", govde_rid}}));
      if (!son["ok"] || son["deger"]["done"]) break;
      alinan += base64_coz(son["deger"]["data"].get<std::string>());
    }
    EXPECT_FALSE(son["ok"]) << son.dump();
    // The part that came may be handed over first; a reset connection may also lose it.
    EXPECT_TRUE(std::string_view("ilk-parca").starts_with(alinan)) << alinan;
    EXPECT_EQ(g(komut("http.cancel_body", {{"rid", govde_rid}})), test::basari(nullptr));
    EXPECT_FALSE(g(komut("http.read_body", {{"rid", govde_rid}}))["ok"]);
  });
}

}  // namespace

// The bridge's one-call form: the reply carries the whole answer, UTF-8 text in the reply (a
// long one beside its JSON) and anything else as a one-time path of the own scheme.
TEST(HttpEklentisi, AWholeAnswerComesInOneCallAsTextOrAsAOneTimePath) {
  std::string buyuk(200 * 1024, 'x');
  buyuk += "ş\0son";
  std::string ikili = std::string("{\"a\":\"\xff\"}") + std::string(100 * 1024, 'x');
  std::string uzun((16u << 20) + 1, 'u');
  TestSunucusu sunucu([&](const GelenIstek& g) {
    if (g.yol == "/uzun") return yanit(200, "OK", {}, uzun);
    if (g.yol == "/kucuk") return yanit(200, "OK", {"Content-Type: application/json"}, "\xEF\xBB\xBF{\"ad\":\"çş\"}");
    if (g.yol == "/buyuk") return yanit(200, "OK", {}, buyuk);
    if (g.yol == "/ikili") return yanit(200, "OK", {}, ikili);
    if (g.yol == "/bos") return yanit(204, "No Content");
    if (g.yol == "/yavas") {
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      return yanit(200, "OK", {}, "gec");
    }
    return yanit(404, "Not Found", {}, "{\"error\":\"yok\"}");
  });
  HttpOrtami h;
  h.o->calistir([&](const Gonder& g) {
    auto tamami = [&](const std::string& yol, Json ek = Json::object()) {
      return HttpOrtami::tamami(g, sunucu.kok() + yol, std::move(ek));
    };
    auto y = tamami("/kucuk");
    ASSERT_TRUE(y["ok"]) << y.dump();
    EXPECT_EQ(y["deger"]["status"], 200);
    EXPECT_EQ(y["deger"]["text"], "{\"ad\":\"çş\"}");  // without the byte-order mark, as the page decodes
    EXPECT_FALSE(y["deger"].contains("bodyUrl"));
    EXPECT_FALSE(y.contains("yaninda"));

    y = tamami("/buyuk");
    ASSERT_TRUE(y["ok"]) << y.dump().substr(0, 200);
    EXPECT_EQ(y["yaninda"], "text");
    EXPECT_TRUE(y["deger"]["text"] == buyuk) << y["deger"]["text"].get<std::string>().size();
    EXPECT_FALSE(y["deger"].contains("bodyUrl"));

    y = tamami("/yok");
    EXPECT_EQ(y["deger"]["status"], 404);
    EXPECT_EQ(y["deger"]["text"], "{\"error\":\"yok\"}");
    EXPECT_EQ(tamami("/bos")["deger"]["text"], "");

    y = tamami("/ikili");
    ASSERT_TRUE(y["ok"]) << y.dump();
    EXPECT_FALSE(y["deger"].contains("text"));
    std::string adres = y["deger"]["bodyUrl"];
    EXPECT_EQ(adres.rfind("/__govde/", 0), 0u);
    EXPECT_EQ(adres.size(), std::string("/__govde/").size() + 32);
    auto govde = h.govde_oku(adres);
    ASSERT_TRUE(govde);
    EXPECT_TRUE(*govde == ikili) << govde->size();
    EXPECT_FALSE(h.govde_oku(adres)) << "given out twice";
    EXPECT_FALSE(h.govde_oku("/__govde/00000000000000000000000000000000"));

    y = tamami("/uzun");  // a very long text is read as bytes too
    ASSERT_TRUE(y["ok"]) << y.dump().substr(0, 200);
    EXPECT_FALSE(y["deger"].contains("text"));
    govde = h.govde_oku(y["deger"]["bodyUrl"]);
    ASSERT_TRUE(govde);
    EXPECT_TRUE(*govde == uzun) << govde->size();

    y = tamami("/yavas", {{"timeout", 200}});
    EXPECT_FALSE(y["ok"]);
    y = g(komut("http.fetch", Json{{"url", "http://localhost:1/"}, {"whole", true}}));
    EXPECT_FALSE(y["ok"]);
    EXPECT_FALSE(y["hata"].get<std::string>().empty());
    EXPECT_FALSE(g(komut("http.fetch", Json{{"url", sunucu.kok() + "/kucuk"}, {"whole", "evet"}}))["ok"]);
  });
}

namespace {

// An answer without a length, ended by closing: the plug-in grows its buffer as bytes come.
std::string uzunluksuz(const std::string& govde) { return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + govde; }

// Polls without running the loop: what it waits for happens on other threads.
bool bekle_ki(const std::function<bool()>& kosul) {
  for (auto son = std::chrono::steady_clock::now() + std::chrono::seconds(3); !kosul();) {
    if (std::chrono::steady_clock::now() > son) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace

// Unread bodies are bounded by what they hold in memory: the oldest the page has had past the
// young age make room, one that does not fit alone is refused.
TEST(HttpEklentisi, UnreadBodiesStayWithinTheBoundByTheMemoryTheyHold) {
  constexpr std::size_t kSinir = 1u << 20;
  std::string govde(300 * 1024, '\xff');  // not text: held for the own scheme
  TestSunucusu sunucu([&](const GelenIstek& g) {
    if (g.yol == "/cok") return uzunluksuz(std::string(kSinir + 1, '\xfd'));
    return yanit(200, "OK", {}, govde + g.yol);
  });
  kabuk::KabukAyari ayar;
  ayar.govde_siniri = kSinir;
  ayar.govde_gencligi = std::chrono::milliseconds(200);
  HttpOrtami h({{"http://localhost:*"}}, ayar);
  h.o->calistir([&](const Gonder& g) {
    auto y = HttpOrtami::tamami(g, sunucu.kok() + "/cok");
    EXPECT_EQ(y["hata"], "yanit govdesi cok buyuk") << y.dump().substr(0, 300);
    EXPECT_EQ(h.o->kabuk->govdeler().tutulan(), 0u);
    std::vector<std::string> yollar;
    for (int i = 0; i < 5; ++i) {
      y = HttpOrtami::tamami(g, sunucu.kok() + "/" + std::to_string(i));
      ASSERT_TRUE(y["ok"]) << y.dump();
      yollar.push_back(y["deger"]["bodyUrl"]);
      HttpOrtami::duyuldu(g, yollar.back());
      EXPECT_LE(h.o->kabuk->govdeler().tutulan(), kSinir) << i;
    }
    // Three fit: the first two made room for them.
    for (int i = 0; i < 5; ++i) {
      auto okunan = h.govde_oku(yollar[i]);
      EXPECT_EQ(okunan.has_value(), i >= 2) << i;
      if (okunan) {
        EXPECT_TRUE(*okunan == govde + "/" + std::to_string(i));
      }
    }
    EXPECT_EQ(h.o->kabuk->govdeler().tutulan(), 0u);
  });
}

// Expired bodies go on the runtime's timer while nothing else happens.
TEST(HttpEklentisi, UnreadBodiesAreDroppedWhenTheyExpireWithoutAnotherRequest) {
  std::string govde(200 * 1024, '\xfe');
  TestSunucusu sunucu([&](const GelenIstek&) { return yanit(200, "OK", {}, govde); });
  kabuk::KabukAyari ayar;
  ayar.govde_omru = std::chrono::milliseconds(300);
  HttpOrtami h({{"http://localhost:*"}}, ayar);
  h.o->calistir([&](const Gonder& g) {
    std::vector<std::string> yollar;
    for (int i = 0; i < 3; ++i) yollar.push_back(HttpOrtami::tamami(g, sunucu.kok() + "/")["deger"]["bodyUrl"]);
    auto& depo = h.o->kabuk->govdeler();
    EXPECT_GE(depo.tutulan(), 3 * govde.size());
    auto okunan = h.govde_oku(yollar[0]);
    ASSERT_TRUE(okunan);
    EXPECT_TRUE(*okunan == govde);
    EXPECT_TRUE(bekle_ki([&] { return depo.tutulan() == 0; })) << depo.tutulan();
    EXPECT_FALSE(h.govde_oku(yollar[1]));
    // The timer comes back for the next body.
    yollar.push_back(HttpOrtami::tamami(g, sunucu.kok() + "/")["deger"]["bodyUrl"]);
    EXPECT_GE(depo.tutulan(), govde.size());
    EXPECT_TRUE(bekle_ki([&] { return depo.tutulan() == 0; }));
  });
}

namespace {

// Replies that arrive while the loop runs, in order, as the page's channel gets them.
struct Gelen {
  platform::sahte::SahtePencere& p;
  std::size_t okunan = 0;
  std::optional<Json> sonraki(test::KomutOrtami& o, std::chrono::milliseconds sure = std::chrono::seconds(5)) {
    if (!o.platform.isle_kadar([&] { return p.yanitlar.size() > okunan; }, sure)) return std::nullopt;
    return Json::parse(p.yanitlar[okunan++]);
  }
};

// Two answers that waited for room the other held: one gives its room up at once, refused, and
// the other comes. Returns the one that came, or nothing (a failed expectation) otherwise.
std::optional<Json> biri_gelir_biri_sigmaz(platform::sahte::SahtePencere& p, test::KomutOrtami& o) {
  Gelen gelen{p};
  std::vector<Json> yanitlar;
  for (int n = 0; n < 2; ++n) {
    auto y = gelen.sonraki(o);
    EXPECT_TRUE(y) << n;
    if (!y) return std::nullopt;
    yanitlar.push_back(*y);
  }
  auto basarili = std::find_if(yanitlar.begin(), yanitlar.end(), [](const Json& y) { return y["ok"] == true; });
  EXPECT_NE(basarili, yanitlar.end());
  if (basarili == yanitlar.end()) return std::nullopt;
  EXPECT_EQ(yanitlar[basarili == yanitlar.begin() ? 1 : 0], test::red("yanit govdesi icin bellek yetmedi"));
  return *basarili;
}

}  // namespace

// A body stays while its answer has not reached the page, however late that reply is: a newer
// answer makes room with one the page has had past the young age, not with the older one.
TEST(HttpEklentisi, ABodyIsNotDroppedForRoomBeforeThePageHasItsAnswer) {
  constexpr std::size_t kSinir = 1u << 20;
  std::string govde(300 * 1024, '\xfc');
  TestSunucusu sunucu([&](const GelenIstek& g) { return yanit(200, "OK", {}, govde + g.yol); });
  kabuk::KabukAyari ayar;
  ayar.govde_siniri = kSinir;
  ayar.govde_gencligi = std::chrono::milliseconds(300);
  HttpOrtami h({{"http://localhost:*"}}, ayar);
  h.o->calistir([&](const Gonder& g) {
    std::vector<std::string> yollar;
    for (int i = 0; i < 3; ++i)
      yollar.push_back(HttpOrtami::tamami(g, sunucu.kok() + "/" + std::to_string(i))["deger"]["bodyUrl"]);
    // The first answer's reply is late: the page has not heard of it while the second is had.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    HttpOrtami::duyuldu(g, yollar[1]);
    auto y = HttpOrtami::tamami(g, sunucu.kok() + "/3");
    ASSERT_TRUE(y["ok"]) << y.dump().substr(0, 300);
    yollar.push_back(y["deger"]["bodyUrl"]);
    for (int i = 0; i < 4; ++i) {
      auto okunan = h.govde_oku(yollar[i]);
      EXPECT_EQ(okunan.has_value(), i != 1) << i;
      if (okunan) {
        EXPECT_TRUE(*okunan == govde + "/" + std::to_string(i)) << i;
      }
    }
  });
}

// Whole answers still arriving take their memory from the same bound as held ones: concurrent
// answers wait their turn, and each read at once arrives whole.
TEST(HttpEklentisi, WholeAnswersInFlightShareTheBoundWithHeldBodies) {
  constexpr std::size_t kSinir = 1u << 20;
  constexpr int kAdet = 4;
  std::string govde(600 * 1024, '\xfb');  // with its length, more than a sixteenth of the bound
  TestSunucusu sunucu([&](const GelenIstek& g) { return yanit(200, "OK", {}, govde + g.yol); });
  sunucu.yarida_durdur(100 * 1024);
  kabuk::KabukAyari ayar;
  ayar.govde_siniri = kSinir;
  HttpOrtami h({{"http://localhost:*"}}, ayar);
  h.o->calistir([&](const Gonder&) {
    auto& depo = h.o->kabuk->govdeler();
    auto& p = h.pencere();
    p.yanitlar.clear();
    for (int i = 0; i < kAdet; ++i) {
      Json i_ = istek(sunucu.kok() + "/" + std::to_string(i));
      i_["whole"] = true;
      p.ipc(komut("http.fetch", i_).dump());
    }
    // One answer has begun, with room for what has come; the others wait for the room it
    // will take.
    ASSERT_TRUE(bekle_ki([&] { return depo.tutulan() >= 100 * 1024; })) << depo.tutulan();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_LT(depo.tutulan(), 2 * 100 * 1024);

    std::atomic<bool> bitti{false};
    std::atomic<std::size_t> en_cok{0};
    std::thread olcer([&] {
      while (!bitti) {
        en_cok = std::max(en_cok.load(), depo.tutulan());
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
    });
    sunucu.devam_et();
    Gelen gelen{p};
    std::set<std::string> okunanlar;
    for (int n = 0; n < kAdet; ++n) {
      auto y = gelen.sonraki(*h.o);
      ASSERT_TRUE(y && (*y)["ok"]) << (y ? y->dump() : "yanit gelmedi");
      auto okunan = h.govde_oku((*y)["deger"]["bodyUrl"]);
      ASSERT_TRUE(okunan) << n;
      EXPECT_EQ(okunan->substr(0, govde.size()), govde);
      okunanlar.insert(okunan->substr(govde.size()));
    }
    bitti = true;
    olcer.join();
    EXPECT_EQ(okunanlar, (std::set<std::string>{"/0", "/1", "/2", "/3"}));
    EXPECT_LE(en_cok.load(), kSinir);
    EXPECT_EQ(depo.tutulan(), 0u);
  });
}

// A large answer still arriving holds room only for what has come: answers that fit in the room
// left go at once, a second large one waits for the first instead of failing, and a body fits
// up to the bound less the allocation's header.
TEST(HttpEklentisi, ALargeAnswerStillArrivingDoesNotHoldBackAnswersThatFit) {
  constexpr std::size_t kSinir = 1u << 20;
  std::string buyuk(kSinir - 16, '\xf9');
  TestSunucusu sunucu([&](const GelenIstek& g) {
    if (g.yol == "/buyuk") return yanit(200, "OK", {}, buyuk);
    if (g.yol == "/fazla") return yanit(200, "OK", {}, buyuk + "x");
    if (g.yol == "/parcali") return uzunluksuz(std::string(20 * 1024, '\xf8'));
    return yanit(200, "OK", {"Content-Type: application/json"}, "{\"a\":1}");
  });
  sunucu.yarida_durdur(100 * 1024);
  kabuk::KabukAyari ayar;
  ayar.govde_siniri = kSinir;
  HttpOrtami h({{"http://localhost:*"}}, ayar);
  h.o->calistir([&](const Gonder& g) {
    auto& depo = h.o->kabuk->govdeler();
    auto& p = h.pencere();
    auto buyuk_iste = [&] {
      Json i = istek(sunucu.kok() + "/buyuk");
      i["whole"] = true;
      p.ipc(komut("http.fetch", i).dump());
    };
    buyuk_iste();
    ASSERT_TRUE(bekle_ki([&] { return depo.tutulan() > 0; }));
    buyuk_iste();
    ASSERT_TRUE(bekle_ki([&] { return sunucu.gelenler().size() == 2; }));

    auto y = HttpOrtami::tamami(g, sunucu.kok() + "/kucuk");
    EXPECT_EQ(y["deger"]["text"], "{\"a\":1}") << y.dump().substr(0, 300);
    y = HttpOrtami::tamami(g, sunucu.kok() + "/parcali");
    ASSERT_TRUE(y["ok"]) << y.dump().substr(0, 300);
    EXPECT_EQ(h.govde_oku(y["deger"]["bodyUrl"]).value_or("").size(), 20u * 1024);
    EXPECT_EQ(HttpOrtami::tamami(g, sunucu.kok() + "/fazla"), test::red("yanit govdesi cok buyuk"));
    EXPECT_LT(depo.tutulan(), kSinir / 2);

    p.yanitlar.clear();
    sunucu.devam_et();
    Gelen gelen{p};
    for (int n = 0; n < 2; ++n) {
      auto b = gelen.sonraki(*h.o);
      ASSERT_TRUE(b && (*b)["ok"]) << (b ? b->dump().substr(0, 300) : "yanit gelmedi");
      auto okunan = h.govde_oku((*b)["deger"]["bodyUrl"]);
      ASSERT_TRUE(okunan) << n;
      EXPECT_TRUE(*okunan == buyuk) << n;
    }
    EXPECT_EQ(depo.tutulan(), 0u);
  });
}

// Waiting answers do not queue: when room frees for a younger one but not for an older, the
// younger goes on.
TEST(HttpEklentisi, AnAnswerThatFitsDoesNotWaitBehindAnOlderOneThatDoesNot) {
  constexpr std::size_t kSinir = 1u << 20;
  TestSunucusu sunucu([&](const GelenIstek& g) {
    return yanit(200, "OK", {}, std::string(std::stoul(g.yol.substr(1)) * 1024, '\xf7'));
  });
  kabuk::KabukAyari ayar;
  ayar.govde_siniri = kSinir;
  HttpOrtami h({{"http://localhost:*"}}, ayar);
  h.o->calistir([&](const Gonder& g) {
    // Two held bodies the page has not heard of fill the bound.
    std::string ilk = HttpOrtami::tamami(g, sunucu.kok() + "/600")["deger"]["bodyUrl"];
    std::string ikinci = HttpOrtami::tamami(g, sunucu.kok() + "/400")["deger"]["bodyUrl"];
    auto& p = h.pencere();
    p.yanitlar.clear();
    for (const char* yol : {"/600", "/40"}) {
      Json i = istek(sunucu.kok() + yol);
      i["whole"] = true;
      p.ipc(komut("http.fetch", i).dump());
      ASSERT_TRUE(bekle_ki([&] { return sunucu.gelenler().back().yol == yol; }));
    }
    Gelen gelen{p};
    EXPECT_FALSE(gelen.sonraki(*h.o, std::chrono::milliseconds(200)));
    ASSERT_TRUE(h.govde_oku(ikinci));
    for (std::size_t kib : {40, 600}) {
      auto y = gelen.sonraki(*h.o);
      ASSERT_TRUE(y && (*y)["ok"]) << kib << (y ? y->dump().substr(0, 300) : " yanit gelmedi");
      EXPECT_EQ(h.govde_oku((*y)["deger"]["bodyUrl"]).value_or("").size(), kib * 1024);
      if (kib == 40) {
        ASSERT_TRUE(h.govde_oku(ilk));
      }
    }
  });
}

// Answers without a length that can never both fit do not wait on each other for ever: the
// younger gives its room up with an error, the older arrives whole.
TEST(HttpEklentisi, AnswersThatCannotBothFitDoNotWaitForEver) {
  constexpr std::size_t kSinir = 1u << 20;
  std::string govde(700 * 1024, '\xfa');
  TestSunucusu sunucu([&](const GelenIstek& g) { return uzunluksuz(govde + g.yol); });
  sunucu.yarida_durdur(450 * 1024);
  kabuk::KabukAyari ayar;
  ayar.govde_siniri = kSinir;
  HttpOrtami h({{"http://localhost:*"}}, ayar);
  h.o->calistir([&](const Gonder&) {
    auto& p = h.pencere();
    p.yanitlar.clear();
    for (int i = 0; i < 2; ++i) {
      Json i_ = istek(sunucu.kok() + "/" + std::to_string(i));
      i_["whole"] = true;
      p.ipc(komut("http.fetch", i_).dump());
    }
    ASSERT_TRUE(bekle_ki([&] { return sunucu.gelenler().size() == 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sunucu.devam_et();
    auto basarili = biri_gelir_biri_sigmaz(p, *h.o);
    ASSERT_TRUE(basarili);
    auto okunan = h.govde_oku((*basarili)["deger"]["bodyUrl"]);
    ASSERT_TRUE(okunan);
    EXPECT_EQ(okunan->substr(0, govde.size()), govde);
    EXPECT_EQ(h.o->kabuk->govdeler().tutulan(), 0u);
  });
}

// A compressed answer announces its compressed length and then outgrows it. When it and another
// answer each wait for room the other holds, one gives its room up at once.
TEST(HttpEklentisi, ACompressedAnswerPastItsLengthDoesNotWaitForEverEither) {
  constexpr std::size_t kSinir = 1u << 20;
  std::string acik(900 * 1024, '\0');
  std::uint32_t tohum = 1;
  for (auto& c : acik) {
    tohum = tohum * 1103515245u + 12345u;
    c = static_cast<char>(0xf0 | (tohum >> 30));  // four byte values: compresses about fourfold
  }
  std::size_t boyut = BrotliEncoderMaxCompressedSize(acik.size());
  std::string sikistirilmis(boyut, '\0');
  ASSERT_TRUE(BrotliEncoderCompress(5, 22, BROTLI_MODE_GENERIC, acik.size(),
                                    reinterpret_cast<const std::uint8_t*>(acik.data()), &boyut,
                                    reinterpret_cast<std::uint8_t*>(sikistirilmis.data())));
  sikistirilmis.resize(boyut);
  ASSERT_GT(sikistirilmis.size(), kSinir / 16);      // a large answer by its length
  std::string uzunluksuz_govde(900 * 1024, '\xfa');  // neither ends while the other holds half the bound
  TestSunucusu yavas([&](const GelenIstek&) { return uzunluksuz(uzunluksuz_govde); });
  yavas.yarida_durdur(450 * 1024);
  TestSunucusu sikistiran([&](const GelenIstek&) { return yanit(200, "OK", {"Content-Encoding: br"}, sikistirilmis); });
  kabuk::KabukAyari ayar;
  ayar.govde_siniri = kSinir;
  HttpOrtami h({{"http://localhost:*"}}, ayar);
  h.o->calistir([&](const Gonder&) {
    auto& depo = h.o->kabuk->govdeler();
    auto& p = h.pencere();
    p.yanitlar.clear();
    auto iste = [&](const std::string& url) {
      Json i = istek(url);
      i["whole"] = true;
      p.ipc(komut("http.fetch", i).dump());
    };
    iste(yavas.kok() + "/");
    ASSERT_TRUE(bekle_ki([&] { return depo.tutulan() >= 400 * 1024; })) << depo.tutulan();
    iste(sikistiran.kok() + "/");
    // The compressed one grows past its first block until the bound is full; then the other wants more too.
    ASSERT_TRUE(bekle_ki([&] { return depo.tutulan() >= 800 * 1024; })) << depo.tutulan();
    yavas.devam_et();
    auto basarili = biri_gelir_biri_sigmaz(p, *h.o);
    ASSERT_TRUE(basarili);
    auto okunan = h.govde_oku((*basarili)["deger"]["bodyUrl"]);
    ASSERT_TRUE(okunan);
    EXPECT_TRUE(*okunan == uzunluksuz_govde);
    EXPECT_EQ(depo.tutulan(), 0u);
  });
}

// A page that reloads reads none of the bodies held for it, nor the answers it asked for that come
// after it is gone: one that waits for more room stops, one that has its room is not held when it
// ends, and the new page's answers find the room free at once.
TEST(HttpEklentisi, APageThatIsGoneHoldsNoRoom) {
  constexpr std::size_t kSinir = 1u << 20;
  std::string govde(490 * 1024, '\xf5');
  std::string json = "{\"a\":\"" + std::string(60 * 1024, 'j') + "\"}";
  TestSunucusu sunucu([&](const GelenIstek& g) {
    if (g.yol == "/json") return yanit(200, "OK", {"Content-Type: application/json"}, json);
    if (g.yol == "/kucuk") return yanit(200, "OK", {}, std::string(20 * 1024, '\xf5'));
    return yanit(200, "OK", {}, govde + g.yol);
  });
  kabuk::KabukAyari ayar;
  ayar.govde_siniri = kSinir;
  ayar.govde_gencligi = std::chrono::milliseconds(300);
  HttpOrtami h({{"http://localhost:*"}}, ayar);
  h.o->calistir([&](const Gonder& g) {
    auto& depo = h.o->kabuk->govdeler();
    auto& p = h.pencere();
    std::vector<std::string> yollar;
    for (const char* yol : {"/0", "/1"})
      yollar.push_back(HttpOrtami::tamami(g, sunucu.kok() + yol)["deger"]["bodyUrl"]);
    auto iste = [&](const std::string& yol) {
      Json i = istek(sunucu.kok() + yol);
      i["whole"] = true;
      p.ipc(komut("http.fetch", i).dump());
    };
    // A small answer takes its room and waits for the rest of its bytes; a large one waits for room.
    p.yanitlar.clear();
    sunucu.yarida_durdur(10 * 1024);
    std::size_t tutulan = depo.tutulan();
    iste("/kucuk");
    ASSERT_TRUE(bekle_ki([&] { return depo.tutulan() > tutulan; }));
    iste("/2");
    ASSERT_TRUE(bekle_ki([&] { return sunucu.gelenler().size() == 4; }));

    p.yukleme(kabuk::YuklemeTuru::Basladi, "quorvin://app/index.html");
    sunucu.devam_et();
    iste("/json");
    Gelen gelen{p};
    int duran = 0;
    for (int n = 0; n < 3; ++n) {
      auto y = gelen.sonraki(*h.o);
      ASSERT_TRUE(y) << n << " yanit gelmedi";
      if (*y == test::red("istegi yapan sayfa gitti")) {
        ++duran;
        continue;
      }
      ASSERT_TRUE((*y)["ok"]) << y->dump().substr(0, 300);
      if ((*y)["deger"].contains("bodyUrl")) {
        yollar.push_back((*y)["deger"]["bodyUrl"]);
      } else {
        EXPECT_EQ((*y)["yaninda"], "text");  // the JSON answer
      }
    }
    EXPECT_EQ(duran, 1);
    ASSERT_EQ(yollar.size(), 3u);
    for (const auto& yol : yollar) EXPECT_FALSE(h.govde_oku(yol)) << yol;
    EXPECT_TRUE(h.o->platform.isle_kadar([&] { return depo.tutulan() == 0; })) << depo.tutulan();
  });
}

// A body without a length grows in blocks, each with a header of its own: it fits up to the bound
// less those headers.
TEST(HttpEklentisi, ABodyWithoutALengthFitsUpToTheBoundLessItsBlocksHeaders) {
  constexpr std::size_t kSinir = 1u << 20;
  TestSunucusu sunucu(
      [&](const GelenIstek& g) { return uzunluksuz(std::string(kSinir - std::stoul(g.yol.substr(1)), '\xf4')); });
  kabuk::KabukAyari ayar;
  ayar.govde_siniri = kSinir;
  HttpOrtami h({{"http://localhost:*"}}, ayar);
  h.o->calistir([&](const Gonder& g) {
    auto y = HttpOrtami::tamami(g, sunucu.kok() + "/1024");
    ASSERT_TRUE(y["ok"]) << y.dump().substr(0, 300);
    EXPECT_EQ(h.govde_oku(y["deger"]["bodyUrl"]).value_or("").size(), kSinir - 1024);
    EXPECT_EQ(HttpOrtami::tamami(g, sunucu.kok() + "/16"), test::red("yanit govdesi cok buyuk"));
    EXPECT_EQ(h.o->kabuk->govdeler().tutulan(), 0u);
  });
}
