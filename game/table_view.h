// The operations through which the game's logic drives the table on screen.
//
// The logic never touches a control: the game window implements this
// interface, and tests use RecordingTableView. Every operation is called on
// the main thread and reads what it shows from the GameState the
// implementation was given.
//
// What the table shows about the hand (seats, markers, result, scoreboard,
// rule controls, voices) comes from the event stream through
// TableViewListener (table_view_listener.h). The claim buttons, the
// suggestion line and Start answer the user's question and are called by
// the flow that asks it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/suggestion_advice.h"

namespace velmora {

// The five claim buttons, as a bit set for ShowClaimButtons.
enum ClaimButton : uint32_t {
  kChowButton = 1,   // 吃, control 1001
  kPungButton = 2,   // 碰, control 1002
  kKongButton = 4,   // 杠, control 1003
  kWinButton = 8,    // 胡, control 1004
  kPassButton = 16,  // the cross, control 1005
};
using ClaimButtonSet = uint32_t;

class TableView {
 public:
  virtual ~TableView() = default;

  // Every slot picture of the seat matches its SeatRecord now.
  virtual void ShowSeat(int seat) = 0;
  // ShowSeat, then every window message already waiting is dispatched before
  // returning, so the change is painted and clicks already made are handled
  // before play goes on.
  virtual void RedrawSeat(int seat) = 0;
  // The marker of currentSeat highlighted, the other three plain.
  virtual void ShowWindMarkers() = 0;
  // outcome: the winning seat 0..3, or kExhaustiveDraw. Shows the result
  // title and score text, reveals an engine winner's hand, refreshes the
  // markers and the scoreboard and enables Start.
  virtual void ShowHandResult(int outcome) = 0;
  virtual void HideHandResult() = 0;
  // Match totals, hand heading, dealer, statistics and rank title.
  virtual void ShowScoreboard() = 0;
  // Exactly the given buttons shown, the others hidden.
  virtual void ShowClaimButtons(ClaimButtonSet buttons) = 0;
  virtual void HideClaimButtons() = 0;
  virtual void SetStartEnabled(bool enabled) = 0;
  // All rule check boxes, radios and their labels together.
  virtual void SetRuleControlsEnabled(bool enabled) = 0;
  // The suggestion line is given this text (UTF-8).
  virtual void SetSuggestionText(std::u8string_view text) = 0;
  virtual void ResetSuggestionLine() = 0;
  // What the suggestion found (suggestion.h). A view that words no more
  // than the tile shows "推荐打出" and its name on the suggestion line for a
  // discard, and nothing else; the window words the reasons too.
  virtual void ShowAdvice(const Advice& advice) {
    if (advice.kind != AdviceKind::Discard) return;
    std::u8string text = u8"推荐打出";
    text += TileName(advice.discard.tile);
    SetSuggestionText(text);
  }
  // Returns when the voice has finished: voices never overlap, and their
  // length sets the engine seats' pace.
  virtual void PlayVoice(int voiceId) = 0;
};

}  // namespace velmora
