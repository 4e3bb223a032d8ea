// The About box: the program's name and version, opened from the window's
// context menu.
#pragma once

#include <QDialog>
#include <QPixmap>

namespace velmora::train {

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  CAboutDlg(const QPixmap& icon, QWidget* parent);
};

}  // namespace velmora::train
