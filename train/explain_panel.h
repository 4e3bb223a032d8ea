// The training window explaining itself: a line on how the editor works,
// the winning tiles beside a ready line ("手牌价值100+8"), as pictures with
// their live copies, and after a quiz answer one sentence on why the best
// discard is best, from the quiz's own playouts.
//
// They sit on free cloth: the hint under the buttons, the winning tiles
// right of each result line, the reason right of the answer marks.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "engine/steps_to_ready.h"
#include "train/core/quiz_explanation.h"
#include "train/core/training_position.h"

class QLabel;
class QWidget;

namespace velmora::train {

class PictureStore;

inline constexpr int kEditorHintId = 1150;
inline constexpr int kFirstWinningTilesId = 1151;  // 1151, 1152: beside the two result lines
inline constexpr int kQuizReasonId = 1153;

struct ExplainPanel {
  QLabel* editorHint = nullptr;
  std::array<QLabel*, 2> winningTiles{};
  QLabel* quizReason = nullptr;
};

ExplainPanel BuildExplainPanel(QWidget* window);

// What "AI计算" (or "全部分析" when `analysis`) needs before it can run,
// said when it is pressed too early; empty when the position is complete.
QString ComputeRefusalText(const TrainingPosition& position, bool analysis);

// The winning kinds beside result line `row` (0 or 1); an empty list hides them.
void ShowWinningTiles(ExplainPanel& panel, int row, const std::vector<UsefulTile>& winning,
                      const PictureStore& pictures);

// Why the best choice is best, against the answer when it was wrong, else
// against the best of the other three: how many dealt tiles (and turns)
// sooner it tends to win on the same `rows` playouts, and, when it has the
// fewer useful tiles, why that count misleads here.
QString QuizReasonText(const std::array<ChoiceExplanation, 4>& choices, int answered, int rows);

void ShowQuizReason(ExplainPanel& panel, const QString& text);

}  // namespace velmora::train
