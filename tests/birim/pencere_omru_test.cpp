/*
 * Checks how the main window closes, how the program quits, what a second launch does and how
 * start-up fails, all on the headless platform. The fixture wires the program's own handlers into
 * a shell; a test places a scenario on the platform and calistir runs it inside the loop, so the
 * scenario itself has to bring about the exit. lib::CIKILIYOR is global state that an exit sets
 * and that stays set after the loop, which is why the tests reset it.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>

#include "kabuk/eklentiler/eklentiler.hpp"
#include "kabuk_yardimci.hpp"
#include "lib/calistir.hpp"
#include "lib/cikis_kisayolu.hpp"
#include "lib/komutlar.hpp"
#include "lib/pencere.hpp"

using namespace quorvin;
using kabuk::Json;

namespace {

class PencereOmru : public ::testing::Test {
 protected:
  // The flag outlives a test. Left at 1, it would let the next test's first close go through
  // instead of hiding the window.
  void SetUp() override { lib::CIKILIYOR.store(0); }
  void TearDown() override { lib::CIKILIYOR.store(0); }

  // A shell wired like the program: the window handlers and the single-instance callback.
  std::unique_ptr<kabuk::Kabuk> kur(kabuk::Baglam b = test::test_baglami()) {
    kabuk::KabukKurucu k;
    // The callback given here is what platform.ikinci_baslat reaches in the second-launch test.
    k.eklenti(kabuk::eklentiler::tek_ornek(lib::ikinci_baslatma))
        .pencere_olayi(lib::pencere_olayi)
        .sayfa_yuklendi(lib::sayfa_yuklendi)
        .komut_isleyici(lib::komut_isleyici);
    auto s = k.kur(std::move(b), platform);
    EXPECT_TRUE(s);
    return std::move(*s);
  }

  // A fixture member, so it outlives the shell that a test body holds as a local and that was
  // built on it.
  platform::sahte::SahtePlatform platform;
};

TEST_F(PencereOmru, CloseHidesMainUnlessExiting) {
  auto kabuk = kur();
  platform.senaryo = [&] {
    auto* p = platform.pencere("main");
    // kapat returns true when the close was vetoed and false when the window really closed.
    EXPECT_TRUE(p->kapat());  // vetoed and hidden
    EXPECT_FALSE(p->gorunur);
    EXPECT_FALSE(p->kapali);
    p->komutlar_basarisiz = true;
    EXPECT_TRUE(p->kapat());  // a failing hide is dropped silently
    p->komutlar_basarisiz = false;
    // Moving the window or losing focus must not hide it. The count stays at 2, one for each
    // vetoed close, because the fake also records the call that failed.
    for (auto tur : {kabuk::PencereOlayTuru::Tasindi, kabuk::PencereOlayTuru::OdakKaybetti}) p->olay(tur);
    EXPECT_EQ(std::count(p->cagrilar.begin(), p->cagrilar.end(), "gizle"), 2);
    lib::cikis_adimi(*kabuk);
    EXPECT_FALSE(p->kapat());  // the requested exit goes through
    EXPECT_TRUE(p->kapali);
  };
  EXPECT_EQ(kabuk->calistir(), 0);
  EXPECT_EQ(lib::CIKILIYOR.load(), 1);
}

TEST_F(PencereOmru, OnlyTheWindowLabelledMainHides) {
  auto b = test::test_baglami();
  // The label begins with "main", so a comparison by prefix would wrongly hide this window.
  b.pencereler[0].etiket = "mainx";
  auto kabuk = kur(std::move(b));
  platform.senaryo = [&] {
    auto* p = platform.pencere("mainx");
    EXPECT_FALSE(p->kapat());
    EXPECT_TRUE(p->kapali);
    kabuk->cik(0);
  };
  kabuk->calistir();
}

TEST_F(PencereOmru, ExitCommandEndsWithZeroAndTheFlagStays) {
  auto kabuk = kur();
  platform.senaryo = [&] {
    auto* p = platform.pencere("main");
    // The exit must also work from a hidden window. The message carries no argumanlar key, which
    // this command does not need.
    p->gizle();
    p->ipc(R"({"komut":"uygulamadan_cik"})");
  };
  EXPECT_EQ(kabuk->calistir(), 0);
  EXPECT_EQ(lib::CIKILIYOR.load(), 1);
  EXPECT_EQ(platform.cikis_kodu, 0);
}

// The page is told it goes before the loop ends: the exit waits for that script to have run,
// and for no longer than the bound when the page never answers.
TEST_F(PencereOmru, TheExitLetsThePageSeeItselfGoFirst) {
  auto kabuk = kur();
  platform.senaryo = [&] {
    auto* p = platform.pencere("main");
    // The fake now keeps the script callbacks in bekleyen_betikler instead of answering, so the
    // test decides when the page has answered.
    p->betik_bekler = true;
    p->ipc(R"({"komut":"uygulamadan_cik"})");
    ASSERT_EQ(p->bekleyen_betikler.size(), 1u);
    EXPECT_EQ(p->betikler.back(), lib::SAYFA_GIDIYOR_BETIGI);
    EXPECT_FALSE(platform.bitti);
    p->bekleyen_betikler[0]("sayfa kapandi");  // an error ends the wait as well
    EXPECT_TRUE(platform.bitti);
  };
  EXPECT_EQ(kabuk->calistir(), 0);
}

// Quits with a page that never answers: the loop ends with 0, once, after the wait and not
// much later.
void sessiz_sayfayla_cik(kabuk::Kabuk& kabuk, platform::sahte::SahtePlatform& platform) {
  // Set five seconds above the page wait, so that the fake loop's own bound is not what ends the
  // run.
  platform.bos_bekleme = lib::SAYFA_BEKLEME + std::chrono::seconds(5);
  platform.senaryo = [&] {
    platform.pencere("main")->betik_bekler = true;
    lib::cikis_adimi(kabuk);
  };
  // A steady clock cannot be shifted by a change of the system time, which would spoil both bounds
  // below.
  auto bas = std::chrono::steady_clock::now();
  EXPECT_EQ(kabuk.calistir(), 0);
  auto sure = std::chrono::steady_clock::now() - bas;
  // The lower bound proves that the exit did wait for the page. The upper one leaves three seconds
  // for a slow machine.
  EXPECT_GE(sure, lib::SAYFA_BEKLEME);
  EXPECT_LT(sure, lib::SAYFA_BEKLEME + std::chrono::seconds(3));
  EXPECT_EQ(platform.bitir_cagrisi, 1);
}

TEST_F(PencereOmru, APageThatNeverAnswersHoldsTheExitOnlyForTheWait) {
  auto kabuk = kur();
  sessiz_sayfayla_cik(*kabuk, platform);
}

// Every worker stuck, as in a long price fetch: the wait's end does not need one.
TEST_F(PencereOmru, TheWaitEndsWhileEveryWorkerIsBusy) {
  auto kabuk = kur();
  struct Isciler {
    std::mutex kilit;
    std::condition_variable kosul;
    unsigned baslayan = 0;
    bool birak = false;
  };
  // Each task holds its own reference, so the mutex and the condition outlive the test body if a
  // worker is still leaving its wait.
  auto isciler = std::make_shared<Isciler>();
  // Lets them go before the shell joins its workers, whatever the test did.
  struct Birak {
    // `birak` is declared after the shell and is therefore destroyed before it, also when an
    // ASSERT leaves the test early. Otherwise the shell would join workers that wait for ever.
    std::shared_ptr<Isciler> i;
    ~Birak() {
      {
        // The flag changes under the mutex, so a worker cannot test it, miss the notification and
        // then fall asleep for good.
        std::lock_guard k(i->kilit);
        i->birak = true;
      }
      i->kosul.notify_all();
    }
  } birak{isciler};
  const unsigned n = kabuk->calisma().isci_sayisi();
  // One blocking task for each worker, so none is left to run anything else.
  for (unsigned i = 0; i < n; ++i)
    kabuk->calisma().gorev([isciler] {
      std::unique_lock k(isciler->kilit);
      ++isciler->baslayan;
      isciler->kosul.notify_all();
      isciler->kosul.wait(k, [&] { return isciler->birak; });
    });
  {
    std::unique_lock k(isciler->kilit);
    // Waits until all n tasks are really running; being queued would not prove that the workers
    // are busy. After 30 seconds it returns the predicate's value, false, and the test stops.
    ASSERT_TRUE(isciler->kosul.wait_for(k, std::chrono::seconds(30), [&] { return isciler->baslayan == n; }));
  }
  sessiz_sayfayla_cik(*kabuk, platform);
}

TEST_F(PencereOmru, SecondLaunchShowsUnminimizesAndFocusesEvenWhenEachStepFails) {
  auto kabuk = kur();
  platform.senaryo = [&] {
    auto* p = platform.pencere("main");
    // Hides the window first, so that showing it again can be observed. The call list is then
    // cleared to drop the "gizle" this leaves.
    p->kapat();
    p->kucultulmus = true;
    p->cagrilar.clear();
    platform.ikinci_baslat({"quorvin", "--bir-sey"}, "/tmp");
    EXPECT_EQ(p->cagrilar, (std::vector<std::string>{"goster", "kucultmeyi_kaldir", "odakla"}));
    EXPECT_TRUE(p->gorunur);
    EXPECT_FALSE(p->kucultulmus);
    p->cagrilar.clear();
    // Every step now fails, yet the same three calls are recorded: a failed step does not stop the
    // next. The other arguments and the empty folder change nothing.
    p->komutlar_basarisiz = true;
    platform.ikinci_baslat({}, "");
    EXPECT_EQ(p->cagrilar, (std::vector<std::string>{"goster", "kucultmeyi_kaldir", "odakla"}));
    kabuk->cik(0);
  };
  kabuk->calistir();
}

TEST_F(PencereOmru, ASecondInstanceEndsBeforeAnyWindowExists) {
  // Has to be set before kur, because the shell already knows that it is a second instance once it
  // is built.
  platform.baska_ornek_calisiyor = true;
  auto kabuk = kur();
  EXPECT_TRUE(kabuk->ikinci_ornek());
  EXPECT_EQ(kabuk->calistir(), 0);
  EXPECT_TRUE(platform.pencereler.empty());
  EXPECT_EQ(platform.tek_ornek_kimligi, "com.quorvin.desktop");
}

TEST_F(PencereOmru, TheExitShortcutIsEvaluatedAfterEveryFinishedLoadOnly) {
  auto kabuk = kur();
  std::string hata_ciktisi;
  platform.senaryo = [&] {
    auto* p = platform.pencere("main");
    // A load that has only started installs nothing. Each finished load evaluates the script
    // again, even for the same address, hence two scripts after two loads.
    p->yukleme(kabuk::YuklemeTuru::Basladi, "quorvin://app/index.html");
    EXPECT_TRUE(p->betikler.empty());
    p->yukleme(kabuk::YuklemeTuru::Bitti, "quorvin://app/index.html");
    p->yukleme(kabuk::YuklemeTuru::Bitti, "quorvin://app/index.html");
    ASSERT_EQ(p->betikler.size(), 2u);
    EXPECT_EQ(p->betikler[0], lib::CIKIS_KISAYOLU_BETIGI);
    p->betik_hatasi = "JavaScript yok";
    // Captures around this one load only, so the text compared after the loop is the line of the
    // failed script.
    testing::internal::CaptureStderr();
    p->yukleme(kabuk::YuklemeTuru::Bitti, "quorvin://app/index.html");
    hata_ciktisi = testing::internal::GetCapturedStderr();
    kabuk->cik(0);
  };
  kabuk->calistir();
  EXPECT_EQ(hata_ciktisi, "[tepsi] cikis kisayolu kurulamadi: JavaScript yok\n");
}

TEST(Baslangic, AFailingContextEndsWith101AndSaysSo) {
  platform::sahte::SahtePlatform platform;
  lib::CalistirmaAyari ayar;
  // The builder runs on a thread of its own, where an escaping exception would terminate the
  // process. The code 101 and the text show that the failure is brought back to run.
  ayar.baglam_kurucu = []() -> kabuk::Baglam { throw std::runtime_error("ornek hata"); };
  testing::internal::CaptureStderr();
  EXPECT_EQ(lib::run(platform, ayar), 101);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "uretilen baglam olusturulurken basarisiz oldu: ornek hata\n");
  EXPECT_TRUE(platform.pencereler.empty());
}

TEST(Baslangic, AShellThatCannotBeBuiltEndsWith101) {
  platform::sahte::SahtePlatform platform;
  lib::CalistirmaAyari ayar;
  ayar.baglam_kurucu = [] {
    auto b = test::test_baglami();
    // The context itself is built without error here; the shell refuses it for having no window,
    // hence a different message with the same code.
    b.pencereler.clear();
    return b;
  };
  testing::internal::CaptureStderr();
  EXPECT_EQ(lib::run(platform, ayar), 101);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Uygulama baslatilamadi: yapilandirmada pencere yok\n");
}

TEST(Baslangic, TheContextIsBuiltOnItsOwnThreadWithAn8MiBStack) {
  platform::sahte::SahtePlatform platform;
  // Gives run configuration and data folders under the test's temporary directory, away from those
  // of the user.
  platform.dizinler[kabuk::DizinTuru::Yapilandirma] = ::testing::TempDir() + "/yapilandirma";
  platform.dizinler[kabuk::DizinTuru::YerelVeri] = ::testing::TempDir() + "/veri";
  lib::CalistirmaAyari ayar;
  std::thread::id is_parcacigi;
  std::size_t yigin = 0;
  ayar.baglam_kurucu = [&] {
    is_parcacigi = std::this_thread::get_id();
    pthread_attr_t oz;
    // Reads the attributes of the calling thread, so it has to run inside the builder. It fills
    // the attribute object, which must be destroyed again.
    pthread_getattr_np(pthread_self(), &oz);
    pthread_attr_getstacksize(&oz, &yigin);
    pthread_attr_destroy(&oz);
    return test::test_baglami();
  };
  platform.senaryo = [&] {
    EXPECT_EQ(platform.uygulama_kimligi, "com.quorvin.desktop");
    ASSERT_NE(platform.pencere("main"), nullptr);
    platform.pencere("main")->ipc(R"({"komut":"uygulamadan_cik"})");
  };
  EXPECT_EQ(lib::run(platform, ayar), 0);
  EXPECT_NE(is_parcacigi, std::this_thread::get_id());
  EXPECT_EQ(yigin, 8u * 1024 * 1024);
  // This test does not use the fixture, so it clears the flag set by its exit command itself.
  lib::CIKILIYOR.store(0);
}

}  // namespace
