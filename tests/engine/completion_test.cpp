#include <gtest/gtest.h>

#include <random>

#include "engine/completion.h"
#include "tests/reference/generated_tables.h"
#include "tests/reference/brute_force.h"

namespace velmora {
namespace {

// Tiles written as codes; the MeldWord is set separately.
TileCounts Hand(std::initializer_list<TileCode> tiles, int32_t meldWord = 0) {
  TileCounts counts{};
  for (TileCode k : tiles) ++counts[k];
  counts[0] = meldWord;
  return counts;
}

class Completion : public ::testing::Test {
 protected:
  static bool Complete(const TileCounts& counts, WildTile wild = kNoTile) {
    return IsComplete(counts, Tables(), wild);
  }
  static const HandShapeTables& Tables() { return reference::GeneratedTables(); }
};


TEST_F(Completion, DocumentedHands) {
  // 123p 456p 789s 555m EE: the pair in honours.
  const TileCounts base = Hand({1, 2, 3, 4, 5, 6, 17, 18, 19, 25, 25, 25, 31, 31});
  EXPECT_TRUE(Complete(base));
  for (TileCode k : {1, 2, 3, 4, 5, 6, 17, 18, 19, 25}) {
    TileCounts less = base;
    --less[k];
    EXPECT_FALSE(Complete(less)) << "without one " << k;
  }
  for (TileCode k = 1; k <= 34; ++k) {
    TileCounts more = base;
    if (more[k] == 4) continue;
    ++more[k];
    EXPECT_TRUE(Complete(more)) << "with an extra " << k;
  }

  // Four melds set aside: any pair completes, a single does not.
  EXPECT_TRUE(Complete(Hand({22, 22}, 4)));
  EXPECT_TRUE(Complete(Hand({33, 33}, 4 | kAllPungsFlag)));
  EXPECT_FALSE(Complete(Hand({22}, 4)));

  // Seven pairs count for nothing: only melds and one pair do.
  EXPECT_FALSE(Complete(Hand({1, 1, 4, 4, 7, 7, 11, 11, 14, 14, 17, 17, 31, 31})));
  // Thirteen orphans neither.
  EXPECT_FALSE(Complete(Hand({1, 9, 11, 19, 21, 29, 10, 20, 30, 31, 32, 33, 34, 34})));
}

TEST_F(Completion, WildTiles) {
  EXPECT_TRUE(Complete(Hand({30, 30, 30, 30}), kWhiteDragon));
  EXPECT_TRUE(Complete(Hand({1, 5, 9, 30, 30, 30, 30, 12, 16, 22, 26, 31, 33, 34}), kWhiteDragon));
  // No wild tile held: the same answers as without the wild rule.
  std::mt19937 random(7);
  for (int i = 0; i < 2000; ++i) {
    TileCounts counts{};
    for (int n = 0; n < 14;) {
      TileCode k = 1 + random() % 34;
      if (k != 30 && counts[k] < 4) ++counts[k], ++n;
    }
    ASSERT_EQ(Complete(counts, kWhiteDragon), Complete(counts, kNoTile));
  }
  // Red dragon wild: 13 tiles waiting on 6s, plus one red dragon.
  TileCounts waiting = Hand({1, 2, 3, 4, 5, 11, 12, 13, 21, 21, 21, 32, 32});
  EXPECT_FALSE(Complete(waiting, kRedDragon));
  ++waiting[10];
  EXPECT_TRUE(Complete(waiting, kRedDragon));
  // The same red dragon is an ordinary tile without the rule.
  EXPECT_FALSE(Complete(waiting, kNoTile));
}

// Random count vectors of 14 to 20 tiles with 0 to 4 melds set aside and 0 to
// 4 wild tiles, checked against an exhaustive search. Complete hands are rare
// among uniform draws, so half the draws start from a complete shape.
TEST_F(Completion, AgreesWithExhaustiveSearch) {
  std::mt19937 random(20261215);
  int checked = 0, complete = 0;
  for (WildTile wild : {kNoTile, kRedDragon, kWhiteDragon}) {
    for (int i = 0; i < 4000; ++i) {
      TileCounts counts{};
      int melds = random() % 5;
      counts[0] = melds | (random() % 2 ? kAllPungsFlag : 0);
      int wilds = wild == kNoTile ? 0 : random() % 5;
      if (wild != kNoTile) counts[wild] = wilds;
      int target = 14 + random() % 7 - 3 * melds;
      int total = wilds;
      auto add = [&](TileCode k) {
        if (k == wild || counts[k] >= 4 || total >= target) return;
        ++counts[k];
        ++total;
      };
      if (i % 2) {
        for (int m = 0; m < 4 - melds; ++m) {
          TileCode k = 1 + random() % 34;
          if (IsSuited(k) && RankOf(k) <= 7 && random() % 2) {
            add(k), add(k + 1), add(k + 2);
          } else {
            add(k), add(k), add(k);
          }
        }
        TileCode pair = 1 + random() % 34;
        add(pair), add(pair);
      }
      for (int guard = 0; total < target && guard < 1000; ++guard) add(1 + random() % 34);
      bool expected = reference::IsCompleteBruteForce(counts, wild);
      ASSERT_EQ(Complete(counts, wild), expected)
          << "wild " << wild << " melds " << melds << " wilds " << wilds << " draw " << i;
      ++checked;
      complete += expected;
    }
  }
  EXPECT_GT(complete, checked / 10);
}

}  // namespace
}  // namespace velmora
