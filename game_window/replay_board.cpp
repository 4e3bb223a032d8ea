#include "game_window/replay_board.h"

#include <QCoreApplication>
#include <QPainter>

namespace velmora::zandor {

namespace {

// Hand tiles at full height, discards smaller, so that a seat's two rows fit
// beside each other on one band of the board.
constexpr int kHandTileHeight = 40;
constexpr int kDiscardTileHeight = 30;
constexpr int kSeatBand = 2 * kHandTileHeight + 20;
constexpr int kLeftMargin = 60;
const char* const kSeatNames[kSeatCount] = {
    QT_TRANSLATE_NOOP("ReplayBoard", "东 (你)"), QT_TRANSLATE_NOOP("ReplayBoard", "南"),
    QT_TRANSLATE_NOOP("ReplayBoard", "西"), QT_TRANSLATE_NOOP("ReplayBoard", "北")};

}  // namespace

ReplayBoard::ReplayBoard(std::function<const QPixmap&(TileCode)> face, QWidget* parent)
    : QWidget(parent), face_(std::move(face)) {
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0, 96, 48));
  setPalette(palette);
  // Never narrower than a full hand with four melds (kongs included) beside
  // it: the dialog's first size is capped by the screen, and a clipped hand
  // would hide the very tiles the review speaks of.
  setMinimumWidth(kLeftMargin + 19 * 30 + 20);
}

void ReplayBoard::Show(const GameState& state, int highlightSeat, const QString& caption) {
  state_ = state;
  highlightSeat_ = highlightSeat;
  caption_ = caption;
  update();
}

QSize ReplayBoard::sizeHint() const { return {kLeftMargin + 24 * 30 + 20, 30 + kSeatCount * kSeatBand}; }

void ReplayBoard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setPen(QColor(230, 230, 200));
  painter.drawText(QRect(8, 4, width() - 16, 22), Qt::AlignLeft | Qt::AlignVCenter, caption_);

  const auto drawTile = [&](TileCode tile, int x, int y, int height) {
    const QPixmap& picture = face_(tile);
    if (picture.isNull()) return 0;
    const int w = picture.width() * height / std::max(1, picture.height());
    painter.drawPixmap(QRect(x, y, w, height), picture);
    return w;
  };

  for (int seat = 0; seat < kSeatCount; ++seat) {
    const SeatRecord& record = state_.seats[seat];
    const int top = 30 + seat * kSeatBand;
    if (seat == highlightSeat_) painter.fillRect(QRect(2, top - 2, width() - 4, kSeatBand - 4), QColor(0, 128, 64));
    painter.setPen(seat == highlightSeat_ ? QColor(255, 230, 90) : QColor(230, 230, 200));
    painter.drawText(QRect(6, top, kLeftMargin - 8, kHandTileHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("ReplayBoard", kSeatNames[seat]));
    int x = kLeftMargin;
    for (int slot = 0; slot < 14; ++slot) {
      if (slot == 13 && record.hand[13] != kNoTile) x += 8;  // the drawn tile stands apart
      if (record.hand[slot] != kNoTile) x += drawTile(record.hand[slot], x, top, kHandTileHeight);
    }
    x += 16;
    for (int m = 0; m < record.meldCount; ++m) {
      for (TileCode tile : record.melds[m])
        if (tile != kNoTile) x += drawTile(tile, x, top + 4, kHandTileHeight - 8);
      x += 8;
    }
    x = kLeftMargin;
    for (int i = 0; i < record.discardCount; ++i)
      x += drawTile(record.discards[i], x, top + kHandTileHeight + 6, kDiscardTileHeight);
  }
}

}  // namespace velmora::zandor
