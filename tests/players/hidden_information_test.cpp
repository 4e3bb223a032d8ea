// No player decides on what its seat cannot see. Whole hands are played by
// four players of one kind; at every decision of every seat the table is
// re-dealt in other ways its seat could not tell apart (the other seats'
// concealed tiles and the rest of the wall, shuffled together and dealt
// back into the same places), and the same player, with the same seeds, is
// asked the same question on each: its answer must not move. At each
// decision the seat's view must also hold the seat's own hand, and count as
// unseen exactly the tiles hidden from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random.h"
#include "game/headless_play.h"
#include "players/sampling.h"
#include "game/seat_player.h"
#include "players/player_registry.h"
#include "tests/game/flow_table.h"

namespace velmora {
namespace {

using testing::FlowTable;

// Shuffles what `seat` cannot see back into the places it came from: every
// other seat keeps its number of concealed tiles in the same slots, the wall
// its length.
void Redeal(GameState& state, int seat, Random& random) {
  std::vector<TileCode*> places;
  for (int other = 0; other < kSeatCount; ++other) {
    if (other == seat) continue;
    for (TileCode& tile : state.seats[other].hand)
      if (tile != kNoTile) places.push_back(&tile);
  }
  for (int i = state.wallPos; i < state.wallCount; ++i) places.push_back(&state.wallTiles[i]);
  std::vector<TileCode> hidden;
  for (const TileCode* place : places) hidden.push_back(*place);
  random.Shuffle(hidden.data(), static_cast<int>(hidden.size()));
  for (size_t i = 0; i < places.size(); ++i) *places[i] = hidden[i];
}

// The tiles `seat` cannot see, by kind: the other seats' concealed tiles
// and the wall not yet drawn.
TileCounts HiddenFrom(const GameState& state, int seat) {
  TileCounts hidden{};
  for (int other = 0; other < kSeatCount; ++other)
    if (other != seat)
      for (TileCode tile : state.seats[other].hand)
        if (tile != kNoTile) ++hidden[tile];
  for (int i = state.wallPos; i < state.wallCount; ++i) ++hidden[state.wallTiles[i]];
  return hidden;
}

bool operator==(const ClaimDecision& a, const ClaimDecision& b) {
  return a.choice == b.choice && a.discard == b.discard;
}

// Stands at a seat for the player under test: asks it every question on
// the real table and on re-dealt ones, each time with the same seeds, and
// plays the real answer.
class HiddenTilesProbe : public SeatPlayer {
 public:
  HiddenTilesProbe(FlowContext& flow, int seat, SeatPlayer& player) : flow_(flow), seat_(seat), player_(player) {}

  int decisions = 0;
  int claims = 0;

 private:
  static constexpr int kRedeals = 2;

  template <typename Question>
  auto Compare(const SeatView& view, Question question) {
    ++decisions;
    claims += view.Seat(seat_).concealedCount % 3 != 2;
    // The view follows the table: the seat's own hand as it holds it, and
    // as unseen exactly the tiles hidden from it (the other hands, the wall).
    const GameState& state = flow_.state;
    EXPECT_EQ(view.OwnCounts(), SeatCounts(state, seat_));
    EXPECT_EQ(view.Unseen(), HiddenFrom(state, seat_));

    const uint64_t seed = Random::Mix(0x5eed, static_cast<uint64_t>(decisions * kSeatCount + seat_));
    auto ask = [&] {
      player_.SetSeeds(SeedSequence(seed));
      return question(SeatQuestions(flow_, seat_, player_));
    };
    const auto answer = ask();
    const GameState real = flow_.state;
    Random random(seed);
    for (int i = 0; i < kRedeals; ++i) {
      Redeal(flow_.state, seat_, random);
      const auto again = ask();
      EXPECT_TRUE(again == answer) << "seat " << seat_ << ", decision " << decisions << ", re-deal " << i;
    }
    flow_.state = real;
    return answer;
  }

 public:
  TileCode ChooseDiscard(const SeatView& view) override {
    return Compare(view, [](SeatQuestions ask) { return ask.ChooseDiscard(); });
  }
  ClaimDecision DecideNextSeatClaim(const SeatView& view, int discarder, TileCode t, int32_t options) override {
    return Compare(view, [&](SeatQuestions ask) { return ask.DecideNextSeatClaim(discarder, t, options); });
  }
  ClaimDecision DecideFarClaim(const SeatView& view, int discarder, TileCode t) override {
    return Compare(view, [&](SeatQuestions ask) { return ask.DecideFarClaim(discarder, t); });
  }

 private:
  FlowContext& flow_;
  int seat_;
  SeatPlayer& player_;
};

TEST(HiddenInformation, NoPlayersDecisionMovesWithTheTilesItsSeatCannotSee) {
  // The engine at a small sample count: its figures still come from rows
  // shuffled from the unseen tiles, which is where a peek would show.
  constexpr int kSamples = 12;
  for (const char* name : {"standard", "baseline", "novice", "expert"}) {
    SCOPED_TRACE(name);
    const PlayerKind& kind = *FindPlayerKind(name);
    FlowTable table(31, nullptr, "", kSamples);
    FlowContext& flow = table.flow;
    std::vector<std::unique_ptr<SeatPlayer>> players;
    std::vector<std::unique_ptr<HiddenTilesProbe>> probes;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      players.push_back(kind.make({seat, table.evaluator, table.state.seats[seat].level, SeedSequence(seat)}));
      probes.push_back(std::make_unique<HiddenTilesProbe>(flow, seat, *players.back()));
      if (seat != kEastSeat) flow.players[seat] = probes.back().get();
    }
    SeatAtPrompts east(*probes[kEastSeat]);
    for (int hand = 0; hand < 4; ++hand) PlayHand(flow, east);
    int decisions = 0, claims = 0;
    for (const auto& probe : probes) {
      EXPECT_GT(probe->decisions, 10) << "every seat decides";
      decisions += probe->decisions;
      claims += probe->claims;
    }
    EXPECT_GT(claims, 0) << "claims are asked too";
    EXPECT_GT(decisions, 100);
  }
}

}  // namespace
}  // namespace velmora
