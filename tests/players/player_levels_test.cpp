// The levels: the registry every front end reads, the novice's blind
// counting and missing chows, the expert's two-ply tie-break, its defence
// and when it hands a hand to the engine for its value.
#include <gtest/gtest.h>

#include "game/base_discard_weights.h"
#include "players/baseline_player.h"
#include "game/difficulty.h"
#include "players/expert_player.h"
#include "players/novice_player.h"
#include "players/player_registry.h"
#include "tests/game/flow_table.h"

namespace velmora {
namespace {

using testing::FlowTable;
using testing::Tile;
using testing::Tiles;

TEST(PlayerRegistry, NamesAreUniqueAndMakePlayersAndTheDifficultiesAreAmongThem) {
  FlowTable table;
  for (const PlayerKind& kind : PlayerKinds()) {
    EXPECT_EQ(FindPlayerKind(kind.name), &kind) << kind.name;
    EXPECT_NE(kind.make({2, table.evaluator, table.state.seats[2].level, SeedSequence(1)}), nullptr) << kind.name;
    EXPECT_FALSE(kind.summary.empty()) << kind.name;
  }
  EXPECT_EQ(FindPlayerKind("Expert"), nullptr);
  for (Difficulty d : {Difficulty::Beginner, Difficulty::Standard, Difficulty::Expert})
    EXPECT_NE(FindPlayerKind(DifficultyPlayer(d)), nullptr) << DifficultyPlayer(d);
  // 标准 stays the engine at the level it is given; strong has four times
  // the samples.
  EngineLevel level;
  level.samplesPerWorker = 123;
  EXPECT_EQ(FindPlayerKind("standard")->level(level), level);
  EXPECT_EQ(FindPlayerKind("strong")->level(level).samplesPerWorker, 492);
}

TEST(PlayerRegistry, PlayerListsNameEachSeatOrTheirFault) {
  std::array<const PlayerKind*, kSeatCount> kinds{};
  std::string error;
  ASSERT_TRUE(ParsePlayerList("standard,novice,novice,expert", kinds, error)) << error;
  EXPECT_EQ(kinds[0]->name, "standard");
  EXPECT_EQ(kinds[2]->name, "novice");
  EXPECT_EQ(kinds[3]->name, "expert");
  const struct {
    std::string text;
    const char* error;
  } kBad[] = {{"standard,novice,novice", "not 3"},
              {"standard", "not 1"},
              {"", "unknown player \"\""},
              {"standard,novice,novice,expert,", "not more"},
              {"standard,,novice,expert", "unknown player \"\""},
              {"standard,Novice,novice,expert", "unknown player \"Novice\" (baseline, novice, standard"},
              // What a paste or a fuzzer gives stays one short line.
              {"standard,nov\nice,x,y", "\"nov0x0aice\""},
              {std::string("a\0\x1b\xe4", 4) + ",b,c,d", "\"a0x000x1b0xe4\""},
              {std::string(100000, 'n') + ",b,c,d", "nnnn…\""},
              {std::string(100000, ','), "unknown player \"\""}};
  for (const auto& bad : kBad) {
    const auto before = kinds;
    EXPECT_FALSE(ParsePlayerList(bad.text, kinds, error)) << bad.text.substr(0, 60);
    EXPECT_NE(error.find(bad.error), std::string::npos) << bad.text.substr(0, 60) << ": " << error;
    EXPECT_LT(error.size(), 200u) << error;
    for (char byte : error) EXPECT_NE(byte, '\n') << error;
    EXPECT_EQ(kinds, before) << bad.text.substr(0, 60);
  }
}

TEST(NovicePlayer, CountsBlindlyAndNeverChows) {
  FlowTable table;
  NovicePlayer novice;
  BaselineSeatPlayer baseline;
  // South holds 123m 456p 789s 11s and 457m + E after its draw. Throwing 4m
  // leaves 57m (waiting on 6m), throwing 7m leaves 45m (3m and 6m): with
  // every 3m and 6m but one in sight, the baseline counts one live tile
  // either way and lets the weights pick; the novice sees nothing and keeps
  // the two-sided wait.
  table.Position({"", "23m456p789s11s457m", "", ""}, "", "1m333m666m");
  table.state.seats[kSouthSeat].hand[13] = Tile("1m");  // its draw
  for (const char* tile : {"3m", "3m", "3m", "6m", "6m", "6m"}) table.Discarded(kEastSeat, Tile(tile));
  EXPECT_EQ(novice.ChooseDiscard(table.View(kSouthSeat)), Tile("7m"));
  EXPECT_EQ(baseline.ChooseDiscard(table.View(kSouthSeat)), Tile("1m"));

  // The chow the baseline takes (it makes the hand ready) the novice lets go.
  table.Position({"", "123m456p79s11s45mE", "", ""});
  table.Discarded(kEastSeat, Tile("8s"));
  EXPECT_EQ(baseline.DecideNextSeatClaim(table.View(kSouthSeat), kEastSeat, Tile("8s"), kChowAround).choice,
            ClaimChoice::ChowAround);
  EXPECT_EQ(novice.DecideNextSeatClaim(table.View(kSouthSeat), kEastSeat, Tile("8s"), kChowAround).choice,
            ClaimChoice::None);
  // A pung that brings it closer it takes, from any seat.
  table.Position({"", "", "123m456p7s11s45mEE", ""});
  table.Discarded(kEastSeat, Tile("E"));
  const ClaimDecision pung = novice.DecideFarClaim(table.View(kWestSeat), kEastSeat, Tile("E"));
  EXPECT_EQ(pung.choice, ClaimChoice::Pung);
  EXPECT_EQ(pung.discard, Tile("7s"));
}

TileCounts CountsOfKinds(std::initializer_list<TileCode> kinds) {
  TileCounts counts{};
  for (TileCode k : kinds) ++counts[k];
  return counts;
}

TEST(ExpertPlayer, BreaksTheBaselinesTiesByWhatTheNextDrawLeaves) {
  const std::array<int8_t, 35> nothingGone{};
  // Three steps from ready whichever of 6, 9, 23 goes, each leaving 57 live
  // useful tiles: the baseline throws the 9 (its weight, a terminal's, is
  // the highest); after 23 goes, the useful draws leave the most.
  const TileCounts hand = CountsOfKinds({2, 3, 6, 8, 9, 11, 12, 16, 17, 18, 19, 23, 27, 28});
  EXPECT_EQ(ChooseBaselineDiscard(hand, kNoTile, nothingGone, BaseDiscardWeights).tile, 9);
  const std::vector<ExpertCandidate> candidates = ExpertCandidates(hand, kNoTile, nothingGone, BaseDiscardWeights);
  ASSERT_EQ(candidates.size(), 14u);
  const struct {
    TileCode tile;
    int live, lookAhead;
  } kFirst[] = {{23, 57, 1652}, {9, 57, 1640}, {6, 57, 1640}, {19, 54, 1520}};
  for (size_t i = 0; i < std::size(kFirst); ++i) {
    EXPECT_EQ(candidates[i].tile, kFirst[i].tile) << i;
    EXPECT_EQ(candidates[i].shape.steps, 3) << i;
    EXPECT_EQ(candidates[i].shape.live, kFirst[i].live) << i;
    EXPECT_EQ(candidates[i].lookAhead, kFirst[i].lookAhead) << i;
  }
  // Candidates with more steps come last and are not looked ahead.
  EXPECT_GT(candidates.back().shape.steps, 3);
  EXPECT_EQ(candidates.back().lookAhead, 0);
  // A ready hand looks no further than its winning tiles.
  const std::vector<ExpertCandidate> ready =
      ExpertCandidates(CountsOfKinds({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 11, 24, 25, 31}), kNoTile, nothingGone,
                       BaseDiscardWeights);
  EXPECT_EQ(ready[0].tile, 31);
  EXPECT_EQ(ready[0].shape.steps, 0);
  EXPECT_EQ(ready[0].lookAhead, ready[0].shape.live);
}

TEST(ExpertPlayer, FoldsFarFromReadyAndTakesAClearlySaferNearEqualDiscard) {
  const ExpertSettings settings;
  auto candidate = [](TileCode tile, int steps, int lookAhead, double danger) {
    ExpertCandidate c;
    c.tile = tile;
    c.shape.steps = steps;
    c.lookAhead = lookAhead;
    c.danger = danger;
    return c;
  };
  const struct {
    const char* name;
    std::vector<ExpertCandidate> candidates;
    int chosen;
  } kCases[] = {
      {"nothing dangerous: the best by efficiency",
       {candidate(1, 2, 100, 0.01), candidate(2, 2, 99, 0.005), candidate(3, 3, 0, 0.0)}, 0},
      {"far and dangerous: the safest tile, even one that costs a step",
       {candidate(1, 2, 100, 0.09), candidate(2, 2, 99, 0.05), candidate(3, 3, 0, 0.001), candidate(4, 3, 0, 0.001)},
       2},
      {"close to ready: no folding, but a near-equal safer discard",
       {candidate(1, 1, 100, 0.09), candidate(2, 1, 90, 0.05), candidate(3, 1, 86, 0.04), candidate(4, 2, 0, 0.0)},
       2},
      {"the safer one is not near-equal",
       {candidate(1, 1, 100, 0.09), candidate(2, 1, 80, 0.0), candidate(3, 2, 0, 0.0)}, 0},
      {"not safer by the margin",
       {candidate(1, 0, 8, 0.03), candidate(2, 0, 8, 0.025)}, 0},
  };
  for (const auto& c : kCases) EXPECT_EQ(ChooseExpertCandidate(c.candidates, settings), c.chosen) << c.name;
}

TEST(ExpertPlayer, PlaysForAFlushOrAllPungsOnlyWhenTheRulesPayAndTheHandLeans) {
  FlowTable table;
  const struct {
    const char* name;
    int flush, allPungs;
    const char* hand;  // thirteen tiles, as when a claim is offered
    int flushSuit;
    bool allPungsPlan;
  } kCases[] = {
      {"flush rule, three tiles off the suit", 1, 0, "12345789sEE123m", 1, false},
      {"flush rule, four tiles off the suit", 1, 0, "1234578sEE1234m", -1, false},
      {"no value rule", 0, 0, "12345789sEE123m", -1, false},
      {"all-pungs rule, five pairs", 0, 1, "11m22p33s55sEE7m8m9m", -1, true},
      {"all-pungs rule, four pairs", 0, 1, "11m22p33s55s7m8m9mEW", -1, false},
  };
  for (const auto& c : kCases) {
    table.Position({"", c.hand, "", ""});
    table.state.rules.FlushRule = c.flush;
    table.state.rules.AllPungsRule = c.allPungs;
    const ValuePlan plan = ValuePlanOf(table.View(kSouthSeat));
    EXPECT_EQ(plan.flushSuit, c.flushSuit) << c.name;
    EXPECT_EQ(plan.allPungs, c.allPungsPlan) << c.name;
  }

  // Leaning towards a bamboo flush, South throws a character, though the
  // fastest discard is the lone west wind, and lets a character chow go by.
  table.Position({"", "12345789sEE123m", "", ""}, "", "W");
  table.state.rules.FlushRule = 1;
  table.state.seats[kSouthSeat].hand[13] = Tile("W");
  ExpertPlayer expert;
  const TileCode thrown = expert.ChooseDiscard(table.View(kSouthSeat));
  EXPECT_TRUE(thrown == Tile("1m") || thrown == Tile("2m") || thrown == Tile("3m")) << int(thrown);
  table.state.seats[kSouthSeat].hand[13] = kNoTile;
  table.Discarded(kEastSeat, Tile("4m"));
  EXPECT_EQ(expert.DecideNextSeatClaim(table.View(kSouthSeat), kEastSeat, Tile("4m"), kChowBelow).choice,
            ClaimChoice::None);
  table.state.rules.FlushRule = 0;
  EXPECT_EQ(expert.DecideNextSeatClaim(table.View(kSouthSeat), kEastSeat, Tile("4m"), kChowBelow).choice,
            BaselineSeatPlayer().DecideNextSeatClaim(table.View(kSouthSeat), kEastSeat, Tile("4m"), kChowBelow).choice);
}

}  // namespace
}  // namespace velmora
