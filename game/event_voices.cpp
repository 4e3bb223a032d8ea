/*
 * Maps a table event to a voice number and plays it. Zero stands for silence, so one test before
 * playing covers unvoiced seats and unvoiced kinds alike.
 */
#include "game/event_voices.h"

#include "game/seats.h"
#include "game/voice_ids.h"

namespace velmora {

int VoiceOfEvent(const GameEvent& event) {
  if (!IsEngineSeat(event.seat)) return 0;
  switch (event.kind) {
    case GameEventKind::Discard: return TileVoice(event.seat, event.tile);
    case GameEventKind::Chow: return ChowVoice(event.seat);
    case GameEventKind::Pung: return PungVoice(event.seat);
    case GameEventKind::OpenKong:
    case GameEventKind::ConcealedKong:
    case GameEventKind::AddedKong: return KongVoice(event.seat);
    default: return 0;
  }
}

void PlayEventVoice(TableView& view, const GameEvent& event) {
  if (const int voice = VoiceOfEvent(event)) view.PlayVoice(voice);
}

}  // namespace velmora
