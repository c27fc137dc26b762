// The store plug-in: key-value files in the application's local data folder.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>

#include "kabuk/dosya.hpp"
#include "kabuk/eklentiler/arguman.hpp"
#include "kabuk/eklentiler/eklentiler.hpp"

namespace quorvin::kabuk::eklentiler {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kVarsayilanGecikme{100};

// A store path from the page stays inside the data folder: relative, no "..". It names a
// store file of its own (".json", nothing hidden), never another file of the data folder,
// which a failed read would otherwise set aside.
bool yol_gecerli(const std::string& yol) {
  // A NUL byte would cut the name short once it reaches the system as a C string, so the name
  // checked here would not be the one opened.
  if (yol.empty() || yol.front() == '/' || yol.find('\\') != std::string::npos || yol.find('\0') != std::string::npos)
    return false;
  // One test on the first character of each part covers "..", "." and hidden names: "a/../b.json"
  // fails at its second part.
  for (const auto& parca : fs::path(yol)) {
    if (parca.string().starts_with(".")) return false;
  }
  fs::path p(yol);
  return p.has_filename() && p.extension() == ".json" && p.stem() != "";
}

// One open store, shared by the plug-in's table and the operations running on it. Where both locks
// are needed, `yazma` is taken before `kilit`; the opposite order could deadlock with a running
// save.
struct Depo {
  std::string yol;   // absolute
  std::string ad;    // as the page named it
  std::mutex kilit;  // guards the values below
  Json veri = Json::object();
  Json varsayilanlar = Json::object();
  std::optional<std::chrono::milliseconds> otomatik;  // auto-save delay; none: only on save
  // 0 means that no delayed save is pending.
  std::uint64_t zamanlayici = 0;
  // Set by a change and cleared when a snapshot is taken for writing.
  bool kirli = false;
  std::mutex yazma;  // one writer of the file at a time
};

// UTC time without colons or spaces, so that it can be part of a file name.
std::string zaman_damgasi() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char b[32];
  std::strftime(b, sizeof b, "%Y%m%dT%H%M%SZ", &tm);
  return b;
}

// Reads the file into `d.veri`. A missing file gives the defaults; a file that does not
// parse as an object is set aside under another name and the store starts from the
// defaults instead of failing on every start.
Hata dosyadan_yukle(Depo& d) {
  // The caller holds `d.kilit`, or is still the only one that knows `d`; this function takes no
  // lock itself.
  std::error_code ec;
  if (!fs::exists(d.yol, ec)) {
    d.veri = d.varsayilanlar;
    return {};
  }
  // An unreadable file is left where it is and `d.veri` keeps its value; only content that was
  // read and found invalid leads to the renaming below.
  auto icerik = dosya_oku(d.yol);
  if (!icerik) return d.ad + " okunamadi: " + icerik.hata_metni();
  // With exceptions off, a syntax error gives a discarded value. Valid JSON that is not an object,
  // such as an array, is turned down as well.
  Json j = Json::parse(*icerik, nullptr, false);
  if (!j.is_discarded() && j.is_object()) {
    d.veri = std::move(j);
    return {};
  }
  std::string yedek = d.yol + ".bozuk-" + zaman_damgasi();
  // A rename would replace an earlier backup of the same second, so "-1", "-2" and so on are tried
  // until the name is free.
  for (int i = 1; fs::exists(yedek, ec); ++i) yedek = d.yol + ".bozuk-" + zaman_damgasi() + "-" + std::to_string(i);
  fs::rename(d.yol, yedek, ec);
  if (ec)
    std::fprintf(stderr, "[depo] %s gecersiz ve kenara alinamadi (%s); bos baslaniyor\n", d.ad.c_str(),
                 ec.message().c_str());
  else
    std::fprintf(stderr, "[depo] %s gecersiz; %s olarak kenara alindi, bos baslaniyor\n", d.ad.c_str(),
                 fs::path(yedek).filename().c_str());
  d.veri = d.varsayilanlar;
  return {};
}

// `yazma` is held from the snapshot to the end of the write, so an older snapshot cannot land on
// top of a newer one. `kilit` is held only for the snapshot, which keeps reads and changes from
// waiting for the disk. The caller must not hold `kilit`, as the mutex is not recursive.
Hata dosyaya_yaz(Depo& d) {
  std::lock_guard y(d.yazma);
  std::string metin;
  {
    std::lock_guard k(d.kilit);
    // Invalid UTF-8 in a value is written as the replacement character; the default handler would
    // throw.
    metin = d.veri.dump(2, ' ', false, Json::error_handler_t::replace);
    d.kirli = false;
  }
  // A store name may contain folders, as in "a/b.json", which need not exist yet.
  if (Hata h = dizin_olustur(fs::path(d.yol).parent_path().string())) return d.ad + " kaydedilemedi: " + *h;
  if (Hata h = atomik_yaz(d.yol, metin)) return d.ad + " kaydedilemedi: " + *h;
  return {};
}

