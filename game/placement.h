// A seat's final place in a match, times 1000, as the statistics file keeps it.
#pragma once

#include "game/game_state.h"

namespace velmora {

// Ranks the seats by their match totals, highest first; seats with equal
// totals share the mean of the places they occupy, so totals East 5, South 5,
// West -2, North -8 give 1500, 1500, 3000, 4000. Indexed by seat.
SeatScores PlacementValues(const SeatScores& matchTotals);

}  // namespace velmora
