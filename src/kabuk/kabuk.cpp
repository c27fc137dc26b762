/*
 * Builds the desktop shell, runs its windows and routes script calls and events between pages and
 * native code. The builder collects plug-ins and hooks; kur checks the configuration, sets the
 * plug-ins up and moves them into the shell. calistir then enters the platform's loop, whose ready
 * callback creates the windows and runs the setup hook. A page message passes through its window's
 * link to ipc_isle, which wraps it in a shared call object for the program's handler or a plug-in.
 * Answers and events may start on other threads and are queued to the main thread. The listener
 * list has a lock, the window list has none.
 */
#include "kabuk/kabuk.hpp"

#include "kabuk/eklentiler/eklentiler.hpp"
#include "kabuk/govde_deposu.hpp"

#include <algorithm>
#include <cstdio>
#include <thread>

namespace quorvin::kabuk {

namespace {

// Whether the JSON text nests arrays and objects deeper than `sinir`; one pass, no recursion.
bool ic_ice_derinlik_asar(std::string_view metin, std::size_t sinir) {
  // Brackets are counted, not matched, since the parser rejects malformed text later. With a limit
  // of 2, `[[1]]` passes and the third bracket of `[[[1]]]` returns true at once.
  std::size_t derinlik = 0;
  bool dizgide = false, kacis = false;
  for (char c : metin) {
    if (dizgide) {
      // The character after a backslash is skipped, so `"\"["` stays one string and its bracket is
      // not counted.
      if (kacis)
        kacis = false;
      else if (c == '\\')
        kacis = true;
      else if (c == '"')
        dizgide = false;
    } else if (c == '"') {
      dizgide = true;
    } else if (c == '[' || c == '{') {
      if (++derinlik > sinir) return true;
    } else if ((c == ']' || c == '}') && derinlik > 0) {
      // The depth check above keeps a stray closer from wrapping the unsigned counter at zero.
      --derinlik;
    }
  }
  return false;
}

}  // namespace

// ---- Cagri ----------------------------------------------------------------------------

Cagri::Cagri(std::string komut, Json argumanlar, std::string pencere, Yanitlayici yanit)
    : komut_(std::move(komut)),
      argumanlar_(std::move(argumanlar)),
      pencere_(std::move(pencere)),
      yanit_(std::move(yanit)) {}

// Runs on whichever thread drops the last reference. The flag is claimed before answering, so a
// call already answered stays silent here.
Cagri::~Cagri() {
  if (!yanitlandi_.exchange(true) && yanit_) yanit_(false, Json(komut_ + " yanitsiz kaldi"));
}

// Arguments that are not an object, such as an array, are reported as a missing key, so the lookup
// below cannot throw.
Sonuc<std::string> Cagri::metin(std::string_view ad) const {
  std::string anahtar(ad);
  if (!argumanlar_.is_object() || !argumanlar_.contains(anahtar))
    return Sonuc<std::string>::hata("invalid args `" + anahtar + "` for command `" + komut_ + "`: command " + komut_ +
                                    " missing required key " + anahtar);
  const auto& d = argumanlar_.at(anahtar);
  if (!d.is_string())
    return Sonuc<std::string>::hata("invalid args `" + anahtar + "` for command `" + komut_ +
                                    "`: invalid type: " + std::string(d.type_name()) + ", expected a string");
  return d.get<std::string>();
}

// The atomic exchange lets the first of coz, reddet and the destructor win, even across threads;
// later answers are dropped silently.
void Cagri::coz(Json deger) {
  if (yanitlandi_.exchange(true)) return;
  if (yanit_) yanit_(true, std::move(deger));
}

void Cagri::reddet(std::string metin) {
  if (yanitlandi_.exchange(true)) return;
  if (yanit_) yanit_(false, Json(std::move(metin)));
}

// ---- the window's link to the shell ----------------------------------------------------

class Kabuk::PencereBaglantisi final : public PencereDinleyici {
 public:
  PencereBaglantisi(Kabuk& k, std::string etiket) : kabuk_(k), etiket_(std::move(etiket)) {}
  // Looked up by label on each use, because the backend receives this link before the Pencere
  // exists. Until hazir has stored the window this is null and window events are ignored.
  Pencere* pencere() { return kabuk_.pencere(etiket_); }

