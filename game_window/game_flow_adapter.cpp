/*
 * Builds the engine side of the game (sample blocks, evaluator, flow, seated players) and passes
 * the window's commands on to the flow. An evaluation dispatches window events while it waits, so
 * a command can arrive inside another one; each is then refused through the flow's evaluating
 * flag. The difficulty has a stricter rule and changes only between matches.
 */
#include "game_window/game_flow_adapter.h"

#include "game/turn_loop.h"
#include "game/user_commands.h"
#include "players/suggestion.h"

namespace velmora::zandor {

// Each part refers to the one built before it: the evaluator to the blocks, the players to flow
// and evaluator. The members are declared in this order, so they are also destroyed in the
// reverse, users first.
GameFlowAdapter::GameFlowAdapter(GameState& state, TableView& view, const HandShapeTables& tables,
                                 WorkerPool& workers, SeedSource seeds, int samplesPerWorker,
                                 std::function<void()> processEvents,
                                 Difficulty difficulty)
    : blocks_(std::make_unique<WorkerBlocks>(samplesPerWorker)),
      evaluator_(std::make_unique<DiscardEvaluator>(tables, *blocks_, &workers)),
      flow_(std::make_unique<FlowContext>(state, view, tables, std::move(seeds))),
      players_(std::make_unique<SeatedPlayers>(*flow_, *evaluator_)) {
  evaluator_->SetWaitCallback([processEvents = std::move(processEvents)](int, int) { processEvents(); });
  // Copied before any player is seated, so that each later change of difficulty starts from the
  // standard levels and not from those of the previous one.
  for (int seat = 0; seat < kSeatCount; ++seat) standardLevels_[seat] = state.seats[seat].level;
  ApplyDifficulty(difficulty);
}

void GameFlowAdapter::ApplyDifficulty(Difficulty difficulty) {
  difficulty_ = difficulty;
  // East's level serves the suggestion and stays as it is.
  const PlayerKind& kind = *FindPlayerKind(DifficultyPlayer(difficulty));
  for (int seat = kSouthSeat; seat < kSeatCount; ++seat) {
    players_->Seat(seat, kind, standardLevels_[seat]);
    // Read after seating, since the player seated may need more samples than the standard level.
    blocks_->Reserve(flow_->state.seats[seat].level.samplesPerWorker);
  }
}

bool GameFlowAdapter::SetDifficulty(Difficulty difficulty) {
  // The check comes first, so a refusal leaves difficulty_ and the seats untouched, and the blocks
  // cannot grow under a running evaluation.
  if (Evaluating() || HandInPlay() || !NextStartBeginsMatch(flow_->state)) return false;
  ApplyDifficulty(difficulty);
  return true;
}

GameFlowAdapter::~GameFlowAdapter() = default;

// Each command checks the busy flag itself as well: the flow refuses too,
// but a refusal here costs nothing and keeps the rule visible at the seam.
bool GameFlowAdapter::Start() { return !Evaluating() && StartHand(*flow_); }
// The qualified name is needed: a plain ClickHandTile would find this member itself. The same goes
// for Suggest below.
bool GameFlowAdapter::ClickHandTile(int slot) { return !Evaluating() && velmora::ClickHandTile(*flow_, slot); }
bool GameFlowAdapter::Chow() { return !Evaluating() && ClaimChow(*flow_); }
bool GameFlowAdapter::Pung() { return !Evaluating() && ClaimPung(*flow_); }
bool GameFlowAdapter::Kong() { return !Evaluating() && ClaimKong(*flow_); }
bool GameFlowAdapter::Win() { return !Evaluating() && ClaimWin(*flow_); }
bool GameFlowAdapter::Pass() { return !Evaluating() && PassClaim(*flow_); }
Advice GameFlowAdapter::Suggest() { return Evaluating() ? Advice{} : velmora::Suggest(*flow_, *evaluator_); }

// Assigning replaces the earlier listener, so one at a time is told of the hand's end.
void GameFlowAdapter::SetHandEndListener(std::function<void(const HandRecordingResult&)> listener) {
  flow_->onHandEnd = std::move(listener);
}

void GameFlowAdapter::SubscribeEvents(GameEventListener listener) { flow_->events.Subscribe(std::move(listener)); }

records::TableRecorders GameFlowAdapter::WireRecorders(records::RecorderOptions options) {
  return records::WireRecorders(*flow_, std::move(options));
}

}  // namespace velmora::zandor
