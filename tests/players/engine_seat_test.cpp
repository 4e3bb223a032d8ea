// The engine seats' brain: sampling, the discard choice and the claim rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/hand_notation.h"
#include "players/claim_decisions.h"
#include "players/discard_band.h"
#include "players/discard_evaluation.h"
#include "players/sampling.h"
#include "game/wall_dealing.h"
#include "tests/game/flow_table.h"

namespace velmora {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// A seat holding `hand` (notation) with nothing else on the table.
GameState SeatHolding(const char* hand, int seat = 1, int samples = 64) {
  GameState state;
  NotationResult parsed = ParseHand(hand);
  EXPECT_TRUE(parsed.ok) << parsed.error;
  SeatRecord& record = state.seats[seat];
  for (size_t i = 0; i < parsed.tiles.size(); ++i) record.hand[i] = parsed.tiles[i];
  record.level.samplesPerWorker = samples;
  return state;
}

// The input of `seat`'s decision on the table as it stands, sampled, with
// `weights` as the seat's own when given.
DecisionInput Sampled(const GameState& state, int seat, uint64_t seed, WorkerBlocks& blocks,
                      WorkerPool* workers = nullptr, const DiscardWeightTable* weights = nullptr) {
  DecisionInput input = DecisionInputOf(SeatView::OfTable(state, seat), state.seats[seat].level);
  if (weights) input.ownWeights = *weights;
  SampleUnseen(input, seed, blocks, workers);
  return input;
}

TEST(SampleUnseen, PoolLeavesOutWhatTheSeatSeesAndTheWildKind) {
  GameState state;
  DealWall(state, 5);
  SeatRecord& dealer = state.seats[0];
  dealer.hand[13] = state.wallTiles[state.wallPos++];
  dealer.level.samplesPerWorker = 16;
  WorkerBlocks blocks(16);
  EXPECT_EQ(Sampled(state, 0, 1, blocks).poolSize, 122);

  // Melds and discards of every seat leave the pool: a kong four copies.
  state.seats[2].melds[0] = {7, 7, 7, 7};
  state.seats[2].meldCount = 1;
  state.seats[3].discards[0] = 21;
  state.seats[3].discardCount = 1;
  int before7 = 4, before21 = 4;
  for (TileCode k : dealer.hand) before7 -= k == 7, before21 -= k == 21;
  DecisionInput input = Sampled(state, 0, 1, blocks);
  EXPECT_EQ(input.unseen[7], 0);
  EXPECT_EQ(input.unseen[21], before21 - 1);
  EXPECT_EQ(input.poolSize, 122 - before7 - 1);

  // With the red dragon wild, none is ever drawn in a playout.
  state.rules.WildTile = kRedDragon;
  input = Sampled(state, 0, 1, blocks);
  EXPECT_EQ(input.unseen[kRedDragon], 0);
  for (int block = 0; block < kWorkerBlocks; ++block)
    for (int row = 0; row < 16; ++row) {
      const uint8_t* r = blocks.Row(block, row);
      TileCounts seen{};
      for (int i = 0; i < input.poolSize; ++i) ++seen[r[i]];
      ASSERT_EQ(seen[kRedDragon], 0);
      for (TileCode k = 1; k <= kKindCount; ++k) ASSERT_EQ(seen[k], input.unseen[k]) << k;
    }
}

// Blocks are filled two at a time; each must still hold its own
// generator's rows, the ones the quiz's BlockRows deals from the same seed.
TEST(SampleUnseen, EveryBlockHoldsItsOwnGeneratorsRows) {
  GameState state = SeatHolding("123m456p789s55mEES", 1, 40);
  WorkerBlocks blocks(40);
  WorkerPool pool(2);
  for (WorkerPool* workers : {static_cast<WorkerPool*>(nullptr), &pool}) {
    const DecisionInput input = Sampled(state, 1, 99, blocks, workers);
    uint8_t list[kSampleRowStride] = {};
    int n = 0;
    for (TileCode k = 1; k <= kKindCount; ++k)
      for (int i = 0; i < input.unseen[k]; ++i) list[n++] = static_cast<uint8_t>(k);
    ASSERT_EQ(n, input.poolSize);
    for (int block = 0; block < kWorkerBlocks; ++block) {
      BlockRows expected(list, n, Random::Mix(99, block));
      for (int row = 0; row < 40; ++row)
        ASSERT_EQ(0, std::memcmp(blocks.Row(block, row), expected.Next(), static_cast<size_t>(n)))
            << "block " << block << " row " << row;
    }
  }
}

TEST(EvaluateDiscards, SameDecisionOnAnyNumberOfThreads) {
  const HandShapeTables& tables = testing::SharedTables();
  struct Run {
    TileCode discard;
    std::vector<double> figures;
  };
  auto decide = [&](WorkerPool* pool) {
    GameState state = SeatHolding("123p456p78s1355mEW", 1, 200);
    WorkerBlocks blocks(200);
    DiscardEvaluator evaluator(tables, blocks, pool);
    const DecisionInput input = Sampled(state, 1, 42, blocks, pool);
    const TileCounts counts = CountHand(state.seats[1].hand, 0, {});
    Run run{evaluator.EvaluateDiscards(input, counts), {}};
    EXPECT_EQ(counts, CountHand(state.seats[1].hand, 0, {}));
    for (int i = 0; i < evaluator.candidateCount(); ++i) {
      run.figures.push_back(evaluator.candidate(i).judgement.cost);
      run.figures.push_back(evaluator.candidate(i).judgement.readyValue);
    }
    return run;
  };
  const Run alone = decide(nullptr);
  WorkerPool one(1), three(3);
  for (WorkerPool* pool : {&one, &three}) {
    const Run run = decide(pool);
    EXPECT_EQ(run.discard, alone.discard);
    EXPECT_EQ(run.figures, alone.figures);
  }
  EXPECT_EQ(alone.figures.size(), 2u * 13);
}

// Playing only what can change the answer gives the answer of judging every
// candidate in full: the same discard and figures, exact figures where they
// are exact, and bounds that are true bounds and cannot change the choice
// (outside the band, or ranked after the chosen discard by the seat's
// weights and too high to push it out of the band).
TEST(EvaluateDiscards, PlaysOnlyWhatCanChangeTheChoice) {
  const HandShapeTables& tables = testing::SharedTables();
  struct Case {
    const char* hand;
    RuleSettings rules;
    TileCode favourite = kNoTile;  // given the highest own weight, if any
  };
  RuleSettings flushAndPungs;
  flushAndPungs.FlushRule = flushAndPungs.AllPungsRule = 1;
  RuleSettings noDiscardWin;
  noDiscardWin.DiscardWinAllowed = noDiscardWin.ChowAllowed = 0;
  RuleSettings wild;
  wild.WildTile = kWhiteDragon;
  const Case cases[] = {
      {"123p456p78s1355mEW", {}},       // two honours clearly best
      {"123p456p789s1m2m3mN", {}},      // one clearly best
      {"147p258s369mESWNCP", {}},       // everything close
      {"123p456p789s1155mE", {}},       // ready after E: only the ready ones play
      {"11p22p33s44s55m77mE", flushAndPungs},
      {"123p456p78s1355mEW", noDiscardWin},
      {"123p456p78s1355mPW", wild},
      {"123p456p78s1355mEW", {}, 3},    // the seat would rather throw a 3 of dots, far outside the band
      {"147p258s369mESWNCP", {}, 25},   // ... or a 5 of bamboo, close to it
      {"13p3789s468mCPESN", {}, 28},
  };
  int bounded = 0, unplayed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    SCOPED_TRACE(int(c.favourite));
    DiscardWeightTable weights = BaseDiscardWeights;
    if (c.favourite != kNoTile) weights[c.favourite] = 10;
    auto decide = [&](bool every, GameState& state, DiscardEvaluator& evaluator) {
      evaluator.SetJudgeEveryCandidate(every);
      return evaluator.EvaluateDiscards(Sampled(state, 1, 7, evaluator.blocks(), nullptr, &weights),
                                        CountHand(state.seats[1].hand, 0, {}));
    };
    GameState fullState = SeatHolding(c.hand, 1, 400), prunedState = fullState;
    fullState.rules = prunedState.rules = c.rules;
    WorkerBlocks fullBlocks(400), prunedBlocks(400);
    DiscardEvaluator full(tables, fullBlocks, nullptr), pruned(tables, prunedBlocks, nullptr);
    const TileCode expected = decide(true, fullState, full);
    EXPECT_EQ(decide(false, prunedState, pruned), expected);
    EXPECT_EQ(pruned.last().cost, full.last().cost);
    EXPECT_EQ(pruned.last().readyValue, full.last().readyValue);

    double bestCost = 100000;
    for (int i = 0; i < full.candidateCount(); ++i) bestCost = std::min(bestCost, full.candidate(i).judgement.cost);
    for (int i = 0; i < pruned.candidateCount(); ++i) {
      const DiscardCandidate& got = pruned.candidate(i);
      const HandJudgement& exact = full.candidate(i).judgement;
      SCOPED_TRACE(int(got.kind));
      switch (got.depth) {
        case JudgementDepth::Full:
          EXPECT_EQ(got.judgement.cost, exact.cost);
          EXPECT_EQ(got.judgement.readyValue, exact.readyValue);
          break;
        case JudgementDepth::CostLowerBound: {
          ++bounded;
          EXPECT_LE(got.judgement.cost, exact.cost);
          EXPECT_EQ(exact.readyValue, 0);
          const bool outside = got.judgement.cost >= 1.018 * bestCost;
          const bool rankedAfter = weights[got.kind] < weights[expected] ||
                                   (weights[got.kind] == weights[expected] && got.kind > expected);
          EXPECT_TRUE(outside || (rankedAfter && 1.018 * got.judgement.cost > full.last().cost));
          break;
        }
        case JudgementDepth::NotPlayed:
          ++unplayed;
          EXPECT_EQ(exact.readyValue, 0);
          EXPECT_GT(full.last().readyValue, 0);
          break;
      }
    }
  }
  // The table exercises both short cuts.
  EXPECT_GT(bounded, 0);
  EXPECT_GT(unplayed, 0);
}

