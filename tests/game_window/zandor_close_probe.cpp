// Helper of the start-up tests: opens the game window with the program's own
// close behaviour, asks for a suggestion with a large level and closes the
// window from inside the evaluation's wait. The process must end there with
// status 0; returning from the click is a failure (status 3).
//
//   zandor_close_probe FOLDER   (a folder holding trainss.dat; the caller
//                                cleans it up, since nothing here unwinds)
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "game_window/control_ids.h"
#include "game_window/game_flow_adapter.h"
#include "window_driver.h"

using namespace velmora;
using namespace velmora::zandor;
using namespace velmora::zandor::testing;

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 2) return 2;
  voices::RecordingVoicePlayer voices;
  ZandorOptions options = SmallLevelOptions(QString::fromLocal8Bit(argv[1]), 17, &voices, 16, 20000);
  CZandorDlg window(std::move(options));  // endProgram left as the program's
  if (!window.OnInitDialog().ok) return 2;
  window.show();

  ClickControl(window, kStartButton);
  while (window.state().promptState != PromptState::DiscardPrompt && window.flow().HandInPlay())
    ClickControl(window, VisibleClaimButtons(window) & kWinButton ? kWinButtonId : kPassButtonId);
  QTimer::singleShot(0, [&] {
    if (!window.flow().Evaluating()) return;
    std::printf("closing while thinking\n");
    window.close();
  });
  ClickControl(window, kSuggestButton);
  std::printf("the window outlived its close\n");
  return 3;
}
