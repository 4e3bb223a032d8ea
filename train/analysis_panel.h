// The training window's "全部分析" panel: every discard of the hand, best
// first, with its steps to ready in players' words, the useful tiles and
// how many of each are live, the value with its interval, the best
// highlighted and the discards tied with it marked; beside the list, how
// soon the best few win. A click on a row picks that discard.
#pragma once

#include <QDialog>
#include <vector>

#include "train/core/analysis.h"

class QLabel;
class QTableWidget;

namespace velmora::train {

class PictureStore;
class WinCurveView;

// Steps to ready as players say it: 和了, 听牌, 一向听, 二向听 ...
QString StepsToReadyWords(int steps);

// The discards whose curves the panel draws: the best few that were played.
inline constexpr int kCurveDiscards = 3;

class AnalysisPanel : public QDialog {
  Q_OBJECT

 public:
  AnalysisPanel(const PictureStore& pictures, QWidget* parent = nullptr);

  void ShowAnalysis(const Analysis& analysis);

  QTableWidget* table() const { return table_; }
  WinCurveView* curves() const { return curves_; }
  // The discard listed in each row, top to bottom.
  const std::vector<TileCode>& rowTiles() const { return rowTiles_; }

 Q_SIGNALS:
  void discardPicked(TileCode tile);

 private:
  QWidget* UsefulTilesCell(const DiscardAnalysis& discard) const;

  const PictureStore& pictures_;
  QLabel* summary_ = nullptr;
  QTableWidget* table_ = nullptr;
  WinCurveView* curves_ = nullptr;
  std::vector<TileCode> rowTiles_;
};

}  // namespace velmora::train