  // The program's handler runs first and alone can veto. Plug-ins hear of the request even after a
  // veto, and receive only its type. Without a window the close goes ahead.
  bool kapatma_istegi() override {
    Pencere* p = pencere();
    if (!p) return false;
    bool engel = false;
    // The event points at the local `engel`, so a handler must not keep it beyond its call.
    PencereOlayi olay(PencereOlayTuru::KapatmaIstegi, &engel);
    if (kabuk_.p_.pencere_olayi) kabuk_.p_.pencere_olayi(kabuk_, *p, olay);
    for (auto& e : kabuk_.p_.eklentiler) e->pencere_olayi(kabuk_, *p, PencereOlayTuru::KapatmaIstegi);
    return engel;
  }

  void pencere_olayi(PencereOlayTuru tur) override {
    Pencere* p = pencere();
    if (!p) return;
    PencereOlayi olay(tur, nullptr);
    if (kabuk_.p_.pencere_olayi) kabuk_.p_.pencere_olayi(kabuk_, *p, olay);
    for (auto& e : kabuk_.p_.eklentiler) e->pencere_olayi(kabuk_, *p, tur);
  }

  void sayfa_yuklemesi(YuklemeTuru tur, const std::string& url) override {
    // The page that was there is gone: it reads none of the bodies held for it.
    if (tur == YuklemeTuru::Basladi && kabuk_.govdeler_) kabuk_.govdeler_->sayfa_gitti(etiket_);
    Pencere* p = pencere();
    if (p && kabuk_.p_.sayfa_yuklendi) kabuk_.p_.sayfa_yuklendi(kabuk_, *p, SayfaYukleme{tur, url});
  }

  void ipc(const std::string& kaynak, const std::string& govde, IpcYaniti yanit) override {
    Pencere* p = pencere();
    if (!p) return yanit(Json{{"ok", false}, {"hata", "pencere yok"}}.dump(), std::nullopt);
    kabuk_.ipc_isle(*p, kaynak, govde, std::move(yanit));
  }

  bool gezinme_izni(const std::string& url) override { return kendi_sayfasi(url); }

  Sonuc<VarlikYaniti> sema_istegi(const std::string& yol) override {
    // A service answer the HTTP plug-in holds for the page: bytes as they came, once.
    if (yol.starts_with(kGovdeOneki)) {
      auto govde = kabuk_.govdeler_->al(yol);
      // A path the store does not hold fails here and does not fall through to the embedded
      // assets.
      if (!govde) return Sonuc<VarlikYaniti>::hata("yanit govdesi bulunamadi");
      return VarlikYaniti{yol, "application/octet-stream", std::move(govde->govde), false, std::move(govde->omur)};
    }
    return varlik_sun(kabuk_.baglam_.varliklar, yol);
  }

  static bool kendi_sayfasi(std::string_view url) {
    std::string onek = std::string(kKoken) + "/";
    return url.substr(0, onek.size()) == onek || url == kKoken;
  }

