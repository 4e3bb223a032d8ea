/*
 * Lists stored matches as a two-level tree, matches above their hands, and lets the user pick one
 * hand. The constructor fills the tree and hides the database id of the hand in its row;
 * ChooseCurrent copies that id to chosen_ and accepts the dialog, after which the caller can read
 * it. OpenStoredHandReview is the second step: it takes such an id, reads the log back, checks it,
 * and returns a review window whose figures arrive from a background job.
 */
#include "game_window/stored_hands_dialog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimeZone>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <sstream>

#include "engine/worker_pool.h"
#include "game_window/hand_review_dialog.h"
#include "game_window/hand_review_job.h"
#include "records/mjai_log.h"

namespace velmora::zandor {

namespace {

// The item data role under which column 0 of a hand row carries the id; match rows have none.
constexpr int kHandIdRole = Qt::UserRole + 1;

QString SeatName(int seat) {
  static const char* const kNames[kSeatCount] = {QT_TRANSLATE_NOOP("StoredHandsDialog", "你"),
                                                 QT_TRANSLATE_NOOP("StoredHandsDialog", "南家"),
                                                 QT_TRANSLATE_NOOP("StoredHandsDialog", "西家"),
                                                 QT_TRANSLATE_NOOP("StoredHandsDialog", "北家")};
  return seat >= 0 && seat < kSeatCount ? QCoreApplication::translate("StoredHandsDialog", kNames[seat]) : QString();
}

// Only gains need a sign added: 8 gives "+8", 0 gives "0", and -8 brings its own minus.
QString Signed(int points) { return (points > 0 ? QStringLiteral("+") : QString()) + QString::number(points); }

// The stored UTC time, in the user's local time to the minute.
QString LocalTime(const std::string& utc) {
  QDateTime time = QDateTime::fromString(QString::fromStdString(utc), Qt::ISODateWithMs);
  // A text that does not parse is shown as stored rather than as an empty cell.
  if (!time.isValid()) return QString::fromStdString(utc);
  // ISO text without a zone is parsed as local time. Setting the zone keeps the clock reading and
  // changes only its meaning: 12:00 becomes 12:00 UTC, which the next line shows as 20:00 for a
  // user at UTC+8.
  if (time.timeSpec() == Qt::LocalTime) time.setTimeZone(QTimeZone::utc());
  return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString HandResult(const records::StoredHand& hand) {
  // The order matters: a negative winner means a drawn hand, and only once there is a winner does
  // a negative discarder mean a self-drawn win.
  if (hand.winner < 0) return StoredHandsDialog::tr("流局");
  if (hand.discarder < 0) return StoredHandsDialog::tr("%1自摸").arg(SeatName(hand.winner));
  return StoredHandsDialog::tr("%1胡，%2点炮").arg(SeatName(hand.winner), SeatName(hand.discarder));
}

}  // namespace

StoredHandsDialog::StoredHandsDialog(const std::vector<records::StoredMatch>& matches, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(tr("以前的对局"));
  auto* intro = new QLabel(matches.empty() ? tr("记录中还没有对局：打完一盘后，它就在这里。")
                                            : tr("最近%1场对局（最新的在上）。双击一盘，或选中后点“复盘这一盘”。")
                                                  .arg(kMatchesListed),
                           this);
  intro->setWordWrap(true);
  tree_ = new QTreeWidget(this);
  tree_->setColumnCount(3);
  tree_->setHeaderLabels({tr("对局 / 盘"), tr("结果"), tr("你的得失")});
  tree_->setRootIsDecorated(true);
  tree_->setUniformRowHeights(true);
  for (const records::StoredMatch& match : matches) {
    const QString count = tr("%n盘", nullptr, static_cast<int>(match.hands.size()));
    // Constructing an item with a parent appends it there, and the parent owns it. Rows therefore
    // keep the order of `matches`, which Choose relies on for its indexes.
    auto* top = new QTreeWidgetItem(
        tree_, {tr("%1　%2").arg(LocalTime(match.startedAt), count),
                match.finished ? tr("已结束") : tr("未打完"), tr("合计%1").arg(Signed(match.totals[kUserSeat]))});
    for (const records::StoredHand& hand : match.hands) {
      auto* item = new QTreeWidgetItem(top, {tr("第%1盘").arg(hand.handNumber), HandResult(hand),
                                             Signed(hand.deltas[kUserSeat])});
      item->setData(0, kHandIdRole, QVariant::fromValue<qlonglong>(hand.id));
      item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    top->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  }
  // Opens the first match and selects its last hand, so the button works without a click first.
  if (tree_->topLevelItemCount() > 0) {
    tree_->topLevelItem(0)->setExpanded(true);
    if (tree_->topLevelItem(0)->childCount() > 0)
      tree_->setCurrentItem(tree_->topLevelItem(0)->child(tree_->topLevelItem(0)->childCount() - 1));
  }
  tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Double-clicking a match row chooses nothing, which leaves the tree free to fold or unfold it.
  connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    if (item->parent()) ChooseCurrent();
  });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  openButton_ = buttons->addButton(tr("复盘这一盘"), QDialogButtonBox::AcceptRole);
  // The button's own click is used because ChooseCurrent has to store the id before it accepts the
  // dialog; the box's accepted signal is left unconnected.
  connect(openButton_, &QPushButton::clicked, this, [this] { ChooseCurrent(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Only a hand can be reviewed, not a whole match.
  const auto follow = [this] { openButton_->setEnabled(tree_->currentItem() && tree_->currentItem()->parent()); };
  connect(tree_, &QTreeWidget::currentItemChanged, this, follow);
  // The initial selection was made before the signal was connected, so the button's state is set
  // once by hand.
  follow();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addWidget(tree_, 1);
  layout->addWidget(buttons);
  resize(520, 420);
}

int StoredHandsDialog::matchCount() const { return tree_->topLevelItemCount(); }

bool StoredHandsDialog::Choose(int match, int hand) {
  QTreeWidgetItem* top = tree_->topLevelItem(match);
  // Both lookups give null for an index out of range, so a wrong match or hand ends here with the
  // selection unchanged.
  if (!top || !top->child(hand)) return false;
  top->setExpanded(true);
  tree_->setCurrentItem(top->child(hand));
  ChooseCurrent();
  return true;
}

void StoredHandsDialog::ChooseCurrent() {
  QTreeWidgetItem* item = tree_->currentItem();
  if (!item || !item->parent()) return;
  // Stored before accept(), since the caller may read chosenHandId() as soon as the dialog
  // finishes.
  chosen_ = item->data(0, kHandIdRole).toLongLong();
  accept();
}

// Every failure returns before the dialog is created, so there is nothing to clean up.
// setup.tables must be set, although its default is null; it is dereferenced without a check.
HandReviewDialog* OpenStoredHandReview(QWidget* parent, records::HandLogStore& log, int64_t handId,
                                       const StoredReviewSetup& setup, QString& error) {
  std::optional<std::vector<std::string>> lines;
  try {
    // Two different failures: the store throws when it cannot be read, and gives an empty optional
    // when it has no such hand.
    lines = log.HandLog(handId);
  } catch (const records::StoreError& e) {
    error = QString::fromUtf8(e.what());
    return nullptr;
  }
  if (!lines) {
    error = StoredHandsDialog::tr("这一盘不在记录中");
    return nullptr;
  }
  std::stringstream text;
  // One log entry per line again, so the line number in a read error points to the entry at fault.
  for (const std::string& line : *lines) text << line << '\n';
  const records::MjaiLogReadResult read = records::ReadMjaiLog(text);
  if (!read.ok) {
    error = StoredHandsDialog::tr("记录中的这一盘读不出来（第%1行：%2）").arg(read.line).arg(QString::fromStdString(read.error));
    return nullptr;
  }
  // The hand as the table kept it after play: from its deal, without the
  // match's opening line.
  std::vector<records::LoggedEvent> events;
  for (const records::LoggedEvent& logged : read.events)
    if (logged.event.kind != GameEventKind::StartMatch) events.push_back(logged);
  // The seed and the hand number are taken from the first event below, so it has to be the deal.
  if (events.empty() || events.front().event.kind != GameEventKind::StartHand) {
    error = StoredHandsDialog::tr("记录中的这一盘没有发牌");
    return nullptr;
  }
  records::ReviewOptions options;
  options.seat = kUserSeat;
  options.samplesPerWorker = setup.samplesPerWorker;
  options.seed = events.front().event.seed;  // the review the table made of it, figure for figure

  auto* dialog = new HandReviewDialog(events, *setup.tables, setup.face, setup.trainProgram, parent);
  // The window frees itself when closed, so the caller must not hold on to the plain pointer
  // beyond that.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(StoredHandsDialog::tr("复盘：第%1盘").arg(events.front().event.handNumber));
  dialog->SetProgress(0, 0);
  // Becomes null when the window is destroyed, which can happen while the job's reports are still
  // on their way.
  QPointer<HandReviewDialog> target(dialog);
  // The events are moved away only here, after the dialog and its title have used them.
  dialog->AdoptJob(std::make_unique<HandReviewJob>(
      std::move(events), *setup.tables, options, WorkerPool::DefaultThreads(),
      [target](int done, int total) {
        // Queued, so that the widget is changed in the thread it lives in and not in the one
        // reporting. The pointer is tested when the call runs, because the window may have closed
        // since it was posted.
        QMetaObject::invokeMethod(target, [target, done, total] {
          if (target) target->SetProgress(done, total);
        }, Qt::QueuedConnection);
      },
      [target](const records::ReviewResult& result) {
        // The result is captured by copy, as the reference need not outlast this callback while
        // the queued call runs later.
        QMetaObject::invokeMethod(target, [target, result] {
          if (target) target->SetReview(result);
        }, Qt::QueuedConnection);
      }));
  return dialog;
}

}  // namespace velmora::zandor
