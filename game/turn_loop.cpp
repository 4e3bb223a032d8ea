#include "game/turn_loop.h"

#include <stdexcept>

#include "game/claim_resolution.h"
#include "game/hand_outcome.h"
#include "game/legal_actions.h"
#include "game/scoring.h"
#include "game/seat_answers.h"
#include "game/wall_dealing.h"

namespace velmora {

namespace {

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
    const SeatAnswer answer = AnswererOf(flow, seat).AfterDraw(flow, seat, options);
    // An answer given at once after a kong draws again here, without a new
    // turn; one given later resumes with the seat's turn (user_commands.cpp).
    if (answer.kind == AnswerKind::Later || !PlayTurnAnswer(flow, seat, answer)) return;
  }
}

}  // namespace

bool PlayTurnAnswer(FlowContext& flow, int seat, const SeatAnswer& answer) {
  GameState& state = flow.state;
  switch (answer.kind) {
    case AnswerKind::Win:
      EndHand(flow, seat, kSelfDraw);
      if (AnswererOf(flow, seat).CallsWins()) PlayEvent(flow, SeatTileEvent(GameEventKind::WinCall, seat, kNoTile));
      return false;
    case AnswerKind::Kong: {
      // Added to an exposed pung, or four concealed; the kong's event calls it.
      const TileCode kind = answer.tile;
      const GameEventKind kong =
          ExposedPungOf(state.seats[seat], kind) ? GameEventKind::AddedKong : GameEventKind::ConcealedKong;
      PlayEvent(flow, ClaimEvent(kong, seat, -1, kind, kind, kind, kind));
      return true;
    }
    case AnswerKind::Discard: {
      GameEvent discard = SeatTileEvent(GameEventKind::Discard, seat, answer.tile);
      discard.fromDraw = answer.fromDraw;
      PlayEvent(flow, discard);
      ResolveDiscard(flow, seat);
      return false;
    }
    default:
      throw std::logic_error("not an answer to a seat holding fourteen tiles");
  }
}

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
  AnswererOf(flow, seat).TurnStarts(flow);
  PlayEvent(flow, SeatTileEvent(GameEventKind::Turn, seat, kNoTile));
  DrawAndAct(flow, seat);
}

}  // namespace velmora
