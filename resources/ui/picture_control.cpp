#include "ui/picture_control.h"

#include <QMouseEvent>

namespace velmora::ui {

PictureControl::PictureControl(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureControl::SetPicture(int pictureId, const QPixmap& picture) {
  pictureId_ = pictureId;
  setPixmap(picture);
  resize(picture.size());
}

void PictureControl::mousePressEvent(QMouseEvent* event) {
  // Taken here, so a press on a picture never reaches the window's
  // background (whose right button opens the window menu).
  event->accept();
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT clicked();
}

}  // namespace velmora::ui
