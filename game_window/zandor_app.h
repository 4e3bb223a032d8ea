// The game's application object: runs the main window and turns a start-up
// fault into a message and a failure status.
#pragma once

#include <iostream>
#include <string>

namespace velmora::zandor {

class CZandorApp {
 public:
  // A QApplication must exist. `errors` receives the start-up fault.
  explicit CZandorApp(std::ostream& errors = std::cerr) : errors_(errors) {}

  // Runs the window and returns the exit status: 1 when trainss.dat cannot
  // be loaded (the loader's one line goes to the error stream first, then
  // into a message box), otherwise the window runs until it is closed, which
  // ends the process with status 0 at once.
  int InitInstance();

  // Where trainss.dat is read from; the working folder, or else where the
  // tables were installed, unless set.
  void SetTableFolder(std::string folder) { tableFolder_ = std::move(folder); }

 private:
  std::ostream& errors_;
  std::string tableFolder_;
};

}  // namespace velmora::zandor
