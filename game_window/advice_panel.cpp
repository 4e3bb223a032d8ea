/*
 * Words an Advice and shows it in a panel. AdviceDetailParts does the wording and splits it into
 * head, useful tiles and tail; AdviceDetails joins those parts into plain text, and ShowAdvice
 * puts head and tail in two labels with the tiles drawn as pictures between them. AdviceLine words
 * the same advice separately as a single line. An advice of kind Nothing yields empty parts, and
 * that emptiness is what hides the panel. Text() reports the plain text kept in details_, so it
 * must stay in step with the labels.
 */
#include "game_window/advice_panel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <QVBoxLayout>
#include <cmath>

#include "game/claim_resolution.h"
#include "game_window/claim_offer.h"
#include "game_window/dialog_units.h"
#include "game_window/tile_name_text.h"
#include "game_window/window_fonts.h"

namespace velmora::zandor {

namespace {

// The engine's figures as the panel prints them: a cost (lower is better)
// or a ready value (higher is better), two decimals.
// `atLeast`: the cost is a lower bound (the engine stopped judging once
// the candidate could not win).
QString Figure(const HandJudgement& judgement, bool atLeast = false) {
  // A ready value above zero wins over the cost, which is then not printed: 12.5 gives "听牌价值
  // 12.50".
  if (judgement.readyValue > 0)
    return QCoreApplication::translate("AdvicePanel", "听牌价值 %1")
        .arg(judgement.readyValue, 0, 'f', 2);
  if (!std::isfinite(judgement.cost)) return QCoreApplication::translate("AdvicePanel", "难以胡牌");
  return (atLeast ? QCoreApplication::translate("AdvicePanel", "评估≥%1")
                  : QCoreApplication::translate("AdvicePanel", "评估 %1"))
      .arg(judgement.cost, 0, 'f', 2);
}

QString ClaimName(ClaimChoice choice) {
  switch (choice) {
    case ClaimChoice::ChowBelow:
    case ClaimChoice::ChowAround:
    case ClaimChoice::ChowAbove:
      return QCoreApplication::translate("AdvicePanel", "吃");
    case ClaimChoice::Pung:
      return QCoreApplication::translate("AdvicePanel", "碰");
    case ClaimChoice::Kong:
      return QCoreApplication::translate("AdvicePanel", "杠");
    default:
      return QCoreApplication::translate("AdvicePanel", "过");
  }
}

// A chow by its three tiles (one chow of several may be meant), anything
// else by the tile.
QString ClaimedTiles(const ClaimAdvice& claim) {
  // The three chow choices map to the option bits ChowShapeOf expects; 0 means the claim is not a
  // chow and the single tile names it.
  const int32_t bit = claim.choice == ClaimChoice::ChowBelow    ? kChowBelow
                      : claim.choice == ClaimChoice::ChowAround ? kChowAround
                      : claim.choice == ClaimChoice::ChowAbove  ? kChowAbove
                                                                : 0;
  return bit != 0 ? RunName(ChowShapeOf(bit, claim.tile).meld) : TileNameText(claim.tile);
}

const QColor kPanelColour(20, 40, 30);
const QColor kTextColour(240, 236, 190);

}  // namespace

QString StepsText(int steps) {
  static const char* const kSteps[] = {
      QT_TRANSLATE_NOOP("AdvicePanel", "听牌"),   QT_TRANSLATE_NOOP("AdvicePanel", "一向听"),
      QT_TRANSLATE_NOOP("AdvicePanel", "二向听"), QT_TRANSLATE_NOOP("AdvicePanel", "三向听"),
      QT_TRANSLATE_NOOP("AdvicePanel", "四向听"), QT_TRANSLATE_NOOP("AdvicePanel", "五向听"),
      QT_TRANSLATE_NOOP("AdvicePanel", "六向听")};
  // The table covers 0 to 6. A negative count reads as ready, and 7 goes on to the numeric form
  // "7向听".
  if (steps < 7) return QCoreApplication::translate("AdvicePanel", kSteps[std::max(steps, 0)]);
  return QCoreApplication::translate("AdvicePanel", "%1向听").arg(steps);
}

QString AdviceLine(const Advice& advice) {
  switch (advice.kind) {
    // The game's own words (ui::SuggestionText).
    case AdviceKind::Discard:
      return QCoreApplication::translate("Suggestion", "推荐打出%1")
          .arg(TileNameText(advice.discard.tile));
    case AdviceKind::Claim:
      if (advice.claim.win)
        return QCoreApplication::translate("AdvicePanel", "推荐：胡 %1")
            .arg(TileNameText(advice.claim.tile));
      if (advice.claim.choice == ClaimChoice::None)
        return QCoreApplication::translate("AdvicePanel", "推荐：过");
      return QCoreApplication::translate("AdvicePanel", "推荐：%1 %2")
          .arg(ClaimName(advice.claim.choice), ClaimedTiles(advice.claim));
    case AdviceKind::Nothing: break;
  }
  switch (advice.reason) {
    case NoAdviceReason::NotYourTurn:
      return QCoreApplication::translate("AdvicePanel", "AI建议：现在轮到其他玩家，无需决定");
    case NoAdviceReason::OnlyWildTiles:
      return QCoreApplication::translate("AdvicePanel", "AI建议：手中只剩万能牌，打哪张都一样");
    default:
      return QCoreApplication::translate("AdvicePanel",
                                         "AI建议：请先点击“开始”，出牌或叫牌时再来问");
  }
}

// Fills head, tiles, tail and useful for a discard. A claim fills head only, and kind Nothing
// leaves all of it empty.
AdviceParts AdviceDetailParts(const Advice& advice) {
  AdviceParts parts;
  QStringList lines;
  if (advice.kind == AdviceKind::Discard) {
    const DiscardAdvice& d = advice.discard;
    lines << QCoreApplication::translate("AdvicePanel", "推荐打出 %1").arg(TileNameText(d.tile));
    lines
        << QCoreApplication::translate("AdvicePanel", "打出后：%1").arg(StepsText(d.stepsToReady));
    QStringList useful;
    for (const UsefulTile& tile : d.useful) useful << QStringLiteral("%1×%2").arg(TileNameText(tile.tile)).arg(tile.live);
    lines << (d.stepsToReady == 0 ? QCoreApplication::translate("AdvicePanel", "听 %1张：")
                                  : QCoreApplication::translate("AdvicePanel", "有效进张 %1张："))
                 .arg(d.usefulLive);
    parts.head = lines.join(QLatin1Char('\n'));
    parts.tiles = useful.isEmpty() ? QCoreApplication::translate("AdvicePanel", "（无）")
                                   : useful.join(QCoreApplication::translate(
                                         "AdvicePanel", " ", "between two useful tiles"));
    parts.useful = d.useful;
    // The same list is reused for the tail, so the head must be joined before this point.
    lines.clear();
    lines << QCoreApplication::translate("AdvicePanel", "AI：%1").arg(Figure(d.judgement));
    // No runner-up beside a ready hand is worded as no other discard being ready; without a ready
    // value the missing runner-up is passed over silently.
    if (d.runnerUp == kNoTile && d.judgement.readyValue > 0)
      lines << QCoreApplication::translate("AdvicePanel", "其他打法都不能听牌");
    // runnerUpBound turns the figure into "评估≥", since that cost is only a lower bound; the chosen
    // tile's own figure above is printed without it.
    if (d.runnerUp != kNoTile)
      lines << QCoreApplication::translate("AdvicePanel", "次优 %1：%2")
                   .arg(TileNameText(d.runnerUp), Figure(d.runnerUpJudgement, d.runnerUpBound));
    // The legend has to match the figure above it, because a ready value is better when high and a
    // cost when low.
    lines << (d.judgement.readyValue > 0
                  ? QCoreApplication::translate("AdvicePanel",
                                                "听牌价值：胡牌张数×平均倍数，越高越好")
                  : QCoreApplication::translate("AdvicePanel", "评估：胡得越慢越小越高，越低越好"));
    parts.tail = lines.join(QLatin1Char('\n'));
    return parts;
  } else if (advice.kind == AdviceKind::Claim) {
    const ClaimAdvice& c = advice.claim;
    lines << AdviceLine(advice);
    // Order matters: a win first, then claims without figures, where Kong means the kong is made
    // and anything else that it is declined, and last the claims judged by comparing both hands.
    if (c.win) {
      lines << QCoreApplication::translate("AdvicePanel", "和牌即得分，AI总是胡");
    } else if (c.choice == ClaimChoice::Kong && !c.judged) {
      lines << QCoreApplication::translate("AdvicePanel", "AI会开杠，再摸一张");
    } else if (!c.judged) {
      lines << QCoreApplication::translate("AdvicePanel", "AI不杠，打出 %1")
                   .arg(TileNameText(c.discard));
    } else {
      // A declined claim has no discard to name, nor has a claim whose discard is kNoTile.
      if (c.choice != ClaimChoice::None && c.discard != kNoTile)
        lines << QCoreApplication::translate("AdvicePanel", "%1后打出 %2")
                     .arg(ClaimName(c.choice), TileNameText(c.discard));
      lines << QCoreApplication::translate("AdvicePanel", "叫牌后 %1").arg(Figure(c.with));
      lines << QCoreApplication::translate("AdvicePanel", "不叫 %1").arg(Figure(c.without));
      lines << (c.choice == ClaimChoice::None
                    ? QCoreApplication::translate("AdvicePanel", "叫牌的好处不够大，AI不叫")
                    : QCoreApplication::translate("AdvicePanel", "叫牌明显更好，AI会叫"));
    }
  }
  parts.head = lines.join(QLatin1Char('\n'));
  return parts;
}

QString AdviceDetails(const Advice& advice) {
  const AdviceParts parts = AdviceDetailParts(advice);
  QStringList lines;
  // Empty parts are dropped, so a claim's text has no blank lines after the head.
  for (const QString& part : {parts.head, parts.tiles, parts.tail})
    if (!part.isEmpty()) lines << part;
  return lines.join(QLatin1Char('\n'));
}


namespace {

// The useful tiles as pictures, each with its live copies under it, as many
// to a row as fit.
class UsefulTileStrip : public QWidget {
 public:
  UsefulTileStrip(QWidget* parent, AdvicePanel::TilePicture picture) : QWidget(parent), picture_(std::move(picture)) {}

