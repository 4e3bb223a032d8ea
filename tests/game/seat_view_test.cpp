// A seat's view follows the real table wherever the seat can see it, and
// nothing it cannot see changes it.
#include "game/seat_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "players/baseline_player.h"
#include "game/wall_dealing.h"
#include "tests/game/flow_table.h"
#include "tests/game/redeal.h"

namespace velmora {
namespace {

using testing::FlowTable;

constexpr int kHandSamples = 30;

// A table whose seats mix the engine (seats 0 and 3, seat 0 through the
// user's prompts) and the baseline (seats 1 and 2), so that every kind of
// claim and both paths to an event are played.
struct MixedTable {
  // The table keeps plain pointers to the baseline, which seats 1 and 2 share. It has to live as
  // long as hands are played, and a copy of this struct would still point into the original.
  MixedTable() : table(11, nullptr, "", kHandSamples) {
    table.flow.players[1] = &baseline;
    table.flow.players[2] = &baseline;
  }
  HandResult Play() { return table.Play(east); }

  FlowTable table;
  BaselineSeatPlayer baseline;
  SeatedUserPlayer east;
};

// Picks the events after which views and table are compared. The others are still applied to the
// views, but the tiles are not checked after them.
bool ChangesTheTable(GameEventKind kind) {
  switch (kind) {
    case GameEventKind::Draw:
    case GameEventKind::Discard:
    case GameEventKind::Chow:
    case GameEventKind::Pung:
    case GameEventKind::OpenKong:
    case GameEventKind::ConcealedKong:
    case GameEventKind::AddedKong: return true;
    default: return false;
  }
}

// Compares one view with the real state: its own tiles exactly, the other seats only by what is
// public. A failed ASSERT leaves this function alone, not the test that called it.
void ExpectViewShowsTable(const SeatView& view, const GameState& state) {
  const int v = view.seat();
  const TileCounts own = SeatCounts(state, v);
  for (TileCode k = 1; k <= kKindCount; ++k) ASSERT_EQ(view.ownTiles()[k], own[k]) << "seat " << v << " kind " << k;
  ASSERT_EQ(view.OwnCounts(), own) << "seat " << v;
  ASSERT_EQ(view.wallLeft(), state.wallCount - state.wallPos);
  ASSERT_EQ(view.dealer(), state.dealer);
  ASSERT_EQ(view.handNumber(), state.handNumber);
  const TileCounts visible = view.Visible();
  const TileCounts wall = WallKindCounts(state.rules);
  for (int s = 0; s < kSeatCount; ++s) {
    const ViewSeat& seen = view.Seat(s);
    const SeatRecord& real = state.seats[s];
    std::vector<TileCode> row;
    // The view keeps a claimed discard and marks it with the claimer, while the table's row no
    // longer has it. Claimed ones are skipped so that both rows match: after 5 and a claimed 7,
    // both give just 5.
    for (int i = 0; i < seen.discardCount; ++i)
      if (seen.discards[i].claimedBy < 0) row.push_back(seen.discards[i].tile);
    ASSERT_EQ(row, std::vector<TileCode>(real.discards.begin(), real.discards.begin() + real.discardCount))
        << "seat " << v << " sees row " << s;
    ASSERT_EQ(seen.meldCount, real.meldCount);
    for (int i = 0; i < seen.meldCount; ++i) ASSERT_EQ(seen.melds[i].tiles, real.melds[i]);
    int held = 0;
    // Empty places in the hand hold kNoTile, so only the filled ones are counted.
    for (TileCode tile : real.hand) held += tile != kNoTile;
    ASSERT_EQ(seen.concealedCount, held);
  }
  // A view that counted a claimed tile both as a discard and in a meld could exceed the copies the
  // wall has of that kind.
  for (TileCode k = 1; k <= kKindCount; ++k) ASSERT_LE(visible[k], wall[k]);
}

TEST(SeatView, FollowsEveryVisiblePartOfTheTableThroughSeededHands) {
  MixedTable mixed;
  std::array<SeatView, kSeatCount> views{SeatView(0), SeatView(1), SeatView(2), SeatView(3)};
  int claims = 0, checked = 0;
  // The check runs inside the event, so it relies on the table having made its change before it
  // publishes. All four views take the event before any is compared.
  mixed.table.flow.events.Subscribe([&](const GameEvent& event) {
    for (SeatView& view : views) ASSERT_TRUE(view.Apply(event)) << "event kind " << static_cast<int>(event.kind);
    claims += event.kind == GameEventKind::Chow || event.kind == GameEventKind::Pung;
    if (ChangesTheTable(event.kind)) {
      for (const SeatView& view : views) ExpectViewShowsTable(view, mixed.table.state);
      ++checked;
    }
    if (event.kind == GameEventKind::EndHand) {
      for (const SeatView& view : views) ASSERT_EQ(view.scores(), mixed.table.state.matchTotals);
    }
  });
  for (int hand = 0; hand < 10; ++hand) mixed.Play();
  // Guards against a run that passes because hardly anything was claimed or compared.
  EXPECT_GT(claims, 5);
  EXPECT_GT(checked, 500);
}

TEST(SeatView, AnotherDealOfTheHiddenTilesLeavesEveryViewByteIdentical) {
  MixedTable mixed;
  std::vector<GameEvent> hand;
  int changed = 0, compared = 0;
  mixed.table.flow.events.Subscribe([&](const GameEvent& event) {
    // Starting afresh here keeps one hand in the list, beginning with the StartHand event that the
    // redeal looks for.
    if (event.kind == GameEventKind::StartHand) hand.clear();
    hand.push_back(event);
    if (event.kind != GameEventKind::EndHand) return;
    const GameState& state = mixed.table.state;
    // Read while EndHand is being published, before another deal can replace the wall: the tiles
    // from wallPos up to wallCount are those nobody drew.
    const std::vector<TileCode> undrawn(state.wallTiles.begin() + state.wallPos,
                                        state.wallTiles.begin() + state.wallCount);
    for (int seat = 0; seat < kSeatCount; ++seat) {
      // Each seat in turn keeps its own tiles while the rest are moved. The fixed seeds, 100 to
      // 103, make a failure repeatable.
      const testing::Redeal other = testing::RedealHiddenTiles(hand, undrawn, seat, 100 + seat);
      changed += other.changed;
      SeatView real(seat), redealt(seat);
      for (size_t i = 0; i < hand.size(); ++i) {
        ASSERT_TRUE(real.Apply(hand[i]));
        ASSERT_TRUE(redealt.Apply(other.events[i])) << "the other deal is not consistent at event " << i;
        // Compared after every event rather than once at the end, so a leak shows at the first
        // event that causes it.
        ASSERT_EQ(real.Bytes(), redealt.Bytes()) << "seat " << seat << " tells the deals apart at event " << i;
        ++compared;
      }
    }
  });
  // The bound below is 6 hands * 4 seats * 15 copies = 360; a redeal that moved nothing would pass
  // the byte comparison without proving anything.
  for (int h = 0; h < 6; ++h) mixed.Play();
  // Most hidden copies land on another kind.
  EXPECT_GT(changed, 6 * 4 * 15);
  EXPECT_GT(compared, 1000);
}

// Every refused event is tried on the same view, and its bytes are compared each time, so a
// refusal that had changed part of the view would be caught.
TEST(SeatView, RefusesEventsItCannotFollowAndStaysAsItWas) {
  GameEvent deal;
  deal.kind = GameEventKind::StartHand;
  deal.handNumber = 1;
  // Each seat gets one copy of kinds 1 to 13. Seat 0 therefore has the 4 and 6 for a chow on 5,
  // but only a single 5, too few for a pung.
  for (int s = 0; s < kSeatCount; ++s)
    for (int i = 0; i < 13; ++i) deal.hands[s][i] = static_cast<TileCode>(1 + i);  // 1..9 dots, red, 11..13
  SeatView view(0);
  ASSERT_TRUE(view.Apply(deal));
  // This discard is the one the claims below refer to.
  ASSERT_TRUE(view.Apply(SeatTileEvent(GameEventKind::Discard, 1, 5)));
  const std::vector<uint8_t> before = view.Bytes();

  const GameEvent refused[] = {
      SeatTileEvent(GameEventKind::Discard, 0, 25),                          // a tile the seat does not hold
      SeatTileEvent(GameEventKind::Discard, 7, 5),                           // no such seat
      SeatTileEvent(GameEventKind::Draw, 0, 0),                              // no tile
      ClaimEvent(GameEventKind::Pung, 2, 1, 6, 6, 6),                        // not the last discard
      ClaimEvent(GameEventKind::Chow, 0, 1, 5, 4, 7),                        // not a run
      ClaimEvent(GameEventKind::Pung, 0, 1, 5, 5, 5),                        // copies the seat lacks
      ClaimEvent(GameEventKind::Pung, 1, 1, 5, 5, 5),                        // its own discard
      ClaimEvent(GameEventKind::AddedKong, 2, -1, 5, 5, 5, 5),               // no pung to add to
  };
  for (const GameEvent& event : refused) {
    EXPECT_FALSE(view.Apply(event)) << "kind " << static_cast<int>(event.kind) << " tile " << event.tile;
    EXPECT_EQ(view.Bytes(), before);
  }
  // The chow the seat can make is taken, and marks the discard as claimed.
  ASSERT_TRUE(view.Apply(ClaimEvent(GameEventKind::Chow, 0, 1, 5, 4, 6)));
  EXPECT_EQ(view.Seat(1).discards[0].claimedBy, 0);
  // The meld is stored in rising order, though the event named the claimed 5 first; the fourth
  // entry stays 0 as this is no kong.
  EXPECT_EQ(view.Seat(0).melds[0].tiles, (MeldRecord{4, 5, 6, 0}));
  // The only 4 went into the chow, so the count drops from 1 to 0.
  EXPECT_EQ(view.ownTiles()[4], 0);
}

}  // namespace
}  // namespace velmora
