/*
 * Turns reviewed decisions into the texts and tile pictures of the review list. ProspectChange
 * converts a loss into a change of prospects, and both the single rows and the summary go through
 * it and Percent, so they use one unit and one rounding. MoveWord and MoveTiles read the same move
 * string, one for its word and the other for its tiles, which TileStrip then joins into a single
 * picture.
 */
#include "game_window/review_cells.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "engine/hand_notation.h"
#include "players/danger_level.h"
#include "records/mjai_log.h"

namespace velmora::zandor {

namespace {

// Below half a tenth of a percent the list says 0 %, not "−0.0%".
constexpr double kShownAsEqual = 0.0005;

// Takes a fraction: -0.25 gives "−25.0%" and 0.012 gives "+1.2%".
QString Percent(double change) {
  if (std::abs(change) < kShownAsEqual) return QStringLiteral("0%");
  // U+2212, the minus sign, as wide as the plus.
  return (change < 0 ? QStringLiteral("\u2212") : QStringLiteral("+")) +
         QString::number(std::abs(change) * 100, 'f', 1) + QStringLiteral("%");
}

}  // namespace

// A loss of 1/3 gives 1 / 1.333 - 1 = -0.25, and a loss of 1 gives -0.5. A loss that is not finite
// counts as all prospects gone, -1, which also keeps the sums in SummaryText finite.
double ProspectChange(const records::ReviewedDecision& d) {
  if (!std::isfinite(d.loss)) return -1;
  return std::max(-1.0, 1 / (1 + d.loss) - 1);
}

QString ReviewCells::ChangeText(const records::ReviewedDecision& d) {
  const double change = ProspectChange(d);
  // A passed win costs at least its loss: the prospects fell at least so far.
  return (d.lossIsLowerBound && std::abs(change) >= kShownAsEqual ? QStringLiteral("≤") : QString()) + Percent(change);
}

QString ReviewCells::SummaryText(const records::ReviewResult& review) {
  const records::ReviewSummary& s = review.summary;
  QString text = tr("共%1个决定，与AI相同%2个（%3%）").arg(s.decisions).arg(s.agreements).arg(s.agreementRate * 100, 0, 'f', 1);
  // Returns before the average below would divide by zero.
  if (s.decisions == 0) return text;
  double sum = 0;
  const records::ReviewedDecision* worst = nullptr;
  for (const records::ReviewedDecision& d : review.decisions) {
    sum += ProspectChange(d);
    // The strict comparison keeps the earliest of equally bad decisions.
    if (!worst || ProspectChange(d) < ProspectChange(*worst)) worst = &d;
  }
  text += tr("；赢面平均每个决定%1").arg(Percent(sum / s.decisions));
  // A worst change that would be shown as 0% is not worth naming, so the clause is left out.
  if (worst && ProspectChange(*worst) <= -kShownAsEqual)
    text += tr("，最大的一次%1（第%2巡）").arg(ChangeText(*worst)).arg(worst->turn);
  text += tr("。");
  int dealIns = 0, mistakes = 0;
  for (const records::ReviewedDecision& d : review.decisions) dealIns += d.dealtIn, mistakes += d.dangerousDealIn;
  if (dealIns > 0)
    text += tr("放铳%1次，其中%2次打出时危险度已达%3%，算作失误。").arg(dealIns).arg(mistakes).arg(kDangerousRisk * 100, 0, 'f', 0);
  return text;
}

// The threshold comes from kDangerousRisk, so the explanation follows the constant. The arg call
// binds to the second text only, leaving the percent signs of the first alone.
QString ReviewCells::Meaning() {
  return tr("赢面：与AI的打法相比，你的打法在同样的模拟牌局中胡牌的机会多或少了多少（胡得越快、番数越大，计得越多）。"
            "−25%即只剩AI打法的四分之三；0%一样好。红色的行超出了AI会选的范围。") +
         tr("危险度：打出时别家胡这张牌的可能，只按你当时能看到的牌估计；危险度达到%1%仍放铳的一行也标红。")
             .arg(kDangerousRisk * 100, 0, 'f', 0);
}

QString ReviewCells::MoveWord(const records::ReviewedDecision& d, bool engine) {
  const std::string& move = engine ? d.engine : d.played;
  // Only the user's own pass on a win gets this word; the engine's pass reads 过.
  if (!engine && d.kind == records::ReviewedKind::Win && move == "pass") return tr("不胡");
  static const struct {
    const char* word;
    const char* shown;
  } kWords[] = {{"pass", QT_TR_NOOP("过")}, {"pung", QT_TR_NOOP("碰")}, {"kong", QT_TR_NOOP("杠")},
                {"chow", QT_TR_NOOP("吃")}, {"win", QT_TR_NOOP("胡")}};
  // A word matches alone or followed by a space, so "kong 5m" gives 杠 while the plain discard "5m"
  // matches nothing.
  for (const auto& w : kWords)
    if (move == w.word || move.rfind(std::string(w.word) + " ", 0) == 0) return tr(w.shown);
  return {};
}

std::vector<TileCode> MoveTiles(const records::ReviewedDecision& d, bool engine) {
  const std::string& move = engine ? d.engine : d.played;
  const size_t space = move.find(' ');
  const std::string named = space == std::string::npos ? move : move.substr(space + 1);
  // "chow 3-4-5p" leaves "3-4-5p": the digits stand at 0, 2 and 4 and share the suit letter at 5,
  // giving 3p, 4p and 5p.
  if (named.size() == 6 && named[1] == '-' && named[3] == '-') {  // a chow, "3-4-5p"
    std::vector<TileCode> tiles;
    for (int i = 0; i < 3; ++i) tiles.push_back(TileFromName(std::string{named[2 * i], named[5]}));
    return tiles;
  }
  if (const TileCode tile = TileFromName(named); tile != kNoTile) return {tile};
  // A pung, a kong, a pass or a win on a discard: that discard.
  if (d.claimedTile != kNoTile) return {d.claimedTile};
  return {};
}

QPixmap TileStrip(const std::vector<std::vector<TileCode>>& groups, const TileFace& face, int height) {
  // Where each picture goes, then the strip as wide as they need.
  struct Placed {
    // Only the address is kept, so `face` must return references that stay valid until the strip
    // is painted.
    const QPixmap* picture;
    QRect rect;
  };
  std::vector<Placed> placed;
  const int gap = height / 3;
  int x = 0;
  for (const std::vector<TileCode>& group : groups) {
    if (group.empty()) continue;
    // The gap goes before a group, and only once something is placed, so the strip has none at its
    // left edge.
    if (x > 0) x += gap;
    for (TileCode tile : group) {
      const QPixmap& picture = face(tile);
      if (picture.isNull()) continue;
      // Keeps the picture's proportions: one of 40 x 53 at height 30 becomes 22 wide.
      const int w = picture.width() * height / std::max(1, picture.height());
      placed.push_back({&picture, QRect(x, 0, w, height)});
      x += w;
    }
  }
  if (placed.empty()) return {};
  QPixmap strip(x, height);
  strip.fill(Qt::transparent);
  QPainter painter(&strip);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const Placed& p : placed) painter.drawPixmap(p.rect, *p.picture);
  return strip;
}

QString ReviewCells::RiskText(const records::ReviewedDecision& decision) {
  // A negative risk marks a decision without one, so its cell stays empty.
  if (decision.risk < 0) return {};
  return QStringLiteral("%1%").arg(decision.risk * 100, 0, 'f', 1);
}

QString ReviewCells::DealtInText(const records::ReviewedDecision& decision) {
  if (!decision.dealtIn) return {};
  return decision.dangerousDealIn ? tr("放铳（失误）") : tr("放铳");
}

}  // namespace velmora::zandor
