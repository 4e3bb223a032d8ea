// The velmora binary as a user runs it: answers, exit statuses, errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/hand_notation.h"
#include "game/seat_view_text.h"
#include "players/danger_model.h"
#include "records/hand_review.h"
#include "tests/cli/run_command.h"
#include "tests/game/early_view.h"
#include "tests/temp_folder.h"

namespace velmora {
namespace {

using velmora::testing::RunCommand;

const std::string kVelmora = VELMORA_BINARY;
const std::string kTables = std::string(" --tables ") + VELMORA_TABLE_FILE;

TEST(VelmoraComplete, AnswersArgumentsAndStandardInput) {
  auto result = RunCommand(kVelmora + " complete" + kTables + " 123m456p789s555mEE '123m 456p 789s 555m E' 2>&1");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "complete\nincomplete\n");

  result = RunCommand("printf '11m\\n1m\\n\\n' | " + kVelmora + " complete --melds 4" + kTables + " 2>&1");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "complete\nincomplete\nincomplete\n");

  result = RunCommand(kVelmora + " complete --wild 30 --json" + kTables + " PPPP 2>&1");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "{\"hand\":\"PPPP\",\"complete\":true}\n");
}

TEST(VelmoraComplete, BadInputIsRefusedWholeWithStatus2) {
  const char* cases[] = {
      " complete 123m4x",
      " complete 11111m",
      " complete --wild 20 11m",
      " complete --melds 5 11m",
      " complete --bogus 11m",
      " nonsense",
  };
  for (const char* args : cases) {
    auto result = RunCommand(kVelmora + args + kTables + " 2>&1 >/dev/null");
    EXPECT_EQ(result.status, 2) << args;
    EXPECT_NE(result.out.find("velmora: "), std::string::npos) << args;
  }
  // A bad line on standard input: nothing is answered at all.
  auto result = RunCommand("printf '11m\\n1q\\n' | " + kVelmora + " complete" + kTables + " 2>/dev/null");
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
}

TEST(VelmoraComplete, MissingOrShortTableFileIsAFailure) {
  namespace fs = std::filesystem;
  // A copy of the program away from the build tree and from any installed
  // data folder: the working folder is the only place left to look.
  const velmora::testing::TempFolder folder;
  const fs::path dir = folder.path();
  fs::create_directories(dir / "bin");
  fs::copy_file(kVelmora, dir / "bin" / "velmora");
  const std::string velmora = (dir / "bin" / "velmora").string();
  auto result = RunCommand("cd " + dir.string() + " && " + velmora + " complete 11m 2>&1");
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.out.find("trainss.dat"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find(dir.string()), std::string::npos) << result.out;

  RunCommand("head -c 1000 " + std::string(VELMORA_TABLE_FILE) + " > " + (dir / "trainss.dat").string());
  result = RunCommand("cd " + dir.string() + " && " + velmora + " complete 11m 2>&1");
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.out.find("too short"), std::string::npos) << result.out;
}

// Where the programs find their tables: the working folder first (./run
// starts them in user/ beside a copy), then beside the program (the build
// tree), then the installed share/velmora beside bin/.
TEST(VelmoraComplete, FindsTheTablesInTheWorkingBuildOrInstalledFolder) {
  namespace fs = std::filesystem;
  const velmora::testing::TempFolder folder;
  const fs::path root = folder.path();
  fs::create_directories(root / "usr" / "bin");
  fs::create_directories(root / "usr" / "share" / "velmora");
  fs::create_directories(root / "empty");
  fs::create_directories(root / "own");
  fs::copy_file(kVelmora, root / "usr" / "bin" / "velmora");
  fs::create_symlink(VELMORA_TABLE_FILE, root / "usr" / "share" / "velmora" / "trainss.dat");
  const std::string installed = (root / "usr" / "bin" / "velmora").string();

  auto result = RunCommand("cd " + (root / "empty").string() + " && " + installed + " complete 123m456p789s555mEE 2>&1");
  EXPECT_EQ(result.status, 0) << result.out;
  EXPECT_EQ(result.out, "complete\n");
  // The build tree's program, started elsewhere, reads the tables beside it.
  result = RunCommand("cd " + (root / "empty").string() + " && " + kVelmora + " complete 123m456p789s555mEE 2>&1");
  EXPECT_EQ(result.status, 0) << result.out;
  // Tables in the working folder come first: a short one there is refused
  // rather than passed over for the installed copy.
  RunCommand("head -c 1000 " + std::string(VELMORA_TABLE_FILE) + " > " + (root / "own" / "trainss.dat").string());
  result = RunCommand("cd " + (root / "own").string() + " && " + installed + " complete 123m456p789s555mEE 2>&1");
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.out.find("too short"), std::string::npos) << result.out;
}

