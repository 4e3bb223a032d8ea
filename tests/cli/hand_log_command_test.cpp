// velmora selfplay --log, replay and review as a user runs them: a self-play
// log replays to exactly the hands self-play printed, a changed discard is
// refused at its line, the statistics file is what it always was, and the
// review finds the engine's own play in its band and a bad discard costly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "records/record_store.h"
#include "tests/cli/run_command.h"
#include "tests/temp_folder.h"

namespace velmora {
namespace {

using velmora::testing::RunCommand;

const std::string kVelmora = VELMORA_BINARY;
const std::string kTables = std::string(" --tables ") + VELMORA_TABLE_FILE;

class HandLogCommand : public ::testing::Test {
 protected:
  std::string File(const std::string& name) const { return temp_.File(name); }

  static std::vector<std::string> Lines(const std::string& text) { return velmora::testing::OutputLines(text); }
  static std::string Read(const std::string& path) { return velmora::testing::FileBytes(path); }

  velmora::testing::TempFolder temp_;
  const std::filesystem::path folder_ = temp_.path();
};

TEST_F(HandLogCommand, ASelfplayLogReplaysToTheHandsSelfplayPrinted) {
  const std::string log = File("run.jsonl");
  auto play = RunCommand(kVelmora + " selfplay --hands 8 --seed 9 --samples 30 --threads 1 --json --log " + log + kTables);
  ASSERT_EQ(play.status, 0) << play.out;
  std::vector<std::string> hands = Lines(play.out);
  hands.pop_back();  // the summary
  ASSERT_EQ(hands.size(), 8u);

  auto replay = RunCommand(kVelmora + " replay " + log + " --check --json" + kTables);
  ASSERT_EQ(replay.status, 0) << replay.out;
  EXPECT_EQ(Lines(replay.out), hands);

  // The text lines are self-play's too.
  auto text = RunCommand(kVelmora + " selfplay --hands 8 --seed 9 --samples 30 --threads 1" + kTables);
  std::vector<std::string> textHands = Lines(text.out);
  textHands.resize(8);
  EXPECT_EQ(Lines(RunCommand(kVelmora + " replay " + log + " --check" + kTables).out), textHands);

  // A log is never overwritten.
  const std::string before = Read(log);
  auto again = RunCommand(kVelmora + " selfplay --hands 1 --seed 1 --samples 30 --log " + log + kTables + " 2>&1");
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.out.find("already exists"), std::string::npos) << again.out;
  EXPECT_EQ(Read(log), before);
}

TEST_F(HandLogCommand, AChangedDiscardIsRefusedAtItsLine) {
  const std::string log = File("run.jsonl");
  ASSERT_EQ(RunCommand(kVelmora + " selfplay --hands 1 --seed 3 --samples 30 --threads 1 --log " + log + kTables).status,
            0);
  std::vector<std::string> lines = Lines(Read(log));
  // The first discard: its seat holds the dealt hand and one drawn tile.
  nlohmann::json start = nlohmann::json::parse(lines.at(1));
  ASSERT_EQ(start["type"], "start_kyoku");
  size_t at = 2;
  while (nlohmann::json::parse(lines.at(at))["type"] != "dahai") ++at;
  nlohmann::json discard = nlohmann::json::parse(lines[at]);
  const nlohmann::json drawn = nlohmann::json::parse(lines[at - 1]);
  std::vector<std::string> held = start["tehais"][discard["actor"].get<int>()];
  held.push_back(drawn["pai"]);
  for (const char* tile : {"1p", "9p", "1s", "9s", "1m", "9m", "E", "S", "W", "N", "C", "F", "P"}) {
    if (std::find(held.begin(), held.end(), tile) == held.end()) {
      discard["pai"] = tile;
      break;
    }
  }
  lines[at] = discard.dump();
  std::ofstream(File("changed.jsonl")) << [&] {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
  }();

  auto replay = RunCommand(kVelmora + " replay " + File("changed.jsonl") + " --check" + kTables + " 2>&1");
  EXPECT_EQ(replay.status, 2);
  EXPECT_NE(replay.out.find("line " + std::to_string(at + 1) + ": seat"), std::string::npos) << replay.out;
  EXPECT_NE(replay.out.find("which is not in its hand"), std::string::npos) << replay.out;

  auto missing = RunCommand(kVelmora + " replay " + File("none.jsonl") + " --check" + kTables + " 2>&1");
  EXPECT_EQ(missing.status, 1);
}

// The statistics file self-play writes, as the game wrote it before hand
// logs existed: ten seeded hands (a whole match and two hands of the next),
// with a log written at the same time.
// What is not a log, or not a readable one, is refused by replay and review
// alike in one short line: a file error (1) for what cannot be read, bad
// input (2) with the line number for a line that is not an event.
TEST_F(HandLogCommand, WhatIsNotALogIsRefusedInOneShortLine) {
  const auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(File(name), std::ios::binary) << text;
    return File(name);
  };
  const std::string deep = "{\"type\":\"dahai\",\"actor\":0,\"pai\":" + std::string(100000, '[') +
                           std::string(100000, ']') + "}\n";
  const struct {
    std::string path;
    int status;
    std::string message;
  } cases[] = {
      {folder_.string(), 1, ": not a regular file"},
      {"/dev/null", 1, "cannot read the log \"/dev/null\": not a regular file"},
      {"/dev/zero", 1, "cannot read the log \"/dev/zero\": not a regular file"},
      {File("none.jsonl"), 1, "No such file or directory"},
      {write("empty.jsonl", ""), 1, "the file is empty"},
      {write("blank.jsonl", "\n \n\r\n"), 1, "it holds no events"},
      {write("huge.jsonl", "{\"type\":\"start_game\",\"x\":1e400}\n"), 2, "line 1: a number out of range"},
      {write("rules.jsonl", "{\"type\":\"start_game\",\"velmora\":{\"rules\":{\"chow\":1E+999}}}\n"), 2,
       "line 1: a number out of range"},
      {write("type.jsonl", "{\"type\":\"start_game\"}\n{\"type\":\"dahai\",\"actor\":0,\"pai\":\"1m\",\"tsumogiri\":1}\n"),
       2, "line 2: \"tsumogiri\" is 1, not true/false"},
      {write("deep.jsonl", deep), 2, "line 1: lists or objects nested more than 8 deep"},
      {write("long.jsonl", "{\"type\":\"dahai\",\"actor\":0,\"pai\":\"" + std::string(500000, 'x') + "\"}\n"), 2,
       "line 1: \"pai\" holds \"xxxxxxxx"},
      {write("line.jsonl", "\n" + std::string(2 << 20, ' ') + "\n"), 2, "line 2: longer than 1048576 bytes"},
  };
  for (const auto& c : cases) {
    for (const std::string command : {" replay " + c.path + " --check", " review " + c.path + " --samples 1"}) {
      SCOPED_TRACE(command);
      // A reader that waits for /dev/zero to end never returns: bounded.
      const auto run = RunCommand("timeout 60 " + kVelmora + command + kTables + " 2>&1");
      EXPECT_EQ(run.status, c.status) << run.out.substr(0, 300);
      EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out.substr(0, 300);
      EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out.substr(0, 300);
      EXPECT_LT(run.out.size(), 300u) << run.out.substr(0, 300);
    }
  }
}

