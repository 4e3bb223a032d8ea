// What the quiz adds to the training window beyond the original controls:
// the "错题回顾" button, the score line (accuracy since start and of all
// time, the current streak), the status line, and under each of the four
// choices, once the user has answered, why it is or is not the best.
//
// Everything sits where the original layout has free cloth: the score and
// status lines in the band between the hand and the palette, the button
// beside the palette frame, the explanations over the second row's panel,
// which a quiz leaves empty.
#pragma once

#include <QString>
#include <array>

#include "analysis/quiz_explanation.h"
#include "train/quiz_session.h"

class QLabel;
class QPushButton;
class QWidget;

namespace velmora::train {

struct QuizPanel {
  QPushButton* reviewButton = nullptr;
  QLabel* score = nullptr;
  QLabel* status = nullptr;
  std::array<QLabel*, 4> explanations{};
};

QuizPanel BuildQuizPanel(QWidget* window);

// "本次 3/4 (75%)  累计 40/52 (77%)  连对 5"; the all-time part reads
// "记录已关闭" while the record is off.
QString QuizScoreText(const QuizScore& score);

// Players' words for the distance to ready: 听牌, 一向听, 二向听 …
QString StepsText(int steps);

// Three lines under a choice: its value with the interval, the distance to
// ready, the live useful tiles.
QString ExplanationText(const ChoiceExplanation& choice);

void ShowExplanations(QuizPanel& panel, const std::array<ChoiceExplanation, 4>& choices);
void HideExplanations(QuizPanel& panel);

// The status line's text for a record that is off.
QString RecordOffText(records::StoreFailure failure);

}  // namespace velmora::train
