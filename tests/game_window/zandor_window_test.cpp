// The game window itself on the offscreen platform: the start-up state, the
// places, fonts and colours of the controls, the window menu and About box,
// the help box, closing, the reveal toggles and the table view operations
// that show the scoreboard and a hand's result.
#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "game/hand_outcome.h"
#include "game/rule_controls.h"
#include "game_window/control_ids.h"
#include "game_window/control_lookup.h"
#include "game_window/dialog_units.h"
#include "game_window/game_flow_adapter.h"
#include "game_window/help_dialog.h"
#include "game_window/user_settings.h"
#include "game_window/text_fit.h"
#include "tests/ui/language_text.h"
#include <QFile>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include "game_window/picture_control.h"
#include "game_window/table_layout.h"
#include "window_driver.h"

using velmora::testing::InLanguage;
using namespace velmora;
using namespace velmora::zandor;
using namespace velmora::zandor::testing;

namespace {

int PictureOf(QWidget& window, int id) { return FindControlAs<PictureControl>(&window, id)->pictureId(); }

// Runs `inspect` on the modal box that `open` brings up, then closes it.
void WithModalBox(const std::function<void()>& open, const std::function<void(QWidget&)>& inspect) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (box) {
      seen = true;
      inspect(*box);
      box->close();
    }
  });
  open();
  QVERIFY(seen);
}

}  // namespace

class ZandorWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    folder_ = std::make_unique<WorkFolder>(VELMORA_TABLE_FILE);
    open_ = OpenGameWindow(folder_->path(), 7);
    QVERIFY(open_->started.ok);
  }
  void cleanup() {
    open_.reset();
    folder_.reset();
  }

  // No train.ini: the template's texts, the first-start rules with their
  // controls enabled, nothing of the table on show.
  void startsWithTemplateTextsWithoutStatistics() {
    CZandorDlg& w = window();
    QCOMPARE(w.windowTitle(), InLanguage("Velmora学习版1.0", "Velmora Learning 1.0"));
    QCOMPARE(w.size(), QSize(1050, 700));
    QCOMPARE(LabelText(w, kRankTitleLabel), InLanguage("未定品级", "No rank yet"));
    QCOMPARE(LabelText(w, kHandHeading), InLanguage("________本局(0/8)________", "______This match (0/8)______"));
    QCOMPARE(LabelText(w, kDealerLabel), InLanguage("庄家：东", "Dealer: East"));
    const QString totals[] = {InLanguage("东：0分", "East: 0"), InLanguage("南：0分", "South: 0"),
                              InLanguage("西：0分", "West: 0"), InLanguage("北：0分", "North: 0")};
    for (int seat = 0; seat < kSeatCount; ++seat)
      QCOMPARE(LabelText(w, kMatchTotalLabels[seat]), totals[seat]);
    QCOMPARE(LabelText(w, kStatisticsText), InLanguage("总对战：0盘", "Hands played: 0"));

    for (auto [id, checked] : {std::pair{kChowAllowedBox, true}, {kDiscardWinAllowedBox, true},
                               {kDealerDoubleBox, true}, {kFlushBox, false}, {kAllPungsBox, false},
                               {kNoWildRadio, true}, {kRedWildRadio, false}, {kWhiteWildRadio, false},
                               {kNoMissingGroupRadio, true}, {kMissingHonorsRadio, false}, {kMissingDotsRadio, false}})
      QCOMPARE(FindControlAs<QAbstractButton>(&w, id)->isChecked(), checked);
    for (int id : kRuleControlIds) QVERIFY(FindControl(&w, id)->isEnabled());

    for (const ControlPlace& place : MainWindowControls()) {
      const bool shouldShow = place.shownAtStart || place.id == kSuggestionLine;
      QVERIFY2(ControlShown(w, place.id) == shouldShow, qPrintable(QString::number(place.id)));
    }
    QCOMPARE(LabelText(w, kSuggestionLine), CZandorDlg::SuggestionBanner());
    QVERIFY(FindControl(&w, kStartButton)->isEnabled());
    // No button is the default: Enter belongs to the table.
    for (QPushButton* button : w.findChildren<QPushButton*>()) QVERIFY(!button->isDefault());
    QCOMPARE(PictureOf(w, kCentreSquare), 444);
    QCOMPARE(PictureOf(w, kWinButtonId), 416);
  }

  // Each control at its place in units x 1.75; a text control also at its
  // size, a picture as large as its picture.
  void controlsAtTheirPlaces() {
    CZandorDlg& w = window();
    for (const ControlPlace& place : MainWindowControls()) {
      QWidget* control = FindControl(&w, place.id);
      QVERIFY(control);
      QCOMPARE(ControlId(control), place.id);
      const QRect expected = DialogRect(place.x, place.y, place.width, place.height);
      if (ui::CurrentLanguage() == ui::Language::English && place.id == kResultTitle) {
        // The English title, centred, takes the centre square's width.
        const QRect square = FindControl(&w, kCentreSquare)->geometry();
        QCOMPARE(control->geometry(), QRect(square.x(), expected.y(), square.width(), expected.height()));
        continue;
      }
      if (ui::CurrentLanguage() == ui::Language::English && control->geometry() != expected && place.x < 130) {
        // An English text longer than its place in the left panel: on the
        // same row, inside the panel.
        QCOMPARE(control->y(), expected.y());
        QCOMPARE(control->height(), expected.height());
        QVERIFY2(control->x() >= DialogUnitsToPixels(16) && control->geometry().right() < kPanelRightPixels,
                 qPrintable(QStringLiteral("control %1 ends at %2").arg(place.id).arg(control->geometry().right())));
        continue;
      }
      QCOMPARE(control->pos(), expected.topLeft());
      const bool picture = place.kind == ControlKind::Picture || place.kind == ControlKind::ClickPicture;
      if (!picture || place.pictureId == 0) QCOMPARE(control->size(), expected.size());
    }
    QCOMPARE(FindControl(&w, kCentreSquare)->size(), QSize(180, 180));
    QCOMPARE(FindControl(&w, kStartButton)->geometry(), QRect(928, 663, 88, 25));
  }

  void fontsAndColours() {
    CZandorDlg& w = window();
    for (int id : {kResultTitle, kHandHeading, kStatisticsText, kFlushBox, kSuggestionLine, kStartButton})
      QCOMPARE(QFontInfo(FindControl(&w, id)->font()).family(), QStringLiteral("WenQuanYi Micro Hei"));
    QVERIFY(FindControl(&w, kResultTitle)->font().pixelSize() > FindControl(&w, kHandHeading)->font().pixelSize());
    const auto text = [&](int id) { return FindControl(&w, id)->palette().color(QPalette::WindowText); };
    QCOMPARE(text(kSuggestionLine), QColor(218, 218, 28));
    for (int id : {kResultTitle, kResultText, kRankTitleLabel, kHandHeading, kHistoryHeading, kRulesHeading})
      QCOMPARE(text(id), QColor(128, 218, 128));
    // No label or rule control paints a background of its own: the painted
    // panel shows through.
    const QImage shot = w.grab().toImage();
    QCOMPARE(shot.pixelColor(DialogRect(20, 125, 93, 56).bottomRight() - QPoint(2, 2)), QColor(66, 166, 166));
    QCOMPARE(shot.pixelColor(DialogRect(85, 290, 20, 10).bottomRight() - QPoint(1, 1)), QColor(66, 166, 166));
    QCOMPARE(shot.pixelColor(600, 100), QColor(0, 128, 88));
    QCOMPARE(shot.pixelColor(544, 500), QColor(52, 221, 221));
    QCOMPARE(shot.pixelColor(228, 350), QColor(128, 128, 128));
  }

  void windowMenuOpensAbout() {
    CZandorDlg& w = window();
    const QList<QAction*> actions = w.WindowMenu()->actions();
    QVERIFY(actions.size() >= 2);
    QVERIFY(actions[actions.size() - 2]->isSeparator());
    QAction* about = actions.last();
    QCOMPARE(about->text(), InLanguage("关于 Zandor(&A)...", "&About Zandor..."));
    QCOMPARE(about->data().toInt(), kAboutCommand);
    WithModalBox([&] { about->trigger(); }, [](QWidget& box) {
      QCOMPARE(box.windowTitle(), InLanguage("关于 Zandor", "About Zandor"));
      QVERIFY(!box.findChildren<QLabel*>().isEmpty());
      bool named = false;
      for (QLabel* label : box.findChildren<QLabel*>()) named |= label->text() == InLanguage("Zandor，版本 1.0", "Zandor, version 1.0");
      QVERIFY(named);
    });
    // Any command whose value less its low four bits is 16 is the About entry.
    WithModalBox([&] { w.SystemCommand(kAboutCommand | 0x3); },
                 [](QWidget& box) { QCOMPARE(box.windowTitle(), InLanguage("关于 Zandor", "About Zandor")); });
  }

  void helpBoxShowsTheText() {
    CZandorDlg& w = window();
    WithModalBox([&] { ClickControl(w, kHelpButton); }, [](QWidget& box) {
      QCOMPARE(box.windowTitle(), InLanguage("帮助", "Help"));
      auto* edit = FindControlAs<QPlainTextEdit>(&box, kHelpTextEdit);
      QVERIFY(edit);
      // Readable: enabled (a disabled edit draws grey on grey), read-only,
      // dark text on a light ground.
      QVERIFY(edit->isEnabled());
      QVERIFY(edit->isReadOnly());
      QVERIFY(edit->palette().color(QPalette::Base).lightness() -
                  edit->palette().color(QPalette::Text).lightness() > 150);
      QCOMPARE(static_cast<help&>(box).text(), HelpText());
      QString shown = HelpText();
      shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      // The keys follow the eight paragraphs.
      QCOMPARE(edit->toPlainText(), shown + QStringLiteral("\n") + KeyboardHelpText());
      // Every line shows: nothing is left to scroll to, and the edit lies
      // inside the box.
      QCOMPARE(edit->verticalScrollBar()->maximum(), 0);
      QVERIFY(box.rect().contains(edit->geometry()));
    });
    // The opponents as the difficulty chosen makes them.
    ClickControl(w, kExpertRadio);
    WithModalBox([&] { ClickControl(w, kHelpButton); }, [](QWidget& box) {
      QCOMPARE(static_cast<help&>(box).text(), HelpText(Difficulty::Expert));
      QVERIFY(static_cast<help&>(box).text().contains(InLanguage("高手AI", "Hard AI")));
    });
  }

  // About from the keyboard: F1 opens help and Ctrl+F1 About in the game;
  // in the help box, its own button and Ctrl+F1 open About.
  void aboutAndHelpFromTheKeyboard() {
    CZandorDlg& w = window();
    WithModalBox([&] { QTest::keyClick(&w, Qt::Key_F1); },
                 [](QWidget& box) { QCOMPARE(box.windowTitle(), InLanguage("帮助", "Help")); });
    WithModalBox([&] { QTest::keyClick(&w, Qt::Key_F1, Qt::ControlModifier); },
                 [](QWidget& box) { QCOMPARE(box.windowTitle(), InLanguage("关于 Zandor", "About Zandor")); });
    help box(&w);
    box.show();
    auto* about = box.findChild<QPushButton*>(QStringLiteral("aboutButton"));
    QVERIFY(about && about->isVisible());
    QVERIFY(box.rect().contains(about->geometry()));
    WithModalBox([&] { about->click(); },
                 [](QWidget& inner) { QCOMPARE(inner.windowTitle(), InLanguage("关于 Zandor", "About Zandor")); });
  }

  // The sound switch is the user's own setting: kept by QSettings in its
  // file, never in train.ini; off, the seats play no voice; the next start
  // finds it off.
  // Written through a link (a dotfile manager's), the settings go to the
  // file it leads to, which keeps its mode; the link stays a link.
  void soundSwitchIsWrittenThroughALink() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dotfiles")));
    const QString target = dir.filePath(QStringLiteral("dotfiles/Zandor.conf"));
    {
      QFile file(target);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("[sound]\non=true\n");
      QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    }
    const QString link = dir.filePath(QStringLiteral("Zandor.conf"));
    QVERIFY(QFile::link(QStringLiteral("dotfiles/Zandor.conf"), link));
    UserSettings(link).setSoundOn(false);
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(!UserSettings(target).soundOn());
    QVERIFY(std::filesystem::status(target.toStdString()).permissions() == std::filesystem::perms(0640));
  }

  void soundSwitchIsKeptInTheUserSettings() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Zandor.conf"));
    UserSettings settings(file);
    QVERIFY(settings.soundOn());  // on until turned off
    voices::RecordingVoicePlayer voices;
    {
      ZandorOptions options = SmallLevelOptions(folder_->path(), 11, &voices);
      options.settings = &settings;
      options.endProgram = [] {};
      CZandorDlg w(std::move(options));
      QVERIFY(w.OnInitDialog().ok);
      QVERIFY(w.SoundAction()->isChecked());
      w.SoundAction()->trigger();
      QVERIFY(!settings.soundOn());
      // The check box 声音 is the same switch, both ways.
      auto* box = FindControlAs<QCheckBox>(&w, kSoundBox);
      QVERIFY(!box->isChecked());
      w.show();
      ClickControl(w, kSoundBox);
      QVERIFY(w.SoundAction()->isChecked() && settings.soundOn());
      ClickControl(w, kSoundBox);
      QVERIFY(!w.SoundAction()->isChecked() && !settings.soundOn());
      w.show();
      ClickControl(w, kStartButton);
      PlayHandByClicks(w);
      QVERIFY(voices.Played().empty());
    }
    QVERIFY(!UserSettings(file).soundOn());
    ZandorOptions options = SmallLevelOptions(folder_->path(), 11, &voices);
    options.settings = &settings;
    CZandorDlg again(std::move(options));
    QVERIFY(!again.SoundAction()->isChecked());
    // The statistics file holds hands only: the setting is not in it.
    QFile statistics(folder_->file("train.ini"));
    QVERIFY(statistics.open(QIODevice::ReadOnly));
    QVERIFY(!statistics.readAll().contains("sound"));
  }

  // Closing asks the program to end at once; Escape neither closes the
  // window nor starts a hand (Start and Ctrl+N do).
  void closingEndsTheProgramAndEscapeDoesNotStart() {
    CZandorDlg& w = window();
    w.close();
    QCOMPARE(open_->closeRequests, 1);
    QVERIFY(w.isVisible());
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(w.isVisible());
    QCOMPARE(w.state().handNumber, 8);  // nothing dealt
    QVERIFY(!w.flow().HandInPlay());
  }

  // A marker click turns an engine seat's hand face up and back; the choice
  // survives the next deal; East's marker does nothing.
  void revealTogglesSurviveTheNextDeal() {
    CZandorDlg& w = window();
    ClickControl(w, kStartButton);
    const int west = kHandBase[kWestSeat];
    QCOMPARE(PictureOf(w, west), 432);
    ClickControl(w, kWindMarkerIds[kWestSeat]);
    QVERIFY(w.Revealed(kWestSeat));
    QVERIFY(PictureOf(w, west) >= 277 && PictureOf(w, west) <= 310);
    ClickControl(w, kWindMarkerIds[kWestSeat]);
    QCOMPARE(PictureOf(w, west), 432);
    ClickControl(w, kWindMarkerIds[kSouthSeat]);
    ClickControl(w, kWindMarkerIds[kEastSeat]);
    for (int seat : {kEastSeat, kWestSeat, kNorthSeat}) QVERIFY(!w.Revealed(seat));

    PlayHandByClicks(w);
    ClickControl(w, kStartButton);
    QVERIFY(w.Revealed(kSouthSeat));
    const int south = PictureOf(w, kHandBase[kSouthSeat]);
    QVERIFY(south >= 208 && south <= 242);
    QCOMPARE(PictureOf(w, kHandBase[kNorthSeat]), 433);
  }

  // The operations the flow calls, on a state set by hand.
  void scoreboardAndResultFromTheState() {
    CZandorDlg& w = window();
    GameState& state = w.state();
    state.matchTotals = {5, -3, 0, -2};
    state.handNumber = 8;
    state.dealer = 2;
    state.statistics = {2000, 2, 9};
    w.ShowScoreboard();
    QCOMPARE(LabelText(w, kMatchTotalLabels[1]), InLanguage("南：-3分", "South: -3"));
    QCOMPARE(LabelText(w, kHandHeading), InLanguage("________本局(8/8)________", "______This match (8/8)______"));
    QCOMPARE(LabelText(w, kDealerLabel), InLanguage("庄家：西", "Dealer: West"));
    QCOMPARE(LabelText(w, kStatisticsText), InLanguage(" 总对战：9盘\n\n 胜率：22%\n\n 平均排名：2.0", " Hands played: 9\n\n Win rate: 22%\n\n Average place: 2.0"));
    // One finished match: the title (正三品【暂定】 as computed) waits for five.
    QCOMPARE(LabelText(w, kRankTitleLabel), InLanguage("定级中 1/5", "Qualifying 1/5"));
    QVERIFY(FindControl(&w, kRankTitleLabel)->toolTip().endsWith(InLanguage("正三品【暂定】", "Rank 3 Senior (prov.)")));

    // North wins with its reveal flag off: its hand face up until the next
    // ShowSeat; a drawn hand shows "流局" and the zero deltas.
    state.seats[kNorthSeat].hand = {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 5};
    w.ShowSeat(kNorthSeat);
    QCOMPARE(PictureOf(w, kHandBase[kNorthSeat]), 433);
    state.currentSeat = kNorthSeat;
    state.handDeltas = {-2, 0, 0, 2};
    w.SetStartEnabled(false);
    w.ShowHandResult(kNorthSeat);
    QCOMPARE(PictureOf(w, kHandBase[kNorthSeat]), 346);
    QVERIFY(ControlShown(w, kResultTitle));
    QCOMPARE(LabelText(w, kResultTitle), InLanguage("北方胜利", "North wins"));
    QCOMPARE(LabelText(w, kResultText), InLanguage("东：-2分     南：0分\n\n西：0分     北：2分", "East: -2     South: 0\n\nWest: 0     North: 2"));
    QCOMPARE(PictureOf(w, kWindMarkerIds[kNorthSeat]), 436);
    QCOMPARE(PictureOf(w, kWindMarkerIds[kEastSeat]), 437);
    QVERIFY(FindControl(&w, kStartButton)->isEnabled());
    w.ShowSeat(kNorthSeat);
    QCOMPARE(PictureOf(w, kHandBase[kNorthSeat]), 433);

    state.handDeltas = {};
    w.ShowHandResult(kExhaustiveDraw);
    QCOMPARE(LabelText(w, kResultTitle), InLanguage("流局", "Draw"));
    QCOMPARE(LabelText(w, kResultText), InLanguage("东：0分     南：0分\n\n西：0分     北：0分", "East: 0     South: 0\n\nWest: 0     North: 0"));
    w.HideHandResult();
    QVERIFY(!ControlShown(w, kResultTitle));
    QVERIFY(!ControlShown(w, kResultText));

    // An empty slot in the middle of a hand is hidden, not drawn as a gap.
    state.seats[kEastSeat].hand = {0, 0, 3, 0, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15};
    w.ShowSeat(kEastSeat);
    QVERIFY(!ControlShown(w, kHandBase[0] + 3));
    QVERIFY(ControlShown(w, kHandBase[0] + 2));
    QCOMPARE(PictureOf(w, kHandBase[0] + 2), 142);
  }

  void claimButtonsShowExactlyTheSet() {
    CZandorDlg& w = window();
    w.ShowClaimButtons(kPungButton | kKongButton | kPassButton);
    QCOMPARE(VisibleClaimButtons(w), ClaimButtonSet(kPungButton | kKongButton | kPassButton));
    w.ShowClaimButtons(kWinButton | kPassButton);
    QCOMPARE(VisibleClaimButtons(w), ClaimButtonSet(kWinButton | kPassButton));
    w.HideClaimButtons();
    QCOMPARE(VisibleClaimButtons(w), ClaimButtonSet(0));
  }

 private:
  CZandorDlg& window() { return *open_->window; }

  std::unique_ptr<WorkFolder> folder_;
  std::unique_ptr<OpenWindow> open_;
};

QTEST_MAIN(ZandorWindowTest)
#include "zandor_window_test.moc"
