// The playout recursion; included by playout.h so that it inlines into the
// loops that run it hundreds of thousands of times.
#pragma once

namespace velmora {

template <PlayoutVariant V>
void Playout(PlayoutContext& c, const PlayoutHand& hand, int d) {
  constexpr bool kGame = V == PlayoutVariant::Game;
  ++c.calls;
  if (d >= c.depthLimit) return;
  if (c.cutting && d >= c.bestSteps) return;

  const HandShapeTables& tables = *c.tables;
  const KindSlots& slots = *c.slots;
  const WildTile wild = c.rules.wild;
  const uint8_t* s = c.row;

  PlayoutHand a = hand;
  a.Add(s[d], slots);
  if (a.Complete(tables, wild)) {
    if (d < c.bestSteps) {
      c.bestSteps = d + 1;
      if constexpr (kGame) c.winMultiplier = ScoreWin(a, tables, c.rules);
    }
    return;
  }
  if constexpr (kGame) DiscardIsolated(a, slots, DiscardChoice(c.salt, d, a));

  for (int k = 1; k <= 3; ++k) {
    const int p = d + k;
    if (c.cutting && p >= c.bestSteps) return;
    const TileCode t = s[p];
    const bool won = a.CompleteWith(t, tables, wild, slots);
    if (won) {
      if (c.rules.discardWinAllowed) {
        if (p < c.bestSteps) {
          c.bestSteps = p + 1;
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
      if constexpr (kGame) b.meldWord |= MeldFlagOf(t);
      b.meldWord += 1;
      Playout<V>(c, b, p);
    }
    if (k == 3 && c.rules.chowAllowed && IsSuited(t)) {
      const int r = RankOf(t);
      auto chow = [&](TileCode x, TileCode y) {
        PlayoutHand b = a;
        b.Remove(x, slots);
        b.Remove(y, slots);
        b.Remove(t, slots);
        if constexpr (kGame) b.meldWord = (b.meldWord | MeldFlagOf(t)) & ~kAllPungsFlag;
        b.meldWord += 1;
        Playout<V>(c, b, p);
      };
      if (r >= 3 && a.count[t - 2] > 0 && a.count[t - 1] > 0) chow(t - 2, t - 1);
      if (r <= 7 && a.count[t + 1] > 0 && a.count[t + 2] > 0) chow(t + 1, t + 2);
      if (r >= 2 && r <= 8 && a.count[t - 1] > 0 && a.count[t + 1] > 0) chow(t - 1, t + 1);
    }
  }
  Playout<V>(c, a, d + 4);
}

}  // namespace velmora
