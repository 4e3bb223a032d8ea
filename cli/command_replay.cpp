// velmora replay: a hand log read back with the game's own rules. Each hand
// is printed as self-play printed it, so a log can be checked against the run
// that wrote it; the first event that could not have happened is refused
// with its line number and the reason. The log is read a line at a time
// and each hand is printed once its end is accepted, so a log of any length
// replays in the same memory; a refusal further on ends the output with the
// error line and status 2.
#include <cstdio>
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

int RunReplay(std::vector<std::string> argv, ProgramWorkers&) {
  Arguments args(std::move(argv), kReplayCommand);
  const bool json = args.Flag("--json");
  const bool check = args.Flag("--check");
  const std::optional<std::string> tablesPath = args.Value("--tables");
  const std::vector<std::string> rest = args.Rest();
  if (args.failed() || rest.size() != 1 || !check) {
    args.failed() ? PrintError(args.error()) : PrintUsageError(kReplayCommand);
    return kExitBadInput;
  }
  LogFile log(rest[0]);
  if (const int status = log.Open(); status != 0) return status;
  HandShapeTables tables;
  if (!LoadTablesOrReport(tables, tablesPath)) return kExitFileError;

  const records::ReplayResult replay =
      records::ReplayLog(log.Events(), tables, [json](const records::ReplayedHand& hand) {
        const std::string line = json ? HandLineJson(hand.handNumber, hand.dealer, hand.winner, hand.discarder, hand.deltas)
                                      : HandLineText(hand.handNumber, hand.dealer, hand.winner, hand.discarder, hand.deltas);
        std::printf("%s\n", line.c_str());
      });
  // The hands printed so far come before the error, also in one stream. A
  // line that is not an event stops the reading: the replay saw the log end
  // there, so that is the error to report.
  std::fflush(stdout);
  if (const int status = log.Status(); status != 0) return status;
  if (!replay.ok) {
    PrintError(log.path() + " line " + std::to_string(replay.line) + ": " + replay.reason);
    return kExitBadInput;
  }
  return 0;
}

}  // namespace velmora::cli
