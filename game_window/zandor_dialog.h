// The game's main window: the table with every seat's tiles, the claim
// buttons, the left panel with the rank title, scoreboard, statistics and
// rule box, and the buttons "AI建议", "帮助" and "开始".
//
// The window owns the GameState and implements the table view the game's
// flow drives; its click handlers reach the flow only through
// GameFlowAdapter. Closing the window ends the process at once with status 0,
// also while the engine is thinking: every hand is already on disk.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/hand_shape_tables.h"
#include "game/difficulty.h"
#include "game/engine_level.h"
#include "game/flow_context.h"
#include "game/game_state.h"
#include "game/table_view.h"
#include "records/hand_review.h"
#include "records/mjai_log.h"
#include "records/table_recorders.h"
#include "game_window/difficulty_setting.h"
#include "game_window/hand_review_dialog.h"
#include "game_window/stored_hands_dialog.h"
#include "voices/voice_player.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace velmora::ui {
class PictureControl;
}

namespace velmora::records {
class RecordStore;
class HandLogStore;
}

namespace velmora::zandor {

class AdvicePanel;
class DangerDisplay;
class ClaimOfferBar;
class ResultPanel;
class GameFlowAdapter;
class KeyboardPlay;
class UserSettings;
class HandReviewDialog;
class HandReviewJob;
using PictureControl = ui::PictureControl;  // game_window/picture_control.h

struct ZandorOptions {
  // Where train.ini is kept, and trainss.dat looked up unless tableFolder is
  // given; the current working directory when empty.
  std::string folder;
  // Where trainss.dat is read from when folder is empty too: the working
  // folder when it holds one, else the installed data folder.
  std::string tableFolder;
  // Every seat's engine level, East first (East's serves the suggestion).
  std::array<EngineLevel, kSeatCount> levels{kStandardEngineLevel, kStandardEngineLevel,
                                             kStandardEngineLevel, kStandardEngineLevel};
  // Seeds of the deals and samplings; the clock's when empty.
  SeedSource seeds;
  // The program's workers (required; must outlive the window): the engine
  // seats, the suggestion and every review of a hand compute on them, the
  // reviews as background work.
  WorkerPool* workers = nullptr;
  // Plays the engine seats' voices; must outlive the window.
  voices::VoicePlayer* voices = nullptr;
  // The user's lasting choices (the sound); must outlive the window. None:
  // the sound is on and nothing is remembered.
  UserSettings* settings = nullptr;
  // Where earlier versions kept the difficulty (QSettings' INI format),
  // read while the settings file beside train.ini holds none; the
  // desktop's usual place when empty. Tests put a file of their own here.
  std::string earlierSettingsFile;
  // What closing the window does; ending the process with status 0 when
  // empty. Tests put a recorder here.
  std::function<void()> endProgram;
};

struct StartupResult {
  bool ok = true;
  std::string message;   // one line, when not ok, for the error stream
  QString windowMessage; // the same in the window's language, for the message box
};

class CZandorDlg : public QDialog, public TableView {
  Q_OBJECT

 public:
  // Creates every control, the window menu and the fonts; nothing is read
  // from disk until OnInitDialog.
  explicit CZandorDlg(ZandorOptions options, QWidget* parent = nullptr);
  ~CZandorDlg() override;

  // The start-up sequence: the tables, the pictures, the statistics file,
  // the rule box and the engine levels. Not ok when the tables cannot be
  // loaded; the window must then not be shown.
  StartupResult OnInitDialog();

  // The table view the flow drives.
  void ShowSeat(int seat) override;
  void RedrawSeat(int seat) override;
  void ShowWindMarkers() override;
  void ShowHandResult(int outcome) override;
  void HideHandResult() override;
  void ShowScoreboard() override;
  void ShowClaimButtons(ClaimButtonSet buttons) override;
  void HideClaimButtons() override;
  void SetStartEnabled(bool enabled) override;
  void SetRuleControlsEnabled(bool enabled) override;
  void SetSuggestionText(std::u8string_view text) override;
  // A text of the window's own on the suggestion line.
  void SetSuggestionText(const QString& text);
  void ResetSuggestionLine() override;
  void ShowAdvice(const Advice& advice) override;
  void PlayVoice(int voiceId) override;

  // A click on an engine seat's wind marker: its hand face up or down.
  void ToggleReveal(int seat);
  // The help box, modal.
  void ShowHelp();
  // The window menu's commands: the About entry opens the About box.
  void SystemCommand(int command);
  // The window menu (what a right click on the background opens).
  QMenu* WindowMenu() const { return windowMenu_; }
  // The bar of named claims above the claim buttons, and the last
  // discard's mark (tests and screenshots look at them).
  const ClaimOfferBar& claimOffer() const { return *claimOffer_; }
  const QWidget& discardMark() const;
  const ResultPanel& resultPanel() const { return *resultPanel_; }
  const AdvicePanel& advicePanel() const { return *advicePanel_; }
  // The window menu's sound switch (the check box 声音 is the same switch).
  QAction* SoundAction() const { return soundAction_; }
  // 出牌确认 (user_settings.h): on, a hand tile's first click selects it.
  bool ConfirmDiscards() const { return confirmDiscards_; }
  // 危险度 (danger_display.h): each hand tile's risk, from the user's view.
  const DangerDisplay& dangerDisplay() const { return *danger_; }
  // A click on hand slot `slot` of the user's seat.
  void ClickUserTile(int slot);

