/*
 * Turns a command's argument list into checked values and gives usage, error and JSON output one
 * form. A command's parser first pulls its flags and values out of Arguments, each read erasing
 * what it matched, and then calls Rest, which sees only what no read claimed. So Rest has to come
 * last, after a read of every option in the table. Bad input from the user is kept in error_,
 * where the first message wins, for the caller to check afterwards; a mismatch between parser and
 * table aborts instead. The option helpers work on text already pulled out and print their own
 * error line.
 */
#include "command_line.h"

#include "engine/quoted_input.h"
#include "engine/random.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace velmora::cli {

const OptionSpec& Arguments::Declared(std::string_view name, bool takesValue) {
  for (const OptionSpec& option : command_->options) {
    if (option.name != name) continue;
    // An empty value name marks a flag, so equality here means a flag read as a value or the
    // reverse; it leaves the loop for the same abort as an unlisted name.
    if (option.value.empty() == takesValue) break;
    // Only a view is kept, so the name passed in must stay alive until Rest has compared it, as a
    // string literal does.
    asked_.push_back(name);
    return option;
  }
  std::fprintf(stderr, "velmora: internal error: %.*s reads %.*s as a %s, which its option table does not list\n",
               static_cast<int>(command_->name.size()), command_->name.data(), static_cast<int>(name.size()),
               name.data(), takesValue ? "value" : "flag");
  std::abort();
}

bool Arguments::Flag(std::string_view name) {
  Declared(name, false);
  for (auto it = args_.begin(); it != args_.end(); ++it) {
    if (*it == name) {
      args_.erase(it);
      return true;
    }
  }
  return false;
}

std::optional<std::string> Arguments::Value(std::string_view name) {
  std::vector<std::string> all = Values(name);
  // The last value is still returned after a repeat; it is the recorded error that tells the
  // caller to stop.
  if (all.size() > 1 && error_.empty()) error_ = std::string(name) + " given more than once";
  if (all.empty()) return std::nullopt;
  return all.back();
}

std::vector<std::string> Arguments::Values(std::string_view name) {
  Declared(name, true);
  std::vector<std::string> values;
  std::string prefix = std::string(name) + "=";
  // The index moves only past arguments that are kept, since erasing shifts the next one into
  // place: with "--rows 50 x" the first pass removes two entries and x is then looked at, still at
  // index 0.
  for (size_t i = 0; i < args_.size();) {
    if (args_[i] == name) {
      if (i + 1 >= args_.size()) {
        if (error_.empty()) error_ = std::string(name) + " needs a value";
        args_.erase(args_.begin() + i);
        continue;
      }
      values.push_back(args_[i + 1]);
      args_.erase(args_.begin() + i, args_.begin() + i + 2);
    } else if (args_[i].rfind(prefix, 0) == 0) {
      // "--rows=" yields an empty string here, not the missing value error.
      values.push_back(args_[i].substr(prefix.size()));
      args_.erase(args_.begin() + i);
    } else {
      ++i;
    }
  }
  return values;
}

std::vector<std::string> Arguments::Rest() {
  // The reverse of the check in Declared: an option that help would show but no read asked for
  // stops the program, whatever the user typed.
  for (const OptionSpec& option : command_->options) {
    if (std::find(asked_.begin(), asked_.end(), option.name) != asked_.end()) continue;
    std::fprintf(stderr, "velmora: internal error: %.*s lists %.*s, which its parser never reads\n",
                 static_cast<int>(command_->name.size()), command_->name.data(), static_cast<int>(option.name.size()),
                 option.name.data());
    std::abort();
  }
  for (const std::string& arg : args_) {
    // A bare "--" and words with a single dash pass as operands.
    if (arg.size() > 2 && arg.rfind("--", 0) == 0 && error_.empty())
      error_ = "unknown option " + QuotedInput(arg) + " (velmora help " + std::string(command_->name) +
               " lists the options)";
  }
  return args_;
}

