// The hands played at the table, kept in the record database.
//
// HandLogStore listens to the game's event stream and stores each hand
// whole when it ends: the hand row and every event as its mjai line, in one
// transaction, so a crash or kill during a hand leaves every earlier hand as
// it was and no half hand behind. A match continued after a restart from the
// statistics file goes on in the match row its earlier hands went to: the
// one the file's key was linked to when its last hand was stored
// (statistics_link), and no other; without such a link it starts a row of
// its own. Reading back gives the matches, newest first, a page at a time,
// and any match or hand as a log; every value read is checked
// (stored_rows.h) and a damaged row is reported, never used.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/events.h"
#include "records/hand_review.h"
#include "records/record_store.h"
#include "records/stored_rows.h"

namespace velmora::records {

struct StoredHand {
  int64_t id = 0;
  int handNumber = 0;
  int dealer = 0;
  int winner = -1;     // -1 for an exhaustive draw
  int discarder = -1;  // -1 for a self-draw or a draw
  SeatScores deltas{};
};

struct StoredMatch {
  int64_t id = 0;
  std::string startedAt;
  std::string rules;  // JSON
  bool finished = false;
  SeatScores totals{};
  std::vector<StoredHand> hands;
};

// One page of the list.
struct MatchPage {
  std::vector<StoredMatch> matches;  // newest first
  int64_t total = 0;                 // matches stored, damaged ones included
  std::vector<DamagedRow> damaged;   // rows of this page skipped
};

class HandLogStore {
 public:
  explicit HandLogStore(RecordStore& store) : store_(store) {}

  // The statistics file the game appends each hand to before this store
  // sees its end (FlowContext's first listener): the key of the file links
  // its unfinished match to its row. Without one, a match that does not
  // begin in this run starts a row of its own.
  void FollowStatisticsFile(std::string path) { statisticsPath_ = std::move(path); }

  // Feed every event of the stream. Throws StoreError when a hand cannot be
  // written (the hand is then lost, the earlier ones stay).
  void Record(const GameEvent& event);
  // The id of the hand stored last (0 before any).
  int64_t lastHandId() const { return lastHandId_; }
  int64_t currentMatchId() const { return matchId_; }

  // `limit` matches (newest first) after skipping the `offset` newest.
  MatchPage ListMatches(int64_t limit, int64_t offset = 0);
  // Every sound match, oldest first.
  std::vector<StoredMatch> Matches();
  // The `count` matches stored last, newest first, with their hands: what
  // the game lists to choose a hand to review. Reads only; damaged rows are
  // left out, as ListMatches skips them.
  std::vector<StoredMatch> RecentMatches(int count);
  // The log of a match, or of one of its hands (1..8; 0 for all): a
  // start_game line, the hands' events, and end_game when the match is
  // finished. nullopt when the match or hand is not stored. A damaged row
  // on the way throws StoreError with SQLITE_CORRUPT naming it.
  std::optional<std::vector<std::string>> ExportLog(int64_t matchId, int handNumber);
  // The events of one stored hand, as a log the replay and review read.
  std::optional<std::vector<std::string>> HandLog(int64_t handId);

  void SaveReview(int64_t handId, const ReviewOptions& options, const std::vector<ReviewedDecision>& decisions);

 private:
  void StoreHand();
  int64_t FindOrCreateMatch();
  void ReadHands(StoredMatch& match, Statement& hands, std::vector<DamagedRow>& damaged);

  RecordStore& store_;
  std::vector<std::string> lines_;  // the hand in play, from start_kyoku
  GameEvent start_{};
  GameEvent settlement_{};
  bool newMatch_ = false;
  RuleSettings matchRules_{};
  int64_t matchId_ = 0;
  int64_t lastHandId_ = 0;
  std::string statisticsPath_;
  std::optional<std::string> continuedKey_;  // the file's key when a hand continues a match
};

// A decision of the review as one JSON object (the fields of velmora
// review --json).
nlohmann::ordered_json ReviewedDecisionJson(const ReviewedDecision& decision);
// "discard", "claim", "kong" or "win".
const char* ReviewedKindName(ReviewedKind kind);

}  // namespace velmora::records
