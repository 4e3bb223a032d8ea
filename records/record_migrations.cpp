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

// Version 2: the hands played at the table. A hand is stored whole, in one
// transaction at its end, with its events as the lines of its mjai log; a
// match row exists once its first stored hand does. A hand's review is kept
// once computed, with the seed and samples that reproduce it.
constexpr const char* kGameRecord = R"sql(
CREATE TABLE game_match (
  id INTEGER PRIMARY KEY,
  started_at TEXT NOT NULL,            -- UTC, ISO 8601 with milliseconds
  rules TEXT NOT NULL,                 -- JSON, as under "velmora" in a log's start_game
  finished INTEGER NOT NULL DEFAULT 0 CHECK (finished IN (0, 1)),
  totals TEXT NOT NULL DEFAULT '[0,0,0,0]'  -- JSON array, after the last stored hand
);

CREATE TABLE game_hand (
  id INTEGER PRIMARY KEY,
  match_id INTEGER NOT NULL REFERENCES game_match(id) ON DELETE CASCADE,
  hand_number INTEGER NOT NULL CHECK (hand_number BETWEEN 1 AND 8),
  dealer INTEGER NOT NULL CHECK (dealer BETWEEN 0 AND 3),
  winner INTEGER CHECK (winner BETWEEN 0 AND 3),        -- NULL for an exhaustive draw
  discarder INTEGER CHECK (discarder BETWEEN 0 AND 3),  -- NULL for a self-draw or a draw
  deltas TEXT NOT NULL,                -- JSON array, seats 0..3
  seed INTEGER NOT NULL,               -- the deal's 64-bit seed, stored by its bits
  finished_at TEXT NOT NULL,
  UNIQUE (match_id, hand_number)
);

CREATE TABLE game_event (
  hand_id INTEGER NOT NULL REFERENCES game_hand(id) ON DELETE CASCADE,
  seq INTEGER NOT NULL,                -- 0 = start_kyoku, in the order they happened
  line TEXT NOT NULL,                  -- the event as one mjai JSON line
  PRIMARY KEY (hand_id, seq)
) WITHOUT ROWID;

CREATE TABLE hand_review (
  hand_id INTEGER NOT NULL REFERENCES game_hand(id) ON DELETE CASCADE,
  seat INTEGER NOT NULL CHECK (seat BETWEEN 0 AND 3),
  seed INTEGER NOT NULL,
  samples INTEGER NOT NULL,
  decisions TEXT NOT NULL,             -- JSON array, as velmora review --json lists them
  reviewed_at TEXT NOT NULL,
  PRIMARY KEY (hand_id, seat)
) WITHOUT ROWID;
)sql";

// Version 3: which stored match a statistics file's unfinished match is.
// A game continued from train.ini goes on in the match row its earlier
// hands went to, found by the file's key (records/statistics_file_key.h) as
// the file stood after the last stored hand; the file itself keeps its
// layout. Finished matches drop their link. And the index the quiz's
// mistakes are read by (its first wrong answers, newest first).
constexpr const char* kMatchLinks = R"sql(
CREATE TABLE statistics_link (
  file_key TEXT PRIMARY KEY,           -- the statistics file (path, length, tail hash) after the last stored hand
  match_id INTEGER NOT NULL REFERENCES game_match(id) ON DELETE CASCADE
) WITHOUT ROWID;
CREATE INDEX statistics_link_match ON statistics_link(match_id);
CREATE INDEX quiz_answer_first_wrong ON quiz_answer(problem_id) WHERE attempt = 1 AND correct = 0;
)sql";

constexpr std::array kMigrations{
    Migration{1, "the quiz record", kQuizRecord},
    Migration{2, "the game record", kGameRecord},
    Migration{3, "the links of continued matches", kMatchLinks},
};

}  // namespace

std::span<const Migration> Migrations() { return kMigrations; }

int KnownSchemaVersion() { return static_cast<int>(kMigrations.size()); }

}  // namespace velmora::records
