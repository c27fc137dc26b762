#pragma once
// Service answers that the HTTP plug-in holds for the page to read as bytes over the own
// scheme instead of as text inside a channel message. Each answer sits under a path with an
// unguessable name, is given out once, and is dropped when it is not read in time.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quorvin::kabuk {

inline constexpr std::string_view kGovdeOneki = "/__govde/";

// Holds `govde` and returns its path on the own origin ("/__govde/" + 32 hex digits).
std::string govde_birak(std::string govde);

// The answer held under `yol`, once; nothing for an unknown, used or expired path.
std::optional<std::string> govde_al(std::string_view yol);

// How long an answer waits and how much may wait at once; the oldest go first.
inline constexpr std::chrono::seconds kGovdeOmru{120};
inline constexpr std::size_t kGovdeToplamSiniri = 256u << 20;

}  // namespace quorvin::kabuk
