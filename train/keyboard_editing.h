// The training window from the keyboard: the arrow keys move a frame over
// the palette, Enter puts the framed kind into the hand, Shift+Enter among
// the dead tiles, Backspace takes the hand's last tile out, Ctrl+Enter
// computes and F1 opens About.
#pragma once

#include <QObject>
#include <functional>

#include "engine/tiles.h"
#include "ui/selection_frame.h"

class QWidget;

namespace velmora::train {

class HandEditor;
struct TrainWindowControls;

class KeyboardEditing : public QObject {
 public:
  struct Commands {
    std::function<void()> compute;
    std::function<void()> about;
  };
  // Watches every key pressed in `window` (and its controls).
  KeyboardEditing(QWidget& window, const TrainWindowControls& controls, HandEditor& editor, Commands commands);

  // The palette entry the frame is on (an index into kPalette) and its kind.
  int SelectedIndex() const { return selected_; }
  TileCode SelectedKind() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool HandleKey(int key, Qt::KeyboardModifiers modifiers);
  void Select(int index);

  QWidget& window_;
  const TrainWindowControls& controls_;
  HandEditor& editor_;
  Commands commands_;
  ui::SelectionFrame* frame_;
  int selected_ = 0;
};

}  // namespace velmora::train
