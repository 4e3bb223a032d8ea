// The compact hand a playout carries: counts as bytes plus the four table
// keys kept up to date as tiles come and go, so the completion test never
// rebuilds a key. Copied at every step of a playout, so it is kept small.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "completion.h"
#include "tiles.h"

namespace velmora {

// Where a kind's count lives in the keys: the index of its part in
// ShapeKeys::k, the place value of its digit there, and its group (0..2 the
// suits, 3 the honours; kNoGroup for the wild kind, which is counted apart).
struct KindSlot {
  int32_t part;
  int32_t place;
  int32_t group;
};
inline constexpr int32_t kNoGroup = 4;
using KindSlots = std::array<KindSlot, 35>;

// The slot table for a wild setting (0, 10 or 30).
const KindSlots& KindSlotsFor(WildTile wild);

// A playout's hand. Besides counts and keys it keeps the four groups' table
// bytes (byte 0 of each entry), refreshing only the groups a tile changed:
// one arrival costs one lookup, and testing "this hand plus tile t" costs one
// lookup for t's group on top of the three bytes already at hand.
struct PlayoutHand {
  ShapeKeys keys{};
  int32_t meldWord = 0;
  GroupShape shape[4] = {};
  uint8_t stale = 0xf;  // groups whose shape no longer matches the keys
  // Counts may dip to -1 inside a claim, until the claimed tile is added.
  // Padded past kind 34 so that 16-byte loads from any suit's 1 stay inside.
  alignas(16) std::array<int8_t, 48> count{};

  void Add(TileCode k, const KindSlots& slots) {
    ++count[k];
    Shift(slots[k], 1);
  }
  void Remove(TileCode k, const KindSlots& slots, int n = 1) {
    count[k] = static_cast<int8_t>(count[k] - n);
    Shift(slots[k], -n);
  }
  void Clear(TileCode k, const KindSlots& slots) { Remove(k, slots, count[k]); }

  // Adds a tile and brings its group's cached shape up to date at once: the
  // playout's own draw, followed by a verdict.
  void AddFresh(TileCode k, const HandShapeTables& tables, WildTile wild, const KindSlots& slots) {
    const KindSlot slot = slots[k];
    ++count[k];
    keys.k[slot.part] += slot.place;
    if (slot.group != kNoGroup && !(stale & (1u << slot.group)))
      shape[slot.group] = kGroupShapes[GroupByte(tables, wild, slot.group, keys)];
  }

  // Brings the cached group shapes up to date.
  void Refresh(const HandShapeTables& tables, WildTile wild) {
    for (unsigned groups = stale; groups; groups &= groups - 1) {
      const int g = __builtin_ctz(groups);
      shape[g] = kGroupShapes[GroupByte(tables, wild, g, keys)];
    }
    stale = 0;
  }

  ShapeVerdict Judge(const HandShapeTables& tables, WildTile wild) {
    if (stale) Refresh(tables, wild);
    const int melds = shape[0].melds + shape[1].melds + shape[2].melds + shape[3].melds;
    const int gain = std::max(std::max(shape[0].pairGain, shape[1].pairGain),
                              std::max(shape[2].pairGain, shape[3].pairGain));
    const int wanted = 4 - (meldWord & kMeldCountMask);
    ShapeVerdict verdict{melds + gain >= wanted, melds, melds + gain};
    if (wild != kNoTile && keys.Wilds() != 0) {
      // Each wild tile adds at most one meld, like any other tile.
      verdict.complete = detail::IsCompleteWithWilds(tables, keys, 103 - (meldWord & kMeldCountMask));
      verdict.melds += keys.Wilds();
      verdict.pairMelds = verdict.melds;  // wilds can pair anything: only the meld bound holds
    }
    return verdict;
  }
  bool Complete(const HandShapeTables& tables, WildTile wild) const {
    return IsCompleteByKeys(tables, keys, meldWord, wild);
  }
  // Whether this hand plus one tile of kind k is complete, without copying
  // it: only k's group is looked up again. The cache must be fresh (Refresh
  // or Judge since the last change).
  bool CompleteWith(TileCode k, const HandShapeTables& tables, WildTile wild,
                    const KindSlots& slots) const {
    const KindSlot slot = slots[k];
    if (slot.group == kNoGroup || (wild != kNoTile && keys.Wilds() != 0)) {
      ShapeKeys plus = keys;
      plus.k[slot.part] += slot.place;
      return IsCompleteByKeys(tables, plus, meldWord, wild);
    }
    const int g = slot.group;
    const GroupShape changed = kGroupShapes[GroupByteWith(tables, wild, g, slot)];
    // Selected, not stored into a copy: a store at a variable index read
    // back at once stalls the processor.
    int melds = 0, gain = -128;
    for (int h = 0; h < 4; ++h) {
      const GroupShape x = h == g ? changed : shape[h];
      melds += x.melds;
      gain = std::max(gain, static_cast<int>(x.pairGain));
    }
    return melds + gain >= 4 - (meldWord & kMeldCountMask);
  }

  TileCounts ToCounts() const {
    TileCounts counts{};
    counts[0] = meldWord;
    for (int k = 1; k <= kKindCount; ++k) counts[k] = count[k];
    return counts;
  }
  static PlayoutHand FromCounts(const TileCounts& counts, WildTile wild) {
    PlayoutHand hand;
    hand.meldWord = counts[0];
    hand.keys = KeysOf(counts, wild);
    for (int k = 1; k <= kKindCount; ++k) hand.count[k] = static_cast<int8_t>(counts[k]);
    return hand;
  }

 private:
  // The byte of group g after one more tile of the kind in `slot`.
  uint8_t GroupByteWith(const HandShapeTables& tables, WildTile wild, int g, const KindSlot& slot) const {
    if (g < 3) {
      int high = keys.k[ShapeKeys::kSuitHigh + g], low = keys.k[ShapeKeys::kSuitLow + g];
      (slot.part == ShapeKeys::kSuitHigh + g ? high : low) += slot.place;
      return tables.PlainSuitByte(high, low);
    }
    const int honor = keys.Honor() + slot.place;
    return wild == kNoTile ? tables.HonorShapeTable()[honor] : tables.WildHonorShapeTable()[4 * honor];
  }
  static uint8_t GroupByte(const HandShapeTables& tables, WildTile wild, int g, const ShapeKeys& keys) {
    if (g < 3) return tables.PlainSuitByte(keys.k[ShapeKeys::kSuitHigh + g], keys.k[ShapeKeys::kSuitLow + g]);
    return wild == kNoTile ? tables.HonorShapeTable()[keys.Honor()]
                           : tables.WildHonorShapeTable()[4 * keys.Honor()];
  }
  void Shift(const KindSlot& slot, int n) {
    keys.k[slot.part] += n * slot.place;
    stale |= static_cast<uint8_t>((1u << slot.group) & 0xf);
  }
};

}  // namespace velmora
