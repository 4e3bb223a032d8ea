#include "game_window/zandor_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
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

// Text colours of the labels; the labels have no background of their own.
const QColor kHeadlineColour(128, 218, 128);   // result, headings, rank title
const QColor kSuggestionColour(218, 218, 28);  // the suggestion line

void SetTextColour(QWidget* control, const QColor& colour) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  palette.setColor(QPalette::ButtonText, colour);
  control->setPalette(palette);
}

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

void CZandorDlg::CreateControls() {
  const QFont small = SmallLabelFont();
  const QFont large = LargeLabelFont();
  std::array<QButtonGroup*, 3> radioGroups{};  // wild tile, missing group, difficulty
  int groupIndex = -1;

  for (const ControlPlace& place : MainWindowControls()) {
    QWidget* control = nullptr;
    const QString text = place.text ? QCoreApplication::translate("TableLayout", place.text) : QString();
    switch (place.kind) {
      case ControlKind::Picture:
      case ControlKind::ClickPicture:
        control = new PictureControl(this);
        break;
      case ControlKind::Label:
      case ControlKind::CentredLabel:
      case ControlKind::CentredBoth: {
        auto* label = new QLabel(text, this);
        label->setAlignment(place.kind == ControlKind::Label         ? Qt::AlignLeft | Qt::AlignTop
                            : place.kind == ControlKind::CentredLabel ? Qt::AlignHCenter | Qt::AlignTop
                                                                      : Qt::AlignCenter);
        control = label;
        break;
      }
      case ControlKind::CheckBox:
        control = new QCheckBox(text, this);
        break;
      case ControlKind::FirstRadio:
        radioGroups[++groupIndex] = new QButtonGroup(this);
        [[fallthrough]];
      case ControlKind::Radio: {
        auto* radio = new QRadioButton(text, this);
        radioGroups[groupIndex]->addButton(radio, place.id);
        control = radio;
        break;
      }
      case ControlKind::PushButton: {
        auto* button = new QPushButton(text, this);
        button->setAutoDefault(false);
        control = button;
        break;
      }
    }
    SetControlId(control, place.id);
    control->setGeometry(DialogRect(place.x, place.y, place.width, place.height));
    if (place.font == LabelFontSize::Small) control->setFont(small);
    if (place.font == LabelFontSize::Large) control->setFont(large);
    control->setAutoFillBackground(false);
    control->setVisible(place.shownAtStart);
  }

  // The picture buttons have no text of their own to be read out.
  for (size_t i = 0; i < kClaimButtonIds.size(); ++i)
    FindControl(this, kClaimButtonIds[i])->setAccessibleName(ClaimButtonName(i));
  const std::array<std::pair<int, const char*>, 5> spoken = {{{kWindMarkerIds[kEastSeat], QT_TRANSLATE_NOOP("TableControls", "东家（您）")},
                                                             {kWindMarkerIds[kSouthSeat], QT_TRANSLATE_NOOP("TableControls", "南家：明牌/暗牌")},
                                                             {kWindMarkerIds[kWestSeat], QT_TRANSLATE_NOOP("TableControls", "西家：明牌/暗牌")},
                                                             {kWindMarkerIds[kNorthSeat], QT_TRANSLATE_NOOP("TableControls", "北家：明牌/暗牌")},
                                                             {kCentreSquare, QT_TRANSLATE_NOOP("TableControls", "牌桌")}}};
  for (const auto& [id, name] : spoken) FindControl(this, id)->setAccessibleName(QCoreApplication::translate("TableControls", name));

  for (int id : {kResultTitle, kResultText, kRankTitleLabel, kHandHeading, kHistoryHeading, kRulesHeading})
    SetTextColour(FindControl(this, id), kHeadlineColour);
  SetTextColour(FindControl(this, kSuggestionLine), kSuggestionColour);
  startButton_ = FindControlAs<QPushButton>(this, kStartButton);

  // The wall's count on the centre square, under the result texts' place.
  auto* wall = new QLabel(this);
  SetControlId(wall, kWallCountLabel);
  wall->setAlignment(Qt::AlignCenter);
  wall->setGeometry(DialogRect(314, 160, 103, 50));
  wall->setFont(LargeLabelFont());
  SetTextColour(wall, QColor(200, 220, 255));
  wall->setAttribute(Qt::WA_TransparentForMouseEvents);
  wall->hide();

  // Left of "帮助", on the same row: the review of the last hand.
  reviewButton_ = new QPushButton(tr("复盘"), this);
  reviewButton_->setAutoDefault(false);
  SetControlId(reviewButton_, kReviewButton);
  reviewButton_->setGeometry(DialogRect(420, 379, 50, 14));
  reviewButton_->setEnabled(false);
  reviewButton_->setToolTip(tr("每盘结束后，AI在后台复盘你的每一个决定"));

  // The player's own switches, where a player looks for them: below the
  // rule box, enabled during a match too.
  auto* sound = new QCheckBox(tr("声音"), this);
  SetControlId(sound, kSoundBox);
  sound->setGeometry(DialogRect(16, 345, 40, 10));
  auto* confirm = new QCheckBox(tr("出牌确认"), this);
  SetControlId(confirm, kConfirmDiscardBox);
  confirm->setGeometry(DialogRect(58, 345, 62, 10));
  confirm->setToolTip(tr("打开后：单击手牌选中，再次单击或按Enter打出"));
  auto* danger = new QCheckBox(tr("危险度"), this);
  SetControlId(danger, kDangerBox);
  danger->setGeometry(DialogRect(16, 356, 44, 10));
  danger->setToolTip(tr("打开后：每张手牌下方显示打出后别家胡这张牌的可能（只看你能看到的牌）"));
  std::array<QWidget*, kDangerBandSlots> userTiles{};
  for (int slot = 0; slot < kDangerBandSlots; ++slot) userTiles[slot] = FindControl(this, kHandBase[kUserSeat] + slot);
  danger_ = std::make_unique<DangerDisplay>(userTiles);
  for (QCheckBox* box : {sound, confirm, danger}) {
    box->setFont(small);
    box->setFocusPolicy(Qt::TabFocus);
  }

  FitTextsToPanel();
}

