// A picture control of either window: shows one picture at its own pixel
// size and reports clicks (the game's tile slots, claim buttons and wind
// markers; the training window adds double-clicks).
#pragma once

#include <QLabel>
#include <QPixmap>

namespace velmora::ui {

class PictureControl : public QLabel {
  Q_OBJECT

 public:
  explicit PictureControl(QWidget* parent);

  // The control takes the picture's size; its top left corner stays put.
  void SetPicture(int pictureId, const QPixmap& picture);
  // The id of the picture shown, 0 before the first one.
  int pictureId() const { return pictureId_; }

 Q_SIGNALS:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int pictureId_ = 0;
};

}  // namespace velmora::ui
