// Drives the game window through hands and saves the typical screens as
// PNGs: the window at start, the table in the middle of a hand (with two
// engine hands turned face up), the result of a hand, one with a multiplier,
// a match's standings, a claim prompt named, the suggestion at a claim and
// at a discard, a kong and four melds at every seat, 危险度 on the hand and
// in the suggestion, its review, the
// review's decision that saw the most tiles opened in train (the training
// window made here, from the very command line the button would start it
// with), the help box, and after a restart the list of stored matches and a
// stored hand's review.
//
//   zandor_screenshots OUTDIR TABLEFILE [--seed S]
//
// Every step is a real click on the window's controls.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>

#include "game_window/control_ids.h"
#include "game_window/rule_controls.h"
#include "game_window/game_flow_adapter.h"
#include "engine/hand_shape_tables.h"
#include "engine/hand_value.h"
#include "game_window/advice_panel.h"
#include "game_window/hand_review_dialog.h"
#include "game_window/result_panel.h"
#include "game_window/stored_hands_dialog.h"
#include "train/control_ids.h"
#include "train/control_lookup.h"
#include "analysis/quiz.h"
#include "train/analysis_panel.h"
#include "train/display_order.h"
#include "train/position_text.h"
#include "train/start_arguments.h"
#include "train/train_dialog.h"
#include "window_driver.h"
#include "tests/support/test_workers.h"

using namespace velmora;
using namespace velmora::zandor;
using namespace velmora::zandor::testing;

namespace {

void Save(QWidget& widget, const QDir& out, const char* name) {
  QApplication::processEvents();
  const QString path = out.filePath(QString::fromLatin1(name));
  if (!widget.grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  std::printf("%s\n", qPrintable(path));
}

// The training window as the review's button starts it, with the seat's
// discard and the engine's picked and computed.
void TrainInWindow(const char* tableFile, const WorkFolder& folder, const train::StartArguments& start,
                   const records::ReviewedDecision& decision, const QDir& out) {
  HandShapeTables tables;
  if (!LoadHandShapeTablesFile(tables, tableFile).ok) return;
  HandValueEvaluator evaluator(tables, 100000);
  train::QuizEngine quiz(tables, 300);
  train::CtrainDlg window(train::TrainEngines{evaluator, quiz, TestWorkers(), [] { return uint64_t{7}; },
                                              folder.file("train-quiz.db").toStdString()});
  window.show();
  window.SetRules(start.chowAllowed, start.discardWinAllowed, start.wild);
  window.LoadPositionText(QString::fromStdString(start.position), QCoreApplication::translate("TrainApp", "命令行"));
  if (start.view) window.SetSeatView(*start.view);
  // The seat's discard and the engine's, or the hand's first tile for a
  // decision that threw none.
  TileCode first = decision.playedTile, second = decision.engineTile;
  for (TileCode k = 1; k <= kKindCount && first == kNoTile; ++k)
    if (window.editor().position().hand[k] > 0) first = k;
  window.editor().PickFirstDiscard(first);
  const train::TileList shown = train::ListInDisplayOrder(window.editor().position().hand);
  for (size_t slot = 0; slot < shown.size() && second != first && second != kNoTile; ++slot)
    if (shown[slot] == second) {
      window.editor().HandClick(static_cast<int>(slot) + 1);
      break;
    }
  QTest::mouseClick(FindControlAs<QPushButton>(&window, train::kComputeButtonId), Qt::LeftButton);
  Save(window, out, "zandor_review_in_train.png");
  // "全部分析" of that position: each discard's risk from the seat's view.
  QTest::mouseClick(FindControlAs<QPushButton>(&window, train::kAnalyseButtonId), Qt::LeftButton);
  if (train::AnalysisPanel* panel = window.analysisPanel()) {
    QTest::qWait(300);
    Save(*panel, out, "zandor_review_in_train_analysis.png");
    panel->close();
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: zandor_screenshots OUTDIR TABLEFILE [--seed S]\n");
    return 2;
  }
  QDir out(QString::fromLocal8Bit(argv[1]));
  out.mkpath(QStringLiteral("."));
  uint64_t seed = 20240601;
  for (int i = 3; i + 1 < argc; i += 2)
    if (std::string(argv[i]) == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);

  WorkFolder folder(argv[2]);
  auto open = OpenGameWindow(folder.path(), seed, 64, 400);
  if (!open->started.ok) {
    std::fprintf(stderr, "%s\n", open->started.message.c_str());
    return 1;
  }
  CZandorDlg& window = *open->window;
  Save(window, out, "zandor_start.png");

  // A hand that ends within its first seven discards is played out and the
  // next one dealt, so the middle of a hand is what the picture shows.
  for (int hand = 0; hand < 8; ++hand) {
    ClickControl(window, kStartButton);
    PlayHandByClicks(window, DefaultClaimPolicy, 7);
    if (window.flow().HandInPlay()) break;
  }
  Save(window, out, "zandor_mid_hand.png");
  // The keyboard's selection: three tiles right of the first.
  for (int i = 0; i < 3; ++i) QTest::keyClick(&window, Qt::Key_Right);
  Save(window, out, "zandor_keyboard_selection.png");
  ClickControl(window, kWindMarkerIds[kWestSeat]);
  ClickControl(window, kWindMarkerIds[kNorthSeat]);
  Save(window, out, "zandor_revealed.png");
  ClickControl(window, kWindMarkerIds[kWestSeat]);
  ClickControl(window, kWindMarkerIds[kNorthSeat]);

  // Play on until a hand ends with its result on the centre square.
  PlayHandByClicks(window);
  Save(window, out, "zandor_result.png");

  // The review of that hand, computed in the background, then its list and
  // the replay at the worst decision and at the deal.
  for (int wait = 0; wait < 600 && !window.ReviewReady(); ++wait) QTest::qWait(50);
  ClickControl(window, kReviewButton);
  if (HandReviewDialog* review = window.reviewDialog()) {
    review->resize(1400, 560);
    Save(*review, out, "zandor_review.png");
    // The discard that saw the most tiles (a discard carries the seat's
    // view, so train shows its risks), opened in train.
    int latest = -1, mostDead = -1;
    train::StartArguments start;
    for (int row = 0; row < review->rowCount(); ++row) {
      std::vector<std::string> words;
      for (const QString& word : review->TrainArguments(row)) words.push_back(word.toStdString());
      const train::StartArguments parsed = train::ParseStartArguments(words);
      const int dead = train::ParsePositionText(parsed.position).deadSize;
      if (parsed.ok && parsed.view && dead > mostDead) latest = row, mostDead = dead, start = parsed;
    }
    if (latest >= 0) {
      review->SelectRow(latest);
      Save(*review, out, "zandor_review_handoff.png");
      std::printf("train %s (%d dead tiles)\n", start.position.c_str(), mostDead);
      TrainInWindow(argv[2], folder, start, review->RowDecision(latest), out);
    }
    review->JumpTo(review->positions() / 2);
    Save(*review, out, "zandor_replay.png");
    review->close();
  }

  QTimer::singleShot(300, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      Save(*box, out, "zandor_help.png");
      box->close();
    }
  });
  ClickControl(window, kHelpButton);

