/*
 * Checks the training tool's pictures without stored reference images. Tile kinds are turned into
 * ids, the ids are drawn, and the results are judged by size, opacity, difference from each other
 * and the amount of red or green ink. The id list built here from the expected sizes must equal
 * TrainPictureIds, and the bitmap table is then held against that same list and against freshly
 * drawn pictures.
 */
#include "art/train_pictures.h"

#include <gtest/gtest.h>

#include <QSize>
#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "art/bitmap_table.h"
#include "picture_ink.h"

namespace velmora::art {
namespace {

using test::IsGreenInk;
using test::IsRedInk;
using test::MeasureInk;

constexpr QSize kSmallTile{50, 66};
constexpr QSize kLargeTile{75, 98};

TEST(TrainPictures, TileIdsFollowTheToolsTable) {
  struct Case {
    TileCode code;
    int small;
    int large;
  };
  // Every irregular spot of the table: the dragons and winds are scattered,
  // and the large 3 of dots sits far from the other dots.
  constexpr std::array<Case, 13> kCases{{{1, 169, 223},
                                         {2, 170, 224},
                                         {3, 171, 257},
                                         {4, 172, 226},
                                         {9, 177, 231},
                                         {10, 202, 256},
                                         {11, 183, 237},
                                         {20, 181, 235},
                                         {29, 200, 254},
                                         {30, 178, 232},
                                         {31, 180, 234},
                                         {32, 182, 236},
                                         {34, 179, 233}}};
  for (const Case& c : kCases) {
    EXPECT_EQ(TrainSmallTileId(c.code), c.small) << "kind " << c.code;
    EXPECT_EQ(TrainLargeTileId(c.code), c.large) << "kind " << c.code;
  }
  // Kind 33 completes the run 29..34, whose ids do not follow the order of the kinds.
  EXPECT_EQ(TrainSmallTileId(33), 201);
  EXPECT_EQ(TrainLargeTileId(33), 255);
  // 0 and 35 lie just outside the kinds 1..34; the answer 0 is itself an id that draws a null
  // image.
  for (TileCode notAKind : {0, 35, -1}) {
    EXPECT_EQ(TrainSmallTileId(notAKind), 0);
    EXPECT_EQ(TrainLargeTileId(notAKind), 0);
  }

  // Small tiles fill 169..202 and large tiles 223..257 without 225.
  std::set<int> small;
  std::set<int> large;
  for (TileCode code = 1; code <= 34; ++code) {
    small.insert(TrainSmallTileId(code));
    large.insert(TrainLargeTileId(code));
  }
  // A set drops duplicates, so 34 entries mean no two kinds share an id. 169..202 holds exactly 34
  // numbers, so the size and both ends together rule out a gap. 223..257 holds 35, so there the
  // missing 225 has to be checked as well.
  EXPECT_EQ(small.size(), 34u);
  EXPECT_EQ(*small.begin(), 169);
  EXPECT_EQ(*small.rbegin(), 202);
  EXPECT_EQ(large.size(), 34u);
  EXPECT_EQ(*large.begin(), 223);
  EXPECT_EQ(*large.rbegin(), 257);
  EXPECT_EQ(large.count(225), 0u);
}

TEST(TrainPictures, EveryPictureHasItsSizeAndOtherIdsAreNull) {
  std::vector<int> expected;
  // Pairs each id with its expected size: 68 tiles, the 800x120 picture, 4 captions and 6 marks,
  // 79 in all.
  std::vector<std::pair<int, QSize>> sizes;
  for (TileCode code = 1; code <= 34; ++code) {
    sizes.emplace_back(TrainSmallTileId(code), kSmallTile);
    sizes.emplace_back(TrainLargeTileId(code), kLargeTile);
  }
  sizes.emplace_back(204, QSize(800, 120));
  for (int id = 219; id <= 222; ++id) sizes.emplace_back(id, QSize(100, 40));
  for (int id = 260; id <= 265; ++id) sizes.emplace_back(id, QSize(40, 40));

  for (const auto& [id, size] : sizes) {
    SCOPED_TRACE(testing::Message() << "id " << id);
    const QImage picture = DrawTrainPicture(id);
    // Ends the test at the first null image, as the checks after it only make sense for a drawn
    // picture.
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), size);
    EXPECT_FALSE(picture.hasAlphaChannel());
    expected.push_back(id);
  }
  // The ids were gathered kind by kind, small and large in turn (169, 223, 170, 224, ...), while
  // the comparison depends on order, so TrainPictureIds has to be ascending.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(TrainPictureIds(), expected);

