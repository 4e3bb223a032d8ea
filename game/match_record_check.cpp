/*
 * Decides how much of a statistics file can be used by testing its values as well as its length.
 * CheckRecords walks the whole records one match at a time and passes the rule word, the hands
 * and, for a finished match, the placements to the validators. The first failure ends the walk.
 */
#include "game/match_record_check.h"

#include <algorithm>

#include "game/match_record.h"

namespace velmora {

bool IsValidRuleWord(int32_t word) {
  // A negative word must go first: its shifted missingGroup would be negative and pass the test
  // for at most 2.
  if (word < 0) return false;
  const int32_t wildCode = word & 0xF;
  const int32_t missingGroup = word >> 9;
  return wildCode <= 2 && missingGroup <= 2;
}

bool IsValidHandRecord(const uint8_t* hand) {
  int64_t sum = 0;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const int32_t delta = GetInt32LittleEndian(hand + 4 * seat);
    if (delta > kLargestHandScoreChange || delta < -kLargestHandScoreChange) return false;
    sum += delta;
  }
  return sum == 0;
}

bool IsValidPlacements(const uint8_t* placements) {
  int64_t sum = 0;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const int32_t value = GetInt32LittleEndian(placements + 4 * seat);
    // The lower bound is what refuses a zero-filled finished match, whose rule word and hands pass
    // as zeros.
    if (value < 1000 || value > 4000 || value % 500 != 0) return false;
    sum += value;
  }
  return sum == 10000;
}

RecordCheck CheckRecords(const std::vector<uint8_t>& bytes) {
  RecordCheck check;
  // Cutting to whole records first keeps the reads below inside the buffer.
  const int64_t whole = WholeRecordPrefix(static_cast<int64_t>(bytes.size()));
  for (int64_t at = 0; at < whole; at += kMatchRecordBytes) {
    const uint8_t* record = bytes.data() + at;
    const int64_t available = std::min<int64_t>(kMatchRecordBytes, whole - at);
    const bool finished = available == kMatchRecordBytes;
    const int hands =
        finished ? kHandsPerMatch : static_cast<int>((available - kRuleWordBytes) / kHandRecordBytes);
    // Returns check with validBytes still at the end of the previous match: a bad hand 3 in the
    // second match leaves 148, so hands 1 and 2 of that match are given up too.
    auto stop = [&](std::string problem) {
      check.invalidRecord = true;
      check.problem = std::move(problem);
      return check;
    };
    if (!IsValidRuleWord(GetInt32LittleEndian(record)))
      return stop("an unknown rule word " + std::to_string(GetInt32LittleEndian(record)));
    for (int h = 0; h < hands; ++h)
      if (!IsValidHandRecord(record + kRuleWordBytes + h * kHandRecordBytes))
        return stop("impossible score changes in hand " + std::to_string(h + 1));
    if (finished && !IsValidPlacements(record + kPlacementOffset)) return stop("impossible placements");
    check.validBytes = at + available;
  }
  return check;
}

}  // namespace velmora
