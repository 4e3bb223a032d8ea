// A seat's view early in a hand, made from a few events by hand: seat 0
// dealt 123m 123p 123s 55p EE (in the engine's codes), then a draw and a
// discard by each seat in turn, and seat 0's next draw. For tests of
// programs that take a view with a position.
#pragma once

#include <utility>
#include <vector>

#include "game/seat_view.h"

namespace velmora::testing {

struct EarlyView {
  SeatView view{0};
  std::vector<TileCode> discards;  // every discard so far, in order
  std::vector<TileCode> ownTiles;  // seat 0's fourteen tiles, by kind
};

inline EarlyView MakeEarlyView() {
  EarlyView early;
  GameEvent start;
  start.kind = GameEventKind::StartHand;
  start.handNumber = 1;
  start.hands[0] = {21, 22, 23, 1, 2, 3, 11, 12, 13, 5, 5, 31, 31};
  for (int s = 1; s < kSeatCount; ++s) start.hands[s] = start.hands[0];  // the view keeps its own only
  early.view.Apply(start);
  // A draw, then that seat's discard; the last is seat 0's draw.
  const std::pair<int, TileCode> play[] = {{0, 7}, {0, 31}, {1, 9}, {1, 25}, {2, 9}, {2, 14}, {3, 9}, {3, 6}, {0, 8}};
  for (size_t i = 0; i < std::size(play); ++i) {
    GameEvent event;
    event.kind = i % 2 == 0 ? GameEventKind::Draw : GameEventKind::Discard;
    event.seat = play[i].first;
    event.tile = play[i].second;
    early.view.Apply(event);
    if (event.kind == GameEventKind::Discard) early.discards.push_back(event.tile);
  }
  for (TileCode k = 1; k <= kKindCount; ++k)
    for (int c = 0; c < early.view.ownTiles()[k]; ++c) early.ownTiles.push_back(k);
  return early;
}

}  // namespace velmora::testing