// A log of many matches is read a hand at a time; a refusal after the
// first hands leaves replay's hands printed and review's output empty.
TEST_F(HandLogCommand, ALongLogStreamsAndARefusalComesAtItsLine) {
  const std::string log = File("run.jsonl");
  ASSERT_EQ(RunCommand(kVelmora + " selfplay --hands 9 --seed 4 --samples 1 --threads 1 --log " + log + kTables).status,
            0);
  std::string text = Read(log);
  const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  text += "{\"type\":\"dahai\",\"actor\":0,\"pai\":\"1m\"}\n";  // outside a hand: refused
  std::ofstream(log, std::ios::binary | std::ios::trunc) << text;

  auto replay = RunCommand(kVelmora + " replay " + log + " --check" + kTables + " 2>&1");
  EXPECT_EQ(replay.status, 2);
  const std::vector<std::string> printed = Lines(replay.out);
  ASSERT_EQ(printed.size(), 10u) << replay.out;  // nine hands, then the refusal
  EXPECT_NE(printed.back().find("line " + std::to_string(lines + 1) + ": an event outside a hand"),
            std::string::npos)
      << replay.out;
  auto review = RunCommand(kVelmora + " review " + log + " --samples 1 --seed 1" + kTables + " 2>/dev/null");
  EXPECT_EQ(review.status, 2);
  EXPECT_EQ(review.out, "");
}

