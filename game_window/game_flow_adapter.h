// The one place the window meets the game's flow: Start, the user's
// commands, the suggestion, and the end-of-hand report. The window's click
// handlers call these and nothing else of the game logic, so the wiring to
// the flow API stays in one small class.
//
// While an evaluation waits for its workers the window keeps dispatching
// events (the wait callback), so any click may arrive in the middle of one.
// Every command is refused then: the sample blocks and the worker pool serve
// one evaluation at a time, and a second one started from inside the wait
// would throw.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/hand_shape_tables.h"
#include "game/difficulty.h"
#include "players/discard_evaluation.h"
#include "game/flow_context.h"
#include "players/sampling.h"
#include "game/suggestion_advice.h"
#include "players/seated_players.h"
#include "records/table_recorders.h"

namespace velmora::zandor {

class GameFlowAdapter {
 public:
  // The engine computes on `workers`; `processEvents` runs about every
  // 15 ms while an evaluation waits.
  // `samplesPerWorker` sizes the sample blocks (they grow when a player
  // needs more). The seats' levels in `state` are the game's standard ones; the
  // engine seats start at `difficulty`.
  GameFlowAdapter(GameState& state, TableView& view, const HandShapeTables& tables, WorkerPool& workers,
                  SeedSource seeds, int samplesPerWorker,
                  std::function<void()> processEvents, Difficulty difficulty = kDefaultDifficulty);
  ~GameFlowAdapter();

  bool Start();
  bool ClickHandTile(int slot);
  bool Chow();
  bool Pung();
  bool Kong();
  bool Win();
  bool Pass();
  // What the engine suggests at the open question (shown by the flow
  // through the view), kind Nothing when refused or nothing is open.
  Advice Suggest();

  // An evaluation is running: every command is refused.
  bool Evaluating() const { return flow_->evaluating; }
  bool HandInPlay() const { return flow_->handInPlay; }
  ClaimButtonSet OfferedButtons() const { return flow_->offeredButtons; }

  // The three engine seats' difficulty, changed only between matches: no
  // hand in play, none unfinished, no evaluation running. False (nothing
  // changed) otherwise.
  bool SetDifficulty(Difficulty difficulty);
  Difficulty difficulty() const { return difficulty_; }
  // Who plays South, West or North at the difficulty.
  const PlayerKind& SeatedKind(int seat) const { return *players_->kind(seat); }

  // Called once at the end of every hand, after it was shown and recorded,
  // with what the statistics file did with it.
  void SetHandEndListener(std::function<void(const HandRecordingResult&)> listener);
  // Called with every event at the table, in order (game/events.h).
  void SubscribeEvents(GameEventListener listener);
  // The statistics file, the hand log and the record store, listening
  // between the events' listeners subscribed before and after.
  records::TableRecorders WireRecorders(records::RecorderOptions options);

 private:
  std::unique_ptr<WorkerBlocks> blocks_;
  std::unique_ptr<DiscardEvaluator> evaluator_;
  std::unique_ptr<FlowContext> flow_;
  // South, West and North; East is the user.
  std::unique_ptr<SeatedPlayers> players_;
  void ApplyDifficulty(Difficulty difficulty);
  std::array<EngineLevel, kSeatCount> standardLevels_;
  Difficulty difficulty_ = kDefaultDifficulty;
};

}  // namespace velmora::zandor