// velmora stats without FILE reads the train.ini the game keeps: an
// installed program's is in $XDG_DATA_HOME/velmora, unless the working
// folder holds one.
TEST(VelmoraStats, ReadsTheGamesOwnStatisticsFile) {
  namespace fs = std::filesystem;
  const velmora::testing::TempFolder folder;
  const fs::path root = folder.path();
  fs::create_directories(root / "bin");
  fs::create_directories(root / "data" / "velmora");
  fs::create_directories(root / "work");
  fs::copy_file(kVelmora, root / "bin" / "velmora");
  const std::string installed = (root / "bin" / "velmora").string();
  const std::string stats = (root / "data" / "velmora" / "train.ini").string();
  RunCommand(kVelmora + " selfplay --hands 2 --samples 8 --seed 1 --stats " + stats + " >/dev/null 2>&1");
  const std::string inWork = "cd " + (root / "work").string() + " && XDG_DATA_HOME=" + (root / "data").string() + " ";
  auto result = RunCommand(inWork + installed + " stats 2>&1");
  EXPECT_EQ(result.status, 0) << result.out;
  EXPECT_NE(result.out.find(stats), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("hands played       2"), std::string::npos) << result.out;
  // A train.ini in the working folder is the one the game would use.
  RunCommand("touch " + (root / "work" / "train.ini").string());
  result = RunCommand(inWork + installed + " stats 2>&1");
  EXPECT_NE(result.out.find("hands played       0"), std::string::npos) << result.out;
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

using velmora::testing::RunCommand;

TEST(VelmoraValue, PrintsTheWindowsLinesAndRefusesBadPositions) {
  const std::string velmora = std::string(VELMORA_BINARY) + " value --tables " + VELMORA_TABLE_FILE;
  auto result = RunCommand(velmora + " 123m456m789m1112sN --discard N --discard 1s --rows 2000 --seed 4 2>&1");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out.substr(0, result.out.find('\n')), "手牌价值100+7");
  EXPECT_EQ(result.out.rfind("手牌价值 ", result.out.find('\n') + 1), result.out.find('\n') + 1) << result.out;
  auto again = RunCommand(velmora + " 123m456m789m1112sN --discard N --discard 1s --rows 2000 --seed 4 2>&1");
  EXPECT_EQ(again.out, result.out);
  auto json = RunCommand(velmora + " 123m456m789m1112sN --discard N --json 2>&1");
  EXPECT_EQ(json.out, "{\"discard\":\"N\",\"line\":\"手牌价值100+7\",\"winning_tiles\":7}\n");
  // A white dragon in the hand and a table's worth of dead tiles are a
  // position like any other: 1112s waits on 2s and 3s, 3 + 4 copies, less
  // the dead 3s. A wild tile completes any ready hand: with the red dragon
  // wild, its four copies count as well.
  struct Accepted {
    const char* args;
    const char* line;
  };
  for (const Accepted& a : {Accepted{" 123m456m789m1112sP --discard P", "手牌价值100+7"},
                            Accepted{" 123m456m789m1112sP --discard P --dead 11223344p5p55s3s", "手牌价值100+6"},
                            Accepted{" 123m456m789m1112sP --discard P --wild C", "手牌价值100+11"}}) {
    auto accepted = RunCommand(velmora + a.args + " 2>&1");
    EXPECT_EQ(accepted.status, 0) << a.args << ": " << accepted.out;
    EXPECT_EQ(accepted.out, std::string(a.line) + "\n") << a.args;
  }

  const char* refused[] = {
      " 123m456m789m111s --discard 1s",           // 13 tiles
      " 123m456m789m1112sN --discard E",          // not in the hand
      " 123m456m789m1112sN --discard N --wild F",  // the green dragon is never wild
      " 123m456m789m1112sN --discard N --dead 9999m",        // five 9m
      " 123m456m789m1112sN",                      // no discard
  };
  for (const char* args : refused) {
    auto bad = RunCommand(velmora + args + " 2>&1 >/dev/null");
    EXPECT_EQ(bad.status, 2) << args;
    EXPECT_EQ(std::count(bad.out.begin(), bad.out.end(), '\n'), 1) << args << ": " << bad.out;
  }
}

