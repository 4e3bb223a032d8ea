#include "voices/voice_ids.h"

#include <gtest/gtest.h>

#include <set>

#ifdef VELMORA_GAME_VOICE_IDS
#include "game/voice_ids.h"
#endif

namespace velmora::voices {
namespace {

constexpr int kSouth = 1, kWest = 2, kNorth = 3;

TEST(VoiceIds, KnownEventsPlayTheirClips) {
  struct Case {
    const char* event;
    int id;
    int expected;
  };
  const Case cases[] = {
      {"South names one-dots, the first clip", TileVoice(kSouth, 1), 445},
      {"West discards the green dragon", TileVoice(kWest, 20), 503},
      {"North discards the north wind, the last tile clip", TileVoice(kNorth, 34), 546},
      {"South discards nine-dots", TileVoice(kSouth, 9), 469},
      {"South discards the red dragon", TileVoice(kSouth, 10), 472},
      {"North discards the white dragon", TileVoice(kNorth, 30), 534},
      {"South chows, right after the tiles", ChowVoice(kSouth), 547},
      {"South pungs", PungVoice(kSouth), 550},
      {"West kongs", KongVoice(kWest), 554},
      {"North wins, the last clip", WinVoice(kNorth), 558},
  };
  for (const Case& c : cases) EXPECT_EQ(c.id, c.expected) << c.event;
}

// Every seat's every word has a clip of its own, and every clip belongs to
// one: no two events share an id and no id in the range goes unused.
TEST(VoiceIds, EverySeatAndWordOwnsOneClipOfTheRange) {
  std::set<int> ids;
  int count = 0;
  for (int seat = kSouth; seat <= kNorth; ++seat) {
    for (int tile = 1; tile <= 34; ++tile, ++count) ids.insert(TileVoice(seat, tile));
    for (const int id : {ChowVoice(seat), PungVoice(seat), KongVoice(seat), WinVoice(seat)}) {
      ids.insert(id);
      ++count;
    }
  }
  EXPECT_EQ(count, kVoiceCount);
  ASSERT_EQ(ids.size(), std::size_t(kVoiceCount));
  EXPECT_EQ(*ids.begin(), kFirstVoiceId);
  EXPECT_EQ(*ids.rbegin(), kLastVoiceId);
}

#ifdef VELMORA_GAME_VOICE_IDS
// The game logic picks ids with its own header; a drift between the two
// would make a seat say the wrong tile.
TEST(VoiceIds, AgreeWithTheGameLogic) {
  for (int seat = kSouth; seat <= kNorth; ++seat) {
    for (int tile = 1; tile <= 34; ++tile) {
      EXPECT_EQ(TileVoice(seat, tile), velmora::TileVoice(seat, tile)) << seat << " " << tile;
    }
    EXPECT_EQ(ChowVoice(seat), velmora::ChowVoice(seat));
    EXPECT_EQ(PungVoice(seat), velmora::PungVoice(seat));
    EXPECT_EQ(KongVoice(seat), velmora::KongVoice(seat));
    EXPECT_EQ(WinVoice(seat), velmora::WinVoice(seat));
  }
}
#endif

}  // namespace
}  // namespace velmora::voices
