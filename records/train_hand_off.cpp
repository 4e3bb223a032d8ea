/*
 * Sorts the tiles of the table before a decision into the seat's hand and the dead tiles, then
 * turns both into the words of a command line. Both lists must be complete before the position is
 * formatted from them. The option words depend on the rules, and the position goes in after them.
 */
#include "records/train_hand_off.h"

#include "engine/hand_notation.h"
#include "game/seat_view_text.h"

namespace velmora::records {

namespace {

// The kinds a missing-group rule leaves out of the wall: every honour but
// the wild kind (which keeps its four), or all the dots.
std::vector<TileCode> MissingKinds(const RuleSettings& rules) {
  // With WildTile 10 six honour kinds come back, and with a wild tile outside the list all seven.
  // Under any other rule the result is empty and adds no dead tiles.
  std::vector<TileCode> kinds;
  if (rules.MissingGroupRule == kMissingHonors) {
    for (TileCode k : {10, 20, 30, 31, 32, 33, 34})
      if (k != rules.WildTile) kinds.push_back(k);
  } else if (rules.MissingGroupRule == kMissingDots) {
    for (TileCode k = 1; k <= 9; ++k) kinds.push_back(k);
  }
  return kinds;
}

}  // namespace

TrainHandOff HandOffToTrain(const GameState& before, const ReviewedDecision& decision, int seat,
                            const SeatView* view) {
  TrainHandOff handOff;
  handOff.hand = decision.tileList;
  if (decision.onDiscard()) handOff.hand.push_back(decision.claimedTile);
  for (int s = 0; s < kSeatCount; ++s) {
    const SeatRecord& record = before.seats[s];
    // Unused meld slots hold kNoTile. A kong of the seat's own puts slots 0 to 2 in the hand and
    // slot 3 among the dead, so eleven concealed tiles and one kong make 11 + 3 = 14.
    for (int m = 0; m < record.meldCount; ++m)
      for (int j = 0; j < 4; ++j)
        if (record.melds[m][j] != kNoTile) (s == seat && j < 3 ? handOff.hand : handOff.dead).push_back(record.melds[m][j]);
    for (int i = 0; i < record.discardCount; ++i) handOff.dead.push_back(record.discards[i]);
  }
  for (TileCode k : MissingKinds(before.rules))
    for (int copy = 0; copy < kCopiesPerKind; ++copy) handOff.dead.push_back(k);
  handOff.rules = before.rules.Switches();
  handOff.position = FormatTiles(handOff.hand) + "|" + FormatTiles(handOff.dead);
  if (handOff.rules.ChowAllowed) handOff.words.push_back("--chow");
  if (!handOff.rules.DiscardWinAllowed) handOff.words.push_back("--no-discard-win");
  // Any other wild tile adds no words.
  if (handOff.rules.WildTile == kRedDragon || handOff.rules.WildTile == kWhiteDragon) {
    handOff.words.push_back("--wild");
    handOff.words.push_back(WildName(handOff.rules.WildTile));
  }
  if (view && decision.kind == ReviewedKind::Discard) {
    handOff.words.push_back("--view");
    handOff.words.push_back(SeatViewText(*view));
  }
  handOff.words.push_back(handOff.position);
  return handOff;
}

}  // namespace velmora::records
