#include "train/train_dialog.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <iostream>
#include <QStyleHints>
#include <optional>

#include "analysis/analysis.h"
#include "analysis/compute.h"
#include "train/about_dialog.h"
#include "train/analysis_panel.h"
#include "train/dialog_units.h"
#include "train/keyboard_editing.h"
#include "train/position_messages.h"
#include "train/position_text.h"
#include "ui/game_texts.h"
#include "ui/language.h"

namespace velmora::train {
namespace {

const QColor kClothGreen{0, 128, 88};

QString QuizProgressText(int batches, int problemsJudged) {
  return QCoreApplication::translate("TrainDialog", "出题中：第%1批，已评%2题").arg(batches).arg(problemsJudged);
}

}  // namespace

// Shows the evaluation's progress and disables the buttons for as long as
// it lives, also when the evaluation throws.
class CtrainDlg::BusyScope {
 public:
  BusyScope(CtrainDlg& window, const QString& status) : window_(window) { window_.SetBusy(true, status); }
  ~BusyScope() { window_.SetBusy(false, {}); }
  // A copy would end the busy state a second time, perhaps while the evaluation is still running.
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  CtrainDlg& window_;
};

CtrainDlg::CtrainDlg(TrainEngines engines, QWidget* parent)
    : QDialog(parent),
      engines_(std::move(engines)),
      controls_(BuildTrainWindowControls(this, pictures_, BannerText())),
      explain_(BuildExplainPanel(this)),
      editor_(*this),
      quizPanel_(BuildQuizPanel(this)),
      session_(std::make_unique<QuizSession>(engines_.recordFile)),
      prefetcher_(std::make_unique<QuizPrefetcher>(engines_.quiz, engines_.pool)) {
  setWindowTitle(tr("Velmora研究版3.21"));
  setWindowIcon(pictures_.WindowIcon());
  // Caption, close box and minimise box; no maximise box, no sizing border.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(DialogUnitsToPixels(kWindowWidthUnits), DialogUnitsToPixels(kWindowHeightUnits));
  setFont(DialogFont());
  WireControls();
  BuildWindowMenu();
  if (!session_->recording()) {
    // Said once, here and on the status line; the quiz works without it.
    std::cerr << "train: the quiz record is off: " << session_->offMessage() << std::endl;
    ShowStatus(RecordOffText(session_->failure()), QString::fromStdString(session_->offMessage()));
    if (session_->failure() == records::StoreFailure::Busy) {
      // Another program held the record: try again until it is free.
      auto* retry = new QTimer(this);
      connect(retry, &QTimer::timeout, this, [this, retry] {
        if (!session_->TryAgain()) return;
        retry->deleteLater();
        ShowStatus(QString());
        ShowScore();
      });
      retry->start(records::kWindowRetryMs);
    }
  }
  ShowScore();
  ShowWildTile(editor_.wildTile());
  keyboard_ = new KeyboardEditing(*this, controls_, editor_,
                                  {[this] { controls_.computeButton->click(); }, [this] { OnAbout(); }});
}

// The search thread must end before the engine it uses goes.
CtrainDlg::~CtrainDlg() { prefetcher_.reset(); }

QString CtrainDlg::BannerText() {
  return tr("Velmora train · 麻将牌效训练：摆牌选打，AI计算两种打法的价值");
}

void CtrainDlg::WireControls() {
  const TrainWindowControls& c = controls_;
  for (size_t i = 0; i < kPalette.size(); ++i) {
    const TileCode kind = kPalette[i].kind;
    connect(c.palette[i], &PictureControl::clicked, this, [this, kind] { editor_.PaletteClick(kind); });
    connect(c.palette[i], &PictureControl::doubleClicked, this,
            [this, kind] { editor_.PaletteDoubleClick(kind); });
  }
  connect(&clickTimer_, &QTimer::timeout, this, [this] { editor_.PaletteTimer(); });
  for (int i = 0; i < kHandSlots; ++i) {
    const int slot = i + 1;
    connect(c.hand[i], &PictureControl::clicked, this, [this, slot] { editor_.HandClick(slot); });
    connect(c.hand[i], &PictureControl::doubleClicked, this, [this, slot] { editor_.HandDoubleClick(slot); });
  }
  for (int p = 0; p < kPositions; ++p) {
    const int position = p + 1;
    connect(c.positions[p], &PictureControl::clicked, this,
            [this, position] { editor_.PositionClick(position); });
  }
  connect(c.chowToggle, &PictureControl::clicked, this, [this] { editor_.ToggleChow(); });
  connect(c.winOnDiscardToggle, &PictureControl::clicked, this, [this] { editor_.ToggleWinOnDiscard(); });
  connect(c.wildButton, &QPushButton::clicked, this, [this] { editor_.CycleWildTile(); });
  connect(c.computeButton, &QPushButton::clicked, this, &CtrainDlg::OnCompute);
  connect(c.clearButton, &QPushButton::clicked, this, [this] { editor_.Clear(); });
  connect(c.quizButton, &QPushButton::clicked, this, &CtrainDlg::OnQuiz);
  connect(c.analyseButton, &QPushButton::clicked, this, &CtrainDlg::OnAnalyse);
  connect(quizPanel_.reviewButton, &QPushButton::clicked, this, &CtrainDlg::OnReview);
  connect(new QShortcut(QKeySequence::Paste, this), &QShortcut::activated, this, &CtrainDlg::PastePosition);
  connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, &CtrainDlg::CopyPosition);
}

