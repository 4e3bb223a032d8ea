// Who decides for a seat: one interface for a seat's choices at the table,
// whoever makes them.
//
// The table asks every seat the same questions (seat_answers.h); a seat
// answered at once puts them to its player: after its draw, which tile to
// throw (naming a kind it can kong declares the kong instead), and when
// another seat's discard offers it a claim. Wins are never asked: every
// player takes a win when it can. A player answers from the seat's own view
// of the table (SeatView: its own tiles and what is public) and the facts of
// the question, never from the table itself, so nothing it decides can
// depend on a tile its seat cannot see. The players themselves live in
// players/ (the engine, the baseline and the others of its registry); the
// user's seat (always East) answers later, through the window's prompts
// (user_seat_player.h); headless play answers those same prompts with any
// SeatPlayer (SeatAtPrompts, headless_play.h), so the user's path is the one
// exercised there too.
#pragma once

#include <cstdint>

#include "game/flow_context.h"
#include "game/seat_decisions.h"
#include "game/seat_view.h"

namespace velmora {

class SeatPlayer {
 public:
  virtual ~SeatPlayer() = default;

  // The view's seat holds fourteen tiles after its draw and cannot win (or
  // the caller has already taken the win): the tile to throw, never the
  // wild kind; kNoTile only when it holds nothing else.
  virtual TileCode ChooseDiscard(const SeatView& view) = 0;

  // The view's seat sits right after `discarder` and may chow or pung t
  // (`options`: kChowBelow, kChowAround, kChowAbove, kPungOption bits).
  virtual ClaimDecision DecideNextSeatClaim(const SeatView& view, int discarder, TileCode t, int32_t options) = 0;

  // The view's seat sits two or three places after `discarder` and holds at
  // least two copies of t: pung (with its discard), kong, or nothing.
  virtual ClaimDecision DecideFarClaim(const SeatView& view, int discarder, TileCode t) = 0;

  // A player that samples takes its seeds from here (the arena gives every
  // seat a sequence of its own each hand); the others ignore them.
  virtual void SetSeeds(SeedSource) {}
  // Whether its decisions are engine evaluations: the flow then refuses
  // commands while one runs and counts it (see EvaluationScope).
  virtual bool Evaluates() const { return false; }
};

// A seat's questions put to a player through the flow: each is asked with
// the seat's own view, inside an EvaluationScope when the player evaluates.
class SeatQuestions {
 public:
  SeatQuestions(FlowContext& flow, int seat, SeatPlayer& player) : flow_(flow), seat_(seat), player_(player) {}
  TileCode ChooseDiscard();
  ClaimDecision DecideNextSeatClaim(int discarder, TileCode t, int32_t options);
  ClaimDecision DecideFarClaim(int discarder, TileCode t);

 private:
  template <typename Question>
  auto Ask(Question question);
  FlowContext& flow_;
  int seat_;
  SeatPlayer& player_;
};

// The questions for `seat`, put to its player (see FlowContext::players).
// Throws std::logic_error when nobody was seated there.
SeatQuestions PlayerOf(FlowContext& flow, int seat);

}  // namespace velmora
