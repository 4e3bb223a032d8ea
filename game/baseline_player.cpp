/*
 * Plays a seat by one-discard look-ahead on steps to ready, without playouts. TilesOutOfPlay
 * counts the copies the table shows as gone, ShapeOf scores a hand by steps and live useful tiles,
 * and ChooseBaselineDiscard tries the throwable kinds on that score. Claims reuse this search: an
 * option is applied to a copy of the hand, its best discard found, and the result compared with
 * the hand left unclaimed.
 */
#include "game/baseline_player.h"

#include "engine/steps_to_ready.h"
#include "game/claim_resolution.h"
#include "game/wall_dealing.h"

namespace velmora {

namespace {

// The hand after a chow or pung of t, before its discard.
TileCounts AfterClaim(TileCounts counts, TileCode t, ClaimChoice choice) {
  // Only the claimant's own tiles leave the hand; t goes straight to the meld. For t = 5,
  // ChowBelow uses 3 and 4, ChowAround 4 and 6, ChowAbove 6 and 7.
  switch (choice) {
    case ClaimChoice::ChowBelow: --counts[t - 2], --counts[t - 1]; break;
    case ClaimChoice::ChowAround: --counts[t - 1], --counts[t + 1]; break;
    case ClaimChoice::ChowAbove: --counts[t + 1], --counts[t + 2]; break;
    default: counts[t] -= 2; break;
  }
  // Slot 0 is no tile kind; it goes up by one for the meld just made.
  counts[0] += 1;
  return counts;
}

struct ClaimOption {
  ClaimChoice choice;
  BaselineDiscard discard;
};

ClaimDecision BestClaim(const FlowContext& flow, int seat, TileCode t, const ClaimChoice* options, int count) {
  const GameState& state = flow.state;
  return ChooseBaselineClaim(SeatCounts(state, seat), t, options, count, state.rules.WildTile, TilesOutOfPlay(state),
                             state.seats[seat].DiscardWeights);
}

}  // namespace

// Concealed tiles are not counted, not even the asking seat's own: the searches get that hand
// separately as counts.
std::array<int8_t, 35> TilesOutOfPlay(const GameState& state) {
  const TileCounts inWall = WallKindCounts(state.rules);
  std::array<int8_t, 35> out{};
  // A kind the rules leave out of the wall starts at kCopiesPerKind, so no copy of it passes as
  // live.
  for (TileCode k = 1; k <= kKindCount; ++k) out[k] = static_cast<int8_t>(kCopiesPerKind - inWall[k]);
  for (const SeatRecord& record : state.seats) {
    for (const MeldRecord& meld : record.melds)
      for (TileCode k : meld)
        if (k != kNoTile) ++out[k];
    for (int i = 0; i < record.discardCount; ++i) ++out[record.discards[i]];
  }
  return out;
}

BaselineShape ShapeOf(const TileCounts& counts, WildTile wild, const std::array<int8_t, 35>& outOfPlay) {
  BaselineShape shape;
  shape.steps = StepsToReady(counts, wild);
  for (const UsefulTile& useful : UsefulTiles(counts, wild, outOfPlay)) shape.live += useful.live;
  return shape;
}

ClaimDecision ChooseBaselineClaim(const TileCounts& counts, TileCode t, const ClaimChoice* options, int count,
                                  WildTile wild, const std::array<int8_t, 35>& outOfPlay,
                                  const DiscardWeightTable& weights) {
  const BaselineShape none = ShapeOf(counts, wild, outOfPlay);
  // t is still on its discarder's row, so already counted out of play.
  bool found = false;
  ClaimOption best{};
  for (int i = 0; i < count; ++i) {
    const BaselineDiscard after = ChooseBaselineDiscard(AfterClaim(counts, t, options[i]), wild, outOfPlay, weights);
    // Only wild tiles would be left to throw, so the option is dropped.
    if (after.tile == kNoTile) continue;
    if (!found || after.shape.BetterThan(best.discard.shape)) best = {options[i], after}, found = true;
  }
  // A claim must lower the steps: from 2 steps, an option that also leaves 2 is refused even with
  // more live tiles, while one that leaves 1 is taken.
  if (!found || best.discard.shape.steps >= none.steps) return {};
  return {best.choice, best.discard.tile};
}

BaselineDiscard ChooseBaselineDiscard(const TileCounts& counts, WildTile wild,
                                      const std::array<int8_t, 35>& outOfPlay, const DiscardWeightTable& weights) {
  BaselineDiscard best;
  TileCounts after = counts;
  std::array<int8_t, 35> gone = outOfPlay;
  for (TileCode k = 1; k <= kKindCount; ++k) {
    if (counts[k] == 0 || k == wild) continue;
    // Both arrays are changed in place and restored after scoring, so the next kind is judged from
    // the same starting hand.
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

// With three copies of 5 held, the pung leaves 3 - 2 = 1 that the search may throw; with two held
// it leaves none, so a discard equal to t proves the third copy.
ClaimDecision KongForThrownBackPung(const ClaimDecision& decision, TileCode t) {
  // Holding three, the pung that would throw the fourth copy straight back
  // is a kong: the same melds, and a replacement tile besides.
  if (decision.choice == ClaimChoice::Pung && decision.discard == t) return {ClaimChoice::Kong, kNoTile};
  return decision;
}

// `choices` needs room for four. Their order settles ties, as ChooseBaselineClaim keeps the
// earlier option unless a later one is better.
int NextSeatClaimChoices(int32_t options, ClaimChoice* choices) {
  int count = 0;
  if (options & kChowBelow) choices[count++] = ClaimChoice::ChowBelow;
  if (options & kChowAround) choices[count++] = ClaimChoice::ChowAround;
  if (options & kChowAbove) choices[count++] = ClaimChoice::ChowAbove;
  if (options & kPungOption) choices[count++] = ClaimChoice::Pung;
  return count;
}

TileCode BaselineSeatPlayer::ChooseDiscard(FlowContext& flow, int seat) {
  const GameState& state = flow.state;
  return ChooseBaselineDiscard(SeatCounts(state, seat), state.rules.WildTile, TilesOutOfPlay(state),
                               state.seats[seat].DiscardWeights)
      .tile;
}

ClaimDecision BaselineSeatPlayer::DecideNextSeatClaim(FlowContext& flow, int, int seat, TileCode t,
                                                      int32_t options) {
  ClaimChoice choices[4];
  return BestClaim(flow, seat, t, choices, NextSeatClaimChoices(options, choices));
}

ClaimDecision BaselineSeatPlayer::DecideFarClaim(FlowContext& flow, int, int seat, TileCode t) {
  const ClaimChoice pung = ClaimChoice::Pung;
  return KongForThrownBackPung(BestClaim(flow, seat, t, &pung, 1), t);
}

}  // namespace velmora
