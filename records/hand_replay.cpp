#include "records/hand_replay.h"

#include <limits>

#include "engine/completion.h"
#include "game/claim_resolution.h"
#include "game/hand_outcome.h"
#include "game/scoring.h"
#include "game/wall_dealing.h"

namespace velmora::records {

namespace {

std::string SeatName(int seat) { return "seat " + std::to_string(seat); }

std::string ScoresText(const SeatScores& scores) {
  std::string text = "[";
  for (int i = 0; i < kSeatCount; ++i) text += (i ? "," : "") + std::to_string(scores[i]);
  return text + "]";
}

bool AnyRowFull(const GameState& state) {
  for (const SeatRecord& seat : state.seats)
    if (seat.discardCount >= kFullDiscardRow) return true;
  return false;
}

}  // namespace

int ReplayTable::ConcealedCount(int seat) const {
  int n = 0;
  for (TileCode tile : state_.seats[seat].hand) n += tile != kNoTile;
  return n;
}

std::string ReplayTable::Reveal(TileCode tile) {
  if (wallCopies_[tile] == 0) return MjaiTile(tile) + " is not in the wall under these rules";
  if (++seen_[tile] > wallCopies_[tile]) return "a fifth copy of " + MjaiTile(tile);
  return "";
}

std::string ReplayTable::Apply(const GameEvent& event) {
  // A table cue changes nothing in the hand (a log never holds one).
  if (IsTableCue(event.kind)) return "";
  // Every check runs on a copy: a refused event leaves the table as it was.
  const GameState before = state_;
  const TileCounts seenBefore = seen_;
  const int32_t drawer = drawer_, discarder = discarder_, claimable = claimable_;
  const bool inHand = inHand_, settled = settled_;
  const ReplayedHand lastHand = lastHand_;

  std::string error;
  switch (event.kind) {
    case GameEventKind::StartMatch:
      if (inHand_) {
        error = "a match starts inside a hand";
        break;
      }
      previousHand_ = 0;
      totals_ = {};
      matchOver_ = false;
      break;
    case GameEventKind::StartHand: error = StartHand(event); break;
    case GameEventKind::EndMatch: error = inHand_ ? "the match ends inside a hand" : EndMatch(event); break;
    default:
      if (!inHand_) {
        error = "an event outside a hand";
        break;
      }
      // Once won or drawn, the hand only ends.
      if (settled_ && event.kind != GameEventKind::EndHand) {
        const bool settlement = event.kind == GameEventKind::Win || event.kind == GameEventKind::ExhaustiveDraw;
        error = settlement ? "a second settlement of the hand"
                           : std::string("a \"") + MjaiTypeName(event.kind) + "\" after the hand was settled";
        break;
      }
      switch (event.kind) {
        case GameEventKind::Draw: error = Draw(event); break;
        case GameEventKind::Discard: error = Discard(event); break;
        case GameEventKind::Chow:
        case GameEventKind::Pung:
        case GameEventKind::OpenKong: error = Claim(event); break;
        case GameEventKind::ConcealedKong:
        case GameEventKind::AddedKong: error = OwnKong(event); break;
        case GameEventKind::Win: error = Win(event); break;
        case GameEventKind::ExhaustiveDraw: error = ExhaustiveDraw(event); break;
        case GameEventKind::EndHand: error = EndHand(event); break;
        default: break;
      }
  }
  if (!error.empty()) {
    // What a refused event may have changed; the fields across hands
    // change only once every check has passed.
    state_ = before;
    seen_ = seenBefore;
    drawer_ = drawer, discarder_ = discarder, claimable_ = claimable;
    inHand_ = inHand, settled_ = settled;
    lastHand_ = lastHand;
  }
  return error;
}

std::string ReplayTable::StartHand(const GameEvent& event) {
  if (inHand_) return "a hand starts before the last one ended";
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
  state_.rules = event.rules;
  state_.handNumber = event.handNumber;
  state_.dealer = event.dealer;
  state_.currentSeat = event.dealer;
  state_.matchTotals = event.totals;
  state_.handDeltas = {};
  wallCopies_ = WallKindCounts(event.rules);
  state_.wallCount = 0;
  for (TileCode k = 1; k <= kKindCount; ++k) state_.wallCount += wallCopies_[k];
  state_.wallPos = kDealtTiles;
  seen_ = {};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    SeatRecord& record = state_.seats[seat];
    record.hand = {};
    record.melds = {};
    record.meldCount = 0;
    record.discards = {};
    record.discardCount = 0;
    for (int i = 0; i < 13; ++i) {
      record.hand[i] = event.hands[seat][i];
      if (std::string error = Reveal(event.hands[seat][i]); !error.empty()) return "dealt " + error;
    }
    SortHandSlots(record.hand, state_.rules.WildTile);
  }
  inHand_ = true;
  settled_ = false;
  drawer_ = event.dealer;
  discarder_ = -1;
  claimable_ = -1;
  return "";
}

