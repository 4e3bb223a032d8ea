#include "game_window/hand_review_dialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "game_window/replay_board.h"
#include "records/hand_replay.h"

namespace velmora::zandor {

namespace {

const char* const kSeatNames[kSeatCount] = {
    QT_TRANSLATE_NOOP("HandReview", "东"), QT_TRANSLATE_NOOP("HandReview", "南"),
    QT_TRANSLATE_NOOP("HandReview", "西"), QT_TRANSLATE_NOOP("HandReview", "北")};

QString Tile(TileCode tile) { return QString::fromStdString(records::MjaiTile(tile)); }

// What an event did, in the window's words.
QString Describe(const GameEvent& e) {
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

// A move of the review in the window's words: a tile, or 过, 碰, 杠, 吃, 胡.
QString Move(const std::string& move) {
  static const struct {
    const char* word;
    const char* shown;
  } kWords[] = {{"pass", QT_TRANSLATE_NOOP("HandReview", "过")},
                {"pung", QT_TRANSLATE_NOOP("HandReview", "碰")},
                {"kong", QT_TRANSLATE_NOOP("HandReview", "杠")},
                {"chow", QT_TRANSLATE_NOOP("HandReview", "吃")},
                {"win", QT_TRANSLATE_NOOP("HandReview", "胡")}};
  for (const auto& w : kWords) {
    const std::string word = w.word;
    if (move == word) return QCoreApplication::translate("HandReview", w.shown);
    if (move.rfind(word + " ", 0) == 0) return QCoreApplication::translate("HandReview", w.shown) + QString::fromStdString(move.substr(word.size()));
  }
  return QString::fromStdString(move);
}

}  // namespace

HandReviewDialog::HandReviewDialog(std::vector<records::LoggedEvent> events, const HandShapeTables& tables,
                                   std::function<const QPixmap&(TileCode)> face, QString trainProgram, QWidget* parent)
    : QDialog(parent), events_(std::move(events)), trainProgram_(std::move(trainProgram)) {
  setWindowTitle(tr("复盘"));
  // Every moment of the hand, rebuilt once: stepping back is then a lookup.
  records::ReplayTable replay(tables);
  states_.push_back(replay.state());
  for (const records::LoggedEvent& logged : events_) {
    replay.Apply(logged.event);
    states_.push_back(replay.state());
  }

  board_ = new ReplayBoard(std::move(face), this);
  list_ = new QTableWidget(0, 7, this);
  list_->setHorizontalHeaderLabels({tr("损失"), tr("巡"), tr("手牌"),
                                    tr("副露"), tr("打法"), QStringLiteral("AI"),
                                    tr("范围内")});
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->verticalHeader()->hide();
  list_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list_->setMinimumWidth(460);
  connect(list_, &QTableWidget::cellClicked, this, [this](int row, int) { SelectRow(row); });

  progress_ = new QProgressBar(this);
  progress_->setFormat(tr("AI复盘中 %v/%m"));
  summary_ = new QLabel(tr("AI正在后台复盘本盘的每一个决定……"), this);
  summary_->setWordWrap(true);

  auto* back = new QPushButton(tr("◀ 上一步"), this);
  auto* forward = new QPushButton(tr("下一步 ▶"), this);
  trainButton_ = new QPushButton(tr("在train中打开"), this);
  trainButton_->setEnabled(false);
  for (QPushButton* button : {back, forward, trainButton_}) {
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
  }
  connect(back, &QPushButton::clicked, this, [this] { JumpTo(position_ - 1); });
  connect(forward, &QPushButton::clicked, this, [this] { JumpTo(position_ + 1); });
  connect(trainButton_, &QPushButton::clicked, this, [this] { OpenInTrain(); });

  auto* left = new QVBoxLayout;
  left->addWidget(summary_);
  left->addWidget(progress_);
  left->addWidget(list_, 1);
  left->addWidget(trainButton_);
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

  JumpTo(1);
}

void HandReviewDialog::SetProgress(int done, int total) {
  progress_->setMaximum(std::max(total, 1));
  progress_->setValue(done);
  progress_->setVisible(true);
}

void HandReviewDialog::SetReview(const records::ReviewResult& review) {
  progress_->setVisible(false);
  if (!review.ok) {
    summary_->setText(tr("本盘无法复盘：") + QString::fromStdString(review.reason));
    return;
  }
  rows_ = review.decisions;
  // Worst first: the largest loss, and among equal losses the moves the
  // engine would not have made.
  std::stable_sort(rows_.begin(), rows_.end(), [](const records::ReviewedDecision& a, const records::ReviewedDecision& b) {
    if (a.loss != b.loss) return a.loss > b.loss;
    return !a.agrees && b.agrees;
  });
  list_->setRowCount(static_cast<int>(rows_.size()));
  for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
    const records::ReviewedDecision& d = rows_[row];
    // A claim or a win on a discard names the discard; passing a win costs
    // at least the loss shown.
    const bool passedWin = d.kind == records::ReviewedKind::Win && d.played == "pass";
    const QString played = (passedWin ? tr("不胡") : Move(d.played)) +
                           (d.claimedTile != kNoTile ? tr(" (对") + Tile(d.claimedTile) + ")" : QString());
    const QStringList cells = {(d.lossIsLowerBound ? QStringLiteral("≥") : QString()) +
                                   QString::asprintf("%+.1f%%", d.loss * 100),
                               QString::number(d.turn),
                               QString::fromStdString(d.tiles),
                               QString::fromStdString(d.melds),
                               played,
                               Move(d.engine),
                               d.withinBand ? tr("是") : tr("否")};
    for (int column = 0; column < cells.size(); ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      if (!d.withinBand) item->setForeground(QColor(200, 30, 30));
      list_->setItem(row, column, item);
    }
  }
  const records::ReviewSummary& s = review.summary;
  summary_->setText(tr("共%1个决定，与AI相同%2个（%3%），总损失%4，每个决定平均损失%5%")
                        .arg(s.decisions)
                        .arg(s.agreements)
                        .arg(s.agreementRate * 100, 0, 'f', 1)
                        .arg(s.totalLoss, 0, 'f', 3)
                        .arg(s.meanLoss * 100, 0, 'f', 2));
  if (!rows_.empty()) SelectRow(0);
}

int HandReviewDialog::rowCount() const { return static_cast<int>(rows_.size()); }

void HandReviewDialog::JumpTo(int position) {
  position_ = std::clamp(position, 0, positions() - 1);
  const GameEvent* last = position_ > 0 ? &events_[position_ - 1].event : nullptr;
  const GameEvent* next = position_ < static_cast<int>(events_.size()) ? &events_[position_].event : nullptr;
  const int highlight = next && next->seat >= 0 ? next->seat : (last ? last->seat : -1);
  board_->Show(states_[position_], highlight, Caption(position_));
}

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
  trainButton_->setEnabled(!TrainArgument(row).isEmpty() && !trainProgram_.isEmpty());
}

