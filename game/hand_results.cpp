/*
 * Folds the event stream into one HandResult per hand, holding the settlement's deltas until
 * EndHand supplies the rest.
 */
#include "game/hand_results.h"

#include <memory>
#include <utility>

namespace velmora {

GameEventListener HandResultListener(std::function<void(const HandResult&)> onHand) {
  // The settlement comes first and carries the deltas; EndHand the rest.
  auto deltas = std::make_shared<SeatScores>();
  // The lambda is not mutable, so the deltas it rewrites live behind a pointer, which copies of
  // the listener share.
  return [deltas, onHand = std::move(onHand)](const GameEvent& event) {
    switch (event.kind) {
      case GameEventKind::Win:
      case GameEventKind::ExhaustiveDraw:
        *deltas = event.deltas;
        break;
      case GameEventKind::EndHand:
        onHand({event.handNumber, event.dealer, event.seat, event.target, *deltas, event.totals});
        *deltas = {};
        break;
      default:
        break;
    }
  };
}

}  // namespace velmora
