// What happens at the table, as one typed stream.
//
// The turn loop, the claims, the user's commands and scoring each report
// what they did as a GameEvent, in the order it happened. Everything that
// must know about a hand (the table on screen and its voices, the
// statistics file, the hand log, its replay, the review of the user's
// decisions, the record database) reads this stream and nothing else, so no
// fact about a hand is known to only one of them.
// The names follow the mjai vocabulary that hand logs are written in.
//
// An event carries every figure it speaks of; the log, the replay and the
// review never look at the GameState, which may already have moved on (a
// win is reported after scoring, a claim before its claimant's discard is
// reported). The table view does paint the GameState, so each event is
// emitted once the state shows it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/tiles.h"
#include "game/game_state.h"
#include "game/rule_settings.h"

namespace velmora {

enum class GameEventKind : uint8_t {
  StartMatch,     // a new match begins (hand 1 follows)
  StartHand,      // dealt: rules, seed, hand number, dealer, the four hands
  Draw,           // seat draws `tile` from the wall
  Discard,        // seat throws `tile`; `fromDraw` when it is the tile just drawn
  Chow,           // seat takes `tile` from `target`, showing `consumed[0..1]`
  Pung,           // likewise with two copies
  OpenKong,       // seat takes `tile` from `target` with three copies
  ConcealedKong,  // seat sets aside four copies of `tile` from its hand
  AddedKong,      // seat adds `tile` to its exposed pung
  Win,            // seat wins on `tile`; target the discarder or the seat itself
  ExhaustiveDraw, // nobody wins
  EndHand,        // the hand is settled; `totals` the match totals after it; `seat` and
                  // `target` the winner and reason as EndHand (scoring.h) takes them
  EndMatch,       // the eighth hand closed the match; `totals` final
  // Cues for the table alone (see IsTableCue): they change nothing in the
  // hand, so the hand log, its replay and the review pass over them.
  Turn,     // seat's turn begins: it is the seat to move, about to draw
  WinCall,  // an engine seat calls its win aloud. A seat two or three places
            // after the discarder calls before the hand is settled (Win), as
            // it calls its pung; the next seat and a self-drawing seat once
            // the hand is over (after EndHand and EndMatch).
};

// Thirteen tiles for each seat, in display order.
using DealtHands = std::array<std::array<TileCode, 13>, kSeatCount>;

struct GameEvent {
  GameEventKind kind = GameEventKind::StartMatch;
  int32_t seat = -1;    // the actor
  int32_t target = -1;  // the seat whose discard is taken (claims, wins)
  TileCode tile = kNoTile;
  std::array<TileCode, 3> consumed{};  // own tiles shown with a claim or kong
  bool fromDraw = false;               // Discard: tsumogiri

  // StartMatch and StartHand.
  RuleSettings rules{};
  // StartHand: the deal's seed, the hand (1..8) and its dealer, and the
  // thirteen tiles of each seat in display order.
  uint64_t seed = 0;
  int32_t handNumber = 0;
  int32_t dealer = 0;
  DealtHands hands{};

  // Win and ExhaustiveDraw: the settlement. Win: the hand's multiplier.
  int32_t multiplier = 0;
  SeatScores deltas{};
  // StartHand: totals before the hand; EndHand, EndMatch: after it.
  SeatScores totals{};
};

// Turn and WinCall: what the table shows and sounds, not what the hand is.
// mjai has no name for them, so they have no line in a hand log.
bool IsTableCue(GameEventKind kind);

// The event's name in the hand log's vocabulary ("dahai"); empty for a
// table cue.
const char* MjaiTypeName(GameEventKind kind);

using GameEventListener = std::function<void(const GameEvent&)>;

// Subscribers of one table, called in the order they subscribed.
class GameEventStream {
 public:
  void Subscribe(GameEventListener listener) { listeners_.push_back(std::move(listener)); }
  void Emit(const GameEvent& event) const {
    for (const GameEventListener& listener : listeners_) listener(event);
  }
  bool empty() const { return listeners_.empty(); }

 private:
  std::vector<GameEventListener> listeners_;
};

// Events built from the state at the moment they happen. The deal of the
// next hand: the match's rules, the next hand's number, dealer and totals
// (NextHandStart), with the hands dealt.
GameEvent StartHandEvent(const GameState& state, uint64_t seed, const DealtHands& hands);
GameEvent SeatTileEvent(GameEventKind kind, int seat, TileCode tile);
GameEvent ClaimEvent(GameEventKind kind, int seat, int target, TileCode tile, TileCode own0, TileCode own1,
                     TileCode own2 = kNoTile);

}  // namespace velmora