  // A restart on the same folder: 复盘 lists the stored matches, and the
  // hand chosen opens in a review of its own.
  open.reset();
  auto restarted = OpenGameWindow(folder.path(), seed, 64, 400);
  if (restarted->started.ok) {
    CZandorDlg& again = *restarted->window;
    QTimer::singleShot(300, [&] {
      if (auto* list = qobject_cast<StoredHandsDialog*>(QApplication::activeModalWidget())) {
        Save(*list, out, "zandor_stored_matches.png");
        list->Choose(0, 0);
      }
    });
    ClickControl(again, kReviewButton);
    if (HandReviewDialog* stored = again.storedReview()) {
      for (int wait = 0; wait < 600 && stored->rowCount() == 0; ++wait) QTest::qWait(50);
      stored->resize(1400, 560);
      Save(*stored, out, "zandor_stored_review.png");
      stored->close();
    }
  }

  // A fresh window with 高手 chosen before the first hand: the radio and
  // the scoreboard's difficulty line.
  WorkFolder otherFolder(argv[2]);
  auto other = OpenGameWindow(otherFolder.path(), seed, 64, 400);
  if (other->started.ok) {
    ClickControl(*other->window, kExpertRadio);
    Save(*other->window, out, "zandor_difficulty.png");
    // Early in a hand the suggestion weighs hands far from ready: its
    // figure beside the runner-up's.
    if (PlayUntil(*other->window,
                  [](CZandorDlg& t) { return t.state().promptState == PromptState::DiscardPrompt; })) {
      ClickControl(*other->window, kSuggestButton);
      Save(*other->window, out, "zandor_suggestion_early.png");
    }
  }
  // Melds at every seat, drawn from a dealt table: a kong and a pung each
  // (East just after its pung, before the discard), then four kongs each.
  WorkFolder meldFolder(argv[2]);
  auto melds = OpenGameWindow(meldFolder.path(), seed, 64, 400);
  if (melds->started.ok) {
    CZandorDlg& w = *melds->window;
    ClickControl(w, kStartButton);
    StageMelds(w, 2, 1, true);
    Save(w, out, "zandor_kong_each_seat.png");
    StageMelds(w, 4, 4, false);
    Save(w, out, "zandor_four_melds.png");
    StageMelds(w, 4, 2, true);
    Save(w, out, "zandor_four_melds_claimed.png");
  }

