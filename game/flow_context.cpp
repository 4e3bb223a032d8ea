#include "game/flow_context.h"

#include <chrono>
#include <memory>
#include <stdexcept>

#include "engine/completion.h"
#include "engine/random.h"
#include "game/legal_actions.h"
#include "game/seat_answers.h"
#include "game/table_rules.h"
#include "game/user_seat_player.h"

namespace velmora {

namespace {

int64_t NowNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

SeedSource ClockSeeds() {
  return [] { return Random::ClockSeed(); };
}

SeedSource SeedSequence(uint64_t seed) {
  // Held through a shared pointer because copying a std::function copies its callable: all copies
  // then advance one generator instead of each repeating the same seeds.
  auto random = std::make_shared<Random>(seed);
  return [random] { return random->Next64(); };
}

FlowContext::FlowContext(GameState& state, TableView& view, const HandShapeTables& tables, SeedSource seeds,
                         std::string statisticsPath)
    : state(state),
      view(view),
      tables(tables),
      nextSeed(std::move(seeds)),
      statisticsPath(std::move(statisticsPath)),
      answerers{&UserSeatAnswers(), &PlayerAnswers(), &PlayerAnswers(), &PlayerAnswers()} {
  // The seats' views first, so that a player asked by any later listener or
  // by the turn loop sees every event up to its question.
  events.Subscribe([this](const GameEvent& event) {
    // From a deal on, the events tell the whole table again.
    if (event.kind == GameEventKind::StartHand) viewsFromTable = false;
    for (SeatView& seatView : seatViews) seatView.Apply(event);
  });
  // The statistics file next: each finished hand is appended to it, and
  // the scoreboard shown at the end of the hand counts it.
  events.Subscribe([this](const GameEvent& event) {
    if (event.kind == GameEventKind::EndHand)
      lastHand = RecordHandResult(this->state, event.seat, event.target, this->statisticsPath);
  });
  // Then the table on screen and its voices.
  events.Subscribe(TableViewListener(view));
}

FlowContext::~FlowContext() = default;

EvaluationScope::EvaluationScope(FlowContext& flow) : flow_(flow), startNanoseconds_(NowNanoseconds()) {
  // The commands check the flag first; reaching here twice means a caller
  // bypassed them, and a second evaluation would overwrite the first's samples.
  if (flow_.evaluating) throw std::logic_error("an evaluation started while another was running");
  // Set only after the check. A constructor that throws runs no destructor, so a refused second
  // scope leaves the first one's flag standing.
  flow_.evaluating = true;
}

EvaluationScope::~EvaluationScope() {
  // Runs on every way out of the scope, so a decision that ends in an exception still frees the
  // flag and is counted.
  flow_.evaluating = false;
  ++flow_.decisionTally.decisions;
  flow_.decisionTally.seconds += (NowNanoseconds() - startNanoseconds_) * 1e-9;
}

void OfferClaimButtons(FlowContext& flow, ClaimButtonSet buttons) {
  flow.offeredButtons = buttons;
  flow.view.ShowClaimButtons(buttons);
}

void WithdrawClaimButtons(FlowContext& flow) {
  flow.offeredButtons = 0;
  flow.view.HideClaimButtons();
}

TileCounts SeatCounts(const GameState& state, int seat) {
  const SeatRecord& record = state.seats[seat];
  return CountHand(record.hand, record.meldCount, record.melds);
}

bool CompletesWith(const FlowContext& flow, int seat, TileCode extra) {
  return HandCompletesWith(flow.state, flow.tables, seat, extra);
}

int CopiesInHand(const GameState& state, int seat, TileCode tile) {
  int copies = 0;
  for (TileCode held : state.seats[seat].hand) copies += held == tile;
  return copies;
}

TileCode LastDiscard(const GameState& state, int seat) {
  const SeatRecord& record = state.seats[seat];
  return record.discardCount > 0 ? record.discards[record.discardCount - 1] : kNoTile;
}

void PlayEvent(FlowContext& flow, const GameEvent& event) {
  ApplyOrThrow(flow.state, event, flow.tables);
  flow.events.Emit(event);
}

}  // namespace velmora
