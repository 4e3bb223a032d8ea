/*
 * Turns picture ids into drawn images and tile faces back into ids. DrawGamePicture first asks
 * FaceOf whether the id lies in a run of kFaceRuns; if so, LookOf supplies the size and turn for
 * the face, otherwise OtherPicture switches on the id for badges, concealed tiles, wind markers
 * and the centre square. GameFaceId reads the same run table the other way. kStoreBlocks lists the
 * store's ids separately, so it has to be kept in step with the runs and the switch.
 */
#include "art/game_pictures.h"

#include <QCoreApplication>
#include <QPainter>
#include <array>
#include <optional>

#include "art/art_colours.h"
#include "art/panels.h"
#include "art/round_badges.h"
#include "art/tile_backs.h"

namespace velmora::art {
namespace {

// The size is that of the picture as it lies on the table, so the sideways sets are wider than
// tall.
struct FaceSetLook {
  QSize size;
  FaceTurn turn;
};

FaceSetLook LookOf(FaceSet set) {
  switch (set) {
    case FaceSet::EastLarge:
      return {{54, 71}, FaceTurn::Upright};
    case FaceSet::EastSmall:
      return {{40, 53}, FaceTurn::Upright};
    case FaceSet::SouthFace:
      return {{53, 40}, FaceTurn::TopLeft};
    case FaceSet::SouthMeld:
      return {{50, 38}, FaceTurn::TopLeft};
    case FaceSet::WestFace:
      return {{40, 53}, FaceTurn::UpsideDown};
    case FaceSet::WestMeld:
      return {{38, 50}, FaceTurn::UpsideDown};
    case FaceSet::NorthFace:
      return {{53, 40}, FaceTurn::TopRight};
    case FaceSet::NorthMeld:
      return {{50, 38}, FaceTurn::TopRight};
  }
  // Reached just for a value outside the enumerators, which falls back to East's large upright
  // look.
  return {{54, 71}, FaceTurn::Upright};
}

// A run of consecutive ids holding consecutive kinds of one face set.
// Two sets are split in two runs around the missing ids 241 and 340.
struct FaceRun {
  FaceSet set;
  int firstId;
  TileCode firstCode;
  TileCode lastCode;
};

// The last id of a run is derived, not stored: South's first run starts at 208 with codes 1 to 33,
// so it ends at 240, and code 34 continues at 242. Runs must not overlap, because FaceOf takes the
// first match.
constexpr std::array<FaceRun, 10> kFaceRuns{{
    {FaceSet::EastLarge, 140, 1, 34},
    {FaceSet::EastSmall, 174, 1, 34},
    {FaceSet::SouthFace, 208, 1, 33},
    {FaceSet::SouthFace, 242, 34, 34},
    {FaceSet::SouthMeld, 243, 1, 34},
    {FaceSet::WestFace, 277, 1, 34},
    {FaceSet::WestMeld, 311, 1, 29},
    {FaceSet::WestMeld, 341, 30, 34},
    {FaceSet::NorthFace, 346, 1, 34},
    {FaceSet::NorthMeld, 380, 1, 34},
}};

struct FaceOfId {
  FaceSet set;
  TileCode code;
};

// Reverse of GameFaceId. Id 343 falls in the run that starts at id 341 with code 30, so it is
// West's meld face of code 32. Ids between runs, such as 241, and ids past 413 give nullopt.
std::optional<FaceOfId> FaceOf(int id) {
  for (const FaceRun& run : kFaceRuns) {
    const int lastId = run.firstId + run.lastCode - run.firstCode;
    if (id >= run.firstId && id <= lastId)
      return FaceOfId{run.set, run.firstCode + (id - run.firstId)};
  }
  return std::nullopt;
}

struct IdBlock {
  int first;
  int last;
};
// Both ends are inclusive: 101, 98, 78 and 15 ids make the store's 292.
constexpr std::array<IdBlock, 4> kStoreBlocks{{{140, 240}, {242, 339}, {341, 418}, {428, 442}}};

// RGB32 has no transparency and a new QImage's pixels are uninitialised, so the cloth colour goes
// in first and shows wherever the drawing leaves the picture uncovered.
QImage Canvas(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colours::kTableCloth);
  return image;
}

template <typename Draw>
QImage Painted(QSize size, Draw draw) {
  QImage image = Canvas(size);
  QPainter painter(&image);
  draw(painter, image.rect());
  return image;
}

QImage FaceDown(QSize size) {
  return Painted(size, [](QPainter& p, const QRect& r) { DrawFaceDownTile(p, r); });
}

// Claim buttons: each claim its own colour, so the user tells them apart
// before reading them.
const QColor kChowDisc{226, 122, 28};
const QColor kKongDisc{128, 58, 172};
const QColor kWinDisc{204, 30, 36};
const QColor kPungDisc{34, 92, 196};
constexpr int kBadgeSize = 50;
constexpr int kMarkerSize = 32;

QImage OtherPicture(int id) {
  switch (id) {
    case 414:
      // The Chinese character is both the lookup key and the text used when no translation is
      // found. The lookup runs at each call, so an image drawn earlier keeps its text after a
      // language change.
      return ClaimBadgeImage(kBadgeSize, QCoreApplication::translate("ClaimBadges", "吃"), kChowDisc);
    case 415:
      return ClaimBadgeImage(kBadgeSize, QCoreApplication::translate("ClaimBadges", "杠"), kKongDisc);
    case 416:
      return ClaimBadgeImage(kBadgeSize, QCoreApplication::translate("ClaimBadges", "胡"), kWinDisc);
    case 417:
      return ClaimBadgeImage(kBadgeSize, QCoreApplication::translate("ClaimBadges", "碰"), kPungDisc);
    case 418:
      return CrossBadgeImage(kBadgeSize);
    // Face-down tiles in the meld sizes of East, South, West and North.
    case 428:
      return FaceDown({40, 53});
    case 429:
      return FaceDown({50, 38});
    case 430:
      return FaceDown({38, 50});
    case 431:
      return FaceDown({50, 38});
    // The engine seats' concealed hands.
    case 432:
      return Painted({40, 53}, [](QPainter& p, const QRect& r) { DrawStandingTileBack(p, r); });
    case 433:
      return Painted({26, 40}, [](QPainter& p, const QRect& r) {
        DrawStandingTileEdge(p, r, StandingFace::Right);
      });
    case 434:
      return Painted({25, 40}, [](QPainter& p, const QRect& r) {
        DrawStandingTileEdge(p, r, StandingFace::Left);
      });
    // Seat-wind markers, plain then highlighted.
    case 435:
      return WindMarkerImage(kMarkerSize, QCoreApplication::translate("WindMarkers", "北"), FaceTurn::TopRight, false);
    case 436:
      return WindMarkerImage(kMarkerSize, QCoreApplication::translate("WindMarkers", "北"), FaceTurn::TopRight, true);
    case 437:
      return WindMarkerImage(kMarkerSize, QCoreApplication::translate("WindMarkers", "东"), FaceTurn::Upright, false);
    case 438:
      return WindMarkerImage(kMarkerSize, QCoreApplication::translate("WindMarkers", "东"), FaceTurn::Upright, true);
    case 439:
      return WindMarkerImage(kMarkerSize, QCoreApplication::translate("WindMarkers", "南"), FaceTurn::TopLeft, false);
    case 440:
      return WindMarkerImage(kMarkerSize, QCoreApplication::translate("WindMarkers", "南"), FaceTurn::TopLeft, true);
    case 441:
      return WindMarkerImage(kMarkerSize, QCoreApplication::translate("WindMarkers", "西"), FaceTurn::UpsideDown, false);
    case 442:
      return WindMarkerImage(kMarkerSize, QCoreApplication::translate("WindMarkers", "西"), FaceTurn::UpsideDown, true);
    case kCentreSquareId:
      return CentreSquareImage({180, 180});
    default:
      return {};
  }
}

}  // namespace

int GameFaceId(FaceSet set, TileCode code) {
  if (!IsTileCode(code)) return 0;
  // The code range is tested as well as the set because a set may have two runs: South's code 34
  // fails the run ending at 33 and matches the next, giving 242.
  for (const FaceRun& run : kFaceRuns) {
    if (run.set == set && code >= run.firstCode && code <= run.lastCode)
      return run.firstId + (code - run.firstCode);
  }
  return 0;
}

const std::vector<int>& BitmapTableIds() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const std::vector<int> ids = [] {
    std::vector<int> all;
    for (const IdBlock& block : kStoreBlocks) {
      for (int id = block.first; id <= block.last; ++id) all.push_back(id);
    }
    return all;
  }();
  return ids;
}

QImage DrawGamePicture(int id) {
  if (const std::optional<FaceOfId> face = FaceOf(id)) {
    const FaceSetLook look = LookOf(face->set);
    return TileFaceImage(look.size, face->code, look.turn);
  }
  return OtherPicture(id);
}

}  // namespace velmora::art
