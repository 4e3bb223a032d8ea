#include "game/statistics_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "game/match_record.h"
#include "game/match_record_check.h"
#include "game/rule_word.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace velmora {

namespace {

namespace fs = std::filesystem;

// Pushes what the C library handed to the system on to the disk, so that a
// hand counted as recorded survives a power cut as well as a crash.
// A file system that cannot sync (EINVAL) has still been handed the bytes.
bool SyncToDisk(std::FILE* file) {
#ifdef _WIN32
  return _commit(_fileno(file)) == 0;
#else
  return fsync(fileno(file)) == 0 || errno == EINVAL;
#endif
}

std::string ErrnoText(int error) { return std::strerror(error); }

// Reads at most kMaxStatisticsFileBytes + 1 bytes, so a file that grows
// while it is read still cannot fill the memory.
bool ReadBoundedFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    error = ErrnoText(errno);
    return false;
  }
  bytes.clear();
  uint8_t buffer[65536];
  size_t read;
  while (static_cast<int64_t>(bytes.size()) <= kMaxStatisticsFileBytes &&
         (read = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + read);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) error = "read error";
  return !failed;
}

// Copies the damaged file to the first free name path.damaged, .damaged.1,
// ...; never overwrites an earlier copy.
bool KeepDamagedCopy(const std::string& path, std::string& copyPath, std::string& error) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    copyPath = path + kDamagedCopySuffix + (attempt ? "." + std::to_string(attempt) : "");
    std::error_code ec;
    if (fs::exists(copyPath, ec)) continue;
    if (fs::copy_file(path, copyPath, fs::copy_options::none, ec)) return true;
    error = ec.message();
    return false;
  }
  error = "too many earlier copies";
  return false;
}

std::string HandsText(int64_t bytes) {
  const int64_t hands = bytes / kMatchRecordBytes * kHandsPerMatch +
                        (bytes % kMatchRecordBytes == 0 ? 0 : (bytes % kMatchRecordBytes - kRuleWordBytes) / kHandRecordBytes);
  return std::to_string(hands) + (hands == 1 ? " hand" : " hands");
}

// What is wrong, in words: the torn tail, or the first impossible record.
std::string DamageText(const std::string& path, int64_t length, const RecordCheck& check) {
  if (check.invalidRecord)
    return path + " holds an impossible record at byte " + std::to_string(check.validBytes) + " (" +
           check.problem + ")";
  return path + " ends in " + std::to_string(length - check.validBytes) + " bytes of a torn record";
}

// Keeps a copy of the whole damaged file, then cuts it after its last valid
// record.
void RepairDamage(const std::string& path, int64_t length, const RecordCheck& check,
                  StatisticsReadResult& result) {
  const std::string damage = DamageText(path, length, check);
  const std::string kept = HandsText(check.validBytes) + " before it kept";
  std::string error;
  if (!KeepDamagedCopy(path, result.damagedCopyPath, error)) {
    result.damagedCopyPath.clear();
    result.message = damage + " and could not be repaired (no copy: " + error +
                     "); hands will not be recorded until it is";
    return;
  }
  std::error_code ec;
  fs::resize_file(path, static_cast<uintmax_t>(check.validBytes), ec);
  if (ec) {
    result.message = damage + " and could not be cut (" + ec.message() + "); a copy is in " +
                     result.damagedCopyPath + "; hands will not be recorded until it is repaired";
    return;
  }
  result.repaired = true;
  result.message = damage + ", cut off with the rest (" + kept + "); the damaged file was kept as " +
                   result.damagedCopyPath;
}

}  // namespace

StatisticsFileContents SummarizeStatisticsBytes(const std::vector<uint8_t>& bytes) {
  StatisticsFileContents contents;
  RuleWord latestRules = kEmptyFileRuleWord;
  int64_t placementSum = 0;
  PlayerStatistics& stats = contents.statistics;

  const int64_t whole = CheckRecords(bytes).validBytes;
  for (int64_t at = 0; at < whole; at += kMatchRecordBytes) {
    const uint8_t* record = bytes.data() + at;
    const int64_t available = std::min<int64_t>(kMatchRecordBytes, whole - at);
    latestRules = GetInt32LittleEndian(record);
    const bool finished = available == kMatchRecordBytes;
    const int hands =
        finished ? kHandsPerMatch : static_cast<int>((available - kRuleWordBytes) / kHandRecordBytes);
    // Summed in 64 bits: a damaged file may hold any values.
    std::array<int64_t, kSeatCount> totals{};
    for (int h = 0; h < hands; ++h) {
      const uint8_t* hand = record + kRuleWordBytes + h * kHandRecordBytes;
      for (int seat = 0; seat < kSeatCount; ++seat) totals[seat] += GetInt32LittleEndian(hand + 4 * seat);
      // Only a win gives East a positive change, so the file needs no winner.
      if (GetInt32LittleEndian(hand) > 0) ++stats.handsWon;
    }
    stats.handsPlayed += hands;
    if (finished) {
      placementSum += GetInt32LittleEndian(record + kPlacementOffset);
    } else {  // the unfinished match, always last
      contents.unfinishedHands = hands;
      for (int seat = 0; seat < kSeatCount; ++seat)
        contents.unfinishedTotals[seat] = static_cast<int32_t>(totals[seat]);
    }
  }
  const int finishedMatches = stats.handsPlayed / kHandsPerMatch;
  stats.placementSum = placementSum;
  stats.averagePlacement = AveragePlacement(placementSum, finishedMatches);
  contents.rules = UnpackRuleWord(latestRules);
  return contents;
}

