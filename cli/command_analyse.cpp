// velmora analyse: every discard of a 14-tile hand, best first, with its
// steps to ready, useful tiles, the compute command's line and how sure it is;
// with the seat's view of a game (--view), each discard's risk.
#include <cstdio>

#include <nlohmann/json.hpp>

#include "analysis/analysis.h"
#include "cli/position_arguments.h"
#include "game/seat_view_text.h"
#include "players/danger_model.h"
#include "command_line.h"
#include "command_table.h"
#include "commands.h"
#include "engine/hand_notation.h"

namespace velmora::cli {
namespace {

// The risk of throwing `tile` from the view, -1 without a view or for a
// tile the seat holds only in a meld.
double RiskOf(const SeatView* view, TileCode tile) {
  // The null test has to come first, and Danger is asked only about a tile the view counts among
  // its own. A probability is never negative, so callers read any value below 0 as "no risk
  // known".
  return view && view->ownTiles()[tile] > 0 ? Danger(*view, tile).probability : -1;
}

// Builds one object per discard in the order of the analysis. The "risk" key is there only with a
// view, while "ci95" is always present and null where it does not apply.
nlohmann::json AnalysisJson(const train::Analysis& analysis, const SeatView* view) {
  nlohmann::json discards = nlohmann::json::array();
  for (const train::DiscardAnalysis& d : analysis.discards) {
    nlohmann::json useful = nlohmann::json::array();
    // A braced list of pairs that each start with a string becomes a JSON object, so this appends
    // an object with two keys, not a nested array.
    for (const UsefulTile& u : d.useful) useful.push_back({{"tile", FormatTile(u.tile)}, {"live", u.live}});
    nlohmann::json entry = {
        {"tile", FormatTile(d.tile)},
        {"steps_to_ready", d.stepsToReady},
        {"useful", useful},
        {"useful_live", d.usefulLive},
        {"line", d.line},
        {"tied_with_best", d.tiedWithBest},
    };
    // A ready discard has no interval. The cast makes its value a JSON integer, so 8 is written as
    // 8 and not 8.0.
    if (d.ready) {
      entry["value"] = static_cast<int>(d.value);
      entry["ci95"] = nullptr;
    } else {
      entry["value"] = d.value;
      entry["ci95"] = d.ci95;
    }
    if (view) {
      const double risk = RiskOf(view, d.tile);
      // Null says that a view was given but holds no risk for this tile, unlike a missing key,
      // which says there was no view.
      entry["risk"] = risk < 0 ? nlohmann::json(nullptr) : nlohmann::json(risk);
    }
    discards.push_back(std::move(entry));
  }
  return {{"hand", FormatHand(analysis.hand)},
          {"discards", discards},
          {"rows", analysis.rows},
          {"seconds", analysis.seconds}};
}

// Relies on the discards coming best first, since the mark goes by position in the list.
void PrintAnalysis(const train::Analysis& analysis, const SeatView* view) {
  std::printf("hand      %s\n", FormatHand(analysis.hand).c_str());
  for (size_t i = 0; i < analysis.discards.size(); ++i) {
    const train::DiscardAnalysis& d = analysis.discards[i];
    std::string useful;
    // Each entry brings its own leading space, which the final printf skips.
    for (const UsefulTile& u : d.useful) useful += " " + FormatTile(u.tile) + "x" + std::to_string(u.live);
    // Stays an empty string for a ready discard, so the %s below prints nothing; the risk buffer
    // works the same way.
    char interval[32] = "";
    if (!d.ready) std::snprintf(interval, sizeof interval, " ± %.2f", d.ci95);
    // The first discard is marked best even when its tie flag is set; only later ones can show as
    // tied.
    const char* mark = i == 0 ? "  best" : (d.tiedWithBest ? "  tied" : "");
    char risk[32] = "";
    if (view) {
      const double r = RiskOf(view, d.tile);
      // The probability is printed as a percentage: 0.083 gives "risk 8.3%".
      r < 0 ? std::snprintf(risk, sizeof risk, "  risk -") : std::snprintf(risk, sizeof risk, "  risk %.1f%%", r * 100);
    }
    // The + 1 steps over the leading space. An empty list needs the separate case, as the step
    // would pass the end of the string.
    std::printf("%-3s steps %d  useful %2d  %s%s%s%s\n   %s\n", FormatTile(d.tile).c_str(),
                d.stepsToReady, d.usefulLive, d.line.c_str(), interval, mark, risk,
                useful.empty() ? "" : useful.c_str() + 1);
  }
  std::printf("rows      %d\nseconds   %.2f\n", analysis.rows, analysis.seconds);
}

}  // namespace

// Checks all the arguments before loading the tables, so a mistyped option fails with
// kExitBadInput at once; only the table load gives kExitFileError.
int RunAnalyse(std::vector<std::string> argv, ProgramWorkers& workers) {
  Arguments args(std::move(argv), kAnalyseCommand);
  const bool json = args.Flag("--json");
  const bool chow = args.Flag("--chow");
  const bool noDiscardWin = args.Flag("--no-discard-win");
  std::optional<std::string> dead = args.Value("--dead");
  std::optional<std::string> wildText = args.Value("--wild");
  std::optional<std::string> seedText = args.Value("--seed");
  std::optional<std::string> tablesPath = args.Value("--tables");
  std::optional<std::string> rowsText = args.Value("--rows");
  std::optional<std::string> viewText = args.Value("--view");
  std::vector<std::string> rest = args.Rest();
  if (args.failed()) {
    PrintError(args.error());
    return kExitBadInput;
  }
  // Exactly one argument may remain beside the options: the hand.
  if (rest.size() != 1) {
    PrintUsageError(kAnalyseCommand);
    return kExitBadInput;
  }
  train::TrainingPosition position;
  if (!ReadTrainingPosition(rest[0], dead, position)) return kExitBadInput;
  WildTile wild = kNoTile;
  if (!ReadWildOption(wildText, wild)) return kExitBadInput;
  // Every kind is judged; the first held one stands in for the check.
  for (TileCode kind = 1; kind <= kKindCount && !position.firstDiscard; ++kind)
    if (position.hand[kind] > 0) position.firstDiscard = kind;
  // An empty string, not a null pointer, means the position is fine, hence the test of the first
  // character.
  if (const char* problem = train::PositionProblem(position); *problem) {
    PrintError(std::string(problem) + ": " + rest[0]);
    return kExitBadInput;
  }
  // Stays empty without --view, and is passed on below as a null pointer, which turns the risk
  // output off.
  std::optional<SeatView> view;
  if (viewText) {
    std::string error;
    view.emplace();
    if (!ParseSeatViewText(*viewText, *view, error)) {
      PrintError("--view: " + error);
      return kExitBadInput;
    }
    // Compares two inputs typed separately: risks are looked up in the view for discards of the
    // hand, so both must describe the same tiles.
    if (!OwnTilesWithin(*view, position.hand)) {
      PrintError("--view: the view's own tiles are not all in " + rest[0]);
      return kExitBadInput;
    }
  }
  uint64_t seed = 0;
  if (!SeedOption(seedText, seed)) return kExitBadInput;
  int rows = kHandValueRows;
  if (rowsText) {  // fewer playouts, for quick looks and tests
    // The default is also the upper limit, so --rows can only lower the count. The message spells
    // the limit out and has to change along with kHandValueRows.
    auto value = ParseInteger(*rowsText, 2, kHandValueRows);
    if (!value) {
      PrintError("--rows takes 2 to 800000");
      return kExitBadInput;
    }
    rows = static_cast<int>(*value);
  }
  HandShapeTables tables;
  if (!LoadTablesOrReport(tables, tablesPath)) return kExitFileError;
  HandValueEvaluator evaluator(tables, rows);
  // The option is worded as a refusal and the rules take a permission, hence the negation.
  const train::Analysis analysis =
      train::AnalyseDiscards(position, train::TrainingRules(chow, !noDiscardWin, wild), seed, evaluator, &workers.Pool());
  if (json)
    std::printf("%s\n", AnalysisJson(analysis, view ? &*view : nullptr).dump().c_str());
  else
    PrintAnalysis(analysis, view ? &*view : nullptr);
  return 0;
}

}  // namespace velmora::cli