TEST_F(HandLogCommand, TheStatisticsFileIsByteForByteWhatItWas) {
  const std::string stats = File("train.ini");
  ASSERT_EQ(RunCommand(kVelmora + " selfplay --hands 10 --seed 7 --samples 30 --threads 1 --stats " + stats +
                       " --log " + File("run.jsonl") + kTables)
                .status,
            0);
  const int32_t expected[] = {
      // a whole match: the rule word, eight hand records, the placements
      448, 2, -2, 0, 0, 1, 0, -1, 0, 1, -1, 0, 0, 0, -2, 0, 2, -2, -1, 4, -1, -1, 0, 0, 1, -2, -2, 6, -2, 0, 0, 2, -2, 2000, 4000, 1000, 3000,
      // the next match, unfinished: the rule word and two hand records
      448, 2, 0, -2, 0, -1, -2, 4, -1,
  };
  const std::string bytes = Read(stats);
  ASSERT_EQ(bytes.size(), sizeof expected);
  EXPECT_EQ(std::memcmp(bytes.data(), expected, sizeof expected), 0);
}

TEST_F(HandLogCommand, ReviewFindsTheEnginesPlayInItsBandAndABadDiscardCostly) {
  const std::string log = File("run.jsonl");
  ASSERT_EQ(RunCommand(kVelmora + " selfplay --hands 1 --seed 21 --samples 400 --threads 2 --log " + log + kTables).status,
            0);
  auto review = RunCommand(kVelmora + " review " + log + " --samples 400 --seed 5 --json" + kTables);
  ASSERT_EQ(review.status, 0) << review.out;
  const nlohmann::json result = nlohmann::json::parse(review.out);
  // Every kind of decision the engine made in seat 0 lies in its band, as
  // judged again on rows of the review's own seed, nearly always; each has
  // its figures (this hand: discards, claims and a win).
  std::map<std::string, int> kinds;
  int inBand = 0;
  for (const nlohmann::json& d : result["decisions"]) {
    ++kinds[d["kind"].get<std::string>()];
    inBand += d["within_band"].get<bool>();
    EXPECT_EQ(d["hand"], 1);
    EXPECT_FALSE(d["tiles"].get<std::string>().empty());
    EXPECT_TRUE(d["cost_played"].is_number() && d["cost_engine"].is_number()) << d.dump();
    // A discard's risk from the seat's view and whether it dealt in; only
    // discards carry them.
    const bool discard = d["kind"] == "discard";
    EXPECT_EQ(d.contains("risk"), discard) << d.dump();
    EXPECT_EQ(d.contains("dealt_in"), discard) << d.dump();
    if (discard) {
      EXPECT_TRUE(d["risk"].get<double>() >= 0 && d["risk"].get<double>() < 1) << d.dump();
      EXPECT_TRUE(d["dealt_in"].is_boolean()) << d.dump();
    }
  }
  const int decisions = static_cast<int>(result["decisions"].size());
  ASSERT_GE(kinds["discard"], 5);
  EXPECT_GE(kinds["claim"], 1);
  EXPECT_GE(kinds["win"], 1);
  EXPECT_GE(inBand, decisions * 9 / 10) << review.out;
  EXPECT_EQ(result["summary"]["decisions"].get<int>(), decisions);
  EXPECT_EQ(result["summary"]["by_kind"]["claim"].get<int>(), kinds["claim"]);

  // Ready on a single 5p after drawing 9s: throwing the 9s keeps the hand
  // ready, throwing the 2m from a finished run wrecks it.
  const std::string bad = File("bad.jsonl");
  std::ofstream(bad)
      << R"({"type":"start_kyoku","bakaze":"E","kyoku":1,"honba":0,"kyotaku":0,"oya":0,"scores":[0,0,0,0],)"
      << R"("tehais":[["1m","2m","3m","4m","5m","6m","7m","8m","9m","1p","2p","3p","5p"],)"
      << R"(["1s","2s","3s","4s","5s","6s","7s","8s","E","E","S","S","W"],)"
      << R"(["1s","2s","3s","4s","5s","6s","7s","8s","E","E","S","S","W"],)"
      << R"(["C","C","C","F","F","F","P","P","P","N","N","N","W"]],)"
      << R"("velmora":{"hand":1,"seed":1,"rules":{"chow":true,"discard_win":true,"dealer_double":true,)"
      << R"("flush":false,"all_pungs":false,"wild":"none","missing":"none"}}})" << "\n"
      << R"({"type":"tsumo","actor":0,"pai":"9s"})" << "\n"
      << R"({"type":"dahai","actor":0,"pai":"2m","tsumogiri":false})" << "\n";
  review = RunCommand(kVelmora + " review " + bad + " --samples 400 --seed 5 --json" + kTables);
  ASSERT_EQ(review.status, 0) << review.out;
  const nlohmann::json badResult = nlohmann::json::parse(review.out);
  ASSERT_EQ(badResult["decisions"].size(), 1u);
  const nlohmann::json& d = badResult["decisions"][0];
  EXPECT_EQ(d["played"], "2m");
  EXPECT_EQ(d["engine"], "9s");
  EXPECT_FALSE(d["within_band"].get<bool>());
  EXPECT_GT(d["loss"].get<double>(), 1.0) << d.dump();
  EXPECT_EQ(d["tiles"], "123456789m1235p9s");
}

