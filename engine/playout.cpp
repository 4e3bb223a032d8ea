#include "playout.h"

#include <emmintrin.h>

#include "completion.h"

namespace velmora {

TileCode DiscardIsolated(PlayoutHand& hand, const KindSlots& slots, uint64_t salt, int d) {
  // Bit i of a suit's masks is the kind 10 * suit + 1 + i: ranks 1..9 in bits
  // 0..8, then the honour that follows the suit (10, 20, 30) in bit 9, and
  // after the characters the winds 31..34 in bits 10..13.
  // Each suit's isolated singles are worked out as its masks are made, in
  // registers: masks stored to an array and read back two at a time (as the
  // compiler would vectorize a second loop) stall on store forwarding.
  uint32_t single[3], isolated[3];
  uint32_t any = 0;
  for (int suit = 0; suit < 3; ++suit) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&hand.count[10 * suit + 1]));
    const uint32_t occupied = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpgt_epi8(c, _mm_setzero_si128())));
    single[suit] = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(c, _mm_set1_epi8(1))));
    // Suited singles with nothing of their suit within two ranks.
    const uint32_t ranks = occupied & 0x1ff;
    const uint32_t near = (ranks << 1) | (ranks >> 1) | (ranks << 2) | (ranks >> 2);
    isolated[suit] = single[suit] & ~near & 0x1ff;
    any |= isolated[suit];
  }
  TileCode candidates[27];
  int found = 0;
  // Single honours first, in the order 10, 20, 30, 31..34; a single wild tile
  // is not spared.
  for (int suit = 0; suit < 3; ++suit)
    if (single[suit] & (1u << 9)) candidates[found++] = 10 * (suit + 1);
  for (int wind = 0; wind < 4; ++wind)
    if (single[2] & (1u << (10 + wind))) candidates[found++] = 31 + wind;
  if (found == 0) {
    // Classes from the ends inwards (1 and 9, 2 and 8, ... 5); within a class
    // dots, bamboo, characters, the lower rank first.
    for (int low = 1; any && low <= 5 && found == 0; ++low) {
      const int high = 10 - low;
      if (!(any & ((1u << (low - 1)) | (1u << (high - 1))))) continue;
      for (int suit = 0; suit < 3; ++suit) {
        if (isolated[suit] & (1u << (low - 1))) candidates[found++] = 10 * suit + low;
        if (high != low && (isolated[suit] & (1u << (high - 1)))) candidates[found++] = 10 * suit + high;
      }
    }
  }
  if (found == 0) return kNoTile;
  const TileCode k =
      found == 1 ? candidates[0] : candidates[DiscardChoice(salt, d, hand) % static_cast<uint64_t>(found)];
  hand.Clear(k, slots);
  return k;
}

int ScoreWin(const PlayoutHand& hand, const HandShapeTables& tables, const PlayoutRules& rules) {
  int multiplier = 1;
  const int32_t flags = hand.meldWord;
  if (rules.flushRule) {
    // One suit plus honours, then one suit alone: clear the other two suits,
    // then the honours (the wild tiles stay, they are counted apart).
    struct Shape {
      int32_t clearFlags;
      int cleared[2];
    };
    static constexpr Shape kShapes[3] = {
        {kDotsMeldFlag | kBambooMeldFlag, {0, 1}},        // characters
        {kDotsMeldFlag | kCharactersMeldFlag, {0, 2}},    // bamboo
        {kBambooMeldFlag | kCharactersMeldFlag, {1, 2}},  // dots
    };
    for (const Shape& shape : kShapes) {
      if (flags & shape.clearFlags) continue;
      PlayoutHand x = hand;
      x.keys.ClearSuit(shape.cleared[0]);
      x.keys.ClearSuit(shape.cleared[1]);
      if (!x.Complete(tables, rules.wild)) continue;
      x.keys.k[ShapeKeys::kHonor] = 0;
      if (x.Complete(tables, rules.wild)) return 8;
      multiplier = 4;
    }
  }
  if (rules.allPungsRule && (flags & kAllPungsFlag)) {
    int pairs = 0;
    bool oddOrFour = false;
    for (int k = 1; k <= kKindCount; ++k) {
      if (hand.count[k] == 2) ++pairs;
      if (hand.count[k] == 1 || hand.count[k] == 4) oddOrFour = true;
    }
    if (pairs == 1 && !oddOrFour) multiplier *= 4;
  }
  return multiplier;
}

}  // namespace velmora