TEST(VelmoraAnalyse, EveryDiscardInJsonAndBadHandsRefused) {
  const std::string velmora = std::string(VELMORA_BINARY) + " analyse --tables " + VELMORA_TABLE_FILE;
  auto result = RunCommand(velmora + " 123m456m789m1112sN --rows 2000 --seed 4 --json 2>&1");
  ASSERT_EQ(result.status, 0) << result.out;
  const nlohmann::json out = nlohmann::json::parse(result.out);
  EXPECT_EQ(out["hand"], "123456789m1112sN");
  EXPECT_EQ(out["rows"], 2000);
  EXPECT_TRUE(out["seconds"].is_number());
  ASSERT_EQ(out["discards"].size(), 12u);
  // The same lines as the value command on the same rows.
  for (const auto& d : out["discards"]) {
    const std::string tile = d["tile"];
    auto value = RunCommand(std::string(VELMORA_BINARY) + " value --tables " + VELMORA_TABLE_FILE +
                            " 123m456m789m1112sN --rows 2000 --seed 4 --discard " + tile);
    EXPECT_EQ(d["line"].get<std::string>() + "\n", value.out) << tile;
    int live = 0;
    for (const auto& u : d["useful"]) live += u["live"].get<int>();
    EXPECT_EQ(d["useful_live"], live) << tile;
    EXPECT_TRUE(d["tied_with_best"].is_boolean());
    EXPECT_EQ(d["ci95"].is_null(), d["line"].get<std::string>().find("100+") != std::string::npos) << tile;
  }
  // N leaves 123m 456m 789m 1112s waiting on 3s and 1s: ready, listed first.
  EXPECT_EQ(out["discards"][0]["tile"], "N");
  EXPECT_EQ(out["discards"][0]["steps_to_ready"], 0);
  EXPECT_EQ(out["discards"][0]["line"], "手牌价值100+7");

  const char* refused[] = {" 123m456m789m111s", " 123m456m789m1112sN --wild 30", " 123m456m789m1112sN --dead 9999m", ""};
  for (const char* args : refused) {
    auto bad = RunCommand(velmora + args + " 2>&1 >/dev/null");
    EXPECT_EQ(bad.status, 2) << args;
    EXPECT_EQ(std::count(bad.out.begin(), bad.out.end(), '\n'), 1) << args << ": " << bad.out;
  }
}

