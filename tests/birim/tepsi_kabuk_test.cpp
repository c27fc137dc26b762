// The tray wired into the shell on the headless backend: setup, the price loop on the
// runtime, clicks and the update check.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <deque>
#include <mutex>

#include "kabuk_yardimci.hpp"
#include "kimlik/kimlik.hpp"
#include "lib/calistir.hpp"
#include "lib/pencere.hpp"
#include "tepsi/tepsi_kabuk.hpp"
#include "test_sunucusu.hpp"

using namespace quorvin;
using kabuk::Json;
using platform::sahte::SahteTepsi;

namespace {

// Common ground of the tray tests: a headless platform, a shell built on it and the bindings
// handed to the tray. kabuk is declared after platform, so it is destroyed first. A test changes b
// before calling calistir, since tepsi_kur receives it there.
struct TepsiKurulumu {
  platform::sahte::SahtePlatform platform;
  std::unique_ptr<kabuk::Kabuk> kabuk;
  tepsi::TepsiBaglantilari b;

  TepsiKurulumu() {
    auto s = kabuk::KabukKurucu().kur(test::test_baglami(), platform);
    EXPECT_TRUE(s);
    kabuk = std::move(*s);
    b.pencereyi_goster = lib::pencereyi_goster;
    b.cikis = lib::cikis_adimi;
    // Prices can come in two ways: a set getir answers without a network, and with a null one the
    // loop sends its own client to koken.
    b.koken = "http://127.0.0.1:9";
    // Only SISE has a price here, so the XU100 row and the tooltip stay at "veri yok" even after a
    // successful fetch.
    b.getir = [] { return tepsi::CekimSonucu{tepsi::HttpYaniti{200, R"({"prices":{"SISE":{"fiyat":44}}})"}}; };
    // An hour outlasts a test, so with this value no second refresh comes in between its checks.
    b.bekleme = std::chrono::hours(1);
  }
  // CIKILIYOR is global to the process and the exit entry sets it to 1; without the reset the next
  // test would start with the exit already marked.
  ~TepsiKurulumu() { lib::CIKILIYOR.store(0); }

  // Runs `adim` inside the loop after the tray is built.
  void calistir(const std::function<void(SahteTepsi&)>& adim) {
    platform.senaryo = [&] {
      ASSERT_FALSE(tepsi::tepsi_kur(*kabuk, b));
      SahteTepsi* t = platform.tepsiler.bul("quorvin-tepsi");
      ASSERT_NE(t, nullptr);
      adim(*t);
      // A step may have ended the loop itself, by cik or the exit entry; otherwise it is ended
      // here, or calistir would not return.
      if (!platform.bitti) kabuk->cik(0);
    };
    kabuk->calistir();
  }

  std::vector<std::string> metinler(const std::vector<kabuk::TepsiGirdisi>& menu) {
    std::vector<std::string> r;
    for (const auto& g : menu) r.push_back(g.ayirici ? "---" : g.metin);
    return r;
  }
};

// Separators are passed over, as they carry no id of their own. The result refers into menu, which
// has to outlive it; an id that isn't found gives a default-made entry, so the test fails on the
// text it expected.
const kabuk::TepsiGirdisi& girdi(const std::vector<kabuk::TepsiGirdisi>& menu, const std::string& id) {
  for (const auto& g : menu)
    if (g.id == id && !g.ayirici) return g;
  static kabuk::TepsiGirdisi yok;
  return yok;
}

std::string fiyat_govdesi(const std::string& prices) { return R"({"prices":)" + prices + "}"; }

}  // namespace

