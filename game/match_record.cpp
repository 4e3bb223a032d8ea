/*
 * Turns one finished hand into the bytes appended to the statistics file, and tells from a length
 * alone where whole records end. HandRecordStart gives the offset at which those bytes belong. The
 * lengths EndsOnWholeRecord accepts are the ones WholeRecordPrefix rounds down to, so the two must
 * change together.
 */
#include "game/match_record.h"

namespace velmora {

void PutInt32LittleEndian(uint8_t* out, int32_t value) {
  // Shifting unsigned bits stores a negative value as its two's complement whatever the host's
  // byte order: -2 becomes FE FF FF FF.
  const uint32_t bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(bits >> (8 * i));
}

int32_t GetInt32LittleEndian(const uint8_t* in) {
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= uint32_t(in[i]) << (8 * i);
  return static_cast<int32_t>(bits);
}

int HandRecordStart(int handNumber) {
  // Hand 1 starts at 0 because its bytes include the rule word; hand 2 starts at 4 + 16 = 20.
  return handNumber == 1 ? 0 : kRuleWordBytes + (handNumber - 1) * kHandRecordBytes;
}

std::vector<uint8_t> HandRecordBytes(int handNumber, RuleWord rules, const SeatScores& handDeltas,
                                     const SeatScores& placements) {
  std::vector<int32_t> values;
  if (handNumber == 1) values.push_back(rules);
  values.insert(values.end(), handDeltas.begin(), handDeltas.end());
  if (handNumber == kHandsPerMatch) values.insert(values.end(), placements.begin(), placements.end());

  std::vector<uint8_t> bytes(4 * values.size());
  for (size_t i = 0; i < values.size(); ++i) PutInt32LittleEndian(&bytes[4 * i], values[i]);
  return bytes;
}

bool EndsOnWholeRecord(int64_t fileLength) {
  if (fileLength < 0) return false;
  const int64_t tail = fileLength % kMatchRecordBytes;
  if (tail == 0) return true;
  const int64_t hands = (tail - kRuleWordBytes) / kHandRecordBytes;
  // An unfinished match holds 1..7 hands; a 132-byte tail (eight hands, no
  // placements) is a match whose closing write was torn.
  return tail >= kRuleWordBytes + kHandRecordBytes &&
         (tail - kRuleWordBytes) % kHandRecordBytes == 0 && hands < kHandsPerMatch;
}

int64_t WholeRecordPrefix(int64_t fileLength) {
  if (fileLength <= 0) return 0;
  const int64_t matches = fileLength / kMatchRecordBytes;
  const int64_t tail = fileLength % kMatchRecordBytes;
  int64_t hands = 0;
  if (tail >= kRuleWordBytes) hands = (tail - kRuleWordBytes) / kHandRecordBytes;
  // A tail of 140 bytes gives (140 - 4) / 16 = 8 hands but lacks whole placements, so hand 8 goes
  // too and 116 bytes are kept.
  if (hands >= kHandsPerMatch) hands = kHandsPerMatch - 1;
  // A rule word without a whole hand is dropped: length 160 leaves a tail of 12, and 148 is kept.
  const int64_t kept = hands == 0 ? 0 : kRuleWordBytes + hands * kHandRecordBytes;
  return matches * kMatchRecordBytes + kept;
}

}  // namespace velmora
