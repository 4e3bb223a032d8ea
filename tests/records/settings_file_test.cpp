// The settings file beside the statistics: a write changes its one key and
// keeps whatever else the file holds (a later version's keys among them),
// and a write that cannot be made leaves nothing behind.
#include "records/settings_file.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace velmora::records
