#include "kabuk/govde_deposu.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "kabuk/calisma.hpp"

using namespace quorvin;
using kabuk::GovdeDeposu;
using namespace std::chrono_literals;

namespace {

constexpr std::size_t kMiB = 1u << 20;
constexpr std::size_t kSinir = 4 * kMiB;
constexpr std::size_t kGovde = 1600u << 10;  // two are held, a third does not fit

struct DepoOrtami {
  kabuk::Calisma calisma{[](kabuk::Calisma::Is is) { is(); }, 1};
  std::chrono::steady_clock::time_point simdi = std::chrono::steady_clock::now();
  std::atomic<int> iadeler{0};
  GovdeDeposu depo{calisma, 120s, kSinir, 5s, [this] { return simdi; }, [this] { ++iadeler; }};

  std::string tut() {
    std::size_t bellek = kabuk::ayrilan_bellek(kGovde);
    EXPECT_TRUE(depo.ayir(bellek));
    return depo.birak(kabuk::Govde(kGovde, 0xee), bellek);
  }
  // Waits until what was queued on the worker before has run.
  void isci_bosalsin() {
    std::promise<void> bitti;
    calisma.gorev([&] { bitti.set_value(); });
    bitti.get_future().wait();
  }
};

}  // namespace

// The page may hear of an answer some seconds after the shell holds its body: the body stays
// until the page has had the answer for the young age or, when the page never says so, until it
// is far older than any late reply; even then it goes only for room another answer needs.
TEST(GovdeDeposu, ABodyMakesRoomOnceItsAnswerWasHadForTheYoungAgeOrNeverAcknowledgedInTime) {
  DepoOrtami o;
  auto bas = o.simdi;
  std::size_t yer = kabuk::ayrilan_bellek(kGovde);
  auto duyulmayan = o.tut();
  auto duyulan = o.tut();
  o.simdi += 20s;  // a late reply: only the second has reached the page
  o.depo.duyuldu(duyulan);
  EXPECT_FALSE(o.depo.ayir(yer));
  o.simdi += 5s - 1ms;
  EXPECT_FALSE(o.depo.ayir(yer));
  o.simdi += 1ms;
  EXPECT_TRUE(o.depo.ayir(yer));
  EXPECT_FALSE(o.depo.al(duyulan));

  o.simdi = bas + kabuk::kGovdeDuyulmamaSiniri - 1ms;
  EXPECT_FALSE(o.depo.ayir(yer));
  o.simdi += 1ms;
  ASSERT_TRUE(o.depo.ayir(4096));  // room that fits beside it leaves it be
  EXPECT_EQ(o.depo.tutulan(), 2 * yer + 4096);
  EXPECT_TRUE(o.depo.ayir(yer));
  EXPECT_FALSE(o.depo.al(duyulmayan));
}

// A page that reloads or navigates reads none of its bodies: they go at once, and those of
// answers it asked for that come later are not held. Another window's bodies stay.
TEST(GovdeDeposu, NothingIsHeldForAPageThatIsGone) {
  DepoOrtami o;
  constexpr std::size_t kKucuk = kGovde / 2;
  std::size_t yer = kabuk::ayrilan_bellek(kKucuk);
  auto tut = [&](const std::string& pencere) {
    EXPECT_TRUE(o.depo.ayir(yer));
    return o.depo.birak(kabuk::Govde(kKucuk, 0xee), yer, kabuk::GovdeSahibi{pencere, o.depo.yukleme(pencere)});
  };
  auto eski = tut("main");
  auto yan = tut("yan");
  kabuk::GovdeSahibi eski_sayfa{"main", o.depo.yukleme("main")};
  ASSERT_TRUE(o.depo.ayir(yer));  // an answer the old page asked for, still arriving

  o.depo.sayfa_gitti("main");
  EXPECT_EQ(o.depo.tutulan(), 2 * yer);
  auto gec = o.depo.birak(kabuk::Govde(kKucuk, 0xee), yer, eski_sayfa);
  EXPECT_EQ(o.depo.tutulan(), yer);
  auto yeni = tut("main");
  EXPECT_FALSE(o.depo.al(eski));
  EXPECT_FALSE(o.depo.al(gec));
  EXPECT_TRUE(o.depo.al(yeni));
  EXPECT_TRUE(o.depo.al(yan));
}

// Room given back with its memory freed (an answer given up, a body the engine let go) hands
// that memory back to the system at once, not when held bodies next expire; small answers do
// not each trim the heap.
TEST(GovdeDeposu, FreedMemoryGoesBackToTheSystemFromOneMebibyteOn) {
  DepoOrtami o;
  o.tut();
  ASSERT_TRUE(o.depo.ayir(2 * kMiB));
  o.depo.geri_ver(kMiB);
  o.depo.tutamak(kMiB).reset();
  o.isci_bosalsin();
  EXPECT_EQ(o.iadeler, 2);
  for (int n = 0; n < 100; ++n) {
    ASSERT_TRUE(o.depo.ayir(4096));
    o.depo.geri_ver(4096);
  }
  o.isci_bosalsin();
  EXPECT_EQ(o.iadeler, 2);
}