  void SetTiles(std::vector<UsefulTile> tiles) {
    tiles_ = std::move(tiles);
    // An empty strip is hidden so that it takes no room between the labels.
    setVisible(!tiles_.empty());
    updateGeometry();
    update();
  }
  bool hasHeightForWidth() const override { return true; }
  // Nine tiles at width 200 give 8 to a row, (9 + 7) / 8 = 2 rows and a height of 88. A width
  // under one cell still counts as one per row, which avoids dividing by zero.
  int heightForWidth(int width) const override {
    const int perRow = std::max(1, width / kCell);
    const int rows = (static_cast<int>(tiles_.size()) + perRow - 1) / perRow;
    return rows * kRow;
  }
  QSize sizeHint() const override { return {8 * kCell, heightForWidth(8 * kCell)}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const int perRow = std::max(1, width() / kCell);
    painter.setPen(kTextColour);
    painter.setFont(SmallLabelFont());
    for (size_t i = 0; i < tiles_.size(); ++i) {
      // Must wrap exactly as heightForWidth counts: with 8 to a row, index 9 lands at x 25, y 44.
      const int x = static_cast<int>(i % perRow) * kCell, y = static_cast<int>(i / perRow) * kRow;
      painter.drawPixmap(QRect(x + 1, y, kTileWidth, kTileHeight), picture_(tiles_[i].tile));
      painter.drawText(QRect(x, y + kTileHeight, kCell, kRow - kTileHeight), Qt::AlignCenter,
                       QStringLiteral("×%1").arg(tiles_[i].live));
    }
  }

