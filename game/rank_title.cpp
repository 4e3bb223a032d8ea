#include "game/rank_title.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace velmora {

namespace {

constexpr int32_t kFirstGradeIndex = 17;
constexpr std::array<std::u8string_view, 18> kGrades = {
    u8"正一品", u8"从一品", u8"正二品", u8"从二品", u8"正三品", u8"从三品",
    u8"正四品", u8"从四品", u8"正五品", u8"从五品", u8"正六品", u8"从六品",
    u8"正七品", u8"从七品", u8"正八品", u8"从八品", u8"正九品", u8"从九品"};

}  // namespace

int32_t WinRateCorrection(const PlayerStatistics& stats) {
  if (stats.handsPlayed <= 0) return 0;
  // 64-bit: handsWon x 10000 leaves 32 bits after 214748 wins.
  const int64_t winRate = int64_t(stats.handsWon) * 10000 / stats.handsPlayed;
  return static_cast<int32_t>(std::clamp<int64_t>((2500 - winRate) / 2, -500, 500));
}

// In 64 bits and clamped: the statistics come from a file, and no value in
// it may overflow into a title (an average of 2147483647 once wrapped round
// to the top grade).
int32_t RankScore(const PlayerStatistics& stats) {
  const int64_t score = int64_t{stats.averagePlacement} + WinRateCorrection(stats);
  return static_cast<int32_t>(std::clamp<int64_t>(score, INT32_MIN, INT32_MAX - 50));
}

int32_t RankIndex(const PlayerStatistics& stats) {
  return static_cast<int32_t>((int64_t{RankScore(stats)} + 50) / 100);
}

std::u8string_view RankTitleOf(int32_t rankIndex) {
  if (rankIndex == 0) return u8"未定品级";
  if (rankIndex >= kFirstGradeIndex + static_cast<int32_t>(kGrades.size())) return u8"不入流";
  if (rankIndex >= kFirstGradeIndex) return kGrades[rankIndex - kFirstGradeIndex];
  return u8"超品";
}

std::u8string_view RankTitle(const PlayerStatistics& stats) { return RankTitleOf(RankIndex(stats)); }

bool RankIsProvisional(const PlayerStatistics& stats) {
  return stats.handsPlayed >= 9 && stats.handsPlayed <= 127;
}

std::u8string RankLabel(const PlayerStatistics& stats) {
  std::u8string label(RankTitle(stats));
  if (RankIsProvisional(stats)) label += kProvisionalMark;
  return label;
}

}  // namespace velmora
