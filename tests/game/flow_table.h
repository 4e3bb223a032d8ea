// A table for playing hands in tests: the game state, a recording view, a
// small engine level and a fixed seed sequence, plus a way to lay out a
// position (hands, the next wall tiles) and a scripted user.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/hand_notation.h"
#include "engine/hand_shape_tables.h"
#include "game/flow_context.h"
#include "game/hand_results.h"
#include "game/headless_play.h"
#include "game/turn_loop.h"
#include "game/wall_dealing.h"
#include "players/engine_player.h"
#include "players/sampling.h"
#include "tests/support/recording_table_view.h"

namespace velmora::testing {

// The hand-shape tables of the build, loaded once for the whole test binary.
inline const HandShapeTables& SharedTables() {
  static HandShapeTables tables = [] {
    HandShapeTables loaded;
    const LoadResult result = LoadHandShapeTablesFile(loaded, VELMORA_TABLE_FILE);
    if (!result.ok) throw std::runtime_error(result.message);
    return loaded;
  }();
  return tables;
}

// Few samples keep a decision to a few milliseconds; the choices are still
// the engine's, on rows fixed by the seed.
inline constexpr int kTestSamples = 60;

inline std::vector<TileCode> Tiles(const std::string& notation) {
  const NotationResult parsed = ParseHand(notation);
  EXPECT_TRUE(parsed.ok) << notation << ": " << parsed.error;
  return parsed.tiles;
}

inline TileCode Tile(const std::string& notation) { return Tiles(notation).at(0); }

struct FlowTable {
  explicit FlowTable(uint64_t seed = 7, WorkerPool* workers = nullptr, std::string statisticsPath = "",
                     int samples = kTestSamples)
      : blocks(samples),
        evaluator(SharedTables(), blocks, workers),
        flow(state, view, SharedTables(), SeedSequence(seed), std::move(statisticsPath)),
        engines(flow, evaluator) {
    for (SeatRecord& seat : state.seats) seat.level.samplesPerWorker = samples;
    flow.events.Subscribe(HandResultListener([this](const HandResult& hand) { lastHand = hand; }));
  }

  // Plays one hand (PlayHand) and gives how it ended, as the stream told.
  HandResult Play(UserPlayer& user) {
    lastHand.reset();
    PlayHand(flow, user);
    return lastHand.value();
  }

  // Lays out a hand in progress: each seat's concealed tiles (melds are
  // added by the test), the tiles the next draws take in order, and the rest
  // of the wall after them in kind order. `outOfWall` names tiles the test
  // puts elsewhere (melds, discard rows), so that the wall never holds a
  // fifth copy.
  void Position(const std::array<std::string, 4>& hands, const std::string& draws = "",
                const std::string& outOfWall = "") {
    TileCounts left{};
    for (TileCode k = 1; k <= kKindCount; ++k) left[k] = kCopiesPerKind;
    for (int s = 0; s < kSeatCount; ++s) {
      SeatRecord& seat = state.seats[s];
      seat.hand = {};
      seat.melds = {};
      seat.meldCount = 0;
      seat.discards = {};
      seat.discardCount = 0;
      const std::vector<TileCode> tiles = hands[s].empty() ? std::vector<TileCode>{} : Tiles(hands[s]);
      for (size_t i = 0; i < tiles.size(); ++i) {
        seat.hand[i] = tiles[i];
        --left[tiles[i]];
      }
      SortHandSlots(seat.hand, state.rules.WildTile);
    }
    const std::vector<TileCode> drawn = draws.empty() ? std::vector<TileCode>{} : Tiles(draws);
    for (TileCode k : drawn) --left[k];
    if (!outOfWall.empty())
      for (TileCode k : Tiles(outOfWall)) --left[k];
    // The undrawn part ends the wall: with thirteen tiles in every hand
    // the next draw is position 52, as after dealing.
    std::vector<TileCode> undrawn = drawn;
    for (TileCode k = 1; k <= kKindCount; ++k) {
      ASSERT_GE(left[k], 0) << "more than four of kind " << k;
      for (int copy = 0; copy < left[k]; ++copy) undrawn.push_back(k);
    }
    state.wallTiles = {};
    state.wallCount = kFullWall;
    state.wallPos = kFullWall - static_cast<int>(undrawn.size());
    std::copy(undrawn.begin(), undrawn.end(), state.wallTiles.begin() + state.wallPos);
    // The rules' bookkeeping of a hand in progress: the hands and the tiles
    // put elsewhere are in view, the wall order is known, and nobody is to
    // move until the test says who (Turn, Discarded).
    state.turn = TableTurn{};
    state.turn.inHand = true;
    state.turn.wallKnown = true;
    state.turn.wallCopies = WallKindCounts(state.rules);
    for (TileCode k = 1; k <= kKindCount; ++k) state.turn.seen[k] = kCopiesPerKind - left[k];
    for (TileCode k : drawn) --state.turn.seen[k];
    state.handNumber = 1;
    state.promptState = PromptState::NoPrompt;
    state.pendingDiscarder = kNoSeat;
    flow.handInPlay = true;
    flow.viewsFromTable = true;
    flow.lastHand.reset();
    lastHand.reset();
    view.Clear();
  }

  // Puts a tile on a seat's discard row as if just discarded (not from its
  // hand): it may be claimed, else the next seat draws.
  void Discarded(int seat, TileCode tile) {
    SeatRecord& record = state.seats[seat];
    record.discards[record.discardCount++] = tile;
    state.turn.claimable = seat;
    state.turn.drawer = NextSeat(seat);
    state.turn.discarder = -1;
  }

  // Sets a meld aside for seat `seat` in a laid-out position.
  void Meld(int seat, const MeldRecord& meld) {
    SeatRecord& record = state.seats[seat];
    record.melds[record.meldCount++] = meld;
  }

  // Seat `seat` is to draw and finds the wall empty: the hand may end as a draw.
  void EmptyWallAt(int seat) {
    state.wallPos = state.wallCount;
    state.turn.drawer = seat;
  }

  // Seat `seat` draws next and plays its turn (SeatTurn).
  void Turn(int seat) {
    state.turn.drawer = seat;
    state.turn.discarder = -1;
    state.turn.claimable = -1;
    SeatTurn(flow, seat);
  }

  const std::vector<std::string>& Calls() const { return view.Calls(); }
  bool Called(const std::string& call) const {
    return std::find(Calls().begin(), Calls().end(), call) != Calls().end();
  }
  // Position of a call in the record, -1 when absent.
  int IndexOf(const std::string& call) const {
    auto it = std::find(Calls().begin(), Calls().end(), call);
    return it == Calls().end() ? -1 : static_cast<int>(it - Calls().begin());
  }

  TileCounts Hand(int seat) const { return SeatCounts(state, seat); }
  // What `seat` sees of the position as it now lies.
  SeatView View(int seat) const { return SeatView::OfTable(state, seat); }

  GameState state;
  RecordingTableView view;
  WorkerBlocks blocks;
  DiscardEvaluator evaluator;
  FlowContext flow;
  // How the last hand ended, read off the stream.
  std::optional<HandResult> lastHand;
  // The engine at every seat unless a test seats another player.
  EngineSeats engines;
};

// A user that answers with whatever the test says: a function of the table.
class ScriptedUser : public UserPlayer {
 public:
  explicit ScriptedUser(std::function<bool(FlowContext&)> answer) : answer_(std::move(answer)) {}
  bool Answer(FlowContext& flow) override { return answer_(flow); }

 private:
  std::function<bool(FlowContext&)> answer_;
};

}  // namespace velmora::testing
