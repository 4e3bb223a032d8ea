// "复盘": the review of the user's decisions in the last hand, worst first,
// beside a replay of that hand with all four hands open.
//
// The replay steps through the hand's events forward and back (the buttons,
// or the arrow keys; Home and End jump to the deal and the end). Clicking a
// review row jumps the replay to the moment of that decision. "在train中打开"
// starts the training tool with the chosen decision's position and the
// rules of the hand (records/train_hand_off.h).
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "engine/hand_shape_tables.h"
#include "records/hand_review.h"
#include "records/train_hand_off.h"
#include "records/mjai_log.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace velmora::zandor {

class HandReviewJob;
class ReplayBoard;

class HandReviewDialog : public QDialog {
  Q_OBJECT

 public:
  HandReviewDialog(std::vector<records::LoggedEvent> events, const HandShapeTables& tables,
                   std::function<const QPixmap&(TileCode)> face, QString trainProgram, QWidget* parent = nullptr);
  ~HandReviewDialog() override;

  // Shows "以前的对局…", which calls `open` (the list of stored matches).
  void SetStoredHandsAction(std::function<void()> open);
  // The job computing this dialog's review, stopped when the dialog goes.
  void AdoptJob(std::unique_ptr<HandReviewJob> job);
  // Pauses the adopted job (while a hand is in play).
  void SetPaused(bool paused);

  // The review as far as it has come: done of total decisions judged.
  void SetProgress(int done, int total);
  void SetReview(const records::ReviewResult& review);

  // The replay shows the table after the first `position` events.
  void JumpTo(int position);
  int position() const { return position_; }
  int positions() const { return static_cast<int>(states_.size()); }
  // Jumps to the decision shown in row `row` of the list.
  void SelectRow(int row);
  int rowCount() const;
  // The decision shown in `row`, worst first.
  const records::ReviewedDecision& RowDecision(int row) const { return rows_.at(row); }
  // The training tool's command line for a row's decision: the rules of
  // the hand, then "HAND|DEAD", the fourteen tiles the seat held (a claim
  // or a win on a discard: its tiles and that discard) and every tile out
  // of its play. Empty for no row.
  QStringList TrainArguments(int row) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OpenInTrain();
  void FitColumns();
  QString Caption(int position) const;

  std::vector<records::LoggedEvent> events_;
  std::vector<GameState> states_;  // states_[k]: after the first k events
  std::vector<records::ReviewedDecision> rows_;
  std::function<const QPixmap&(TileCode)> face_;
  std::function<void()> openStored_;
  QString trainProgram_;
  int position_ = 0;
  ReplayBoard* board_ = nullptr;
  QTableWidget* list_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* summary_ = nullptr;
  QPushButton* trainButton_ = nullptr;
  QPushButton* storedButton_ = nullptr;
  QLabel* meaning_ = nullptr;
  // Last: stopped (and its thread joined) before anything it reports to.
  std::unique_ptr<HandReviewJob> job_;
};

}  // namespace velmora::zandor
