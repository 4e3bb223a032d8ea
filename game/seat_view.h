// What one seat knows of the table, kept up to date from the event stream
// alone.
//
// A seat sees its own concealed tiles, every seat's discard row in order
// (with the tiles taken from it and by whom), every meld and where its tile
// came from, how many tiles each seat holds and how many are left in the
// wall, the dealer, the rules, the scores and the hand number. It never
// sees another seat's concealed tile or the order of the wall: the deal
// event carries all four hands and every draw its tile, and the view keeps
// only its own. A decision made from a SeatView therefore cannot depend on
// anything the seat could not see at the table.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/tiles.h"
#include "game/events.h"
#include "game/game_state.h"
#include "game/rule_settings.h"
#include "game/seat_record.h"
#include "game/seats.h"

namespace velmora {

struct ViewDiscard {
  TileCode tile = kNoTile;
  bool fromDraw = false;    // the tile just drawn, thrown at once
  int8_t claimedBy = -1;    // the seat that took it into a meld, -1 when none
  int16_t order = 0;        // its place among all the hand's discards, from 0
};

enum class ViewMeldKind : uint8_t { Chow, Pung, OpenKong, ConcealedKong, AddedKong };

struct ViewMeld {
  ViewMeldKind kind = ViewMeldKind::Pung;
  MeldRecord tiles{};        // as the game's meld records: pung t t t 0, kong t t t t, chow ascending
  TileCode claimed = kNoTile;  // the discard taken; kNoTile for a concealed kong
  int8_t from = -1;            // the discarder; -1 for a concealed kong
  int8_t discardIndex = -1;    // where the taken tile lay in the discarder's row
};

struct ViewSeat {
  std::array<ViewDiscard, kDiscardRowCapacity> discards{};
  int32_t discardCount = 0;
  std::array<ViewMeld, 4> melds{};
  int32_t meldCount = 0;
  int32_t concealedCount = 0;  // tiles held concealed: public, the table shows their backs
};

class SeatView {
 public:
  explicit SeatView(int seat = kEastSeat);

  // What `seat` sees of a position laid out on the table rather than
  // played to (a test's, the decide command's): its own concealed tiles, the rows as they lie,
  // nothing on them claimed, each discard's place taken round the table
  // (every seat's first, then every seat's second, ...), every meld as it
  // lies, from nobody's row.
  static SeatView OfTable(const GameState& state, int seat);

  // Takes the next event of the stream. An event the view cannot follow (a
  // seat out of range, its own discard of a tile it does not hold, a claim
  // of a tile that is not the last discard, a full row) is refused: false,
  // and the view is left as it was. Table cues change nothing but the seat
  // to move.
  bool Apply(const GameEvent& event);

  int seat() const { return seat_; }
  const RuleSettings& rules() const { return rules_; }
  int32_t handNumber() const { return handNumber_; }
  int32_t dealer() const { return dealer_; }
  // The match totals before this hand, after EndHand those after it.
  const SeatScores& scores() const { return scores_; }
  // The seat whose turn it is (the last to draw, discard or claim).
  int32_t currentSeat() const { return currentSeat_; }
  bool handOver() const { return handOver_; }
  int32_t wallLeft() const { return wallLeft_; }

  // The own concealed tiles by kind (slot 0 unused), and the tile just
  // drawn, kNoTile when the seat holds none apart.
  const TileCounts& ownTiles() const { return own_; }
  TileCode ownDrawn() const { return ownDrawn_; }
  // The own hand in the engine's form: the concealed counts with the meld
  // word of the own melds in slot 0.
  TileCounts OwnCounts() const;

  const ViewSeat& Seat(int s) const { return seats_[s]; }
  // Discards so far in this hand, every row together.
  int32_t discardsInHand() const { return discardsInHand_; }

  // Copies of each kind the seat can see: its own concealed tiles, every
  // tile on a row (a taken one counted once, in its meld) and every meld.
  TileCounts Visible() const;
  // Copies of each kind the seat cannot see: the rules' wall less Visible.
  TileCounts Unseen() const;

  // Everything the view holds, in a fixed layout: two views are the same
  // exactly when their bytes are.
  std::vector<uint8_t> Bytes() const;

 private:
  // Writes and reads the view as text (game/seat_view_text.h).
  friend struct SeatViewCodec;

  bool StartHand(const GameEvent& event);
  bool Discard(const GameEvent& event);
  bool Claim(const GameEvent& event);
  bool OwnKong(const GameEvent& event);
  bool TakeOwn(TileCode tile, int copies);

  int32_t seat_;
  RuleSettings rules_{};
  int32_t handNumber_ = 0;
  int32_t dealer_ = kEastSeat;
  SeatScores scores_{};
  int32_t currentSeat_ = kEastSeat;
  bool handOver_ = true;
  int32_t wallLeft_ = 0;
  int32_t discardsInHand_ = 0;
  TileCounts own_{};
  TileCode ownDrawn_ = kNoTile;
  std::array<ViewSeat, kSeatCount> seats_{};
};

}  // namespace velmora
