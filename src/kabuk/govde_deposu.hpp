#pragma once
// Service answers that the HTTP plug-in holds for the page to read as bytes over the own
// scheme instead of as text inside a channel message. Each answer sits under a path with an
// unguessable name, is given out once, and is dropped when it is not read in time.
//
// One bound covers both the answers held here and the buffers of whole answers still
// arriving: a transfer takes room before its buffer grows and gives it back (or hands the
// buffer over) when it ends.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvin::kabuk {

class Calisma;

inline constexpr std::string_view kGovdeOneki = "/__govde/";

// How long an answer waits and how much memory answers may take at once.
inline constexpr std::chrono::seconds kGovdeOmru{120};
inline constexpr std::size_t kGovdeToplamSiniri = 256u << 20;
// The page reads a body at once when it has the answer: a body it says it has makes room this
// long after it said so.
inline constexpr std::chrono::seconds kGovdeGencligi{5};
// A body whose answer the page has not acknowledged makes room once it is this old: its reply
// is seconds late at worst, and an answer waiting for room (60 s at most) still gets it.
inline constexpr std::chrono::seconds kGovdeDuyulmamaSiniri{30};

using Govde = std::vector<std::uint8_t>;

// An answer given out: its memory stays counted until `omur` goes, after the bytes.
struct VerilenGovde {
  std::shared_ptr<void> omur;
  Govde govde;
};

// What a buffer of `kapasite` bytes takes from the allocator (header, pages).
std::size_t ayrilan_bellek(std::size_t kapasite);
// The largest capacity whose buffer takes at most `bellek`.
std::size_t sigan_kapasite(std::size_t bellek);

// The page a held answer was asked for: its window and that window's page load.
struct GovdeSahibi {
  std::string pencere;
  std::uint64_t yukleme = 0;
};

class GovdeDeposu {
 public:
  using SaatIslevi = std::function<std::chrono::steady_clock::time_point()>;

  // Expired answers are dropped on a timer of `calisma`, which outlives the store. `saat` and
  // `iade` (what gives freed memory back to the system) are for tests.
  explicit GovdeDeposu(Calisma& calisma, std::chrono::milliseconds omur = kGovdeOmru,
                       std::size_t sinir = kGovdeToplamSiniri, std::chrono::milliseconds genclik = kGovdeGencligi,
                       SaatIslevi saat = {}, std::function<void()> iade = {});
  ~GovdeDeposu();
  GovdeDeposu(const GovdeDeposu&) = delete;
  GovdeDeposu& operator=(const GovdeDeposu&) = delete;

  std::size_t sinir() const;
  // Takes `bayt` of room for an answer still arriving, when `bayt` + `ayrica` fit; held answers
  // that are expired, that the page has had for the young age, or that it has not acknowledged
  // for `kGovdeDuyulmamaSiniri`, go first, oldest first. False when it does not fit now.
  bool ayir(std::size_t bayt, std::size_t ayrica = 0);
  // Gives back room taken by `ayir` whose memory is freed; from 1 MiB on the memory goes back
  // to the system at once.
  void geri_ver(std::size_t bayt);
  // Room taken by `ayir` that is given back, as `geri_ver`, when the handle goes (from any thread).
  std::shared_ptr<void> tutamak(std::size_t bayt);
  // Holds `govde`, which arrived in `ayrilan` bytes of room taken before, and returns its path
  // on the own origin ("/__govde/" + 32 hex digits). One asked for by a page that is gone since
  // is not held: its room and memory go at once.
  std::string birak(Govde govde, std::size_t ayrilan, std::optional<GovdeSahibi> sahip = std::nullopt);
  // The page load of window `pencere` now; a request made now carries it.
  std::uint64_t yukleme(std::string_view pencere) const;
  // The page of window `pencere` is gone (it reloads or navigates): the bodies held for it are
  // dropped, and those of answers it asked for are not held when they come.
  void sayfa_gitti(std::string_view pencere);
  // The page has the answer that carries `yol`: the young age of its body starts now.
  void duyuldu(std::string_view yol);
  // The answer held under `yol`, once; nothing for an unknown, used or expired path.
  std::optional<VerilenGovde> al(std::string_view yol);
  // Memory held, and taken by answers in flight or given out, as allocated.
  std::size_t tutulan() const;

 private:
  struct Durum;
  std::shared_ptr<Durum> d_;
};

}  // namespace quorvin::kabuk
