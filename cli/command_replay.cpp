// velmora replay: a hand log read back with the game's own rules. Each hand
// is printed as self-play printed it, so a log can be checked against the run
// that wrote it; the first event that could not have happened is refused
// with its line number and the reason.
#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/log_file.h"
#include "command_line.h"
#include "command_table.h"
#include "commands.h"
#include "hand_lines.h"
#include "records/hand_replay.h"
#include "records/mjai_log.h"

namespace velmora::cli {

namespace {

}  // namespace

int RunReplay(std::vector<std::string> argv) {
  Arguments args(std::move(argv), kReplayCommand);
  const bool json = args.Flag("--json");
  const bool check = args.Flag("--check");
  const std::optional<std::string> tablesPath = args.Value("--tables");
  const std::vector<std::string> rest = args.Rest();
  if (args.failed() || rest.size() != 1 || !check) {
    args.failed() ? PrintError(args.error()) : PrintUsageError(kReplayCommand);
    return kExitBadInput;
  }
  const std::string& path = rest[0];
  records::MjaiLogReadResult read;
  if (const int status = ReadLogFile(path, read); status != 0) return status;
  HandShapeTables tables;
  if (!LoadTablesOrReport(tables, tablesPath)) return kExitFileError;

  const records::ReplayResult replay = records::ReplayLog(read.events, tables);
  if (!replay.ok) {
    PrintError(path + " line " + std::to_string(replay.line) + ": " + replay.reason);
    return kExitBadInput;
  }
  for (const records::ReplayedHand& hand : replay.hands) {
    const std::string line = json ? HandLineJson(hand.handNumber, hand.dealer, hand.winner, hand.discarder, hand.deltas)
                                  : HandLineText(hand.handNumber, hand.dealer, hand.winner, hand.discarder, hand.deltas);
    std::printf("%s\n", line.c_str());
  }
  return 0;
}

}  // namespace velmora::cli
