// A TableView that shows nothing and waits for no voice: the table of
// headless play (self-play, the arena, the danger trainer's matches).
#pragma once

#include "game/table_view.h"

namespace velmora {

class SilentTableView : public TableView {
 public:
  void ShowSeat(int) override {}
  void RedrawSeat(int) override {}
  void ShowWindMarkers() override {}
  void ShowHandResult(int) override {}
  void HideHandResult() override {}
  void ShowScoreboard() override {}
  void ShowClaimButtons(ClaimButtonSet) override {}
  void HideClaimButtons() override {}
  void SetStartEnabled(bool) override {}
  void SetRuleControlsEnabled(bool) override {}
  void SetSuggestionText(std::u8string_view) override {}
  void ResetSuggestionLine() override {}
  void PlayVoice(int) override {}
};

}  // namespace velmora
