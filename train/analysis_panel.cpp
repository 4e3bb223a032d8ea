/*
 * Presents a finished analysis as a table with one row per discard, next to win curves for the
 * leading discards that are not ready. ShowAnalysis fills every part and remembers the position it
 * belongs to. Follow compares that position with the current one and empties the panel once they
 * differ. The tile and risk lists run parallel to the table rows, so they are rebuilt and cleared
 * together with the table. A click on a row looks its tile up in that list and emits it as the
 * picked discard.
 */
#include "train/analysis_panel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "players/danger_level.h"
#include "players/danger_model.h"
#include "train/picture_store.h"
#include "train/win_curve_view.h"
#include "ui/game_texts.h"

namespace velmora::train {
namespace {

// The useful tiles last: their row of pictures is the one that runs long.
enum Column { kTileColumn, kStepsColumn, kValueColumn, kMarkColumn, kRiskColumn, kUsefulColumn, kColumns };

const QColor kBestRow(255, 236, 150);
const QColor kTiedRow(255, 248, 214);
// Indexed by the number of curves collected so far, which ShowAnalysis keeps below kCurveDiscards.
const QColor kCurveColors[kCurveDiscards] = {QColor(200, 40, 40), QColor(30, 100, 200), QColor(20, 140, 60)};
constexpr int kTinyTileHeight = 26;

QString Name(TileCode kind) { return ui::TileText(kind); }

QPixmap Scaled(const QPixmap& picture, int height) {
  return picture.scaledToHeight(height, Qt::SmoothTransformation);
}

// The line's figure without its "手牌价值" lead: "100+7" or "54.03".
QString FigureOf(const DiscardAnalysis& d) {
  QString figure = ui::HandValueFigure(d.line);
  // A ready discard is not simulated, so it has no confidence interval to show. Otherwise the
  // half-width follows with two decimals: 1.5 gives " ± 1.50".
  if (!d.ready) figure += QStringLiteral(" ± %1").arg(d.ci95, 0, 'f', 2);
  return figure;
}

}  // namespace

// Negative steps mean a won hand and 0 a ready one. From 1 to 8 the count is a numeral word, so 3
// picks kNumbers[2] and gives "三向听"; above that it is written in digits, as in "9向听".
QString StepsToReadyWords(int steps) {
  if (steps < 0) return QCoreApplication::translate("AnalysisPanel", "和了");
  if (steps == 0) return QCoreApplication::translate("AnalysisPanel", "听牌");
  // The macro only marks the words for extraction. The lookup happens at each call, so it uses the
  // translator installed at that moment.
  static const char* const kNumbers[] = {
      QT_TRANSLATE_NOOP("AnalysisPanel", "一"), QT_TRANSLATE_NOOP("AnalysisPanel", "二"),
      QT_TRANSLATE_NOOP("AnalysisPanel", "三"), QT_TRANSLATE_NOOP("AnalysisPanel", "四"),
      QT_TRANSLATE_NOOP("AnalysisPanel", "五"), QT_TRANSLATE_NOOP("AnalysisPanel", "六"),
      QT_TRANSLATE_NOOP("AnalysisPanel", "七"), QT_TRANSLATE_NOOP("AnalysisPanel", "八")};
  // This limit must equal the length of kNumbers, or the index below runs past its end.
  if (steps <= 8)
    return QCoreApplication::translate("AnalysisPanel", "%1向听")
        .arg(QCoreApplication::translate("AnalysisPanel", kNumbers[steps - 1]));
  return QCoreApplication::translate("AnalysisPanel", "%1向听").arg(steps);
}

AnalysisPanel::AnalysisPanel(const PictureStore& pictures, QWidget* parent)
    : QDialog(parent), pictures_(pictures) {
  setWindowTitle(tr("全部分析"));
  summary_ = new QLabel(this);
  table_ = new QTableWidget(0, kColumns, this);
  // The labels must stand in the order of Column; the blank one heads kMarkColumn.
  table_->setHorizontalHeaderLabels({tr("打"), tr("向听"), tr("价值 ± 95%区间"),
                                     QString(), tr("危险度"), tr("有效牌（剩余枚数）")});
  table_->horizontalHeaderItem(kRiskColumn)->setToolTip(tr("打出后别家胡这张牌的可能（危险度模型）"));
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setToolTip(tr("点一行：在牌桌上选这张作第一种打法"));
  connect(table_, &QTableWidget::cellClicked, this, [this](int row, int) {
    if (showing_ && row >= 0 && row < static_cast<int>(rowTiles_.size())) Q_EMIT discardPicked(rowTiles_[row]);
  });
  curves_ = new WinCurveView(this);
  auto* curveTitle = new QLabel(tr("最好几种打法：到第几张牌时已和牌的比例"), this);
  // This layout and the body start without a parent; addLayout hands each to the layout around it,
  // and the outermost belongs to the dialog.
  auto* right = new QVBoxLayout;
  right->addWidget(curveTitle);
  right->addWidget(curves_, 1);
  curveNote_ = new QLabel(this);
  curveNote_->setWordWrap(true);
  curveNote_->hide();
  right->addWidget(curveNote_);
  auto* body = new QHBoxLayout;
  body->addWidget(table_, 3);
  body->addLayout(right, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  riskNote_ = new QLabel(this);
  riskNote_->setWordWrap(true);
  layout->addWidget(riskNote_);
  layout->addLayout(body, 1);
  resize(1180, 640);
}

// The cell is returned without a parent; the table takes ownership in setCellWidget. The labels
// become children of the cell when its layout takes them.
QWidget* AnalysisPanel::UsefulTilesCell(const DiscardAnalysis& discard) const {
  auto* cell = new QWidget;
  auto* row = new QHBoxLayout(cell);
  row->setContentsMargins(4, 2, 4, 2);
  row->setSpacing(1);
  for (const UsefulTile& useful : discard.useful) {
    auto* tile = new QLabel;
    tile->setPixmap(Scaled(pictures_.Picture(pictures_.SmallTileId(useful.tile)), kTinyTileHeight));
    tile->setToolTip(tr("%1：剩%2枚").arg(Name(useful.tile)).arg(useful.live));
    auto* live = new QLabel(QString::number(useful.live));
    live->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    row->addWidget(tile);
    row->addWidget(live);
    row->addSpacing(3);
  }
  // Takes up the spare width, so the tiles and their counts stay packed to the left.
  row->addStretch(1);
  return cell;
}

// Does nothing while no analysis is showing or the position is unchanged. Once cleared, the panel
// stays empty until the next ShowAnalysis, even if the old position comes back.
void AnalysisPanel::Follow(const AnalysedPosition& now) {
  if (!showing_ || now == of_) return;
  showing_ = false;
  rowTiles_.clear();
  rowRisks_.clear();
  riskNote_->clear();
  table_->clearContents();
  table_->setRowCount(0);
  const QString outdated = tr("牌面或规则已改动，原来的分析已清除：按“全部分析”为现在的牌重新计算");
  summary_->setText(outdated);
  curves_->SetCurves({}, outdated);
  curveNote_->clear();
  curveNote_->hide();
}

QString AnalysisPanel::summaryText() const { return summary_->text(); }

QString AnalysisPanel::curveNoteText() const { return curveNote_->text(); }

QString AnalysisPanel::riskNoteText() const { return riskNote_->text(); }

// `view` may be null: then no risk is estimated, the risk column is hidden and `noRisk` becomes
// the note. The view is only read during the call.
void AnalysisPanel::ShowAnalysis(const Analysis& analysis, const AnalysedPosition& of, const SeatView* view,
                                 const QString& noRisk) {
  of_ = of;
  rowRisks_.clear();
  riskNote_->setText(view ? tr("危险度：打出后别家胡这张牌的可能，按牌局中你当时能看到的牌估计（达到%1%为危险）")
                                .arg(kDangerousRisk * 100, 0, 'f', 0)
                          : noRisk);
  showing_ = true;
  summary_->setText(tr("每种打法在同一组 %1 个牌序上模拟 · 用时 %2 秒 · 点一行即选作第一种打法")
                        .arg(analysis.rows)
                        .arg(analysis.seconds, 0, 'f', 1));
  table_->clearContents();
  table_->setRowCount(static_cast<int>(analysis.discards.size()));
  rowTiles_.clear();
  std::vector<WinCurve> curves;
  for (int r = 0; r < static_cast<int>(analysis.discards.size()); ++r) {
    const DiscardAnalysis& d = analysis.discards[r];
    rowTiles_.push_back(d.tile);
    auto* tile = new QTableWidgetItem;
    tile->setData(Qt::DecorationRole, Scaled(pictures_.Picture(pictures_.SmallTileId(d.tile)), 40));
    tile->setToolTip(Name(d.tile));
    table_->setItem(r, kTileColumn, tile);
    table_->setItem(r, kStepsColumn, new QTableWidgetItem(StepsToReadyWords(d.stepsToReady)));
    table_->setCellWidget(r, kUsefulColumn, UsefulTilesCell(d));
    auto* value = new QTableWidgetItem(FigureOf(d));
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setItem(r, kValueColumn, value);
    // Row 0 is taken as the best without comparing values, so the discards must arrive sorted best
    // first.
    const QString mark = r == 0 ? tr("最佳") : (d.tiedWithBest ? tr("≈ 与最佳持平") : QString());
    auto* markItem = new QTableWidgetItem(mark);
    if (d.tiedWithBest)
      markItem->setToolTip(tr("与最佳的差别在同一组牌序上不显著（配对检验，95%）"));
    table_->setItem(r, kMarkColumn, markItem);
    // Only a tile the seat held concealed could have been thrown at the table.
    const double risk = view && view->ownTiles()[d.tile] > 0 ? Danger(*view, d.tile).probability : -1;
    // Pushed even when it is -1, meaning no estimate, so that the list keeps one entry per row.
    rowRisks_.push_back(risk);
    // A risk of 0.123 shows as "12.3%". A dash means there is a view but the tile was not in the
    // concealed hand; without a view the text is empty.
    auto* riskItem = new QTableWidgetItem(risk >= 0 ? QStringLiteral("%1%").arg(risk * 100, 0, 'f', 1)
                                          : view  ? QStringLiteral("—")
                                                  : QString());
    if (view && risk < 0) riskItem->setToolTip(tr("牌局中这张在副露里，不能打出"));
    riskItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (risk >= 0 && DangerLevelOf(risk) == DangerLevel::Dangerous) riskItem->setForeground(QColor(200, 30, 30));
    table_->setItem(r, kRiskColumn, riskItem);
    // Runs after the row's items are set, because only existing items can be coloured. The useful
    // tiles are a cell widget with no item, so the null check skips them.
    if (r == 0 || d.tiedWithBest) {
      const QColor background = r == 0 ? kBestRow : kTiedRow;
      for (int c = 0; c < kColumns; ++c)
        if (QTableWidgetItem* item = table_->item(r, c)) item->setBackground(background);
      if (r == 0) {
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        markItem->setFont(bold);
      }
    }
    // Takes the first discards that are not ready, in row order. If row 0 is ready and rows 1 and
    // 2 are not, those two get colours 0 and 1.
    if (!d.ready && static_cast<int>(curves.size()) < kCurveDiscards)
      curves.push_back({tr("打%1  %2").arg(Name(d.tile), FigureOf(d)),
                        kCurveColors[curves.size()], d.wonBy});
  }
  // Without a view the column would only be empty.
  table_->setColumnHidden(kRiskColumn, view == nullptr);
  table_->resizeColumnsToContents();
  table_->resizeRowsToContents();
  table_->horizontalHeader()->setStretchLastSection(true);
  // A ready discard is rated by its winning tiles, without playouts, so it
  // has no curve: the chart says which ones it leaves out, and why.
  QStringList ready;
  for (const DiscardAnalysis& d : analysis.discards)
    if (d.ready) ready << tr("打%1（和牌%2张）").arg(Name(d.tile)).arg(static_cast<int>(d.value));
  // Must be read before the curves are moved away on the next line.
  const bool someDrawn = !curves.empty();
  curves_->SetCurves(std::move(curves), tr("打出后都听牌：价值是和牌张数，无需模拟"));
  // The note is needed only when some discards are drawn and others left out. If all are ready,
  // the text passed to the chart gives the reason instead.
  if (someDrawn && !ready.isEmpty())
    curveNote_->setText(tr("图中没有%1：打出后已听牌，价值就是和牌张数，排在所有未听牌的打法前面，不用模拟，所以没有曲线；"
                           "曲线是未听牌的打法中最好的几种。")
                            .arg(ready.join(tr("、"))));
  else
    curveNote_->clear();
  // Also hides the note of an earlier analysis when this one has nothing to explain.
  curveNote_->setVisible(!curveNote_->text().isEmpty());
}

}  // namespace velmora::train
