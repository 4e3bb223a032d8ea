/*
 * Checks which folder ChooseUserDataFolder picks from a working folder, a program folder, an XDG
 * path and a home path. The fixture builds the first two on disk, because files found in them
 * decide the answer; the other two are plain strings handed in, so the real environment plays no
 * part.
 */
#include "records/user_data_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace velmora::records {
namespace {

namespace fs = std::filesystem;

class UserDataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("velmora-data-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended before TearDown left behind; a stray train.ini would change the
    // answer.
    fs::remove_all(root_);
    fs::create_directories(root_ / "work");
    fs::create_directories(root_ / "bin");
  }
  void TearDown() override { fs::remove_all(root_); }
  void Touch(const fs::path& file) { std::ofstream(file) << "x"; }
  UserDataInputs Inputs(std::string xdg, std::string home) const {
    return {root_ / "work", root_ / "bin", std::move(xdg), std::move(home)};
  }
  fs::path root_;
};

TEST_F(UserDataFolderTest, InstalledProgramUsesTheXdgFolderAndFallsBackToHome) {
  EXPECT_EQ(ChooseUserDataFolder(Inputs("/data", "/home/u")), fs::path("/data/velmora"));
  // A relative XDG_DATA_HOME is invalid and ignored.
  EXPECT_EQ(ChooseUserDataFolder(Inputs("rel", "/home/u")), fs::path("/home/u/.local/share/velmora"));
  EXPECT_EQ(ChooseUserDataFolder(Inputs("", "/home/u")), fs::path("/home/u/.local/share/velmora"));
  // With neither path given, the working folder is the last resort.
  EXPECT_EQ(ChooseUserDataFolder(Inputs("", "")), root_ / "work");
}

TEST_F(UserDataFolderTest, AnExistingStatisticsFileKeepsTheWorkingFolder) {
  Touch(root_ / "work" / "train.ini");
  EXPECT_EQ(ChooseUserDataFolder(Inputs("/data", "/home/u")), root_ / "work");
}

TEST_F(UserDataFolderTest, AProgramInTheBuildTreeKeepsTheWorkingFolder) {
  // The marker lies beside the program, yet the answer is the working folder.
  Touch(root_ / "bin" / "trainss.dat");
  EXPECT_EQ(ChooseUserDataFolder(Inputs("/data", "/home/u")), root_ / "work");
}

}  // namespace
}  // namespace velmora::records
