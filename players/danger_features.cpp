/*
 * Reduces a seat's view of one opponent and one tile to small whole numbers, and packs them into a
 * single cell key and back. Each value must stay below its entry in kDangerFeatureSizes, which is
 * why the counts are capped or banded before they are stored. Two further helpers tell whether a
 * throw can be won on at all and which kinds may be thrown.
 */
#include "players/danger_features.h"

#include <algorithm>

namespace velmora {

// Indexed by DangerFeature, so the names must keep the order of the enum.
const std::array<const char*, kDangerFeatureCount> kDangerFeatureNames = {
    "tile-class", "unseen", "passed", "thrown-before", "suji", "melds", "meld-suit",
    "tsumogiri",  "last-discard", "near-last", "turn", "wall-left", "wild", "chow"};

namespace {

// Ranks fold around 5: rank 7 is 3 from its edge and gives class 4, the same as rank 3.
int TileClass(TileCode tile) {
  if (!IsSuited(tile)) return tile >= kEastWind ? 0 : 1;
  const int rank = RankOf(tile);
  const int fromEdge = std::min(rank, 10 - rank);  // 1 for 1 and 9 ... 5 for 5
  return std::min(fromEdge, 4) + 1;
}

int LastDiscardClass(TileCode tile) {
  if (tile == kNoTile) return 0;
  if (!IsSuited(tile)) return 1;
  return RankOf(tile) == 1 || RankOf(tile) == 9 ? 2 : 3;
}

int TurnBand(int discards) { return std::min(discards / 3, 4); }

// The suited group of a meld, -1 for honours.
int MeldGroup(const ViewMeld& meld) { return IsSuited(meld.tiles[0]) ? meld.tiles[0] / 10 : -1; }

}  // namespace

DangerFeatures DangerFeaturesOf(const SeatView& view, int opponent, TileCode tile) {
  DangerFeatures f{};
  const ViewSeat& them = view.Seat(opponent);
  const TileCounts unseen = view.Unseen();

  f[kTileClassFeature] = static_cast<uint8_t>(TileClass(tile));
  f[kUnseenFeature] = static_cast<uint8_t>(std::min(unseen[tile], 3));

  // Its hand has not changed since its last discard (a claim or a kong is
  // always followed by one), and every seat takes a win it can: a tile
  // thrown since then is not among its waits.
  int lastOrder = -1;
  TileCode last = kNoTile;
  if (them.discardCount > 0) {
    lastOrder = them.discards[them.discardCount - 1].order;
    last = them.discards[them.discardCount - 1].tile;
  }
  bool passed = false;
  for (int s = 0; s < kSeatCount && !passed; ++s) {
    if (s == opponent) continue;
    const ViewSeat& row = view.Seat(s);
    // Walks back from the newest discard and stops at the first one no later than the opponent's
    // last. With no discard by the opponent, lastOrder is -1 and whole rows are searched.
    for (int i = row.discardCount - 1; i >= 0 && row.discards[i].order > lastOrder; --i)
      if (row.discards[i].tile == tile) passed = true;
  }
  f[kPassedFeature] = passed;

  bool thrown = false;
  std::array<bool, 35> onRow{};
  for (int i = 0; i < them.discardCount; ++i) {
    onRow[them.discards[i].tile] = true;
    thrown = thrown || them.discards[i].tile == tile;
  }
  f[kThrownBeforeFeature] = thrown;

  if (IsSuited(tile)) {
    const int rank = RankOf(tile);
    const bool below = rank > 3 && onRow[tile - 3];
    // The rank tests keep tile - 3 and tile + 3 inside the suit. Rank 5 has two sides, so one
    // covered gives 1; rank 2 has only the side above, so covering it gives 2.
    const bool above = rank < 7 && onRow[tile + 3];
    const int sides = (rank > 3) + (rank < 7);
    const int covered = below + above;
    f[kSujiFeature] = static_cast<uint8_t>(covered == 0 ? 0 : covered == sides ? 2 : 1);
  }

  f[kMeldsFeature] = static_cast<uint8_t>(std::min(them.meldCount, 4));
  int group = -2;  // -2 none seen yet, -3 mixed
  for (int i = 0; i < them.meldCount; ++i) {
    const int g = MeldGroup(them.melds[i]);
    if (g < 0) continue;
    // Once mixed, the group stays -3, because no later suit can equal it.
    group = group == -2 || group == g ? g : -3;
  }
  if (group >= 0 && IsSuited(tile)) f[kMeldSuitFeature] = tile / 10 == group ? 1 : 2;

  int run = 0;
  for (int i = them.discardCount - 1; i >= 0 && them.discards[i].fromDraw && run < 3; --i) ++run;
  f[kTsumogiriFeature] = static_cast<uint8_t>(run);
  f[kLastDiscardFeature] = static_cast<uint8_t>(LastDiscardClass(last));
  f[kNearLastFeature] = IsSuited(tile) && IsSuited(last) && tile / 10 == last / 10 &&
                        std::abs(RankOf(tile) - RankOf(last)) <= 2;
  f[kTurnFeature] = static_cast<uint8_t>(TurnBand(them.discardCount));
  // Bands of 20 tiles, capped at 79: 45 left gives 3 - 2 = 1, and 10 left gives 3.
  f[kWallLeftFeature] = static_cast<uint8_t>(3 - std::min(view.wallLeft(), 79) / 20);
  f[kWildFeature] = view.rules().WildTile != kNoTile;
  f[kChowFeature] = view.rules().ChowAllowed == 1;
  return f;
}

// The last feature is the lowest digit: with only wild and chow set, the key is 1 * 2 + 1 = 3. A
// value at or above its size would run into another cell's key.
uint64_t DangerCellKey(const DangerFeatures& features) {
  uint64_t key = 0;
  for (int i = 0; i < kDangerFeatureCount; ++i) key = key * kDangerFeatureSizes[i] + features[i];
  return key;
}

// Digits come off in reverse order, the last feature first.
DangerFeatures DangerCellFeatures(uint64_t key) {
  DangerFeatures features{};
  for (int i = kDangerFeatureCount - 1; i >= 0; --i) {
    features[i] = static_cast<uint8_t>(key % kDangerFeatureSizes[i]);
    key /= kDangerFeatureSizes[i];
  }
  return features;
}

bool DiscardCanBeWonOn(const SeatView& view) {
  if (view.rules().DiscardWinAllowed != 1) return false;
  const ViewSeat& mine = view.Seat(view.seat());
  int onRow = 0;
  // Discards that were claimed have left the row and do not help to fill it.
  for (int i = 0; i < mine.discardCount; ++i) onRow += mine.discards[i].claimedBy < 0;
  return onRow + 1 < kFullDiscardRow;
}

std::array<bool, 35> ThrowableKinds(const SeatView& view) {
  std::array<bool, 35> kinds{};
  for (TileCode k = 1; k <= kKindCount; ++k) kinds[k] = view.ownTiles()[k] > 0 && k != view.rules().WildTile;
  return kinds;
}

}  // namespace velmora
