// velmora quiz: finds one quiz problem, as the training tool's quiz button.
#include <chrono>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "analysis/quiz.h"
#include "analysis/quiz_explanation.h"
#include "command_line.h"
#include "command_table.h"
#include "commands.h"
#include "engine/random.h"
#include "engine/hand_notation.h"

namespace velmora::cli {

// Checks every option before loading the tables, so bad input is reported without waiting for the
// file, then runs one search and prints its result as JSON or text. Status is 2 for bad input and
// 1 when the tables do not load or no problem is found.
int RunQuiz(std::vector<std::string> argv, ProgramWorkers& workers) {
  Arguments args(std::move(argv), kQuizCommand);
  const bool json = args.Flag("--json");
  const bool chow = args.Flag("--chow");
  const bool noDiscardWin = args.Flag("--no-discard-win");
  std::optional<std::string> seedText = args.Value("--seed");
  std::optional<std::string> tablesPath = args.Value("--tables");
  std::optional<std::string> rowsText = args.Value("--rows");
  std::vector<std::string> rest = args.Rest();
  if (args.failed() || !rest.empty()) {
    args.failed() ? PrintError(args.error()) : PrintUsageError(kQuizCommand);
    return kExitBadInput;
  }
  uint64_t seed = 0;
  if (!SeedOption(seedText, seed)) return kExitBadInput;
  // The default is also the most --rows accepts, so the option can only lower it.
  int rowsPerBlock = train::kQuizRowsPerBlock;
  if (rowsText) {  // fewer playouts per block, for quick looks and tests
    auto value = ParseInteger(*rowsText, 1, train::kQuizRowsPerBlock);
    if (!value) {
      PrintError("--rows takes 1 to 20000");
      return kExitBadInput;
    }
    rowsPerBlock = static_cast<int>(*value);
  }
  HandShapeTables tables;
  if (!LoadTablesOrReport(tables, tablesPath)) return kExitFileError;

  PlayoutRules rules;
  rules.chowAllowed = chow;
  rules.discardWinAllowed = !noDiscardWin;
  train::QuizEngine quiz(tables, rowsPerBlock);
  // The clock starts after the tables are loaded, so the time printed is that of the search alone.
  // Only the text output shows it.
  auto start = std::chrono::steady_clock::now();
  train::QuizOffer offer = quiz.Run(seed, rules, &workers.Pool());
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  // With --json too, a search that finds nothing prints no object, just the error line and status
  // 1, so a script has to check the status before it parses.
  if (!offer.found) {
    PrintError("no quiz problem after " + std::to_string(offer.deals) + " deals and " +
               std::to_string(offer.problemsJudged) + " judged problems; the search stops here");
    return kExitFileError;
  }
  const train::ProblemJudgement& judged = offer.judgement;
  // This relies on the judgement listing its best candidate first. The text output marks the best
  // choice by kBestChoiceFlag instead, so the two agree only while the first candidate is the
  // flagged choice.
  TileCode best = judged.candidates[0];
  if (json) {
    nlohmann::ordered_json choices = nlohmann::ordered_json::array();
    // The flag shares the value with the tile code and has to be masked off before the tile is
    // formatted. The JSON names the best tile under its own key.
    for (int i = 0; i < 4; ++i) choices.push_back(FormatTile(offer.choices[i] & ~train::kBestChoiceFlag));
    nlohmann::ordered_json candidates = nlohmann::ordered_json::array();
    // Runs over all judged candidates, whose number is candidateCount and need not be the four
    // choices offered. candidates and means are parallel arrays, read with the same index.
    for (int i = 0; i < judged.candidateCount; ++i) {
      const train::ChoiceExplanation why = train::ExplainCandidate(offer, judged.candidates[i]);
      // Six decimals, as the mean has always been printed.
      candidates.push_back({{"tile", FormatTile(judged.candidates[i])},
                            {"mean_steps", Rounded(judged.means[i], 6)},
                            {"value", Rounded(why.value, 6)},
                            {"ci95", Rounded(why.ci95, 6)},
                            {"steps_to_ready", why.stepsToReady},
                            {"useful_live", why.usefulLive}});
    }
    // Each inner list is a pair that starts with a string, which is what makes the library build
    // an object here and not an array.
    PrintJson({{"tiles", FormatHand(offer.counts)},
               {"choices", choices},
               {"best", FormatTile(best)},
               {"candidates", candidates},
               {"batches", offer.batches},
               {"problems_judged", offer.problemsJudged}});
    return 0;
  }
  std::printf("hand      %s\n", FormatHand(offer.counts).c_str());
  const char letters[] = "ABCD";
  for (int i = 0; i < 4; ++i) {
    TileCode kind = offer.choices[i] & ~train::kBestChoiceFlag;
    std::printf("%c         %s%s\n", letters[i], FormatTile(kind).c_str(),
                (offer.choices[i] & train::kBestChoiceFlag) ? "  (best)" : "");
  }
  std::printf("means    ");
  for (int i = 0; i < judged.candidateCount; ++i)
    std::printf(" %s %.3f", FormatTile(judged.candidates[i]).c_str(), judged.means[i]);
  // The leading newline ends the row of means, which the loop above leaves open.
  std::printf("\ngap       %.3f\nbatches   %d\njudged    %d problems in %.2f s\n", judged.gap(),
              offer.batches, offer.problemsJudged, seconds);
  return 0;
}

}  // namespace velmora::cli
