#include "game_window/game_flow_adapter.h"

#include "game/suggestion.h"
#include "game/turn_loop.h"
#include "game/user_commands.h"

namespace velmora::zandor {

GameFlowAdapter::GameFlowAdapter(GameState& state, TableView& view, const HandShapeTables& tables,
                                 SeedSource seeds, std::string statisticsPath, int samplesPerWorker,
                                 std::function<void()> processEvents)
    : blocks_(std::make_unique<WorkerBlocks>(samplesPerWorker)),
      evaluator_(std::make_unique<DiscardEvaluator>(tables, *blocks_, &WorkerPool::Shared())),
      flow_(std::make_unique<FlowContext>(state, view, *evaluator_, tables, std::move(seeds),
                                          std::move(statisticsPath))) {
  evaluator_->SetWaitCallback([processEvents = std::move(processEvents)](int, int) { processEvents(); });
}

GameFlowAdapter::~GameFlowAdapter() = default;

// Each command checks the busy flag itself as well: the flow refuses too,
// but a refusal here costs nothing and keeps the rule visible at the seam.
bool GameFlowAdapter::Start() { return !Evaluating() && StartHand(*flow_); }
bool GameFlowAdapter::ClickHandTile(int slot) { return !Evaluating() && velmora::ClickHandTile(*flow_, slot); }
bool GameFlowAdapter::Chow() { return !Evaluating() && ClaimChow(*flow_); }
bool GameFlowAdapter::Pung() { return !Evaluating() && ClaimPung(*flow_); }
bool GameFlowAdapter::Kong() { return !Evaluating() && ClaimKong(*flow_); }
bool GameFlowAdapter::Win() { return !Evaluating() && ClaimWin(*flow_); }
bool GameFlowAdapter::Pass() { return !Evaluating() && PassClaim(*flow_); }
TileCode GameFlowAdapter::Suggest() { return Evaluating() ? kNoTile : SuggestDiscard(*flow_); }

void GameFlowAdapter::SetHandEndListener(std::function<void(const HandEnding&)> listener) {
  flow_->onHandEnd = std::move(listener);
}

void GameFlowAdapter::SubscribeEvents(GameEventListener listener) { flow_->events.Subscribe(std::move(listener)); }

}  // namespace velmora::zandor
