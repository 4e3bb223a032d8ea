// What the suggestion button found, as plain figures for the view to word:
// the discard with why (steps to ready after it, the useful tiles with
// their live copies, its figure beside the runner-up's), the answer to a
// claim question with the figures on both sides, or why there is nothing
// to suggest.
#pragma once

#include <vector>

#include "engine/steps_to_ready.h"
#include "game/seat_decisions.h"

namespace velmora {

enum class AdviceKind {
  Nothing,  // no question open, or nothing the engine would name
  Discard,  // a discard is due
  Claim,    // a claim question: claim (or kong, or win) or pass
};

// Why nothing was suggested.
enum class NoAdviceReason { NoHand, NotYourTurn, OnlyWildTiles };

struct DiscardAdvice {
  TileCode tile = kNoTile;
  int stepsToReady = 0;  // after the discard: 0 ready, 1 one tile from ready...
  std::vector<UsefulTile> useful;  // the kinds whose draw brings it closer, with live copies
  int usefulLive = 0;
  HandJudgement judgement;  // the chosen discard's figures
  // The best other candidate by the same figure (ready value when the
  // choice is ready, else cost); kNoTile when there is none. Its cost may
  // be a lower bound (runnerUpBound): the engine stopped once it could not win.
  TileCode runnerUp = kNoTile;
  HandJudgement runnerUpJudgement;
  bool runnerUpBound = false;
};

struct ClaimAdvice {
  TileCode tile = kNoTile;             // the tile the question is about
  ClaimChoice choice = ClaimChoice::None;  // None: pass
  bool win = false;                    // a win is on offer: always take it
  TileCode discard = kNoTile;          // what to throw after a chow or pung
  HandJudgement without;               // the hand if it passes
  HandJudgement with;                  // the best claim's hand after its discard
  bool judged = false;                 // the figures above are filled
};

struct Advice {
  AdviceKind kind = AdviceKind::Nothing;
  NoAdviceReason reason = NoAdviceReason::NoHand;
  DiscardAdvice discard;
  ClaimAdvice claim;
};

}  // namespace velmora
