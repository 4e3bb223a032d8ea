// velmora log: the hands kept in the record database (every hand played in
// Zandor), listed, or exported as a hand log that replay and review read.
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "command_line.h"
#include "command_table.h"
#include "commands.h"
#include "hand_lines.h"
#include "records/hand_log_store.h"
#include "records/record_store.h"

namespace velmora::cli {

namespace {

int List(records::HandLogStore& log, bool json) {
  const std::vector<records::StoredMatch> matches = log.Matches();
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
    return 0;
  }
  if (matches.empty()) std::printf("no hands recorded yet\n");
  for (const records::StoredMatch& match : matches) {
    std::printf("match %lld  %s  %zu hand%s%s  totals %d %d %d %d\n", static_cast<long long>(match.id),
                match.startedAt.c_str(), match.hands.size(), match.hands.size() == 1 ? "" : "s",
                match.finished ? ", finished" : "", match.totals[0], match.totals[1], match.totals[2],
                match.totals[3]);
    for (const records::StoredHand& hand : match.hands)
      std::printf("  %s\n", HandLineText(hand.handNumber, hand.dealer, hand.winner, hand.discarder, hand.deltas).c_str());
  }
  return 0;
}

}  // namespace

int RunLog(std::vector<std::string> argv) {
  Arguments args(std::move(argv), kLogCommand);
  const bool json = args.Flag("--json");
  const std::optional<std::string> handText = args.Value("--hand");
  const std::vector<std::string> rest = args.Rest();
  const bool list = rest.size() == 1 && rest[0] == "list" && !handText;
  const bool exporting = rest.size() == 2 && rest[0] == "export" && !json;
  if (args.failed() || !(list || exporting)) {
    args.failed() ? PrintError(args.error()) : PrintUsageError(kLogCommand);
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

  records::StoreOpening opening = records::RecordStore::OpenUserDatabase();
  if (!opening.store) {
    PrintError(opening.message);
    return kExitFileError;
  }
  records::HandLogStore log(*opening.store);
  try {
    if (list) return List(log, json);
    const auto lines = log.ExportLog(matchId, static_cast<int>(hand));
    if (!lines) {
      PrintError(hand ? "match " + std::to_string(matchId) + " has no hand " + std::to_string(hand) + " recorded"
                      : "no match " + std::to_string(matchId) + " is recorded (velmora log list shows them)");
      return kExitBadInput;
    }
    for (const std::string& line : *lines) std::printf("%s\n", line.c_str());
  } catch (const records::StoreError& error) {
    PrintError(opening.store->file().string() + ": " + error.what());
    return kExitFileError;
  }
  return 0;
}

}  // namespace velmora::cli
