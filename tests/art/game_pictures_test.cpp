#include "art/game_pictures.h"

#include <gtest/gtest.h>

#include <QSize>
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "art/bitmap_table.h"
#include "picture_ink.h"

namespace velmora::art {
namespace {

using test::IsRedInk;
using test::MeasureInk;

// The store as the game's window expects it: runs of ids, each with the
// pixel size of its pictures.
struct IdRun {
  int first;
  int last;
  QSize size;
  const char* what;
};

constexpr auto kStoreRuns = std::to_array<IdRun>({
    {140, 173, {54, 71}, "East hand faces"},
    {174, 207, {40, 53}, "East meld and discard faces"},
    {208, 240, {53, 40}, "South faces, first 33 kinds"},
    {242, 242, {53, 40}, "South face of the north wind"},
    {243, 276, {50, 38}, "South meld faces"},
    {277, 310, {40, 53}, "West faces"},
    {311, 339, {38, 50}, "West meld faces, first 29 kinds"},
    {341, 345, {38, 50}, "West meld faces, last 5 kinds"},
    {346, 379, {53, 40}, "North faces"},
    {380, 413, {50, 38}, "North meld faces"},
    {414, 418, {50, 50}, "claim buttons"},
    {428, 428, {40, 53}, "face-down tile, East meld size"},
    {429, 429, {50, 38}, "face-down tile, South meld size"},
    {430, 430, {38, 50}, "face-down tile, West meld size"},
    {431, 431, {50, 38}, "face-down tile, North meld size"},
    {432, 432, {40, 53}, "West hand back"},
    {433, 433, {26, 40}, "North standing tile"},
    {434, 434, {25, 40}, "South standing tile"},
    {435, 436, {32, 32}, "North markers"},
    {437, 438, {32, 32}, "East markers"},
    {439, 440, {32, 32}, "South markers"},
    {441, 442, {32, 32}, "West markers"},
    {444, 444, {180, 180}, "centre square (outside the store)"},
});

TEST(GamePictures, StoreHoldsTheFourBlocksInFillOrder) {
  std::vector<int> expected;
  for (const auto& [first, last] : {std::pair{140, 240}, {242, 339}, {341, 418}, {428, 442}}) {
    for (int id = first; id <= last; ++id) expected.push_back(id);
  }
  ASSERT_EQ(expected.size(), 292u);
  EXPECT_EQ(BitmapTableIds(), expected);
}

TEST(GamePictures, EveryPictureHasItsSizeAndIsOpaque) {
  int drawn = 0;
  for (const IdRun& run : kStoreRuns) {
    for (int id = run.first; id <= run.last; ++id) {
      SCOPED_TRACE(testing::Message() << "id " << id << " (" << run.what << ")");
      const QImage picture = DrawGamePicture(id);
      ASSERT_FALSE(picture.isNull());
      EXPECT_EQ(picture.size(), run.size);
      EXPECT_FALSE(picture.hasAlphaChannel());
      ++drawn;
    }
  }
  EXPECT_EQ(drawn, 292 + 1);  // the store and the centre square
}

TEST(GamePictures, IdsOutsideTheStoreGiveNullImages) {
  for (int id : {-1, 0, 139, 241, 340, 419, 427, 443, 445, 100000}) {
    SCOPED_TRACE(testing::Message() << "id " << id);
    EXPECT_TRUE(DrawGamePicture(id).isNull());
  }
}

TEST(GamePictures, FaceIdsSkipTheMissingIdsAndRejectNonKinds) {
  EXPECT_EQ(GameFaceId(FaceSet::EastLarge, 1), 140);
  EXPECT_EQ(GameFaceId(FaceSet::SouthFace, 33), 240);
  EXPECT_EQ(GameFaceId(FaceSet::SouthFace, 34), 242);
  EXPECT_EQ(GameFaceId(FaceSet::WestMeld, 29), 339);
  EXPECT_EQ(GameFaceId(FaceSet::WestMeld, 30), 341);
  EXPECT_EQ(GameFaceId(FaceSet::NorthMeld, 34), 413);
  for (FaceSet set : {FaceSet::EastLarge, FaceSet::WestMeld}) {
    EXPECT_EQ(GameFaceId(set, 0), 0);
    EXPECT_EQ(GameFaceId(set, 35), 0);
  }
}

TEST(GamePictures, EverySetShowsThirtyFourDifferentFaces) {
  for (FaceSet set :
       {FaceSet::EastLarge, FaceSet::EastSmall, FaceSet::SouthFace, FaceSet::SouthMeld,
        FaceSet::WestFace, FaceSet::WestMeld, FaceSet::NorthFace, FaceSet::NorthMeld}) {
    std::vector<QImage> faces;
    std::set<int> ids;
    for (TileCode code = 1; code <= 34; ++code) {
      ids.insert(GameFaceId(set, code));
      faces.push_back(DrawGamePicture(GameFaceId(set, code)));
    }
    EXPECT_EQ(ids.size(), 34u);
    for (std::size_t a = 0; a < faces.size(); ++a) {
      for (std::size_t b = a + 1; b < faces.size(); ++b) {
        EXPECT_NE(faces[a], faces[b])
            << "set " << static_cast<int>(set) << ": kinds " << a + 1 << " and " << b + 1;
      }
    }
  }
}

// The 一 of characters is printed above a red 萬, so the red ink shows
// where the bottom of the face lies: below the centre for the user, to
// the right for South (top of the face to the left), above for West and
// to the left for North (top to the right).
TEST(GamePictures, EachSeatsFacesAreTurnedTowardsThatSeat) {
  struct Case {
    FaceSet set;
    int dx;  // expected side of the red ink from the picture's centre
    int dy;
  };
  constexpr std::array<Case, 8> kCases{{{FaceSet::EastLarge, 0, 1},
                                        {FaceSet::EastSmall, 0, 1},
                                        {FaceSet::SouthFace, 1, 0},
                                        {FaceSet::SouthMeld, 1, 0},
                                        {FaceSet::WestFace, 0, -1},
                                        {FaceSet::WestMeld, 0, -1},
                                        {FaceSet::NorthFace, -1, 0},
                                        {FaceSet::NorthMeld, -1, 0}}};
  constexpr TileCode kOneOfCharacters = 21;
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "set " << static_cast<int>(c.set));
    const QImage face = DrawGamePicture(GameFaceId(c.set, kOneOfCharacters));
    const auto red = MeasureInk(face, IsRedInk);
    ASSERT_GT(red.pixels, 20);
    const QPointF offset = red.centre - QRectF(face.rect()).center();
    // The depth band at the bottom shifts the face up a little, so a
    // sideways offset is judged against a few pixels of tolerance.
    const double tolerance = 3.0;
    if (c.dx != 0) {
      EXPECT_GT(offset.x() * c.dx, tolerance);
      EXPECT_LT(std::abs(offset.y()), tolerance);
    } else {
      EXPECT_GT(offset.y() * c.dy, tolerance);
      EXPECT_LT(std::abs(offset.x()), tolerance);
    }
  }
}

