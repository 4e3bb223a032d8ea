// The engine as a seat player: Monte-Carlo judgement of the seat's hand on
// rows shuffled from the tiles its seat cannot see (sampling.h,
// discard_evaluation.h, claim_decisions.h).
#pragma once

#include <array>
#include <memory>

#include "game/engine_level.h"
#include "game/flow_context.h"
#include "game/seat_player.h"
#include "players/discard_evaluation.h"

namespace velmora {

// Judges at `level` (a reference: whoever seats it may change the level
// between matches) on the evaluator it is given. Each decision samples with
// the next seed of its seed source, so that the arena can give every seat
// the same seeds whoever sits beside it.
class EngineSeatPlayer : public SeatPlayer {
 public:
  EngineSeatPlayer(DiscardEvaluator& evaluator, const EngineLevel& level, SeedSource seeds)
      : evaluator_(evaluator), level_(level), seeds_(std::move(seeds)) {}
  void SetSeeds(SeedSource seeds) override { seeds_ = std::move(seeds); }
  bool Evaluates() const override { return true; }

  TileCode ChooseDiscard(const SeatView& view) override;
  ClaimDecision DecideNextSeatClaim(const SeatView& view, int discarder, TileCode t, int32_t options) override;
  ClaimDecision DecideFarClaim(const SeatView& view, int discarder, TileCode t) override;

 private:
  DiscardEvaluator& evaluator_;
  const EngineLevel& level_;
  SeedSource seeds_;
};

// The engine at each seat of a flow nobody was seated at, at the seat's
// level on the flow's state, with the flow's own seeds: how the game has
// always played a seat, seat 0 included when headless play answers its
// prompts (SeatedUserPlayer). Lives as long as the flow and stays where it
// was made: the flow holds its players' addresses.
class EngineSeats {
 public:
  EngineSeats(FlowContext& flow, DiscardEvaluator& evaluator);
  EngineSeats(const EngineSeats&) = delete;
  EngineSeats& operator=(const EngineSeats&) = delete;

 private:
  std::array<std::unique_ptr<EngineSeatPlayer>, kSeatCount> engines_;
};

}  // namespace velmora
