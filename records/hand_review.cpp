/*
 * Compares the choices one seat made in a game log with those of the engine. ReviewLog first
 * replays the whole log, copying the table at each discard and claim question of that seat into a
 * DecisionPoint, so a log that fails to replay is never judged. A second pass gives each point its
 * own seed and sends it to JudgeDiscard or JudgeClaim, which fill in the engine's choice and the
 * agreement. Summarize then totals the judged decisions.
 */
#include "records/hand_review.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/random.h"
#include "game/claim_decisions.h"
#include "game/claim_resolution.h"
#include "game/flow_context.h"
#include "game/prompt_state.h"
#include "game/sampling.h"
#include "records/hand_replay.h"

namespace velmora::records {

namespace {

// A discard after which no playout ever won, while the engine's choice won
// somewhere: the ratio is unbounded, so it counts as this (JSON has no
// infinity, and the list must still sort it first).
constexpr double kNeverWinsLoss = 100;

// A moment the seat had to decide, kept until the engine has judged it.
struct DecisionPoint {
  ReviewedDecision decision;
  // A full copy, because the replay moves on before judging starts. For a discard it shows the
  // table before the tile is thrown, for a claim after it.
  GameState state;
  int discarder = -1;     // claims: whose discard
  int32_t options = 0;    // claims: what the seat could do (chow bits, kPungOption)
  ClaimChoice playedClaim = ClaimChoice::None;
};

std::vector<TileCode> ConcealedTiles(const GameState& state, int seat) {
  std::vector<TileCode> tiles;
  for (TileCode tile : state.seats[seat].hand)
    if (tile != kNoTile) tiles.push_back(tile);
  std::sort(tiles.begin(), tiles.end());
  return tiles;
}

// Melds are separated by spaces, and the empty fourth slot of a chow or pung is skipped.
std::string MeldText(const GameState& state, int seat) {
  std::string text;
  const SeatRecord& record = state.seats[seat];
  for (int m = 0; m < record.meldCount; ++m) {
    std::vector<TileCode> tiles;
    for (TileCode tile : record.melds[m])
      if (tile != kNoTile) tiles.push_back(tile);
    if (!text.empty()) text += ' ';
    text += HandNotation(tiles);
  }
  return text;
}

std::string ClaimName(ClaimChoice choice, TileCode t) {
  switch (choice) {
    case ClaimChoice::None: return "pass";
    case ClaimChoice::Pung: return "pung";
    case ClaimChoice::Kong: return "kong";
    default: {
      int32_t bit = choice == ClaimChoice::ChowBelow ? kChowBelow : choice == ClaimChoice::ChowAround ? kChowAround : kChowAbove;
      const ChowShape shape = ChowShapeOf(bit, t);
      std::string name = "chow ";
      // The ranks are joined by dashes, and the suit letter is the tile's mjai name without its
      // digit, so "5p" supplies "p".
      for (int i = 0; i < 3; ++i) name += std::string(i ? "-" : "") + static_cast<char>('0' + RankOf(shape.meld[i]));
      return name + MjaiTile(t).substr(1);
    }
  }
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

// After `discarder` threw t: was `seat` asked whether to claim it, as the
// claims run (wins first, then the first seat two or three places on that
// holds a pair of t, then the next seat), given the event that followed?
int32_t ClaimQuestion(const GameState& state, int discarder, int seat, TileCode t, const GameEvent& next) {
  // A win or a drawn hand right after the discard means no pung or chow question is counted for
  // it.
  if (next.kind == GameEventKind::Win || next.kind == GameEventKind::ExhaustiveDraw) return 0;
  int far = -1;
  for (int step = 2; step < kSeatCount && far < 0; ++step) {
    const int candidate = (discarder + step) % kSeatCount;
    if (CopiesInHand(state, candidate, t) >= 2) far = candidate;
  }
  // The seat with the pair is asked about the pung alone. If it takes the tile, the next seat is
  // never asked; if it passes, the question goes on to the next seat.
  if (far == seat) return kPungOption;
  if (far >= 0 && IsClaimBy(next, far)) return 0;
  if (NextSeat(discarder) != seat) return 0;
  // The result can be 0, when the next seat has neither a run nor a pair, and then no decision is
  // recorded.
  return ChowOptionsOf(state, seat, t) | (CopiesInHand(state, seat, t) >= 2 ? kPungOption : 0);
}

void JudgeDiscard(DecisionPoint& point, DiscardEvaluator& evaluator, int seat, uint64_t seed) {
  GameState& state = point.state;
  ReviewedDecision& d = point.decision;
  const TileCounts counts = SeatCounts(state, seat);
  // The unseen tiles are sampled once, and all evaluations below use them, so the engine's and the
  // played discard are compared on equal terms.
  SampleUnseen(state, seat, seed, evaluator.blocks(), evaluator.workers());
  TileCode chosen = evaluator.EvaluateDiscards(state, seat, counts);

  HandJudgement engine{}, played{};
  bool playedKnown = false;
  // Costs that are not a number are left out of the minimum. bestReady stays 0 when no candidate
  // leaves a ready hand, which later selects the cost test for the band.
  double bestCost = 100000, bestReady = 0;
  for (int i = 0; i < evaluator.candidateCount(); ++i) {
    const DiscardCandidate& c = evaluator.candidate(i);
    if (c.kind == chosen) engine = c.judgement;
    // Only a full judgement of the played tile is kept; otherwise it is evaluated again further
    // down.
    if (c.kind == d.playedTile && c.depth == JudgementDepth::Full) played = c.judgement, playedKnown = true;
    if (!std::isnan(c.judgement.cost)) bestCost = std::min(bestCost, c.judgement.cost);
    bestReady = std::max(bestReady, c.judgement.readyValue);
  }
  if (chosen == kNoTile) {
    // Nothing but wild tiles: the seat throws whatever it holds.
    chosen = d.playedTile;
    engine = evaluator.EvaluateHand(state, seat, [&] {
      TileCounts after = counts;
      --after[d.playedTile];
      return after;
    }());
  }
  if (!playedKnown) {
    // Left with a bound, or not a candidate (a wild tile): judged in full
    // on the same rows.
    TileCounts after = counts;
    --after[d.playedTile];
    played = evaluator.EvaluateHand(state, seat, after);
  }
  // With a tolerance of 0.1, a best ready value of 0.5 admits anything above 0.45, and a best cost
  // of 10 anything below 11.
  const double tolerance = state.seats[seat].level.DiscardTolerance();
  d.engineTile = chosen;
  d.engine = MjaiTile(chosen);
  d.costPlayed = played.cost;
  d.costEngine = engine.cost;
  d.agrees = chosen == d.playedTile;
  // The loss is the extra cost relative to the engine's: 12 against 10 gives 0.2. It can be
  // negative if the played tile came out cheaper, and it is 0 when the engine's cost gives no
  // usable base to divide by.
  if (d.agrees || !std::isfinite(engine.cost) || engine.cost <= 0)
    d.loss = 0;
  else if (!std::isfinite(played.cost))
    d.loss = kNeverWinsLoss;
  else
    d.loss = played.cost / engine.cost - 1;
  // The band the engine chooses from: near-best ready values when any
  // discard leaves a ready hand, else near-best costs (counted from 100,000).
  if (d.agrees)
    d.withinBand = true;
  else if (bestReady > 0)
    d.withinBand = played.readyValue > (1 - tolerance) * bestReady;
  else
    d.withinBand = played.cost < (1 + tolerance) * std::min({bestCost, played.cost, engine.cost});
}

// The next seat may chow as well as pung, so its options go along; a far seat has only the pung to
// consider. No loss is computed for claims, and the band simply follows agreement.
void JudgeClaim(DecisionPoint& point, DiscardEvaluator& evaluator, int seat, uint64_t seed) {
  ReviewedDecision& d = point.decision;
  const TileCode t = d.claimedTile;
  const bool nextSeat = NextSeat(point.discarder) == seat;
  const ClaimDecision decision =
      nextSeat ? DecideNextSeatClaim(point.state, point.discarder, seat, t, point.options, evaluator, seed)
               : DecideFarClaim(point.state, point.discarder, seat, t, evaluator, seed);
  // The next seat never konges a discard, whatever the trial said.
  ClaimChoice engine = decision.choice;
  if (nextSeat && engine == ClaimChoice::Kong) engine = ClaimChoice::None;
  // A kong and a pung of the same discard are the same question answered "take it".
  const auto taken = [](ClaimChoice c) { return c == ClaimChoice::Kong ? ClaimChoice::Pung : c; };
  d.engine = ClaimName(engine, t);
  // Chows are not merged this way: taking the same tile with a different run counts as
  // disagreement.
  d.agrees = taken(engine) == taken(point.playedClaim);
  d.withinBand = d.agrees;
}

}  // namespace

std::string HandNotation(const std::vector<TileCode>& tiles) {
  std::string out;
  for (int base : {20, 0, 10}) {
    std::string digits;
    // The suited test matters because honours 10, 20 and 30 would otherwise pass the division as
    // suit tiles. Codes 13, 11 and 25 give 5 with its suit letter first, then 13 with the other.
    for (TileCode tile : tiles)
      if (IsSuited(tile) && tile / 10 == base / 10) digits += static_cast<char>('0' + RankOf(tile));
    std::sort(digits.begin(), digits.end());
    if (!digits.empty()) out += digits + MjaiTile(base + 1).substr(1);
  }
  // Honours follow the suits in this fixed order, one name per copy, whatever order the input had.
  for (TileCode honour : {31, 32, 33, 34, 10, 20, 30})
    for (TileCode tile : tiles)
      if (tile == honour) out += MjaiTile(tile);
  return out;
}

ReviewSummary Summarize(const std::vector<ReviewedDecision>& decisions) {
  ReviewSummary summary;
  summary.decisions = static_cast<int>(decisions.size());
  int discards = 0;
  for (const ReviewedDecision& d : decisions) {
    summary.agreements += d.agrees;
    summary.totalLoss += d.loss;
    discards += d.kind == ReviewedKind::Discard;
  }
  summary.agreementRate = summary.decisions ? static_cast<double>(summary.agreements) / summary.decisions : 0;
  // The mean divides by discards alone, since claims are given no loss: 0.4 over eight discards
  // and two claims is 0.05. Both averages are 0 when there is nothing to divide by.
  summary.meanLoss = discards ? summary.totalLoss / discards : 0;
  std::vector<int> order(decisions.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts indexes rather than decisions, and stably, so equal losses stay in log order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return decisions[a].loss > decisions[b].loss; });
  for (int i : order) {
    // Losses are in falling order, so the first that is not positive ends the list, which may hold
    // fewer than five entries.
    if (summary.worst.size() == 5 || decisions[i].loss <= 0) break;
    summary.worst.push_back(i);
  }
  return summary;
}

ReviewResult ReviewLog(const std::vector<LoggedEvent>& events, const HandShapeTables& tables,
                       DiscardEvaluator& evaluator, const ReviewOptions& options, const ReviewProgress& progress,
                       const std::atomic<bool>* cancel) {
  ReviewResult result;
  const int seat = options.seat;
  std::vector<DecisionPoint> points;
  ReplayTable table(tables);
  for (size_t i = 0; i < events.size(); ++i) {
    const GameEvent& event = events[i].event;
    const GameState& state = table.state();
    // Must be worked out before Apply, because state refers to the live table and changes with the
    // event.
    const bool wanted = table.inHand() && (options.onlyHand == 0 || state.handNumber == options.onlyHand);
    // The snapshot comes before Apply, while the thrown tile is still in the hand to be judged.
    if (wanted && event.kind == GameEventKind::Discard && event.seat == seat) {
      DecisionPoint point;
      point.state = state;
      ReviewedDecision& d = point.decision;
      d.kind = ReviewedKind::Discard;
      d.playedTile = event.tile;
      d.played = MjaiTile(event.tile);
      points.push_back(std::move(point));
    }
    if (std::string error = table.Apply(event); !error.empty()) {
      result.line = events[i].line;
      result.reason = error;
      return result;
    }
    // Only the following event shows how the discard was answered, so a discard that ends the log
    // raises no question.
    if (wanted && event.kind == GameEventKind::Discard && event.seat != seat && i + 1 < events.size()) {
      const GameEvent& next = events[i + 1].event;
      // Inside this block options means the claim bits and hides the review options of the same
      // name.
      const int32_t options = ClaimQuestion(table.state(), event.seat, seat, event.tile, next);
      if (options != 0) {
        DecisionPoint point;
        point.state = table.state();
        point.discarder = event.seat;
        point.options = options;
        point.playedClaim = IsClaimBy(next, seat) ? PlayedClaim(next, event.tile) : ClaimChoice::None;
        ReviewedDecision& d = point.decision;
        d.kind = ReviewedKind::Claim;
        d.claimedTile = event.tile;
        d.played = ClaimName(point.playedClaim, event.tile);
        points.push_back(std::move(point));
      }
    }
    // A line of 0 marks a point added by this event. One event adds at most one, as the discard is
    // either the seat's own or another's.
    if (!points.empty() && points.back().decision.line == 0) {
      // Fill what every kind of decision shows, from the state it was taken in.
      DecisionPoint& point = points.back();
      ReviewedDecision& d = point.decision;
      d.line = events[i].line;
      d.eventIndex = static_cast<int>(i);
      d.hand = point.state.handNumber;
      d.turn = point.state.seats[seat].discardCount + 1;
      d.tileList = ConcealedTiles(point.state, seat);
      d.tiles = HandNotation(d.tileList);
      d.melds = MeldText(point.state, seat);
    }
  }

  const int total = static_cast<int>(points.size());
  for (int i = 0; i < total; ++i) {
    // Cancelling takes effect between decisions; those already judged stay in the result, but
    // without a summary and with ok unset.
    if (cancel && cancel->load()) {
      result.reason = "cancelled";
      return result;
    }
    DecisionPoint& point = points[i];
    for (SeatRecord& record : point.state.seats) record.level.samplesPerWorker = options.samplesPerWorker;
    // The seed depends on the event's place in the log, not on the count of decisions, so
    // reviewing a single hand samples it just as a review of the whole log does.
    const uint64_t seed = Random::Mix(options.seed, static_cast<uint64_t>(point.decision.eventIndex));
    if (point.decision.kind == ReviewedKind::Discard)
      JudgeDiscard(point, evaluator, seat, seed);
    else
      JudgeClaim(point, evaluator, seat, seed);
    result.decisions.push_back(point.decision);
    if (progress) progress(i + 1, total);
  }
  result.summary = Summarize(result.decisions);
  result.ok = true;
  return result;
}

}  // namespace velmora::records
