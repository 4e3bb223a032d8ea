// libFuzzer harness for the hand-log reader: any bytes read as a log one
// event at a time, replayed with the game's rules and walked for a seat's
// review decisions (without judging them). It must never crash, recurse
// without bound or take memory out of proportion to its input, and every
// refusal must be one short line: a failed check aborts, so the fuzzer
// keeps the input that broke it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/table_generator.h"
#include "records/hand_replay.h"
#include "records/hand_review.h"
#include "records/mjai_log.h"

namespace {

using namespace velmora;
using namespace velmora::records;

const HandShapeTables& Tables() {
  static const HandShapeTables tables = [] {
    HandShapeTables generated;
    GenerateHandShapeTables(generated);
    return generated;
  }();
  return tables;
}

// An error is printed as one line quoting at most an excerpt.
void CheckMessage(const std::string& message) {
  if (message.empty() || message.size() > 400 || message.find('\n') != std::string::npos) {
    std::fprintf(stderr, "bad message (%zu bytes): %.400s\n", message.size(), message.c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  MjaiLogReader reader(in);
  std::vector<LoggedEvent> events;
  for (LoggedEvent event; reader.Next(event);) events.push_back(event);
  if (reader.failed()) {
    CheckMessage(reader.error());
    if (reader.line() < 1) std::abort();
  }

  const ReplayResult replay = ReplayLog(events, Tables());
  if (!replay.ok) CheckMessage(replay.reason);
  for (const ReplayedHand& hand : replay.hands)
    if (hand.handNumber < 1 || hand.handNumber > kHandsPerMatch) std::abort();

  ReviewOptions options;
  options.seat = static_cast<int>(size % kSeatCount);
  const ReviewCheck check = CheckReview(EventsOf(events), Tables(), options);
  if (!check.ok) CheckMessage(check.reason);
  // The review refuses what the replay refuses, at the same line (a log the
  // replay accepts may still end inside a hand, which the review allows).
  if (!check.ok && (replay.ok || check.line != replay.line)) std::abort();
  return 0;
}
