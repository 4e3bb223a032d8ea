/*
 * Checks which folder is chosen for the user's data, given the working folder, the program's
 * folder, XDG_DATA_HOME and the home folder. Each test builds empty work and bin folders under a
 * temporary root; a file placed in one of them switches the choice to the working folder, even
 * when both variables are usable.
 */
#include "records/user_data_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/temp_folder.h"
namespace velmora::records {
namespace {

namespace fs = std::filesystem;

class UserDataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "work");
    fs::create_directories(root_ / "bin");
  }
  void Touch(const fs::path& file) { std::ofstream(file) << "x"; }
  UserDataInputs Inputs(std::string xdg, std::string home) const {
    return {root_ / "work", root_ / "bin", std::move(xdg), std::move(home)};
  }
  velmora::testing::TempFolder folder_;
  // Declared after folder_, because members are initialised in that order and this one reads its
  // path.
  const fs::path root_ = folder_.path();
};

TEST_F(UserDataFolderTest, InstalledProgramUsesTheXdgFolderAndFallsBackToHome) {
  EXPECT_EQ(ChooseUserDataFolder(Inputs("/data", "/home/u")), fs::path("/data/velmora"));
  // A relative XDG_DATA_HOME is invalid and ignored.
  EXPECT_EQ(ChooseUserDataFolder(Inputs("rel", "/home/u")), fs::path("/home/u/.local/share/velmora"));
  EXPECT_EQ(ChooseUserDataFolder(Inputs("", "/home/u")), fs::path("/home/u/.local/share/velmora"));
  // With neither variable set, the working folder is the last resort.
  EXPECT_EQ(ChooseUserDataFolder(Inputs("", "")), root_ / "work");
}

TEST_F(UserDataFolderTest, AnExistingStatisticsFileKeepsTheWorkingFolder) {
  Touch(root_ / "work" / "train.ini");
  EXPECT_EQ(ChooseUserDataFolder(Inputs("/data", "/home/u")), root_ / "work");
}

TEST_F(UserDataFolderTest, AProgramInTheBuildTreeKeepsTheWorkingFolder) {
  Touch(root_ / "bin" / "trainss.dat");
  EXPECT_EQ(ChooseUserDataFolder(Inputs("/data", "/home/u")), root_ / "work");
}

}  // namespace
}  // namespace velmora::records