  // A result with a multiplier: 清一色/混一色 and 碰碰胡 on, hands played
  // until a win is worth more than one; then the rest of the match and its
  // standings after the eighth hand.
  WorkFolder ruleFolder(argv[2]);
  auto rules = OpenGameWindow(ruleFolder.path(), seed, 64, 400);
  if (rules->started.ok) {
    CZandorDlg& w = *rules->window;
    ClickControl(w, kFlushBox);
    ClickControl(w, kAllPungsBox);
    // The panel's own words for a plain win and a draw, in either language.
    const QString plain = QCoreApplication::translate("ResultPanel", "倍数 ×%1：%2").arg(1).arg(QString());
    const QString draw = QCoreApplication::translate("ResultPanel", "流局");
    bool saved = false;
    for (int hand = 0; hand < 48 && !saved; ++hand) {
      ClickControl(w, kStartButton);
      PlayHandByClicks(w);
      if (!w.resultPanel().ReasonText().startsWith(plain) && !w.resultPanel().HowText().startsWith(draw)) {
        Save(w, out, "zandor_result_multiplier.png");
        saved = true;
      }
      if (hand == 7) Save(w, out, "zandor_match_standings.png");
    }
  }

  // A claim prompt, named: a chow with several choices when one comes up
  // within a match, else any claim.
  WorkFolder claimFolder(argv[2]);
  auto claim = OpenGameWindow(claimFolder.path(), seed, 64, 400);
  if (claim->started.ok) {
    CZandorDlg& w = *claim->window;
    const auto severalChows = [](CZandorDlg& table) {
      const int32_t chows = table.state().chowOptions;
      return (VisibleClaimButtons(table) & kChowButton) && (chows & (chows - 1)) != 0;
    };
    if (PlayUntil(w, severalChows, 16) ||
        PlayUntil(w, [](CZandorDlg& table) { return VisibleClaimButtons(table) != 0; })) {
      Save(w, out, "zandor_claim.png");
      // The suggestion at that claim: claim or pass, and why.
      ClickControl(w, kSuggestButton);
      Save(w, out, "zandor_suggestion_claim.png");
    }
    // And at a discard: the tile selected, its reasons over the rule box.
    if (PlayUntil(w, [](CZandorDlg& table) { return table.state().promptState == PromptState::DiscardPrompt; })) {
      ClickControl(w, kSuggestButton);
      Save(w, out, "zandor_suggestion.png");
    }
  }

  // 危险度 on: each hand tile's risk at its foot, late in a hand, and the
  // suggestion at a discard where it plays safe or warns (the first such
  // discard within a few hands).
  WorkFolder dangerFolder(argv[2]);
  auto danger = OpenGameWindow(dangerFolder.path(), seed, 64, 400);
  if (danger->started.ok) {
    CZandorDlg& w = *danger->window;
    ClickControl(w, kDangerBox);
    const auto lateDiscard = [](CZandorDlg& t) {
      return t.state().promptState == PromptState::DiscardPrompt && t.state().seats[kUserSeat].discardCount >= 7;
    };
    if (PlayUntil(w, lateDiscard)) Save(w, out, "zandor_danger.png");
    const auto safetyLine = [](CZandorDlg& t) {
      if (t.state().promptState != PromptState::DiscardPrompt) return false;
      ClickControl(t, kSuggestButton);
      // The lines' leads, in the language the window shows.
      const QString text = t.advicePanel().Text();
      const QString safe = QCoreApplication::translate("DangerDisplay", "打安全牌：%1和%2差不多快，但%2的危险度%3，%1只有%4");
      const QString careful = QCoreApplication::translate("DangerDisplay", "注意：%1的危险度%2，可能放铳");
      return text.contains(safe.section(QLatin1Char('%'), 0, 0)) || text.contains(careful.section(QLatin1Char('%'), 0, 0));
    };
    if (PlayUntil(w, safetyLine, 16)) Save(w, out, "zandor_danger_suggestion.png");
    // A hand East lost by a deal-in (East alone pays), and its review: the
    // risk of every discard and the deal-in's mark.
    for (int hand = 0; hand < 24; ++hand) {
      if (!w.flow().HandInPlay()) ClickControl(w, kStartButton);
      PlayHandByClicks(w);
      const SeatScores& deltas = w.state().handDeltas;
      if (deltas[kEastSeat] >= 0 || std::count(deltas.begin(), deltas.end(), 0) != 2) continue;
      for (int wait = 0; wait < 600 && !w.ReviewReady(); ++wait) QTest::qWait(50);
      ClickControl(w, kReviewButton);
      if (HandReviewDialog* review = w.reviewDialog()) {
        review->resize(1400, 560);
        for (int row = 0; row < review->rowCount(); ++row)
          if (review->RowDecision(row).dealtIn) review->SelectRow(row);
        Save(*review, out, "zandor_review_dealt_in.png");
        review->close();
      }
      break;
    }
  }
  return 0;
}
