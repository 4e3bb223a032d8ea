// velmora selfplay and velmora stats as a user runs them: errors and exit
// statuses, a replay from the seed, and a statistics file written by
// self-play read back into the numbers self-play printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "tests/cli/run_command.h"
#include "tests/game/temp_folder.h"

namespace velmora {
namespace {

using testing::RunCommand;
using testing::TempFolder;

// Held as std::string so that the tests can build command lines with +. kTables starts with its
// own space, as the argument strings below do, because nothing else separates the pieces.
const std::string kVelmora = VELMORA_BINARY;
const std::string kTables = std::string(" --tables ") + VELMORA_TABLE_FILE;

// A final newline adds no empty line, so output of three hands and a summary gives exactly four
// entries.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The integers of a JSON field holding a number or an array of numbers.
std::vector<int> Field(const std::string& line, const std::string& name) {
  std::smatch match;
  // The match ends at the first character that is not a digit, minus or comma:
  // "deltas":[3,-1,-1,-1] gives 3, -1, -1, -1. A space after the colon would match nothing, and a
  // fraction loses its decimals. The name goes into the pattern unescaped, so it must hold no
  // regex characters.
  const std::regex pattern("\"" + name + "\":\\[?([-0-9,]+)");
  // A missing field gives an empty vector, which fails a comparison with expected values instead
  // of passing as zero.
  if (!std::regex_search(line, match, pattern)) return {};
  std::vector<int> values;
  std::istringstream in(match[1].str());
  for (std::string value; std::getline(in, value, ',');) values.push_back(std::stoi(value));
  return values;
}

TEST(SelfplayCommand, BadArgumentsAreRefusedWithStatus2) {
  const char* cases[] = {
      " selfplay",                         // --hands is required
      " selfplay --hands 0",               //
      " selfplay --hands x",               //
      " selfplay --hands 1 --rules chow,bogus",
      " selfplay --hands 1 --samples 0",   //
      " selfplay --hands 1 --seed -3",     //
      " selfplay --hands 1 --threads 0",   //
      " selfplay --hands 1 --bogus",       //
      " selfplay --hands 1 extra",         //
      " stats a.ini b.ini",                //
      " stats --bogus",                    //
  };
  for (const char* args : cases) {
    // The order of the redirections matters: stderr takes over the captured stream first, then
    // stdout is thrown away. The message must therefore come from stderr; the other order would
    // discard both.
    const auto result = RunCommand(kVelmora + args + kTables + " 2>&1 >/dev/null");
    EXPECT_EQ(result.status, 2) << args;
    EXPECT_NE(result.out.find("velmora: "), std::string::npos) << args;
  }
  const auto rules = RunCommand(kVelmora + " selfplay --hands 1 --rules chow,bogus" + kTables + " 2>&1");
  EXPECT_NE(rules.out.find("bogus"), std::string::npos) << rules.out;
}

TEST(SelfplayCommand, ReplaysFromItsSeedAndReadsBackThroughStats) {
  TempFolder folder;
  const std::string one = folder.File("one.ini"), two = folder.File("two.ini");
  // Both runs share seed and samples and differ in thread count. Each gets its own statistics
  // file, since a second run on the same file would continue the first one's match.
  const std::string play = kVelmora + " selfplay --hands 3 --seed 5 --samples 30 --json" + kTables;
  const auto first = RunCommand(play + " --threads 1 --stats " + one + " 2>&1");
  const auto second = RunCommand(play + " --threads 2 --stats " + two + " 2>&1");
  ASSERT_EQ(first.status, 0) << first.out;
  ASSERT_EQ(second.status, 0) << second.out;
  std::vector<std::string> lines = Lines(first.out), again = Lines(second.out);
  ASSERT_EQ(lines.size(), 4u) << first.out;
  // The hands are the same; only the timing in the summary differs.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
            std::vector<std::string>(again.begin(), again.begin() + 3));

  std::vector<int> totals(4, 0);
  int eastWins = 0;
  for (int hand = 0; hand < 3; ++hand) {
    const std::string& line = lines[hand];
    EXPECT_EQ(Field(line, "hand"), std::vector<int>{hand + 1}) << line;
    EXPECT_EQ(Field(line, "dealer"), std::vector<int>{hand}) << line;
    const std::vector<int> deltas = Field(line, "deltas");
    // Stops the test here, before the loop below indexes four seats.
    ASSERT_EQ(deltas.size(), 4u) << line;
    for (int seat = 0; seat < 4; ++seat) totals[seat] += deltas[seat];
    eastWins += Field(line, "winner") == std::vector<int>{0};
  }
  EXPECT_EQ(Field(lines[3], "hands"), std::vector<int>{3});
  EXPECT_EQ(Field(lines[3], "wins")[0], eastWins);

