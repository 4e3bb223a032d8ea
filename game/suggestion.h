// The suggestion button ("AI建议"): the discard an engine seat would make in
// the user's place, judged with seat 0's own level.
#pragma once

#include "game/flow_context.h"

namespace velmora {

// The engine's discard choice for `seat`'s hand as it stands (sampling with
// the next seed, then every candidate judged), counted as one decision.
// Changes only the engine scratch (UnseenCounts, PoolSize, the sample
// blocks, lastCost, lastReadyValue), never the hand, the prompt or any
// discard weights. kNoTile when the seat holds nothing but wild tiles, which
// the engine never names.
TileCode EngineDiscardChoice(FlowContext& flow, int seat);

// The suggestion button's handler. Acts only while the user must discard
// and no evaluation runs: a second press, or any other command, arriving
// while this one waits for its workers is refused, because the sample
// blocks serve one evaluation at a time. Shows "推荐打出" followed by the
// tile's name and returns the tile; kNoTile when it did nothing.
TileCode SuggestDiscard(FlowContext& flow);

}  // namespace velmora
