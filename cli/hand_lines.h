// One line per finished hand, as self-play and replay print it, so that the
// output of a replay can be compared with the run that wrote the log.
#pragma once

#include <string>

#include "game/game_state.h"

namespace velmora::cli {

// winner -1 for an exhaustive draw; discarder -1 for a self-draw or a draw.
// "hand 3/8  dealer West   South wins on East's discard   deltas -1 +1 0 0"
std::string HandLineText(int hand, int dealer, int winner, int discarder, const SeatScores& deltas);
// {"hand":3,"dealer":2,"winner":1,"reason":"discard","discarder":0,"deltas":[-1,1,0,0]}
std::string HandLineJson(int hand, int dealer, int winner, int discarder, const SeatScores& deltas);

}  // namespace velmora::cli
