#include "records/hand_review.h"

#include <algorithm>
#include <numeric>

#include "engine/hand_notation.h"
#include "engine/random.h"
#include "game/flow_context.h"
#include "game/legal_actions.h"
#include "game/prompt_state.h"
#include "records/decision_judging.h"
#include "records/hand_replay.h"
#include "game/seat_view.h"
#include "players/danger_level.h"
#include "players/danger_model.h"

namespace velmora::records {

namespace {

std::vector<TileCode> ConcealedTiles(const GameState& state, int seat) {
  std::vector<TileCode> tiles;
  for (TileCode tile : state.seats[seat].hand)
    if (tile != kNoTile) tiles.push_back(tile);
  std::sort(tiles.begin(), tiles.end());
  return tiles;
}

std::string MeldText(const GameState& state, int seat) {
  std::string text;
  const SeatRecord& record = state.seats[seat];
  for (int m = 0; m < record.meldCount; ++m) {
    std::vector<TileCode> tiles;
    for (TileCode tile : record.melds[m])
      if (tile != kNoTile) tiles.push_back(tile);
    if (!text.empty()) text += ' ';
    text += FormatTiles(tiles);
  }
  return text;
}

// The lowest tile of the run tells which chow it was. For a discarded 5, holding 3 and 4 gives low
// 3, ChowBelow; 4 and 6 give low 4, ChowAround; 6 and 7 leave the 5 itself lowest, ChowAbove. An
// event that is no claim counts as a pass.
ClaimChoice PlayedClaim(const GameEvent& event, TileCode t) {
  if (event.kind == GameEventKind::Pung) return ClaimChoice::Pung;
  if (event.kind == GameEventKind::OpenKong) return ClaimChoice::Kong;
  if (event.kind != GameEventKind::Chow) return ClaimChoice::None;
  const TileCode low = std::min({event.consumed[0], event.consumed[1], t});
  if (low == t) return ClaimChoice::ChowAbove;
  return low == t - 2 ? ClaimChoice::ChowBelow : ClaimChoice::ChowAround;
}

bool IsClaimBy(const GameEvent& event, int seat) {
  return (event.kind == GameEventKind::Chow || event.kind == GameEventKind::Pung ||
          event.kind == GameEventKind::OpenKong) &&
         event.seat == seat;
}

// After `discarder` threw its last discard: was `seat` offered the win on
// it? Wins go in turn order from the discarder, so it was unless a seat
// before it took the win (the event that followed).
bool DiscardWinOffered(const DiscardClaims& claims, int discarder, int seat, const GameEvent& next) {
  if (std::find(claims.winners.begin(), claims.winners.end(), seat) == claims.winners.end()) return false;
  const auto place = [&](int s) { return (s - discarder + kSeatCount) % kSeatCount; };
  return !(next.kind == GameEventKind::Win && next.seat != seat && place(next.seat) < place(seat));
}

// Was `seat` asked whether to claim the discard, as the claims run (wins
// first, then the far seat holding a pair of it, then the next seat), given
// the event that followed?
int32_t ClaimQuestion(const DiscardClaims& claims, int seat, const GameEvent& next) {
  if (next.kind == GameEventKind::Win || claims.rowFull) return 0;
  if (claims.far.seat == seat) return claims.far.options;
  if (claims.far.seat != kNoSeat && IsClaimBy(next, claims.far.seat)) return 0;
  return claims.next.seat == seat ? claims.next.options : 0;
}

// The kinds the seat could declare a kong of after its draw: the user is
// offered one, an engine seat may name any (legal_actions.h).
std::vector<TileCode> KongKinds(const GameState& state, const HandShapeTables& tables, int seat) {
  const DrawOptions options = OptionsAfterDraw(state, tables, seat);
  if (seat != kUserSeat) return options.kongKinds;
  if (options.offeredKong == kNoTile) return {};
  return {options.offeredKong};
}

}  // namespace

void ReviewTally::Add(const ReviewedDecision& d) {
  const int index = summary_.decisions++;
  summary_.agreements += d.agrees;
  summary_.totalLoss += d.loss;
  switch (d.kind) {
    case ReviewedKind::Discard: ++summary_.discards; break;
    case ReviewedKind::Claim: ++summary_.claims; break;
    case ReviewedKind::Kong: ++summary_.kongs; break;
    case ReviewedKind::Win: ++summary_.wins; break;
  }
  summary_.agreementRate = static_cast<double>(summary_.agreements) / summary_.decisions;
  summary_.meanLoss = summary_.totalLoss / summary_.decisions;
  // The five largest losses, largest first; of equal ones the earliest.
  if (d.loss <= 0) return;
  size_t at = worst_.size();
  while (at > 0 && worst_[at - 1].loss < d.loss) --at;
  if (at == kWorstKept) return;
  worst_.insert(worst_.begin() + static_cast<std::ptrdiff_t>(at), d);
  summary_.worst.insert(summary_.worst.begin() + static_cast<std::ptrdiff_t>(at), index);
  if (worst_.size() > kWorstKept) worst_.pop_back(), summary_.worst.pop_back();
}

ReviewSummary Summarize(const std::vector<ReviewedDecision>& decisions) {
  ReviewTally tally;
  for (const ReviewedDecision& d : decisions) tally.Add(d);
  return tally.summary();
}

namespace {

// The outcome of a walk through a log: as ReviewResult's ok, line, reason.
struct Walk {
  bool ok = false;
  int line = 0;
  std::string reason;
};

// Replays the log `next` gives and collects the seat's decision points,
// handing each hand's points to `onHand` once the hand is over (its
// end_kyoku, or the end of the log); onHand returns false to stop. Only
// one hand's points are held at a time.
Walk WalkDecisions(const LoggedEventSource& next, const HandShapeTables& tables, const ReviewOptions& options,
                   const std::function<bool(std::vector<DecisionPoint>&)>& onHand) {
  Walk walk;
  const int seat = options.seat;
  std::vector<DecisionPoint> points;
  ReplayTable table(tables);
  // What the seat saw: the engine judges each decision from it, and it
  // gives the risk of each of its discards.
  SeatView view(seat);
  int lastDiscardPoint = -1;
  // The seat's last event was its own draw: it holds fourteen tiles from
  // the wall and may win, kong or discard.
  bool afterDraw = false;
  LoggedEvent current, following;
  bool have = next(current);
  for (int index = 0; have; ++index) {
    const GameEvent& event = current.event;
    const bool wanted = table.inHand() && (options.onlyHand == 0 || table.state().handNumber == options.onlyHand);
    // A decision at this event, shown with what the seat held at `state`.
    const auto add = [&](const GameState& state, ReviewedKind kind) {
      DecisionPoint& point = points.emplace_back();
      point.state = state;
      point.view = view;
      ReviewedDecision& d = point.decision;
      d.kind = kind;
      d.line = current.line;
      d.eventIndex = index;
      d.hand = state.handNumber;
      d.turn = state.seats[seat].discardCount + 1;
      d.tileList = ConcealedTiles(state, seat);
      d.tiles = FormatTiles(d.tileList);
      d.melds = MeldText(state, seat);
      return static_cast<int>(points.size()) - 1;
    };

    if (wanted && event.seat == seat) {
      const GameState& state = table.state();
      std::vector<TileCode> kongKinds;
      if (afterDraw && HandCompletesWith(state, tables, seat, kNoTile)) {
        const int win = add(state, ReviewedKind::Win);
        points[win].tookWin = event.kind == GameEventKind::Win;
        points[win].decision.played = points[win].tookWin ? "win" : "pass";
        // Passed: the discard that follows is judged at this same moment.
        if (!points[win].tookWin && event.kind == GameEventKind::Discard) points[win].after = win + 1;
      } else if (afterDraw) {
        kongKinds = KongKinds(state, tables, seat);
      }
      if (event.kind == GameEventKind::Discard) {
        const int at = add(state, ReviewedKind::Discard);
        points[at].decision.playedTile = event.tile;
        points[at].decision.played = TileToName(event.tile);
        points[at].decision.kongKinds = kongKinds;
        points[at].decision.risk = Danger(view, event.tile).probability;
        lastDiscardPoint = at;
      } else if (event.kind == GameEventKind::ConcealedKong || event.kind == GameEventKind::AddedKong) {
        const int at = add(state, ReviewedKind::Kong);
        points[at].decision.playedTile = event.tile;
        points[at].decision.played = "kong " + TileToName(event.tile);
        points[at].decision.kongKinds = kongKinds;
      }
    }
    // Refused before the next line is read: a reader stopped by a bad line
    // further on never hides a refusal here.
    if (std::string error = table.Apply(event); !error.empty()) {
      walk.line = current.line;
      walk.reason = error;
      return walk;
    }
    view.Apply(event);  // the replay table has checked the event
    afterDraw = event.kind == GameEventKind::Draw && event.seat == seat;
    const bool haveNext = next(following);
    if (lastDiscardPoint >= 0) {
      // A win on a discard comes straight after it.
      ReviewedDecision& thrown = points[lastDiscardPoint].decision;
      thrown.dealtIn = haveNext && following.event.kind == GameEventKind::Win && following.event.target == seat &&
                       following.event.seat != seat;
      thrown.dangerousDealIn = thrown.dealtIn && DangerLevelOf(thrown.risk) == DangerLevel::Dangerous;
      lastDiscardPoint = -1;
    }

    if (wanted && event.kind == GameEventKind::Discard && event.seat != seat && haveNext) {
      const GameState& state = table.state();
      const GameEvent& after = following.event;
      const DiscardClaims claims = ClaimsOnDiscard(state, tables, event.seat);
      int win = -1;
      if (DiscardWinOffered(claims, event.seat, seat, after)) {
        win = add(state, ReviewedKind::Win);
        DecisionPoint& point = points[win];
        point.discarder = event.seat;
        point.tookWin = after.kind == GameEventKind::Win && after.seat == seat;
        point.decision.claimedTile = event.tile;
        point.decision.played = point.tookWin ? "win" : "pass";
      }
      if (const int32_t claimOptions = ClaimQuestion(claims, seat, after); claimOptions != 0) {
        const int at = add(state, ReviewedKind::Claim);
        DecisionPoint& point = points[at];
        point.discarder = event.seat;
        point.options = claimOptions;
        point.playedClaim = IsClaimBy(after, seat) ? PlayedClaim(after, event.tile) : ClaimChoice::None;
        point.decision.claimedTile = event.tile;
        point.decision.played = ClaimName(point.playedClaim, event.tile);
        // A win passed: the claim question after it is how the engine goes on.
        if (win >= 0 && !points[win].tookWin) points[win].after = at;
      }
    }
    if ((event.kind == GameEventKind::EndHand || !haveNext) && !points.empty()) {
      if (!onHand(points)) return walk;
      points.clear();
    }
    if (haveNext) std::swap(current, following);
    have = haveNext;
  }
  walk.ok = true;
  return walk;
}

}  // namespace

ReviewCheck CheckReview(const LoggedEventSource& next, const HandShapeTables& tables, const ReviewOptions& options) {
  ReviewCheck check;
  const Walk walk = WalkDecisions(next, tables, options, [&check](std::vector<DecisionPoint>& points) {
    check.total += static_cast<int>(points.size());
    return true;
  });
  check.ok = walk.ok;
  check.line = walk.line;
  check.reason = walk.reason;
  return check;
}

ReviewResult ReviewLog(const LoggedEventSource& next, const HandShapeTables& tables, DiscardEvaluator& evaluator,
                       const ReviewOptions& options, const std::function<void(const ReviewedDecision&)>& onDecision,
                       int total, const ReviewProgress& progress, const std::atomic<bool>* cancel) {
  ReviewResult result;
  const int seat = options.seat;
  int done = 0;
  bool cancelled = false;
  ReviewTally tally;
  const Walk walk = WalkDecisions(next, tables, options, [&](std::vector<DecisionPoint>& points) {
    // Every decision is sampled with a seed of its own event, so one judged
    // alone, in its hand or in a whole log gets the same figures. A passed
    // win reads the judgement of the decision after it (in the same hand):
    // wins come last.
    for (const bool wins : {false, true}) {
      for (DecisionPoint& point : points) {
        if ((point.decision.kind == ReviewedKind::Win) != wins) continue;
        if (cancel && cancel->load()) {
          cancelled = true;
          return false;
        }
        for (SeatRecord& record : point.state.seats) record.level.samplesPerWorker = options.samplesPerWorker;
        const uint64_t seed = Random::Mix(options.seed, static_cast<uint64_t>(point.decision.eventIndex));
        switch (point.decision.kind) {
          case ReviewedKind::Discard:
          case ReviewedKind::Kong: JudgeDiscard(point, evaluator, seat, seed); break;
          case ReviewedKind::Claim: JudgeClaim(point, evaluator, seat, seed); break;
          case ReviewedKind::Win:
            JudgeWin(point, point.after >= 0 ? &points[point.after].decision : nullptr, evaluator, seat, seed);
            break;
        }
        if (progress) progress(++done, total);
      }
    }
    for (const DecisionPoint& point : points) {
      tally.Add(point.decision);
      onDecision(point.decision);
    }
    return true;
  });
  if (cancelled) {
    result.reason = "cancelled";
    return result;
  }
  result.ok = walk.ok;
  result.line = walk.line;
  result.reason = walk.reason;
  result.summary = tally.summary();
  result.worst = tally.worst();
  return result;
}

ReviewResult ReviewLog(const std::vector<LoggedEvent>& events, const HandShapeTables& tables,
                       DiscardEvaluator& evaluator, const ReviewOptions& options, const ReviewProgress& progress,
                       const std::atomic<bool>* cancel) {
  // Counted first, so that the progress knows the whole and a refused log
  // is refused before any judging.
  const ReviewCheck check = CheckReview(EventsOf(events), tables, options);
  if (!check.ok) {
    ReviewResult refused;
    refused.line = check.line;
    refused.reason = check.reason;
    return refused;
  }
  std::vector<ReviewedDecision> decisions;
  ReviewResult result = ReviewLog(
      EventsOf(events), tables, evaluator, options, [&decisions](const ReviewedDecision& d) { decisions.push_back(d); },
      check.total, progress, cancel);
  result.decisions = std::move(decisions);
  return result;
}

}  // namespace velmora::records
