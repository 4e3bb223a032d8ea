// Which records of a statistics file the game could have written.
//
// The file is trusted only as far as its records make sense: a power cut
// can leave a zero-filled tail, and a damaged or foreign file holds any
// values. Reading such values as they are would count impossible matches,
// show a top rank title or overflow the totals the game adds to during play,
// so a reader stops at the first record that no game could have written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// The largest change of one seat's score in one hand: a dealer's self-draw
// with dealer doubling pays 6 x the multiplier, and the multiplier is at most
// 8 (flush) x 2 (all pungs).
inline constexpr int32_t kLargestHandScoreChange = 6 * 16;

// Known wild codes (0..2) and group rules (0..2); no other bit is used.
bool IsValidRuleWord(int32_t word);
// Four changes that sum to zero, none beyond kLargestHandScoreChange.
bool IsValidHandRecord(const uint8_t* hand);
// Four placements, each a multiple of 500 from 1000 to 4000, that sum to
// 10,000 (the places 1 to 4, ties sharing their mean).
bool IsValidPlacements(const uint8_t* placements);

struct RecordCheck {
  int64_t validBytes = 0;  // the longest prefix of whole, valid records
  bool invalidRecord = false;  // a whole record that is not valid stops it
  std::string problem;     // what is wrong with that record, one phrase
};

// Walks the whole records of `bytes` (as WholeRecordPrefix counts them) and
// stops at the first match record holding an invalid value; an unfinished
// last match is checked as far as it goes. A torn tail is not an invalid
// record: it only ends the whole records.
RecordCheck CheckRecords(const std::vector<uint8_t>& bytes);

}  // namespace velmora
