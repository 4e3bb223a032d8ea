/*
 * Plays one row of tiles from a hand by recursion and keeps the earliest win in bestSteps, with
 * its multiplier in the Game variant. Play draws at d, tries claims on the next three tiles, then
 * passes to d + 4, each branch on its own copy of the counts. The caller must set bestSteps before
 * the first call, since wins are only compared with it.
 */
#include "playout_reference.h"

#include <vector>

#include "engine/completion.h"

namespace velmora::reference {

bool ReferencePlayout::Complete(const TileCounts& counts) const {
  return IsComplete(counts, *tables, rules.wild);
}

int ReferencePlayout::Score(const TileCounts& b) const {
  int multiplier = 1;
  const int32_t flags = b[0];
  if (rules.flushRule) {
    const int32_t clearFlags[3] = {kDotsMeldFlag | kBambooMeldFlag, kDotsMeldFlag | kCharactersMeldFlag,
                                   kBambooMeldFlag | kCharactersMeldFlag};
    const int clearBases[3][2] = {{0, 10}, {0, 20}, {10, 20}};
    for (int shape = 0; shape < 3; ++shape) {
      // A declared meld in a suit that would be cleared rules this shape out.
      if (flags & clearFlags[shape]) continue;
      TileCounts x = b;
      for (int base : clearBases[shape])
        for (int r = 1; r <= 9; ++r) x[base + r] = 0;
      if (!Complete(x)) continue;
      for (TileCode k : {10, 20, 30, 31, 32, 33, 34})
        if (k != rules.wild) x[k] = 0;
      if (Complete(x)) return 8;
      // The loop goes on, as a later shape may still return 8.
      multiplier = 4;
    }
  }
  if (rules.allPungsRule && (flags & kAllPungsFlag)) {
    int pairs = 0;
    bool oddOrFour = false;
    for (int k = 1; k <= 34; ++k) {
      pairs += b[k] == 2;
      oddOrFour = oddOrFour || b[k] == 1 || b[k] == 4;
    }
    if (pairs == 1 && !oddOrFour) multiplier *= 4;
  }
  return multiplier;
}

void ReferencePlayout::DiscardIsolated(TileCounts& a, int d) const {
  std::vector<TileCode> candidates;
  for (TileCode k : {10, 20, 30, 31, 32, 33, 34})
    if (a[k] == 1) candidates.push_back(k);
  // Ranks off the end count as empty, which also keeps base 0, rank 0 from reading the flags in
  // slot 0.
  auto empty = [&](int base, int rank) { return rank < 1 || rank > 9 || a[base + rank] == 0; };
  auto isolated = [&](int base, int rank) {
    for (int other = rank - 2; other <= rank + 2; ++other)
      if (other != rank && !empty(base, other)) return false;
    return a[base + rank] == 1;
  };
  const int classes[5][2] = {{1, 9}, {2, 8}, {3, 7}, {4, 6}, {5, 5}};
  // Stops at the first class with a candidate, so ends go before middles; the 5 is tried once to
  // avoid listing it twice.
  for (int cls = 0; cls < 5 && candidates.empty(); ++cls)
    for (int base : {0, 10, 20})
      for (int i = 0; i < (cls == 4 ? 1 : 2); ++i)
        if (isolated(base, classes[cls][i])) candidates.push_back(base + classes[cls][i]);
  if (candidates.empty()) return;
  PlayoutHand keys = PlayoutHand::FromCounts(a, rules.wild);
  uint64_t choice = DiscardChoice(salt, d, keys);
  a[candidates[choice % candidates.size()]] = 0;
}

void ReferencePlayout::Play(const TileCounts& h, int d) {
  const bool game = variant == PlayoutVariant::Game;
  if (d >= depthLimit) return;
  TileCounts a = h;
  a[row[d]] += 1;
  if (Complete(a)) {
    // An equal win passes too: with bestSteps 5, a win at d = 4 keeps 5 but replaces the
    // multiplier.
    if (d < bestSteps) {
      bestSteps = d + 1;
      if (game) winMultiplier = Score(a);
    }
    return;
  }
  if (game) DiscardIsolated(a, d);
  bool skipClaims = false;
  for (int k = 1; k <= 3 && !skipClaims; ++k) {
    // Reads up to d + 3, so row needs depthLimit + 3 entries.
    TileCode t = row[d + k];
    TileCounts b = a;
    b[t] += 1;
    bool won = Complete(b);
    if (won && rules.discardWinAllowed) {
      if (d + k < bestSteps) {
        bestSteps = d + k + 1;
        if (game) winMultiplier = Score(b);
      }
      return;
    }
    if (won && k < 3) continue;
    if (won && !game) {
      skipClaims = true;
      continue;
    }
    if (a[t] >= 2) {
      b = a;
      // One too many is taken because Play starts by drawing row[d + k], which is t again: 2 held
      // becomes -1, then 0.
      b[t] -= 3;
      if (game) b[0] |= MeldFlagOf(t);
      b[0] += 1;
      Play(b, d + k);
    }
    if (k == 3 && rules.chowAllowed && t % 10 != 0 && t < 30) {
      int r = t % 10;
      int partners[3][2] = {{t - 2, t - 1}, {t + 1, t + 2}, {t - 1, t + 1}};
      // Keeps partners inside the suit; for a 9, t + 1 would be a dragon.
      bool allowed[3] = {r >= 3, r <= 7, r >= 2 && r <= 8};
      for (int i = 0; i < 3; ++i) {
        if (!allowed[i] || a[partners[i][0]] <= 0 || a[partners[i][1]] <= 0) continue;
        b = a;
        b[partners[i][0]] -= 1;
        b[partners[i][1]] -= 1;
        b[t] -= 1;
        if (game) b[0] = (b[0] | MeldFlagOf(t)) & ~kAllPungsFlag;
        b[0] += 1;
        Play(b, d + 3);
      }
    }
  }
  Play(a, d + 4);
}

}  // namespace velmora::reference
