// The review of one seat's decisions in a hand log: where the seat left the
// engine's line, and what it cost.
//
// Every decision of the seat is rebuilt from the log exactly as the seat saw
// it: each discard (after a draw, with any kong it could declare instead),
// each kong it declared after its own draw, each claim question it was asked
// (a chow, pung or kong of another seat's discard it could have made, made
// or passed) and each win it could take (on its own draw or on a discard).
// The replay table's state before the event holds the seat's hand, every
// meld and discard row, the rules and the seats' discard weights, and the
// engine samples only what the seat could not see. The engine then decides
// at the given level, as an engine seat would, and the seat's move is
// judged on the same sample rows: its cost against the cost of the engine's
// choice (cost: how slowly and cheaply the hand tends to win, lower is
// better), and whether it lies in the band the engine chooses from.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "engine/hand_shape_tables.h"
#include "players/discard_evaluation.h"
#include "records/mjai_log.h"

namespace velmora::records {

struct ReviewOptions {
  int seat = 0;
  int samplesPerWorker = kStandardEngineLevel.samplesPerWorker;
  uint64_t seed = 0;
  // Only the decisions of this hand (1..8); 0 for every hand of the log.
  int onlyHand = 0;
};

// Discard: the tile thrown after a draw or a claim. Kong: a kong declared
// after the seat's own draw (the engine declares one only with the kind its
// discard choice names, so it is judged as that discard). Claim: another
// seat's discard the seat could chow, pung or kong. Win: a win the seat
// could take, on its own draw or on a discard (an engine seat always takes
// one).
enum class ReviewedKind { Discard, Claim, Kong, Win };

struct ReviewedDecision {
  ReviewedKind kind = ReviewedKind::Discard;
  // The log line of the seat's move: the discard, the kong, the claim or
  // win event, or the discard a claim question or a win was about.
  int line = 0;
  int eventIndex = 0;  // the index of that event in the log
  int hand = 0;
  int turn = 0;  // the seat's discards in the hand so far, plus one
  std::string tiles;  // the seat's concealed tiles, e.g. "123m456p789s11EE" (train's notation)
  std::vector<TileCode> tileList;
  std::string melds;  // the seat's melds, e.g. "555p 789s"
  // A tile ("5m"), or "kong 5m", "pass", "pung", "kong", "chow 3-4-5p", "win".
  std::string played;
  std::string engine;
  TileCode playedTile = kNoTile;  // discards, and the kind of a declared kong
  TileCode engineTile = kNoTile;  // discards and kongs: the engine's choice of kind
  // Claims, and wins on a discard: the discard in question; kNoTile for a
  // win on the seat's own draw.
  TileCode claimedTile = kNoTile;
  // After the seat's own draw: the kinds it could have declared a kong of
  // (for the user, the one kind the kong button offered).
  std::vector<TileCode> kongKinds;
  // The figures of the played move and of the engine's, judged on the same
  // sample rows; loss = costPlayed / costEngine - 1 (0 when they agree). A
  // claim's figures are those of the hand after it and its best discard; a
  // win counts as a playout won at its first step at the win's multiplier
  // (cost 1 / multiplier), the best any playout can record, so the loss of
  // passing a win is a lower bound (lossIsLowerBound).
  double costPlayed = 0;
  double costEngine = 0;
  double loss = 0;
  bool lossIsLowerBound = false;
  bool withinBand = true;
  bool agrees = true;
  // Discards: the chance the danger model gave, from the seat's own view
  // just before the throw, that another seat wins on it (-1 for other
  // kinds of decision); whether one did; and a deal-in on a tile rated
  // dangerous (players/danger_level.h), a mistake whatever the figures
  // above say. The figures, withinBand and agrees do not change with it.
  double risk = -1;
  bool dealtIn = false;
  bool dangerousDealIn = false;

  // Whether the decision was asked about another seat's discard (the replay
  // shows it just after that discard), not after the seat's own draw.
  bool onDiscard() const { return kind == ReviewedKind::Claim || (kind == ReviewedKind::Win && claimedTile != kNoTile); }
};

struct ReviewSummary {
  int decisions = 0;
  int discards = 0, claims = 0, kongs = 0, wins = 0;  // decisions by kind
  int agreements = 0;
  double agreementRate = 0;
  double totalLoss = 0;
  double meanLoss = 0;  // over every decision
  std::vector<int> worst;  // indices of the (at most) five largest losses, largest first
};

struct ReviewResult {
  bool ok = false;
  int line = 0;
  std::string reason;  // the log is inconsistent: as ReplayLog says
  std::vector<ReviewedDecision> decisions;
  ReviewSummary summary;
  std::vector<ReviewedDecision> worst;  // the decisions summary.worst names, in its order
};

// Progress: decisions judged so far and in all. Called on the calling thread.
using ReviewProgress = std::function<void(int done, int total)>;

// Reviews `options.seat` over the log. `evaluator` must have sample blocks
// for at least options.samplesPerWorker rows. Seeded: the same log, seed
// and sample count give the same review on any number of threads. A set
// `cancel` stops between decisions (the result is then not ok).
ReviewResult ReviewLog(const std::vector<LoggedEvent>& events, const HandShapeTables& tables,
                       DiscardEvaluator& evaluator, const ReviewOptions& options,
                       const ReviewProgress& progress = {}, const std::atomic<bool>* cancel = nullptr);

// A log of any length is reviewed in two passes over it, holding one hand
// at a time. The first checks the log as the review replays it and counts
// the seat's decisions (nothing is judged):
struct ReviewCheck {
  bool ok = false;
  int line = 0;
  std::string reason;
  int total = 0;  // the decisions the review will judge
};
ReviewCheck CheckReview(const LoggedEventSource& next, const HandShapeTables& tables, const ReviewOptions& options);
// The second judges them a hand at a time and hands each to `onDecision`,
// in log order; the result has the summary but no decisions. `total` is
// the whole the progress reports (CheckReview's count).
ReviewResult ReviewLog(const LoggedEventSource& next, const HandShapeTables& tables, DiscardEvaluator& evaluator,
                       const ReviewOptions& options, const std::function<void(const ReviewedDecision&)>& onDecision,
                       int total = 0, const ReviewProgress& progress = {}, const std::atomic<bool>* cancel = nullptr);

// The summary of decisions taken one at a time: counts, losses and the
// worst five, without holding the rest.
class ReviewTally {
 public:
  static constexpr size_t kWorstKept = 5;
  void Add(const ReviewedDecision& d);
  const ReviewSummary& summary() const { return summary_; }
  // The decisions summary().worst names, in its order.
  const std::vector<ReviewedDecision>& worst() const { return worst_; }

 private:
  ReviewSummary summary_;
  std::vector<ReviewedDecision> worst_;
};

ReviewSummary Summarize(const std::vector<ReviewedDecision>& decisions);

}  // namespace velmora::records
