// velmora selfplay: whole hands of the game with the engine in every seat,
// or the players --players names. Seat 0 goes through the user's prompts
// and commands exactly as the window does, answering them as its player
// would; the other seats play as usual. The same seed replays the same game, whatever the thread count.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "cli/checked_output.h"
#include "command_line.h"
#include "command_table.h"
#include "engine/quoted_input.h"
#include "commands.h"
#include "engine/random.h"
#include "players/discard_evaluation.h"
#include "game/hand_outcome.h"
#include "game/hand_results.h"
#include "game/headless_play.h"
#include "game/rule_word.h"
#include "players/sampling.h"
#include "game/silent_table_view.h"
#include "game/statistics_file.h"
#include "players/seated_players.h"
#include "records/hand_log_store.h"
#include "records/record_store.h"
#include "records/table_recorders.h"
#include "rule_list.h"

namespace velmora::cli {
namespace {

// Indexed by seat number, 0 to 3; the callers must rule out -1, which stands for no seat in
// PrintHand.
const char* const kSeatNames[kSeatCount] = {"East", "South", "West", "North"};

// The reason is one of two special values or else the number of the seat that discarded the
// winning tile, so whatever is neither special value reads as "discard".
const char* ReasonWord(int reason) {
  if (reason == kExhaustiveDraw) return "exhaustive-draw";
  return reason == kSelfDraw ? "self-draw" : "discard";
}

// Prints one finished hand, as a JSON object or as a line of text. RunSelfplay calls it after each
// hand, so a long run shows its results as it goes.
void PrintHand(const HandResult& hand, bool json) {
  const bool draw = hand.reason == kExhaustiveDraw;
  // On a draw the winner is given as -1 and hand.winner is not looked at. The discarder is -1 for
  // a draw and a self-draw; otherwise it is the reason itself, so a reason of 2 means West threw
  // the tile.
  const int winner = draw ? -1 : hand.winner;
  const int discarder = draw || hand.reason == kSelfDraw ? -1 : hand.reason;
  const SeatScores& d = hand.deltas;
  if (json) {
    PrintJson({{"hand", hand.handNumber},
               {"dealer", hand.dealer},
               {"winner", winner},
               {"reason", ReasonWord(hand.reason)},
               {"discarder", discarder},
               {"deltas", {d[0], d[1], d[2], d[3]}}});
    return;
  }
  char outcome[64];
  // The draw has to be tested first: its discarder is also below 0, and the self-draw branch would
  // then index the seat names with -1.
  if (draw)
    std::snprintf(outcome, sizeof outcome, "exhaustive draw");
  else if (discarder < 0)
    std::snprintf(outcome, sizeof outcome, "%s wins by self-draw", kSeatNames[winner]);
  else
    std::snprintf(outcome, sizeof outcome, "%s wins on %s's discard", kSeatNames[winner], kSeatNames[discarder]);
  // Gives gains a plus sign and leaves zero bare: 12 becomes "+12", -4 stays "-4", 0 is "0".
  auto score = [](int value) { return value == 0 ? std::string("0") : (value > 0 ? "+" : "") + std::to_string(value); };
  std::printf("hand %d/8  dealer %-5s  %-30s  deltas %s %s %s %s\n", hand.handNumber, kSeatNames[hand.dealer],
              outcome, score(d[0]).c_str(), score(d[1]).c_str(), score(d[2]).c_str(), score(d[3]).c_str());
}

}  // namespace

// Checks the arguments, opens the files, restores the state, then plays hand by hand. Refused
// arguments end in kExitBadInput; trouble with a file, the output or the play itself ends in
// kExitFileError, even where some hands have already been played and printed.
int RunSelfplay(std::vector<std::string> argv, ProgramWorkers& workers) {
  Arguments args(std::move(argv), kSelfplayCommand);
  const bool json = args.Flag("--json");
  const bool record = args.Flag("--record");
  const std::optional<std::string> handsText = args.Value("--hands");
  const std::optional<std::string> seedText = args.Value("--seed");
  const std::optional<std::string> samplesText = args.Value("--samples");
  const std::optional<std::string> rulesText = args.Value("--rules");
  const std::optional<std::string> statsPath = args.Value("--stats");
  const std::optional<std::string> threadsText = args.Value("--threads");
  const std::optional<std::string> tablesPath = args.Value("--tables");
  const std::optional<std::string> logPath = args.Value("--log");
  const std::optional<std::string> playersText = args.Value("--players");
  const std::vector<std::string> rest = args.Rest();
  // A missing --hands gets the usage line, while a parsing error or a stray operand gets a message
  // naming what was wrong.
  if (args.failed() || !rest.empty() || !handsText) {
    if (args.failed() || !rest.empty())
      PrintError(args.failed() ? args.error() : "unexpected argument " + QuotedInput(rest[0]));
    else
      PrintUsageError(kSelfplayCommand);
    return kExitBadInput;
  }
  const auto hands = ParseInteger(*handsText, 1, 1000000);
  if (!hands) {
    PrintError("--hands takes 1 to 1000000, not " + QuotedInput(*handsText));
    return kExitBadInput;
  }
  uint64_t seed = 0;
  if (!SeedOption(seedText, seed)) return kExitBadInput;
  // The standard level's sample count holds unless --samples replaces it; it is set on every
  // seat's level further down.
  int samples = kStandardEngineLevel.samplesPerWorker;
  if (samplesText) {
    const auto value = ParseInteger(*samplesText, 1, 100000);
    if (!value) {
      PrintError("--samples takes 1 to 100000, not " + QuotedInput(*samplesText));
      return kExitBadInput;
    }
    samples = static_cast<int>(*value);
  }
  int threads = WorkerPool::DefaultThreads();
  if (threadsText) {
    const auto value = ParseInteger(*threadsText, 1, 256);
    if (!value) {
      PrintError("--threads takes 1 to 256, not " + QuotedInput(*threadsText));
      return kExitBadInput;
    }
    threads = static_cast<int>(*value);
  }
  RuleSettings rules = kDefaultRuleSettings;
  if (rulesText) {
    std::string error;
    if (!ParseRuleList(*rulesText, rules, error)) {
      PrintError(error);
      return kExitBadInput;
    }
  }
  // Every seat starts as the standard player, so the array has an entry for each seat even without
  // --players.
  std::array<const PlayerKind*, kSeatCount> kinds{};
  kinds.fill(FindPlayerKind("standard"));
  if (playersText) {
    std::string error;
    if (!ParsePlayerList(*playersText, kinds, error)) {
      PrintError("--players: " + error);
      return kExitBadInput;
    }
  }
  if (statsPath && statsPath->empty()) {
    PrintError("--stats needs a file name");
    return kExitBadInput;
  }

  // A hand log is never overwritten: it may be the only copy of a game.
  OutputFile logFile;
  if (logPath) {
    if (logPath->empty()) {
      PrintError("--log needs a file name");
      return kExitBadInput;
    }
    // Whether the file exists is asked only after Create has failed, and only to choose the
    // message. The error_code form of exists keeps a failure of that question from throwing.
    if (!logFile.Create(*logPath)) {
      std::error_code error;
      PrintError(std::filesystem::exists(*logPath, error) ? *logPath + " already exists; logs are never overwritten"
                                                          : "cannot create the log " + *logPath + ": " + logFile.failure());
      return kExitFileError;
    }
  }

  // --record keeps the hands in the record database, as the game does.
  records::StoreOpening database;
  if (record) {
    database = records::RecordStore::OpenUserDatabase();
    if (!database.store) {
      PrintError(database.message);
      return kExitFileError;
    }
  }

  HandShapeTables tables;
  if (!LoadTablesOrReport(tables, tablesPath)) return kExitFileError;

  GameState state;
  if (statsPath) {
    // Read as the game's start-up does, so that the hands continue the
    // record the file ends with.
    const StatisticsReadResult read = LoadStatisticsAtStartup(state, *statsPath);
    // A message does not always end the run: when the file was still found, it is printed as a
    // warning and play goes on from what was read.
    if (!read.message.empty()) {
      PrintError(read.message);
      if (!read.found) return kExitFileError;
    }
    // An unfinished match may only go on under the rules it began with; between matches the rules
    // may change freely. This must come before state.rules is overwritten below, as it compares
    // the rules the file restored.
    if (!NextStartBeginsMatch(state) && !(state.rules == rules)) {
      char word[16];
      std::snprintf(word, sizeof word, "0x%X", static_cast<unsigned>(PackRuleWord(state.rules)));
      PrintError(*statsPath + " ends in a match of " + std::to_string(state.handNumber) +
                 " hands played under other rules (rule word " + word +
                 "); finish it under those rules (velmora stats shows them) or use another file");
      return kExitBadInput;
    }
  }
  state.rules = rules;
  for (SeatRecord& seat : state.seats) seat.level.samplesPerWorker = samples;

  // One set of worker blocks serves all seats, so it is sized for the hungriest. If a player kind
  // turned a level of 400 samples into 800, the blocks would be built for 800 although --samples
  // said 400.
  int mostSamples = samples;
  for (int seat = 0; seat < kSeatCount; ++seat)
    mostSamples = std::max(mostSamples, kinds[seat]->level(state.seats[seat].level).samplesPerWorker);

  WorkerPool& pool = workers.Pool(threads);
  WorkerBlocks blocks(mostSamples);
  DiscardEvaluator evaluator(tables, blocks, &pool);
  SilentTableView view;
  FlowContext flow(state, view, tables, SeedSequence(seed));
  SeatedPlayers seated(flow, evaluator);
  // Each seat gets its player here, before seated.at(0) is taken for the prompts on the next line.
  for (int seat = 0; seat < kSeatCount; ++seat) seated.Seat(seat, *kinds[seat], state.seats[seat].level);
  SeatAtPrompts player(seated.at(0));
  // The output file is itself the stream's buffer, so what the recorders write to logStream goes
  // to logFile, whose Flush, Truncate and Close are then called directly.
  std::ostream logStream(&logFile);
  std::optional<records::HandLogStore> handStore;
  if (record) handStore.emplace(*database.store);
  const records::TableRecorders recorders =
      records::WireRecorders(flow, {.log = logPath ? &logStream : nullptr,
                                    .store = handStore ? &*handStore : nullptr,
                                    .statisticsPath = statsPath.value_or("")});
  // PlayHand's result is not taken from the call: the listener overwrites this variable when a
  // hand ends, and the loop reads it once PlayHand has returned.
  HandResult hand;
  flow.events.Subscribe(HandResultListener([&hand](const HandResult& ended) { hand = ended; }));

  std::array<int64_t, kSeatCount> wins{};
  int64_t draws = 0;
  // The log's length after its last whole hand: a write that fails later
  // is cut back to it, so the log stays one that replays.
  uint64_t wholeHands = 0;
  const auto start = std::chrono::steady_clock::now();
  // Each round plays a hand, flushes the log, and only then counts and prints it, so a hand whose
  // log could not be written never appears among the results.
  for (long long played = 0; played < *hands; ++played) {
    try {
      PlayHand(flow, player);
    } catch (const std::logic_error& error) {
      PrintError(std::string("self-play stopped: ") + error.what());
      return kExitFileError;
    } catch (const records::StoreError& error) {
      PrintError(database.store->file().string() + ": hand not stored: " + error.what());
      return kExitFileError;
    }
    // If the third hand fails, played is 2: the log is cut back to its length after the second
    // hand, and the message says that hand 3 and after were not written and that the log holds the
    // 2 hands before.
    if (logPath && !logFile.Flush()) {
      logFile.Truncate(wholeHands);
      logFile.Close();
      PrintError(*logPath + ": hand " + std::to_string(played + 1) + " and after were not written (" +
                 logFile.failure() + "); " +
                 (played == 0 ? std::string("the log is empty")
                              : "the log holds the " + std::to_string(played) + (played == 1 ? " hand" : " hands") +
                                    " before"));
      return kExitFileError;
    }
    // Moved on only after a successful flush, so it always marks the end of a hand that reached
    // the file.
    wholeHands = logFile.written();
    if (hand.reason == kExhaustiveDraw)
      ++draws;
    else
      ++wins[hand.winner];
    PrintHand(hand, json);
    // A hand the statistics file did not take is reported but does not stop the run; what is still
    // waiting at the end decides the exit status through finish().
    if (statsPath && !flow.lastHand->written) PrintError("hand not recorded: " + flow.lastHand->message);
    // Ends the run when its output can no longer be written, rather than playing on with nobody
    // able to read the results.
    if (!StandardOutputWritten()) return kExitFileError;
  }
  // Closing can still fail after every flush succeeded, so it is checked before the totals are
  // printed.
  if (logPath && !logFile.Close()) {
    PrintError(*logPath + " was not written to its end (" + logFile.failure() + ")");
    return kExitFileError;
  }
  // Hands still waiting for the file are lost when the run ends: the answer
  // is printed, but the status says the file is short of them.
  const size_t lost = state.unrecordedHands.size();
  // Both forms of the summary return through this, so lost hands change the exit status in either.
  // With none lost it returns 0 without touching statsPath, which may be unset.
  auto finish = [&] {
    if (lost == 0) return 0;
    PrintError(std::to_string(lost) + (lost == 1 ? " hand was" : " hands were") + " not recorded in " +
               *statsPath + " and " + (lost == 1 ? "is" : "are") + " lost");
    return kExitFileError;
  };
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const DecisionTally& tally = flow.decisionTally;
  // With no decisions tallied the mean is given as 0, avoiding a division by zero.
  const double meanDecision = tally.decisions > 0 ? tally.seconds / tally.decisions : 0;

  if (json) {
    PrintJson({{"hands", *hands},
               {"wins", {wins[0], wins[1], wins[2], wins[3]}},
               {"draws", draws},
               {"seconds", Rounded(seconds, 3)},
               {"decisions", tally.decisions},
               {"decision_seconds_mean", Rounded(meanDecision, 6)}});
    return finish();
  }
  // int64_t is long on some platforms and long long on others, so the casts make the arguments fit
  // %lld on both.
  std::printf("%lld hands: wins East %lld, South %lld, West %lld, North %lld; draws %lld\n", *hands,
              static_cast<long long>(wins[0]), static_cast<long long>(wins[1]), static_cast<long long>(wins[2]),
              static_cast<long long>(wins[3]), static_cast<long long>(draws));
  std::printf("%.1f s, %.3f hands/s; %lld engine decisions, mean %.4f s (%d samples per worker, %d threads)\n",
              seconds, seconds > 0 ? *hands / seconds : 0.0, static_cast<long long>(tally.decisions), meanDecision,
              samples, threads);
  return finish();
}

}  // namespace velmora::cli
