/*
 * Applies each click or command to one position and pushes the outcome to the view at once. The
 * mode decides what a command may do: a search or computation blocks changes to the position,
 * while a quiz on screen gives way to editing as soon as a hand tile is clicked. A quiz runs from
 * BeginQuizSearch to OfferQuiz or AbandonQuizSearch, and a computation from BeginCompute or
 * BeginAnalysis to EndCompute. Discards are picked only from a full hand and dropped when a tile
 * leaves it, so a hand below 14 tiles has no picks.
 */
#include "train/hand_editor.h"

#include "train/core/quiz.h"

namespace velmora::train {
namespace {

constexpr int kMaxHandTiles = 14;

// The i-th kind (1-based) of a list, or 0 when the list is shorter.
TileCode Nth(const TileList& list, int i) {
  return i >= 1 && i <= static_cast<int>(list.size()) ? list[i - 1] : kNoTile;
}

bool IsPaletteKind(TileCode kind) { return kind >= 1 && kind <= kKindCount; }

}  // namespace

HandEditor::HandEditor(EditorView& view) : view_(view) {}

// Hand and dead tiles share one limit: three in the hand and one dead leave no copy to add. `kind`
// indexes the counts, so callers check its range first.
bool HandEditor::CanTakeAnother(TileCode kind) const {
  return position_.hand[kind] + position_.deadTiles[kind] < kCopiesPerKind;
}

void HandEditor::DisarmClick() {
  view_.StopClickTimer();
  clickArmed_ = false;
}

void HandEditor::PaletteClick(TileCode kind) {
  if (mode_ != WindowMode::Editing || !IsPaletteKind(kind)) return;
  pendingKind_ = kind;
  // A second click before the tick only changes the kind: the timer keeps
  // its first deadline, so two quick clicks add the second tile once.
  if (!clickArmed_) {
    view_.StartClickTimer();
    clickArmed_ = true;
  }
}

void HandEditor::PaletteTimer() {
  // Outside editing the tick waits (the timer keeps running) and completes
  // the click once the window edits again.
  if (mode_ != WindowMode::Editing) return;
  // The limits are tested here and not at the click, because AddToHand may have filled the hand or
  // used the last copy in between. A refused tile still disarms the click below.
  if (clickArmed_ && position_.handSize < kMaxHandTiles && CanTakeAnother(pendingKind_)) {
    ++position_.hand[pendingKind_];
    ++position_.handSize;
    view_.ShowHand(ListInDisplayOrder(position_.hand));
  }
  DisarmClick();
}

void HandEditor::AddToHand(TileCode kind) {
  if (mode_ != WindowMode::Editing || !IsPaletteKind(kind)) return;
  // A hand with room has no picked discards, so only the hand needs showing, not the rows.
  if (position_.handSize < kMaxHandTiles && CanTakeAnother(kind)) {
    ++position_.hand[kind];
    ++position_.handSize;
    view_.ShowHand(ListInDisplayOrder(position_.hand));
  }
}

void HandEditor::PaletteDoubleClick(TileCode kind) {
  if (mode_ != WindowMode::Editing || !IsPaletteKind(kind)) return;
  // Dead tiles have no limit on their total, only the one per kind, so a full hand does not matter
  // here.
  if (CanTakeAnother(kind)) {
    ++position_.deadTiles[kind];
    ++position_.deadSize;
    ShowDeadTiles();
  }
  // The click that came first must not reach the hand.
  DisarmClick();
}

void HandEditor::HandClick(int slot) {
  if (busy()) return;
  // A click during a quiz ends it but keeps its hand, which the user can then edit and compute.
  LeaveQuiz();
  if (position_.handSize != kMaxHandTiles) return;
  const TileCode kind = Nth(ListInDisplayOrder(position_.hand), slot);
  if (kind == kNoTile) return;
  // Clicks pick first, second, then a new first (dropping the second).
  if (position_.firstDiscard == kNoTile || position_.secondDiscard != kNoTile) {
    // Clicks on kinds 3, 7 and 9 give 3 alone, then 3 and 7, then 9 alone. Clicking the same tile
    // twice picks it for both rows.
    position_.firstDiscard = kind;
    position_.secondDiscard = kNoTile;
  } else {
    position_.secondDiscard = kind;
  }
  ShowRows();
}

void HandEditor::HandDoubleClick(int slot) {
  if (busy()) return;
  LeaveQuiz();
  // With an empty hand RemoveLastHandTile passes slot 0, for which Nth returns kNoTile, so nothing
  // is taken out.
  const TileCode kind = Nth(ListInDisplayOrder(position_.hand), slot);
  if (kind == kNoTile) return;
  --position_.hand[kind];
  --position_.handSize;
  position_.firstDiscard = kNoTile;
  position_.secondDiscard = kNoTile;
  view_.ShowHand(ListInDisplayOrder(position_.hand));
  ShowRows();
}

void HandEditor::PositionClick(int position) {
  if (mode_ == WindowMode::QuizShown) {
    AnswerQuiz(position);
    return;
  }
  if (mode_ != WindowMode::Editing) return;
  // Uses the same order as ShowDeadTiles, so the position clicked matches the tile shown there.
  // With nine dead tiles the ninth moves into view once one is taken back.
  const TileCode kind = Nth(ListInDisplayOrder(position_.deadTiles), position);
  if (kind == kNoTile) return;
  --position_.deadTiles[kind];
  --position_.deadSize;
  ShowDeadTiles();
}

void HandEditor::AnswerQuiz(int position) {
  // Only the odd positions hold choices; the even ones are hidden.
  if (position < 1 || position > 2 * kQuizChoices - 1 || position % 2 == 0) return;
  // Positions 1, 3, 5 and 7 become choices 0 to 3; position 5 gives (5 - 1) / 2 = 2. OfferQuiz
  // places the tiles by the same rule.
  const int choice = (position - 1) / 2;
  const TileCode kind = choices_[choice] & ~kBestChoiceFlag;
  if (choices_[choice] & kBestChoiceFlag) {
    view_.ShowAnswerMark(choice, AnswerMark::Tick);
    view_.QuizAnswered(choice, kind, true);
    return;
  }
  view_.ShowAnswerMark(choice, AnswerMark::Cross);
  for (int best = 0; best < kQuizChoices; ++best)
    if (choices_[best] & kBestChoiceFlag) view_.ShowAnswerMark(best, AnswerMark::Tick);
  view_.QuizAnswered(choice, kind, false);
}

void HandEditor::ToggleChow() {
  if (mode_ != WindowMode::Editing) return;
  chowAllowed_ = !chowAllowed_;
  view_.ShowRuleToggles(chowAllowed_, discardWinAllowed_);
}

void HandEditor::ToggleWinOnDiscard() {
  if (mode_ != WindowMode::Editing) return;
  discardWinAllowed_ = !discardWinAllowed_;
  view_.ShowRuleToggles(chowAllowed_, discardWinAllowed_);
}

void HandEditor::CycleWildTile() {
  if (mode_ != WindowMode::Editing) return;
  wild_ = wild_ == kNoTile ? kRedDragon : wild_ == kRedDragon ? kWhiteDragon : kNoTile;
  view_.ShowWildTile(wild_);
}

bool HandEditor::SetRules(bool chowAllowed, bool discardWinAllowed, WildTile wild) {
  // Everything is checked before the first assignment, so a refusal leaves all three rules as they
  // were.
  if (busy() || (wild != kNoTile && wild != kRedDragon && wild != kWhiteDragon)) return false;
  chowAllowed_ = chowAllowed;
  discardWinAllowed_ = discardWinAllowed;
  wild_ = wild;
  view_.ShowRuleToggles(chowAllowed_, discardWinAllowed_);
  view_.ShowWildTile(wild_);
  return true;
}

void HandEditor::Clear() {
  if (busy()) return;
  view_.ClearResults();
  position_.Clear();  // the rule switches keep their values
  view_.ShowHand({});
  ShowRows();
  view_.ShowPositions({}, 0);
  LeaveQuiz();
}

bool HandEditor::LoadPosition(const TileCounts& hand, const TileCounts& dead, int deadSize) {
  if (busy()) return false;
  DisarmClick();
  // Must come before the new position is stored, because leaving a quiz empties the dead tiles.
  LeaveQuiz();
  position_.Clear();
  position_.hand = hand;
  position_.hand[0] = 0;
  position_.handSize = TileTotal(position_.hand);
  position_.deadTiles = dead;
  position_.deadTiles[0] = 0;
  // Has to equal the total of `dead`: it is shown as the count and lowered with each tile taken
  // back.
  position_.deadSize = deadSize;
  view_.ShowHand(ListInDisplayOrder(position_.hand));
  ShowRows();
  ShowDeadTiles();
  return true;
}

bool HandEditor::BeginCompute() {
  if (busy()) return false;
  view_.ClearResults();
  if (position_.handSize != kMaxHandTiles || position_.firstDiscard == kNoTile) return false;
  modeBeforeCompute_ = mode_;
  mode_ = WindowMode::Computing;
  return true;
}

bool HandEditor::BeginAnalysis() {
  if (busy() || position_.handSize != kMaxHandTiles) return false;
  // The mode may be QuizShown here, since a quiz hand has 14 tiles; EndCompute then brings the
  // quiz back.
  modeBeforeCompute_ = mode_;
  mode_ = WindowMode::Computing;
  return true;
}

void HandEditor::PickFirstDiscard(TileCode kind) {
  if (busy()) return;
  if (position_.handSize != kMaxHandTiles || kind < 1 || kind > kKindCount || position_.hand[kind] == 0) return;
  // Comes after the checks, so an ignored pick leaves a quiz on screen, unlike HandClick.
  LeaveQuiz();
  position_.firstDiscard = kind;
  // Keeps the rows from comparing a discard with itself: with 3 and 7 picked, choosing 7 leaves 7
  // alone, while choosing 9 gives 9 and 7.
  if (position_.secondDiscard == kind) position_.secondDiscard = kNoTile;
  ShowRows();
}

void HandEditor::EndCompute() {
  if (mode_ == WindowMode::Computing) mode_ = modeBeforeCompute_;
}

bool HandEditor::BeginQuizSearch() {
  if (busy()) return false;
  // Must run before the mode changes: Clear does nothing while busy, and its LeaveQuiz sets the
  // mode to Editing.
  Clear();
  mode_ = WindowMode::QuizGenerating;
  choices_ = {};
  return true;
}

void HandEditor::OfferQuiz(const TileCounts& hand, const std::array<int, 4>& choices) {
  if (mode_ != WindowMode::QuizGenerating) return;
  position_.Clear();
  position_.hand = hand;
  position_.hand[0] = 0;
  position_.handSize = TileTotal(position_.hand);
  choices_ = choices;
  view_.ShowHand(ListInDisplayOrder(position_.hand));
  view_.ShowQuizLetters(true);
  std::array<TileCode, kPositions> shown{};
  // Choices go to indices 0, 2, 4 and 6 without the flag, so the view is not told which is best;
  // choices_ keeps it for AnswerQuiz.
  for (int choice = 0; choice < kQuizChoices; ++choice)
    shown[2 * choice] = choices[choice] & ~kBestChoiceFlag;
  view_.ShowPositions(shown, 0);
  mode_ = WindowMode::QuizShown;
}

void HandEditor::AbandonQuizSearch() {
  if (mode_ != WindowMode::QuizGenerating) return;
  mode_ = WindowMode::Editing;
}

void HandEditor::ShowRows() {
  // Every change of the rows drops the old results.
  view_.ClearResults();
  const TileCode discards[2] = {position_.firstDiscard, position_.secondDiscard};
  for (int row = 0; row < 2; ++row) {
    const TileCode discard = discards[row];
    if (discard == kNoTile) {
      view_.ShowRow(row, {}, kNoTile);
      continue;
    }
    // Works on a copy, so the position keeps its 14 tiles. The discard must be held, or its count
    // would drop below zero.
    TileCounts kept = position_.hand;
    --kept[discard];
    view_.ShowRow(row, ListInDisplayOrder(kept), discard);
  }
}

void HandEditor::ShowDeadTiles() {
  const TileList dead = ListInDisplayOrder(position_.deadTiles);
  std::array<TileCode, kPositions> shown{};
  for (size_t i = 0; i < dead.size() && i < shown.size(); ++i) shown[i] = dead[i];
  view_.ShowPositions(shown, position_.deadSize);
}

// Callers must rule out busy() first, because any mode other than Editing ends as Editing here.
void HandEditor::LeaveQuiz() {
  view_.ShowQuizLetters(false);
  for (int choice = 0; choice < kQuizChoices; ++choice) view_.ShowAnswerMark(choice, AnswerMark::None);
  // While editing, the positions hold real dead tiles, which must survive; only letters and marks
  // are reset.
  if (mode_ == WindowMode::Editing) return;
  // The choices stood on the dead-tile positions: clear them with the
  // (empty) dead tiles.
  position_.deadTiles = {};
  position_.deadSize = 0;
  ShowDeadTiles();
  choices_ = {};
  mode_ = WindowMode::Editing;
}

}  // namespace velmora::train
