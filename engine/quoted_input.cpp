/*
 * Both functions pass their bytes through one escaper; the excerpt is chosen on raw input bytes
 * before escaping, so the quoted result can be longer than the limit.
 */
#include "engine/quoted_input.h"

#include <algorithm>
#include <cstdio>

namespace velmora {
namespace {

void AppendEscaped(std::string& out, unsigned char c, bool escapeNonAscii) {
  switch (c) {
    case '\n': out += "\\n"; return;
    case '\t': out += "\\t"; return;
    case '\r': out += "\\r"; return;
    default: break;
  }
  if (c < 0x20 || c == 0x7f || (escapeNonAscii && c >= 0x80)) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
    out += buffer;
    return;
  }
  out += static_cast<char>(c);
}

}  // namespace

std::string QuotedInput(std::string_view text, size_t focus) {
  size_t first = 0;
  size_t last = text.size();
  if (text.size() > kQuotedInputChars) {
    // Keep the focus in view, a little after the middle of the excerpt.
    const size_t half = kQuotedInputChars / 2;
    // The min keeps the excerpt full near the end: of 100 bytes, focus 50 shows 30 to 69, focus 95
    // shows 60 to 99.
    first = focus > half ? std::min(focus - half, text.size() - kQuotedInputChars) : 0;
    last = first + kQuotedInputChars;
  }
  std::string out = "\"";
  if (first > 0) out += "…";
  for (size_t i = first; i < last; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // Only the backslash is added here; AppendEscaped then writes the quote or backslash itself
    // unchanged.
    if (c == '"' || c == '\\') out += '\\';
    AppendEscaped(out, c, true);
  }
  if (last < text.size()) out += "…";
  return out + "\"";
}

std::string OneLine(std::string_view message) {
  std::string out;
  out.reserve(message.size());
  // Bytes from 0x80 up stay as they are, so UTF-8 text in a message, including QuotedInput's
  // ellipsis, survives.
  for (char c : message) AppendEscaped(out, static_cast<unsigned char>(c), false);
  return out;
}

}  // namespace velmora
