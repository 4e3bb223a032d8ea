/*
 * Replays a recorded hand step by step beside a list of the user's decisions as the engine judged
 * them. The constructor stores the table at every moment: states_[i] is the table after i events,
 * and events_[i] leads from it to states_[i + 1]. Stepping, row selection and the hand-off to the
 * train program all rely on that numbering. The judgements come later: SetProgress moves the bar,
 * then SetReview fills the list, and SelectRow ties a row to its position on the board.
 */
#include "game_window/hand_review_dialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/hand_notation.h"
#include "game_window/hand_review_job.h"
#include "game_window/replay_board.h"
#include "game_window/review_cells.h"
#include "game/seat_view.h"
#include "players/danger_level.h"
#include "records/hand_replay.h"

namespace velmora::zandor {

namespace {

// Only marked for translation here; Describe translates at each call, so the language in force at
// that time counts.
const char* const kSeatNames[kSeatCount] = {
    QT_TRANSLATE_NOOP("HandReview", "东"), QT_TRANSLATE_NOOP("HandReview", "南"),
    QT_TRANSLATE_NOOP("HandReview", "西"), QT_TRANSLATE_NOOP("HandReview", "北")};

QString Tile(TileCode tile) { return QString::fromStdString(TileToName(tile)); }

// What an event did, in the window's words.
QString Describe(const GameEvent& e) {
  // An event with a seat outside the table gets an empty name here instead of an index past
  // kSeatNames.
  const QString seat = e.seat >= 0 && e.seat < kSeatCount ? QCoreApplication::translate("HandReview", kSeatNames[e.seat]) : QString();
  switch (e.kind) {
    case GameEventKind::StartMatch: return QCoreApplication::translate("HandReview", "新的一局比赛");
    case GameEventKind::StartHand: return QCoreApplication::translate("HandReview", "第%1盘 发牌").arg(e.handNumber);
    case GameEventKind::Draw: return seat + QCoreApplication::translate("HandReview", " 摸 ") + Tile(e.tile);
    case GameEventKind::Discard: return seat + QCoreApplication::translate("HandReview", " 打出 ") + Tile(e.tile);
    case GameEventKind::Chow: return seat + QCoreApplication::translate("HandReview", " 吃 ") + Tile(e.tile);
    case GameEventKind::Pung: return seat + QCoreApplication::translate("HandReview", " 碰 ") + Tile(e.tile);
    case GameEventKind::OpenKong:
    case GameEventKind::ConcealedKong:
    case GameEventKind::AddedKong: return seat + QCoreApplication::translate("HandReview", " 杠 ") + Tile(e.tile);
    case GameEventKind::Win: return seat + QCoreApplication::translate("HandReview", " 胡 ") + Tile(e.tile);
    case GameEventKind::ExhaustiveDraw: return QCoreApplication::translate("HandReview", "流局");
    case GameEventKind::EndHand: return QCoreApplication::translate("HandReview", "本盘结束");
    case GameEventKind::EndMatch: return QCoreApplication::translate("HandReview", "比赛结束");
    case GameEventKind::Turn:
    case GameEventKind::WinCall: break;  // never in a hand's log
  }
  return {};
}

// The list's tiles: small enough that a hand with four kongs and its two
// concealed tiles (eighteen pictures) stays narrower than the replay.
constexpr int kListTileHeight = 22;

// The header labels in the constructor and the items array in SetReview follow this order, so a
// new column has to be added in all three places. kColumnCount must stay last to be the count.
enum Column {
  kChangeColumn, kTurnColumn, kTilesColumn, kPlayedColumn, kEngineColumn, kBandColumn, kRiskColumn, kDealtInColumn,
  kColumnCount
};

}  // namespace

// Defined here, where HandReviewJob is a complete type, as deleting the owned job requires.
HandReviewDialog::~HandReviewDialog() = default;

// face_ takes a copy because the parameter itself is moved on to the board further down; the list
// needs the pictures as well.
HandReviewDialog::HandReviewDialog(std::vector<records::LoggedEvent> events, const HandShapeTables& tables,
                                   std::function<const QPixmap&(TileCode)> face, QString trainProgram, QWidget* parent)
    : QDialog(parent), events_(std::move(events)), face_(face), trainProgram_(std::move(trainProgram)) {
  setWindowTitle(tr("复盘"));
  // Every moment of the hand, rebuilt once: stepping back is then a lookup.
  records::ReplayTable replay(tables);
  // The table before the first event is stored too, so n events give n + 1 states and position 0
  // is the untouched start.
  states_.push_back(replay.state());
  for (const records::LoggedEvent& logged : events_) {
    replay.Apply(logged.event);
    states_.push_back(replay.state());
  }

  board_ = new ReplayBoard(std::move(face), this);
  list_ = new QTableWidget(0, kColumnCount, this);
  list_->setHorizontalHeaderLabels({tr("赢面"), tr("巡"), tr("手牌 副露"), tr("打法"),
                                    QStringLiteral("AI"), tr("范围内"), tr("危险度"), tr("放铳")});
  list_->horizontalHeaderItem(kChangeColumn)->setToolTip(ReviewCells::Meaning());
  list_->horizontalHeaderItem(kBandColumn)->setToolTip(tr("你的打法是否在AI会选的范围内（与AI的打法相差在容差以内）"));
  list_->horizontalHeaderItem(kRiskColumn)
      ->setToolTip(tr("打出时别家胡这张牌的可能（危险度模型，只看你当时能看到的牌）"));
  list_->horizontalHeaderItem(kDealtInColumn)
      ->setToolTip(tr("这张牌放铳；危险度达到%1%仍然打出而放铳，算作失误").arg(kDangerousRisk * 100, 0, 'f', 0));
  list_->setIconSize(QSize(4 * kListTileHeight, kListTileHeight));
  list_->verticalHeader()->setDefaultSectionSize(kListTileHeight + 6);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->verticalHeader()->hide();
  list_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list_->setMinimumWidth(460);
  // Bound to clicks and not to selection changes, so the selectRow call inside SelectRow does not
  // lead back into it.
  connect(list_, &QTableWidget::cellClicked, this, [this](int row, int) { SelectRow(row); });

  progress_ = new QProgressBar(this);
  progress_->setFormat(tr("AI复盘中 %v/%m"));
  summary_ = new QLabel(tr("AI正在后台复盘本盘的每一个决定……"), this);
  summary_->setWordWrap(true);
  meaning_ = new QLabel(ReviewCells::Meaning(), this);
  meaning_->setWordWrap(true);
  storedButton_ = new QPushButton(tr("以前的对局…"), this);
  storedButton_->setToolTip(tr("从记录中最近的对局里选一盘复盘"));
  storedButton_->setVisible(false);

  auto* back = new QPushButton(tr("◀ 上一步"), this);
  auto* forward = new QPushButton(tr("下一步 ▶"), this);
  trainButton_ = new QPushButton(tr("在train中打开"), this);
  trainButton_->setEnabled(false);
  for (QPushButton* button : {back, forward, trainButton_, storedButton_}) {
    // Without auto-default Enter presses none of these buttons. Without focus on them or on the
    // list, the arrow, Home and End keys reach keyPressEvent instead of being used up by a child.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
  }
  connect(back, &QPushButton::clicked, this, [this] { JumpTo(position_ - 1); });
  connect(forward, &QPushButton::clicked, this, [this] { JumpTo(position_ + 1); });
  connect(trainButton_, &QPushButton::clicked, this, [this] { OpenInTrain(); });
  connect(storedButton_, &QPushButton::clicked, this, [this] {
    // Calling an empty std::function throws, hence the test, though the button is hidden while no
    // action is set.
    if (openStored_) openStored_();
  });

  auto* left = new QVBoxLayout;
  left->addWidget(summary_);
  left->addWidget(progress_);
  left->addWidget(list_, 1);
  left->addWidget(meaning_);
  auto* actions = new QHBoxLayout;
  actions->addWidget(trainButton_);
  actions->addWidget(storedButton_);
  actions->addStretch(1);
  left->addLayout(actions);
  auto* steps = new QHBoxLayout;
  steps->addWidget(back);
  steps->addWidget(forward);
  steps->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(board_, 1);
  right->addLayout(steps);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addLayout(right, 1);
  list_->setFocusPolicy(Qt::NoFocus);

  // Opens just after the first event; with an empty log the clamp in JumpTo brings this back to 0.
  JumpTo(1);
}

void HandReviewDialog::SetProgress(int done, int total) {
  // A range of 0 to 0 would turn the bar into a busy indicator, so a total of 0 still gets a
  // maximum of 1.
  progress_->setMaximum(std::max(total, 1));
  progress_->setValue(done);
  progress_->setVisible(true);
}

void HandReviewDialog::SetReview(const records::ReviewResult& review) {
  progress_->setVisible(false);
  // On failure only the summary changes: the list gets no new rows, and stepping through the hand
  // keeps working.
  if (!review.ok) {
    summary_->setText(tr("本盘无法复盘：") + QString::fromStdString(review.reason));
    return;
  }
  rows_ = review.decisions;
  // Worst first: the largest loss, among equal losses the moves the engine
  // would not have made, then the deal-ins the danger model saw coming.
  std::stable_sort(rows_.begin(), rows_.end(), [](const records::ReviewedDecision& a, const records::ReviewedDecision& b) {
    // Losses of 0.3 (agreed), 0.3 (not agreed) and 0.8 come out as 0.8, 0.3 not agreed, 0.3
    // agreed. Rows equal in all three tests keep the order of the review, as the sort is stable.
    if (a.loss != b.loss) return a.loss > b.loss;
    if (a.agrees != b.agrees) return !a.agrees;
    return a.dangerousDealIn && !b.dangerousDealIn;
  });
  // Table row and rows_ index are the same number, and SelectRow and TrainArguments count on it.
  // Letting the user sort the table would break that.
  list_->setRowCount(static_cast<int>(rows_.size()));
  for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
    const records::ReviewedDecision& d = rows_[row];
    // The seat's concealed tiles, then its melds, as the seat saw them.
    std::vector<std::vector<TileCode>> tiles{d.tileList};
    // The state before event eventIndex. When the decision is about a discard, that event is the
    // discard itself, which changes none of the user's melds. at() throws if the index lies
    // outside the replay.
    const SeatRecord& seat = states_.at(d.eventIndex).seats[kUserSeat];
    for (int m = 0; m < seat.meldCount; ++m) {
      // Each meld becomes a group of its own in the strip; unused places hold kNoTile and are left
      // out.
      tiles.emplace_back();
      for (TileCode tile : seat.melds[m])
        if (tile != kNoTile) tiles.back().push_back(tile);
    }
    // Called with false for the user's move and true for the engine's, so both columns are built
    // alike.
    const auto moveCell = [&](bool engine) {
      auto* item = new QTableWidgetItem(ReviewCells::MoveWord(d, engine));
      item->setData(Qt::DecorationRole, TileStrip({MoveTiles(d, engine)}, face_, kListTileHeight));
      item->setToolTip(QString::fromStdString(engine ? d.engine : d.played));
      return item;
    };
    auto* tilesItem = new QTableWidgetItem;
    tilesItem->setData(Qt::DecorationRole, TileStrip(tiles, face_, kListTileHeight));
    tilesItem->setToolTip(QString::fromStdString(d.tiles + (d.melds.empty() ? "" : "  " + d.melds)));
    QTableWidgetItem* items[kColumnCount] = {
        new QTableWidgetItem(ReviewCells::ChangeText(d)), new QTableWidgetItem(QString::number(d.turn)), tilesItem,
        moveCell(false), moveCell(true),
        new QTableWidgetItem(d.withinBand ? tr("是") : tr("否")),
        new QTableWidgetItem(ReviewCells::RiskText(d)), new QTableWidgetItem(ReviewCells::DealtInText(d))};
    items[kRiskColumn]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    items[kChangeColumn]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    items[kChangeColumn]->setToolTip(
        tr("你的打法：代价%1；AI的打法：代价%2（代价越低越好）").arg(d.costPlayed, 0, 'g', 4).arg(d.costEngine, 0, 'g', 4));
    for (int column = 0; column < kColumnCount; ++column) {
      // A deal-in the model saw coming is a mistake, in band or not.
      if (!d.withinBand || d.dangerousDealIn) items[column]->setForeground(QColor(200, 30, 30));
      // The table takes ownership of the item and deletes it when it is replaced, so a second
      // SetReview does not leak the first one's cells.
      list_->setItem(row, column, items[column]);
    }
  }
  summary_->setText(ReviewCells::SummaryText(review));
  // Has to follow the filling of the rows, since the widths are measured from the cells' contents.
  FitColumns();
  // The first row is the worst decision, so the board goes straight to it.
  if (!rows_.empty()) SelectRow(0);
}