  // Mostly the neighbours of the valid runs, plus 225, the gap among the large tiles. 140 and 444
  // are ids that the game's pictures use, and they must stay unknown here.
  for (int id : {0, 140, 168, 203, 205, 218, 223 + 2, 258, 259, 266, 444}) {
    EXPECT_TRUE(DrawTrainPicture(id).isNull()) << "id " << id;
  }
}

TEST(TrainPictures, AllKindsLookDifferentAtBothSizes) {
  for (auto idOf : {&TrainSmallTileId, &TrainLargeTileId}) {
    std::vector<QImage> faces;
    for (TileCode code = 1; code <= 34; ++code) faces.push_back(DrawTrainPicture(idOf(code)));
    // Starting b at a + 1 compares each pair once and never a face with itself: 34 * 33 / 2 = 561
    // pairs per size.
    for (std::size_t a = 0; a < faces.size(); ++a) {
      for (std::size_t b = a + 1; b < faces.size(); ++b) {
        EXPECT_NE(faces[a], faces[b]) << "kinds " << a + 1 << " and " << b + 1;
      }
    }
  }
}

// The toggle captions say by their colour whether the rule is off (red:
// 禁止吃牌, 点炮禁胡) or on (green: 可以吃牌, 点炮可胡).
TEST(TrainPictures, ToggleCaptionsAreRedWhenOffAndGreenWhenOn) {
  for (const auto& [id, green] : {std::pair{219, false}, {220, false}, {221, true}, {222, true}}) {
    SCOPED_TRACE(testing::Message() << "caption " << id);
    const QImage caption = DrawTrainPicture(id);
    const int red = MeasureInk(caption, IsRedInk).pixels;
    const int greenInk = MeasureInk(caption, IsGreenInk).pixels;
    // The caption's own colour needs over 100 pixels, while the other colour must be absent
    // altogether. Blended edge pixels that meet neither ink test count for neither side.
    EXPECT_GT(green ? greenInk : red, 100);
    EXPECT_EQ(green ? red : greenInk, 0);
  }
  // The two captions of one colour are different texts.
  EXPECT_NE(DrawTrainPicture(219), DrawTrainPicture(220));
  EXPECT_NE(DrawTrainPicture(221), DrawTrainPicture(222));
}

TEST(TrainPictures, LettersAndMarksAreDistinct) {
  std::vector<QImage> marks;
  for (int id = 260; id <= 265; ++id) marks.push_back(DrawTrainPicture(id));
  // The indexes start at 0, so 260 is added in the message to name the picture ids.
  for (std::size_t a = 0; a < marks.size(); ++a) {
    for (std::size_t b = a + 1; b < marks.size(); ++b)
      EXPECT_NE(marks[a], marks[b]) << 260 + a << " " << 260 + b;
  }
  // A mark has 40 * 40 = 1600 pixels, so over a sixteenth of it must be in the expected ink.
  EXPECT_GT(MeasureInk(DrawTrainPicture(264), IsRedInk).pixels, 100);    // the red cross
  EXPECT_GT(MeasureInk(DrawTrainPicture(265), IsGreenInk).pixels, 100);  // the tick
}

TEST(TrainPictures, BitmapTableKeepsEveryPicture) {
  const BitmapTable table = BitmapTable::ForTrain();
  // This has to hold for the loop below to mean anything: it walks the table's own ids, so a table
  // lacking some pictures would still pass it.
  EXPECT_EQ(table.Ids(), TrainPictureIds());
  for (int id : table.Ids()) EXPECT_EQ(table.Picture(id), DrawTrainPicture(id)) << "id " << id;
  // 225 lies inside the range of stored ids and -1 below it; both must give a null picture.
  EXPECT_TRUE(table.Picture(225).isNull());
  EXPECT_TRUE(table.Picture(-1).isNull());
}

}  // namespace
}  // namespace velmora::art
