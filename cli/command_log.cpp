// velmora log: the hands kept in the record database (every hand played in
// Zandor), listed a page at a time (newest first), exported as a hand log
// that replay and review read, or checked whole.
//
// These commands only read: without a database they say that no record has
// been kept yet and make no file or folder. A row that fails its checks is
// named on standard error and skipped; the rest is printed and the status
// is 1.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "command_line.h"
#include "command_table.h"
#include "commands.h"
#include "hand_lines.h"
#include "records/hand_log_store.h"
#include "records/quiz_record.h"
#include "records/record_store.h"

namespace velmora::cli {

namespace {

// Matches a page of the list holds unless --limit says otherwise: a
// screenful of matches with their hands.
constexpr long long kDefaultPageMatches = 20;
constexpr long long kMostPageMatches = 100000;

// Each damaged row, one line; the status of a command that met any.
int ReportDamaged(const records::RecordStore& store, const std::vector<records::DamagedRow>& damaged) {
  for (const records::DamagedRow& row : damaged) PrintError(store.file().string() + ": " + row.Describe());
  return damaged.empty() ? 0 : kExitFileError;
}

int List(records::RecordStore& store, records::HandLogStore& log, bool json, long long limit, long long page) {
  const records::MatchPage listed = log.ListMatches(limit, (page - 1) * limit);
  const std::vector<records::StoredMatch>& matches = listed.matches;
  const int status = ReportDamaged(store, listed.damaged);
  if (json) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const records::StoredMatch& match : matches) {
      nlohmann::ordered_json m;
      m["match"] = match.id;
      m["started_at"] = match.startedAt;
      m["rules"] = nlohmann::json::parse(match.rules, nullptr, false);
      m["finished"] = match.finished;
      m["totals"] = std::vector<int>(match.totals.begin(), match.totals.end());
      m["hands"] = nlohmann::ordered_json::array();
      for (const records::StoredHand& hand : match.hands)
        m["hands"].push_back(nlohmann::ordered_json::parse(
            HandLineJson(hand.handNumber, hand.dealer, hand.winner, hand.discarder, hand.deltas)));
      out.push_back(m);
    }
    std::printf("%s\n", out.dump().c_str());
    return status;
  }
  if (listed.total == 0) std::printf("no hands recorded yet\n");
  else if (matches.empty() && listed.damaged.empty())
    std::printf("no page %lld: %lld match%s, %lld a page\n", page, static_cast<long long>(listed.total),
                listed.total == 1 ? "" : "es", limit);
  for (const records::StoredMatch& match : matches) {
    std::printf("match %lld  %s  %zu hand%s%s  totals %d %d %d %d\n", static_cast<long long>(match.id),
                match.startedAt.c_str(), match.hands.size(), match.hands.size() == 1 ? "" : "s",
                match.finished ? ", finished" : "", match.totals[0], match.totals[1], match.totals[2],
                match.totals[3]);
    for (const records::StoredHand& hand : match.hands)
      std::printf("  %s\n", HandLineText(hand.handNumber, hand.dealer, hand.winner, hand.discarder, hand.deltas).c_str());
  }
  const long long first = (page - 1) * limit + 1;
  const long long last = std::min<long long>(page * limit, listed.total);
  if (first <= last && (first > 1 || last < listed.total))
    std::printf("matches %lld-%lld of %lld, newest first%s\n", first, last, static_cast<long long>(listed.total),
                last < listed.total ? (" (--page " + std::to_string(page + 1) + " for older ones)").c_str() : "");
  return status;
}

