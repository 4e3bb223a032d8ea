/*
 * Turns a SeatView into one line of text, a prefix and comma-separated integers, and back. Write
 * and Read walk the fields in the same order, so a change to one needs the same change in the
 * other. Read takes each figure through Reader, which checks its range, and then tests the
 * finished view as a whole: counts, discard order, melds against rows, and copies against the
 * wall. The caller's view is replaced only when all of that holds.
 */
#include "game/seat_view_text.h"

#include <charconv>
#include <limits>
#include <set>
#include <vector>

#include "game/rule_word.h"
#include "game/wall_dealing.h"

namespace velmora {

namespace {

// The integers of the word, read one at a time with their bounds.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // The next integer, which must lie in [low, high]; `what` names it in the error.
  bool Next(int64_t low, int64_t high, const char* what, int64_t& value) {
    // Once one figure has failed, no further one is read, so the first error is the one reported.
    if (!error_.empty()) return false;
    // Past the end means the last figure has been consumed. A position equal to the size is still
    // a field, an empty one: in "3," the second field fails as not a whole number.
    if (position_ > text_.size()) return Fail(std::string("it ends before ") + what);
    size_t end = text_.find(',', position_);
    if (end == std::string_view::npos) end = text_.size();
    const std::string_view field = text_.substr(position_, end - position_);
    const auto [at, code] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The parse has to use the whole field: "12x" stops at the x and is refused, as are a blank, a
    // leading plus and a number too large for 64 bits.
    if (field.empty() || code != std::errc() || at != field.data() + field.size())
      return Fail(std::string("figure ") + std::to_string(index_ + 1) + " (" + what + ") is not a whole number");
    if (value < low || value > high)
      return Fail(std::string(what) + " " + std::to_string(value) + " is out of range (" + std::to_string(low) + ".." +
                  std::to_string(high) + ")");
    // After the last field this is one beyond the size, which is what AtEnd looks for.
    position_ = end + 1;
    ++index_;
    return true;
  }
  bool AtEnd() const { return position_ > text_.size(); }
  bool Fail(std::string error) {
    if (error_.empty()) error_ = std::move(error);
    return false;
  }
  const std::string& error() const { return error_; }

 private:
  std::string_view text_;
  size_t position_ = 0;
  int index_ = 0;
  std::string error_;
};

}  // namespace

// SeatView names this struct as a friend, which lets it read and fill the private fields directly.
struct SeatViewCodec {
  static std::string Write(const SeatView& v) {
    std::string out(kSeatViewTextPrefix);
    bool first = true;
    const auto put = [&](int64_t value) {
      if (!first) out += ',';
      first = false;
      out += std::to_string(value);
    };
    // discardsInHand_ is not written, since Read gets it back by counting the rows.
    put(v.seat_), put(PackRuleWord(v.rules_)), put(v.handNumber_), put(v.dealer_), put(v.currentSeat_);
    put(v.handOver_), put(v.wallLeft_), put(v.ownDrawn_);
    for (int32_t score : v.scores_) put(score);
    for (TileCode k = 1; k <= kKindCount; ++k) put(v.own_[k]);
    for (const ViewSeat& seat : v.seats_) {
      put(seat.concealedCount), put(seat.discardCount), put(seat.meldCount);
      for (int i = 0; i < seat.discardCount; ++i) {
        const ViewDiscard& d = seat.discards[i];
        put(d.tile), put(d.fromDraw), put(d.claimedBy), put(d.order);
      }
      for (int i = 0; i < seat.meldCount; ++i) {
        const ViewMeld& m = seat.melds[i];
        put(static_cast<int>(m.kind)), put(m.claimed), put(m.from), put(m.discardIndex);
        for (TileCode tile : m.tiles) put(tile);
      }
    }
    return out;
  }

