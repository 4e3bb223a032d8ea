// A hand log read back into the game's own state, event by event.
//
// The replay table applies each event with the rules of the table
// (game/table_rules.h), the same code that plays the game, so that what it
// holds before any event is what the table held at that moment (hands,
// melds, discard rows) and a log is refused for
// the reasons the game would refuse the move. What only a log can get wrong
// is checked here: the hands run in order (hand n+1 after hand n, until a
// start_game begins afresh) and the scores carry over: a hand starts with
// the totals the one before left (hand 1 with none), and end_kyoku and
// end_game report them. The review and the window's replay viewer read the
// state between events.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/hand_shape_tables.h"
#include "game/events.h"
#include "game/game_state.h"
#include "records/mjai_log.h"

namespace velmora::records {

// How one hand ended, as self-play reports it.
struct ReplayedHand {
  int32_t handNumber = 0;
  int32_t dealer = 0;
  int32_t winner = -1;     // -1 for an exhaustive draw
  int32_t discarder = -1;  // -1 for a self-draw or a draw
  SeatScores deltas{};
};

class ReplayTable {
 public:
  explicit ReplayTable(const HandShapeTables& tables) : tables_(tables) {}

  // Checks `event` against the state and applies it. Returns an empty
  // string, or why the event could not have happened (the state is then
  // left as it was before the event).
  std::string Apply(const GameEvent& event);

  const GameState& state() const { return state_; }
  bool inHand() const { return state_.turn.inHand; }
  // The seat whose discard is still on the table for claims; -1 when none.
  int32_t claimableDiscarder() const { return state_.turn.claimable; }
  // The settlement of the hand in play once settled, or of the last hand.
  const ReplayedHand& lastHand() const { return lastHand_; }

 private:
  // Why hand `event` cannot follow the hands before it; empty when it can.
  std::string HandOrder(const GameEvent& event) const;

  const HandShapeTables& tables_;
  GameState state_;
  ReplayedHand lastHand_;
  // Across hands: the last hand since the last start_game (0 for none), the
  // totals it left, and whether end_game closed the match.
  int32_t previousHand_ = 0;
  SeatScores totals_{};
  bool matchOver_ = false;
};

struct ReplayResult {
  bool ok = false;
  int line = 0;        // the refused line
  std::string reason;  // why
  std::vector<ReplayedHand> hands;
};

// Replays a log as `next` gives it, calling `onHand` at the end of each
// hand (its end_kyoku accepted); the result's `hands` stay empty, so that
// memory stays flat however long the log is.
ReplayResult ReplayLog(const LoggedEventSource& next, const HandShapeTables& tables,
                       const std::function<void(const ReplayedHand&)>& onHand);
// Replays a log held in memory; the result lists the hands ended.
ReplayResult ReplayLog(const std::vector<LoggedEvent>& events, const HandShapeTables& tables);

}  // namespace velmora::records
