// The game's application object: runs the main window and turns a start-up
// fault into a message and a failure status.
#pragma once

#include <iostream>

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

 private:
  std::ostream& errors_;
};

}  // namespace velmora::zandor
