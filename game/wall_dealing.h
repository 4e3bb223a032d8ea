// Building, shuffling and dealing the wall at the start of a hand.
#pragma once

#include <cstdint>

#include "engine/tiles.h"
#include "game/game_state.h"
#include "game/rule_settings.h"

namespace velmora {

// Tiles dealt: thirteen to each of four seats.
inline constexpr int kDealtTiles = 13 * kSeatCount;

// Copies of each kind the rules put in the wall (slot 0 unused): four of
// every kind, less the group MissingGroupRule leaves out. Leaving out the
// honours keeps the wild kind, since a wild rule without wild tiles would be
// no rule at all. Sampling applies the same counts so that left-out kinds
// never enter a pool.
TileCounts WallKindCounts(const RuleSettings& rules);

// Starts a hand: builds the wall in kind order from WallKindCounts, shuffles
// it with a Random seeded from `seed` (the game passes Random::ClockSeed()),
// clears every seat's hand, melds, discards and weights, deals thirteen tiles
// round the table always starting with East (East gets wall positions 0, 4,
// ..., 48; North 3, 7, ..., 51), sets wallPos to 52 and puts every hand in
// display order. Nobody holds fourteen: the dealer's turn begins with a draw.
// Leaves the seats' levels alone.
void DealWall(GameState& state, uint64_t seed);

}  // namespace velmora
