/*
 * Replays a log by passing each event through the table's rules, with added checks on what links
 * one hand to the next. ReplayTable::Apply refuses an event before it changes anything, and
 * updates its own record of hands and totals only once the table has accepted it. ReplayLog feeds
 * it events until one is refused or the log ends.
 */
#include "records/hand_replay.h"

#include "game/table_rules.h"

namespace velmora::records {

std::string ReplayTable::Apply(const GameEvent& event) {
  // Across hands first: a hand follows the one before, with its totals.
  if (event.kind == GameEventKind::StartHand && !state_.turn.inHand)
    if (std::string error = HandOrder(event); !error.empty()) return error;
  // Skipped when no hand has ended since the last start_game, as there are then no totals to
  // compare with.
  if (event.kind == GameEventKind::EndMatch && !state_.turn.inHand && previousHand_ != 0 && event.totals != totals_)
    return "end_game scores " + ScoresText(event.totals) + ", but the hands leave " + ScoresText(totals_);

  // The table's own rules, as the game plays them.
  if (std::string error = velmora::Apply(state_, event, tables_); !error.empty()) return error;

  // Reached only for accepted events, so a refused one leaves these members untouched.
  switch (event.kind) {
    case GameEventKind::StartMatch:
      previousHand_ = 0;
      totals_ = {};
      matchOver_ = false;
      break;
    case GameEventKind::Win: {
      const bool selfDraw = event.target == event.seat;
      lastHand_ = {state_.handNumber, state_.dealer, event.seat, selfDraw ? -1 : event.target, event.deltas};
      break;
    }
    case GameEventKind::ExhaustiveDraw: lastHand_ = {state_.handNumber, state_.dealer, -1, -1, SeatScores{}}; break;
    case GameEventKind::EndHand:
      previousHand_ = state_.handNumber;
      // Taken from the table's own state after the hand, so the next hand is checked against
      // computed totals.
      totals_ = state_.matchTotals;
      break;
    case GameEventKind::EndMatch: matchOver_ = true; break;
    default: break;
  }
  return "";
}

// previousHand_ is 0 at the start, so a log may begin in the middle of a match: a first hand 5 is
// accepted with the totals it brings, but then hand 6 must follow with the totals hand 5 left.
std::string ReplayTable::HandOrder(const GameEvent& event) const {
  const std::string hand = "hand " + std::to_string(event.handNumber);
  if (matchOver_) return hand + " after the match ended, without a start_game";
  if (previousHand_ == kHandsPerMatch)
    return hand + " follows hand " + std::to_string(previousHand_) + ", the last of a match, without a start_game";
  if (previousHand_ != 0 && event.handNumber != previousHand_ + 1)
    return hand + " follows hand " + std::to_string(previousHand_) + ", not hand " + std::to_string(previousHand_ + 1);
  if (event.handNumber == 1 && event.totals != SeatScores{})
    return hand + " starts with scores " + ScoresText(event.totals) + ", not " + ScoresText({});
  if (previousHand_ != 0 && event.totals != totals_)
    return hand + " starts with scores " + ScoresText(event.totals) + ", but hand " + std::to_string(previousHand_) +
           " left " + ScoresText(totals_);
  return "";
}

ReplayResult ReplayLog(const LoggedEventSource& next, const HandShapeTables& tables,
                       const std::function<void(const ReplayedHand&)>& onHand) {
  ReplayResult result;
  ReplayTable table(tables);
  int lastLine = 0;
  for (LoggedEvent logged; next(logged);) {
    if (std::string error = table.Apply(logged.event); !error.empty()) {
      result.line = logged.line;
      result.reason = error;
      return result;
    }
    // Remembered because a log that stops inside a hand has no refused line; the last accepted one
    // is reported instead.
    lastLine = logged.line;
    if (logged.event.kind == GameEventKind::EndHand && onHand) onHand(table.lastHand());
  }
  if (table.inHand()) {
    result.line = lastLine;
    result.reason = "the log ends inside a hand";
    return result;
  }
  result.ok = true;
  return result;
}

ReplayResult ReplayLog(const std::vector<LoggedEvent>& events, const HandShapeTables& tables) {
  std::vector<ReplayedHand> hands;
  ReplayResult result = ReplayLog(EventsOf(events), tables, [&hands](const ReplayedHand& hand) { hands.push_back(hand); });
  // Set for a refused log too, which then lists the hands that ended before the refusal.
  result.hands = std::move(hands);
  return result;
}

}  // namespace velmora::records