void CZandorDlg::FitTextsToPanel() {
  // The layout's places are the Chinese texts' own.
  if (ui::CurrentLanguage() == ui::Language::Chinese) return;
  // The difficulty's radios have a row of their own under their caption;
  // the player's own switches share the row below the rule box.
  const std::array<std::vector<int>, 4> rows = {{{kWildLabel, kNoWildRadio, kRedWildRadio, kWhiteWildRadio},
                                                 {kMissingGroupLabel, kNoMissingGroupRadio, kMissingHonorsRadio,
                                                  kMissingDotsRadio},
                                                 {kBeginnerRadio, kStandardRadio, kExpertRadio},
                                                 {kSoundBox, kConfirmDiscardBox}}};
  for (const auto& row : rows) {
    std::vector<QWidget*> controls;
    for (int id : row) controls.push_back(FindControl(this, id));
    FitRowToTexts(controls, kPanelRightPixels);
  }
  // The dealer's widest English line ("Dealer: North") fills its place: the
  // difficulty beside it keeps a gap.
  const QWidget* dealer = FindControl(this, kDealerLabel);
  int widest = 0;
  for (int seat = 0; seat < kSeatCount; ++seat)
    widest = std::max(widest, dealer->fontMetrics().horizontalAdvance(DealerText(seat)));
  QWidget* shown = FindControl(this, kDifficultyShownLabel);
  shown->move(std::max(shown->x(), dealer->x() + widest + 8), shown->y());
  for (int id : {kDifficultyShownLabel, kFlushBox, kDealerDoubleBox})
    FitControlToText(FindControl(this, id), kPanelRightPixels);
  // The result's title is centred on the centre square; an English one
  // ("West wins", "North wins") takes the square's whole width.
  QWidget* title = FindControl(this, kResultTitle);
  const QRect square = FindControl(this, kCentreSquare)->geometry();
  title->setGeometry(square.x(), title->y(), square.width(), title->height());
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

void CZandorDlg::NoteHandEnd(const HandRecordingResult& recording) {
  if (recording.written) return;
  // The hand is counted in memory but not on disk: say so once per hand,
  // and play goes on.
  const bool refused = !recordingRefused_.empty();
  std::cerr << "train.ini: " << (refused ? recordingRefused_ : recording.message) << std::endl;
  QString text = tr("本盘成绩未能写入train.ini");
  if (recording.waitingHands > 1) {
    // Earlier hands wait too: they go out with the next hand that can be written.
    text += tr("，%1盘成绩等待写入").arg(recording.waitingHands);
  }
  SetSuggestionText(text);
  FindControl(this, kSuggestionLine)
      ->setToolTip(refused ? recordingRefusedText_ : QString::fromStdString(recording.message));
}

void CZandorDlg::OpenRecordDatabase(const QString& folder) {
  // Beside train.ini when the window was given a folder (tests); else the
  // user's data folder. A short wait for another program, so that the
  // window never freezes on it.
  records::OpenOptions options;
  options.busyTimeoutMs = records::kWindowBusyTimeoutMs;
  options.statementBusyTimeoutMs = records::kWindowStatementBusyTimeoutMs;
  records::StoreOpening opening =
      options_.folder.empty()
          ? records::RecordStore::OpenUserDatabase(options)
          : records::RecordStore::Open(QDir(folder).filePath(QString::fromLatin1(records::kDatabaseFileName)).toStdString(),
                                       options);
  if (!opening.store) {
    // Play goes on without hand logs; the file is left as it is. A file
    // another program holds is tried again later. The database's own words
    // may run over lines: they are escaped as the command line escapes them.
    std::cerr << OneLine(opening.message) << std::endl;
    FindControl(this, kSuggestionLine)->setToolTip(QString::fromStdString(OneLine(opening.message)));
    if (opening.failure == records::StoreFailure::Busy)
      QTimer::singleShot(records::kWindowRetryMs, this, [this, folder] { OpenRecordDatabase(folder); });
    return;
  }
  database_ = std::move(opening.store);
  handLog_ = std::make_unique<records::HandLogStore>(*database_);
  // Hands of earlier sessions can be reviewed from the first moment.
  try {
    reviewButton_->setEnabled(!handLog_->RecentMatches(1).empty());
  } catch (const records::StoreError& error) {
    std::cerr << database_->file().string() << ": " << error.what() << std::endl;
  }
  recorders_.AttachStore(*handLog_);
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

void CZandorDlg::NoteStoredEvent(const GameEvent& event) {
  if (event.kind == GameEventKind::EndHand) {
    lastHand_ = handEvents_;
    lastHandId_ = handLog_ ? handLog_->lastHandId() : 0;
    if (storedReview_) storedReview_->SetPaused(false);
    StartReview();
  }
}

void CZandorDlg::StartReview() {
  reviewJob_.reset();
  reviewReady_ = false;
  reviewDone_ = reviewTotal_ = 0;
  lastReview_ = {};
  records::ReviewOptions options;
  options.seat = kUserSeat;
  options.samplesPerWorker = options_.levels[kUserSeat].samplesPerWorker;
  options.seed = lastHand_.empty() ? 0 : lastHand_.front().event.seed;
  if (reviewDialog_) {
    reviewDialog_->close();
    reviewDialog_->deleteLater();
    reviewDialog_ = nullptr;
  }
  reviewButton_->setEnabled(true);
  // Every worker while the table waits for Start, so that the review is
  // ready within seconds; a hand started meanwhile takes the workers back
  // block by block and pauses it within one pass of the playouts.
  reviewJob_ = std::make_unique<HandReviewJob>(
      lastHand_, tables_, options, *options_.workers,
      [this](int done, int total) {
        QMetaObject::invokeMethod(this, [this, done, total] {
          reviewDone_ = done;
          reviewTotal_ = total;
          if (reviewDialog_) reviewDialog_->SetProgress(done, total);
        }, Qt::QueuedConnection);
      },
      [this, options, handId = lastHandId_](const records::ReviewResult& result) {
        QMetaObject::invokeMethod(this, [this, result, options, handId] {
          lastReview_ = result;
          reviewReady_ = true;
          if (reviewDialog_) reviewDialog_->SetReview(result);
          if (handLog_ && handId != 0 && result.ok) {
            try {
              handLog_->SaveReview(handId, options, result.decisions);
            } catch (const records::StoreError& error) {
              std::cerr << OneLine(database_->file().string() + ": " + error.what()) << std::endl;
            }
          }
        }, Qt::QueuedConnection);
      });
}

StoredReviewSetup CZandorDlg::ReviewSetup() {
  const QString train = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("train"));
  return {&tables_, [this](TileCode tile) -> const QPixmap& { return Picture(HandTilePicture(kUserSeat, tile, true)); },
          QFileInfo::exists(train) ? train : QString(), options_.levels[kUserSeat].samplesPerWorker,
          options_.workers};
}

void CZandorDlg::ShowStoredHands() {
  if (!handLog_) return;
  std::vector<records::StoredMatch> matches;
  try {
    matches = handLog_->RecentMatches(StoredHandsDialog::kMatchesListed);
  } catch (const records::StoreError& error) {
    QMessageBox::warning(this, tr("以前的对局"), QString::fromUtf8(error.what()));
    return;
  }
  StoredHandsDialog list(matches, this);
  if (list.exec() != QDialog::Accepted) return;
  QString error;
  HandReviewDialog* review = OpenStoredHandReview(this, *handLog_, list.chosenHandId(), ReviewSetup(), error);
  if (!review) {
    QMessageBox::warning(this, tr("以前的对局"), error);
    return;
  }
  if (storedReview_) storedReview_->close();
  storedReview_ = review;
  // As the last hand's review: it waits while a hand is in play.
  review->SetPaused(flow_ && flow_->HandInPlay());
  review->show();
}

void CZandorDlg::ShowReview() {
  if (lastHand_.empty()) {
    ShowStoredHands();
    return;
  }
  if (!reviewDialog_) {
    const StoredReviewSetup setup = ReviewSetup();
    reviewDialog_ = new HandReviewDialog(lastHand_, tables_, setup.face, setup.trainProgram, this);
    reviewDialog_->setAttribute(Qt::WA_DeleteOnClose, false);
    if (handLog_) reviewDialog_->SetStoredHandsAction([this] { ShowStoredHands(); });
    if (reviewReady_)
      reviewDialog_->SetReview(lastReview_);
    else
      reviewDialog_->SetProgress(reviewDone_, reviewTotal_);
  }
  reviewDialog_->show();
  reviewDialog_->raise();
  reviewDialog_->activateWindow();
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
