#include "players/novice_player.h"

#include "game/base_discard_weights.h"
#include "players/baseline_player.h"
#include "game/claim_resolution.h"
#include "game/wall_dealing.h"

namespace velmora {

namespace {

// The copies the novice counts as gone: only those the rules leave out.
std::array<int8_t, 35> RulesOutOfPlay(const RuleSettings& rules) {
  const TileCounts inWall = WallKindCounts(rules);
  std::array<int8_t, 35> out{};
  for (TileCode k = 1; k <= kKindCount; ++k) out[k] = static_cast<int8_t>(kCopiesPerKind - inWall[k]);
  return out;
}

ClaimDecision NoviceClaim(const SeatView& view, TileCode t, const ClaimChoice* options, int count) {
  std::array<int8_t, 35> outOfPlay = RulesOutOfPlay(view.rules());
  // The claimed tile itself moves into the meld: that much it does see.
  ++outOfPlay[t];
  return ChooseBaselineClaim(view.OwnCounts(), t, options, count, view.rules().WildTile, outOfPlay,
                             BaseDiscardWeights);
}

}  // namespace

TileCode NovicePlayer::ChooseDiscard(const SeatView& view) {
  return ChooseBaselineDiscard(view.OwnCounts(), view.rules().WildTile, RulesOutOfPlay(view.rules()),
                               BaseDiscardWeights)
      .tile;
}

ClaimDecision NovicePlayer::DecideNextSeatClaim(const SeatView& view, int, TileCode t, int32_t options) {
  // A beginner watches for pairs to pung and lets the runs a chow would make
  // go by.
  ClaimChoice choices[4];
  return NoviceClaim(view, t, choices, NextSeatClaimChoices(options & kPungOption, choices));
}

ClaimDecision NovicePlayer::DecideFarClaim(const SeatView& view, int, TileCode t) {
  const ClaimChoice pung = ClaimChoice::Pung;
  return KongForThrownBackPung(NoviceClaim(view, t, &pung, 1), t);
}

}  // namespace velmora
