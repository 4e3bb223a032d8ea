// What the turn loop, the user's commands, scoring and the suggestion share
// while a hand is played: the table, the window's view of it, each seat's
// own view and player, and where seeds come from.
//
// The game runs one chain of calls per user action on the main thread: Start
// deals and plays until the user must answer, each command resumes the chain
// until the next question or the end of the hand. Nothing here owns the
// state; the main window (or a test, or self-play) keeps everything alive
// while the context is in use.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/hand_shape_tables.h"
#include "game/events.h"
#include "game/game_state.h"
#include "game/hand_recording.h"
#include "game/seat_view.h"
#include "game/table_view.h"
#include "game/table_view_listener.h"

namespace velmora {

class SeatAnswerer;
class SeatPlayer;

// Gives the seed of the next random step: each deal, each sampling, each
// claim decision takes one. The game draws them from the clock (whole
// seconds); tests and self-play from a fixed sequence, so a game replays.
using SeedSource = std::function<uint64_t()>;

SeedSource ClockSeeds();
// A reproducible sequence derived from one seed.
SeedSource SeedSequence(uint64_t seed);

// Engine decisions taken (each engine discard, claim decision and
// suggestion) and the time they took.
struct DecisionTally {
  int64_t decisions = 0;
  double seconds = 0;
};

struct FlowContext {
  FlowContext(GameState& state, TableView& view, const HandShapeTables& tables, SeedSource seeds,
              std::string statisticsPath = {});
  ~FlowContext();
  // The listeners hold this context: it stays where it was made.
  FlowContext(const FlowContext&) = delete;
  FlowContext& operator=(const FlowContext&) = delete;

  GameState& state;
  TableView& view;
  const HandShapeTables& tables;
  SeedSource nextSeed;
  // Where each finished hand is appended; empty keeps no file (the counters
  // in memory are still kept). A front end sets it with the hand log and the
  // record store (records/table_recorders.h).
  std::string statisticsPath;
  // Called at the end of every hand, after every event of it (EndMatch
  // included) was heard, with what the statistics file did with it: the
  // window says here, once, when the hand could not be recorded. How the
  // hand ended is the stream's to tell (hand_results.h).
  std::function<void(const HandRecordingResult&)> onHandEnd;
  // Everything that happens at the table, in order (see events.h): the
  // seats' views, the statistics file and the table view listen first.
  GameEventStream events;
  // What each seat sees of the table, kept from the events alone: every
  // player is asked with its seat's view (see PlayerOf).
  std::array<SeatView, kSeatCount> seatViews{SeatView(0), SeatView(1), SeatView(2), SeatView(3)};
  // The table was laid out by hand, not played to from a deal (a test's
  // position): each view is then made afresh from what its seat can see on
  // the table (SeatView::OfTable) before its seat is asked.
  bool viewsFromTable = false;

  // A hand is being played: Start has dealt and EndHand has not run yet.
  bool handInPlay = false;
  // An evaluation is running. While it waits for its workers the window
  // keeps dispatching clicks; every command is refused meanwhile, since the
  // sample blocks and workers serve one evaluation at a time.
  bool evaluating = false;
  // The claim buttons on show: a command is taken only when its button was
  // offered, so a stale or forged click cannot act on a question not asked.
  ClaimButtonSet offeredButtons = 0;
  // What the statistics file did with the hand just ended (its EndHand
  // listener above); empty while a hand is played.
  std::optional<HandRecordingResult> lastHand;
  DecisionTally decisionTally;
  // Who decides for seats 1..3, and for seat 0 when headless play answers
  // its prompts through the player seated there (SeatedUserPlayer). Whoever
  // makes the flow seats them and keeps them alive; each is made with what
  // it decides with (the program's evaluator, its seeds).
  std::array<SeatPlayer*, kSeatCount> players{};
  // Who answers each seat's questions at the table (seat_answers.h): seat 0
  // is the user's, answered through the window's prompts
  // (user_seat_player.h); the others answer at once through their players.
  std::array<SeatAnswerer*, kSeatCount> answerers;
};

// Runs one engine decision: marks the context busy (see `evaluating`) and
// counts its time. Not re-entrant, like the evaluation itself.
class EvaluationScope {
 public:
  explicit EvaluationScope(FlowContext& flow);
  ~EvaluationScope();
  EvaluationScope(const EvaluationScope&) = delete;
  EvaluationScope& operator=(const EvaluationScope&) = delete;

 private:
  FlowContext& flow_;
  int64_t startNanoseconds_;
};

// Shows exactly `buttons` and remembers them as the offer.
void OfferClaimButtons(FlowContext& flow, ClaimButtonSet buttons);
void WithdrawClaimButtons(FlowContext& flow);

// A seat's concealed tiles and melds in the engine's form.
TileCounts SeatCounts(const GameState& state, int seat);
// Whether the seat's hand, plus `extra` when it is a tile, is complete under
// the current wild setting.
bool CompletesWith(const FlowContext& flow, int seat, TileCode extra);
// Copies of `tile` in the seat's fourteen hand slots.
int CopiesInHand(const GameState& state, int seat, TileCode tile);

// The last tile of a seat's discard row, 0 when the row is empty.
TileCode LastDiscard(const GameState& state, int seat);

// One step of live play: the rules apply `event` to the table (a refusal is
// the game's own fault and throws std::logic_error), then every listener
// hears it, the table then showing what the event did.
void PlayEvent(FlowContext& flow, const GameEvent& event);

}  // namespace velmora
