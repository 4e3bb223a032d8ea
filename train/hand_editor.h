// The training window's state machine: the position being edited, the two
// rule switches, the palette's pending click, the quiz on screen and the
// window's mode. It owns no widgets; every change is shown through an
// EditorView, so the rules of editing can be tested without a window.
//
// Requests the position cannot take (a 15th tile, a fifth copy of a kind,
// in hand and dead together) are ignored without a message, as are editing
// commands in a mode that does not edit.
#pragma once

#include <array>

#include "engine/tiles.h"
#include "train/control_ids.h"
#include "train/core/training_position.h"
#include "train/editor_view.h"

namespace velmora::train {

enum class WindowMode {
  Editing,         // the user builds a position
  QuizShown,       // a quiz problem is on screen, answered or not
  QuizGenerating,  // the quiz is searching for a problem
  Computing,       // the compute command's playouts are running
};

class HandEditor {
 public:
  explicit HandEditor(EditorView& view);

  // Palette: a click arms the click timer and remembers the kind, the tick
  // puts it into the hand; a double-click makes it dead instead.
  void PaletteClick(TileCode kind);
  void PaletteDoubleClick(TileCode kind);
  void PaletteTimer();

  // The keyboard's palette commands: a kind straight into the hand (Enter),
  // among the dead tiles (Shift+Enter), and the hand's last tile in display
  // order taken out (Backspace). They follow the rules of the clicks.
  void AddToHand(TileCode kind);
  void AddDead(TileCode kind) { PaletteDoubleClick(kind); }
  void RemoveLastHandTile() { HandDoubleClick(position_.handSize); }

  // Hand slots 1..14 in display order: a click picks a discard, a
  // double-click (which follows its click) takes the tile out.
  void HandClick(int slot);
  void HandDoubleClick(int slot);

  // Positions 1..8: takes a dead tile back while editing, answers the quiz
  // while one is shown.
  void PositionClick(int position);

  void ToggleChow();
  void ToggleWinOnDiscard();
  // The wild tile of the computations: none, the red dragon, the white
  // dragon, and round again. The quiz always deals without one.
  void CycleWildTile();
  // All three rules at once (a position handed over from a game); false,
  // and nothing changed, while busy or for a wild tile that is none of the
  // three.
  bool SetRules(bool chowAllowed, bool discardWinAllowed, WildTile wild);
  void Clear();

  // Puts a whole position into the editor (a paste, or the command line):
  // 14 tiles and any dead ones, already checked. Leaves a quiz and
  // drops the picks and results. false, and nothing changed, while busy.
  bool LoadPosition(const TileCounts& hand, const TileCounts& dead, int deadSize);

  // The compute command. BeginCompute empties the results; it returns true,
  // and holds back every command until EndCompute, only when the position
  // has 14 tiles and a picked discard.
  bool BeginCompute();
  void EndCompute();
  // The analysis of every discard ("全部分析"): like the compute command, but
  // it needs only the 14 tiles and leaves the results alone. EndCompute ends it.
  bool BeginAnalysis();
  // Picks `kind` as the first discard (the second stays), as a click on a
  // row of the analysis does; ignored unless the 14 tiles hold it.
  void PickFirstDiscard(TileCode kind);

  // The quiz. BeginQuizSearch clears the position and holds back every
  // command until the search ends by OfferQuiz (or AbandonQuizSearch when
  // the window closes during the search). false: a search or computation
  // is already running.
  bool BeginQuizSearch();
  // hand: the problem's 14 suited tiles; choices: four kinds in kind order,
  // the best carrying kBestChoiceFlag.
  void OfferQuiz(const TileCounts& hand, const std::array<int, 4>& choices);
  void AbandonQuizSearch();

  const TrainingPosition& position() const { return position_; }
  bool chowAllowed() const { return chowAllowed_; }
  bool discardWinAllowed() const { return discardWinAllowed_; }
  WildTile wildTile() const { return wild_; }
  WindowMode mode() const { return mode_; }
  // True while an evaluation runs and commands are held back.
  bool busy() const { return mode_ == WindowMode::QuizGenerating || mode_ == WindowMode::Computing; }
  bool clickArmed() const { return clickArmed_; }
  TileCode pendingKind() const { return pendingKind_; }
  const std::array<int, 4>& choices() const { return choices_; }

 private:
  bool CanTakeAnother(TileCode kind) const;
  void AnswerQuiz(int position);
  void DisarmClick();
  void ShowRows();
  void ShowDeadTiles();
  void LeaveQuiz();

  EditorView& view_;
  TrainingPosition position_;
  bool chowAllowed_ = false;
  bool discardWinAllowed_ = true;
  WildTile wild_ = kNoTile;
  TileCode pendingKind_ = 0;
  bool clickArmed_ = false;
  WindowMode mode_ = WindowMode::Editing;
  WindowMode modeBeforeCompute_ = WindowMode::Editing;
  std::array<int, 4> choices_{};
};

}  // namespace velmora::train
