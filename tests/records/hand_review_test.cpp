// The review of a seat's decisions on hand-made logs whose right answer is
// plain: a win passed (on the seat's own draw and on a discard) and one
// taken; a kong declared and not declared; a pung passed and made. The
// figures of each row are the engine's own judgements of that moment.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/hand_notation.h"
#include "records/decision_judging.h"
#include "records/hand_log_store.h"
#include "records/hand_review.h"
#include "records/mjai_log.h"
#include "tests/game/flow_table.h"

namespace velmora::records {
namespace {

using velmora::testing::SharedTables;
using velmora::testing::Tiles;
using nlohmann::json;

// The seats' dealt hands that neither win nor claim anything in these logs:
// a run of every man tile and four lone honours each.
const std::string kIdleHands[3] = {"123456789mSWNC", "123456789mSWNF", "123456789mSWNP"};

json TileNames(const std::string& notation) {
  json names = json::array();
  for (TileCode tile : Tiles(notation)) names.push_back(TileToName(tile));
  return names;
}

// A log of one hand: the deal (seat 0 holds `user`, the dealer `dealer`)
// and then the given event lines.
std::vector<LoggedEvent> Log(int dealer, const std::string& user, const std::vector<json>& events,
                             const std::array<std::string, 3>& others = {kIdleHands[0], kIdleHands[1], kIdleHands[2]}) {
  json start = {{"type", "start_kyoku"}, {"bakaze", "E"}, {"kyoku", 1}, {"honba", 0}, {"kyotaku", 0},
                {"oya", dealer}, {"scores", {0, 0, 0, 0}}};
  start["tehais"] = {TileNames(user), TileNames(others[0]), TileNames(others[1]), TileNames(others[2])};
  start["velmora"] = {{"hand", 1}, {"seed", 1},
                      {"rules", {{"chow", true}, {"discard_win", true}, {"dealer_double", false}, {"flush", false},
                                 {"all_pungs", false}, {"wild", "none"}, {"missing", "none"}}}};
  std::string text = start.dump() + "\n";
  for (const json& event : events) text += event.dump() + "\n";
  std::istringstream in(text);
  MjaiLogReadResult read = ReadMjaiLog(in);
  EXPECT_TRUE(read.ok) << read.line << ": " << read.error;
  return read.events;
}

json Draw(int seat, const char* tile) { return {{"type", "tsumo"}, {"actor", seat}, {"pai", tile}}; }
json Throw(int seat, const char* tile) { return {{"type", "dahai"}, {"actor", seat}, {"pai", tile}, {"tsumogiri", false}}; }

class HandReview : public ::testing::Test {
 protected:
  ReviewResult Review(const std::vector<LoggedEvent>& events) {
    ReviewOptions options;
    options.samplesPerWorker = kSamples;
    options.seed = 5;
    ReviewResult result = ReviewLog(events, SharedTables(), evaluator_, options);
    EXPECT_TRUE(result.ok) << result.line << ": " << result.reason;
    return result;
  }