bool CtrainDlg::LoadPositionText(const QString& text, const QString& source) {
  if (editor_.busy()) {
    ShowStatus(tr("计算中，%1的牌等算完再放").arg(source));
    return false;
  }
  const PositionText parsed = ParsePositionText(text.toStdString());
  if (!parsed.ok) {
    // The whole refusal and the text refused stay in the tooltip when the
    // line has to be cut.
    ShowPositionStatus(tr("%1不是一手牌：%2").arg(source, PositionRefusal(parsed)), text);
    return false;
  }
  editor_.LoadPosition(parsed.hand, parsed.dead, parsed.deadSize);
  const QString loaded = QString::fromStdString(FormatPositionText(editor_.position()));
  ShowPositionStatus(tr("已放入%1的牌：%2").arg(source, loaded), loaded);
  return true;
}

bool CtrainDlg::SetRules(bool chowAllowed, bool discardWinAllowed, WildTile wild) {
  return editor_.SetRules(chowAllowed, discardWinAllowed, wild);
}

void CtrainDlg::PastePosition() {
  LoadPositionText(QGuiApplication::clipboard()->text(), tr("剪贴板"));
}

void CtrainDlg::CopyPosition() {
  if (editor_.position().handSize == 0) {
    ShowPositionStatus(tr("没有牌可复制"));
    return;
  }
  const QString text = QString::fromStdString(FormatPositionText(editor_.position()));
  QGuiApplication::clipboard()->setText(text);
  ShowPositionStatus(tr("已复制：%1").arg(text), text);
}

QString CtrainDlg::statusText() const { return quizPanel_.status->text(); }

void CtrainDlg::BuildWindowMenu() {
  // Stands in for the system menu, which the desktop owns here: the usual
  // window commands, a separator and the About entry.
  windowMenu_ = new QMenu(this);
  windowMenu_->addAction(tr("最小化(&N)"), this, &QWidget::showMinimized);
  windowMenu_->addAction(tr("关闭(&C)"), this, &QWidget::close);
  windowMenu_->addSeparator();
  ui::AddLanguageMenu(*windowMenu_, this, [this](ui::Language language) {
    if (settings_) ui::SaveLanguage(*settings_, language);
  });
  windowMenu_->addSeparator();
  aboutAction_ = windowMenu_->addAction(tr("关于 train(&A)..."), this, &CtrainDlg::OnAbout);
}

void CtrainDlg::OnAbout() {
  CAboutDlg about(pictures_.IconPixmap(), this);
  about.exec();
}

void CtrainDlg::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kClothGreen);
}

void CtrainDlg::contextMenuEvent(QContextMenuEvent* event) { windowMenu_->exec(event->globalPos()); }