void HandReviewDialog::FitColumns() {
  // Every column at its contents' width, and the list as wide as all of
  // them: no column is ever behind a scroll bar.
  list_->resizeColumnsToContents();
  // The scroll bar's width is counted even while it is hidden, so its appearance covers no column.
  // Columns of 520, a bar of 16 and a frame of 1 give 520 + 16 + 2 = 538; anything under 460 stays
  // at 460.
  const int width = list_->horizontalHeader()->length() + list_->verticalScrollBar()->sizeHint().width() +
                    2 * list_->frameWidth();
  list_->setMinimumWidth(std::max(460, width));
}

// An empty function hides the button again.
void HandReviewDialog::SetStoredHandsAction(std::function<void()> open) {
  openStored_ = std::move(open);
  storedButton_->setVisible(static_cast<bool>(openStored_));
}

// The dialog owns the job from here on, and a job adopted earlier is destroyed.
void HandReviewDialog::AdoptJob(std::unique_ptr<HandReviewJob> job) { job_ = std::move(job); }

void HandReviewDialog::SetPaused(bool paused) {
  if (job_) job_->SetPaused(paused);
}

int HandReviewDialog::rowCount() const { return static_cast<int>(rows_.size()); }

// Out-of-range positions are clamped, so the callers may pass position_ - 1 or + 1 without a
// check. With 10 events the positions are 0 to 10; at 4, the last event is events_[3] and the next
// is events_[4]. At either end one of the two pointers is null.
void HandReviewDialog::JumpTo(int position) {
  position_ = std::clamp(position, 0, positions() - 1);
  const GameEvent* last = position_ > 0 ? &events_[position_ - 1].event : nullptr;
  const GameEvent* next = position_ < static_cast<int>(events_.size()) ? &events_[position_].event : nullptr;
  // Marks the seat about to act. If the next event has no seat, or there is none, the seat that
  // acted last is marked, and -1 means no seat.
  const int highlight = next && next->seat >= 0 ? next->seat : (last ? last->seat : -1);
  board_->Show(states_[position_], highlight, Caption(position_));
}

