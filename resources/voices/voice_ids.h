// Which clip an engine seat speaks for each of its actions. Seats 1..3
// (South, West, North) have voices; the user at East (0) has none.
//
// Tile voices come in threes, one triple per tile kind in code order
// (South, West, North), starting at 445 for one-dots; the four claims follow
// from 547, again one triple each. Ids are the clip file names: <id>.wav.
#pragma once

namespace velmora::voices {

inline constexpr int kFirstVoiceId = 445;
inline constexpr int kLastVoiceId = 558;
inline constexpr int kVoiceCount = kLastVoiceId - kFirstVoiceId + 1;  // 114

// seat 1..3, tile a tile code 1..34.
constexpr int TileVoice(int seat, int tile) { return 441 + 3 * tile + seat; }  // 445..546
constexpr int ChowVoice(int seat) { return 546 + seat; }                      // 547..549
constexpr int PungVoice(int seat) { return 549 + seat; }                      // 550..552
constexpr int KongVoice(int seat) { return 552 + seat; }                      // 553..555
constexpr int WinVoice(int seat) { return 555 + seat; }                       // 556..558

}  // namespace velmora::voices
