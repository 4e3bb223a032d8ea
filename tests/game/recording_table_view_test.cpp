/*
 * Drives a recording view through the table interface and compares its log with the full expected
 * list, then checks the numeric ids of spoken tiles and claims. Each call becomes one line of
 * text, kept in call order until the log is cleared, so the log has to be checked before that. A
 * hook on the same view also hears the redraws. The voice checks use no view.
 */
#include <gtest/gtest.h>

#include "game/hand_outcome.h"
#include "game/seats.h"
#include "game/voice_ids.h"
#include "tests/support/recording_table_view.h"

namespace velmora {
namespace {

TEST(RecordingTableView, RecordsEveryCallWithItsArguments) {
  RecordingTableView view;
  TableView& table = view;  // the logic only ever sees the interface
  std::vector<int> redrawn;
  view.SetRedrawHook([&](int seat) { redrawn.push_back(seat); });

  table.HideHandResult();
  table.ShowSeat(0);
  table.ShowWindMarkers();
  table.SetRuleControlsEnabled(false);
  table.ShowScoreboard();
  table.SetStartEnabled(false);
  table.RedrawSeat(2);
  table.PlayVoice(TileVoice(kWestSeat, kGreenDragon));
  table.ShowClaimButtons(kPungButton | kKongButton | kPassButton);
  table.HideClaimButtons();
  table.SetSuggestionText(u8"建议打 五饼");
  table.ResetSuggestionLine();
  table.ShowHandResult(kExhaustiveDraw);

  const std::vector<std::string> expected = {
      "HideHandResult()",
      "ShowSeat(0)",
      "ShowWindMarkers()",
      "SetRuleControlsEnabled(false)",
      "ShowScoreboard()",
      "SetStartEnabled(false)",
      "RedrawSeat(2)",
      "PlayVoice(503)",
      "ShowClaimButtons(pung|kong|pass)",
      "HideClaimButtons()",
      "SetSuggestionText(建议打 五饼)",
      "ResetSuggestionLine()",
      "ShowHandResult(5)",
  };
  EXPECT_EQ(view.Calls(), expected);
  EXPECT_EQ(redrawn, std::vector<int>{2});
  // A mask of 0 still gives a word, and set buttons are joined with a bar.
  EXPECT_EQ(ClaimButtonNames(0), "none");
  EXPECT_EQ(ClaimButtonNames(kChowButton | kWinButton), "chow|win");

  view.Clear();
  EXPECT_TRUE(view.Calls().empty());
}

// Ids rise by three per tile kind and by one per seat: South's kinds 1 and 9 are 445 and 469, 8 *
// 3 apart, and North's kind 1 is 447.
TEST(VoiceIds, EachEngineSeatHasItsOwnVoices) {
  EXPECT_EQ(TileVoice(kSouthSeat, 1), 445);
  EXPECT_EQ(TileVoice(kNorthSeat, 1), 447);
  EXPECT_EQ(TileVoice(kSouthSeat, kRedDragon), 472);
  EXPECT_EQ(TileVoice(kWestSeat, kGreenDragon), 503);
  EXPECT_EQ(TileVoice(kSouthSeat, kWhiteDragon), 532);
  EXPECT_EQ(TileVoice(kSouthSeat, 9), 469);
  EXPECT_EQ(TileVoice(kNorthSeat, kNorthWind), 546);
  // Rows are seats 1 to 3, columns chow, pung, kong and win; seat 0 is not checked.
  const int claims[3][4] = {{547, 550, 553, 556}, {548, 551, 554, 557}, {549, 552, 555, 558}};
  for (int seat = 1; seat <= 3; ++seat) {
    EXPECT_EQ(ChowVoice(seat), claims[seat - 1][0]);
    EXPECT_EQ(PungVoice(seat), claims[seat - 1][1]);
    EXPECT_EQ(KongVoice(seat), claims[seat - 1][2]);
    EXPECT_EQ(WinVoice(seat), claims[seat - 1][3]);
  }
}

}  // namespace
}  // namespace velmora
