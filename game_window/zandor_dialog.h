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
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/hand_shape_tables.h"
#include "game/difficulty.h"
#include "game/engine_level.h"
#include "game/flow_context.h"
#include "game/game_state.h"
#include "game/table_view.h"
#include "game_window/difficulty_setting.h"
#include "voices/voice_player.h"

class QLabel;
class QMenu;
class QPushButton;

namespace velmora::ui {
class PictureControl;
}

namespace velmora::zandor {

class GameFlowAdapter;
using PictureControl = ui::PictureControl;  // game_window/picture_control.h

struct ZandorOptions {
  // Where trainss.dat and train.ini are looked up; the current working
  // directory when empty.
  std::string folder;
  // Every seat's engine level, East first (East's serves the suggestion).
  std::array<EngineLevel, kSeatCount> levels{kStandardEngineLevel, kStandardEngineLevel,
                                             kStandardEngineLevel, kStandardEngineLevel};
  // Seeds of the deals and samplings; the clock's when empty.
  SeedSource seeds;
  // Plays the engine seats' voices; must outlive the window.
  voices::VoicePlayer* voices = nullptr;
  // Where the difficulty is kept (QSettings' INI format); the desktop's
  // usual place when empty. Tests put a file of their own here.
  std::string settingsFile;
  // What closing the window does; ending the process with status 0 when
  // empty. Tests put a recorder here.
  std::function<void()> endProgram;
};

struct StartupResult {
  bool ok = true;
  std::string message;  // one line, when not ok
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
  void ResetSuggestionLine() override;
  void PlayVoice(int voiceId) override;

  // A click on an engine seat's wind marker: its hand face up or down.
  void ToggleReveal(int seat);
  // The help box, modal.
  void ShowHelp();
  // The window menu's commands: the About entry opens the About box.
  void SystemCommand(int command);
  // The window menu (what a right click on the background opens).
  QMenu* WindowMenu() const { return windowMenu_; }

  // A click on a difficulty radio: taken between matches (and saved),
  // otherwise the radios go back to the difficulty in play.
  void ChooseDifficulty(Difficulty difficulty);
  Difficulty difficulty() const { return difficulty_; }

  // The idle text of the suggestion line.
  static QString SuggestionBanner();

  GameState& state() { return state_; }
  GameFlowAdapter& flow() { return *flow_; }
  bool Revealed(int seat) const { return revealFlags_[seat] != 0; }
  const std::string& statisticsPath() const { return statisticsPath_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Escape is the Start button's key here; the window never closes by it.
  void reject() override;

 private:
  void CreateControls();
  void CreateWindowMenu();
  void ConnectCommands();
  void SetRuleControlsFromSettings();
  void CheckDifficultyRadio();
  void NoteHandEnd(const HandEnding& ending);
  // The three-step change of a text label: hide, set, show.
  void SetLabelText(int id, const QString& text);
  void ShowPicture(int id, int pictureId);
  const QPixmap& Picture(int id) const;

  ZandorOptions options_;
  GameState state_;
  HandShapeTables tables_;
  std::string statisticsPath_;
  std::unique_ptr<GameFlowAdapter> flow_;
  std::vector<QPixmap> pictures_;  // indexed by picture id
  std::array<int, kSeatCount> revealFlags_{};  // South, West, North; East is always face up
  QMenu* windowMenu_ = nullptr;
  QPushButton* startButton_ = nullptr;
  std::unique_ptr<DifficultySetting> difficultySetting_;
  Difficulty difficulty_ = kDefaultDifficulty;
};

}  // namespace velmora::zandor
