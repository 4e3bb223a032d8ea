// What the review hands to the training tool for one decision: the position
// the seat judged and the rules it was played under, as train's command
// line words (train [--chow] [--no-discard-win] [--wild C|P] HAND|DEAD).
//
// train holds a concealed hand of fourteen tiles and nothing set aside, so
// the seat's melds count as part of its hand (three tiles each; the fourth
// of a kong is out of play), and a claim or a win on a discard adds that
// discard, fourteen tiles as after a draw. Every other tile the seat could
// see is dead: every discard row, the other seats' melds, and the tiles a
// missing-group rule keeps off the table. However many there are, train
// takes them all.
#pragma once

#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/seat_view.h"
#include "records/hand_review.h"

namespace velmora::records {

struct TrainHandOff {
  std::vector<TileCode> hand;  // fourteen tiles
  std::vector<TileCode> dead;
  RuleSwitches rules;
  std::string position;             // "HAND|DEAD" in train's notation
  std::vector<std::string> words;   // train's command line, the position last
};

// `before`: the table just before the decision's event; for a claim or a
// win on a discard, just before that discard, which then joins the hand.
// `view`, the seat's view at that moment, goes along (--view) for a
// discard, so that train shows each tile's risk as the table stood.
TrainHandOff HandOffToTrain(const GameState& before, const ReviewedDecision& decision, int seat,
                            const SeatView* view = nullptr);

}  // namespace velmora::records
