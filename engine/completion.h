// The completion test: do these counts contain 4 - m melds and one pair?
//
// It never searches. Each group contributes one ShapeByte: hi = melds it can
// form, pv = 99 + (1 + melds beside a pair) when it can hold the pair, else
// 0. A group holding the pair adds at least 100 while meld counts are at most
// 7 each, so a sum above 103 - m means exactly one group holds the pair and
// all groups together reach 4 - m melds.
//
// Pure: reads the tables and its arguments, allocates nothing, so any number
// of threads may call it at once. The playouts call the key form directly,
// keeping the keys up to date as tiles come and go.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "hand_shape_tables.h"
#include "tiles.h"

namespace velmora {

// Every way to spread k held wild tiles over (dots, bamboo, characters,
// honours), in the order they are tried. The order only decides how soon a
// true answer is found.
struct WildSpread {
  uint8_t dots, bamboo, characters, honors;
};
extern const WildSpread WildSpreads1[4];
extern const WildSpread WildSpreads2[10];
extern const WildSpread WildSpreads3[20];

// The keys of a hand, as the lookups want them: each suit key split into its
// high part (ranks 1..6) and low part (ranks 7..9), the honour key of the
// table in use (seven honours without a wild tile, the six others with one),
// and the number of wild tiles held. One array, so that a tile's arrival is
// a single add at a fixed place (see KindSlots).
struct ShapeKeys {
  enum Part { kSuitHigh = 0, kSuitLow = 3, kHonor = 6, kWilds = 7 };
  int32_t k[8] = {};

  int32_t Suit(int suit) const { return k[kSuitHigh + suit] * kSuitLowEntries + k[kSuitLow + suit]; }
  int32_t Honor() const { return k[kHonor]; }
  int32_t Wilds() const { return k[kWilds]; }
  void ClearSuit(int suit) { k[kSuitHigh + suit] = k[kSuitLow + suit] = 0; }
};

namespace detail {

inline int Hi(uint8_t b) { return static_cast<int8_t>(b) >> 4; }
inline int Pv(uint8_t b) { return (b & 15) ? (b & 15) + 99 : 0; }

// Some pair sum pv(g) + sum of hi(others) exceeds the threshold exactly when
// the largest pv(g) - hi(g), added to the sum of all hi, does. Written
// without branches: the outcome is hard to predict inside a playout.
inline bool AnyPairSumAbove(const uint8_t* bytes, int threshold) {
  int hi0 = Hi(bytes[0]), hi1 = Hi(bytes[1]), hi2 = Hi(bytes[2]), hi3 = Hi(bytes[3]);
  int sum = hi0 + hi1 + hi2 + hi3;
  int best0 = std::max(Pv(bytes[0]) - hi0, Pv(bytes[1]) - hi1);
  int best1 = std::max(Pv(bytes[2]) - hi2, Pv(bytes[3]) - hi3);
  return std::max(best0, best1) + sum > threshold;
}

bool IsCompleteWithWilds(const HandShapeTables& tables, const ShapeKeys& keys, int threshold);

// Byte 0 of each group's entry, the honours from the table of the setting.
inline void PlainBytes(const HandShapeTables& tables, const ShapeKeys& keys, WildTile wild,
                       uint8_t* bytes) {
  for (int s = 0; s < 3; ++s)
    bytes[s] = tables.PlainSuitByte(keys.k[ShapeKeys::kSuitHigh + s], keys.k[ShapeKeys::kSuitLow + s]);
  bytes[3] = wild == kNoTile ? tables.HonorShapeTable()[keys.Honor()]
                             : tables.WildHonorShapeTable()[4 * keys.Honor()];
}

}  // namespace detail

// A hand's verdict with a by-product the playouts use for cutting: `melds`
// is an upper bound on how many melds the counts can form, so a hand short
// of 4 - m melds by x needs at least x more tiles (one tile adds at most one
// meld to a group).
//
// `pairMelds` is the most melds that fit beside one pair, summed over the
// groups (very negative when no pair can be formed). A completion that keeps
// one of the hand's own pairs needs at least 4 - m - pairMelds more tiles; one
// that pairs a new tile spends at least one tile on the pair, so needs
// 4 - m - melds + 1. The smaller of the two bounds every completion.
struct ShapeVerdict {
  bool complete;
  int melds;
  int pairMelds;

