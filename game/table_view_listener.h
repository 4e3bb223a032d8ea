// The table on screen, driven by the event stream: each event becomes the
// TableView operations that show and sound it.
//
// The turn loop, the claims, the user's commands and scoring only emit
// events; this listener turns them into pictures and voices:
//   StartHand      the last result hidden, every seat and the wind markers
//                  shown, the rule controls locked, the scoreboard shown
//   Turn           the wind markers (the seat to move)
//   Draw, Discard  the seat redrawn; an engine discard names its tile
//   Chow, Pung,    the discarder and the claimant redrawn, the engine's
//   OpenKong       claim called (ShowClaim has the order)
//   own kongs      the user's hand redrawn; an engine seat's called, its
//                  hand shown by the replacement draw
//   Win, ExhaustiveDraw  the result
//   EndHand        the rule controls unlocked after the eighth hand, the
//                  scoreboard
//   WinCall        an engine winner's call
// The user's own actions are silent. What is about the user's question
// rather than the hand (the claim buttons, the suggestion line, Start)
// stays with the code that asks it.
//
// The view paints from the GameState, so the flow emits each event once the
// state shows it, with no question open: RedrawSeat dispatches the window's
// waiting messages, and a click handled there must find nothing to answer.
#pragma once

#include "game/events.h"
#include "game/table_view.h"

namespace velmora {

class TableViewListener {
 public:
  explicit TableViewListener(TableView& view) : view_(view) {}

  // Shows and sounds one event; given every event of the table, in order.
  void operator()(const GameEvent& event);

 private:
  void ShowClaim(const GameEvent& event);

  TableView& view_;
  // The next seat's call of its chow or pung, sounded with its discard.
  int deferredCall_ = 0;
};

}  // namespace velmora
