#include "cli/checked_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "cli/command_line.h"

namespace velmora::cli {

bool StandardOutputWritten() {
  static bool reported = false;
  // The C stream first: std::cout writes through it, and a failed fflush
  // leaves its reason in errno (glibc keeps the bytes of a failed buffer
  // and tries them again here). One text larger than the buffer is written
  // past it, and its failure leaves only the stream's error flag: the line
  // then gives no reason.
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  const int error = errno;
  std::cout.flush();
  if (flushed && !std::ferror(stdout) && std::cout.good()) return true;
  if (!reported) {
    reported = true;
    PrintError(std::string("standard output could not be written") +
               (error != 0 ? std::string(": ") + std::strerror(error) : std::string()));
  }
  return false;
}

int FinishStandardOutput(int status) {
  if (StandardOutputWritten()) return status;
  return status == 0 ? kExitFileError : status;
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool OutputFile::Create(const std::string& path) {
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    failure_ = std::strerror(errno);
    return false;
  }
  setp(buffer_, buffer_ + sizeof buffer_);
  return true;
}

void OutputFile::Fail(int error) {
  if (failure_.empty()) failure_ = std::strerror(error);
}

bool OutputFile::WriteOut(const char* data, size_t size) {
  if (fd_ < 0 || !failure_.empty()) return false;
  while (size > 0) {
    const ssize_t n = ::write(fd_, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      Fail(errno);
      return false;
    }
    // A write that takes nothing is a full disk that did not say so.
    if (n == 0) {
      Fail(ENOSPC);
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
    written_ += static_cast<uint64_t>(n);
  }
  return true;
}

OutputFile::int_type OutputFile::overflow(int_type c) {
  if (!Flush()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int OutputFile::sync() { return Flush() ? 0 : -1; }

bool OutputFile::Flush() {
  const bool ok = WriteOut(pbase(), static_cast<size_t>(pptr() - pbase()));
  // What could not be written is dropped: a later write must not land after
  // a gap.
  setp(buffer_, buffer_ + sizeof buffer_);
  return ok;
}

bool OutputFile::Truncate(uint64_t size) {
  if (fd_ < 0) return false;
  setp(buffer_, buffer_ + sizeof buffer_);
  if (::ftruncate(fd_, static_cast<off_t>(size)) != 0 || ::lseek(fd_, static_cast<off_t>(size), SEEK_SET) < 0) {
    Fail(errno);
    return false;
  }
  written_ = size;
  return true;
}

bool OutputFile::Close() {
  if (fd_ < 0) return failure_.empty();
  bool ok = Flush();
  // NFS and some other file systems report a failed write only here.
  if (::close(fd_) != 0) {
    Fail(errno);
    ok = false;
  }
  fd_ = -1;
  return ok;
}

}  // namespace velmora::cli
