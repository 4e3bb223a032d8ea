#include "game_window/zandor_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "art/bitmap_table.h"
#include "art/game_pictures.h"
#include "engine/quoted_input.h"
#include "engine/shipped_data_folder.h"
#include "engine/worker_pool.h"
#include "game/claim_resolution.h"
#include "game/statistics_file.h"
#include "game_window/about_dialog.h"
#include "game_window/advice_panel.h"
#include "game_window/danger_display.h"
#include "game_window/claim_offer.h"
#include "game_window/match_summary.h"
#include "game_window/result_panel.h"
#include "game_window/control_ids.h"
#include "game_window/control_lookup.h"
#include "game_window/dialog_units.h"
#include "game_window/game_flow_adapter.h"
#include "game_window/hand_review_dialog.h"
#include "game_window/hand_review_job.h"
#include "game_window/help_dialog.h"
#include "game_window/keyboard_play.h"
#include "game_window/seat_pictures.h"
#include "records/hand_log_store.h"
#include "records/record_store.h"
#include "records/settings_file.h"
#include "records/user_data_folder.h"
#include "game_window/picture_control.h"
#include "game_window/rule_controls.h"
#include "game_window/statistics_message.h"
#include "game_window/scoreboard_texts.h"
#include "game_window/table_background.h"
#include "game_window/table_layout.h"
#include "game_window/text_fit.h"
#include "game_window/user_settings.h"
#include "game_window/window_fonts.h"
#include "ui/language.h"
#include "ui/selection_frame.h"
#include "ui/table_file_message.h"

