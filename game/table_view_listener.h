// The table on screen, driven by the event stream: each event becomes the
// TableView operations that show and sound it.
//
// The turn loop, the claims, the user's commands and scoring only emit
// events; this listener is what turns them into pictures and voices. The
// operations about the user's question rather than about the hand (the
// claim buttons, the suggestion line, Start) stay with the code that asks
// it.
//
// Voices: an engine seat names each tile it throws and calls each claim,
// kong and win; the user's own actions are silent.
#pragma once

#include "game/events.h"
#include "game/table_view.h"

namespace velmora {

class TableViewListener {
 public:
  explicit TableViewListener(TableView& view) : view_(view) {}

  // Shows and sounds one event; called with every event of the table, in
  // order (events run through it as the flow emits them).
  void operator()(const GameEvent& event);

 private:
  void ShowClaim(const GameEvent& event);

  TableView& view_;
  // The next seat's call of its chow or pung, sounded with its discard.
  int deferredCall_ = 0;
};

}  // namespace velmora