TEST(TepsiKabuk, FirstMenuTooltipAndIcon) {
  TepsiKurulumu k;
  k.calistir([&](SahteTepsi& t) {
    EXPECT_EQ(t.ipucu, "Quorvin · BIST 100 · veri yok · 15 dk gecikmeli");
    EXPECT_TRUE(t.sol_tikta_menu);
    ASSERT_TRUE(t.ikon);
    EXPECT_EQ(t.ikon->genislik, 32u);
    // 32 pixels at 4 bytes each make 128 bytes a row, so 4096 bytes are 32 rows.
    EXPECT_EQ(t.ikon->rgba.size(), 4096u);
    // menuler keeps the menus the tray was given, oldest first, so front() is the one from the
    // setup, whatever the loop has added since.
    EXPECT_EQ(k.metinler(t.menuler.front()),
              (std::vector<std::string>{"Quorvin · sürüm 0.2.3", "---", "BIST · 15 dk gecikmeli veri",
                                        "Veri bekleniyor", "---", "BIST 100 · veri yok", "THYAO · veri yok",
                                        "GARAN · veri yok", "ASELS · veri yok", "SISE · veri yok", "---",
                                        "Pencereyi göster", "Güncellemeleri kontrol et", "---",
                                        "Pencereyi kapatmak uygulamayı tepside bırakır", "Çıkış"}));
    const auto& m = t.menuler.front();
    EXPECT_FALSE(girdi(m, "tepsi_uygulama").etkin);
    EXPECT_FALSE(girdi(m, "tepsi_durum").etkin);
    EXPECT_TRUE(girdi(m, "tepsi_ens_SISE").etkin);
    EXPECT_EQ(girdi(m, "tepsi_cikis").hizlandirici, "CmdOrCtrl+Q");
  });
}

TEST(TepsiKabuk, AFailingTrayFailsTheSetup) {
  TepsiKurulumu k;
  // The headless tray reports this text as its failure, and tepsi_kur has to hand it on unchanged.
  // TepsiKurulumu::calistir can't be used here, as it asserts that the setup succeeds.
  k.platform.tepsiler.hata = "izleyici yok";
  k.platform.senaryo = [&] {
    EXPECT_EQ(tepsi::tepsi_kur(*k.kabuk, k.b), std::optional<std::string>("izleyici yok"));
    k.kabuk->cik(0);
  };
  k.kabuk->calistir();
}

