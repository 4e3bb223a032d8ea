// velmora quiz --json's explanation of every candidate, and velmora
// quiz-history over a record the training tool would have written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "records/quiz_record.h"
#include "tests/cli/run_command.h"
#include "tests/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using velmora::testing::RunCommand;

const std::string kVelmora = VELMORA_BINARY;
// Starts with a space so that it can be appended straight to a command's arguments.
const std::string kTables = std::string(" --tables ") + VELMORA_TABLE_FILE;

TEST(VelmoraQuiz, JsonExplainsEveryCandidate) {
  auto result = RunCommand(kVelmora + " quiz --seed 4 --rows 200 --json" + kTables + " 2>&1");
  ASSERT_EQ(result.status, 0) << result.out;
  const nlohmann::json out = nlohmann::json::parse(result.out);
  ASSERT_GE(out["candidates"].size(), 5u);
  // Above 100, the value at zero mean steps, so that the first candidate passes the order check.
  double lastValue = 101;
  for (const nlohmann::json& c : out["candidates"]) {
    SCOPED_TRACE(c.dump());
    const double value = c["value"];
    // A mean of 30 steps gives 100 - 2 * 30 = 40, so fewer steps rank higher.
    EXPECT_NEAR(value, 100 - 2 * c["mean_steps"].get<double>(), 1e-5);
    EXPECT_LE(value, lastValue);  // best first
    lastValue = value;
    EXPECT_GT(c["ci95"].get<double>(), 0);
    EXPECT_GE(c["steps_to_ready"].get<int>(), 0);  // a problem is never complete
    EXPECT_GT(c["useful_live"].get<int>(), 0);
  }
  EXPECT_EQ(out["best"], out["candidates"][0]["tile"]);
}

// Each test gets a fresh folder and a path in it. The database itself is not made here, so a test
// can begin without one, fill it through RecordStore or put foreign bytes in its place.
class VelmoraQuizHistory : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = folder_.path() / "velmora.db";
  }
  // 11m123456789p123s, choices 1p 4p 9p 3s, 9p the best.
  static records::QuizProblemShown Problem() {
    records::QuizProblemShown p;
    // Dots are their own number, bamboo adds 10 and characters add 20: 13 is 3s and the two 21s
    // are the pair 11m.
    p.tiles = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 21, 21};
    p.choices = {1, 4, 9, 13};
    p.best = 9;
    p.candidates = {{9, 30, 0.2}, {1, 31, 0.2}};
    p.seed = 99;
    return p;
  }
  // Reads the record through the program, as a separate process. It returns a value, so it can
  // only use EXPECT, not ASSERT; output that is not JSON makes parse throw, which fails the test.
  nlohmann::json History() {
    auto result = RunCommand(kVelmora + " quiz-history --json --database " + file_.string() + " 2>&1");
    EXPECT_EQ(result.status, 0) << result.out;
    return nlohmann::json::parse(result.out);
  }
  velmora::testing::TempFolder folder_;
  fs::path file_;
};

