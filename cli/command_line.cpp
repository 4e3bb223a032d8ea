/*
 * Reads command arguments and gives the commands their shared error, number, seed, table and JSON
 * helpers. Arguments works by removal: Flag and Values erase what they match from args_, so a
 * command asks for its options first and calls Rest last to get, and check, what remains. Errors
 * collect silently in error_, where the first one is kept, until the caller tests failed() and
 * prints it.
 */
#include "command_line.h"

#include "cli/quoted_input.h"
#include "engine/random.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace velmora::cli {

// Removes one occurrence: with "--json --json" the second stays behind and Rest reports it as
// unknown.
bool Arguments::Flag(std::string_view name) {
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
  if (all.size() > 1 && error_.empty()) error_ = std::string(name) + " given more than once";
  if (all.empty()) return std::nullopt;
  return all.back();
}

std::vector<std::string> Arguments::Values(std::string_view name) {
  std::vector<std::string> values;
  std::string prefix = std::string(name) + "=";
  // The index moves on only when nothing was erased, since an erase slides the next argument into
  // place i.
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
      // "--seed=" yields an empty string, which counts as a value given.
      values.push_back(args_[i].substr(prefix.size()));
      args_.erase(args_.begin() + i);
    } else {
      ++i;
    }
  }
  return values;
}

std::vector<std::string> Arguments::Rest() {
  for (const std::string& arg : args_) {
    // The length test lets a bare "--" through as an ordinary argument.
    if (arg.size() > 2 && arg.rfind("--", 0) == 0 && error_.empty()) error_ = "unknown option " + QuotedInput(arg);
  }
  return args_;
}

void PrintError(std::string_view message) {
  // Escaped once more here: whatever a message quotes, it stays one line.
  const std::string line = OneLine(message);
  std::fprintf(stderr, "velmora: %s\n", line.c_str());
}

std::optional<long long> ParseInteger(std::string_view text, long long low, long long high) {
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses "12x", which from_chars would accept as 12; a number too large for long
  // long arrives as an error.
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

bool SeedOption(const std::optional<std::string>& text, uint64_t& seed) {
  if (!text) {
    seed = Random::ClockSeed();
    return true;
  }
  auto value = ParseInteger(*text, 0, INT64_MAX);
  if (!value) {
    PrintError("--seed takes a whole number, not " + QuotedInput(*text));
    return false;
  }
  seed = static_cast<uint64_t>(*value);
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
  // For 2.34567 and 2 decimals: 234.567 rounds to 235, giving 2.35.
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

}  // namespace velmora::cli
