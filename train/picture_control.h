// A picture on the training window: shows one of the loaded pictures at its
// own pixel size and reports clicks and double-clicks, as the window's tile
// controls need.
#pragma once

#include <QLabel>
#include <QPixmap>

namespace velmora::train {

class PictureControl : public QLabel {
  Q_OBJECT

 public:
  explicit PictureControl(QWidget* parent);

  // The control takes the picture's size; its top left corner stays put.
  void SetPicture(int pictureId, const QPixmap& picture);
  // The id of the picture shown, 0 before the first one.
  int pictureId() const { return pictureId_; }

 Q_SIGNALS:
  // A double-click reports a click (its first press) and then the
  // double-click, as the window's click logic expects.
  void clicked();
  void doubleClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  int pictureId_ = 0;
  bool releaseEndsDoubleClick_ = false;
};

}  // namespace velmora::train
