// The rules' Apply on a laid-out table: each event either legal, or refused
// with its reason and the table left as it was; and a log refused by the
// code that plays the game, for the same reason.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/legal_actions.h"
#include "game/table_rules.h"
#include "game/turn_loop.h"
#include "game/user_commands.h"
#include "records/hand_replay.h"
#include "tests/game/flow_table.h"

namespace velmora {
namespace {

using testing::FlowTable;
using testing::SharedTables;
using testing::Tile;

// Takes nothing from the wall itself; the named tile has to match the wall's next one, or Apply
// refuses the event.
GameEvent Draw(int seat, const char* tile) { return SeatTileEvent(GameEventKind::Draw, seat, Tile(tile)); }
GameEvent Throw(int seat, const char* tile) { return SeatTileEvent(GameEventKind::Discard, seat, Tile(tile)); }
// The two own tiles are those the claimant lays down from its hand. An open kong lays down three,
// so the claimed tile is repeated as the third; a chow or pung passes kNoTile there.
GameEvent Claim(GameEventKind kind, int seat, int target, const char* tile, const char* own0, const char* own1) {
  const TileCode third = kind == GameEventKind::OpenKong ? Tile(tile) : kNoTile;
  return ClaimEvent(kind, seat, target, Tile(tile), Tile(own0), Tile(own1), third);
}
// A concealed or added kong takes no discard, so the target is -1, and the same tile fills all
// four places.
GameEvent Kong(GameEventKind kind, int seat, const char* tile) {
  const TileCode t = Tile(tile);
  return ClaimEvent(kind, seat, -1, t, t, t, t);
}
// The target tells the two kinds of win apart: Won(0, 3, "5p") is a win on North's discard, while
// Won(0, 0, "7s"), with target and seat equal, is a self-draw.
GameEvent Won(int seat, int target, const char* tile) {
  GameEvent win = SeatTileEvent(GameEventKind::Win, seat, Tile(tile));
  win.target = target;
  return win;
}
// For events that belong to no seat and carry no tile. Seat 0 is filled in because an event for a
// seat outside the table is refused for that reason alone.
GameEvent Bare(GameEventKind kind) { return SeatTileEvent(kind, 0, kNoTile); }

// What a refused event must leave alone.
void ExpectSameTable(const GameState& before, const GameState& after, const std::string& name) {
  // The fields are compared one by one, and the case's name is printed with a mismatch, since one
  // loop runs all the cases through here.
  for (int s = 0; s < kSeatCount; ++s) {
    EXPECT_EQ(before.seats[s].hand, after.seats[s].hand) << name;
    EXPECT_EQ(before.seats[s].melds, after.seats[s].melds) << name;
    EXPECT_EQ(before.seats[s].discardCount, after.seats[s].discardCount) << name;
  }
  EXPECT_EQ(before.wallPos, after.wallPos) << name;
  EXPECT_EQ(before.matchTotals, after.matchTotals) << name;
  // The turn fields decide who may draw, discard or claim next, so a refused event that changed
  // one would alter which later events are legal.
  EXPECT_EQ(before.turn.drawer, after.turn.drawer) << name;
  EXPECT_EQ(before.turn.discarder, after.turn.discarder) << name;
  EXPECT_EQ(before.turn.claimable, after.turn.claimable) << name;
  EXPECT_EQ(before.turn.seen, after.turn.seen) << name;
  EXPECT_EQ(before.turn.settled, after.turn.settled) << name;
}

// One event tried on the laid-out table, with the exact text Apply must return for it.
struct RuleCase {
  const char* name;
  bool eastDrew;  // East has drawn the next wall tile (7s) and must discard
  GameEvent event;
  std::string refusal;  // empty: legal
};

// North has just thrown 5p. East (next) holds 4p 6p; South two 5p; West one.
TEST(TableRules, EachEventIsAppliedOrRefusedWithItsReason) {
  // Several events break more than one rule, and the expected text fixes which is reported.
  // South's chow names 4p and 6p, which it does not hold, yet the refusal is about its seat;
  // East's concealed kong of E before its draw is refused for the turn, and only after the draw
  // for lacking four copies. Seats run 0 to 3 from East to North, so the seat after North is 0.
  const RuleCase cases[] = {
      {"the next seat chows", false, Claim(GameEventKind::Chow, 0, 3, "5p", "4p", "6p"), ""},
      {"a far seat chows", false, Claim(GameEventKind::Chow, 1, 3, "5p", "4p", "6p"),
       "seat 1 chows, but only the next seat may"},
      {"a chow with tiles not held", false, Claim(GameEventKind::Chow, 0, 3, "5p", "6p", "7p"),
       "seat 0 chows 5p with tiles it does not hold or that make no run"},
      {"a far seat pungs its pair", false, Claim(GameEventKind::Pung, 1, 3, "5p", "5p", "5p"), ""},
      {"a pung with one copy", false, Claim(GameEventKind::Pung, 2, 3, "5p", "5p", "5p"),
       "seat 2 pungs 5p holding fewer than 2 copies"},
      {"a kong with two copies", false, Claim(GameEventKind::OpenKong, 1, 3, "5p", "5p", "5p"),
       "seat 1 konges 5p holding fewer than 3 copies"},
      {"a claim of another tile", false, Claim(GameEventKind::Pung, 1, 3, "4p", "4p", "4p"),
       "seat 1 claims 4p, not the last discard"},
      {"a claim on an older discard", false, Claim(GameEventKind::Pung, 1, 2, "5p", "5p", "5p"),
       "seat 1 claims from seat 2, whose discard is not the last one"},
      {"a win on an incomplete hand", false, Won(0, 3, "5p"), "seat 0 wins on an incomplete hand"},
      {"the wrong seat draws", false, Draw(1, "7s"), "seat 1 draws, but it is seat 0's draw"},
      {"a draw that is not the wall's next tile", false, Draw(0, "9p"),
       "seat 0 draws 9p, but the wall's next tile is 7s"},
      {"the next seat draws the wall's tile", false, Draw(0, "7s"), ""},
      {"a discard out of turn", false, Throw(3, "S"), "seat 3 discards out of turn"},
      {"a draw with tiles left", false, Bare(GameEventKind::ExhaustiveDraw),
       "an exhaustive draw with 83 tiles left and no full discard row"},
      {"the end before a settlement", false, Bare(GameEventKind::EndHand), "the hand ends without a win or a draw"},
      {"a seat not at the table", false, Draw(7, "7s"), "an event for a seat not at the table"},
      {"a kong out of turn", false, Kong(GameEventKind::ConcealedKong, 0, "E"), "seat 0 declares a kong out of turn"},
      {"the drawn tile thrown", true, Throw(0, "7s"), ""},
      {"a tile not held thrown", true, Throw(0, "3p"), "seat 0 discards 3p, which is not in its hand"},
      {"an added kong without a pung", true, Kong(GameEventKind::AddedKong, 0, "E"),
       "seat 0 adds E to a pung it has not shown"},
      {"a concealed kong of one copy", true, Kong(GameEventKind::ConcealedKong, 0, "E"),
       "seat 0 declares a concealed kong of E without four in hand"},
      {"a self-draw on an incomplete hand", true, Won(0, 0, "7s"), "seat 0 wins on an incomplete hand"},
  };
  // Each case gets its own table, because a legal event changes the state and would spoil the
  // start of the next case.
  for (const RuleCase& c : cases) {
    FlowTable table;
    table.Position({"46p2345678m19sEC", "55p2345678sEWNC", "5p2345678s2345mF", "123m456m789m11p4sS"}, "7s", "5p");
    table.Discarded(kNorthSeat, Tile("5p"));
    // The draw goes through Apply as well, so East's turn to discard comes from the rules and is
    // not set by hand.
    if (c.eastDrew) {
      ASSERT_EQ(Apply(table.state, Draw(0, "7s"), SharedTables()), "") << c.name;
    }
    // Copied after East's draw, so that the draw does not count as a change made by the event
    // under test.
    const GameState before = table.state;
    EXPECT_EQ(Apply(table.state, c.event, SharedTables()), c.refusal) << c.name;
    if (!c.refusal.empty()) ExpectSameTable(before, table.state, c.name);
  }
}

// A pung by South of North's 5p, followed through South's discard to the next draw: the order of
// play continues from the claimant, and East loses its draw.
TEST(TableRules, AnAcceptedClaimMovesTheTurnToTheClaimant) {
  FlowTable table;
  table.Position({"46p2345678m19sEC", "55p2345678sEWNC", "5p2345678s2345mF", "123m456m789m11p4sS"}, "7s", "5p");
  table.Discarded(kNorthSeat, Tile("5p"));
  ASSERT_EQ(Apply(table.state, Claim(GameEventKind::Pung, 1, 3, "5p", "5p", "5p"), SharedTables()), "");
  // The meld holds the claimed tile and South's two copies; the fourth place stays kNoTile because
  // only a kong fills it.
  EXPECT_EQ(table.state.seats[1].melds[0], (MeldRecord{Tile("5p"), Tile("5p"), Tile("5p"), kNoTile}));
  // The claimed tile leaves North's row, so its only discard is no longer counted.
  EXPECT_EQ(table.state.seats[3].discardCount, 0);
  // South discards without drawing; nobody may draw or claim meanwhile.
  EXPECT_EQ(table.state.turn.discarder, 1);
  // -1 stands for no seat, which is why East's draw below is refused even though 7s is the wall's
  // next tile.
  EXPECT_EQ(table.state.turn.drawer, -1);
  EXPECT_EQ(Apply(table.state, Draw(0, "7s"), SharedTables()), "seat 0 draws, but it is nobody's draw");
  EXPECT_EQ(Apply(table.state, Throw(1, "E"), SharedTables()), "");
  // South's E is now the claimable discard, and the draw passes to seat 1 + 1 = 2.
  EXPECT_EQ(table.state.turn.claimable, 1);
  EXPECT_EQ(table.state.turn.drawer, 2);
}

// North throws 5p: East, the next seat, wins on it or chows it; South, two
// places on, holds a pair; West one copy. Wins come first, then South's
// pung, then East's chow; a full row leaves nothing to claim.
TEST(TableRules, TheClaimsOnADiscardComeInTheirOrder) {
  FlowTable table;
  // East has three runs in characters, a pair of 1s and 4p 6p, so 5p completes its fourth run and
  // wins. The same 4p 6p also make the chow, which gives East two claims on one tile.
  table.Position({"123m456m789m46p11s", "55p2345678sEWNC", "5p2345678s2345mF", "2345678mSSWWNN"}, "", "5p");
  table.Discarded(kNorthSeat, Tile("5p"));
  DiscardClaims claims = ClaimsOnDiscard(table.state, SharedTables(), kNorthSeat);
  EXPECT_FALSE(claims.rowFull);
  EXPECT_EQ(claims.winners, std::vector<int32_t>{kEastSeat});
  EXPECT_EQ(claims.far.seat, kSouthSeat);
  // South's two copies are enough for a pung, but an open kong needs three in hand.
  EXPECT_EQ(claims.far.options, kPungOption);
  EXPECT_FALSE(claims.far.kong);
  EXPECT_EQ(claims.next.seat, kEastSeat);
  EXPECT_TRUE(claims.next.win);
  EXPECT_EQ(claims.next.options, kChowAround);

  // The rules are read from the state on each call, so the same discard can be asked about again.
  // East loses both its claims, while South's pung depends on neither rule and stays.
  table.state.rules.DiscardWinAllowed = 0;
  table.state.rules.ChowAllowed = 0;
  claims = ClaimsOnDiscard(table.state, SharedTables(), kNorthSeat);
  EXPECT_TRUE(claims.winners.empty());
  EXPECT_FALSE(claims.next.any());
  EXPECT_EQ(claims.far.seat, kSouthSeat);

  // One 5p is already in North's row, so kFullDiscardRow - 1 more fill it. South still holds its
  // pair, and it is the full row that takes its claim away.
  for (int i = 0; i < kFullDiscardRow - 1; ++i) table.Discarded(kNorthSeat, Tile("5p"));
  claims = ClaimsOnDiscard(table.state, SharedTables(), kNorthSeat);
  EXPECT_TRUE(claims.rowFull);
  EXPECT_EQ(claims.far.seat, kNoSeat);
}

// An illegal chow tried in the middle of a seeded game (a seat two places
// after the discarder) is refused by the live table, which throws, and by
// the replay of the same events, with the same reason.
TEST(TableRules, ALogIsRefusedByTheCodeThatPlaysTheGame) {
  FlowTable table(2027);
  std::vector<GameEvent> played;
  GameEvent illegal;
  GameState atDiscard;
  std::string liveRefusal, thrown;
  table.flow.events.Subscribe([&](const GameEvent& event) {
    // Recording stops once the illegal chow has been tried, so the played events end with the
    // discard it claims. The refusal is set before PlayEvent is called, so an event published from
    // within that call would be passed over too.
    if (!liveRefusal.empty()) return;
    played.push_back(event);
    if (event.kind != GameEventKind::Discard) return;
    // With seat 0 discarding, this is (0 + 2) % 4 = seat 2. The own tiles make no run either, but
    // the seat is the reason reported.
    illegal = ClaimEvent(GameEventKind::Chow, (event.seat + 2) % kSeatCount, event.seat, event.tile, event.tile,
                         event.tile);
    // Kept for the comparison at the end, since play may go on after this callback returns.
    atDiscard = table.state;
    // Tried on a copy first to get the bare reason, leaving the live table for PlayEvent.
    GameState copy = table.state;
    liveRefusal = Apply(copy, illegal, SharedTables());
    // Caught here so that the exception does not pass out through the flow that is publishing the
    // discard.
    try {
      PlayEvent(table.flow, illegal);
    } catch (const std::logic_error& error) {
      thrown = error.what();
    }
  });
  ASSERT_TRUE(StartHand(table.flow));
  ASSERT_EQ(table.state.promptState, PromptState::DiscardPrompt);
  ASSERT_TRUE(ClickHandTile(table.flow, 13));

  EXPECT_EQ(liveRefusal, "seat 2 chows, but only the next seat may");
  // The exception's text may hold more than the reason, so it is searched and not compared whole.
  EXPECT_NE(thrown.find(liveRefusal), std::string::npos) << thrown;
  records::ReplayTable replay(SharedTables());
  // Each played event has to be accepted in order, or the replay would refuse the chow from a
  // different position.
  for (const GameEvent& event : played) ASSERT_EQ(replay.Apply(event), "");
  EXPECT_EQ(replay.Apply(illegal), liveRefusal);
  // The replayed table is the live one at that moment.
  for (int s = 0; s < kSeatCount; ++s) {
    EXPECT_EQ(replay.state().seats[s].hand, atDiscard.seats[s].hand);
    EXPECT_EQ(replay.state().seats[s].melds, atDiscard.seats[s].melds);
  }
  EXPECT_EQ(replay.state().wallPos, atDiscard.wallPos);
}

}  // namespace
}  // namespace velmora