// The band a discard is judged in, pinned at its edge: the engine's level
// allows 1.8 % above the best cost. Two self-played discards the review
// judges on its own rows: 6p costs 1.735 % more than the engine's 9m, in
// the band (so between 1.735 % and 1.8 % above the best); 1p costs 1.835 %
// more than its 9m, outside. A band narrowed by a tenth of a percent turns
// the first out, one widened to take in the second's cost lets it in, and
// a change of any figure fails.
TEST_F(HandLogCommand, ReviewBandIsPinnedJustInsideAndJustOutside) {
  struct Pinned {
    int seed;
    int hand;
    int line;
    const char* played;
    const char* engine;
    double costPlayed;
    double costEngine;
    bool withinBand;
  };
  for (const Pinned& p : {Pinned{14, 4, 218, "6p", "9m", 39.2311803883156, 38.56194205625607, true},
                          Pinned{1, 1, 36, "1p", "9m", 134.22429020355844, 131.80560145026598, false}}) {
    SCOPED_TRACE("seed " + std::to_string(p.seed) + " line " + std::to_string(p.line));
    const std::string log = File("band" + std::to_string(p.seed) + ".jsonl");
    ASSERT_EQ(RunCommand(kVelmora + " selfplay --hands " + std::to_string(p.hand) + " --seed " +
                         std::to_string(p.seed) + " --samples 200 --threads 2 --log " + log + kTables)
                  .status,
              0);
    auto review = RunCommand(kVelmora + " review " + log + " --samples 200 --seed 9 --json --hand " +
                             std::to_string(p.hand) + kTables);
    ASSERT_EQ(review.status, 0) << review.out;
    const nlohmann::json decisions = nlohmann::json::parse(review.out)["decisions"];
    const auto found = std::find_if(decisions.begin(), decisions.end(),
                                    [&](const nlohmann::json& d) { return d["line"] == p.line; });
    ASSERT_NE(found, decisions.end()) << review.out;
    const nlohmann::json& d = *found;
    EXPECT_EQ(d["kind"], "discard");
    EXPECT_EQ(d["played"], p.played);
    EXPECT_EQ(d["engine"], p.engine);
    EXPECT_EQ(d["cost_played"].get<double>(), p.costPlayed);
    EXPECT_EQ(d["cost_engine"].get<double>(), p.costEngine);
    EXPECT_EQ(d["within_band"].get<bool>(), p.withinBand);
  }
}

