// velmora review: one seat's decisions in a hand log against the engine's,
// each judged on the position the seat saw, with what leaving the engine's
// line cost.
#include <cmath>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/hand_notation.h"
#include "cli/log_file.h"
#include "command_line.h"
#include "command_table.h"
#include "commands.h"
#include "players/sampling.h"
#include "records/hand_log_store.h"
#include "records/hand_review.h"
#include "records/mjai_log.h"

namespace velmora::cli {

namespace {

// Builds one line of text for a decision. RunReview prints it as each decision is judged and
// again, indented, for the worst ones at the end, so both listings share their columns.
std::string DecisionText(const records::ReviewedDecision& d) {
  // Claims and wins on a discard name the discard in question.
  char on[16] = "       ";
  // The blank default is as wide as the filled form, "on " plus two for the tile plus two spaces,
  // seven in all, so the columns after it stay aligned whether or not a tile was claimed.
  if (d.claimedTile != kNoTile) std::snprintf(on, sizeof on, "on %-2s  ", TileToName(d.claimedTile).c_str());
  char loss[24];
  // The loss is a fraction: 0.034 prints as "+3.4%", or ">=+3.4%" when the figure is only a lower
  // bound. The sign is printed for gains and losses alike.
  std::snprintf(loss, sizeof loss, "%s%+.1f%%", d.lossIsLowerBound ? ">=" : "", d.loss * 100);
  char line[320];
  std::snprintf(line, sizeof line, "hand %d turn %2d  %-18s %-12s %splayed %-10s engine %-10s cost %.4g / %.4g  loss %s  %s",
                d.hand, d.turn, d.tiles.c_str(), d.melds.c_str(), on, d.played.c_str(), d.engine.c_str(), d.costPlayed,
                d.costEngine, loss, d.withinBand ? "in band" : "OUT OF BAND");
  if (d.kind != records::ReviewedKind::Discard) return line;
  char risk[64];
  // The dangerous case is tested first, so a decision with both flags set gets the stronger
  // wording and not the plain "dealt in".
  std::snprintf(risk, sizeof risk, "  risk %.1f%%%s", d.risk * 100,
                d.dangerousDealIn ? "  DEALT IN (dangerous: a mistake)" : d.dealtIn ? "  dealt in" : "");
  return line + std::string(risk);
}

}  // namespace

int RunReview(std::vector<std::string> argv, ProgramWorkers& workers) {
  Arguments args(std::move(argv), kReviewCommand);
  const bool json = args.Flag("--json");
  const std::optional<std::string> seatText = args.Value("--seat");
  const std::optional<std::string> handText = args.Value("--hand");
  const std::optional<std::string> samplesText = args.Value("--samples");
  const std::optional<std::string> seedText = args.Value("--seed");
  const std::optional<std::string> threadsText = args.Value("--threads");
  const std::optional<std::string> tablesPath = args.Value("--tables");
  const std::vector<std::string> rest = args.Rest();
  // Exactly one operand is accepted, the log. A parsing error has its own message and goes before
  // the usage line, which covers a wrong number of operands.
  if (args.failed() || rest.size() != 1) {
    args.failed() ? PrintError(args.error()) : PrintUsageError(kReviewCommand);
    return kExitBadInput;
  }
  records::ReviewOptions options;
  // One row of the option table below. It holds references, so a parsed value goes straight into
  // options or threads, and an option not given leaves the default there untouched.
  struct IntOption {
    const std::optional<std::string>& text;
    const char* name;
    long long low, high;
    int& into;
  };
  int threads = WorkerPool::DefaultThreads();
  // Rows are checked in order and the first bad one ends the command: with --seat 9 and --hand 0,
  // only --seat is reported.
  for (const IntOption& option : {IntOption{seatText, "--seat", 0, 3, options.seat},
                                  IntOption{handText, "--hand", 1, kHandsPerMatch, options.onlyHand},
                                  IntOption{samplesText, "--samples", 1, 100000, options.samplesPerWorker},
                                  IntOption{threadsText, "--threads", 1, 256, threads}}) {
    if (!option.text) continue;
    const auto value = ParseInteger(*option.text, option.low, option.high);
    if (!value) {
      PrintError(std::string(option.name) + " takes " + std::to_string(option.low) + " to " +
                 std::to_string(option.high) + ", not \"" + *option.text + "\"");
      return kExitBadInput;
    }
    // The cast loses nothing, since the value has already been held to the row's bounds, at most
    // 100000 for the samples.
    option.into = static_cast<int>(*value);
  }
  if (!SeedOption(seedText, options.seed)) return kExitBadInput;

  // Two passes over the log, one hand at a time: the first checks it whole
  // and counts the decisions, so that a refused log prints nothing but its
  // error; the second judges them and prints each as it is judged.
  LogFile log(rest[0]);
  if (const int status = log.Open(); status != 0) return status;
  HandShapeTables tables;
  if (!LoadTablesOrReport(tables, tablesPath)) return kExitFileError;
  const records::ReviewCheck check = records::CheckReview(log.Events(), tables, options);
  // Asked before check.ok, because events that stop on a reading failure could otherwise be taken
  // for a fault in the hands.
  if (const int status = log.Status(); status != 0) return status;
  if (!check.ok) {
    PrintError(log.path() + " line " + std::to_string(check.line) + ": " + check.reason);
    return kExitBadInput;
  }
  // The check has used up the events, so the log is opened again to give the second pass its own
  // run from the start.
  if (const int status = log.Open(); status != 0) return status;

  // Workers are asked for only once the log has passed its check; a refused log never gets this
  // far.
  WorkerPool& pool = workers.Pool(threads);
  WorkerBlocks blocks(options.samplesPerWorker);
  DiscardEvaluator evaluator(tables, blocks, &pool);
  // The JSON is written as the decisions come, in the layout dump() gives
  // the whole document.
  if (json) std::printf("{\"seat\":%d,\"decisions\":[", options.seat);
  // Puts a comma before every decision but the first, so an empty review still gives a valid "[]".
  bool first = true;
  const records::ReviewResult review = records::ReviewLog(
      log.Events(), tables, evaluator, options, [&](const records::ReviewedDecision& d) {
        if (json) std::printf("%s%s", first ? "" : ",", records::ReviewedDecisionJson(d).dump().c_str());
        else std::printf("%s\n", DecisionText(d).c_str());
        first = false;
      });
  // The log changed between the passes.
  if (const int status = log.Status(); status != 0) return status;
  if (!review.ok) {
    PrintError(log.path() + " line " + std::to_string(review.line) + ": " + review.reason);
    return kExitBadInput;
  }

  const records::ReviewSummary& summary = review.summary;
  const std::vector<records::ReviewedDecision>& worst = review.worst;
  if (json) {
    // ordered_json keeps the keys in the order they are set here; plain json would sort them by
    // name.
    nlohmann::ordered_json sum;
    sum["decisions"] = summary.decisions;
    sum["by_kind"] = {{"discard", summary.discards}, {"claim", summary.claims}, {"kong", summary.kongs},
                      {"win", summary.wins}};
    sum["agreements"] = summary.agreements;
    sum["agreement_rate"] = summary.agreementRate;
    sum["total_loss"] = summary.totalLoss;
    sum["mean_loss"] = summary.meanLoss;
    // Set to an array explicitly, so that "worst" is [] and not absent when there is nothing to
    // list.
    sum["worst"] = nlohmann::ordered_json::array();
    for (const records::ReviewedDecision& d : worst) sum["worst"].push_back(records::ReviewedDecisionJson(d));
    // The leading "]" closes the decisions array and the final "}" the object, both opened by the
    // printf before the review.
    std::printf("],\"summary\":%s}\n", sum.dump().c_str());
    return 0;
  }
  // The agreement rate is a fraction, so 0.875 shows here as 87.5%, while the JSON carries 0.875
  // itself.
  std::printf("%d decisions (%d discards, %d claims, %d kongs, %d wins), %d as the engine (%.1f%%); "
              "total loss %.3f, mean loss per decision %.4f\n",
              summary.decisions, summary.discards, summary.claims, summary.kongs, summary.wins, summary.agreements,
              summary.agreementRate * 100, summary.totalLoss, summary.meanLoss);
  if (!worst.empty()) std::printf("worst:\n");
  for (const records::ReviewedDecision& d : worst) std::printf("  %s\n", DecisionText(d).c_str());
  return 0;
}

}  // namespace velmora::cli
