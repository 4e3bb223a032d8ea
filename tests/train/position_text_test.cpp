// The position as one line of text: what Ctrl+V and `train HAND` accept and
// what Ctrl+C writes.
#include "train/position_text.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/hand_notation.h"
#include "records/train_hand_off.h"
#include "train/position_messages.h"
#include "train/start_arguments.h"
#include "game/seat_view_text.h"
#include "tests/game/early_view.h"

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

// Texts a fuzzer or a paste produces, built from the characters positions
// are made of and a few others: every refusal names a fault the window can
// word, in one short line, and every acceptance can be written back.
TEST(PositionTextTest, AnyTextIsAPositionOrANamedFault) {
  const std::string alphabet = "123456789mpsz ESWNCFP|x\n\x01\xe4";
  std::mt19937 random(30);
  int accepted = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    std::string text;
    const int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    if (trial % 2) text = "123p456s789m11pEEE|" + text;  // the dead tiles' part
    const PositionText parsed = ParsePositionText(text);
    if (parsed.ok) {
      ++accepted;
      const PositionText back = ParsePositionText(FormatPositionText(
          TrainingPosition{parsed.hand, 14, 0, 0, parsed.dead, parsed.deadSize}));
      ASSERT_TRUE(back.ok) << text;
      ASSERT_EQ(back.dead, parsed.dead) << text;
      continue;
    }
    ASSERT_NE(parsed.fault, PositionFault::None) << text;
    if (parsed.fault == PositionFault::Notation) {
      ASSERT_NE(parsed.notation.fault, NotationFault::None) << text;
      ASSERT_GE(parsed.notation.at, 1) << text;
      ASSERT_LE(parsed.notation.at, static_cast<int>(text.size())) << text;
    }
    if (parsed.fault == PositionFault::TooManyOfAKind) ASSERT_NE(parsed.kind, kNoTile) << text;
    ASSERT_FALSE(PositionRefusal(parsed).isEmpty()) << text;
    ASSERT_EQ(parsed.error.find('\n'), std::string::npos) << text;
    ASSERT_LT(parsed.error.size(), 200u) << text;
  }
  EXPECT_GT(accepted, 100);
}

// train's command line: the rule switches anywhere, the position's words
// joined; anything else refused with one line.
TEST(StartArgumentsTest, ReadsTheRulesAndThePosition) {
  struct Good {
    std::vector<std::string> words;
    bool chow;
    bool discardWin;
    WildTile wild;
    const char* position;
  };
  for (const Good& g : {Good{{"345m", "567p", "11z", "222z", "789s"}, false, true, kNoTile, "345m 567p 11z 222z 789s"},
                        Good{{"--chow", "--wild", "P", "123p|5p", "--no-discard-win"}, true, false, kWhiteDragon, "123p|5p"},
                        Good{{"--wild", "C"}, false, true, kRedDragon, ""}}) {
    const StartArguments start = ParseStartArguments(g.words);
    ASSERT_TRUE(start.ok) << g.words[0];
    EXPECT_EQ(start.chowAllowed, g.chow) << g.words[0];
    EXPECT_EQ(start.discardWinAllowed, g.discardWin) << g.words[0];
    EXPECT_EQ(start.wild, g.wild) << g.words[0];
    EXPECT_EQ(start.position, g.position) << g.words[0];
  }
  EXPECT_TRUE(ParseStartArguments({}).ok);
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--wild"}, {"--wild", "F"},
                                              {"--wild", "30", "123p"}, {"--chows"}, {"123p", "--"}}) {
    const StartArguments refused = ParseStartArguments(bad);
    EXPECT_FALSE(refused.ok) << bad[0];
    EXPECT_FALSE(refused.error.empty());
    EXPECT_EQ(refused.error.find('\n'), std::string::npos);
  }
}

