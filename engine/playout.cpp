#include "playout.h"

#include "completion.h"

namespace velmora {

TileCode DiscardIsolated(PlayoutHand& hand, const KindSlots& slots, uint64_t choice) {
  TileCode candidates[27];
  int found = 0;
  // Single honours first; a single wild tile is not spared.
  for (TileCode k : {10, 20, 30, 31, 32, 33, 34})
    if (hand.count[k] == 1) candidates[found++] = k;
  if (found == 0) {
    // Then suited singles with nothing of their suit within two ranks, the
    // ends first: the ranks of each class and the neighbours that must be
    // empty (0 stands for "no neighbour" beyond the suit's edge).
    struct Probe {
      int rank;
      int empty[4];
    };
    static constexpr Probe kClasses[5][2] = {
        {{1, {2, 3, 0, 0}}, {9, {8, 7, 0, 0}}},
        {{2, {1, 3, 4, 0}}, {8, {9, 7, 6, 0}}},
        {{3, {1, 2, 4, 5}}, {7, {5, 6, 8, 9}}},
        {{4, {2, 3, 5, 6}}, {6, {4, 5, 7, 8}}},
        {{5, {3, 4, 6, 7}}, {5, {3, 4, 6, 7}}},
    };
    for (int cls = 0; cls < 5 && found == 0; ++cls) {
      const int probes = cls == 4 ? 1 : 2;
      for (int base = 0; base < 30; base += 10) {
        for (int i = 0; i < probes; ++i) {
          const Probe& probe = kClasses[cls][i];
          const TileCode k = base + probe.rank;
          if (hand.count[k] != 1) continue;
          bool isolated = true;
          for (int e : probe.empty)
            if (e != 0 && hand.count[base + e] != 0) isolated = false;
          if (isolated) candidates[found++] = k;
        }
      }
    }
  }
  if (found == 0) return kNoTile;
  const TileCode k = candidates[choice % static_cast<uint64_t>(found)];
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
      x.keys.suit[shape.cleared[0]] = 0;
      x.keys.suit[shape.cleared[1]] = 0;
      if (!x.Complete(tables, rules.wild)) continue;
      x.keys.honor = 0;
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
