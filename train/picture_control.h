// A picture on the training window: the shared picture control, which
// also reports double-clicks, as the window's tile controls need.
#pragma once

#include "ui/picture_control.h"

namespace velmora::train {

class PictureControl : public ui::PictureControl {
  Q_OBJECT

 public:
  using ui::PictureControl::PictureControl;

 Q_SIGNALS:
  // A double-click reports a click (its first press) and then the
  // double-click, as the window's click logic expects.
  void doubleClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool releaseEndsDoubleClick_ = false;
};

}  // namespace velmora::train