// --view: the seat's view of a game, as the review hands it to train with
// the same HAND|DEAD; each discard's risk is Danger() of it, and a bad or
// foreign view is refused.
TEST(VelmoraAnalyse, AViewGivesEachDiscardItsRisk) {
  const testing::EarlyView early = testing::MakeEarlyView();
  const SeatView& view = early.view;
  const std::vector<TileCode>& hand = early.ownTiles;
  const std::string handText = FormatTiles(hand);
  const std::string position = "'" + handText + "|" + FormatTiles(early.discards) + "'";
  std::string other = handText;
  other.back() = other.back() == 'S' ? 'W' : 'S';
  const std::string velmora = std::string(VELMORA_BINARY) + " analyse --tables " + VELMORA_TABLE_FILE;
  const std::string word = " --view " + SeatViewText(view);
  // The view's fourteen tiles, and the four discards dead.
  auto result = RunCommand(velmora + " " + position + " --rows 200 --seed 4 --json" + word + " 2>&1");
  ASSERT_EQ(result.status, 0) << result.out;
  const nlohmann::json out = nlohmann::json::parse(result.out);
  ASSERT_EQ(out["discards"].size(), std::set<TileCode>(hand.begin(), hand.end()).size());
  for (const auto& d : out["discards"]) {
    const TileCode tile = ParseHand(d["tile"].get<std::string>()).tiles.at(0);
    EXPECT_EQ(d["risk"].get<double>(), Danger(view, tile).probability) << d.dump();
  }
  const auto text = RunCommand(velmora + " " + position + " --rows 200 --seed 4" + word + " 2>&1");
  EXPECT_NE(text.out.find("  risk "), std::string::npos) << text.out;
  // Without the view: no risk at all.
  result = RunCommand(velmora + " " + position + " --rows 200 --seed 4 --json 2>&1");
  ASSERT_EQ(result.status, 0) << result.out;
  EXPECT_FALSE(nlohmann::json::parse(result.out)["discards"][0].contains("risk"));

  const std::string refused[] = {
      " " + handText + " --view sv1:0",      // a view cut short
      " " + handText + " --view nonsense",   // no view
      " " + other + word,                    // not the view's hand
      " " + position + " --dead 5m" + word,  // dead tiles twice
  };
  for (const std::string& args : refused) {
    auto bad = RunCommand(velmora + args + " 2>&1 >/dev/null");
    EXPECT_EQ(bad.status, 2) << args;
    EXPECT_EQ(std::count(bad.out.begin(), bad.out.end(), '\n'), 1) << args << ": " << bad.out;
  }
}

// The inputs users reported, with the sound answer: only live tiles count,
// a ready hand with none left and a wait on a fifth copy are rated by play.
TEST(VelmoraValue, ReadyLinesCountLiveTilesOnly) {
  const std::string velmora = std::string(VELMORA_BINARY) + " value --tables " + VELMORA_TABLE_FILE;
  const struct {
    const char* args;
    const char* line;  // empty: a Monte-Carlo line
  } cases[] = {
      {" 123m456m789m55s13pE --discard E --dead 2222p", ""},
      {" 123m456m789m55s234p --discard 4p", "手牌价值100+7"},
      {" 123m456m789m5555pE --discard E", ""},
      {" 123m456m789m55s13pE --discard E --dead 222p", "手牌价值100+1"},
  };
  for (const auto& c : cases) {
    auto result = RunCommand(velmora + c.args + " --rows 2000 --seed 1 2>&1");
    EXPECT_EQ(result.status, 0) << c.args;
    if (*c.line)
      EXPECT_EQ(result.out, std::string(c.line) + "\n") << c.args;
    else
      EXPECT_EQ(result.out.rfind("手牌价值 ", 0), 0u) << c.args << ": " << result.out;
  }
}

// Every figure of a seeded value that is not ready, with and without chows:
// a change of the formula or the playout shows here.
TEST(VelmoraValue, ASeededValueIsPinnedToItsExactLine) {
  const std::string velmora = std::string(VELMORA_BINARY) + " value --tables " + VELMORA_TABLE_FILE +
                              " 123p56p78s99s247mEW --discard W --rows 20000 --seed 7";
  EXPECT_EQ(RunCommand(velmora + " 2>&1").out, "手牌价值 41.17\n");
  EXPECT_EQ(RunCommand(velmora + " --chow 2>&1").out, "手牌价值 53.95\n");
}

