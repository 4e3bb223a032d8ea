// The hand-value playout of every discard of one 14-tile hand at once, on
// one row.
//
// Each discard leaves the 14-tile hand less one tile, and on a row the lines
// of play of those hands are the same sequences of draws and claims: only
// whether a claim is open to a hand (a pung needs two copies, a chow its two
// partners) and when a hand completes differ. So the search walks the lines
// of the 14-tile hand once and carries every discard along as a lane: lane x
// holds the hand less one copy of x, whose groups are those of the whole
// hand but for x's own group, kept as one more shape byte. A draw then costs
// one lookup for the whole hand and one for each lane in the drawn tile's
// group; the claims, the copies of the hand and the row are shared.
//
// A lane follows exactly the lines its own playout would (see playout.h):
// it leaves a line where its own playout returns (complete, a win on a
// discard, every cut), it takes a claim only where its own hand could, and
// its cuts test its own best steps. One cut is the search's own: a lane
// whose best win is near leaves a line once its hand with every tile of the
// row up to that win holds no complete hand (see row_window.h), a line its
// own playout would walk on without ever recording a win, so its BestSteps
// are the same. The walk goes on while any lane is
// still in the line; a line left to one lane goes on as that discard's own
// playout (PlayLine), cheaper than judging one lane in vectors. Every
// lane's BestSteps is therefore the one its own playout finds, in the same
// order of lines.
//
// Training rules only: no wild tile, drawn tiles stay in the hand.
#pragma once

#include <cstdint>

#include "playout.h"

namespace velmora {

// The distinct kinds of a 14-tile hand: at most 14 lanes.
inline constexpr int kMaxDiscardLanes = 14;

struct AllDiscardsSearch {
  const HandShapeTables* tables = nullptr;
  PlayoutRules rules;                // rules.wild must be kNoTile
  const KindSlots* slots = nullptr;  // KindSlotsFor(kNoTile)
  const uint8_t* row = nullptr;
  RowDealer* dealer = nullptr;
  int dealt = 0;
  int depthLimit = 0;  // as PlayoutContext::depthLimit
  int lanes = 0;
  TileCode kind[kMaxDiscardLanes] = {};     // lane x's discard
  uint32_t laneOf[kKindCount + 1] = {};     // the lane bit of each kind thrown, else 0
  int bestSteps[kMaxDiscardLanes] = {};     // per lane: set to the budget before each row
  // What every row starts from, worked out once in SetLanes: the whole
  // hand, each lane's group and its shape byte there, the lanes of each
  // group.
  PlayoutHand whole;
  alignas(16) uint8_t startBytes[16] = {};
  alignas(16) uint8_t laneGroup[16] = {};
  uint32_t inGroup[4] = {};

  // A line left to one lane goes on as that discard's own playout, in this
  // context (on the same row); its window serves the lanes' window cut too.
  PlayoutContext one;

  AllDiscardsSearch(const HandShapeTables& t, const PlayoutRules& r)
      : tables(&t), rules(r), slots(&KindSlotsFor(kNoTile)), one(t, r) {}

  // The 14-tile hand (no melds; fresh, see PlayoutHand::Refresh) and its
  // lanes, one per discard (distinct kinds, each held by the hand).
  void SetLanes(const PlayoutHand& hand, const TileCode* kinds, int n);
  // Plays from a dealer's row, as PlayoutContext::UseDealer.
  void UseDealer(RowDealer& d) {
    dealer = &d;
    row = d.row();
    dealt = d.dealt();
    one.UseDealer(d);
    one.depthLimit = depthLimit;
  }
  void DealThrough(int position) {
    if (position < dealt) return;
    dealer->DealThrough(position);
    dealt = dealer->dealt();
  }
};

// Every lane's BestSteps on the row in use, into search.bestSteps (each set
// to the budget first).
void PlayAllDiscards(AllDiscardsSearch& search);

}  // namespace velmora
