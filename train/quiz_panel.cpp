/*
 * Builds the quiz's extra controls on the training window and words what they show. BuildQuizPanel
 * makes them once, with the four explanations hidden; ShowExplanations later fills and reveals
 * these, and HideExplanations takes them away again. The text functions keep no state and build
 * their strings from the values passed in.
 */
#include "train/quiz_panel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "train/control_ids.h"
#include "train/control_lookup.h"
#include "train/dialog_units.h"

namespace velmora::train {
namespace {

const QColor kTextYellow{255, 255, 0};
const QColor kBestGreen{120, 255, 140};

// Takes its rectangle in dialog units and converts it with DialogRect, so callers never deal in
// pixels.
QLabel* MakeLine(QWidget* window, int id, const QRect& units, Qt::Alignment alignment) {
  auto* label = new QLabel(window);
  SetControlId(label, id);
  label->setGeometry(DialogRect(units.x(), units.y(), units.width(), units.height()));
  label->setAlignment(alignment | Qt::AlignVCenter);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, kTextYellow);
  label->setPalette(palette);
  return label;
}

// Nothing answered yet gives "-" instead of a division by zero; 2 of 3 gives "67%".
QString Percent(int part, int whole) {
  return whole ? QStringLiteral("%1%").arg(100.0 * part / whole, 0, 'f', 0) : QStringLiteral("-");
}

}  // namespace

// The window is the parent of every control made here and deletes them, so the returned panel only
// borrows its pointers and must not be used after the window is gone.
QuizPanel BuildQuizPanel(QWidget* window) {
  QuizPanel panel;
  panel.reviewButton = new QPushButton(QCoreApplication::translate("QuizPanel", "错题回顾"), window);
  SetControlId(panel.reviewButton, kReviewButtonId);
  panel.reviewButton->setGeometry(DialogRect(176, 370, 42, 18));
  panel.reviewButton->setAutoDefault(true);
  panel.reviewButton->setToolTip(QCoreApplication::translate("QuizPanel", "再做一遍答错过的题：错得最多的先来，同样多的先来最近的"));

  panel.status = MakeLine(window, kStatusLineId, QRect(13, 95, 400, 14), Qt::AlignLeft);
  panel.score = MakeLine(window, kQuizScoreId, QRect(415, 95, 254, 14), Qt::AlignRight);

  // Inside the second row's panel (its frame is 6 units wide), one column
  // centred under each choice.
  for (int q = 0; q < 4; ++q) {
    QLabel* label = new QLabel(window);
    SetControlId(label, kFirstExplanationId + q);
    // Half the label's width of 56 is taken off the centre below: an entry of 100 would put the
    // centre at 115 and the label from 87 to 143.
    const int centre = kPositionX[2 * q] + 15;
    label->setGeometry(DialogRect(centre - 28, 292, 56, 55));
    label->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint its Window colour, and the panel behind would show
    // through the text.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(0, 60, 40));
    palette.setColor(QPalette::WindowText, kTextYellow);
    label->setPalette(palette);
    // A child not hidden explicitly would appear together with the window, before there is
    // anything to explain.
    label->hide();
    panel.explanations[q] = label;
  }
  return panel;
}

QString QuizScoreText(const QuizScore& score) {
  QString text = QCoreApplication::translate("QuizPanel", "本次 %1/%2 (%3)")
                     .arg(score.sessionRight)
                     .arg(score.sessionAnswered)
                     .arg(Percent(score.sessionRight, score.sessionAnswered));
  // An empty allTime means there are no totals to show; the session's part and the streak are
  // written either way.
  if (score.allTime)
    text += QCoreApplication::translate("QuizPanel", "　累计 %1/%2 (%3)")
                .arg(score.allTime->rightFirstTry)
                .arg(score.allTime->answered)
                .arg(Percent(score.allTime->rightFirstTry, score.allTime->answered));
  else
    text += QCoreApplication::translate("QuizPanel", "　累计：记录已关闭");
  return text + QCoreApplication::translate("QuizPanel", "　连对 %1").arg(score.streak);
}

QString StepsText(int steps) {
  // The macro only marks the numerals for translation; the lookup happens at each call, so a
  // static table does not fix the language.
  static const char* const kNumbers[] = {
      QT_TRANSLATE_NOOP("QuizPanel", "一"), QT_TRANSLATE_NOOP("QuizPanel", "二"), QT_TRANSLATE_NOOP("QuizPanel", "三"),
      QT_TRANSLATE_NOOP("QuizPanel", "四"), QT_TRANSLATE_NOOP("QuizPanel", "五"), QT_TRANSLATE_NOOP("QuizPanel", "六")};
  // Negative is a finished hand and 0 a ready one. From 1 to 6 the numeral is at steps - 1, so 2
  // gives "二向听"; from 7 on digits are used, as the table ends at six.
  if (steps < 0) return QCoreApplication::translate("QuizPanel", "和牌");
  if (steps == 0) return QCoreApplication::translate("QuizPanel", "听牌");
  if (steps <= 6)
    return QCoreApplication::translate("QuizPanel", "%1向听")
        .arg(QCoreApplication::translate("QuizPanel", kNumbers[steps - 1]));
  return QCoreApplication::translate("QuizPanel", "%1向听").arg(steps);
}

QString ExplanationText(const ChoiceExplanation& choice) {
  // Value and interval are rounded to one decimal: 5.26 with 0.31 reads "5.3 ± 0.3".
  return QCoreApplication::translate("QuizPanel", "%1 ± %2\n%3\n有效牌 %4张")
      .arg(choice.value, 0, 'f', 1)
      .arg(choice.ci95, 0, 'f', 1)
      .arg(StepsText(choice.stepsToReady))
      .arg(choice.usefulLive);
}

// The labels are reused from problem to problem, so colour, weight and tooltip are set for every
// choice and not just the best; otherwise an earlier best would keep its marks. Entry q of choices
// belongs to label q.
void ShowExplanations(QuizPanel& panel, const std::array<ChoiceExplanation, 4>& choices) {
  for (int q = 0; q < 4; ++q) {
    QLabel* label = panel.explanations[q];
    label->setText(ExplanationText(choices[q]));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, choices[q].best ? kBestGreen : kTextYellow);
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(choices[q].best);
    label->setFont(font);
    label->setToolTip(choices[q].best ? QCoreApplication::translate("QuizPanel", "最佳：平均和牌最快") : QString());
    label->show();
  }
}

void HideExplanations(QuizPanel& panel) {
  for (QLabel* label : panel.explanations) label->hide();
}

QString RecordOffText(records::StoreFailure failure) {
  switch (failure) {
    case records::StoreFailure::NotADatabase:
      return QCoreApplication::translate("QuizPanel", "答题记录已关闭：velmora.db 不是记录文件，未作改动");
    case records::StoreFailure::Damaged:
      return QCoreApplication::translate("QuizPanel", "答题记录已关闭：velmora.db 已损坏，未作改动");
    case records::StoreFailure::NewerVersion:
      return QCoreApplication::translate("QuizPanel", "答题记录已关闭：velmora.db 来自更新的版本，未作改动");
    // Worded as a pause because QuizSession retries after Busy alone; after any other failure the
    // record stays off.
    case records::StoreFailure::Busy:
      return QCoreApplication::translate("QuizPanel", "答题记录暂停：velmora.db 正被其他程序占用，稍后自动重试");
    // Takes in CannotOpen, which QuizSession also reports when an operation fails for a reason
    // other than a busy file.
    default:
      return QCoreApplication::translate("QuizPanel", "答题记录已关闭：velmora.db 无法打开或写入");
  }
}

}  // namespace velmora::train
