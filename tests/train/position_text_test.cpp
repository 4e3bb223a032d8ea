// The position as one line of text: what Ctrl+V and `train HAND` accept and
// what Ctrl+C writes.
#include "train/position_text.h"

#include <gtest/gtest.h>

#include "cli/hand_notation.h"

namespace velmora::train {
namespace {

TEST(PositionTextTest, ReadsBothNotationsAndTheDeadTiles) {
  struct Good {
    const char* text;
    const char* hand;  // the same tiles in the project's notation
    const char* dead;
  };
  for (const Good& g : {Good{"123p456s789m11pEEE", "123p456s789m11pEEE", ""},
                        Good{"123p456s789m1z1z2z2z2z", "123p456s789mEESSS", ""},
                        Good{" 123p 456s 789m 11z 666z | 5p9s \n", "123p456s789mEEFFF", "5p9s"},
                        Good{"1234z1234z667z123p|7z", "ESWNESWNFFC123p", "C"},
                        Good{"123m456m789m11m234m|", "123456789m11m234m", ""}}) {
    SCOPED_TRACE(g.text);
    const PositionText parsed = ParsePositionText(g.text);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.hand, ParseHand(g.hand).counts);
    EXPECT_EQ(parsed.dead, ParseHand(g.dead).counts);
    EXPECT_EQ(parsed.deadSize, static_cast<int>(ParseHand(g.dead).tiles.size()));
  }
}

// Each refusal names its fault for the window (which words it in Chinese)
// and says it in one English line for the command line; a position in the
// notation counts from the start of the whole text.
TEST(PositionTextTest, RefusesWhatTheEditorCouldNotHold) {
  struct Bad {
    const char* text;
    PositionFault fault;
    bool inDead;
    NotationFault notation;
    int at;  // Notation: the 1-based position in the whole text
    const char* says;
  };
  using P = PositionFault;
  using N = NotationFault;
  for (const Bad& b : {Bad{"", P::NoHand, false, N::None, 0, "no hand"},
                       Bad{"|5p", P::NoHand, false, N::None, 0, "no hand"},
                       Bad{"123p456s789m11pEE", P::HandSize, false, N::None, 0, "14 tiles, not 13"},
                       Bad{"123p456s789m11pEEES", P::HandSize, false, N::None, 0, "14 tiles, not 15"},
                       Bad{"123p456s789m1pEEEEE", P::TooManyOfAKind, false, N::None, 0, "more than four"},
                       Bad{"123p456s789m11pEEE|EE", P::TooManyOfAKind, false, N::None, 0, "more than four of E"},
                       Bad{"123p456s789m11pEEE|55555p", P::TooManyOfAKind, true, N::None, 0, "more than four of 5p"},
                       Bad{"123p456s789m11p888z", P::Notation, false, N::NoSuchHonour, 19, "no honour 8z"},
                       Bad{"123p456s789m11pEEE|x", P::Notation, true, N::BadCharacter, 20, "dead tiles: bad character"},
                       Bad{"  hello", P::Notation, false, N::BadCharacter, 3, "bad character 'h'"},
                       Bad{"p123m", P::Notation, false, N::SuitWithoutDigits, 1, "no digits before"},
                       Bad{"123p456s789m11pEE12", P::Notation, false, N::DigitsWithoutSuit, 18, "no suit letter"},
                       Bad{"123p456s789m11pEEE|5p|6p", P::Notation, true, N::BadCharacter, 22, "dead tiles"}}) {
    SCOPED_TRACE(b.text);
    const PositionText parsed = ParsePositionText(b.text);
    EXPECT_FALSE(parsed.ok);
    EXPECT_EQ(parsed.fault, b.fault);
    EXPECT_EQ(parsed.inDead, b.inDead);
    if (b.fault == P::Notation) {
      EXPECT_EQ(parsed.notation.fault, b.notation);
      EXPECT_EQ(parsed.notation.at, b.at);
    }
    EXPECT_NE(parsed.error.find(b.says), std::string::npos) << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
  }
}

// What the editor can hold, the text takes: the white dragon in the hand,
// and any number of dead tiles (a table late in a hand shows dozens).
TEST(PositionTextTest, TakesTheWhiteDragonAndEveryDeadTile) {
  const PositionText white = ParsePositionText("123p456s789m11pPPP");
  ASSERT_TRUE(white.ok) << white.error;
  EXPECT_EQ(white.hand[kWhiteDragon], 3);
  EXPECT_TRUE(ParsePositionText("123p456s789m11p555z").ok);
  // 14 in hand and the other 122 tiles dead.
  TrainingPosition all;
  all.hand = ParseHand("123p456s789m11pPPP").counts;
  all.handSize = 14;
  for (TileCode k = 1; k <= kKindCount; ++k) {
    if (k % 10 == 0 && k != 10 && k != 20 && k != 30) continue;
    all.deadTiles[k] = kCopiesPerKind - all.hand[k];
    all.deadSize += all.deadTiles[k];
  }
  ASSERT_EQ(all.deadSize, 122);
  const PositionText back = ParsePositionText(FormatPositionText(all));
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(back.deadSize, 122);
  EXPECT_EQ(back.dead, all.deadTiles);
}

TEST(PositionTextTest, WritesWhatItReads) {
  TrainingPosition position;
  position.hand = ParseHand("123p456s789m11pEEF").counts;
  position.handSize = 14;
  EXPECT_EQ(FormatPositionText(position), "789m11123p456sEEF");
  position.deadTiles = ParseHand("5p5pC").counts;
  position.deadSize = 3;
  const std::string text = FormatPositionText(position);
  EXPECT_EQ(text, FormatHand(position.hand) + "|55pC");
  const PositionText back = ParsePositionText(text);
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(back.hand, position.hand);
  EXPECT_EQ(back.dead, position.deadTiles);
  EXPECT_EQ(back.deadSize, 3);
}

}  // namespace
}  // namespace velmora::train
