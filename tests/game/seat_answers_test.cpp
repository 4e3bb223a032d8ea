// The user's seat is asked the questions every seat is asked: answered at
// the prompts it stops the chain, answered at once by a player the same
// position plays on. And where the table tells the two apart: the user's
// win is not called out, its kong's replacement is a turn of its own, and
// only the engine's answers are counted as decisions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "game/claim_resolution.h"
#include "game/hand_outcome.h"
#include "game/seat_answers.h"
#include "game/turn_loop.h"
#include "game/user_commands.h"
#include "tests/game/flow_table.h"

namespace velmora {
namespace {

using testing::FlowTable;
using testing::Tile;

const std::string kIdle = "2345678mSSWWNN";
constexpr int kNoWin = -100;

struct AnswerCase {
  const char* name;
  std::array<std::string, 4> hands;
  std::string draws;
  // What sets the chain going: East's turn, or North's discard of it.
  std::string northDiscards;
  PromptState prompt;        // where the user's seat stops the chain
  const char* buttons;       // the buttons it shows there, "" for none
  int reasonAtOnce;          // how East wins answered at once; kNoWin: it plays on
  bool engineDecides;        // East's answer at once is an engine decision
};

const AnswerCase kAnswerCases[] = {
    {"a self-drawn win", {"123m456m789m11p45s", kIdle, "2345678s345678p", kIdle}, "6s", "",
     PromptState::OwnDrawPrompt, "ShowClaimButtons(win|pass)", kSelfDraw, false},
    {"a win on North's discard", {"123m456m789m11p45s", kIdle, "2345678s345678p", kIdle}, "", "3s",
     PromptState::DiscardWinPrompt, "ShowClaimButtons(win|pass)", kNorthSeat, false},
    {"a discard after the draw", {"19m19p19sESWNCFP", "1234567m23456p9s", "2345678s345678m", "2345678p234567s"}, "5m", "",
     PromptState::DiscardPrompt, "", kNoWin, true},
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class SeatZero : public ::testing::TestWithParam<AnswerCase> {
 protected:
  void Play(bool atOnce) {
    const AnswerCase& c = GetParam();
    if (atOnce) table.flow.answerers[kEastSeat] = &PlayerAnswers();
    table.flow.events.Subscribe([this](const GameEvent& event) { kinds.push_back(event.kind); });
    table.Position(c.hands, c.draws);
    if (c.northDiscards.empty()) {
      table.Turn(kEastSeat);
    } else {
      table.Discarded(kNorthSeat, Tile(c.northDiscards));
      ResolveDiscard(table.flow, kNorthSeat);
    }
  }
  bool Heard(GameEventKind kind) const { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); }

  FlowTable table;
  std::vector<GameEventKind> kinds;
};

TEST_P(SeatZero, AtThePromptsTheChainStopsWithTheButtonsOfTheQuestion) {
  const AnswerCase& c = GetParam();
  Play(false);
  EXPECT_EQ(table.state.promptState, c.prompt);
  EXPECT_TRUE(table.flow.handInPlay);
  std::vector<std::string> shown;
  for (const std::string& call : table.Calls())
    if (call.rfind("ShowClaimButtons", 0) == 0) shown.push_back(call);
  EXPECT_EQ(shown, std::string(c.buttons).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.buttons});
  // Asking the user is no engine decision.
  EXPECT_EQ(table.flow.decisionTally.decisions, 0);
  if (c.reasonAtOnce == kNoWin) return;
  // The user's win ends the hand as the win taken at once does, but the
  // click is its call: the table hears none.
  ASSERT_TRUE(ClaimWin(table.flow));
  EXPECT_EQ(table.lastHand->winner, kEastSeat);
  EXPECT_EQ(table.lastHand->reason, c.reasonAtOnce);
  EXPECT_FALSE(Heard(GameEventKind::WinCall));
}

TEST_P(SeatZero, AnsweredAtOnceThePositionPlaysOn) {
  const AnswerCase& c = GetParam();
  Play(true);
  EXPECT_EQ(table.state.promptState, PromptState::NoPrompt);
  EXPECT_FALSE(table.Called("ShowClaimButtons(win|pass)"));
  ASSERT_FALSE(table.flow.handInPlay);
  if (c.reasonAtOnce != kNoWin) {
    EXPECT_EQ(table.lastHand->winner, kEastSeat);
    EXPECT_EQ(table.lastHand->reason, c.reasonAtOnce);
    // A win taken at once is called on the table.
    EXPECT_TRUE(Heard(GameEventKind::WinCall));
  }
  EXPECT_EQ(table.flow.decisionTally.decisions > 0, c.engineDecides);
}

INSTANTIATE_TEST_SUITE_P(Questions, SeatZero, ::testing::ValuesIn(kAnswerCases),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

TEST(UserSeat, TheKongOnTheOwnDrawOffersOneKindAndItsReplacementIsANewTurn) {
  // Four characters 1 concealed and an exposed pung of bamboo 7 whose
  // fourth tile is drawn: the button stands for the pung's kind alone.
  FlowTable table;
  table.Position({"1111m456m789m", kIdle, "2345689s345678p", kIdle}, "7s", "777s");
  table.Meld(kEastSeat, {17, 17, 17, 0});
  table.Turn(kEastSeat);
  ASSERT_EQ(table.state.promptState, PromptState::OwnDrawPrompt);
  EXPECT_EQ(table.state.kongCandidate, Tile("7s"));
  EXPECT_EQ(table.Calls().back(), "ShowClaimButtons(kong|pass)");

  table.view.Clear();
  ASSERT_TRUE(ClaimKong(table.flow));
  // The buttons leave with the answer and again as the user's turn starts;
  // the turn shows before the replacement (an engine's replacement follows
  // its kong within the same turn).
  EXPECT_EQ(std::vector<std::string>(table.Calls().begin(), table.Calls().begin() + 5),
            (std::vector<std::string>{"HideClaimButtons()", "RedrawSeat(0)", "HideClaimButtons()",
                                      "ShowWindMarkers()", "RedrawSeat(0)"}));
  EXPECT_EQ(table.state.seats[kEastSeat].melds[0], (MeldRecord{17, 17, 17, 17}));
  // The four characters 1 are offered now, with the replacement drawn.
  EXPECT_EQ(table.state.kongCandidate, Tile("1m"));
  EXPECT_EQ(table.state.promptState, PromptState::OwnDrawPrompt);
}

}  // namespace
}  // namespace velmora
