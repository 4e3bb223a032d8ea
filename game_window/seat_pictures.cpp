#include "game_window/seat_pictures.h"

#include "art/game_pictures.h"

namespace velmora::zandor {

namespace {

using art::FaceSet;

constexpr std::array<FaceSet, kSeatCount> kFaceSet = {FaceSet::EastLarge, FaceSet::SouthFace,
                                                      FaceSet::WestFace, FaceSet::NorthFace};
// East's melds and discards use its small faces; the other seats discard
// with their hand faces.
constexpr std::array<FaceSet, kSeatCount> kDiscardSet = {FaceSet::EastSmall, FaceSet::SouthFace,
                                                         FaceSet::WestFace, FaceSet::NorthFace};
constexpr std::array<FaceSet, kSeatCount> kMeldSet = {FaceSet::EastSmall, FaceSet::SouthMeld,
                                                      FaceSet::WestMeld, FaceSet::NorthMeld};
// A concealed tile of South (on edge), West (back) and North (on edge).
constexpr std::array<int, kSeatCount> kConcealedTile = {0, 434, 432, 433};
constexpr std::array<int, kSeatCount> kPlainMarker = {437, 439, 441, 435};
constexpr std::array<int, kSeatCount> kHighlightedMarker = {438, 440, 442, 436};

}  // namespace

int HandTilePicture(int seat, TileCode tile, bool faceUp) {
  if (tile == kNoTile) return 0;
  if (seat == kEastSeat || faceUp) return art::GameFaceId(kFaceSet[seat], tile);
  return kConcealedTile[seat];
}

SeatPictureIds SeatPictures(const SeatRecord& record, int seat, bool faceUp) {
  SeatPictureIds ids;
  for (int i = 0; i < kHandSlots; ++i) ids.hand[i] = HandTilePicture(seat, record.hand[i], faceUp);
  // All sixteen meld places, whatever meldCount says: an empty record and
  // the fourth code of a chow or pung are 0 and stay hidden.
  for (int m = 0; m < 4; ++m)
    for (int j = 0; j < 4; ++j) {
      const TileCode tile = record.melds[m][j];
      ids.melds[4 * m + j] = tile == kNoTile ? 0 : art::GameFaceId(kMeldSet[seat], tile);
    }
  for (int k = 0; k < kDiscardSlots; ++k)
    ids.discards[k] = k < record.discardCount ? art::GameFaceId(kDiscardSet[seat], record.discards[k]) : 0;
  return ids;
}

int HandPlaceShift(const SeatRecord& record) {
  int held = 0;
  for (int i = 0; i < kHandSlots - 1; ++i) held += record.hand[i] != kNoTile;
  return held > kHandSlots - 1 - 3 * record.meldCount && record.hand[kHandSlots - 1] == kNoTile ? 1 : 0;
}

int WindMarkerPicture(int seat, bool highlighted) {
  return highlighted ? kHighlightedMarker[seat] : kPlainMarker[seat];
}

}  // namespace velmora::zandor