 private:
  Kabuk& kabuk_;
  std::string etiket_;
};

// ---- builder ---------------------------------------------------------------------------

KabukKurucu& KabukKurucu::eklenti(std::unique_ptr<Eklenti> e) {
  // Order matters: hooks run in the order of addition, and of two plug-ins with the same name
  // Kabuk::eklenti finds the first.
  p_.eklentiler.push_back(std::move(e));
  return *this;
}
KabukKurucu& KabukKurucu::kurulum(KurulumKancasi k) {
  p_.kurulum = std::move(k);
  return *this;
}
KabukKurucu& KabukKurucu::pencere_olayi(PencereOlayIsleyici i) {
  p_.pencere_olayi = std::move(i);
  return *this;
}
KabukKurucu& KabukKurucu::sayfa_yuklendi(SayfaYuklemeIsleyici i) {
  p_.sayfa_yuklendi = std::move(i);
  return *this;
}
KabukKurucu& KabukKurucu::komut_isleyici(KomutIsleyici i) {
  p_.komut_isleyici = std::move(i);
  return *this;
}
KabukKurucu& KabukKurucu::ayar(KabukAyari a) {
  p_.ayar = a;
  return *this;
}

// A full build moves the collected parts into the shell, so a builder is good for one build.
Sonuc<std::unique_ptr<Kabuk>> KabukKurucu::kur(Baglam baglam, Platform& platform) {
  using R = Sonuc<std::unique_ptr<Kabuk>>;
  if (baglam.pencereler.empty()) return R::hata("yapilandirmada pencere yok");
  if (!baglam.varliklar.bul("/index.html")) return R::hata("gomulu varliklarda /index.html yok");

  std::unique_ptr<Kabuk> k(new Kabuk(std::move(baglam), platform));
  // Created here and not in the constructor because its limits come from the builder's settings.
  k->govdeler_ =
      std::make_unique<GovdeDeposu>(*k->calisma_, p_.ayar.govde_omru, p_.ayar.govde_siniri, p_.ayar.govde_gencligi);
  p_.eklentiler.push_back(eklentiler::uygulama_bilgisi());
  p_.eklentiler.push_back(eklentiler::olaylar());
  // Refers to the shell's own configuration, since the parameter `baglam` has already been moved
  // from.
  KurulumDurumu durum{platform, k->baglam_};
  for (auto& e : p_.eklentiler) {
    if (Hata h = e->kur(durum)) return R::hata(std::string(e->ad()) + " eklentisi kurulamadi: " + *h);
    // Tested after each plug-in, so the ones later in the list are not set up in a second
    // instance.
    if (durum.ikinci_ornek) {
      // Handed over to the running instance: nothing else is built.
      k->ikinci_ornek_ = true;
      return R(std::move(k));
    }
  }
  k->web_.sema = std::string(kSema);
  k->web_.koken = std::string(kKoken);
  k->web_.guvenlik_politikasi = k->baglam_.guvenlik_politikasi;
  k->web_.otomasyon = p_.ayar.otomasyon;
  // Goes in ahead of the plug-ins' scripts, which can then count on `window.__QUORVIN__`.
  k->web_.baslangic_betikleri.push_back(kopru_betigi());
  for (auto& e : p_.eklentiler)
    for (auto& b : e->sayfa_betikleri(k->baglam_)) k->web_.baslangic_betikleri.push_back(std::move(b));

  // Must come last: the loops above still read the plug-ins and settings from the builder.
  k->p_ = std::move(p_);
  return R(std::move(k));
}

// ---- shell -----------------------------------------------------------------------------

Kabuk::Kabuk(Baglam baglam, Platform& platform)
    : baglam_(std::move(baglam)),
      platform_(platform),
      calisma_(std::make_unique<Calisma>([&platform](Calisma::Is is) { platform.ana_isle(std::move(is)); },
                                         std::max(2u, std::min(8u, std::thread::hardware_concurrency())))),
      tepsiler_(std::make_unique<TepsiKaydi>(platform)) {}

Kabuk::~Kabuk() {
  tepsiler_->kapat();  // tasks waiting on the main thread let go
  // The runtime stops while the plug-ins and hooks in p_ still exist; members are destroyed after
  // this body.
  calisma_->durdur();
  // The windows go before baglantilar_, because the backend was given references to those links.
  pencereler_.clear();
}

int Kabuk::calistir() {
  if (ikinci_ornek_) return 0;
  return platform_.dongu([this] { hazir(); });
}

// Plug-ins get hazir before the first window is created, and pencere_olusturuldu after each one.
// The setup hook comes last, so it can look up the windows made at start.
void Kabuk::hazir() {
  for (auto& e : p_.eklentiler) e->hazir(*this);
  for (const auto& ayar : baglam_.pencereler) {
    if (!ayar.baslangicta_olustur) continue;
    // Held on the heap so that the reference given to the backend stays valid when baglantilar_
    // grows.
    auto baglanti = std::make_unique<PencereBaglantisi>(*this, ayar.etiket);
    WebAyari web = web_;
    web.baslangic_url = std::string(kKoken) + "/" + ayar.baslangic_sayfasi;
    auto pp = platform_.pencere_olustur(ayar, web, *baglanti);
    if (!pp) {
      std::fprintf(stderr, "[kabuk] pencere olusturulamadi (%s): %s\n", ayar.etiket.c_str(), pp.hata_metni().c_str());
      cik(101);
      return;
    }
    baglantilar_.push_back(std::move(baglanti));
    pencereler_.push_back(std::unique_ptr<Pencere>(new Pencere(ayar.etiket, std::move(*pp))));
    Pencere& p = *pencereler_.back();
    for (auto& e : p_.eklentiler) e->pencere_olusturuldu(*this, p);
  }
  if (p_.kurulum) {
    if (Hata h = p_.kurulum(*this)) {
      std::fprintf(stderr, "[kabuk] uygulama baslatilamadi: %s\n", h->c_str());
      cik(101);
    }
  }
}

// Returns null for an unknown label or a window not created at start. The list is unlocked, so
// call this on the main thread, as olay_yay does through ana_isle.
Pencere* Kabuk::pencere(std::string_view etiket) {
  for (auto& p : pencereler_)
    if (p->etiket() == etiket) return p.get();
  return nullptr;
}

std::vector<Pencere*> Kabuk::pencereler() {
  std::vector<Pencere*> r;
  for (auto& p : pencereler_) r.push_back(p.get());
  return r;
}

void Kabuk::cik(int kod) {
  cikis_kodu_ = kod;
  // Plug-ins are told before the loop is asked to end. After a failure in hazir some windows may
  // be absent, so kapaniyor cannot count on them.
  for (auto& e : p_.eklentiler) e->kapaniyor(*this);
  platform_.dongu_bitir(kod);
}

Eklenti* Kabuk::eklenti(std::string_view ad) {
  for (auto& e : p_.eklentiler)
    if (e->ad() == ad) return e.get();
  return nullptr;
}

Sonuc<std::string> Kabuk::uygulama_dizini(DizinTuru tur) {
  auto taban = platform_.dizin(tur);
  if (!taban) return taban;
  // An empty identifier would yield the base folder itself, which other applications share.
  if (baglam_.kimlik.tanimlayici.empty()) return Sonuc<std::string>::hata("uygulama tanimlayicisi bos");
  return *taban + "/" + baglam_.kimlik.tanimlayici;
}
Sonuc<std::string> Kabuk::yerel_veri_dizini() { return uygulama_dizini(DizinTuru::YerelVeri); }
Sonuc<std::string> Kabuk::yapilandirma_dizini() { return uygulama_dizini(DizinTuru::Yapilandirma); }

// Refuses in order of cost: origin, size, nesting, then parsing and shape. Past those checks the
// reply belongs to the Cagri, which guarantees a single answer.
void Kabuk::ipc_isle(Pencere& p, const std::string& kaynak, const std::string& govde, IpcYaniti yanit) {
  // Replies directly, as this already runs on the main thread. It holds `yanit` by reference and
  // must not be used once that is moved below.
  auto reddet = [&](std::string metin) { yanit(Json{{"ok", false}, {"hata", std::move(metin)}}.dump(), std::nullopt); };
  // Only a view that shows the application's own pages reaches the native side. The view
  // never leaves its origin and its policy forbids frames; the web view does not say which
  // frame sent a message, so the boundary is the origin (see docs/ipc.md).
  if (!PencereBaglantisi::kendi_sayfasi(kaynak)) return reddet("bu sayfa komut cagiramaz");
  // Copying a deeply nested value recurses: such a message is refused before it is parsed.
  if (govde.size() > kMesajBoyutSiniri)
    return reddet("komut mesaji cok buyuk (en cok " + std::to_string(kMesajBoyutSiniri >> 20) + " MB)");
  // The message object itself is level 1 and `argumanlar` level 2, so 62 levels remain inside the
  // arguments.
  if (ic_ice_derinlik_asar(govde, kMesajDerinlikSiniri))
    return reddet("komut mesaji cok derin ic ice (en cok " + std::to_string(kMesajDerinlikSiniri) + " duzey)");

  // With exceptions switched off, bad JSON comes back as a discarded value, tested first on the
  // next line.
  Json mesaj = Json::parse(govde, nullptr, false);
  if (mesaj.is_discarded() || !mesaj.is_object() || !mesaj.contains("komut") || !mesaj["komut"].is_string())
    return reddet("gecersiz komut mesaji");
  std::string komut = mesaj["komut"].get<std::string>();
  Json argumanlar = mesaj.contains("argumanlar") ? mesaj["argumanlar"] : Json::object();

  // The callback captures the platform and not `this`, so an answer given late touches no shell
  // state; the platform must outlive it.
  Platform* platform = &platform_;
  auto yanit_paylasimli = std::make_shared<IpcYaniti>(std::move(yanit));
  auto cagri = std::make_shared<
      Cagri>(komut, std::move(argumanlar), p.etiket(), [platform, yanit_paylasimli](bool ok, Json deger) {
    // A long text of the result (UTF-8 held as a JSON binary) travels beside the envelope, not
    // escaped inside it; the envelope names its key. One holding U+0000, which the page's channel
    // cannot carry beside, stays inside, escaped.
    std::optional<std::string> yanindaki;
    // Only the first top-level binary met is taken out. A result {"durum":200,"govde":binary
    // "abc"} leaves `deger` as {"durum":200}, sets `yaninda` to "govde" and sends "abc" beside it.
    std::string anahtar;
    if (ok && deger.is_object()) {
      for (auto it = deger.begin(); it != deger.end(); ++it) {
        if (!it->is_binary()) continue;
        const auto& b = it->get_binary();
        if (std::find(b.begin(), b.end(), 0) != b.end()) {
          *it = std::string(b.begin(), b.end());
          break;
        }
        yanindaki.emplace(b.begin(), b.end());
        // The key is copied before the erase, which invalidates `it`; the break is then needed to
        // end the loop.
        anahtar = it.key();
        deger.erase(it);
        break;
      }
    }
    Json zarf = ok ? Json{{"ok", true}, {"deger", std::move(deger)}} : Json{{"ok", false}, {"hata", std::move(deger)}};
    if (yanindaki) zarf["yaninda"] = anahtar;
    // Answers may come from any thread, but the reply must be called on the main one. The envelope
    // is serialised before queueing, and invalid UTF-8 is replaced where dump would otherwise
    // throw.
    platform->ana_isle(
        [yanit_paylasimli, metin = zarf.dump(-1, ' ', false, Json::error_handler_t::replace),
         yanindaki = std::move(yanindaki)]() mutable { (*yanit_paylasimli)(std::move(metin), std::move(yanindaki)); });
  });

  // The first dot splits the name: "http.fetch" goes to plug-in "http" as "fetch". A name without
  // a dot goes to the program's handler and does not consult the permission table.
  auto nokta = komut.find('.');
  if (nokta == std::string::npos) {
    if (!p_.komut_isleyici || !p_.komut_isleyici(*this, komut, cagri)) cagri->reddet("Command " + komut + " not found");
    return;
  }
  // Checked with the full name before the plug-in lookup, so an operation outside the table gets
  // the same refusal whether or not its plug-in exists.
  if (!baglam_.izinler.izinli(komut, p.etiket())) return cagri->reddet(izin_reddi(komut, p.etiket()));
  Eklenti* e = eklenti(std::string_view(komut).substr(0, nokta));
  if (!e || !e->islem(*this, std::string_view(komut).substr(nokta + 1), cagri))
    cagri->reddet(komut + " desteklenmiyor");
}

// Ids start at 1 and are not reused after removal. `geri_cagirim` is the page's own callback
// number, a separate count.
std::uint64_t Kabuk::dinleyici_ekle(const std::string& pencere, const std::string& olay, std::uint64_t geri_cagirim) {
  std::lock_guard k(dinleyici_kilidi_);
  std::uint64_t kimlik = sonraki_dinleyici_++;
  dinleyiciler_.push_back({kimlik, pencere, olay, geri_cagirim});
  return kimlik;
}

void Kabuk::dinleyici_sil(std::uint64_t kimlik) {
  std::lock_guard k(dinleyici_kilidi_);
  std::erase_if(dinleyiciler_, [&](const Dinleyici& d) { return d.kimlik == kimlik; });
}

// Targets are copied under the lock and scripts queued after its release, so the lock is not held
// during platform calls. A listener removed in between may still be sent the event; the page
// ignores callback numbers it no longer knows.
void Kabuk::olay_yay(const std::string& ad, const Json& yuk) {
  std::vector<Dinleyici> hedefler;
  {
    std::lock_guard k(dinleyici_kilidi_);
    for (auto& d : dinleyiciler_)
      if (d.olay == ad) hedefler.push_back(d);
  }
  for (auto& d : hedefler) {
    Json veri{{"event", ad}, {"id", d.kimlik}, {"payload", yuk}};
    std::string betik = "window.__QUORVIN__&&window.__QUORVIN__._cagir(" + std::to_string(d.geri_cagirim) + "," +
                        veri.dump(-1, ' ', false, Json::error_handler_t::replace) + ");";
    // The window is looked up by label when the task runs, so one that is gone by then is skipped.
    platform_.ana_isle([this, pencere = d.pencere, betik] {
      if (Pencere* p = this->pencere(pencere)) p->betik_calistir(betik);
    });
  }
}

std::string kopru_betigi() {
  // The script installs itself once, and only where WebKit's message handler is present. invoke
  // cuts the reply at the first line break; this works because the envelope is dumped without
  // indentation and JSON escapes line breaks inside strings. A callback registered with `kalici`
  // false is removed before it runs, so it fires once even if it throws.
  return R"JS((function () {
  if (window.__QUORVIN__) return;
  var h = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.quorvin;
  if (!h) return;
  var geri = new Map();
  var sira = 1;
  function invoke(komut, argumanlar) {
    var mesaj;
    try {
      mesaj = JSON.stringify({ komut: String(komut), argumanlar: argumanlar === undefined ? {} : argumanlar });
    } catch (e) {
      return Promise.reject(String((e && e.message) || e));
    }
    // The answer comes as the reply's error message: the envelope's JSON, then, when a long text
    // travels beside it, a line break and the text. Any other outcome is the engine's own.
    return h.postMessage(mesaj).then(function () {
      throw komut + " yanitsiz kaldi";
    }, function (e) {
      var metin = e && e.message;
      if (typeof metin !== "string" || metin.charAt(0) !== "{") throw e;
      var satir = metin.indexOf("\n");
      var y = JSON.parse(satir < 0 ? metin : metin.slice(0, satir));
      if (!y.ok) throw y.hata;
      if (y.yaninda) y.deger[y.yaninda] = metin.slice(satir + 1);
      return y.deger;
    });
  }
  function geriCagirim(fn, kalici) {
    var id = sira++;
    geri.set(id, { fn: fn, kalici: kalici !== false });
    return id;
  }
  function geriCagirimSil(id) { geri.delete(id); }
  function _cagir(id, veri) {
    var g = geri.get(id);
    if (!g) return;
    if (!g.kalici) geri.delete(id);
    try { g.fn(veri); } catch (e) { console.error(e); }
  }
  Object.defineProperty(window, "__QUORVIN__", {
    value: Object.freeze({ invoke: invoke, geriCagirim: geriCagirim, geriCagirimSil: geriCagirimSil, _cagir: _cagir }),
    configurable: false, enumerable: false, writable: false
  });
})();
)JS";
}

}  // namespace quorvin::kabuk