// Closing during an evaluation only hides the window and notes the wish, because the handler
// running the evaluation is still on the call stack and uses the window's members. That handler
// completes the close through FinishDeferredClose.
void CtrainDlg::reject() {
  if (editor_.busy()) {
    closeRequested_ = true;
    hide();
    return;
  }
  QDialog::reject();
}

// To be called once the editor is no longer busy, as the last step of a handler that processed
// events. Without a noted wish it does nothing. It calls the base class directly, past the
// deferring override.
void CtrainDlg::FinishDeferredClose() {
  if (!closeRequested_) return;
  closeRequested_ = false;
  QDialog::reject();
}

void CtrainDlg::SetBusy(bool busy, const QString& status) {
  TrainWindowControls& c = controls_;
  for (QPushButton* button :
       {c.quizButton, c.clearButton, c.computeButton, c.analyseButton, quizPanel_.reviewButton, c.wildButton})
    button->setEnabled(!busy);
  c.progressText->setText(status);
  c.progressText->setVisible(busy);
  c.progressBar->setRange(0, 1);
  c.progressBar->setValue(0);
  c.progressBar->setVisible(busy);
  if (busy)
    setCursor(Qt::BusyCursor);
  else
    unsetCursor();
}

// Progress callback of Compute and AnalyseDiscards: 3 finished of 12 shows a quarter of the bar.
// It also lets waiting events run, so the window repaints and a close request is noticed.
void CtrainDlg::KeepResponsive(int finished, int total) {
  controls_.progressBar->setRange(0, total);
  controls_.progressBar->setValue(finished);
  ProcessEvents();
}

// Any waiting event can be handled here, including shortcuts and closing, so callers must expect
// closeRequested_ to have changed on return. The hook, if set, runs after the events.
void CtrainDlg::ProcessEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (evaluationHook_) evaluationHook_();
}

void CtrainDlg::OnCompute() {
  if (!editor_.BeginCompute()) {
    // Pressed too early: say what the command still needs.
    if (!editor_.busy() && editor_.mode() == WindowMode::Editing)
      if (const QString needs = ComputeRefusalText(editor_.position(), false); !needs.isEmpty()) ShowStatus(needs);
    return;
  }
  // A copy: the editor holds every change back, but the second discard is
  // read after the window has processed events.
  const TrainingPosition position = editor_.position();
  ComputeResult result;
  {
    BusyScope busy(*this, tr("AI计算中…"));
    try {
      result = Compute(position, ComputeRules(), engines_.seed(), engines_.evaluator, &engines_.pool,
                       [this](int finished, int total) { KeepResponsive(finished, total); });
    } catch (...) {
      editor_.EndCompute();
      throw;
    }
  }
  editor_.EndCompute();
  controls_.results[0]->setText(ui::HandValueText(result.firstLine));
  controls_.results[1]->setText(ui::HandValueText(result.secondLine));
  ShowWinningTiles(explain_, 0, result.firstWinning, pictures_);
  ShowWinningTiles(explain_, 1, result.secondWinning, pictures_);
  FinishDeferredClose();
}

AnalysedPosition CtrainDlg::CurrentAnalysedPosition() const {
  return {editor_.position().hand, editor_.position().deadTiles, editor_.chowAllowed(),
          editor_.discardWinAllowed(), editor_.wildTile()};
}

void CtrainDlg::SetSeatView(const SeatView& view) {
  seatView_ = view;
  seatViewPosition_ = CurrentAnalysedPosition();
}

void CtrainDlg::FollowAnalysis() {
  if (analysisPanel_) analysisPanel_->Follow(CurrentAnalysedPosition());
}