  static constexpr int kSamples = 200;
  WorkerBlocks blocks_{kSamples};
  DiscardEvaluator evaluator_{SharedTables(), blocks_, nullptr};
};

TEST_F(HandReview, APassedWinIsReviewedWithALowerBoundOnItsLoss) {
  // East draws 3s to a complete hand and throws it; South's 3s would
  // complete it again, passed; West's 3s is taken.
  const ReviewResult review =
      Review(Log(0, "123p456p789sEE12s",
                 {Draw(0, "3s"), Throw(0, "3s"), Draw(1, "3s"), Throw(1, "3s"), Draw(2, "3s"), Throw(2, "3s"),
                  {{"type", "hora"}, {"actor", 0}, {"target", 2}, {"pai", "3s"}, {"deltas", {1, 0, -1, 0}}}}));
  ASSERT_EQ(review.decisions.size(), 4u);
  const ReviewedDecision &ownDraw = review.decisions[0], &discard = review.decisions[1],
                         &passed = review.decisions[2], &taken = review.decisions[3];
  EXPECT_EQ(discard.kind, ReviewedKind::Discard);
  for (const ReviewedDecision* win : {&ownDraw, &passed, &taken}) {
    EXPECT_EQ(win->kind, ReviewedKind::Win);
    EXPECT_EQ(win->engine, "win");
    // A win counts as a playout won at its first step: cost 1 / multiplier.
    EXPECT_DOUBLE_EQ(win->costEngine, 1.0);
  }
  EXPECT_EQ(ownDraw.claimedTile, kNoTile);
  EXPECT_EQ(ownDraw.eventIndex, discard.eventIndex);
  EXPECT_EQ(passed.claimedTile, Tiles("3s")[0]);

  for (const ReviewedDecision* win : {&ownDraw, &passed}) {
    EXPECT_EQ(win->played, "pass");
    EXPECT_FALSE(win->agrees);
    EXPECT_FALSE(win->withinBand);
    EXPECT_TRUE(win->lossIsLowerBound);
    ASSERT_TRUE(std::isfinite(win->costPlayed));
    EXPECT_DOUBLE_EQ(win->loss, std::max(0.0, win->costPlayed - 1));
    EXPECT_GT(win->loss, 0);
  }
  // Passing on the own draw keeps the hand the engine's discard would
  // leave: the figure of the discard decision at that same moment.
  EXPECT_DOUBLE_EQ(ownDraw.costPlayed, discard.costEngine);

  EXPECT_EQ(taken.played, "win");
  EXPECT_TRUE(taken.agrees && taken.withinBand);
  EXPECT_EQ(taken.loss, 0);
  EXPECT_FALSE(taken.lossIsLowerBound);

  const ReviewSummary& s = review.summary;
  EXPECT_EQ(s.wins, 3);
  EXPECT_EQ(s.discards, 1);
  EXPECT_DOUBLE_EQ(s.meanLoss, s.totalLoss / 4);
  ASSERT_GE(s.worst.size(), 2u);
  EXPECT_TRUE(review.decisions[s.worst[0]].kind == ReviewedKind::Win) << s.worst[0];

  const json row = ReviewedDecisionJson(passed);
  EXPECT_EQ(row["kind"], "win");
  EXPECT_EQ(row["discard"], "3s");
  EXPECT_EQ(row["loss_is_lower_bound"], true);
  EXPECT_FALSE(ReviewedDecisionJson(ownDraw).contains("discard"));
}

TEST_F(HandReview, AKongIsJudgedAsTheEnginesDiscardOfItsKind) {
  // The fourth E: throwing (or konging) it leaves a hand ready on 1s; any
  // other discard leaves none. Declared, then the replacement thrown; or
  // not declared and the 1s thrown instead.
  const std::string user = "123p456p789sEEE1s";
  const ReviewResult declared =
      Review(Log(0, user,
                 {Draw(0, "E"), {{"type", "ankan"}, {"actor", 0}, {"consumed", {"E", "E", "E", "E"}}},
                  Draw(0, "9m"), Throw(0, "9m")}));
  const ReviewResult kept = Review(Log(0, user, {Draw(0, "E"), Throw(0, "1s")}));

  ASSERT_EQ(declared.decisions.size(), 2u);
  const ReviewedDecision& kong = declared.decisions[0];
  EXPECT_EQ(kong.kind, ReviewedKind::Kong);
  EXPECT_EQ(kong.played, "kong E");
  EXPECT_EQ(kong.engine, "kong E");
  EXPECT_EQ(kong.kongKinds, std::vector<TileCode>{kEastWind});
  EXPECT_TRUE(kong.agrees && kong.withinBand);
  EXPECT_EQ(kong.costPlayed, kong.costEngine);
  // After the kong the replacement draw offers none.
  EXPECT_EQ(declared.decisions[1].kind, ReviewedKind::Discard);
  EXPECT_TRUE(declared.decisions[1].kongKinds.empty());
  EXPECT_EQ(declared.summary.kongs, 1);

  ASSERT_EQ(kept.decisions.size(), 1u);
  const ReviewedDecision& discard = kept.decisions[0];
  EXPECT_EQ(discard.kind, ReviewedKind::Discard);
  EXPECT_EQ(discard.played, "1s");
  EXPECT_EQ(discard.engine, "kong E");
  EXPECT_EQ(discard.kongKinds, std::vector<TileCode>{kEastWind});
  EXPECT_FALSE(discard.agrees);
  EXPECT_FALSE(discard.withinBand);
  EXPECT_GT(discard.loss, 0);
  // The same moment sampled with the same seed: the same engine figure.
  EXPECT_EQ(discard.costEngine, kong.costEngine);
  EXPECT_EQ(ReviewedDecisionJson(discard)["kongs"], json::array({"E"}));
}

// A claim the seat made as the engine would: in the band, no loss, and the
// played figure the engine's own.
void ExpectAgreedClaim(const ReviewedDecision& decision, const std::string& move) {
  EXPECT_EQ(decision.kind, ReviewedKind::Claim);
  EXPECT_EQ(decision.played, move);
  EXPECT_EQ(decision.engine, move);
  EXPECT_TRUE(decision.agrees && decision.withinBand);
  EXPECT_TRUE(std::isfinite(decision.costEngine));
  EXPECT_EQ(decision.costPlayed, decision.costEngine);
  EXPECT_EQ(decision.loss, 0);
}

TEST_F(HandReview, AClaimRowHasTheFiguresOfTheEnginesClaimDecision) {
  // South throws N, which East (three places on) holds twice: the pung and
  // a throw of 9m leave it ready on 5m, passing leaves it a step short.
  // Passed, punged, and (holding three) konged.
  const std::string user = "123p456p789sNN59m";
  const std::array<std::string, 3> others = {"123456789mSWPC", "123456789mSWPF", "123456789mSWCF"};
  const ReviewResult passed = Review(Log(1, user, {Draw(1, "N"), Throw(1, "N"), Draw(2, "1s")}, others));
  const ReviewResult punged =
      Review(Log(1, user,
                 {Draw(1, "N"), Throw(1, "N"),
                  {{"type", "pon"}, {"actor", 0}, {"target", 1}, {"pai", "N"}, {"consumed", {"N", "N"}}},
                  Throw(0, "9m")},
                 others));

  ASSERT_EQ(passed.decisions.size(), 1u);
  const ReviewedDecision& pass = passed.decisions[0];
  EXPECT_EQ(pass.kind, ReviewedKind::Claim);
  EXPECT_EQ(pass.played, "pass");
  EXPECT_EQ(pass.engine, "pung");
  ASSERT_TRUE(std::isfinite(pass.costPlayed) && std::isfinite(pass.costEngine));
  EXPECT_GT(pass.costPlayed, pass.costEngine);
  EXPECT_DOUBLE_EQ(pass.loss, pass.costPlayed / pass.costEngine - 1);
  EXPECT_FALSE(pass.withinBand);
  const json row = ReviewedDecisionJson(pass);
  EXPECT_EQ(row["discard"], "N");
  EXPECT_EQ(row["cost_played"].get<double>(), pass.costPlayed);

  ASSERT_EQ(punged.decisions.size(), 2u);
  const ReviewedDecision& pung = punged.decisions[0];
  ExpectAgreedClaim(pung, "pung");
  // The same question on the same rows: the engine's pung has one figure.
  EXPECT_EQ(pung.costEngine, pass.costEngine);
  EXPECT_EQ(punged.decisions[1].kind, ReviewedKind::Discard);

  // Holding three: the pung's best discard is the fourth N itself, so the
  // engine konges, and the kong has the figures of that pung.
  const ReviewResult konged =
      Review(Log(1, "123p456p789sNNN5m",
                 {Draw(1, "N"), Throw(1, "N"),
                  {{"type", "daiminkan"}, {"actor", 0}, {"target", 1}, {"pai", "N"}, {"consumed", {"N", "N", "N"}}},
                  Draw(0, "9m"), Throw(0, "9m")},
                 others));
  ASSERT_EQ(konged.decisions.size(), 2u);
  ExpectAgreedClaim(konged.decisions[0], "kong");
}

// The claim band at the standard level: a claim must gain 11 % (the next
// seat) or 7 % (the others) in cost, or double a ready value, or make the
// hand ready, to be clearly better than passing, and passing must do as
// much the other way; two claims differ clearly only beyond the discard
// band's 1.8 %.
TEST(ClaimBand, ClearlyBetterOnlyBeyondTheLevelsThresholds) {
  constexpr ClaimChoice kPass = ClaimChoice::None, kPung = ClaimChoice::Pung, kChow = ClaimChoice::ChowBelow;
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    ClaimChoice a;
    HandJudgement A;
    ClaimChoice b;
    HandJudgement B;
    bool nextSeat, expected;
  } cases[] = {
      {"next seat's pung 12 % cheaper", kPung, {88, 0}, kPass, {100, 0}, true, true},
      {"next seat's pung 10 % cheaper", kPung, {90, 0}, kPass, {100, 0}, true, false},
      {"a far pung 8 % cheaper", kPung, {92, 0}, kPass, {100, 0}, false, true},
      {"passing 12 % cheaper than a chow", kPass, {88, 0}, kChow, {100, 0}, true, true},
      {"passing 10 % cheaper than a chow", kPass, {90, 0}, kChow, {100, 0}, true, false},
      {"a claim that makes the hand ready", kPung, {40, 3}, kPass, {30, 0}, false, true},
      {"passing, ready, against a claim that is not", kPass, {30, 2}, kPung, {20, 0}, false, true},
      {"a claim doubling the ready value", kChow, {20, 4}, kPass, {30, 2}, true, true},
      {"a claim raising it by half", kChow, {20, 3}, kPass, {30, 2}, true, false},
      {"one chow 2 % cheaper than another", kChow, {98, 0}, ClaimChoice::ChowAbove, {100, 0}, true, true},
      {"one chow 1 % cheaper than another", kChow, {99, 0}, ClaimChoice::ChowAbove, {100, 0}, true, false},
      {"neither ever wins", kPung, {inf, 0}, kPass, {inf, 0}, false, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ClaimClearlyBetter(c.a, c.A, c.b, c.B, kStandardEngineLevel, c.nextSeat), c.expected) << c.name;
}

}  // namespace
}  // namespace velmora::records

namespace velmora::records {
namespace {

// The summary kept as decisions stream by: the five largest losses, largest
// first, the earliest of equal ones; none without a loss.
TEST(ReviewTallyTest, KeepsTheFiveWorstLossesLargestAndEarliestFirst) {
  const double losses[] = {0.0, 0.5, 0.2, 0.5, 0.0, 0.9, 0.2, 0.1, 0.5, 0.2};
  ReviewTally tally;
  for (double loss : losses) {
    ReviewedDecision d;
    d.loss = loss;
    d.agrees = loss == 0;
    d.turn = tally.summary().decisions;  // names the decision
    tally.Add(d);
  }
  const ReviewSummary& s = tally.summary();
  EXPECT_EQ(s.decisions, 10);
  EXPECT_EQ(s.agreements, 2);
  EXPECT_NEAR(s.totalLoss, 3.1, 1e-12);
  EXPECT_EQ(s.worst, (std::vector<int>{5, 1, 3, 8, 2}));
  ASSERT_EQ(tally.worst().size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(tally.worst()[i].turn, s.worst[i]);
}

}  // namespace
}  // namespace velmora::records
