// The main window's hand records and reviews: the record database opened
// beside the statistics, each finished hand reviewed in the background, and
// the hands of earlier sessions listed and reviewed on request.
#include "game_window/zandor_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <iostream>

#include "engine/quoted_input.h"
#include "game_window/control_ids.h"
#include "game_window/control_lookup.h"
#include "game_window/game_flow_adapter.h"
#include "game_window/hand_review_dialog.h"
#include "game_window/hand_review_job.h"
#include "game_window/seat_pictures.h"
#include "game_window/stored_hands_dialog.h"
#include "records/hand_log_store.h"
#include "records/record_store.h"
#include "records/user_data_folder.h"

namespace velmora::zandor {

void CZandorDlg::NoteHandEnd(const HandRecordingResult& recording) {
  if (recording.written) return;
  // The hand is counted in memory but not on disk: say so once per hand,
  // and play goes on.
  const bool refused = !recordingRefused_.empty();
  std::cerr << "train.ini: " << (refused ? recordingRefused_ : recording.message) << std::endl;
  QString text = tr("本盘成绩未能写入train.ini");
  if (recording.waitingHands > 1) {
    // Earlier hands wait too: they go out with the next hand that can be written.
    text += tr("，%1盘成绩等待写入").arg(recording.waitingHands);
  }
  SetSuggestionText(text);
  FindControl(this, kSuggestionLine)
      ->setToolTip(refused ? recordingRefusedText_ : QString::fromStdString(recording.message));
}

void CZandorDlg::OpenRecordDatabase(const QString& folder) {
  // Beside train.ini when the window was given a folder (tests); else the
  // user's data folder. A short wait for another program, so that the
  // window never freezes on it.
  records::OpenOptions options;
  options.busyTimeoutMs = records::kWindowBusyTimeoutMs;
  options.statementBusyTimeoutMs = records::kWindowStatementBusyTimeoutMs;
  records::StoreOpening opening =
      options_.folder.empty()
          ? records::RecordStore::OpenUserDatabase(options)
          : records::RecordStore::Open(QDir(folder).filePath(QString::fromLatin1(records::kDatabaseFileName)).toStdString(),
                                       options);
  if (!opening.store) {
    // Play goes on without hand logs; the file is left as it is. A file
    // another program holds is tried again later. The database's own words
    // may run over lines: they are escaped as the command line escapes them.
    std::cerr << OneLine(opening.message) << std::endl;
    FindControl(this, kSuggestionLine)->setToolTip(QString::fromStdString(OneLine(opening.message)));
    if (opening.failure == records::StoreFailure::Busy)
      QTimer::singleShot(records::kWindowRetryMs, this, [this, folder] { OpenRecordDatabase(folder); });
    return;
  }
  database_ = std::move(opening.store);
  handLog_ = std::make_unique<records::HandLogStore>(*database_);
  // Hands of earlier sessions can be reviewed from the first moment.
  try {
    reviewButton_->setEnabled(!handLog_->RecentMatches(1).empty());
  } catch (const records::StoreError& error) {
    std::cerr << database_->file().string() << ": " << error.what() << std::endl;
  }
  recorders_.AttachStore(*handLog_);
}

void CZandorDlg::NoteStoredEvent(const GameEvent& event) {
  if (event.kind == GameEventKind::EndHand) {
    lastHand_ = handEvents_;
    lastHandId_ = handLog_ ? handLog_->lastHandId() : 0;
    if (storedReview_) storedReview_->SetPaused(false);
    StartReview();
  }
}

void CZandorDlg::StartReview() {
  reviewJob_.reset();
  reviewReady_ = false;
  reviewDone_ = reviewTotal_ = 0;
  lastReview_ = {};
  records::ReviewOptions options;
  options.seat = kUserSeat;
  options.samplesPerWorker = options_.levels[kUserSeat].samplesPerWorker;
  options.seed = lastHand_.empty() ? 0 : lastHand_.front().event.seed;
  if (reviewDialog_) {
    reviewDialog_->close();
    reviewDialog_->deleteLater();
    reviewDialog_ = nullptr;
  }
  reviewButton_->setEnabled(true);
  // Every worker while the table waits for Start, so that the review is
  // ready within seconds; a hand started meanwhile takes the workers back
  // block by block and pauses it within one pass of the playouts.
  reviewJob_ = std::make_unique<HandReviewJob>(
      lastHand_, tables_, options, *options_.workers,
      [this](int done, int total) {
        QMetaObject::invokeMethod(this, [this, done, total] {
          reviewDone_ = done;
          reviewTotal_ = total;
          if (reviewDialog_) reviewDialog_->SetProgress(done, total);
        }, Qt::QueuedConnection);
      },
      [this, options, handId = lastHandId_](const records::ReviewResult& result) {
        QMetaObject::invokeMethod(this, [this, result, options, handId] {
          lastReview_ = result;
          reviewReady_ = true;
          if (reviewDialog_) reviewDialog_->SetReview(result);
          if (handLog_ && handId != 0 && result.ok) {
            try {
              handLog_->SaveReview(handId, options, result.decisions);
            } catch (const records::StoreError& error) {
              std::cerr << OneLine(database_->file().string() + ": " + error.what()) << std::endl;
            }
          }
        }, Qt::QueuedConnection);
      });
}

StoredReviewSetup CZandorDlg::ReviewSetup() {
  const QString train = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("train"));
  return {&tables_, [this](TileCode tile) -> const QPixmap& { return Picture(HandTilePicture(kUserSeat, tile, true)); },
          QFileInfo::exists(train) ? train : QString(), options_.levels[kUserSeat].samplesPerWorker,
          options_.workers};
}

void CZandorDlg::ShowStoredHands() {
  if (!handLog_) return;
  std::vector<records::StoredMatch> matches;
  try {
    matches = handLog_->RecentMatches(StoredHandsDialog::kMatchesListed);
  } catch (const records::StoreError& error) {
    QMessageBox::warning(this, tr("以前的对局"), QString::fromUtf8(error.what()));
    return;
  }
  StoredHandsDialog list(matches, this);
  if (list.exec() != QDialog::Accepted) return;
  QString error;
  HandReviewDialog* review = OpenStoredHandReview(this, *handLog_, list.chosenHandId(), ReviewSetup(), error);
  if (!review) {
    QMessageBox::warning(this, tr("以前的对局"), error);
    return;
  }
  if (storedReview_) storedReview_->close();
  storedReview_ = review;
  // As the last hand's review: it waits while a hand is in play.
  review->SetPaused(flow_ && flow_->HandInPlay());
  review->show();
}

void CZandorDlg::ShowReview() {
  if (lastHand_.empty()) {
    ShowStoredHands();
    return;
  }
  if (!reviewDialog_) {
    const StoredReviewSetup setup = ReviewSetup();
    reviewDialog_ = new HandReviewDialog(lastHand_, tables_, setup.face, setup.trainProgram, this);
    reviewDialog_->setAttribute(Qt::WA_DeleteOnClose, false);
    if (handLog_) reviewDialog_->SetStoredHandsAction([this] { ShowStoredHands(); });
    if (reviewReady_)
      reviewDialog_->SetReview(lastReview_);
    else
      reviewDialog_->SetProgress(reviewDone_, reviewTotal_);
  }
  reviewDialog_->show();
  reviewDialog_->raise();
  reviewDialog_->activateWindow();
}

}  // namespace velmora::zandor
