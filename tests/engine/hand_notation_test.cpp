#include <gtest/gtest.h>

#include "engine/hand_notation.h"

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
  EXPECT_EQ(ParseTile("55m", error), 0);
  EXPECT_FALSE(error.empty());
}

TEST(HandNotation, ReadsDigitHonoursMixedWithLetters) {
  // 1z..7z: E S W N, then white, green, red.
  NotationResult digits = ParseHand("1234567z");
  ASSERT_TRUE(digits.ok) << digits.error;
  EXPECT_EQ(digits.tiles, (std::vector<TileCode>{31, 32, 33, 34, 30, 20, 10}));
  NotationResult mixed = ParseHand("123m456p789s555m11z");
  ASSERT_TRUE(mixed.ok) << mixed.error;
  EXPECT_EQ(mixed.counts, ParseHand("123m456p789s555mEE").counts);
  EXPECT_EQ(ParseHand("E 2z 33z N").counts, ParseHand("ESWWN").counts);
  std::string error;
  EXPECT_EQ(ParseTile("7z", error), 10);

  const struct {
    const char* hand;
    const char* mentions;
  } refused[] = {
      {"8z", "8z"}, {"19z", "9z"}, {"z", "no digits"}, {"11111z", "more than four of E"}, {"1zEEEE", "more than four of E"},
  };
  for (const auto& c : refused) {
    NotationResult parsed = ParseHand(c.hand);
    EXPECT_FALSE(parsed.ok) << c.hand;
    EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << c.hand << ": " << parsed.error;
  }
}

// Inputs a fuzzer or a paste produces: whatever they hold, the error is one
// short line that quotes them safely, and long inputs take linear time.
TEST(HandNotation, ErrorsStayOneShortLineForAnyInput) {
  const std::string longHand = std::string(100000, '1') + "x";
  const struct {
    std::string hand;
    const char* mentions;  // in the error line
  } cases[] = {
      {"11m\nvelmora: forged line", "\\n"},
      {std::string("11m\0E", 5), "0x00"},
      {"12\x1b[31mE", "0x1b"},
      {"\xe4\xb8\xad", "0xe4"},
      {std::string(60000, '5') + "m", "more than four of 5m"},
      {longHand, "position 100001"},
      {std::string(70000, ' ') + "q", "'q'"},
  };
  for (const auto& c : cases) {
    NotationResult parsed = ParseHand(c.hand);
    ASSERT_FALSE(parsed.ok);
    const std::string& error = parsed.error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    for (char byte : error) EXPECT_GE(static_cast<unsigned char>(byte), 0x20) << error;
    EXPECT_LT(error.size(), 200u) << error;
  }
  // The excerpt of a long input shows where the fault is, marked as cut.
  const std::string error = ParseHand(longHand).error;
  EXPECT_NE(error.find("…"), std::string::npos) << error;
  EXPECT_NE(error.find("1x\""), std::string::npos) << error;
}

// One tile's text is also its name in the hand log: every kind reads back
// as written, and a log's name is read strictly, without the hand
// parser's spaces or its 1z form.
TEST(HandNotation, EveryKindsNameReadsBackAndNothingElseIsAName) {
  for (TileCode k = 1; k <= kKindCount; ++k) {
    EXPECT_EQ(TileFromName(FormatTile(k)), k) << FormatTile(k);
    std::string error;
    EXPECT_EQ(ParseTile(FormatTile(k), error), k) << error;
  }
  for (const char* other : {"", "5", "0m", "5x", " 5m", "5m ", "1z", "EE", "e", "?", "55m"})
    EXPECT_EQ(TileFromName(other), kNoTile) << '"' << other << '"';
  EXPECT_EQ(FormatTile(kNoTile), "?");
}

// A list of tiles in play order is written as its counts are.
TEST(HandNotation, TilesInAnyOrderAreWrittenCanonically) {
  const NotationResult hand = ParseHand("P9s1mE5p1m9sC");
  ASSERT_TRUE(hand.ok) << hand.error;
  std::vector<TileCode> tiles = hand.tiles;
  tiles.push_back(kNoTile);
  EXPECT_EQ(FormatTiles(tiles), "11m5p99sECP");
  EXPECT_EQ(FormatTiles(tiles), FormatHand(hand.counts));
  EXPECT_EQ(FormatTiles({}), "");
}

}  // namespace
}  // namespace velmora
