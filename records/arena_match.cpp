#include "records/arena_match.h"

#include <memory>

#include "engine/random.h"
#include "players/discard_evaluation.h"
#include "game/flow_context.h"
#include "game/hand_outcome.h"
#include "game/hand_results.h"
#include "game/headless_play.h"
#include "game/silent_table_view.h"
#include "players/seated_players.h"

namespace velmora::records {

namespace {

ArenaRotation PlayRotation(const ArenaSetup& setup, int32_t match, int rotation, const HandShapeTables& tables,
                           DiscardEvaluator& evaluator) {
  GameState state;
  state.rules = setup.rules;
  SilentTableView view;
  FlowContext flow(state, view, tables, SeedSequence(0), "");

  SeatedPlayers players(flow, evaluator);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const ArenaPolicy& policy = seat == rotation ? setup.challenger : setup.field;
    players.Seat(seat, *policy.kind, policy.level);
    // The policy's level is final: made from the standard one when parsed.
    state.seats[seat].level = policy.level;
  }
  // Seat 0 answers the user's prompts, as in the game; the others are asked
  // by the turn loop directly.
  SeatAtPrompts east(players.at(0));

  ArenaRotation result;
  flow.events.Subscribe(HandResultListener([&result](const HandResult& hand) {
    result.hands.at(hand.handNumber - 1) = {hand.winner, hand.reason, hand.deltas};
    result.totals = hand.totals;
  }));
  for (int32_t hand = 1; hand <= kHandsPerMatch; ++hand) {
    const uint64_t handSeed = ArenaHandSeed(setup.seed, match, hand);
    // Only the deal draws from the flow's sequence: every seat has its own.
    flow.nextSeed = SeedSequence(handSeed);
    for (int seat = 0; seat < kSeatCount; ++seat)
      players.at(seat).SetSeeds(SeedSequence(Random::Mix(handSeed, 1 + seat)));
    PlayHand(flow, east);
  }
  return result;
}

}  // namespace

// The match is mixed in before the hand. Swapping the two steps would deal different walls, and
// results would no longer match those of earlier runs.
uint64_t ArenaHandSeed(uint64_t seed, int32_t match, int32_t hand) {
  return Random::Mix(Random::Mix(seed, static_cast<uint64_t>(match)), static_cast<uint64_t>(hand));
}

ArenaMatch PlayArenaMatch(const ArenaSetup& setup, int32_t index, const HandShapeTables& tables,
                          DiscardEvaluator& evaluator) {
  ArenaMatch match;
  match.index = index;
  for (int rotation = 0; rotation < kRotations; ++rotation)
    match.rotations[rotation] = PlayRotation(setup, index, rotation, tables, evaluator);
  return match;
}

}  // namespace velmora::records
