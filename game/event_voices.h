// The engine seats' voices, heard from the event stream: a discard names its
// tile, a chow, pung or kong calls the claim. The user's own actions are
// silent. A win's call stays with the turn loop, which sounds it before the
// settlement on some paths and after it on others, while the win's event
// always carries the settlement.
#pragma once

#include "game/events.h"
#include "game/table_view.h"

namespace velmora {

// The voice an event sounds, 0 for none.
int VoiceOfEvent(const GameEvent& event);

// Plays the event's voice on the view (blocking, as PlayVoice does).
void PlayEventVoice(TableView& view, const GameEvent& event);

}  // namespace velmora
