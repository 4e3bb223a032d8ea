/*
 * Puts a coloured win risk at the foot of each of the user's hand tiles and words the risk of a
 * suggested discard in one line. Both readings come from one SeatView: Apply moves it forward
 * event by event, and Show and SafetyLine ask the danger model about it. An event must therefore
 * be applied before the Show that is meant to reflect it. SetOn only stores the switch, so the
 * bands change at the next Show.
 */
#include "game_window/danger_display.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

#include "game_window/tile_name_text.h"
#include "players/danger_level.h"
#include "players/danger_model.h"

namespace velmora::zandor {

namespace {

// A runner-up this much riskier (in points and as a ratio) than the
// suggested tile makes the suggestion a safe play worth naming.
constexpr double kNotableRiskGap = 0.02;
// Both limits must be met: 0.4% against 0.1% is four times the risk but only 0.3 points apart, and
// 12% against 9% is 3 points apart but only 1.33 times.
constexpr double kNotableRiskRatio = 2.0;
// Speed figures this close count as the same speed.
constexpr double kNearEqualShare = 0.05;

QString Percent(double probability) {
  const double percent = probability * 100;
  // Two figures where it matters: "0.4%", "3.2%", "14%".
  return QStringLiteral("%1%").arg(percent, 0, 'f', percent < 10 ? 1 : 0);
}

// Dangerous leaves the switch for the last return, which gives every path a style.
QString BandStyle(double probability) {
  switch (DangerLevelOf(probability)) {
    case DangerLevel::Safe: return QStringLiteral("background: rgba(30, 140, 60, 210); color: white;");
    case DangerLevel::Caution: return QStringLiteral("background: rgba(225, 165, 20, 225); color: black;");
    case DangerLevel::Dangerous: break;
  }
  return QStringLiteral("background: rgba(200, 30, 30, 230); color: white; font-weight: bold;");
}

}  // namespace

// Costs count only when neither side has a positive ready value. Ready values 10 and 9.6 are near
// (0.4 within 0.5), while 10 and 0 are not.
bool NearEqualSpeed(const HandJudgement& a, const HandJudgement& b) {
  if (a.readyValue > 0 || b.readyValue > 0) {
    const double high = std::max(a.readyValue, b.readyValue);
    return std::abs(a.readyValue - b.readyValue) <= kNearEqualShare * high;
  }
  // An infinite cost is near nothing, not even another infinite one, whose difference would be
  // NaN.
  if (!std::isfinite(a.cost) || !std::isfinite(b.cost)) return false;
  return std::abs(a.cost - b.cost) <= kNearEqualShare * std::min(a.cost, b.cost);
}

DangerDisplay::DangerDisplay(const std::array<QWidget*, kDangerBandSlots>& tiles) : view_(kEastSeat) {
  // -1 stands for no risk shown, since 0 is a possible probability.
  shown_.fill(-1);
  for (int slot = 0; slot < kDangerBandSlots; ++slot) {
    auto* band = new QLabel(tiles[slot]);
    band->setAlignment(Qt::AlignCenter);
    band->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font = band->font();
    font.setPixelSize(11);
    band->setFont(font);
    band->hide();
    bands_[slot] = band;
  }
}

void DangerDisplay::SetOn(bool on) { on_ = on; }

void DangerDisplay::Apply(const GameEvent& event) { view_.Apply(event); }

void DangerDisplay::Show(const HandSlots& hand) {
  for (int slot = 0; slot < kDangerBandSlots; ++slot) {
    QLabel* band = bands_[slot];
    const TileCode tile = hand[slot];
    // A tile the view does not count in the user's hand gets no band, so no risk is asked for a
    // tile on which hand and view disagree.
    if (!on_ || view_.handOver() || tile == kNoTile || view_.ownTiles()[tile] == 0) {
      shown_[slot] = -1;
      band->hide();
      continue;
    }
    shown_[slot] = Danger(view_, tile).probability;
    // At the tile's foot, over the lower edge of its face: the band moves
    // with the tile.
    const QWidget* tileControl = band->parentWidget();
    // A tile 70 pixels high gets a band of 14; at 50 the floor of 12 applies, which keeps room for
    // the 11 pixel font.
    const int height = std::max(12, tileControl->height() / 5);
    band->setGeometry(0, tileControl->height() - height, tileControl->width(), height);
    band->setText(Percent(shown_[slot]));
    band->setStyleSheet(BandStyle(shown_[slot]));
    band->setToolTip(tr("危险度：打出后别家胡这张牌的可能"));
    band->show();
    band->raise();
  }
}

// isVisible is also false while the window itself is hidden, so the text is empty then too.
QString DangerDisplay::BandText(int slot) const { return bands_[slot]->isVisible() ? bands_[slot]->text() : QString(); }

QString DangerDisplay::SafetyLine(const Advice& advice) const {
  if (!on_ || advice.kind != AdviceKind::Discard || view_.handOver()) return {};
  const DiscardAdvice& discard = advice.discard;
  if (discard.tile == kNoTile || view_.ownTiles()[discard.tile] == 0) return {};
  const double risk = Danger(view_, discard.tile).probability;
  if (discard.runnerUp != kNoTile && view_.ownTiles()[discard.runnerUp] > 0 && !discard.runnerUpBound &&
      NearEqualSpeed(discard.judgement, discard.runnerUpJudgement)) {
    const double avoided = Danger(view_, discard.runnerUp).probability;
    if (avoided - risk >= kNotableRiskGap && avoided >= kNotableRiskRatio * risk)
      return tr("打安全牌：%1和%2差不多快，但%2的危险度%3，%1只有%4")
          .arg(TileNameText(discard.tile), TileNameText(discard.runnerUp), Percent(avoided), Percent(risk));
  }
  // The safe-play line goes before this warning: 6% chosen over an equally fast 14% is explained
  // as safer, though 6% is itself dangerous.
  if (DangerLevelOf(risk) == DangerLevel::Dangerous)
    return tr("注意：%1的危险度%2，可能放铳").arg(TileNameText(discard.tile), Percent(risk));
  return {};
}

}  // namespace velmora::zandor
