/*
 * Lays out a small fixed-size box by hand in dialog units, with each child owned by the dialog, so
 * nothing is deleted here.
 */
#include "game_window/about_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "game_window/control_lookup.h"
#include "game_window/dialog_units.h"
#include "game_window/window_fonts.h"

namespace velmora::zandor {

namespace {

QLabel* AddLine(QDialog* box, const QString& text, int x, int y, int width, int height) {
  auto* line = new QLabel(text, box);
  line->setGeometry(DialogRect(x, y, width, height));
  return line;
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("关于 Zandor"));
  setFont(DialogFont());
  setFixedSize(DialogUnitsToPixels(170), DialogUnitsToPixels(62));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* icon = new QLabel(this);
  // Without a parent there is no window icon to borrow and the label stays empty.
  icon->setPixmap(parent ? parent->windowIcon().pixmap(32, 32) : QPixmap());
  // Only the position is in dialog units; the size is 32 pixels to match the pixmap.
  icon->setGeometry(DialogUnitsToPixels(14), DialogUnitsToPixels(14), 32, 32);

  AddLine(this, tr("Zandor，版本 1.0"), 42, 14, 114, 8);
  AddLine(this, tr("四人麻将对战，AI 陪练"), 42, 26, 114, 8);

  auto* ok = new QPushButton(tr("确定"), this);
  SetControlId(ok, 1);
  ok->setGeometry(DialogRect(113, 41, 50, 14));
  // Enter presses this button too.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace velmora::zandor
