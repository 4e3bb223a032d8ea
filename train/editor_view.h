// What the hand editor asks of the window. The editor decides what is
// shown; the view only puts pictures and texts on controls. Tests drive the
// editor with a recording view instead of the real window.
#pragma once

#include <array>

#include "train/display_order.h"

namespace velmora::train {

enum class AnswerMark { None, Cross, Tick };

class EditorView {
 public:
  virtual ~EditorView() = default;

  // Hand slots 1..14 show the listed kinds (large tiles); the rest hide.
  virtual void ShowHand(const TileList& kinds) = 0;
  // After-discard row 0 or 1: the 13 kept tiles and the discard set apart;
  // a discard of 0 hides the whole row.
  virtual void ShowRow(int row, const TileList& kept, TileCode discard) = 0;
  // Positions 1..8: a kind shows its small tile, 0 hides the position.
  // `deadTiles`: how many dead tiles the position holds in all (the first
  // eight stand on the positions), 0 while the positions show anything else.
  virtual void ShowPositions(const std::array<TileCode, 8>& kinds, int deadTiles) = 0;
  // Empties both result labels.
  virtual void ClearResults() = 0;
  virtual void ShowRuleToggles(bool chowAllowed, bool discardWinAllowed) = 0;
  // The wild tile of the computations: kNoTile, kRedDragon or kWhiteDragon.
  virtual void ShowWildTile(WildTile wild) = 0;
  // The letters A..D over the four quiz choices.
  virtual void ShowQuizLetters(bool shown) = 0;
  // The mark under quiz choice 0..3.
  virtual void ShowAnswerMark(int choice, AnswerMark mark) = 0;
  // A click on quiz choice 0..3 (`kind` its tile), after its marks are
  // shown; `best` when it was the right one. Every click counts, also a
  // second one on the same choice.
  virtual void QuizAnswered(int choice, TileCode kind, bool best) {
    (void)choice;
    (void)kind;
    (void)best;
  }
  // The palette's click timer (the desktop's double-click interval): a
  // lone click is completed when it fires,
  // a double-click stops it first.
  virtual void StartClickTimer() = 0;
  virtual void StopClickTimer() = 0;
};

}  // namespace velmora::train
