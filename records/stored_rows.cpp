/*
 * Checks values read from the database and either returns them or throws a RowFault whose text
 * names the column. Text goes through StoredJson, which limits nesting, before StoredScores looks
 * at its shape. StoredTile takes JSON already parsed and ends in the same range check as
 * StoredInteger.
 */
#include "records/stored_rows.h"

#include <limits>

namespace velmora::records {

using nlohmann::json;

std::string DamagedRow::Describe() const {
  return table + " row " + std::to_string(id) + " is damaged (" + fault + "); skipped";
}

namespace {

// A parse that gives up beyond kMaxStoredDepth: nothing this program writes
// nests deeper, and a deep value would cost stack to copy or print.
json ParseBounded(const std::string& text, bool& tooDeep) {
  int depth = 0;
  return json::parse(
      text,
      [&](int level, json::parse_event_t event, json&) {
        if (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) {
          // The parser counts the outermost array or object as level 0, so 16 nested arrays pass
          // and the 17th, at level 16, stops the parse.
          depth = level + 1;
          if (depth > kMaxStoredDepth) {
            tooDeep = true;
            // Left empty because StoredJson catches it and words the fault from tooDeep.
            throw RowFault{};
          }
        }
        return true;
      },
      true);
}

}  // namespace

json StoredJson(const std::string& text, const char* column) {
  bool tooDeep = false;
  try {
    json value = ParseBounded(text, tooDeep);
    if (!value.is_discarded()) return value;
  } catch (const RowFault&) {
  } catch (const json::exception&) {
  }
  throw RowFault{std::string(column) + (tooDeep ? " nests too deeply" : " is not JSON")};
}

SeatScores StoredScores(const std::string& text, const char* column) {
  const json list = StoredJson(text, column);
  // The size is settled before the loop, since indexing a const JSON array past its end is
  // undefined.
  if (!list.is_array() || list.size() != kSeatCount)
    throw RowFault{std::string(column) + " is not a list of four figures"};
  SeatScores scores{};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const json& value = list[seat];
    // Unsigned figures are compared as unsigned: 18446744073709551615 read as int64_t would become
    // -1 and pass for a score.
    if (!value.is_number_integer() ||
        (value.is_number_unsigned() ? value.get<uint64_t>() > uint64_t{std::numeric_limits<int32_t>::max()}
                                    : (value.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                       value.get<int64_t>() > std::numeric_limits<int32_t>::max())))
      throw RowFault{std::string(column) + " holds a figure out of range"};
    scores[seat] = static_cast<int32_t>(value.get<int64_t>());
  }
  return scores;
}

int64_t StoredInteger(int64_t value, int64_t low, int64_t high, const char* column) {
  if (value < low || value > high)
    throw RowFault{std::string(column) + " is " + std::to_string(value) + ", not " + std::to_string(low) + " to " +
                   std::to_string(high)};
  return value;
}

int64_t StoredInteger(const Statement& row, int index, int64_t low, int64_t high, const char* column) {
  // Tested before the value is read, so NULL or text is reported as the wrong type, not as a
  // figure out of range.
  if (!row.IsInteger(index)) throw RowFault{std::string(column) + " is not an integer"};
  return StoredInteger(row.Int(index), low, high, column);
}

int32_t StoredTile(const json& value, const char* column) {
  if (!value.is_number_integer()) throw RowFault{std::string(column) + " holds something other than a tile"};
  // Keeps the message true for huge figures, which would turn negative in the conversion below; 0
  // and negatives are refused there.
  if (value.is_number_unsigned() && value.get<uint64_t>() > 34)
    throw RowFault{std::string(column) + " holds tile " + std::to_string(value.get<uint64_t>()) + ", not 1 to 34"};
  return static_cast<int32_t>(StoredInteger(value.get<int64_t>(), 1, 34, column));
}

}  // namespace velmora::records
