// Whose move it is at the table, and what has come into view: the part of
// the table the rules check each event against beyond the hands and rows.
// The live table and a replayed log both keep it in their GameState, so a
// log is checked by the same code that plays the game (table_rules.h).
#pragma once

#include <cstdint>

#include "engine/tiles.h"

namespace velmora {

struct TableTurn {
  // A hand has been dealt and has not ended (EndHand).
  bool inHand = false;
  // The hand has been won or drawn: only its end may follow.
  bool settled = false;
  // The wall order is known (the live table dealt it): each draw must take
  // wallTiles[wallPos]. A replayed log knows only how many tiles are left.
  bool wallKnown = false;
  // The seat that draws next, or -1.
  int32_t drawer = -1;
  // The seat that must discard (it holds 14 - 3m tiles), or -1.
  int32_t discarder = -1;
  // The seat whose discard is still on the table for claims, or -1.
  int32_t claimable = -1;
  // Copies of each kind in this hand's wall, and copies come into view (dealt
  // or drawn): a fifth, or a kind the rules leave out, cannot happen.
  TileCounts wallCopies{};
  TileCounts seen{};
};

}  // namespace velmora
