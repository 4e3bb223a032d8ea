// A seat's view written as text and read back is the same view, at every
// moment of played hands and for every seat; a word no table could produce
// is refused with its fault named.
#include "game/seat_view_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "players/baseline_player.h"
#include "tests/game/flow_table.h"

namespace velmora {
namespace {

using testing::FlowTable;

// The events of a few hands with claims of every kind: the engine in seat
// 0 and 3, the baseline in 1 and 2.
std::vector<GameEvent> PlayedEvents() {
  FlowTable table(11, nullptr, "", 30);
  BaselineSeatPlayer baseline;
  table.flow.players[1] = &baseline;
  table.flow.players[2] = &baseline;
  std::vector<GameEvent> events;
  table.flow.events.Subscribe([&events](const GameEvent& event) { events.push_back(event); });
  SeatedUserPlayer east;
  for (int hand = 0; hand < 4; ++hand) PlayHand(table.flow, east);
  return events;
}

TEST(SeatViewText, EveryViewOfPlayedHandsReadsBackTheSame) {
  const std::vector<GameEvent> events = PlayedEvents();
  int melds = 0;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    SeatView view(seat);
    for (const GameEvent& event : events) {
      view.Apply(event);
      SeatView back(3 - seat);
      std::string error;
      const std::string text = SeatViewText(view);
      ASSERT_TRUE(ParseSeatViewText(text, back, error)) << error << "\n" << text;
      ASSERT_EQ(back.Bytes(), view.Bytes()) << text;
      for (int s = 0; s < kSeatCount; ++s) melds += view.Seat(s).meldCount;
    }
  }
  EXPECT_GT(melds, 0);
}

// A view late in a hand, with melds, written out and changed one way or another.
TEST(SeatViewText, AWordNoTableCouldMakeIsRefused) {
  const std::vector<GameEvent> events = PlayedEvents();
  SeatView view(0), withMeld(0);
  for (const GameEvent& event : events) {
    if (event.kind == GameEventKind::EndHand && withMeld.seat() == 0) {
      bool any = false;
      for (int s = 0; s < kSeatCount; ++s) any |= view.Seat(s).meldCount > 0;
      if (any) break;
    }
    view.Apply(event);
  }
  const std::string text = SeatViewText(view);
  std::vector<std::string> fields;
  for (size_t at = kSeatViewTextPrefix.size(), end; at <= text.size(); at = end + 1) {
    end = text.find(',', at);
    if (end == std::string::npos) end = text.size();
    fields.push_back(text.substr(at, end - at));
  }
  const auto joined = [](const std::vector<std::string>& f) {
    std::string out(kSeatViewTextPrefix);
    for (size_t i = 0; i < f.size(); ++i) out += (i ? "," : "") + f[i];
    return out;
  };
  const auto with = [&](size_t index, const std::string& value) {
    std::vector<std::string> f = fields;
    f.at(index) = value;
    return joined(f);
  };
  // The own counts start at figure 12; kind 1's copies.
  constexpr size_t kOwnStart = 12;
  const struct {
    const char* name;
    std::string word;
    const char* fault;
  } cases[] = {
      {"no prefix", text.substr(kSeatViewTextPrefix.size()), "starts with sv1:"},
      {"empty", "sv1:", "not a whole number"},
      {"a seat out of range", with(0, "4"), "the seat 4 is out of range"},
      {"a word of no rules", with(1, "65535"), "rule word"},
      {"not a number", with(2, "x"), "not a whole number"},
      {"a fifth copy in hand", with(kOwnStart, "5"), "out of range"},
      {"one more own tile", with(kOwnStart, std::to_string(std::stoi(fields[kOwnStart]) + 1)), ""},
      {"a figure too many", text + ",0", "figures follow the last seat"},
      {"a figure too few", text.substr(0, text.rfind(',')), "ends before"},
      {"a space inside", with(3, " 1"), "not a whole number"},
  };
  SeatView read;
  std::string error;
  ASSERT_TRUE(ParseSeatViewText(text, read, error)) << error;
  const std::vector<uint8_t> before = read.Bytes();
  for (const auto& c : cases) {
    error.clear();
    EXPECT_FALSE(ParseSeatViewText(c.word, read, error)) << c.name;
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.name << ": " << error;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_EQ(read.Bytes(), before) << c.name << ": a refused word changed the view";
  }
}

}  // namespace
}  // namespace velmora
