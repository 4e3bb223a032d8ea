// Reading the hand log named on the command line, for replay and review.
#pragma once

#include <string>

#include "records/mjai_log.h"

namespace velmora::cli {

// Reads the log at `path` into `read`. Returns 0, or the exit status after
// printing the one error line: a file error when it cannot be opened, bad
// input when a line is not a valid event (with its number).
int ReadLogFile(const std::string& path, records::MjaiLogReadResult& read);

}  // namespace velmora::cli