// The loop on the shell's runtime over a scripted sequence of fetches: every cycle rebuilds
// menu and tooltip from the state of the last completed fetch.
TEST(TepsiKabuk, PriceLoopOverScriptedFetches) {
  TepsiKurulumu k;
  std::mutex kilit;
  std::deque<tepsi::CekimSonucu> senaryo{
      tepsi::CekimHatasi{"Could not connect to server"},
      tepsi::HttpYaniti{200, fiyat_govdesi(R"({"XU100":{"fiyat":10234.5,"degisim":1.234},"THYAO":{"fiyat":"312,5"}})")},
      tepsi::HttpYaniti{503, ""},
      tepsi::HttpYaniti{200, fiyat_govdesi(R"({"THYAO":{"fiyat":"300","degisim":"-1,2"}})")},
      tepsi::HttpYaniti{200, "[]"},
  };
  std::atomic<int> cekim{0};
  k.b.bekleme = std::chrono::milliseconds(5);
  k.b.getir = [&]() -> tepsi::CekimSonucu {
    std::lock_guard l(kilit);
    ++cekim;
    // One answer stays in the queue, so front() is valid however many cycles the 5 ms pause
    // allows.
    if (senaryo.size() == 1) return senaryo.front();  // the last answer repeats
    auto s = senaryo.front();
    senaryo.pop_front();
    return s;
  };
  testing::internal::CaptureStderr();
  k.calistir([&](SahteTepsi& t) {
    // Six menus: the one from the setup and one for each of the five scripted fetches.
    ASSERT_TRUE(k.platform.isle_kadar([&] { return t.menuler.size() >= 6; }));
    struct Beklenen {
      std::string durum, xu100, thyao, ipucu;
    };
    // The fourth row shows the merge: its answer names THYAO alone, so THYAO goes from 312,50 to
    // 300,00 while XU100 keeps 10.234,50 from the second. The third and fifth fetches failed, so
    // just the status line differs from the row before.
    std::vector<Beklenen> beklenen{
        {"Bağlantı yok · veri alınamadı", "BIST 100 · veri yok", "THYAO · veri yok",
         "Quorvin · BIST 100 · veri yok · 15 dk gecikmeli"},
        {"Fiyatlar 60 sn'de bir yenilenir", "BIST 100 · 10.234,50 · +%1,23", "THYAO · 312,50 · —",
         "Quorvin · BIST 100 · 10.234,50 · +%1,23 · 15 dk gecikmeli"},
        {"Bağlantı yok · aşağıdakiler son bilinen değerler", "BIST 100 · 10.234,50 · +%1,23", "THYAO · 312,50 · —",
         "Quorvin · BIST 100 · 10.234,50 · +%1,23 · 15 dk gecikmeli"},
        {"Fiyatlar 60 sn'de bir yenilenir", "BIST 100 · 10.234,50 · +%1,23", "THYAO · 300,00 · -%1,20",
         "Quorvin · BIST 100 · 10.234,50 · +%1,23 · 15 dk gecikmeli"},
        {"Bağlantı yok · aşağıdakiler son bilinen değerler", "BIST 100 · 10.234,50 · +%1,23", "THYAO · 300,00 · -%1,20",
         "Quorvin · BIST 100 · 10.234,50 · +%1,23 · 15 dk gecikmeli"},
    };
    for (std::size_t i = 0; i < beklenen.size(); ++i) {
      SCOPED_TRACE(i);
      // Index 0 holds the state before the first fetch, so fetch i is found at i + 1, in menuler
      // and in ipuclari alike.
      const auto& m = t.menuler[i + 1];
      EXPECT_EQ(m.size(), 16u);
      EXPECT_EQ(girdi(m, "tepsi_durum").metin, beklenen[i].durum);
      EXPECT_EQ(girdi(m, "tepsi_ens_XU100").metin, beklenen[i].xu100);
      EXPECT_EQ(girdi(m, "tepsi_ens_THYAO").metin, beklenen[i].thyao);
      EXPECT_EQ(t.ipuclari[i + 1], beklenen[i].ipucu);
    }
    k.kabuk->cik(0);
  });
  // The fetch refers to kilit, senaryo and cekim, which are declared after k and so destroyed
  // before it. The shell has to go first, and before the captured output is read.
  k.kabuk.reset();
  std::string hata = testing::internal::GetCapturedStderr();
  // The last answer may have been fetched more than once, so its line can repeat; only the text
  // before its first appearance is compared. The two successful fetches leave no line there.
  EXPECT_EQ(hata.substr(0, hata.find("[tepsi] fiyat cekilemedi: yanit bicimi beklenmedik (prices yok)\n")),
            "[tepsi] fiyat cekilemedi: Could not connect to server\n"
            "[tepsi] fiyat cekilemedi: HTTP 503\n");
}

// The loop the program runs, with its own libcurl client, against a local price server:
// the first answer is shown, a failing one keeps the held prices and waits the full pause.
TEST(TepsiKabuk, PriceLoopWithItsOwnClient) {
  std::atomic<int> istek{0};
  std::mutex kilit;
  std::string ilk_yol;
  test::TestSunucusu sunucu([&](const std::string& yol) {
    // Only the first request gets prices; each later one gets a 500, so the second refresh has to
    // fall back on the held value.
    if (istek++ == 0) {
      std::lock_guard l(kilit);
      // The handler runs on the server's thread and the test reads ilk_yol at its end, hence the
      // lock. The text is the whole request, not just the path.
      ilk_yol = yol;
      return test::yanit(200, "application/json", fiyat_govdesi(R"({"XU100":{"fiyat":"10234,5"}})"));
    }
    return test::yanit(500, "text/plain", "hata");
  });
  TepsiKurulumu k;
  k.b.getir = nullptr;
  k.b.koken = sunucu.koken();
  k.b.bekleme = std::chrono::milliseconds(5);
  testing::internal::CaptureStderr();
  k.calistir([&](SahteTepsi& t) {
    ASSERT_TRUE(k.platform.isle_kadar([&] { return t.menuler.size() >= 3; }));
    EXPECT_EQ(girdi(t.menuler[1], "tepsi_ens_XU100").metin, "BIST 100 · 10.234,50 · —");
    EXPECT_EQ(girdi(t.menuler[2], "tepsi_durum").metin, "Bağlantı yok · aşağıdakiler son bilinen değerler");
    EXPECT_EQ(girdi(t.menuler[2], "tepsi_ens_XU100").metin, "BIST 100 · 10.234,50 · —");
    k.kabuk->cik(0);
  });
  k.kabuk.reset();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("[tepsi] fiyat cekilemedi: HTTP 500\n"), std::string::npos);
  std::lock_guard l(kilit);
  EXPECT_EQ(ilk_yol.rfind("GET /api/prices?symbols=XU100,", 0), 0u) << ilk_yol;
}

