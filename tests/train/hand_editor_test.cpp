// The editing rules of the training window, without the window: the
// HandEditor drives a view that records what the window would show.
#include <QTest>
#include <array>

#include "train/core/quiz.h"
#include "train/hand_editor.h"

using namespace velmora;
using namespace velmora::train;

namespace {

// Keeps what the window would show now, and counts timer starts.
struct RecordingView : EditorView {
  TileList hand;
  std::array<TileList, 2> rowKept;
  std::array<TileCode, 2> rowDiscard{};
  std::array<TileCode, 8> positions{};
  int deadTiles = 0;
  WildTile wild = kNoTile;
  // The view only ever sets this, so a test puts it back to false just before the action it
  // checks.
  bool resultsCleared = false;
  // This and the next field start as the editor's own rules do, so a toggle shows up as a change.
  bool chowAllowed = false;
  bool discardWinAllowed = true;
  bool letters = false;
  std::array<AnswerMark, 4> marks{};
  bool timerRunning = false;
  // Kept apart from timerRunning, which could not tell one start from two.
  int timerStarts = 0;

  void ShowHand(const TileList& kinds) override { hand = kinds; }
  void ShowRow(int row, const TileList& kept, TileCode discard) override {
    rowKept[row] = kept;
    rowDiscard[row] = discard;
  }
  void ShowPositions(const std::array<TileCode, 8>& kinds, int dead) override {
    positions = kinds;
    deadTiles = dead;
  }
  void ClearResults() override { resultsCleared = true; }
  void ShowRuleToggles(bool chow, bool win) override {
    chowAllowed = chow;
    discardWinAllowed = win;
  }
  void ShowWildTile(WildTile shown) override { wild = shown; }
  void ShowQuizLetters(bool shown) override { letters = shown; }
  void ShowAnswerMark(int choice, AnswerMark mark) override { marks[choice] = mark; }
  void StartClickTimer() override {
    timerRunning = true;
    ++timerStarts;
  }
  void StopClickTimer() override { timerRunning = false; }
};

// A lone palette click as the window completes it: the click, then the tick.
void AddToHand(HandEditor& editor, TileCode kind) {
  // The click only arms the kind and the tick adds it. A refused tile is not reported, so tests
  // that expect a refusal look at the position afterwards.
  editor.PaletteClick(kind);
  editor.PaletteTimer();
}

// A double-click: the control reports its click first.
void AddDead(HandEditor& editor, TileCode kind) {
  editor.PaletteClick(kind);
  // Must cancel the click armed on the line before, or one double-click would put the tile in the
  // hand as well as among the dead.
  editor.PaletteDoubleClick(kind);
}

// 1 2 3 4 5 6 7 8 9 dots, 2 2 bamboo, red dragon, east east: 14 tiles whose
// display order (dragons after the suits) differs from kind order.
constexpr std::array<TileCode, 14> kFourteen{1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 12, 10, 31, 31};

// Goes through the palette tile by tile, so the hand obeys the same limits as a user's and ends
// full, with no discard picked.
void BuildFourteen(HandEditor& editor) {
  for (TileCode kind : kFourteen) AddToHand(editor, kind);
}

// The flag is added to the code of the best choice, so a reader must take it off before using the
// value as a tile: the second entry is shown as a plain 5.
constexpr std::array<int, 4> kChoices{3, 5 + kBestChoiceFlag, 12, 17};  // best: 5 dots

void OfferQuiz(HandEditor& editor) {
  TileCounts hand{};
  // Fourteen tiles that include all four choices, 3, 5, 12 and 17, so each choice is a possible
  // discard.
  for (TileCode kind : {1, 2, 3, 3, 5, 6, 7, 12, 13, 14, 17, 18, 21, 22}) ++hand[kind];
  // An offer answers a search, so one is begun first. If this check fails, QVERIFY returns from
  // the helper only and the calling test carries on without a quiz.
  QVERIFY(editor.BeginQuizSearch());
  editor.OfferQuiz(hand, kChoices);
}

}  // namespace

class HandEditorTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void clickAddsToHandOnlyWhenTheTimerFires() {
    RecordingView view;
    HandEditor editor(view);
    editor.PaletteClick(5);
    QVERIFY(view.timerRunning);
    // The click alone must leave the hand empty, because it may yet turn out to be the first half
    // of a double-click.
    QCOMPARE(editor.position().handSize, 0);
    editor.PaletteTimer();
    QCOMPARE(view.hand, TileList({5}));
    QCOMPARE(editor.position().hand[5], 1);
    QVERIFY(!view.timerRunning);
    QVERIFY(!editor.clickArmed());
  }

  void doubleClickMakesDeadAndNeverReachesTheHand() {
    RecordingView view;
    HandEditor editor(view);
    AddDead(editor, 7);
    QVERIFY(!view.timerRunning);
    editor.PaletteTimer();  // a tick already queued must not add the click
    QCOMPARE(editor.position().handSize, 0);
    QCOMPARE(editor.position().deadTiles[7], 1);
    QCOMPARE(editor.position().deadSize, 1);
    // Dead tiles fill the eight positions from the front.
    QCOMPARE(view.positions[0], 7);
  }

  void twoQuickClicksAddTheSecondTileOnce() {
    RecordingView view;
    HandEditor editor(view);
    editor.PaletteClick(2);
    editor.PaletteClick(24);
    QCOMPARE(view.timerStarts, 1);  // the second click does not restart the timer
    editor.PaletteTimer();
    // The second click replaces the armed kind, so the single tick adds 24 and the 2 is lost.
    QCOMPARE(view.hand, TileList({24}));
    QCOMPARE(editor.position().hand[2], 0);
  }

  // The four copies of a kind are shared between hand and dead tiles: 3 held and 1 dead leaves
  // none for either, while 2 held and 1 dead leaves one.
  void limitsIgnoreTheRequest_data() {
    QTest::addColumn<int>("inHand");
    QTest::addColumn<int>("dead");
    QTest::addColumn<bool>("clickAdds");
    QTest::addColumn<bool>("doubleClickAdds");
    QTest::newRow("3 held, 1 dead: kind used up") << 3 << 1 << false << false;
    QTest::newRow("4 dead: kind used up") << 0 << 4 << false << false;
    QTest::newRow("3 held: one more of either") << 3 << 0 << true << true;
    QTest::newRow("2 held, 1 dead: one more of either") << 2 << 1 << true << true;
  }
  void limitsIgnoreTheRequest() {
    QFETCH(int, inHand);
    QFETCH(int, dead);
    QFETCH(bool, clickAdds);
    QFETCH(bool, doubleClickAdds);
    // Each way of adding gets a fresh editor, since an accepted tile would use up the last copy
    // and spoil the second try.
    for (bool viaDoubleClick : {false, true}) {
      RecordingView view;
      HandEditor editor(view);
      for (int i = 0; i < inHand; ++i) AddToHand(editor, 16);
      for (int i = 0; i < dead; ++i) AddDead(editor, 16);
      const TrainingPosition before = editor.position();
      if (viaDoubleClick)
        AddDead(editor, 16);
      else
        AddToHand(editor, 16);
      // Hand and dead copies are summed, so the check works for both ways: from 3 held and 0 dead,
      // an accepted request gives 4 wherever the tile went.
      const bool added = editor.position().hand[16] + editor.position().deadTiles[16] == inHand + dead + 1;
      QCOMPARE(added, viaDoubleClick ? doubleClickAdds : clickAdds);
      // A refused double-click must not leave its own first click behind as a tile in the hand.
      if (!added) QCOMPARE(editor.position().handSize, before.handSize);
      // The click is disarmed even when its tile is refused, so a later tick cannot bring it back.
      QVERIFY(!editor.clickArmed());
    }
  }

  // A table late in a hand shows dozens of tiles: every one is taken as
  // dead, the first eight stand on the positions and the count says how
  // many there are in all. Only the fifteenth hand tile is refused.
  void fifteenthTileIsIgnoredButDeadTilesHaveNoLimit() {
    RecordingView view;
    HandEditor editor(view);
    BuildFourteen(editor);
    AddToHand(editor, 25);
    QCOMPARE(editor.position().handSize, 14);
    QCOMPARE(editor.position().hand[25], 0);
    for (TileCode kind : {21, 21, 22, 22, 23, 23, 24, 24}) AddDead(editor, kind);
    QCOMPARE(view.deadTiles, 8);
    for (int i = 0; i < 4; ++i) AddDead(editor, 26);
    AddDead(editor, 26);  // a fifth copy is still refused
    QCOMPARE(editor.position().deadSize, 12);
    QCOMPARE(editor.position().deadTiles[26], 4);
    QCOMPARE(view.deadTiles, 12);
    QCOMPARE(view.positions, (std::array<TileCode, 8>{21, 21, 22, 22, 23, 23, 24, 24}));
    editor.PositionClick(1);  // takes back the first listed one
    QCOMPARE(editor.position().deadTiles[21], 1);
    QCOMPARE(view.deadTiles, 11);
    QCOMPARE(view.positions[7], 26);
  }

  // The white dragon is a tile like any other: click, Enter, double-click,
  // and four copies at most over hand and dead tiles.
  void whiteDragonGoesIntoTheHandLikeAnyTile() {
    RecordingView view;
    HandEditor editor(view);
    AddToHand(editor, kWhiteDragon);
    editor.AddToHand(kWhiteDragon);
    QCOMPARE(editor.position().hand[kWhiteDragon], 2);
    QCOMPARE(view.hand, TileList({kWhiteDragon, kWhiteDragon}));
    for (int i = 0; i < 3; ++i) AddDead(editor, kWhiteDragon);
    QCOMPARE(editor.position().deadTiles[kWhiteDragon], 2);
    AddToHand(editor, kWhiteDragon);
    QCOMPARE(editor.position().hand[kWhiteDragon], 2);
  }

  void handIsListedInDisplayOrder() {
    RecordingView view;
    HandEditor editor(view);
    for (TileCode kind : {31, 10, 12, 1}) AddToHand(editor, kind);
    // The red dragon has code 10 but is listed after the suits, so sorting by code would put it
    // before the 12.
    QCOMPARE(view.hand, TileList({1, 12, 10, 31}));
  }

  void pickingNeedsFourteenTiles() {
    RecordingView view;
    HandEditor editor(view);
    for (int i = 0; i < 13; ++i) AddToHand(editor, kFourteen[i]);
    editor.HandClick(1);
    // Zero stands for no pick, both here and in the row the view shows.
    QCOMPARE(editor.position().firstDiscard, 0);
    QCOMPARE(view.rowDiscard[0], 0);
  }

  void clicksPickFirstThenSecondThenANewFirst() {
    RecordingView view;
    HandEditor editor(view);
    BuildFourteen(editor);
    // Display order: 1..9 dots, 2 2 bamboo, red dragon, east east.
    editor.HandClick(12);  // red dragon
    // Hand places count from 1: nine dots and two bamboo fill places 1 to 11, so the red dragon is
    // at 12.
    QCOMPARE(view.rowDiscard[0], kRedDragon);
    // The row keeps the other thirteen tiles, still in display order.
    QCOMPARE(view.rowKept[0], TileList({1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 12, 31, 31}));
    QCOMPARE(view.rowDiscard[1], 0);
    editor.HandClick(1);
    QCOMPARE(view.rowDiscard[0], kRedDragon);
    QCOMPARE(view.rowDiscard[1], 1);
    QCOMPARE(view.rowKept[1], TileList({2, 3, 4, 5, 6, 7, 8, 9, 12, 12, 10, 31, 31}));
    // With both picks taken, a third click starts over: the east at place 14 becomes the first
    // discard and the second is emptied.
    editor.HandClick(14);
    QCOMPARE(editor.position().firstDiscard, 31);
    QCOMPARE(editor.position().secondDiscard, 0);
    QCOMPARE(view.rowDiscard[0], 31);
    QCOMPARE(view.rowDiscard[1], 0);
  }

  void sameTilePickedTwiceShowsTwoEqualRows() {
    RecordingView view;
    HandEditor editor(view);
    BuildFourteen(editor);
    editor.HandClick(10);
    editor.HandClick(11);  // the other 2 of bamboo: the same kind
    QCOMPARE(editor.position().firstDiscard, 12);
    QCOMPARE(editor.position().secondDiscard, 12);
    // Each row gives up one 12 and keeps the other, so it does not matter which of the two was
    // clicked.
    QCOMPARE(view.rowKept[0], view.rowKept[1]);
  }

  void pickingEmptiesTheResults() {
    RecordingView view;
    HandEditor editor(view);
    BuildFourteen(editor);
    // Building the hand may already have set the flag, which would hide a pick that clears
    // nothing.
    view.resultsCleared = false;
    editor.HandClick(3);
    QVERIFY(view.resultsCleared);
  }

  void doubleClickOnHandTakesTheTileOutAndDropsThePicks() {
    RecordingView view;
    HandEditor editor(view);
    BuildFourteen(editor);
    editor.HandClick(2);
    editor.HandClick(5);
    view.resultsCleared = false;
    // With two picks made, this click alone would make the red dragon a new first discard, so the
    // double-click has that pick to drop too.
    editor.HandClick(12);  // the double-click's own click comes first
    editor.HandDoubleClick(12);
    QCOMPARE(editor.position().handSize, 13);
    QCOMPARE(editor.position().hand[kRedDragon], 0);
    QCOMPARE(editor.position().firstDiscard, 0);
    QCOMPARE(editor.position().secondDiscard, 0);
    QCOMPARE(view.rowDiscard[0], 0);
    QCOMPARE(view.rowDiscard[1], 0);
    QVERIFY(view.resultsCleared);
    QCOMPARE(view.hand.size(), size_t(13));
  }

  void deadTilesStaySortedAndAClickRemovesTheListedOne() {
    RecordingView view;
    HandEditor editor(view);
    for (TileCode kind : {34, 10, 25, 3, 25}) AddDead(editor, kind);
    // The same display order as the hand: both 25s come before the red dragon, although its code
    // is 10.
    QCOMPARE(view.positions, (std::array<TileCode, 8>{3, 25, 25, 10, 34, 0, 0, 0}));
    // Positions also count from 1, so 4 is index 3 of the array, and the tile behind it moves up
    // to close the gap.
    editor.PositionClick(4);  // the red dragon
    QCOMPARE(view.positions, (std::array<TileCode, 8>{3, 25, 25, 34, 0, 0, 0, 0}));
    editor.PositionClick(7);  // nothing there
    QCOMPARE(editor.position().deadSize, 4);
  }

  void togglesFlipTheRulesAndKeepThePosition() {
    RecordingView view;
    HandEditor editor(view);
    BuildFourteen(editor);
    editor.HandClick(1);
    view.resultsCleared = false;
    editor.ToggleChow();
    editor.ToggleWinOnDiscard();
    QVERIFY(editor.chowAllowed() && view.chowAllowed);
    QVERIFY(!editor.discardWinAllowed() && !view.discardWinAllowed);
    QVERIFY(!view.resultsCleared);
    QCOMPARE(editor.position().firstDiscard, 1);
    for (WildTile expected : {kRedDragon, kWhiteDragon, kNoTile}) {
      editor.CycleWildTile();
      QCOMPARE(editor.wildTile(), expected);
      QCOMPARE(view.wild, expected);
    }
  }

  // A position handed over from a game brings all three rules; a wild
  // tile that is none of the three is refused and changes nothing.
  void setRulesTakesAllThreeAtOnce() {
    RecordingView view;
    HandEditor editor(view);
    QVERIFY(editor.SetRules(true, false, kRedDragon));
    QVERIFY(view.chowAllowed && !view.discardWinAllowed);
    QCOMPARE(view.wild, kRedDragon);
    QVERIFY(!editor.SetRules(false, true, 20));
    QVERIFY(editor.chowAllowed() && !editor.discardWinAllowed());
    QCOMPARE(editor.wildTile(), kRedDragon);
  }

  void clearEmptiesThePositionButKeepsTheRules() {
    RecordingView view;
    HandEditor editor(view);
    BuildFourteen(editor);
    AddDead(editor, 20);
    editor.HandClick(1);
    editor.ToggleChow();
    editor.Clear();
    QCOMPARE(editor.position().handSize, 0);
    QCOMPARE(editor.position().deadSize, 0);
    QCOMPARE(editor.position().firstDiscard, 0);
    QVERIFY(view.hand.empty());
    QCOMPARE(view.rowDiscard[0], 0);
    QCOMPARE(view.positions, (std::array<TileCode, 8>{}));
    // The toggled rule outlives Clear, while hand, dead tiles and picks all go.
    QVERIFY(editor.chowAllowed());
  }

  void quizOfferShowsChoicesAtOddPositions() {
    RecordingView view;
    HandEditor editor(view);
    // Gives the offer something to replace: this tile must be gone once the quiz is shown.
    AddDead(editor, 9);
    OfferQuiz(editor);
    QCOMPARE(editor.mode(), WindowMode::QuizShown);
    QCOMPARE(editor.position().handSize, 14);
    // The choices use the same eight positions on screen but are not counted as dead tiles.
    QCOMPARE(editor.position().deadSize, 0);
    QVERIFY(view.letters);
    // Choice i goes to index 2 * i, which is clicked as place 2 * i + 1: places 1, 3, 5 and 7.
    QCOMPARE(view.positions, (std::array<TileCode, 8>{3, 0, 5, 0, 12, 0, 17, 0}));
  }

  void answersMarkTicksAndCrosses() {
    RecordingView view;
    HandEditor editor(view);
    OfferQuiz(editor);
    editor.PositionClick(3);  // the best
    // Place 3 is choice (3 - 1) / 2 = 1. The two entries not written out are value-initialised and
    // stand for no mark.
    QCOMPARE(view.marks, (std::array<AnswerMark, 4>{AnswerMark::None, AnswerMark::Tick}));

    RecordingView view2;
    HandEditor wrong(view2);
    OfferQuiz(wrong);
    wrong.PositionClick(1);
    // A wrong answer gets a cross and gives the best choice its tick at the same time.
    QCOMPARE(view2.marks, (std::array<AnswerMark, 4>{AnswerMark::Cross, AnswerMark::Tick}));
    wrong.PositionClick(7);
    // Marks add up over answers: the cross from the first try stays when place 7 gets its own.
    QCOMPARE(view2.marks, (std::array<AnswerMark, 4>{AnswerMark::Cross, AnswerMark::Tick,
                                                     AnswerMark::None, AnswerMark::Cross}));
    QCOMPARE(wrong.mode(), WindowMode::QuizShown);
  }

  void quizBlocksEditingUntilAHandClickLeavesIt() {
    RecordingView view;
    HandEditor editor(view);
    OfferQuiz(editor);
    // In a quiz this click is an answer; while editing, the same call would remove a dead tile.
    editor.PositionClick(1);
    const TrainingPosition before = editor.position();
    AddToHand(editor, 9);
    AddDead(editor, 9);
    editor.ToggleChow();
    QCOMPARE(editor.position().hand, before.hand);
    QCOMPARE(editor.position().deadSize, 0);
    QVERIFY(!editor.chowAllowed());

    editor.HandClick(1);  // leaves the quiz and picks the 1 of dots
    QCOMPARE(editor.mode(), WindowMode::Editing);
    QVERIFY(!view.letters);
    QCOMPARE(view.marks, (std::array<AnswerMark, 4>{}));
    QCOMPARE(view.positions, (std::array<TileCode, 8>{}));
    // Leaving the quiz this way keeps its fourteen tiles for editing; only the letters, marks and
    // choices disappear.
    QCOMPARE(editor.position().hand, before.hand);
    QCOMPARE(editor.position().firstDiscard, 1);
    QCOMPARE(view.rowDiscard[0], 1);
  }

  void clearLeavesAShownQuiz() {
    RecordingView view;
    HandEditor editor(view);
    OfferQuiz(editor);
    editor.Clear();
    QCOMPARE(editor.mode(), WindowMode::Editing);
    // Clear differs from a hand click here: it leaves the quiz and empties its hand as well.
    QCOMPARE(editor.position().handSize, 0);
    QVERIFY(!view.letters);
    QCOMPARE(view.positions, (std::array<TileCode, 8>{}));
  }

  void newSearchFromAShownQuizStartsCleared() {
    RecordingView view;
    HandEditor editor(view);
    OfferQuiz(editor);
    editor.PositionClick(1);
    QVERIFY(editor.BeginQuizSearch());
    QCOMPARE(editor.mode(), WindowMode::QuizGenerating);
    QCOMPARE(editor.position().handSize, 0);
    // The old choices are zeroed when the search begins, so nothing can read them before the new
    // offer arrives.
    QCOMPARE(editor.choices(), (std::array<int, 4>{}));
    QVERIFY(view.hand.empty());
    QVERIFY(!view.letters);
    QCOMPARE(view.marks, (std::array<AnswerMark, 4>{}));
    QCOMPARE(view.positions, (std::array<TileCode, 8>{}));
  }

  // While an evaluation runs nothing may change what it reads or start a
  // second one; a palette tick waits and completes once editing resumes.
  void evaluationsHoldEveryCommandBack_data() {
    QTest::addColumn<bool>("quizSearch");
    QTest::newRow("compute") << false;
    QTest::newRow("quiz search") << true;
  }
  void evaluationsHoldEveryCommandBack() {
    QFETCH(bool, quizSearch);
    RecordingView view;
    HandEditor editor(view);
    BuildFourteen(editor);
    AddDead(editor, 20);
    editor.HandClick(1);
    editor.PaletteClick(20);  // armed before the evaluation starts
    if (quizSearch)
      QVERIFY(editor.BeginQuizSearch());  // clears the position, not the click
    else
      QVERIFY(editor.BeginCompute());
    QVERIFY(editor.busy());
    const TrainingPosition before = editor.position();

    editor.PaletteTimer();  // the armed click waits
    QVERIFY(editor.clickArmed());
    editor.PaletteClick(21);
    AddDead(editor, 22);
    editor.HandClick(2);
    editor.HandDoubleClick(2);
    editor.PositionClick(1);
    editor.ToggleChow();
    editor.ToggleWinOnDiscard();
    editor.CycleWildTile();
    QVERIFY(!editor.SetRules(true, false, kRedDragon));
    editor.Clear();
    QVERIFY(!editor.BeginCompute());
    QVERIFY(!editor.BeginQuizSearch());
    QCOMPARE(editor.position().hand, before.hand);
    QCOMPARE(editor.position().deadTiles, before.deadTiles);
    QCOMPARE(editor.position().firstDiscard, before.firstDiscard);
    QVERIFY(!editor.chowAllowed() && editor.discardWinAllowed());
    QCOMPARE(editor.wildTile(), kNoTile);
    QVERIFY(editor.busy());

    if (quizSearch)
      editor.AbandonQuizSearch();
    else
      editor.EndCompute();
    QCOMPARE(editor.mode(), WindowMode::Editing);
    editor.PaletteTimer();  // now the waiting click completes
    QCOMPARE(editor.position().hand[20], quizSearch ? 1 : 0);  // the computed hand is full
    QVERIFY(!editor.clickArmed());
  }

  void computeStartsOnlyWithFourteenTilesAndAPick() {
    RecordingView view;
    HandEditor editor(view);
    BuildFourteen(editor);
    view.resultsCleared = false;
    // The hand is full but no discard is picked, so the start is refused.
    QVERIFY(!editor.BeginCompute());
    QVERIFY(view.resultsCleared);  // the labels empty even when nothing runs
    QCOMPARE(editor.mode(), WindowMode::Editing);
    editor.HandClick(1);
    QVERIFY(editor.BeginCompute());
    editor.EndCompute();
    QCOMPARE(editor.mode(), WindowMode::Editing);
  }

  void analysisNeedsFourteenTilesAndItsListPicksTheFirstDiscard() {
    RecordingView view;
    HandEditor editor(view);
    for (int i = 0; i < 13; ++i) AddToHand(editor, kFourteen[i]);
    QVERIFY(!editor.BeginAnalysis());
    // Like a hand click, this pick is ignored until the hand has fourteen tiles.
    editor.PickFirstDiscard(1);
    QCOMPARE(editor.position().firstDiscard, 0);
    AddToHand(editor, kFourteen[13]);
    QVERIFY(editor.BeginAnalysis());  // no discard picked: not needed
    QVERIFY(editor.busy());
    editor.PickFirstDiscard(1);  // held back while it runs
    QCOMPARE(editor.position().firstDiscard, 0);
    editor.EndCompute();
    QCOMPARE(editor.mode(), WindowMode::Editing);

    editor.PickFirstDiscard(31);
    QCOMPARE(view.rowDiscard[0], 31);
    // The first discard is already 31, so this click fills the second.
    editor.HandClick(1);  // 1 of dots as the second
    editor.PickFirstDiscard(12);
    QCOMPARE(editor.position().firstDiscard, 12);
    QCOMPARE(editor.position().secondDiscard, 1);  // the second stays
    // The second discard is 1 already, so making it the first empties the second.
    editor.PickFirstDiscard(1);
    QCOMPARE(editor.position().firstDiscard, 1);
    QCOMPARE(editor.position().secondDiscard, 0);  // not the same kind twice
    editor.PickFirstDiscard(29);  // not in the hand
    QCOMPARE(editor.position().firstDiscard, 1);

    // On a quiz: the analysis keeps it; a pick leaves it, as a hand click does.
    OfferQuiz(editor);
    // Analysis may start from a shown quiz, and ending it returns to that quiz and not to editing.
    QVERIFY(editor.BeginAnalysis());
    editor.EndCompute();
    QCOMPARE(editor.mode(), WindowMode::QuizShown);
    editor.PickFirstDiscard(5);
    QCOMPARE(editor.mode(), WindowMode::Editing);
    QCOMPARE(editor.position().firstDiscard, 5);
  }
};

// No application object is created: the view is a plain struct and the tests send the ticks
// themselves, so no event loop is needed.
QTEST_APPLESS_MAIN(HandEditorTest)
#include "hand_editor_test.moc"
