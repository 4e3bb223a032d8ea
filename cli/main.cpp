// velmora: the command-line front end of the engine.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/quoted_input.h"
#include "command_line.h"
#include "commands.h"

namespace {

struct Command {
  const char* name;
  int (*run)(std::vector<std::string>);
  const char* usage;
};

const Command kCommands[] = {
    {"tables", velmora::cli::RunTables, "tables FILE                      write the hand-shape table file"},
    {"complete", velmora::cli::RunComplete,
     "complete [--wild 0|10|30] [--melds M] [--tables FILE] [--json] [HAND...]\n"
     "                                   completion test; hands from stdin without HAND"},
    {"value", velmora::cli::RunValue,
     "value HAND --discard T [--discard T2] [--dead TILES] [--chow] [--no-discard-win]\n"
     "      [--seed S] [--json]            the training tool's value of one or two discards"},
    {"analyse", velmora::cli::RunAnalyse,
     "analyse HAND [--dead TILES] [--chow] [--no-discard-win] [--seed S] [--json]\n"
     "                                   every discard explained: steps, useful tiles, value ± interval"},
    {"quiz", velmora::cli::RunQuiz,
     "quiz [--seed S] [--chow] [--no-discard-win] [--json]\n"
     "                                   find one discard problem, as the quiz button"},
    {"quiz-history", velmora::cli::RunQuizHistory,
     "quiz-history [--database FILE] [--json]\n"
     "                                   the quiz record: totals, streak, last mistakes"},
    {"decide", velmora::cli::RunDecide,
     "decide HAND [--seed S] [--samples K] [--rules RULES] [--json]\n"
     "                                   an engine seat's discard from 14 tiles"},
    {"selfplay", velmora::cli::RunSelfplay,
     "selfplay --hands N [--seed S] [--samples K] [--rules RULES] [--stats FILE]\n"
     "         [--log FILE] [--record] [--threads T] [--json]\n"
     "                                   whole hands with the engine in every seat"},
    {"replay", velmora::cli::RunReplay,
     "replay FILE.jsonl --check [--json]\n"
     "                                   rebuild a hand log with the game's rules; each hand's result"},
    {"review", velmora::cli::RunReview,
     "review FILE.jsonl [--seat 0] [--hand N] [--samples K] [--seed S] [--json]\n"
     "                                   a seat's decisions against the engine's, with their cost"},
    {"log", velmora::cli::RunLog,
     "log list [--json] | log export MATCH [--hand N]\n"
     "                                   the hands kept in the record database, as hand logs"},
    {"stats", velmora::cli::RunStats,
     "stats [FILE] [--json]            what a statistics file (train.ini) holds, read-only"},
    {"arena", velmora::cli::RunArena,
     "arena --matches N --challenger P --field P [--rules RULES] [--seed S] [--shard I/N]\n"
     "      [--threads T] [--json]      duplicate matches: P baseline, standard, strong or\n"
     "                                   engine:samples=K,...; a shard writes JSON lines"},
    {"arena-merge", velmora::cli::RunArenaMerge,
     "arena-merge [--json] FILE...      the figures of an arena run from its shards' files"},
    {"danger-train", velmora::cli::RunDangerTrain,
     "danger-train --matches M --out FILE [--seed S] [--rules RULES] [--engine-seats K]\n"
     "             [--samples K] [--shard I/N] [--holdout H] [--threads T] [--json]\n"
     "             | --fit --out MODEL SHARD... | --evaluate MODEL --holdout H\n"
     "                                   learn the danger model from self-play; held-out figures"},
    {"bench", velmora::cli::RunBench,
     "bench [--json]                   fixed positions and seed, one thread: signature and speed"},
};

void PrintUsage(std::FILE* to) {
  std::fprintf(to, "usage: velmora COMMAND [ARGS...]\n\ncommands:\n");
  for (const Command& command : kCommands) std::fprintf(to, "  %s\n", command.usage);
  std::fprintf(to,
               "\nhands: digits with a suit letter (m characters, p dots, s bamboo) and honours\n"
               "E S W N (winds), C F P (red, green, white dragon), or 1z-7z for E S W N P F C;\n"
               "spaces are ignored,\n"
               "e.g. \"123m456p789s555mEE\". trainss.dat is read from the working directory,\n"
               "else from where it was installed; stats reads the game's own train.ini.\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h") ||
      !std::strcmp(argv[1], "help")) {
    PrintUsage(argc < 2 ? stderr : stdout);
    return argc < 2 ? velmora::cli::kExitBadInput : 0;
  }
  std::vector<std::string> args(argv + 2, argv + argc);
  for (const Command& command : kCommands)
    if (!std::strcmp(argv[1], command.name)) return command.run(std::move(args));
  velmora::cli::PrintError("unknown command " + velmora::QuotedInput(argv[1]) + " (velmora --help lists them)");
  return velmora::cli::kExitBadInput;
}