TEST(EvaluateDiscards, NeverThrowsTheWildTile) {
  const HandShapeTables& tables = testing::SharedTables();
  GameState state = SeatHolding("CCCC123p456s789m5p", 1, 32);
  state.rules.WildTile = kRedDragon;
  WorkerBlocks blocks(32);
  DiscardEvaluator evaluator(tables, blocks, nullptr);
  EXPECT_NE(evaluator.EvaluateDiscards(Sampled(state, 1, 3, blocks), CountHand(state.seats[1].hand, 0, {})),
            kRedDragon);
  for (int i = 0; i < evaluator.candidateCount(); ++i) EXPECT_NE(evaluator.candidate(i).kind, kRedDragon);
}

// The choice rule on judged figures.
TEST(ChooseCandidate, BandsAndTieBreaks) {
  DiscardWeightTable own = BaseDiscardWeights;
  struct Case {
    const char* name;
    std::vector<DiscardCandidate> candidates;
    TileCode chosen;
  };
  const Case cases[] = {
      {"ready values 1.8 % apart: the honour goes before the five",
       {{5, {50, 10.0}}, {31, {60, 9.9}}}, 31},
      {"a larger gap: the higher ready value wins",
       {{5, {50, 10.0}}, {31, {60, 9.7}}}, 5},
      {"costs within the band, equal weights: the lower kind",
       {{2, {40.0, 0}}, {8, {40.1, 0}}}, 2},
      {"a cost outside the band loses whatever its weight",
       {{5, {40.0, 0}}, {31, {41.0, 0}}}, 5},
      {"an infinite cost is never in the band",
       {{31, {kInf, 0}}, {5, {70.0, 0}}}, 5},
      {"nothing wins anywhere: the highest own weight",
       {{5, {kInf, 0}}, {31, {kInf, 0}}, {9, {150000, 0}}}, 31},
      {"one candidate is chosen whatever its figures", {{12, {kInf, 0}}}, 12},
  };
  for (const Case& c : cases) {
    int i = ChooseCandidate(c.candidates.data(), static_cast<int>(c.candidates.size()), 0.018, own);
    ASSERT_GE(i, 0) << c.name;
    EXPECT_EQ(c.candidates[i].kind, c.chosen) << c.name;
  }
}

