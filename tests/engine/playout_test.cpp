#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/playout.h"
#include "engine/sample_rows.h"
#include "tests/reference/generated_tables.h"
#include "tests/reference/playout_reference.h"

namespace velmora {
namespace {

class PlayoutTest : public ::testing::Test {
 protected:

  struct Outcome {
    int bestSteps;
    int multiplier;
  };

  // Plays `hand` over `row` (the rest of the row is padded with kinds the
  // hand cannot use) with calls at positions >= depthLimit stopping at once.
  static Outcome Play(PlayoutVariant variant, std::initializer_list<TileCode> hand,
                      std::vector<uint8_t> row, PlayoutRules rules, int depthLimit,
                      int32_t meldWord = 0) {
    TileCounts counts{};
    for (TileCode k : hand) ++counts[k];
    counts[0] = meldWord;
    row.resize(kSampleRowStride, 0);
    PlayoutContext context = ContextOn(rules, row, depthLimit, kTrainStepBudget);
    PlayoutHand start = PlayoutHand::FromCounts(counts, rules.wild);
    switch (variant) {
      case PlayoutVariant::HandValue: Playout<PlayoutVariant::HandValue>(context, start, 0); break;
      case PlayoutVariant::Quiz: Playout<PlayoutVariant::Quiz>(context, start, 0); break;
      case PlayoutVariant::Game: Playout<PlayoutVariant::Game>(context, start, 0); break;
    }
    return {context.bestSteps, context.winMultiplier};
  }

  static const HandShapeTables& Tables() { return reference::GeneratedTables(); }

