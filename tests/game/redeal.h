// Another deal that one seat cannot tell from the real one: the other
// seats' concealed tiles and the undrawn wall shuffled among themselves,
// and the hand's events rewritten to match.
//
// A copy is free to change when nothing public ever needs it: a tile of an
// opponent's deal, or of one of its draws, that it still holds at every
// later moment of the hand (so no later discard, claim or kong could have
// used it), and every tile left in the wall at the end. Those copies are
// pooled, shuffled and dealt back into the same places, so every public
// event (each discard, claim and kong, every count) stays possible and
// unchanged while the hidden tiles move.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/random.h"
#include "game/events.h"
#include "game/game_state.h"

namespace velmora::testing {

// Changes to one opponent's concealed count of every kind, per event.
inline std::array<int, 35> ConcealedChange(const GameEvent& event, int seat) {
  std::array<int, 35> change{};
  if (event.seat != seat) return change;
  switch (event.kind) {
    case GameEventKind::Draw: ++change[event.tile]; break;
    case GameEventKind::Discard: --change[event.tile]; break;
    case GameEventKind::Chow:
    case GameEventKind::Pung: --change[event.consumed[0]], --change[event.consumed[1]]; break;
    case GameEventKind::OpenKong: change[event.tile] -= 3; break;
    case GameEventKind::ConcealedKong: change[event.tile] -= 4; break;
    case GameEventKind::AddedKong: --change[event.tile]; break;
    default: break;
  }
  return change;
}

// `events` run from one StartHand to its EndHand; `undrawn` is what the
// wall still held at the end. Seat `keep` keeps its tiles and draws.
// Returns the events of the other deal and how many copies moved to
// another kind.
struct Redeal {
  std::vector<GameEvent> events;
  int changed = 0;
};

inline Redeal RedealHiddenTiles(const std::vector<GameEvent>& events, std::vector<TileCode> undrawn, int keep,
                                uint64_t seed) {
  Redeal result{events, 0};
  const size_t n = events.size();
  // The slots whose tile changes: {event index, hand position or -1 for a draw}.
  struct Slot {
    size_t event;
    int seat;
    int position;
  };
  std::vector<Slot> slots;
  std::vector<TileCode> pool = undrawn;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (seat == keep) continue;
    size_t start = n;
    for (size_t i = 0; i < n && start == n; ++i)
      if (events[i].kind == GameEventKind::StartHand) start = i;
    if (start == n) return result;
    // A self-drawn win shows its last draw.
    size_t shownDraw = n, lastDraw = n;
    for (size_t i = start; i < n; ++i) {
      if (events[i].kind == GameEventKind::Draw && events[i].seat == seat) lastDraw = i;
      if (events[i].kind == GameEventKind::Win && events[i].seat == seat && events[i].target == seat)
        shownDraw = lastDraw;
    }
    // counts[k][i]: copies of k held after event i.
    std::vector<std::array<int, 35>> counts(n);
    std::array<int, 35> held{};
    for (TileCode tile : events[start].hands[seat]) ++held[tile];
    for (size_t i = 0; i < n; ++i) {
      if (i > start) {
        const std::array<int, 35> change = ConcealedChange(events[i], seat);
        for (TileCode k = 1; k <= kKindCount; ++k) held[k] += change[k];
      }
      counts[i] = held;
    }
    auto lowestFrom = [&](size_t from, TileCode k) {
      int low = counts[from][k];
      for (size_t i = from; i < n; ++i) low = std::min(low, counts[i][k]);
      return low;
    };
    auto release = [&](size_t from, TileCode k) {
      for (size_t i = from; i < n; ++i) --counts[i][k];
    };
    // The deal's copies held all hand long.
    for (int position = 0; position < 13; ++position) {
      const TileCode k = events[start].hands[seat][position];
      if (lowestFrom(start, k) < 1) continue;
      release(start, k);
      slots.push_back({start, seat, position});
      pool.push_back(k);
    }
    // Then each draw held to the end.
    for (size_t i = start + 1; i < n; ++i) {
      const GameEvent& event = events[i];
      if (event.kind != GameEventKind::Draw || event.seat != seat || i == shownDraw) continue;
      if (lowestFrom(i, event.tile) < 1) continue;
      release(i, event.tile);
      slots.push_back({i, seat, -1});
      pool.push_back(event.tile);
    }
  }
  // Shuffle the pool and deal it back.
  Random random(seed);
  random.Shuffle(pool.data(), static_cast<int>(pool.size()));
  for (size_t i = 0; i < slots.size(); ++i) {
    GameEvent& event = result.events[slots[i].event];
    TileCode& tile = slots[i].position >= 0 ? event.hands[slots[i].seat][slots[i].position] : event.tile;
    result.changed += tile != pool[i];
    tile = pool[i];
  }
  return result;
}

}  // namespace velmora::testing
