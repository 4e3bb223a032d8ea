// Who decides for a seat: one interface for a seat's choices at the table,
// whoever makes them.
//
// The turn loop asks a seat's player after its draw (which tile to throw;
// naming a kind it can kong declares the kong instead) and when another
// seat's discard offers it a claim. Wins are never asked: every player takes
// a win when it can. Three kinds of player sit behind it: the engine at any
// EngineLevel (EngineSeatPlayer, here), the baseline efficiency player
// (baseline_player.h), and the user, whose seat (always East) is asked
// through the prompts and answered by clicks in the window; headless play
// answers those same prompts with any SeatPlayer (SeatAtPrompts,
// headless_play.h), so the user's path is the one exercised there too.
#pragma once

#include <cstdint>

#include "game/claim_decisions.h"
#include "game/flow_context.h"

namespace velmora {

class SeatPlayer {
 public:
  virtual ~SeatPlayer() = default;

  // The seat holds fourteen tiles after its draw and cannot win (or the
  // caller has already taken the win): the tile to throw, never the wild
  // kind; kNoTile only when it holds nothing else.
  virtual TileCode ChooseDiscard(FlowContext& flow, int seat) = 0;

  // `seat` sits right after `discarder` and may chow or pung t (`options`:
  // kChowBelow, kChowAround, kChowAbove, kPungOption bits).
  virtual ClaimDecision DecideNextSeatClaim(FlowContext& flow, int discarder, int seat, TileCode t,
                                            int32_t options) = 0;

  // `seat` sits two or three places after `discarder` and holds at least two
  // copies of t: pung (with its discard), kong, or nothing.
  virtual ClaimDecision DecideFarClaim(FlowContext& flow, int discarder, int seat, TileCode t) = 0;

  // A player that samples takes its seeds from here (the arena gives every
  // seat a sequence of its own each hand); the others ignore them.
  virtual void SetSeeds(SeedSource) {}
  // A player that reads the table as its seat sees it (a SeatView) is given
  // every event of the flow here by whoever seats it; the others ignore them.
  virtual void Observe(const GameEvent&) {}
};

// The engine: Monte-Carlo judgement at the seat's own EngineLevel
// (GameState::seats[seat].level, set by whoever seats it). Each decision
// samples with the next seed of its seed source: the flow's own sequence by
// default (the game, self-play), or one of its own, so that the arena can
// give every seat the same seeds whoever sits beside it.
class EngineSeatPlayer : public SeatPlayer {
 public:
  EngineSeatPlayer() = default;
  explicit EngineSeatPlayer(SeedSource seeds) : seeds_(std::move(seeds)) {}
  void SetSeeds(SeedSource seeds) override { seeds_ = std::move(seeds); }

  TileCode ChooseDiscard(FlowContext& flow, int seat) override;
  ClaimDecision DecideNextSeatClaim(FlowContext& flow, int discarder, int seat, TileCode t,
                                    int32_t options) override;
  ClaimDecision DecideFarClaim(FlowContext& flow, int discarder, int seat, TileCode t) override;

 private:
  uint64_t NextSeed(FlowContext& flow) { return seeds_ ? seeds_() : flow.nextSeed(); }
  SeedSource seeds_;
};

}  // namespace velmora