TEST_F(HandLogCommand, RecordedHandsAreListedAndExportedAndSurviveAKill) {
  const std::string in = "cd " + folder_.string() + " && ";
  // Killed in the middle of a run: every hand stored before is whole.
  RunCommand(in + "timeout -s KILL 3 " + kVelmora +
             " selfplay --hands 500 --seed 2 --samples 30 --threads 1 --record" + kTables + " > /dev/null 2>&1");
  auto list = RunCommand(in + kVelmora + " log list --json --limit 100000");
  ASSERT_EQ(list.status, 0) << list.out;
  const nlohmann::json matches = nlohmann::json::parse(list.out);
  for (const nlohmann::json& match : matches) {
    const std::string id = std::to_string(match["match"].get<int>());
    ASSERT_EQ(RunCommand(in + kVelmora + " log export " + id + " > match.jsonl").status, 0);
    auto replay = RunCommand(in + kVelmora + " replay match.jsonl --check --json" + kTables + " 2>&1");
    ASSERT_EQ(replay.status, 0) << replay.out;
    nlohmann::json replayed = nlohmann::json::array();
    for (const std::string& line : Lines(replay.out)) replayed.push_back(nlohmann::json::parse(line));
    EXPECT_EQ(replayed, match["hands"]);
  }

  // One more run, finished: its hands are the ones self-play printed.
  auto play = RunCommand(in + kVelmora + " selfplay --hands 2 --seed 8 --samples 30 --threads 1 --json --record" + kTables);
  ASSERT_EQ(play.status, 0) << play.out;
  std::vector<std::string> printed = Lines(play.out);
  printed.pop_back();
  const nlohmann::json after =
      nlohmann::json::parse(RunCommand(in + kVelmora + " log list --json --limit 100000").out);
  ASSERT_EQ(after.size(), matches.size() + 1);
  const std::string last = std::to_string(after.front()["match"].get<int>());  // newest first
  ASSERT_EQ(RunCommand(in + kVelmora + " log export " + last + " --hand 2 > hand.jsonl").status, 0);
  EXPECT_EQ(Lines(RunCommand(in + kVelmora + " replay hand.jsonl --check --json" + kTables).out),
            std::vector<std::string>{printed[1]});

  // A damaged database is named in one line and left as it is.
  std::ofstream(File("velmora.db"), std::ios::trunc) << "not a database at all";
  for (const std::string& command : {std::string(" log list"), std::string(" log export 1")}) {
    auto refused = RunCommand(in + kVelmora + command + " 2>&1");
    EXPECT_EQ(refused.status, 1) << command;
    EXPECT_EQ(Lines(refused.out).size(), 1u) << refused.out;
    EXPECT_NE(refused.out.find("velmora.db"), std::string::npos) << refused.out;
  }
  EXPECT_EQ(Read(File("velmora.db")), "not a database at all");
}

// A train.ini continued later goes on in its own match row, however many
// other matches of the same rules were stored meanwhile.
TEST_F(HandLogCommand, AContinuedMatchGoesOnInTheMatchItBelongsTo) {
  const std::string in = "cd " + folder_.string() + " && " + kVelmora + " ";
  const std::string play = " --samples 1 --threads 1 --record --json" + kTables;
  ASSERT_EQ(RunCommand(in + "selfplay --hands 3 --seed 1 --stats A.ini" + play).status, 0);
  ASSERT_EQ(RunCommand(in + "selfplay --hands 3 --seed 2" + play).status, 0);
  auto third = RunCommand(in + "selfplay --hands 5 --seed 3 --stats A.ini" + play);
  ASSERT_EQ(third.status, 0) << third.out;

  auto list = RunCommand(in + "log list --json");
  ASSERT_EQ(list.status, 0) << list.out;
  const nlohmann::json matches = nlohmann::json::parse(list.out);
  ASSERT_EQ(matches.size(), 2u) << list.out;
  // Newest first: the match of the second run, then A.ini's, whole.
  EXPECT_EQ(matches[0]["match"], 2);
  EXPECT_EQ(matches[0]["hands"].size(), 3u);
  EXPECT_FALSE(matches[0]["finished"].get<bool>());
  EXPECT_EQ(matches[1]["match"], 1);
  ASSERT_EQ(matches[1]["hands"].size(), 8u);
  EXPECT_TRUE(matches[1]["finished"].get<bool>());
  const std::vector<std::string> printed = Lines(third.out);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(matches[1]["hands"][3 + i], nlohmann::json::parse(printed[i])) << i;

  // A page at a time, newest first.
  auto first = RunCommand(in + "log list --limit 1");
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.out.rfind("match 2 ", 0), 0u) << first.out;
  EXPECT_NE(first.out.find("matches 1-1 of 2, newest first (--page 2 for older ones)"), std::string::npos) << first.out;
  auto second = RunCommand(in + "log list --limit 1 --page 2");
  EXPECT_EQ(second.out.rfind("match 1 ", 0), 0u) << second.out;
  EXPECT_NE(second.out.find("matches 2-2 of 2, newest first\n"), std::string::npos) << second.out;
  for (const char* bad : {" --limit 0", " --page 0", " --limit x", " --page 2 --hand 1"})
    EXPECT_EQ(RunCommand(in + "log list" + bad + " 2>&1").status, 2) << bad;
}

