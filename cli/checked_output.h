// Whether what a command wrote reached its destination.
//
// A write to a full disk, to /dev/full or past the file size limit fails,
// but a buffered stream only finds out when it is flushed, and says so only
// when asked: unchecked, a command ends with status 0 and leaves a file cut
// in the middle of a line. Every command therefore finishes its standard
// output here, and writes its files through OutputFile, which keeps the
// reason of the first failed write for the one error line.
#pragma once

#include <cstdint>
#include <streambuf>
#include <string>

namespace velmora::cli {

// Flushes standard output (std::cout and the C stream beneath it). True when
// everything written to it so far went out; otherwise prints one error line
// saying so, the first time only, and returns false. Long commands call it
// after each result they print, so that they stop rather than work on for a
// reader that gets nothing.
bool StandardOutputWritten();

// The exit status of a command that returned `status`, once its standard
// output is flushed: kExitFileError when the output was lost and the command
// had otherwise succeeded.
int FinishStandardOutput(int status);

// A new file written through a buffer of its own. Unlike std::ofstream it
// keeps why a write failed (the C library's reason is overwritten by the
// next call long before anyone asks), and it can cut the file back to its
// last whole record.
class OutputFile : public std::streambuf {
 public:
  OutputFile() = default;
  // Closes without writing what the buffer still holds: a command that
  // stops on an error leaves out the record it was in the middle of.
  ~OutputFile() override;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Makes `path`, which must not exist yet: a file already there (perhaps
  // the only copy of something) is never replaced. False with the reason
  // in failure() otherwise.
  bool Create(const std::string& path);
  bool is_open() const { return fd_ >= 0; }

  // Writes the buffer out. False once any write has failed.
  bool Flush();
  // Bytes that reached the file so far (after a successful Flush, all).
  uint64_t written() const { return written_; }
  // Cuts the file back to its first `size` bytes.
  bool Truncate(uint64_t size);
  // Flushes and closes; false when a write or the close failed.
  bool Close();

  // Why the file could not be made or written, e.g. "No space left on
  // device"; empty while all is well.
  const std::string& failure() const { return failure_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool WriteOut(const char* data, size_t size);
  void Fail(int error);

  int fd_ = -1;
  uint64_t written_ = 0;
  std::string failure_;
  char buffer_[1 << 16];
};

}  // namespace velmora::cli