TEST(TepsiKabuk, FailingRefreshIsReportedAndTheLoopGoesOn) {
  TepsiKurulumu k;
  k.b.bekleme = std::chrono::milliseconds(5);
  std::atomic<int> cekim{0};
  auto getir = k.b.getir;
  k.b.getir = [&] {
    ++cekim;
    return getir();
  };
  testing::internal::CaptureStderr();
  k.calistir([&](SahteTepsi& t) {
    t.ipucu_hatasi = "ipucu reddedildi";
    ASSERT_TRUE(k.platform.isle_kadar([&] { return cekim >= 3; }));
    // The menu was replaced, the tooltip was not.
    EXPECT_EQ(girdi(t.menu, "tepsi_ens_SISE").metin, "SISE · 44,00 · —");
    EXPECT_EQ(t.ipucu, "Quorvin · BIST 100 · veri yok · 15 dk gecikmeli");
    k.kabuk->cik(0);
  });
  k.kabuk.reset();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("[tepsi] tepsi menusu guncellenemedi: ipucu reddedildi\n"),
            std::string::npos);
}

TEST(TepsiKabuk, RefreshWithoutTheIconChangesNothing) {
  TepsiKurulumu k;
  // Starts as an error text, so an empty result at the end can come only from the call.
  kabuk::Hata sonuc = std::string("cagrilmadi");
  std::atomic<bool> bitti{false};
  k.platform.senaryo = [&] {
    // tepsi_kur is not called, so there is no icon. The refresh runs on its own thread while this
    // one keeps turning the loop; a refresh that waits for the loop would otherwise hang at join.
    std::thread is([&] {
      sonuc = tepsi::tepsi_menusu_guncelle(*k.kabuk, {});
      bitti = true;
    });
    while (!bitti) k.platform.isle_kadar([&] { return bitti.load(); }, std::chrono::milliseconds(10));
    is.join();
    k.kabuk->cik(0);
  };
  k.kabuk->calistir();
  EXPECT_EQ(sonuc, std::nullopt);
}

