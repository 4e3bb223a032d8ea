/*
 * Describes every velmora command once, as data, and makes the help from it. Each spec gives a
 * command's name, operands, summary, options and the function that runs it, with notes after that
 * where needed. AllCommands gathers pointers to the specs; FindCommand searches that list and
 * GlobalUsage prints it, while CommandHelp prints a single spec. Both kinds of help lay out their
 * rows through AddRow. RunReview, RunSelfplay and RunStats also hand their own spec to Arguments,
 * so a change to an option here has to be matched in the function that reads it.
 */
#include "command_table.h"

#include "commands.h"

namespace velmora::cli {

namespace {

// Options several commands share, worded once.
constexpr OptionSpec kJson{"--json", "", "one JSON object (or array) on standard output"};
constexpr OptionSpec kTables{"--tables", "FILE", "the hand-shape table file (default: trainss.dat, looked up)"};
constexpr OptionSpec kSeed{"--seed", "S", "the random seed, a whole number (default: the clock)"};
constexpr OptionSpec kChow{"--chow", "", "chows may be claimed"};
constexpr OptionSpec kNoDiscardWin{"--no-discard-win", "", "a discard cannot be won on (self-drawn wins only)"};
constexpr OptionSpec kDead{"--dead", "TILES", "tiles out of play (seen elsewhere), in the hand notation"};
constexpr OptionSpec kRows{"--rows", "N", "playouts per value, 2 to 800000: fewer is quicker and rougher"};
// The range is only wording: RunReview and RunSelfplay each check 1 to 100000 themselves, so a new
// limit has to be changed there too. The same goes for the 1 to 256 of kThreads.
constexpr OptionSpec kSamples{"--samples", "K", "the engine's samples per worker and decision, 1 to 100000"};
// The two literals join into one string, and the space that opens the second keeps its first word
// apart from the comma before it. RuleListText in command_stats.cpp writes these same words, so
// the two must change together.
constexpr OptionSpec kRules{"--rules", "RULES",
                            "comma list of chow, discard-win, dealer-double, flush, all-pungs,"
                            " wild=none|C|P, missing=none|honours|dots"};
constexpr OptionSpec kWild{"--wild", "C|P", "the wild tile: red (C) or white (P) dragon (default none)"};
constexpr OptionSpec kThreads{"--threads", "T", "worker threads, 1 to 256 (default: the processor count)"};

// Where the text column starts in the usage and the help.
constexpr size_t kTextColumn = 34;

// Lines end by column 100; a longer text goes on under its column.
constexpr size_t kLineEnd = 100;

// Appends one row: left, then text wrapped word by word from the text column. At least two spaces
// separate them: a left part of 32 characters still shares the line, while one of 33 stands alone
// and the text starts on the next line. An empty text leaves just the left part and its padding.
void AddRow(std::string& out, const std::string& left, std::string_view text) {
  out += left;
  if (left.size() + 2 > kTextColumn)
    out += "\n" + std::string(kTextColumn, ' ');
  else
    out += std::string(kTextColumn - left.size(), ' ');
  // Counts the characters already on the current line. Being equal to kTextColumn means that no
  // word has been put on it yet.
  size_t column = kTextColumn;
  while (!text.empty()) {
    size_t end = text.find(' ');
    if (end == std::string_view::npos) end = text.size();
    // The 1 is the space before the word. From column 90 a word of 9 ends at 100 and stays, one of
    // 10 would reach 101 and wraps. A line without words never wraps, so a word too long for any
    // line is still written and the loop moves on.
    if (column > kTextColumn && column + 1 + end > kLineEnd) {
      out += "\n" + std::string(kTextColumn, ' ');
      column = kTextColumn;
    } else if (column > kTextColumn) {
      out += ' ';
      ++column;
    }
    out += text.substr(0, end);
    column += end;
    // Drops the word with the space after it. The last word has no such space, and removing more
    // than the view holds would be undefined.
    text.remove_prefix(end < text.size() ? end + 1 : end);
  }
  out += "\n";
}

// Adds a row for each option, its name and value on the left. The indent lets CommandHelp set
// options at 2, and GlobalUsage at 6, beneath commands that stand at 2.
void AddOptionRows(std::string& out, const CommandSpec& command, size_t indent) {
  for (const OptionSpec& option : command.options) {
    std::string left = std::string(indent, ' ') + std::string(option.name);
    if (!option.value.empty()) left += " " + std::string(option.value);
    std::string text(option.text);
    // The mark comes from the spec's flag, so the option texts themselves should not say that they
    // are required.
    if (option.required) text += " (required)";
    AddRow(out, left, text);
  }
}

}  // namespace

const CommandSpec kTablesCommand{
    "tables", "FILE", "write the hand-shape table file", {{"--quiet", "", "no line on how long it took"}}, RunTables};

// Has its own --wild, since this command takes the numbers 0, 10 or 30 where the shared kWild
// takes the letters C or P.
const CommandSpec kCompleteCommand{"complete",
                                   "[HAND...]",
                                   "completion test; hands from standard input, one a line, without HAND",
                                   {kJson,
                                    {"--wild", "0|10|30", "the wild tile: none, red or white dragon (default 0)"},
                                    {"--melds", "M", "melds already laid down, 0 to 4 (default 0)"},
                                    kTables},
                                   RunComplete};

// In --discard the first true marks the option required; the second goes with its being given
// twice, and no other option in the table has it.
const CommandSpec kValueCommand{
    "value",
    "HAND",
    "the training tool's value of one or two discards",
    {kJson,
     kChow,
     kNoDiscardWin,
     {"--discard", "T", "a discard to value; given twice, both are compared", true, true},
     kDead,
     kWild,
     kSeed,
     kTables,
     kRows},
    RunValue};

const CommandSpec kAnalyseCommand{"analyse",
                                  "HAND",
                                  "every discard explained: steps, useful tiles, value ± interval",
                                  {kJson, kChow, kNoDiscardWin, kDead, kWild, kSeed, kTables, kRows,
                                   {"--view", "VIEW",
                                    "the seat's view of the game (sv1:..., as the review hands to train): "
                                    "each discard's risk"}},
                                  RunAnalyse};

// --rows is worded afresh here because it counts playouts per block, not per value as in kRows.
const CommandSpec kQuizCommand{"quiz",
                               "",
                               "find one discard problem, as the quiz button",
                               {kJson, kChow, kNoDiscardWin, kSeed, kTables,
                                {"--rows", "N", "playouts per block, fewer for a quick look"}},
                               RunQuiz};

const CommandSpec kQuizHistoryCommand{
    "quiz-history",
    "",
    "the quiz record: totals, streak, last mistakes",
    {kJson, {"--database", "FILE", "the record database (default: the user's velmora.db)"}},
    RunQuizHistory};

const CommandSpec kDecideCommand{
    "decide",
    "HAND",
    "an engine seat's discard from 14 tiles",
    {kJson,
     {"--all", "", "judge every discard in full, not only until the choice is settled"},
     kSeed,
     kSamples,
     kRules,
     kTables},
    RunDecide};

// The last string is the notes, which CommandHelp prints below the summary and GlobalUsage leaves
// out. It explains the P in --players, so a player kind added or renamed has to be changed here
// and in kArenaCommand's notes as well.
const CommandSpec kSelfplayCommand{
    "selfplay",
    "",
    "whole hands with the engine (or the players named) in every seat",
    {kJson,
     {"--record", "", "keep the hands in the record database, as the game does"},
     {"--hands", "N", "how many hands to play", true},
     kSeed,
     kSamples,
     kRules,
     {"--stats", "FILE", "add the results to this statistics file (train.ini)"},
     kThreads,
     kTables,
     {"--log", "FILE", "write a hand log (JSON lines); an existing file is never overwritten"},
     {"--players", "P,P,P,P", "who plays East, South, West and North (default: standard in every seat)"}},
    RunSelfplay,
    "P: baseline, novice, standard, strong or expert"};

// --check takes no value, yet it is marked required, so the help shows "(required)" after it.
const CommandSpec kReplayCommand{
    "replay",
    "FILE.jsonl",
    "rebuild a hand log with the game's rules; each hand's result",
    {kJson, {"--check", "", "check every event against the rules", true}, kTables},
    RunReplay};

const CommandSpec kReviewCommand{"review",
                                 "FILE.jsonl",
                                 "a seat's decisions against the engine's, with their cost",
                                 {kJson,
                                  {"--seat", "0..3", "the seat to review (default 0, East)"},
                                  {"--hand", "N", "only this hand of the log"},
                                  kSamples,
                                  kSeed,
                                  kThreads,
                                  kTables},
                                 RunReview};

// The operands are three subcommands sharing one spec, so each option's text opens with the one it
// belongs to; that is why --json is spelled out instead of using kJson. Notes are printed as they
// stand, without wrapping, so the line break in them is placed by hand.
const CommandSpec kLogCommand{"log",
                              "list | export MATCH | check",
                              "the hands kept in the record database, as hand logs",
                              {{"--json", "", "list: one JSON array on standard output"},
                               {"--limit", "N", "list: matches a page, 1 to 100000 (default 20)"},
                               {"--page", "P", "list: the page, 1 the newest matches (default 1)"},
                               {"--hand", "N", "export: only this hand of the match"}},
                              RunLog,
                              "list shows the newest matches first; export writes the hand log on standard output:\n"
                              "velmora log export 3 > match3.jsonl; check reads the whole database and every row"};

const CommandSpec kStatsCommand{"stats",
                                "[FILE]",
                                "what a statistics file (train.ini) holds, read-only",
                                {kJson},
                                RunStats,
                                "without FILE: the game's own train.ini"};

// --shard is worded here and again in kDangerTrainCommand, not shared, because the parts are put
// together differently: by arena-merge here, by --fit there.
const CommandSpec kArenaCommand{
    "arena",
    "",
    "duplicate matches between two players; a shard writes JSON lines",
    {kJson,
     {"--matches", "N", "how many duplicate matches", true},
     {"--challenger", "P", "the player judged", true},
     {"--field", "P", "the three other seats", true},
     kRules,
     kSeed,
     {"--shard", "I/N", "play only the I-th of N equal parts (merge them with arena-merge)"},
     kThreads,
     kTables},
    RunArena,
    "P: baseline, novice, standard, strong, expert or engine:samples=K,..."};

const CommandSpec kArenaMergeCommand{
    "arena-merge", "FILE...", "the figures of an arena run from its shards' files", {kJson}, RunArenaMerge};

// No option is marked required, since a run, a fit and an evaluation each need different ones;
// which go together is not expressed in the table.
const CommandSpec kDangerTrainCommand{
    "danger-train",
    "[SHARD...]",
    "learn the danger model from self-play; held-out figures",
    {{"--matches", "M", "self-play matches to learn from (one run, or the whole of a sharded run)"},
     {"--out", "FILE", "the model file, or with --shard the shard file of counts"},
     {"--fit", "", "fit a model from shard files given as operands"},
     {"--evaluate", "MODEL", "only the held-out figures of a model file"},
     kSeed,
     kRules,
     {"--engine-seats", "K", "engine seats in each training match, the rest the baseline"},
     kSamples,
     {"--shard", "I/N", "play only the I-th of N equal parts (fit them together with --fit)"},
     {"--holdout", "H", "matches after the training ones whose throws are scored"},
     kThreads,
     kTables,
     kJson},
    RunDangerTrain,
    "A run, a shard or a fit with the same seed writes the same file byte for byte."};

const CommandSpec kBenchCommand{"bench",
                                "",
                                "fixed positions and seed, one thread: signature and speed",
                                {kJson, kTables},
                                RunBench};

// The order here is the order of the global help. A new spec must be added to this list as well as
// defined above, or FindCommand will not find it and the help will not show it. The list is built
// on the first call and lasts for the whole run, so the reference and the pointers in it stay
// valid.
const std::vector<const CommandSpec*>& AllCommands() {
  static const std::vector<const CommandSpec*> commands = {
      &kTablesCommand, &kCompleteCommand,  &kValueCommand,  &kAnalyseCommand, &kQuizCommand,
      &kQuizHistoryCommand, &kDecideCommand, &kSelfplayCommand, &kReplayCommand, &kReviewCommand,
      &kLogCommand,    &kStatsCommand,     &kArenaCommand,  &kArenaMergeCommand, &kDangerTrainCommand,
      &kBenchCommand};
  return commands;
}

// Only the whole name matches, so "quiz" does not find "quiz-history". An unknown name gives null,
// which the caller has to test for.
const CommandSpec* FindCommand(std::string_view name) {
  for (const CommandSpec* command : AllCommands())
    if (command->name == name) return command;
  return nullptr;
}

// Help for one command: usage line, summary, then the notes and the options, each left out when
// the command has none.
std::string CommandHelp(const CommandSpec& command) {
  std::string out = UsageLine(command) + "\n\n" + std::string(command.summary) + "\n";
  if (!command.notes.empty()) out += std::string(command.notes) + "\n";
  if (!command.options.empty()) {
    out += "\noptions:\n";
    AddOptionRows(out, command, 2);
  }
  return out;
}

std::string GlobalUsage() {
  std::string out =
      "usage: velmora COMMAND [ARGS...]\n"
      "       velmora help COMMAND, or velmora COMMAND --help: one command's help\n"
      "       velmora --version\n"
      "\ncommands and their options:\n";
  // Each command's row is followed at once by its options, so the shared ones, such as --json,
  // appear again under every command that takes them.
  for (const CommandSpec* command : AllCommands()) {
    std::string left = "  " + std::string(command->name);
    if (!command->operands.empty()) left += " " + std::string(command->operands);
    AddRow(out, left, command->summary);
    AddOptionRows(out, *command, 6);
  }
  // Fixed text that bypasses AddRow, so its line breaks are set by hand and need looking after
  // when the wording changes.
  out +=
      "\nhands: digits with a suit letter (m characters, p dots, s bamboo) and honours\n"
      "E S W N (winds), C F P (red, green, white dragon), or 1z-7z for E S W N P F C;\n"
      "spaces are ignored, e.g. \"123m456p789s555mEE\". trainss.dat is read from the\n"
      "working directory, else from where it was installed; stats reads the game's own train.ini.\n";
  return out;
}

}  // namespace velmora::cli