StatisticsReadResult ReadStatisticsFile(const std::string& path, TornTailHandling handling) {
  StatisticsReadResult result;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) return result;  // a first start: nothing to say
  auto refuse = [&](StatisticsProblem problem, std::string message) {
    result.problem = problem;
    result.appendable = false;
    result.message = std::move(message);
    return result;
  };
  // Opening a FIFO would wait for a writer, and a device such as /dev/zero
  // never ends: only a regular file is read.
  if (!fs::is_regular_file(status))
    return refuse(StatisticsProblem::NotRegularFile,
                  path + " is not a regular file; statistics not read, nothing will be recorded in it");
  const uintmax_t size = fs::file_size(path, ec);
  if (!ec && size > static_cast<uintmax_t>(kMaxStatisticsFileBytes))
    return refuse(StatisticsProblem::TooLarge,
                  path + " is " + std::to_string(size) + " bytes, more than the " +
                      std::to_string(kMaxStatisticsFileBytes) +
                      " a history can hold; statistics not read, the file is left untouched");

  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadBoundedFile(path, bytes, error)) {
    result.problem = StatisticsProblem::Unreadable;
    result.message = "cannot read " + path + ": " + error + "; starting without statistics";
    return result;
  }
  if (static_cast<int64_t>(bytes.size()) > kMaxStatisticsFileBytes)
    return refuse(StatisticsProblem::TooLarge, path + " grew beyond " + std::to_string(kMaxStatisticsFileBytes) +
                                                   " bytes while read; statistics not read, the file is left untouched");
  result.found = true;
  const int64_t length = static_cast<int64_t>(bytes.size());
  const RecordCheck check = CheckRecords(bytes);
  result.keptBytes = check.validBytes;
  result.tornTail = !EndsOnWholeRecord(length);
  result.invalidRecord = check.invalidRecord;
  if (check.validBytes < length) {
    result.problem = check.invalidRecord ? StatisticsProblem::InvalidRecord : StatisticsProblem::TornTail;
    if (handling == TornTailHandling::Repair)
      RepairDamage(path, length, check, result);
    else
      result.message = DamageText(path, length, check) + ", left out";
  }
  result.contents = SummarizeStatisticsBytes(bytes);
  return result;
}

StatisticsReadResult LoadStatisticsAtStartup(GameState& state, const std::string& path) {
  ResetMatchDisplay(state);
  StatisticsReadResult read = ReadStatisticsFile(path, TornTailHandling::Repair);
  if (!read.found) {
    state.rules = kDefaultRuleSettings;
    state.handNumber = kHandsPerMatch;
    state.statistics = {};
    return read;
  }
  const StatisticsFileContents& contents = read.contents;
  state.statistics = contents.statistics;
  state.rules = contents.rules;
  if (contents.unfinishedHands > 0) {
    state.handNumber = contents.unfinishedHands;
    state.dealer = DealerOfHand(contents.unfinishedHands);
    state.matchTotals = contents.unfinishedTotals;
  } else {
    state.handNumber = kHandsPerMatch;
  }
  return read;
}

StatisticsAppendResult AppendHandRecord(const std::string& path, int handNumber,
                                        const std::vector<uint8_t>& bytes) {
  StatisticsAppendResult result;
  std::error_code ec;
  if (handNumber != 1 && !fs::exists(path, ec)) {
    // Creating it here would start a file with a match that has no RuleWord.
    result.message = path + " has gone missing in the middle of a match; nothing written";
    return result;
  }
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) {
    result.message = "cannot open " + path + " for appending: " + ErrnoText(errno);
    return result;
  }
  // Unbuffered: the whole hand goes to the system in one write call.
  std::setvbuf(file, nullptr, _IONBF, 0);
  std::fseek(file, 0, SEEK_END);
  const long length = std::ftell(file);
  if (length < 0 || length % kMatchRecordBytes != HandRecordStart(handNumber)) {
    std::fclose(file);
    result.message = path + " is " + std::to_string(length) + " bytes long, not where hand " +
                     std::to_string(handNumber) +
                     " of this match belongs; nothing written, to keep later records aligned";
    return result;
  }
  const size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
  int error = written == bytes.size() ? 0 : errno;
  if (!error && (std::fflush(file) != 0 || !SyncToDisk(file))) error = errno;
  if (std::fclose(file) != 0 && !error) error = errno;
  if (error) {
    // Take back whatever part did land, so the next hand starts aligned.
    std::error_code ignored;
    fs::resize_file(path, static_cast<uintmax_t>(length), ignored);
    result.message = "cannot append to " + path + ": " + ErrnoText(error);
    return result;
  }
  result.written = true;
  return result;
}

}  // namespace velmora
