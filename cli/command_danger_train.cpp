// velmora danger-train: learns the danger model from seeded self-play
// matches (in one run, or in shards a cluster plays, fitted together), and
// reports a model's figures on held-out matches.
#include <chrono>
#include <cstdio>
#include <string>

#include "command_line.h"
#include "command_table.h"
#include "commands.h"
#include "engine/worker_pool.h"
#include "game/game_state.h"
#include "players/danger_shard.h"
#include "players/danger_training.h"
#include "rule_list.h"

namespace velmora::cli {
namespace {

// Progress goes to stderr, which leaves stdout to the figures and the JSON.
void ShowProgress(int64_t done, int64_t total) {
  std::fprintf(stderr, "velmora: danger-train: %lld of %lld matches\n", static_cast<long long>(done),
               static_cast<long long>(total));
}

// An option that was not given counts as success and leaves value untouched, so the caller puts
// the default there first. A bad or out-of-range number is reported here and also leaves value as
// it was; the caller need only return its exit code.
bool IntegerOption(const std::optional<std::string>& text, const char* name, long long low, long long high,
                   long long& value) {
  if (!text) return true;
  const auto parsed = ParseInteger(*text, low, high);
  if (!parsed) {
    PrintError(std::string(name) + " takes " + std::to_string(low) + " to " + std::to_string(high) + ", not \"" +
               *text + "\"");
    return false;
  }
  value = *parsed;
  return true;
}

// The number of cells comes in as its own argument because the caller takes it from the counts the
// model was fitted on.
void PrintTraining(const DangerModel& model, size_t cells, bool json) {
  const double rate = model.BaseRate();
  if (json) {
    PrintJson({{"matches", model.run.matches},
               {"discards", model.discards},
               {"throws", model.throws},
               {"deal_ins", model.dealIns},
               {"examples", model.examples},
               {"completions", model.completions},
               {"cells", cells}});
    return;
  }
  std::printf("trained on %d matches (%d hands): %llu discards, %llu tiles that could be thrown, %llu dealt in "
              "(%.3f %%); %llu opponent examples in %zu cells\n",
              model.run.matches, model.run.matches * kHandsPerMatch, static_cast<unsigned long long>(model.discards),
              static_cast<unsigned long long>(model.throws),
              static_cast<unsigned long long>(model.dealIns), 100 * rate,
              static_cast<unsigned long long>(model.examples), cells);
}

// Prints the held-out figures as one JSON object or as text. The match range is inclusive at both
// ends, hence the minus one: a first match of 1000 with 200 matches is shown as 1000 to 1199.
void PrintReport(const DangerReport& report, bool json) {
  if (json) {
    nlohmann::ordered_json deciles = nlohmann::ordered_json::array();
    for (const DangerReliabilityRow& row : report.deciles)
      deciles.push_back({{"throws", row.throws},
                         {"predicted", Rounded(row.predicted, 6)},
                         {"observed", Rounded(row.observed, 6)}});
    PrintJson({{"held_out_matches", {report.firstMatch, report.firstMatch + report.matches - 1}},
               {"discards", report.discards},
               {"throws", report.throws},
               {"deal_ins", report.dealIns},
               {"base_rate", Rounded(report.baseRate, 6)},
               {"log_loss", {{"base_rate", Rounded(report.logLossBase, 6)},
                             {"hand_table", Rounded(report.logLossTable, 6)},
                             {"model", Rounded(report.logLossModel, 6)}}},
               {"seat_right", report.seatRight},
               {"deciles", deciles}});
    return;
  }
  // The share of deal-ins is worked out here from the counts, with 0 printed when there were no
  // throws to divide by. The base rate on the next line is the report's own field.
  std::printf("held out: matches %d..%d, %lld discards, %lld tiles that could be thrown, %lld dealt in (%.3f %%)\n",
              report.firstMatch, report.firstMatch + report.matches - 1, static_cast<long long>(report.discards),
              static_cast<long long>(report.throws),
              static_cast<long long>(report.dealIns),
              report.throws ? 100.0 * report.dealIns / report.throws : 0.0);
  std::printf("log loss per throw: base rate %.5f (%.3f %%), hand table %.5f, model %.5f\n", report.logLossBase,
              100 * report.baseRate, report.logLossTable, report.logLossModel);
  std::printf("the model's likeliest seat took %lld of the %lld deal-ins\n", static_cast<long long>(report.seatRight),
              static_cast<long long>(report.dealIns));
  std::printf("decile  throws   predicted  observed\n");
  for (size_t i = 0; i < report.deciles.size(); ++i) {
    const DangerReliabilityRow& row = report.deciles[i];
    std::printf("%6zu  %7lld  %8.4f %%  %7.4f %%\n", i + 1, static_cast<long long>(row.throws), 100 * row.predicted,
                100 * row.observed);
  }
}

}  // namespace

// Three modes share this function: --matches plays and counts, --fit merges shard files into
// counts, and --evaluate reads a finished model. The first two meet at the fitting step, unless
// --shard ends the run with a shard file, and the held-out evaluation can follow in each mode that
// reaches it.
int RunDangerTrain(std::vector<std::string> argv, ProgramWorkers& workers) {
  Arguments args(std::move(argv), kDangerTrainCommand);
  const bool json = args.Flag("--json");
  const bool fit = args.Flag("--fit");
  const auto evaluatePath = args.Value("--evaluate");
  const auto matchesText = args.Value("--matches");
  const auto outPath = args.Value("--out");
  const auto seedText = args.Value("--seed");
  const auto rulesText = args.Value("--rules");
  const auto engineSeatsText = args.Value("--engine-seats");
  const auto samplesText = args.Value("--samples");
  const auto shardText = args.Value("--shard");
  const auto holdoutText = args.Value("--holdout");
  const auto threadsText = args.Value("--threads");
  const auto tablesPath = args.Value("--tables");
  const std::vector<std::string> rest = args.Rest();
  // Each mode adds one, and the sum must be exactly one: --fit together with --matches gives 2 and
  // is refused, as is a command that names no mode and gives 0.
  const int modes = fit + static_cast<bool>(evaluatePath) + static_cast<bool>(matchesText);
  // File arguments belong to --fit alone, which needs at least one. The modes that produce
  // something need a non-empty --out, and --evaluate needs --holdout, without which it would have
  // nothing to report.
  if (args.failed() || modes != 1 || (!fit && !rest.empty()) || (fit && rest.empty()) ||
      (!evaluatePath && (!outPath || outPath->empty())) || (evaluatePath && !holdoutText)) {
    // If the arguments did not fail, this branch was entered because rest is not empty, so reading
    // rest[0] is valid.
    if (args.failed() || (!fit && !rest.empty()))
      PrintError(args.failed() ? args.error() : "unexpected argument \"" + rest[0] + "\"");
    else
      PrintUsageError(kDangerTrainCommand);
    return kExitBadInput;
  }

  DangerRunSetup setup;
  // The setup's own values serve as defaults, since IntegerOption leaves them alone when the
  // option is missing. A holdout of 0 means that no evaluation was asked for; a given one is at
  // least 1.
  long long matches = 0, engineSeats = setup.engineSeats, samples = setup.samples, holdout = 0;
  long long threads = WorkerPool::DefaultThreads();
  // The chain stops at the first bad option, so one message is printed. The upper limits also keep
  // the narrowing casts below within range: the largest, 10000000, fits an int32_t.
  if (!IntegerOption(matchesText, "--matches", 1, 10000000, matches) ||
      !IntegerOption(engineSeatsText, "--engine-seats", 0, kSeatCount, engineSeats) ||
      !IntegerOption(samplesText, "--samples", 1, 100000, samples) ||
      !IntegerOption(holdoutText, "--holdout", 1, 1000000, holdout) ||
      !IntegerOption(threadsText, "--threads", 1, 256, threads))
    return kExitBadInput;
  setup.matches = static_cast<int32_t>(matches);
  setup.engineSeats = static_cast<int32_t>(engineSeats);
  setup.samples = static_cast<int32_t>(samples);
  std::string error;
  if (rulesText && !ParseRuleList(*rulesText, setup.rules, error)) {
    PrintError(error);
    return kExitBadInput;
  }
  // The seed is read only when matches are played for training; --fit takes its setup from the
  // shards instead.
  if (matchesText && !SeedOption(seedText, setup.seed)) return kExitBadInput;
  // Without --shard the run counts as shard 1 of 1, which is the whole of it.
  int shard = 1, shards = 1;
  if (!ShardOption(shardText, shard, shards)) return kExitBadInput;

  HandShapeTables tables;
  // The tables are needed only where matches are played, for training or for the held-out figures.
  // A plain --fit works from the shard files and skips the load.
  if ((matchesText || holdout > 0) && !LoadTablesOrReport(tables, tablesPath)) return kExitFileError;
  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };

