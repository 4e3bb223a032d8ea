#include "game/suggestion.h"

#include <string>

#include "game/sampling.h"

namespace velmora {

TileCode EngineDiscardChoice(FlowContext& flow, int seat) {
  EvaluationScope scope(flow);
  SampleUnseen(flow.state, seat, flow.nextSeed(), flow.evaluator.blocks(), flow.evaluator.workers());
  return flow.evaluator.EvaluateDiscards(flow.state, seat, SeatCounts(flow.state, seat));
}

TileCode SuggestDiscard(FlowContext& flow) {
  if (flow.evaluating || flow.state.promptState != PromptState::DiscardPrompt) return kNoTile;
  const TileCode choice = EngineDiscardChoice(flow, kUserSeat);
  if (choice == kNoTile) return kNoTile;
  std::u8string text = u8"推荐打出";
  text += TileName(choice);
  flow.view.SetSuggestionText(text);
  return choice;
}

}  // namespace velmora
