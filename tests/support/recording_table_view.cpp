/*
 * Turns each view operation into a line of text, its name with the argument in parentheses, and
 * appends it through Record, so the log keeps call order. Numbers, flags and button sets become
 * text first. Only RedrawSeat can run further code, through the hook a test sets.
 */
#include "tests/support/recording_table_view.h"

namespace velmora {

namespace {

std::string Call(const char* name, const std::string& argument = "") {
  return std::string(name) + "(" + argument + ")";
}

std::string Flag(bool on) { return on ? "true" : "false"; }

}  // namespace

// Tests the bits in table order: kPassButton | kPungButton gives "pung|pass". Bits outside the
// table are dropped, so a set of only those reads "none".
std::string ClaimButtonNames(ClaimButtonSet buttons) {
  static constexpr struct {
    ClaimButton button;
    const char* name;
  } kNames[] = {{kChowButton, "chow"}, {kPungButton, "pung"}, {kKongButton, "kong"},
                {kWinButton, "win"},   {kPassButton, "pass"}};
  std::string names;
  for (const auto& entry : kNames)
    if (buttons & entry.button) names += (names.empty() ? "" : "|") + std::string(entry.name);
  return names.empty() ? "none" : names;
}

void RecordingTableView::ShowSeat(int seat) { Record(Call("ShowSeat", std::to_string(seat))); }

void RecordingTableView::RedrawSeat(int seat) {
  Record(Call("RedrawSeat", std::to_string(seat)));
  // Lines the hook causes land after this redraw's own. Calling an empty std::function would
  // throw, hence the test.
  if (redrawHook_) redrawHook_(seat);
}

void RecordingTableView::ShowWindMarkers() { Record(Call("ShowWindMarkers")); }
void RecordingTableView::ShowHandResult(int outcome) {
  Record(Call("ShowHandResult", std::to_string(outcome)));
}
void RecordingTableView::HideHandResult() { Record(Call("HideHandResult")); }
void RecordingTableView::ShowScoreboard() { Record(Call("ShowScoreboard")); }
void RecordingTableView::ShowClaimButtons(ClaimButtonSet buttons) {
  Record(Call("ShowClaimButtons", ClaimButtonNames(buttons)));
}
void RecordingTableView::HideClaimButtons() { Record(Call("HideClaimButtons")); }
void RecordingTableView::SetStartEnabled(bool enabled) { Record(Call("SetStartEnabled", Flag(enabled))); }
void RecordingTableView::SetRuleControlsEnabled(bool enabled) {
  Record(Call("SetRuleControlsEnabled", Flag(enabled)));
}
void RecordingTableView::SetSuggestionText(std::u8string_view text) {
  // The iterator pair copies the UTF-8 bytes unchanged, since std::string has no conversion from
  // char8_t text.
  Record(Call("SetSuggestionText", std::string(text.begin(), text.end())));
}
void RecordingTableView::ResetSuggestionLine() { Record(Call("ResetSuggestionLine")); }
void RecordingTableView::PlayVoice(int voiceId) { Record(Call("PlayVoice", std::to_string(voiceId))); }

}  // namespace velmora
