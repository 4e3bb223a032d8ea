// The suggestion's reasons, worded: over the rule box (locked during a
// match) while the question it answers is open. For a discard: the steps to
// ready after it, the useful tiles with their live copies and its figure
// beside the runner-up's; for a claim: claim or pass, and the figures of
// both hands; when there is nothing to suggest, why.
#pragma once

#include <QString>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <vector>

#include "game/suggestion_advice.h"

class QLabel;

namespace velmora::zandor {

// The suggestion line's one line: "推荐打出八饼", "推荐：碰 六条", "推荐：过",
// "推荐：胡", or why nothing is suggested.
QString AdviceLine(const Advice& advice);
// The panel's lines (plain text, one reason a line; the useful tiles as
// "三万×3 六条×4"); empty for kind Nothing.
QString AdviceDetails(const Advice& advice);

// The same in the panel's three parts: the lines above the useful tiles,
// the tiles (as text, and as the advice holds them), the lines below.
struct AdviceParts {
  QString head, tiles, tail;
  std::vector<UsefulTile> useful;
};
AdviceParts AdviceDetailParts(const Advice& advice);
// "一向听" style: "听牌" for 0, "一向听" .. for more.
QString StepsText(int steps);

class AdvicePanel : public QWidget {
 public:
  using TilePicture = std::function<const QPixmap&(TileCode)>;
  // `picture`: a tile's face, drawn small for each useful tile.
  AdvicePanel(QWidget* parent, TilePicture picture);
  // Shows the details of `advice`, or hides the panel when it has none;
  // `safety`, when given, is one more line at the end (the danger of the
  // tile the suggestion avoids, or a warning: danger_display.h).
  void ShowAdvice(const Advice& advice, const QString& safety = {});
  QString Text() const;

 private:
  QLabel* text_;
  QWidget* strip_;
  QLabel* tail_;
  QString details_;
};

}  // namespace velmora::zandor
