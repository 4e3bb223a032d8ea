// How the review judges one decision of a seat against the engine's: the
// engine's own judgements of the position, on one sampling, and the seat's
// move read on the same rows (see hand_review.h for what is reviewed).
//
// Discards and kongs after a draw are the engine's discard choice: it
// declares a kong only of the kind it would otherwise throw, so a kong is
// judged as throwing that kind, and a discard after a kong was on offer says
// whether the engine would have declared it. Claims are the engine's claim
// decision (claim_decisions.h) with its figures: the hand without the claim
// and each claim followed by its best discard. Wins are always the engine's
// choice; passing one costs the hand the seat kept, judged as the engine
// would go on from there.
#pragma once

#include <cstdint>
#include <vector>

#include "players/claim_decisions.h"
#include "players/discard_evaluation.h"
#include "records/hand_review.h"

namespace velmora::records {

// A moment the seat had to decide, kept until the engine has judged it.
struct DecisionPoint {
  ReviewedDecision decision;
  GameState state;  // what the table held when the seat decided
  SeatView view;    // what the seat saw of it, which the engine judges from
  // Claims and wins on a discard: whose discard.
  int discarder = -1;
  // Claims: what the seat could do (chow bits, kPungOption; holding three
  // of the discard, it could kong it too).
  int32_t options = 0;
  ClaimChoice playedClaim = ClaimChoice::None;
  bool tookWin = false;  // wins: taken
  // Passed wins: the decision judged at the same moment on the same rows
  // whose engine figure is how the engine goes on after passing (the discard
  // after an own draw, the claim question of the same discard); -1 when
  // there is none and the win judges it itself.
  int after = -1;
};

// The seat's discard or declared kong against the engine's discard choice.
void JudgeDiscard(DecisionPoint& point, DiscardEvaluator& evaluator, int seat, uint64_t seed);

// A claim question against the engine's claim decision, with its figures.
void JudgeClaim(DecisionPoint& point, DiscardEvaluator& evaluator, int seat, uint64_t seed);

// A win the seat could take. `after` is the judged decision point.after
// names, or null (then a passed win samples and judges the hand it kept).
void JudgeWin(DecisionPoint& point, const ReviewedDecision* after, DiscardEvaluator& evaluator, int seat,
              uint64_t seed);

// Whether claim choice `a` (figures A) is clearly better than `b` (figures
// B) by the thresholds of the level's claim rule (ChooseNextSeatClaim,
// ChooseFarClaim): a claim beats passing when it makes the hand ready, or
// reaches the level's ratio (2x) of a ready hand's value, or costs its gain
// (11 % for the next seat, 7 % for the others) less; passing beats a claim
// by the same margins the other way. Two claims compare as two discards
// do: ready values, then costs, within the discard band's tolerance. A
// played claim lies in the band unless the engine's is clearly better.
bool ClaimClearlyBetter(ClaimChoice a, const HandJudgement& A, ClaimChoice b, const HandJudgement& B,
                        const EngineLevel& level, bool nextSeat);

// The name of a claim choice on discard t: "pass", "pung", "kong", "chow 3-4-5p".
std::string ClaimName(ClaimChoice choice, TileCode t);

}  // namespace velmora::records
