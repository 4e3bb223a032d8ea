// Reading a hand log line by line (MjaiLogReader, ReadMjaiLog), with the
// limits that keep a damaged log from filling memory, and the excerpts that
// keep a quoted value in an error message to one short line.
#include "records/mjai_log.h"

#include <algorithm>
#include <istream>
#include <string>

namespace velmora::records {

namespace {

using nlohmann::json;

// How deep `text` nests lists and objects, counted up to `limit` + 1 (the
// strings' brackets are text, not nesting).
int Nesting(std::string_view text, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) break;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// At most `limit` bytes of `text`, cut before a character (bytes 10xxxxxx
// continue one), with "..." when cut.
std::string Cut(std::string_view text, size_t limit) {
  if (text.size() <= limit) return std::string(text);
  size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "...";
}

}  // namespace

std::string QuotedExcerpt(std::string_view text, size_t limit) {
  // Invalid UTF-8 is replaced rather than refused.
  return json(Cut(text, limit)).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string MessageExcerpt(std::string_view text, size_t limit) {
  // The library's words are ASCII; what it quotes of the line may be any
  // byte, and is shown as '?' (a broken character, a terminal's control).
  std::string cut = Cut(text, limit);
  for (char& c : cut)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
  return cut;
}

LoggedEventSource EventsOf(const std::vector<LoggedEvent>& events) {
  return [&events, next = size_t{0}](LoggedEvent& event) mutable {
    if (next == events.size()) return false;
    event = events[next++];
    return true;
  };
}

bool MjaiLogReader::Fail(std::string error) {
  failed_ = true;
  error_ = std::move(error);
  return false;
}

MjaiLogReader::LineRead MjaiLogReader::ReadLine() {
  text_.clear();
  std::streambuf* buffer = in_.rdbuf();
  if (!buffer || !in_.good()) return in_.eof() && !in_.bad() ? LineRead::End : LineRead::Failed;
  try {
    for (;;) {
      const int c = buffer->sbumpc();
      if (c == std::char_traits<char>::eof()) {
        in_.setstate(std::ios::eofbit);
        return text_.empty() ? LineRead::End : LineRead::Line;
      }
      if (c == '\n') return LineRead::Line;
      if (text_.size() == kMaxLogLineBytes) return LineRead::TooLong;
      text_.push_back(static_cast<char>(c));
    }
  } catch (...) {
    // A file stream reports a failed read by throwing from its buffer.
    in_.setstate(std::ios::badbit);
    return LineRead::Failed;
  }
}

bool MjaiLogReader::Next(LoggedEvent& event) {
  while (!failed_) {
    const LineRead read = ReadLine();
    if (read == LineRead::End) return false;
    ++line_;
    if (read == LineRead::Failed) {
      readError_ = true;
      return Fail("the log could not be read on from here");
    }
    if (read == LineRead::TooLong)
      return Fail("longer than " + std::to_string(kMaxLogLineBytes) + " bytes, the most a line may hold");
    if (text_.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (Nesting(text_, kMaxLogNesting) > kMaxLogNesting)
      return Fail("lists or objects nested more than " + std::to_string(kMaxLogNesting) + " deep");
    json object;
    try {
      object = json::parse(text_);
    } catch (const json::parse_error& bad) {
      return Fail("not JSON (" + MessageExcerpt(bad.what()) + ")");
    } catch (const json::out_of_range& bad) {
      return Fail("a number out of range (" + MessageExcerpt(bad.what()) + ")");  // 1e400: beyond a double
    } catch (const std::exception& bad) {
      return Fail(MessageExcerpt(bad.what()));  // whatever else the library refuses while parsing
    }
    std::string error;
    std::optional<GameEvent> parsed = EventFromMjai(object, error);
    if (!parsed) return Fail(error);
    event.line = line_;
    event.event = *parsed;
    ++events_;
    return true;
  }
  return false;
}

MjaiLogReadResult ReadMjaiLog(std::istream& in) {
  MjaiLogReadResult result;
  MjaiLogReader reader(in);
  for (LoggedEvent event; reader.Next(event);) result.events.push_back(event);
  result.ok = !reader.failed();
  if (!result.ok) {
    result.line = reader.line();
    result.error = reader.error();
  }
  return result;
}

}  // namespace velmora::records