// integrity_check over every page, then every match and hand row and every
// quiz problem through the checks their readers make.
int Check(records::RecordStore& store, records::HandLogStore& log) {
  // About 16 s a GB on a warm cache: said first, so that a large record's
  // check is not taken for a hang.
  std::error_code error;
  const uintmax_t bytes = std::filesystem::file_size(store.file(), error);
  std::fprintf(stderr, "velmora: checking %s (%.0f MB)...\n", store.file().c_str(), error ? 0.0 : bytes / 1e6);
  const std::string fault = store.CheckIntegrity();
  if (!fault.empty()) {
    PrintError(store.file().string() + " is damaged (" + fault + "); it is left as it is");
    return kExitFileError;
  }
  const records::MatchPage all = log.ListMatches(-1);
  size_t hands = 0;
  for (const records::StoredMatch& match : all.matches) hands += match.hands.size();
  records::QuizRecord quiz(store);
  std::vector<records::DamagedRow> damaged = all.damaged;
  const int64_t problems = quiz.CheckProblems(damaged);
  if (const int status = ReportDamaged(store, damaged)) return status;
  std::printf("%s is sound: every page, %lld match%s, %zu hand%s and %lld quiz problem%s read\n",
              store.file().c_str(), static_cast<long long>(all.total), all.total == 1 ? "" : "es", hands,
              hands == 1 ? "" : "s", static_cast<long long>(problems), problems == 1 ? "" : "s");
  return 0;
}

}  // namespace

int RunLog(std::vector<std::string> argv) {
  Arguments args(std::move(argv), kLogCommand);
  const bool json = args.Flag("--json");
  const std::optional<std::string> handText = args.Value("--hand");
  const std::optional<std::string> limitText = args.Value("--limit");
  const std::optional<std::string> pageText = args.Value("--page");
  const std::vector<std::string> rest = args.Rest();
  const bool paged = limitText || pageText;
  const bool list = rest.size() == 1 && rest[0] == "list" && !handText;
  const bool exporting = rest.size() == 2 && rest[0] == "export" && !json && !paged;
  const bool checking = rest.size() == 1 && rest[0] == "check" && !json && !handText && !paged;
  if (args.failed() || !(list || exporting || checking)) {
    args.failed() ? PrintError(args.error()) : PrintUsageError(kLogCommand);
    return kExitBadInput;
  }
  const auto limit = limitText ? ParseInteger(*limitText, 1, kMostPageMatches) : kDefaultPageMatches;
  const auto page = pageText ? ParseInteger(*pageText, 1, INT64_MAX / kMostPageMatches) : 1;
  if (!limit || !page) {
    PrintError(!limit ? "--limit takes 1 to " + std::to_string(kMostPageMatches) + " matches, not \"" + *limitText + "\""
                      : "--page takes a page number from 1, not \"" + *pageText + "\"");
    return kExitBadInput;
  }
  long long matchId = 0, hand = 0;
  if (exporting) {
    const auto id = ParseInteger(rest[1], 1, INT64_MAX);
    const auto number = handText ? ParseInteger(*handText, 1, 8) : std::optional<long long>(0);
    if (!id || !number) {
      PrintError(!id ? "MATCH is a match number from velmora log list, not \"" + rest[1] + "\""
                     : "--hand takes 1 to 8, not \"" + *handText + "\"");
      return kExitBadInput;
    }
    matchId = *id;
    hand = *number;
  }

  // Reading only: no file or folder is made for it.
  records::OpenOptions reading;
  reading.create = false;
  records::StoreOpening opening = records::RecordStore::OpenUserDatabase(reading);
  if (opening.failure == records::StoreFailure::Missing) {
    // Nothing recorded is a list of nothing, but no match to export.
    if (exporting) {
      PrintError("no match " + std::to_string(matchId) + " is recorded: " + opening.message);
      return kExitBadInput;
    }
    if (json) std::printf("[]\n");
    else std::printf("%s: %s\n", checking ? "nothing to check" : "no hands recorded yet", opening.message.c_str());
    return 0;
  }
  if (!opening.store) {
    PrintError(opening.message);
    return kExitFileError;
  }
  records::HandLogStore log(*opening.store);
  try {
    if (list) return List(*opening.store, log, json, *limit, *page);
    if (checking) return Check(*opening.store, log);
    const auto lines = log.ExportLog(matchId, static_cast<int>(hand));
    if (!lines) {
      PrintError(hand ? "match " + std::to_string(matchId) + " has no hand " + std::to_string(hand) + " recorded"
                      : "no match " + std::to_string(matchId) + " is recorded (velmora log list shows them)");
      return kExitBadInput;
    }
    for (const std::string& line : *lines) std::printf("%s\n", line.c_str());
  } catch (const records::StoreError& error) {
    PrintError(records::DescribeStoreError(opening.store->file(), error));
    return kExitFileError;
  }
  return 0;
}

}  // namespace velmora::cli
