/*
 * Values a finished hand, turns the value into score changes that sum to zero, and closes the
 * hand. The multiplier comes from the concealed tiles, the winning tile and the meld flags; the
 * settlement multiplies it by the dealer rule and moves it between seats. EndHand drives the
 * sequence: it plays the settlement event first, then applies and emits the end of the hand, and
 * after the last hand the end of the match.
 */
#include "game/scoring.h"

#include "game/hand_outcome.h"
#include "game/table_rules.h"

namespace velmora {

namespace {

enum GroupBit : int { kDots = 1, kBamboo = 2, kCharacters = 4, kHonors = 8 };

int GroupsOfMeldWord(int32_t meldWord) {
  int groups = 0;
  if (meldWord & kDotsMeldFlag) groups |= kDots;
  if (meldWord & kBambooMeldFlag) groups |= kBamboo;
  if (meldWord & kCharactersMeldFlag) groups |= kCharacters;
  if (meldWord & kHonorsMeldFlag) groups |= kHonors;
  return groups;
}

// The wild tile and kNoTile add no group, so neither can spoil a flush.
int GroupOfTile(TileCode tile, WildTile wild) {
  if (tile == kNoTile || tile == wild) return 0;
  switch (GroupOf(tile)) {
    case TileGroup::Dots: return kDots;
    case TileGroup::Bamboo: return kBamboo;
    case TileGroup::Characters: return kCharacters;
    default: return kHonors;
  }
}

int SuitCount(int groups) {
  return ((groups & kDots) != 0) + ((groups & kBamboo) != 0) + ((groups & kCharacters) != 0);
}

// Every concealed kind is a pung except one pair: no single, no four of a
// kind held concealed, exactly one pair.
bool ConcealedAllPungs(const TileCounts& counts) {
  int pairs = 0;
  for (TileCode k = 1; k <= kKindCount; ++k) {
    if (counts[k] == 1 || counts[k] == 4) return false;
    pairs += counts[k] == 2;
  }
  return pairs == 1;
}

}  // namespace

int32_t HandMultiplier(const GameState& state, int winner, TileCode winningTile) {
  return HandMultiplierParts(state, winner, winningTile).total();
}

MultiplierParts HandMultiplierParts(const GameState& state, int winner, TileCode winningTile) {
  const SeatRecord& seat = state.seats[winner];
  TileCounts counts = SeatCounts(state, winner);
  // A self-drawn tile is already in the hand and arrives as kNoTile. The guard also protects slot
  // 0, which holds the meld flags rather than a count.
  if (winningTile != kNoTile) ++counts[winningTile];

  const WildTile wild = state.rules.WildTile;
  int groups = GroupsOfMeldWord(counts[0]);
  for (TileCode tile : seat.hand) groups |= GroupOfTile(tile, wild);
  groups |= GroupOfTile(winningTile, wild);

  MultiplierParts parts;
  if (state.rules.FlushRule == 1) {
    const int suits = SuitCount(groups);
    if (suits == 1 && (groups & kHonors)) parts.flush = 4;
    // Tested second, so a single group ends at 8: dots alone give 1 + 0, honours alone 0 + 1. Dots
    // with honours give 1 + 1 and keep the 4.
    if (suits + ((groups & kHonors) != 0) == 1) parts.flush = 8;
  }
  parts.allPungs = state.rules.AllPungsRule == 1 && (counts[0] & kAllPungsFlag) && ConcealedAllPungs(counts);
  return parts;
}

// `reason` is kExhaustiveDraw, kSelfDraw or else the discarder's seat, which then serves as an
// index.
SeatScores SettlementDeltas(const GameState& state, int winner, int reason) {
  SeatScores deltas{};
  if (reason == kExhaustiveDraw) return deltas;

  const bool selfDraw = reason == kSelfDraw;
  const TileCode winningTile = selfDraw ? kNoTile : LastDiscard(state, reason);
  const int32_t m = HandMultiplier(state, winner, winningTile);
  const int dealer = state.dealer;
  const bool doubling = state.rules.DealerDoubleRule == 1;

  if (selfDraw) {
    // With m = 4 and doubling on, a dealer's self-draw takes 8 from each seat, 24 in all; another
    // winner takes 8 from the dealer and 4 from the other two, 16 in all.
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (seat == winner) continue;
      // The dealer pays or collects double; everyone else one share.
      const int32_t share = doubling && (winner == dealer || seat == dealer) ? 2 * m : m;
      deltas[seat] -= share;
      deltas[winner] += share;
    }
  } else {
    // The discarder alone pays, and the double applies only when the dealer is the winner or the
    // discarder.
    const int32_t payment = doubling && (winner == dealer || reason == dealer) ? 2 * m : m;
    deltas[reason] -= payment;
    deltas[winner] += payment;
  }
  return deltas;
}

// Adds to the running totals, so a second call for the same hand would count it twice.
void ScoreHand(GameState& state, int winner, int reason) {
  state.handDeltas = SettlementDeltas(state, winner, reason);
  for (int seat = 0; seat < kSeatCount; ++seat) state.matchTotals[seat] += state.handDeltas[seat];
}

GameEvent SettlementEvent(const GameState& state, int winner, int reason) {
  GameEvent settlement;
  settlement.seat = winner;
  if (reason == kExhaustiveDraw) {
    settlement.kind = GameEventKind::ExhaustiveDraw;
    return settlement;
  }
  const bool selfDraw = reason == kSelfDraw;
  const TileCode taken = selfDraw ? kNoTile : LastDiscard(state, reason);
  settlement.kind = GameEventKind::Win;
  settlement.target = selfDraw ? winner : reason;
  // The self-drawn tile is read from the last of the fourteen places, so it must still be there
  // when the event is built.
  settlement.tile = selfDraw ? state.seats[winner].hand[13] : taken;
  settlement.multiplier = HandMultiplier(state, winner, taken);
  settlement.deltas = SettlementDeltas(state, winner, reason);
  return settlement;
}

void EndHand(FlowContext& flow, int winner, int reason) {
  GameState& state = flow.state;
  state.promptState = PromptState::NoPrompt;
  flow.handInPlay = false;

  // The settlement as an event, built before the stored figures move on.
  PlayEvent(flow, SettlementEvent(state, winner, reason));

  // The statistics file listens to the end of the hand (flow_context.h)
  // and leaves what it did in lastHand; the scoreboard shown after it
  // counts the hand.
  GameEvent end;
  end.kind = GameEventKind::EndHand;
  end.handNumber = state.handNumber;
  end.dealer = state.dealer;
  end.seat = winner;
  end.target = reason;
  // Copied after the settlement has been played, not before.
  end.totals = state.matchTotals;
  ApplyOrThrow(state, end, flow.tables);
  // Cleared before the listeners run, so that an earlier hand's result cannot reach onHandEnd when
  // none of them stores a new one.
  flow.lastHand.reset();
  flow.events.Emit(end);
  // The eighth hand closes the match, whatever became of its record.
  if (state.handNumber == kHandsPerMatch) {
    // The same event is reused with only its kind changed, so it carries the same totals and hand
    // number.
    end.kind = GameEventKind::EndMatch;
    ApplyOrThrow(state, end, flow.tables);
    flow.events.Emit(end);
  }

  if (flow.onHandEnd && flow.lastHand) flow.onHandEnd(*flow.lastHand);
}

}  // namespace velmora
