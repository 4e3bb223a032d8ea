/*
 * Draws the win curves as step lines over a shared axis, with a legend above. SetCurves stores the
 * data and asks for a repaint; paintEvent works out margins, scale and axis length afresh from the
 * curves, the font and the widget's size, so nothing else has to be kept in step. The order of the
 * list matters: it sets the legend's order, and the first curve is painted on top.
 */
#include "train/win_curve_view.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace velmora::train {

WinCurveView::WinCurveView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(320, 240);
  // paintEvent fills the whole widget itself.
  setAutoFillBackground(false);
}

void WinCurveView::SetCurves(std::vector<WinCurve> curves, const QString& emptyText) {
  curves_ = std::move(curves);
  emptyText_ = emptyText;
  update();
}

void WinCurveView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), Qt::white);
  if (curves_.empty()) {
    painter.setPen(Qt::darkGray);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, emptyText_);
    return;
  }
  const QFontMetrics metrics(font());
  const int left = metrics.horizontalAdvance(QStringLiteral("100%")) + 10;
  // Two text lines below the plot: the tile numbers and the caption.
  const int bottom = 2 * metrics.height() + 8;
  const int top = 8 + metrics.height() * static_cast<int>(curves_.size()) + 6;
  const QRect plot(left, top, width() - left - 12, height() - top - bottom);

  // The rows run long, but past the point where even the slowest curve has
  // stopped rising there is nothing left to read: end the axis there.
  size_t last = 1;
  for (const WinCurve& curve : curves_) {
    const double end = curve.wonBy.empty() ? 0 : curve.wonBy.back();
    // Finds the last tile still more than 0.002 below the curve's final share. For {0, 0.1, 0.3,
    // 0.3} that is s = 1, so `last` becomes 2; the largest over the curves counts.
    for (size_t s = 0; s < curve.wonBy.size(); ++s)
      if (curve.wonBy[s] < end - 0.002) last = std::max(last, s + 1);
  }
  // Rounds up to a multiple of ten, at least 10: 23 gives 32 / 10 * 10 = 30, while 20 stays 20.
  const int span = static_cast<int>(std::max<size_t>(10, (last + 9) / 10 * 10));
  auto x = [&](double s) { return plot.left() + plot.width() * s / span; };
  // Pixels grow downwards, so a share of 0 lies on the bottom edge.
  auto y = [&](double share) { return plot.bottom() - plot.height() * share; };

  painter.setPen(QColor(225, 225, 225));
  for (int p = 1; p <= 4; ++p) painter.drawLine(QPointF(plot.left(), y(p / 4.0)), QPointF(plot.right(), y(p / 4.0)));
  const int step = span <= 40 ? 5 : 10;
  for (int s = step; s < span; s += step) painter.drawLine(QPointF(x(s), plot.top()), QPointF(x(s), plot.bottom()));
  painter.setPen(Qt::black);
  painter.drawRect(plot);
  for (int p = 0; p <= 4; ++p)
    painter.drawText(QRectF(0, y(p / 4.0) - metrics.height() / 2.0, left - 5, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1%").arg(p * 25));
  // Only every second grid step gets a number: a span of 30 has lines every 5 tiles and numbers at
  // 0, 10, 20 and 30.
  for (int s = 0; s <= span; s += step * 2)
    painter.drawText(QRectF(x(s) - 20, plot.bottom() + 2, 40, metrics.height()), Qt::AlignHCenter,
                     QString::number(s));
  painter.drawText(QRect(plot.left(), plot.bottom() + metrics.height() + 2, plot.width(), metrics.height()),
                   Qt::AlignHCenter, tr("和牌时已出现的牌数（每巡4张：自摸1张，他家打出3张）"));

  // The best last, so that it stays on top where curves run together.
  for (size_t n = curves_.size(); n-- > 0;) {
    const size_t c = n;
    const WinCurve& curve = curves_[c];
    QPainterPath path;
    path.moveTo(x(0), y(0));
    // {0, 0.1, 0.3} gives (1, 0), (1, 0.1), (2, 0.1), (2, 0.3). A curve with fewer than two
    // entries draws no line but keeps its legend entry.
    for (size_t s = 1; s < curve.wonBy.size() && static_cast<int>(s) <= span; ++s) {
      // A step: the share changes at the tile that brings the wins.
      path.lineTo(x(static_cast<double>(s)), y(curve.wonBy[s - 1]));
      path.lineTo(x(static_cast<double>(s)), y(curve.wonBy[s]));
    }
    painter.setPen(QPen(curve.color, 2));
    painter.drawPath(path);
    // The legend above the plot, one line per curve.
    const int lineY = 8 + metrics.height() * static_cast<int>(c);
    painter.drawLine(QPointF(left, lineY + metrics.height() / 2.0), QPointF(left + 24, lineY + metrics.height() / 2.0));
    // Back to black, or the label would take the curve's colour.
    painter.setPen(Qt::black);
    painter.drawText(QRect(left + 30, lineY, plot.width() - 30, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     curve.label);
  }
}

}  // namespace velmora::train
