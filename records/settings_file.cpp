#include "records/settings_file.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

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

std::string WriteSetting(const fs::path& file, const std::string& key, const std::string& value) {
  SettingsRead old = ReadSettingsFile(file);
  nlohmann::json values = old.state == SettingsRead::State::Read ? std::move(old.values) : nlohmann::json::object();
  values[key] = value;
  const std::string text = values.dump(2) + "\n";

  // The temporary file in the same folder, so that the rename stays on one
  // file system and is atomic.
  const std::string pattern = file.string() + ".XXXXXX";
  std::vector<char> temporary(pattern.begin(), pattern.end());
  temporary.push_back('\0');
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return file.string() + " was not written: " + std::strerror(errno);
  bool ok = true;
  int problem = 0;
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
  if (ok && std::rename(temporary.data(), file.c_str()) != 0) {
    ok = false;
    problem = errno;
  }
  if (!ok) {
    ::unlink(temporary.data());
    return file.string() + " was not written: " + std::strerror(problem);
  }
  return "";
}

}  // namespace velmora::records
