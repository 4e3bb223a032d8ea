// The danger features read the seat's view and nothing else, and say what
// the table shows.
#include "players/danger_features.h"

#include <gtest/gtest.h>

#include <vector>

#include "players/baseline_player.h"
#include "players/danger_model.h"
#include "players/danger_table.h"
#include "tests/game/flow_table.h"
#include "tests/game/redeal.h"

namespace velmora {
namespace {

GameEvent Drawn(int seat, TileCode tile) { return SeatTileEvent(GameEventKind::Draw, seat, tile); }
GameEvent Thrown(int seat, TileCode tile, bool fromDraw) {
  GameEvent event = SeatTileEvent(GameEventKind::Discard, seat, tile);
  event.fromDraw = fromDraw;
  return event;
}

// East (seat 0) watches: South throws 5 dots from its hand, West throws
// the 7 dots it drew, North chows it with 8 and 9 and throws 1 character.
SeatView ScriptedView() {
  GameEvent deal;
  deal.kind = GameEventKind::StartHand;
  deal.handNumber = 1;
  deal.hands[0] = {1, 1, 3, 4, 6, 8, 12, 14, 16, 22, 31, 32, 33};
  SeatView view(0);
  const GameEvent script[] = {
      deal,
      Drawn(0, 34), Thrown(0, 34, true),
      Drawn(1, 25), Thrown(1, 5, false),
      Drawn(2, 7),  Thrown(2, 7, true),
      ClaimEvent(GameEventKind::Chow, 3, 2, 7, 8, 9), Thrown(3, 21, false),
      Drawn(0, 2),
  };
  for (const GameEvent& event : script) EXPECT_TRUE(view.Apply(event));
  return view;
}

TEST(DangerFeatures, SayWhatTheTableShows) {
  const SeatView view = ScriptedView();
  const struct {
    int opponent;
    TileCode tile;
    DangerFeature feature;
    int expected;
  } cases[] = {
      {1, 7, kPassedFeature, 1},         // West threw it after South's last discard
      {1, 21, kPassedFeature, 1},        // North too, after a claim
      {1, 4, kPassedFeature, 0},
      {3, 21, kPassedFeature, 0},        // its own discard is not a pass
      {2, 21, kPassedFeature, 1},
      {1, 5, kThrownBeforeFeature, 1},
      {1, 2, kSujiFeature, 2},           // 2 needs only 5
      {1, 8, kSujiFeature, 2},           // 8 needs only 5
      {1, 4, kSujiFeature, 0},           // 4 needs 1 and 7
      {1, 5, kSujiFeature, 0},
      {1, 4, kNearLastFeature, 1},
      {1, 8, kNearLastFeature, 0},
      {1, 14, kNearLastFeature, 0},      // another suit
      {1, 5, kLastDiscardFeature, 3},
      {3, 5, kLastDiscardFeature, 2},    // 1 character
      {0, 5, kLastDiscardFeature, 1},    // a wind
      {2, 5, kTsumogiriFeature, 1},
      {1, 5, kTsumogiriFeature, 0},
      {3, 4, kMeldsFeature, 1},
      {3, 4, kMeldSuitFeature, 1},       // its chow is in dots
      {3, 14, kMeldSuitFeature, 2},
      {3, 31, kMeldSuitFeature, 0},
      {1, 4, kMeldSuitFeature, 0},
      {1, 31, kTileClassFeature, 0},
      {1, 10, kTileClassFeature, 1},
      {1, 19, kTileClassFeature, 2},
      {1, 2, kTileClassFeature, 3},
      {1, 7, kTileClassFeature, 4},
      {1, 5, kTileClassFeature, 5},
      {1, 34, kUnseenFeature, 3},        // East's own throw
      {1, 1, kUnseenFeature, 2},         // two in East's hand
      {1, 7, kUnseenFeature, 3},         // in North's chow
      {1, 4, kTurnFeature, 0},
      {1, 4, kWallLeftFeature, 0},       // 84 less 4 draws
      {1, 4, kChowFeature, 1},
      {1, 4, kWildFeature, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DangerFeaturesOf(view, c.opponent, c.tile)[c.feature], c.expected)
        << kDangerFeatureNames[c.feature] << " of tile " << c.tile << " against seat " << c.opponent;
}

TEST(DangerFeatures, CellKeysRoundTrip) {
  const SeatView view = ScriptedView();
  for (int opponent = 1; opponent < kSeatCount; ++opponent)
    for (TileCode k = 1; k <= kKindCount; ++k) {
      const DangerFeatures f = DangerFeaturesOf(view, opponent, k);
      for (int i = 0; i < kDangerFeatureCount; ++i) ASSERT_LT(f[i], kDangerFeatureSizes[i]);
      ASSERT_EQ(DangerCellFeatures(DangerCellKey(f)), f);
    }
}

TEST(DangerFeatures, NobodyWinsOnAThrowTheRulesOrTheFullRowForbid) {
  SeatView view = ScriptedView();
  EXPECT_TRUE(DiscardCanBeWonOn(view));
  EXPECT_GT(HandTableDanger(view, 5).probability, 0);
  EXPECT_EQ(HandTableDanger(view, 0).probability, 0);
  EXPECT_EQ(HandTableDanger(view, 99).seat, -1);

  GameEvent deal;
  deal.kind = GameEventKind::StartHand;
  deal.rules.DiscardWinAllowed = 0;
  deal.hands[0] = {1, 1, 3, 4, 6, 8, 12, 14, 16, 22, 31, 32, 33};
  SeatView noDiscardWins(0);
  ASSERT_TRUE(noDiscardWins.Apply(deal));
  EXPECT_FALSE(DiscardCanBeWonOn(noDiscardWins));
  EXPECT_EQ(HandTableDanger(noDiscardWins, 1).probability, 0);

  // East's 22nd tile on its row ends the hand before anyone may claim.
  deal.rules = kDefaultRuleSettings;
  SeatView longRow(0);
  ASSERT_TRUE(longRow.Apply(deal));
  for (int i = 0; i < kFullDiscardRow - 1; ++i) {
    ASSERT_TRUE(longRow.Apply(Drawn(0, 20)));
    ASSERT_TRUE(longRow.Apply(Thrown(0, 20, true)));
  }
  EXPECT_FALSE(DiscardCanBeWonOn(longRow));
}

// Whatever the other seats hold, a seat's features and its danger figures
// are the same: played hands, and the same hands dealt otherwise.
TEST(DangerFeatures, AnotherDealOfTheHiddenTilesChangesNoFeatureAndNoFigure) {
  testing::FlowTable table(21, nullptr, "", 30);
  BaselineSeatPlayer baseline;
  SeatedUserPlayer east;
  table.flow.players[1] = table.flow.players[3] = &baseline;
  std::vector<GameEvent> hand;
  int throwsCompared = 0;
  table.flow.events.Subscribe([&](const GameEvent& event) {
    if (event.kind == GameEventKind::StartHand) hand.clear();
    hand.push_back(event);
    if (event.kind != GameEventKind::EndHand) return;
    const GameState& state = table.state;
    const std::vector<TileCode> undrawn(state.wallTiles.begin() + state.wallPos,
                                        state.wallTiles.begin() + state.wallCount);
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const testing::Redeal other = testing::RedealHiddenTiles(hand, undrawn, seat, 7 * seat + 1);
      ASSERT_GT(other.changed, 0);
      SeatView real(seat), redealt(seat);
      for (size_t i = 0; i < hand.size(); ++i) {
        if (hand[i].kind == GameEventKind::Discard && hand[i].seat == seat) {
          for (TileCode k = 1; k <= kKindCount; ++k) {
            if (!ThrowableKinds(real)[k]) continue;
            for (int opponent = 0; opponent < kSeatCount; ++opponent) {
              if (opponent != seat) {
                ASSERT_EQ(DangerFeaturesOf(real, opponent, k), DangerFeaturesOf(redealt, opponent, k));
              }
            }
            ASSERT_EQ(Danger(real, k).probability, Danger(redealt, k).probability);
            ASSERT_EQ(Danger(real, k).seat, Danger(redealt, k).seat);
            ++throwsCompared;
          }
        }
        real.Apply(hand[i]);
        redealt.Apply(other.events[i]);
      }
    }
  });
  for (int h = 0; h < 3; ++h) PlayHand(table.flow, east);
  EXPECT_GT(throwsCompared, 300);
}

}  // namespace
}  // namespace velmora
