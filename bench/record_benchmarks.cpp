// The record database at the size of years of play: 100,000 hands (12,500
// matches of eight), each hand with the events of a real self-played hand,
// built once in a temporary folder and removed at the end. Times what a
// user waits for: opening the record (every start of Zandor and train, every
// velmora log command), one page of the list in the process and as the
// command `velmora log list` run in that folder, the list read from a file
// not in the page cache (its pages dropped with posix_fadvise before each
// run), and the full integrity check that `velmora log check` runs on
// demand. The aims: an open within 50 ms and the list within 0.3 s.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/hand_shape_tables.h"
#include "players/discard_evaluation.h"
#include "game/flow_context.h"
#include "game/headless_play.h"
#include "players/engine_player.h"
#include "game/silent_table_view.h"
#include "players/sampling.h"
#include "records/hand_log_store.h"
#include "records/record_store.h"
#include "records/user_data_folder.h"

namespace velmora::records {
namespace {

namespace fs = std::filesystem;

constexpr int kMatches = 12500;

// The folder and its database, made on first use.
class LargeRecord {
 public:
  static LargeRecord& Get() {
    static LargeRecord record;
    return record;
  }
  ~LargeRecord() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  const fs::path& folder() const { return folder_; }
  const fs::path& file() const { return file_; }
  int64_t hands() const { return hands_; }

 private:
  LargeRecord() {
    std::string pattern = (fs::temp_directory_path() / "velmora_record_bench_XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    folder_ = pattern;
    file_ = folder_ / kDatabaseFileName;
    StoreOpening opening = RecordStore::Open(file_);
    if (!opening.store) throw std::runtime_error(opening.message);
    RecordStore& store = *opening.store;
    PlayOneMatch(store);
    // Every other match a copy of the first, hands and events included.
    store.Write([&] {
      Statement match = store.Prepare(
          "INSERT INTO game_match (started_at, rules, finished, totals) "
          "SELECT started_at, rules, finished, totals FROM game_match WHERE id = 1");
      Statement hands = store.Prepare(
          "INSERT INTO game_hand (match_id, hand_number, dealer, winner, discarder, deltas, seed, finished_at) "
          "SELECT ?, hand_number, dealer, winner, discarder, deltas, seed, finished_at FROM game_hand "
          "WHERE match_id = 1 ORDER BY hand_number");
      Statement events = store.Prepare(
          "INSERT INTO game_event (hand_id, seq, line) SELECT n.id, e.seq, e.line "
          "FROM game_event e JOIN game_hand o ON o.id = e.hand_id AND o.match_id = 1 "
          "JOIN game_hand n ON n.match_id = ? AND n.hand_number = o.hand_number");
      for (int m = 2; m <= kMatches; ++m) {
        match.Reset();
        match.Run();
        const int64_t id = store.LastInsertId();
        hands.Reset();
        hands.Bind(1, id).Run();
        events.Reset();
        events.Bind(1, id).Run();
      }
    });
    Statement count = store.Prepare("SELECT count(*) FROM game_hand");
    count.Step();
    hands_ = count.Int(0);
  }

  // Eight self-played hands at a small level: ordinary positions, real lines.
  static void PlayOneMatch(RecordStore& store) {
    HandShapeTables tables;
    const LoadResult loaded = LoadHandShapeTablesFile(tables, VELMORA_TABLE_FILE);
    if (!loaded.ok) throw std::runtime_error(loaded.message);
    GameState state;
    for (SeatRecord& seat : state.seats) seat.level.samplesPerWorker = 30;
    WorkerBlocks blocks(30);
    DiscardEvaluator evaluator(tables, blocks, nullptr);
    SilentTableView view;
    FlowContext flow(state, view, tables, SeedSequence(1), "");
    EngineSeats engines(flow, evaluator);
    HandLogStore log(store);
    flow.events.Subscribe([&log](const GameEvent& event) { log.Record(event); });
    SeatedUserPlayer player;
    for (int hand = 0; hand < kHandsPerMatch; ++hand) PlayHand(flow, player);
  }

  fs::path folder_;
  fs::path file_;
  int64_t hands_ = 0;
};

void Report(benchmark::State& state) {
  const LargeRecord& record = LargeRecord::Get();
  state.counters["hands"] = static_cast<double>(record.hands());
  state.counters["file_MB"] = static_cast<double>(fs::file_size(record.file())) / 1e6;
}

// Drops the file's pages from the page cache: the next read comes from the
// disk, as after a restart of the machine.
void DropFromCache(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY);
  if (fd < 0) return;
  ::fdatasync(fd);
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  ::close(fd);
}

void BM_OpenRecord(benchmark::State& state) {
  const LargeRecord& record = LargeRecord::Get();
  for (auto _ : state) {
    StoreOpening opening = RecordStore::Open(record.file());
    if (!opening.store) state.SkipWithError(opening.message.c_str());
    benchmark::DoNotOptimize(opening.store);
  }
  Report(state);
}
BENCHMARK(BM_OpenRecord)->Unit(benchmark::kMillisecond);

void BM_OpenRecordCold(benchmark::State& state) {
  const LargeRecord& record = LargeRecord::Get();
  for (auto _ : state) {
    state.PauseTiming();
    DropFromCache(record.file());
    state.ResumeTiming();
    StoreOpening opening = RecordStore::Open(record.file());
    if (!opening.store) state.SkipWithError(opening.message.c_str());
  }
  Report(state);
}
BENCHMARK(BM_OpenRecordCold)->Unit(benchmark::kMillisecond)->Iterations(10);

// The first page as velmora log list shows it: open, then 20 matches with
// their hands.
void BM_ListFirstPage(benchmark::State& state) {
  const LargeRecord& record = LargeRecord::Get();
  const bool cold = state.range(0) != 0;
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      DropFromCache(record.file());
      state.ResumeTiming();
    }
    StoreOpening opening = RecordStore::Open(record.file());
    HandLogStore log(*opening.store);
    const MatchPage page = log.ListMatches(20);
    if (page.matches.size() != 20 || page.total != kMatches) state.SkipWithError("not the page expected");
  }
  Report(state);
}
BENCHMARK(BM_ListFirstPage)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

// The command itself, started in the record's folder: process start,
// open, query and printing.
void BM_LogListCommand(benchmark::State& state) {
  const LargeRecord& record = LargeRecord::Get();
  const std::string command = "cd '" + record.folder().string() + "' && " VELMORA_BINARY " log list > /dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("velmora log list failed");
  }
  Report(state);
}
BENCHMARK(BM_LogListCommand)->Unit(benchmark::kMillisecond)->Iterations(10);

// The last page: the offset walks the match table's keys, not its hands.
void BM_ListLastPage(benchmark::State& state) {
  const LargeRecord& record = LargeRecord::Get();
  StoreOpening opening = RecordStore::Open(record.file());
  HandLogStore log(*opening.store);
  for (auto _ : state) {
    const MatchPage page = log.ListMatches(20, kMatches - 20);
    if (page.matches.size() != 20) state.SkipWithError("not the page expected");
  }
  Report(state);
}
BENCHMARK(BM_ListLastPage)->Unit(benchmark::kMillisecond);

// velmora log check: every page read (warm).
void BM_FullCheck(benchmark::State& state) {
  const LargeRecord& record = LargeRecord::Get();
  StoreOpening opening = RecordStore::Open(record.file());
  for (auto _ : state) {
    if (!opening.store->CheckIntegrity().empty()) state.SkipWithError("the record is damaged");
  }
  Report(state);
}
BENCHMARK(BM_FullCheck)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace velmora::records
