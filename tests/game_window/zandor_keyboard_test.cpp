// The game played from the keyboard alone on the real window: a whole match
// of eight hands by keys (Ctrl+N, Left/Right, Enter/Space, A, C P K H, X and
// Esc), the selection frame around the selected tile, keys that do nothing
// where a click would do nothing, and the tiles' accessible names.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "game/rule_controls.h"
#include "game_window/control_ids.h"
#include "game_window/control_lookup.h"
#include "game_window/game_flow_adapter.h"
#include "game_window/keyboard_play.h"
#include "game_window/result_panel.h"
#include "window_driver.h"
#include "tests/ui/language_text.h"
#include "ui/game_texts.h"

using velmora::testing::InLanguage;
using namespace velmora;
using namespace velmora::zandor;
using namespace velmora::zandor::testing;

namespace {

// The tile's name as the window gives it to screen readers.
QString Spoken(TileCode code) { return ui::TileText(code); }

// The hand slot the suggestion line names, -1 when it names none.
int SuggestedSlot(CZandorDlg& w) {
  const QString line = LabelText(w, kSuggestionLine);
  const QString prefix = InLanguage("推荐打出", "Suggested discard: ");
  if (!line.startsWith(prefix)) return -1;
  const HandSlots& hand = w.state().seats[kUserSeat].hand;
  for (int slot = kHandSlots - 1; slot >= 0; --slot)
    if (hand[slot] != kNoTile && Spoken(hand[slot]) == line.mid(prefix.size())) return slot;
  return -1;
}

// The frame lies around the selected tile and above it.
void CheckFrame(CZandorDlg& w) {
  const int slot = w.keyboard().SelectedSlot();
  QVERIFY(slot >= 0);
  const QWidget* frame = w.keyboard().Frame();
  QVERIFY(frame->isVisible());
  QVERIFY(frame->geometry().contains(FindControl(&w, kHandBase[kUserSeat] + slot)->geometry()));
}

struct KeyLog {
  int discards = 0, wins = 0, claims = 0, passes = 0;
};

// Plays seat 0 until the hand ends, by keys only: claims by their letters
// (every win and kong, pungs and chows every other time, else X or Esc in
// turn), discards by A, moving the frame to the named tile and Enter or
// Space in turn.
void PlayHandByKeys(CZandorDlg& w, KeyLog& log) {
  for (int step = 0; step < 1000 && w.flow().HandInPlay(); ++step) {
    const ClaimButtonSet shown = VisibleClaimButtons(w);
    if (shown != 0) {
      Qt::Key key = (log.passes % 2) ? Qt::Key_Escape : Qt::Key_X;
      if (shown & kWinButton) key = Qt::Key_H;
      else if (shown & kKongButton) key = Qt::Key_K;
      else if ((shown & kPungButton) && log.claims % 2 == 0) key = Qt::Key_P;
      else if ((shown & kChowButton) && log.claims % 2 == 0) key = Qt::Key_C;
      log.wins += key == Qt::Key_H;
      log.claims += key == Qt::Key_P || key == Qt::Key_C || key == Qt::Key_K;
      log.passes += key == Qt::Key_X || key == Qt::Key_Escape;
      QTest::keyClick(&w, key);
      continue;
    }
    QCOMPARE(w.state().promptState, PromptState::DiscardPrompt);
    QTest::keyClick(&w, Qt::Key_A);
    int target = SuggestedSlot(w);
    if (target < 0) target = w.keyboard().SelectedSlot();  // only wild tiles: any tile
    // Walk the frame to the tile: right first, then left.
    for (int moves = 0; moves < 2 * kHandSlots && w.keyboard().SelectedSlot() != target; ++moves)
      QTest::keyClick(&w, moves < kHandSlots ? Qt::Key_Right : Qt::Key_Left);
    QCOMPARE(w.keyboard().SelectedSlot(), target);
    CheckFrame(w);
    const TileCode thrown = w.state().seats[kUserSeat].hand[target];
    const TileCounts before = CountHand(w.state().seats[kUserSeat].hand, 0, {});
    QTest::keyClick(&w, log.discards % 2 ? Qt::Key_Space : Qt::Key_Return);
    ++log.discards;
    // The framed tile left the hand (the turn may have come round since and
    // brought a new tile, but never that discard back into the counts).
    if (w.state().promptState == PromptState::NoPrompt || !w.flow().HandInPlay()) {
      const TileCounts after = CountHand(w.state().seats[kUserSeat].hand, 0, {});
      QCOMPARE(after[thrown], before[thrown] - 1);
    }
  }
  QVERIFY(!w.flow().HandInPlay());
}

}  // namespace

class ZandorKeyboardTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { folder_ = std::make_unique<WorkFolder>(VELMORA_TABLE_FILE); }
  void cleanup() { folder_.reset(); }

  // Eight hands, each started with Ctrl+N and played by keys; the match is
  // settled and the rules unlock, as after a match played by clicks.
  void matchPlayedByKeysAlone() {
    auto open = OpenGameWindow(folder_->path(), 20240601);
    CZandorDlg& w = *open->window;
    KeyLog log;
    for (int hand = 1; hand <= kHandsPerMatch; ++hand) {
      QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
      QCOMPARE(w.state().handNumber, hand);
      PlayHandByKeys(w, log);
      if (QTest::currentTestFailed()) return;
      QVERIFY(!w.keyboard().Frame()->isVisible());
    }
    QVERIFY(log.discards > 8 * 3);
    QVERIFY(log.passes > 0);
    QVERIFY(log.claims + log.wins > 0);
    QVERIFY(w.state().statistics.handsPlayed == kHandsPerMatch);
    for (int id : kRuleControlIds) QVERIFY(FindControl(&w, id)->isEnabled());
    // The match's end is on the table: the standings and the user's place.
    const QString standings = w.resultPanel().StandingsText();
    QVERIFY2(standings.startsWith(InLanguage("比赛结束：", "Match over: ")), qPrintable(standings));
    QVERIFY(standings.contains(InLanguage("您：", "You: ")));
    QCOMPARE(LabelText(w, kRankTitleLabel), InLanguage("定级中 1/5", "Qualifying 1/5"));
  }

  // Keys do what a click does and nothing more: no claim letter acts while
  // no button is on show, and no key plays between hands (Enter and Space
  // then keep their usual meaning for the focused button).
  void keysActOnlyWhereAClickWould() {
    auto open = OpenGameWindow(folder_->path(), 5);
    CZandorDlg& w = *open->window;
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_C, Qt::Key_H, Qt::Key_X, Qt::Key_A})
      QTest::keyClick(&w, key);
    QVERIFY(!w.flow().HandInPlay());
    QCOMPARE(w.state().handNumber, 8);  // nothing started
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    QVERIFY(w.flow().HandInPlay());
    // Ctrl+N during a hand does nothing: Start is disabled.
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(w.state().handNumber, 1);
    if (VisibleClaimButtons(w) == 0) {
      QCOMPARE(w.state().promptState, PromptState::DiscardPrompt);
      for (Qt::Key key : {Qt::Key_C, Qt::Key_P, Qt::Key_K, Qt::Key_H, Qt::Key_X, Qt::Key_Escape})
        QTest::keyClick(&w, key);
      QCOMPARE(w.state().promptState, PromptState::DiscardPrompt);
      CheckFrame(w);
    }
  }

  // Between hands no play key acts: Enter opens no box (no button is the
  // default), Escape starts nothing, and after a hand its result stays on
  // the table whatever is pressed until Start (or Ctrl+N).
  void playKeysBetweenHandsDoNothing() {
    auto open = OpenGameWindow(folder_->path(), 20240601);
    CZandorDlg& w = *open->window;
    bool boxOpened = false;
    const auto pressAll = [&] {
      QTimer::singleShot(100, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
          boxOpened = true;
          box->close();
        }
      });
      for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_X, Qt::Key_A, Qt::Key_Left})
        QTest::keyClick(&w, key);
      QTest::qWait(150);
    };
    pressAll();
    QVERIFY(!boxOpened);
    QVERIFY(!w.flow().HandInPlay());
    QCOMPARE(w.state().handNumber, 8);

    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    PlayHandByClicks(w);
    QVERIFY(!w.flow().HandInPlay());
    const QString result = LabelText(w, kResultTitle);
    pressAll();
    QVERIFY(!boxOpened);
    QVERIFY(!w.flow().HandInPlay());
    QCOMPARE(w.state().handNumber, 1);
    QVERIFY(ControlShown(w, kResultTitle));
    QCOMPARE(LabelText(w, kResultTitle), result);
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(w.state().handNumber, 2);
  }

  // At a claim question that no tile answers (a pung of South's or West's
  // discard, a win), Enter, Space and the arrows do nothing: the question
  // stays open until its own keys answer it.
  void tileKeysDoNothingAtAClaimTheyCannotAnswer() {
    auto open = OpenGameWindow(folder_->path(), 20240601);
    CZandorDlg& w = *open->window;
    const auto noTileAnswers = [](CZandorDlg& t) {
      const PromptState prompt = t.state().promptState;
      return VisibleClaimButtons(t) != 0 &&
             (prompt == PromptState::PungPrompt || prompt == PromptState::DiscardWinPrompt ||
              prompt == PromptState::OwnDrawPrompt);
    };
    QVERIFY(PlayUntil(w, noTileAnswers, 24));
    const PromptState prompt = w.state().promptState;
    const ClaimButtonSet shown = VisibleClaimButtons(w);
    const int selected = w.keyboard().SelectedSlot();
    const HandSlots hand = w.state().seats[kUserSeat].hand;
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Left, Qt::Key_Right, Qt::Key_Enter})
      QTest::keyClick(&w, key);
    QCOMPARE(w.state().promptState, prompt);
    QCOMPARE(VisibleClaimButtons(w), shown);
    QCOMPARE(w.keyboard().SelectedSlot(), selected);
    QCOMPARE(w.state().seats[kUserSeat].hand, hand);
    QTest::keyClick(&w, Qt::Key_Escape);  // its own key: pass
    QVERIFY(w.state().promptState != prompt || VisibleClaimButtons(w) != shown);
  }

  // A screen reader reads the user's tiles by name and the other seats'
  // concealed tiles as such; the claim buttons have names.
  void tilesAndButtonsHaveAccessibleNames() {
    auto open = OpenGameWindow(folder_->path(), 9);
    CZandorDlg& w = *open->window;
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    const SeatRecord& east = w.state().seats[kEastSeat];
    for (int slot = 0; slot < kHandSlots; ++slot)
      if (east.hand[slot] != kNoTile)
        QCOMPARE(FindControl(&w, kHandBase[kEastSeat] + slot)->accessibleName(), Spoken(east.hand[slot]));
    QCOMPARE(FindControl(&w, kHandBase[kWestSeat])->accessibleName(), InLanguage("暗牌", "Hidden tile"));
    QCOMPARE(FindControl(&w, kChowButtonId)->accessibleName(), InLanguage("吃", "Chow"));
    QCOMPARE(FindControl(&w, kWinButtonId)->accessibleName(), InLanguage("胡", "Win"));
    QCOMPARE(Spoken(25), InLanguage("五万", "5 Characters"));
    // Whatever is on show can be read out: every control a screen reader
    // reaches has a name (empty labels, which show nothing, aside).
    for (QWidget* control : w.findChildren<QWidget*>()) {
      if (!control->isVisible() || control == w.keyboard().Frame()) continue;
      auto* label = qobject_cast<QLabel*>(control);
      if (label && label->text().isEmpty() && label->pixmap().isNull()) continue;
      QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
      if (!spoken || spoken->role() == QAccessible::Client || spoken->role() == QAccessible::ScrollBar) continue;
      QVERIFY2(!spoken->text(QAccessible::Name).isEmpty(),
               qPrintable(QStringLiteral("control %1 (%2) has no name")
                              .arg(ControlId(control))
                              .arg(QString::fromLatin1(control->metaObject()->className()))));
    }
  }

 private:
  std::unique_ptr<WorkFolder> folder_;
};

QTEST_MAIN(ZandorKeyboardTest)
#include "zandor_keyboard_test.moc"