TEST(TepsiKabuk, MenuListenerByIdAndIconEvents) {
  TepsiKurulumu k;
  k.calistir([&](SahteTepsi& t) {
    auto* p = k.platform.pencere("main");
    k.kabuk->dinleyici_ekle("main", "tepsi://rota", 7);
    // gorunur is cleared along with the records, so a true value later proves that the event just
    // sent showed the window.
    auto sifirla = [&] {
      p->cagrilar.clear();
      p->betikler.clear();
      p->gorunur = false;
    };

    struct Durum {
      std::string id, hash;
    };
    for (const Durum& d : {Durum{"tepsi_ens_THYAO", "/hisse/bist/THYAO"}, Durum{"tepsi_ens_XU100", "/piyasalar"}}) {
      SCOPED_TRACE(d.id);
      sifirla();
      ASSERT_TRUE(t.tikla(d.id));
      // Two scripts are due for a click, first the new hash and then the event with its payload.
      k.platform.isle_kadar([&] { return p->betikler.size() >= 2; });
      EXPECT_EQ(p->cagrilar, (std::vector<std::string>{"goster", "kucultmeyi_kaldir", "odakla"}));
      ASSERT_EQ(p->betikler.size(), 2u);
      EXPECT_EQ(p->betikler[0], "window.location.hash = \"" + d.hash + "\";");
      std::string sembol = d.id.substr(std::string("tepsi_ens_").size());
      EXPECT_NE(p->betikler[1].find(R"("payload":{"sembol":")" + sembol + R"(","rota":")" + d.hash + "\"}"),
                std::string::npos)
          << p->betikler[1];
    }

    // Disabled entries, unknown ids and a right double click do nothing.
    sifirla();
    EXPECT_FALSE(t.tikla("tepsi_durum"));
    // The handler is called directly: the menu has no BIMAS entry, and tepsi_not is disabled, so
    // neither id would reach it through a click.
    tepsi::tepsi_menu_olayi(*k.kabuk, k.b, "tepsi_ens_BIMAS");
    tepsi::tepsi_menu_olayi(*k.kabuk, k.b, "tepsi_not");
    t.ikon_olayi(kabuk::TepsiIkonOlayTuru::CiftTiklama, kabuk::TepsiDugmesi::Sag);
    t.ikon_olayi(kabuk::TepsiIkonOlayTuru::Tiklama, kabuk::TepsiDugmesi::Sol);
    // The condition never holds, so this turns the loop for the full 20 ms and gives a wrongly
    // queued script time to show up.
    k.platform.isle_kadar([] { return false; }, std::chrono::milliseconds(20));
    EXPECT_TRUE(p->cagrilar.empty());
    EXPECT_TRUE(p->betikler.empty());

    t.ikon_olayi(kabuk::TepsiIkonOlayTuru::CiftTiklama, kabuk::TepsiDugmesi::Sol);
    EXPECT_TRUE(p->gorunur);
    sifirla();
    ASSERT_TRUE(t.tikla("tepsi_goster"));
    EXPECT_EQ(p->cagrilar, (std::vector<std::string>{"goster", "kucultmeyi_kaldir", "odakla"}));

    // Comes last because it ends the platform; calistir then sees bitti and doesn't call cik
    // again.
    ASSERT_TRUE(t.tikla("tepsi_cikis"));
    EXPECT_TRUE(k.platform.bitti);
    EXPECT_EQ(k.platform.cikis_kodu, 0);
    EXPECT_EQ(lib::CIKILIYOR.load(), 1);
  });
}

TEST(TepsiKabuk, UpdateCheckNotifiesAndEmits) {
  struct Durum {
    tepsi::GuncellemeYaniti yanit;
    std::string govde, yuk, hata;
  };
  const std::vector<Durum> durumlar{
      {tepsi::GuncellemeYok{}, "Quorvin güncel.", R"({"kontrol_edildi":true,"var":false,"surum":null})", ""},
      {tepsi::YeniSurum{"0.2.4"}, "Yeni sürüm yayında: 0.2.4", R"({"kontrol_edildi":true,"var":true,"surum":"0.2.4"})",
       ""},
      {tepsi::GuncellemeHatasi{"ag hatasi"}, "Güncelleme kontrolü yapılamadı.",
       R"({"kontrol_edildi":false,"var":false,"surum":null})", "[tepsi] guncelleme kontrolu basarisiz: ag hatasi\n"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.govde);
    TepsiKurulumu k;
    k.b.denetle = [&](kabuk::Uygulama&) { return d.yanit; };
    testing::internal::CaptureStderr();
    k.calistir([&](SahteTepsi& t) {
      auto* p = k.platform.pencere("main");
      k.kabuk->dinleyici_ekle("main", "tepsi://guncelleme", 3);
      // Two quick clicks: two checks, two notifications.
      ASSERT_TRUE(t.tikla("tepsi_guncelleme"));
      ASSERT_TRUE(t.tikla("tepsi_guncelleme"));
      ASSERT_TRUE(k.platform.isle_kadar([&] { return k.platform.bildirimler.size() == 2 && p->betikler.size() == 2; }));
      EXPECT_EQ(k.platform.bildirimler[0], "Quorvin\n" + d.govde);
      EXPECT_NE(p->betikler[0].find("\"payload\":" + d.yuk), std::string::npos) << p->betikler[0];
    });
    k.kabuk.reset();
    std::string hata = testing::internal::GetCapturedStderr();
    // Each of the two checks writes its own error line; for the first two rows hata is empty, so
    // nothing at all may be written.
    EXPECT_EQ(hata, d.hata + d.hata);
  }
}

