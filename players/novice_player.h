// 入门: a beginner's tile efficiency. It throws the tile that leaves the
// fewest steps to ready, as the baseline does, but reads nothing from the
// table: it counts the useful tiles as if every copy it does not hold were
// still live (only the copies the rules leave out of the wall are gone), and
// breaks ties by the fixed order every deal starts from (honours and
// terminals first, see base_discard_weights.h), never by what the others
// have thrown. It pungs and kongs as the baseline would, with the same
// blind counting, but never chows, and it takes every win it can.
//
// In the arena (default rules, 2,000 matches against the baseline) the
// blind counting alone costs 0.026 points per hand, never chowing most of
// the rest: 0.26 together.
#pragma once

#include "game/seat_player.h"

namespace velmora {

class NovicePlayer : public SeatPlayer {
 public:
  TileCode ChooseDiscard(const SeatView& view) override;
  ClaimDecision DecideNextSeatClaim(const SeatView& view, int discarder, TileCode t, int32_t options) override;
  ClaimDecision DecideFarClaim(const SeatView& view, int discarder, TileCode t) override;
};

}  // namespace velmora
