#include "cli/log_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "engine/quoted_input.h"

namespace velmora::cli {

int LogFile::CannotRead(const std::string& why) const {
  PrintError("cannot read the log " + QuotedInput(path_) + ": " + why);
  return kExitFileError;
}

int LogFile::Open() {
  reader_.reset();
  in_.close();
  in_.clear();
  // Only a regular file is a log: a folder opens and reads as nothing, and
  // a device (/dev/null, /dev/zero) or a pipe is no file that was written.
  struct stat info {};
  if (::stat(path_.c_str(), &info) != 0) return CannotRead(std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return CannotRead("not a regular file");
  if (info.st_size == 0) return CannotRead("the file is empty");
  in_.open(path_, std::ios::binary);
  if (!in_) return CannotRead(std::strerror(errno));
  reader_.emplace(in_);
  return 0;
}

records::LoggedEventSource LogFile::Events() {
  return [this](records::LoggedEvent& event) { return reader_ && reader_->Next(event); };
}

int LogFile::Status() const {
  if (!reader_) return CannotRead("not opened");
  if (reader_->readError()) return CannotRead("a read error after line " + std::to_string(reader_->line() - 1));
  if (reader_->failed()) {
    PrintError(QuotedInput(path_) + " line " + std::to_string(reader_->line()) + ": " + reader_->error());
    return kExitBadInput;
  }
  if (reader_->events() == 0) return CannotRead("it holds no events");
  return 0;
}

}  // namespace velmora::cli
