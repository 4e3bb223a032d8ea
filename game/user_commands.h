// The user's commands: a click on one of the fourteen hand tiles, and the
// five claim buttons 吃 (chow), 碰 (pung), 杠 (kong), 胡 (win) and pass.
//
// Each checks the open question (PromptState) and the buttons on offer,
// closes it, and hands its answer to the code that carries out every seat's
// answer (PlayTurnAnswer, PlayClaimAnswer), which resumes the turn loop where
// it stopped. A command that does not
// fit the open question, or arrives while an evaluation runs, does nothing
// and returns false. The user's actions make no sound.
#pragma once

#include "game/flow_context.h"

namespace velmora {

// Hand slot 0..13. While asked about North's discard, a click on the own
// tile that starts a run with it picks that chow (t-2 for below, t-1 around,
// t+1 above); when a discard is due, it throws the tile. Every accepted
// click first returns the suggestion line to its idle text.
bool ClickHandTile(FlowContext& flow, int slot);

// The first chow on offer in the order below, around, above.
bool ClaimChow(FlowContext& flow);
// Pung of North's discard (LeftDiscardPrompt) or of the pending discarder's
// (PungPrompt); the user then discards without drawing.
bool ClaimPung(FlowContext& flow);
// Kong of a discard held three times, or after the user's own draw of
// kongCandidate (added to an exposed pung, or four concealed); the user then
// draws a replacement.
bool ClaimKong(FlowContext& flow);
// Win on the own draw, on North's discard or on the pending discarder's.
bool ClaimWin(FlowContext& flow);
// Declines the open offer: after a draw the user discards; on North's
// discard the user draws; on a pung the seat after the discarder moves; on a
// win the other claims of that discard go on without the user's win.
bool PassClaim(FlowContext& flow);

}  // namespace velmora
