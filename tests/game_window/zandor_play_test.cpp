// Hands played by clicks on the real window, with small engine levels and
// fixed seeds: discards, claim prompts and their buttons, passes, wins, the
// suggestion line, the rule box across a whole match, commands arriving
// while the engine is thinking, and a statistics file that cannot be
// written.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "game_window/control_ids.h"
#include "game_window/control_lookup.h"
#include "game_window/rule_controls.h"
#include "game_window/game_flow_adapter.h"
#include "game_window/picture_control.h"
#include "window_driver.h"
#include "tests/ui/language_text.h"
#include "ui/game_texts.h"

using velmora::testing::InLanguage;
using namespace velmora;
using namespace velmora::zandor;
using namespace velmora::zandor::testing;

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool RuleControlsEnabled(QWidget& window) {
  bool all = true, none = true;
  for (int id : kRuleControlIds) {
    const bool enabled = FindControl(&window, id)->isEnabled();
    all &= enabled;
    none &= !enabled;
  }
  if (!all && !none) throw std::logic_error("rule controls enabled in part");
  return all;
}

}  // namespace

class ZandorPlayTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { folder_ = std::make_unique<WorkFolder>(VELMORA_TABLE_FILE); }
  void cleanup() { folder_.reset(); }

  // A whole match by clicks. Every prompt shows exactly the buttons the
  // flow offers; passes and claims are taken; the user wins at least once
  // by clicking 胡; the rule box stays locked from the first Start until the
  // eighth hand is settled; a ninth Start begins a new match.
  void matchPlayedByClicks() {
    auto open = OpenGameWindow(folder_->path(), 20240601);
    CZandorDlg& w = *open->window;
    QVERIFY(RuleControlsEnabled(w));
    // A rule chosen before the match is the match's rule.
    ClickControl(w, kFlushBox);
    QCOMPARE(w.state().rules.FlushRule, 1);

    int wins = 0, claimPrompts = 0, passes = 0, claims = 0;
    std::set<ClaimButtonSet> buttonSets;
    ClaimPolicy checkedPolicy = [&](ClaimButtonSet shown, const PlayLog& log) {
      // What is on show is what the flow offers, and a prompt always has pass.
      if (shown != w.flow().OfferedButtons()) throw std::logic_error("buttons on show differ from the offer");
      if (!(shown & kPassButton)) throw std::logic_error("a prompt without pass");
      return DefaultClaimPolicy(shown, log);
    };
    for (int hand = 1; hand <= 8; ++hand) {
      ClickControl(w, kStartButton);
      QCOMPARE(w.state().handNumber, hand);
      QCOMPARE(w.state().dealer, (hand - 1) % 4);
      QVERIFY(!RuleControlsEnabled(w));
      QVERIFY(!FindControl(&w, kStartButton)->isEnabled());
      ClickControl(w, kFlushBox);  // disabled: no effect
      QCOMPARE(w.state().rules.FlushRule, 1);

      const PlayLog log = PlayHandByClicks(w, checkedPolicy);
      QVERIFY(log.handEnded);
      QVERIFY(log.discards > 0);
      QCOMPARE(log.suggestions, log.discards);
      claimPrompts += log.claimPrompts;
      passes += log.passes;
      claims += log.chows + log.pungs + log.kongs;
      buttonSets.insert(log.buttonSets.begin(), log.buttonSets.end());

      // The hand is over: its result on the centre square, no buttons, Start back.
      QVERIFY(ControlShown(w, kResultTitle));
      QVERIFY(ControlShown(w, kResultText));
      QCOMPARE(VisibleClaimButtons(w), ClaimButtonSet(0));
      QVERIFY(FindControl(&w, kStartButton)->isEnabled());
      // An engine winner's hand is face up, whatever its reveal flag.
      const int winner = w.state().currentSeat;
      if (LabelText(w, kResultTitle) != InLanguage("流局", "Draw") && winner != kUserSeat) {
        for (int slot = 0; slot < kHandSlots; ++slot) {
          const TileCode tile = w.state().seats[winner].hand[slot];
          const int picture = FindControlAs<PictureControl>(&w, kHandBase[winner] + slot)->pictureId();
          if (tile != kNoTile) QVERIFY2(picture != 432 && picture != 433 && picture != 434, qPrintable(QString::number(picture)));
        }
      }
      if (log.wins > 0) {
        ++wins;
        QCOMPARE(LabelText(w, kResultTitle), InLanguage("东方胜利", "East wins"));
      }
      QCOMPARE(LabelText(w, kHandHeading), InLanguage("________本局(%1/8)________", "______This match (%1/8)______").arg(hand));
      QCOMPARE(RuleControlsEnabled(w), hand == 8);
    }
    QVERIFY(wins > 0);
    QVERIFY(claimPrompts > 0);
    QVERIFY(passes > 0);
    QVERIFY(claims > 0);
    QVERIFY(buttonSets.size() > 1);
    // The engine seats spoke through the window's player, seats 1..3 only.
    QVERIFY(!open->voices.Played().empty());
    for (int id : open->voices.Played()) QVERIFY(id >= 445 && id <= 558);
    QCOMPARE(w.state().statistics.handsPlayed, 8);
    QCOMPARE(w.state().statistics.handsWon, wins);
    QVERIFY(LabelText(w, kStatisticsText).startsWith(InLanguage(" 总对战：8盘\n", " Hands played: 8\n")));

    // Between matches the rules may change again; the next Start begins a
    // new match with zero totals.
    ClickControl(w, kRedWildRadio);
    QCOMPARE(w.state().rules.WildTile, 10);
    ClickControl(w, kStartButton);
    QCOMPARE(w.state().handNumber, 1);
    QCOMPARE(w.state().dealer, 0);
    QVERIFY(!RuleControlsEnabled(w));
    QVERIFY(LabelText(w, kHandHeading).contains(QStringLiteral("(1/8)")));
  }

  // The difficulty: chosen by its radios between matches only, shown on
  // the scoreboard, kept in the settings file (never in train.ini) and
  // read back by the next start; 入门 seats the novice player, 标准 the
  // engine, 高手 the expert, each at the game's level; East's level stays.
  void difficultyChosenBetweenMatches() {
    {
      auto open = OpenGameWindow(folder_->path(), 31);
      CZandorDlg& w = *open->window;
      QCOMPARE(w.difficulty(), Difficulty::Standard);
      QCOMPARE(LabelText(w, kDifficultyShownLabel), InLanguage("难度：标准", "AI: Normal"));
      QVERIFY(FindControlAs<QAbstractButton>(&w, kStandardRadio)->isChecked());
      const int engineSamples = w.state().seats[kSouthSeat].level.samplesPerWorker;
      const int eastSamples = w.state().seats[kEastSeat].level.samplesPerWorker;

      for (int seat = kSouthSeat; seat < kSeatCount; ++seat) QCOMPARE(w.flow().SeatedKind(seat).name, "standard");

      ClickControl(w, kExpertRadio);
      QCOMPARE(LabelText(w, kDifficultyShownLabel), InLanguage("难度：高手", "AI: Hard"));
      for (int seat = kSouthSeat; seat < kSeatCount; ++seat) {
        QCOMPARE(w.flow().SeatedKind(seat).name, "expert");
        QCOMPARE(w.state().seats[seat].level.samplesPerWorker, engineSamples);
      }
      QCOMPARE(w.state().seats[kEastSeat].level.samplesPerWorker, eastSamples);

      ClickControl(w, kBeginnerRadio);
      QCOMPARE(w.difficulty(), Difficulty::Beginner);
      QCOMPARE(w.flow().SeatedKind(kSouthSeat).name, "novice");
      QCOMPARE(w.state().seats[kSouthSeat].level.samplesPerWorker, engineSamples);
      ClickControl(w, kStartButton);
      for (int id : kDifficultyControlIds) QVERIFY(!FindControl(&w, id)->isEnabled());
      // A choice that reaches the window during the match changes nothing.
      w.ChooseDifficulty(Difficulty::Expert);
      QCOMPARE(w.difficulty(), Difficulty::Beginner);
      QVERIFY(FindControlAs<QAbstractButton>(&w, kBeginnerRadio)->isChecked());
      QVERIFY(PlayHandByClicks(w).handEnded);
      QCOMPARE(LabelText(w, kDifficultyShownLabel), InLanguage("难度：入门", "AI: Easy"));
    }
    // Beside train.ini, in a file of its own; the earlier versions' place
    // is left alone.
    QCOMPARE(KeptDifficulty(), QStringLiteral("beginner"));
    QVERIFY(!QSettings(folder_->file("Zandor.conf"), QSettings::IniFormat).contains(QStringLiteral("engine/difficulty")));
    QVERIFY(!QFile::exists(folder_->file("train.ini")) ||
            !ReadAll(folder_->file("train.ini")).contains("difficulty"));

    auto again = OpenGameWindow(folder_->path(), 31);
    QCOMPARE(again->window->difficulty(), Difficulty::Beginner);
    QCOMPARE(LabelText(*again->window, kDifficultyShownLabel), InLanguage("难度：入门", "AI: Easy"));
    QVERIFY(FindControlAs<QAbstractButton>(again->window.get(), kBeginnerRadio)->isChecked());
  }

  // What the settings file holds at the start: anything that is not a
  // difficulty this program wrote gives 标准, and the window starts; while
  // it holds none, the earlier versions' place is read and copied into it.
  void difficultyFromADamagedFileOrAnEarlierVersion() {
    const struct {
      const char* name;
      QByteArray contents;  // of zandor.json; "<folder>" puts a folder in its place, "" none
      const char* earlier;  // the earlier versions' word, "" none
      Difficulty expected;
    } cases[] = {
        {"nothing kept", "", "", Difficulty::Standard},
        {"cut short", "{\"difficulty\": \"exp", "", Difficulty::Standard},
        {"no object", "[\"expert\"]", "", Difficulty::Standard},
        {"a word no version wrote", "{\"difficulty\": \"grandmaster\"}", "", Difficulty::Standard},
        {"not a word", "{\"difficulty\": 3}", "", Difficulty::Standard},
        {"binary", QByteArray("\x00\xff\xfe{", 4), "", Difficulty::Standard},
        {"far too large", "{\"difficulty\": \"expert\", \"x\": \"" + QByteArray(70000, 'x') + "\"}", "",
         Difficulty::Standard},
        {"a folder in its place", "<folder>", "", Difficulty::Standard},
        {"damaged, with an earlier choice", "{", "expert", Difficulty::Standard},
        {"an earlier version's choice", "", "expert", Difficulty::Expert},
        {"an earlier damaged word", "", "hard", Difficulty::Standard},
        {"the file wins over the earlier place", "{\"difficulty\": \"beginner\"}", "expert", Difficulty::Beginner},
    };
    for (const auto& c : cases) {
      folder_ = std::make_unique<WorkFolder>(VELMORA_TABLE_FILE);
      const QString file = folder_->file("zandor.json");
      if (c.contents == "<folder>") {
        QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("zandor.json")));
      } else if (!c.contents.isEmpty()) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(c.contents);
      }
      if (*c.earlier)
        QSettings(folder_->file("Zandor.conf"), QSettings::IniFormat)
            .setValue(QStringLiteral("engine/difficulty"), QString::fromLatin1(c.earlier));
      {
        auto open = OpenGameWindow(folder_->path(), 31);
        QVERIFY2(open->started.ok, c.name);
        QVERIFY2(open->window->difficulty() == c.expected, c.name);
        QCOMPARE(LabelText(*open->window, kDifficultyShownLabel),
                 InLanguage("难度：", "AI: ") + ui::GameText("Difficulty", DifficultyName(c.expected)));
      }
      if (c.expected == Difficulty::Expert) {
        // Copied: read from the old place this once, from the file after.
        QCOMPARE(KeptDifficulty(), QStringLiteral("expert"));
        QSettings(folder_->file("Zandor.conf"), QSettings::IniFormat)
            .setValue(QStringLiteral("engine/difficulty"), QStringLiteral("beginner"));
        QVERIFY(OpenGameWindow(folder_->path(), 31)->window->difficulty() == Difficulty::Expert);
      }
      // A choice replaces a damaged file whole, and leaves no temporary
      // file behind; where a folder stands in its place the choice holds
      // for the run and the folder stays.
      {
        auto open = OpenGameWindow(folder_->path(), 31);
        ClickControl(*open->window, kExpertRadio);
        QVERIFY2(open->window->difficulty() == Difficulty::Expert, c.name);
      }
      if (c.contents == "<folder>") {
        QVERIFY2(QFileInfo(file).isDir(), c.name);
      } else {
        QVERIFY2(KeptDifficulty() == QStringLiteral("expert"), c.name);
        QVERIFY2(OpenGameWindow(folder_->path(), 31)->window->difficulty() == Difficulty::Expert, c.name);
      }
      const QStringList left = QDir(folder_->path()).entryList({QStringLiteral("zandor.json.*")}, QDir::AllEntries);
      QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
    }
  }

  // The suggestion names a tile in hand (never the wild tile) and the same
  // tile on a second press; a tile click returns the line to its banner;
  // pressing while no question is open moves nothing and says why.
  void suggestionLine() {
    auto open = OpenGameWindow(folder_->path(), 99);
    CZandorDlg& w = *open->window;
    ClickControl(w, kRedWildRadio);
    ClickControl(w, kSuggestButton);  // between hands
    QCOMPARE(LabelText(w, kSuggestionLine), InLanguage("AI建议：请先点击“开始”，出牌或叫牌时再来问",
                                                        "Suggest: click Start, then ask at a discard or a claim"));
    QCOMPARE(w.state().handNumber, 8);

    ClickControl(w, kStartButton);
    // Pass on anything until a discard is due.
    while (w.state().promptState != PromptState::DiscardPrompt && w.flow().HandInPlay())
      ClickControl(w, VisibleClaimButtons(w) & kWinButton ? kWinButtonId : kPassButtonId);
    QVERIFY(w.flow().HandInPlay());
    const auto before = w.state().seats[kUserSeat];
    ClickControl(w, kSuggestButton);
    const QString line = LabelText(w, kSuggestionLine);
    QVERIFY2(line.startsWith(InLanguage("推荐打出", "Suggested discard: ")), qPrintable(line));
    QVERIFY(!line.endsWith(InLanguage("红中", "Red Dragon")));
    ClickControl(w, kSuggestButton);
    QCOMPARE(LabelText(w, kSuggestionLine), line);
    // The suggestion moves nothing on the table.
    QCOMPARE(w.state().seats[kUserSeat].hand, before.hand);
    QCOMPARE(w.state().seats[kUserSeat].discardCount, before.discardCount);
    QCOMPARE(w.state().promptState, PromptState::DiscardPrompt);

    int slot = kHandSlots - 1;
    while (w.state().seats[kUserSeat].hand[slot] == kNoTile) --slot;
    ClickControl(w, kHandBase[kUserSeat] + slot);
    QCOMPARE(w.state().seats[kUserSeat].discardCount, before.discardCount + 1);
    QCOMPARE(LabelText(w, kSuggestionLine), CZandorDlg::SuggestionBanner());
  }

  // Clicks that arrive while the suggestion waits for its workers (the
  // wait dispatches them) are refused: no discard, no second evaluation.
  void commandsWaitWhileTheEngineThinks() {
    auto open = OpenGameWindow(folder_->path(), 5, 16, 3000);
    CZandorDlg& w = *open->window;
    ClickControl(w, kStartButton);
    while (w.state().promptState != PromptState::DiscardPrompt && w.flow().HandInPlay())
      ClickControl(w, VisibleClaimButtons(w) & kWinButton ? kWinButtonId : kPassButtonId);
    QVERIFY(w.flow().HandInPlay());
    const int discards = w.state().seats[kUserSeat].discardCount;

    bool clickedWhileThinking = false;
    QTimer::singleShot(0, [&] {
      clickedWhileThinking = w.flow().Evaluating();
      ClickControl(w, kHandBase[kUserSeat] + 13);
      ClickControl(w, kSuggestButton);
      ClickControl(w, kWindMarkerIds[kNorthSeat]);  // looking is allowed
    });
    ClickControl(w, kSuggestButton);
    QVERIFY(clickedWhileThinking);
    QCOMPARE(w.state().seats[kUserSeat].discardCount, discards);
    QCOMPARE(w.state().promptState, PromptState::DiscardPrompt);
    QVERIFY(w.Revealed(kNorthSeat));
    QVERIFY(LabelText(w, kSuggestionLine).startsWith(InLanguage("推荐打出", "Suggested discard: ")));
  }

  // train.ini cannot be appended (here: a folder stands in its place): the
  // window says so after the hand, and play goes on.
  void unrecordedHandIsReported() {
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("train.ini")));
    auto open = OpenGameWindow(folder_->path(), 11);
    CZandorDlg& w = *open->window;
    ClickControl(w, kStartButton);
    PlayHandByClicks(w);
    QCOMPARE(LabelText(w, kSuggestionLine), InLanguage("本盘成绩未能写入train.ini", "This hand could not be written to train.ini"));
    QVERIFY(!FindControl(&w, kSuggestionLine)->toolTip().isEmpty());
    QCOMPARE(w.state().statistics.handsPlayed, 1);
    ClickControl(w, kStartButton);
    QCOMPARE(w.state().handNumber, 2);
    QVERIFY(w.flow().HandInPlay() || w.state().statistics.handsPlayed == 2);
  }

 private:
  // The difficulty word the settings file beside train.ini holds.
  QString KeptDifficulty() const {
    const QJsonDocument kept = QJsonDocument::fromJson(ReadAll(folder_->file("zandor.json")));
    return kept.object().value(QStringLiteral("difficulty")).toString();
  }

  std::unique_ptr<WorkFolder> folder_;
};

QTEST_MAIN(ZandorPlayTest)
#include "zandor_play_test.moc"
