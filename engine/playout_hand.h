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
// which is counted apart, so only a setting with a wild tile has one).
struct KindSlot {
  uint64_t high;  // added to PlayoutHand::high
  uint64_t rest;  // added to PlayoutHand::rest
  int32_t part;
  int32_t place;
  int32_t group;
  int32_t highBase;  // where the group's high parts start in the lookup (see GroupRowByte)
};
inline constexpr int32_t kNoGroup = 4;
using KindSlots = std::array<KindSlot, 35>;

// The slot table for a wild setting (0, 10 or 30).
const KindSlots& KindSlotsFor(WildTile wild);

// A group's shape as the sums of the completion test want it: its meld
// count, and which shortfalls holding the pair there can make good, as a
// run of bits: bit j is set when the group can hold the pair and still keep
// all but j of its melds (none when it can hold no pair). Summed over the
// groups the meld counts give the hand's melds; or-ed, the runs give what
// the best place for the pair costs, with no comparisons.
inline constexpr auto kGroupShapeWords = [] {
  std::array<uint64_t, 256> words{};
  for (int b = 0; b < 256; ++b) {
    const GroupShape shape = DecodeShapeByte(static_cast<uint8_t>(b));
    uint32_t spared = 0;
    for (int j = 0; j < 8; ++j)
      if (shape.pairGain >= -j) spared |= 1u << j;
    words[b] = uint64_t{static_cast<uint8_t>(shape.melds)} | uint64_t{spared} << 32;
  }
  return words;
}();

// The same words already in group g's place in a PlayoutHand's `shapes`,
// and masks of the other groups' places.
inline constexpr auto kGroupShapeWordsAt = [] {
  std::array<std::array<uint64_t, 256>, 4> words{};
  for (int g = 0; g < 4; ++g)
    for (int b = 0; b < 256; ++b) words[g][b] = kGroupShapeWords[b] << (8 * g);
  return words;
}();
inline constexpr std::array<uint64_t, 4> kOtherGroups = {~0x000000ff000000ffull, ~0x0000ff000000ff00ull,
                                                         ~0x00ff000000ff0000ull, ~0xff000000ff000000ull};

// A playout's hand: counts as bytes, the table keys packed into two words
// and the four groups' shapes packed into a third, all kept up to date as
// tiles come and go, so the completion test never rebuilds a key and a
// tile's arrival is two adds and one lookup, with no store to an index the
// processor must wait for. Copied at every claim, so it is kept small.
//
// `high` holds the four groups' high parts, 16 bits each: the suits' ranks
// 1..6 and the honours but the last three; `rest` their low parts, 8 bits
// each: the suits' ranks 7..9 and the last three honours, and the wild
// tiles held in bits 48..55. A count that dips to -1 inside a claim
// borrows from the next field; adding the claimed tile back returns it, as
// the words only ever add and subtract.
struct PlayoutHand {
  uint64_t high = 0;
  uint64_t rest = 0;
  // Group g's meld count in byte g, its run of spared shortfalls (see
  // kGroupShapeWords) in byte 4 + g: a cache of what the keys say, which
  // Refresh fills and AddFresh and RemoveSingleFresh keep up to date for
  // the group they touch. Add and Remove leave it behind; a claim does so
  // only for the claimed tile's own suit (or honours), and its line starts
  // by adding that very tile through AddFresh, so a playout never needs to
  // track which groups are out of date.
  uint64_t shapes = 0;
  int32_t meldWord = 0;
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

  // Adds a tile and brings its group's cached shape up to date at once: the
  // playout's own draw, followed by a verdict.
  void AddFresh(TileCode k, const HandShapeTables& tables, WildTile wild, const KindSlots& slots) {
    const KindSlot& slot = slots[k];
    ++count[k];
    high += slot.high;
    rest += slot.rest;
    RefreshGroupOf(slot, tables, wild);
  }

  // Takes a single tile away (its count must be 1) and brings its group's
  // cached shape up to date at once: the game's discard after a verdict.
  void RemoveSingleFresh(TileCode k, const HandShapeTables& tables, WildTile wild, const KindSlots& slots) {
    const KindSlot& slot = slots[k];
    count[k] = 0;
    high -= slot.high;
    rest -= slot.rest;
    RefreshGroupOf(slot, tables, wild);
  }

  // Works out every group's cached shape afresh: after FromCounts, Add or
  // Remove, before Judge or CompleteWith.
  void Refresh(const HandShapeTables& tables, WildTile wild) {
    for (int g = 0; g < 4; ++g) shapes = WithShape(shapes, g, GroupByte(tables, wild, g, high, rest));
  }

  int Wilds() const { return static_cast<int>((rest >> 48) & 0xff); }

