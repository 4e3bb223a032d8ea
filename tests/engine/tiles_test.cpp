/*
 * Checks the tile codes and the two ways a hand's slots are processed: counting and sorting. Dots
 * are 1 to 9, bamboo 11 to 19 and characters 21 to 29; the dragons fill the gaps at 10, 20 and 30,
 * and the winds are 31 to 34. Code 0 marks an empty slot.
 */
#include <gtest/gtest.h>

#include "engine/tiles.h"

namespace velmora {
namespace {

TEST(Tiles, SuitedTestExcludesEveryHonour) {
  for (TileCode k = 1; k <= 34; ++k) {
    bool honour = k == 10 || k == 20 || k >= 30;
    EXPECT_EQ(IsSuited(k), !honour) << k;
    EXPECT_EQ(GroupOf(k) == TileGroup::Honors, honour) << k;
  }
  EXPECT_EQ(MeldFlagOf(5), kDotsMeldFlag);
  EXPECT_EQ(MeldFlagOf(15), kBambooMeldFlag);
  EXPECT_EQ(MeldFlagOf(25), kCharactersMeldFlag);
  EXPECT_EQ(MeldFlagOf(20), kHonorsMeldFlag);
  EXPECT_EQ(MeldFlagOf(34), kHonorsMeldFlag);
  EXPECT_EQ(MeldFlagOf(0), 0);
}

// Entry 0 of the counts packs the melds: the number in the low bits, 8 while no meld is a chow,
// and one flag per group present. An east pung gives 1 + 8 + 0x80 = 0x89; a bamboo chow loses the
// 8 and gives 0x21. The total stays 10 throughout, so neither this word nor the melds' tiles count
// as hand tiles.
TEST(Tiles, CountHandBuildsTheMeldWord) {
  HandSlots slots{0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9};
  struct Case {
    const char* name;
    int meldCount;
    MeldRecords melds;
    int32_t meldWord;
  };
  const Case cases[] = {
      {"no melds: empty records count as pungs", 0, {}, 8},
      {"one east pung", 1, {{{31, 31, 31, 0}}}, 0x89},
      {"one bamboo chow", 1, {{{13, 14, 15, 0}}}, 0x21},
      {"a kong is one meld, still a pung", 1, {{{22, 22, 22, 22}}}, 0x19},
      {"pung and chow", 2, {{{5, 5, 5, 0}, {23, 24, 25, 0}}}, 2 | 0x40 | 0x10},
  };
  for (const Case& c : cases) {
    TileCounts counts = CountHand(slots, c.meldCount, c.melds);
    EXPECT_EQ(counts[0], c.meldWord) << c.name;
    EXPECT_EQ(counts[9], 2) << c.name;
    EXPECT_EQ(TileTotal(counts), 10) << c.name;
  }
}

TEST(Tiles, SortHandSlotsPutsWildTilesFirst) {
  // 13 tiles: two red dragons, characters, bamboo, dots, winds.
  HandSlots slots{34, 10, 21, 1, 11, 31, 10, 9, 29, 20, 30, 19, 5, 0};
  SortHandSlots(slots, kNoTile);
  // Reading from slot 0: characters, bamboo, dots, dragons, winds.
  HandSlots expected{21, 29, 11, 19, 1, 5, 9, 10, 10, 20, 30, 31, 34, 0};
  EXPECT_EQ(slots, expected);

  // Sorts the previous result again, so the next call must also bring the red dragons back from
  // the front to their usual place.
  SortHandSlots(slots, kRedDragon);
  HandSlots wildFirst{10, 10, 21, 29, 11, 19, 1, 5, 9, 20, 30, 31, 34, 0};
  EXPECT_EQ(slots, wildFirst);

  SortHandSlots(slots, kWhiteDragon);
  HandSlots whiteFirst{30, 21, 29, 11, 19, 1, 5, 9, 10, 10, 20, 31, 34, 0};
  EXPECT_EQ(slots, whiteFirst);

  // Empty slots go to the front and the tiles end at slot 12, with slot 13 left empty; 2 precedes
  // 33 because dots come before winds.
  HandSlots fewer{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33, 2, 0, 0};
  SortHandSlots(fewer, kNoTile);
  HandSlots rightAligned{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 33, 0};
  EXPECT_EQ(fewer, rightAligned);
}

TEST(Tiles, Names) {
  EXPECT_EQ(TileName(0), u8"");
  EXPECT_EQ(TileName(31), u8"东风");
  EXPECT_EQ(TileName(10), u8"红中");
  EXPECT_EQ(TileName(30), u8"白板");
  EXPECT_EQ(TileName(29), u8"九万");
  EXPECT_EQ(TileName(35), u8"");
}

}  // namespace
}  // namespace velmora
