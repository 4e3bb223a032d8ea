#include "game_window/keyboard_play.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

#include "game_window/control_ids.h"
#include "game_window/control_lookup.h"
#include "game_window/game_flow_adapter.h"
#include "game_window/picture_control.h"
#include "game_window/zandor_dialog.h"

namespace velmora::zandor {

KeyboardPlay::KeyboardPlay(CZandorDlg& window) : QObject(&window), window_(window), frame_(new ui::SelectionFrame(&window)) {
  // The application sees a key before the focused control does, so Space
  // and Enter reach the game even while a button has the focus.
  qApp->installEventFilter(this);
}

std::vector<int> KeyboardPlay::ShownSlots() const {
  std::vector<std::pair<int, int>> placed;  // x, slot
  for (int slot = 0; slot < kHandSlots; ++slot) {
    QWidget* control = FindControl(&window_, kHandBase[kUserSeat] + slot);
    if (control && control->isVisible()) placed.emplace_back(control->x(), slot);
  }
  std::sort(placed.begin(), placed.end());
  std::vector<int> slots;
  for (const auto& [x, slot] : placed) slots.push_back(slot);
  return slots;
}

int KeyboardPlay::SelectedSlot() const {
  const std::vector<int> shown = ShownSlots();
  if (shown.empty()) return -1;
  // A slot emptied by a discard or a meld gives way to the tile on its
  // right (the fresh tile at the end when none is).
  for (int slot : shown)
    if (slot >= selected_) return slot;
  return shown.back();
}

void KeyboardPlay::MoveSelection(int step) {
  const std::vector<int> shown = ShownSlots();
  if (shown.empty()) return;
  const int current = SelectedSlot();
  const auto at = std::find(shown.begin(), shown.end(), current) - shown.begin();
  const auto next = std::clamp<std::ptrdiff_t>(at + step, 0, static_cast<std::ptrdiff_t>(shown.size()) - 1);
  selected_ = chosen_ = shown[next];
  Refresh();
}

void KeyboardPlay::Select(int slot) {
  selected_ = chosen_ = slot;
  Refresh();
}

void KeyboardPlay::Refresh() {
  const int slot = SelectedSlot();
  const bool playing = window_.Started() && window_.flow().HandInPlay();
  if (!playing || slot < 0) {
    frame_->hide();
    return;
  }
  QWidget* tile = FindControl(&window_, kHandBase[kUserSeat] + slot);
  frame_->Frame(*tile);
  // The focus follows the selection for screen readers, which read the
  // focused tile's accessible name.
  tile->setAccessibleDescription(QCoreApplication::translate("KeyboardPlay", "已选中"));
  for (int other = 0; other < kHandSlots; ++other)
    if (other != slot) FindControl(&window_, kHandBase[kUserSeat] + other)->setAccessibleDescription(QString());
}

bool KeyboardPlay::ClickIfShown(int id) {
  QWidget* control = FindControl(&window_, id);
  if (!control || !control->isVisible() || !control->isEnabled()) return false;
  if (auto* picture = qobject_cast<PictureControl*>(control)) {
    Q_EMIT picture->clicked();
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->click();
  }
  return true;
}

bool KeyboardPlay::HandleKey(int key, Qt::KeyboardModifiers modifiers) {
  const Qt::KeyboardModifiers mods = modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  if (key == Qt::Key_F1) {
    if (mods == Qt::ControlModifier)
      window_.SystemCommand(kAboutCommand);
    else
      window_.ShowHelp();
    return true;
  }
  if (mods == Qt::ControlModifier && key == Qt::Key_N) {
    ClickIfShown(kStartButton);
    return true;
  }
  if (mods != Qt::NoModifier || !window_.Started()) return false;
  const bool playing = window_.flow().HandInPlay();
  const PromptState prompt = window_.state().promptState;
  // A tile key acts where a click on a tile would: a discard is due, or a
  // chow of North's discard may be picked by one of its tiles.
  const bool tilePrompt = prompt == PromptState::DiscardPrompt ||
                          (prompt == PromptState::LeftDiscardPrompt && (window_.flow().OfferedButtons() & kChowButton));
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
      if (!playing) return false;
      if (tilePrompt) MoveSelection(key == Qt::Key_Left ? -1 : 1);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
      // Between hands Space keeps its usual meaning for the focused control
      // (the rule box's check boxes); Enter is the discard key and nothing
      // else, so it opens no box and presses no button.
      if (!playing) return key != Qt::Key_Space;
      if (!tilePrompt) return true;
      const int slot = SelectedSlot();
      if (slot >= 0) ClickIfShown(kHandBase[kUserSeat] + slot);
      Refresh();
      return true;
    }
    case Qt::Key_C:
      ClickIfShown(kChowButtonId);
      return true;
    case Qt::Key_P:
      ClickIfShown(kPungButtonId);
      return true;
    case Qt::Key_K:
      ClickIfShown(kKongButtonId);
      return true;
    case Qt::Key_H:
      ClickIfShown(kWinButtonId);
      return true;
    case Qt::Key_X:
    case Qt::Key_Escape:
      // Pass while a claim is offered, and nothing otherwise: after a hand
      // its result stays until Start.
      ClickIfShown(kPassButtonId);
      return true;
    case Qt::Key_A:
      // The suggestion while the user has a question to answer.
      if (playing && prompt != PromptState::NoPrompt) ClickIfShown(kSuggestButton);
      return true;
    default:
      return false;
  }
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // Keys of other windows (the help and About boxes) are theirs; a key
  // reaches the filter once for every widget it is passed up through, so
  // only the first delivery, to the focused control or the window, counts.
  if (!widget || widget->window() != &window_) return false;
  if (widget != QApplication::focusWidget() && widget != &window_) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  return HandleKey(key->key(), key->modifiers());
}

}  // namespace velmora::zandor