std::string ReplayTable::Draw(const GameEvent& event) {
  const int seat = event.seat;
  if (seat != drawer_)
    return SeatName(seat) + " draws, but it is " + (drawer_ >= 0 ? SeatName(drawer_) + "'s draw" : "nobody's draw");
  if (state_.wallPos >= state_.wallCount) return "a draw from an empty wall";
  if (std::string error = Reveal(event.tile); !error.empty()) return "drawn " + error;
  SortSeat(state_, seat);
  state_.seats[seat].hand[13] = event.tile;
  ++state_.wallPos;
  state_.currentSeat = seat;
  drawer_ = -1;
  discarder_ = seat;
  claimable_ = -1;
  return "";
}

std::string ReplayTable::Discard(const GameEvent& event) {
  const int seat = event.seat;
  if (seat != discarder_) return SeatName(seat) + " discards out of turn";
  if (CopiesInHand(state_, seat, event.tile) == 0)
    return SeatName(seat) + " discards " + MjaiTile(event.tile) + ", which is not in its hand";
  PutOnDiscardRow(state_, seat, event.tile);
  discarder_ = -1;
  claimable_ = seat;
  // Unless someone claims it, the next seat draws.
  drawer_ = NextSeat(seat);
  return "";
}

std::string ReplayTable::Claim(const GameEvent& event) {
  const int seat = event.seat, target = event.target;
  const TileCode t = event.tile;
  if (claimable_ < 0 || target != claimable_ || seat == target)
    return SeatName(seat) + " claims from " + SeatName(target) + ", whose discard is not the last one";
  if (LastDiscard(state_, target) != t) return SeatName(seat) + " claims " + MjaiTile(t) + ", not the last discard";
  SeatRecord& record = state_.seats[seat];
  if (record.meldCount >= 4) return SeatName(seat) + " claims with four melds already set aside";

  if (event.kind == GameEventKind::Chow) {
    if (state_.rules.ChowAllowed != 1) return "a chow, but the rules allow none";
    if (seat != NextSeat(target)) return SeatName(seat) + " chows, but only the next seat may";
    const int32_t options = ChowOptionsOf(state_, seat, t);
    int32_t bit = 0;
    for (int32_t candidate : {kChowBelow, kChowAround, kChowAbove}) {
      const ChowShape shape = ChowShapeOf(candidate, t);
      const bool same = (shape.given[0] == event.consumed[0] && shape.given[1] == event.consumed[1]) ||
                        (shape.given[0] == event.consumed[1] && shape.given[1] == event.consumed[0]);
      if ((options & candidate) && same) bit = candidate;
    }
    if (bit == 0) return SeatName(seat) + " chows " + MjaiTile(t) + " with tiles it does not hold or that make no run";
    const ChowShape chow = ChowShapeOf(bit, t);
    AddMeld(state_, seat, chow.meld);
    RemoveOneTile(record.hand, chow.given[0]);
    RemoveOneTile(record.hand, chow.given[1]);
  } else {
    const bool kong = event.kind == GameEventKind::OpenKong;
    const int needed = kong ? 3 : 2;
    for (int i = 0; i < needed; ++i)
      if (event.consumed[i] != t) return SeatName(seat) + " shows tiles other than " + MjaiTile(t);
    if (CopiesInHand(state_, seat, t) < needed)
      return SeatName(seat) + (kong ? " konges " : " pungs ") + MjaiTile(t) + " holding fewer than " +
             std::to_string(needed) + " copies";
    AddMeld(state_, seat, {t, t, t, kong ? t : kNoTile});
    for (int i = 0; i < needed; ++i) RemoveOneTile(record.hand, t);
  }
  TakeLastDiscard(state_, target);
  SortSeat(state_, seat);
  state_.currentSeat = seat;
  claimable_ = -1;
  if (event.kind == GameEventKind::OpenKong) {
    drawer_ = seat;  // the replacement
    discarder_ = -1;
  } else {
    drawer_ = -1;
    discarder_ = seat;
  }
  return "";
}

std::string ReplayTable::OwnKong(const GameEvent& event) {
  const int seat = event.seat;
  const TileCode t = event.tile;
  if (seat != discarder_ || ConcealedCount(seat) + 3 * state_.seats[seat].meldCount != 14)
    return SeatName(seat) + " declares a kong out of turn";
  SeatRecord& record = state_.seats[seat];
  if (event.kind == GameEventKind::ConcealedKong) {
    if (CopiesInHand(state_, seat, t) != kCopiesPerKind)
      return SeatName(seat) + " declares a concealed kong of " + MjaiTile(t) + " without four in hand";
    if (record.meldCount >= 4) return SeatName(seat) + " declares a fifth meld";
    AddMeld(state_, seat, {t, t, t, t});
    ClearEveryTile(record.hand, t);
  } else {
    MeldRecord* pung = nullptr;
    for (int m = 0; m < record.meldCount && !pung; ++m)
      if (record.melds[m][0] == t && record.melds[m][1] == t && record.melds[m][3] == kNoTile) pung = &record.melds[m];
    if (!pung) return SeatName(seat) + " adds " + MjaiTile(t) + " to a pung it has not shown";
    if (CopiesInHand(state_, seat, t) == 0)
      return SeatName(seat) + " adds " + MjaiTile(t) + ", which is not in its hand";
    (*pung)[3] = t;
    RemoveOneTile(record.hand, t);
  }
  SortSeat(state_, seat);
  drawer_ = seat;
  discarder_ = -1;
  return "";
}

