// The user's lifetime record, rebuilt from the statistics file at start-up and
// kept up to date after every hand.
#pragma once

#include <cstdint>

namespace velmora {

struct PlayerStatistics {
  // The user's mean placement over finished matches times 1000 (2333 stands
  // for 2.333); 0 before the first finished match.
  int32_t averagePlacement = 0;
  // Hands the user (East) won.
  int32_t handsWon = 0;
  // Hands finished, draws included.
  int32_t handsPlayed = 0;
  // The sum of the user's placements over finished matches. The average is
  // always this sum divided by the matches, while playing as when reading
  // the file, so a restart never changes it (a running mean of truncated
  // means drifts: 2605 after 100 matches against 2630 read back).
  int64_t placementSum = 0;

  friend bool operator==(const PlayerStatistics&, const PlayerStatistics&) = default;
};

// The integer mean placement, 0 before the first finished match.
inline int32_t AveragePlacement(int64_t placementSum, int64_t finishedMatches) {
  return finishedMatches > 0 ? static_cast<int32_t>(placementSum / finishedMatches) : 0;
}

}  // namespace velmora