void CtrainDlg::OnAnalyse() {
  if (!editor_.BeginAnalysis()) {
    if (!editor_.busy() && editor_.mode() == WindowMode::Editing)
      if (const QString needs = ComputeRefusalText(editor_.position(), true); !needs.isEmpty()) ShowStatus(needs);
    return;
  }
  const TrainingPosition position = editor_.position();
  const AnalysedPosition analysed = CurrentAnalysedPosition();
  Analysis analysis;
  {
    BusyScope busy(*this, tr("全部分析中…"));
    try {
      analysis = AnalyseDiscards(position, ComputeRules(), engines_.seed(), engines_.evaluator, &engines_.pool,
                                 [this](int finished, int total) { KeepResponsive(finished, total); });
    } catch (...) {
      editor_.EndCompute();
      throw;
    }
  }
  editor_.EndCompute();
  if (closeRequested_) {
    FinishDeferredClose();
    return;
  }
  if (!analysisPanel_) {
    // A window of its own beside the table, kept for the next analysis.
    analysisPanel_ = new AnalysisPanel(pictures_, this);
    // The panel empties itself when the position changes; checked again
    // here, so a row can never pick a discard of another position.
    connect(analysisPanel_, &AnalysisPanel::discardPicked, this, [this](TileCode kind) {
      if (analysisPanel_->Shows(CurrentAnalysedPosition())) editor_.PickFirstDiscard(kind);
    });
  }
  // The risks hold for the game's position only.
  const bool ofTheGame = seatView_ && analysed == seatViewPosition_;
  const QString noRisk = !seatView_ ? tr("手工输入的局面没有牌局中的视角，不显示危险度")
                                    : tr("局面已改动，不再是牌局中的那一刻，不显示危险度");
  analysisPanel_->ShowAnalysis(analysis, analysed, ofTheGame ? &*seatView_ : nullptr, noRisk);
  analysisPanel_->show();
  analysisPanel_->raise();
}

PlayoutRules CtrainDlg::CurrentRules() const {
  PlayoutRules rules;
  rules.chowAllowed = editor_.chowAllowed();
  rules.discardWinAllowed = editor_.discardWinAllowed();
  return rules;
}

PlayoutRules CtrainDlg::ComputeRules() const {
  PlayoutRules rules = CurrentRules();
  rules.wild = editor_.wildTile();
  return rules;
}

// The clock in whole seconds, as for every evaluation, but never a seed
// shown before: the searches ahead take the seeds after the one they start
// from, and a new start can fall within the same second.
uint64_t CtrainDlg::NextQuizSeed() {
  uint64_t seed = engines_.seed();
  // With 105 as the last seed, a clock value of 103 gives 106, while 110 is used as it is. The
  // flag lets the very first seed through whatever its value.
  if (quizSeeded_ && seed <= lastQuizSeed_) seed = lastQuizSeed_ + 1;
  lastQuizSeed_ = seed;
  quizSeeded_ = true;
  return seed;
}

void CtrainDlg::OnQuiz() {
  if (editor_.busy()) return;
  const PlayoutRules rules = CurrentRules();
  // Problems searched ahead are kept while the rules are still the ones
  // they were searched under.
  if (!prefetcher_->PreparingFor(rules)) prefetcher_->Prepare(NextQuizSeed(), rules);
  if (!editor_.BeginQuizSearch()) return;
  std::optional<PreparedQuiz> prepared;
  if (prefetcher_->Ready()) {
    prepared = prefetcher_->Take();
  } else {
    BusyScope busy(*this, tr("出题中：正在发牌…"));
    auto wait = [this](const QuizProgress& done, int finished, int total) {
      if (done.problemsJudged)
        controls_.progressText->setText(QuizProgressText(done.batches, done.problemsJudged));
      controls_.progressBar->setRange(0, std::max(total, 1));
      controls_.progressBar->setValue(finished);
      ProcessEvents();
      return !closeRequested_;
    };
    try {
      prepared = prefetcher_->Take(wait);
    } catch (...) {
      editor_.AbandonQuizSearch();
      throw;
    }
    if (prepared) {  // the search's last count, as it ended
      controls_.progressText->setText(
          QuizProgressText(prepared->offer.batches, prepared->offer.problemsJudged));
      ProcessEvents();
    }
  }
  if (!prepared) {  // the window is closing: FinishDeferredClose ends it below
    prefetcher_->Stop();
    editor_.AbandonQuizSearch();
    FinishDeferredClose();
    return;
  }
  if (!prepared->offer.found) {
    // The search is bounded; only tables that let no problem through reach
    // the bound, and the user should hear that rather than see nothing.
    editor_.AbandonQuizSearch();
    controls_.results[0]->setText(tr("没有找到合适的题目，出题已停止"));
    FinishDeferredClose();
    return;
  }
  lastQuizSeed_ = std::max(lastQuizSeed_, prepared->seed);
  ShowQuizOffer(prepared->offer, prepared->seed, rules, 0);
  FinishDeferredClose();
}