// Position 3 of 10 events reads "第3/10步", followed by what events_[2] did and what events_[3] will
// do; the start has no past event and the end no coming one.
QString HandReviewDialog::Caption(int position) const {
  QString text = tr("第%1/%2步").arg(position).arg(positions() - 1);
  if (position > 0) text += tr("：") + Describe(events_[position - 1].event);
  if (position < static_cast<int>(events_.size()))
    text += tr("　接下来：") + Describe(events_[position].event);
  return text;
}

void HandReviewDialog::SelectRow(int row) {
  if (row < 0 || row >= rowCount()) return;
  list_->selectRow(row);
  const records::ReviewedDecision& d = rows_[row];
  // A move after the seat's own draw is shown just before it; a claim or a
  // win on a discard just after that discard.
  JumpTo(d.onDiscard() ? d.eventIndex + 1 : d.eventIndex);
  // Decided anew for each row, as a decision may yield no words to hand over; without a program
  // path the button stays off throughout.
  trainButton_->setEnabled(!TrainArguments(row).isEmpty() && !trainProgram_.isEmpty());
}

QStringList HandReviewDialog::TrainArguments(int row) const {
  if (row < 0 || row >= rowCount()) return {};
  const records::ReviewedDecision& d = rows_[row];
  // The table before the move, or before the discard a claim or a win was
  // about.
  // The seat's view just before it, for the risks of a discard.
  SeatView view(kUserSeat);
  // Only events before eventIndex are applied, so the view stands at the same moment as
  // states_.at(eventIndex) and knows nothing of the move or the discard in question.
  for (int i = 0; i < d.eventIndex && i < static_cast<int>(events_.size()); ++i) view.Apply(events_[i].event);
  const records::TrainHandOff handOff = records::HandOffToTrain(states_.at(d.eventIndex), d, kUserSeat, &view);
  QStringList words;
  for (const std::string& word : handOff.words) words << QString::fromStdString(word);
  return words;
}

void HandReviewDialog::OpenInTrain() {
  const QStringList arguments = TrainArguments(list_->currentRow());
  // No row selected (currentRow is -1) and a decision without words both give an empty list, and
  // nothing is started.
  if (arguments.isEmpty()) return;
  // Detached, so the program outlives this window. The words go as a list without a shell, so they
  // need no quoting.
  QProcess::startDetached(trainProgram_, arguments);
}

void HandReviewDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left: JumpTo(position_ - 1); return;
    case Qt::Key_Right: JumpTo(position_ + 1); return;
    case Qt::Key_Home: JumpTo(0); return;
    case Qt::Key_End: JumpTo(positions() - 1); return;
    // Keys not used for stepping keep their dialog meaning, such as Escape closing the window.
    default: QDialog::keyPressEvent(event);
  }
}

}  // namespace velmora::zandor
