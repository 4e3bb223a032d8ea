#include "records/record_migrations.h"

#include <array>

namespace velmora::records {
namespace {

// Version 1: the quiz record. A problem is stored when it is shown, an
// answer when it is clicked, so a problem left unanswered is still known to
// have been seen. Tiles are TileCodes (kind numbers, the engine's own
// notation) in JSON arrays, which SQLite's json functions can read.
constexpr const char* kQuizRecord = R"sql(
CREATE TABLE quiz_problem (
  id INTEGER PRIMARY KEY,
  shown_at TEXT NOT NULL,              -- UTC, ISO 8601 with milliseconds
  tiles TEXT NOT NULL,                 -- the 14 tiles, JSON array in kind order
  choices TEXT NOT NULL,               -- the four offered discards, JSON array in kind order
  best INTEGER NOT NULL,               -- the best discard among them
  candidates TEXT NOT NULL,            -- JSON array, best first: {tile, mean_steps, ci95}
  chow_allowed INTEGER NOT NULL CHECK (chow_allowed IN (0, 1)),
  discard_win_allowed INTEGER NOT NULL CHECK (discard_win_allowed IN (0, 1)),
  seed INTEGER NOT NULL,               -- the search's 64-bit seed, stored by its bits
  rows_per_block INTEGER NOT NULL,     -- playouts per block and candidate
  review_of INTEGER REFERENCES quiz_problem(id) ON DELETE SET NULL
                                       -- the first showing, when served again for review
);
-- The same position under the same rules is the same problem: review
-- groups its showings by these.
CREATE INDEX quiz_problem_position ON quiz_problem(tiles, chow_allowed, discard_win_allowed);

CREATE TABLE quiz_answer (
  problem_id INTEGER NOT NULL REFERENCES quiz_problem(id) ON DELETE CASCADE,
  attempt INTEGER NOT NULL CHECK (attempt >= 1),  -- 1 the first click, 2 the next, ...
  choice INTEGER NOT NULL,             -- the discard clicked
  correct INTEGER NOT NULL CHECK (correct IN (0, 1)),
  seconds REAL NOT NULL CHECK (seconds >= 0),     -- since the problem was shown
  answered_at TEXT NOT NULL,           -- UTC, ISO 8601 with milliseconds
  PRIMARY KEY (problem_id, attempt)
) WITHOUT ROWID;

-- Every answered problem with its first answer: what accuracy, streaks and
-- review read.
CREATE VIEW quiz_first_answer AS
  SELECT p.id, p.shown_at, p.tiles, p.choices, p.best, p.chow_allowed, p.discard_win_allowed,
         p.seed, a.choice, a.correct, a.seconds
  FROM quiz_problem p JOIN quiz_answer a ON a.problem_id = p.id AND a.attempt = 1;
)sql";

// Version 2 is taken by the game's match, hand, event and review tables.
constexpr std::array kMigrations{
    Migration{1, "the quiz record", kQuizRecord},
};

}  // namespace

std::span<const Migration> Migrations() { return kMigrations; }

int KnownSchemaVersion() { return static_cast<int>(kMigrations.size()); }

}  // namespace velmora::records