// --view: the seat's view of the game, refused when it is none, when no HAND
// comes with it or when its own tiles are not in the HAND.
TEST(StartArgumentsTest, AViewComesWithItsHand) {
  const velmora::testing::EarlyView early = velmora::testing::MakeEarlyView();
  const SeatView& view = early.view;
  const std::string hand = FormatTiles(early.ownTiles);
  std::string other = hand;
  other.back() = other.back() == 'S' ? 'W' : 'S';
  const std::string word = SeatViewText(view);
  const StartArguments good = ParseStartArguments({"--view", word, hand + "|6p"});
  ASSERT_TRUE(good.ok) << good.error;
  ASSERT_TRUE(good.view.has_value());
  EXPECT_EQ(good.view->Bytes(), view.Bytes());
  EXPECT_FALSE(ParseStartArguments({hand}).view.has_value());
  const struct {
    std::vector<std::string> words;
    const char* fault;
  } bad[] = {{{"--view"}, "needs a seat view"},
             {{"--view", "sv1:0,1", hand}, "--view: "},
             {{"--view", "hello", hand}, "starts with sv1:"},
             {{"--view", word}, "needs the HAND"},
             {{"--view", word, other}, "not all in HAND"}};
  for (const auto& b : bad) {
    const StartArguments refused = ParseStartArguments(b.words);
    EXPECT_FALSE(refused.ok) << b.fault;
    EXPECT_NE(refused.error.find(b.fault), std::string::npos) << refused.error;
    EXPECT_EQ(refused.error.find('\n'), std::string::npos);
    EXPECT_FALSE(refused.view.has_value());
  }
}

// What the review hands over for a decision late in a hand, under chow, the
// red dragon wild and no honours but it in the wall: the seat's concealed
// tiles with its kong's three (the fourth out of play), a claimed discard,
// every discard row, the other seats' melds and the 24 missing honours as
// dead tiles; and train's own parsers take it.
TEST(TrainHandOffTest, ALateDecisionOpensInTrainUnderTheHandsRules) {
  GameState state;
  state.rules.ChowAllowed = 1;
  state.rules.DiscardWinAllowed = 0;
  state.rules.WildTile = kRedDragon;
  state.rules.MissingGroupRule = kMissingHonors;
  SeatRecord& seat = state.seats[kUserSeat];
  seat.melds[0] = {7, 7, 7, 7};
  seat.meldCount = 1;
  const std::vector<TileCode> rows[kSeatCount] = {
      {1, 2, 3}, {11, 12, 13, 14, 15}, {21, 22, 23, 24}, {26, 27, 28, 29, 19, 18}};
  for (int s = 0; s < kSeatCount; ++s)
    for (TileCode t : rows[s]) state.seats[s].discards[state.seats[s].discardCount++] = t;
  state.seats[2].melds[0] = {16, 17, 18, 0};
  state.seats[2].meldCount = 1;
  records::ReviewedDecision decision;
  decision.kind = records::ReviewedKind::Claim;
  decision.claimedTile = 5;
  decision.tileList = {4, 6, 10, 10, 25, 25, 25, 26, 9, 9};

  const records::TrainHandOff handOff = records::HandOffToTrain(state, decision, kUserSeat);
  EXPECT_EQ(handOff.position, "5556m45677799pCC|12346789m1237p1234567889sEEEESSSSWWWWNNNNFFFFPPPP");
  EXPECT_EQ(handOff.words, (std::vector<std::string>{"--chow", "--no-discard-win", "--wild", "C", handOff.position}));
  const StartArguments start = ParseStartArguments(handOff.words);
  ASSERT_TRUE(start.ok) << start.error;
  EXPECT_TRUE(start.chowAllowed);
  EXPECT_FALSE(start.discardWinAllowed);
  EXPECT_EQ(start.wild, kRedDragon);
  const PositionText position = ParsePositionText(start.position);
  ASSERT_TRUE(position.ok) << position.error;
  EXPECT_EQ(TileTotal(position.hand), 14);
  EXPECT_EQ(position.hand[kRedDragon], 2);
  EXPECT_EQ(position.deadSize, 3 + 5 + 4 + 6 + 3 + 1 + 24);
}

}  // namespace
}  // namespace velmora::train
