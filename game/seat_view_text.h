// A seat's view as one word of text, for handing a position to another
// program on its command line (the review opens a discard in train with the
// view the seat had, so that train can show the same risks).
//
// The word is "sv1:" and then integers separated by commas: the seat, the
// rule word (game/rule_word.h), the hand number, the dealer, the seat to
// move, whether the hand is over, the tiles left in the wall, the own drawn
// tile (0 for none), the four scores, the own concealed copies of kinds 1 to
// 34; then for each seat in turn its concealed count, discard count and
// meld count, each discard as tile, thrown-from-draw (0/1), claimant (-1 for
// none), place among the hand's discards, and each meld as kind, claimed
// tile, discarder, place in the discarder's row and its four tiles. Every
// figure is checked on reading: a word that no table could have produced
// (a fifth copy, a meld whose tile is not on its row, counts that do not
// add up) is refused with the first fault named.
#pragma once

#include <string>
#include <string_view>

#include "game/seat_view.h"

namespace velmora {

inline constexpr std::string_view kSeatViewTextPrefix = "sv1:";

std::string SeatViewText(const SeatView& view);
// False with one line in English in `error` when `text` is not a view.
bool ParseSeatViewText(std::string_view text, SeatView& view, std::string& error);

// Whether every own concealed tile of the view is in `hand` (by kind): a
// view handed over with a position must be the position's own.
bool OwnTilesWithin(const SeatView& view, const TileCounts& hand);

}  // namespace velmora
