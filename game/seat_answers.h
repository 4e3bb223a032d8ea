// The questions the table puts to every seat at the same points, and the
// answers it carries out, whoever gives them.
//
// After its own draw a seat is asked what it does with fourteen tiles (win,
// kong a kind, or discard); on another seat's discard it is asked about the
// claim the rules offer it (legal_actions.h), as a winner, as the far seat or
// as the next seat; after its chow or pung, what it throws. A seat answers at
// once (a SeatPlayer deciding from its view, PlayerAnswers) or later: the
// window's seat turns the question into a prompt and its buttons, the chain
// stops there, and the user's command (user_commands.h) hands its answer to
// the same code that carries out an answer given at once (PlayTurnAnswer in
// turn_loop.h, PlayClaimAnswer in claim_resolution.h).
#pragma once

#include <cstdint>

#include "engine/tiles.h"
#include "game/flow_context.h"
#include "game/legal_actions.h"

namespace velmora {

enum class AnswerKind {
  Later,     // asked through a prompt: the chain stops until the command
  Win,
  Discard,   // tile; fromDraw when it is the tile drawn last
  Kong,      // after the own draw: a kong of `tile`
  Chow,      // chowBit of the discard
  Pung,
  OpenKong,  // a kong of the discard
  Pass,
};

struct SeatAnswer {
  AnswerKind kind = AnswerKind::Later;
  // The discard, the kind of a kong after the draw, or the discard chosen
  // with a chow or pung (kNoTile: the seat is asked after the meld).
  TileCode tile = kNoTile;
  bool fromDraw = false;
  int32_t chowBit = 0;
};

// Where a seat stands towards a discard: a seat that can win on it (in turn
// order from the next seat), the seat two or three places on that may pung
// or kong it, or the seat right after the discarder.
enum class ClaimPlace { Winner, Far, Next };

struct DiscardQuestion {
  int discarder = kNoSeat;
  TileCode tile = kNoTile;
  ClaimPlace place = ClaimPlace::Next;
  ClaimOffer offer;
};

class SeatAnswerer {
 public:
  virtual ~SeatAnswerer() = default;
  // The seat has just drawn and holds fourteen tiles.
  virtual SeatAnswer AfterDraw(FlowContext& flow, int seat, const DrawOptions& options) = 0;
  // Another seat's discard offers this seat `question.offer`.
  virtual SeatAnswer OnDiscard(FlowContext& flow, int seat, const DiscardQuestion& question) = 0;
  // The seat's chow or pung is on the table; `planned` is the discard it
  // named with the claim.
  virtual SeatAnswer AfterClaim(FlowContext& flow, int seat, TileCode planned) = 0;
  // The seat's turn starts (before its draw).
  virtual void TurnStarts(FlowContext& flow) { (void)flow; }
  // Whether the table hears the seat call its win (WinCall); the window's
  // seat calls by its click.
  virtual bool CallsWins() const { return true; }
};

// The seats answered at once by their SeatPlayer (FlowContext::players):
// a win is always taken; after a draw, a kong only of the kind its discard
// choice names, else that discard; the far seat and the next seat decide
// their claims (the next seat never konges a discard: it passes and draws).
SeatAnswerer& PlayerAnswers();

// Who answers `seat`'s questions (FlowContext::answerers).
SeatAnswerer& AnswererOf(FlowContext& flow, int seat);

}  // namespace velmora