  // A click on a difficulty radio: taken between matches (and saved),
  // otherwise the radios go back to the difficulty in play.
  void ChooseDifficulty(Difficulty difficulty);
  Difficulty difficulty() const { return difficulty_; }

  // The idle text of the suggestion line.
  static QString SuggestionBanner();

  GameState& state() { return state_; }
  // Start-up has made the flow: the game's commands can run.
  bool Started() const { return flow_ != nullptr; }
  GameFlowAdapter& flow() { return *flow_; }
  KeyboardPlay& keyboard() { return *keyboard_; }
  bool Revealed(int seat) const { return revealFlags_[seat] != 0; }
  const std::string& statisticsPath() const { return statisticsPath_; }
  // The record database every hand goes into; null when it could not be
  // opened (then hands are not kept, and the window says so once).
  records::HandLogStore* handLog() { return handLog_.get(); }
  // "复盘": opens (or raises) the review of the last hand; before any hand
  // of this session, the list of stored matches.
  void ShowReview();
  HandReviewDialog* reviewDialog() const { return reviewDialog_; }
  // "以前的对局": the last stored matches; the hand chosen opens in a review
  // window of its own (storedReview()).
  void ShowStoredHands();
  HandReviewDialog* storedReview() const { return storedReview_; }
  // The review of the last hand is complete.
  bool ReviewReady() const { return reviewReady_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Escape never closes the window (nor starts a hand): see keyboard_play.h.
  void reject() override;

 private:
  void CreateControls();
  // English texts longer than the layout's places get the room they need.
  void FitTextsToPanel();
  void CreateWindowMenu();
  void ConnectCommands();
  void SetRuleControlsFromSettings();
  void CheckDifficultyRadio();
  void NoteHandEnd(const HandRecordingResult& recording);
  void OpenRecordDatabase(const QString& folder);
  void NoteEvent(const GameEvent& event);
  // What follows the record store at the end of a hand: the review of it.
  void NoteStoredEvent(const GameEvent& event);
  void StartReview();
  StoredReviewSetup ReviewSetup();
  // The marker of `seat` highlighted, the other three plain.
  void LightWindMarker(int seat);
  // The tiles left in the wall, on the centre square while a hand is played.
  void ShowWallCount();
  // The mark on the last tile thrown, where that tile lies now.
  void PlaceDiscardMark();
  // The bar naming what the claim buttons on offer would take.
  void ShowClaimOffer();
  // The three-step change of a text label: hide, set, show.
  void SetLabelText(int id, const QString& text);
  void ShowPicture(int id, int pictureId);
  // What a screen reader says for the seat's tiles: each face's name, and
  // "暗牌" for a tile shown face down.
  void NameSeatTiles(int seat, bool faceUp);
  const QPixmap& Picture(int id) const;

  ZandorOptions options_;
  GameState state_;
  HandShapeTables tables_;
  std::string statisticsPath_;
  // Why hands are not recorded at all (train.ini refused unread at start-up),
  // in English for the error stream and Chinese for the window; empty when
  // the file is used.
  std::string recordingRefused_;
  QString recordingRefusedText_;
  std::unique_ptr<GameFlowAdapter> flow_;
  std::vector<QPixmap> pictures_;  // indexed by picture id
  std::array<int, kSeatCount> revealFlags_{};  // South, West, North; East is always face up
  QMenu* windowMenu_ = nullptr;
  QAction* soundAction_ = nullptr;
  QPushButton* startButton_ = nullptr;
  KeyboardPlay* keyboard_ = nullptr;
  QWidget* discardMark_ = nullptr;  // a red ui::SelectionFrame
  ClaimOfferBar* claimOffer_ = nullptr;
  ResultPanel* resultPanel_ = nullptr;
  AdvicePanel* advicePanel_ = nullptr;
  std::unique_ptr<DangerDisplay> danger_;
  // The user's record when this match began (unknown for a match resumed
  // from the statistics file).
  std::optional<PlayerStatistics> statisticsBeforeMatch_;
  bool confirmDiscards_ = false;
  // Each seat's discards as last shown, and the seat whose discard is the
  // last tile thrown that still lies on the table (kNoSeat: none).
  std::array<int, kSeatCount> shownDiscards_{};
  int lastDiscarder_ = kNoSeat;

  // The hand logs: stored in the database, and the last hand kept for its
  // review and replay.
  std::unique_ptr<records::RecordStore> database_;
  std::unique_ptr<records::HandLogStore> handLog_;
  // The statistics file and the database, listening to the flow.
  records::TableRecorders recorders_;
  std::vector<records::LoggedEvent> handEvents_;
  std::vector<records::LoggedEvent> lastHand_;
  int64_t lastHandId_ = 0;
  std::unique_ptr<HandReviewJob> reviewJob_;
  records::ReviewResult lastReview_;
  bool reviewReady_ = false;
  int reviewDone_ = 0, reviewTotal_ = 0;
  QPushButton* reviewButton_ = nullptr;
  HandReviewDialog* reviewDialog_ = nullptr;
  QPointer<HandReviewDialog> storedReview_;
  std::unique_ptr<DifficultySetting> difficultySetting_;
  Difficulty difficulty_ = kDefaultDifficulty;
};

}  // namespace velmora::zandor