void CtrainDlg::OnReview() {
  if (editor_.busy()) return;
  std::optional<ReviewProblem> review = session_->NextReview();
  if (!review) {
    if (session_->recording())
      ShowStatus(tr("没有待回顾的错题"));
    else
      ShowStatus(RecordOffText(session_->failure()), QString::fromStdString(session_->offMessage()));
    return;
  }
  // The problem comes back under the rules it was set with: its figures
  // hold only for them.
  editor_.Clear();
  if (editor_.chowAllowed() != review->rules.chowAllowed) editor_.ToggleChow();
  if (editor_.discardWinAllowed() != review->rules.discardWinAllowed) editor_.ToggleWinOnDiscard();
  if (!editor_.BeginQuizSearch()) return;
  ShowQuizOffer(review->offer, review->seed, review->rules, review->firstId);
  ShowStatus(tr("错题回顾：这题答错过 %1 次").arg(review->misses));
}

// Common end of OnQuiz and OnReview, to be called after BeginQuizSearch has succeeded. A reviewOf
// of 0 marks a new problem; otherwise it is the id of the first showing.
void CtrainDlg::ShowQuizOffer(const QuizOffer& offer, uint64_t seed, const PlayoutRules& rules,
                              int64_t reviewOf) {
  editor_.OfferQuiz(offer.counts, offer.choices);
  // Stored, and reported to the session, only after the editor has taken the offer:
  // ShowQuizLetters(false) clears shownOffer_ and tells the session the problem has left, so a
  // call to it during the change must come first.
  shownOffer_ = offer;
  answered_ = false;
  session_->Shown(offer, seed, rules, engines_.quiz.rowsPerBlock(), reviewOf);
  if (!session_->recording())
    ShowStatus(RecordOffText(session_->failure()), QString::fromStdString(session_->offMessage()));
  ShowScore();
}

void CtrainDlg::QuizAnswered(int choice, TileCode kind, bool best) {
  session_->Answered(kind, best);
  if (!answered_ && shownOffer_) {
    const std::array<ChoiceExplanation, 4> explained = ExplainChoices(*shownOffer_);
    ShowExplanations(quizPanel_, explained);
    ShowQuizReason(explain_, QuizReasonText(explained, choice, kQuizBlocks * engines_.quiz.rowsPerBlock()));
  }
  answered_ = true;
  if (!session_->recording())
    ShowStatus(RecordOffText(session_->failure()), QString::fromStdString(session_->offMessage()));
  ShowScore();
}

void CtrainDlg::ShowScore() { quizPanel_.score->setText(QuizScoreText(session_->Score())); }

void CtrainDlg::ShowStatus(const QString& text, const QString& detail) {
  QLabel* line = quizPanel_.status;
  // One line in its place: a text too long for it is cut with an ellipsis
  // and kept whole in the tooltip.
  const QString shown = line->fontMetrics().elidedText(text, Qt::ElideRight, line->width());
  line->setText(shown);
  line->setToolTip(shown == text ? detail : detail.isEmpty() ? text : text + QLatin1Char('\n') + detail);
  positionStatus_ = false;
}

void CtrainDlg::ShowPositionStatus(const QString& text, const QString& detail) {
  ShowStatus(text, detail);
  positionStatus_ = true;
}

void CtrainDlg::PositionChanged() {
  // A word about a position (a refusal, what was pasted or copied) goes
  // with it; the record's state stays.
  if (!positionStatus_) return;
  quizPanel_.status->clear();
  quizPanel_.status->setToolTip({});
  positionStatus_ = false;
}

}  // namespace velmora::train
