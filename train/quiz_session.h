// The quiz as the window keeps score of it: every problem shown and every
// click goes into the quiz record, and the score is read back for the
// window — accuracy since the program started, of all time, and the
// current streak — and the mistakes to serve again.
//
// The record is a convenience, never a condition: when the database cannot
// be opened or a write fails, the session says why once, goes on counting
// in memory, and the quiz works as before.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "records/quiz_record.h"
#include "records/record_store.h"
#include "train/core/quiz.h"

namespace velmora::train {

struct QuizScore {
  int sessionAnswered = 0;
  int sessionRight = 0;  // right at the first click
  // Of all time, from the record; empty while the record is off.
  std::optional<records::QuizTotals> allTime;
  int streak = 0;  // from the record, or this session's while it is off
};

// A past mistake made ready to show again.
struct ReviewProblem {
  QuizOffer offer;
  uint64_t seed = 0;
  PlayoutRules rules;
  int rowsPerBlock = 0;
  int64_t firstId = 0;  // the problem's first showing
  int misses = 0;
};

class QuizSession {
 public:
  // Opens the record database: `file`, or the user's own when empty.
  explicit QuizSession(const std::filesystem::path& file = {});
  ~QuizSession();

  bool recording() const { return record_ != nullptr; }
  // Opens the record again when another program held it at the last try
  // (StoreFailure::Busy); true when it is on now.
  bool TryAgain();
  records::StoreFailure failure() const { return failure_; }
  // Why the record is off (one line naming the file); empty while it is on.
  const std::string& offMessage() const { return offMessage_; }

  // A problem goes on screen. `reviewOf` names the first showing when a
  // mistake is served again.
  void Shown(const QuizOffer& offer, uint64_t seed, const PlayoutRules& rules, int rowsPerBlock,
             int64_t reviewOf = 0);
  // A click on a choice of the problem on screen.
  void Answered(TileCode kind, bool best);
  // The problem has left the screen (a hand click, Clear, a paste).
  void Left() { onScreen_ = false; }

  QuizScore Score() const;
  // The mistake to serve next: the first of the review queue that is not
  // the problem on screen; empty when there is none (or no record).
  std::optional<ReviewProblem> NextReview();

 private:
  template <typename Work>
  bool Record(Work&& work);
  void Open();

  std::filesystem::path file_;
  std::chrono::steady_clock::time_point lastTry_{};  // of the open, while the record is busy
  std::unique_ptr<records::RecordStore> store_;
  std::unique_ptr<records::QuizRecord> record_;
  records::StoreFailure failure_ = records::StoreFailure::None;
  std::string offMessage_;

  int64_t shownId_ = 0;      // the problem on screen in the record; 0 when none
  int64_t shownFirstId_ = 0;  // its first showing
  std::chrono::steady_clock::time_point shownAt_{};
  int attempts_ = 0;
  bool onScreen_ = false;
  int sessionAnswered_ = 0;
  int sessionRight_ = 0;
  int sessionStreak_ = 0;
};

}  // namespace velmora::train
