// The random playout: how fast can this hand win on one fixed order of the
// tiles the player cannot see?
//
// Positions of the row are dealt in turn: with the player about to draw at
// position d, d is its own draw, d+1..d+3 the discards of the next three
// players (d+3 is the left-hand neighbour, the only one whose discard may be
// chowed), d+4 its next draw. The player claims pungs from anyone and chows
// from its left; each claim opens another line of play, and every line is
// explored, so one playout is a small exhaustive search over claims for one
// order of tiles. BestSteps records the earliest position + 1 at which any
// line completes the hand.
//
// Three variants share the recursion: the training tool's hand value and
// quiz (drawn tiles stay in the hand), and the game's (the hand throws its
// most isolated tile after each draw, claims set meld flags, and a win is
// scored for its multiplier).
//
// Cutting: a call at position d can only record wins at d or later, and a
// win is recorded only below BestSteps, so a call with d >= BestSteps can
// change nothing and is skipped; so is a line whose hand needs more tiles
// than positions are left before BestSteps, and a line whose hand together
// with every tile of the row from d up to BestSteps holds no complete hand
// (see row_window.h; the training variants test this only when BestSteps is
// near, NearWindowMayComplete). The game variant's random discard choice is
// a hash of the row's salt, the position and the hand, not a draw from a
// generator, so skipped calls do not shift later choices: results are the
// same with and without cutting.
#pragma once

#include <cstdint>

#include "hand_shape_tables.h"
#include "playout_hand.h"
#include "playout_memo.h"
#include "row_dealer.h"
#include "row_window.h"
#include "tiles.h"

namespace velmora {

enum class PlayoutVariant { HandValue, Quiz, Game };

// The rule switches a playout reads.
struct PlayoutRules {
  bool chowAllowed = false;
  bool discardWinAllowed = true;
  bool flushRule = false;
  bool allPungsRule = false;
  WildTile wild = kNoTile;
};

// The budget every training playout starts from: above any reachable step
// (rows hold at most 122 tiles), so a playout without a win reports 146.
inline constexpr int kTrainStepBudget = 146;
// The quiz's rows always hold 122 tiles; the last start position is 117.
inline constexpr int kQuizDepthLimit = 118;

struct PlayoutContext {
  const HandShapeTables* tables = nullptr;
  PlayoutRules rules;
  const KindSlots* slots = nullptr;  // KindSlotsFor(rules.wild)
  const uint8_t* row = nullptr;      // the SampleRow in use: set it with UseRow
  // A row dealt on demand: `row` is its tiles, and positions from `dealt`
  // on are dealt before they are read. A stored row is dealt in full.
  RowDealer* dealer = nullptr;
  int dealt = kSampleRowStride;
  int depthLimit = 0;                // a call at d >= depthLimit returns at once
  int bestSteps = 0;                 // set to the budget before each playout
  int winMultiplier = 0;             // game: set to 0 before each playout
  uint64_t salt = 0;                 // game: per-row salt of the discard choice
  bool cutting = true;               // skip calls that cannot record a win
  PlayoutMemo* memo = nullptr;       // game: answers found on this row, or none
  uint64_t wins = 0;                 // wins recorded, so a call can tell whether it found one
  uint64_t calls = 0;                // calls made, for benchmarks
  RowWindow window;                  // the row's tiles summed, for the window cut

  PlayoutContext(const HandShapeTables& t, const PlayoutRules& r)
      : tables(&t), rules(r), slots(&KindSlotsFor(r.wild)) {}

  // Plays from a stored row, dealt in full.
  void UseRow(const uint8_t* r) {
    row = r;
    window.Reset();
  }
  // Plays from a dealer's row: its tiles, as far as they are dealt.
  void UseDealer(RowDealer& d) {
    dealer = &d;
    UseRow(d.row());
    dealt = d.dealt();
  }
  // Makes sure positions up to `position` are dealt before they are read.
  void DealThrough(int position) {
    if (position < dealt) return;
    dealer->DealThrough(position);
    dealt = dealer->dealt();
  }
  // Makes sure the window holds the row's tiles up to `end` (exclusive),
  // dealing them first (a game's row is whole, so there it never deals).
  void SumWindowThrough(int end) {
    if (end <= window.summed()) return;
    DealThrough(end - 1);
    window.SumThrough(row, *slots, end);
  }
};

// Plays the hand from position d (0 at the top). The hand is not changed.
template <PlayoutVariant V>
void Playout(PlayoutContext& context, const PlayoutHand& hand, int d, int needs = 0);
// The same for a hand whose group shapes are already fresh (see
// PlayoutHand::Refresh): a caller playing one hand on many rows refreshes
// it once.
template <PlayoutVariant V>
void PlayoutFresh(PlayoutContext& context, const PlayoutHand& hand, int d, int needs = 0);
// The multiplier of a completed hand: flushes and all pungs, as the rules say.
int ScoreWin(const PlayoutHand& hand, const HandShapeTables& tables, const PlayoutRules& rules);

// The choice number the game variant hands to DiscardIsolated.
inline uint64_t DiscardChoice(uint64_t salt, int d, const PlayoutHand& hand) {
  const ShapeKeys keys = hand.Keys();
  uint64_t z = salt ^ (uint64_t(uint32_t(d)) << 56);
  for (int i = 0; i < 8; i += 2) {
    z ^= uint64_t(uint32_t(keys.k[i])) | (uint64_t(uint32_t(keys.k[i + 1])) << 32);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  }
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

}  // namespace velmora

#include "discard_isolated.h"
#include "playout_impl.h"
