// What a claim prompt offers, named: the offered tile and each way to take
// it ("吃 四五六条" for every chow on offer, "碰 六条", "杠 六条", "胡 六条"
// or "自摸", "过"), read from the open question in the GameState. The bar
// above the claim buttons shows these entries; each entry is a button too.
#pragma once

#include <QWidget>
#include <vector>

#include "game/game_state.h"
#include "game/table_view.h"

class QGridLayout;

namespace velmora::zandor {

struct ClaimOfferEntry {
  QString text;
  int buttonId = 0;  // the claim button it stands for
  int chowBit = 0;   // for a chow: which one (kChowBelow, kChowAround, kChowAbove)
};

// The tile the open question is about: North's or the pending discarder's
// last discard, the kong candidate or the fresh tile after the user's draw;
// kNoTile when no question is open.
TileCode OfferedTile(const GameState& state);

// "四五六条": the three tiles of a run, one rank each and the suit once.
QString RunName(const MeldRecord& run);

// The entries for the buttons on offer, in button order (吃 碰 杠 胡 过).
std::vector<ClaimOfferEntry> ClaimOfferEntries(const GameState& state, ClaimButtonSet buttons);

// The row of entries; hidden while nothing is offered.
class ClaimOfferBar : public QWidget {
  Q_OBJECT

 public:
  explicit ClaimOfferBar(QWidget* parent);

  // Shows `entries` right-aligned to `rightEdge`, its bottom at `bottom`
  // (window pixels), in one row, or in two when one row would reach left
  // of `leftEdge` (English names of several chows); hides the bar when
  // there are none.
  void Show(const std::vector<ClaimOfferEntry>& entries, int rightEdge, int bottom, int leftEdge = 0);
  // The entries' texts as shown, for tests and screen readers.
  QStringList Texts() const;

 Q_SIGNALS:
  void chosen(const ClaimOfferEntry& entry);

 private:
  QGridLayout* grid_;
};

}  // namespace velmora::zandor
