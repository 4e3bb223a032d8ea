// 高手: tile efficiency that looks one draw further, value where the house
// rules pay for it, and defence from the learned danger model.
//
// Efficiency: among the discards that leave the fewest steps to ready, the
// one whose useful draws, each followed by the best discard after it, leave
// the most live useful tiles (a two-ply tie-break over the baseline's
// shape); then the baseline's own order (more live useful tiles, the seat's
// discard weights, the lower kind).
//
// Value: under the flush rule a hand with at most three tiles off one suit
// and the honours throws those first (any of them within one step of the
// fastest discard) and claims nothing off the suit; under the all-pungs
// rule a hand of pairs and pungs no longer chows. Otherwise it claims as
// the baseline does, by steps. (Handing such hands to the engine, whose
// playouts count what a hand pays, made a decision take seconds.)
//
// Defence: it asks the danger model, from the seat's view, for each
// candidate. When the hand is far from ready and the chosen tile is likely
// to deal in, it folds: it throws the safest tile it holds. Otherwise, among the discards nearly as
// good by efficiency, it takes a clearly safer one.
#pragma once

#include <vector>

#include "players/baseline_player.h"
#include "game/seat_player.h"
#include "game/seat_view.h"

namespace velmora {

struct ExpertSettings {
  // Fold when the hand after the discard is at least this many steps from
  // ready and the chosen tile deals in at least this often.
  int foldSteps = 2;
  double foldDanger = 0.06;
  // A near-equal discard: the same steps, and a look-ahead within this
  // share of the best; taken when it deals in less by at least the margin.
  double nearShare = 0.15;
  double saferMargin = 0.01;
};

// One discard the expert considers, from a hand of 14 - 3m tiles.
struct ExpertCandidate {
  TileCode tile = kNoTile;
  BaselineShape shape;  // of the hand left
  // Sum over the useful draws of live copies x the live useful tiles left
  // after the best discard that follows (the shape's live when ready).
  int lookAhead = 0;
  double danger = 0;
};

// Every non-wild kind held, in the expert's efficiency order (best first);
// the look-ahead is worked out only for the candidates with the fewest
// steps (the others keep 0). Empty when the hand holds only wild tiles.
std::vector<ExpertCandidate> ExpertCandidates(const TileCounts& counts, WildTile wild,
                                              const std::array<int8_t, 35>& outOfPlay,
                                              const DiscardWeightTable& weights);

// The index of the candidate to throw, given each one's danger: the first
// (best by efficiency) unless the settings' defence says otherwise.
int ChooseExpertCandidate(const std::vector<ExpertCandidate>& candidates, const ExpertSettings& settings);

// What a hand of `seat` plays for besides speed, under the house rules:
// a flush in suit flushSuit (0 dots, 1 bamboo, 2 characters; -1 none) when
// the flush rule is on, no meld is off that suit and the honours, and at
// most three tiles are; all pungs when that rule is on, every meld is a
// pung and the melds and the pairs held (pungs counted) make five.
struct ValuePlan {
  int flushSuit = -1;
  bool allPungs = false;
};
ValuePlan ValuePlanOf(const SeatView& view);

class ExpertPlayer : public SeatPlayer {
 public:
  explicit ExpertPlayer(ExpertSettings settings = {});

  TileCode ChooseDiscard(const SeatView& view) override;
  ClaimDecision DecideNextSeatClaim(const SeatView& view, int discarder, TileCode t, int32_t options) override;
  ClaimDecision DecideFarClaim(const SeatView& view, int discarder, TileCode t) override;

 private:
  ExpertSettings settings_;
  BaselineSeatPlayer baseline_;
};

}  // namespace velmora
