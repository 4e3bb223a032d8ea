/*
 * Plays a seat by shape alone: the number of steps to ready, then the live useful tiles. The
 * seat's methods turn a SeatView into counts, out-of-play tiles and discard weights, and hand
 * these to free functions that need no view. Claims rest on the discard search, since a claim is
 * judged by the hand left after its best throw. No state is kept between calls.
 */
#include "players/baseline_player.h"

#include "engine/steps_to_ready.h"
#include "game/claim_resolution.h"
#include "players/claim_decisions.h"
#include "players/sampling.h"
#include "game/wall_dealing.h"

namespace velmora {

namespace {

struct ClaimOption {
  ClaimChoice choice;
  BaselineDiscard discard;
};

ClaimDecision BestClaim(const SeatView& view, TileCode t, const ClaimChoice* options, int count) {
  return ChooseBaselineClaim(view.OwnCounts(), t, options, count, view.rules().WildTile, TilesOutOfPlay(view),
                             SeatDiscardWeights(view));
}

}  // namespace

// Visible() takes in the seat's own hand, so that is subtracted again. With all 4 copies in the
// wall, 3 visible and 1 of them its own, 4 - 4 + 3 - 1 = 2 are out of play. Entry 0 stays zero.
std::array<int8_t, 35> TilesOutOfPlay(const SeatView& view) {
  const TileCounts inWall = WallKindCounts(view.rules());
  const TileCounts visible = view.Visible();
  const TileCounts& own = view.ownTiles();
  std::array<int8_t, 35> out{};
  for (TileCode k = 1; k <= kKindCount; ++k)
    out[k] = static_cast<int8_t>(kCopiesPerKind - inWall[k] + visible[k] - own[k]);
  return out;
}

BaselineShape ShapeOf(const TileCounts& counts, WildTile wild, const std::array<int8_t, 35>& outOfPlay) {
  BaselineShape shape;
  shape.steps = StepsToReady(counts, wild);
  for (const UsefulTile& useful : UsefulTiles(counts, wild, outOfPlay)) shape.live += useful.live;
  return shape;
}

// Between options, live tiles can break a tie in steps, and a full tie keeps the earlier option.
ClaimDecision ChooseBaselineClaim(const TileCounts& counts, TileCode t, const ClaimChoice* options, int count,
                                  WildTile wild, const std::array<int8_t, 35>& outOfPlay,
                                  const DiscardWeightTable& weights) {
  const BaselineShape none = ShapeOf(counts, wild, outOfPlay);
  // t is still on its discarder's row, so already counted out of play.
  bool found = false;
  ClaimOption best{};
  for (int i = 0; i < count; ++i) {
    const BaselineDiscard after = ChooseBaselineDiscard(CountsAfterClaim(counts, t, options[i], false), wild, outOfPlay, weights);
    // No tile left to throw but wild ones, so the claim cannot be completed.
    if (after.tile == kNoTile) continue;
    if (!found || after.shape.BetterThan(best.discard.shape)) best = {options[i], after}, found = true;
  }
  // Against not claiming, steps alone count: from 2 steps, a claim that leaves 2 is refused
  // however many live tiles it adds, and one that leaves 1 is taken.
  if (!found || best.discard.shape.steps >= none.steps) return {};
  return {best.choice, best.discard.tile};
}

// Tries each kind held by removing one copy, measuring the 13 - 3m hand left, and putting the copy
// back, so every trial starts from the same counts.
BaselineDiscard ChooseBaselineDiscard(const TileCounts& counts, WildTile wild,
                                      const std::array<int8_t, 35>& outOfPlay, const DiscardWeightTable& weights) {
  BaselineDiscard best;
  TileCounts after = counts;
  std::array<int8_t, 35> gone = outOfPlay;
  for (TileCode k = 1; k <= kKindCount; ++k) {
    if (counts[k] == 0 || k == wild) continue;
    --after[k];
    ++gone[k];  // the discard itself is out of play once thrown
    const BaselineShape shape = ShapeOf(after, wild, gone);
    ++after[k];
    --gone[k];
    // Kinds are tried in increasing order, so equal shapes and weights keep
    // the lower kind.
    if (best.tile == kNoTile || shape.BetterThan(best.shape) ||
        (!best.shape.BetterThan(shape) && weights[k] > weights[best.tile]))
      best = {k, shape};
  }
  return best;
}

ClaimDecision KongForThrownBackPung(const ClaimDecision& decision, TileCode t) {
  // Holding three, the pung that would throw the fourth copy straight back
  // is a kong: the same melds, and a replacement tile besides.
  if (decision.choice == ClaimChoice::Pung && decision.discard == t) return {ClaimChoice::Kong, kNoTile};
  return decision;
}

int NextSeatClaimChoices(int32_t options, ClaimChoice* choices) {
  int count = 0;
  if (options & kChowBelow) choices[count++] = ClaimChoice::ChowBelow;
  if (options & kChowAround) choices[count++] = ClaimChoice::ChowAround;
  if (options & kChowAbove) choices[count++] = ClaimChoice::ChowAbove;
  if (options & kPungOption) choices[count++] = ClaimChoice::Pung;
  return count;
}

TileCode BaselineSeatPlayer::ChooseDiscard(const SeatView& view) {
  return ChooseBaselineDiscard(view.OwnCounts(), view.rules().WildTile, TilesOutOfPlay(view), SeatDiscardWeights(view))
      .tile;
}

// With no option bit set the count is 0, and ChooseBaselineClaim then answers with no claim.
ClaimDecision BaselineSeatPlayer::DecideNextSeatClaim(const SeatView& view, int, TileCode t, int32_t options) {
  ClaimChoice choices[4];
  return BestClaim(view, t, choices, NextSeatClaimChoices(options, choices));
}

ClaimDecision BaselineSeatPlayer::DecideFarClaim(const SeatView& view, int, TileCode t) {
  const ClaimChoice pung = ClaimChoice::Pung;
  return KongForThrownBackPung(BestClaim(view, t, &pung, 1), t);
}

}  // namespace velmora