// When lower bounds settle the choice, and which candidates must be judged
// in full when they do not. Own weights: the base table (honours 7, fives 3).
TEST(DiscardBand, BoundsSettleTheChoiceOnlyWhenNoTrueCostCouldChangeIt) {
  const DiscardWeightTable own = BaseDiscardWeights;
  constexpr auto kBound = JudgementDepth::CostLowerBound;
  struct Case {
    const char* name;
    std::vector<DiscardCandidate> candidates;
    std::vector<int> unsettling;  // indices
  };
  const Case cases[] = {
      {"a five inside the band, bounded high enough to keep the honour in it",
       {{31, {100.0, 0}}, {5, {98.3, 0}, kBound}}, {}},
      {"... or low enough to push the honour out",
       {{31, {100.0, 0}}, {5, {98.2, 0}, kBound}}, {1}},
      {"an honour ranked first, bounded but maybe inside the band",
       {{5, {100.0, 0}}, {31, {101.7, 0}, kBound}}, {1}},
      {"... or certainly outside it",
       {{5, {100.0, 0}}, {31, {101.9, 0}, kBound}}, {}},
      {"the first-ranked exact one is outside only if a bounded one is low enough",
       {{5, {100.0, 0}}, {31, {101.0, 0}}, {2, {99.1, 0}, kBound}, {8, {99.4, 0}, kBound}}, {2}},
      {"every cost above the band of 100,000: the weights alone choose",
       {{5, {kInf, 0}}, {31, {150000, 0}, kBound}}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CandidatesUnsettlingTheBand(c.candidates.data(), static_cast<int>(c.candidates.size()), 0.018, own),
              c.unsettling)
        << c.name;
  }
}

