// The compact hand a playout carries: counts as bytes, the table keys and
// the groups' shapes packed into three words, all kept up to date as tiles
// come and go, so the completion test never rebuilds a key.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "completion.h"
#include "tiles.h"

namespace velmora {

// Where a kind's count lives in the keys: the index of its part in
// ShapeKeys::k and the place value of its digit there, the same digit in
// the packed keys of a PlayoutHand (what one tile adds to each word), and
// its group (0..2 the suits, 3 the honours; kNoGroup for the wild kind,
// which is counted apart).
struct KindSlot {
  uint64_t high;  // added to PlayoutHand::high
  uint64_t rest;  // added to PlayoutHand::rest
  int32_t part;
  int32_t place;
  int32_t group;
};
inline constexpr int32_t kNoGroup = 4;
using KindSlots = std::array<KindSlot, 35>;

// The slot table for a wild setting (0, 10 or 30).
const KindSlots& KindSlotsFor(WildTile wild);

// A group's shape as the sums of the completion test want it, in 16 bits:
// its meld count in the low byte, its pair gain (see GroupShape) in the
// high byte.
inline constexpr auto kGroupShapeWords = [] {
  std::array<uint16_t, 256> words{};
  for (int b = 0; b < 256; ++b) {
    const GroupShape shape = DecodeShapeByte(static_cast<uint8_t>(b));
    words[b] = static_cast<uint16_t>(static_cast<uint8_t>(shape.melds) |
                                     static_cast<uint8_t>(shape.pairGain) << 8);
  }
  return words;
}();

// A playout's hand: counts as bytes, the table keys packed into two words
// and the four groups' shapes packed into a third, all kept up to date as
// tiles come and go, so the completion test never rebuilds a key and a
// tile's arrival is two adds and one lookup, with no store to an index the
// processor must wait for. Copied at every claim, so it is kept small.
//
// `high` holds the three suits' high parts (ranks 1..6), 16 bits each;
// `rest` their low parts (ranks 7..9) in bits 0..23, 8 bits each, the
// honour key in bits 24..47 and the wild tiles held in bits 48..55. A count
// that dips to -1 inside a claim borrows from the next field; adding the
// claimed tile back returns it, as the words only ever add and subtract.
struct PlayoutHand {
  uint64_t high = 0;
  uint64_t rest = 0;
  uint64_t shapes = 0;  // group g's shape word (kGroupShapeWords) in bits 16g..16g+15
  int32_t meldWord = 0;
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
    const KindSlot& slot = slots[k];
    ++count[k];
    high += slot.high;
    rest += slot.rest;
    if (slot.group != kNoGroup && !(stale & (1u << slot.group)))
      shapes = WithShape(shapes, slot.group, GroupByte(tables, wild, slot.group, high, rest));
  }

  // Brings the cached group shapes up to date.
  void Refresh(const HandShapeTables& tables, WildTile wild) {
    for (unsigned groups = stale; groups; groups &= groups - 1) {
      const int g = __builtin_ctz(groups);
      shapes = WithShape(shapes, g, GroupByte(tables, wild, g, high, rest));
    }
    stale = 0;
  }

  int Wilds() const { return static_cast<int>((rest >> 48) & 0xff); }

  ShapeVerdict Judge(const HandShapeTables& tables, WildTile wild) {
    if (stale) Refresh(tables, wild);
    const int melds = Melds(shapes);
    const int pairMelds = melds + Gain(shapes);
    const int wanted = 4 - (meldWord & kMeldCountMask);
    ShapeVerdict verdict{pairMelds >= wanted, melds, pairMelds};
    if (wild != kNoTile && Wilds() != 0) {
      // Each wild tile adds at most one meld, like any other tile.
      verdict.complete = detail::IsCompleteWithWilds(tables, Keys(), 103 - (meldWord & kMeldCountMask));
      verdict.melds += Wilds();
      verdict.pairMelds = verdict.melds;  // wilds can pair anything: only the meld bound holds
    }
    return verdict;
  }
  bool Complete(const HandShapeTables& tables, WildTile wild) const {
    return IsCompleteByKeys(tables, Keys(), meldWord, wild);
  }
  // Whether this hand plus one tile of kind k is complete, without copying
  // it: only k's group is looked up again. The cache must be fresh (Refresh
  // or Judge since the last change).
  bool CompleteWith(TileCode k, const HandShapeTables& tables, WildTile wild,
                    const KindSlots& slots) const {
    const KindSlot& slot = slots[k];
    if (slot.group == kNoGroup || (wild != kNoTile && Wilds() != 0)) {
      ShapeKeys plus = Keys();
      plus.k[slot.part] += slot.place;
      return IsCompleteByKeys(tables, plus, meldWord, wild);
    }
    const uint64_t with =
        WithShape(shapes, slot.group, GroupByte(tables, wild, slot.group, high + slot.high, rest + slot.rest));
    return Completes(with);
  }

