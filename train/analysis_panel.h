// The training window's "全部分析" panel: every discard of the hand, best
// first, with its steps to ready in players' words, the useful tiles and
// how many of each are live, the value with its interval, the best
// highlighted and the discards tied with it marked, and for a position
// opened from the game each discard's risk; beside the list, how
// soon the best few win. A click on a row picks that discard.
#pragma once

#include <QDialog>
#include <vector>

#include "analysis/analysis.h"
#include "game/seat_view.h"

class QLabel;
class QTableWidget;

namespace velmora::train {

class PictureStore;
class WinCurveView;

// Steps to ready as players say it: 和了, 听牌, 一向听, 二向听 ...
QString StepsToReadyWords(int steps);

// The discards whose curves the panel draws: the best few that were played.
inline constexpr int kCurveDiscards = 3;

// What an analysis holds for: the 14 tiles, the dead tiles and the two rule
// switches. The discards picked in the editor are not part of it.
struct AnalysedPosition {
  TileCounts hand{};
  TileCounts dead{};
  bool chowAllowed = false;
  bool discardWinAllowed = true;
  WildTile wild = kNoTile;
  bool operator==(const AnalysedPosition&) const = default;
};

class AnalysisPanel : public QDialog {
  Q_OBJECT

 public:
  AnalysisPanel(const PictureStore& pictures, QWidget* parent = nullptr);

  // `view`: the seat's view of the game the position came from; each
  // discard then shows its risk (players/danger_model.h). Without one the
  // risk column stays empty and `noRisk` says why.
  void ShowAnalysis(const Analysis& analysis, const AnalysedPosition& of, const SeatView* view = nullptr,
                    const QString& noRisk = {});
  // Called with the editor's position after every change: one that differs
  // from the analysed one empties the panel and says why, so that no
  // figure (and no click on a row) stands for a position no longer there.
  void Follow(const AnalysedPosition& now);
  // True while the panel lists the discards of `position`.
  bool Shows(const AnalysedPosition& position) const { return showing_ && of_ == position; }
  QString summaryText() const;
  // Under the summary: what the risk column means, or why it is empty.
  QString riskNoteText() const;
  // The risk each row shows, -1 for none.
  const std::vector<double>& rowRisks() const { return rowRisks_; }
  // Under the curves: which discards they leave out and why (ready ones
  // have no playouts); empty when none is left out.
  QString curveNoteText() const;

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
  QLabel* curveNote_ = nullptr;
  std::vector<TileCode> rowTiles_;
  std::vector<double> rowRisks_;
  QLabel* riskNote_ = nullptr;
  AnalysedPosition of_;
  bool showing_ = false;
};

}  // namespace velmora::train
