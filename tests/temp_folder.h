// A fresh, empty folder of one test's own, removed afterwards.
//
// ctest runs every test case as a process of its own, many at once, and
// other checkouts on the same machine run the same tests at the same time:
// a folder named after the test alone (let alone a fixed one) would be
// shared by two running tests, each emptying the other's files. mkdtemp
// makes the name unique; the test's name in it only helps a reader of /tmp.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::testing {

class TempFolder {
 public:
  TempFolder() {
    std::string name = "velmora_";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
      name += std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') c = '_';
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / (name + "_XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data()))
      throw std::runtime_error("cannot make a folder like " + pattern + ": " + std::strerror(errno));
    path_ = buffer.data();
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace velmora::testing
