/*
 * Builds the texts for a won or drawn hand and shows them on a panel laid over the table.
 * ShowResult takes the state and the ending event, fills the labels through the free text
 * functions and keeps the winner's tiles in hand_, which paintEvent draws later. The flag win_ and
 * the standings text decide the panel's height, so Place runs after either changes. SetStandings
 * has to follow ShowResult, which clears the standings.
 */
#include "game_window/result_panel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "game/flow_context.h"
#include "game/hand_outcome.h"
#include "game_window/control_ids.h"
#include "game_window/dialog_units.h"
#include "game_window/tile_name_text.h"
#include "game_window/window_fonts.h"

namespace velmora::zandor {

namespace {

// A seat outside the table gives an empty string rather than reading past the names.
QString SeatName(int seat) {
  static const char* const kNames[] = {
      QT_TRANSLATE_NOOP("ResultPanel", "东家"), QT_TRANSLATE_NOOP("ResultPanel", "南家"),
      QT_TRANSLATE_NOOP("ResultPanel", "西家"), QT_TRANSLATE_NOOP("ResultPanel", "北家")};
  return seat >= 0 && seat < kSeatCount ? QCoreApplication::translate("ResultPanel", kNames[seat])
                                        : QString();
}

// In window dialog units: the panel around the centre square (314, 134,
// 103 x 103), clear of every hand and meld; the lines above the square, the
// winner's tiles below it, the standings under those after a match.
constexpr int kLeft = 222, kTop = 62, kWidth = 288;
// Both edges are in window coordinates; positions inside the panel are these less kTop.
constexpr int kSquareTop = 134, kSquareBottom = 238;
constexpr int kHandHeight = 44;
constexpr int kStandingsHeight = 52;

const QColor kPanelColour(16, 36, 60);
const QColor kLineColour(230, 230, 200);
const QColor kWinningTileColour(235, 40, 40);

}  // namespace

// A self-draw may be given in two ways, as the winner's own seat or as kSelfDraw; both must be
// tested before the discarder is used as a seat.
QString HowWonText(int winner, int discarder, TileCode tile) {
  if (discarder == winner || discarder == kSelfDraw)
    return QCoreApplication::translate("ResultPanel", "自摸 %1").arg(TileNameText(tile));
  return QCoreApplication::translate("ResultPanel", "%1点炮 %2")
      .arg(SeatName(discarder), TileNameText(tile));
}

// The reasons are read from `parts`, while the dealer's line is worked out from the rules and the
// seats. A full flush of pungs lists ×8 and ×2; a hand with neither a flush nor all pungs falls
// back to 平胡, so the text after the colon is never empty.
QString MultiplierText(const MultiplierParts& parts, const GameState& state, int winner, int discarder) {
  QStringList reasons;
  if (parts.flush == 8) reasons << QCoreApplication::translate("ResultPanel", "清一色 ×8");
  if (parts.flush == 4) reasons << QCoreApplication::translate("ResultPanel", "混一色 ×4");
  if (parts.allPungs) reasons << QCoreApplication::translate("ResultPanel", "碰碰胡 ×2");
  if (reasons.isEmpty()) reasons << QCoreApplication::translate("ResultPanel", "平胡");
  QString text = QCoreApplication::translate("ResultPanel", "倍数 ×%1：%2")
                     .arg(parts.total())
                     .arg(reasons.join(QCoreApplication::translate("ResultPanel", "，")));
  // Who pays double depends on the win. After a self-draw by the dealer all three others do, after
  // one by another seat only the dealer does. A win on a discard is doubled when the dealer won or
  // discarded, and between two other seats no line is added.
  if (state.rules.DealerDoubleRule == 1) {
    const bool selfDraw = discarder == winner || discarder == kSelfDraw;
    const int dealer = state.dealer;
    if (selfDraw && winner == dealer)
      text += QCoreApplication::translate("ResultPanel", "\n庄家自摸，三家各付双倍");
    else if (selfDraw)
      text +=
          QCoreApplication::translate("ResultPanel", "\n%1（庄家）付双倍").arg(SeatName(dealer));
    else if (winner == dealer || discarder == dealer)
      text += QCoreApplication::translate("ResultPanel", "\n庄家加倍 ×2");
  }
  return text;
}

// Names the first seat, in seat order, whose discard row is full. The wall itself is not looked
// at: its running out is what remains when no row is full.
QString DrawReasonText(const GameState& state) {
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (state.seats[seat].discardCount >= kFullDiscardRow)
      return QCoreApplication::translate("ResultPanel", "%1的弃牌已满%2张，无人和牌")
          .arg(SeatName(seat))
          .arg(kFullDiscardRow);
  return QCoreApplication::translate("ResultPanel", "牌墙已摸完，无人和牌");
}

WinningHand WinningHandOf(const GameState& state, const GameEvent& win) {
  WinningHand hand;
  const SeatRecord& record = state.seats[win.seat];
  const bool selfDraw = win.target == win.seat;
  for (int i = 0; i < kHandSlots - 1; ++i)
    if (record.hand[i] != kNoTile) hand.concealed.push_back(record.hand[i]);
  // Slot 13 holds the freshly drawn tile. After a self-draw that is the winning tile, kept apart
  // in winningTile, and adding it here would show it twice.
  if (!selfDraw && record.hand[13] != kNoTile) hand.concealed.push_back(record.hand[13]);
  hand.winningTile = win.tile;
  for (int m = 0; m < record.meldCount && m < 4; ++m) {
    std::vector<TileCode> meld;
    for (TileCode tile : record.melds[m])
      if (tile != kNoTile) meld.push_back(tile);
    // Sorted so that a chow reads in sequence whatever order its tiles were stored in.
    std::sort(meld.begin(), meld.end());
    hand.melds.push_back(meld);
  }
  return hand;
}

// The labels are children of the panel, so Qt deletes them with it. The panel starts hidden and
// appears with the first ShowResult.
ResultPanel::ResultPanel(QWidget* parent, TilePicture picture)
    : QWidget(parent),
      picture_(std::move(picture)),
      how_(new QLabel(this)),
      reasons_(new QLabel(this)),
      standings_(new QLabel(this)) {
  setObjectName(QStringLiteral("resultPanel"));
  setToolTip(QCoreApplication::translate("ResultPanel", "单击收起，查看牌桌"));
  for (QLabel* label : {how_, reasons_, standings_}) {
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kLineColour);
    label->setPalette(palette);
    label->setFont(SmallLabelFont());
  }
  QFont large = SmallLabelFont();
  // This needs SmallLabelFont to be sized in pixels, because Qt reports -1 as the pixel size of a
  // font set in points.
  large.setPixelSize(large.pixelSize() * 3 / 2);
  large.setBold(true);
  how_->setFont(large);
  hide();
}

