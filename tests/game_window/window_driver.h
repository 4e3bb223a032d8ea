// Helpers the game window's tests and screenshot tool share: a working
// folder holding the build's trainss.dat, a window with small engine levels
// and fixed seeds, and a player that plays seat 0 by real mouse clicks on the
// window's controls.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "game/table_view.h"
#include "game_window/zandor_dialog.h"
#include "voices/recording_voice_player.h"

namespace velmora::zandor::testing {

// A fresh folder with trainss.dat linked in (no train.ini).
class WorkFolder {
 public:
  explicit WorkFolder(const char* tableFile);
  QString path() const { return dir_.path(); }
  QString file(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

 private:
  QTemporaryDir dir_;
};

// Small levels keep a hand to a second or two: the engine seats take a few
// samples per decision, East (the suggestion) a few more, so that a user
// who follows the suggestion wins now and then.
ZandorOptions SmallLevelOptions(const QString& folder, uint64_t seed, voices::VoicePlayer* voices,
                                int engineSamples = 16, int userSamples = 150);

// A window started up in `folder` and shown.
struct OpenWindow {
  voices::RecordingVoicePlayer voices;
  std::unique_ptr<CZandorDlg> window;
  StartupResult started;
  int closeRequests = 0;
};
std::unique_ptr<OpenWindow> OpenGameWindow(const QString& folder, uint64_t seed, int engineSamples = 16,
                                           int userSamples = 150);

// A left click on the control with this id, as a user makes it (a hidden
// control receives nothing).
void ClickControl(QWidget& window, int id);
bool ControlShown(QWidget& window, int id);
QString LabelText(QWidget& window, int id);

// The claim buttons on show, as ClaimButton bits.
ClaimButtonSet VisibleClaimButtons(QWidget& window);

// What the click player met in a hand.
struct PlayLog {
  int discards = 0;             // tiles thrown by clicking a hand slot
  int suggestions = 0;          // suggestion lines that named a tile in hand
  int claimPrompts = 0;         // times claim buttons were on show
  std::set<ClaimButtonSet> buttonSets;  // the sets of buttons shown
  int passes = 0, chows = 0, pungs = 0, kongs = 0, wins = 0;
  bool handEnded = false;
};

// How the click player answers a claim prompt (the buttons on show); it
// returns the id of the button to click. The default takes every win and
// every kong, pungs, chows every other time, and passes otherwise.
using ClaimPolicy = std::function<int(ClaimButtonSet shown, const PlayLog& log)>;
int DefaultClaimPolicy(ClaimButtonSet shown, const PlayLog& log);

// A moment to stop at, checked before every step.
using StopCondition = std::function<bool(CZandorDlg& window)>;

// Plays seat 0 until the hand is over (or `stopAfterDiscards` discards have
// been made, when positive, or `stop` holds): at a discard it presses
// "AI建议", reads the tile the line names and clicks that tile; at a claim
// prompt it clicks the button the policy names. Each step is a real click.
PlayLog PlayHandByClicks(CZandorDlg& window, const ClaimPolicy& policy = DefaultClaimPolicy,
                         int stopAfterDiscards = 0, const StopCondition& stop = {});

// Plays hands (pressing Start as needed, passing on every claim) until
// `stop` holds, for at most `hands` deals; false when it never did.
bool PlayUntil(CZandorDlg& window, const StopCondition& stop, int hands = 8);

// Sets every seat's melds (kongs first, then pungs) and fills the rest of
// its row from the right with other kinds; each row is one tile longer
// than the places beside its melds when `justClaimed` (a claim waiting for
// its discard). Then draws the table with every hand face up.
void StageMelds(CZandorDlg& window, int melds, int kongs, bool justClaimed);

}  // namespace velmora::zandor::testing
