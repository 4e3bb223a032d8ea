#include "playout_all_discards.h"

#include <emmintrin.h>

#include <algorithm>

namespace velmora {
namespace {

// The lanes' figures sit one byte a lane in 16-byte vectors, so that every
// lane is judged and cut at once, without a branch for each: which lanes a
// draw completes or cuts is anyone's guess, and a branch per lane would be
// mispredicted about as often as the lanes' work costs.
//
// A group's shape byte (see ShapeByte) says how many melds the group holds
// (high nibble) and, when it can hold the pair (low nibble not 0), how many
// fewer it then holds: `cost` = melds + 1 - low nibble, or kNoPair. A hand
// is complete when its melds less the wanted ones reach the least cost of
// any group (PlayoutHand::Completes in other words), and needs at least
// wanted - melds tiles, one more when no group holds the pair for free
// (ShapeVerdict::TilesNeeded).
constexpr int kNoPair = 99;

inline __m128i Set(int v) { return _mm_set1_epi8(static_cast<char>(v)); }
// Lanes where a >= b, as unsigned bytes.
inline __m128i AtLeast(__m128i a, __m128i b) { return _mm_cmpeq_epi8(_mm_max_epu8(a, b), a); }
inline uint32_t Mask(__m128i v) { return static_cast<uint32_t>(_mm_movemask_epi8(v)); }
// The lanes of a bit mask as a vector: 0xff where the lane's bit is set.
inline __m128i Lanes(uint32_t mask) {
  const __m128i bits = _mm_set_epi8(-128, 64, 32, 16, 8, 4, 2, 1, -128, 64, 32, 16, 8, 4, 2, 1);
  const __m128i spread = _mm_set_epi64x(static_cast<long long>(0x0101010101010101ull * ((mask >> 8) & 0xff)),
                                        static_cast<long long>(0x0101010101010101ull * (mask & 0xff)));
  return _mm_cmpeq_epi8(_mm_and_si128(spread, bits), bits);
}
// Best steps lowered to `steps` for the lanes given (a lane's best is above
// the position of a win it records, so this is the minimum).
inline __m128i Record(__m128i best, uint32_t lanes, int steps) {
  const __m128i win = Lanes(lanes);
  return _mm_min_epu8(best, _mm_or_si128(_mm_andnot_si128(win, Set(0xff)), _mm_and_si128(win, Set(steps))));
}

// One line of the 14-tile hand with its lanes: lane x's own group (the
// group of x) as a shape byte of the hand less one x, and the tiles lane x
// still needed when the line last judged it (0 unknown), as PlayLine's
// `needs`.
struct AllDiscardsLine {
  PlayoutHand hand;
  alignas(16) uint8_t laneByte[16];
  __m128i needs;
};

// What the search keeps for the row: the lanes' best steps, and which lanes
// belong to each group.
struct LaneRow {
  AllDiscardsSearch& c;
  __m128i best;          // per lane; 0 past the lanes, so they are always cut
  __m128i laneGroup;     // per lane: its group (0..3), 4 past the lanes
  uint32_t inGroup[4];   // lane bits of each group
};

void PlayLanes(LaneRow& row, AllDiscardsLine a, int d, uint32_t alive);

// Lane x's line from position d on, as its own playout (see PlayLine): its
// hand is the whole hand less one x, whose group's shape is the lane's byte
// (or stale, in a claim's first step, exactly as PlayLine expects: the
// claimed tile's group is looked up again by its draw).
inline void PlayOneLane(LaneRow& row, const AllDiscardsLine& a, int d, int x) {
  AllDiscardsSearch& c = row.c;
  const KindSlot& xs = (*c.slots)[c.kind[x]];
  PlayoutHand hand = a.hand;
  --hand.count[c.kind[x]];
  hand.high -= xs.high;
  hand.rest -= xs.rest;
  hand.shapes = PlayoutHand::WithShape(hand.shapes, xs.group, a.laneByte[x]);
  alignas(16) uint8_t values[16];
  _mm_store_si128(reinterpret_cast<__m128i*>(values), a.needs);
  const int needs = values[x];
  _mm_store_si128(reinterpret_cast<__m128i*>(values), row.best);
  PlayoutContext& one = c.one;
  one.bestSteps = values[x];
  one.dealt = c.dealer->dealt();
  PlayLine<PlayoutVariant::HandValue, true, false>(one, hand, d, needs);
  c.dealt = c.dealer->dealt();
  row.best = Record(row.best, 1u << x, one.bestSteps);
}

inline void ClaimLanes(LaneRow& row, const AllDiscardsLine& a, const PlayoutHand& claimed, int p,
                       uint32_t lanes, __m128i missing) {
  AllDiscardsLine b;
  b.hand = claimed;
  _mm_store_si128(reinterpret_cast<__m128i*>(b.laneByte), _mm_load_si128(reinterpret_cast<const __m128i*>(a.laneByte)));
  b.needs = missing;
  PlayLanes(row, b, p, lanes);
}

inline __m128i LoadBytes(const uint8_t* bytes) { return _mm_load_si128(reinterpret_cast<const __m128i*>(bytes)); }

// What the lanes' hands are, given the whole hand's group shapes and each
// lane's own group byte: complete or not, and the tiles each still needs
// (at least 1), as ShapeVerdict::TilesNeeded.
struct LaneShapes {
  __m128i complete;
  __m128i missing;
};
inline LaneShapes JudgeLanes(const LaneRow& row, uint64_t groupShapes, __m128i bytes, int32_t meldWord) {
  const __m128i one = Set(1);
  // The whole hand's groups, each left out in turn: the melds and the
  // least pair cost of the other three.
  int melds[4], cost[4];
  int total = 0;
  for (int g = 0; g < 4; ++g) {
    melds[g] = static_cast<int>((groupShapes >> (8 * g)) & 0xff);
    const uint32_t run = static_cast<uint32_t>((groupShapes >> (32 + 8 * g)) & 0xff);
    cost[g] = run ? __builtin_ctz(run) : kNoPair;
    total += melds[g];
  }
  __m128i otherMelds = _mm_setzero_si128(), otherCost = _mm_setzero_si128();
  for (int g = 0; g < 4; ++g) {
    int least = kNoPair;
    for (int h = 0; h < 4; ++h)
      if (h != g && cost[h] < least) least = cost[h];
    const __m128i here = _mm_cmpeq_epi8(row.laneGroup, Set(g));
    otherMelds = _mm_or_si128(otherMelds, _mm_and_si128(here, Set(total - melds[g])));
    otherCost = _mm_or_si128(otherCost, _mm_and_si128(here, Set(least)));
  }
  const __m128i high = _mm_and_si128(_mm_srli_epi16(bytes, 4), Set(0x0f));
  const __m128i low = _mm_and_si128(bytes, Set(0x0f));
  const __m128i noPair = _mm_cmpeq_epi8(low, _mm_setzero_si128());
  const __m128i ownCost = _mm_or_si128(_mm_andnot_si128(noPair, _mm_sub_epi8(_mm_add_epi8(high, one), low)),
                                       _mm_and_si128(noPair, Set(kNoPair)));
  const __m128i laneMelds = _mm_add_epi8(otherMelds, high);
  const __m128i laneCost = _mm_min_epu8(otherCost, ownCost);
  const int wanted = 4 - (meldWord & kMeldCountMask);
  LaneShapes shapes;
  // melds - wanted >= cost, as a signed compare: both stay within a byte.
  shapes.complete = _mm_cmpgt_epi8(_mm_sub_epi8(laneMelds, Set(wanted - 1)), laneCost);
  const __m128i pairCost = _mm_andnot_si128(_mm_cmpeq_epi8(laneCost, _mm_setzero_si128()), one);
  const __m128i short_ = _mm_add_epi8(_mm_sub_epi8(Set(wanted), laneMelds), pairCost);
  const __m128i more = _mm_cmpgt_epi8(short_, one);
  shapes.missing = _mm_or_si128(_mm_and_si128(more, short_), _mm_andnot_si128(more, one));
  return shapes;
}

// The largest byte of v.
inline int MaxByte(__m128i v) {
  v = _mm_max_epu8(v, _mm_srli_si128(v, 8));
  v = _mm_max_epu8(v, _mm_srli_si128(v, 4));
  v = _mm_max_epu8(v, _mm_srli_si128(v, 2));
  v = _mm_max_epu8(v, _mm_srli_si128(v, 1));
  return _mm_cvtsi128_si32(v) & 0xff;
}

// The window cut (see row_window.h and NearWindowMayComplete) for the lanes
// whose best win is near: a lane whose hand, with every tile of the row
// from d up to its best win less one (a win at p records p + 1, and only a
// lower best counts), holds no complete hand can record nothing below this
// point. The lanes tested
// share one window, up to the latest of their bests: a longer window only
// makes the test weaker, never wrong. The whole hand's groups with the
// window are looked up once; each lane then looks up its own group.
// Returns the lanes that stay.
inline uint32_t WindowCut(LaneRow& row, const AllDiscardsLine& a, int d, uint32_t alive) {
  AllDiscardsSearch& c = row.c;
  const uint32_t near = alive & Mask(AtLeast(Set(d + kNearWindowMost + 1), row.best));
  if (!near) return alive;
  const int end = std::min(MaxByte(_mm_and_si128(row.best, Lanes(near))) - 1, c.depthLimit + 4);
  // No position left before any of their bests (and in a claim's first
  // step the hand itself still lacks the claimed tile at d).
  if (end <= d) return alive & ~near;
  const RowWindow& window = c.one.window;
  if (end > window.summed()) {
    c.one.SumWindowThrough(end);
    c.dealt = c.dealer->dealt();
  }
  const uint64_t high = a.hand.high + window.High(d, end), rest = a.hand.rest + window.Rest(d, end);
  uint64_t together = 0;
  for (int g = 0; g < 4; ++g)
    together = PlayoutHand::WithShape(together, g, PlayoutHand::GroupByte(*c.tables, kNoTile, g, high, rest));
  // Without a complete hand in the whole hand's union, none of the lanes'
  // (each the whole less one tile) holds one: four in ten tests end here.
  if (!a.hand.Completes(together)) return alive & ~near;
  // Gathered in two words rather than stored byte by byte and loaded as
  // one vector, a load that would have to wait for the stores to land.
  uint64_t words[2] = {0, 0};
  for (uint32_t m = near; m; m &= m - 1) {
    const int x = __builtin_ctz(m);
    const KindSlot& xs = (*c.slots)[c.kind[x]];
    words[x >> 3] |= uint64_t{PlayoutHand::GroupByte(*c.tables, xs, high - xs.high, rest - xs.rest)} << (8 * (x & 7));
  }
  const __m128i bytes = _mm_set_epi64x(static_cast<long long>(words[1]), static_cast<long long>(words[0]));
  const uint32_t can = Mask(JudgeLanes(row, together, bytes, a.hand.meldWord).complete);
  return alive & ~(near & ~can);
}

void PlayLanes(LaneRow& row, AllDiscardsLine a, int d, uint32_t alive) {
  AllDiscardsSearch& c = row.c;
  const HandShapeTables& tables = *c.tables;
  const KindSlots& slots = *c.slots;
  const uint8_t* s = c.row;
  const __m128i one = Set(1);

  for (;; d += 4) {
    if (d >= c.depthLimit) return;
    // Lanes whose next tile would come too late.
    const __m128i firstTile = _mm_adds_epu8(Set(d), _mm_subs_epu8(a.needs, one));
    alive &= ~Mask(AtLeast(firstTile, row.best));
    if (!alive) return;
    alive = WindowCut(row, a, d, alive);
    if (!alive) return;
    // A line left to one lane goes on as that discard's own playout: judging
    // a single lane in vectors costs more than PlayLine's plain steps.
    if ((alive & (alive - 1)) == 0) return PlayOneLane(row, a, d, __builtin_ctz(alive));
    c.DealThrough(d + 3);

    const TileCode drawn = s[d];
    const int drawnGroup = slots[drawn].group;
    a.hand.AddFresh(drawn, tables, kNoTile, slots);
    for (uint32_t m = alive & row.inGroup[drawnGroup]; m; m &= m - 1) {
      const int x = __builtin_ctz(m);
      const KindSlot& xs = slots[c.kind[x]];
      a.laneByte[x] = PlayoutHand::GroupByte(tables, xs, a.hand.high - xs.high, a.hand.rest - xs.rest);
    }

    const LaneShapes shapes = JudgeLanes(row, a.hand.shapes, LoadBytes(a.laneByte), a.hand.meldWord);
    const __m128i complete = shapes.complete;
    const __m128i missing = shapes.missing;

    const uint32_t completed = alive & Mask(complete);
    if (completed) row.best = Record(row.best, completed, d + 1);
    // The cuts of the verdict: nothing completes before d + missing.
    const __m128i reach = _mm_adds_epu8(Set(d), missing);
    alive &= ~completed & ~Mask(AtLeast(reach, row.best)) & ~Mask(AtLeast(reach, Set(c.depthLimit + 3)));
    if (!alive) return;

    for (int k = 1; k <= 3; ++k) {
      const int p = d + k;
      alive &= ~Mask(AtLeast(Set(p), row.best));
      if (!alive) return;
      const TileCode t = s[p];
      const KindSlot& ts = slots[t];

      // Wins on the discard: only a lane short by one tile can make one. The
      // lanes of t's group look up their own group with t. The others see
      // the whole hand's group of t with t added, looked up once for all of
      // them; when t leaves that group's shape as it was, their hands are
      // no nearer than at the draw, where none was complete.
      uint32_t won = 0;
      const uint32_t ready = alive & Mask(_mm_cmpeq_epi8(missing, one));
      for (uint32_t m = ready & row.inGroup[ts.group]; m; m &= m - 1) {
        const int x = __builtin_ctz(m);
        const KindSlot& xs = slots[c.kind[x]];
        const uint8_t byte =
            PlayoutHand::GroupByte(tables, ts, a.hand.high - xs.high + ts.high, a.hand.rest - xs.rest + ts.rest);
        won |= static_cast<uint32_t>(a.hand.Completes(PlayoutHand::WithShape(a.hand.shapes, ts.group, byte))) << x;
      }
      if (const uint32_t others = ready & ~row.inGroup[ts.group]) {
        const uint64_t withT = PlayoutHand::WithShape(
            a.hand.shapes, ts.group, PlayoutHand::GroupByte(tables, ts, a.hand.high + ts.high, a.hand.rest + ts.rest));
        if (withT != a.hand.shapes)
          for (uint32_t m = others; m; m &= m - 1) {
            const int x = __builtin_ctz(m);
            won |= static_cast<uint32_t>(a.hand.Completes(
                       PlayoutHand::WithShape(withT, slots[c.kind[x]].group, a.laneByte[x])))
                   << x;
          }
      }
      uint32_t claimers = alive;
      if (won) {
        if (c.rules.discardWinAllowed) {
          row.best = Record(row.best, won, p + 1);
          alive &= ~won;
          if (!alive) return;
          claimers = alive;
        } else {
          claimers &= ~won;  // the training tool claims nothing it may not win on
        }
      }
      // A claim whose first tile comes too late for a lane is none of its.
      claimers &= ~Mask(AtLeast(_mm_adds_epu8(Set(p - 1), missing), row.best));
      if (!claimers) continue;

      // Pung: the lane of t itself holds one copy fewer.
      if (a.hand.count[t] >= 2) {
        const uint32_t lanes = a.hand.count[t] == 2 ? claimers & ~c.laneOf[t] : claimers;
        if (lanes) {
          PlayoutHand b = a.hand;
          b.Remove(t, slots, 3);
          b.meldWord += 1;
          ClaimLanes(row, a, b, p, lanes, missing);
        }
      }
      if (k == 3 && c.rules.chowAllowed) {
        // A chow with partners x and y: a lane of a partner held once has
        // none to give.
        auto chow = [&](TileCode x, TileCode y) {
          uint32_t lanes = claimers;
          if (a.hand.count[x] == 1) lanes &= ~c.laneOf[x];
          if (a.hand.count[y] == 1) lanes &= ~c.laneOf[y];
          if (!lanes) return;
          PlayoutHand b = a.hand;
          b.Remove(x, slots);
          b.Remove(y, slots);
          b.Remove(t, slots);
          b.meldWord += 1;
          ClaimLanes(row, a, b, p, lanes, missing);
        };
        const unsigned chows = ChowShapes(a.hand, t);
        if (chows & ChowShape::kBelow) chow(t - 2, t - 1);
        if (chows & ChowShape::kAbove) chow(t + 1, t + 2);
        if (chows & ChowShape::kAround) chow(t - 1, t + 1);
      }
    }
    a.needs = missing;
  }
}

}  // namespace

void AllDiscardsSearch::SetLanes(const PlayoutHand& hand, const TileCode* kinds, int n) {
  whole = hand;
  lanes = n;
  for (uint32_t& l : laneOf) l = 0;
  for (uint32_t& g : inGroup) g = 0;
  for (int x = 0; x < 16; ++x) {
    startBytes[x] = 0;
    laneGroup[x] = 4;
  }
  for (int x = 0; x < n; ++x) {
    kind[x] = kinds[x];
    laneOf[kinds[x]] = 1u << x;
    const KindSlot& xs = (*slots)[kinds[x]];
    startBytes[x] = PlayoutHand::GroupByte(*tables, xs, whole.high - xs.high, whole.rest - xs.rest);
    laneGroup[x] = static_cast<uint8_t>(xs.group);
    inGroup[xs.group] |= 1u << x;
  }
}

void PlayAllDiscards(AllDiscardsSearch& c) {
  LaneRow row{c, _mm_setzero_si128(), _mm_load_si128(reinterpret_cast<const __m128i*>(c.laneGroup)), {}};
  for (int g = 0; g < 4; ++g) row.inGroup[g] = c.inGroup[g];
  AllDiscardsLine a;
  a.hand = c.whole;
  a.needs = _mm_setzero_si128();
  _mm_store_si128(reinterpret_cast<__m128i*>(a.laneByte), _mm_load_si128(reinterpret_cast<const __m128i*>(c.startBytes)));
  // The budget on the lanes in use, 0 past them (always cut).
  const __m128i inUse = _mm_cmpgt_epi8(Set(c.lanes), _mm_set_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0));
  row.best = _mm_and_si128(inUse, Set(kTrainStepBudget));
  if (c.lanes > 0) PlayLanes(row, a, 0, (1u << c.lanes) - 1);
  alignas(16) uint8_t best[16];
  _mm_store_si128(reinterpret_cast<__m128i*>(best), row.best);
  for (int x = 0; x < c.lanes; ++x) c.bestSteps[x] = best[x];
}

}  // namespace velmora
