/*
 * Answers both questions from the seat's concealed counts and its meld records, and leaves the
 * state unchanged.
 */
#include "game/own_kongs.h"

#include "game/flow_context.h"

namespace velmora {

bool CanDeclareKong(const GameState& state, int seat, TileCode kind) {
  if (kind == kNoTile || CopiesInHand(state, seat, kind) == 0) return false;
  const SeatRecord& record = state.seats[seat];
  // Empty slots are walked too, hence the kNoTile test. Equal first tiles rule out a chow, and an
  // empty fourth place tells a pung from a kong.
  for (const MeldRecord& meld : record.melds)
    if (meld[0] != kNoTile && meld[0] == meld[1] && meld[2] == kind && meld[3] == kNoTile) return true;
  return CopiesInHand(state, seat, kind) == kCopiesPerKind && record.meldCount < 4;
}

TileCode UserKongCandidate(const GameState& state) {
  const SeatRecord& user = state.seats[kUserSeat];
  const TileCounts counts = SeatCounts(state, kUserSeat);
  TileCode candidate = kNoTile;
  for (TileCode k = 1; k <= kKindCount && candidate == kNoTile; ++k)
    if (counts[k] == kCopiesPerKind) candidate = k;
  // Runs after the concealed search so that a match replaces its result: four of kind 5 and a pung
  // of 12 with one 12 in hand give 12.
  for (int m = 0; m < user.meldCount; ++m) {
    const MeldRecord& meld = user.melds[m];
    // A kong record has no copy left in hand, so only a pung can match.
    if (meld[0] == meld[1] && counts[meld[0]] > 0) candidate = meld[0];
  }
  return candidate;
}

}  // namespace velmora