  DangerModel model;
  try {
    if (evaluatePath) {
      if (!ReadDangerModelFile(*evaluatePath, model, error)) {
        PrintError(error);
        return kExitBadInput;
      }
    } else {
      DangerCounts counts;
      if (fit) {
        // All the shards are read before the merge, and read[i] comes from the file rest[i]. The
        // merge gets both lists, so their order must stay in step.
        std::vector<DangerShard> read(rest.size());
        for (size_t i = 0; i < rest.size(); ++i) {
          if (!ReadDangerShardFile(rest[i], read[i], error)) {
            PrintError(error);
            return kExitBadInput;
          }
        }
        DangerTrainingRun run;
        if (!MergeDangerShards(read, rest, run, counts, error)) {
          PrintError(error);
          return kExitBadInput;
        }
        // The merged run replaces the setup built from the options, so values such as --rules or
        // --samples given along with --fit do not reach the model.
        setup = DangerRunSetup::FromRun(run);
      } else {
        counts = CountDangerExamples(setup, shard, shards, tables, workers.Pool(static_cast<int>(threads)),
                                     ShowProgress);
        // The speed goes to stderr because it varies from run to run. The floor of 1e-9 seconds
        // keeps the division defined if no time was measured.
        std::fprintf(stderr, "velmora: danger-train: %zu matches played in %.1f s on %lld threads: %.0f throws/s\n",
                     static_cast<size_t>((setup.matches - shard) / shards + 1), elapsed(), threads,
                     counts.throws / std::max(elapsed(), 1e-9));
        // The test is on the option's text, not on the number of shards, so an explicit 1/1 also
        // writes a shard file. This path returns before the fit and the evaluation: a shard holds
        // counts for a later --fit, and --holdout has no effect on it.
        if (shardText) {
          DangerShard out{setup.Run(), shard, shards, counts};
          if (!WriteDangerShardFile(*outPath, out, error)) {
            PrintError(error);
            return kExitFileError;
          }
          if (!json)
            std::printf("shard %d/%d: %llu throws, %llu dealt in, %zu cells; wrote %s\n", shard, shards,
                        static_cast<unsigned long long>(counts.throws),
                        static_cast<unsigned long long>(counts.dealIns), counts.cells.size(), outPath->c_str());
          return 0;
        }
      }
      // Played and merged counts both arrive here, so a single run and a set of shards go through
      // the same fit.
      model = FitDangerModel(setup, counts);
      // The model is written before the held-out matches are played, so it is already on disk if
      // that longer step is stopped.
      if (!WriteDangerModelFile(*outPath, model, error)) {
        PrintError(error);
        return kExitFileError;
      }
      // With both --json and --holdout, stdout gets two JSON objects one after the other: this one
      // and then the report.
      PrintTraining(model, counts.cells.size(), json);
    }
    if (holdout > 0) {
      const DangerReport report =
          EvaluateDangerModel(model, static_cast<int32_t>(holdout), tables, workers.Pool(static_cast<int>(threads)),
                              ShowProgress);
      PrintReport(report, json);
    }
  } catch (const std::logic_error& fault) {
    // Faults thrown as std::logic_error while playing, fitting or evaluating end the command with
    // a message and the file-error code; other exception types pass through.
    PrintError(std::string("danger-train stopped: ") + fault.what());
    return kExitFileError;
  }
  return 0;
}

}  // namespace velmora::cli
