// The replay's refusals, each at its exact boundary: on hand-made deals the
// last move that is legal passes and the first that is not is refused on
// its line; on played logs, a change across hands (one written twice, one
// left out, scores that do not carry over) is refused where it shows.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/hand_notation.h"
#include "game/hand_outcome.h"
#include "game/scoring.h"
#include "records/hand_replay.h"
#include "records/mjai_log.h"
#include "tests/game/flow_table.h"
#include "tests/records/played_log.h"

namespace velmora::records {
namespace {

using nlohmann::json;
using velmora::testing::SharedTables;
using velmora::testing::Tiles;

json TileNames(const std::string& notation) {
  json names = json::array();
  for (TileCode tile : Tiles(notation)) names.push_back(TileToName(tile));
  return names;
}

// East deals hand `hand` from `scores`; South, West and North hold what
// `others` says (a run of every man tile and four lone honours when empty).
json Deal(const std::string& east, std::array<std::string, 3> others = {}, int hand = 1,
          std::array<int64_t, 4> scores = {}) {
  const std::string idle[3] = {"123456789mSWNC", "123456789mSWNF", "123456789mSWNP"};
  json tehais = {TileNames(east)};
  for (int s = 0; s < 3; ++s) tehais.push_back(TileNames(others[s].empty() ? idle[s] : others[s]));
  return {{"type", "start_kyoku"}, {"bakaze", "E"}, {"kyoku", 1}, {"oya", 0}, {"scores", scores}, {"tehais", tehais},
          {"velmora",
           {{"hand", hand},
            {"seed", 1},
            {"rules",
             {{"chow", true}, {"discard_win", true}, {"dealer_double", false}, {"flush", false}, {"all_pungs", false},
              {"wild", "none"}, {"missing", "none"}}}}}};
}

json Draw(int seat, const char* tile) { return {{"type", "tsumo"}, {"actor", seat}, {"pai", tile}}; }
json Throw(int seat, const char* tile) { return {{"type", "dahai"}, {"actor", seat}, {"pai", tile}, {"tsumogiri", false}}; }
json Kong(int seat, const char* tile) {
  return {{"type", "ankan"}, {"actor", seat}, {"consumed", {tile, tile, tile, tile}}};
}
// A win on the seat's own draw; without deltas, those the rules settle.
json SelfDrawn(int seat, const char* tile, json deltas = nullptr) {
  return {{"type", "hora"}, {"actor", seat}, {"target", seat}, {"pai", tile}, {"deltas", deltas}};
}

struct Refusal {
  int line = 0;  // 0: every line accepted
  std::string reason;
};

// Applies the lines one by one and stops at the first refused.
Refusal Replay(const std::vector<json>& lines) {
  ReplayTable table(SharedTables());
  for (size_t i = 0; i < lines.size(); ++i) {
    json line = lines[i];
    if (line["type"] == "hora" && line["deltas"].is_null()) {
      GameState settled = table.state();
      settled.matchTotals = {};  // the deltas alone (totals near the limit would overflow)
      const int seat = line["actor"].get<int>(), target = line["target"].get<int>();
      ScoreHand(settled, seat, seat == target ? kSelfDraw : target);
      line["deltas"] = settled.handDeltas;
    }
    // As a log reads it: from its text.
    std::string error;
    const std::optional<GameEvent> event = EventFromMjai(json::parse(line.dump()), error);
    if (!event) return {static_cast<int>(i) + 1, "unreadable: " + error};
    if (std::string refused = table.Apply(*event); !refused.empty()) return {static_cast<int>(i) + 1, refused};
  }
  return {};
}

TEST(ReplayBoundaries, TheFirstMoveThatCannotHappenIsRefusedOnItsLine) {
  // East holds four 1p: the deal is legal, the draw of another is not.
  const std::string fourOnes = "1111p2345678pEE";
  const std::string ready = "123p456p789sEE12s";  // wins on 3s
  const int32_t big = std::numeric_limits<int32_t>::max();
  const struct {
    const char* name;
    std::vector<json> lines;
    Refusal expected;
  } cases[] = {
      {"a fifth copy, drawn after four were dealt",
       {Deal(fourOnes), Draw(0, "9p"), Throw(0, "9p"), Draw(1, "1p")},
       {4, "drawn a fifth copy of 1p"}},
      {"a fifth copy in the deal",
       {Deal(fourOnes, {"1p123456789mSWN"})},
       {1, "dealt a fifth copy of 1p"}},
      {"a discard by the seat that is to draw",
       {Deal(fourOnes), Draw(0, "9p"), Throw(0, "9p"), Throw(1, "1m")},
       {4, "seat 1 discards out of turn"}},
      {"a discard before the dealer's draw", {Deal(fourOnes), Throw(0, "1p")}, {2, "seat 0 discards out of turn"}},
      {"a kong out of turn, after one in turn",
       {Deal(fourOnes, {"", "123456789m5555s"}), Draw(0, "9p"), Kong(0, "1p"), Draw(0, "9s"), Throw(0, "9s"),
        Kong(2, "5s")},
       {6, "seat 2 declares a kong out of turn"}},
      {"a kong by the seat after the one that is to discard",
       {Deal(fourOnes, {"", "123456789m5555s"}), Draw(0, "9p"), Throw(0, "9p"), Draw(1, "9p"), Kong(2, "5s")},
       {5, "seat 2 declares a kong out of turn"}},
      {"a self-drawn win in turn", {Deal(ready), Draw(0, "3s"), SelfDrawn(0, "3s")}, {}},
      {"a self-drawn win out of turn",
       {Deal(ready), Draw(0, "3s"), SelfDrawn(1, "1m", {-1, 3, -1, -1})},
       {3, "seat 1 wins by self-draw out of turn"}},
      // Once settled, the hand only ends.
      {"a discard after the win",
       {Deal(ready), Draw(0, "3s"), SelfDrawn(0, "3s"), Throw(0, "3s")},
       {4, "a \"dahai\" after the hand was settled"}},
      {"a kong after the win",
       {Deal("1111p23p789sEE45s"), Draw(0, "3s"), SelfDrawn(0, "3s"), Kong(0, "1p")},
       {4, "a \"ankan\" after the hand was settled"}},
      {"a second win", {Deal(ready), Draw(0, "3s"), SelfDrawn(0, "3s"), SelfDrawn(0, "3s")},
       {4, "a second settlement of the hand"}},
      // Deltas are summed in 64 bits, and totals may not leave 32.
      {"deltas whose 32-bit sum wraps to zero's neighbour",
       {Deal(ready), Draw(0, "3s"), SelfDrawn(0, "3s", {big, 1, 0, 0})},
       {3, "deltas [2147483647,1,0,0] sum to 2147483648, not zero"}},
      {"a win that takes a total past 32 bits",
       {Deal(ready, {}, 5, {big, 0, 0, -int64_t{big}}), Draw(0, "3s"), SelfDrawn(0, "3s")},
       {3, "the totals after the hand leave the 32-bit range (seat 0: 2147483650)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Refusal refusal = Replay(c.lines);
    EXPECT_EQ(refusal.line, c.expected.line) << refusal.reason;
    EXPECT_EQ(refusal.reason, c.expected.reason);
  }
}

// A played match's lines, split by hand: [start_kyoku, end_kyoku] of each.
struct PlayedMatch {
  std::vector<json> lines;
  std::vector<std::pair<size_t, size_t>> hands;
};

const PlayedMatch& Played() {
  static const PlayedMatch match = [] {
    testing::FlowTable table(5);
    PlayedMatch played;
    played.lines = testing::LogLines(testing::LogText(testing::PlayedEvents(table, kHandsPerMatch)));
    for (size_t i = 0; i < played.lines.size(); ++i) {
      if (played.lines[i]["type"] == "start_kyoku") played.hands.push_back({i, i});
      if (played.lines[i]["type"] == "end_kyoku") played.hands.back().second = i;
    }
    return played;
  }();
  return match;
}

ReplayResult ReplayText(const std::string& text) {
  std::istringstream in(text);
  const MjaiLogReadResult read = ReadMjaiLog(in);
  EXPECT_TRUE(read.ok) << read.error;
  return ReplayLog(read.events, SharedTables());
}

TEST(ReplayAcrossHands, HandsRunInOrderAndScoresCarryOver) {
  const PlayedMatch& played = Played();
  ASSERT_EQ(played.lines.front()["type"], "start_game");
  ASSERT_EQ(played.lines.back()["type"], "end_game");
  ASSERT_EQ(played.hands.size(), 8u);
  // The match as played, twice over (a new match begins with start_game).
  std::vector<json> twice = played.lines;
  twice.insert(twice.end(), played.lines.begin(), played.lines.end());
  EXPECT_TRUE(ReplayText(testing::LogOf(twice)).ok);

  const auto [start2, end2] = played.hands[1];
  const auto [start3, end3] = played.hands[2];
  const struct {
    const char* name;
    // Changes the lines; returns the index of the line to be refused.
    std::function<size_t(std::vector<json>&)> change;
    const char* reason;
  } cases[] = {
      {"the second hand written twice",
       [&](std::vector<json>& lines) {
         lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(end2) + 1, played.lines.begin() + start2,
                      played.lines.begin() + end2 + 1);
         return end2 + 1;
       },
       "hand 2 follows hand 2, not hand 3"},
      {"the third hand left out",
       [&](std::vector<json>& lines) {
         lines.erase(lines.begin() + start3, lines.begin() + end3 + 1);
         return start3;
       },
       "hand 4 follows hand 2, not hand 3"},
      {"a point moved in the second hand's starting scores",
       [&](std::vector<json>& lines) {
         lines[start2]["scores"][0] = lines[start2]["scores"][0].get<int>() + 1;
         lines[start2]["scores"][1] = lines[start2]["scores"][1].get<int>() - 1;
         return start2;
       },
       "hand 2 starts with scores"},
      {"the first hand starting with points",
       [&](std::vector<json>& lines) {
         lines[played.hands[0].first]["scores"] = {1, -1, 0, 0};
         return played.hands[0].first;
       },
       "hand 1 starts with scores [1,-1,0,0], not [0,0,0,0]"},
      {"end_kyoku totals that are not the hand's",
       [&](std::vector<json>& lines) {
         lines[end2]["velmora"]["totals"][2] = lines[end2]["velmora"]["totals"][2].get<int>() + 4;
         return end2;
       },
       "end_kyoku totals"},
      {"end_game scores that are not the hands'",
       [&](std::vector<json>& lines) {
         lines.back()["scores"][3] = lines.back()["scores"][3].get<int>() - 1;
         return lines.size() - 1;
       },
       "end_game scores"},
      {"a hand after end_game",
       [&](std::vector<json>& lines) {
         lines.insert(lines.end(), played.lines.begin() + 1, played.lines.begin() + played.hands[0].second + 1);
         return played.lines.size();
       },
       "hand 1 after the match ended, without a start_game"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<json> lines = played.lines;
    const size_t refused = c.change(lines);
    const ReplayResult result = ReplayText(testing::LogOf(lines));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.line, static_cast<int>(refused) + 1);
    EXPECT_NE(result.reason.find(c.reason), std::string::npos) << result.reason;
  }
}

}  // namespace
}  // namespace velmora::records