  // Tiles the hand must still receive before it can be complete (at least
  // one: it is not complete now).
  int TilesNeeded(int32_t meldWord) const {
    // pairMelds is at most melds: the pair's own bound is the smaller one
    // only when the pair costs no meld.
    const int wanted = 4 - (meldWord & kMeldCountMask);
    return std::max(1, wanted - melds + (pairMelds < melds ? 1 : 0));
  }
};

// A ShapeByte decoded for the sums of the completion test: the group's meld
// count, and what holding the pair there changes: (melds beside the best
// pair) - melds, or -100 - melds when no pair can be formed. A hand is
// complete when max(pairGain) + sum(melds) >= 4 - m.
struct GroupShape {
  int8_t melds;
  int8_t pairGain;
};

constexpr GroupShape DecodeShapeByte(uint8_t b) {
  const int hi = static_cast<int8_t>(b) >> 4;
  const int low = b & 15;
  return {static_cast<int8_t>(hi), static_cast<int8_t>(low ? low - 1 - hi : -100 - hi)};
}

namespace detail {

inline ShapeVerdict JudgeBytes(const uint8_t* bytes, int threshold) {
  int hi0 = Hi(bytes[0]), hi1 = Hi(bytes[1]), hi2 = Hi(bytes[2]), hi3 = Hi(bytes[3]);
  int sum = hi0 + hi1 + hi2 + hi3;
  int best = std::max(std::max(Pv(bytes[0]) - hi0, Pv(bytes[1]) - hi1),
                      std::max(Pv(bytes[2]) - hi2, Pv(bytes[3]) - hi3));
  return {best + sum > threshold, sum, best + sum - 100};
}

}  // namespace detail

// The completion test and the meld bound together, by keys. meldWord is
// slot 0 of the counts.
inline ShapeVerdict JudgeByKeys(const HandShapeTables& tables, const ShapeKeys& keys,
                                int32_t meldWord, WildTile wild) {
  const int threshold = 103 - (meldWord & kMeldCountMask);
  uint8_t bytes[4];
  detail::PlainBytes(tables, keys, wild, bytes);
  ShapeVerdict verdict = detail::JudgeBytes(bytes, threshold);
  if (wild != kNoTile && keys.Wilds() != 0) {
    // Each wild tile adds at most one meld, like any other tile.
    verdict.complete = detail::IsCompleteWithWilds(tables, keys, threshold);
    verdict.melds += keys.Wilds();
    verdict.pairMelds = verdict.melds;  // wilds can pair anything: only the meld bound holds
  }
  return verdict;
}

inline bool IsCompleteByKeys(const HandShapeTables& tables, const ShapeKeys& keys,
                             int32_t meldWord, WildTile wild) {
  const int threshold = 103 - (meldWord & kMeldCountMask);
  if (wild != kNoTile && keys.Wilds() != 0)
    return detail::IsCompleteWithWilds(tables, keys, threshold);
  uint8_t bytes[4];
  detail::PlainBytes(tables, keys, wild, bytes);
  return detail::AnyPairSumAbove(bytes, threshold);
}

// Builds the keys of a count vector for the given wild setting.
inline ShapeKeys KeysOf(const TileCounts& c, WildTile wild) {
  ShapeKeys keys;
  for (int s = 0; s < 3; ++s) {
    const int32_t* d = &c[10 * s + 1];
    // Independent products instead of a Horner chain: no serial dependency.
    keys.k[ShapeKeys::kSuitHigh + s] =
        d[0] * 3125 + d[1] * 625 + d[2] * 125 + d[3] * 25 + d[4] * 5 + d[5];
    keys.k[ShapeKeys::kSuitLow + s] = d[6] * 25 + d[7] * 5 + d[8];
  }
  int32_t& honor = keys.k[ShapeKeys::kHonor];
  if (wild == kNoTile)
    honor = c[10] * 15625 + c[20] * 3125 + c[30] * 625 + c[31] * 125 + c[32] * 25 + c[33] * 5 + c[34];
  else if (wild == kRedDragon)
    honor = c[20] * 3125 + c[30] * 625 + c[31] * 125 + c[32] * 25 + c[33] * 5 + c[34];
  else
    honor = c[10] * 3125 + c[20] * 625 + c[31] * 125 + c[32] * 25 + c[33] * 5 + c[34];
  keys.k[ShapeKeys::kWilds] = wild == kNoTile ? 0 : c[wild];
  return keys;
}

// True when the counts, with the wild tiles they hold, contain a complete
// hand of 4 - m melds and a pair (m = melds set aside in the MeldWord).
inline bool IsComplete(const TileCounts& counts, const HandShapeTables& tables, WildTile wild) {
  return IsCompleteByKeys(tables, KeysOf(counts, wild), counts[0], wild);
}

}  // namespace velmora
