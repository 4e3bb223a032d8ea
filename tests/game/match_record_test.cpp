/*
 * Pins the byte layout of the match records and the placement values stored in them. A match is
 * one rule word, eight hands of four deltas and four placements, written hand by hand: hand 1
 * brings the rule word along and hand 8 the placements. The length checks follow from that layout,
 * since a file is whole only where one of those writes ends.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/match_record.h"
#include "game/placement.h"
#include "tests/game/temp_folder.h"

namespace velmora {
namespace {

using testing::LittleEndianBytes;

TEST(MatchRecord, IntegersAreFourLittleEndianBytes) {
  for (int32_t value : {0, 1, -1, -2, 0x12345678, INT32_MIN, INT32_MAX}) {
    uint8_t bytes[4];
    PutInt32LittleEndian(bytes, value);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 4), LittleEndianBytes({value})) << value;
    EXPECT_EQ(GetInt32LittleEndian(bytes), value);
  }
  // The loop above relies on a helper and a round trip; these literal bytes fix the order
  // independently of both.
  const uint8_t minusTwo[4] = {0xFE, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(GetInt32LittleEndian(minusTwo), -2);
}

TEST(MatchRecord, EachHandAddsItsBytesAtItsOffset) {
  const SeatScores deltas{6, -2, -2, -2};
  const SeatScores placements{1000, 2500, 2500, 4000};
  EXPECT_EQ(HandRecordBytes(1, 0x1F0, deltas, placements), LittleEndianBytes({0x1F0, 6, -2, -2, -2}));
  EXPECT_EQ(HandRecordBytes(5, 0x1F0, deltas, placements), LittleEndianBytes({6, -2, -2, -2}));
  // Hand 8 takes 32 bytes, so from its start at 116 it ends exactly at 148, the match size.
  EXPECT_EQ(HandRecordBytes(8, 0x1F0, deltas, placements),
            LittleEndianBytes({6, -2, -2, -2, 1000, 2500, 2500, 4000}));
  EXPECT_EQ(kMatchRecordBytes, 148);
  EXPECT_EQ(kPlacementOffset, 132);
  const int starts[] = {0, 20, 36, 52, 68, 84, 100, 116};
  for (int hand = 1; hand <= 8; ++hand) EXPECT_EQ(HandRecordStart(hand), starts[hand - 1]) << hand;
}

TEST(MatchRecord, TornLengthsAreCutBackToTheLastWholeRecord) {
  struct Case {
    int64_t length;
    bool whole;
    int64_t prefix;
  };
  // Whole lengths within a match are 4 + 16 × hands for one to seven hands, then 148. So 296 + 60
  // is two matches, three hands (52) and 8 bytes of hand 4, and falls back to 296 + 52.
  const Case cases[] = {
      {0, true, 0},        // empty file
      {2, false, 0},       // half an integer
      {4, false, 0},       // a RuleWord without its hand
      {19, false, 0},      // hand 1 torn
      {20, true, 20},      // one hand
      {23, false, 20},     // hand 2 torn within its first integer
      {116, true, 116},    // seven hands
      {130, false, 116},   // hand 8 torn
      {132, false, 116},   // eight hands without placements: closing write torn
      {147, false, 116},   // placements torn
      {148, true, 148},    // one match
      {148 + 1, false, 148},
      {148 + 52, true, 148 + 52},
      {296 + 60, false, 296 + 52},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EndsOnWholeRecord(c.length), c.whole) << c.length;
    EXPECT_EQ(WholeRecordPrefix(c.length), c.prefix) << c.length;
  }
}

TEST(Placement, TiesShareTheMeanOfTheirPlaces) {
  struct Case {
    SeatScores totals;
    SeatScores placements;
  };
  // Tied seats share the average of the places they fill, times 1000: three seats at -2 fill
  // places 2, 3 and 4 and get 3000 each. Each row sums to 10000.
  const Case cases[] = {
      {{5, 5, -2, -8}, {1500, 1500, 3000, 4000}},
      {{-3, 6, 0, -3}, {3500, 1000, 2000, 3500}},
      {{6, -2, -2, -2}, {1000, 3000, 3000, 3000}},
      {{1, 1, 1, -3}, {2000, 2000, 2000, 4000}},
      {{0, 0, 0, 0}, {2500, 2500, 2500, 2500}},
      {{-9, 2, 4, 3}, {4000, 3000, 1000, 2000}},
      {{2, -4, 2, 0}, {1500, 4000, 1500, 3000}},
  };
  for (const Case& c : cases) {
    SeatScores result = PlacementValues(c.totals);
    EXPECT_EQ(result, c.placements) << c.totals[0] << " " << c.totals[1] << " " << c.totals[2] << " "
                                    << c.totals[3];
  }
}

}  // namespace
}  // namespace velmora
