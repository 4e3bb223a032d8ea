// The settings file beside the statistics: a write changes its one key and
// keeps whatever else the file holds (a later version's keys among them),
// goes through symbolic links to the file they lead to, keeps the file's
// mode, and a write that cannot be made leaves nothing behind.
#include "records/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "tests/temp_folder.h"

namespace velmora::records {
namespace {

namespace fs = std::filesystem;

TEST(SettingsFile, AWriteKeepsTheOtherKeys) {
  const velmora::testing::TempFolder folder;
  const fs::path file = folder.path() / kGameSettingsFileName;
  EXPECT_EQ(ReadSettingsFile(file).state, SettingsRead::State::Missing);
  std::ofstream(file) << R"({"difficulty": "beginner", "later": {"level": 3}})";
  ASSERT_EQ(WriteSetting(file, "difficulty", "expert"), "");
  const SettingsRead read = ReadSettingsFile(file);
  ASSERT_EQ(read.state, SettingsRead::State::Read) << read.message;
  EXPECT_EQ(read.values, nlohmann::json::parse(R"({"difficulty": "expert", "later": {"level": 3}})"));
  // Only the file itself is left: the temporary one was renamed over it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(SettingsFile, AWriteThatFailsSaysWhereAndLeavesNothing) {
  const velmora::testing::TempFolder folder;
  const fs::path file = folder.path() / "gone" / kGameSettingsFileName;
  const std::string failed = WriteSetting(file, "difficulty", "expert");
  EXPECT_NE(failed.find(file.string()), std::string::npos) << failed;
  EXPECT_FALSE(fs::exists(folder.path() / "gone"));
}

// Dotfile managers keep the real file elsewhere and link to it; a user may
// have made the file private or shared it. A write replaces the file the
// links lead to, with its mode, and leaves every link as it was.
TEST(SettingsFile, AWriteGoesThroughLinksAndKeepsTheMode) {
  const mode_t umask = ::umask(022);
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // link, what it holds
    std::string target;                                     // the file written
    fs::perms mode;                                         // its mode before; none: no file yet
    fs::perms expected;
  } cases[] = {
      {"a regular file", {}, "zandor.json", fs::perms(0640), fs::perms(0640)},
      {"a file readable by all", {}, "zandor.json", fs::perms(0644), fs::perms(0644)},
      {"a new file", {}, "zandor.json", fs::perms::none, fs::perms(0644)},
      {"a relative link", {{"zandor.json", "dotfiles/zandor.json"}}, "dotfiles/zandor.json", fs::perms(0640),
       fs::perms(0640)},
      {"a chain of links",
       {{"zandor.json", "one"}, {"one", "dotfiles/two"}, {"dotfiles/two", "zandor.json"}},
       "dotfiles/zandor.json", fs::perms(0604), fs::perms(0604)},
      {"a link to nothing yet", {{"zandor.json", "dotfiles/zandor.json"}}, "dotfiles/zandor.json", fs::perms::none,
       fs::perms(0644)},
  };
  for (const auto& c : cases) {
    const velmora::testing::TempFolder folder;
    const fs::path& root = folder.path();
    fs::create_directories(root / "dotfiles");
    const fs::path target = root / c.target;
    if (c.mode != fs::perms::none) {
      std::ofstream(target) << R"({"difficulty": "beginner", "later": 1})";
      fs::permissions(target, c.mode);
    }
    for (const auto& [link, to] : c.links) fs::create_symlink(to, root / link);

    ASSERT_EQ(WriteSetting(root / "zandor.json", "difficulty", "expert"), "") << c.what;
    for (const auto& [link, to] : c.links) {
      ASSERT_TRUE(fs::is_symlink(root / link)) << c.what << ": " << link;
      EXPECT_EQ(fs::read_symlink(root / link), to) << c.what;
    }
    const SettingsRead read = ReadSettingsFile(target);
    ASSERT_EQ(read.state, SettingsRead::State::Read) << c.what;
    EXPECT_EQ(read.values["difficulty"], "expert") << c.what;
    EXPECT_EQ(fs::status(target).permissions(), c.expected) << c.what;
    // Nothing is left beside: the folder, the file and the links only.
    long entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::recursive_directory_iterator(root)) ++entries;
    EXPECT_EQ(entries, 2 + static_cast<long>(c.links.size())) << c.what;
  }
  ::umask(umask);

  // Links that lead round in a circle are refused, and left alone.
  const velmora::testing::TempFolder folder;
  fs::create_symlink("b", folder.path() / "a");
  fs::create_symlink("a", folder.path() / "b");
  const std::string failed = WriteSetting(folder.path() / "a", "difficulty", "expert");
  EXPECT_NE(failed.find("symbolic links"), std::string::npos) << failed;
  EXPECT_TRUE(fs::is_symlink(folder.path() / "a"));
}

}  // namespace
}  // namespace velmora::records