namespace velmora::zandor {

namespace {

// The window's icon: the "胡" badge.
constexpr int kIconPicture = 416;

void EndProcessAtOnce() {
  // Workers may be running and a wait loop may be on the stack: nothing is
  // unwound or released. Every hand is already on disk.
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace

CZandorDlg::CZandorDlg(ZandorOptions options, QWidget* parent)
    : QDialog(parent), options_(std::move(options)) {
  setWindowTitle(tr("Velmora学习版1.0"));
  // Caption, window menu and sizing border; no minimise or maximise box.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(DialogFont());
  resize(kClientWidth, kClientHeight);
  if (!options_.endProgram) options_.endProgram = EndProcessAtOnce;

  CreateControls();
  CreateWindowMenu();
  keyboard_ = new KeyboardPlay(*this);
  // The last tile thrown, framed in red while it lies on the table.
  auto* mark = new ui::SelectionFrame(this, QColor(235, 40, 40));
  mark->setObjectName(QStringLiteral("lastDiscardMark"));
  discardMark_ = mark;
  claimOffer_ = new ClaimOfferBar(this);
  // The user's own faces, drawn smaller, for the suggestion's useful tiles
  // and the result's hand.
  const auto face = [this](TileCode tile) -> const QPixmap& {
    return Picture(HandTilePicture(kUserSeat, tile, true));
  };
  advicePanel_ = new AdvicePanel(this, face);
  resultPanel_ = new ResultPanel(this, face);
  // The language, and the default QLocale with it, is the application's
  // (ui::InstallLanguage, before the window is made).
  ConnectCommands();
}

CZandorDlg::~CZandorDlg() {
  // The review's thread reports to this window: stop it first.
  reviewJob_.reset();
}

void CZandorDlg::CreateWindowMenu() {
  // Qt has no system menu on every platform: the window's own menu, opened
  // by a right click on the background, carries its entries.
  windowMenu_ = new QMenu(this);
  QAction* close = windowMenu_->addAction(tr("关闭(&C)"));
  connect(close, &QAction::triggered, this, [this] { this->close(); });
  soundAction_ = windowMenu_->addAction(tr("声音(&S)"));
  soundAction_->setCheckable(true);
  soundAction_->setChecked(!options_.settings || options_.settings->soundOn());
  auto* soundBox = FindControlAs<QCheckBox>(this, kSoundBox);
  soundBox->setChecked(soundAction_->isChecked());
  connect(soundAction_, &QAction::toggled, this, [this, soundBox](bool on) {
    if (options_.settings) options_.settings->setSoundOn(on);
    soundBox->setChecked(on);
  });
  connect(soundBox, &QCheckBox::toggled, soundAction_, &QAction::setChecked);
  auto* confirmBox = FindControlAs<QCheckBox>(this, kConfirmDiscardBox);
  confirmDiscards_ = options_.settings && options_.settings->confirmDiscards();
  confirmBox->setChecked(confirmDiscards_);
  connect(confirmBox, &QCheckBox::toggled, this, [this](bool on) {
    confirmDiscards_ = on;
    if (options_.settings) options_.settings->setConfirmDiscards(on);
  });
  auto* dangerBox = FindControlAs<QCheckBox>(this, kDangerBox);
  danger_->SetOn(options_.settings && options_.settings->showDanger());
  dangerBox->setChecked(danger_->on());
  connect(dangerBox, &QCheckBox::toggled, this, [this](bool on) {
    danger_->SetOn(on);
    if (options_.settings) options_.settings->setShowDanger(on);
    danger_->Show(state_.seats[kUserSeat].hand);
  });
  ui::AddLanguageMenu(*windowMenu_, this, [this](ui::Language language) {
    if (options_.settings) options_.settings->setLanguage(language);
  });
  windowMenu_->addSeparator();
  QAction* about = windowMenu_->addAction(tr("关于 Zandor(&A)..."));
  about->setData(kAboutCommand);
  connect(about, &QAction::triggered, this, [this] { SystemCommand(kAboutCommand); });
}

void CZandorDlg::ConnectCommands() {
  const auto onClick = [this](int id, auto handler) {
    QWidget* control = FindControl(this, id);
    if (auto* picture = qobject_cast<PictureControl*>(control))
      connect(picture, &PictureControl::clicked, this, handler);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
      connect(button, &QAbstractButton::clicked, this, handler);
  };
  for (int slot = 0; slot < kHandSlots; ++slot)
    onClick(kHandBase[kUserSeat] + slot, [this, slot] { ClickUserTile(slot); });
  onClick(kChowButtonId, [this] { flow_->Chow(); });
  onClick(kPungButtonId, [this] { flow_->Pung(); });
  onClick(kKongButtonId, [this] { flow_->Kong(); });
  onClick(kWinButtonId, [this] { flow_->Win(); });
  onClick(kPassButtonId, [this] { flow_->Pass(); });
  onClick(kSuggestButton, [this] { flow_->Suggest(); });
  connect(claimOffer_, &ClaimOfferBar::chosen, this, [this](const ClaimOfferEntry& entry) {
    if (entry.chowBit != 0) {
      // A chow is picked by its smallest own tile, as a click on it does.
      const TileCode own = ChowShapeOf(entry.chowBit, LastDiscard(state_, kNorthSeat)).given[0];
      const HandSlots& hand = state_.seats[kUserSeat].hand;
      for (int slot = 0; slot < kHandSlots; ++slot)
        if (hand[slot] == own) {
          flow_->ClickHandTile(slot);
          return;
        }
      return;
    }
    if (auto* button = FindControlAs<PictureControl>(this, entry.buttonId); button && button->isVisible())
      Q_EMIT button->clicked();
  });
  onClick(kStartButton, [this] { flow_->Start(); });
  onClick(kHelpButton, [this] { ShowHelp(); });
  connect(reviewButton_, &QPushButton::clicked, this, [this] { ShowReview(); });
  for (int seat : {kSouthSeat, kWestSeat, kNorthSeat})
    onClick(kWindMarkerIds[seat], [this, seat] { ToggleReveal(seat); });
  for (int id : kRuleControlIds) {
    auto* button = FindControlAs<QAbstractButton>(this, id);
    if (!button) continue;  // the two captions
    connect(button, &QAbstractButton::clicked, this,
            [this, id](bool checked) { ApplyRuleControlClick(state_.rules, id, checked); });
  }
  const std::pair<int, Difficulty> difficultyRadios[] = {
      {kBeginnerRadio, Difficulty::Beginner}, {kStandardRadio, Difficulty::Standard}, {kExpertRadio, Difficulty::Expert}};
  for (const auto& [id, difficulty] : difficultyRadios)
    connect(FindControlAs<QAbstractButton>(this, id), &QAbstractButton::clicked, this,
            [this, difficulty] { ChooseDifficulty(difficulty); });
}

void CZandorDlg::ClickUserTile(int slot) {
  // With 出牌确认 a discard needs the tile chosen first: the first click on
  // it (or the suggestion, or the keys) chooses, the next throws.
  if (confirmDiscards_ && flow_->HandInPlay() && state_.promptState == PromptState::DiscardPrompt &&
      keyboard_->ChosenSlot() != slot) {
    keyboard_->Select(slot);
    return;
  }
  flow_->ClickHandTile(slot);
}

StartupResult CZandorDlg::OnInitDialog() {
  // 1. The statistics file lives in the user's folder; the tables are
  // looked up in the working folder first, then where they were installed.
  const QString folder = options_.folder.empty() ? QDir::currentPath() : QString::fromStdString(options_.folder);
  statisticsPath_ = QDir(folder).filePath(QString::fromLatin1(kStatisticsFileName)).toStdString();
  const std::string tableFolder = !options_.tableFolder.empty() ? options_.tableFolder
                                  : options_.folder.empty()     ? TableFolder().string()
                                                                : options_.folder;

  // 2. Without the tables every hand would look incomplete: refuse to start.
  const LoadResult loaded = LoadHandShapeTables(tables_, tableFolder);
  if (!loaded.ok) return {false, loaded.message, ui::TableFileMessage(loaded)};

  // 3. The match display and the reveal flags start cleared.
  ResetMatchDisplay(state_);
  revealFlags_ = {};

  // 4. The picture store, drawn once; controls are handed these pixmaps.
  const art::BitmapTable store = art::BitmapTable::ForGame();
  pictures_.assign(art::kCentreSquareId + 1, QPixmap());
  for (int id : store.Ids()) pictures_[id] = QPixmap::fromImage(store.Picture(id));
  pictures_[art::kCentreSquareId] = QPixmap::fromImage(art::DrawGamePicture(art::kCentreSquareId));
  for (const ControlPlace& place : MainWindowControls())
    if (place.pictureId != 0) FindControlAs<PictureControl>(this, place.id)->SetPicture(place.pictureId, Picture(place.pictureId));
  setWindowIcon(QIcon(Picture(kIconPicture)));

  // The difficulty chosen last time, on the scoreboard from the start.
  difficultySetting_ = std::make_unique<DifficultySetting>(
      std::filesystem::path(folder.toStdString()) / records::kGameSettingsFileName,
      options_.earlierSettingsFile.empty()
          ? DifficultySetting::EarlierDesktopSettings()
          : std::make_unique<QSettings>(QString::fromStdString(options_.earlierSettingsFile), QSettings::IniFormat));
  difficulty_ = difficultySetting_->value();
  if (!difficultySetting_->problem().empty()) std::cerr << "zandor: " << difficultySetting_->problem() << std::endl;
  CheckDifficultyRadio();

  // 5. Statistics, rules and an unfinished match.
  const StatisticsReadResult read = LoadStatisticsAtStartup(state_, statisticsPath_);
  if (read.found) ShowScoreboard();
  // A file refused unread (not a regular file, far too large) is left as it
  // is: hands are then kept in memory only.
  if (!read.appendable) {
    statisticsPath_.clear();
    recordingRefused_ = read.message;
    recordingRefusedText_ = StatisticsProblemText(read, folder);
  }

  // 6.-8. The rule box and the suggestion line at rest.
  SetRuleControlsFromSettings();
  ResetSuggestionLine();
  if (!read.message.empty()) {
    // A damaged file was repaired, or the file could not be read: say so
    // once, with the details in the tooltip.
    std::cerr << read.message << std::endl;
    SetSuggestionText(tr("统计文件train.ini读取有误，详见提示"));
    FindControl(this, kSuggestionLine)->setToolTip(StatisticsProblemText(read, folder));
  }
  // 9. The rules may change only when no match is unfinished.
  SetRuleControlsEnabled(NextStartBeginsMatch(state_));

  // 10. The engine levels, and the flow that plays with them.
  int largestSamples = 1;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    state_.seats[seat].level = options_.levels[seat];
    largestSamples = std::max(largestSamples, options_.levels[seat].samplesPerWorker);
  }
  flow_ = std::make_unique<GameFlowAdapter>(
      state_, *this, tables_, *options_.workers, options_.seeds ? options_.seeds : ClockSeeds(), largestSamples,
      [] { QCoreApplication::processEvents(QEventLoop::AllEvents); }, difficulty_);
  flow_->SetHandEndListener([this](const HandRecordingResult& recording) { NoteHandEnd(recording); });
  // The hand joins the database once the window has kept it, and is reviewed
  // once it is stored (the review is saved under its id).
  flow_->SubscribeEvents([this](const GameEvent& event) { NoteEvent(event); });
  recorders_ = flow_->WireRecorders({.statisticsPath = statisticsPath_,
                                     .onStoreError = [this](const records::StoreError& error) {
                                       // This hand is lost to the database; the earlier ones are intact.
                                       std::cerr << OneLine(database_->file().string() + ": " + error.what())
                                                 << std::endl;
                                       FindControl(this, kSuggestionLine)
                                           ->setToolTip(QString::fromStdString(OneLine(error.what())));
                                     }});
  flow_->SubscribeEvents([this](const GameEvent& event) { NoteStoredEvent(event); });
  OpenRecordDatabase(folder);

  FindControl(this, kHelpButton)->setFocus();
  return {};
}

void CZandorDlg::SetRuleControlsFromSettings() {
  const RuleControlView view = RuleControlsFor(state_.rules);
  const std::array<std::pair<int, bool>, 5> boxes = {{{kDiscardWinAllowedBox, view.discardWinAllowed},
                                                      {kChowAllowedBox, view.chowAllowed},
                                                      {kDealerDoubleBox, view.dealerDouble},
                                                      {kFlushBox, view.flush},
                                                      {kAllPungsBox, view.allPungs}}};
  for (const auto& [id, checked] : boxes) FindControlAs<QAbstractButton>(this, id)->setChecked(checked);
  // A damaged rule word may name no radio of a group: then none is checked.
  for (int radio : {view.wildRadio, view.missingGroupRadio})
    if (auto* button = FindControlAs<QAbstractButton>(this, radio)) button->setChecked(true);
}

void CZandorDlg::CheckDifficultyRadio() {
  // Only the difficulty's own line: the rest of the scoreboard keeps its
  // start-up texts until the first Start when there are no statistics.
  SetLabelText(kDifficultyShownLabel, DifficultyText(difficulty_));
  const int id = difficulty_ == Difficulty::Beginner ? kBeginnerRadio
                 : difficulty_ == Difficulty::Expert ? kExpertRadio
                                                     : kStandardRadio;
  FindControlAs<QAbstractButton>(this, id)->setChecked(true);
}

void CZandorDlg::ChooseDifficulty(Difficulty difficulty) {
  // The radios are disabled during a match; a click that reaches here
  // anyway (while an evaluation keeps the events flowing) changes nothing.
  if (flow_ && flow_->SetDifficulty(difficulty)) {
    difficulty_ = difficulty;
    if (!difficultySetting_->setValue(difficulty))
      std::cerr << "zandor: the difficulty is kept for this run only: " << difficultySetting_->problem() << std::endl;
  }
  CheckDifficultyRadio();
}

void CZandorDlg::NoteEvent(const GameEvent& event) {
  // Every event moves the user's view; the risks follow it.
  danger_->Apply(event);
  danger_->Show(state_.seats[kUserSeat].hand);
  // A claim makes the claimant the seat to move, before any turn cue: its
  // marker lights as the meld goes down.
  if (event.kind == GameEventKind::Chow || event.kind == GameEventKind::Pung ||
      event.kind == GameEventKind::OpenKong)
    LightWindMarker(event.seat);
  if (event.kind == GameEventKind::StartMatch) statisticsBeforeMatch_ = state_.statistics;
  if (event.kind == GameEventKind::EndMatch) {
    // Heard after the statistics file counted the last hand.
    resultPanel_->SetStandings(MatchSummaryText(event.totals, statisticsBeforeMatch_, state_.statistics));
    statisticsBeforeMatch_.reset();
  }
  if (event.kind == GameEventKind::Win || event.kind == GameEventKind::ExhaustiveDraw) {
    // Read before the next deal: the winner's tiles, the tile taken.
    resultPanel_->ShowResult(state_, event);
    resultPanel_->raise();
    FindControl(this, kResultTitle)->raise();
    FindControl(this, kResultText)->raise();
  }
  // The hand kept for the replay, the review and the database is its log:
  // the table's cues are not part of it.
  if (IsTableCue(event.kind)) return;
  if (event.kind == GameEventKind::StartHand) {
    handEvents_.clear();
    // The review of the last hand waits while this one is played.
    if (reviewJob_) reviewJob_->SetPaused(true);
    if (storedReview_) storedReview_->SetPaused(true);
  }
  if (event.kind != GameEventKind::StartMatch) handEvents_.push_back({static_cast<int>(handEvents_.size()) + 1, event});
}

QString CZandorDlg::SuggestionBanner() { return tr("出牌前可点击“AI建议”参考AI的打法"); }

void CZandorDlg::ShowHelp() {
  help box(this, HelpText(difficulty_));
  box.exec();
}

void CZandorDlg::SystemCommand(int command) {
  if ((command & ~0xF) == kAboutCommand) {
    CAboutDlg about(this);
    about.exec();
  }
}

void CZandorDlg::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintTableBackground(painter);
}

void CZandorDlg::contextMenuEvent(QContextMenuEvent* event) { windowMenu_->exec(event->globalPos()); }

void CZandorDlg::closeEvent(QCloseEvent* event) {
  event->ignore();
  // Hands whose append kept failing end with the process: say how many.
  if (const size_t lost = state_.unrecordedHands.size(); lost > 0)
    std::cerr << "train.ini: " << lost << (lost == 1 ? " hand was" : " hands were") << " not recorded and "
              << (lost == 1 ? "is" : "are") << " lost" << std::endl;
  options_.endProgram();
}

void CZandorDlg::reject() {
  // Escape passes at a claim prompt (KeyboardPlay) and does nothing else:
  // it must neither close the window nor skip a hand's result.
}

const QPixmap& CZandorDlg::Picture(int id) const {
  static const QPixmap kNone;
  return id > 0 && id < static_cast<int>(pictures_.size()) ? pictures_[id] : kNone;
}

void CZandorDlg::ShowPicture(int id, int pictureId) {
  auto* control = static_cast<PictureControl*>(FindControl(this, id));
  if (pictureId == 0) {
    control->hide();
    return;
  }
  if (control->pictureId() != pictureId) control->SetPicture(pictureId, Picture(pictureId));
  control->show();
}

void CZandorDlg::SetLabelText(int id, const QString& text) {
  // Hide, set, show: a label without a background of its own would
  // otherwise keep the old text under the new one on some platforms.
  QWidget* control = FindControl(this, id);
  control->hide();
  static_cast<QLabel*>(control)->setText(text);
  control->show();
}

}  // namespace velmora::zandor
