// Which picture every slot of a seat shows, worked out from its SeatRecord
// alone, so the window only hands pictures to controls. 0 means the slot is
// hidden.
#pragma once

#include <array>

#include "game/seat_record.h"
#include "game_window/control_ids.h"

namespace velmora::zandor {

struct SeatPictureIds {
  std::array<int, kHandSlots> hand{};
  std::array<int, kMeldSlots> melds{};  // meld m, place j at 4m + j
  std::array<int, kDiscardSlots> discards{};
};

// faceUp: the hand is drawn with the seat's faces (always for East; for an
// engine seat when revealed, or at the end of a hand it won), else with the
// seat's concealed-tile picture. Melds and discards are always face up.
SeatPictureIds SeatPictures(const SeatRecord& record, int seat, bool faceUp);

// The picture of one hand tile of a seat: the face of `tile`, or the back
// when not face up; 0 for no tile.
int HandTilePicture(int seat, TileCode tile, bool faceUp);

// How many places the hand's slots 0..12 are drawn to the right: 1 while
// the row holds more tiles than the 13 - 3 x melds places beside the melds
// (after a claim, before its discard), else 0.
int HandPlaceShift(const SeatRecord& record);

// The seat's wind marker, plain or highlighted (the seat to move).
int WindMarkerPicture(int seat, bool highlighted);

}  // namespace velmora::zandor
