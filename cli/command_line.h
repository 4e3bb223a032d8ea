// Small helpers shared by the velmora commands: argument reading, the
// table file, and the error convention (one line on stderr, exit status 2
// for bad input, 1 for a missing or unreadable file).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/hand_shape_tables.h"

namespace velmora::cli {

inline constexpr int kExitBadInput = 2;
inline constexpr int kExitFileError = 1;

// One option of a command, as its help shows it and its parser reads it.
struct OptionSpec {
  std::string_view name;   // "--seed"
  std::string_view value;  // "S"; empty for a flag
  std::string_view text;   // one line for the help
  bool required = false;   // shown without brackets
  bool repeatable = false;
};

// A command: its name, what follows the name, one line on what it does, and
// every option its parser accepts. The usage texts are made from this
// table, and the parser refuses to read an option the table does not list.
class ProgramWorkers;

struct CommandSpec {
  std::string_view name;
  std::string_view operands;  // "HAND", "FILE.jsonl", "[HAND...]"
  std::string_view summary;
  std::vector<OptionSpec> options;
  int (*run)(std::vector<std::string>, ProgramWorkers&) = nullptr;
  std::string_view notes = {};  // more lines for the command's own help
};

// The arguments after the command name, consumed front to back.
class Arguments {
 public:
  // Every Flag and Value name must be one of `command`'s options, and Rest
  // checks that each of them was asked for: the table and the parser cannot
  // drift apart unnoticed (a mismatch stops the program, as a fault of the
  // program, before any work is done).
  Arguments(std::vector<std::string> args, const CommandSpec& command) : args_(std::move(args)), command_(&command) {}

  // Removes "--name" when present.
  bool Flag(std::string_view name);
  // Removes "--name VALUE" (or "--name=VALUE") and returns VALUE; sets an
  // error when the value is missing.
  std::optional<std::string> Value(std::string_view name);
  // Every value of a repeatable option, in order.
  std::vector<std::string> Values(std::string_view name);
  // What is left; an unknown "--option" among it is an error.
  std::vector<std::string> Rest();

  const std::string& error() const { return error_; }
  bool failed() const { return !error_.empty(); }

 private:
  // The table's entry for `name`; stops the program when there is none or
  // when it is read as the wrong kind (a flag as a value, or the reverse).
  const OptionSpec& Declared(std::string_view name, bool takesValue);

  std::vector<std::string> args_;
  const CommandSpec* command_;
  std::vector<std::string_view> asked_;
  std::string error_;
};

// "usage: velmora NAME OPERANDS [--option VALUE] ...", wrapped under itself
// unless `oneLine` (an error is one line).
std::string UsageLine(const CommandSpec& command, bool oneLine = false);

// One line on stderr, prefixed with the program's name.
void PrintError(std::string_view message);
// The command's usage on stderr as one line, and where its options are explained.
void PrintUsageError(const CommandSpec& command);

// Parses a whole number within [low, high]; nullopt when it is not one.
std::optional<long long> ParseInteger(std::string_view text, long long low, long long high);

// The value of --seed, or the clock in whole seconds without one. Prints the
// error line and returns false when the value is not a whole number.
bool SeedOption(const std::optional<std::string>& text, uint64_t& seed);

// The value of --shard, "I/N" with 1 <= I <= N; 1/1 (the whole run) without
// one. Prints the error line and returns false when the value is not that.
bool ShardOption(const std::optional<std::string>& text, int& index, int& count);

// Loads the tables from an explicit path, or from the working directory.
// Prints the error line on failure.
bool LoadTablesOrReport(HandShapeTables& tables, const std::optional<std::string>& path);

// Prints one JSON object as one line on standard output. Keys keep the
// order they were added in; text that is not valid UTF-8 (a hand as typed)
// is printed with replacement characters rather than refused.
void PrintJson(const nlohmann::ordered_json& object);

// A figure rounded to `decimals` places, so that the JSON shows what the
// text output shows (the library prints the shortest exact form).
double Rounded(double value, int decimals);

}  // namespace velmora::cli
