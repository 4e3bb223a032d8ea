// The help box: a text that explains the game and its keys, shown in a
// read-only edit control, modal over the main window, with a button to the
// About box.
#pragma once

#include <QDialog>
#include <QString>

#include "game/difficulty.h"

namespace velmora::zandor {

// Eight paragraphs, each ending in "\r\n" (all but the last with an empty
// line after it); the opponents as the difficulty makes them.
QString HelpText(Difficulty difficulty = kDefaultDifficulty);

// The keys of keyboard play, shown below the text.
QString KeyboardHelpText();

class help : public QDialog {
  Q_OBJECT

 public:
  explicit help(QWidget* parent, const QString& text = HelpText());

  // The text the box was given, as given.
  const QString& text() const { return text_; }

 private:
  QString text_;
};

}  // namespace velmora::zandor
