// velmora stats: what the game's start-up would restore from a statistics
// file, read without changing it (a torn tail is reported and left alone).
#include <cstdio>
#include <filesystem>

#include "command_line.h"
#include "command_table.h"
#include "engine/hand_notation.h"
#include "engine/quoted_input.h"
#include "commands.h"
#include "game/rank_title.h"
#include "game/rule_word.h"
#include "game/statistics_file.h"
#include "game/statistics_summary.h"
#include "records/user_data_folder.h"

namespace velmora::cli {
namespace {

const char* const kSeatNames[kSeatCount] = {"East", "South", "West", "North"};

// The rules in the words --rules takes.
std::string RuleListText(const RuleSettings& rules) {
  std::string text;
  auto add = [&text](const std::string& word) { text += (text.empty() ? "" : ",") + word; };
  if (rules.ChowAllowed) add("chow");
  if (rules.DiscardWinAllowed) add("discard-win");
  if (rules.DealerDoubleRule) add("dealer-double");
  if (rules.FlushRule) add("flush");
  if (rules.AllPungsRule) add("all-pungs");
  add("wild=" + WildName(rules.WildTile));
  add(rules.MissingGroupRule == kMissingHonors ? "missing=honours"
      : rules.MissingGroupRule == kMissingDots ? "missing=dots"
                                               : "missing=none");
  return text;
}

std::string Utf8(std::u8string_view text) { return std::string(text.begin(), text.end()); }

// The train.ini the game keeps: in the working folder when the game would
// use that one (named as before, relative), else in the user's data folder.
std::string DefaultStatisticsPath() {
  const records::UserDataInputs inputs = records::CurrentUserDataInputs();
  const std::filesystem::path folder = records::ChooseUserDataFolder(inputs);
  if (folder == inputs.workingFolder) return kStatisticsFileName;
  return (folder / kStatisticsFileName).string();
}

}  // namespace

int RunStats(std::vector<std::string> argv, ProgramWorkers&) {
  Arguments args(std::move(argv), kStatsCommand);
  const bool json = args.Flag("--json");
  const std::vector<std::string> rest = args.Rest();
  if (args.failed() || rest.size() > 1) {
    args.failed() ? PrintError(args.error()) : PrintUsageError(kStatsCommand);
    return kExitBadInput;
  }
  const std::string path = rest.empty() ? DefaultStatisticsPath() : rest[0];
  // Without FILE a missing train.ini is a first start; a file the user
  // named and that is not there is a mistake (a wrong path), not defaults.
  std::error_code ec;
  if (!rest.empty() && !std::filesystem::exists(std::filesystem::status(path, ec))) {
    PrintError("no statistics file " + QuotedInput(path));
    return kExitFileError;
  }

  const StatisticsReadResult read = ReadStatisticsFile(path, TornTailHandling::LeaveFile);
  if (!read.found && !read.message.empty()) {
    PrintError(read.message);
    return kExitFileError;
  }
  if (!read.message.empty()) PrintError(read.message);  // a torn tail: read up to it

  // A missing file is a first start: no statistics, the first-start rules.
  PlayerStatistics stats;
  RuleSettings rules = kDefaultRuleSettings;
  int32_t handNumber = kHandsPerMatch;
  int32_t dealer = kEastSeat;
  SeatScores totals{};
  if (read.found) {
    stats = read.contents.statistics;
    rules = read.contents.rules;
    if (read.contents.unfinishedHands > 0) {
      handNumber = read.contents.unfinishedHands;
      dealer = DealerOfHand(handNumber);
      totals = read.contents.unfinishedTotals;
    }
  }
  const StatisticsSummary summary = SummarizeStatistics(stats);
  const std::string rankLabel = Utf8(std::u8string_view(RankLabel(stats)));
  const RuleWord word = PackRuleWord(rules);

  if (json) {
    PrintJson({{"hands_played", summary.handsPlayed},
               {"hands_won", summary.handsWon},
               {"win_percent", summary.winPercent},
               {"average_placement", summary.averagePlacementMilli},
               {"hand_number", handNumber},
               {"dealer", dealer},
               {"match_totals", {totals[0], totals[1], totals[2], totals[3]}},
               {"rule_word", word},
               {"rules", RuleListText(rules)},
               {"rank_title", rankLabel},
               {"provisional", summary.provisional}});
    return 0;
  }
  std::printf("file               %s%s\n", path.c_str(), read.found ? "" : " (none yet: defaults)");
  std::printf("hands played       %d\n", summary.handsPlayed);
  std::printf("hands won          %d (%d%%)\n", summary.handsWon, summary.winPercent);
  std::printf("average placement  %.1f (%d)\n", summary.averagePlacement, summary.averagePlacementMilli);
  std::printf("rank title         %s\n", rankLabel.c_str());
  if (handNumber < kHandsPerMatch)
    std::printf("unfinished match   %d of 8 hands played, dealer %s, totals East %d, South %d, West %d, North %d\n",
                handNumber, kSeatNames[dealer], totals[0], totals[1], totals[2], totals[3]);
  else
    std::printf("unfinished match   none\n");
  std::printf("rules              0x%X %s\n", static_cast<unsigned>(word), RuleListText(rules).c_str());
  return 0;
}

}  // namespace velmora::cli
