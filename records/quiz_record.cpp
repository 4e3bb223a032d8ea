/*
 * Stores each quiz problem as it is shown and each click on it, then reads them back as totals,
 * mistake lists and damage reports. ProblemShown returns the row id that Answered needs, so a
 * problem is written before its answers. On the way back, ReadProblem checks a row column by
 * column and throws RowFault at the first thing wrong. ReadMistakes catches that for both mistake
 * lists and notes the row in damaged_, which collects until TakeDamaged empties it; CheckProblems
 * reports to its caller's list instead.
 */
#include "records/quiz_record.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace velmora::records {

using nlohmann::json;

namespace {

// The columns every problem query selects first, in ReadProblem's order.
constexpr const char* kProblemColumns =
    "p.id, p.shown_at, p.tiles, p.choices, p.best, p.candidates, p.chow_allowed, "
    "p.discard_win_allowed, p.seed, p.rows_per_block, p.review_of";
// Also the index of the first column a mistake query adds after the problem's own 0 to 10: choice
// is 11, seconds 12, misses 13 and the first showing 14. Changing kProblemColumns means changing
// this count and ReadProblem's indexes with it.
constexpr int kProblemColumnCount = 11;

// A JSON array of exactly N tile kinds.
template <size_t N>
std::array<TileCode, N> TileArray(const json& list, const char* column) {
  // The size is checked before an element is read, so list[i] below stays in range.
  if (!list.is_array() || list.size() != N)
    throw RowFault{std::string(column) + " is not a list of " + std::to_string(N) + " tiles"};
  std::array<TileCode, N> tiles{};
  for (size_t i = 0; i < N; ++i) tiles[i] = StoredTile(list[i], column);
  return tiles;
}

bool Holds(const auto& tiles, TileCode kind) { return std::find(tiles.begin(), tiles.end(), kind) != tiles.end(); }

// The type is tested before the value is taken: get<double>() on a non-number throws the JSON
// library's own exception, which the RowFault handlers would not catch.
double StoredFigure(const json& value, const char* column) {
  if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0)
    throw RowFault{std::string(column) + " is not a figure of zero or more"};
  return value.get<double>();
}

// Every column checked against what ProblemShown writes: a hand of 14
// tiles in kind order with at most four of a kind, four offered discards
// from it, the best among them, and candidates from the hand.
StoredQuizProblem ReadProblem(const Statement& row) {
  StoredQuizProblem stored;
  stored.id = row.Int(0);
  stored.shownAt = row.Text(1);
  QuizProblemShown& p = stored.problem;
  p.tiles = TileArray<14>(StoredJson(row.Text(2), "tiles"), "tiles");
  // Order matters beyond display: review groups showings by the text of the tiles column, so the
  // same hand in another order would count as another problem.
  if (!std::is_sorted(p.tiles.begin(), p.tiles.end())) throw RowFault{"tiles are not in kind order"};
  for (TileCode kind : p.tiles)
    if (std::count(p.tiles.begin(), p.tiles.end(), kind) > kCopiesPerKind)
      throw RowFault{"tiles hold more than four of a kind"};
  p.choices = TileArray<4>(StoredJson(row.Text(3), "choices"), "choices");
  for (TileCode kind : p.choices)
    if (!Holds(p.tiles, kind)) throw RowFault{"choices hold a tile not in the hand"};
  p.best = static_cast<TileCode>(StoredInteger(row, 4, 1, kKindCount, "best"));
  if (!Holds(p.choices, p.best)) throw RowFault{"best is not among the choices"};
  const json candidates = StoredJson(row.Text(5), "candidates");
  if (!candidates.is_array() || candidates.empty() || candidates.size() > 14)
    throw RowFault{"candidates is not a list of 1 to 14"};
  for (const json& c : candidates) {
    // operator[] on a const JSON object is undefined for a missing key, so all three keys are
    // looked for before one is read.
    if (!c.is_object() || !c.contains("tile") || !c.contains("mean_steps") || !c.contains("ci95"))
      throw RowFault{"candidates hold something other than a candidate"};
    const TileCode tile = StoredTile(c["tile"], "candidates");
    if (!Holds(p.tiles, tile)) throw RowFault{"candidates hold a tile not in the hand"};
    p.candidates.push_back({tile, StoredFigure(c["mean_steps"], "mean_steps"), StoredFigure(c["ci95"], "ci95")});
  }
  p.chowAllowed = StoredInteger(row, 6, 0, 1, "chow_allowed") != 0;
  p.discardWinAllowed = StoredInteger(row, 7, 0, 1, "discard_win_allowed") != 0;
  // The seed is unsigned but SQLite integers are signed, so the full range is accepted and the
  // bits are cast back: 2^64 - 1 is stored as -1 and returns as 2^64 - 1.
  p.seed = static_cast<uint64_t>(StoredInteger(row, 8, INT64_MIN, INT64_MAX, "seed"));
  p.rowsPerBlock = static_cast<int>(StoredInteger(row, 9, 0, INT32_MAX, "rows_per_block"));
  // NULL marks a new problem, and also a repeat whose first showing was deleted, as the foreign
  // key then sets the column to NULL.
  p.reviewOf = row.IsNull(10) ? 0 : StoredInteger(row, 10, 1, INT64_MAX, "review_of");
  return stored;
}

}  // namespace

