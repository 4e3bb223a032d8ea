// velmora arena: how strong a player is, by duplicate play against a field
// of another; and velmora arena-merge, the figures of a run played in
// shards (on one machine or a cluster), byte for byte those of one run.
#include <chrono>
#include <ctime>
#include <cstdio>
#include <iostream>
#include <string>

#include "cli/checked_output.h"
#include "command_line.h"
#include "command_table.h"
#include "commands.h"
#include "players/discard_evaluation.h"
#include "game/rule_word.h"
#include "players/sampling.h"
#include "records/arena_report.h"
#include "rule_list.h"

namespace velmora::cli {
int RunArena(std::vector<std::string> argv, ProgramWorkers& workers) {
  Arguments args(std::move(argv), kArenaCommand);
  const bool json = args.Flag("--json");
  const auto matchesText = args.Value("--matches");
  const auto challengerText = args.Value("--challenger");
  const auto fieldText = args.Value("--field");
  const auto rulesText = args.Value("--rules");
  const auto seedText = args.Value("--seed");
  const auto shardText = args.Value("--shard");
  const auto threadsText = args.Value("--threads");
  const auto tablesPath = args.Value("--tables");
  const std::vector<std::string> rest = args.Rest();
  if (args.failed() || !rest.empty() || !matchesText || !challengerText || !fieldText) {
    if (args.failed() || !rest.empty())
      PrintError(args.failed() ? args.error() : "unexpected argument \"" + rest[0] + "\"");
    else
      PrintUsageError(kArenaCommand);
    return kExitBadInput;
  }
  const auto matches = ParseInteger(*matchesText, 1, 1000000);
  if (!matches) {
    PrintError("--matches takes 1 to 1000000, not \"" + *matchesText + "\"");
    return kExitBadInput;
  }
  records::ArenaSetup setup;
  std::string error;
  if (!records::ParseArenaPolicy(*challengerText, setup.challenger, error) ||
      !records::ParseArenaPolicy(*fieldText, setup.field, error)) {
    PrintError(error);
    return kExitBadInput;
  }
  if (rulesText && !ParseRuleList(*rulesText, setup.rules, error)) {
    PrintError(error);
    return kExitBadInput;
  }
  if (!SeedOption(seedText, setup.seed)) return kExitBadInput;
  int shardIndex = 1, shardCount = 1;
  if (!ShardOption(shardText, shardIndex, shardCount)) return kExitBadInput;
  int threads = WorkerPool::DefaultThreads();
  if (threadsText) {
    const auto value = ParseInteger(*threadsText, 1, 256);
    if (!value) {
      PrintError("--threads takes 1 to 256, not \"" + *threadsText + "\"");
      return kExitBadInput;
    }
    threads = static_cast<int>(*value);
  }

  HandShapeTables tables;
  if (!LoadTablesOrReport(tables, tablesPath)) return kExitFileError;

  const records::ArenaHeader header{setup.challenger.name, setup.field.name, PackRuleWord(setup.rules), setup.seed,
                                    static_cast<int32_t>(*matches)};
  WorkerPool& pool = workers.Pool(threads);
  WorkerBlocks blocks(std::max(setup.challenger.level.samplesPerWorker, setup.field.level.samplesPerWorker));
  DiscardEvaluator evaluator(tables, blocks, &pool);

  // A shard prints its raw lines as it goes, so that a shard stopped early
  // still leaves every match it finished.
  // A shard whose output is lost stops at once rather than play on for
  // nobody.
  if (shardText) {
    std::printf("%s\n", records::HeaderLine(header).c_str());
    if (!StandardOutputWritten()) return kExitFileError;
  }
  std::vector<records::ArenaMatch> played;
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  for (int32_t match = shardIndex - 1; match < *matches; match += shardCount) {
    try {
      played.push_back(records::PlayArenaMatch(setup, match, tables, evaluator));
    } catch (const std::logic_error& fault) {
      PrintError(std::string("arena stopped: ") + fault.what());
      return kExitFileError;
    }
    if (shardText) {
      std::printf("%s\n", records::MatchLine(played.back()).c_str());
      if (!StandardOutputWritten()) return kExitFileError;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  const long long hands = static_cast<long long>(played.size()) * records::kRotations * kHandsPerMatch;
  // The speed goes to stderr: the report itself must not depend on the
  // machine. The processor time tells the speed on a machine shared with
  // other work, where the clock does not.
  std::fprintf(stderr,
               "velmora: matches played %zu, hands %lld, in %.1f s (%.1f s of processor time): %.2f hands per minute "
               "(%d threads), %.2f per processor-minute\n",
               played.size(), hands, seconds, cpuSeconds, seconds > 0 ? hands * 60 / seconds : 0.0, threads,
               cpuSeconds > 0 ? hands * 60 / cpuSeconds : 0.0);
  if (!shardText) records::PrintReport(std::cout, header, records::ComputeFigures(played), json);
  return 0;
}

int RunArenaMerge(std::vector<std::string> argv, ProgramWorkers&) {
  Arguments args(std::move(argv), kArenaMergeCommand);
  const bool json = args.Flag("--json");
  const std::vector<std::string> files = args.Rest();
  if (args.failed() || files.empty()) {
    args.failed() ? PrintError(args.error()) : PrintUsageError(kArenaMergeCommand);
    return kExitBadInput;
  }
  records::ArenaHeader header;
  std::vector<records::ArenaMatch> matches;
  std::string error;
  if (!records::MergeShardFiles(files, header, matches, error)) {
    PrintError(error);
    return kExitBadInput;
  }
  if (static_cast<int32_t>(matches.size()) < header.matches)
    std::fprintf(stderr, "velmora: %zu of %d matches present; the figures cover those only\n", matches.size(),
                 header.matches);
  records::PrintReport(std::cout, header, records::ComputeFigures(std::move(matches)), json);
  return 0;
}

}  // namespace velmora::cli
