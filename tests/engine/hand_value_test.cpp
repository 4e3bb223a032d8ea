#include <gtest/gtest.h>

#include "engine/hand_notation.h"
#include "engine/hand_value.h"
#include "engine/random.h"
#include "tests/reference/brute_force.h"
#include "tests/reference/generated_tables.h"
#include "tests/reference/playout_reference.h"

namespace velmora {
namespace {

class HandValueTest : public ::testing::Test {
 protected:

  static TileCounts Counts(const char* notation) {
    NotationResult parsed = ParseHand(notation);
    EXPECT_TRUE(parsed.ok) << parsed.error;
    return parsed.counts;
  }
  static TileCode Tile(const char* notation) {
    std::string error;
    return ParseTile(notation, error);
  }
  static HandValueResult Value(const char* hand, const char* discard, const char* dead = "",
                               int rows = 2000, uint64_t seed = 1, WorkerPool* pool = nullptr) {
    HandValueEvaluator evaluator(Tables(), rows);
    evaluator.SetPosition(Counts(hand), Counts(dead));
    evaluator.PrepareEvaluation(Tile(discard));
    evaluator.FillSampleRows(seed);
    return evaluator.HandValue(Tile(discard), PlayoutRules{}, pool);
  }

  static const HandShapeTables& Tables() { return reference::GeneratedTables(); }
};


TEST_F(HandValueTest, ReadyHandsCountTheirLiveWinningTiles) {
  // 123p 456p 789s 555m EE is complete; throwing a 5m waits on 5m (one
  // copy left: the thrown one is gone) and east (two left).
  HandValueResult ready = Value("123p456p789s555mEE", "5m");
  EXPECT_TRUE(ready.ready);
  EXPECT_EQ(ready.line, "手牌价值100+3");
  // 1112s waits on 2s (one held, 3 left) and 3s (none held, 4 left): 7.
  EXPECT_EQ(Value("123m456m789m1112sN", "N").line, "手牌价值100+7");
  // Dead copies are not live.
  EXPECT_EQ(Value("123m456m789m1112sN", "N", "3s3s").line, "手牌价值100+5");
  // A hand that is not ready after its discard: the Monte-Carlo line.
  HandValueResult broken = Value("123p56p78s99s247mEW", "W");
  EXPECT_FALSE(broken.ready);
  EXPECT_EQ(broken.line.rfind("手牌价值 ", 0), 0u) << broken.line;
  EXPECT_LE(broken.value, 96.0);
}

// Only tiles that can still be drawn count: the copy just thrown and the
// copies marked dead are gone, and a wait on a fifth copy is no wait. A
// hand left with no live winning tile cannot win on the next draw and is
// rated by play like any hand that is not ready.
TEST_F(HandValueTest, ReadyLineCountsOnlyLiveTilesAndNeedsOne) {
  struct Case {
    const char* hand;
    const char* discard;
    const char* dead;
    const char* line;  // empty: the Monte-Carlo line
  };
  const Case cases[] = {
      // Waits on 1p/4p: 4 + 4 copies, one 4p just thrown.
      {"123m456m789m55s234p", "4p", "", "手牌价值100+7"},
      {"123m456m789m55s234p", "3p", "", "手牌价值100+3"},  // waits on 3p only, one thrown
      // Waits on 2p only: every copy dead.
      {"123m456m789m55s13pE", "E", "2222p", ""},
      {"123m456m789m55s13pE", "E", "222p", "手牌价值100+1"},
      // 5555p waits on a fifth 5p.
      {"123m456m789m5555pE", "E", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hand) + " discard " + c.discard + " dead " + c.dead);
    HandValueResult result = Value(c.hand, c.discard, c.dead);
    if (*c.line) {
      EXPECT_TRUE(result.ready);
      EXPECT_EQ(result.line, c.line);
    } else {
      EXPECT_FALSE(result.ready);
      EXPECT_EQ(result.line.rfind("手牌价值 ", 0), 0u) << result.line;
      EXPECT_LE(result.value, 96.0);
    }
  }
}

TEST_F(HandValueTest, ValueLineFormat) {
  EXPECT_EQ(FormatValueLine(0), "手牌价值 0.00");
  EXPECT_EQ(FormatValueLine(80), "手牌价值 80.00");
  EXPECT_EQ(FormatValueLine(41.215), "手牌价值 41.22");
  EXPECT_EQ(FormatReadyLine(12), "手牌价值100+12");
}

TEST_F(HandValueTest, FewUnseenTilesStopEveryPlayoutAtOnce) {
  // 14 in hand and 118 dead leave 4 unseen: no playout draws anything.
  TileCounts dead{};
  TileCounts hand = Counts("123m456m789m11223s");
  int left = 136 - 14 - 4;
  for (TileCode k = 1; k <= kKindCount && left > 0; ++k)
    while (hand[k] + dead[k] < 4 && left > 0) ++dead[k], --left;
  HandValueEvaluator evaluator(Tables(), 500);
  evaluator.SetPosition(hand, dead);
  evaluator.PrepareEvaluation(Tile("1m"));
  EXPECT_EQ(evaluator.unseenCount(), 4);
  evaluator.FillSampleRows(3);
  HandValueResult result = evaluator.HandValue(Tile("1m"), PlayoutRules{});
  EXPECT_EQ(result.line, "手牌价值 0.00");
}

TEST_F(HandValueTest, SameSeedSameFiguresOnAnyNumberOfThreads) {
  const char* hand = "123p56p78s99s247mEW";
  HandValueResult alone = Value(hand, "W", "", 60000, 9);
  WorkerPool one(1), three(3);
  for (WorkerPool* pool : {&one, &three}) {
    HandValueResult shared = Value(hand, "W", "", 60000, 9, pool);
    EXPECT_EQ(shared.stepsSum, alone.stepsSum);
    EXPECT_EQ(shared.line, alone.line);
  }
  EXPECT_NE(Value(hand, "W", "", 60000, 10).stepsSum, alone.stepsSum);
}

// Cutting changes no row's BestSteps, and neither does dealing a row only
// as far as the playout reads it: the playout never reads a position before
// it is dealt, so the same row dealt in full plays the same.
TEST_F(HandValueTest, CuttingAndDealingOnDemandChangeNoRow) {
  constexpr int kRows = 3000;
  HandValueEvaluator evaluator(Tables(), kRows);
  evaluator.SetPosition(Counts("1357p2569s338mEWN"), TileCounts{});
  evaluator.PrepareEvaluation(Tile("N"));
  evaluator.FillSampleRows(5);
  for (bool chow : {false, true}) {
    PlayoutRules rules;
    rules.chowAllowed = chow;
    std::vector<int> cut(kRows), plain(kRows);
    evaluator.PlayRows(rules, 0, kRows, true, cut.data());
    evaluator.PlayRows(rules, 0, kRows, false, plain.data());
    EXPECT_EQ(cut, plain) << "chow " << chow;

    PlayoutContext context(Tables(), rules);
    context.depthLimit = evaluator.unseenCount() - 4;
    const PlayoutHand hand = PlayoutHand::FromCounts(evaluator.engineHand(), kNoTile);
    for (int r = 0; r < kRows; ++r) {
      uint8_t row[kSampleRowStride];
      evaluator.DealRow(r, row);
      context.UseRow(row);
      context.bestSteps = kTrainStepBudget;
      Playout<PlayoutVariant::HandValue>(context, hand, 0);
      ASSERT_EQ(context.bestSteps, cut[r]) << "row " << r << " chow " << chow;
    }
  }
}

// HandValues plays every discard in one search a row (each discard a lane
// of the whole hand's lines); each discard's figures and rows are exactly
// those of HandValue for it alone, on random hands (some with dead tiles,
// some ready after a discard, one of fourteen kinds), with and without
// chows and wins on a discard, on one thread or three; and with a wild
// tile, where each discard plays on its own; and on short rows.
TEST_F(HandValueTest, AllDiscardsInOnePassGiveEachDiscardsOwnFigures) {
  constexpr int kRows = 6000;  // two blocks, the second short
  Random random(2024);
  WorkerPool three(3);
  int readyDiscards = 0;
  for (int trial = 0; trial < 12; ++trial) {
    std::vector<uint8_t> wall;
    for (TileCode k = 1; k <= kKindCount; ++k)
      for (int c = 0; c < kCopiesPerKind; ++c) wall.push_back(static_cast<uint8_t>(k));
    random.Shuffle(wall.data(), static_cast<int>(wall.size()));
    TileCounts hand{}, dead{};
    for (int i = 0; i < 14; ++i) ++hand[wall[i]];
    for (int i = 0; i < trial % 4; ++i) ++dead[wall[14 + i]];
    if (trial == 11)  // a short row: the depth limit ends lines, and some rows find no win
      for (size_t i = 14; i + 24 < wall.size(); ++i) ++dead[wall[i]];
    if (trial == 3) hand = Counts("123m456m789m55s234p");  // ready after 2p, 3p or 4p is thrown
    if (trial == 5) hand = Counts("159m159p19sESWNCF");    // fourteen kinds: every lane in use
    PlayoutRules rules;
    rules.chowAllowed = trial % 2 == 0;
    rules.discardWinAllowed = trial % 3 != 1;
    if (trial == 10) rules.wild = kRedDragon;  // no lanes with a wild tile: each discard on its own
    const uint64_t seed = 100 + trial;
    std::vector<TileCode> discards;
    for (TileCode k = kKindCount; k >= 1; --k)
      if (hand[k] > 0) discards.push_back(k);  // any order
    SCOPED_TRACE("trial " + std::to_string(trial) + ": " + FormatHand(hand));

    HandValueEvaluator evaluator(Tables(), kRows);
    evaluator.SetPosition(hand, dead);
    evaluator.FillSampleRows(seed);
    std::vector<std::vector<uint8_t>> steps(discards.size(), std::vector<uint8_t>(kRows, 0));
    std::vector<uint8_t*> out;
    for (auto& s : steps) out.push_back(s.data());
    const std::vector<HandValueResult> together =
        evaluator.HandValues(discards, rules, out.data(), trial % 2 ? &three : nullptr);
    ASSERT_EQ(together.size(), discards.size());

    for (size_t i = 0; i < discards.size(); ++i) {
      HandValueEvaluator alone(Tables(), kRows);
      alone.SetPosition(hand, dead);
      alone.FillSampleRows(seed);
      std::vector<int> own(kRows, 0);
      alone.RecordRowSteps(own.data());
      const HandValueResult expected = alone.HandValue(discards[i], rules);
      EXPECT_EQ(together[i].ready, expected.ready) << FormatTile(discards[i]);
      EXPECT_EQ(together[i].winningTiles, expected.winningTiles) << FormatTile(discards[i]);
      EXPECT_EQ(together[i].stepsSum, expected.stepsSum) << FormatTile(discards[i]);
      EXPECT_EQ(together[i].line, expected.line) << FormatTile(discards[i]);
      if (expected.ready) {
        ++readyDiscards;
        EXPECT_EQ(steps[i], std::vector<uint8_t>(kRows, 0)) << "a ready discard's rows are left alone";
        continue;
      }
      for (int r = 0; r < kRows; ++r) ASSERT_EQ(steps[i][r], own[r]) << FormatTile(discards[i]) << " row " << r;
    }
  }
  EXPECT_GT(readyDiscards, 0);
}

// The white dragon is a kind like any other in the hand: a wait on it
// counts its live copies (the count once borrowed its slot and never tried
// it), and its playouts are the obvious playout's on every row.
TEST_F(HandValueTest, WhiteDragonsInTheHandAreCountedAndPlayedLikeAnyKind) {
  struct Ready {
    const char* hand;
    const char* discard;
    const char* dead;
    const char* line;
  };
  for (const Ready& c : {Ready{"123m456m789m11sPPN", "N", "", "手牌价值100+4"},   // 1s or P: 2 + 2
                         Ready{"123m456m789m11sPPN", "N", "P", "手牌价值100+3"},  // one P dead
                         Ready{"123m456m789mPPPSN", "N", "", "手牌价值100+3"},    // S alone
                         // A single wait, one copy held and one just thrown.
                         Ready{"123m456m789m5sPPP5s", "5s", "", "手牌价值100+2"},
                         Ready{"123m456m789mPPPNN", "N", "", "手牌价值100+2"}}) {
    SCOPED_TRACE(std::string(c.hand) + " discard " + c.discard + " dead " + c.dead);
    EXPECT_EQ(Value(c.hand, c.discard, c.dead).line, c.line);
  }
  // Every kind's count against the brute-force completion test, on hands
  // dealt from the whole wall with two white dragons forced in.
  Random random(30);
  for (int trial = 0; trial < 300; ++trial) {
    std::vector<uint8_t> wall;
    for (TileCode k = 1; k <= kKindCount; ++k)
      for (int c = 0; c < kCopiesPerKind - (k == kWhiteDragon ? 2 : 0); ++c) wall.push_back(static_cast<uint8_t>(k));
    random.Shuffle(wall.data(), static_cast<int>(wall.size()));
    // Ready hands are rare in random deals: most trials start from a
    // complete one (four pungs of the first kinds dealt, a white pair).
    TileCounts hand{};
    hand[kWhiteDragon] = 2;
    for (int i = 0; TileTotal(hand) < 14; ++i)
      if (trial % 3 == 0) ++hand[wall[i]];
      else if (hand[wall[i]] == 0 && wall[i] != kWhiteDragon && TileTotal(hand) <= 11) hand[wall[i]] = 3;
    const TileCode discard = trial % 2 ? kWhiteDragon : wall[0];
    if (hand[discard] == 0) continue;
    HandValueEvaluator evaluator(Tables(), 10);
    evaluator.SetPosition(hand, TileCounts{});
    evaluator.PrepareEvaluation(discard);
    int expected = 0;
    TileCounts rest = hand;
    --rest[discard];
    for (TileCode k = 1; k <= kKindCount; ++k) {
      if (rest[k] >= kCopiesPerKind) continue;
      ++rest[k];
      if (reference::IsCompleteBruteForce(rest, kNoTile)) expected += kCopiesPerKind - hand[k];
      --rest[k];
    }
    ASSERT_EQ(evaluator.WinningTileCount(), expected) << FormatHand(hand) << " less " << FormatTile(discard);
  }

  // Not ready: each row's steps are the reference playout's, with and
  // without chows, and the seeded sums are pinned.
  constexpr int kRows = 400;
  HandValueEvaluator evaluator(Tables(), kRows);
  evaluator.SetPosition(Counts("1357p2569s38mPPPN"), Counts("P"));
  evaluator.PrepareEvaluation(Tile("N"));
  evaluator.FillSampleRows(18);
  for (bool chow : {false, true}) {
    PlayoutRules rules;
    rules.chowAllowed = chow;
    std::vector<int> steps(kRows);
    const int64_t sum = evaluator.PlayRows(rules, 0, kRows, true, steps.data());
    for (int r = 0; r < kRows; ++r) {
      uint8_t row[kSampleRowStride];
      evaluator.DealRow(r, row);
      reference::ReferencePlayout slow{&Tables(), rules, PlayoutVariant::HandValue, row,
                                       evaluator.unseenCount() - 4, kTrainStepBudget, 0, 0};
      slow.Play(evaluator.engineHand(), 0);
      ASSERT_EQ(steps[r], slow.bestSteps) << "row " << r << " chow " << chow;
    }
    EXPECT_EQ(sum, chow ? 10981 : 14100) << "chow " << chow;
  }
}

TEST_F(HandValueTest, RowsArePermutationsOfTheUnseenTiles) {
  HandValueEvaluator evaluator(Tables(), 300);
  evaluator.SetPosition(Counts("123p56p78s99s247mEW"), Counts("EEW"));
  evaluator.PrepareEvaluation(Tile("W"));
  EXPECT_EQ(evaluator.unseenCount(), 136 - 14 - 3);
  evaluator.FillSampleRows(11);
  TileCounts expected{};
  for (int i = 0; i < evaluator.unseenCount(); ++i) ++expected[evaluator.unseen()[i]];
  EXPECT_EQ(expected[31], 1);  // one in hand, two dead
  EXPECT_EQ(expected[33], 2);  // the discard counts as in the hand
  for (int r = 0; r < 300; ++r) {
    uint8_t row[kSampleRowStride];
    evaluator.DealRow(r, row);
    TileCounts seen{};
    for (int i = 0; i < evaluator.unseenCount(); ++i) ++seen[row[i]];
    ASSERT_EQ(seen, expected) << "row " << r;
  }
}

}  // namespace
}  // namespace velmora