// "load" turns a path into a numeric id, and the other operations except "get_store" find their
// store by that id. Changes go through `degisiklik`, which plans the delayed save.
class Eklenti_depo final : public Eklenti {
 public:
  std::string_view ad() const override { return "store"; }

  bool islem(Uygulama& u, std::string_view islem, const std::shared_ptr<Cagri>& c) override {
    const Json& a = c->argumanlar();
    if (islem == "load") return yukle(u, c), true;
    if (islem == "get_store") {
      const std::string* yol = metin_arg(a, "path");
      if (!yol) return c->reddet(eksik_arg("store.get_store", "path")), true;
      std::lock_guard k(kilit_);
      auto it = yollar_.find(*yol);
      // Gives the id of a store that is already loaded, or null; it does not load one.
      c->coz(it == yollar_.end() ? Json() : Json(it->second));
      return true;
    }
    // Names are checked before the id, so an unknown operation returns false instead of
    // complaining about its `rid`. The list also lets the last branch below stand for "set"
    // without testing for it.
    static const std::string_view kIslemler[] = {"get",  "set",    "has",     "delete", "clear",  "reset",
                                                 "keys", "values", "entries", "length", "reload", "save"};
    if (std::find(std::begin(kIslemler), std::end(kIslemler), islem) == std::end(kIslemler)) return false;
    auto rid = sayi_arg(a, "rid");
    // The shared pointer is copied under `kilit_`, and the work on the store is then done without
    // holding up the other stores.
    std::shared_ptr<Depo> d;
    if (rid) {
      std::lock_guard k(kilit_);
      if (auto it = depolar_.find(*rid); it != depolar_.end()) d = it->second;
    }
    if (!d) return c->reddet("store." + std::string(islem) + ": gecersiz depo kimligi"), true;

    if (islem == "save") {
      if (Hata h = dosyaya_yaz(*d)) return c->reddet(*h), true;
      return c->coz(nullptr), true;
    }
    if (islem == "reload") {
      // The error is carried out of the block so that the call is answered after the lock is
      // released.
      Hata h;
      {
        std::lock_guard k(d->kilit);
        h = dosyadan_yukle(*d);
      }
      if (h) return c->reddet(*h), true;
      return c->coz(nullptr), true;
    }

    bool degisti = false;
    // Stays null for "clear", "reset" and "set", which have nothing to report.
    Json sonuc;
    {
      std::lock_guard k(d->kilit);
      Json& v = d->veri;
      if (islem == "keys" || islem == "values" || islem == "entries" || islem == "length" || islem == "clear" ||
          islem == "reset") {
        if (islem == "keys") {
          sonuc = Json::array();
          for (auto& [anahtar, _] : v.items()) sonuc.push_back(anahtar);
        } else if (islem == "values") {
          sonuc = Json::array();
          for (auto& [_, deger] : v.items()) sonuc.push_back(deger);
        } else if (islem == "entries") {
          sonuc = Json::array();
          for (auto& [anahtar, deger] : v.items()) sonuc.push_back(Json::array({anahtar, deger}));
        } else if (islem == "length") {
          sonuc = v.size();
        } else if (islem == "clear") {
          // Clearing an empty store is no change and so causes no write; "reset" compares with the
          // defaults for the same reason.
          degisti = !v.empty();
          v = Json::object();
        } else {
          degisti = v != d->varsayilanlar;
          v = d->varsayilanlar;
        }
      } else {
        const std::string* anahtar = metin_arg(a, "key");
        if (!anahtar) return c->reddet(eksik_arg("store." + std::string(islem), "key")), true;
        auto it = v.find(*anahtar);
        if (islem == "get") {
          // The pair holds the value and whether it was found: a stored null gives [null, true], a
          // missing key [null, false].
          sonuc = it == v.end() ? Json::array({nullptr, false}) : Json::array({*it, true});
        } else if (islem == "has") {
          sonuc = it != v.end();
        } else if (islem == "delete") {
          // The answer is taken before the erase, which invalidates `it`.
          sonuc = it != v.end();
          if (it != v.end()) v.erase(it);
          degisti = sonuc.get<bool>();
        } else {  // set
          // An explicit null is a value and is stored; only an absent "value" is refused.
          if (!a.contains("value")) return c->reddet(eksik_arg("store.set", "value")), true;
          v[*anahtar] = a["value"];
          degisti = true;
        }
      }
    }
    // Called after the block above, because `degisiklik` takes the same lock again.
    if (degisti) degisiklik(u, d);
    c->coz(std::move(sonuc));
    return true;
  }

