// The game variant's discard of an isolated tile; included by playout.h.
// Every call of the search makes one, so it is inlined there: as a function
// of its own, saving and restoring registers around it cost about 2 % of
// the game's instructions.
#pragma once

#include <emmintrin.h>

#include <array>

namespace velmora {

namespace discard_detail {

// The suited classes in the order they are tried, as one bit mask: bit
// 6 * (c - 1) + 2 * suit + (rank > 5) holds the single of rank c or 10 - c
// (classes c = 1..5: the 1s and 9s, the 2s and 8s, ... the 5s), so within a
// class dots come before bamboo before characters, the lower rank first.
// kClassBits[m] places one suit's nine isolated ranks (bit r - 1 for rank r)
// at the dots positions; bamboo and characters shift them by 2 and 4.
inline constexpr auto kClassBits = [] {
  std::array<uint32_t, 512> bits{};
  for (uint32_t m = 0; m < 512; ++m)
    for (int rank = 1; rank <= 9; ++rank)
      if (m & (1u << (rank - 1))) {
        const int c = rank <= 5 ? rank : 10 - rank;
        bits[m] |= 1u << (6 * (c - 1) + (rank > 5 ? 1 : 0));
      }
  return bits;
}();
// The kind at each bit of that mask.
inline constexpr auto kClassKinds = [] {
  std::array<TileCode, 32> kinds{};
  for (int c = 1; c <= 5; ++c)
    for (int suit = 0; suit < 3; ++suit) {
      kinds[6 * (c - 1) + 2 * suit] = static_cast<TileCode>(10 * suit + c);
      kinds[6 * (c - 1) + 2 * suit + 1] = static_cast<TileCode>(10 * suit + 10 - c);
    }
  return kinds;
}();
inline constexpr TileCode kHonorOrder[7] = {10, 20, 30, 31, 32, 33, 34};

// Set bits of a 32-bit mask, in registers: the builtin is a library call
// on the baseline x86-64 the project builds for.
inline int BitCount(uint32_t m) {
  m = m - ((m >> 1) & 0x55555555u);
  m = (m & 0x33333333u) + ((m >> 2) & 0x33333333u);
  return static_cast<int>((((m + (m >> 4)) & 0x0f0f0f0fu) * 0x01010101u) >> 24);
}

// The position of the i-th set bit of m (i below its count).
inline int NthSetBit(uint32_t m, uint64_t i) {
  for (; i > 0; --i) m &= m - 1;
  return __builtin_ctz(m);
}

}  // namespace discard_detail

// The kind of a single tile with no partner nearby, which the game's player
// throws; 0 when no kind qualifies. Among equally isolated kinds the choice
// is DiscardChoice(salt, d, hand): a hash, so that it depends only on the
// row, the position and the hand, never on how many calls came before.
inline TileCode ChooseIsolated(const PlayoutHand& hand, uint64_t salt, int d) {
  // Single honours first, in the order 10, 20, 30, 31..34 (a single wild
  // tile is not spared): when there is one, the suits need not be looked at.
  const uint32_t lateHonors = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(&hand.count[30])), _mm_set1_epi8(1))));
  uint32_t candidates =
      (hand.count[10] == 1) | (hand.count[20] == 1) << 1 | (lateHonors & 0x1fu) << 2;
  const TileCode* kinds = discard_detail::kHonorOrder;
  if (candidates == 0) {
    // Bit i of a suit's masks is the kind 10 * suit + 1 + i (ranks 1..9 in
    // bits 0..8). Each suit's isolated singles are worked out as its masks
    // are made, in registers: masks stored to an array and read back two at
    // a time (as the compiler would vectorize a second loop) stall on store
    // forwarding.
    uint32_t suited = 0;
    for (int suit = 0; suit < 3; ++suit) {
      const __m128i c =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(&hand.count[10 * suit + 1]));
      const uint32_t occupied =
          static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpgt_epi8(c, _mm_setzero_si128())));
      const uint32_t single =
          static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(c, _mm_set1_epi8(1))));
      // Suited singles with nothing of their suit within two ranks.
      const uint32_t ranks = occupied & 0x1ff;
      const uint32_t near = (ranks << 1) | (ranks >> 1) | (ranks << 2) | (ranks >> 2);
      suited |= discard_detail::kClassBits[single & ~near & 0x1ff] << (2 * suit);
    }
    // The lowest suited class with candidates.
    if (suited == 0) return kNoTile;
    const int first = __builtin_ctz(suited) / 6;
    candidates = suited & (0x3fu << (6 * first));
    kinds = discard_detail::kClassKinds.data();
  }
  const bool one = (candidates & (candidates - 1)) == 0;
  const int bit =
      one ? __builtin_ctz(candidates)
          : discard_detail::NthSetBit(
                candidates, DiscardChoice(salt, d, hand) %
                                static_cast<uint64_t>(discard_detail::BitCount(candidates)));
  return kinds[bit];
}

// Removes the tile ChooseIsolated names, its group's cached shape brought
// up to date at once (as after a draw); returns its kind, or 0.
inline TileCode DiscardIsolated(PlayoutHand& hand, const HandShapeTables& tables, WildTile wild,
                                const KindSlots& slots, uint64_t salt, int d) {
  const TileCode k = ChooseIsolated(hand, salt, d);
  if (k != kNoTile) hand.RemoveSingleFresh(k, tables, wild, slots);
  return k;
}

}  // namespace velmora
