// velmora value: the training tool's compute command without the window.
#include <cstdint>
#include <cstdio>

#include "cli/position_arguments.h"
#include "command_line.h"
#include "command_table.h"
#include "engine/quoted_input.h"
#include "commands.h"
#include "engine/hand_notation.h"
#include "engine/random.h"
#include "analysis/compute.h"

namespace velmora::cli {

// Checks run from cheap to costly: options, position, discards, seed and rows come first, and only
// then are the tables loaded and the evaluator built, so a typing error is reported without that
// work.
int RunValue(std::vector<std::string> argv, ProgramWorkers& workers) {
  Arguments args(std::move(argv), kValueCommand);
  const bool json = args.Flag("--json");
  const bool chow = args.Flag("--chow");
  const bool noDiscardWin = args.Flag("--no-discard-win");
  std::vector<std::string> discards = args.Values("--discard");
  std::optional<std::string> dead = args.Value("--dead");
  std::optional<std::string> wildText = args.Value("--wild");
  std::optional<std::string> seedText = args.Value("--seed");
  std::optional<std::string> tablesPath = args.Value("--tables");
  std::optional<std::string> rowsText = args.Value("--rows");
  std::vector<std::string> rest = args.Rest();
  if (args.failed()) {
    PrintError(args.error());
    return kExitBadInput;
  }
  // One hand and one or two --discard options are required; the arrays of two below rely on this
  // bound.
  if (rest.size() != 1 || discards.empty() || discards.size() > 2) {
    PrintUsageError(kValueCommand);
    return kExitBadInput;
  }

  train::TrainingPosition position;
  if (!ReadTrainingPosition(rest[0], dead, position)) return kExitBadInput;
  WildTile wild = kNoTile;
  if (!ReadWildOption(wildText, wild)) return kExitBadInput;
  TileCode picked[2] = {0, 0};
  for (size_t i = 0; i < discards.size(); ++i) {
    std::string error;
    // ParseTile gives kNoTile on failure, which the test below takes to be zero.
    picked[i] = ParseTile(discards[i], error);
    if (!picked[i]) {
      PrintError("--discard: " + error);
      return kExitBadInput;
    }
  }
  // With a single --discard the second stays 0. ReadTrainingPosition leaves both discards alone,
  // so they must be set before PositionProblem looks at the whole position.
  position.firstDiscard = picked[0];
  position.secondDiscard = picked[1];
  // An empty string, not a null pointer, means there is no problem.
  if (const char* problem = train::PositionProblem(position); *problem) {
    PrintError(std::string(problem) + ": " + QuotedInput(rest[0]));
    return kExitBadInput;
  }

  uint64_t seed = 0;
  if (!SeedOption(seedText, seed)) return kExitBadInput;
  int rows = kHandValueRows;
  if (rowsText) {  // fewer playouts, for quick looks and tests
    // The upper limit is also the default, so --rows can only lower the number of playouts.
    auto value = ParseInteger(*rowsText, 1, kHandValueRows);
    if (!value) {
      PrintError("--rows takes 1 to 800000");
      return kExitBadInput;
    }
    rows = static_cast<int>(*value);
  }

  HandShapeTables tables;
  if (!LoadTablesOrReport(tables, tablesPath)) return kExitFileError;
  HandValueEvaluator evaluator(tables, rows);
  // The flag is negative and the rule positive, hence the negation of noDiscardWin. Pool() without
  // an argument makes the pool here with the default thread count.
  train::ComputeResult result =
      train::Compute(position, train::TrainingRules(chow, !noDiscardWin, wild), seed, evaluator, &workers.Pool());

  // Results stand in the order the discards were given. The loop runs over the discards, so with
  // one discard the second result is never printed.
  const HandValueResult* values[2] = {&result.first, &result.second};
  for (size_t i = 0; i < discards.size(); ++i) {
    const HandValueResult& value = *values[i];
    if (json) {
      nlohmann::ordered_json object{{"discard", FormatTile(picked[i])}, {"line", value.line}};
      // A ready hand reports its winning tiles in place of a value, so a reader of the JSON finds
      // one of the two keys, never both.
      if (value.ready)
        object["winning_tiles"] = value.winningTiles;
      else
        object["value"] = Rounded(value.value, 6);
      PrintJson(object);
    } else {
      std::printf("%s\n", value.line.c_str());
    }
  }
  return 0;
}

}  // namespace velmora::cli
