// The training tool's value of a discard from a 14-tile hand.
//
// Ready after the discard with a live winning tile: "手牌价值100+N", N the
// winning tiles neither in the hand, nor thrown, nor marked dead. Otherwise:
// "手牌价值% .2f" of 100 - min(100, 2 * mean BestSteps) over
// 800,000 playouts, so the figure falls two points per expected position
// before the first win.
//
// The playouts run on the worker pool in fixed blocks of rows; every
// BestSteps is an integer, so their sum (and the printed value) is the same
// whatever the number of threads. Rows are not stored: each is dealt as far
// as its playout reads it, from the fill's seed and the row's index (see
// row_dealer.h), so both discards of a command meet the same rows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "hand_shape_tables.h"
#include "playout.h"
#include "row_dealer.h"
#include "steps_to_ready.h"
#include "tiles.h"
#include "worker_pool.h"

namespace velmora {

inline constexpr int kHandValueRows = 800000;
// Rows per block of work: 160 blocks of the full count, small enough that
// the last block to finish keeps the other cores idle only briefly.
inline constexpr int kHandValueBlockRows = 5000;

struct HandValueResult {
  bool ready = false;
  int winningTiles = 0;   // ready: live copies of the winning kinds
  int64_t stepsSum = 0;   // not ready: the sum of BestSteps over the rows
  double value = 0;       // not ready: 100 - min(100, 2 * mean)
  std::string line;       // the text the training window shows
};

std::string FormatReadyLine(int winningTiles);
std::string FormatValueLine(double value);

class HandValueEvaluator {
 public:
  explicit HandValueEvaluator(const HandShapeTables& tables, int rows = kHandValueRows);

  // The 14-tile hand (MeldWord 0) and the dead tiles, under the wild tile
  // of the rules the values will be asked for (it decides which draws
  // complete a ready hand; HandValue and HandValues take it from their
  // rules again).
  void SetPosition(const TileCounts& hand, const TileCounts& dead, WildTile wild = kNoTile);

  // Rebuilds EngineHand (the hand less one discard) and the unseen list:
  // 4 - in hand - dead of every kind, in kind order. The discard counts as in
  // the hand, so it is never unseen.
  void PrepareEvaluation(TileCode discard);

  // Chooses the rows: from here on row i is the unseen list dealt with the
  // generator of (seed, i). The unseen tiles do not depend on the discard,
  // so two discards are judged on the same rows.
  void FillSampleRows(uint64_t seed) { seed_ = seed; }

  // Blocks of work one Monte-Carlo value runs in, for progress.
  int BlockCount() const { return (rows_ + kHandValueBlockRows - 1) / kHandValueBlockRows; }

  // Some kind the hand holds fewer than four of completes the 13 tiles (a
  // wait on a fifth copy is no wait), with the wild tiles they hold.
  bool ReadyTest() const;
  // Live copies of every kind that completes the hand: 4 - copies in the
  // 14-tile hand (the discard included) - dead copies, never below 0.
  int WinningTileCount() const;
  // The kinds that complete the hand, in kind order, each with its live
  // copies as WinningTileCount counts them (0 for a wait whose copies are
  // all seen); the ready line's count is their sum.
  std::vector<UsefulTile> WinningTiles() const;
  // The hand gets the "100+N" line: ready with at least one live winning
  // tile. Every other hand gets the Monte-Carlo value.
  bool RatedByWinningTiles() const;

  // PrepareEvaluation, then the ready count or the Monte-Carlo value.
  HandValueResult HandValue(TileCode discard, const PlayoutRules& rules, WorkerPool* pool = nullptr,
                            const WorkerPool::WaitCallback& wait = {});

  // The results HandValue gives for each of these discards (distinct kinds
  // of the hand), one after the other, from one pass over the rows: each row
  // is dealt once, and without a wild tile (and for three discards or more)
  // one search of the whole hand's lines plays every discard as a lane (see
  // playout_all_discards.h), so the dealing, the claims and most lookups are
  // shared. When rowSteps is
  // given, rowSteps[i] (rowCount() entries, or null) receives discard i's
  // BestSteps row by row; a ready discard's is left as it was. Progress
  // counts the blocks of every discard that plays.
  std::vector<HandValueResult> HandValues(const std::vector<TileCode>& discards, const PlayoutRules& rules,
                                          uint8_t* const* rowSteps = nullptr, WorkerPool* pool = nullptr,
                                          const WorkerPool::WaitCallback& wait = {});

  // BestSteps of rows [first, first + count) for the prepared hand.
  int64_t PlayRows(const PlayoutRules& rules, int first, int count, bool cutting = true,
                   int* stepsOut = nullptr, uint64_t* callsOut = nullptr) const;

  // While set, HandValue's playouts also leave each row's BestSteps here
  // (rowCount() entries), for figures that need the rows one by one.
  void RecordRowSteps(int* steps) { rowSteps_ = steps; }

  const TileCounts& engineHand() const { return engineHand_; }
  const uint8_t* unseen() const { return unseen_; }
  int unseenCount() const { return unseenCount_; }
  int rowCount() const { return rows_; }
  // Row `index` dealt in full into `out` (kSampleRowStride bytes).
  void DealRow(int index, uint8_t* out) const;

 private:
  HandValueResult ValueOfSum(int64_t stepsSum) const;

  const HandShapeTables& tables_;
  TileCounts hand_{};
  TileCounts dead_{};
  TileCounts engineHand_{};
  WildTile wild_ = kNoTile;
  uint8_t unseen_[kSampleRowStride] = {};
  int unseenCount_ = 0;
  int rows_;
  uint64_t seed_ = 0;
  int* rowSteps_ = nullptr;
};

}  // namespace velmora