TEST(GamePictures, HighlightedWindMarkersAreRedAndPlainOnesAreNot) {
  for (const auto& [plain, highlighted] :
       {std::pair{435, 436}, {437, 438}, {439, 440}, {441, 442}}) {
    SCOPED_TRACE(testing::Message() << "markers " << plain << " / " << highlighted);
    const QImage plainMarker = DrawGamePicture(plain);
    const QImage highlightedMarker = DrawGamePicture(highlighted);
    const int area = plainMarker.width() * plainMarker.height();
    // The red disc covers well over a tenth of the picture even under a
    // character of many strokes; the plain marker has no red at all.
    EXPECT_EQ(MeasureInk(plainMarker, IsRedInk).pixels, 0);
    EXPECT_GT(MeasureInk(highlightedMarker, IsRedInk).pixels, area / 10);
  }
}

TEST(GamePictures, ClaimButtonsAndMarkersAreAllDistinct) {
  std::vector<QImage> pictures;
  for (int id = 414; id <= 418; ++id) pictures.push_back(DrawGamePicture(id));
  for (int id = 435; id <= 442; ++id) pictures.push_back(DrawGamePicture(id));
  for (std::size_t a = 0; a < pictures.size(); ++a) {
    for (std::size_t b = a + 1; b < pictures.size(); ++b)
      EXPECT_NE(pictures[a], pictures[b]) << a << " " << b;
  }
}

TEST(GamePictures, BitmapTableKeepsEveryStorePictureAndNothingElse) {
  const BitmapTable table = BitmapTable::ForGame();
  EXPECT_EQ(table.Ids(), BitmapTableIds());
  for (int id : table.Ids()) EXPECT_EQ(table.Picture(id), DrawGamePicture(id)) << "id " << id;
  for (int id : {-5, 0, 241, 340, 443, kCentreSquareId, 5000})
    EXPECT_TRUE(table.Picture(id).isNull()) << "id " << id;
}

}  // namespace
}  // namespace velmora::art
