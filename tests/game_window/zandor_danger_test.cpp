// 危险度 in the game window: off by default and kept with the user's
// settings; on, every hand tile shows the risk the danger model gives from
// the user's own view of the table, and the suggestion says when it plays
// safe or throws a dangerous tile.
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "game/seat_view.h"
#include "game_window/advice_panel.h"
#include "game_window/control_ids.h"
#include "game_window/control_lookup.h"
#include "game_window/danger_display.h"
#include "game_window/game_flow_adapter.h"
#include "game_window/user_settings.h"
#include "players/danger_model.h"
#include "tests/ui/language_text.h"
#include "window_driver.h"

using namespace velmora;
using namespace velmora::zandor;
using namespace velmora::zandor::testing;
using velmora::testing::InLanguage;

namespace {

bool AtDiscard(CZandorDlg& w) { return w.state().promptState == PromptState::DiscardPrompt; }

// The slots of the hand with the lowest and the highest risk shown.
std::pair<int, int> SafestAndRiskiest(const CZandorDlg& w) {
  int low = -1, high = -1;
  for (int slot = 0; slot < kHandSlots; ++slot) {
    const double risk = w.dangerDisplay().ShownRisk(slot);
    if (risk < 0) continue;
    if (low < 0 || risk < w.dangerDisplay().ShownRisk(low)) low = slot;
    if (high < 0 || risk > w.dangerDisplay().ShownRisk(high)) high = slot;
  }
  return {low, high};
}

}  // namespace

class ZandorDangerTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { folder_ = std::make_unique<WorkFolder>(VELMORA_TABLE_FILE); }

  void risksAreThoseOfTheUsersOwnView() {
    QTemporaryDir dir;
    UserSettings settings(dir.filePath(QStringLiteral("Zandor.conf")));
    QVERIFY(!settings.showDanger());
    const auto window = OpenWith(settings);
    QVERIFY(window);
    CZandorDlg& w = *window;
    // Seat 0's view kept by the test from the same event stream.
    SeatView mine(kUserSeat);
    w.flow().SubscribeEvents([&mine](const GameEvent& event) { mine.Apply(event); });

    auto* box = FindControlAs<QCheckBox>(&w, kDangerBox);
    QVERIFY(box && !box->isChecked() && !w.dangerDisplay().on());
    QVERIFY(PlayUntil(w, AtDiscard));
    for (int slot = 0; slot < kHandSlots; ++slot) {
      QCOMPARE(w.dangerDisplay().ShownRisk(slot), -1.0);
      QVERIFY(w.dangerDisplay().BandText(slot).isEmpty());
    }
    ClickControl(w, kDangerBox);
    QVERIFY(w.dangerDisplay().on());
    QVERIFY(UserSettings(settings.fileName()).showDanger());

    // At every discard of a hand and a half: the same view, and each tile's
    // figure is Danger() of it.
    int checked = 0;
    for (int round = 0; round < 12; ++round) {
      QVERIFY(PlayUntil(w, AtDiscard));
      QCOMPARE(w.dangerDisplay().view().Bytes(), mine.Bytes());
      const HandSlots& hand = w.state().seats[kUserSeat].hand;
      for (int slot = 0; slot < kHandSlots; ++slot) {
        if (hand[slot] == kNoTile) {
          QCOMPARE(w.dangerDisplay().ShownRisk(slot), -1.0);
          continue;
        }
        QCOMPARE(w.dangerDisplay().ShownRisk(slot), Danger(mine, hand[slot]).probability);
        QVERIFY(!w.dangerDisplay().BandText(slot).isEmpty());
        ++checked;
      }
      PlayHandByClicks(w, DefaultClaimPolicy, 1);
    }
    QVERIFY(checked >= 12 * 13);

    // Off again: no figure, and the choice kept; never in train.ini.
    ClickControl(w, kDangerBox);
    for (int slot = 0; slot < kHandSlots; ++slot) QVERIFY(w.dangerDisplay().BandText(slot).isEmpty());
    QVERIFY(!UserSettings(settings.fileName()).showDanger());
    QFile statistics(folder_->file("train.ini"));
    QVERIFY(statistics.open(QIODevice::ReadOnly));
    QVERIFY(!statistics.readAll().toLower().contains("danger"));
  }

  // The suggestion's extra line: a safe play named when the runner-up is
  // about as fast but clearly riskier, a warning when the suggested tile is
  // dangerous, nothing otherwise (and nothing with the display off).
  void suggestionSaysWhenItPlaysSafe() {
    QTemporaryDir dir;
    UserSettings settings(dir.filePath(QStringLiteral("Zandor.conf")));
    settings.setShowDanger(true);
    const auto window = OpenWith(settings);
    QVERIFY(window);
    CZandorDlg& w = *window;
    QVERIFY(w.dangerDisplay().on());
    // A discard where one tile is dangerous and another safe.
    QVERIFY(PlayUntil(
        w,
        [](CZandorDlg& t) {
          if (!AtDiscard(t)) return false;
          const auto [low, high] = SafestAndRiskiest(t);
          return low >= 0 && t.dangerDisplay().ShownRisk(high) >= 0.05 && t.dangerDisplay().ShownRisk(low) < 0.01;
        },
        24));
    const auto [low, high] = SafestAndRiskiest(w);
    const HandSlots& hand = w.state().seats[kUserSeat].hand;
    const auto advise = [&](int suggested, int runnerUp, double runnerUpCost) {
      Advice advice;
      advice.kind = AdviceKind::Discard;
      advice.discard.tile = hand[suggested];
      advice.discard.judgement.cost = 10;
      advice.discard.runnerUp = hand[runnerUp];
      advice.discard.runnerUpJudgement.cost = runnerUpCost;
      return advice;
    };
    const QString safe = w.dangerDisplay().SafetyLine(advise(low, high, 10.3));
    QVERIFY2(safe.startsWith(InLanguage("打安全牌：", "Playing safe: ")), qPrintable(safe));
    QVERIFY(w.dangerDisplay().SafetyLine(advise(low, high, 12)).isEmpty());  // not as fast: no safe play
    const QString warning = w.dangerDisplay().SafetyLine(advise(high, low, 12));
    QVERIFY2(warning.startsWith(InLanguage("注意：", "Careful: ")), qPrintable(warning));
    // The panel carries the line after the engine's own figures.
    w.ShowAdvice(advise(low, high, 10.3));
    QVERIFY(w.advicePanel().Text().endsWith(safe));
    QVERIFY(w.advicePanel().Text().contains(InLanguage("AI：", "AI: ")));
    ClickControl(w, kDangerBox);
    QVERIFY(w.dangerDisplay().SafetyLine(advise(low, high, 10.3)).isEmpty());
  }

  void nearEqualSpeed() {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
      HandJudgement a, b;
      bool near;
    } cases[] = {{{10, 0}, {10.4, 0}, true}, {{10, 0}, {10.6, 0}, false}, {{10, 0}, {inf, 0}, false},
                 {{0, 4.0}, {0, 3.9}, true}, {{0, 4.0}, {0, 3.0}, false}, {{0, 4.0}, {5, 0}, false}};
    for (const auto& c : cases) {
      QCOMPARE(NearEqualSpeed(c.a, c.b), c.near);
      QCOMPARE(NearEqualSpeed(c.b, c.a), c.near);
    }
  }

 private:
  // A window started with the user's settings in a file of the test's own.
  std::unique_ptr<CZandorDlg> OpenWith(UserSettings& settings) {
    ZandorOptions options = SmallLevelOptions(folder_->path(), 20240601, nullptr);
    options.settings = &settings;
    options.endProgram = [] {};
    auto window = std::make_unique<CZandorDlg>(std::move(options));
    if (!window->OnInitDialog().ok) return nullptr;
    window->show();
    return window;
  }

  std::unique_ptr<WorkFolder> folder_;
};

QTEST_MAIN(ZandorDangerTest)
#include "zandor_danger_test.moc"
