// The byte layout of the statistics file.
//
// All values are signed 32-bit little-endian integers, one after another.
// Each match is one MatchRecord of 148 bytes:
//   offset   0: RuleWord of the match
//   offset   4: 8 HandRecords of 16 bytes, hand 1 first; a HandRecord is the
//               four seats' score changes of that hand, East first
//   offset 132: the four seats' PlacementValues, East first
// The file is a run of complete records, optionally followed by the one
// unfinished match: its RuleWord and h = 1..7 HandRecords (4 + 16h bytes).
#pragma once

#include <cstdint>
#include <vector>

#include "game/game_state.h"
#include "game/rule_word.h"

namespace velmora {

inline constexpr int kRuleWordBytes = 4;
inline constexpr int kHandRecordBytes = 16;
inline constexpr int kPlacementBytes = 16;
inline constexpr int kMatchRecordBytes =
    kRuleWordBytes + kHandsPerMatch * kHandRecordBytes + kPlacementBytes;  // 148
inline constexpr int kPlacementOffset = kRuleWordBytes + kHandsPerMatch * kHandRecordBytes;

void PutInt32LittleEndian(uint8_t* out, int32_t value);
int32_t GetInt32LittleEndian(const uint8_t* in);

// Where, within its match record, the bytes of hand h (1..8) begin: a hand
// can only be appended to a file whose length modulo 148 is this.
int HandRecordStart(int handNumber);

// The bytes finishing hand h adds to the file, in one piece so that they can
// reach the file in one write: the RuleWord before hand 1, the HandRecord,
// and after hand 8 the placements.
std::vector<uint8_t> HandRecordBytes(int handNumber, RuleWord rules, const SeatScores& handDeltas,
                                     const SeatScores& placements);

// True when a file of this length ends on a whole record: complete matches,
// then nothing or an unfinished match of 1..7 whole hands.
bool EndsOnWholeRecord(int64_t fileLength);

// The longest length not above fileLength that ends on a whole record: what
// is left when a torn last write is cut off.
int64_t WholeRecordPrefix(int64_t fileLength);

}  // namespace velmora
