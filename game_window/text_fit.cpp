/*
 * Compares each control's size hint with its present width and changes the geometry only where a
 * text is too wide.
 */
#include "game_window/text_fit.h"

#include <QWidget>
#include <algorithm>

namespace velmora::zandor {

namespace {

// The widest gap a packed row leaves between two controls.
constexpr int kLargestGap = 8;

}  // namespace

void FitRowToTexts(const std::vector<QWidget*>& row, int right) {
  if (row.empty()) return;
  int needed = 0;
  bool fits = true;
  for (const QWidget* control : row) {
    needed += control->sizeHint().width();
    fits = fits && control->sizeHint().width() <= control->width();
  }
  if (fits) return;
  const int left = row.front()->x();
  const int gaps = static_cast<int>(row.size()) - 1;
  // Three controls that need 130 pixels between x 80 and 226 share the remaining 16, 8 to each
  // gap. The lower bound 0 keeps neighbours from overlapping.
  const int gap = gaps > 0 ? std::clamp((right - left - needed) / gaps, 0, kLargestGap) : 0;
  int x = left;
  for (QWidget* control : row) {
    const int width = control->sizeHint().width();
    control->setGeometry(x, control->y(), width, control->height());
    x += width + gap;
  }
}

void FitControlToText(QWidget* control, int right) {
  const int needed = control->sizeHint().width();
  if (needed <= control->width()) return;
  // The inner max keeps the control from shrinking when less room than its present width is left.
  control->resize(std::min(needed, std::max(control->width(), right - control->x())), control->height());
}

}  // namespace velmora::zandor
