// What the table tells the player while a hand is played: the mark on the
// last discard, the claim bar naming the offered tile and every chow's
// tiles, the seat to move after a claim, the wall's count, melds clear of
// the hand, the result's reasons, the match's standings and the suggestion.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QTest>
#include <bit>

#include "game/claim_resolution.h"
#include "game_window/claim_offer.h"
#include "game_window/control_ids.h"
#include "game_window/control_lookup.h"
#include "game_window/game_flow_adapter.h"
#include "game_window/advice_panel.h"
#include "game_window/keyboard_play.h"
#include "game_window/match_summary.h"
#include "game_window/user_settings.h"
#include "game_window/result_panel.h"
#include "game_window/picture_control.h"
#include "game_window/seat_pictures.h"
#include "game_window/text_fit.h"
#include "game_window/tile_name_text.h"
#include "game_window/dialog_units.h"
#include "tests/ui/language_text.h"
#include "window_driver.h"

using namespace velmora;
using namespace velmora::zandor;
using namespace velmora::zandor::testing;
using velmora::testing::InLanguage;

namespace {

bool ClaimOffered(CZandorDlg& w) { return VisibleClaimButtons(w) != 0; }

}  // namespace

class ZandorTableTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { folder_ = std::make_unique<WorkFolder>(VELMORA_TABLE_FILE); }
  void cleanup() { folder_.reset(); }

  // Each way to take the offered tile is named with it: every chow on
  // offer by its three tiles, the pung, kong and win by the tile, a win on
  // the own draw as 自摸.
  void claimEntriesNameTheTile() {
    GameState state;
    state.promptState = PromptState::LeftDiscardPrompt;
    state.seats[kNorthSeat].discards[0] = 16;  // 六条
    state.seats[kNorthSeat].discardCount = 1;
    state.chowOptions = kChowBelow | kChowAround | kChowAbove;
    QStringList texts;
    for (const ClaimOfferEntry& entry :
         ClaimOfferEntries(state, kChowButton | kPungButton | kKongButton | kWinButton | kPassButton))
      texts << entry.text;
    QCOMPARE(texts, (QStringList{InLanguage("吃 四五六条", "Chow 456 Bamboo"), InLanguage("吃 五六七条", "Chow 567 Bamboo"),
                                 InLanguage("吃 六七八条", "Chow 678 Bamboo"), InLanguage("碰 六条", "Pung 6 Bamboo"), InLanguage("杠 六条", "Kong 6 Bamboo"),
                                 InLanguage("胡 六条", "Win 6 Bamboo"), InLanguage("过", "Pass")}));

    state.promptState = PromptState::OwnDrawPrompt;
    state.seats[kUserSeat].hand[13] = 1;  // 一饼
    texts.clear();
    for (const ClaimOfferEntry& entry : ClaimOfferEntries(state, kWinButton | kPassButton)) texts << entry.text;
    QCOMPARE(texts, (QStringList{InLanguage("自摸 一饼", "Self-draw 1 Dots"), InLanguage("过", "Pass")}));
    QVERIFY(ClaimOfferEntries(GameState{}, kPungButton | kPassButton).empty());  // no question open
  }

  // The longest offer (three chows, pung, kong and win on 五万) stays clear
  // of the left panel in either language: in English it takes two rows.
  void claimBarKeepsClearOfThePanel() {
    GameState state;
    state.promptState = PromptState::LeftDiscardPrompt;
    state.seats[kNorthSeat].discards[0] = 25;  // 五万
    state.seats[kNorthSeat].discardCount = 1;
    state.chowOptions = kChowBelow | kChowAround | kChowAbove;
    QWidget table;
    table.resize(1050, 700);
    ClaimOfferBar bar(&table);
    table.show();
    // The claim buttons' right edge and top (549 and 306 dialog units).
    const int right = DialogUnitsToPixels(549), bottom = DialogUnitsToPixels(306) - 2;
    const int left = kPanelRightPixels + 4;
    bar.Show(ClaimOfferEntries(state, kChowButton | kPungButton | kKongButton | kWinButton | kPassButton), right,
             bottom, left);
    QCOMPARE(bar.Texts().size(), 7);
    QVERIFY2(bar.geometry().left() >= left, qPrintable(QString::number(bar.geometry().left())));
    QCOMPARE(bar.geometry().right(), right - 1);
    QCOMPARE(bar.geometry().bottom(), bottom - 1);
    // A short offer keeps its single row.
    bar.Show(ClaimOfferEntries(state, kPungButton | kPassButton), right, bottom, left);
    QVERIFY(bar.height() < DialogUnitsToPixels(20));
  }

  // At a real prompt the offered tile is marked where it lies, the bar
  // names it, and a chow entry takes exactly that chow.
  void offeredTileIsMarkedAndNamed() {
    auto open = OpenGameWindow(folder_->path(), 20240601);
    CZandorDlg& w = *open->window;
    QVERIFY(PlayUntil(w, ClaimOffered, 16));
    const GameState& state = w.state();
    const TileCode offered = OfferedTile(state);
    QVERIFY(offered != kNoTile);
    const QStringList texts = w.claimOffer().Texts();
    QVERIFY(!texts.isEmpty());
    QCOMPARE(texts.back(), InLanguage("过", "Pass"));
    if (state.promptState != PromptState::OwnDrawPrompt) {
      const int discarder =
          state.promptState == PromptState::LeftDiscardPrompt ? kNorthSeat : state.pendingDiscarder;
      const int last = state.seats[discarder].discardCount - 1;
      QCOMPARE(state.seats[discarder].discards[last], offered);
      QVERIFY(w.discardMark().isVisible());
      QVERIFY(w.discardMark().geometry().contains(FindControl(&w, kDiscardBase[discarder] + last)->geometry()));
    }
    int chows = 0;
    for (const QString& text : texts) {
      chows += text.startsWith(InLanguage("吃 ", "Chow "));
      if (!text.startsWith(InLanguage("吃 ", "Chow ")) && text != InLanguage("过", "Pass") &&
          !text.startsWith(InLanguage("自摸", "Self-draw")))
        QVERIFY2(text.endsWith(TileNameText(offered)), qPrintable(text));
    }
    const bool chowOffered = VisibleClaimButtons(w) & kChowButton;
    QCOMPARE(chows, chowOffered ? std::popcount(static_cast<uint32_t>(state.chowOptions)) : 0);
  }

  // Every claim, the user's or an engine seat's, lights the claimant's
  // marker as its meld goes down, before the seat throws.
  void everyClaimMovesTheTurnMarker() {
    auto open = OpenGameWindow(folder_->path(), 20240601);
    CZandorDlg& w = *open->window;
    int claims = 0, userClaims = 0;
    w.flow().SubscribeEvents([&](const GameEvent& event) {
      if (event.kind != GameEventKind::Chow && event.kind != GameEventKind::Pung &&
          event.kind != GameEventKind::OpenKong)
        return;
      ++claims;
      userClaims += event.seat == kUserSeat;
      for (int seat = 0; seat < kSeatCount; ++seat)
        QCOMPARE(FindControlAs<PictureControl>(&w, kWindMarkerIds[seat])->pictureId(),
                 WindMarkerPicture(seat, seat == event.seat));
    });
    for (int hand = 0; hand < kHandsPerMatch && (claims < 4 || userClaims == 0); ++hand) {
      ClickControl(w, kStartButton);
      PlayHandByClicks(w);
      if (QTest::currentTestFailed()) return;
    }
    QVERIFY(claims >= 4);
    QVERIFY(userClaims > 0);
  }

  // The centre square counts the wall down during the hand and gives way
  // to the result at its end.
  void centreSquareCountsTheWall() {
    auto open = OpenGameWindow(folder_->path(), 20240601);
    CZandorDlg& w = *open->window;
    QVERIFY(!ControlShown(w, kWallCountLabel));
    ClickControl(w, kStartButton);
    const auto left = [&w] { return w.state().wallCount - w.state().wallPos; };
    QVERIFY(ControlShown(w, kWallCountLabel));
    QCOMPARE(LabelText(w, kWallCountLabel), InLanguage("余牌\n%1", "Tiles left\n%1").arg(left()));
    const int before = left();
    PlayHandByClicks(w, DefaultClaimPolicy, 3);
    if (w.flow().HandInPlay()) {
      QVERIFY(left() < before);
      QCOMPARE(LabelText(w, kWallCountLabel), InLanguage("余牌\n%1", "Tiles left\n%1").arg(left()));
    }
    PlayHandByClicks(w);
    QVERIFY(!ControlShown(w, kWallCountLabel));
    QVERIFY(ControlShown(w, kResultTitle));
  }

  // No meld tile lies over a hand tile or another meld's, at any seat, for
  // no meld up to four kongs, with the fresh tile or just after a claim;
  // a kong's fourth tile lies on its own meld's middle tile, raised.
  void meldsNeverOverlapTheHand() {
    auto open = OpenGameWindow(folder_->path(), 20240601);
    CZandorDlg& w = *open->window;
    ClickControl(w, kStartButton);
    for (int melds = 0; melds <= 4; ++melds)
      for (int kongs : {0, melds})
        for (bool justClaimed : {false, true}) {
          if (justClaimed && melds == 0) continue;
          StageMelds(w, melds, kongs, justClaimed);
          for (int seat = 0; seat < kSeatCount; ++seat) {
            struct Placed {
              QRect rect;
              int meld;  // -1 for a hand tile
              int place;
            };
            // Neighbours touch: a pixel of rounding is no overlap.
            std::vector<Placed> placed;
            for (int i = 0; i < kHandSlots; ++i)
              if (QWidget* tile = FindControl(&w, kHandBase[seat] + i); tile->isVisible())
                placed.push_back({tile->geometry().adjusted(1, 1, -1, -1), -1, i});
            for (int j = 0; j < kMeldSlots; ++j)
              if (QWidget* tile = FindControl(&w, kMeldBase[seat] + j); tile->isVisible())
                placed.push_back({tile->geometry().adjusted(1, 1, -1, -1), j / 4, j % 4});
            for (size_t a = 0; a < placed.size(); ++a)
              for (size_t b = a + 1; b < placed.size(); ++b) {
                const bool ownKong = placed[a].meld >= 0 && placed[a].meld == placed[b].meld &&
                                     (placed[a].place == 3 || placed[b].place == 3);
                QVERIFY2(ownKong || !placed[a].rect.intersects(placed[b].rect),
                         qPrintable(QStringLiteral("seat %1, %2 melds, %3 kongs: %4/%5 over %6/%7")
                                        .arg(seat).arg(melds).arg(kongs)
                                        .arg(placed[a].meld).arg(placed[a].place)
                                        .arg(placed[b].meld).arg(placed[b].place)));
              }
            for (int m = 0; m < kongs; ++m) {
              const QRect middle = FindControl(&w, kMeldBase[seat] + 4 * m + 1)->geometry();
              const QRect fourth = FindControl(&w, kMeldBase[seat] + 4 * m + 3)->geometry();
              QVERIFY(fourth.intersects(middle) && fourth != middle);
            }
          }
        }
  }

  // The result's lines: how the hand was won, each reason of the
  // multiplier and the dealer's part, why a draw was one; the match's
  // standings with shared places and the record before and after.
  void resultAndMatchTexts() {
    QCOMPARE(HowWonText(kWestSeat, kWestSeat, 16), InLanguage("自摸 六条", "Self-draw 6 Bamboo"));
    QCOMPARE(HowWonText(kEastSeat, kNorthSeat, 6), InLanguage("北家点炮 六饼", "North dealt in 6 Dots"));
    GameState state;
    state.dealer = kSouthSeat;
    state.rules.DealerDoubleRule = 1;
    QCOMPARE(MultiplierText({8, true}, state, kEastSeat, kNorthSeat), InLanguage("倍数 ×16：清一色 ×8，碰碰胡 ×2", "Multiplier ×16: Full flush ×8, All pungs ×2"));
    QCOMPARE(MultiplierText({4, false}, state, kEastSeat, kSouthSeat),
             InLanguage("倍数 ×4：混一色 ×4\n庄家加倍 ×2", "Multiplier ×4: Half flush ×4\nDealer double ×2"));
    QCOMPARE(MultiplierText({1, false}, state, kSouthSeat, kSouthSeat),
             InLanguage("倍数 ×1：平胡\n庄家自摸，三家各付双倍", "Multiplier ×1: Plain win\nDealer self-draw: all three pay double"));
    QCOMPARE(MultiplierText({1, true}, state, kWestSeat, kWestSeat),
             InLanguage("倍数 ×2：碰碰胡 ×2\n南家（庄家）付双倍", "Multiplier ×2: All pungs ×2\nSouth (dealer) pays double"));
    state.rules.DealerDoubleRule = 0;
    QCOMPARE(MultiplierText({1, false}, state, kEastSeat, kSouthSeat), InLanguage("倍数 ×1：平胡", "Multiplier ×1: Plain win"));
    QCOMPARE(DrawReasonText(state), InLanguage("牌墙已摸完，无人和牌", "The wall is empty; nobody won"));
    state.seats[kWestSeat].discardCount = kFullDiscardRow;
    QCOMPARE(DrawReasonText(state), InLanguage("西家的弃牌已满22张，无人和牌", "West's discards reached 22 tiles; nobody won"));

    const SeatScores totals = {3, 6, 3, -12};
    QCOMPARE(MatchPlace(totals, kSouthSeat), 1);
    QCOMPARE(MatchPlace(totals, kEastSeat), 2);
    QCOMPARE(MatchPlace(totals, kWestSeat), 2);
    QCOMPARE(MatchPlace(totals, kNorthSeat), 4);
    const PlayerStatistics before{0, 1, 8, 0}, after{2000, 3, 16, 4000};
    QCOMPARE(MatchSummaryText(totals, before, after),
             InLanguage("比赛结束：南 6分 第1名　东 3分 并列第2名\n西 3分 并列第2名　北 -12分 第4名\n"
                        "您：并列第2名　胜率 12%→18%　平均排名 无→2.0\n品级 定级中 1/5→定级中 2/5",
                        "Match over: South 6 (1st)   East 3 (joint 2nd)\nWest 3 (joint 2nd)   North -12 (4th)\n"
                        "You: joint 2nd   Win rate 12%→18%   Average place none→2.0\nRank Qualifying 1/5→Qualifying 2/5"));
    QVERIFY(MatchSummaryText(totals, std::nullopt, after).endsWith(InLanguage("胜率 18%　平均排名 2.0\n品级 定级中 2/5", "Win rate 18%   Average place 2.0\nRank Qualifying 2/5")));
  }

  // The suggestion's words: the discard with its steps, useful tiles and
  // the runner-up (a lower bound marked ≥), a claim's answer with both
  // figures, a chow by its tiles, and why there is nothing to suggest.
  void adviceTexts() {
    Advice discard;
    discard.kind = AdviceKind::Discard;
    discard.discard.tile = 8;  // 八饼
    discard.discard.stepsToReady = 1;
    discard.discard.useful = {{23, 3}, {16, 4}};
    discard.discard.usefulLive = 7;
    discard.discard.judgement.cost = 12.345;
    discard.discard.runnerUp = 23;
    discard.discard.runnerUpJudgement.cost = 14.5;
    discard.discard.runnerUpBound = true;
    QCOMPARE(AdviceLine(discard), InLanguage("推荐打出八饼", "Suggested discard: 8 Dots"));
    QCOMPARE(AdviceDetails(discard),
             InLanguage("推荐打出 八饼\n打出后：一向听\n有效进张 7张：\n三万×3 六条×4\nAI：评估 12.35\n"
                        "次优 三万：评估≥14.50\n评估：胡得越慢越小越高，越低越好",
                        "Discard 8 Dots\nAfter it: 1 from ready\nUseful tiles 7:\n3 Characters×3, 6 Bamboo×4\nAI: Cost 12.35\n"
                        "Next best 3 Characters: Cost ≥14.50\nCost: higher for a slower, smaller win; lower is better"));
    QCOMPARE(StepsText(0), InLanguage("听牌", "Ready"));
    QCOMPARE(StepsText(3), InLanguage("三向听", "3 from ready"));

    Advice claim;
    claim.kind = AdviceKind::Claim;
    claim.claim.tile = 16;  // 六条
    claim.claim.choice = ClaimChoice::ChowAround;
    claim.claim.discard = 31;
    claim.claim.judged = true;
    claim.claim.with.cost = 20;
    claim.claim.without.cost = 25;
    QCOMPARE(AdviceLine(claim), InLanguage("推荐：吃 五六七条", "Suggested: Chow 567 Bamboo"));
    QCOMPARE(AdviceDetails(claim), InLanguage("推荐：吃 五六七条\n吃后打出 东风\n叫牌后 评估 20.00\n不叫 评估 25.00\n"
                                              "叫牌明显更好，AI会叫",
                                              "Suggested: Chow 567 Bamboo\nChow, then discard East Wind\n"
                                              "With the claim: Cost 20.00\nWithout it: Cost 25.00\n"
                                              "The claim is clearly better: the AI claims"));
    claim.claim.choice = ClaimChoice::None;
    QCOMPARE(AdviceLine(claim), InLanguage("推荐：过", "Suggested: Pass"));
    claim.claim.win = true;
    QCOMPARE(AdviceLine(claim), InLanguage("推荐：胡 六条", "Suggested: Win on 6 Bamboo"));

    Advice nothing;
    nothing.reason = NoAdviceReason::NotYourTurn;
    QVERIFY(AdviceLine(nothing).contains(InLanguage("其他玩家", "another player")));
    QVERIFY(AdviceDetails(nothing).isEmpty());
  }

  // After a real hand the panel shows it: a win with the winner's fourteen
  // tiles (a kong's fourth aside), a draw with its reason.
  void resultPanelShowsTheHand() {
    auto open = OpenGameWindow(folder_->path(), 20240601);
    CZandorDlg& w = *open->window;
    for (int hand = 0; hand < 3; ++hand) {
      ClickControl(w, kStartButton);
      PlayHandByClicks(w);
      const ResultPanel& panel = w.resultPanel();
      QVERIFY(panel.isVisible());
      if (LabelText(w, kResultTitle) == InLanguage("流局", "Draw")) {
        QCOMPARE(panel.HowText(), InLanguage("流局", "Drawn hand"));
        QVERIFY(panel.ReasonText().endsWith(InLanguage("无人和牌", "nobody won")));
        continue;
      }
      QVERIFY(panel.ReasonText().startsWith(InLanguage("倍数 ×", "Multiplier ×")));
      QVERIFY(panel.hand().winningTile != kNoTile);
      size_t tiles = panel.hand().concealed.size() + 1;
      tiles += 3 * panel.hand().melds.size();
      QCOMPARE(tiles, size_t{14});
    }
    // A click folds the panel away; the centre square keeps the result.
    QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("resultPanel")), Qt::LeftButton);
    QVERIFY(!w.resultPanel().isVisible());
    QVERIFY(ControlShown(w, kResultTitle));
    ClickControl(w, kStartButton);
    QVERIFY(!w.resultPanel().isVisible());
  }

  // "AI建议" at a discard selects the tile it names (Enter throws it) and
  // says why: steps to ready, each useful tile with its live copies (what
  // no hand, row or meld in sight holds), the runner-up's figure; at a
  // claim it answers claim or pass; with no question open it says so.
  void suggestionSelectsAndExplains() {
    auto open = OpenGameWindow(folder_->path(), 20240601);
    CZandorDlg& w = *open->window;
    ClickControl(w, kSuggestButton);
    QVERIFY(LabelText(w, kSuggestionLine).contains(InLanguage("开始", "Start")));
    QVERIFY(!w.advicePanel().isVisible());

    QVERIFY(PlayUntil(w, [](CZandorDlg& t) { return t.state().promptState == PromptState::DiscardPrompt; }));
    ClickControl(w, kSuggestButton);
    const QString line = LabelText(w, kSuggestionLine);
    QVERIFY(line.startsWith(InLanguage("推荐打出", "Suggested discard: ")));
    const int slot = w.keyboard().SelectedSlot();
    const TileCode named = w.state().seats[kUserSeat].hand[slot];
    QCOMPARE(line, InLanguage("推荐打出", "Suggested discard: ") + TileNameText(named));
    const QString details = w.advicePanel().Text();
    QVERIFY(details.contains(InLanguage("打出后：", "After it: ")));
    QVERIFY(details.contains(InLanguage("张：", "tiles")));
    QVERIFY(details.contains(InLanguage("AI：", "AI: ")));
    // Each useful tile's live copies: four less the user's and those in sight.
    const GameState& state = w.state();
    TileCounts held = CountHand(state.seats[kUserSeat].hand, 0, {});
    for (const QString& entry : details.section(QLatin1Char('\n'), 3, 3).split(InLanguage(" ", ", "))) {
      if (!entry.contains(QStringLiteral("×"))) continue;
      TileCode kind = kNoTile;
      for (TileCode k = 1; k <= kKindCount; ++k)
        if (TileNameText(k) == entry.section(QStringLiteral("×"), 0, 0)) kind = k;
      QVERIFY2(kind != kNoTile, qPrintable(entry));
      int seen = held[kind];  // the copy thrown leaves the hand but stays in sight
      for (const SeatRecord& seat : state.seats) {
        for (int k = 0; k < seat.discardCount; ++k) seen += seat.discards[k] == kind;
        for (int m = 0; m < seat.meldCount; ++m)
          for (TileCode tile : seat.melds[m]) seen += tile == kind;
      }
      QCOMPARE(entry.section(QStringLiteral("×"), 1).toInt(), std::max(0, 4 - seen));
    }
    const TileCounts before = CountHand(state.seats[kUserSeat].hand, 0, {});
    QTest::keyClick(&w, Qt::Key_Return);
    QVERIFY(!w.advicePanel().isVisible());
    if (w.flow().HandInPlay() && state.promptState == PromptState::NoPrompt) {
      QCOMPARE(CountHand(state.seats[kUserSeat].hand, 0, {})[named], before[named] - 1);
    }

    QVERIFY(PlayUntil(w, ClaimOffered, 16));
    ClickControl(w, kSuggestButton);
    QVERIFY(LabelText(w, kSuggestionLine).startsWith(InLanguage("推荐：", "Suggested: ")));
    const QString claim = w.advicePanel().Text();
    QVERIFY2(claim.contains(InLanguage("叫牌后", "With the claim")) || claim.contains(InLanguage("胡", "Win")) ||
                 claim.contains(InLanguage("杠", "kong")),
             qPrintable(claim));
    QVERIFY(ClaimOffered(w));  // the question is still open: advice only
    ClickControl(w, kPassButtonId);
    QVERIFY(!w.advicePanel().isVisible());
  }

  // 出牌确认, off by default (one click throws, as always); on, a click
  // selects and a second click on the same tile, or Enter, throws. The
  // switch is kept with the user's settings, never in train.ini.
  void confirmDiscardsTakesTwoClicks() {
    QTemporaryDir dir;
    UserSettings settings(dir.filePath(QStringLiteral("Zandor.conf")));
    QVERIFY(!settings.confirmDiscards());
    ZandorOptions options = SmallLevelOptions(folder_->path(), 20240601, nullptr);
    options.settings = &settings;
    options.endProgram = [] {};
    CZandorDlg w(std::move(options));
    QVERIFY(w.OnInitDialog().ok);
    w.show();
    QVERIFY(!w.ConfirmDiscards());
    ClickControl(w, kConfirmDiscardBox);
    QVERIFY(w.ConfirmDiscards());
    QVERIFY(settings.confirmDiscards());

    const auto discards = [&w] { return w.state().seats[kUserSeat].discardCount; };
    for (bool byEnter : {false, true}) {
      QVERIFY(PlayUntil(w, [](CZandorDlg& t) { return t.state().promptState == PromptState::DiscardPrompt; }));
      const int before = discards();
      int slot = kHandSlots - 1;
      while (w.state().seats[kUserSeat].hand[slot] == kNoTile) --slot;
      const int other = slot - 1;
      ClickControl(w, kHandBase[kUserSeat] + slot);
      QCOMPARE(discards(), before);  // selected, not thrown
      QCOMPARE(w.keyboard().SelectedSlot(), slot);
      ClickControl(w, kHandBase[kUserSeat] + other);  // a change of mind
      QCOMPARE(discards(), before);
      QCOMPARE(w.keyboard().SelectedSlot(), other);
      const TileCode thrown = w.state().seats[kUserSeat].hand[other];
      if (byEnter)
        QTest::keyClick(&w, Qt::Key_Return);
      else
        ClickControl(w, kHandBase[kUserSeat] + other);
      QCOMPARE(discards(), before + 1);
      QCOMPARE(w.state().seats[kUserSeat].discards[before], thrown);
    }
    // The suggestion chooses too: the click player (one click after it)
    // plays the hand out with the switch on.
    PlayHandByClicks(w);
    QVERIFY(!w.flow().HandInPlay());
    QFile statistics(folder_->file("train.ini"));
    QVERIFY(statistics.open(QIODevice::ReadOnly));
    QVERIFY(!statistics.readAll().contains("confirm"));
    QVERIFY(UserSettings(settings.fileName()).confirmDiscards());
  }

 private:
  std::unique_ptr<WorkFolder> folder_;
};

QTEST_MAIN(ZandorTableTest)
#include "zandor_table_test.moc"
