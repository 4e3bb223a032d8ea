// One QCoreApplication for the whole test run: the player asks Qt Multimedia
// for audio devices and runs a local event loop, and both need one.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

namespace {

class QtCoreEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { app_ = std::make_unique<QCoreApplication>(argc_, argv_); }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[12] = "voice_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QCoreApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const kQtCore =
    ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

}  // namespace
