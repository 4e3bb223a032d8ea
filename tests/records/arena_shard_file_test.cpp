// Shard files as a forger or a damaged disk leaves them: every line that
// could not come from a run is refused with its file, its line and the
// reason, and the runs kept in the tree still read back whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/hand_outcome.h"
#include "records/arena_shard_file.h"
#include "tests/temp_folder.h"

namespace velmora::records {
namespace {

using nlohmann::json;

const ArenaHeader kHeader{"standard", "baseline", 0x1C0, 2026, 4};

// A match as a run writes one: in hand h of every rotation seat h % 4 wins;
// on even hands by the next seat's discard, on odd hands by self-draw.
// `shift` moves every winner on by that many seats, so that two matches
// differ.
ArenaMatch MadeMatch(int32_t index, int shift) {
  ArenaMatch match;
  match.index = index;
  for (ArenaRotation& rotation : match.rotations) {
    for (int h = 0; h < kHandsPerMatch; ++h) {
      ArenaHand& hand = rotation.hands[h];
      hand.winner = (h + shift) % kSeatCount;
      hand.reason = h % 2 == 0 ? (hand.winner + 1) % kSeatCount : kSelfDraw;
      for (int seat = 0; seat < kSeatCount; ++seat) {
        const int32_t pays = hand.reason == kSelfDraw ? (seat == hand.winner ? 0 : 1) : (seat == hand.reason ? 2 : 0);
        hand.deltas[seat] -= pays;
        hand.deltas[hand.winner] += pays;
      }
      for (int seat = 0; seat < kSeatCount; ++seat) rotation.totals[seat] += hand.deltas[seat];
    }
  }
  return match;
}

class ShardFileTest : public ::testing::Test {
 protected:
  // Writes the header and `lines` as the file `name`; returns its path.
  std::string Write(const std::string& name, const std::vector<std::string>& lines) const {
    const std::string path = folder_.File(name);
    std::ofstream out(path);
    out << HeaderLine(kHeader) << "\n";
    for (const std::string& line : lines) out << line << "\n";
    return path;
  }
  velmora::testing::TempFolder folder_;
};

TEST_F(ShardFileTest, ALineThatNoRunCouldWriteIsRefusedWithFileLineAndReason) {
  const json valid = json::parse(MatchLine(MadeMatch(1, 0)));
  // Each case changes the valid line and names the fault the error gives.
  const struct {
    const char* what;
    std::function<void(json&)> change;
    std::string error;  // after "FILE:2: "
  } cases[] = {
      {"points from nowhere", [](json& m) { m["rotations"][0]["hands"][0][2] = {1000000, 0, 0, 0}; },
       "match 1, rotation 1, hand 1: the delta of seat 0 is 1000000, outside -96..96"},
      {"a delta beyond 32 bits", [](json& m) { m["rotations"][1]["hands"][2][2][1] = 4294967297ULL; },
       "match 1, rotation 2, hand 3: the delta of seat 1 is 4294967297, outside -96..96"},
      {"deltas that do not sum to zero", [](json& m) { m["rotations"][0]["hands"][0][2] = {3, -1, 0, 0}; },
       "match 1, rotation 1, hand 1: deltas [3,-1,0,0] sum to 2, not zero"},
      {"a fractional seat", [](json& m) { m["rotations"][0]["hands"][4][0] = 1.7; },
       "match 1, rotation 1, hand 5: the winner is 1.7, not a whole number"},
      {"a seat that does not exist", [](json& m) { m["rotations"][3]["hands"][7][0] = 4; },
       "match 1, rotation 4, hand 8: the winner is 4, outside 0..3"},
      {"a reason that does not exist", [](json& m) { m["rotations"][0]["hands"][0][1] = 6; },
       "match 1, rotation 1, hand 1: the reason is 6, outside 0..5"},
      {"a winner who discarded", [](json& m) { m["rotations"][0]["hands"][0] = json::parse("[1,1,[0,0,0,0]]"); },
       "match 1, rotation 1, hand 1: seat 1 wins on its own discard"},
      {"a bystander who pays", [](json& m) { m["rotations"][0]["hands"][0] = json::parse("[0,1,[2,-1,-1,0]]"); },
       "the discarder alone pays"},
      {"a self-draw someone gains from", [](json& m) { m["rotations"][0]["hands"][1] = json::parse("[1,4,[1,2,-2,-1]]"); },
       "match 1, rotation 1, hand 2: deltas [1,2,-2,-1] for seat 1's self-draw: every other seat pays 1..32"},
      {"a draw that settles", [](json& m) { m["rotations"][0]["hands"][0] = json::parse("[0,5,[1,-1,0,0]]"); },
       "an exhaustive draw, which settles nothing"},
      {"totals that are not the hands'", [](json& m) { m["rotations"][2]["totals"] = {1, -1, 0, 0}; },
       "match 1, rotation 3: totals [1,-1,0,0], but its hands sum to"},
      {"a match outside the run", [](json& m) { m["match"] = 4; }, "the match number is 4, outside 0..3"},
      {"a match number beyond 32 bits", [](json& m) { m["match"] = 4294967297ULL; },
       "the match number is 4294967297, outside 0..3"},
      {"three rotations", [](json& m) { m["rotations"].erase(3); }, "\"rotations\" is not a list of 4"},
      {"a hand of two fields", [](json& m) { m["rotations"][0]["hands"][0].erase(2); },
       "match 1, rotation 1, hand 1: the hand [winner, reason, deltas] is not a list of 3"},
      {"a seat as text", [](json& m) { m["rotations"][0]["hands"][0][0] = "0"; }, "the winner is a string"},
  };
  for (const auto& c : cases) {
    json line = valid;
    c.change(line);
    const std::string path = Write("forged.jsonl", {line.dump()});
    ShardFile file;
    std::string error;
    EXPECT_FALSE(ReadShardFile(path, file, error)) << c.what;
    EXPECT_EQ(error.rfind(path + ":2: ", 0), 0u) << c.what << ": " << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
  ShardFile file;
  std::string error;
  EXPECT_TRUE(ReadShardFile(Write("valid.jsonl", {valid.dump()}), file, error)) << error;
}

TEST_F(ShardFileTest, AForgedHeaderIsRefused) {
  const json valid = json::parse(HeaderLine(kHeader));
  const struct {
    const char* key;
    json value;
    std::string error;
  } cases[] = {
      {"matches", 4294967300ULL, "the match count is 4294967300, outside 1..1000000"},
      {"matches", 0, "the match count is 0, outside 1..1000000"},
      {"matches", 2.5, "the match count is 2.5, not a whole number"},
      {"rule_word", -1, "the rule word is -1, outside 0..2147483647"},
      {"seed", -1, "the seed is -1, not a whole number 0 or above"},
      {"challenger", "standard\nvelmora: forged", "the challenger names no player this program knows"},
      {"field", 3, "the field is 3, not a player"},
      {"arena", 2, "shard format 2; this program reads format 1"},
  };
  for (const auto& c : cases) {
    json header = valid;
    header[c.key] = c.value;
    const std::string path = folder_.File("header.jsonl");
    std::ofstream(path) << header.dump() << "\n";
    ShardFile file;
    std::string error;
    EXPECT_FALSE(ReadShardFile(path, file, error)) << c.key;
    EXPECT_EQ(error.rfind(path + ":1: not an arena shard header: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

// Files and lines no run writes are refused before they are read whole:
// a device that never ends, a line of a megabyte, lists nested thousands
// deep.
TEST_F(ShardFileTest, WhatNoRunWritesIsRefusedUnread) {
  std::ofstream(folder_.File("empty.jsonl")).flush();
  const struct {
    std::string path;
    std::string error;
  } cases[] = {
      {Write("deep.jsonl", {std::string(20000, '[') + std::string(20000, ']')}), ":2: nested deeper than an arena line"},
      {Write("long.jsonl", {std::string(1 << 20, ' ')}), ":2: longer than any arena line (65536 bytes)"},
      {folder_.path().string(), ": not a regular file, not an arena shard"},
      {"/dev/zero", "/dev/zero: not a regular file, not an arena shard"},
      {folder_.File("empty.jsonl"), "empty.jsonl: empty, not an arena shard"},
      {folder_.File("none.jsonl"), "cannot read " + folder_.File("none.jsonl") + ": No such file or directory"},
  };
  for (const auto& c : cases) {
    ShardFile file;
    std::string error;
    EXPECT_FALSE(ReadShardFile(c.path, file, error)) << c.path;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST_F(ShardFileTest, MergedFilesAreOneRunWithoutCopiedMatches) {
  const std::string a = Write("a.jsonl", {MatchLine(MadeMatch(0, 0)), MatchLine(MadeMatch(2, 1))});
  const std::string b = Write("b.jsonl", {MatchLine(MadeMatch(1, 2)), MatchLine(MadeMatch(3, 3))});
  ArenaHeader header;
  std::vector<ArenaMatch> matches;
  std::string error;
  // Shards that overlap agree on the matches they share.
  ASSERT_TRUE(MergeShardFiles({b, a, b}, header, matches, error)) << error;
  EXPECT_EQ(header, kHeader);
  ASSERT_EQ(matches.size(), 4u);
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(matches[i].index, i);

  // Another game under a number already read.
  const std::string other = Write("other.jsonl", {MatchLine(MadeMatch(3, 0))});
  EXPECT_FALSE(MergeShardFiles({a, b, other}, header, matches, error));
  EXPECT_EQ(error, other + ":2: match 3 differs from the match of that number at " + b + ":3");
  // Match 1's games again, under the number 3.
  const std::string copied = Write("copied.jsonl", {MatchLine(MadeMatch(1, 2)), MatchLine(MadeMatch(3, 2))});
  EXPECT_FALSE(MergeShardFiles({copied}, header, matches, error));
  EXPECT_EQ(error, copied + ":3: match 3 holds the games of match 1 (" + copied +
                       ":2); every match is dealt walls of its own");
}

// A fuzzer's inputs, seeded: a valid line with bytes changed, cut or
// doubled. Whatever the reader makes of one, it accepts only a line that
// settles every hand as the rules do, and refuses any other in one line.
TEST_F(ShardFileTest, ChangedBytesAreReadOrRefusedInOneLine) {
  const std::string valid = MatchLine(MadeMatch(1, 0));
  const std::string bytes = "0123456789-.,[]{}\"e+ \\x";
  std::mt19937_64 random(2027);
  int accepted = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string line = valid;
    for (int change = 1 + static_cast<int>(random() % 3); change > 0; --change) {
      const size_t at = random() % line.size();
      switch (random() % 4) {
        case 0: line[at] = bytes[random() % bytes.size()]; break;
        case 1: line.erase(at, 1 + random() % 8); break;
        case 2: line.insert(at, line.substr(at, 1 + random() % 8)); break;
        default: line.insert(at, 1, bytes[random() % bytes.size()]); break;
      }
      if (line.empty()) line = "x";
    }
    ShardFile file;
    std::string error;
    const std::string path = Write("fuzzed.jsonl", {line});
    if (!ReadShardFile(path, file, error)) {
      EXPECT_EQ(error.rfind(path + ":2: ", 0), 0u) << error;
      EXPECT_EQ(error.find('\n'), std::string::npos) << error;
      EXPECT_LT(error.size(), path.size() + 200) << error;
      continue;
    }
    ++accepted;
    for (const ArenaRotation& rotation : file.matches.at(0).rotations) {
      SeatScores sums{};
      for (const ArenaHand& hand : rotation.hands) {
        int32_t sum = 0;
        for (int seat = 0; seat < kSeatCount; ++seat) {
          sum += hand.deltas[seat];
          sums[seat] += hand.deltas[seat];
        }
        EXPECT_EQ(sum, 0) << line;
        EXPECT_NE(hand.winner, hand.reason) << line;
      }
      EXPECT_EQ(sums, rotation.totals) << line;
    }
  }
  // Some changes keep a valid line (a space, a key's order): those pass.
  EXPECT_GT(accepted, 0);
}

// The runs kept in the tree were written before these checks: every line
// of them passes. A run cut short for time keeps the matches it finished
// (arena-merge says how many are missing), never more than its header names.
TEST_F(ShardFileTest, TheKeptArenaRunsReadBackWhole) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(VELMORA_ARENA_RUNS)) {
    ArenaHeader header;
    std::vector<ArenaMatch> matches;
    std::string error;
    EXPECT_TRUE(MergeShardFiles({entry.path().string()}, header, matches, error)) << error;
    EXPECT_GT(matches.size(), 0u) << entry.path();
    EXPECT_LE(static_cast<int32_t>(matches.size()), header.matches) << entry.path();
    ++files;
  }
  EXPECT_GE(files, 4);
}

}  // namespace
}  // namespace velmora::records
