#pragma once
// Service answers that the HTTP plug-in holds for the page to read as bytes over the own
// scheme instead of as text inside a channel message. Each answer sits under a path with an
// unguessable name, is given out once, and is dropped when it is not read in time.
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quorvin::kabuk {

class Calisma;

inline constexpr std::string_view kGovdeOneki = "/__govde/";

// How long an answer waits and how much may wait at once; the oldest go first.
inline constexpr std::chrono::seconds kGovdeOmru{120};
inline constexpr std::size_t kGovdeToplamSiniri = 256u << 20;

class GovdeDeposu {
 public:
  // Expired answers are dropped on a timer of `calisma`, which outlives the store.
  explicit GovdeDeposu(Calisma& calisma, std::chrono::milliseconds omur = kGovdeOmru,
                       std::size_t sinir = kGovdeToplamSiniri);
  ~GovdeDeposu();
  GovdeDeposu(const GovdeDeposu&) = delete;
  GovdeDeposu& operator=(const GovdeDeposu&) = delete;

  // Holds `govde` and returns its path on the own origin ("/__govde/" + 32 hex digits);
  // nothing when the answer alone is larger than the whole bound.
  std::optional<std::string> birak(std::string govde);
  // The answer held under `yol`, once; nothing for an unknown, used or expired path.
  std::optional<std::string> al(std::string_view yol);
  // Bytes held, as allocated (counted afresh, not from the running total).
  std::size_t tutulan() const;

 private:
  struct Durum;
  std::shared_ptr<Durum> d_;
};

}  // namespace quorvin::kabuk
