// "以前的对局": the last matches kept in the record database, each with its
// hands, to choose one hand for the review. A hand opens in a review window
// of its own whose review is computed in the background, as after a hand.
#pragma once

#include <QDialog>
#include <cstdint>
#include <vector>

#include "engine/hand_shape_tables.h"
#include "game_window/review_cells.h"
#include "records/hand_log_store.h"

class QPushButton;
class QTreeWidget;

namespace velmora::zandor {

class HandReviewDialog;

class StoredHandsDialog : public QDialog {
  Q_OBJECT

 public:
  // How many matches the list offers, newest first.
  static constexpr int kMatchesListed = 20;

  StoredHandsDialog(const std::vector<records::StoredMatch>& matches, QWidget* parent = nullptr);

  // The hand chosen (after accept), 0 before.
  int64_t chosenHandId() const { return chosen_; }
  // Chooses the hand shown in `match` (0 = newest) at `hand` (0 = first),
  // as a double click does; false when there is none.
  bool Choose(int match, int hand);
  int matchCount() const;

 private:
  void ChooseCurrent();

  QTreeWidget* tree_ = nullptr;
  QPushButton* openButton_ = nullptr;
  int64_t chosen_ = 0;
};

// What the review of a stored hand needs from the table window.
struct StoredReviewSetup {
  const HandShapeTables* tables = nullptr;
  TileFace face;
  QString trainProgram;
  int samplesPerWorker = 0;  // the level the window reviews with
};

// Reads stored hand `handId` and opens its review (deleted on close); the
// review starts at once on its own job. nullptr, with `error` set, when the
// hand cannot be read back.
HandReviewDialog* OpenStoredHandReview(QWidget* parent, records::HandLogStore& log, int64_t handId,
                                       const StoredReviewSetup& setup, QString& error);

}  // namespace velmora::zandor
