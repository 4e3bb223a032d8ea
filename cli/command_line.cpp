#include "command_line.h"

#include "cli/quoted_input.h"
#include "engine/random.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace velmora::cli {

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

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
          out += buffer;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

}  // namespace velmora::cli