std::string UsageLine(const CommandSpec& command, bool oneLine) {
  std::string line = "usage: velmora " + std::string(command.name);
  // The column of the first word after the command name: 20 for "usage: velmora quiz", which is 19
  // long. A wrapped line is padded with 19 spaces and add's own space brings its first word to the
  // same column.
  const size_t indent = line.size() + 1;
  size_t lineStart = 0;
  auto add = [&](const std::string& word) {
    // The last test keeps a word that would be first on its line from wrapping, so one too long
    // for 96 columns overruns rather than leaving a blank line.
    if (!oneLine && line.size() - lineStart + 1 + word.size() > 96 && line.size() - lineStart > indent) {
      line += "\n" + std::string(indent - 1, ' ');
      lineStart = line.size() - (indent - 1);
    }
    line += " " + word;
  };
  if (!command.operands.empty()) add(std::string(command.operands));
  // What must be given first, then what may be.
  std::vector<const OptionSpec*> options;
  for (const OptionSpec& option : command.options)
    if (option.required) options.push_back(&option);
  for (const OptionSpec& option : command.options)
    if (!option.required) options.push_back(&option);
  for (const OptionSpec* given : options) {
    const OptionSpec& option = *given;
    std::string word(option.name);
    if (!option.value.empty()) word += " " + std::string(option.value);
    if (!option.required) word = "[" + word + "]";
    add(word);
    if (option.repeatable) add("[" + std::string(option.name) + " " + std::string(option.value) + "]");
  }
  return line;
}

void PrintError(std::string_view message) {
  // Escaped once more here: whatever a message quotes, it stays one line.
  const std::string line = OneLine(message);
  std::fprintf(stderr, "velmora: %s\n", line.c_str());
}

void PrintUsageError(const CommandSpec& command) {
  const std::string usage = UsageLine(command, true);
  std::fprintf(stderr, "velmora: %s (velmora help %.*s explains each option)\n", usage.c_str(),
               static_cast<int>(command.name.size()), command.name.data());
}

std::optional<long long> ParseInteger(std::string_view text, long long low, long long high) {
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12x" gives 12 with an end short of
  // the text and is refused. Empty text, a leading space or plus sign, and overflow are refused
  // too.
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

bool SeedOption(const std::optional<std::string>& text, uint64_t& seed) {
  if (!text) {
    seed = Random::ClockSeed();
    return true;
  }
  // The upper bound is that of the signed type, so the cast below cannot change the value.
  auto value = ParseInteger(*text, 0, INT64_MAX);
  if (!value) {
    PrintError("--seed takes a whole number, not " + QuotedInput(*text));
    return false;
  }
  seed = static_cast<uint64_t>(*value);
  return true;
}

bool ShardOption(const std::optional<std::string>& text, int& index, int& count) {
  // Set before any check, so a refused text leaves 1/1 behind; callers must go by the return
  // value.
  index = count = 1;
  if (!text) return true;
  const std::string_view whole = *text;
  const size_t slash = whole.find('/');
  std::optional<long long> i, n;
  if (slash != std::string_view::npos) {
    i = ParseInteger(whole.substr(0, slash), 1, 1000000);
    n = ParseInteger(whole.substr(slash + 1), 1, 1000000);
  }
  // Text without a slash leaves both numbers empty and lands here as well; "3/2" parses but fails
  // because 3 > 2.
  if (!i || !n || *i > *n) {
    PrintError("--shard takes I/N with 1 <= I <= N, not \"" + *text + "\"");
    return false;
  }
  index = static_cast<int>(*i);
  count = static_cast<int>(*n);
  return true;
}

bool LoadTablesOrReport(HandShapeTables& tables, const std::optional<std::string>& path) {
  LoadResult result = path ? LoadHandShapeTablesFile(tables, *path) : LoadHandShapeTables(tables);
  if (!result.ok) PrintError(result.message);
  return result.ok;
}

void PrintJson(const nlohmann::ordered_json& object) {
  const std::string line = object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  std::printf("%s\n", line.c_str());
}

double Rounded(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  const double scale = std::pow(10.0, decimals);
  // Halves go away from zero: 1.23456 to 3 places becomes 1234.56, then 1235, then 1.235.
  return std::round(value * scale) / scale;
}

}  // namespace velmora::cli