  static bool Read(std::string_view text, SeatView& out, std::string& error) {
    if (text.substr(0, kSeatViewTextPrefix.size()) != kSeatViewTextPrefix) {
      error = "a seat view starts with " + std::string(kSeatViewTextPrefix);
      return false;
    }
    Reader r(text.substr(kSeatViewTextPrefix.size()));
    // Filled apart from the caller's view, so a failure at any figure leaves that one unchanged.
    SeatView v;
    int64_t x = 0;
    constexpr int64_t kScoreLimit = 1'000'000'000;
    // Passes the reader's message to the caller on failure and hands the result through, so each
    // check can return in one statement.
    const auto done = [&](bool ok) {
      if (!ok) error = r.error();
      return ok;
    };
    if (!r.Next(0, kSeatCount - 1, "the seat", x)) return done(false);
    v.seat_ = static_cast<int32_t>(x);
    if (!r.Next(0, std::numeric_limits<int32_t>::max(), "the rule word", x)) return done(false);
    // Unpacking and packing again must give the same number; a word carrying anything the rules do
    // not keep comes back different and is refused.
    if (PackRuleWord(UnpackRuleWord(static_cast<RuleWord>(x))) != x) return done(r.Fail("the rule word is not one of any rules"));
    v.rules_ = UnpackRuleWord(static_cast<RuleWord>(x));
    // The rules are read early because their wall sets the upper bounds for the tiles left and for
    // each own count.
    const TileCounts wall = WallKindCounts(v.rules_);
    int wallTiles = 0;
    for (TileCode k = 1; k <= kKindCount; ++k) wallTiles += wall[k];
    if (!r.Next(0, 1000, "the hand number", x)) return done(false);
    v.handNumber_ = static_cast<int32_t>(x);
    if (!r.Next(0, kSeatCount - 1, "the dealer", x)) return done(false);
    v.dealer_ = static_cast<int32_t>(x);
    if (!r.Next(0, kSeatCount - 1, "the seat to move", x)) return done(false);
    v.currentSeat_ = static_cast<int32_t>(x);
    if (!r.Next(0, 1, "hand over", x)) return done(false);
    v.handOver_ = x != 0;
    if (!r.Next(0, wallTiles, "the tiles left", x)) return done(false);
    v.wallLeft_ = static_cast<int32_t>(x);
    if (!r.Next(0, kKindCount, "the drawn tile", x)) return done(false);
    v.ownDrawn_ = static_cast<TileCode>(x);
    for (int32_t& score : v.scores_) {
      if (!r.Next(-kScoreLimit, kScoreLimit, "a score", x)) return done(false);
      score = static_cast<int32_t>(x);
    }
    int ownTiles = 0;
    for (TileCode k = 1; k <= kKindCount; ++k) {
      if (!r.Next(0, wall[k], "an own count", x)) return done(false);
      v.own_[k] = static_cast<int32_t>(x);
      ownTiles += static_cast<int>(x);
    }
    // Has to wait for the own counts, which follow the drawn tile in the text.
    if (v.ownDrawn_ != kNoTile && v.own_[v.ownDrawn_] == 0) return done(r.Fail("the drawn tile is not in the hand"));

    std::set<int64_t> orders;
    int discards = 0;
    for (int s = 0; s < kSeatCount; ++s) {
      ViewSeat& seat = v.seats_[s];
      if (!r.Next(0, 14, "a concealed count", x)) return done(false);
      seat.concealedCount = static_cast<int32_t>(x);
      // The bound is the row array's size, so the loop below cannot write past it; the limit of
      // four melds does the same for melds.
      if (!r.Next(0, kDiscardRowCapacity, "a discard count", x)) return done(false);
      seat.discardCount = static_cast<int32_t>(x);
      if (!r.Next(0, 4, "a meld count", x)) return done(false);
      seat.meldCount = static_cast<int32_t>(x);
      // Each meld stands for three tiles, kongs too, as a kong's fourth tile is made up by a
      // further draw. One meld with eleven concealed gives 14 and passes; with twelve it gives 15
      // and fails.
      if (seat.concealedCount + 3 * seat.meldCount > 14)
        return done(r.Fail("seat " + std::to_string(s) + " holds more than fourteen tiles"));
      for (int i = 0; i < seat.discardCount; ++i) {
        ViewDiscard& d = seat.discards[i];
        if (!r.Next(1, kKindCount, "a discard", x)) return done(false);
        d.tile = static_cast<TileCode>(x);
        if (!r.Next(0, 1, "thrown from the draw", x)) return done(false);
        d.fromDraw = x != 0;
        if (!r.Next(-1, kSeatCount - 1, "a claimant", x)) return done(false);
        if (x == s) return done(r.Fail("a seat claims its own discard"));
        d.claimedBy = static_cast<int8_t>(x);
        if (!r.Next(0, kSeatCount * kDiscardRowCapacity - 1, "a discard's place", x)) return done(false);
        if (!orders.insert(x).second) return done(r.Fail("two discards share a place"));
        d.order = static_cast<int16_t>(x);
        ++discards;
      }
      for (int i = 0; i < seat.meldCount; ++i) {
        ViewMeld& m = seat.melds[i];
        // AddedKong must remain the last enumerator for this range to cover exactly the valid
        // kinds.
        if (!r.Next(0, static_cast<int>(ViewMeldKind::AddedKong), "a meld kind", x)) return done(false);
        m.kind = static_cast<ViewMeldKind>(x);
        if (!r.Next(0, kKindCount, "a claimed tile", x)) return done(false);
        m.claimed = static_cast<TileCode>(x);
        if (!r.Next(-1, kSeatCount - 1, "a discarder", x)) return done(false);
        m.from = static_cast<int8_t>(x);
        if (!r.Next(-1, kDiscardRowCapacity - 1, "a row place", x)) return done(false);
        m.discardIndex = static_cast<int8_t>(x);
        for (TileCode& tile : m.tiles) {
          if (!r.Next(0, kKindCount, "a meld tile", x)) return done(false);
          tile = static_cast<TileCode>(x);
        }
      }
    }
    if (!r.AtEnd()) return done(r.Fail("figures follow the last seat"));
    // The seat's tiles are stated twice, by kind and as its public count, and the two must agree.
    if (ownTiles != v.seats_[v.seat_].concealedCount)
      return done(r.Fail("the own tiles are not the seat's concealed count"));
    // Distinct places from 0 upwards whose largest is one less than their number leave no gap.
    // Places 0, 1 and 3 are three discards with a largest of 3 instead of 2, so they are refused.
    if (discards != static_cast<int>(orders.size()) || (!orders.empty() && *orders.rbegin() != discards - 1))
      return done(r.Fail("the discards' places do not run 0.." + std::to_string(discards - 1)));
    v.discardsInHand_ = discards;
    // Runs after all seats are read, because a meld may point into the row of a seat that comes
    // later in the text.
    for (int s = 0; s < kSeatCount; ++s)
      for (int i = 0; i < v.seats_[s].meldCount; ++i)
        if (std::string fault = MeldFault(v, s, v.seats_[s].melds[i]); !fault.empty())
          return done(r.Fail("seat " + std::to_string(s) + ": " + fault));
    // Every tile taken from a row lies in a meld, and only there.
    int taken = 0, claimedMelds = 0;
    // MeldFault goes from each meld to its row; this goes the other way. One discard marked taken
    // with no claimed meld gives 1 against 0 and is refused.
    for (const ViewSeat& seat : v.seats_) {
      for (int i = 0; i < seat.discardCount; ++i) taken += seat.discards[i].claimedBy >= 0;
      for (int i = 0; i < seat.meldCount; ++i) claimedMelds += seat.melds[i].kind != ViewMeldKind::ConcealedKong;
    }
    if (taken != claimedMelds) return done(r.Fail("a discard marked taken is in no meld"));
    // Adds up hand, rows and melds, which the separate bounds cannot do: two in hand and a pung of
    // the same kind make five, too many where the wall has four.
    const TileCounts seen = v.Visible();
    for (TileCode k = 1; k <= kKindCount; ++k)
      if (seen[k] > wall[k]) return done(r.Fail("more copies of tile " + std::to_string(k) + " than the wall holds"));
    out = v;
    return true;
  }

