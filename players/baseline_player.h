// The baseline: a plain tile-efficiency player, the fixed yardstick the
// arena measures the engine against.
//
// It looks only at its own hand and the tiles in sight, never plays a
// playout, and decides at once: it throws the tile that leaves the fewest
// steps to ready, ties broken by the most live useful tiles (copies still
// unseen of the kinds that would bring it closer), then by the seat's own
// discard weights, as the engine breaks its ties (the kind the table has
// made safest), then the lower kind. It claims when the claim, with its best
// discard after it, leaves fewer steps to ready than the hand without it;
// like every seat it takes each win it can.
#pragma once

#include <array>

#include "game/base_discard_weights.h"
#include "game/seat_player.h"

namespace velmora {

// How good a concealed hand of 13 - 3m tiles is to the baseline: fewer
// steps first, then more live useful tiles.
struct BaselineShape {
  int steps = 0;
  int live = 0;
  // Strictly better by the baseline's order.
  bool BetterThan(const BaselineShape& other) const {
    return steps != other.steps ? steps < other.steps : live > other.live;
  }
};

// Copies of each kind known to be gone besides the seat's own concealed
// hand: every meld and discard on the table, and the copies the rules leave
// out of the wall.
std::array<int8_t, 35> TilesOutOfPlay(const SeatView& view);

// The shape of a 13 - 3m hand; `outOfPlay` as TilesOutOfPlay gives it.
BaselineShape ShapeOf(const TileCounts& counts, WildTile wild, const std::array<int8_t, 35>& outOfPlay);

// The baseline's discard from a hand of 14 - 3m tiles, with the shape it
// leaves; kNoTile when the hand holds nothing but wild tiles.
struct BaselineDiscard {
  TileCode tile = kNoTile;
  BaselineShape shape;
};
BaselineDiscard ChooseBaselineDiscard(const TileCounts& counts, WildTile wild,
                                      const std::array<int8_t, 35>& outOfPlay, const DiscardWeightTable& weights);

// The baseline's claim among `options` (in the order given) of t, offered
// to a hand of 13 - 3m tiles (`counts`): the one whose best discard leaves
// the best shape, when that leaves fewer steps than not claiming; none
// otherwise. The claimed tile must already be counted in `outOfPlay` (it
// lies on its discarder's row, and then moves into the claimant's meld).
ClaimDecision ChooseBaselineClaim(const TileCounts& counts, TileCode t, const ClaimChoice* options, int count,
                                  WildTile wild, const std::array<int8_t, 35>& outOfPlay,
                                  const DiscardWeightTable& weights);

// A far seat's pung of t that would throw t straight back (it held three)
// becomes the kong of t; any other decision stays as it is.
ClaimDecision KongForThrownBackPung(const ClaimDecision& decision, TileCode t);

// The claims a next seat's `options` bits (kChowBelow, kChowAround,
// kChowAbove, kPungOption) allow, in that order, into `choices` (room for
// four); returns how many.
int NextSeatClaimChoices(int32_t options, ClaimChoice* choices);

class BaselineSeatPlayer : public SeatPlayer {
 public:
  TileCode ChooseDiscard(const SeatView& view) override;
  ClaimDecision DecideNextSeatClaim(const SeatView& view, int discarder, TileCode t, int32_t options) override;
  ClaimDecision DecideFarClaim(const SeatView& view, int discarder, TileCode t) override;
};

}  // namespace velmora
