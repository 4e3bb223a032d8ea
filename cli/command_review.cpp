// velmora review: one seat's decisions in a hand log against the engine's,
// each judged on the position the seat saw, with what leaving the engine's
// line cost.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/log_file.h"
#include "command_line.h"
#include "command_table.h"
#include "commands.h"
#include "game/sampling.h"
#include "records/hand_log_store.h"
#include "records/hand_review.h"
#include "records/mjai_log.h"

namespace velmora::cli {

namespace {

std::string DecisionText(const records::ReviewedDecision& d) {
  // Claims and wins on a discard name the discard in question.
  char on[16] = "       ";
  if (d.claimedTile != kNoTile) std::snprintf(on, sizeof on, "on %-2s  ", records::MjaiTile(d.claimedTile).c_str());
  char loss[24];
  std::snprintf(loss, sizeof loss, "%s%+.1f%%", d.lossIsLowerBound ? ">=" : "", d.loss * 100);
  char line[320];
  std::snprintf(line, sizeof line, "hand %d turn %2d  %-18s %-12s %splayed %-10s engine %-10s cost %.4g / %.4g  loss %s  %s",
                d.hand, d.turn, d.tiles.c_str(), d.melds.c_str(), on, d.played.c_str(), d.engine.c_str(), d.costPlayed,
                d.costEngine, loss, d.withinBand ? "in band" : "OUT OF BAND");
  return line;
}

}  // namespace

int RunReview(std::vector<std::string> argv) {
  Arguments args(std::move(argv), kReviewCommand);
  const bool json = args.Flag("--json");
  const std::optional<std::string> seatText = args.Value("--seat");
  const std::optional<std::string> handText = args.Value("--hand");
  const std::optional<std::string> samplesText = args.Value("--samples");
  const std::optional<std::string> seedText = args.Value("--seed");
  const std::optional<std::string> threadsText = args.Value("--threads");
  const std::optional<std::string> tablesPath = args.Value("--tables");
  const std::vector<std::string> rest = args.Rest();
  if (args.failed() || rest.size() != 1) {
    args.failed() ? PrintError(args.error()) : PrintUsageError(kReviewCommand);
    return kExitBadInput;
  }
  records::ReviewOptions options;
  struct IntOption {
    const std::optional<std::string>& text;
    const char* name;
    long long low, high;
    int& into;
  };
  int threads = WorkerPool::DefaultThreads();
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
    option.into = static_cast<int>(*value);
  }
  if (!SeedOption(seedText, options.seed)) return kExitBadInput;

  const std::string& path = rest[0];
  records::MjaiLogReadResult read;
  if (const int status = ReadLogFile(path, read); status != 0) return status;
  HandShapeTables tables;
  if (!LoadTablesOrReport(tables, tablesPath)) return kExitFileError;

  WorkerPool pool(threads);
  WorkerBlocks blocks(options.samplesPerWorker);
  DiscardEvaluator evaluator(tables, blocks, &pool);
  const records::ReviewResult review = records::ReviewLog(read.events, tables, evaluator, options);
  if (!review.ok) {
    PrintError(path + " line " + std::to_string(review.line) + ": " + review.reason);
    return kExitBadInput;
  }

  const records::ReviewSummary& summary = review.summary;
  if (json) {
    nlohmann::ordered_json out;
    out["seat"] = options.seat;
    out["decisions"] = nlohmann::ordered_json::array();
    for (const records::ReviewedDecision& d : review.decisions) out["decisions"].push_back(records::ReviewedDecisionJson(d));
    nlohmann::ordered_json sum;
    sum["decisions"] = summary.decisions;
    sum["by_kind"] = {{"discard", summary.discards}, {"claim", summary.claims}, {"kong", summary.kongs},
                      {"win", summary.wins}};
    sum["agreements"] = summary.agreements;
    sum["agreement_rate"] = summary.agreementRate;
    sum["total_loss"] = summary.totalLoss;
    sum["mean_loss"] = summary.meanLoss;
    sum["worst"] = nlohmann::ordered_json::array();
    for (int i : summary.worst) sum["worst"].push_back(records::ReviewedDecisionJson(review.decisions[i]));
    out["summary"] = sum;
    std::printf("%s\n", out.dump().c_str());
    return 0;
  }
  for (const records::ReviewedDecision& d : review.decisions) std::printf("%s\n", DecisionText(d).c_str());
  std::printf("%d decisions (%d discards, %d claims, %d kongs, %d wins), %d as the engine (%.1f%%); "
              "total loss %.3f, mean loss per decision %.4f\n",
              summary.decisions, summary.discards, summary.claims, summary.kongs, summary.wins, summary.agreements,
              summary.agreementRate * 100, summary.totalLoss, summary.meanLoss);
  if (!summary.worst.empty()) std::printf("worst:\n");
  for (int i : summary.worst) std::printf("  %s\n", DecisionText(review.decisions[i]).c_str());
  return 0;
}

}  // namespace velmora::cli
