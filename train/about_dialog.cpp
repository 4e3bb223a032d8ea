#include "train/about_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "train/dialog_units.h"
#include "train/train_window_controls.h"

namespace velmora::train {
namespace {

constexpr int kIconPixels = 32;

}  // namespace

CAboutDlg::CAboutDlg(const QPixmap& icon, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("关于 train"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(DialogUnitsToPixels(170), DialogUnitsToPixels(62));
  // The text lines are 8 units (14 pixels) high: a size smaller than the
  // main window's buttons fits them without clipping.
  QFont font = DialogFont();
  font.setPixelSize(12);
  setFont(font);

  auto* iconLabel = new QLabel(this);
  iconLabel->setPixmap(icon.scaled(kIconPixels, kIconPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  iconLabel->setGeometry(DialogUnitsToPixels(14), DialogUnitsToPixels(14), kIconPixels, kIconPixels);

  // Plain text: the comma and digits are not markup and carry no mnemonic.
  auto* version = new QLabel(tr("train，版本 1.0"), this);
  version->setTextFormat(Qt::PlainText);
  version->setGeometry(DialogRect(42, 14, 114, 8));
  auto* line = new QLabel(tr("Velmora 麻将牌效训练工具"), this);
  line->setTextFormat(Qt::PlainText);
  line->setGeometry(DialogRect(42, 26, 114, 8));

  auto* ok = new QPushButton(tr("确定"), this);
  ok->setGeometry(DialogRect(113, 41, 50, 14));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace velmora::train
