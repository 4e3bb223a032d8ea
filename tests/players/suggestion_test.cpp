// The suggestion: the engine's discard for the user's hand, shown and
// nothing else changed; refused outside a discard and during its own wait.
#include <gtest/gtest.h>

#include "players/suggestion.h"
#include "game/turn_loop.h"
#include "game/user_commands.h"
#include "tests/game/flow_table.h"

namespace velmora {
namespace {

using testing::FlowTable;
using testing::Tile;

const std::string kIdle = "2345678mSSWWNN";

std::string Utf8(std::u8string_view text) { return std::string(text.begin(), text.end()); }

bool SameSeat(const SeatRecord& a, const SeatRecord& b) {
  return a.hand == b.hand && a.melds == b.melds && a.meldCount == b.meldCount && a.discards == b.discards &&
         a.discardCount == b.discardCount;
}

TEST(Suggestion, NamesTheEnginesDiscardAndChangesNothingElse) {
  FlowTable table;
  table.state.rules.WildTile = kRedDragon;
  // East holds two wild red dragons and an isolated east wind.
  table.Position({"123m456m789mCCE1p", kIdle, "2345678s345678p", kIdle}, "5s");
  table.Turn(0);
  ASSERT_EQ(table.state.promptState, PromptState::DiscardPrompt);
  const GameState before = table.state;
  table.view.Clear();

  const TileCode choice = SuggestDiscard(table.flow, table.evaluator);
  ASSERT_NE(choice, kNoTile);
  EXPECT_NE(choice, kRedDragon);  // never the wild tile
  EXPECT_GT(CopiesInHand(table.state, 0, choice), 0);
  EXPECT_EQ(table.Calls(), std::vector<std::string>{"SetSuggestionText(推荐打出" + Utf8(TileName(choice)) + ")"});
  for (int seat = 0; seat < kSeatCount; ++seat)  // hands, rows and weights
    EXPECT_TRUE(SameSeat(table.state.seats[seat], before.seats[seat])) << seat;
  EXPECT_EQ(table.state.promptState, PromptState::DiscardPrompt);

  // The same hand on the same seeds gets the same answer.
  FlowTable again;
  again.state.rules.WildTile = kRedDragon;
  again.Position({"123m456m789mCCE1p", kIdle, "2345678s345678p", kIdle}, "5s");
  again.Turn(0);
  EXPECT_EQ(SuggestDiscard(again.flow, again.evaluator), choice);
}

TEST(Suggestion, ActsOnlyWhenADiscardIsDue) {
  FlowTable table;
  table.Position({"3467p2345678m19s", kIdle, "2345678s345678m", kIdle});
  EXPECT_EQ(SuggestDiscard(table.flow, table.evaluator), kNoTile);  // engine seats playing
  table.state.promptState = PromptState::LeftDiscardPrompt;
  EXPECT_EQ(SuggestDiscard(table.flow, table.evaluator), kNoTile);  // a claim question
  table.flow.handInPlay = false;
  table.state.promptState = PromptState::NoPrompt;
  EXPECT_EQ(SuggestDiscard(table.flow, table.evaluator), kNoTile);  // between hands
  EXPECT_TRUE(table.Calls().empty());
  EXPECT_EQ(table.flow.decisionTally.decisions, 0);
}

TEST(Suggestion, APressOrADiscardDuringItsOwnWaitIsRefused) {
  // One worker thread and enough samples that the evaluation waits, and
  // the wait callback runs (as the window's event loop would).
  WorkerPool pool(1);
  FlowTable table(7, &pool, "", 1000);
  table.Position({"123m456m789mEC1p9s", kIdle, "2345678s345678p", kIdle}, "5s");
  table.Turn(0);
  ASSERT_EQ(table.state.promptState, PromptState::DiscardPrompt);
  const SeatRecord user = table.state.seats[0];
  int waits = 0, accepted = 0;
  table.evaluator.SetWaitCallback([&](int, int) {
    ++waits;
    accepted += SuggestDiscard(table.flow, table.evaluator) != kNoTile;
    for (int slot = 0; slot < 14; ++slot) accepted += ClickHandTile(table.flow, slot);
  });
  table.view.Clear();
  const TileCode choice = SuggestDiscard(table.flow, table.evaluator);
  ASSERT_GT(waits, 0) << "the evaluation finished before its first wait; raise the samples";
  EXPECT_EQ(accepted, 0);
  EXPECT_NE(choice, kNoTile);
  EXPECT_EQ(table.Calls().size(), 1u);  // the one suggestion text
  EXPECT_TRUE(SameSeat(table.state.seats[0], user));
  EXPECT_EQ(table.state.promptState, PromptState::DiscardPrompt);
  EXPECT_EQ(table.flow.decisionTally.decisions, 1);
  // Afterwards the discard is taken again.
  table.evaluator.SetWaitCallback({});
  EXPECT_TRUE(ClickHandTile(table.flow, 13));
}

}  // namespace
}  // namespace velmora