TEST_F(VelmoraQuizHistory, PrintsTotalsAndTheLastMistakes) {
  // Nothing has created the file yet. That counts as an empty record, and accuracy is null because
  // there are no answers to divide by.
  nlohmann::json empty = History();
  EXPECT_EQ(empty["shown"], 0);
  EXPECT_TRUE(empty["accuracy"].is_null());
  EXPECT_TRUE(empty["mistakes"].empty());
  {
    // The block destroys the record and then the store before the program reads the same file.
    records::StoreOpening opening = records::RecordStore::Open(file_);
    ASSERT_TRUE(opening.store) << opening.message;
    records::QuizRecord record(*opening.store);
    const records::QuizProblemShown p = Problem();
    // ProblemShown returns the id under which Answered files the answer.
    const int64_t right = record.ProblemShown(p);
    record.Answered(right, 1, 9, true, 2.5);
    // The same problem shown again counts anew, which makes shown 2 below.
    const int64_t wrong = record.ProblemShown(p);
    record.Answered(wrong, 1, 4, false, 6.0);
  }
  nlohmann::json history = History();
  EXPECT_EQ(history["shown"], 2);
  EXPECT_EQ(history["answered"], 2);
  EXPECT_EQ(history["right_first_try"], 1);
  EXPECT_EQ(history["accuracy"], 0.5);
  // The wrong answer came last, so the right one before it leaves no streak.
  EXPECT_EQ(history["streak"], 0);
  ASSERT_EQ(history["mistakes"].size(), 1u);
  EXPECT_EQ(history["mistakes"][0]["hand"], "11m123456789p123s");
  EXPECT_EQ(history["mistakes"][0]["answered"], "4p");
  EXPECT_EQ(history["mistakes"][0]["best"], "9p");
  EXPECT_EQ(history["mistakes"][0]["seconds"], 6.0);
  EXPECT_EQ(history["mistakes"][0]["seed"], 99);

  auto text = RunCommand(kVelmora + " quiz-history --database " + file_.string() + " 2>&1");
  EXPECT_EQ(text.status, 0);
  EXPECT_NE(text.out.find("right first try  1 (50.0 %)"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("11m123456789p123s  chose 4p, best 9p"), std::string::npos) << text.out;
}

// The 2000 letters stand where an SQLite header should be.
TEST_F(VelmoraQuizHistory, ADamagedRecordIsOneLineAndStatus1) {
  { std::ofstream(file_, std::ios::binary) << std::string(2000, 'z'); }
  auto result = RunCommand(kVelmora + " quiz-history --database " + file_.string() + " 2>&1");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1) << result.out;
  EXPECT_NE(result.out.find("is not an SQLite database"), std::string::npos) << result.out;
  std::ifstream in(file_, std::ios::binary);
  // A refused file must keep its bytes: nothing may be created or repaired over it.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(2000, 'z'));
}

// Tiles out of range once made quiz-history write beyond its count array:
// each damaged problem is named and left out, the sound one printed.
TEST_F(VelmoraQuizHistory, ADamagedProblemIsNamedAndLeftOut) {
  {
    records::StoreOpening opening = records::RecordStore::Open(file_);
    ASSERT_TRUE(opening.store) << opening.message;
    records::QuizRecord record(*opening.store);
    // Makes rows 1 to 3 with the same mistake; row 1 stays sound while the next two statements
    // damage the others.
    for (int i = 0; i < 3; ++i) record.Answered(record.ProblemShown(Problem()), 1, 4, false, 6.0);
    opening.store->Execute("UPDATE quiz_problem SET tiles = '[1,2,3,4,5,6,7,8,9,11,12,13,21,99999]' WHERE id = 2");
    // 35 is the first number past the last tile code, 34, so this row tests the exact limit where
    // row 2 is far beyond it.
    opening.store->Execute("UPDATE quiz_problem SET tiles = '[1,2,3,4,5,6,7,8,9,11,12,13,21,35]' WHERE id = 3");
  }
  for (const char* format : {"", " --json"}) {
    SCOPED_TRACE(format);
    // Errors go to their own file here, since mixed into standard output they would break the JSON
    // parsed below.
    auto result = RunCommand(kVelmora + " quiz-history" + format + " --database " + file_.string() + " 2> " +
                             (folder_.path() / "err.txt").string());
    // Skipping a row still counts as a failure, even though the sound problem is printed.
    EXPECT_EQ(result.status, 1) << result.out;
    std::ifstream err(folder_.path() / "err.txt");
    const std::string errors(std::istreambuf_iterator<char>(err), {});
    EXPECT_NE(errors.find("quiz_problem row 3 is damaged (tiles holds tile 35, not 1 to 34); skipped"), std::string::npos)
        << errors;
    EXPECT_NE(errors.find("quiz_problem row 2 is damaged (tiles holds tile 99999"), std::string::npos) << errors;
    // The empty format is the plain text run, the other one JSON.
    if (*format) {
      const nlohmann::json history = nlohmann::json::parse(result.out);
      // Three mistakes less the two damaged rows leave row 1.
      ASSERT_EQ(history["mistakes"].size(), 1u);
      EXPECT_EQ(history["mistakes"][0]["hand"], "11m123456789p123s");
    } else {
      EXPECT_NE(result.out.find("11m123456789p123s  chose 4p"), std::string::npos) << result.out;
    }
  }
}

}  // namespace
}  // namespace velmora
