/*
 * Builds game events and gives their kinds mjai type names. SeatTileEvent sets the fields common
 * to seat events and ClaimEvent adds to its result, while StartHandEvent describes a whole deal;
 * fields a builder leaves alone keep GameEvent's defaults.
 */
#include "game/events.h"

namespace velmora {

bool IsTableCue(GameEventKind kind) { return kind == GameEventKind::Turn || kind == GameEventKind::WinCall; }

const char* MjaiTypeName(GameEventKind kind) {
  switch (kind) {
    case GameEventKind::StartMatch: return "start_game";
    case GameEventKind::StartHand: return "start_kyoku";
    case GameEventKind::Draw: return "tsumo";
    case GameEventKind::Discard: return "dahai";
    case GameEventKind::Chow: return "chi";
    case GameEventKind::Pung: return "pon";
    case GameEventKind::OpenKong: return "daiminkan";
    case GameEventKind::ConcealedKong: return "ankan";
    case GameEventKind::AddedKong: return "kakan";
    case GameEventKind::Win: return "hora";
    case GameEventKind::ExhaustiveDraw: return "ryukyoku";
    case GameEventKind::EndHand: return "end_kyoku";
    case GameEventKind::EndMatch: return "end_game";
    case GameEventKind::Turn:
    case GameEventKind::WinCall: break;  // no line (IsTableCue)
  }
  // The switch has no default, so a compiler can warn when a new kind is not handled.
  return "";
}

GameEvent StartHandEvent(const GameState& state, uint64_t seed, const DealtHands& hands) {
  GameEvent event;
  event.kind = GameEventKind::StartHand;
  event.rules = state.rules;
  event.seed = seed;
  // Hand number, dealer and totals come from NextHandStart, so they describe the hand about to
  // begin.
  const HandStart next = NextHandStart(state);
  event.handNumber = next.handNumber;
  event.dealer = next.dealer;
  event.totals = next.totals;
  event.hands = hands;
  return event;
}

GameEvent SeatTileEvent(GameEventKind kind, int seat, TileCode tile) {
  GameEvent event;
  event.kind = kind;
  event.seat = seat;
  event.tile = tile;
  return event;
}

GameEvent ClaimEvent(GameEventKind kind, int seat, int target, TileCode tile, TileCode own0, TileCode own1,
                     TileCode own2) {
  GameEvent event = SeatTileEvent(kind, seat, tile);
  event.target = target;
  // An open kong passes t for all three; a pung or chow passes two tiles and own2 takes its
  // declared default.
  event.consumed = {own0, own1, own2};
  return event;
}

}  // namespace velmora
