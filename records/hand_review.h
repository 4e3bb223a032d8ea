// The review of one seat's decisions in a hand log: where the seat left the
// engine's line, and what it cost.
//
// Every discard of the seat, and every claim question it was asked (a chow
// or pung it could have made, made or passed), is rebuilt from the log
// exactly as the seat saw it: the replay table's state before the event
// holds the seat's hand, every meld and discard row, the rules and the
// seats' discard weights, and the engine samples only what the seat could
// not see. The engine then decides at the given level, as an engine seat
// would, and the seat's move is judged on the same sample rows: its cost
// against the cost of the engine's choice (cost: how slowly and cheaply the
// hand tends to win, lower is better), and whether it lies in the near-best
// band the engine chooses from.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "engine/hand_shape_tables.h"
#include "game/discard_evaluation.h"
#include "records/mjai_log.h"

namespace velmora::records {

struct ReviewOptions {
  int seat = 0;
  int samplesPerWorker = kStandardEngineLevel.samplesPerWorker;
  uint64_t seed = 0;
  // Only the decisions of this hand (1..8); 0 for every hand of the log.
  int onlyHand = 0;
};

enum class ReviewedKind { Discard, Claim };

struct ReviewedDecision {
  ReviewedKind kind = ReviewedKind::Discard;
  int line = 0;        // the log line of the seat's move (or of the discard it passed)
  int eventIndex = 0;  // the index of that event in the log
  int hand = 0;
  int turn = 0;  // the seat's discards in the hand so far, plus one
  std::string tiles;  // the seat's concealed tiles, e.g. "123m456p789s11EE" (train's notation)
  std::vector<TileCode> tileList;
  std::string melds;  // the seat's melds, e.g. "555p 789s"
  std::string played;  // a tile ("5m"), or "pass", "pung", "kong", "chow 3-4-5p"
  std::string engine;
  TileCode playedTile = kNoTile;  // discards
  TileCode engineTile = kNoTile;
  TileCode claimedTile = kNoTile;  // claims: the discard in question
  // Discards: the figures of the played and the engine's discard on the
  // same sample rows; loss = costPlayed / costEngine - 1. Claims have none.
  double costPlayed = 0;
  double costEngine = 0;
  double loss = 0;
  bool withinBand = true;
  bool agrees = true;
};

struct ReviewSummary {
  int decisions = 0;
  int agreements = 0;
  double agreementRate = 0;
  double totalLoss = 0;
  double meanLoss = 0;  // over the discard decisions
  std::vector<int> worst;  // indices of the (at most) five largest losses, largest first
};

struct ReviewResult {
  bool ok = false;
  int line = 0;
  std::string reason;  // the log is inconsistent: as ReplayLog says
  std::vector<ReviewedDecision> decisions;
  ReviewSummary summary;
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

ReviewSummary Summarize(const std::vector<ReviewedDecision>& decisions);

// Tiles in train's hand notation: m, p, s groups, then E S W N C F P.
std::string HandNotation(const std::vector<TileCode>& tiles);

}  // namespace velmora::records
