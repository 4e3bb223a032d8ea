// The training window itself on Qt's offscreen platform: its controls and
// places, real clicks on the palette, the compute command on the worker
// threads, the quiz flow and the About entry.
#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "engine/hand_notation.h"
#include "engine/hand_shape_tables.h"
#include "engine/hand_value.h"
#include "game/seat_view_text.h"
#include "players/danger_model.h"
#include "records/hand_review.h"
#include "tests/game/early_view.h"
#include "train/about_dialog.h"
#include "train/analysis_panel.h"
#include "analysis/analysis.h"
#include "train/win_curve_view.h"
#include "train/control_ids.h"
#include "train/control_lookup.h"
#include "analysis/compute.h"
#include "analysis/quiz.h"
#include "train/dialog_units.h"
#include "train/display_order.h"
#include "train/explain_panel.h"
#include "train/keyboard_editing.h"
#include "train/picture_store.h"
#include "train/start_arguments.h"
#include "train/train_dialog.h"
#include "tests/support/test_workers.h"
#include "tests/ui/language_text.h"
#include "ui/game_texts.h"

using velmora::testing::InLanguage;
using namespace velmora;
using namespace velmora::train;

namespace {

// Enough rows that each pass of the compute command lasts several of the
// pool's 15 ms waits, so commands can be tried while it runs.
constexpr int kComputeRows = 200000;
// Few playouts per quiz block: the flow matters here, not the problem.
constexpr int kQuizRows = 300;
// Handed to the windows and to the single-threaded reference runs alike, which is what makes their
// figures comparable.
constexpr uint64_t kSeed = 7;

PictureControl* Picture(const QWidget& window, int id) { return FindControlAs<PictureControl>(&window, id); }
QLabel* Label(const QWidget& window, int id) { return FindControlAs<QLabel>(&window, id); }
QPushButton* Button(const QWidget& window, int id) { return FindControlAs<QPushButton>(&window, id); }

int PaletteId(TileCode kind) {
  // Maps a tile code to the id of its palette control; a code that is not in the palette gives 0.
  for (const PaletteEntry& entry : kPalette)
    if (entry.kind == kind) return entry.id;
  return 0;
}

// 1 3 5 6 8 dots, 2 7 bamboo, 1 2 3 6 7 8 9 characters, with two 4 and a 7
// of dots dead; slots 6 and 7 hold the 2 and 7 of bamboo.
void EditPosition(HandEditor& editor) {
  // A palette click adds its tile only when the click's timer fires. Calling the timer handler
  // directly does that at once, where real clicks would need a wait after each tile. The 14 codes
  // are given in rising order, so index 5 is code 12 and index 6 is code 17, the two discards
  // picked later.
  for (TileCode kind : {1, 3, 5, 6, 8, 12, 17, 21, 22, 23, 26, 27, 28, 29}) {
    editor.PaletteClick(kind);
    editor.PaletteTimer();
  }
  // A double-click sends the tile to the dead tiles and leaves the hand at 14.
  for (TileCode kind : {4, 4, 7}) editor.PaletteDoubleClick(kind);
}

std::vector<int> AllControlIds() {
  // The start-up test checks the ids in this list and no others, so a new control has to be added
  // here to be covered. If it is visible from the start, it also belongs in that test's set of
  // shown controls.
  std::vector<int> ids{kBannerId,         kPaletteFrameId,   kFirstRowPanelId, kFirstResultId,
                       kSecondResultId,   kSecondRowPanelId, kChowToggleId,    kWinOnDiscardToggleId,
                       kQuizButtonId,     kClearButtonId,    kComputeButtonId, kFirstRowDiscardId,
                       kSecondRowDiscardId};
  for (int i = 0; i < kHandSlots; ++i) ids.push_back(kFirstHandSlotId + i);
  for (const PaletteEntry& entry : kPalette) ids.push_back(entry.id);
  for (int i = 0; i < kRowKeptTiles; ++i) {
    ids.push_back(kFirstRowId + i);
    ids.push_back(kSecondRowId + i);
  }
  for (int id : kPositionIds) ids.push_back(id);
  for (int q = 0; q < kQuizChoices; ++q) {
    ids.push_back(kFirstLetterId + q);
    ids.push_back(kFirstMarkId + q);
  }
  return ids;
}

// Runs `check` on the next modal dialog that opens, then closes it.
void OnNextModal(std::function<void(QWidget*)> check) {
  // A modal dialog blocks its opener in an event loop of its own, so the check cannot simply
  // follow the call that opens it. The timer keeps firing inside that loop and finds the dialog
  // there. Call this before opening the dialog, and let the check close it, because the opener
  // does not return until then.
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, check] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    // Stopped before the check runs, so events handled during the check cannot start it a second
    // time.
    poll->stop();
    // The running lambda belongs to this timer, so the timer may be deleted only after the lambda
    // has returned.
    poll->deleteLater();
    check(modal);
  });
  poll->start(20);
}

}  // namespace

class TrainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Destroyed after the two engines built from it, as members go in reverse order of declaration.
  HandShapeTables tables_;
  std::unique_ptr<HandValueEvaluator> evaluator_;
  std::unique_ptr<QuizEngine> quiz_;

  static std::filesystem::path RecordFile() {
    // The process id keeps parallel runs apart. Within one run the windows from MakeWindow share
    // this file, so quiz answers add up from slot to slot; a test of the score would need an empty
    // record first.
    return std::filesystem::temp_directory_path() /
           ("velmora-train-window-" + std::to_string(QCoreApplication::applicationPid()) + ".db");
  }

  std::unique_ptr<CtrainDlg> MakeWindow() {
    // The quiz record goes to a file of the test's own, never the user's.
    auto window = std::make_unique<CtrainDlg>(TrainEngines{
        *evaluator_, *quiz_, TestWorkers(), [] { return kSeed; }, RecordFile()});
    window->show();
    return window;
  }

 private Q_SLOTS:
  // Qt finds this slot and initTestCase by name and runs them last and first, wherever they stand
  // in the class. By now the windows, which are locals of the slots, no longer use the file.
  void cleanupTestCase() { std::filesystem::remove(RecordFile()); }

  void initTestCase() {
    // If the tables do not load, Qt runs none of the test slots, so the engines are never used
    // half prepared.
    const LoadResult loaded = LoadHandShapeTablesFile(tables_, VELMORA_TABLE_FILE);
    QVERIFY2(loaded.ok, loaded.message.c_str());
    evaluator_ = std::make_unique<HandValueEvaluator>(tables_, kComputeRows);
    quiz_ = std::make_unique<QuizEngine>(tables_, kQuizRows);
  }

  void startShowsOnlyTheFixedControls() {
    auto window = MakeWindow();
    QCOMPARE(window->windowTitle(), InLanguage("Velmora研究版3.21", "Velmora Research 3.21"));
    QCOMPARE(window->size(), QSize(1176, 708));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));

    std::set<int> shown{kBannerId,        kPaletteFrameId, kFirstRowPanelId, kSecondRowPanelId,
                        kFirstResultId,   kSecondResultId, kChowToggleId,    kWinOnDiscardToggleId,
                        kQuizButtonId,    kClearButtonId,  kComputeButtonId};
    for (const PaletteEntry& entry : kPalette) shown.insert(entry.id);
    std::set<int> seen;
    for (int id : AllControlIds()) {
      QWidget* control = FindControl(window.get(), id);
      QVERIFY2(control, qPrintable(QStringLiteral("control %1 missing").arg(id)));
      QCOMPARE(ControlId(control), id);
      QVERIFY2(seen.insert(id).second, qPrintable(QStringLiteral("control %1 twice").arg(id)));
      QVERIFY2(control->isVisible() == (shown.count(id) > 0), qPrintable(QStringLiteral("control %1").arg(id)));
    }
    QCOMPARE(Picture(*window, kChowToggleId)->pictureId(), kChowForbiddenPicture);
    QCOMPARE(Picture(*window, kWinOnDiscardToggleId)->pictureId(), kDiscardWinAllowedPicture);
    QVERIFY(Label(*window, kFirstResultId)->text().isEmpty());
    QVERIFY(Label(*window, kSecondResultId)->text().isEmpty());
    QVERIFY(!Label(*window, kBannerId)->text().isEmpty());
    for (const PaletteEntry& entry : kPalette)
      QCOMPARE(Picture(*window, entry.id)->pictureId(), PictureStore().SmallTileId(entry.kind));
  }

  // Places in dialog units; texts and frames take their size in units, a
  // picture the size of its bitmap (at most a few pixels off the units).
  void controlsSitAtTheirPlaces_data() {
    // The column names have to be the same as the names fetched in the test below, since Qt
    // matches them by text.
    QTest::addColumn<int>("id");
    QTest::addColumn<QRect>("units");
    // Each entry is a control id, then x, y, width and height in dialog units. The first and last
    // hand slots are both listed: 13 steps of 44 units lead from 28 to 600.
    const struct {
      int id, x, y, w, h;
    } places[] = {
        {kBannerId, 7, 7, 662, 22},        {kFirstHandSlotId, 28, 35, 43, 56},
        {1054, 600, 35, 43, 56},           {kPaletteFrameId, 13, 116, 159, 286},
        {1006, 19, 125, 29, 38},           {1040, 79, 320, 29, 38},
        {1035, 109, 359, 29, 38},          {kFirstRowPanelId, 192, 125, 457, 69},
        {kFirstRowId, 200, 140, 29, 38},   {1067, 560, 140, 29, 38},
        {kFirstRowDiscardId, 613, 140, 29, 38}, {kFirstResultId, 380, 199, 150, 25},
        {1102, 213, 196, 23, 23},          {1105, 423, 196, 23, 23},
        {1083, 210, 220, 29, 38},          {1084, 280, 220, 29, 38},
        {1098, 455, 220, 29, 38},          {1106, 213, 258, 23, 23},
        {kSecondResultId, 380, 260, 148, 25}, {kSecondRowPanelId, 192, 285, 457, 69},
        {kSecondRowDiscardId, 613, 300, 29, 38}, {kChowToggleId, 220, 365, 57, 23},
        {kWinOnDiscardToggleId, 300, 365, 57, 23}, {kQuizButtonId, 473, 370, 50, 18},
        {kClearButtonId, 540, 370, 50, 18}, {kComputeButtonId, 600, 370, 50, 18},
        {kAnalyseButtonId, 600, 230, 50, 18},
    };
    for (const auto& p : places)
      QTest::newRow(qPrintable(QString::number(p.id))) << p.id << QRect(p.x, p.y, p.w, p.h);
  }
  void controlsSitAtTheirPlaces() {
    QFETCH(int, id);
    QFETCH(QRect, units);
    auto window = MakeWindow();
    // Turns the units into pixels by the function from the window's own dialog units header.
    const QRect expected = DialogRect(units.x(), units.y(), units.width(), units.height());
    const QWidget* control = FindControl(window.get(), id);
    QVERIFY(control);
    // The corner has to match exactly for every control; the tolerance below is for the size of
    // pictures alone.
    QCOMPARE(control->pos(), expected.topLeft());
    if (const auto* picture = qobject_cast<const PictureControl*>(control)) {
      QCOMPARE(control->size(), picture->pixmap().size());
      QVERIFY(qAbs(control->width() - expected.width()) <= 5);
      QVERIFY(qAbs(control->height() - expected.height()) <= 5);
    } else {
      QCOMPARE(control->size(), expected.size());
    }
  }

  void paletteClickAddsAfterTheTimerAndDoubleClickMakesDead() {
    auto window = MakeWindow();
    // A single click may still turn out to be the first half of a double-click, so the tile must
    // not appear until the timer has run out.
    QTest::mouseClick(Picture(*window, PaletteId(25)), Qt::LeftButton);
    QVERIFY(!Picture(*window, kFirstHandSlotId)->isVisible());  // not before the timer
    // Keeps handling events and looks again until the slot shows, up to Qt's default time limit,
    // so the test need not know the exact interval.
    QTRY_VERIFY(Picture(*window, kFirstHandSlotId)->isVisible());
    QCOMPARE(Picture(*window, kFirstHandSlotId)->pictureId(), PictureStore().LargeTileId(25));

    // A double-click as Qt delivers it: press and release, then the
    // double-click event.
    QTest::mouseClick(Picture(*window, PaletteId(10)), Qt::LeftButton);
    QTest::mouseDClick(Picture(*window, PaletteId(10)), Qt::LeftButton);
    QCOMPARE(Picture(*window, kPositionIds[0])->pictureId(), PictureStore().SmallTileId(10));
    QVERIFY(Picture(*window, kPositionIds[0])->isVisible());
    // past the click's timer: the hand must not grow
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 200);
    // The one tile is the 25 clicked first. A count of 2 would mean that the first half of the
    // double-click had also put the 10 into the hand.
    QCOMPARE(window->editor().position().handSize, 1);
    QVERIFY(!Picture(*window, kFirstHandSlotId + 1)->isVisible());

    // A click on the dead tile takes it back.
    QTest::mouseClick(Picture(*window, kPositionIds[0]), Qt::LeftButton);
    QVERIFY(!Picture(*window, kPositionIds[0])->isVisible());
    QCOMPARE(window->editor().position().deadSize, 0);
  }

  // The desktop may allow a slower double-click than 200 ms: the second
  // click then still belongs to a double-click, and the first must not have
  // put the tile in the hand.
  void slowDoubleClickWithinTheDesktopIntervalNeverAddsToTheHand() {
    QStyleHints* hints = QGuiApplication::styleHints();
    // The interval belongs to the whole application, so the value found here is kept for putting
    // back.
    const int saved = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(900);
    auto window = MakeWindow();
    QTest::mouseClick(Picture(*window, PaletteId(10)), Qt::LeftButton);
    QTest::qWait(350);  // slower than 200 ms, well inside the interval
    QTest::mouseDClick(Picture(*window, PaletteId(10)), Qt::LeftButton);
    // Waits beyond the full interval, so a timer left running by the first click would have fired
    // before the counts are read.
    QTest::qWait(900 + 200);
    // Put back before the comparisons: a failing one returns from the slot at once and would leave
    // 900 ms in force for the slots that follow.
    hints->setMouseDoubleClickInterval(saved);
    QCOMPARE(window->editor().position().handSize, 0);
    QCOMPARE(window->editor().position().deadSize, 1);
  }

  void togglesShowTheirRule() {
    auto window = MakeWindow();
    QTest::mouseClick(Picture(*window, kChowToggleId), Qt::LeftButton);
    QCOMPARE(Picture(*window, kChowToggleId)->pictureId(), kChowAllowedPicture);
    // Winning on a discard starts allowed, so the first click forbids it, whereas the first click
    // on chow allows it. The second chow click shows that the toggle goes both ways.
    QTest::mouseClick(Picture(*window, kWinOnDiscardToggleId), Qt::LeftButton);
    QCOMPARE(Picture(*window, kWinOnDiscardToggleId)->pictureId(), kDiscardWinForbiddenPicture);
    QTest::mouseClick(Picture(*window, kChowToggleId), Qt::LeftButton);
    QCOMPARE(Picture(*window, kChowToggleId)->pictureId(), kChowForbiddenPicture);
  }

  // The window's figures on the worker threads equal a single-threaded run
  // with the same seed, and nothing done while it runs changes the position,
  // the rules or starts a second evaluation.
  void computeOnWorkersMatchesOneThreadAndHoldsCommandsBack() {
    auto window = MakeWindow();
    EditPosition(window->editor());
    QTest::mouseClick(Picture(*window, kChowToggleId), Qt::LeftButton);
    QTest::mouseClick(Picture(*window, kFirstHandSlotId + 5), Qt::LeftButton);  // 2 of bamboo
    QTest::mouseClick(Picture(*window, kFirstHandSlotId + 6), Qt::LeftButton);  // 7 of bamboo
    QVERIFY(Picture(*window, kFirstRowDiscardId)->isVisible());
    QVERIFY(Picture(*window, kSecondRowDiscardId)->isVisible());
    const TrainingPosition position = window->editor().position();
    QCOMPARE(position.firstDiscard, 12);
    QCOMPARE(position.secondDiscard, 17);

    int hookCalls = 0;
    bool heldBack = true;
    window->SetEvaluationHook([&] {
      if (hookCalls++ > 0) return;
      heldBack = heldBack && !Button(*window, kComputeButtonId)->isEnabled() &&
                 !Button(*window, kClearButtonId)->isEnabled() &&
                 !Button(*window, kQuizButtonId)->isEnabled() &&
                 FindControl(window.get(), kProgressBarId)->isVisible();
      // Straight at the handlers, past the disabled buttons.
      Q_EMIT Button(*window, kComputeButtonId)->clicked();
      Q_EMIT Button(*window, kQuizButtonId)->clicked();
      Q_EMIT Button(*window, kClearButtonId)->clicked();
      QTest::mouseClick(Picture(*window, kChowToggleId), Qt::LeftButton);
      QTest::mouseClick(Picture(*window, kFirstHandSlotId), Qt::LeftButton);
      QTest::mouseClick(Picture(*window, kPositionIds[0]), Qt::LeftButton);
      QTest::mouseClick(Picture(*window, PaletteId(9)), Qt::LeftButton);
      QTest::mouseDClick(Picture(*window, PaletteId(9)), Qt::LeftButton);
    });
    QTest::mouseClick(Button(*window, kComputeButtonId), Qt::LeftButton);
    QVERIFY2(hookCalls > 0, "the compute command never waited for its workers");
    QVERIFY(heldBack);
    QCOMPARE(window->editor().position().hand, position.hand);
    QCOMPARE(window->editor().position().deadTiles, position.deadTiles);
    QCOMPARE(window->editor().position().firstDiscard, 12);
    QCOMPARE(window->editor().position().secondDiscard, 17);
    QVERIFY(window->editor().chowAllowed());
    QCOMPARE(window->editor().mode(), WindowMode::Editing);
    QVERIFY(Button(*window, kComputeButtonId)->isEnabled());
    QVERIFY(!FindControl(window.get(), kProgressBarId)->isVisible());

    HandValueEvaluator reference(tables_, kComputeRows);
    const ComputeResult expected = Compute(position, true, true, kSeed, reference, nullptr);
    QVERIFY(!expected.firstLine.empty() && !expected.secondLine.empty());
    QCOMPARE(Label(*window, kFirstResultId)->text(), ui::HandValueText(expected.firstLine));
    QCOMPARE(Label(*window, kSecondResultId)->text(), ui::HandValueText(expected.secondLine));

    // A new pick empties both results.
    QTest::mouseClick(Picture(*window, kFirstHandSlotId), Qt::LeftButton);
    QVERIFY(Label(*window, kFirstResultId)->text().isEmpty());
    QVERIFY(Label(*window, kSecondResultId)->text().isEmpty());
  }

  void analysisRunsOnWorkersListsEveryDiscardAndPicksOne() {
    // Fewer rows than the window's: the flow matters here. The pool calls
    // the window's wait at the start of every run, so the hook below is
    // reached however fast the machine finishes the rows.
    HandValueEvaluator evaluator(tables_, 200000);
    CtrainDlg window(TrainEngines{evaluator, *quiz_, TestWorkers(), [] { return kSeed; }});
    window.show();
    // Fewer than 14 tiles: nothing to analyse.
    QTest::mouseClick(Button(window, kAnalyseButtonId), Qt::LeftButton);
    QVERIFY(!window.analysisPanel());

    EditPosition(window.editor());
    const TrainingPosition position = window.editor().position();
    int hookCalls = 0;
    bool heldBack = true;
    window.SetEvaluationHook([&] {
      ++hookCalls;
      heldBack = heldBack && !Button(window, kAnalyseButtonId)->isEnabled() &&
                 !Button(window, kComputeButtonId)->isEnabled() &&
                 FindControl(&window, kProgressBarId)->isVisible();
      Q_EMIT Button(window, kClearButtonId)->clicked();  // held back while the workers run
      Q_EMIT Button(window, kAnalyseButtonId)->clicked();
    });
    QTest::mouseClick(Button(window, kAnalyseButtonId), Qt::LeftButton);
    window.SetEvaluationHook({});
    QVERIFY2(hookCalls > 0, "the analysis never waited for its workers");
    QVERIFY(heldBack);
    QCOMPARE(window.editor().position().hand, position.hand);
    QCOMPARE(window.editor().mode(), WindowMode::Editing);
    QVERIFY(Button(window, kAnalyseButtonId)->isEnabled());

    AnalysisPanel* panel = window.analysisPanel();
    QVERIFY(panel && panel->isVisible());
    HandValueEvaluator reference(tables_, 20000);
    const Analysis expected = AnalyseDiscards(position, false, true, kSeed, reference, nullptr);
    QCOMPARE(panel->table()->rowCount(), static_cast<int>(expected.discards.size()));
    for (size_t r = 0; r < expected.discards.size(); ++r)
      QCOMPARE(panel->rowTiles()[r], expected.discards[r].tile);
    QVERIFY(panel->table()->item(0, 3)->text().contains(InLanguage("最佳", "Best")));
    QCOMPARE(panel->curves()->curves().size(), size_t{kCurveDiscards});

    // A click on a row picks its discard as the first.
    const int row = 2;
    QTableWidget* table = panel->table();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(row, 0)).center());
    QCOMPARE(window.editor().position().firstDiscard, expected.discards[row].tile);
    QVERIFY(Picture(window, kFirstRowDiscardId)->isVisible());
  }

  // The analysis holds for the tiles, the dead tiles and the rules it was
  // computed with: any change of them empties the panel (a stale list would
  // explain another hand, and its rows pick discards of it), a picked
  // discard does not; and a row never picks once the position is changed.
  void analysisIsClearedWhenThePositionOrTheRulesChange() {
    HandValueEvaluator evaluator(tables_, 2000);
    const struct {
      const char* change;
      std::function<void(CtrainDlg&)> act;
      bool clears;
    } cases[] = {
        {"a dead tile added", [](CtrainDlg& w) { w.editor().PaletteDoubleClick(9); }, true},
        {"a dead tile taken back", [](CtrainDlg& w) { w.editor().PositionClick(1); }, true},
        {"a hand tile taken out", [](CtrainDlg& w) { w.editor().HandDoubleClick(3); }, true},
        {"chow switched", [](CtrainDlg& w) { QTest::mouseClick(Picture(w, kChowToggleId), Qt::LeftButton); }, true},
        {"win on a discard switched",
         [](CtrainDlg& w) { QTest::mouseClick(Picture(w, kWinOnDiscardToggleId), Qt::LeftButton); }, true},
        {"wild tile switched", [](CtrainDlg& w) { QTest::mouseClick(Button(w, kWildButtonId), Qt::LeftButton); }, true},
        {"cleared", [](CtrainDlg& w) { QTest::mouseClick(Button(w, kClearButtonId), Qt::LeftButton); }, true},
        {"another hand pasted",
         [](CtrainDlg& w) { QVERIFY(w.LoadPositionText(QStringLiteral("123m456p789s11pEEE|5p"), QStringLiteral("测试"))); },
         true},
        {"a discard picked", [](CtrainDlg& w) { w.editor().HandClick(6); }, false},
    };
    for (const auto& c : cases) {
      CtrainDlg window(TrainEngines{evaluator, *quiz_, TestWorkers(), [] { return kSeed; }, RecordFile()});
      window.show();
      EditPosition(window.editor());
      QTest::mouseClick(Button(window, kAnalyseButtonId), Qt::LeftButton);
      AnalysisPanel* panel = window.analysisPanel();
      QVERIFY2(panel && panel->table()->rowCount() > 2, c.change);
      const TileCode listed = panel->rowTiles()[2];
      const QPoint rowPlace = panel->table()->visualItemRect(panel->table()->item(2, 0)).center();

      c.act(window);
      const TrainingPosition after = window.editor().position();
      if (!c.clears) {
        QVERIFY2(panel->table()->rowCount() > 2, c.change);
        QTest::mouseClick(panel->table()->viewport(), Qt::LeftButton, {}, rowPlace);
        QCOMPARE(window.editor().position().firstDiscard, listed);
        continue;
      }
      QVERIFY2(panel->table()->rowCount() == 0, c.change);
      QVERIFY2(panel->rowTiles().empty(), c.change);
      QVERIFY2(panel->curves()->curves().empty(), c.change);
      QVERIFY2(panel->summaryText().contains(InLanguage("已清除", "cleared")), c.change);
      // Neither a click where the row was nor the panel's signal itself
      // picks a discard of the old list.
      QTest::mouseClick(panel->table()->viewport(), Qt::LeftButton, {}, rowPlace);
      Q_EMIT panel->discardPicked(listed);
      QVERIFY2(window.editor().position().firstDiscard == after.firstDiscard, c.change);
      QVERIFY2(window.editor().position().secondDiscard == after.secondDiscard, c.change);

      // The analysis of the position as it is now fills it again.
      if (window.editor().position().handSize == 14) {
        QTest::mouseClick(Button(window, kAnalyseButtonId), Qt::LeftButton);
        QVERIFY2(panel->table()->rowCount() > 0, c.change);
        QVERIFY2(!panel->summaryText().contains(InLanguage("已清除", "cleared")), c.change);
      }
    }
  }

  // A decision handed over from the game: its rules (chow, the red dragon
  // wild), a hand holding white dragons and 23 dead tiles. The first eight
  // stand on the positions, the count says the rest, and the computations
  // play with every one of them and with the wild tile.
  void aPositionFromTheGameOpensWithItsRulesAndEveryDeadTile() {
    HandValueEvaluator evaluator(tables_, 4000);
    CtrainDlg window(TrainEngines{evaluator, *quiz_, TestWorkers(), [] { return kSeed; }, RecordFile()});
    window.show();
    QVERIFY(window.SetRules(true, true, kRedDragon));
    const QString text = QStringLiteral("234m67p456s22sPPPN|1955m1199p19s19sESWNEFFFFNN");
    QVERIFY(window.LoadPositionText(text, QStringLiteral("命令行")));
    const TrainingPosition& position = window.editor().position();
    QCOMPARE(position.hand[kWhiteDragon], 3);
    QCOMPARE(position.deadSize, 23);
    for (int p = 0; p < kPositions; ++p) QVERIFY(Picture(window, kPositionIds[p])->isVisible());
    QVERIFY(Label(window, kDeadCountId)->isVisible());
    QCOMPARE(Label(window, kDeadCountId)->text(), InLanguage("死牌共23张", "Dead tiles: 23"));
    QCOMPARE(Button(window, kWildButtonId)->text(), InLanguage("万能牌：中", "Wild: Red"));
    QVERIFY(Picture(window, kChowToggleId)->pictureId() == kChowAllowedPicture);

    window.editor().PickFirstDiscard(kWhiteDragon);
    QTest::mouseClick(Button(window, kComputeButtonId), Qt::LeftButton);
    HandValueEvaluator reference(tables_, 4000);
    const ComputeResult expected = Compute(window.editor().position(), TrainingRules(true, true, kRedDragon), kSeed,
                                           reference, nullptr);
    QCOMPARE(Label(window, kFirstResultId)->text(), ui::HandValueText(expected.firstLine));
    const ComputeResult noWild = Compute(window.editor().position(), TrainingRules(true, true), kSeed, reference, nullptr);
    QVERIFY(expected.firstLine != noWild.firstLine);

    // Taking dead tiles back down to eight hides the count.
    for (int i = 0; i < 15; ++i) window.editor().PositionClick(1);
    QCOMPARE(window.editor().position().deadSize, 8);
    QVERIFY(!Label(window, kDeadCountId)->isVisible());
  }

  // A position opened from the game with the seat's view: every row's risk
  // is Danger() of that view; once the position is edited, and for one typed by hand, no risk is
  // shown and the panel says why.
  void aPositionFromTheGameShowsTheRisksOfItsView() {
    const velmora::testing::EarlyView early = velmora::testing::MakeEarlyView();
    const SeatView& view = early.view;
    QCOMPARE(early.ownTiles.size(), size_t{14});
    const std::string text = FormatTiles(early.ownTiles) + "|" + FormatTiles(early.discards);

    HandValueEvaluator evaluator(tables_, 4000);
    CtrainDlg window(TrainEngines{evaluator, *quiz_, TestWorkers(), [] { return kSeed; }, RecordFile()});
    window.show();
    const StartArguments parsed = ParseStartArguments({"--view", SeatViewText(view), text});
    QVERIFY2(parsed.ok && parsed.view, parsed.error.c_str());
    QVERIFY(window.LoadPositionText(QString::fromStdString(parsed.position), QStringLiteral("命令行")));
    window.SetSeatView(*parsed.view);
    QTest::mouseClick(Button(window, kAnalyseButtonId), Qt::LeftButton);
    AnalysisPanel* panel = window.analysisPanel();
    QVERIFY(panel);
    QCOMPARE(panel->rowRisks().size(), panel->rowTiles().size());
    bool someRisk = false;
    for (size_t r = 0; r < panel->rowTiles().size(); ++r) {
      const TileCode tile = panel->rowTiles()[r];
      QCOMPARE(panel->rowRisks()[r], Danger(view, tile).probability);
      someRisk |= panel->rowRisks()[r] > 0;
      QVERIFY(!panel->table()->item(static_cast<int>(r), 4)->text().isEmpty());
    }
    QVERIFY(someRisk);
    QVERIFY(!panel->table()->isColumnHidden(4));
    QVERIFY(panel->riskNoteText().startsWith(InLanguage("危险度", "Risk")));

    // Edited: the view is of another moment.
    window.editor().PaletteDoubleClick(9);
    QTest::mouseClick(Button(window, kAnalyseButtonId), Qt::LeftButton);
    for (double risk : panel->rowRisks()) QCOMPARE(risk, -1.0);
    QVERIFY(panel->table()->isColumnHidden(4));
    QVERIFY(panel->riskNoteText().contains(InLanguage("已改动", "has changed")));

    // Typed by hand: no view at all.
    auto typed = MakeWindow();
    QVERIFY(typed->LoadPositionText(QString::fromStdString(text), QStringLiteral("测试")));
    QTest::mouseClick(Button(*typed, kAnalyseButtonId), Qt::LeftButton);
    QVERIFY(typed->analysisPanel());
    for (double risk : typed->analysisPanel()->rowRisks()) QCOMPARE(risk, -1.0);
    QVERIFY(typed->analysisPanel()->riskNoteText().startsWith(InLanguage("手工输入", "A position typed")));
  }

  void stepsToReadyInPlayersWords() {
    QCOMPARE(StepsToReadyWords(-1), InLanguage("和了", "Won"));
    QCOMPARE(StepsToReadyWords(0), InLanguage("听牌", "Ready"));
    QCOMPARE(StepsToReadyWords(1), InLanguage("一向听", "1 from ready"));
    QCOMPARE(StepsToReadyWords(3), InLanguage("三向听", "3 from ready"));
  }

  void computeWithoutAPickOnlyEmptiesTheLabels() {
    auto window = MakeWindow();
    QVERIFY(Label(*window, kEditorHintId)->isVisible());  // how the editor works, from the start
    EditPosition(window->editor());
    // No discard picked: the window says what to do.
    QTest::mouseClick(Button(*window, kComputeButtonId), Qt::LeftButton);
    QCOMPARE(window->statusText(), ComputeRefusalText(window->editor().position(), false));
    QVERIFY(window->statusText().contains(InLanguage("单击手牌", "click the hand tile")));
    window->editor().HandClick(1);
    QTest::mouseClick(Button(*window, kComputeButtonId), Qt::LeftButton);
    QVERIFY(!Label(*window, kFirstResultId)->text().isEmpty());
    QVERIFY(Label(*window, kSecondResultId)->text().isEmpty());  // one pick, one line
    QVERIFY(!Label(*window, kFirstWinningTilesId)->isVisible());  // not ready: no winning tiles
    window->editor().HandDoubleClick(1);                         // 13 tiles now
    QTest::mouseClick(Button(*window, kComputeButtonId), Qt::LeftButton);
    QVERIFY(Label(*window, kFirstResultId)->text().isEmpty());
    QVERIFY(window->statusText().contains(InLanguage("现在13张", "now 13")));
    QTest::mouseClick(Button(*window, kAnalyseButtonId), Qt::LeftButton);
    QCOMPARE(window->statusText(), ComputeRefusalText(window->editor().position(), true));
  }

  // Ready discards have no playouts, hence no curve: the chart says which
  // it leaves out; an analysis without one says nothing.
  void theChartSaysWhyReadyDiscardsHaveNoCurve() {
    HandValueEvaluator evaluator(tables_, 2000);
    CtrainDlg window(TrainEngines{evaluator, *quiz_, TestWorkers(), [] { return kSeed; }});
    window.show();
    QVERIFY(window.LoadPositionText(QStringLiteral("2345678m456p789sE"), QStringLiteral("test")));
    QTest::mouseClick(Button(window, kAnalyseButtonId), Qt::LeftButton);
    QVERIFY(window.analysisPanel());
    const QString note = window.analysisPanel()->curveNoteText();
    QVERIFY2(note.contains(InLanguage("和牌9张", "9 winning tiles")) && note.contains(InLanguage("听牌", "ready")),
             qPrintable(note));
    QVERIFY(!window.analysisPanel()->curves()->curves().empty());
    QVERIFY(window.LoadPositionText(QStringLiteral("123p56p78s99s247mEW"), QStringLiteral("test")));
    QTest::mouseClick(Button(window, kAnalyseButtonId), Qt::LeftButton);
    QVERIFY(window.analysisPanel()->curveNoteText().isEmpty());
  }

  // A ready line shows its winning kinds beside it, as pictures with their
  // live copies (the tooltip spells them); they go with the line.
  void readyLinesShowTheirWinningTiles() {
    auto window = MakeWindow();
    QVERIFY(window->LoadPositionText(QStringLiteral("2345678m456p789sE|555m"), QStringLiteral("test")));
    const std::vector<TileCode> order = ListInDisplayOrder(window->editor().position().hand);
    const auto slotOf = [&](TileCode kind) {
      return static_cast<int>(std::find(order.begin(), order.end(), kind) - order.begin()) + 1;
    };
    window->editor().HandClick(slotOf(31));  // E: waits on 2m 5m 8m
    window->editor().HandClick(slotOf(4));   // 4p: not ready
    QTest::mouseClick(Button(*window, kComputeButtonId), Qt::LeftButton);
    QCOMPARE(Label(*window, kFirstResultId)->text(), InLanguage("手牌价值100+6", "Hand value 100+6"));
    QLabel* winning = Label(*window, kFirstWinningTilesId);
    QVERIFY(winning->isVisible());
    QVERIFY(!winning->pixmap().isNull());
    QCOMPARE(winning->toolTip(), InLanguage("和牌张：二万剩3张，五万剩0张，八万剩3张",
                                            "Winning tiles: 2 Characters: 3 left, 5 Characters: 0 left, 8 Characters: 3 left"));
    QVERIFY(!Label(*window, kFirstWinningTilesId + 1)->isVisible());
    window->editor().HandClick(slotOf(31));  // a new pick empties the results
    QVERIFY(!winning->isVisible());
  }

  void quizShowsProgressChoicesAndMarks() {
    auto window = MakeWindow();
    EditPosition(window->editor());
    QStringList progressTexts;
    bool buttonsDisabled = true;
    window->SetEvaluationHook([&] {
      progressTexts << Label(*window, kProgressTextId)->text();
      buttonsDisabled = buttonsDisabled && !Button(*window, kQuizButtonId)->isEnabled();
      Q_EMIT Button(*window, kQuizButtonId)->clicked();  // ignored: a search runs
      Q_EMIT Button(*window, kClearButtonId)->clicked();
      Q_EMIT Button(*window, kComputeButtonId)->clicked();
    });
    QTest::mouseClick(Button(*window, kQuizButtonId), Qt::LeftButton);
    window->SetEvaluationHook({});

    PlayoutRules rules;
    const QuizOffer expected = QuizEngine(tables_, kQuizRows).Run(kSeed, rules, nullptr);
    QVERIFY(buttonsDisabled);
    QVERIFY(!progressTexts.isEmpty());
    QCOMPARE(progressTexts.last(),
             InLanguage("出题中：第%1批，已评%2题", "Batch %1, %2 judged").arg(expected.batches).arg(expected.problemsJudged));

    QCOMPARE(window->editor().mode(), WindowMode::QuizShown);
    QCOMPARE(window->editor().position().hand, expected.counts);
    QCOMPARE(window->editor().position().deadSize, 0);
    for (int i = 0; i < kHandSlots; ++i) QVERIFY(Picture(*window, kFirstHandSlotId + i)->isVisible());
    int best = -1;
    for (int q = 0; q < kQuizChoices; ++q) {
      QVERIFY(Picture(*window, kFirstLetterId + q)->isVisible());
      QVERIFY(!Picture(*window, kFirstMarkId + q)->isVisible());
      PictureControl* choice = Picture(*window, kPositionIds[2 * q]);
      QVERIFY(choice->isVisible());
      QCOMPARE(choice->pictureId(), PictureStore().SmallTileId(expected.choices[q] & ~kBestChoiceFlag));
      QVERIFY(!Picture(*window, kPositionIds[2 * q + 1])->isVisible());
      if (expected.choices[q] & kBestChoiceFlag) best = q;
    }
    QVERIFY(best >= 0);

    const int wrong = best == 0 ? 1 : 0;
    QTest::mouseClick(Picture(*window, kPositionIds[2 * wrong]), Qt::LeftButton);
    QCOMPARE(Picture(*window, kFirstMarkId + wrong)->pictureId(), kCrossPicture);
    QCOMPARE(Picture(*window, kFirstMarkId + best)->pictureId(), kTickPicture);
    QVERIFY(Picture(*window, kFirstMarkId + wrong)->isVisible());
    QVERIFY(Picture(*window, kFirstMarkId + best)->isVisible());

    // A hand click leaves the quiz and picks the tile.
    QTest::mouseClick(Picture(*window, kFirstHandSlotId + 2), Qt::LeftButton);
    QCOMPARE(window->editor().mode(), WindowMode::Editing);
    for (int q = 0; q < kQuizChoices; ++q) {
      QVERIFY(!Picture(*window, kFirstLetterId + q)->isVisible());
      QVERIFY(!Picture(*window, kFirstMarkId + q)->isVisible());
    }
    for (int id : kPositionIds) QVERIFY(!Picture(*window, id)->isVisible());
    QVERIFY(Picture(*window, kFirstRowDiscardId)->isVisible());
    QCOMPARE(window->editor().position().hand, expected.counts);

    // Clear leaves a shown quiz with an empty position.
    QTest::mouseClick(Button(*window, kQuizButtonId), Qt::LeftButton);
    QCOMPARE(window->editor().mode(), WindowMode::QuizShown);
    QTest::mouseClick(Button(*window, kClearButtonId), Qt::LeftButton);
    QCOMPARE(window->editor().mode(), WindowMode::Editing);
    QCOMPARE(window->editor().position().handSize, 0);
    QVERIFY(!Picture(*window, kFirstHandSlotId)->isVisible());
    QVERIFY(!Picture(*window, kFirstLetterId)->isVisible());
    QVERIFY(!Picture(*window, kPositionIds[0])->isVisible());
  }

  void closingDuringASearchEndsItAndTheWindow() {
    auto window = MakeWindow();
    int hookCalls = 0;
    window->SetEvaluationHook([&] {
      // Closes once, on the first wait, while the search is still running. Later calls are only
      // counted.
      if (hookCalls++ == 0) window->close();
    });
    // The click returns only when the search has ended, so the checks below see the final state
    // and need no waiting.
    QTest::mouseClick(Button(*window, kQuizButtonId), Qt::LeftButton);
    QVERIFY(hookCalls > 0);
    QVERIFY(!window->isVisible());
    // Ended without an offer: no problem was put on the hidden window.
    QCOMPARE(window->editor().position().handSize, 0);
    QCOMPARE(window->result(), int(QDialog::Rejected));
    QCOMPARE(window->editor().mode(), WindowMode::Editing);
  }

  void contextMenuOpensTheAboutBox() {
    auto window = MakeWindow();
    const QList<QAction*> actions = window->windowMenu()->actions();
    QVERIFY(actions.size() >= 2);
    QCOMPARE(actions.last(), window->aboutAction());
    QCOMPARE(actions.last()->text(), InLanguage("关于 train(&A)...", "&About train..."));
    QVERIFY(actions[actions.size() - 2]->isSeparator());

    QString title;
    QStringList texts;
    OnNextModal([&](QWidget* modal) {
      title = modal->windowTitle();
      QVERIFY(qobject_cast<CAboutDlg*>(modal));
      for (QLabel* label : modal->findChildren<QLabel*>()) texts << label->text();
      for (QPushButton* button : modal->findChildren<QPushButton*>())
        if (button->text() == InLanguage("确定", "OK")) button->click();
    });
    window->aboutAction()->trigger();  // returns when the box is closed
    QCOMPARE(title, InLanguage("关于 train", "About train"));
    QVERIFY(texts.contains(InLanguage("train，版本 1.0", "train, version 1.0")));
    QVERIFY(window->isVisible());
  }

  // The palette from the keyboard: the arrows move the frame (rows of five),
  // Enter adds to the hand, Shift+Enter to the dead tiles, Backspace takes
  // the hand's last tile out, Ctrl+Enter computes, F1 opens About; every
  // tile picture carries its name.
  void keyboardEditsComputesAndOpensAbout() {
    auto window = MakeWindow();
    KeyboardEditing& keys = window->keyboard();
    QCOMPARE(keys.SelectedIndex(), 0);
    QTest::keyClick(window.get(), Qt::Key_Left);  // stays on the first entry
    QCOMPARE(keys.SelectedIndex(), 0);
    QTest::keyClick(window.get(), Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_Down);
    QCOMPARE(keys.SelectedIndex(), 6);
    QCOMPARE(keys.SelectedKind(), kPalette[6].kind);
    QTest::keyClick(window.get(), Qt::Key_Up);
    QCOMPARE(keys.SelectedIndex(), 1);
    const QWidget* frame = window->findChild<QWidget*>(QStringLiteral("selectionFrame"));
    QVERIFY(frame && frame->isVisible());
    QVERIFY(frame->geometry().contains(window->controls().palette[1]->geometry()));

    QTest::keyClick(window.get(), Qt::Key_Return);  // 2 of dots, at once
    QCOMPARE(window->editor().position().handSize, 1);
    QCOMPARE(window->editor().position().hand[2], 1);
    QCOMPARE(Picture(*window, kFirstHandSlotId)->accessibleName(), InLanguage("二饼", "2 Dots"));
    QTest::keyClick(window.get(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(window->editor().position().deadTiles[2], 1);
    QTest::keyClick(window.get(), Qt::Key_Backspace);
    QCOMPARE(window->editor().position().handSize, 0);
    QTest::keyClick(window.get(), Qt::Key_Backspace);  // an empty hand stays empty
    QCOMPARE(window->editor().position().handSize, 0);
    QCOMPARE(Picture(*window, PaletteId(25))->accessibleName(), InLanguage("五万", "5 Characters"));

    EditPosition(window->editor());
    QTest::mouseClick(Picture(*window, kFirstHandSlotId + 5), Qt::LeftButton);  // 2 of bamboo
    QTest::keyClick(window.get(), Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(!Label(*window, kFirstResultId)->text().isEmpty());
    // Every control on show can be read out by a screen reader.
    for (QWidget* control : window->findChildren<QWidget*>()) {
      if (!control->isVisible() || control == frame) continue;
      auto* label = qobject_cast<QLabel*>(control);
      if (label && label->text().isEmpty() && label->pixmap().isNull()) continue;
      QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
      if (!spoken || spoken->role() == QAccessible::Client) continue;
      QVERIFY2(!spoken->text(QAccessible::Name).isEmpty(),
               qPrintable(QStringLiteral("control %1 (%2) has no name")
                              .arg(ControlId(control))
                              .arg(QString::fromLatin1(control->metaObject()->className()))));
    }

    QString title;
    OnNextModal([&](QWidget* modal) {
      title = modal->windowTitle();
      modal->close();
    });
    QTest::keyClick(window.get(), Qt::Key_F1);
    QCOMPARE(title, InLanguage("关于 train", "About train"));
  }
};

// Supplies a main that creates the application object and runs the slots. The moc output is
// included after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TrainWindowTest)
#include "train_window_test.moc"
