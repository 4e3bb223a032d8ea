#include "game/table_view_listener.h"

#include "game/seats.h"
#include "game/voice_ids.h"

namespace velmora {

void TableViewListener::operator()(const GameEvent& event) {
  const int seat = event.seat;
  const bool engine = IsEngineSeat(seat);
  switch (event.kind) {
    case GameEventKind::Turn: view_.ShowWindMarkers(); break;
    case GameEventKind::Discard:
      if (engine) view_.PlayVoice(TileVoice(seat, event.tile));
      break;
    case GameEventKind::Chow:
      if (engine) view_.PlayVoice(ChowVoice(seat));
      break;
    case GameEventKind::Pung:
      if (engine) view_.PlayVoice(PungVoice(seat));
      break;
    case GameEventKind::OpenKong:
    case GameEventKind::ConcealedKong:
    case GameEventKind::AddedKong:
      if (engine) view_.PlayVoice(KongVoice(seat));
      break;
    case GameEventKind::WinCall:
      if (engine) view_.PlayVoice(WinVoice(seat));
      break;
    default: break;
  }
}

}  // namespace velmora