  const auto stats = RunCommand(kVelmora + " stats " + one + " --json 2>&1");
  ASSERT_EQ(stats.status, 0) << stats.out;
  // The file holds no summary, so these values are derived from its records. The dealer is the
  // zero-based seat of the last hand played, 2 after hand 3.
  EXPECT_EQ(Field(stats.out, "hands_played"), std::vector<int>{3});
  EXPECT_EQ(Field(stats.out, "hands_won"), std::vector<int>{eastWins});
  EXPECT_EQ(Field(stats.out, "hand_number"), std::vector<int>{3});
  EXPECT_EQ(Field(stats.out, "dealer"), std::vector<int>{2});
  EXPECT_EQ(Field(stats.out, "match_totals"), totals);
  EXPECT_EQ(Field(stats.out, "rule_word"), std::vector<int>{0x1C0});  // the no-file defaults

  // The match goes on in the same file, but only under its own rules.
  const auto otherRules = RunCommand(play + " --rules chow --stats " + one + " 2>&1");
  EXPECT_EQ(otherRules.status, 2) << otherRules.out;
  // A rule word of 4 bytes and 16 bytes for each of three hands make 52, so the refused run added
  // nothing.
  EXPECT_EQ(std::filesystem::file_size(one), 4u + 3 * 16u);
  const auto rest = RunCommand(kVelmora + " selfplay --hands 5 --seed 6 --samples 30 --json" + kTables +
                               " --stats " + one + " 2>&1");
  ASSERT_EQ(rest.status, 0) << rest.out;
  EXPECT_EQ(Field(Lines(rest.out)[0], "hand"), std::vector<int>{4});
  // Five more hands complete the match of eight: 4 + 8 * 16 = 132 bytes, and four placement values
  // add the last 16.
  EXPECT_EQ(std::filesystem::file_size(one), 148u);
  const auto finished = RunCommand(kVelmora + " stats " + one + " --json");
  EXPECT_EQ(Field(finished.out, "hands_played"), std::vector<int>{8});
  EXPECT_EQ(Field(finished.out, "hand_number"), std::vector<int>{8});
  // Once the match is complete its totals read as zero, while the hand number stays at 8.
  EXPECT_EQ(Field(finished.out, "match_totals"), std::vector<int>({0, 0, 0, 0}));
  // Placements are stored in thousands, 1000 for first, so no average can be lower.
  EXPECT_GE(Field(finished.out, "average_placement")[0], 1000);
}

TEST(StatsCommand, AMissingFileGivesTheDefaultsAndAnUnreadableOneFails) {
  TempFolder folder;
  // Run from an empty folder with no file named, so the default statistics file cannot be found.
  const auto missing = RunCommand("cd " + folder.File("") + " && " + kVelmora + " stats --json 2>&1");
  EXPECT_EQ(missing.status, 0) << missing.out;
  EXPECT_EQ(Field(missing.out, "hands_played"), std::vector<int>{0});
  // Hand 8 with nothing played is the state after a finished match, from which the next hand
  // starts a new one.
  EXPECT_EQ(Field(missing.out, "hand_number"), std::vector<int>{8});
  EXPECT_EQ(Field(missing.out, "rule_word"), std::vector<int>{0x1C0});
  EXPECT_NE(missing.out.find("\"rank_title\":\"未定品级\""), std::string::npos) << missing.out;

  // A folder at the path exists but cannot be read as a file, which separates this failure from a
  // missing file.
  std::filesystem::create_directories(folder.File("a-folder"));
  const auto unreadable = RunCommand(kVelmora + " stats " + folder.File("a-folder") + " 2>&1");
  EXPECT_EQ(unreadable.status, 1) << unreadable.out;
  EXPECT_NE(unreadable.out.find("velmora: "), std::string::npos);

  // A torn tail is reported and left alone: the command never writes.
  const std::string torn = folder.File("torn.ini");
  // The rule word, one whole hand (2, -1, -1, 0) and 7, the first 4 of the 16 bytes of a second
  // hand: 24 bytes in all.
  testing::WriteBytes(torn, testing::LittleEndianBytes({0x1F0, 2, -1, -1, 0, 7}));
  const auto tornRead = RunCommand(kVelmora + " stats " + torn + " --json 2>&1");
  EXPECT_EQ(tornRead.status, 0) << tornRead.out;
  EXPECT_NE(tornRead.out.find("torn"), std::string::npos) << tornRead.out;
  // Still 24 bytes, with the torn 4 in place, and no copy set aside, unlike the load at startup,
  // which repairs the file.
  EXPECT_EQ(std::filesystem::file_size(torn), 24u);
  EXPECT_FALSE(std::filesystem::exists(torn + ".damaged"));
}

}  // namespace
}  // namespace velmora
