// Building, shuffling and dealing the wall at the start of a hand.
#pragma once

#include <array>
#include <cstdint>

#include "engine/tiles.h"
#include "game/events.h"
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

// Builds the wall in kind order from WallKindCounts and shuffles it with a
// Random seeded from `seed`; the table knows its wall order from now on
// (TableTurn::wallKnown). The seats are not touched: the deal is an event
// (StartHand) the rules apply.
void ShuffleWall(GameState& state, uint64_t seed);

// The hands a shuffled wall deals, round the table always starting with
// East (East gets wall positions 0, 4, ..., 48; North 3, 7, ..., 51).
DealtHands HandsFromWall(const GameState& state);

// Clears every seat's hand, melds and discards, gives each its
// thirteen tiles in display order and sets wallPos to 52. Nobody holds
// fourteen: the dealer's turn begins with a draw. Leaves the levels alone.
void LayDeal(GameState& state, const DealtHands& hands);

// Starts a hand: builds the wall in kind order from WallKindCounts, shuffles
// it with a Random seeded from `seed` (the game passes Random::ClockSeed()),
// clears every seat's hand, melds and discards, deals thirteen tiles
// round the table always starting with East (East gets wall positions 0, 4,
// ..., 48; North 3, 7, ..., 51), sets wallPos to 52 and puts every hand in
// display order. Nobody holds fourteen: the dealer's turn begins with a draw.
// Leaves the seats' levels alone.
void DealWall(GameState& state, uint64_t seed);

}  // namespace velmora
