/*
 * Opens and parses a hand log into the caller's result, printing any failure and returning
 * kExitFileError when the file cannot be opened or kExitBadInput when its content is rejected.
 */
#include "cli/log_file.h"

#include <fstream>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/quoted_input.h"

namespace velmora::cli {

int ReadLogFile(const std::string& path, records::MjaiLogReadResult& read) {
  std::ifstream in(path);
  if (!in) {
    PrintError("cannot open the log " + QuotedInput(path));
    return kExitFileError;
  }
  read = records::ReadMjaiLog(in);
  if (!read.ok) {
    PrintError(QuotedInput(path) + " line " + std::to_string(read.line) + ": " + read.error);
    return kExitBadInput;
  }
  return 0;
}

}  // namespace velmora::cli