  // A write that was killed half-way left its temporary file behind.
  void hazir(Uygulama& u) override {
    if (auto klasor = u.yerel_veri_dizini()) yarim_yazimlari_sil(*klasor, true);
  }

  // Writes whatever is still waiting for its delayed save.
  void kapaniyor(Uygulama& u) override {
    std::vector<std::shared_ptr<Depo>> hepsi;
    {
      // The list is copied first, so `kilit_` is not held during the file writes.
      std::lock_guard k(kilit_);
      for (auto& [_, d] : depolar_) hepsi.push_back(d);
    }
    for (auto& d : hepsi) {
      bool kirli;
      {
        std::lock_guard k(d->kilit);
        kirli = d->kirli;
        if (d->zamanlayici) u.calisma().iptal(d->zamanlayici);
        d->zamanlayici = 0;
      }
      // Changes also set `kirli` when auto-save is off, so such a store is written here too.
      if (kirli)
        if (Hata h = dosyaya_yaz(*d)) std::fprintf(stderr, "[depo] %s\n", h->c_str());
    }
  }

 private:
  void yukle(Uygulama& u, const std::shared_ptr<Cagri>& c) {
    const Json& a = c->argumanlar();
    const std::string* yol = metin_arg(a, "path");
    if (!yol) return c->reddet(eksik_arg("store.load", "path"));
    if (!yol_gecerli(*yol)) return c->reddet("store.load: gecersiz depo yolu: " + *yol);
    {
      // A path that is already loaded gives its existing id, and the options of this call are then
      // not looked at.
      std::lock_guard k(kilit_);
      if (auto it = yollar_.find(*yol); it != yollar_.end()) return c->coz(it->second);
    }
    auto klasor = u.yerel_veri_dizini();
    if (!klasor) return c->reddet("store.load: veri klasoru yok: " + klasor.hata_metni());

    // Nobody else can reach the new store until it is entered in the tables, so it is filled
    // without its lock.
    auto d = std::make_shared<Depo>();
    d->ad = *yol;
    d->yol = (fs::path(*klasor) / *yol).string();
    d->otomatik = kVarsayilanGecikme;
    const Json secenekler = a.contains("options") && a["options"].is_object() ? a["options"] : Json::object();
    // No "autoSave" or true means 100 ms, false means saving only on request, and a number is a
    // delay in milliseconds: 250.7 becomes 250. A negative number or another type leaves the
    // default.
    if (auto it = secenekler.find("autoSave"); it != secenekler.end()) {
      if (it->is_boolean())
        d->otomatik = it->get<bool>() ? std::optional(kVarsayilanGecikme) : std::nullopt;
      else if (it->is_number() && it->get<double>() >= 0)
        d->otomatik = std::chrono::milliseconds(static_cast<long long>(it->get<double>()));
    }
    // Must come before the load, which falls back to the defaults. A valid file replaces them
    // whole; they are not merged in key by key.
    if (auto it = secenekler.find("defaults"); it != secenekler.end() && it->is_object()) d->varsayilanlar = *it;
    if (Hata h = dosyadan_yukle(*d)) return c->reddet("store.load: " + *h);

    std::lock_guard k(kilit_);
    // Two loads of one path racing each other share the first.
    if (auto it = yollar_.find(*yol); it != yollar_.end()) return c->coz(it->second);
    std::uint64_t rid = sonraki_++;
    depolar_[rid] = d;
    yollar_[*yol] = rid;
    c->coz(rid);
  }

  // The first change starts the timer and later ones join it without moving it: with a delay of
  // 100 ms, changes at 0, 40 and 90 ms share one write at about 100 ms.
  void degisiklik(Uygulama& u, const std::shared_ptr<Depo>& d) {
    std::lock_guard k(d->kilit);
    d->kirli = true;
    if (!d->otomatik || d->zamanlayici) return;
    // A weak pointer, so a pending timer does not keep the store alive.
    std::weak_ptr<Depo> zayif = d;
    d->zamanlayici = u.calisma().zamanla(*d->otomatik, [zayif] {
      auto dd = zayif.lock();
      if (!dd) return;
      {
        std::lock_guard k2(dd->kilit);
        // Cleared before the write, so that a change arriving during it starts a new timer.
        dd->zamanlayici = 0;
      }
      if (Hata h = dosyaya_yaz(*dd)) std::fprintf(stderr, "[depo] %s\n", h->c_str());
    });
  }

  // Guards the two tables and the counter; it is not held together with a store's own locks.
  std::mutex kilit_;
  std::map<std::uint64_t, std::shared_ptr<Depo>> depolar_;
  std::map<std::string, std::uint64_t> yollar_;
  std::uint64_t sonraki_ = 1;
};

}  // namespace

std::unique_ptr<Eklenti> depo() { return std::make_unique<Eklenti_depo>(); }

}  // namespace quorvin::kabuk::eklentiler
