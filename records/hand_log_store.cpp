#include "records/hand_log_store.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include <nlohmann/json.hpp>

namespace velmora::records {

namespace {

using nlohmann::json;

std::string ScoresJson(const SeatScores& scores) { return json(std::vector<int32_t>(scores.begin(), scores.end())).dump(); }

SeatScores ScoresFrom(const std::string& text) {
  SeatScores scores{};
  const json list = json::parse(text, nullptr, false);
  if (list.is_array() && list.size() == kSeatCount)
    for (int i = 0; i < kSeatCount; ++i) scores[i] = list[i].is_number_integer() ? list[i].get<int32_t>() : 0;
  return scores;
}

std::string StartGameLine(const std::string& rules) {
  GameEvent start;
  start.kind = GameEventKind::StartMatch;
  json line = EventToMjai(start);
  line["velmora"]["rules"] = json::parse(rules, nullptr, false);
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

nlohmann::ordered_json ReviewedDecisionJson(const ReviewedDecision& d) {
  nlohmann::ordered_json out;
  out["hand"] = d.hand;
  out["turn"] = d.turn;
  out["line"] = d.line;
  out["kind"] = ReviewedKindName(d.kind);
  out["tiles"] = d.tiles;
  out["melds"] = d.melds;
  if (d.claimedTile != kNoTile) out["discard"] = MjaiTile(d.claimedTile);
  if (!d.kongKinds.empty()) {
    out["kongs"] = nlohmann::ordered_json::array();
    for (TileCode kind : d.kongKinds) out["kongs"].push_back(MjaiTile(kind));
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

void HandLogStore::Record(const GameEvent& event) {
  if (IsTableCue(event.kind)) return;  // not part of the hand's log
  switch (event.kind) {
    case GameEventKind::StartMatch:
      newMatch_ = true;
      matchRules_ = event.rules;
      return;
    case GameEventKind::StartHand:
      lines_.clear();
      start_ = event;
      break;
    case GameEventKind::Win:
    case GameEventKind::ExhaustiveDraw: settlement_ = event; break;
    case GameEventKind::EndMatch:
      if (matchId_ == 0) return;
      store_.Write([&] {
        store_.Prepare("UPDATE game_match SET finished = 1, totals = ? WHERE id = ?")
            .Bind(1, ScoresJson(event.totals))
            .Bind(2, matchId_)
            .Run();
      });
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

int64_t HandLogStore::FindOrCreateMatch() {
  // A match begun in this run, or the stored match this hand continues.
  if (!newMatch_ && matchId_ == 0 && start_.handNumber > 1) {
    Statement find = store_.Prepare(
        "SELECT m.id FROM game_match m WHERE m.finished = 0 AND m.rules = ? AND "
        "(SELECT MAX(hand_number) FROM game_hand h WHERE h.match_id = m.id) = ? ORDER BY m.id DESC LIMIT 1");
    find.Bind(1, RulesToJson(start_.rules).dump()).Bind(2, start_.handNumber - 1);
    if (find.Step()) matchId_ = find.Int(0);
  }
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
  const int64_t previousMatch = matchId_;
  const bool previousNew = newMatch_;
  try {
    store_.Write([&] {
      const int64_t match = FindOrCreateMatch();
      Statement hand = store_.Prepare(
          "INSERT INTO game_hand (match_id, hand_number, dealer, winner, discarder, deltas, seed, finished_at) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
      hand.Bind(1, match).Bind(2, start_.handNumber).Bind(3, start_.dealer);
      const bool won = settlement_.kind == GameEventKind::Win;
      if (won) hand.Bind(4, settlement_.seat); else hand.BindNull(4);
      if (won && settlement_.target != settlement_.seat) hand.Bind(5, settlement_.target); else hand.BindNull(5);
      hand.Bind(6, ScoresJson(settlement_.deltas)).Bind(7, static_cast<int64_t>(start_.seed)).Bind(8, UtcTimestamp());
      hand.Run();
      lastHandId_ = store_.LastInsertId();
      Statement insert = store_.Prepare("INSERT INTO game_event (hand_id, seq, line) VALUES (?, ?, ?)");
      for (size_t i = 0; i < lines_.size(); ++i) {
        insert.Reset();
        insert.Bind(1, lastHandId_).Bind(2, static_cast<int64_t>(i)).Bind(3, lines_[i]).Run();
      }
      SeatScores totals = start_.totals;
      for (int seat = 0; seat < kSeatCount; ++seat) totals[seat] += settlement_.deltas[seat];
      store_.Prepare("UPDATE game_match SET totals = ? WHERE id = ?").Bind(1, ScoresJson(totals)).Bind(2, match).Run();
    });
  } catch (...) {
    matchId_ = previousMatch;
    newMatch_ = previousNew;
    throw;
  }
}

std::vector<StoredMatch> HandLogStore::Matches() {
  std::vector<StoredMatch> matches;
  Statement list = store_.Prepare("SELECT id, started_at, rules, finished, totals FROM game_match ORDER BY id");
  while (list.Step()) {
    StoredMatch match;
    match.id = list.Int(0);
    match.startedAt = list.Text(1);
    match.rules = list.Text(2);
    match.finished = list.Int(3) != 0;
    match.totals = ScoresFrom(list.Text(4));
    matches.push_back(std::move(match));
  }
  Statement hands = store_.Prepare(
      "SELECT id, hand_number, dealer, winner, discarder, deltas FROM game_hand WHERE match_id = ? ORDER BY hand_number");
  for (StoredMatch& match : matches) {
    hands.Reset();
    hands.Bind(1, match.id);
    while (hands.Step()) {
      StoredHand hand;
      hand.id = hands.Int(0);
      hand.handNumber = static_cast<int>(hands.Int(1));
      hand.dealer = static_cast<int>(hands.Int(2));
      hand.winner = hands.IsNull(3) ? -1 : static_cast<int>(hands.Int(3));
      hand.discarder = hands.IsNull(4) ? -1 : static_cast<int>(hands.Int(4));
      hand.deltas = ScoresFrom(hands.Text(5));
      match.hands.push_back(hand);
    }
  }
  return matches;
}

std::optional<std::vector<std::string>> HandLogStore::ExportLog(int64_t matchId, int handNumber) {
  Statement match = store_.Prepare("SELECT rules, finished, totals FROM game_match WHERE id = ?");
  match.Bind(1, matchId);
  if (!match.Step()) return std::nullopt;
  const std::string rules = match.Text(0);
  const bool finished = match.Int(1) != 0;
  const std::string totals = match.Text(2);

  std::vector<std::string> lines{StartGameLine(rules)};
  Statement events = store_.Prepare(
      "SELECT e.line FROM game_event e JOIN game_hand h ON h.id = e.hand_id "
      "WHERE h.match_id = ? AND (? = 0 OR h.hand_number = ?) ORDER BY h.hand_number, e.seq");
  events.Bind(1, matchId).Bind(2, handNumber).Bind(3, handNumber);
  while (events.Step()) lines.push_back(events.Text(0));
  if (lines.size() == 1 && handNumber != 0) return std::nullopt;
  if (finished && handNumber == 0) {
    GameEvent end;
    end.kind = GameEventKind::EndMatch;
    end.totals = ScoresFrom(totals);
    lines.push_back(EventToMjai(end).dump());
  }
  return lines;
}

std::optional<std::vector<std::string>> HandLogStore::HandLog(int64_t handId) {
  Statement match = store_.Prepare("SELECT m.rules FROM game_hand h JOIN game_match m ON m.id = h.match_id WHERE h.id = ?");
  match.Bind(1, handId);
  if (!match.Step()) return std::nullopt;
  std::vector<std::string> lines{StartGameLine(match.Text(0))};
  Statement events = store_.Prepare("SELECT line FROM game_event WHERE hand_id = ? ORDER BY seq");
  events.Bind(1, handId);
  while (events.Step()) lines.push_back(events.Text(0));
  return lines;
}

void HandLogStore::SaveReview(int64_t handId, const ReviewOptions& options,
                              const std::vector<ReviewedDecision>& decisions) {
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

std::vector<StoredMatch> HandLogStore::RecentMatches(int count) {
  std::vector<StoredMatch> matches;
  Statement list = store_.Prepare(
      "SELECT id, started_at, rules, finished, totals FROM game_match ORDER BY id DESC LIMIT ?");
  list.Bind(1, count);
  while (list.Step())
    matches.push_back({list.Int(0), list.Text(1), list.Text(2), list.Int(3) != 0, ScoresFrom(list.Text(4)), {}});
  Statement hands = store_.Prepare(
      "SELECT id, hand_number, dealer, winner, discarder, deltas FROM game_hand WHERE match_id = ? ORDER BY hand_number");
  for (StoredMatch& match : matches) {
    hands.Reset();
    hands.Bind(1, match.id);
    while (hands.Step())
      match.hands.push_back({hands.Int(0), static_cast<int>(hands.Int(1)), static_cast<int>(hands.Int(2)),
                             hands.IsNull(3) ? -1 : static_cast<int>(hands.Int(3)),
                             hands.IsNull(4) ? -1 : static_cast<int>(hands.Int(4)), ScoresFrom(hands.Text(5))});
  }
  return matches;
}

}  // namespace velmora::records
