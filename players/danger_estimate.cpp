/*
 * Chains the opponents' chances in turn order, so that a win goes to the first seat after the
 * thrower whose hand completes.
 */
#include "players/danger_estimate.h"

namespace velmora {

DangerEstimate EstimateDanger(const SeatView& view, TileCode tile, const OpponentDanger& opponent) {
  DangerEstimate estimate;
  if (tile < 1 || tile > kKindCount || !DiscardCanBeWonOn(view)) return estimate;
  double nobodyYet = 1;
  double best = 0;
  for (int step = 1; step < kSeatCount; ++step) {
    const int seat = (view.seat() + step) % kSeatCount;
    const double completes = opponent(DangerFeaturesOf(view, seat, tile));
    // With chances 0.1 and 0.2, the second seat gets 0.9 * 0.2 = 0.18.
    estimate.bySeat[seat] = nobodyYet * completes;
    nobodyYet *= 1 - completes;
    if (estimate.bySeat[seat] > best) best = estimate.bySeat[seat], estimate.seat = seat;
  }
  estimate.probability = 1 - nobodyYet;
  return estimate;
}

}  // namespace velmora
