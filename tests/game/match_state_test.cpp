/*
 * Checks how hand number, dealer and match totals move from one start to the next, and how the
 * rule settings pack into one word and come back. The match tests step a state through
 * StartNextHand, so each start builds on the fields the previous one left. The rule word tests
 * compare fixed words with their settings, run valid settings through both directions, and unpack
 * words with damaged codes.
 */
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/rule_word.h"

namespace velmora {
namespace {

// What the deal's event sets on the table (the rules' StartHand).
void StartNextHand(GameState& state) {
  const HandStart next = NextHandStart(state);
  state.handNumber = next.handNumber;
  state.dealer = next.dealer;
  state.matchTotals = next.totals;
}

TEST(MatchState, FirstStartWithoutFileUsesTheDefaults) {
  GameState state;
  EXPECT_EQ(state.rules.ChowAllowed, 1);
  EXPECT_EQ(state.rules.DiscardWinAllowed, 1);
  EXPECT_EQ(state.rules.DealerDoubleRule, 1);
  EXPECT_EQ(state.rules.FlushRule, 0);
  EXPECT_EQ(state.rules.AllPungsRule, 0);
  EXPECT_EQ(state.rules.WildTile, kNoTile);
  EXPECT_EQ(state.rules.MissingGroupRule, kNoMissingGroup);
  EXPECT_EQ(state.promptState, PromptState::NoPrompt);
  EXPECT_EQ(state.pendingDiscarder, kNoSeat);
  EXPECT_EQ(state.currentSeat, 0);
  // The default is the number of a match's last hand, so the first start begins a match at hand 1
  // with no special case.
  EXPECT_EQ(state.handNumber, 8);
  EXPECT_TRUE(NextStartBeginsMatch(state));

  const EngineLevel expected{10000, 12000, 180, 20000, 700, 1100, 1500};
  for (const SeatRecord& seat : state.seats) EXPECT_EQ(seat.level, expected);
}

TEST(MatchState, DealerRotatesEveryHandAndTheNinthStartBeginsANewMatch) {
  GameState state;
  const int32_t dealers[] = {0, 1, 2, 3, 0, 1, 2, 3};
  for (int hand = 1; hand <= 8; ++hand) {
    StartNextHand(state);
    EXPECT_EQ(state.handNumber, hand);
    EXPECT_EQ(state.dealer, dealers[hand - 1]) << "hand " << hand;
    EXPECT_EQ(NextStartBeginsMatch(state), hand == 8);
    // Hands 1 to 8 add to seats 1, 2, 3, 0, 1, 2, 3, 0, leaving 6 at each; the zero totals after
    // the ninth start therefore prove a reset.
    state.matchTotals[hand % 4] += 3;  // totals carry through the match
  }
  EXPECT_NE(state.matchTotals, SeatScores{});

  StartNextHand(state);
  EXPECT_EQ(state.handNumber, 1);
  EXPECT_EQ(state.dealer, kEastSeat);
  EXPECT_EQ(state.matchTotals, SeatScores{});
}

TEST(MatchState, RestoredMatchContinuesWithItsTotals) {
  GameState state;
  state.handNumber = 3;  // as read back after three hands
  state.dealer = 2;
  state.matchTotals = {4, -2, -1, -1};
  StartNextHand(state);
  EXPECT_EQ(state.handNumber, 4);
  EXPECT_EQ(state.dealer, kNorthSeat);
  EXPECT_EQ(state.matchTotals, (SeatScores{4, -2, -1, -1}));

  // A hand number no file gives is taken as "no match", not as hand 1 of 0.
  for (int32_t damaged : {0, -1, 9}) {
    state.handNumber = damaged;
    // Totals are made non-zero again on each pass, since the start before has cleared them and a
    // missing reset would go unseen.
    state.matchTotals = {1, 1, -1, -1};
    StartNextHand(state);
    EXPECT_EQ(state.handNumber, 1) << damaged;
    EXPECT_EQ(state.dealer, 0) << damaged;
    EXPECT_EQ(state.matchTotals, SeatScores{}) << damaged;
  }
}

TEST(MatchState, SwitchesCarryTheFiveRulesTheEngineReads) {
  RuleSettings rules;
  rules.ChowAllowed = 0;
  rules.DiscardWinAllowed = 1;
  rules.FlushRule = 1;
  rules.AllPungsRule = 0;
  rules.WildTile = kWhiteDragon;
  rules.DealerDoubleRule = 0;
  rules.MissingGroupRule = kMissingDots;
  // The dealer double and missing group settings have no place among these five values.
  EXPECT_EQ(rules.Switches(), (RuleSwitches{0, 1, 1, 0, kWhiteDragon}));
}

TEST(RuleWord, PacksTheDocumentedBits) {
  RuleSettings allOn{kNoMissingGroup, kNoTile, 1, 1, 1, 1, 1};
  EXPECT_EQ(PackRuleWord(allOn), 0x1F0);
  EXPECT_EQ(UnpackRuleWord(kEmptyFileRuleWord), allOn);
  EXPECT_EQ(PackRuleWord(kDefaultRuleSettings), 0x1C0);
  RuleSettings redDotsMissing{kMissingDots, kRedDragon, 0, 0, 0, 0, 0};
  // The missing group code sits above the five flags, from bit 9, and the wild code in the lowest
  // bits: 0x401 is 2 << 9 for dots plus 1 for the red dragon.
  EXPECT_EQ(PackRuleWord(redDotsMissing), 0x401);
  RuleSettings whiteHonorsMissing{kMissingHonors, kWhiteDragon, 1, 0, 0, 0, 1};
  EXPECT_EQ(PackRuleWord(whiteHonorsMissing), 0x200 | 0x80 | 0x10 | 2);
}

TEST(RuleWord, EveryValidSettingSurvivesTheRoundTrip) {
  for (int32_t missing : {0, 1, 2})
    for (TileCode wild : {kNoTile, kRedDragon, kWhiteDragon})
      for (int flags = 0; flags < 32; ++flags) {
        // Shifts bind tighter than &, so each term picks one bit: flags 5 gives 1, 0, 1, 0, 0.
        RuleSettings rules{missing, wild, flags & 1, flags >> 1 & 1, flags >> 2 & 1, flags >> 3 & 1, flags >> 4 & 1};
        EXPECT_EQ(UnpackRuleWord(PackRuleWord(rules)), rules) << PackRuleWord(rules);
      }
}

TEST(RuleWord, DamagedCodesNeverMakeAnOrdinaryKindWild) {
  // Wild codes 3..7 would otherwise decode to dots 3..7 acting as wild tiles,
  // missing-group codes 3..7 to a wall no rule describes.
  for (int32_t code = 3; code <= 7; ++code) {
    // Code 3 gives 0x1F0 | 3 | 0x600 = 0x7F3: both codes are damaged while the five flags stay
    // set, so the checks also show that the flags survive.
    RuleSettings rules = UnpackRuleWord(0x1F0 | code | code << 9);
    EXPECT_EQ(rules.WildTile, kNoTile) << code;
    EXPECT_EQ(rules.MissingGroupRule, kNoMissingGroup) << code;
    EXPECT_EQ(rules.ChowAllowed, 1) << code;
    EXPECT_EQ(rules.AllPungsRule, 1) << code;
  }
  // Bit 3 is read as part of nothing: word & 7.
  EXPECT_EQ(UnpackRuleWord(0x1F0 | 8 | 2).WildTile, kWhiteDragon);
}

}  // namespace
}  // namespace velmora
