// The training tool's application object: loads the hand-shape tables,
// makes the engines once for the program's life and runs the main window.
#pragma once

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "train/start_arguments.h"

namespace velmora::train {

class CtrainApp {
 public:
  // A QApplication must exist. `errors` receives the start-up fault.
  explicit CtrainApp(std::ostream& errors = std::cerr) : errors_(errors) {}

  // Where trainss.dat is read from; the current working directory unless
  // set.
  void SetTableFolder(std::string folder) { tableFolder_ = std::move(folder); }
  // The program's arguments (start_arguments.h): the rules to open with and
  // a position. A position that is none is refused on the window's status
  // line (in its words) and the error stream (in the parser's), and the
  // window opens empty under the rules given.
  void SetStartArguments(StartArguments arguments) { start_ = std::move(arguments); }
  // The quiz's record database; the user's own unless set (tests set one).
  void SetRecordFile(std::filesystem::path file) { recordFile_ = std::move(file); }

  // Runs the window modally and returns the exit status: 0 when the window
  // was closed, 1 when the tables could not be loaded (the loader's message
  // goes to the error stream first, then into a message box).
  int InitInstance();

 private:
  std::ostream& errors_;
  std::string tableFolder_;
  StartArguments start_;
  std::filesystem::path recordFile_;
};

}  // namespace velmora::train
