// The training tool's application object: loads the hand-shape tables,
// makes the engines once for the program's life and runs the main window.
#pragma once

#include <iostream>
#include <string>

namespace velmora::train {

class CtrainApp {
 public:
  // A QApplication must exist. `errors` receives the start-up fault.
  explicit CtrainApp(std::ostream& errors = std::cerr) : errors_(errors) {}

  // Where trainss.dat is read from; the current working directory unless
  // set.
  void SetTableFolder(std::string folder) { tableFolder_ = std::move(folder); }
  // A position to open with (the program's argument); one that is none is
  // refused on the window's status line and the error stream, and the
  // window opens empty.
  void SetStartPosition(std::string text) { startPosition_ = std::move(text); }

  // Runs the window modally and returns the exit status: 0 when the window
  // was closed, 1 when the tables could not be loaded (the loader's message
  // goes to the error stream first, then into a message box).
  int InitInstance();

 private:
  std::ostream& errors_;
  std::string tableFolder_;
  std::string startPosition_;
};

}  // namespace velmora::train