  // A context on `row` (padded to a full row by the caller).
  static PlayoutContext ContextOn(const PlayoutRules& rules, const std::vector<uint8_t>& row, int depthLimit,
                                  int budget, uint64_t salt = 0) {
    PlayoutContext context(Tables(), rules);
    context.UseRow(row.data());
    context.depthLimit = depthLimit;
    context.bestSteps = budget;
    context.winMultiplier = 0;
    context.salt = salt;
    return context;
  }
};


constexpr auto kTrain = PlayoutVariant::HandValue;
constexpr auto kGame = PlayoutVariant::Game;
constexpr TileCode E = 31, S = 32, W = 33, N = 34, C = 10, F = 20;

PlayoutRules Rules(bool chow, bool discardWin) {
  PlayoutRules rules;
  rules.chowAllowed = chow;
  rules.discardWinAllowed = discardWin;
  return rules;
}

TEST_F(PlayoutTest, WinsOnTheFirstDrawWhateverFollows) {
  // 123p 456p 789s 555m E, waiting on east.
  auto hand = {1, 2, 3, 4, 5, 6, 17, 18, 19, 25, 25, 25, E};
  EXPECT_EQ(Play(kTrain, hand, {E, 21, 29, 11}, Rules(true, true), 100).bestSteps, 1);
  EXPECT_EQ(Play(kGame, hand, {E, 21, 29, 11}, Rules(true, true), 100).bestSteps, 1);
}

TEST_F(PlayoutTest, WinOnADiscardAndTheSwitchThatForbidsIt) {
  // 123p 456p 789s 55m EE: completes on 5m or east.
  auto hand = {1, 2, 3, 4, 5, 6, 17, 18, 19, 25, 25, E, E};
  // 5m discarded at position 1: the win ends the call before any pung.
  EXPECT_EQ(Play(kTrain, hand, {N, 25, S, W, E}, Rules(false, true), 8).bestSteps, 2);
  // Without wins on discards, 5m at position 1 is not punged either: the
  // next chance is east drawn at position 4.
  EXPECT_EQ(Play(kTrain, hand, {N, 25, S, W, E}, Rules(false, false), 8).bestSteps, 5);
  // 5m from the left neighbour (position 3): the training tool claims
  // nothing, the game still pungs it and wins as if drawing it.
  EXPECT_EQ(Play(kTrain, hand, {N, S, W, 25, E}, Rules(false, false), 8).bestSteps, 5);
  EXPECT_EQ(Play(kGame, hand, {N, S, W, 25, E}, Rules(false, false), 8).bestSteps, 4);
}

TEST_F(PlayoutTest, APungMovesTheClaimersNextDrawToFourPositionsLater) {
  // 123p 456p 789s 55m N S: pung 5m at position 2, then north at 6 pairs.
  auto hand = {1, 2, 3, 4, 5, 6, 17, 18, 19, 25, 25, N, S};
  std::vector<uint8_t> row = {21, 29, 25, 11, 24, 12, N, 13, 15};
  EXPECT_EQ(Play(kTrain, hand, row, Rules(false, true), 8).bestSteps, 7);
  // Without the pair of 5m there is nothing to claim and no win.
  EXPECT_EQ(Play(kTrain, {1, 2, 3, 4, 5, 6, 17, 18, 19, 25, 27, N, S}, row, Rules(false, true), 8)
                .bestSteps,
            kTrainStepBudget);
}

TEST_F(PlayoutTest, ChowsOnlyFromTheLeftNeighbourAndOnlySuitedTiles) {
  // 123p 456p 555m 23s E N: a chow of 1s makes 123s; east at 7 pairs.
  auto hand = {1, 2, 3, 4, 5, 6, 25, 25, 25, 12, 13, E, N};
  EXPECT_EQ(Play(kTrain, hand, {S, 21, 29, 11, 22, W, 27, E}, Rules(true, true), 8).bestSteps, 8);
  EXPECT_EQ(Play(kTrain, hand, {S, 21, 29, 11, 22, W, 27, E}, Rules(false, true), 8).bestSteps,
            kTrainStepBudget);
  // 1s from the second player (position 2) is never chowed.
  EXPECT_EQ(Play(kTrain, hand, {S, 21, 11, 29, 22, W, 27, E}, Rules(true, true), 8).bestSteps,
            kTrainStepBudget);
  // East and west held, south from the left: winds never chow.
  auto winds = {1, 2, 3, 4, 5, 6, 25, 25, 25, E, W, 19, 19};
  EXPECT_EQ(Play(kTrain, winds, {C, 21, 29, S}, Rules(true, true), 4).bestSteps, kTrainStepBudget);
}

TEST_F(PlayoutTest, NoWinLeavesTheBudgetAndNoMultiplier) {
  auto hand = {1, 4, 7, 11, 14, 17, 21, 24, 27, E, S, W, N};
  Outcome outcome = Play(kGame, hand, {C, F, 2, 5, 8, 12, 15, 18}, Rules(true, true), 8);
  EXPECT_EQ(outcome.bestSteps, kTrainStepBudget);
  EXPECT_EQ(outcome.multiplier, 0);
}

TEST_F(PlayoutTest, DiscardIsolatedTakesHonoursFirstThenTheLoneliestSuited) {
  const KindSlots& slots = KindSlotsFor(kNoTile);
  struct Case {
    std::vector<TileCode> hand;
    TileCode removed;
  };
  const Case cases[] = {
      {{E, 1, 5, 6, 7}, E},                    // a single honour goes before a lone 1
      {{E, E, 1, 5, 6}, 1},                    // pairs are kept; the lone 1 goes
      {{E, E, 2, 9, 9}, 2},                    // 2 with 1, 3 and 4 empty
      {{5, 11, 13, 21, 22}, 5},                // only the 5 has no neighbour
      {{E, E, 1, 2, 3, 14, 15, 16}, kNoTile},  // nothing is isolated
  };
  for (const Case& c : cases) {
    TileCounts counts{};
    for (TileCode k : c.hand) ++counts[k];
    PlayoutHand hand = PlayoutHand::FromCounts(counts, kNoTile);
    EXPECT_EQ(DiscardIsolated(hand, reference::GeneratedTables(), kNoTile, slots, 12345, 7), c.removed);
    if (c.removed) {
      EXPECT_EQ(hand.count[c.removed], 0);
    }
    // The keys follow the counts.
    TileCounts after = hand.ToCounts();
    for (int part = 0; part < 8; ++part)
      EXPECT_EQ(PlayoutHand::FromCounts(after, kNoTile).Keys().k[part], hand.Keys().k[part]);
  }
  // Ties are broken by the hash of the row's salt, the position and the hand:
  // the same inputs always choose the same kind, and both kinds get chosen.
  TileCounts two{};
  two[1] = two[9] = 1;
  const PlayoutHand start = PlayoutHand::FromCounts(two, kNoTile);
  int chosen[35] = {};
  for (uint64_t salt = 0; salt < 64; ++salt) {
    PlayoutHand once = start, again = start;
    TileCode k = DiscardIsolated(once, reference::GeneratedTables(), kNoTile, slots, salt, 3);
    EXPECT_EQ(DiscardIsolated(again, reference::GeneratedTables(), kNoTile, slots, salt, 3), k);
    ++chosen[k];
  }
  EXPECT_GT(chosen[1], 10);
  EXPECT_GT(chosen[9], 10);
}

TEST_F(PlayoutTest, ScoreWinMultipliers) {
  PlayoutRules rules;
  rules.flushRule = true;
  rules.allPungsRule = true;
  struct Case {
    const char* name;
    std::vector<TileCode> hand;
    int32_t meldWord;
    int multiplier;
  };
  const Case cases[] = {
      {"bamboo only", {11, 11, 11, 12, 13, 14, 15, 16, 17, 17, 18, 19, 19, 19}, 8, 8},
      {"bamboo chows and an honour pair", {11, 12, 13, 14, 15, 16, 17, 18, 19, 12, 13, 14, E, E}, 8, 4},
      {"bamboo pungs and an honour pair", {11, 11, 11, 13, 13, 13, 15, 15, 15, 17, 17, 17, E, E}, 8, 16},
      {"a dots chow set aside", {11, 12, 13, 14, 15, 16, 17, 18, 19, 19, 19}, 1 | kDotsMeldFlag, 1},
      {"mixed suits, all pungs", {1, 1, 1, 13, 13, 13, 25, 25, 25, 17, 17, 17, E, E}, 8, 4},
  };
  for (const Case& c : cases) {
    TileCounts counts{};
    for (TileCode k : c.hand) ++counts[k];
    counts[0] = c.meldWord;
    PlayoutHand hand = PlayoutHand::FromCounts(counts, kNoTile);
    ASSERT_TRUE(hand.Complete(Tables(), kNoTile)) << c.name;
    EXPECT_EQ(ScoreWin(hand, Tables(), rules), c.multiplier) << c.name;
  }
}

// The engine's playout against the obvious one, with cutting on and off, on
// random hands and rows under every variant and rule switch.
TEST_F(PlayoutTest, MatchesTheReferenceWithAndWithoutCutting) {
  std::mt19937 random(99);
  for (int config = 0; config < 24; ++config) {
    PlayoutVariant variant = static_cast<PlayoutVariant>(config % 3);
    PlayoutRules rules;
    rules.chowAllowed = (config / 3) % 2;
    rules.discardWinAllowed = (config / 6) % 2;
    rules.flushRule = rules.allPungsRule = variant == kGame;
    rules.wild = variant == kGame && config >= 12 ? (config % 2 ? kRedDragon : kWhiteDragon) : kNoTile;
    for (int trial = 0; trial < 150; ++trial) {
      std::vector<uint8_t> deck;
      for (TileCode k = 1; k <= 34; ++k)
        for (int i = 0; i < 4; ++i) deck.push_back(static_cast<uint8_t>(k));
      std::shuffle(deck.begin(), deck.end(), random);
      TileCounts hand{};
      hand[0] = variant == kGame ? kAllPungsFlag : 0;
      for (int i = 0; i < 13; ++i) ++hand[deck[i]];
      std::vector<uint8_t> row(deck.begin() + 14, deck.end());
      row.resize(kSampleRowStride, 0);
      const int n = 122;
      const int limit = variant == PlayoutVariant::Quiz ? kQuizDepthLimit : n - 4;

      reference::ReferencePlayout slow{&Tables(), rules, variant, row.data(), limit,
                                       kTrainStepBudget, 0, uint64_t(trial)};
      slow.Play(hand, 0);
      for (bool cutting : {true, false}) {
        if (!cutting && rules.chowAllowed) continue;  // too slow uncut, and covered by the reference
        PlayoutContext fast = ContextOn(rules, row, limit, kTrainStepBudget, uint64_t(trial));
        fast.cutting = cutting;
        PlayoutHand start = PlayoutHand::FromCounts(hand, rules.wild);
        if (variant == PlayoutVariant::HandValue) Playout<PlayoutVariant::HandValue>(fast, start, 0);
        if (variant == PlayoutVariant::Quiz) Playout<PlayoutVariant::Quiz>(fast, start, 0);
        if (variant == kGame) Playout<PlayoutVariant::Game>(fast, start, 0);
        ASSERT_EQ(fast.bestSteps, slow.bestSteps) << "config " << config << " trial " << trial;
        ASSERT_EQ(fast.winMultiplier, slow.winMultiplier) << "config " << config << " trial " << trial;
      }
    }
  }
}

// Every candidate discard of a hand played on one row with one shared memo,
// twice over with short and full budgets mixed (so that answers found under
// one budget are asked under another), gives each playout's own result.
TEST_F(PlayoutTest, AMemoSharedOnARowChangesNoResult) {
  std::mt19937 random(7);
  for (int config = 0; config < 8; ++config) {
    PlayoutRules rules;
    rules.chowAllowed = config % 2;
    rules.discardWinAllowed = (config / 2) % 2;
    rules.flushRule = rules.allPungsRule = config >= 4;
    rules.wild = config == 7 ? kRedDragon : kNoTile;
    PlayoutMemo memo;
    for (int trial = 0; trial < 40; ++trial) {
      std::vector<uint8_t> deck;
      for (TileCode k = 1; k <= 34; ++k)
        for (int i = 0; i < 4; ++i)
          if (k != rules.wild || i == 0) deck.push_back(static_cast<uint8_t>(k));
      std::shuffle(deck.begin(), deck.end(), random);
      TileCounts hand{};
      hand[0] = kAllPungsFlag;
      for (int i = 0; i < 14; ++i) ++hand[deck[i]];
      std::vector<uint8_t> row(deck.begin() + 14, deck.end());
      const int limit = static_cast<int>(row.size()) - 4;
      row.resize(kSampleRowStride, 0);

      auto play = [&](const TileCounts& counts, int budget, PlayoutMemo* shared) {
        PlayoutContext context = ContextOn(rules, row, limit, budget, uint64_t(trial));
        context.memo = shared;
        Playout<PlayoutVariant::Game>(context, PlayoutHand::FromCounts(counts, rules.wild), 0);
        return Outcome{context.bestSteps, context.winMultiplier};
      };
      memo.NextRow();
      for (int round = 0; round < 2; ++round) {
        for (TileCode k = 1; k <= kKindCount; ++k) {
          if (hand[k] == 0 || k == rules.wild) continue;
          TileCounts candidate = hand;
          --candidate[k];
          const int budget = (k + round) % 2 ? 40 : 140;
          const Outcome plain = play(candidate, budget, nullptr);
          const Outcome shared = play(candidate, budget, &memo);
          ASSERT_EQ(shared.bestSteps, plain.bestSteps) << "config " << config << " trial " << trial << " kind " << k;
          ASSERT_EQ(shared.multiplier, plain.multiplier) << "config " << config << " trial " << trial << " kind " << k;
        }
      }
    }
  }
}

}  // namespace
}  // namespace velmora