// Without a record the reading commands say so and make nothing: no
// database, no folder (the home folder and XDG_DATA_HOME point at none).
TEST_F(HandLogCommand, ReadingCommandsMakeNoFileAndSayThereIsNoRecordYet) {
  const std::string in = "cd " + folder_.string() + " && HOME=" + File("home") + " XDG_DATA_HOME=" +
                         File("data") + " " + kVelmora + " ";
  struct Case {
    const char* command;
    int status;
    const char* says;
  };
  const Case cases[] = {
      {"log list", 0, "no hands recorded yet: no record has been kept yet ("},
      {"log list --json", 0, "[]\n"},
      {"log export 1", 2, "no match 1 is recorded: no record has been kept yet ("},
      {"log export 1 --hand 2", 2, "no match 1 is recorded: no record has been kept yet ("},
      {"log check", 0, "nothing to check: no record has been kept yet ("},
      {"quiz-history", 0, "no quiz record yet: no record has been kept yet ("},
      {"quiz-history --json", 0, "\"exists\":false,\"shown\":0"},
      {"quiz-history --database sub/velmora.db", 0, "sub/velmora.db does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    auto result = RunCommand(in + c.command + " 2>&1");
    EXPECT_EQ(result.status, c.status) << result.out;
    EXPECT_NE(result.out.find(c.says), std::string::npos) << result.out;
    EXPECT_EQ(Lines(result.out).size(), 1u) << result.out;
    EXPECT_TRUE(std::filesystem::is_empty(folder_));
  }
}

// Another program in the middle of a write (Zandor storing a hand) does not
// hold up the reading commands: the open reads under a shared lock.
TEST_F(HandLogCommand, TheReadingCommandsReadPastAWriteInProgress) {
  const std::string in = "cd " + folder_.string() + " && " + kVelmora + " ";
  ASSERT_EQ(RunCommand(in + "selfplay --hands 1 --seed 1 --samples 1 --threads 1 --record" + kTables + " > /dev/null").status, 0);
  records::StoreOpening writer = records::RecordStore::Open(File("velmora.db"));
  ASSERT_TRUE(writer.store) << writer.message;
  writer.store->Execute("BEGIN IMMEDIATE; DELETE FROM game_event");
  // Each would otherwise wait out its busy timeout and fail on the lock.
  for (const char* command : {"log list", "log export 1", "quiz-history"}) {
    auto result = RunCommand(in + command + " 2>&1");
    EXPECT_EQ(result.status, 0) << command << ": " << result.out;
  }
  writer.store->Execute("ROLLBACK");
}

// A row a reader cannot trust: named on standard error and skipped, the
// rest printed (always valid JSON), status 1; the export of its match and
// the full check refuse.
TEST_F(HandLogCommand, ADamagedRowIsNamedAndTheRestPrinted) {
  const std::string in = "cd " + folder_.string() + " && " + kVelmora + " ";
  const std::string play = " --samples 1 --threads 1 --record" + kTables + " > /dev/null";
  ASSERT_EQ(RunCommand(in + "selfplay --hands 2 --seed 1" + play).status, 0);
  ASSERT_EQ(RunCommand(in + "selfplay --hands 2 --seed 2" + play).status, 0);
  {
    records::StoreOpening opening = records::RecordStore::Open(File("velmora.db"));
    ASSERT_TRUE(opening.store) << opening.message;
    opening.store->Execute("UPDATE game_match SET rules = '{not json' WHERE id = 1");
  }
  const std::string damaged = "velmora.db: game_match row 1 is damaged (rules is not JSON); skipped";
  auto json = RunCommand(in + "log list --json 2> err.txt");
  EXPECT_EQ(json.status, 1);
  const nlohmann::json listed = nlohmann::json::parse(json.out);  // throws on invalid JSON
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]["match"], 2);
  EXPECT_NE(Read(File("err.txt")).find(damaged), std::string::npos) << Read(File("err.txt"));
  EXPECT_EQ(Lines(Read(File("err.txt"))).size(), 1u);

  auto text = RunCommand(in + "log list 2>&1");
  EXPECT_EQ(text.status, 1);
  EXPECT_NE(text.out.find(damaged), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("match 2 "), std::string::npos) << text.out;

  auto exported = RunCommand(in + "log export 1 2>&1");
  EXPECT_EQ(exported.status, 1);
  EXPECT_NE(exported.out.find("velmora.db is damaged (game_match row 1 is damaged (rules is not JSON)"),
            std::string::npos)
      << exported.out;
  EXPECT_EQ(Lines(exported.out).size(), 1u) << exported.out;
  EXPECT_EQ(RunCommand(in + "log export 2 > /dev/null").status, 0);

  auto check = RunCommand(in + "log check 2>&1");
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find(damaged), std::string::npos) << check.out;
}

}  // namespace
}  // namespace velmora