std::string ReplayTable::Win(const GameEvent& event) {
  const int seat = event.seat;
  // Each delta is a 32-bit figure; their sum is not (2147483647 + 1).
  int64_t sum = 0;
  for (int32_t delta : event.deltas) sum += delta;
  if (sum != 0) return "deltas " + ScoresText(event.deltas) + " sum to " + std::to_string(sum) + ", not zero";

  const bool selfDraw = event.target == seat;
  TileCounts counts = SeatCounts(state_, seat);
  if (selfDraw) {
    if (seat != discarder_) return SeatName(seat) + " wins by self-draw out of turn";
    if (CopiesInHand(state_, seat, event.tile) == 0)
      return SeatName(seat) + " wins on " + MjaiTile(event.tile) + ", which is not in its hand";
  } else {
    if (state_.rules.DiscardWinAllowed != 1) return "a win on a discard, but the rules allow none";
    if (claimable_ < 0 || event.target != claimable_ || LastDiscard(state_, event.target) != event.tile)
      return SeatName(seat) + " wins on " + MjaiTile(event.tile) + ", which is not the last discard";
    ++counts[event.tile];
  }
  if (!IsComplete(counts, tables_, state_.rules.WildTile)) return SeatName(seat) + " wins on an incomplete hand";

  const int reason = selfDraw ? kSelfDraw : event.target;
  const int32_t multiplier = HandMultiplier(state_, seat, selfDraw ? kNoTile : event.tile);
  if (event.multiplier != 0 && event.multiplier != multiplier)
    return "multiplier " + std::to_string(event.multiplier) + ", but the hand is worth " + std::to_string(multiplier);
  // Scored from zero totals, then added in 64 bits: totals near the 32-bit
  // limit are refused rather than wrapped.
  const SeatScores totals = state_.matchTotals;
  state_.matchTotals = {};
  ScoreHand(state_, seat, reason);
  if (state_.handDeltas != event.deltas)
    return "deltas " + ScoresText(event.deltas) + ", but the rules settle " + ScoresText(state_.handDeltas);
  for (int i = 0; i < kSeatCount; ++i) {
    const int64_t total = int64_t{totals[i]} + event.deltas[i];
    if (total < std::numeric_limits<int32_t>::min() || total > std::numeric_limits<int32_t>::max())
      return "the totals after the hand leave the 32-bit range (" + SeatName(i) + ": " + std::to_string(total) + ")";
    state_.matchTotals[i] = static_cast<int32_t>(total);
  }
  state_.currentSeat = seat;
  settled_ = true;
  lastHand_ = {state_.handNumber, state_.dealer, seat, selfDraw ? -1 : event.target, event.deltas};
  return "";
}

std::string ReplayTable::ExhaustiveDraw(const GameEvent& event) {
  for (int32_t delta : event.deltas)
    if (delta != 0) return "an exhaustive draw with deltas " + ScoresText(event.deltas);
  const bool wallEmpty = drawer_ >= 0 && state_.wallPos >= state_.wallCount;
  if (!wallEmpty && !AnyRowFull(state_))
    return "an exhaustive draw with " + std::to_string(state_.wallCount - state_.wallPos) +
           " tiles left and no full discard row";
  settled_ = true;
  lastHand_ = {state_.handNumber, state_.dealer, -1, -1, SeatScores{}};
  return "";
}

std::string ReplayTable::EndHand(const GameEvent& event) {
  if (!settled_) return "the hand ends without a win or a draw";
  if (event.totals != state_.matchTotals)
    return "end_kyoku totals " + ScoresText(event.totals) + ", but the hand leaves " + ScoresText(state_.matchTotals);
  inHand_ = false;
  previousHand_ = state_.handNumber;
  totals_ = state_.matchTotals;
  return "";
}

std::string ReplayTable::EndMatch(const GameEvent& event) {
  if (previousHand_ != 0 && event.totals != totals_)
    return "end_game scores " + ScoresText(event.totals) + ", but the hands leave " + ScoresText(totals_);
  matchOver_ = true;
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
  result.hands = std::move(hands);
  return result;
}

}  // namespace velmora::records
