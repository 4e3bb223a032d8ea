// Plays the user's seat from the keyboard alone: Left/Right select a hand
// tile (framed on the table), Enter or Space discards it (or picks a chow
// by it), C 吃, P 碰, K 杠, H 胡, Esc or X pass, A the suggestion, Ctrl+N
// starts, F1 help and Ctrl+F1 About.
//
// Every key does exactly what a click on the control it stands for does,
// and only at the question it answers: a claim key while its button is on
// show, Enter and Space while a tile may be thrown (or a chow picked by
// it), A while a question is open. Outside them a play key does nothing:
// Esc never starts the next hand over a result, Enter never opens a box.
#pragma once

#include <QObject>
#include <QWidget>
#include <vector>

#include "ui/selection_frame.h"

namespace velmora::zandor {

class CZandorDlg;

class KeyboardPlay : public QObject {
 public:
  // Watches every key pressed in `window` (and its controls).
  explicit KeyboardPlay(CZandorDlg& window);

  // The hand slot the keys act on, -1 when no tile of the hand is shown.
  int SelectedSlot() const;
  // Selects the hand slot (the suggestion's tile, a confirming click's),
  // so that Enter, or a click on it, throws it.
  void Select(int slot);
  // The slot the user (or the suggestion) selected since the hand last
  // changed, -1 when none: what 出牌确认 lets a click throw.
  int ChosenSlot() const { return chosen_; }
  // The hand changed: nothing is chosen any more.
  void ForgetChoice() { chosen_ = -1; }
  // Places the frame again after the hand was redrawn, and hides it when no
  // hand is in play.
  void Refresh();

  // The frame's outline, for tests and screenshots.
  const QWidget* Frame() const { return frame_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Handles one key; false when the key is not one of the game's.
  bool HandleKey(int key, Qt::KeyboardModifiers modifiers);
  // The visible hand slots, left to right as the table shows them.
  std::vector<int> ShownSlots() const;
  void MoveSelection(int step);
  // Does what a click on the control does when it is on show and enabled.
  bool ClickIfShown(int id);

  CZandorDlg& window_;
  ui::SelectionFrame* frame_;
  int selected_ = -1;
  int chosen_ = -1;
};

}  // namespace velmora::zandor
