#include "game/turn_loop.h"

#include <algorithm>

#include "game/claim_resolution.h"
#include "game/hand_outcome.h"
#include "game/legal_actions.h"
#include "game/scoring.h"
#include "game/seat_player.h"
#include "game/wall_dealing.h"

namespace velmora {

namespace {

// The seat player's choice for a seat holding fourteen tiles. A seat
// holding nothing but wild tiles has no candidate a player would name; it
// then throws one anyway.
TileCode ChooseSeatDiscard(FlowContext& flow, int seat) {
  TileCode choice = PlayerOf(flow, seat).ChooseDiscard();
  if (choice == kNoTile)
    for (TileCode tile : flow.state.seats[seat].hand)
      if (tile != kNoTile) choice = tile;
  return choice;
}

// An engine seat declares a kong only with the kind its discard choice names,
// when the draw allows a kong of it: added to an exposed pung, or four
// concealed. True when it did.
bool DeclareEngineKong(FlowContext& flow, int seat, TileCode kind, const DrawOptions& options) {
  const GameState& state = flow.state;
  if (std::find(options.kongKinds.begin(), options.kongKinds.end(), kind) == options.kongKinds.end()) return false;
  const GameEventKind kong =
      ExposedPungOf(state.seats[seat], kind) ? GameEventKind::AddedKong : GameEventKind::ConcealedKong;
  PlayEvent(flow, ClaimEvent(kong, seat, -1, kind, kind, kind, kind));
  return true;
}

// The draw step, to which a kong returns for the replacement tile.
void DrawAndAct(FlowContext& flow, int seat) {
  GameState& state = flow.state;
  for (;;) {
    if (state.wallPos >= state.wallCount) {
      EndHand(flow, seat, kExhaustiveDraw);
      return;
    }
    PlayEvent(flow, SeatTileEvent(GameEventKind::Draw, seat, state.wallTiles[state.wallPos]));
    const DrawOptions options = OptionsAfterDraw(state, flow.tables, seat);

    if (options.win) {
      if (seat == kUserSeat) {
        state.kongCandidate = kNoTile;
        OfferClaimButtons(flow, kWinButton | kPassButton);
        state.promptState = PromptState::OwnDrawPrompt;
        return;
      }
      // An engine seat never declines a win; it calls once the hand is over.
      EndHand(flow, seat, kSelfDraw);
      PlayEvent(flow, SeatTileEvent(GameEventKind::WinCall, seat, kNoTile));
      return;
    }

    if (seat == kUserSeat) {
      state.kongCandidate = options.offeredKong;
      if (state.kongCandidate != kNoTile) {
        OfferClaimButtons(flow, kKongButton | kPassButton);
        state.promptState = PromptState::OwnDrawPrompt;
      } else {
        state.promptState = PromptState::DiscardPrompt;
      }
      return;
    }

    const TileCode choice = ChooseSeatDiscard(flow, seat);
    // The kong's event calls it.
    if (DeclareEngineKong(flow, seat, choice, options)) continue;
    GameEvent discard = SeatTileEvent(GameEventKind::Discard, seat, choice);
    discard.fromDraw = state.seats[seat].hand[13] == choice;
    PlayEvent(flow, discard);
    ResolveDiscard(flow, seat);
    return;
  }
}

}  // namespace

bool StartHand(FlowContext& flow) {
  if (flow.handInPlay || flow.evaluating) return false;
  GameState& state = flow.state;

  const uint64_t dealSeed = flow.nextSeed();
  ShuffleWall(state, dealSeed);
  // Nothing of the last hand's questions survives into this one.
  state.promptState = PromptState::NoPrompt;
  state.pendingDiscarder = kNoSeat;
  state.kongCandidate = kNoTile;
  state.chowOptions = 0;
  flow.offeredButtons = 0;
  flow.lastHand.reset();

  if (NextHandStart(state).handNumber == 1) {
    GameEvent match;
    match.kind = GameEventKind::StartMatch;
    match.rules = state.rules;
    PlayEvent(flow, match);
  }
  // The table shows the deal (table_view_listener.h); Start is the user's
  // button, not part of the hand, and stays with the command.
  PlayEvent(flow, StartHandEvent(state, dealSeed, HandsFromWall(state)));
  flow.view.SetStartEnabled(false);
  flow.handInPlay = true;
  SeatTurn(flow, state.dealer);
  return true;
}

void SeatTurn(FlowContext& flow, int seat) {
  GameState& state = flow.state;
  state.promptState = PromptState::NoPrompt;
  if (seat == kUserSeat) WithdrawClaimButtons(flow);
  PlayEvent(flow, SeatTileEvent(GameEventKind::Turn, seat, kNoTile));
  DrawAndAct(flow, seat);
}

}  // namespace velmora
