#include "playout.h"

#include "completion.h"

namespace velmora {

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
      ShapeKeys x = hand.Keys();
      x.ClearSuit(shape.cleared[0]);
      x.ClearSuit(shape.cleared[1]);
      if (!IsCompleteByKeys(tables, x, flags, rules.wild)) continue;
      x.k[ShapeKeys::kHonor] = 0;
      if (IsCompleteByKeys(tables, x, flags, rules.wild)) return 8;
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
