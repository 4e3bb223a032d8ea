/*
 * Lets the engine choose a discard for a seat and shows that choice to the user as text.
 */
#include "game/suggestion.h"

#include <string>

#include "game/seat_player.h"

namespace velmora {

TileCode EngineDiscardChoice(FlowContext& flow, int seat) {
  // A fresh player has no seed source, so the seed comes from flow.nextSeed.
  return EngineSeatPlayer().ChooseDiscard(flow, seat);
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
