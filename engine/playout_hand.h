// The compact hand a playout carries: counts as bytes plus the four table
// keys kept up to date as tiles come and go, so the completion test never
// rebuilds a key. Copied at every step of a playout, so it is kept small.
#pragma once

#include <array>
#include <cstdint>

#include "completion.h"
#include "tiles.h"

namespace velmora {

// Where a kind's count lives in the keys: which key (0..2 the suits, 3 the
// honours, 4 the number of wild tiles held) and the place value of its digit.
struct KindSlot {
  int32_t key;
  int32_t place;
};
using KindSlots = std::array<KindSlot, 35>;

// The slot table for a wild setting (0, 10 or 30).
const KindSlots& KindSlotsFor(WildTile wild);

struct PlayoutHand {
  ShapeKeys keys{};     // suit keys and the honour key of the wild setting
  int32_t wilds = 0;    // wild tiles held (0 without a wild setting)
  int32_t meldWord = 0;
  // Counts may dip to -1 inside a claim, until the claimed tile is added.
  // Padded past kind 34 so that 16-byte loads from any suit's 1 stay inside.
  alignas(16) std::array<int8_t, 48> count{};

  void Add(TileCode k, const KindSlots& slots) {
    ++count[k];
    Shift(k, slots, 1);
  }
  void Remove(TileCode k, const KindSlots& slots, int n = 1) {
    count[k] = static_cast<int8_t>(count[k] - n);
    Shift(k, slots, -n);
  }
  void Clear(TileCode k, const KindSlots& slots) { Remove(k, slots, count[k]); }

  ShapeVerdict Judge(const HandShapeTables& tables, WildTile wild) const {
    return JudgeByKeys(tables, keys, meldWord, wild, wilds);
  }
  bool Complete(const HandShapeTables& tables, WildTile wild) const {
    return IsCompleteByKeys(tables, keys, meldWord, wild, wilds);
  }
  // Whether this hand plus one tile of kind k is complete, without copying it.
  bool CompleteWith(TileCode k, const HandShapeTables& tables, WildTile wild,
                    const KindSlots& slots) const {
    PlayoutHand plus;
    plus.keys = keys;
    plus.wilds = wilds;
    plus.meldWord = meldWord;
    plus.Shift(k, slots, 1);
    return IsCompleteByKeys(tables, plus.keys, meldWord, wild, plus.wilds);
  }

  // Asks the cache for the table byte this hand plus one tile of kind k will
  // read: the misses of several such lookups then overlap instead of
  // queueing one behind the other.
  void PrefetchWith(TileCode k, const HandShapeTables& tables, const KindSlots& slots) const {
    const KindSlot slot = slots[k];
    if (slot.key < 3)
      __builtin_prefetch(tables.PlainSuitShapeTable() + keys.suit[slot.key] + slot.place);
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
    const KindSlots& slots = KindSlotsFor(wild);
    for (int k = 1; k <= kKindCount; ++k) {
      hand.count[k] = static_cast<int8_t>(counts[k]);
      hand.Shift(k, slots, counts[k]);
    }
    return hand;
  }

 private:
  void Shift(TileCode k, const KindSlots& slots, int n) {
    const KindSlot slot = slots[k];
    if (slot.key < 3)
      keys.suit[slot.key] += n * slot.place;
    else if (slot.key == 3)
      keys.honor += n * slot.place;
    else
      wilds += n;
  }
};

}  // namespace velmora
