// libFuzzer harness for the readers of the record database: any bytes, cut
// at newlines into column values (a whole number goes in as an integer,
// anything else as text), are stored in the columns the readers check, in a
// fresh in-memory database, and read back through every list and export.
// Whatever comes back must be usable as the program uses it: tiles index a
// count array, scores are summed. A value the checks let through unchecked
// shows as an AddressSanitizer or UndefinedBehaviorSanitizer report.
//
// Built only by a compiler with -fsanitize=fuzzer (clang):
//   cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_WITH_QT=OFF
//   cmake --build build-fuzz --target velmora_stored_rows_fuzz
//   build-fuzz/bin/velmora_stored_rows_fuzz -max_total_time=600
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/tiles.h"
#include "records/hand_log_store.h"
#include "records/quiz_record.h"
#include "records/record_store.h"

using namespace velmora;
using namespace velmora::records;

namespace {

std::vector<std::string> Fields(const uint8_t* data, size_t size) {
  std::vector<std::string> fields(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') fields.emplace_back();
    else fields.back().push_back(static_cast<char>(data[i]));
  }
  return fields;
}

void BindValue(Statement& statement, int index, const std::string& value) {
  char* end = nullptr;
  const long long number = std::strtoll(value.c_str(), &end, 10);
  if (!value.empty() && end && *end == '\0') statement.Bind(index, static_cast<int64_t>(number));
  else statement.Bind(index, value);
}

// One row of each table the readers read; field i of the input, when there
// is one, takes the place of the i-th sound value in this order.
struct Row {
  const char* sql;
  std::vector<const char*> sound;
};

void Fill(RecordStore& store, const std::vector<std::string>& fields) {
  const Row rows[] = {
      {"INSERT INTO quiz_problem VALUES (1, 'now', ?, ?, ?, ?, ?, 1, 7, ?, NULL)",
       {"[1,2,3,4,5,6,7,8,9,11,12,13,14,15]", "[1,5,9,15]", "5", R"([{"tile":5,"mean_steps":1,"ci95":0.1}])", "0",
        "100"}},
      {"INSERT INTO quiz_answer VALUES (1, 1, ?, 0, ?, 'now')", {"9", "2"}},
      {"INSERT INTO game_match VALUES (1, 'now', ?, ?, ?)",
       {R"({"chow":true,"discard_win":true,"dealer_double":true,"flush":false,"all_pungs":false,"wild":"none",)"
        R"("missing":"none"})",
        "0", "[0,0,0,0]"}},
      {"INSERT INTO game_hand VALUES (1, 1, ?, ?, ?, ?, ?, 1, 'now')", {"1", "0", "1", "2", "[1,-1,0,0]"}},
      {"INSERT INTO game_event VALUES (1, 0, ?)", {R"({"type":"end_kyoku"})"}},
  };
  // CHECK constraints guard this program's writes; a damaged file need not
  // obey them.
  store.Execute("PRAGMA ignore_check_constraints = ON");
  size_t next = 0;
  for (const Row& row : rows) {
    Statement insert = store.Prepare(row.sql);
    for (size_t i = 0; i < row.sound.size(); ++i, ++next)
      BindValue(insert, static_cast<int>(i) + 1, next < fields.size() ? fields[next] : std::string(row.sound[i]));
    insert.Run();
  }
}

void Use(const QuizMistake& mistake) {
  TileCounts counts{};
  for (TileCode k : mistake.showing.problem.tiles) ++counts[k];
  for (TileCode k : mistake.showing.problem.choices) ++counts[k];
  for (const QuizCandidateFigure& c : mistake.showing.problem.candidates) ++counts[c.tile];
  ++counts[mistake.showing.problem.best];
  ++counts[mistake.answered];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StoreOpening opening = RecordStore::Open(":memory:");
  if (!opening.store) std::abort();
  RecordStore& store = *opening.store;
  try {
    Fill(store, Fields(data, size));
  } catch (const StoreError&) {
    return 0;  // a value SQLite itself refuses (a key, a NOT NULL)
  }
  QuizRecord quiz(store);
  try {
    for (const QuizMistake& m : quiz.RecentMistakes(10)) Use(m);
    for (const QuizMistake& m : quiz.ReviewQueue(10)) Use(m);
    quiz.Totals();
  } catch (const StoreError& error) {
    if (!IsDamage(error)) std::abort();
  }
  std::vector<DamagedRow> damaged;
  quiz.CheckProblems(damaged);
  HandLogStore log(store);
  for (const StoredMatch& match : log.ListMatches(20).matches) {
    int64_t sum = 0;
    for (const StoredHand& hand : match.hands)
      for (int32_t delta : hand.deltas) sum += delta;
    for (int32_t total : match.totals) sum += total;
    if (sum > int64_t{1} << 40) std::abort();
  }
  try {
    log.ExportLog(1, 0);
    log.HandLog(1);
  } catch (const StoreError& error) {
    if (!IsDamage(error)) std::abort();
  }
  return 0;
}
