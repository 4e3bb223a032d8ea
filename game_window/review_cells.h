// What the review list shows of one decision: the tiles as pictures and the
// decision's cost as a change of the hand's prospects.
//
// The review's loss is costPlayed / costEngine - 1, where a cost is
// samples / sum(multiplier / steps^1.5) over the same playouts: the
// inverse of how much the hand tends to win, counting a quick win and a
// high multiplier more. Its inverse ratio is the share of the engine's
// prospects the move kept, so the list shows costEngine / costPlayed - 1:
// "−25%" when the move keeps three quarters of what the engine's move
// would have, 0 % when they are alike, never below −100 %.
#pragma once

#include <QCoreApplication>
#include <QPixmap>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "records/hand_review.h"

namespace velmora::zandor {

using TileFace = std::function<const QPixmap&(TileCode)>;

// costEngine / costPlayed - 1 for a decision: from -1 (the move never wins
// where the engine's does) through 0 (as good); above 0 the move did better
// on these playouts than the one the engine chose by its habits.
double ProspectChange(const records::ReviewedDecision& decision);

class ReviewCells {
  Q_DECLARE_TR_FUNCTIONS(ReviewCells)

 public:
  // "−25.0%", "+1.2%", "0%"; "≤−25.0%" when the loss is a lower bound.
  static QString ChangeText(const records::ReviewedDecision& decision);
  // The review's summary in the same unit.
  static QString SummaryText(const records::ReviewResult& review);
  // One line on what the figure means, shown under the list.
  static QString Meaning();
  // The word of a move ("碰", "过", "不胡"; a plain discard has none).
  static QString MoveWord(const records::ReviewedDecision& decision, bool engine);
  // A discard's risk, "3.2%" (empty for other decisions), and "放铳" when
  // it dealt in, "放铳（失误）" when the model had rated the tile dangerous.
  static QString RiskText(const records::ReviewedDecision& decision);
  static QString DealtInText(const records::ReviewedDecision& decision);
};

// The tiles a move names: "5m" one, "kong 5m" one, "chow 3-4-5p" three;
// a claim or a win on a discard, the discard.
std::vector<TileCode> MoveTiles(const records::ReviewedDecision& decision, bool engine);

// Groups of tile pictures side by side, `height` pixels high, a small gap
// between groups (the concealed tiles, then each meld).
QPixmap TileStrip(const std::vector<std::vector<TileCode>>& groups, const TileFace& face, int height);

}  // namespace velmora::zandor
