// velmora complete: the completion test for hands given as arguments or as
// one hand a line on standard input.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "command_line.h"
#include "command_table.h"
#include "engine/quoted_input.h"
#include "commands.h"
#include "engine/completion.h"
#include "engine/hand_notation.h"

namespace velmora::cli {

int RunComplete(std::vector<std::string> argv, ProgramWorkers&) {
  Arguments args(std::move(argv), kCompleteCommand);
  bool json = args.Flag("--json");
  std::optional<std::string> wildText = args.Value("--wild");
  std::optional<std::string> meldsText = args.Value("--melds");
  std::optional<std::string> tablesPath = args.Value("--tables");
  std::vector<std::string> hands = args.Rest();
  if (args.failed()) {
    PrintError(args.error());
    return kExitBadInput;
  }

  WildTile wild = kNoTile;
  if (wildText) {
    auto value = ParseInteger(*wildText, 0, 30);
    if (!value || (*value != 0 && *value != 10 && *value != 30)) {
      PrintError("--wild takes 0, 10 or 30, not " + QuotedInput(*wildText));
      return kExitBadInput;
    }
    wild = static_cast<WildTile>(*value);
  }
  int melds = 0;
  if (meldsText) {
    auto value = ParseInteger(*meldsText, 0, 4);
    if (!value) {
      PrintError("--melds takes 0 to 4, not " + QuotedInput(*meldsText));
      return kExitBadInput;
    }
    melds = static_cast<int>(*value);
  }

  bool fromInput = hands.empty();
  if (fromInput) {
    // A folder as standard input reads as empty through the stream: without
    // this check the command would answer nothing and report success.
    struct stat input {};
    if (fstat(STDIN_FILENO, &input) == 0 && S_ISDIR(input.st_mode)) {
      PrintError("standard input is a folder, not hands");
      return kExitFileError;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      hands.push_back(line);
    }
    if (std::cin.bad() || std::ferror(stdin)) {
      PrintError("cannot read standard input");
      return kExitFileError;
    }
  }

  // Every hand is checked before anything is printed: a bad line answers
  // nothing rather than half the input.
  std::vector<TileCounts> counts;
  counts.reserve(hands.size());
  for (size_t i = 0; i < hands.size(); ++i) {
    NotationResult parsed = ParseHand(hands[i]);
    if (!parsed.ok) {
      PrintError(fromInput ? "line " + std::to_string(i + 1) + ": " + parsed.error : parsed.error);
      return kExitBadInput;
    }
    parsed.counts[0] = melds;
    counts.push_back(parsed.counts);
  }

  HandShapeTables tables;
  if (!LoadTablesOrReport(tables, tablesPath)) return kExitFileError;

  std::string out;
  for (size_t i = 0; i < counts.size(); ++i) {
    bool complete = IsComplete(counts[i], tables, wild);
    if (json)
      out += nlohmann::ordered_json{{"hand", hands[i]}, {"complete", complete}}.dump(
                 -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) +
             "\n";
    else
      out += complete ? "complete\n" : "incomplete\n";
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

}  // namespace velmora::cli
