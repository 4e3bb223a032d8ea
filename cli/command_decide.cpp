// velmora decide: what an engine seat would throw from a 14-tile hand when
// nothing else is visible (every other copy is unseen).
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "command_line.h"
#include "command_table.h"
#include "engine/quoted_input.h"
#include "commands.h"
#include "engine/random.h"
#include "players/discard_evaluation.h"
#include "game/wall_dealing.h"
#include "players/sampling.h"
#include "engine/hand_notation.h"
#include "rule_list.h"

namespace velmora::cli {

namespace {

// These words are the values of "judged" in the JSON, so renaming one changes the output format.
// The switch has no default, which lets a compiler warn about an enumerator that is not handled;
// the last return covers the path after it.
const char* DepthName(JudgementDepth depth) {
  switch (depth) {
    case JudgementDepth::Full: return "full";
    case JudgementDepth::CostLowerBound: return "cost-lower-bound";
    case JudgementDepth::NotPlayed: return "not-played";
  }
  return "full";
}

}  // namespace

// Checks the hand and the options first, then places the hand at a seat of a fresh table, samples
// the unseen tiles and lets the evaluator choose. The tables are loaded only after the cheap
// checks, so a mistyped command fails quickly.
int RunDecide(std::vector<std::string> argv, ProgramWorkers& workers) {
  Arguments args(std::move(argv), kDecideCommand);
  const bool json = args.Flag("--json");
  const bool every = args.Flag("--all");
  std::optional<std::string> seedText = args.Value("--seed");
  std::optional<std::string> samplesText = args.Value("--samples");
  std::optional<std::string> rulesText = args.Value("--rules");
  std::optional<std::string> tablesPath = args.Value("--tables");
  std::vector<std::string> rest = args.Rest();
  if (args.failed() || rest.size() != 1) {
    args.failed() ? PrintError(args.error()) : PrintUsageError(kDecideCommand);
    return kExitBadInput;
  }
  NotationResult hand = ParseHand(rest[0]);
  if (!hand.ok) {
    PrintError(hand.error);
    return kExitBadInput;
  }
  // A discard is chosen from the hand as it stands after the draw, so 13 tiles would leave nothing
  // to throw.
  if (hand.tiles.size() != 14) {
    PrintError("the hand must hold 14 tiles, not " + std::to_string(hand.tiles.size()) + ": " + QuotedInput(rest[0]));
    return kExitBadInput;
  }
  GameState state;
  if (rulesText) {
    std::string error;
    if (!ParseRuleList(*rulesText, state.rules, error)) {
      PrintError(error);
      return kExitBadInput;
    }
  }
  // This has to follow the parsing of the rules, because they decide which kinds the wall holds. A
  // kind with a count of 0 could not be in a hand.
  for (TileCode k : hand.tiles) {
    if (WallKindCounts(state.rules)[k] == 0) {
      PrintError("the rules leave " + FormatTile(k) + " out of the wall: " + QuotedInput(rest[0]));
      return kExitBadInput;
    }
  }
  uint64_t seed = 0;
  if (!SeedOption(seedText, seed)) return kExitBadInput;
  int samples = kStandardEngineLevel.samplesPerWorker;
  if (samplesText) {
    auto value = ParseInteger(*samplesText, 1, 100000);
    if (!value) {
      PrintError("--samples takes 1 to 100000");
      return kExitBadInput;
    }
    samples = static_cast<int>(*value);
  }
  HandShapeTables tables;
  if (!LoadTablesOrReport(tables, tablesPath)) return kExitFileError;

  // Seat 1 holds the hand with nothing else visible.
  const int seat = 1;
  // The record is a reference into the state, so the level and tiles set here are what the view
  // and the decision input pick up below. They must be in place before DecisionInputOf is called.
  SeatRecord& record = state.seats[seat];
  record.level.samplesPerWorker = samples;
  for (size_t i = 0; i < hand.tiles.size(); ++i) record.hand[i] = hand.tiles[i];
  // The blocks are sized with the same number that went into the seat's level; change the two
  // together.
  WorkerBlocks blocks(samples);
  DiscardEvaluator evaluator(tables, blocks, &workers.Pool());
  evaluator.SetJudgeEveryCandidate(every);

  // The clock covers building the input, sampling and judging, but not loading the tables, so the
  // figure is the cost of the decision itself.
  auto start = std::chrono::steady_clock::now();
  DecisionInput input = DecisionInputOf(SeatView::OfTable(state, seat), record.level);
  // The evaluator holds a reference to these blocks or works on them by way of its constructor, so
  // they must be filled before EvaluateDiscards.
  SampleUnseen(input, seed, blocks, &workers.Pool());
  const TileCounts counts = CountHand(record.hand, record.meldCount, record.melds);
  const TileCode discard = evaluator.EvaluateDiscards(input, counts);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  // JSON has no infinity: an unbounded cost is the string "inf".
  auto number = [](double value) -> nlohmann::ordered_json {
    // An undefined value becomes null. Both special cases come before the rounding, so Rounded
    // gets finite numbers only.
    if (std::isnan(value)) return nullptr;
    if (std::isinf(value)) return "inf";
    return Rounded(value, 6);
  };
  if (json) {
    nlohmann::ordered_json candidates = nlohmann::ordered_json::array();
    for (int i = 0; i < evaluator.candidateCount(); ++i) {
      const DiscardCandidate& c = evaluator.candidate(i);
      // The depth goes out with the figures because a cost marked cost-lower-bound is only a floor
      // and must not be compared as if it were exact.
      candidates.push_back({{"tile", FormatTile(c.kind)},
                            {"cost", number(c.judgement.cost)},
                            {"ready_value", number(c.judgement.readyValue)},
                            {"judged", DepthName(c.depth)}});
    }
    PrintJson({{"discard", FormatTile(discard)}, {"candidates", candidates}, {"seconds", Rounded(seconds, 4)}});
    return 0;
  }
  std::printf("tile         cost  ready value\n");
  // These record which marks appear in the table, so that the notes below explain only marks the
  // reader has seen.
  bool bounded = false, unplayed = false;
  for (int i = 0; i < evaluator.candidateCount(); ++i) {
    const DiscardCandidate& c = evaluator.candidate(i);
    char cost[32];
    // Both forms fill 12 columns: a dash padded to 12, or one mark followed by a number 11 wide. A
    // cost of 3.5 judged in full gives a space, five more of padding and 3.5000.
    if (c.depth == JudgementDepth::NotPlayed) {
      std::snprintf(cost, sizeof cost, "%12s", "-");
      unplayed = true;
    } else {
      std::snprintf(cost, sizeof cost, "%s%11.4f", c.depth == JudgementDepth::CostLowerBound ? ">" : " ",
                    c.judgement.cost);
      bounded |= c.depth == JudgementDepth::CostLowerBound;
    }
    std::printf("%-4s %s  %11.4f%s\n", FormatTile(c.kind).c_str(), cost, c.judgement.readyValue,
                c.kind == discard ? "  <- discard" : "");
  }
  if (bounded) std::printf("> a lower bound: that discard cannot change the choice, so it was not played out\n");
  if (unplayed) std::printf("- not played: another discard leaves a ready hand, so only ready ones count\n");
  if (bounded || unplayed) std::printf("(--all judges every discard in full; the choice is the same)\n");
  std::printf("discard %s (%" PRIu64 " playouts, %.3f s)\n", FormatTile(discard).c_str(),
              evaluator.playouts(), seconds);
  return 0;
}

}  // namespace velmora::cli
