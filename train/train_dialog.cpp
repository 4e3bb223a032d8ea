#include "train/train_dialog.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <optional>

#include "train/about_dialog.h"
#include "train/core/compute.h"
#include "train/dialog_units.h"
#include "train/keyboard_editing.h"

namespace velmora::train {
namespace {

const QColor kClothGreen{0, 128, 88};
constexpr int kClickTimerMs = 200;

// Thrown from the quiz's progress report, which QuizEngine::Run makes
// between two judged problems (never while workers run), to end a search
// when the window closes; Run has nothing to undo.
struct QuizSearchAbandoned {};

QString QuizProgressText(int batches, int problemsJudged) {
  return QStringLiteral("出题中：第%1批，已评%2题").arg(batches).arg(problemsJudged);
}

}  // namespace

// Shows the evaluation's progress and disables the buttons for as long as
// it lives, also when the evaluation throws.
class CtrainDlg::BusyScope {
 public:
  BusyScope(CtrainDlg& window, const QString& status) : window_(window) { window_.SetBusy(true, status); }
  ~BusyScope() { window_.SetBusy(false, {}); }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  CtrainDlg& window_;
};

CtrainDlg::CtrainDlg(TrainEngines engines, QWidget* parent)
    : QDialog(parent),
      engines_(std::move(engines)),
      controls_(BuildTrainWindowControls(this, pictures_, BannerText())),
      editor_(*this) {
  setWindowTitle(QStringLiteral("Velmora研究版3.21"));
  setWindowIcon(pictures_.WindowIcon());
  // Caption, close box and minimise box; no maximise box, no sizing border.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(DialogUnitsToPixels(kWindowWidthUnits), DialogUnitsToPixels(kWindowHeightUnits));
  setFont(DialogFont());
  clickTimer_.setInterval(kClickTimerMs);
  WireControls();
  BuildWindowMenu();
  keyboard_ = new KeyboardEditing(*this, controls_, editor_,
                                  {[this] { controls_.computeButton->click(); }, [this] { OnAbout(); }});
}

CtrainDlg::~CtrainDlg() = default;

QString CtrainDlg::BannerText() {
  return QStringLiteral("Velmora train · 麻将牌效训练：摆牌选打，AI计算两种打法的价值");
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
  connect(c.computeButton, &QPushButton::clicked, this, &CtrainDlg::OnCompute);
  connect(c.clearButton, &QPushButton::clicked, this, [this] { editor_.Clear(); });
  connect(c.quizButton, &QPushButton::clicked, this, &CtrainDlg::OnQuiz);
}

void CtrainDlg::BuildWindowMenu() {
  // Stands in for the system menu, which the desktop owns here: the usual
  // window commands, a separator and the About entry.
  windowMenu_ = new QMenu(this);
  windowMenu_->addAction(QStringLiteral("最小化(&N)"), this, &QWidget::showMinimized);
  windowMenu_->addAction(QStringLiteral("关闭(&C)"), this, &QWidget::close);
  windowMenu_->addSeparator();
  aboutAction_ = windowMenu_->addAction(QStringLiteral("关于 train(&A)..."), this, &CtrainDlg::OnAbout);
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

void CtrainDlg::reject() {
  if (editor_.busy()) {
    closeRequested_ = true;
    hide();
    return;
  }
  QDialog::reject();
}

void CtrainDlg::FinishDeferredClose() {
  if (!closeRequested_) return;
  closeRequested_ = false;
  QDialog::reject();
}

void CtrainDlg::SetBusy(bool busy, const QString& status) {
  TrainWindowControls& c = controls_;
  for (QPushButton* button : {c.quizButton, c.clearButton, c.computeButton}) button->setEnabled(!busy);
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

void CtrainDlg::KeepResponsive(int finished, int total) {
  controls_.progressBar->setRange(0, total);
  controls_.progressBar->setValue(finished);
  ProcessEvents();
}

void CtrainDlg::ProcessEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (evaluationHook_) evaluationHook_();
}

void CtrainDlg::OnCompute() {
  if (!editor_.BeginCompute()) return;
  // A copy: the editor holds every change back, but the second discard is
  // read after the window has processed events.
  const TrainingPosition position = editor_.position();
  ComputeResult result;
  {
    BusyScope busy(*this, QStringLiteral("AI计算中…"));
    try {
      result = Compute(position, editor_.chowAllowed(), editor_.discardWinAllowed(),
                       engines_.seed(), engines_.evaluator, engines_.pool,
                       [this](int finished, int total) { KeepResponsive(finished, total); });
    } catch (...) {
      editor_.EndCompute();
      throw;
    }
  }
  editor_.EndCompute();
  controls_.results[0]->setText(QString::fromStdString(result.firstLine));
  controls_.results[1]->setText(QString::fromStdString(result.secondLine));
  FinishDeferredClose();
}

void CtrainDlg::OnQuiz() {
  if (!editor_.BeginQuizSearch()) return;
  PlayoutRules rules;
  rules.chowAllowed = editor_.chowAllowed();
  rules.discardWinAllowed = editor_.discardWinAllowed();
  std::optional<QuizOffer> offer;
  {
    BusyScope busy(*this, QStringLiteral("出题中：正在发牌…"));
    auto progress = [this](const QuizProgress& done) {
      controls_.progressText->setText(QuizProgressText(done.batches, done.problemsJudged));
      ProcessEvents();
      if (closeRequested_) throw QuizSearchAbandoned{};
    };
    try {
      offer = engines_.quiz.Run(engines_.seed(), rules, engines_.pool,
                                [this](int finished, int total) { KeepResponsive(finished, total); },
                                progress);
    } catch (const QuizSearchAbandoned&) {
      // The window is closing; FinishDeferredClose ends it below.
    } catch (...) {
      editor_.AbandonQuizSearch();
      throw;
    }
  }
  if (offer)
    editor_.OfferQuiz(offer->counts, offer->choices);
  else
    editor_.AbandonQuizSearch();
  FinishDeferredClose();
}

void CtrainDlg::ShowHand(const TileList& kinds) {
  for (int i = 0; i < kHandSlots; ++i) {
    PictureControl* slot = controls_.hand[i];
    if (i < static_cast<int>(kinds.size())) {
      const int id = pictures_.LargeTileId(kinds[i]);
      slot->SetPicture(id, pictures_.Picture(id));
      slot->setAccessibleName(SpokenTileName(kinds[i]));
      slot->show();
    } else {
      slot->hide();
    }
  }
}

void CtrainDlg::ShowRow(int row, const TileList& kept, TileCode discard) {
  auto& tiles = controls_.rows[row];
  if (discard == kNoTile) {
    for (PictureControl* tile : tiles) tile->hide();
    return;
  }
  for (int i = 0; i <= kRowKeptTiles; ++i) {
    const TileCode kind = i < kRowKeptTiles ? (i < static_cast<int>(kept.size()) ? kept[i] : kNoTile) : discard;
    if (kind == kNoTile) {
      tiles[i]->hide();
      continue;
    }
    const int id = pictures_.SmallTileId(kind);
    tiles[i]->SetPicture(id, pictures_.Picture(id));
    tiles[i]->setAccessibleName(SpokenTileName(kind));
    tiles[i]->show();
  }
}

void CtrainDlg::ShowPositions(const std::array<TileCode, 8>& kinds) {
  for (int p = 0; p < kPositions; ++p) {
    PictureControl* position = controls_.positions[p];
    if (kinds[p] == kNoTile) {
      position->hide();
      continue;
    }
    const int id = pictures_.SmallTileId(kinds[p]);
    position->SetPicture(id, pictures_.Picture(id));
    position->setAccessibleName(SpokenTileName(kinds[p]));
    position->show();
  }
}

void CtrainDlg::ClearResults() {
  // The labels have no background: Qt repaints the cloth under them.
  for (QLabel* result : controls_.results) result->clear();
}

void CtrainDlg::ShowRuleToggles(bool chowAllowed, bool discardWinAllowed) {
  const int chow = chowAllowed ? kChowAllowedPicture : kChowForbiddenPicture;
  const int win = discardWinAllowed ? kDiscardWinAllowedPicture : kDiscardWinForbiddenPicture;
  controls_.chowToggle->SetPicture(chow, pictures_.Picture(chow));
  controls_.winOnDiscardToggle->SetPicture(win, pictures_.Picture(win));
}

void CtrainDlg::ShowQuizLetters(bool shown) {
  for (PictureControl* letter : controls_.letters) letter->setVisible(shown);
}

void CtrainDlg::ShowAnswerMark(int choice, AnswerMark mark) {
  PictureControl* control = controls_.marks[choice];
  if (mark == AnswerMark::None) {
    control->hide();
    return;
  }
  const int id = mark == AnswerMark::Tick ? kTickPicture : kCrossPicture;
  control->SetPicture(id, pictures_.Picture(id));
  control->setAccessibleName(mark == AnswerMark::Tick ? QStringLiteral("对") : QStringLiteral("错"));
  control->show();
}

void CtrainDlg::StartClickTimer() { clickTimer_.start(); }

void CtrainDlg::StopClickTimer() { clickTimer_.stop(); }

}  // namespace velmora::train
