// The hand log named on the command line, for replay and review: read one
// event at a time, so that a log of any length takes the same memory.
#pragma once

#include <fstream>
#include <optional>
#include <string>

#include "records/mjai_log.h"

namespace velmora::cli {

class LogFile {
 public:
  explicit LogFile(std::string path) : path_(std::move(path)) {}

  // Opens the log, again from its first line when called again. Returns 0,
  // or the exit status after printing the one error line: "cannot read the
  // log ..." (a file error) when it is missing, not a regular file (a
  // folder, /dev/null, /dev/zero, a pipe) or empty.
  int Open();
  // The events of the log from where it was opened.
  records::LoggedEventSource Events();
  // After a pass over Events(): 0, or the exit status after printing the
  // one error line for what stopped it: a line that is not an event (bad
  // input, with its number), a read error (a file error), or a log with no
  // event at all (a file error).
  int Status() const;

  const std::string& path() const { return path_; }

 private:
  int CannotRead(const std::string& why) const;

  std::string path_;
  std::ifstream in_;
  std::optional<records::MjaiLogReader> reader_;
};

}  // namespace velmora::cli
