// The user's seat as one more player: it answers every question later,
// through the window's prompts. Each question becomes the prompt and the
// buttons the user answers with a click (PromptState, user_commands.h), and
// the chain of the turn stops there; the command then hands the answer to
// the code that carries out every seat's answer. Headless play answers the
// same prompts (headless_play.h).
#pragma once

#include "game/seat_answers.h"

namespace velmora {

// After the draw: a complete hand offers Win and Pass (and no kong then); a
// kong offers only the kind its button stands for (offeredKong) with Pass;
// otherwise the user discards. On a discard: a win is offered with Pass,
// unless the user has just passed on this very win, which is then skipped
// once; the far seat is offered Pung (Kong with three copies) and Pass; the
// next seat the chows, the pung, the kong and the win the discard allows.
// After a chow or pung the user discards. Its buttons leave when its turn
// starts; its wins are called by the click.
SeatAnswerer& UserSeatAnswers();

}  // namespace velmora