// Each discard moves every seat's weights, in the order thrown: the others
// rate the kind (and its three-apart partners for a 4, 5 or 6) safer, the
// discarder's own fade by 10 %. Laid out on the table, South's 33 is thrown
// before West's 5 (every seat's first discard, round the table).
TEST(SeatDiscardWeights, EachDiscardInTurnMovesEverySeatsWeights) {
  GameState state;
  state.seats[kWestSeat].discards[0] = 5;
  state.seats[kWestSeat].discardCount = 1;
  state.seats[kSouthSeat].discards[0] = 33;
  state.seats[kSouthSeat].discardCount = 1;
  const DiscardWeightTable east = SeatDiscardWeights(SeatView::OfTable(state, kEastSeat));
  for (TileCode k = 1; k <= kKindCount; ++k) {
    const double moved = k == 5 || k == 33 ? 100 : k == 2 || k == 8 ? 50 : 0;
    EXPECT_EQ(east[k], BaseDiscardWeights[k] + moved) << k;
  }
  // West faded after South's 33 was rated safer; South faded before it
  // rated West's 5.
  const DiscardWeightTable west = SeatDiscardWeights(SeatView::OfTable(state, kWestSeat));
  const DiscardWeightTable south = SeatDiscardWeights(SeatView::OfTable(state, kSouthSeat));
  EXPECT_DOUBLE_EQ(west[33], (BaseDiscardWeights[33] + 100) * 0.9);
  EXPECT_DOUBLE_EQ(west[5], BaseDiscardWeights[5] * 0.9);
  EXPECT_DOUBLE_EQ(south[5], BaseDiscardWeights[5] * 0.9 + 100);
  EXPECT_DOUBLE_EQ(south[2], BaseDiscardWeights[2] * 0.9 + 50);
  EXPECT_DOUBLE_EQ(south[33], BaseDiscardWeights[33] * 0.9);
  EXPECT_EQ(west[6], BaseDiscardWeights[6] * 0.9);
}

TEST(ClaimRules, ThresholdsOfTheStandardLevel) {
  const EngineLevel level = kStandardEngineLevel;
  const TileCode t = 15;
  auto pung = [](double cost, double ready, TileCode discard = 31) {
    return ClaimTrial{ClaimChoice::Pung, discard, {cost, ready}};
  };
  // Cost at 0.9 of the no-claim hand: the next seat needs 0.89, a far seat 0.93.
  ClaimTrial at90 = pung(90, 0);
  EXPECT_EQ(ChooseNextSeatClaim({100, 0}, &at90, 1, t, level).choice, ClaimChoice::None);
  EXPECT_EQ(ChooseFarClaim({100, 0}, at90, t, level).choice, ClaimChoice::Pung);
  // A ready no-claim hand of 3 is given up only for 6.
  ClaimTrial five = pung(10, 5.9), six = pung(10, 6);
  EXPECT_EQ(ChooseNextSeatClaim({50, 3}, &five, 1, t, level).choice, ClaimChoice::None);
  EXPECT_EQ(ChooseNextSeatClaim({50, 3}, &six, 1, t, level).choice, ClaimChoice::Pung);
  EXPECT_EQ(ChooseFarClaim({50, 3}, six, t, level).choice, ClaimChoice::Pung);
  // A claim that makes the hand ready is made however dear.
  ClaimTrial dearReady = pung(1e9, 0.5);
  EXPECT_EQ(ChooseNextSeatClaim({10, 0}, &dearReady, 1, t, level).choice, ClaimChoice::Pung);
  // Nothing ever wins: the cost test passes, but not for a pung throwing t back.
  ClaimTrial hopeless = pung(kInf, 0), throwsBack = pung(kInf, 0, t);
  EXPECT_EQ(ChooseNextSeatClaim({kInf, 0}, &hopeless, 1, t, level).choice, ClaimChoice::Pung);
  EXPECT_EQ(ChooseNextSeatClaim({kInf, 0}, &throwsBack, 1, t, level).choice, ClaimChoice::None);
  // Three held and the best discard after the pung is the fourth: a kong.
  EXPECT_EQ(ChooseFarClaim({10, 0}, pung(99, 0, t), t, level).choice, ClaimChoice::Kong);
  // Ties keep the earlier option: chow below before around before the pung.
  ClaimTrial tied[] = {{ClaimChoice::ChowBelow, 2, {50, 0}},
                       {ClaimChoice::ChowAround, 3, {50, 0}},
                       {ClaimChoice::Pung, 4, {50, 0}}};
  ClaimDecision decision = ChooseNextSeatClaim({100, 0}, tied, 3, t, level);
  EXPECT_EQ(decision.choice, ClaimChoice::ChowBelow);
  EXPECT_EQ(decision.discard, 2);
}

}  // namespace
}  // namespace velmora
