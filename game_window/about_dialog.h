// The About box: the program's icon, its name and version, one more line
// and the "确定" button that closes it.
#pragma once

#include <QDialog>

namespace velmora::zandor {

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent);
};

}  // namespace velmora::zandor
