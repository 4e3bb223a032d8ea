// The position as one line of text: what Ctrl+V and `train HAND` accept and
// what Ctrl+C writes.
#include "train/position_text.h"

#include <gtest/gtest.h>

#include "cli/hand_notation.h"

namespace velmora::train {
namespace {

// Each accepted text is compared with ParseHand of the same tiles in the letter notation, so the
// two parsers have to agree and no count table is written out by hand.
TEST(PositionTextTest, ReadsBothNotationsAndTheDeadTiles) {
  struct Good {
    const char* text;
    const char* hand;  // the same tiles in the project's notation
    const char* dead;
  };
  // In the digit notation 1z is E, 2z is S, 6z is F and 7z is C. Suits may come in mixed order,
  // spaces and a newline are skipped, and a bar with nothing after it means no dead tiles.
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

TEST(PositionTextTest, RefusesWhatTheEditorCouldNotHold) {
  struct Bad {
    const char* text;
    const char* says;
  };
  // Some rows break two rules and so fix which message wins: 123p456s789m1pEEEEE has 15 tiles, yet
  // the fifth E is what must be reported. The copy limit spans both parts: EEE in the hand and EE
  // dead make five.
  for (const Bad& b : {Bad{"", "no hand"},
                       Bad{"|5p", "no hand"},
                       Bad{"123p456s789m11pEE", "14 tiles, not 13"},
                       Bad{"123p456s789m1pEEEEE", "more than four"},
                       Bad{"123p456s789m11pEEES", "14 tiles, not 15"},
                       Bad{"123p456s789m11pPPP", "white dragon"},
                       Bad{"123p456s789m11p555z", "white dragon"},
                       Bad{"123p456s789m11p888z", "\"8z\" is no honour"},
                       Bad{"123p456s789m11pEEE|123456789p", "at most 8 dead tiles"},
                       Bad{"123p456s789m11pEEE|EE", "more than four of E"},
                       Bad{"123p456s789m11pEEE|x", "dead tiles: bad character"},
                       Bad{"hello", "bad character"},
                       Bad{"123p456s789m11pEEE|5p|6p", "dead tiles"}}) {
    SCOPED_TRACE(b.text);
    const PositionText parsed = ParsePositionText(b.text);
    EXPECT_FALSE(parsed.ok);
    EXPECT_NE(parsed.error.find(b.says), std::string::npos) << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
  }
}

TEST(PositionTextTest, WritesWhatItReads) {
  TrainingPosition position;
  position.hand = ParseHand("123p456s789m11pEEF").counts;
  position.handSize = 14;
  // Suits come out as characters, dots, bamboo, then honours, so the separate 123p and 11p merge
  // into 11123p. Without dead tiles no bar is written.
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