// Tiles are stored as JSON text that the review queries compare as text, so equal hands must be
// written the same way: a change of format here would split old showings from new ones.
int64_t QuizRecord::ProblemShown(const QuizProblemShown& problem) {
  json candidates = json::array();
  for (const QuizCandidateFigure& c : problem.candidates)
    candidates.push_back({{"tile", c.tile}, {"mean_steps", c.meanSteps}, {"ci95", c.ci95}});
  // The insert and the id lookup share one callback: LastInsertId gives the connection's latest
  // row, so another insert between them would return the wrong id.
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
    // Zero cannot be stored as it is: the column refers to a quiz_problem id, and ReadProblem
    // accepts only NULL or 1 and up.
    if (problem.reviewOf)
      insert.Bind(10, problem.reviewOf);
    else
      insert.BindNull(10);
    insert.Run();
    return store_.LastInsertId();
  });
}

// The values go in by position, so they must follow quiz_answer's column order. The table refuses
// a second row for the same problem and attempt, and an attempt below 1. A negative time, such as
// -0.2, is stored as 0 because the table refuses it too.
void QuizRecord::Answered(int64_t problemId, int attempt, TileCode choice, bool correct, double seconds) {
  store_.Write([&] {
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

// The streak counts first answers with an id above the latest wrong one. Say problems 1 to 5 were
// shown, 2 was missed, 5 is unanswered and the rest were right: shown is 5, answered 4, right 3
// and the streak 2 (problems 3 and 4). With no wrong answer the bound is 0 and all answered
// problems count.
QuizTotals QuizRecord::Totals() {
  Statement query = store_.Prepare(
      "SELECT (SELECT count(*) FROM quiz_problem), count(*), coalesce(sum(correct = 1), 0), "
      "  (SELECT count(*) FROM quiz_first_answer WHERE id > "
      "     coalesce((SELECT max(id) FROM quiz_first_answer WHERE correct = 0), 0)) "
      "FROM quiz_first_answer");
  // An aggregate without GROUP BY gives one row even from empty tables, so the result of Step
  // needs no test.
  query.Step();
  QuizTotals totals;
  totals.shown = static_cast<int>(query.Int(0));
  totals.answered = static_cast<int>(query.Int(1));
  totals.rightFirstTry = static_cast<int>(query.Int(2));
  totals.streak = static_cast<int>(query.Int(3));
  // Counts that cannot hold together in a sound record.
  if (totals.answered > totals.shown || totals.rightFirstTry > totals.answered || totals.streak > totals.answered ||
      totals.streak < 0)
    throw StoreError(SQLITE_CORRUPT, "the quiz totals do not hold together (" + std::to_string(totals.answered) +
                                         " answered of " + std::to_string(totals.shown) + " shown)");
  return totals;
}

// The query must select kProblemColumns and then choice, seconds, misses and first id, in that
// order.
std::vector<QuizMistake> QuizRecord::ReadMistakes(Statement& query, int limit) {
  // Rows are read until `limit` sound ones are found: a damaged one does not
  // take the place of the next.
  std::vector<QuizMistake> mistakes;
  // The size is tested before Step, so no row is fetched beyond the last one needed, and a limit
  // of zero or less returns an empty list.
  while (static_cast<int>(mistakes.size()) < limit && query.Step()) {
    try {
      QuizMistake mistake;
      mistake.showing = ReadProblem(query);
      mistake.answered = static_cast<TileCode>(StoredInteger(query, kProblemColumnCount, 1, kKindCount, "choice"));
      if (!Holds(mistake.showing.problem.choices, mistake.answered))
        throw RowFault{"the answer is not among the choices"};
      mistake.seconds = query.Real(kProblemColumnCount + 1);
      if (!std::isfinite(mistake.seconds) || mistake.seconds < 0) throw RowFault{"seconds is not zero or more"};
      mistake.misses = static_cast<int>(StoredInteger(query, kProblemColumnCount + 2, 1, INT32_MAX, "misses"));
      mistake.firstId = StoredInteger(query, kProblemColumnCount + 3, 1, INT64_MAX, "first showing");
      mistakes.push_back(std::move(mistake));
    } catch (const RowFault& fault) {
      // No Step has happened since the fault, so column 0 still holds the faulty row's id. With a
      // limit of 3 and the second row damaged, rows 1, 3 and 4 are returned.
      damaged_.push_back({"quiz_problem", query.Int(0), fault.fault});
    }
  }
  return mistakes;
}

// Damaged rows are part of the count: ten rows with two damaged return 10 and add two entries.
// Only RowFault is caught, so a StoreError from Step ends the check.
int64_t QuizRecord::CheckProblems(std::vector<DamagedRow>& damaged) {
  Statement query = store_.Prepare(std::string("SELECT ") + kProblemColumns + " FROM quiz_problem p ORDER BY p.id");
  int64_t read = 0;
  for (; query.Step(); ++read) {
    try {
      ReadProblem(query);
    } catch (const RowFault& fault) {
      damaged.push_back({"quiz_problem", query.Int(0), fault.fault});
    }
  }
  return read;
}

// The swap leaves damaged_ empty. A row skipped by both lists since the last call appears twice.
std::vector<DamagedRow> QuizRecord::TakeDamaged() {
  std::vector<DamagedRow> damaged;
  damaged.swap(damaged_);
  return damaged;
}

// Say a problem was shown as 3, 8 and 12. First clicks wrong, wrong, right give a latest wrong id
// of 8 against a latest id of 12, so it is not due; had 12 been wrong too, it would be due with 3
// misses. A problem never missed has a NULL wrong_id, which equals nothing and drops out.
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
      "WHERE g.wrong_id = g.latest_id ORDER BY g.misses DESC, g.wrong_id DESC");
  // The query has no LIMIT of its own, since ReadMistakes may have to read past damaged rows to
  // fill the list.
  return ReadMistakes(query, limit);
}

// Lists showings, not problems: one missed twice appears twice, each time with the misses of all
// its showings, and a later right answer does not remove it.
std::vector<QuizMistake> QuizRecord::RecentMistakes(int limit) {
  Statement query = store_.Prepare(std::string("SELECT ") + kProblemColumns +
                                   ", a.choice, a.seconds, "
                                   "  (SELECT count(*) FROM quiz_first_answer f WHERE f.tiles = p.tiles"
                                   "   AND f.chow_allowed = p.chow_allowed"
                                   "   AND f.discard_win_allowed = p.discard_win_allowed AND f.correct = 0),"
                                   "  coalesce(p.review_of, p.id) "
                                   "FROM quiz_problem p JOIN quiz_answer a ON a.problem_id = p.id AND a.attempt = 1 "
                                   "WHERE a.correct = 0 ORDER BY p.id DESC");
  return ReadMistakes(query, limit);
}

}  // namespace velmora::records
