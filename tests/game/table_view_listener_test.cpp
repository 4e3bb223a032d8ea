// The table on screen is driven by the event stream: whole seeded hands
// drive the window's operations in the order they always did, and a
// listener given nothing but the events of those hands repeats every
// operation about the hand; only the user's questions come from elsewhere.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/headless_play.h"
#include "game/table_view_listener.h"
#include "game/voice_ids.h"
#include "tests/game/flow_table.h"

namespace velmora {
namespace {

using testing::FlowTable;

// A few samples are enough: the hands only need to be fixed by the seed.
constexpr int kHandSamples = 40;

// 64-bit FNV-1a of the calls, one per line.
uint64_t Digest(const std::vector<std::string>& calls) {
  uint64_t hash = 14695981039346656037ull;
  for (const std::string& call : calls) {
    for (char c : call + "\n") {
      hash ^= static_cast<unsigned char>(c);
      hash *= 1099511628211ull;
    }
  }
  return hash;
}

struct PlayedMatch {
  std::vector<std::string> calls;
  std::vector<GameEvent> events;
};

// Eight hands with the engine answering seat 0's questions through the
// user's commands, so that the user's chows, pungs and kongs are played too.
PlayedMatch PlayMatch(uint64_t seed, const RuleSettings& rules) {
  FlowTable table(seed, nullptr, "", kHandSamples);
  table.state.rules = rules;
  PlayedMatch played;
  table.flow.events.Subscribe([&played](const GameEvent& event) { played.events.push_back(event); });
  SeatedUserPlayer player;
  for (int hand = 0; hand < kHandsPerMatch; ++hand) PlayHand(table.flow, player);
  played.calls = table.Calls();
  return played;
}

// Three seeded matches that between them take every path the table shows:
// chows, pungs and open kongs by the seat after the discarder and by one
// further on, the user's and the engine's own kongs, wins by self-draw and
// on either kind of discard, and an exhaustive draw.
struct SeededMatch {
  uint64_t seed;
  bool chowAndDiscardWin;
  size_t calls;
  uint64_t digest;
};
constexpr SeededMatch kMatches[] = {
    {3, true, 1208, 0xa80205b19eb6a473ull},
    {5, false, 2215, 0xe8c7827a058283a3ull},
    {7, false, 1954, 0xaa111a56320fb89dull},
};

RuleSettings MatchRules(const SeededMatch& match) {
  RuleSettings rules;
  if (!match.chowAndDiscardWin) {
    rules.ChowAllowed = 0;
    rules.DiscardWinAllowed = 0;
    rules.FlushRule = 1;
  }
  return rules;
}

// The operations the flow calls itself: they answer the user's question.
bool IsQuestionCall(const std::string& call) {
  for (const char* name : {"ShowClaimButtons(", "HideClaimButtons(", "SetStartEnabled(", "SetSuggestionText(",
                           "ResetSuggestionLine("})
    if (call.starts_with(name)) return true;
  return false;
}

TEST(TableViewFromStream, SeededMatchesDriveTheTableAsTheyAlwaysDid) {
  for (const SeededMatch& match : kMatches) {
    SCOPED_TRACE("seed " + std::to_string(match.seed));
    const PlayedMatch played = PlayMatch(match.seed, MatchRules(match));
    // The figures were taken when the turn loop still called every
    // operation itself, before the table view listened to the stream.
    EXPECT_EQ(played.calls.size(), match.calls);
    EXPECT_EQ(Digest(played.calls), match.digest);

    // A listener given only the events repeats every other operation, in
    // the same order: nothing the table shows about the hand comes from
    // anywhere else.
    RecordingTableView alone;
    TableViewListener listener(alone);
    for (const GameEvent& event : played.events) listener(event);
    std::vector<std::string> aboutTheHand;
    for (const std::string& call : played.calls)
      if (!IsQuestionCall(call)) aboutTheHand.push_back(call);
    EXPECT_LT(aboutTheHand.size(), played.calls.size());
    EXPECT_EQ(alone.Calls(), aboutTheHand);
  }
}

// Who calls a claim when: the seat two or three places after the discarder
// calls as it takes the tile, the next seat after both seats are redrawn,
// just before naming the tile it throws in exchange.
TEST(TableViewFromStream, AnEngineSeatCallsItsClaimWhereTheWindowAlwaysDid) {
  RecordingTableView view;
  TableViewListener listener(view);
  const TileCode fiveDots = 5, sixDots = 6, sevenDots = 7, redDragon = kRedDragon;
  listener(ClaimEvent(GameEventKind::Pung, kNorthSeat, kSouthSeat, fiveDots, fiveDots, fiveDots));
  listener(SeatTileEvent(GameEventKind::Discard, kNorthSeat, redDragon));
  listener(ClaimEvent(GameEventKind::Chow, kSouthSeat, kEastSeat, fiveDots, sixDots, sevenDots));
  listener(SeatTileEvent(GameEventKind::Discard, kSouthSeat, redDragon));
  const std::vector<std::string> expected = {
      "PlayVoice(" + std::to_string(PungVoice(kNorthSeat)) + ")",
      "RedrawSeat(1)",
      "RedrawSeat(3)",
      "PlayVoice(" + std::to_string(TileVoice(kNorthSeat, redDragon)) + ")",
      "RedrawSeat(0)",
      "RedrawSeat(1)",
      "PlayVoice(" + std::to_string(ChowVoice(kSouthSeat)) + ")",
      "PlayVoice(" + std::to_string(TileVoice(kSouthSeat, redDragon)) + ")",
  };
  EXPECT_EQ(view.Calls(), expected);
}

}  // namespace
}  // namespace velmora