  // Whether this hand together with the tiles whose packed keys are given
  // (as `high` and `rest` hold them) contains a complete hand: every group
  // looked up afresh, nothing cached.
  bool CompleteTogetherWith(uint64_t plusHigh, uint64_t plusRest, const HandShapeTables& tables,
                            WildTile wild) const {
    const uint64_t h = high + plusHigh, r = rest + plusRest;
    if (wild != kNoTile && ((r >> 48) & 0xff) != 0)
      return detail::IsCompleteWithWilds(tables, KeysOf(h, r), 103 - (meldWord & kMeldCountMask));
    uint64_t together = 0;
    for (int g = 0; g < 4; ++g) together = WithShape(together, g, GroupByte(tables, wild, g, h, r));
    return Completes(together);
  }

  // The keys in the completion test's form (every count at least 0).
  ShapeKeys Keys() const { return KeysOf(high, rest); }
  static ShapeKeys KeysOf(uint64_t high, uint64_t rest) {
    ShapeKeys keys;
    for (int s = 0; s < 3; ++s) {
      keys.k[ShapeKeys::kSuitHigh + s] = static_cast<int32_t>((high >> (16 * s)) & 0xffff);
      keys.k[ShapeKeys::kSuitLow + s] = static_cast<int32_t>((rest >> (8 * s)) & 0xff);
    }
    keys.k[ShapeKeys::kHonor] = static_cast<int32_t>((rest >> 24) & 0xffffff);
    keys.k[ShapeKeys::kWilds] = static_cast<int32_t>((rest >> 48) & 0xff);
    return keys;
  }

  TileCounts ToCounts() const {
    TileCounts counts{};
    counts[0] = meldWord;
    for (int k = 1; k <= kKindCount; ++k) counts[k] = count[k];
    return counts;
  }
  static PlayoutHand FromCounts(const TileCounts& counts, WildTile wild) {
    const KindSlots& slots = KindSlotsFor(wild);
    PlayoutHand hand;
    hand.meldWord = counts[0];
    for (int k = 1; k <= kKindCount; ++k) {
      hand.count[k] = static_cast<int8_t>(counts[k]);
      hand.high += static_cast<uint64_t>(counts[k]) * slots[k].high;
      hand.rest += static_cast<uint64_t>(counts[k]) * slots[k].rest;
    }
    return hand;
  }

 private:
  // Whether groups of these shapes hold the melds and pair this hand lacks.
  bool Completes(uint64_t groupShapes) const {
    return Melds(groupShapes) + Gain(groupShapes) >= 4 - (meldWord & kMeldCountMask);
  }
  static uint64_t WithShape(uint64_t shapes, int g, uint8_t byte) {
    return (shapes & ~(uint64_t{0xffff} << (16 * g))) | uint64_t{kGroupShapeWords[byte]} << (16 * g);
  }
  // The sum of the four meld counts (each 0..7, so no lane overflows).
  static int Melds(uint64_t shapes) {
    return static_cast<int>(((shapes & 0x00ff00ff00ff00ffull) * 0x0001000100010001ull) >> 48);
  }
  // The largest of the four pair gains.
  static int Gain(uint64_t shapes) {
    const int g0 = static_cast<int8_t>(shapes >> 8), g1 = static_cast<int8_t>(shapes >> 24);
    const int g2 = static_cast<int8_t>(shapes >> 40), g3 = static_cast<int8_t>(shapes >> 56);
    return std::max(std::max(g0, g1), std::max(g2, g3));
  }
  // Byte 0 of group g's entry for the packed keys given.
  static uint8_t GroupByte(const HandShapeTables& tables, WildTile wild, int g, uint64_t high, uint64_t rest) {
    if (g < 3)
      return tables.PlainSuitByte(static_cast<int>((high >> (16 * g)) & 0xffff),
                                  static_cast<int>((rest >> (8 * g)) & 0xff));
    const int honor = static_cast<int>((rest >> 24) & 0xffffff);
    return wild == kNoTile ? tables.HonorShapeTable()[honor] : tables.WildHonorShapeTable()[4 * honor];
  }
  void Shift(const KindSlot& slot, int n) {
    high += static_cast<uint64_t>(static_cast<int64_t>(n)) * slot.high;
    rest += static_cast<uint64_t>(static_cast<int64_t>(n)) * slot.rest;
    stale |= static_cast<uint8_t>((1u << slot.group) & 0xf);
  }
};

}  // namespace velmora
