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

  friend bool operator==(const PlayerStatistics&, const PlayerStatistics&) = default;
};

}  // namespace velmora
