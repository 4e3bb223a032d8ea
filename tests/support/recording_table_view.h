// A TableView that shows nothing and records every call, one readable line
// per call ("RedrawSeat(2)", "PlayVoice(503)", "ShowClaimButtons(pung|kong|pass)"),
// so that tests can check which operations the logic called, in which order.
// A test double: it lives with the tests (and the benchmarks that play a
// hand), not in the game library that the programs link.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/table_view.h"

namespace velmora {

class RecordingTableView : public TableView {
 public:
  void ShowSeat(int seat) override;
  void RedrawSeat(int seat) override;
  void ShowWindMarkers() override;
  void ShowHandResult(int outcome) override;
  void HideHandResult() override;
  void ShowScoreboard() override;
  void ShowClaimButtons(ClaimButtonSet buttons) override;
  void HideClaimButtons() override;
  void SetStartEnabled(bool enabled) override;
  void SetRuleControlsEnabled(bool enabled) override;
  void SetSuggestionText(std::u8string_view text) override;
  void ResetSuggestionLine() override;
  void PlayVoice(int voiceId) override;

  const std::vector<std::string>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }

  // Runs inside RedrawSeat after the call is recorded, where a real window
  // dispatches waiting messages: a test can make a click arrive mid-play.
  void SetRedrawHook(std::function<void(int seat)> hook) { redrawHook_ = std::move(hook); }

 private:
  void Record(std::string line) { calls_.push_back(std::move(line)); }

  std::vector<std::string> calls_;
  std::function<void(int)> redrawHook_;
};

// "chow|pung|kong|win|pass" for the set bits, in button order; "none" for none.
std::string ClaimButtonNames(ClaimButtonSet buttons);

}  // namespace velmora
