/*
 * Stores quiz problems and first or later clicks as database rows, and reads back totals and
 * missed problems. ProblemShown returns the id that Answered needs, so it must run first for a
 * showing. The statistics rest on attempt 1 alone, and a problem without an answer counts only as
 * shown. Both mistake queries select the shared problem columns followed by four more in a fixed
 * order, which ReadMistakes and ReadProblem read by position.
 */
#include "records/quiz_record.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

namespace velmora::records {

using nlohmann::json;

namespace {

// The columns every problem query selects first, in ReadProblem's order.
constexpr const char* kProblemColumns =
    "p.id, p.shown_at, p.tiles, p.choices, p.best, p.candidates, p.chow_allowed, "
    "p.discard_win_allowed, p.seed, p.rows_per_block, p.review_of";
// Must equal the number of columns listed above, because ReadMistakes finds its own four columns
// at 11 to 14 by adding to it.
constexpr int kProblemColumnCount = 11;

// A list shorter than N leaves zeros in the remaining places, and tiles beyond N are ignored.
template <size_t N>
std::array<TileCode, N> TileArray(const json& list) {
  std::array<TileCode, N> tiles{};
  for (size_t i = 0; i < N && i < list.size(); ++i) tiles[i] = list[i].get<TileCode>();
  return tiles;
}

StoredQuizProblem ReadProblem(const Statement& row) {
  StoredQuizProblem stored;
  stored.id = row.Int(0);
  stored.shownAt = row.Text(1);
  QuizProblemShown& p = stored.problem;
  p.tiles = TileArray<14>(json::parse(row.Text(2)));
  p.choices = TileArray<4>(json::parse(row.Text(3)));
  p.best = static_cast<TileCode>(row.Int(4));
  for (const json& c : json::parse(row.Text(5)))
    p.candidates.push_back({c.at("tile").get<TileCode>(), c.at("mean_steps").get<double>(),
                            c.at("ci95").get<double>()});
  p.chowAllowed = row.Int(6) != 0;
  p.discardWinAllowed = row.Int(7) != 0;
  // The seed is kept as a signed integer with the same bits: 2^64 - 1 is stored as -1, and this
  // cast brings it back.
  p.seed = static_cast<uint64_t>(row.Int(8));
  p.rowsPerBlock = static_cast<int>(row.Int(9));
  p.reviewOf = row.IsNull(10) ? 0 : row.Int(10);
  return stored;
}

}  // namespace

int64_t QuizRecord::ProblemShown(const QuizProblemShown& problem) {
  json candidates = json::array();
  for (const QuizCandidateFigure& c : problem.candidates)
    candidates.push_back({{"tile", c.tile}, {"mean_steps", c.meanSteps}, {"ci95", c.ci95}});
  // The id is taken inside the same Write call, straight after the insert, so that it belongs to
  // this row.
  return store_.Write([&] {
    Statement insert = store_.Prepare(
        "INSERT INTO quiz_problem (shown_at, tiles, choices, best, candidates, chow_allowed, "
        "discard_win_allowed, seed, rows_per_block, review_of) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.Bind(1, UtcTimestamp())
        .Bind(2, json(problem.tiles).dump())
        .Bind(3, json(problem.choices).dump())
        .Bind(4, problem.best)
        .Bind(5, candidates.dump())
        .Bind(6, problem.chowAllowed ? 1 : 0)
        .Bind(7, problem.discardWinAllowed ? 1 : 0)
        .Bind(8, static_cast<int64_t>(problem.seed))
        .Bind(9, problem.rowsPerBlock);
    // A new problem stores NULL, not 0: review_of refers to a row id, and RecentMistakes falls
    // back to the problem's own id only when it finds NULL.
    if (problem.reviewOf)
      insert.Bind(10, problem.reviewOf);
    else
      insert.BindNull(10);
    insert.Run();
    return store_.LastInsertId();
  });
}

void QuizRecord::Answered(int64_t problemId, int attempt, TileCode choice, bool correct, double seconds) {
  store_.Write([&] {
    // Without a column list the values follow the table's column order, so a change to quiz_answer
    // must be matched here. The key is problem and attempt together, so the same attempt cannot be
    // stored twice.
    store_.Prepare("INSERT INTO quiz_answer VALUES (?, ?, ?, ?, ?, ?)")
        .Bind(1, problemId)
        .Bind(2, attempt)
        .Bind(3, choice)
        .Bind(4, correct ? 1 : 0)
        .Bind(5, seconds < 0 ? 0.0 : seconds)
        .Bind(6, UtcTimestamp())
        .Run();
  });
}

QuizTotals QuizRecord::Totals() {
  // The streak counts answered showings with an id above the latest wrong one. With answered ids
  // 3, 4, 7 and 9 and only 4 wrong, it is 2, and three of four were right first. The coalesce
  // calls cover the cases of no wrong answer and no answers at all.
  Statement query = store_.Prepare(
      "SELECT (SELECT count(*) FROM quiz_problem), count(*), coalesce(sum(correct), 0), "
      "  (SELECT count(*) FROM quiz_first_answer WHERE id > "
      "     coalesce((SELECT max(id) FROM quiz_first_answer WHERE correct = 0), 0)) "
      "FROM quiz_first_answer");
  // A query of bare aggregates gives exactly one row even over empty tables, so there is always a
  // row to read.
  query.Step();
  QuizTotals totals;
  totals.shown = static_cast<int>(query.Int(0));
  totals.answered = static_cast<int>(query.Int(1));
  totals.rightFirstTry = static_cast<int>(query.Int(2));
  totals.streak = static_cast<int>(query.Int(3));
  return totals;
}

// The query must have its parameters bound and select, after the problem columns, the choice, the
// seconds, the misses and the first id, in that order.
std::vector<QuizMistake> QuizRecord::ReadMistakes(Statement& query) {
  std::vector<QuizMistake> mistakes;
  while (query.Step()) {
    QuizMistake mistake;
    mistake.showing = ReadProblem(query);
    mistake.answered = static_cast<TileCode>(query.Int(kProblemColumnCount));
    mistake.seconds = query.Real(kProblemColumnCount + 1);
    mistake.misses = static_cast<int>(query.Int(kProblemColumnCount + 2));
    mistake.firstId = query.Int(kProblemColumnCount + 3);
    mistakes.push_back(std::move(mistake));
  }
  return mistakes;
}

// If a position was answered wrong as id 5, right as 8 and wrong as 12, it has two misses and is
// due, shown as 12; a right answer as 15 would remove it. Showings without an answer are not in
// the view and change nothing. Grouping compares the tiles as JSON text, so they must be stored in
// one fixed order.
std::vector<QuizMistake> QuizRecord::ReviewQueue(int limit) {
  // Per problem (tiles and rules): how often its first click was wrong, its
  // first showing, its latest answered showing and its latest wrong one. It
  // is due while the latest answered showing is the wrong one.
  Statement query = store_.Prepare(std::string(
      "WITH answered AS ("
      "  SELECT id, tiles, chow_allowed AS chow, discard_win_allowed AS win, correct FROM quiz_first_answer),"
      " problem AS ("
      "  SELECT sum(1 - correct) AS misses, min(id) AS first_id, max(id) AS latest_id,"
      "         max(CASE WHEN correct = 0 THEN id END) AS wrong_id"
      "  FROM answered GROUP BY tiles, chow, win) "
      "SELECT ") + kProblemColumns + ", a.choice, a.seconds, g.misses, g.first_id "
      "FROM problem g JOIN quiz_problem p ON p.id = g.wrong_id "
      "JOIN quiz_answer a ON a.problem_id = p.id AND a.attempt = 1 "
      "WHERE g.wrong_id = g.latest_id ORDER BY g.misses DESC, g.wrong_id DESC LIMIT ?");
  query.Bind(1, limit);
  return ReadMistakes(query);
}

// Lists showings, not problems: a position missed as ids 5 and 12 appears twice, both times with
// two misses, and stays listed after a later right answer.
std::vector<QuizMistake> QuizRecord::RecentMistakes(int limit) {
  Statement query = store_.Prepare(std::string("SELECT ") + kProblemColumns +
                                   ", a.choice, a.seconds, "
                                   "  (SELECT count(*) FROM quiz_first_answer f WHERE f.tiles = p.tiles"
                                   "   AND f.chow_allowed = p.chow_allowed"
                                   "   AND f.discard_win_allowed = p.discard_win_allowed AND f.correct = 0),"
                                   "  coalesce(p.review_of, p.id) "
                                   "FROM quiz_problem p JOIN quiz_answer a ON a.problem_id = p.id AND a.attempt = 1 "
                                   "WHERE a.correct = 0 ORDER BY p.id DESC LIMIT ?");
  query.Bind(1, limit);
  return ReadMistakes(query);
}

}  // namespace velmora::records