  // The verdict on the hand; the cache must be fresh (see `shapes`).
  ShapeVerdict Judge(const HandShapeTables& tables, WildTile wild) const {
    const int melds = Melds(shapes);
    const uint32_t spared = Spared(shapes);
    // Only TilesNeeded reads pairMelds: one short of the melds whenever the
    // pair costs a meld or more gives it the same answer as the exact count.
    ShapeVerdict verdict{Completes(melds, spared), melds, melds - static_cast<int>(~spared & 1)};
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
  // it: only k's group is looked up again. The cache must be fresh (see
  // `shapes`).
  bool CompleteWith(TileCode k, const HandShapeTables& tables, WildTile wild,
                    const KindSlots& slots) const {
    const KindSlot& slot = slots[k];
    if (wild != kNoTile && (slot.group == kNoGroup || Wilds() != 0)) {  // setting first, as in AddFresh
      ShapeKeys plus = Keys();
      plus.k[slot.part] += slot.place;
      return IsCompleteByKeys(tables, plus, meldWord, wild);
    }
    const uint64_t with =
        WithShape(shapes, slot.group, GroupByte(tables, slot, high + slot.high, rest + slot.rest));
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
    keys.k[ShapeKeys::kHonor] =
        static_cast<int32_t>(((high >> 48) & 0xffff) * kSuitLowEntries + ((rest >> 24) & 0xff));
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

  // The pieces of Judge and CompleteWith, for a search that judges several
  // variants of one hand at once (see playout_all_discards.h).

  // Works out the shape of the slot's group afresh, from the keys alone,
  // so the group is fresh after this even if a claim had left it behind.
  // Without a wild tile every kind has a group; the setting is tested first
  // so that callers that know it is off pay nothing for the test.
  void RefreshGroupOf(const KindSlot& slot, const HandShapeTables& tables, WildTile wild) {
    if (wild == kNoTile || slot.group != kNoGroup)
      shapes = WithShape(shapes, slot.group, GroupByte(tables, slot, high, rest));
  }
  // The verdict Judge gives (without wild tiles) for shapes in the form of
  // `shapes`, with this hand's melds set aside.
  ShapeVerdict JudgeShapes(uint64_t groupShapes) const {
    const int melds = Melds(groupShapes);
    const uint32_t spared = Spared(groupShapes);
    return {Completes(melds, spared), melds, melds - static_cast<int>(~spared & 1)};
  }

  // Whether groups of these shapes hold the melds and pair this hand lacks:
  // the melds beyond those wanted must cover what the best place for the
  // pair costs.
  bool Completes(uint64_t groupShapes) const {
    return Completes(Melds(groupShapes), Spared(groupShapes));
  }
  bool Completes(int melds, uint32_t spared) const {
    // At least -4 (at most four melds are wanted); past 7 every pair will do.
    const int extra = std::min(melds - (4 - (meldWord & kMeldCountMask)), 7);
    return (spared << 8 >> (extra + 8)) & 1;
  }
  static uint64_t WithShape(uint64_t shapes, int g, uint8_t byte) {
    return (shapes & kOtherGroups[g]) | kGroupShapeWordsAt[g][byte];
  }
  // The sum of the four meld counts (each 0..7, so no byte overflows).
  static int Melds(uint64_t shapes) {
    return static_cast<int>((static_cast<uint32_t>(shapes) * 0x01010101u) >> 24);
  }
  // The shortfalls the best place for the pair makes good.
  static uint32_t Spared(uint64_t shapes) {
    uint32_t runs = static_cast<uint32_t>(shapes >> 32);
    runs |= runs >> 16;
    runs |= runs >> 8;
    return runs & 0xff;
  }
  // Byte 0 of group g's entry for the packed keys given. Every group is a
  // high part and a low part, the honours' high parts counted from their
  // own base: a drawn tile is a suit's or an honour at random, and a branch
  // on which would be mispredicted often.
  static uint8_t GroupByte(const HandShapeTables& tables, WildTile wild, int g, uint64_t high, uint64_t rest) {
    const int part = static_cast<int>((high >> (16 * g)) & 0xffff) + (g == 3 ? HonorHighBase(wild) : 0);
    return tables.GroupRowByte(part, static_cast<int>((rest >> (8 * g)) & 0xff));
  }
  // The same for the group of a kind's slot, which carries its base.
  static uint8_t GroupByte(const HandShapeTables& tables, const KindSlot& slot, uint64_t high, uint64_t rest) {
    const int g = slot.group;
    return tables.GroupRowByte(static_cast<int>((high >> (16 * g)) & 0xffff) + slot.highBase,
                               static_cast<int>((rest >> (8 * g)) & 0xff));
  }
 private:
  void Shift(const KindSlot& slot, int n) {
    high += static_cast<uint64_t>(static_cast<int64_t>(n)) * slot.high;
    rest += static_cast<uint64_t>(static_cast<int64_t>(n)) * slot.rest;
  }
};

}  // namespace velmora
