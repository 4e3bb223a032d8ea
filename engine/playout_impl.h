// The playout recursion; included by playout.h so that it inlines into the
// loops that run it hundreds of thousands of times.
#pragma once

#include <emmintrin.h>

#include <cstring>

namespace velmora {

// A line with fewer positions than this left before the best win is
// cheaper searched than looked up in the memo.
inline constexpr int kMemoLeastRoom = 16;

// Stretches of the row longer than this nearly always hold a completion
// for any hand: the window test would cost more there than it cuts.
inline constexpr int kWindowTestMost = 20;
// The training variants test a window only when their best win is at most
// this many positions away: their lines are cut early by the tile bound
// already, and over longer stretches the test cost more than it saved
// (measured on the hand value, the quiz and the every-discard search).
inline constexpr int kNearWindowMost = 8;

// Whether the hand with every tile from position d up to the best win so far
// could still be complete (see row_window.h); false cuts the line.
template <bool kCut>
inline bool WindowMayComplete(PlayoutContext& c, const PlayoutHand& a, int d, WildTile wild) {
  const int end = std::min(c.bestSteps, c.depthLimit + 4);  // the row holds depthLimit + 4 tiles
  if (!kCut || end - d > kWindowTestMost) return true;
  c.SumWindowThrough(end);
  return a.CompleteTogetherWith(c.window.High(d, end), c.window.Rest(d, end), *c.tables, wild);
}

// The same for a training playout whose best win is near, with the window
// ending before the best win's last position: a win at p records p + 1, and
// only a lower best counts. False cuts the line; so does a best win with no
// position before it, where nothing can count.
template <bool kCut>
inline bool NearWindowMayComplete(PlayoutContext& c, const PlayoutHand& a, int d) {
  if (!kCut || c.bestSteps - d > kNearWindowMost + 1) return true;
  const int end = std::min(c.bestSteps - 1, c.depthLimit + 4);
  if (end <= d) return false;
  c.SumWindowThrough(end);
  return a.CompleteTogetherWith(c.window.High(d, end), c.window.Rest(d, end), *c.tables, kNoTile);
}

// The chows a hand can make with a discard t, one bit each: with the two
// tiles below t, the two above, the one on each side. Worked out together
// from the counts, with no branch for each: which chows a discard allows is
// anyone's guess, and the processor would guess wrong often. The hand does
// not change while its chows are played, so testing them first is the same
// as testing each in turn.
struct ChowShape {
  static constexpr unsigned kBelow = 1, kAbove = 2, kAround = 4;
};
inline constexpr auto kChowRanks = [] {
  std::array<uint8_t, 35> fits{};
  for (int t = 1; t <= 34; ++t) {
    const int r = kSuitedRank[t];
    if (r == 0) continue;
    fits[t] = static_cast<uint8_t>((r >= 3 ? ChowShape::kBelow : 0) | (r <= 7 ? ChowShape::kAbove : 0) |
                                   (r >= 2 && r <= 8 ? ChowShape::kAround : 0));
  }
  return fits;
}();
// The chows the kinds t-2 .. t+2 allow when bits 0..4 say which of them
// the hand holds.
inline constexpr auto kChowsOfNeighbours = [] {
  std::array<uint8_t, 32> chows{};
  for (unsigned held = 0; held < 32; ++held) {
    auto has = [&](int i) { return (held >> i) & 1; };
    chows[held] = static_cast<uint8_t>((has(0) & has(1)) * ChowShape::kBelow | (has(3) & has(4)) * ChowShape::kAbove |
                                       (has(1) & has(3)) * ChowShape::kAround);
  }
  return chows;
}();
inline unsigned ChowShapes(const PlayoutHand& a, TileCode t) {
  // The counts of t-2 .. t+2 in the low five bytes of one load. Kind 1 has
  // no t-2 in the array: it loads from slot 0 (which holds no tile) and
  // moves up a byte, so that its t-2 reads as empty.
  const int from = t >= 2 ? t - 2 : 0;
  uint64_t near;
  std::memcpy(&near, a.count.data() + from, sizeof near);
  near <<= 8 * (2 - (t - from));
  const unsigned held = static_cast<unsigned>(
      _mm_movemask_epi8(_mm_cmpgt_epi8(_mm_cvtsi64_si128(static_cast<long long>(near)), _mm_setzero_si128())));
  return kChowRanks[t] & kChowsOfNeighbours[held & 0x1f];
}

// A claim's line: in the game through the memo, in training straight on
// (a training hand keeps every tile, so two candidates' lines never meet).
//
// The claiming hand still needs as many tiles as the hand it came from,
// counting the claimed one: hand and meld together are that hand plus the
// claimed tile, so `needs` carries over and a claim too late to win is cut
// before its tile is even judged.
template <PlayoutVariant V, bool kCut, bool kWild>
void PlayCall(PlayoutContext& c, const PlayoutHand& hand, int d, int needs);
template <PlayoutVariant V, bool kCut, bool kWild>
void PlayLine(PlayoutContext& c, PlayoutHand a, int d, int needs);

template <PlayoutVariant V, bool kCut, bool kWild>
inline void Claim(PlayoutContext& c, const PlayoutHand& hand, int p, int needs) {
  if constexpr (V == PlayoutVariant::Game) {
    PlayCall<V, kCut, kWild>(c, hand, p, needs);
  } else {
    PlayLine<V, kCut, kWild>(c, hand, p, needs);
  }
}

// `needs` is a lower bound on the tiles the hand must still receive before it
// can be complete (0 when unknown); the n-th of them comes at position
// d + n - 1 at the earliest.
//
// Claims recurse; the line without a claim (the player keeps its hand and
// draws again four positions on) is the loop, so the hand is copied only
// where play branches. The line plays on its own copy of the hand.
//
// kCut is the context's `cutting` and kWild whether the rules name a wild
// tile, both fixed for the whole search: the cuts cost no test of the
// switch, and without a wild tile every test for one folds away.
template <PlayoutVariant V, bool kCut, bool kWild>
void PlayLine(PlayoutContext& c, PlayoutHand a, int d, int needs) {
  constexpr bool kGame = V == PlayoutVariant::Game;
  const HandShapeTables& tables = *c.tables;
  const KindSlots& slots = *c.slots;
  const WildTile wild = kWild ? c.rules.wild : kNoTile;
  const uint8_t* s = c.row;

  for (;; d += 4) {
    if (d >= c.depthLimit) return;
    if (kCut && d + (needs > 0 ? needs - 1 : 0) >= c.bestSteps) return;
    // The game's rows are whole before play starts.
    if constexpr (!kGame) c.DealThrough(d + 3);
    // The training variants only test a window when their best win is near
    // (without a wild tile, the only kind they play with).
    if (kGame && !WindowMayComplete<kCut>(c, a, d, wild)) return;
    if (!kGame && !kWild && !NearWindowMayComplete<kCut>(c, a, d)) return;

    a.AddFresh(s[d], tables, wild, slots);
    const ShapeVerdict verdict = a.Judge(tables, wild);
    if (verdict.complete) {
      if (d < c.bestSteps) {
        c.bestSteps = d + 1;
        ++c.wins;
        if constexpr (kGame) c.winMultiplier = ScoreWin(a, tables, c.rules);
      }
      return;
    }
    // The hand after the draw needs at least `missing` more tiles, one a
    // position at best: nothing can complete it before position d + missing.
    // Discarding in the game only makes it need more.
    const int missing = verdict.TilesNeeded(a.meldWord);
    if (kCut && (d + missing >= c.bestSteps || d + missing > c.depthLimit + 2)) return;
    ++c.calls;  // calls that get past every cut: the work a playout does
    if constexpr (kGame) {
      DiscardIsolated(a, tables, wild, slots, c.salt, d);
    }

    for (int k = 1; k <= 3; ++k) {
      const int p = d + k;
      if (kCut && p >= c.bestSteps) return;
      const TileCode t = s[p];
      // One discard cannot complete a hand that is short by more than one.
      const bool won = (missing <= 1 || !kCut) && a.CompleteWith(t, tables, wild, slots);
      if (won) {
        if (c.rules.discardWinAllowed) {
          if (p < c.bestSteps) {
            c.bestSteps = p + 1;
            ++c.wins;
            if constexpr (kGame) {
              PlayoutHand b = a;
              b.Add(t, slots);
              c.winMultiplier = ScoreWin(b, tables, c.rules);
            }
          }
          return;
        }
        if (k < 3) continue;
        if constexpr (!kGame) break;  // the training tool claims nothing it may not win on
      }
      // Pung: two of the hand's copies and the claimed tile become a meld; the
      // call at p adds t again, as if drawn.
      if (a.count[t] >= 2) {
        PlayoutHand b = a;
        b.Remove(t, slots, 3);
        if constexpr (kGame) b.meldWord |= kMeldFlags[t];
        b.meldWord += 1;
        Claim<V, kCut, kWild>(c, b, p, missing);
      }
      if (k == 3 && c.rules.chowAllowed) {
        auto chow = [&](TileCode x, TileCode y) {
          PlayoutHand b = a;
          b.Remove(x, slots);
          b.Remove(y, slots);
          b.Remove(t, slots);
          if constexpr (kGame) b.meldWord = (b.meldWord | kMeldFlags[t]) & ~kAllPungsFlag;
          b.meldWord += 1;
          Claim<V, kCut, kWild>(c, b, p, missing);
        };
        const unsigned chows = ChowShapes(a, t);
        if (chows & ChowShape::kBelow) chow(t - 2, t - 1);
        if (chows & ChowShape::kAbove) chow(t + 1, t + 2);
        if (chows & ChowShape::kAround) chow(t - 1, t + 1);
      }
    }
    // Nobody claimed for the player: it keeps `a` and draws at d + 4. With a
    // memo and room enough, that is a call of its own, so that another line
    // meeting this hand there takes its answer.
    if (kGame && c.memo != nullptr && c.bestSteps - d - 4 >= kMemoLeastRoom)
      return PlayCall<V, kCut, kWild>(c, a, d + 4, missing);
    needs = missing;
  }
}

// A call with a memo first asks it whether this line of play was searched
// before on this row (see playout_memo.h). Memos serve the game, whose rows
// are stored and shared by the candidates, so the row is read directly.
template <PlayoutVariant V, bool kCut, bool kWild>
void PlayCall(PlayoutContext& c, const PlayoutHand& hand, int d, int needs) {
  // At position 0 every candidate still holds its own hand: nothing to meet.
  if (c.memo == nullptr || d == 0 || d >= c.depthLimit) return PlayLine<V, kCut, kWild>(c, hand, d, needs);
  if (kCut && d + (needs > 0 ? needs - 1 : 0) >= c.bestSteps) return;
  if (c.bestSteps - d < kMemoLeastRoom) return PlayLine<V, kCut, kWild>(c, hand, d, needs);
  const KindSlot& slot = (*c.slots)[c.row[d]];
  const PlayoutMemoKey key(hand.high + slot.high, hand.rest + slot.rest, hand.meldWord, d);
  PlayoutMemo::Entry* entry = c.memo->Look(key);
  if (entry != nullptr && c.memo->Holds(*entry)) {
    const PlayoutMemo::Result& known = entry->result;
    if (known.exact) {
      if (known.steps <= c.bestSteps) {
        c.bestSteps = known.steps;
        c.winMultiplier = known.multiplier;
        ++c.wins;
      }
      return;
    }
    if (c.bestSteps <= known.steps) return;
  }
  const int budget = c.bestSteps;
  const uint64_t wins = c.wins;
  PlayLine<V, kCut, kWild>(c, hand, d, needs);
  if (entry == nullptr) return;
  c.memo->Keep(*entry, key,
               c.wins != wins ? PlayoutMemo::Result{static_cast<int16_t>(c.bestSteps),
                                                    static_cast<uint8_t>(c.winMultiplier), true}
                              : PlayoutMemo::Result{static_cast<int16_t>(budget), 0, false});
}

template <PlayoutVariant V>
void PlayoutFresh(PlayoutContext& c, const PlayoutHand& hand, int d, int needs) {
  const bool wild = c.rules.wild != kNoTile;
  if (c.cutting) {
    wild ? PlayCall<V, true, true>(c, hand, d, needs) : PlayCall<V, true, false>(c, hand, d, needs);
  } else {
    wild ? PlayCall<V, false, true>(c, hand, d, needs) : PlayCall<V, false, false>(c, hand, d, needs);
  }
}

template <PlayoutVariant V>
void Playout(PlayoutContext& c, const PlayoutHand& hand, int d, int needs) {
  // The group shapes are worked out once here; from then on every change
  // the search makes keeps them up to date (see PlayoutHand::shapes).
  PlayoutHand fresh = hand;
  fresh.Refresh(*c.tables, c.rules.wild);
  PlayoutFresh<V>(c, fresh, d, needs);
}

}  // namespace velmora
