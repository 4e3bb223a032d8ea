/*
 * Checks how a typed hand becomes tile codes and counts, and how these are written back. Digits
 * wait for the suit letter after them, while honour letters stand alone. Text that breaks this, or
 * asks for a fifth copy of a tile, must give a false ok and a one-line error naming the trouble.
 */
#include <gtest/gtest.h>

#include "cli/hand_notation.h"

namespace velmora {
namespace {

TEST(HandNotation, ReadsSuitsHonoursAndSpaces) {
  NotationResult packed = ParseHand("123m456p789s555mEE");
  NotationResult spaced = ParseHand("123m 456p 789s 555m EE");
  ASSERT_TRUE(packed.ok) << packed.error;
  ASSERT_TRUE(spaced.ok) << spaced.error;
  EXPECT_EQ(packed.counts, spaced.counts);
  EXPECT_EQ(packed.tiles.size(), 14u);
  EXPECT_EQ(packed.counts[21], 1);  // m is characters
  EXPECT_EQ(packed.counts[4], 1);   // p is dots
  EXPECT_EQ(packed.counts[17], 1);  // s is bamboo
  EXPECT_EQ(packed.counts[25], 3);
  EXPECT_EQ(packed.counts[31], 2);

  NotationResult honours = ParseHand("ESWNCFP");
  ASSERT_TRUE(honours.ok);
  EXPECT_EQ(honours.tiles, (std::vector<TileCode>{31, 32, 33, 34, 10, 20, 30}));
  // Written from counts, the text loses the typed order: 123m and 555m merge, then come dots,
  // bamboo and honours.
  EXPECT_EQ(FormatHand(packed.counts), "123555m456p789sEE");
  EXPECT_EQ(FormatTile(10), "C");
  EXPECT_EQ(FormatTile(19), "9s");
}

TEST(HandNotation, RejectsMalformedHandsWithOneLine) {
  struct Case {
    const char* hand;
    const char* mentions;
  };
  const Case cases[] = {
      {"123x", "'x'"},
      {"0m", "'0'"},
      {"123", "no suit letter"},
      {"12E", "no suit letter"},
      {"m", "no digits"},
      {"55555m", "more than four of 5m"},
      {"EEEEE", "more than four of E"},
      {"e", "'e'"},
  };
  for (const Case& c : cases) {
    NotationResult parsed = ParseHand(c.hand);
    EXPECT_FALSE(parsed.ok) << c.hand;
    EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << c.hand << ": " << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
  }
  std::string error;
  EXPECT_EQ(ParseTile("5m", error), 25);
  // Two tiles are not one: the refusal is 0, which no tile has as its code.
  EXPECT_EQ(ParseTile("55m", error), 0);
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace velmora
