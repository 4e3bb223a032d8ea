#include "players/novice_player.h"

#include "game/base_discard_weights.h"
#include "game/baseline_player.h"
#include "game/claim_resolution.h"
#include "game/wall_dealing.h"

namespace velmora {

namespace {

// The copies the novice counts as gone: only those the rules leave out.
std::array<int8_t, 35> RulesOutOfPlay(const GameState& state) {
  const TileCounts inWall = WallKindCounts(state.rules);
  std::array<int8_t, 35> out{};
  for (TileCode k = 1; k <= kKindCount; ++k) out[k] = static_cast<int8_t>(kCopiesPerKind - inWall[k]);
  return out;
}

ClaimDecision NoviceClaim(const FlowContext& flow, int seat, TileCode t, const ClaimChoice* options, int count) {
  const GameState& state = flow.state;
  std::array<int8_t, 35> outOfPlay = RulesOutOfPlay(state);
  // The claimed tile itself moves into the meld: that much it does see.
  ++outOfPlay[t];
  return ChooseBaselineClaim(SeatCounts(state, seat), t, options, count, state.rules.WildTile, outOfPlay,
                             BaseDiscardWeights);
}

}  // namespace

TileCode NovicePlayer::ChooseDiscard(FlowContext& flow, int seat) {
  const GameState& state = flow.state;
  return ChooseBaselineDiscard(SeatCounts(state, seat), state.rules.WildTile, RulesOutOfPlay(state),
                               BaseDiscardWeights)
      .tile;
}

ClaimDecision NovicePlayer::DecideNextSeatClaim(FlowContext& flow, int, int seat, TileCode t, int32_t options) {
  // A beginner watches for pairs to pung and lets the runs a chow would make
  // go by.
  ClaimChoice choices[4];
  return NoviceClaim(flow, seat, t, choices, NextSeatClaimChoices(options & kPungOption, choices));
}

ClaimDecision NovicePlayer::DecideFarClaim(FlowContext& flow, int, int seat, TileCode t) {
  const ClaimChoice pung = ClaimChoice::Pung;
  return KongForThrownBackPung(NoviceClaim(flow, seat, t, &pung, 1), t);
}

}  // namespace velmora
