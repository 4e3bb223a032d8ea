/*
 * Drives the real game window with mouse clicks and reads the outcome from labels, button
 * visibility and the window's own records. OpenGameWindow builds and shows the window;
 * PlayHandByClicks then loops, answering claims through a policy and discards through the
 * suggestion line, and PlayUntil repeats that over several hands. StageMelds bypasses play and
 * writes the seat records directly.
 */
#include "window_driver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <stdexcept>

#include "game_window/control_ids.h"
#include "game_window/control_lookup.h"
#include "game_window/game_flow_adapter.h"
#include "ui/game_texts.h"

namespace velmora::zandor::testing {

WorkFolder::WorkFolder(const char* tableFile) {
  // The link's target has to be absolute: a relative one would be looked up from the temporary
  // folder, not the current directory.
  const QString table = QFileInfo(QString::fromLocal8Bit(tableFile)).absoluteFilePath();
  if (!dir_.isValid() || !QFile::link(table, file("trainss.dat")))
    throw std::runtime_error("cannot prepare a working folder");
}

ZandorOptions SmallLevelOptions(const QString& folder, uint64_t seed, voices::VoicePlayer* voices,
                                int engineSamples, int userSamples) {
  ZandorOptions options;
  options.folder = folder.toStdString();
  // The earlier versions' settings in a file of the test's own, never the
  // desktop's of the real user.
  options.earlierSettingsFile = QDir(folder).filePath(QStringLiteral("Zandor.conf")).toStdString();
  // All levels first, then the user's seat: the other order would overwrite userSamples.
  for (EngineLevel& level : options.levels) level.samplesPerWorker = engineSamples;
  options.levels[kUserSeat].samplesPerWorker = userSamples;
  options.seeds = SeedSequence(seed);
  options.voices = voices;
  return options;
}

std::unique_ptr<OpenWindow> OpenGameWindow(const QString& folder, uint64_t seed, int engineSamples,
                                           int userSamples) {
  auto open = std::make_unique<OpenWindow>();
  ZandorOptions options = SmallLevelOptions(folder, seed, &open->voices, engineSamples, userSamples);
  // The callback's plain pointer stays valid after the unique_ptr is returned, because the
  // OpenWindow itself does not move.
  OpenWindow* raw = open.get();
  options.endProgram = [raw] { ++raw->closeRequests; };
  open->window = std::make_unique<CZandorDlg>(std::move(options));
  open->started = open->window->OnInitDialog();
  if (open->started.ok) {
    open->window->show();
    if (!QTest::qWaitForWindowExposed(open->window.get())) throw std::runtime_error("window not exposed");
  }
  return open;
}

void ClickControl(QWidget& window, int id) {
  QWidget* control = FindControl(&window, id);
  if (!control) throw std::runtime_error("no control " + std::to_string(id));
  QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

// isVisible() also needs the control's ancestors on show, so this is false until the window is
// shown.
bool ControlShown(QWidget& window, int id) { return FindControl(&window, id)->isVisible(); }

QString LabelText(QWidget& window, int id) { return FindControlAs<QLabel>(&window, id)->text(); }

ClaimButtonSet VisibleClaimButtons(QWidget& window) {
  ClaimButtonSet shown = 0;
  // Bit i stands for kClaimButtonIds[i], so that array has to keep the order of the ClaimButton
  // bits. Entries 0 and 2 on show give 1 | 4 = 5.
  for (size_t i = 0; i < kClaimButtonIds.size(); ++i)
    if (ControlShown(window, kClaimButtonIds[i])) shown |= 1u << i;
  return shown;
}

// PlayHandByClicks counts the prompt before asking, so claimPrompts is 1 at the first one: three
// pungs offered in a row are passed, taken, passed.
int DefaultClaimPolicy(ClaimButtonSet shown, const PlayLog& log) {
  if (shown & kWinButton) return kWinButtonId;
  if (shown & kKongButton) return kKongButtonId;
  if ((shown & kPungButton) && log.claimPrompts % 2 == 0) return kPungButtonId;
  if ((shown & kChowButton) && log.claimPrompts % 2 == 0) return kChowButtonId;
  return kPassButtonId;
}

namespace {

// The hand slot holding the tile the suggestion line names, -1 for none.
int SuggestedSlot(CZandorDlg& window) {
  const QString line = LabelText(window, kSuggestionLine);
  const HandSlots& hand = window.state().seats[kUserSeat].hand;
  // From the right, so of several equal tiles the one in the highest slot is chosen.
  for (int slot = kHandSlots - 1; slot >= 0; --slot) {
    if (hand[slot] == kNoTile) continue;
    // The line the game writes for this tile, as the window shows it.
    const std::u8string text = u8"推荐打出" + std::u8string(TileName(hand[slot]));
    if (ui::SuggestionText(text) == line) return slot;
  }
  return -1;
}

}  // namespace

PlayLog PlayHandByClicks(CZandorDlg& window, const ClaimPolicy& policy, int stopAfterDiscards,
                         const StopCondition& stop) {
  PlayLog log;
  for (int step = 0; step < 1000; ++step) {
    if (!window.flow().HandInPlay()) {
      log.handEnded = true;
      return log;
    }
    if (stopAfterDiscards > 0 && log.discards >= stopAfterDiscards) return log;
    // The claim bar is named once the flow waits: let that happen first.
    QApplication::processEvents();
    if (stop && stop(window)) return log;
    const ClaimButtonSet shown = VisibleClaimButtons(window);
    if (shown != 0) {
      ++log.claimPrompts;
      log.buttonSets.insert(shown);
      const int button = policy(shown, log);
      log.passes += button == kPassButtonId;
      log.chows += button == kChowButtonId;
      log.pungs += button == kPungButtonId;
      log.kongs += button == kKongButtonId;
      log.wins += button == kWinButtonId;
      ClickControl(window, button);
      continue;
    }
    if (window.state().promptState != PromptState::DiscardPrompt)
      throw std::logic_error("the hand stopped with no question open");
    ClickControl(window, kSuggestButton);
    int slot = SuggestedSlot(window);
    if (slot >= 0) {
      ++log.suggestions;
    } else {
      // Only wild tiles left to name: throw the fresh tile, or the last one.
      const HandSlots& hand = window.state().seats[kUserSeat].hand;
      for (int i = 0; i < kHandSlots; ++i)
        if (hand[i] != kNoTile) slot = i;
    }
    ++log.discards;
    ClickControl(window, kHandBase[kUserSeat] + slot);
  }
  throw std::logic_error("the hand did not end");
}

bool PlayUntil(CZandorDlg& window, const StopCondition& stop, int hands) {
  for (int hand = 0; hand < hands; ++hand) {
    if (!window.flow().HandInPlay()) ClickControl(window, kStartButton);
    PlayHandByClicks(window, [](ClaimButtonSet, const PlayLog&) { return kPassButtonId; }, 0, stop);
    // With no discard limit, PlayHandByClicks returns in mid-hand only when `stop` held, so a hand
    // still in play means success. A condition that comes true only once the hand is over goes
    // unnoticed, as the hand's end is checked first.
    if (window.flow().HandInPlay()) return true;
  }
  return false;
}

void StageMelds(CZandorDlg& window, int melds, int kongs, bool justClaimed) {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    SeatRecord& record = window.state().seats[seat];
    record.melds = {};
    record.hand = {};
    record.meldCount = melds;
    // Seats start 8 kinds apart, and next() steps before it returns: seat 0 begins with kind 2,
    // seat 1 with 10. After kKindCount it wraps to 1.
    TileCode kind = static_cast<TileCode>(1 + 8 * seat);
    const auto next = [&kind] {
      kind = static_cast<TileCode>(kind % kKindCount + 1);
      return kind;
    };
    for (int m = 0; m < melds; ++m) {
      const TileCode tile = next();
      record.melds[m] = {tile, tile, tile, m < kongs ? tile : kNoTile};
    }
    // A kong counts as three places, like a pung. Two melds leave 13 - 6 = 7 tiles, in slots 12
    // down to 6; justClaimed makes it 8, reaching slot 5.
    const int held = 13 - 3 * melds + (justClaimed ? 1 : 0);
    for (int i = 0; i < held; ++i) record.hand[12 - i] = next();
    // Without the Revealed check, a second staging would turn the hands face down again.
    if (seat != kEastSeat && !window.Revealed(seat)) window.ToggleReveal(seat);
    window.ShowSeat(seat);
  }
}

}  // namespace velmora::zandor::testing
