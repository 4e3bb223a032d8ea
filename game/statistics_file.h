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
// of whole records is read, so a torn tail never shifts what is derived.
StatisticsFileContents SummarizeStatisticsBytes(const std::vector<uint8_t>& bytes);

enum class TornTailHandling {
  Repair,     // the game at start-up: keep a copy, cut the tail
  LeaveFile,  // a reader that must not change the file (e.g. a stats command)
};

struct StatisticsReadResult {
  bool found = false;  // the file exists and was read
  StatisticsFileContents contents;
  bool tornTail = false;         // it ended in a partial integer or record
  bool repaired = false;         // the tail was cut and a copy kept
  std::string damagedCopyPath;   // that copy, when repaired
  // One line for the user when something was wrong (a torn tail, repaired or
  // not, or a file that exists but cannot be read); empty otherwise. A
  // missing file is the normal first start and gives no message.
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