// The interval and the tie mark a user reads, pinned for one hand on two
// seeds: on seed 27 the east's difference from the best (W) is 0.997 of its
// paired interval's half-width, a tie; on seed 22 the west's from the best
// (E) is 1.003 of it, no tie. A change of the interval's width, of its
// quantile or of the tie's boundary by a third of a percent flips one.
TEST(VelmoraAnalyse, IntervalsAndTiesArePinnedForASeededHand) {
  struct Pinned {
    int seed;
    const char* tile;
    double value;
    double ci95;
    bool best;
    bool tied;
  };
  const Pinned pinned[] = {
      {27, "W", 41.502, 0.8404245369647957, true, false},
      {27, "E", 41.09, 0.8454126415001048, false, true},    // just inside the tie
      {27, "7m", 38.433, 0.8744136649501327, false, false},
      {22, "E", 40.929, 0.8681237222605599, true, false},
      {22, "W", 40.494, 0.8637574634147525, false, false},  // just outside it
  };
  for (int seed : {27, 22}) {
    auto result = RunCommand(std::string(VELMORA_BINARY) + " analyse --tables " + VELMORA_TABLE_FILE +
                             " 123p56p78s99s247mEW --rows 2000 --json --seed " + std::to_string(seed) + " 2>&1");
    ASSERT_EQ(result.status, 0) << result.out;
    const nlohmann::json discards = nlohmann::json::parse(result.out)["discards"];
    for (const Pinned& p : pinned) {
      if (p.seed != seed) continue;
      SCOPED_TRACE(std::string(p.tile) + " seed " + std::to_string(seed));
      size_t at = 0;
      while (at < discards.size() && discards[at]["tile"] != p.tile) ++at;
      ASSERT_LT(at, discards.size());
      EXPECT_EQ(at == 0, p.best);
      EXPECT_EQ(discards[at]["value"].get<double>(), p.value);
      EXPECT_EQ(discards[at]["ci95"].get<double>(), p.ci95);
      EXPECT_EQ(discards[at]["tied_with_best"].get<bool>(), p.tied);
    }
  }
}

TEST(VelmoraCommands, ErrorLinesQuoteInputSafely) {
  const std::string velmora = std::string(VELMORA_BINARY);
  const char* cases[] = {
      " complete $'11m\\nvelmora: forged line'",
      " complete $'11m\\x1b[2J'",
      " value $'123m\\n456m789m1112sN' --discard N",
      " complete --wild $'1\\n2' 11m",
      " $'no\\ncommand'",
  };
  for (const char* args : cases) {
    auto result = RunCommand("bash -c \"" + velmora + args + kTables + "\" 2>&1 >/dev/null");
    EXPECT_EQ(result.status, 2) << args;
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1) << args << ": " << result.out;
    EXPECT_EQ(result.out.find('\x1b'), std::string::npos) << args;
    EXPECT_EQ(result.out.rfind("velmora: ", 0), 0u) << result.out;
  }
  // A pasted file as the hand: one short line, at once.
  auto huge = RunCommand(velmora + " complete" + kTables + " " + std::string(100000, '1') + "q 2>&1");
  EXPECT_EQ(huge.status, 2);
  EXPECT_LT(huge.out.size(), 300u) << huge.out.substr(0, 300);
}

// Each of these used to end with status 0, as if all had gone well.
TEST(VelmoraCommands, FailuresEndWithANonZeroStatusAndOneLine) {
  namespace fs = std::filesystem;
  const std::string velmora = std::string(VELMORA_BINARY);
  const velmora::testing::TempFolder folder;
  const fs::path dir = folder.path();
  const struct {
    std::string command;
    int status;
    const char* mentions;
  } cases[] = {
      {velmora + " stats /nonexistent/x", 1, "/nonexistent/x"},
      {velmora + " complete" + kTables + " < " + dir.string(), 1, "folder"},
      {velmora + " decide 123p456p78s1355mEW --rules wild=C,wild=P" + kTables, 2, "more than once"},
      {velmora + " selfplay --hands 2 --seed 1 --samples 5 --stats " + (dir / "gone/train.ini").string() + kTables,
       1, "2 hands were not recorded"},
      {velmora + " selfplay --hands 1 --players standard,novice,expert" + kTables, 2, "--players: four players"},
      {velmora + " selfplay --hands 1 --players standard,novice,expert,master" + kTables, 2,
       "unknown player \"master\""},
  };
  for (const auto& c : cases) {
    auto result = RunCommand(c.command + " 2>&1 >/dev/null");
    EXPECT_EQ(result.status, c.status) << c.command << ": " << result.out;
    EXPECT_NE(result.out.find(c.mentions), std::string::npos) << c.command << ": " << result.out;
  }
}

