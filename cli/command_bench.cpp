// velmora bench: fixed positions, a fixed seed and fixed playout counts on
// one thread. The signature is a checksum of every result, so a change that
// alters behaviour changes it; the speed figures show what a change costs.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "command_line.h"
#include "command_table.h"
#include "commands.h"
#include "engine/hand_notation.h"
#include "engine/hand_value.h"
#include "players/discard_evaluation.h"
#include "players/sampling.h"
#include "analysis/quiz.h"

namespace velmora::cli {
namespace {

// FNV-1a over the results, in the order they are produced.
struct Signature {
  // The hash is a running state, so it depends on order as well as on values: the same results
  // added in another sequence give another signature.
  uint64_t hash = 0xcbf29ce484222325ull;
  // The bytes are taken low end first by shifting, so the byte order of the machine has no effect.
  // The value 0x0102 feeds 02, then 01, then six zero bytes. As there is also an overload for
  // double, an int or bool argument would be ambiguous, hence the uint64_t casts at the calls.
  void Add(uint64_t value) {
    for (int i = 0; i < 8; ++i) {
      hash ^= (value >> (8 * i)) & 0xff;
      hash *= 0x100000001b3ull;
    }
  }
  // The exact bit pattern is hashed, not a rounded figure, so a difference in the last bit of a
  // double already changes the signature. memcpy is the well-defined way to read those bits.
  void Add(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Add(bits);
  }
};

// The name is a bare pointer, so it must outlive the result; the benches below pass string
// literals.
struct BenchResult {
  const char* name;
  double seconds = 0;
  uint64_t playouts = 0;
};

// The seed and the two counts below decide what is computed, so signatures can be compared only
// between builds that share these values.
constexpr uint64_t kBenchSeed = 20261215;
constexpr int kBenchHandValueRows = 200000;
constexpr int kBenchQuizProblems = 2;

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs each fixed position through one evaluator and adds its result to the signature. The
// notation is parsed before the clock starts, so the time covers setting the position, preparing,
// filling the sample rows and the evaluation.
BenchResult BenchHandValue(const HandShapeTables& tables, Signature& signature, bool verbose) {
  struct Position {
    const char* hand;
    const char* discard;
    bool chow;
  };
  static constexpr Position kPositions[] = {
      {"123p56p78s99s247mEW", "W", true},   // two away
      {"123p56p78s99s247mEW", "W", false},
      {"1357p2569s338mEWN", "N", true},     // four away
      {"123456789p1234s5s", "5s", false},   // ready: counted, not played
  };
  BenchResult result{"hand-value"};
  HandValueEvaluator evaluator(tables, kBenchHandValueRows);
  for (const Position& p : kPositions) {
    std::string error;
    NotationResult hand = ParseHand(p.hand);
    TileCode discard = ParseTile(p.discard, error);
    PlayoutRules rules;
    rules.chowAllowed = p.chow;
    auto start = std::chrono::steady_clock::now();
    evaluator.SetPosition(hand.counts, TileCounts{});
    evaluator.PrepareEvaluation(discard);
    evaluator.FillSampleRows(kBenchSeed);
    HandValueResult value = evaluator.HandValue(discard, rules);
    double seconds = Since(start);
    result.seconds += seconds;
    // A ready hand is evaluated without playouts, so its rows are not counted. With only the last
    // of the four positions ready, the total is 3 x 200000 = 600000.
    if (!value.ready) result.playouts += kBenchHandValueRows;
    signature.Add(uint64_t(value.ready));
    signature.Add(uint64_t(value.winningTiles));
    signature.Add(uint64_t(value.stepsSum));
    if (verbose)
      std::printf("  hand-value %-22s -%-2s chow %-3s %s  %.3f s\n", p.hand, p.discard,
                  p.chow ? "on" : "off", value.line.c_str(), seconds);
  }
  return result;
}

// Draws a batch of problems from the fixed seed and judges the first kBenchQuizProblems of them.
// Both the drawn problems and the judgements shape the signature, so a change to the problem
// generator shows up here too.
BenchResult BenchQuiz(const HandShapeTables& tables, Signature& signature, bool verbose) {
  BenchResult result{"quiz"};
  train::QuizEngine quiz(tables);
  Random random(kBenchSeed);
  train::ProblemBatch batch;
  auto start = std::chrono::steady_clock::now();
  train::GenerateProblems(random, tables, batch);
  PlayoutRules rules;
  for (int p = 0; p < kBenchQuizProblems; ++p) {
    auto problemStart = std::chrono::steady_clock::now();
    // Each problem gets its own seed, the base plus its index, so the second one is judged with
    // kBenchSeed + 1.
    train::ProblemJudgement judged = quiz.EvaluateProblem(batch.problems[p], kBenchSeed + p, rules);
    for (int i = 0; i < judged.candidateCount; ++i) {
      signature.Add(uint64_t(judged.candidates[i]));
      signature.Add(judged.means[i]);
    }
    if (verbose) {
      // FormatHand takes counts by kind, while a problem is a list of tiles, so the list is
      // tallied first.
      TileCounts counts{};
      for (TileCode k : batch.problems[p]) ++counts[k];
      std::printf("  quiz       %-22s best %-2s gap %.3f  %.3f s\n", FormatHand(counts).c_str(),
                  FormatTile(judged.candidates[0]).c_str(), judged.gap(), Since(problemStart));
    }
  }
  // This time starts before the batch is drawn, so it is more than the sum of the times printed
  // for the problems.
  result.seconds = Since(start);
  result.playouts = quiz.playouts();
  return result;
}

// One engine seat's discard decision at the full standard level: sampling
// and the candidates, the way the game runs it (on one thread here).
BenchResult BenchEngineDecision(const HandShapeTables& tables, Signature& signature, bool verbose) {
  BenchResult result{"engine-decision"};
  const char* kHand = "123p456p78s1355mEW";
  NotationResult hand = ParseHand(kHand);
  GameState state;
  const int seat = 1;
  // The record is a reference into the state, so filling its hand here is what the seat's view
  // sees below.
  SeatRecord& record = state.seats[seat];
  for (size_t i = 0; i < hand.tiles.size(); ++i) record.hand[i] = hand.tiles[i];
  WorkerBlocks blocks;
  DiscardEvaluator evaluator(tables, blocks, nullptr);
  auto start = std::chrono::steady_clock::now();
  DecisionInput input = DecisionInputOf(SeatView::OfTable(state, seat), record.level);
  // The samples must be in the blocks before EvaluateDiscards runs, since the evaluator was built
  // on these same blocks. The null pool keeps both steps on the calling thread.
  SampleUnseen(input, kBenchSeed, blocks, nullptr);
  const TileCode discard = evaluator.EvaluateDiscards(input, CountHand(record.hand, record.meldCount, record.melds));
  result.seconds = Since(start);
  result.playouts = evaluator.playouts();
  signature.Add(uint64_t(discard));
  // The candidates' figures and depths are hashed along with the chosen tile, so a change in how
  // far a discard is judged alters the signature even when the choice stays the same.
  for (int i = 0; i < evaluator.candidateCount(); ++i) {
    signature.Add(evaluator.candidate(i).judgement.cost);
    signature.Add(evaluator.candidate(i).judgement.readyValue);
    signature.Add(uint64_t(evaluator.candidate(i).depth));
  }
  if (verbose)
    std::printf("  decision   %-22s discard %-2s cost %.4f  %.3f s\n", kHand, FormatTile(discard).c_str(),
                evaluator.last().cost, result.seconds);
  return result;
}

}  // namespace

// Loads the tables outside the timed parts, runs the three benches and prints their figures with
// the shared signature. The lines for single positions are switched off under --json, so they do
// not mix with the JSON object.
int RunBench(std::vector<std::string> argv, ProgramWorkers&) {
  Arguments args(std::move(argv), kBenchCommand);
  const bool json = args.Flag("--json");
  std::optional<std::string> tablesPath = args.Value("--tables");
  std::vector<std::string> rest = args.Rest();
  if (args.failed() || !rest.empty()) {
    args.failed() ? PrintError(args.error()) : PrintUsageError(kBenchCommand);
    return kExitBadInput;
  }
  HandShapeTables tables;
  if (!LoadTablesOrReport(tables, tablesPath)) return kExitFileError;

  Signature signature;
  // A braced list is evaluated from left to right, which fixes the order in which the three
  // benches add to the signature. Moving an entry changes the signature though no result has
  // changed.
  BenchResult results[] = {BenchHandValue(tables, signature, !json),
                           BenchQuiz(tables, signature, !json),
                           BenchEngineDecision(tables, signature, !json)};
  uint64_t playouts = 0;
  double seconds = 0;
  for (const BenchResult& r : results) {
    playouts += r.playouts;
    seconds += r.seconds;
  }
  // Sixteen hexadecimal digits and the closing zero byte; the format pads with leading zeros, so
  // the signature has a constant width.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016" PRIx64, signature.hash);
  if (json) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const BenchResult& r : results)
      items.push_back({{"name", r.name}, {"seconds", Rounded(r.seconds, 4)}, {"playouts", r.playouts}});
    PrintJson({{"signature", hex}, {"results", items}});
    return 0;
  }
  for (const BenchResult& r : results)
    std::printf("%-16s %10" PRIu64 " playouts %8.3f s %12.0f playouts/s\n", r.name, r.playouts,
                r.seconds, r.playouts / r.seconds);
  std::printf("total            %10" PRIu64 " playouts %8.3f s %12.0f playouts/s\nsignature    %s\n",
              playouts, seconds, playouts / seconds, hex);
  return 0;
}

}  // namespace velmora::cli