QString HandReviewDialog::TrainArgument(int row) const {
  if (row < 0 || row >= rowCount()) return {};
  const records::ReviewedDecision& d = rows_[row];
  // The table before the move, or before the discard a claim or a win was
  // about: that tile then joins the hand, fourteen tiles as after a draw.
  const GameState& state = states_.at(d.eventIndex);
  std::vector<TileCode> hand = d.tileList, dead;
  if (d.onDiscard()) hand.push_back(d.claimedTile);
  // The seat's own melds count as part of its hand (three tiles each, the
  // fourth of a kong is out of play); everything else on the table (every
  // discard row, the other seats' melds) is dead.
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const SeatRecord& record = state.seats[seat];
    for (int m = 0; m < record.meldCount; ++m)
      for (int j = 0; j < 4; ++j)
        if (record.melds[m][j] != kNoTile) (seat == kUserSeat && j < 3 ? hand : dead).push_back(record.melds[m][j]);
    for (int i = 0; i < record.discardCount; ++i) dead.push_back(record.discards[i]);
  }
  return QString::fromStdString(records::HandNotation(hand) + "|" + records::HandNotation(dead));
}

void HandReviewDialog::OpenInTrain() {
  const QString argument = TrainArgument(list_->currentRow());
  if (argument.isEmpty()) return;
  QProcess::startDetached(trainProgram_, {argument});
}

void HandReviewDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left: JumpTo(position_ - 1); return;
    case Qt::Key_Right: JumpTo(position_ + 1); return;
    case Qt::Key_Home: JumpTo(0); return;
    case Qt::Key_End: JumpTo(positions() - 1); return;
    default: QDialog::keyPressEvent(event);
  }
}

}  // namespace velmora::zandor
