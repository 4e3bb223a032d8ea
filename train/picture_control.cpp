/*
 * Turns raw mouse events into clicked and doubleClicked. A double-click arrives as press, release,
 * double-click, release; the flag set at the third makes the fourth pass silently, so one click
 * and one double-click come out.
 */
#include "train/picture_control.h"

#include <QMouseEvent>

namespace velmora::train {

void PictureControl::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) releaseEndsDoubleClick_ = false;
  event->accept();
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  event->accept();
  // The release that ends a double-click is not a new click.
  if (releaseEndsDoubleClick_) {
    releaseEndsDoubleClick_ = false;
    return;
  }
  // A release outside the picture calls the click off.
  if (rect().contains(event->position().toPoint())) Q_EMIT clicked();
}

void PictureControl::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  event->accept();
  releaseEndsDoubleClick_ = true;
  Q_EMIT doubleClicked();
}

}  // namespace velmora::train
