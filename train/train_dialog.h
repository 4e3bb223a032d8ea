// The training tool's main window: the palette, the hand, the two
// after-discard rows, the dead tiles or quiz choices, the rule toggles and
// the three buttons. Editing is decided by the HandEditor; this class shows
// what it decides and runs the two evaluations.
//
// Evaluations run on the engine's worker threads while this window keeps
// processing its events and shows their progress; meanwhile the editor is
// busy and ignores every command that could change the position or the
// rules or start a second evaluation, and the buttons are disabled.
#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "game/seat_view.h"
#include "train/analysis_panel.h"
#include "train/editor_view.h"
#include "train/explain_panel.h"
#include "analysis/quiz_prefetcher.h"
#include "train/hand_editor.h"
#include "train/keyboard_editing.h"
#include "train/picture_store.h"
#include "train/quiz_panel.h"
#include "train/quiz_session.h"
#include "train/train_engines.h"
#include "train/train_window_controls.h"

class QMenu;
class QSettings;

namespace velmora::train {

class AnalysisPanel;
struct AnalysedPosition;

class CtrainDlg : public QDialog, private EditorView {
  Q_OBJECT

 public:
  explicit CtrainDlg(TrainEngines engines, QWidget* parent = nullptr);
  ~CtrainDlg() override;

  // The editor behind the window; what it changes shows on the window.
  HandEditor& editor() { return editor_; }
  const HandEditor& editor() const { return editor_; }
  const TrainWindowControls& controls() const { return controls_; }
  const QuizPanel& quizPanel() const { return quizPanel_; }
  const ExplainPanel& explainPanel() const { return explain_; }
  QuizSession& quizSession() { return *session_; }
  QuizPrefetcher& quizPrefetcher() { return *prefetcher_; }
  // The right-click menu of the window's background; its last entry opens
  // the About box.
  QMenu* windowMenu() const { return windowMenu_; }
  QAction* aboutAction() const { return aboutAction_; }
  // The "全部分析" panel, once it has been opened (null before).
  AnalysisPanel* analysisPanel() const { return analysisPanel_; }
  KeyboardEditing& keyboard() { return *keyboard_; }

  // Called each time the window has processed its events while an
  // evaluation runs (at least after every judged quiz problem). Tests act
  // on the window from here.
  void SetEvaluationHook(std::function<void()> hook) { evaluationHook_ = std::move(hook); }

  // Closing while an evaluation runs hides the window at once and finishes
  // the close when the evaluation has ended (a quiz search stops after the
  // problem it is judging).
  void reject() override;

  static QString BannerText();

  // Ctrl+V and Ctrl+C: the position from and to the clipboard as one line
  // of text (train/position_text.h). A text that is no position is refused
  // on the status line and the editor keeps what it had.
  void PastePosition();
  void CopyPosition();
  // Puts a position given as text into the editor, as a paste does; false
  // (and the refusal on the status line) when it is none.
  bool LoadPositionText(const QString& text, const QString& source);
  // The rules the window starts with (its command line); false while busy.
  bool SetRules(bool chowAllowed, bool discardWinAllowed, WildTile wild);
  // The seat's view of the game the position was opened from (--view):
  // "全部分析" shows each discard's risk from it while the editor holds the
  // position it came with, and says why there is none otherwise.
  void SetSeatView(const SeatView& view);
  QString statusText() const;
  // Where the language chosen in the window menu is kept (the program's
  // settings); without it the choice holds for nothing.
  void SetSettings(QSettings* settings) { settings_ = settings; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  class BusyScope;

  void WireControls();
  void BuildWindowMenu();
  void OnCompute();
  void OnQuiz();
  void OnAnalyse();
  AnalysedPosition CurrentAnalysedPosition() const;
  // Empties the analysis panel once the position or the rules differ from
  // the ones it was computed for.
  void FollowAnalysis();
  void OnReview();
  void ShowQuizOffer(const QuizOffer& offer, uint64_t seed, const PlayoutRules& rules, int64_t reviewOf);
  void ShowScore();
  void ShowStatus(const QString& text, const QString& detail = {});
  // A status about the position on screen: cleared when the position changes.
  void ShowPositionStatus(const QString& text, const QString& detail = {});
  void PositionChanged();
  uint64_t NextQuizSeed();
  // The quiz's rules: the two switches, never a wild tile.
  PlayoutRules CurrentRules() const;
  // The compute command's and the analysis's: with the wild tile.
  PlayoutRules ComputeRules() const;
  void OnAbout();
  void KeepResponsive(int finished, int total);
  void ProcessEvents();
  void SetBusy(bool busy, const QString& status);
  void FinishDeferredClose();

  // EditorView
  void ShowHand(const TileList& kinds) override;
  void ShowRow(int row, const TileList& kept, TileCode discard) override;
  void ShowPositions(const std::array<TileCode, 8>& kinds, int deadTiles) override;
  void ClearResults() override;
  void ShowRuleToggles(bool chowAllowed, bool discardWinAllowed) override;
  void ShowWildTile(WildTile wild) override;
  void ShowQuizLetters(bool shown) override;
  void ShowAnswerMark(int choice, AnswerMark mark) override;
  void QuizAnswered(int choice, TileCode kind, bool best) override;
  void StartClickTimer() override;
  void StopClickTimer() override;

  TrainEngines engines_;
  PictureStore pictures_;
  TrainWindowControls controls_;
  ExplainPanel explain_;
  HandEditor editor_;
  QTimer clickTimer_;
  QMenu* windowMenu_ = nullptr;
  QAction* aboutAction_ = nullptr;
  std::function<void()> evaluationHook_;
  bool closeRequested_ = false;
  AnalysisPanel* analysisPanel_ = nullptr;
  std::optional<SeatView> seatView_;
  AnalysedPosition seatViewPosition_;  // the position the view came with
  QuizPanel quizPanel_;
  std::unique_ptr<QuizSession> session_;
  std::unique_ptr<QuizPrefetcher> prefetcher_;
  std::optional<QuizOffer> shownOffer_;  // the problem on screen, for its explanation
  bool answered_ = false;                // the problem on screen has had its first click
  uint64_t lastQuizSeed_ = 0;
  bool quizSeeded_ = false;
  bool positionStatus_ = false;  // the status line speaks of the position
  KeyboardEditing* keyboard_ = nullptr;
  QSettings* settings_ = nullptr;
};

}  // namespace velmora::train
