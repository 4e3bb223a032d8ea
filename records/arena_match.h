// One duplicate match of the arena: eight hands played four times on the
// same walls, the challenger in seat 0, 1, 2 and 3 in turn and the field's
// policy in the other three seats.
//
// Everything random comes from the arena's seed and the match's index,
// never from what another rotation or match did: hand h of match m is dealt
// from Mix(Mix(seed, m), h), and the engine in seat s samples from its own
// sequence started at Mix(that hand's seed, 1 + s). So the four rotations
// draw the same walls, an engine seat draws the same samples whichever
// player sits beside it, and a match plays the same on any machine, in any
// shard, on any number of threads.
#pragma once

#include <array>
#include <cstdint>

#include "engine/hand_shape_tables.h"
#include "game/game_state.h"
#include "game/rule_settings.h"
#include "records/arena_policy.h"

namespace velmora {
class DiscardEvaluator;
}

namespace velmora::records {

inline constexpr int kRotations = kSeatCount;

struct ArenaHand {
  int32_t winner = 0;  // for a draw, the seat at which play stopped
  int32_t reason = 0;  // discarder seat, kSelfDraw or kExhaustiveDraw
  SeatScores deltas{};
  friend bool operator==(const ArenaHand&, const ArenaHand&) = default;
};

// One playing of the match's eight hands; the challenger sat in the seat
// numbered as the rotation.
struct ArenaRotation {
  std::array<ArenaHand, kHandsPerMatch> hands{};
  SeatScores totals{};
  friend bool operator==(const ArenaRotation&, const ArenaRotation&) = default;
};

struct ArenaMatch {
  int32_t index = 0;
  std::array<ArenaRotation, kRotations> rotations{};
  friend bool operator==(const ArenaMatch&, const ArenaMatch&) = default;
};

struct ArenaSetup {
  ArenaPolicy challenger;
  ArenaPolicy field;
  RuleSettings rules = kDefaultRuleSettings;
  uint64_t seed = 0;
};

// The seed hand `hand` (1..8) of match `match` is dealt from.
uint64_t ArenaHandSeed(uint64_t seed, int32_t match, int32_t hand);

// Plays match `index` on an evaluator whose sample blocks hold the larger
// of the two policies' samples. Throws std::logic_error if the flow ever
// stops without a question for seat 0 (a fault, not an outcome).
ArenaMatch PlayArenaMatch(const ArenaSetup& setup, int32_t index, const HandShapeTables& tables,
                          DiscardEvaluator& evaluator);

}  // namespace velmora::records
