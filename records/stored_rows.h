// Reading values back from the record database without trusting them.
//
// The database is a file in the user's folder: another program, a disk
// fault or a hand with the sqlite3 shell can leave anything in a column.
// Every value read is checked against what this program writes (tiles in
// range, counts, switches, JSON of the right shape); a row that fails is
// reported as damaged and skipped by the reader, never used.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/game_state.h"
#include "records/record_store.h"

namespace velmora::records {

// One row skipped by a reader.
struct DamagedRow {
  std::string table;  // e.g. "game_match"
  int64_t id = 0;     // its id (rowid or key)
  std::string fault;  // e.g. "rules is not JSON"
  // "game_match row 5 is damaged (rules is not JSON); skipped"
  std::string Describe() const;
};

// Thrown inside a row's reading; the reader turns it into a DamagedRow.
struct RowFault {
  std::string fault;
};

// The JSON in a text column; throws RowFault naming `column` when the text
// is not JSON (numbers out of range and nesting deeper than kMaxStoredDepth
// included).
nlohmann::json StoredJson(const std::string& text, const char* column);
inline constexpr int kMaxStoredDepth = 16;

// Seat figures: a JSON array of four integers in the 32-bit range.
SeatScores StoredScores(const std::string& text, const char* column);

// An integer within [low, high]; the second form reads column `index` of a
// row, which must hold an integer (not text, a real or NULL).
int64_t StoredInteger(int64_t value, int64_t low, int64_t high, const char* column);
int64_t StoredInteger(const Statement& row, int index, int64_t low, int64_t high, const char* column);

// A tile kind (1..34) held by a JSON value.
int32_t StoredTile(const nlohmann::json& value, const char* column);

}  // namespace velmora::records