// Tables of the right size with the wrong bytes gave wrong answers with
// status 0, and sent the quiz into an endless search.
TEST(VelmoraCommands, DamagedTablesAreRefusedLikeShortOnes) {
  namespace fs = std::filesystem;
  const velmora::testing::TempFolder folder;
  const fs::path dir = folder.path();
  const std::string velmora = "cd " + dir.string() + " && " + VELMORA_BINARY;
  for (const char* fill : {"/dev/zero", "<(yes $'\\xff' | tr -d '\\n')"}) {
    RunCommand("bash -c \"head -c " + std::to_string(7953125) + " " + fill + " > " + (dir / "trainss.dat").string() + "\"");
    ASSERT_EQ(fs::file_size(dir / "trainss.dat"), 7953125u) << fill;
    for (const char* command : {" value 123m456p789s555mEE --discard E", " quiz --seed 1 --rows 10", " complete 11m"}) {
      auto result = RunCommand(velmora + command + " 2>&1");
      EXPECT_EQ(result.status, 1) << fill << command << ": " << result.out;
      EXPECT_NE(result.out.find("trainss.dat in " + dir.string() + " is damaged"), std::string::npos) << result.out;
      EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1) << result.out;
    }
  }
}

TEST(VelmoraDecide, NamesACandidateItHoldsAndRefusesBadRules) {
  const std::string velmora = std::string(VELMORA_BINARY) + " decide --tables " + VELMORA_TABLE_FILE;
  auto result = RunCommand(velmora + " 123p456p78s1355mEW --samples 50 --seed 2 --json 2>&1");
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("\"discard\":"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\"tile\":\"W\""), std::string::npos) << result.out;
  // --all plays every candidate in full and chooses the same discard.
  auto every = RunCommand(velmora + " 123p456p78s1355mEW --samples 50 --seed 2 --all --json 2>&1");
  EXPECT_EQ(every.status, 0);
  auto discardOf = [](const std::string& out) { return out.substr(0, out.find(',')); };
  EXPECT_EQ(discardOf(every.out), discardOf(result.out));
  EXPECT_EQ(every.out.find("\"judged\":\"cost-lower-bound\""), std::string::npos) << every.out;
  EXPECT_EQ(RunCommand(velmora + " 123p456p78s1355mEW --rules chow,wild=X 2>/dev/null").status, 2);
  EXPECT_EQ(RunCommand(velmora + " 123p456p78s1355mE 2>/dev/null").status, 2);
}

// --players seats the registry's players; four standard seats are the
// default game, hand for hand.
TEST(VelmoraSelfplay, PlayersSeatTheNamedPlayersAndStandardIsTheDefault) {
  auto hands = [](const std::string& extra) {
    auto result = RunCommand(kVelmora + " selfplay --hands 3 --seed 4 --samples 20 --threads 1" + extra + kTables);
    EXPECT_EQ(result.status, 0) << extra << ": " << result.out;
    return result.out.substr(0, result.out.rfind("\n", result.out.size() - 2));  // without the timing line
  };
  EXPECT_EQ(hands(""), hands(" --players standard,standard,standard,standard"));
  const std::string mixed = hands(" --players expert,novice,baseline,strong");
  EXPECT_NE(mixed, hands(""));
  EXPECT_NE(mixed.find("3 hands: wins East"), std::string::npos) << mixed;
}

}  // namespace
}  // namespace velmora