// Any event other than a win is shown as a draw. The state must still be that of the finished
// hand, since the tiles, the dealer and the discard rows are read from it.
void ResultPanel::ShowResult(const GameState& state, const GameEvent& event) {
  win_ = event.kind == GameEventKind::Win;
  if (win_) {
    hand_ = WinningHandOf(state, event);
    how_->setText(HowWonText(event.seat, event.target, event.tile));
    // A claimed discard is not among the winner's tiles, so it is passed along for scoring; a
    // self-drawn tile is already in the hand, hence kNoTile.
    const TileCode taken = event.target == event.seat ? kNoTile : event.tile;
    reasons_->setText(MultiplierText(HandMultiplierParts(state, event.seat, taken), state, event.seat, event.target));
  } else {
    hand_ = {};
    how_->setText(QCoreApplication::translate("ResultPanel", "流局"));
    reasons_->setText(DrawReasonText(state));
  }
  // Standings from an earlier match must go before Place measures the panel, or it would keep room
  // for them.
  standings_->clear();
  Place();
  show();
}

void ResultPanel::mousePressEvent(QMouseEvent*) {
  // The table under it: the centre square keeps the result's title and
  // scores, as it always showed them.
  hide();
}

// Resizes the panel but does not show it: once folded away by a click, it stays hidden.
void ResultPanel::SetStandings(const QString& text) {
  standings_->setText(text);
  Place();
}