  // What is wrong with a meld of `seat`, empty when nothing.
  static std::string MeldFault(const SeatView& v, int seat, const ViewMeld& m) {
    const MeldRecord& t = m.tiles;
    // Comes first because four empty slots are all equal and would otherwise pass the kong test
    // below.
    if (!IsTileKind(t[0])) return "a meld without tiles";
    switch (m.kind) {
      case ViewMeldKind::Chow:
        if (!IsChowRun(t)) return "a chow that is not a run";
        break;
      case ViewMeldKind::Pung:
        if (ExposedPungKind(t) == kNoTile) return "a pung of unlike tiles";
        break;
      // Open, concealed and added kongs are stored alike, as four equal tiles.
      default:
        if (t[1] != t[0] || t[2] != t[0] || t[3] != t[0]) return "a kong of unlike tiles";
    }
    if (m.kind == ViewMeldKind::ConcealedKong) {
      if (m.claimed != kNoTile || m.from != -1 || m.discardIndex != -1) return "a concealed kong taken from a row";
      return {};
    }
    // This and the row-length test below must precede the lookups, since from and discardIndex may
    // both be -1 in the text.
    if (!IsSeat(m.from) || m.from == seat || m.discardIndex < 0) return "a claimed meld without its discarder";
    const ViewSeat& giver = v.seats_[m.from];
    if (m.discardIndex >= giver.discardCount) return "a meld's tile beyond its discarder's row";
    const ViewDiscard& taken = giver.discards[m.discardIndex];
    // The link must hold from both ends: the meld names the discard, and the discard names this
    // seat as its claimant.
    if (taken.tile != m.claimed || taken.claimedBy != seat) return "a meld's tile that is not the one taken from the row";
    if (m.claimed != t[0] && m.claimed != t[1] && m.claimed != t[2]) return "a meld without the tile it took";
    return {};
  }
};

std::string SeatViewText(const SeatView& view) { return SeatViewCodec::Write(view); }

// On failure only error is set and view keeps its value; on success error is left as it was.
bool ParseSeatViewText(std::string_view text, SeatView& view, std::string& error) {
  return SeatViewCodec::Read(text, view, error);
}

// Compares kind by kind from 1, so whatever slot 0 of hand contains has no effect. Equal counts
// pass; a single kind with one copy too many fails.
bool OwnTilesWithin(const SeatView& view, const TileCounts& hand) {
  for (TileCode k = 1; k <= kKindCount; ++k)
    if (view.ownTiles()[k] > hand[k]) return false;
  return true;
}

}  // namespace velmora
