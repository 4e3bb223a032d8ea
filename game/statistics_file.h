// Reading and appending the statistics file (train.ini, a binary file of
// match records; layout in match_record.h).
//
// The file is only ever appended to, one finished hand at a time. Two
// failures the game must survive are handled here:
//  - A crash or a full disk in the middle of an append would leave a torn
//    last record, and every later append would then sit at the wrong offset,
//    misreading every later match. Each hand therefore goes out in one write
//    and is flushed before it counts as recorded; a torn tail found at
//    start-up is cut off after a copy of the damaged file has been kept
//    beside it, and the caller is told.
//  - A file that cannot be appended to (read-only folder, locked file) is
//    reported to the caller instead of being dropped, so the window can say
//    that the hand was not recorded.
//  - A record no game could have written (a zero-filled tail after a power
//    cut, a damaged file) is handled like a torn tail: the records before it
//    are kept, the rest is cut off after a copy has been kept.
//  - A path that is not a regular file (a FIFO, a device such as /dev/zero)
//    or a file larger than any real history is not read at all, so reading
//    never hangs or fills the memory; it is left untouched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/player_statistics.h"
#include "game/rule_settings.h"

namespace velmora {

inline constexpr const char* kStatisticsFileName = "train.ini";
// Suffix of the copy kept when a torn tail is cut off (".1", ".2", ... are
// added when an earlier copy is still there).
inline constexpr const char* kDamagedCopySuffix = ".damaged";
// The largest file read: one million matches, eight million hands, far more
// than anyone plays; a longer file is refused unread.
inline constexpr int64_t kMaxStatisticsFileBytes = int64_t{148} * 1000000;

// What the whole records of a file say.
struct StatisticsFileContents {
  PlayerStatistics statistics;
  // The rules of the latest record; a file without records stands for the
  // word 0x1F0 (every switch on).
  RuleSettings rules;
  // The match still short of its eighth hand: its hands (0 when none) and the
  // sums of their score changes.
  int32_t unfinishedHands = 0;
  SeatScores unfinishedTotals{};
};

// Derives the statistics from the file's bytes. Only the longest prefix made
// of whole, valid records is read (CheckRecords), so neither a torn tail nor
// an impossible record changes what is derived.
StatisticsFileContents SummarizeStatisticsBytes(const std::vector<uint8_t>& bytes);

enum class TornTailHandling {
  Repair,     // the game at start-up: keep a copy, cut the tail
  LeaveFile,  // a reader that must not change the file (e.g. a stats command)
};

enum class StatisticsProblem {
  None,
  Unreadable,      // exists but cannot be opened or read
  NotRegularFile,  // a folder, FIFO, device...: not read, left untouched
  TooLarge,        // above kMaxStatisticsFileBytes: not read, left untouched
  TornTail,        // ends in a partial record
  InvalidRecord,   // holds a record no game could have written
};

struct StatisticsReadResult {
  bool found = false;  // the file exists and was read
  StatisticsFileContents contents;
  StatisticsProblem problem = StatisticsProblem::None;
  bool tornTail = false;         // it ended in a partial integer or record
  bool invalidRecord = false;    // a whole record held impossible values
  bool repaired = false;         // the damaged part was cut and a copy kept
  int64_t keptBytes = 0;         // the valid records read (and kept, when repaired)
  std::string damagedCopyPath;   // that copy, when repaired
  // False when the file was refused unread: hands must not be appended to a
  // file whose history the statistics do not reflect.
  bool appendable = true;
  // One line for the user when something was wrong (a torn tail or invalid
  // record, repaired or not, or a file that exists but was not read); empty
  // otherwise. A missing file is the normal first start and gives no
  // message.
  std::string message;
};

StatisticsReadResult ReadStatisticsFile(const std::string& path, TornTailHandling handling);

// The start-up reading: resets the match display (dealer and turn East, zero
// totals, no pending discarder), reads the file repairing a torn tail, and
// restores the statistics, the rules of the latest record and an unfinished
// match (its hand number, dealer and totals). Without a file the rules take
// their first-start defaults and no match is unfinished.
StatisticsReadResult LoadStatisticsAtStartup(GameState& state, const std::string& path);

struct StatisticsAppendResult {
  bool written = false;
  std::string message;  // why not, when not written
};

// Appends the bytes of hand `handNumber` (HandRecordBytes) in one write and
// flushes them to the disk. Refuses, writing nothing, when the file's length
// is not where that hand belongs (a torn tail that could not be cut, or a
// file changed under the running game): writing there would misalign every
// later record. A write that fails half way is cut back off.
StatisticsAppendResult AppendHandRecord(const std::string& path, int handNumber,
                                        const std::vector<uint8_t>& bytes);

}  // namespace velmora