QString ResultPanel::HowText() const { return how_->text(); }
QString ResultPanel::ReasonText() const { return reasons_->text(); }
QString ResultPanel::StandingsText() const { return standings_->text(); }

// The panel grows downwards from a fixed top. In dialog units a draw ends at 238 + 4 = 242, a win
// at 238 + 44 + 4 = 286, and a win with standings at 238 + 44 + 52 = 334.
void ResultPanel::Place() {
  const int bottom = kSquareBottom + (win_ ? kHandHeight : 0) + (standings_->text().isEmpty() ? 4 : kStandingsHeight);
  setGeometry(DialogRect(kLeft, kTop, kWidth, bottom - kTop));
  const int inner = DialogUnitsToPixels(kWidth) - 16;
  how_->setGeometry(8, DialogUnitsToPixels(4), inner, DialogUnitsToPixels(24));
  reasons_->setGeometry(8, DialogUnitsToPixels(28), inner, DialogUnitsToPixels(kSquareTop - kTop - 30));
  standings_->setGeometry(8, DialogUnitsToPixels(kSquareBottom + (win_ ? kHandHeight : 0) - kTop), inner,
                          DialogUnitsToPixels(kStandingsHeight - 4));
  standings_->setVisible(!standings_->text().isEmpty());
  // Two results in a row can give the same geometry, which alone would cause no repaint, so the
  // new tiles need this call.
  update();
}

void ResultPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(200, 180, 90), 2));
  painter.setBrush(kPanelColour);
  painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
  if (!win_) return;

  // The winner's tiles, scaled to fit one row: concealed, the winning tile
  // framed in red, then each meld, with a gap between groups.
  std::vector<std::vector<TileCode>> groups;
  // Pushed even when empty, because the loop below knows the winning tile by its group index, 1.
  groups.push_back(hand_.concealed);
  groups.push_back({hand_.winningTile});
  for (const auto& meld : hand_.melds) groups.push_back(meld);
  int tiles = 0;
  for (const auto& group : groups) tiles += static_cast<int>(group.size());
  const int gap = 8;
  const int available = width() - 24 - gap * static_cast<int>(groups.size() - 1);
  // The gaps are taken off before the width is shared out. On a panel 448 pixels wide, 13
  // concealed tiles and the winning one leave 448 - 24 - 8 = 416 pixels, so each tile is 29 wide
  // and 38 high.
  const int tileWidth = std::min(36, available / std::max(tiles, 1));
  const int tileHeight = tileWidth * 53 / 40;
  const int rowWidth = tileWidth * tiles + gap * static_cast<int>(groups.size() - 1);
  int x = (width() - rowWidth) / 2;
  const int y = DialogUnitsToPixels(kSquareBottom - kTop) + (DialogUnitsToPixels(kHandHeight) - tileHeight) / 2;
  for (size_t g = 0; g < groups.size(); ++g) {
    for (TileCode tile : groups[g]) {
      const QRect place(x, y, tileWidth, tileHeight);
      painter.drawPixmap(place, picture_(tile));
      if (g == 1) {
        painter.setPen(QPen(kWinningTileColour, 3));
        painter.setBrush(Qt::NoBrush);
        // Moved out by half the pen's width, so the frame surrounds the tile without covering it;
        // the gap after the group keeps the next tile off it.
        painter.drawRoundedRect(QRectF(place).adjusted(-1.5, -1.5, 1.5, 1.5), 3, 3);
      }
      x += tileWidth;
    }
    x += gap;
  }
}

}  // namespace velmora::zandor
