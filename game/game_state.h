// Everything about the table in one record: the rules, the wall, the four
// seats, the match, the statistics and what the user may do now.
//
// One instance belongs to whoever runs the game (the main window) and is
// passed explicitly to every operation; it is written only on the main thread.
// Worker threads never read it: an engine decision works on its own input
// (see DecisionInput), built from the seat's view of the table.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/tiles.h"
#include "game/player_statistics.h"
#include "game/prompt_state.h"
#include "game/rule_settings.h"
#include "game/seat_record.h"
#include "game/seats.h"
#include "game/table_turn.h"

namespace velmora {

inline constexpr int kFullWall = kKindCount * kCopiesPerKind;  // 136
inline constexpr int kHandsPerMatch = 8;

using SeatScores = std::array<int32_t, kSeatCount>;

struct GameState {
  // Rules, changed only between matches.
  RuleSettings rules = kDefaultRuleSettings;

  // The wall of this hand (filled by DealWall): entries from wallCount on are
  // unused, wallPos is the next tile to draw. There is no dead wall: kong
  // replacements also come from wallPos.
  int32_t wallCount = 0;
  int32_t wallPos = 0;
  std::array<TileCode, kFullWall> wallTiles{};

  // The user's open question. pendingDiscarder is the seat whose discard
  // waits for a PungPrompt or DiscardWinPrompt answer.
  PromptState promptState = PromptState::NoPrompt;
  int32_t pendingDiscarder = kNoSeat;
  TileCode kongCandidate = kNoTile;  // kind the user may kong after a draw
  int32_t chowOptions = 0;           // kChowBelow | kChowAround | kChowAbove

  PlayerStatistics statistics;
  // Hands whose append to the statistics file failed, oldest first, each
  // the bytes of one hand (HandRecordBytes) after its hand number. They go
  // out, in order, before the next hand's: dropping one would misalign every
  // later record, so without the queue one failed write lost the whole run.
  std::vector<std::pair<int32_t, std::vector<uint8_t>>> unrecordedHands;

  // The match. handNumber 8 also means "no unfinished match": the next Start
  // begins a new one.
  SeatScores handDeltas{};
  SeatScores matchTotals{};
  int32_t handNumber = kHandsPerMatch;
  int32_t dealer = kEastSeat;
  int32_t currentSeat = kEastSeat;

  std::array<SeatRecord, kSeatCount> seats{};
  // Whose move it is (table_turn.h). During a hand it, the seats' hands,
  // melds and rows, the wall position and the scores change only
  // through the rules' Apply (table_rules.h).
  TableTurn turn;

  RuleSwitches Switches() const { return rules.Switches(); }
};

// True when the next Start begins a new match, which is also when the rule
// controls may be enabled at start-up.
inline bool NextStartBeginsMatch(const GameState& state) {
  return state.handNumber == kHandsPerMatch;
}

// Dealer of hand h (1..8): East, South, West, North, twice round.
constexpr int32_t DealerOfHand(int32_t handNumber) { return (handNumber - 1) % kSeatCount; }

// Where in the match the hand Start deals next stands: after the eighth hand
// (or with no match) hand 1 of a new match, with zero totals and East
// dealing; otherwise the next hand, the dealer rotating whatever the outcome
// of the last, the totals carried. The deal's event carries it and the rules
// set it on the table (table_rules.h), as they set everything else.
struct HandStart {
  int32_t handNumber = 1;
  int32_t dealer = 0;
  SeatScores totals{};
};
HandStart NextHandStart(const GameState& state);

// Clears what start-up shows of the match before the statistics file is read:
// dealer and turn East, zero totals, no discard waiting.
void ResetMatchDisplay(GameState& state);

}  // namespace velmora