 private:
  static constexpr int kTileWidth = 22, kTileHeight = 29, kCell = 25, kRow = 44;
  AdvicePanel::TilePicture picture_;
  std::vector<UsefulTile> tiles_;
};

}  // namespace

AdvicePanel::AdvicePanel(QWidget* parent, TilePicture picture)
    : QWidget(parent), text_(new QLabel(this)), tail_(new QLabel(this)) {
  setObjectName(QStringLiteral("advicePanel"));
  // A custom widget needs this for the style sheet's background and border to be painted.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QStringLiteral("#advicePanel { background: rgb(%1, %2, %3); border: 1px solid #d8c070; border-radius: 6px; }")
                    .arg(kPanelColour.red()).arg(kPanelColour.green()).arg(kPanelColour.blue()));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->setSpacing(3);
  auto* strip = new UsefulTileStrip(this, std::move(picture));
  // Kept as a plain QWidget because the strip's type is known only in this file; ShowAdvice casts
  // it back, so nothing else may be stored here.
  strip_ = strip;
  layout->addWidget(text_);
  layout->addWidget(strip);
  layout->addWidget(tail_);
  for (QLabel* label : {text_, tail_}) {
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(SmallLabelFont());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kTextColour);
    label->setPalette(palette);
  }
  // Over the rule box, which is locked while a hand is played.
  const QRect place = DialogRect(6, 183, 116, 150);
  move(place.topLeft());
  setFixedWidth(place.width());
  setMaximumHeight(place.height());
  hide();
}

void AdvicePanel::ShowAdvice(const Advice& advice, const QString& safety) {
  AdviceParts parts = AdviceDetailParts(advice);
  details_ = AdviceDetails(advice);
  // A safety line never opens the panel by itself; it needs advice to follow.
  if (!safety.isEmpty() && !details_.isEmpty()) {
    // For a claim the tail is empty, so the safety line becomes the tail without a leading line
    // break. details_ gets the same line to match.
    parts.tail += (parts.tail.isEmpty() ? QString() : QStringLiteral("\n")) + safety;
    details_ += QLatin1Char('\n') + safety;
  }
  text_->setText(parts.head);
  tail_->setText(parts.tail);
  tail_->setVisible(!parts.tail.isEmpty());
  static_cast<UsefulTileStrip*>(strip_)->SetTiles(parts.useful);
  // Wrapped lines: as high as the layout needs at the panel's width.
  layout()->activate();
  // The width is fixed, so the height follows from the wrapping and is cut at the maximum set in
  // the constructor.
  resize(width(), std::min(maximumHeight(), layout()->totalHeightForWidth(width())));
  setVisible(!details_.isEmpty());
  if (isVisible()) raise();
}

// Also empty while a parent is hidden, since isVisible() depends on the parents.
QString AdvicePanel::Text() const { return isVisible() ? details_ : QString(); }

}  // namespace velmora::zandor
