// The quiz record: every problem the training tool shows and every answer
// clicked, kept in the record database (tables quiz_problem and
// quiz_answer), and what the window and `velmora quiz-history` read back:
// accuracy, the current streak and the mistakes to serve again.
//
// A problem is "the same problem" when its tiles and rules are: the review
// serves it again as a new showing that points at the first one.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/tiles.h"
#include "records/record_store.h"
#include "records/stored_rows.h"

namespace velmora::records {

struct QuizCandidateFigure {
  TileCode tile = kNoTile;
  double meanSteps = 0;  // mean BestSteps over the problem's playouts
  double ci95 = 0;       // half-width of its 95 % confidence interval, in steps
};

struct QuizProblemShown {
  std::array<TileCode, 14> tiles{};   // kind order
  std::array<TileCode, 4> choices{};  // the offered discards, kind order
  TileCode best = kNoTile;
  std::vector<QuizCandidateFigure> candidates;  // best first
  bool chowAllowed = false;
  bool discardWinAllowed = true;
  uint64_t seed = 0;
  int rowsPerBlock = 0;
  int64_t reviewOf = 0;  // the first showing when served again; 0 for a new problem
};

struct StoredQuizProblem {
  int64_t id = 0;
  std::string shownAt;  // UTC, ISO 8601
  QuizProblemShown problem;
};

struct QuizTotals {
  int shown = 0;          // problems shown, answered or not
  int answered = 0;       // problems with at least one answer
  int rightFirstTry = 0;  // of those, right at the first click
  int streak = 0;         // the latest answered problems in a row right at the first click
  double accuracy() const { return answered ? double(rightFirstTry) / answered : 0; }
};

struct QuizMistake {
  StoredQuizProblem showing;  // the latest showing answered wrongly at the first click
  int64_t firstId = 0;        // the problem's first showing
  TileCode answered = kNoTile;  // the first click of that showing
  double seconds = 0;           // how long it took
  int misses = 0;               // showings of this problem answered wrongly first
};

class QuizRecord {
 public:
  explicit QuizRecord(RecordStore& store) : store_(store) {}

  // Stores a problem as it goes on screen; returns its id.
  int64_t ProblemShown(const QuizProblemShown& problem);
  // Stores one click on a choice; attempt 1 is the first.
  void Answered(int64_t problemId, int attempt, TileCode choice, bool correct, double seconds);

  QuizTotals Totals();
  // The problems to serve again: those whose latest answered showing was
  // wrong at the first click, the most often missed first and, among
  // equally missed, the most recently missed first.
  std::vector<QuizMistake> ReviewQueue(int limit);
  // The latest first clicks that were wrong, newest first.
  std::vector<QuizMistake> RecentMistakes(int limit);
  // The rows ReviewQueue and RecentMistakes skipped as damaged since the
  // last call (the lists hold only sound problems).
  std::vector<DamagedRow> TakeDamaged();
  // Reads every stored problem through the same checks; adds the damaged
  // ones to `damaged` and returns how many were read.
  int64_t CheckProblems(std::vector<DamagedRow>& damaged);

 private:
  std::vector<QuizMistake> ReadMistakes(Statement& query, int limit);
  RecordStore& store_;
  std::vector<DamagedRow> damaged_;
};

}  // namespace velmora::records
