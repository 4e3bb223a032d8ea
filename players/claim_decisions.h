// Whether an engine seat claims another seat's discard.
//
// Wins are never a question (an engine seat always takes one). The next seat
// may chow or pung; a seat two or three places on may pung or kong. Each
// decision samples once and judges, on those same rows, the hand without the
// claim and the hand after each possible claim followed by its best discard;
// it claims only when that is clearly better by the seat's level.
#pragma once

#include <cstdint>

#include "game/seat_decisions.h"
#include "players/discard_evaluation.h"
#include "game/game_state.h"

namespace velmora {

// One claim judged: the claim, the discard its best hand throws, and that
// hand's figures.
struct ClaimTrial {
  ClaimChoice choice = ClaimChoice::None;
  TileCode discard = kNoTile;
  HandJudgement judgement;
};

// What a claim decision judged, all on the rows of one sampling: the hand
// without the claim and each claim tried (in the order chow below, around,
// above, pung; a far seat tries only the pung). The review reads these to
// give a claim the same figures the choice was made on.
struct ClaimJudgements {
  HandJudgement none;
  ClaimTrial trials[4];
  int count = 0;
};

// The claimant's counts (`counts`, its own hand in the engine's form) after
// the claim, the meld set aside, before its discard: what a trial's
// EvaluateDiscards starts from. `setFlags` marks the meld in the meld word,
// as the next seat's trials do.
TileCounts CountsAfterClaim(TileCounts counts, TileCode t, ClaimChoice choice, bool setFlags);

// The next seat's rule over judged options (in the order chow below, around,
// above, pung): ready values first, then cost against the no-claim hand.
ClaimDecision ChooseNextSeatClaim(const HandJudgement& none, const ClaimTrial* trials, int count,
                                  TileCode t, const EngineLevel& level);
// A seat two or three places on, over its judged pung.
ClaimDecision ChooseFarClaim(const HandJudgement& none, const ClaimTrial& pung, TileCode t,
                             const EngineLevel& level);

// The sampling and judging of DecideNextSeatClaim and DecideFarClaim, which
// choose over exactly these figures: `input` is the claimant's (SampleUnseen
// completes it), `own` its hand in the engine's form. `count` is 0 when
// `options` holds no claim (the no-claim hand is judged all the same).
ClaimJudgements JudgeNextSeatClaims(DecisionInput& input, const TileCounts& own, TileCode t, int32_t options,
                                    DiscardEvaluator& evaluator, uint64_t seed);
ClaimJudgements JudgeFarClaim(DecisionInput& input, const TileCounts& own, TileCode t, DiscardEvaluator& evaluator,
                              uint64_t seed);

// The claimant sits right after the discarder; `options` holds kChowBelow,
// kChowAround, kChowAbove and kPungOption bits for the discarded tile t.
ClaimDecision DecideNextSeatClaim(DecisionInput& input, const TileCounts& own, TileCode t, int32_t options,
                                  DiscardEvaluator& evaluator, uint64_t seed);

// The claimant sits two or three places after the discarder and holds at
// least two copies of t.
ClaimDecision DecideFarClaim(DecisionInput& input, const TileCounts& own, TileCode t, DiscardEvaluator& evaluator,
                             uint64_t seed);

}  // namespace velmora
