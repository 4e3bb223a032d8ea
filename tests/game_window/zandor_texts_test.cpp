// The window's texts and pictures worked out without a window: the
// scoreboard and result texts, the rank title rule as the panel shows it,
// the help text, the slot pictures of each seat and the layout's places.
#include <QTest>

#include "game/rank_title.h"

#include "game/hand_outcome.h"
#include "game_window/control_ids.h"
#include "game_window/dialog_units.h"
#include "game_window/help_dialog.h"
#include "game_window/scoreboard_texts.h"
#include "game_window/seat_pictures.h"
#include "game_window/table_layout.h"
#include "game_window/window_fonts.h"
#include "game/rank_title.h"
#include "ui/game_texts.h"
#include "tests/ui/language_text.h"

using velmora::testing::InLanguage;
using namespace velmora;
using namespace velmora::zandor;

class ZandorTextsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void statisticsAndRankTitle_data() {
    QTest::addColumn<int>("played");
    QTest::addColumn<int>("won");
    QTest::addColumn<int>("placement");
    QTest::addColumn<QString>("statistics");
    QTest::addColumn<QString>("title");
    const auto stats = [](int played, int percent, const char* average) {
      return InLanguage(" 总对战：%1盘\r\n\r\n 胜率：%2%\r\n\r\n 平均排名：%3", " Hands played: %1\r\n\r\n Win rate: %2%\r\n\r\n Average place: %3")
          .arg(played).arg(percent).arg(QString::fromLatin1(average));
    };
    QTest::newRow("no statistics") << 0 << 0 << 0 << stats(0, 0, "0.0") << InLanguage("未定品级", "No rank yet");
    // Fewer than five finished matches: the title (超品 after one lost hand,
    // as computed) is withheld.
    QTest::newRow("first hand lost") << 1 << 0 << 0 << stats(1, 0, "0.0") << InLanguage("定级中 0/5", "Qualifying 0/5");
    QTest::newRow("two of eight, no match") << 8 << 2 << 0 << stats(8, 25, "0.0") << InLanguage("定级中 1/5", "Qualifying 1/5");
    QTest::newRow("two of eight, placement 2") << 8 << 2 << 2000 << stats(8, 25, "2.0") << InLanguage("定级中 1/5", "Qualifying 1/5");
    QTest::newRow("ninth hand lost") << 9 << 2 << 2000 << stats(9, 22, "2.0") << InLanguage("定级中 1/5", "Qualifying 1/5");
    QTest::newRow("half won") << 16 << 8 << 1500 << stats(16, 50, "1.5") << InLanguage("定级中 2/5", "Qualifying 2/5");
    QTest::newRow("one hand short of five") << 39 << 10 << 2500 << stats(39, 25, "2.5") << InLanguage("定级中 4/5", "Qualifying 4/5");
    QTest::newRow("fifth grade") << 40 << 10 << 2500 << stats(40, 25, "2.5") << InLanguage("正五品【暂定】", "Rank 5 Senior (prov.)");
    QTest::newRow("settled, below the grades")
        << 128 << 20 << 3200 << stats(128, 15, "3.2") << InLanguage("不入流", "Below Rank");
    QTest::newRow("truncated percentage") << 3 << 2 << 2333 << stats(3, 66, "2.3") << InLanguage("定级中 0/5", "Qualifying 0/5");
  }
  void statisticsAndRankTitle() {
    QFETCH(int, played);
    QFETCH(int, won);
    QFETCH(int, placement);
    const PlayerStatistics stats{placement, won, played};
    QFETCH(QString, statistics);
    QFETCH(QString, title);
    QCOMPARE(StatisticsText(stats), statistics);
    QCOMPARE(RankTitleText(stats), title);
    // A withheld title is still told, as computed, in the tooltip.
    if (title.startsWith(InLanguage("定级中", "Qualifying")))
      QVERIFY(RankTitleToolTip(stats).endsWith(InLanguage("按目前成绩计算：", "From your results so far: ") +
                                               RankLabelText(stats)));
    // The computed label is the game's own, translated.
    if (ui::CurrentLanguage() == ui::Language::Chinese)
      QCOMPARE(RankLabelText(stats), QString::fromUtf8(reinterpret_cast<const char*>(RankLabel(stats).c_str())));
  }

  void matchTexts() {
    QCOMPARE(MatchTotalText(0, 12), InLanguage("东：12分", "East: 12"));
    QCOMPARE(MatchTotalText(3, -7), InLanguage("北：-7分", "North: -7"));
    QCOMPARE(HandHeadingText(8), InLanguage("________本局(8/8)________", "______This match (8/8)______"));
    QCOMPARE(DealerText(0), InLanguage("庄家：东", "Dealer: East"));
    QCOMPARE(DealerText(2), InLanguage("庄家：西", "Dealer: West"));
    QCOMPARE(DealerText(3), InLanguage("庄家：北", "Dealer: North"));
  }

  void resultTexts() {
    QCOMPARE(ResultTitleText(0), InLanguage("东方胜利", "East wins"));
    QCOMPARE(ResultTitleText(1), InLanguage("南方胜利", "South wins"));
    QCOMPARE(ResultTitleText(3), InLanguage("北方胜利", "North wins"));
    QCOMPARE(ResultTitleText(kExhaustiveDraw), InLanguage("流局", "Draw"));
    QCOMPARE(ResultScoreText({0, 0, 0, 0}), InLanguage("东：0分     南：0分\r\n\r\n西：0分     北：0分", "East: 0     South: 0\r\n\r\nWest: 0     North: 0"));
    QCOMPARE(ResultScoreText({6, -2, -2, -2}),
             InLanguage("东：6分     南：-2分\r\n\r\n西：-2分     北：-2分", "East: 6     South: -2\r\n\r\nWest: -2     North: -2"));
    QCOMPARE(ForDisplay(QStringLiteral("a\r\n\r\nb")), QStringLiteral("a\n\nb"));
  }

  void helpTextParagraphs() {
    const QString text = HelpText();
    QVERIFY(text.startsWith(InLanguage("Velmora____本软件用于测试和提高麻将爱好者水平。\r\n\r\n◆使用者方位固定为东方",
                                       "Velmora____This program tests and improves the play of mahjong enthusiasts.\r\n\r\n◆You always sit East")));
    QVERIFY(text.contains(InLanguage(
        "◆本软件需要较大算力，建议在I7或更高级的电脑上运行，I5/I3的电脑运算会花费较长时间。\r\n\r\n◆",
        "◆The program needs a lot of computing power: an i7 or better is recommended; on an i5 or i3 the AI takes longer.\r\n\r\n◆")));
    // Eight paragraphs; every one but the last followed by an empty line,
    // and the text ends in a single line break.
    QCOMPARE(text.count(QStringLiteral("\r\n\r\n")), 7);
    QCOMPARE(text.count(QStringLiteral("◆")), 7);
    QVERIFY(text.endsWith(QStringLiteral("\r\n")));
    QVERIFY(!text.endsWith(QStringLiteral("\r\n\r\n")));
    // No contact that does not exist; the rank waits for five matches.
    QVERIFY(!text.contains(QStringLiteral("400-")));
    QVERIFY(!text.contains(InLanguage("致电", "call")));
    QVERIFY(text.contains(InLanguage("完成5局比赛前显示“定级中”", "until 5 matches are finished the rank reads \"Qualifying\"")));
    // The opponents follow the difficulty; no fixed grade is claimed.
    QVERIFY(text.contains(InLanguage("标准AI", "Normal AI")));
    QVERIFY(HelpText(Difficulty::Beginner).contains(InLanguage("入门AI", "Easy AI")));
    QVERIFY(HelpText(Difficulty::Expert).contains(InLanguage("高手AI", "Hard AI")));
    QVERIFY(!HelpText(Difficulty::Expert).contains(InLanguage("五品", "fifth rank")));
  }

  // The face sets skip the missing ids 241 and 340; the hands of hidden
  // engine seats show their concealed pictures; empty slots are hidden.
  void seatPictures() {
    SeatRecord south;
    south.hand = {34, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    south.melds[0] = {30, 30, 30, 30};
    south.discards[0] = 34;
    south.discardCount = 1;
    SeatPictureIds up = SeatPictures(south, kSouthSeat, true);
    QCOMPARE(up.hand[0], 242);
    QCOMPARE(up.hand[1], 0);
    QCOMPARE(up.hand[13], 208);
    QCOMPARE(up.melds[3], 242 + 30);  // a concealed kong shows face up
    QCOMPARE(up.discards[0], 242);
    QCOMPARE(up.discards[1], 0);
    SeatPictureIds down = SeatPictures(south, kSouthSeat, false);
    QCOMPARE(down.hand[0], 434);
    QCOMPARE(down.hand[1], 0);
    QCOMPARE(down.melds[0], up.melds[0]);

    SeatRecord west;
    west.hand[0] = 30;
    west.melds[1] = {30, 30, 30, 0};
    QCOMPARE(SeatPictures(west, kWestSeat, false).hand[0], 432);
    QCOMPARE(SeatPictures(west, kWestSeat, true).hand[0], 306);
    QCOMPARE(SeatPictures(west, kWestSeat, true).melds[4], 341);
    QCOMPARE(SeatPictures(west, kWestSeat, true).melds[7], 0);  // a pung's fourth place
    QCOMPARE(HandTilePicture(kNorthSeat, 1, false), 433);
    QCOMPARE(HandTilePicture(kNorthSeat, 1, true), 346);
    // East is always face up: large faces in hand, small ones on the table.
    SeatRecord east;
    east.hand[0] = 10;
    east.discards[0] = 10;
    east.discardCount = 1;
    QCOMPARE(SeatPictures(east, kEastSeat, false).hand[0], 149);
    QCOMPARE(SeatPictures(east, kEastSeat, false).discards[0], 183);

    QCOMPARE(WindMarkerPicture(kEastSeat, false), 437);
    QCOMPARE(WindMarkerPicture(kEastSeat, true), 438);
    QCOMPARE(WindMarkerPicture(kNorthSeat, false), 435);
    QCOMPARE(WindMarkerPicture(kNorthSeat, true), 436);
  }

  void layoutPlaces() {
    QCOMPARE(DialogRect(600, 400, 0, 0).topLeft(), QPoint(kClientWidth, kClientHeight));
    // Every slot of every seat has a place, and no id is used twice.
    QSet<int> ids;
    for (const ControlPlace& place : MainWindowControls()) {
      QVERIFY2(!ids.contains(place.id), qPrintable(QString::number(place.id)));
      ids.insert(place.id);
    }
    for (int seat = 0; seat < kSeatCount; ++seat) {
      for (int i = 0; i < kHandSlots; ++i) QVERIFY(ids.contains(kHandBase[seat] + i));
      for (int j = 0; j < kMeldSlots; ++j) QVERIFY(ids.contains(kMeldBase[seat] + j));
      for (int k = 0; k < kDiscardSlots; ++k) QVERIFY(ids.contains(kDiscardBase[seat] + k));
    }
    // ... and the difficulty: its label, three radios and its scoreboard line.
    QCOMPARE(ids.size(), 4 * (14 + 16 + 22) + 1 + 4 + 5 + 2 + 10 + 13 + 4 + 5);
    // Spot checks of the places in units.
    const auto at = [](int id) {
      const ControlPlace p = PlaceOf(id);
      return QRect(p.x, p.y, p.width, p.height);
    };
    QCOMPARE(at(1019), QRect(553, 335, 31, 41));
    QCOMPARE(at(1083), QRect(313 + 22 * 5, 303, 23, 30));
    QCOMPARE(at(1131), QRect(484, 108, 30, 23));
    QCOMPARE(at(1103), QRect(372, 38, 23, 30));
    QCOMPARE(at(1104), QRect(350, 39, 23, 30));
    QCOMPARE(at(1047), QRect(160, 308, 15, 23));
    // North's last kong tile: on its meld's middle tile, raised towards the centre.
    QCOMPARE(at(1225), QRect(144, 239, 29, 22));
    QCOMPARE(at(1155), QRect(216, 241, 30, 23));
  }

  // The scoreboard's texts that change in play fit their labels in the
  // small font, in either language: every rank title, provisional or not,
  // every dealer, and match totals of up to three digits.
  void scoreboardTextsFitTheirLabels() {
    const QFontMetrics metrics(SmallLabelFont());
    const auto check = [&metrics](int id, const QString& text) {
      const int width = DialogUnitsToPixels(PlaceOf(id).width);
      QVERIFY2(metrics.horizontalAdvance(text) <= width,
               qPrintable(QStringLiteral("%1: %2 pixels for %3").arg(text).arg(metrics.horizontalAdvance(text)).arg(width)));
    };
    for (int32_t rank = 0; rank <= 36; ++rank) {
      const QString title = ui::GameText("RankTitle", RankTitleOf(rank));
      check(kRankTitleLabel, title + ui::GameText("RankTitle", kProvisionalMark));
    }
    check(kRankTitleLabel, RankTitleText(PlayerStatistics{2500, 10, 39}));
    for (int seat = 0; seat < kSeatCount; ++seat) {
      check(kDealerLabel, DealerText(seat));
      for (int total : {-99, 999}) check(kMatchTotalLabels[seat], MatchTotalText(seat, total));
    }
    check(kHandHeading, HandHeadingText(8));
  }
};

QTEST_MAIN(ZandorTextsTest)
#include "zandor_texts_test.moc"