TEST(TepsiKabuk, ANotificationThatCannotBeShownIsReported) {
  TepsiKurulumu k;
  k.b.denetle = [](kabuk::Uygulama&) { return tepsi::GuncellemeYaniti{tepsi::GuncellemeYok{}}; };
  k.platform.servis_hatasi = "servis yok";
  testing::internal::CaptureStderr();
  k.calistir([&](SahteTepsi& t) {
    ASSERT_TRUE(t.tikla("tepsi_guncelleme"));
    // A refused notification leaves no record to wait for, so the loop turns for a fixed 200 ms
    // before the output is checked.
    k.platform.isle_kadar([] { return false; }, std::chrono::milliseconds(200));
  });
  k.kabuk.reset();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[tepsi] bildirim gosterilemedi: servis yok\n");
}

// The setup hook of the real program: identity first, then the tray, whose failure ends the start.
TEST(TepsiKabuk, SetupHookRegistersTheIdentityAndATrayFailureEndsTheStart) {
  for (bool tepsi_bozuk : {false, true}) {
    SCOPED_TRACE(tepsi_bozuk);
    platform::sahte::SahtePlatform platform;
    // Each pass has its own folder, emptied first, so the files checked below can come only from
    // this run.
    std::string taban = ::testing::TempDir() + "/kurulum-kancasi-" + std::to_string(tepsi_bozuk);
    std::filesystem::remove_all(taban);
    platform.dizinler[kabuk::DizinTuru::Yapilandirma] = taban + "/yapilandirma";
    platform.dizinler[kabuk::DizinTuru::YerelVeri] = taban + "/veri";
    if (tepsi_bozuk) platform.tepsiler.hata = "tepsi izleyicisi yok";
    lib::CalistirmaAyari ayar;
    ayar.baglam_kurucu = [] {
      auto b = test::test_baglami();
      b.servis_koku = "http://127.0.0.1:9";
      return b;
    };
    bool tepsi_vardi = false;
    platform.senaryo = [&] {
      tepsi_vardi = platform.tepsiler.bul("quorvin-tepsi") != nullptr;
      if (!platform.bitti) platform.pencere("main")->ipc(R"({"komut":"uygulamadan_cik"})");
    };
    testing::internal::CaptureStderr();
    int kod = lib::run(platform, ayar);
    std::string hata = testing::internal::GetCapturedStderr();
    // TepsiKurulumu is not used here, so the exit mark is reset by hand.
    lib::CIKILIYOR.store(0);

    // Checked in both passes: the identity files are written before the tray is tried, so they
    // exist even when the start fails.
    EXPECT_EQ(std::filesystem::file_size(taban + "/veri/com.quorvin.desktop/bildirim-ikonu.png"),
              kimlik::BILDIRIM_IKONU.size());
    EXPECT_TRUE(std::filesystem::exists(taban + "/veri/applications/com.quorvin.desktop.desktop"));
    EXPECT_EQ(tepsi_vardi, !tepsi_bozuk);
    if (tepsi_bozuk) {
      EXPECT_EQ(kod, 101);
      EXPECT_NE(hata.find("[kabuk] uygulama baslatilamadi: tepsi kurulamadi: tepsi izleyicisi yok\n"),
                std::string::npos)
          << hata;
    } else {
      EXPECT_EQ(kod, 0);
      EXPECT_EQ(hata.find("[kimlik]"), std::string::npos) << hata;
    }
  }
}
