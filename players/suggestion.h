// The suggestion button ("AI建议"): what an engine seat would do in the
// user's place, judged from the user's seat's view with seat 0's own level
// on the program's evaluator, and why.
#pragma once

#include "game/flow_context.h"
#include "game/suggestion_advice.h"
#include "players/discard_evaluation.h"

namespace velmora {

// The engine's discard choice for `seat`'s hand as it stands (sampling with
// the next seed, then every candidate judged), counted as one decision.
// Changes only the evaluator's scratch (the sample blocks, the candidates),
// never the table. kNoTile when the seat holds nothing but wild tiles, which
// the engine never names.
TileCode EngineDiscardChoice(FlowContext& flow, DiscardEvaluator& evaluator, int seat);

// The discard the suggestion names, with its reasons, read after
// EngineDiscardChoice from the evaluator's candidates and the table (the
// live copies count every tile in sight: the user's hand, every discard row
// and every meld). No sampling of its own.
DiscardAdvice ExplainDiscard(const FlowContext& flow, const DiscardEvaluator& evaluator, TileCode choice);

// Acts only while the user must discard and no evaluation runs: a second
// press, or any other command, arriving while this one waits for its
// workers is refused, because the sample blocks serve one evaluation at a
// time. Shows the advice (TableView::ShowAdvice, "推荐打出" followed by the
// tile's name at the least) and returns the tile; kNoTile when it did nothing.
TileCode SuggestDiscard(FlowContext& flow, DiscardEvaluator& evaluator);

// The button's handler: at a discard as SuggestDiscard; at a claim question
// the engine's answer for the user's seat on the claim's own judgement (one
// sampling with the next seed: a win is always taken, an own kong when the
// discard choice names it); otherwise, or with nothing to name, advice of
// kind Nothing with its reason. Shows what it found and returns it; refused
// (kind Nothing, nothing shown) while an evaluation runs.
Advice Suggest(FlowContext& flow, DiscardEvaluator& evaluator);

}  // namespace velmora
