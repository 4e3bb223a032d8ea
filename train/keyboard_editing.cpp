#include "train/keyboard_editing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

#include "train/control_ids.h"
#include "train/hand_editor.h"
#include "train/picture_control.h"
#include "train/train_window_controls.h"

namespace velmora::train {

namespace {

// The palette stands in rows of five (the last row holds four).
constexpr int kPaletteColumns = 5;
constexpr int kPaletteSize = static_cast<int>(kPalette.size());

}  // namespace

KeyboardEditing::KeyboardEditing(QWidget& window, const TrainWindowControls& controls, HandEditor& editor,
                                 Commands commands)
    : QObject(&window),
      window_(window),
      controls_(controls),
      editor_(editor),
      commands_(std::move(commands)),
      frame_(new ui::SelectionFrame(&window)) {
  // The application sees a key before the focused button does, so Enter
  // means the palette's tile and not the button's click.
  qApp->installEventFilter(this);
  Select(0);
}

TileCode KeyboardEditing::SelectedKind() const { return kPalette[selected_].kind; }

void KeyboardEditing::Select(int index) {
  selected_ = std::clamp(index, 0, kPaletteSize - 1);
  frame_->Frame(*controls_.palette[selected_]);
}

bool KeyboardEditing::HandleKey(int key, Qt::KeyboardModifiers modifiers) {
  const Qt::KeyboardModifiers mods = modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (key == Qt::Key_F1 && mods == Qt::NoModifier) {
    commands_.about();
    return true;
  }
  if (enter && mods == Qt::ControlModifier) {
    commands_.compute();
    return true;
  }
  if (enter && mods == Qt::ShiftModifier) {
    editor_.AddDead(SelectedKind());
    return true;
  }
  if (mods != Qt::NoModifier) return false;
  switch (key) {
    case Qt::Key_Left:
      Select(selected_ - 1);
      return true;
    case Qt::Key_Right:
      Select(selected_ + 1);
      return true;
    case Qt::Key_Up:
      if (selected_ >= kPaletteColumns) Select(selected_ - kPaletteColumns);
      return true;
    case Qt::Key_Down:
      Select(std::min(selected_ + kPaletteColumns, kPaletteSize - 1));
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      editor_.AddToHand(SelectedKind());
      return true;
    case Qt::Key_Backspace:
      editor_.RemoveLastHandTile();
      return true;
    default:
      return false;
  }
}

bool KeyboardEditing::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // The About box's keys are its own; a key reaches the filter once for
  // every widget it passes up through, and only the first delivery counts.
  if (!widget || widget->window() != &window_) return false;
  if (widget != QApplication::focusWidget() && widget != &window_) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  return HandleKey(key->key(), key->modifiers());
}

}  // namespace velmora::train
