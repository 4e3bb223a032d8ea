#include "records/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

namespace velmora::records {

namespace fs = std::filesystem;

SettingsRead ReadSettingsFile(const fs::path& file) {
  SettingsRead read;
  const auto damaged = [&](const std::string& why) {
    read.state = SettingsRead::State::Damaged;
    read.message = file.string() + ": " + why;
    return read;
  };
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (status.type() == fs::file_type::not_found) return read;
  if (error) return damaged(error.message());
  if (status.type() != fs::file_type::regular) return damaged("not a regular file");
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return damaged(error.message());
  if (size > kMaxSettingsFileBytes) return damaged("too large for a settings file");
  std::ifstream in(file, std::ios::binary);
  if (!in) return damaged(std::string("cannot be read: ") + std::strerror(errno));
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return damaged("cannot be read");
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded() || !parsed.is_object()) return damaged("not a settings file (one JSON object)");
  read.state = SettingsRead::State::Read;
  read.values = std::move(parsed);
  return read;
}

namespace {

// The file a write must replace: `file` itself, or the file its symbolic
// links lead to (a dotfile manager keeps the real one elsewhere). Renaming
// over the link would turn it into a file of its own and cut the user's
// copy off. A link to nothing leads to the file it names, which is made.
bool WrittenFile(const fs::path& file, fs::path& target, int& problem) {
  target = file;
  // As many links as the kernel follows when it opens a path.
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(target, error);
    if (error || status.type() != fs::file_type::symlink) return true;
    const fs::path next = fs::read_symlink(target, error);
    if (error) {
      problem = error.value();
      return false;
    }
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  problem = ELOOP;
  return false;
}

// A new file beside `target`, named like it, made with the mode a new file
// gets (0666 less the umask); mkstemp's 0600 would tighten a file the user
// made readable.
int CreateBeside(const fs::path& target, std::string& name) {
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target.string() + ".";
    for (int i = 0; i < 8; ++i) name += kDigits[random() % 36];
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

std::string WriteSetting(const fs::path& file, const std::string& key, const std::string& value) {
  SettingsRead old = ReadSettingsFile(file);
  nlohmann::json values = old.state == SettingsRead::State::Read ? std::move(old.values) : nlohmann::json::object();
  values[key] = value;
  const std::string text = values.dump(2) + "\n";

  fs::path target;
  int problem = 0;
  if (!WrittenFile(file, target, problem)) return file.string() + " was not written: " + std::strerror(problem);
  // The temporary file in the target's folder, so that the rename stays on
  // one file system and is atomic.
  std::string temporary;
  const int fd = CreateBeside(target, temporary);
  if (fd < 0) return file.string() + " was not written: " + std::strerror(errno);
  bool ok = true;
  // The file replaced keeps its mode (a user who made it private or shared
  // it meant that).
  struct stat before;
  if (::stat(target.c_str(), &before) == 0 && ::fchmod(fd, before.st_mode & 07777) != 0) {
    ok = false;
    problem = errno;
  }
  for (size_t done = 0; ok && done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      problem = n < 0 ? errno : ENOSPC;
    } else {
      done += static_cast<size_t>(n);
    }
  }
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    problem = errno;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    problem = errno;
  }
  if (ok && std::rename(temporary.c_str(), target.c_str()) != 0) {
    ok = false;
    problem = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return file.string() + " was not written: " + std::strerror(problem);
  }
  return "";
}

}  // namespace velmora::records
