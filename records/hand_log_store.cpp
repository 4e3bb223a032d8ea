/*
 * Buffers the event lines of the hand in play, writes them to the database when the hand ends, and
 * reads matches and hands back with checks. Record collects lines from StartHand on and calls
 * StoreHand at EndHand, which finds or creates the match row and stores hand, events, totals and
 * statistics link in one transaction. matchId_, newMatch_ and continuedKey_ carry the match from
 * hand to hand, so events must arrive in stream order. On reading, a bad value raises RowFault:
 * ListMatches collects these as damaged rows, while ExportLog and HandLog turn them into a
 * StoreError.
 */
#include "records/hand_log_store.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "engine/hand_notation.h"
#include "records/statistics_file_key.h"

namespace velmora::records {

namespace {

using nlohmann::json;

std::string ScoresJson(const SeatScores& scores) { return json(std::vector<int32_t>(scores.begin(), scores.end())).dump(); }

// The rules column: JSON the log reader takes as a rule set.
json StoredRules(const std::string& text) {
  json rules = StoredJson(text, "rules");
  RuleSettings settings;
  std::string error;
  bool known = false;
  // A value of the wrong JSON type may throw instead of returning false; swallowing it leaves
  // `known` false, so both cases end in the same RowFault.
  try {
    known = RulesFromJson(rules, settings, error);
  } catch (const json::exception&) {
  }
  if (!known) throw RowFault{"rules are not a rule set"};
  return rules;
}

// Reads columns by position: the SELECTs in ListMatches and ExportLog must keep the order id,
// started_at, rules, finished, totals.
StoredMatch ReadMatch(const Statement& row) {
  StoredMatch match;
  match.id = row.Int(0);
  match.startedAt = row.Text(1);
  match.rules = StoredRules(row.Text(2)).dump();
  match.finished = StoredInteger(row, 3, 0, 1, "finished") != 0;
  match.totals = StoredScores(row.Text(4), "totals");
  return match;
}

StoredHand ReadHand(const Statement& row) {
  StoredHand hand;
  hand.id = row.Int(0);
  hand.handNumber = static_cast<int>(StoredInteger(row, 1, 1, kHandsPerMatch, "hand_number"));
  hand.dealer = static_cast<int>(StoredInteger(row, 2, 0, kSeatCount - 1, "dealer"));
  // NULL is how StoreHand writes "nobody", so it maps to -1 before the range check, which would
  // refuse -1 itself.
  hand.winner = row.IsNull(3) ? -1 : static_cast<int>(StoredInteger(row, 3, 0, kSeatCount - 1, "winner"));
  hand.discarder = row.IsNull(4) ? -1 : static_cast<int>(StoredInteger(row, 4, 0, kSeatCount - 1, "discarder"));
  // StoreHand sets a discarder only for a win on another seat's tile. Winner 2 with discarder 2,
  // or discarder 1 with no winner, is therefore damage.
  if (hand.discarder >= 0 && (hand.winner < 0 || hand.discarder == hand.winner))
    throw RowFault{"discarder without a winner who took the discard"};
  hand.deltas = StoredScores(row.Text(5), "deltas");
  // Summed in 64 bits, so that large damaged values cannot overflow and happen to look like zero.
  int64_t sum = 0;
  for (int32_t delta : hand.deltas) sum += delta;
  if (sum != 0) throw RowFault{"deltas do not sum to zero"};
  return hand;
}

[[noreturn]] void ThrowDamaged(const char* table, int64_t id, const RowFault& fault) {
  throw StoreError(SQLITE_CORRUPT, DamagedRow{table, id, fault.fault}.Describe());
}

// An event line as stored: one JSON object.
const std::string& StoredLine(const std::string& line, int64_t handId) {
  try {
    // Parsed only as a check; the text goes into the log exactly as it was stored.
    if (!StoredJson(line, "line").is_object()) throw RowFault{"line is not a JSON object"};
  } catch (const RowFault& fault) {
    ThrowDamaged("game_event", handId, fault);
  }
  // Returns a reference to the argument, so a caller passing a temporary must copy the result
  // within the same expression, as push_back does.
  return line;
}

// Record keeps no line for StartMatch, so a log read back gets its opening line here, with the
// rules from the match row.
std::string StartGameLine(const json& rules) {
  GameEvent start;
  start.kind = GameEventKind::StartMatch;
  json line = EventToMjai(start);
  line["velmora"]["rules"] = rules;
  return line.dump();
}

}  // namespace

const char* ReviewedKindName(ReviewedKind kind) {
  switch (kind) {
    case ReviewedKind::Discard: return "discard";
    case ReviewedKind::Claim: return "claim";
    case ReviewedKind::Kong: return "kong";
    case ReviewedKind::Win: return "win";
  }
  return "";
}

// The ordered JSON type keeps keys in the order they are assigned, so moving a line here changes
// the output. Keys set under a condition are absent rather than null when it fails.
nlohmann::ordered_json ReviewedDecisionJson(const ReviewedDecision& d) {
  nlohmann::ordered_json out;
  out["hand"] = d.hand;
  out["turn"] = d.turn;
  out["line"] = d.line;
  out["kind"] = ReviewedKindName(d.kind);
  out["tiles"] = d.tiles;
  out["melds"] = d.melds;
  if (d.claimedTile != kNoTile) out["discard"] = TileToName(d.claimedTile);
  if (!d.kongKinds.empty()) {
    out["kongs"] = nlohmann::ordered_json::array();
    for (TileCode kind : d.kongKinds) out["kongs"].push_back(TileToName(kind));
  }
  out["played"] = d.played;
  out["engine"] = d.engine;
  // A hand that never won has no finite cost: null.
  const auto figure = [](double value) { return std::isfinite(value) ? nlohmann::ordered_json(value) : nullptr; };
  out["cost_played"] = figure(d.costPlayed);
  out["cost_engine"] = figure(d.costEngine);
  out["loss"] = d.loss;
  if (d.lossIsLowerBound) out["loss_is_lower_bound"] = true;
  out["within_band"] = d.withinBand;
  if (d.kind == ReviewedKind::Discard) {
    out["risk"] = d.risk;
    out["dealt_in"] = d.dealtIn;
    // A deal-in on a tile the model rated dangerous: a mistake.
    if (d.dangerousDealIn) out["dangerous_deal_in"] = true;
  }
  return out;
}

// Events that pass the switch with `break` become lines of the hand; StartMatch and EndMatch
// return early and only change the match state. No row is written before a hand ends, so a match
// without a completed hand leaves nothing behind.
void HandLogStore::Record(const GameEvent& event) {
  if (IsTableCue(event.kind)) return;  // not part of the hand's log
  switch (event.kind) {
    case GameEventKind::StartMatch:
      newMatch_ = true;
      matchRules_ = event.rules;
      return;
    case GameEventKind::StartHand:
      // Drops the lines of a hand that never reached EndHand, so they cannot mix with the new one.
      lines_.clear();
      start_ = event;
      // The file as it stands before this hand is appended to it.
      if (!newMatch_ && matchId_ == 0 && event.handNumber > 1 && !statisticsPath_.empty())
        continuedKey_ = StatisticsFileKey(statisticsPath_);
      break;
    // Kept for StoreHand, which takes winner, discarder and deltas from it. The event still goes
    // on to become a line of the hand.
    case GameEventKind::Win:
    case GameEventKind::ExhaustiveDraw: settlement_ = event; break;
    case GameEventKind::EndMatch:
      // With no match row in hand there is nothing to mark as finished.
      if (matchId_ == 0) return;
      store_.Write([&] {
        store_.Prepare("UPDATE game_match SET finished = 1, totals = ? WHERE id = ?")
            .Bind(1, ScoresJson(event.totals))
            .Bind(2, matchId_)
            .Run();
        // A finished match must not be continued, so its link goes in the same transaction that
        // closes it.
        store_.Prepare("DELETE FROM statistics_link WHERE match_id = ?").Bind(1, matchId_).Run();
      });
      // Cleared only once the write has succeeded; if it throws, the match is still the current
      // one.
      matchId_ = 0;
      return;
    default: break;
  }
  if (lines_.empty() && event.kind != GameEventKind::StartHand) return;  // joined in the middle of a hand
  lines_.push_back(EventToMjai(event).dump());
  if (event.kind == GameEventKind::EndHand) {
    // Stored or not, the hand is over: the next one starts afresh.
    try {
      StoreHand();
    } catch (...) {
      lines_.clear();
      throw;
    }
    lines_.clear();
  }
}

// Runs inside StoreHand's transaction and changes matchId_ and newMatch_, which StoreHand puts
// back if the write fails.
int64_t HandLogStore::FindOrCreateMatch() {
  // A match begun in this run, or the stored match the statistics file's
  // unfinished match was linked to, while its last hand is the one before.
  if (!newMatch_ && matchId_ == 0 && start_.handNumber > 1 && continuedKey_) {
    // Rules are compared as text, so they match only if RulesToJson dumps them exactly as it did
    // for the stored row. The hand numbers must join up too: hand 5 continues a match only if its
    // highest stored hand is 4.
    Statement find = store_.Prepare(
        "SELECT m.id FROM statistics_link l JOIN game_match m ON m.id = l.match_id "
        "WHERE l.file_key = ? AND m.finished = 0 AND m.rules = ? AND "
        "(SELECT MAX(hand_number) FROM game_hand h WHERE h.match_id = m.id) = ?");
    find.Bind(1, *continuedKey_).Bind(2, RulesToJson(start_.rules).dump()).Bind(3, start_.handNumber - 1);
    if (find.Step()) matchId_ = find.Int(0);
  }
  // A continued match whose link was not found also lands here. Its row then starts from the
  // totals carried into this hand, not from zero.
  if (newMatch_ || matchId_ == 0) {
    // A new match; one left unfinished before stays as it was (abandoned).
    store_.Prepare("INSERT INTO game_match (started_at, rules, totals) VALUES (?, ?, ?)")
        .Bind(1, UtcTimestamp())
        .Bind(2, RulesToJson(start_.rules).dump())
        .Bind(3, ScoresJson(start_.totals))
        .Run();
    matchId_ = store_.LastInsertId();
    newMatch_ = false;
  }
  return matchId_;
}

void HandLogStore::StoreHand() {
  // FindOrCreateMatch changes these members within the transaction, and undoing the transaction
  // does not undo them, so they are saved for the catch block.
  const int64_t previousMatch = matchId_;
  const bool previousNew = newMatch_;
  // The statistics file already holds this hand (when it could be written):
  // its key now names the state the next hand continues from.
  const std::optional<std::string> keyAfter =
      statisticsPath_.empty() ? std::nullopt : StatisticsFileKey(statisticsPath_);
  try {
    store_.Write([&] {
      const int64_t match = FindOrCreateMatch();
      Statement hand = store_.Prepare(
          "INSERT INTO game_hand (match_id, hand_number, dealer, winner, discarder, deltas, seed, finished_at) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
      hand.Bind(1, match).Bind(2, start_.handNumber).Bind(3, start_.dealer);
      const bool won = settlement_.kind == GameEventKind::Win;
      if (won) hand.Bind(4, settlement_.seat); else hand.BindNull(4);
      // A win whose target is the winner is a self-draw. Seat 2 winning on seat 0's tile stores
      // winner 2, discarder 0; seat 2 drawing its own tile stores winner 2, discarder NULL.
      if (won && settlement_.target != settlement_.seat) hand.Bind(5, settlement_.target); else hand.BindNull(5);
      hand.Bind(6, ScoresJson(settlement_.deltas)).Bind(7, static_cast<int64_t>(start_.seed)).Bind(8, UtcTimestamp());
      hand.Run();
      // Taken at once, before the event inserts below can change the last insert id.
      lastHandId_ = store_.LastInsertId();
      Statement insert = store_.Prepare("INSERT INTO game_event (hand_id, seq, line) VALUES (?, ?, ?)");
      for (size_t i = 0; i < lines_.size(); ++i) {
        // One prepared statement serves all lines, and it must be reset before it can be bound and
        // run again. The index becomes seq, by which the readers restore the order.
        insert.Reset();
        insert.Bind(1, lastHandId_).Bind(2, static_cast<int64_t>(i)).Bind(3, lines_[i]).Run();
      }
      // Derived from the totals the hand started with, not from the row: a seat starting at 40
      // with a delta of -8 is stored at 32.
      SeatScores totals = start_.totals;
      for (int seat = 0; seat < kSeatCount; ++seat) totals[seat] += settlement_.deltas[seat];
      store_.Prepare("UPDATE game_match SET totals = ? WHERE id = ?").Bind(1, ScoresJson(totals)).Bind(2, match).Run();
      // The link to the file's earlier state goes first, so the match is reachable only from its
      // newest state. Without a new key it stays unlinked, and a restart begins another row.
      store_.Prepare("DELETE FROM statistics_link WHERE match_id = ?").Bind(1, match).Run();
      if (keyAfter)
        store_.Prepare("INSERT OR REPLACE INTO statistics_link (file_key, match_id) VALUES (?, ?)")
            .Bind(1, *keyAfter)
            .Bind(2, match)
            .Run();
    });
    // From here matchId_ names the match, so the key is no longer needed to find it.
    continuedKey_.reset();
  } catch (...) {
    // Without this the next hand would be added to a match row that was never committed.
    matchId_ = previousMatch;
    newMatch_ = previousNew;
    throw;
  }
}

// Takes a prepared statement so that one serves many matches; the reset makes it ready for the
// next id. Sound hands are kept even when another hand of the match is damaged.
void HandLogStore::ReadHands(StoredMatch& match, Statement& hands, std::vector<DamagedRow>& damaged) {
  hands.Reset();
  hands.Bind(1, match.id);
  while (hands.Step()) {
    try {
      match.hands.push_back(ReadHand(hands));
    } catch (const RowFault& fault) {
      damaged.push_back({"game_hand", hands.Int(0), fault.fault});
    }
  }
}

// Limit and offset count stored rows, damaged ones included, so paging stays steady: a page of 10
// with one damaged match returns 9 matches and one entry in `damaged`.
MatchPage HandLogStore::ListMatches(int64_t limit, int64_t offset) {
  MatchPage page;
  Statement count = store_.Prepare("SELECT count(*) FROM game_match");
  count.Step();
  page.total = count.Int(0);
  Statement list = store_.Prepare(
      "SELECT id, started_at, rules, finished, totals FROM game_match ORDER BY id DESC LIMIT ? OFFSET ?");
  list.Bind(1, limit).Bind(2, offset);
  while (list.Step()) {
    try {
      page.matches.push_back(ReadMatch(list));
    } catch (const RowFault& fault) {
      page.damaged.push_back({"game_match", list.Int(0), fault.fault});
    }
  }
  Statement hands = store_.Prepare(
      "SELECT id, hand_number, dealer, winner, discarder, deltas FROM game_hand WHERE match_id = ? ORDER BY hand_number");
  for (StoredMatch& match : page.matches) ReadHands(match, hands, page.damaged);
  return page;
}

std::vector<StoredMatch> HandLogStore::Matches() {
  MatchPage page = ListMatches(-1);  // SQLite: a negative limit is none
  // The page is newest first; reverse iterators turn it round, and the move iterators spare
  // copying each match with its hands.
  return {std::make_move_iterator(page.matches.rbegin()), std::make_move_iterator(page.matches.rend())};
}

std::optional<std::vector<std::string>> HandLogStore::ExportLog(int64_t matchId, int handNumber) {
  Statement match = store_.Prepare("SELECT id, started_at, rules, finished, totals FROM game_match WHERE id = ?");
  match.Bind(1, matchId);
  if (!match.Step()) return std::nullopt;
  StoredMatch stored;
  try {
    stored = ReadMatch(match);
  } catch (const RowFault& fault) {
    ThrowDamaged("game_match", matchId, fault);
  }
  // Every hand row of the match, sound or not: a damaged one stops the
  // export instead of leaving a hole in the log.
  std::vector<DamagedRow> damaged;
  Statement hands = store_.Prepare(
      "SELECT id, hand_number, dealer, winner, discarder, deltas FROM game_hand WHERE match_id = ? ORDER BY hand_number");
  ReadHands(stored, hands, damaged);
  // Applies even when a single hand is asked for: a damaged row of another hand in the match stops
  // the export too. Only the first one is named.
  if (!damaged.empty()) ThrowDamaged("game_hand", damaged.front().id, RowFault{damaged.front().fault});

  std::vector<std::string> lines{StartGameLine(json::parse(stored.rules))};
  // The hand number is bound twice: 0 makes the first test true and takes all hands, while 3
  // leaves only hand 3.
  Statement events = store_.Prepare(
      "SELECT e.hand_id, e.line FROM game_event e JOIN game_hand h ON h.id = e.hand_id "
      "WHERE h.match_id = ? AND (? = 0 OR h.hand_number = ?) ORDER BY h.hand_number, e.seq");
  events.Bind(1, matchId).Bind(2, handNumber).Bind(3, handNumber);
  while (events.Step()) lines.push_back(StoredLine(events.Text(1), events.Int(0)));
  // Only the opening line is there, so the requested hand is not stored. For a whole match that
  // line alone is still a valid answer.
  if (lines.size() == 1 && handNumber != 0) return std::nullopt;
  // Record stores no line for EndMatch, so it is rebuilt from the totals column. A single hand's
  // log goes without it.
  if (stored.finished && handNumber == 0) {
    GameEvent end;
    end.kind = GameEventKind::EndMatch;
    end.totals = stored.totals;
    lines.push_back(EventToMjai(end).dump());
  }
  return lines;
}

// Checks only the match's rules and this hand's event lines, so damage elsewhere in the match does
// not block it, unlike in ExportLog.
std::optional<std::vector<std::string>> HandLogStore::HandLog(int64_t handId) {
  Statement match = store_.Prepare("SELECT m.id, m.rules FROM game_hand h JOIN game_match m ON m.id = h.match_id WHERE h.id = ?");
  match.Bind(1, handId);
  if (!match.Step()) return std::nullopt;
  json rules;
  try {
    rules = StoredRules(match.Text(1));
  } catch (const RowFault& fault) {
    ThrowDamaged("game_match", match.Int(0), fault);
  }
  std::vector<std::string> lines{StartGameLine(rules)};
  Statement events = store_.Prepare("SELECT line FROM game_event WHERE hand_id = ? ORDER BY seq");
  events.Bind(1, handId);
  while (events.Step()) lines.push_back(StoredLine(events.Text(0), handId));
  return lines;
}

void HandLogStore::SaveReview(int64_t handId, const ReviewOptions& options,
                              const std::vector<ReviewedDecision>& decisions) {
  // The list is built before the transaction opens, so the database is not held during the
  // conversion.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const ReviewedDecision& d : decisions) list.push_back(ReviewedDecisionJson(d));
  store_.Write([&] {
    store_.Prepare("INSERT OR REPLACE INTO hand_review (hand_id, seat, seed, samples, decisions, reviewed_at) "
                   "VALUES (?, ?, ?, ?, ?, ?)")
        .Bind(1, handId)
        .Bind(2, options.seat)
        .Bind(3, static_cast<int64_t>(options.seed))
        .Bind(4, options.samplesPerWorker)
        .Bind(5, list.dump())
        .Bind(6, UtcTimestamp())
        .Run();
  });
}

// A negative count would list all matches, as in Matches.
std::vector<StoredMatch> HandLogStore::RecentMatches(int count) {
  // The checked page, damaged rows left out: the window lists what it can use.
  return ListMatches(count).matches;
}

}  // namespace velmora::records
