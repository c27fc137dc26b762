#pragma once
// A shell on the headless backend with the program's command handler and chosen plug-ins;
// a scenario sends page messages one by one inside the running loop.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kabuk/eklentiler/eklentiler.hpp"
#include "kabuk_yardimci.hpp"
#include "lib/komutlar.hpp"

namespace quorvin::test {

class KomutOrtami {
 public:
  using Gonder = std::function<kabuk::Json(const kabuk::Json& mesaj)>;

  explicit KomutOrtami(std::vector<std::unique_ptr<kabuk::Eklenti>> eklentiler = {},
                       kabuk::Baglam baglam = test_baglami(), kabuk::KabukAyari ayar = {}) {
    kabuk::KabukKurucu k;
    k.ayar(ayar);
    for (auto& e : eklentiler) k.eklenti(std::move(e));
    k.komut_isleyici(lib::komut_isleyici);
    auto s = k.kur(std::move(baglam), platform);
    EXPECT_TRUE(s) << (s ? "" : s.hata_metni());
    if (s) kabuk = std::move(*s);
  }

  // Runs the scenario inside the loop; `gonder` returns the reply envelope of one message.
  void calistir(const std::function<void(const Gonder&)>& senaryo) {
    platform.senaryo = [&] {
      auto* p = platform.pencere("main");
      Gonder gonder = [&, p](const kabuk::Json& mesaj) {
        p->yanitlar.clear();
        p->ipc(mesaj.dump());
        if (!platform.isle_kadar([&] { return !p->yanitlar.empty(); }))
          return kabuk::Json{{"ok", false}, {"hata", "yanit gelmedi"}};
        auto y = kabuk::Json::parse(p->yanitlar.back());
        // As the page's channel does: a text sent beside the envelope goes back under its key.
        if (y.contains("yaninda")) y["deger"][y["yaninda"].get<std::string>()] = p->yanindakiler.back().value_or("");
        return y;
      };
      senaryo(gonder);
      kabuk->cik(0);
    };
    kabuk->calistir();
  }

  platform::sahte::SahtePlatform platform;
  std::unique_ptr<kabuk::Kabuk> kabuk;
};

// The test context with window `main` allowed the given operations and address scopes.
inline kabuk::Baglam izinli_baglam(const std::vector<std::string>& islemler,
                                   std::vector<kabuk::AdresKalibi> http_kapsami = {},
                                   std::vector<kabuk::AdresKalibi> acici_kapsami = {}) {
  auto b = test_baglami();
  std::vector<kabuk::IzinGirdisi> girdiler;
  for (const auto& i : islemler) girdiler.push_back({i, "main"});
  b.izinler = kabuk::IzinTablosu(std::move(girdiler), std::move(http_kapsami), std::move(acici_kapsami));
  return b;
}

// A fresh folder under the system's temporary folder, removed with the object.
class GeciciKlasor {
 public:
  GeciciKlasor() {
    std::string sablon = (std::filesystem::temp_directory_path() / "quorvin-test-XXXXXX").string();
    yol = ::mkdtemp(sablon.data()) ? sablon : std::string();
  }
  ~GeciciKlasor() {
    std::error_code ec;
    std::filesystem::remove_all(yol, ec);
  }
  std::string yol;
};

inline kabuk::Json komut(const std::string& ad, kabuk::Json argumanlar = kabuk::Json::object()) {
  return kabuk::Json{{"komut", ad}, {"argumanlar", std::move(argumanlar)}};
}
inline kabuk::Json basari(kabuk::Json deger) { return kabuk::Json{{"ok", true}, {"deger", std::move(deger)}}; }
inline kabuk::Json red(std::string metin) { return kabuk::Json{{"ok", false}, {"hata", std::move(metin)}}; }

}  // namespace quorvin::test
