/*
 * Turns the open prompt and its lit buttons into worded entries and shows them as a bar of push
 * buttons. OfferedTile finds the tile in question from the prompt, ClaimOfferEntries pairs each
 * label with the control id its button stands for, and ClaimOfferBar::Show rebuilds the bar from
 * such entries. A click changes no game state here: it only emits chosen with the entry, and the
 * receiver acts on it.
 */
#include "game_window/claim_offer.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <algorithm>
#include <QPushButton>

#include "game/claim_resolution.h"
#include "game/flow_context.h"
#include "game_window/control_ids.h"
#include "game_window/tile_name_text.h"
#include "game_window/window_fonts.h"

namespace velmora::zandor {

TileCode OfferedTile(const GameState& state) {
  switch (state.promptState) {
    case PromptState::LeftDiscardPrompt: return LastDiscard(state, kNorthSeat);
    case PromptState::PungPrompt:
    case PromptState::DiscardWinPrompt:
      // The range check guards the seat index when no discarder is pending.
      return state.pendingDiscarder >= 0 && state.pendingDiscarder < kSeatCount
                 ? LastDiscard(state, state.pendingDiscarder)
                 : kNoTile;
    case PromptState::OwnDrawPrompt:
      // A kong offer names the kong tile, which need not be the one just drawn; otherwise slot 13
      // holds the drawn tile.
      return state.kongCandidate != kNoTile ? state.kongCandidate : state.seats[kUserSeat].hand[13];
    default: return kNoTile;
  }
}

// Takes the first character of each name and the rest of the last one: 五条, 六条, 四条 sort and join to
// "四五六条".
QString RunName(const MeldRecord& run) {
  std::array<TileCode, 3> tiles = {run[0], run[1], run[2]};
  std::sort(tiles.begin(), tiles.end());
  QString text;
  for (TileCode tile : tiles) text += TileNameText(tile).left(1);
  return text + TileNameText(tiles[2]).mid(1);
}

std::vector<ClaimOfferEntry> ClaimOfferEntries(const GameState& state, ClaimButtonSet buttons) {
  std::vector<ClaimOfferEntry> entries;
  const TileCode tile = OfferedTile(state);
  if (buttons == 0 || tile == kNoTile) return entries;
  const QString name = TileNameText(tile);
  // One chow button becomes up to three entries with the same id, told apart by the option bit.
  if ((buttons & kChowButton) && state.promptState == PromptState::LeftDiscardPrompt)
    for (int32_t bit : {kChowBelow, kChowAround, kChowAbove})
      if (state.chowOptions & bit)
        entries.push_back({QCoreApplication::translate("ClaimOfferBar", "吃 %1")
                               .arg(RunName(ChowShapeOf(bit, tile).meld)),
                           kChowButtonId, bit});
  if (buttons & kPungButton)
    entries.push_back(
        {QCoreApplication::translate("ClaimOfferBar", "碰 %1").arg(name), kPungButtonId});
  if (buttons & kKongButton)
    entries.push_back(
        {QCoreApplication::translate("ClaimOfferBar", "杠 %1").arg(name), kKongButtonId});
  if (buttons & kWinButton) {
    const bool selfDraw = state.promptState == PromptState::OwnDrawPrompt;
    entries.push_back({(selfDraw ? QCoreApplication::translate("ClaimOfferBar", "自摸 %1")
                                 : QCoreApplication::translate("ClaimOfferBar", "胡 %1"))
                           .arg(name),
                       kWinButtonId});
  }
  if (buttons & kPassButton)
    entries.push_back({QCoreApplication::translate("ClaimOfferBar", "过"), kPassButtonId});
  return entries;
}

ClaimOfferBar::ClaimOfferBar(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
  setObjectName(QStringLiteral("claimOfferBar"));
  grid_->setContentsMargins(4, 2, 4, 2);
  grid_->setSpacing(4);
  // A dark strip of its own, so that it reads over tiles and cloth alike.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QStringLiteral(
      "#claimOfferBar { background: rgba(20, 40, 30, 215); border-radius: 6px; }"
      "QPushButton { color: #ffe9a8; background: #6b3a12; border: 1px solid #e0b050;"
      " border-radius: 4px; padding: 1px 6px; }"
      "QPushButton:hover { background: #8a4d1a; }"));
  hide();
}

void ClaimOfferBar::Show(const std::vector<ClaimOfferEntry>& entries, int rightEdge, int bottom,
                         int leftEdge) {
  // takeAt gives up the item but leaves its widget alive, so both are deleted; otherwise old
  // buttons would stay as children and show up in Texts().
  while (QLayoutItem* item = grid_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  if (entries.empty()) {
    hide();
    return;
  }
  std::vector<QPushButton*> buttons;
  int rowWidth = grid_->contentsMargins().left() + grid_->contentsMargins().right();
  for (const ClaimOfferEntry& entry : entries) {
    auto* button = new QPushButton(entry.text, this);
    button->setFont(SmallLabelFont());
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);  // the table's keys stay with the table
    // The entry is captured by value because the caller's vector may be gone by the time of the
    // click.
    connect(button, &QPushButton::clicked, this, [this, entry] { Q_EMIT chosen(entry); });
    buttons.push_back(button);
    rowWidth += button->sizeHint().width() + (buttons.size() > 1 ? grid_->spacing() : 0);
  }
  // Two rows, the first one entry longer when they are odd, once one row
  // would reach past the left edge.
  const int count = static_cast<int>(buttons.size());
  // With right edge 600, row width 450 and left edge 200, 150 < 200 wraps the row: five entries go
  // 3 and 2.
  const int perRow = rightEdge - rowWidth < leftEdge && count > 1 ? (count + 1) / 2 : count;
  for (int i = 0; i < count; ++i) grid_->addWidget(buttons[i], i / perRow, i % perRow);
  adjustSize();
  // Needs the size from adjustSize, as the bar is anchored by its bottom right corner.
  move(rightEdge - width(), bottom - height());
  show();
  raise();
}

QStringList ClaimOfferBar::Texts() const {
  QStringList texts;
  if (!isVisible()) return texts;
  for (const QPushButton* button : findChildren<QPushButton*>()) texts << button->text();
  return texts;
}

}  // namespace velmora::zandor
