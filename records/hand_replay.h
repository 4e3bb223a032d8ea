// A hand log read back into the game's own state, event by event.
//
// The replay table holds a GameState and moves it exactly as the turn loop,
// the claims and scoring did, using the same helpers, so that what it holds
// before any event is what the table held at that moment (hands, melds,
// discard rows, the seats' discard weights). It checks each event against
// the rules first and names the first one that could not have happened:
// a tile that is not in the hand, a claim that is not legal or not on the
// last discard, a win on an incomplete hand, deltas that do not sum to zero
// or differ from the rules' settlement, a fifth copy of a kind. The review
// and the window's replay viewer read the state between events.
#pragma once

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
  bool inHand() const { return inHand_; }
  // The seat whose discard is still on the table for claims; -1 when none.
  int32_t claimableDiscarder() const { return claimable_; }
  // The hands finished so far.
  const std::vector<ReplayedHand>& hands() const { return hands_; }

 private:
  std::string StartHand(const GameEvent& event);
  std::string Draw(const GameEvent& event);
  std::string Discard(const GameEvent& event);
  std::string Claim(const GameEvent& event);
  std::string OwnKong(const GameEvent& event);
  std::string Win(const GameEvent& event);
  std::string ExhaustiveDraw(const GameEvent& event);
  // A tile comes into view; a fifth copy of its kind, or a kind the rules
  // leave out of the wall, cannot have.
  std::string Reveal(TileCode tile);
  int ConcealedCount(int seat) const;

  const HandShapeTables& tables_;
  GameState state_;
  bool inHand_ = false;
  bool settled_ = false;
  TileCounts wallCopies_{};
  TileCounts seen_{};
  // Whose move it is: the seat that draws next, or the seat that must
  // discard (holding 14 - 3m tiles).
  int32_t drawer_ = -1;
  int32_t discarder_ = -1;
  int32_t claimable_ = -1;
  std::vector<ReplayedHand> hands_;
};

struct ReplayResult {
  bool ok = false;
  int line = 0;        // the refused line
  std::string reason;  // why
  std::vector<ReplayedHand> hands;
};

// Replays a whole log read by ReadMjaiLog.
ReplayResult ReplayLog(const std::vector<LoggedEvent>& events, const HandShapeTables& tables);

}  // namespace velmora::records
