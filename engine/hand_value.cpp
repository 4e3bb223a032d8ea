#include "hand_value.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

#include "completion.h"
#include "playout_all_discards.h"

namespace velmora {

std::string FormatReadyLine(int winningTiles) {
  return "手牌价值100+" + std::to_string(winningTiles);
}

std::string FormatValueLine(double value) {
  // "% .2f" without the C library, whose decimal point follows the locale a
  // window toolkit may have set: a blank for the sign of a non-negative
  // number, then two decimals.
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  // If the text does not fit the buffer, the number is left empty.
  std::string number(buffer, error == std::errc() ? end : buffer);
  return std::string("手牌价值") + (value >= 0 ? " " : "") + number;
}

HandValueEvaluator::HandValueEvaluator(const HandShapeTables& tables, int rows)
    : tables_(tables), rows_(rows) {}

void HandValueEvaluator::SetPosition(const TileCounts& hand, const TileCounts& dead, WildTile wild) {
  hand_ = hand;
  dead_ = dead;
  wild_ = wild;
}

void HandValueEvaluator::PrepareEvaluation(TileCode discard) {
  engineHand_ = hand_;
  engineHand_[0] = 0;
  if (IsTileKind(discard) && engineHand_[discard] > 0) --engineHand_[discard];
  unseenCount_ = 0;
  for (TileCode k = 1; k <= kKindCount; ++k) {
    int left = kCopiesPerKind - hand_[k] - dead_[k];
    for (int i = 0; i < left && unseenCount_ < kMaxUnseenTiles; ++i)
      unseen_[unseenCount_++] = static_cast<uint8_t>(k);
  }
}

void HandValueEvaluator::DealRow(int index, uint8_t* out) const {
  RowDealer dealer;
  dealer.Start(unseen_, unseenCount_, seed_, static_cast<uint64_t>(index));
  dealer.DealAll();
  std::memcpy(out, dealer.row(), kSampleRowStride);
}

bool HandValueEvaluator::ReadyTest() const {
  TileCounts trial = engineHand_;
  for (TileCode k = 1; k <= kKindCount; ++k) {
    if (trial[k] >= kCopiesPerKind) continue;
    ++trial[k];
    const bool complete = IsComplete(trial, tables_, wild_);
    --trial[k];
    if (complete) return true;
  }
  return false;
}

std::vector<UsefulTile> HandValueEvaluator::WinningTiles() const {
  std::vector<UsefulTile> waits;
  TileCounts trial = engineHand_;
  for (TileCode k = 1; k <= kKindCount; ++k) {
    if (trial[k] >= kCopiesPerKind) continue;
    ++trial[k];
    // hand_ still holds the discard: a copy just thrown cannot be drawn.
    if (IsComplete(trial, tables_, wild_)) waits.push_back({k, std::max(0, kCopiesPerKind - hand_[k] - dead_[k])});
    --trial[k];
  }
  return waits;
}

int HandValueEvaluator::WinningTileCount() const {
  int sum = 0;
  for (const UsefulTile& wait : WinningTiles()) sum += wait.live;
  return sum;
}

bool HandValueEvaluator::RatedByWinningTiles() const { return WinningTileCount() > 0; }

int64_t HandValueEvaluator::PlayRows(const PlayoutRules& rules, int first, int count, bool cutting,
                                     int* stepsOut, uint64_t* callsOut) const {
  PlayoutContext context(tables_, rules);
  // Keeps the next own draw, d + 4, inside the row: 122 unseen tiles give 118, and a call at 117
  // draws next at 121.
  context.depthLimit = unseenCount_ - 4;
  context.cutting = cutting;
  const PlayoutHand hand = PlayoutHand::FromCounts(engineHand_, rules.wild);
  RowDealer dealer;
  int64_t sum = 0;
  for (int i = 0; i < count; ++i) {
    dealer.Start(unseen_, unseenCount_, seed_, static_cast<uint64_t>(first + i));
    // Must follow Start, as it copies how far the row is dealt and resets the window.
    context.UseDealer(dealer);
    // A row without a win keeps this budget and so adds 146 to the sum.
    context.bestSteps = kTrainStepBudget;
    Playout<PlayoutVariant::HandValue>(context, hand, 0);
    sum += context.bestSteps;
    if (stepsOut) stepsOut[i] = context.bestSteps;
  }
  if (callsOut) *callsOut += context.calls;
  return sum;
}

HandValueResult HandValueEvaluator::HandValue(TileCode discard, const PlayoutRules& rules,
                                              WorkerPool* pool,
                                              const WorkerPool::WaitCallback& wait) {
  wild_ = rules.wild;
  PrepareEvaluation(discard);
  HandValueResult result;
  // A ready hand whose every winning tile is gone cannot win on the next
  // draw: it is rated by play like any other hand.
  if (const int live = WinningTileCount(); live > 0) {
    result.ready = true;
    result.winningTiles = live;
    result.line = FormatReadyLine(result.winningTiles);
    return result;
  }
  const int rows = rows_;
  const int blocks = (rows + kHandValueBlockRows - 1) / kHandValueBlockRows;
  std::vector<int64_t> sums(blocks, 0);
  auto play = [&](int b) {
    const int first = b * kHandValueBlockRows;
    sums[b] = PlayRows(rules, first, std::min(kHandValueBlockRows, rows - first), true,
                       rowSteps_ ? rowSteps_ + first : nullptr);
  };
  if (pool) {
    pool->Run(blocks, play, wait);
  } else {
    for (int b = 0; b < blocks; ++b) play(b);
  }
  int64_t stepsSum = 0;
  for (int64_t s : sums) stepsSum += s;
  return ValueOfSum(stepsSum);
}

HandValueResult HandValueEvaluator::ValueOfSum(int64_t stepsSum) const {
  HandValueResult result;
  result.stepsSum = stepsSum;
  const double mean = static_cast<double>(result.stepsSum) / rows_;
  result.value = 100.0 - std::min(100.0, 2.0 * mean);
  result.line = FormatValueLine(result.value);
  return result;
}

std::vector<HandValueResult> HandValueEvaluator::HandValues(const std::vector<TileCode>& discards,
                                                            const PlayoutRules& rules, uint8_t* const* rowSteps,
                                                            WorkerPool* pool,
                                                            const WorkerPool::WaitCallback& wait) {
  wild_ = rules.wild;
  std::vector<HandValueResult> results(discards.size());
  // The hands that play, their groups' shapes worked out once for all rows.
  std::vector<PlayoutHand> hands;
  std::vector<size_t> playing;
  for (size_t i = 0; i < discards.size(); ++i) {
    PrepareEvaluation(discards[i]);
    if (const int live = WinningTileCount(); live > 0) {
      results[i].ready = true;
      results[i].winningTiles = live;
      results[i].line = FormatReadyLine(live);
      continue;
    }
    PlayoutHand hand = PlayoutHand::FromCounts(engineHand_, rules.wild);
    hand.Refresh(tables_, rules.wild);
    hands.push_back(hand);
    playing.push_back(i);
  }
  if (hands.empty()) return results;
  // The unseen list does not depend on the discard: the last preparation's
  // serves every hand.
  const int n = static_cast<int>(hands.size());
  const int rows = rows_;
  const int blocks = BlockCount();
  std::vector<int64_t> sums(static_cast<size_t>(blocks) * n, 0);
  // Without a wild tile, and for three discards or more, every discard is a
  // lane of one search of the whole hand's lines (see
  // playout_all_discards.h). The shared search walks more lines than any
  // one discard's and judges all lanes at each, which pays from three
  // lanes on: on 123p56p78s99s247mEW with chows, one thread, two discards
  // took 0.36 s as lanes against 0.28 s one after the other, three about
  // the same, five 0.27 s against 0.36 s, eight 0.39 s against 0.59 s.
  bool lanes = rules.wild == kNoTile && n >= 3 && n <= kMaxDiscardLanes;
  TileCounts thrown{};
  // A lane is the hand less one copy of its kind: a kind the hand does not
  // hold, or one given twice, plays on its own.
  for (size_t i : playing) lanes = lanes && hand_[discards[i]] > 0 && ++thrown[discards[i]] == 1;
  PlayoutHand whole = PlayoutHand::FromCounts(hand_, rules.wild);
  whole.meldWord = 0;
  whole.Refresh(tables_, rules.wild);
  std::vector<TileCode> kinds;
  for (size_t i : playing) kinds.push_back(discards[i]);
  auto play = [&](int b) {
    const int first = b * kHandValueBlockRows;
    const int count = std::min(kHandValueBlockRows, rows - first);
    PlayoutContext context(tables_, rules);
    context.depthLimit = unseenCount_ - 4;
    AllDiscardsSearch search(tables_, rules);
    search.depthLimit = unseenCount_ - 4;
    if (lanes) search.SetLanes(whole, kinds.data(), n);
    RowDealer dealer;
    // Summed apart and stored once: the blocks' sums share cache lines, and
    // two workers writing them row by row would pass the lines back and forth.
    std::vector<int64_t> blockSums(static_cast<size_t>(n), 0);
    for (int r = first; r < first + count; ++r) {
      dealer.Start(unseen_, unseenCount_, seed_, static_cast<uint64_t>(r));
      if (lanes) {
        search.UseDealer(dealer);
        PlayAllDiscards(search);
      } else {
        context.UseDealer(dealer);
      }
      for (int h = 0; h < n; ++h) {
        int steps;
        if (lanes) {
          steps = search.bestSteps[h];
        } else {
          context.bestSteps = kTrainStepBudget;
          PlayoutFresh<PlayoutVariant::HandValue>(context, hands[h], 0);
          steps = context.bestSteps;
        }
        blockSums[h] += steps;
        if (rowSteps && rowSteps[playing[h]]) rowSteps[playing[h]][r] = static_cast<uint8_t>(steps);
      }
    }
    std::copy(blockSums.begin(), blockSums.end(), sums.begin() + static_cast<ptrdiff_t>(b) * n);
  };
  const WorkerPool::WaitCallback blockWait = [&](int finished, int) {
    if (wait) wait(finished * n, blocks * n);
  };
  if (pool) {
    pool->Run(blocks, play, blockWait);
  } else {
    for (int b = 0; b < blocks; ++b) play(b);
  }
  for (int h = 0; h < n; ++h) {
    int64_t stepsSum = 0;
    for (int b = 0; b < blocks; ++b) stepsSum += sums[static_cast<size_t>(b) * n + h];
    results[playing[h]] = ValueOfSum(stepsSum);
  }
  return results;
}

}  // namespace velmora
