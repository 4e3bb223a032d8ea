#include "steps_to_ready.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace velmora {
namespace {

constexpr int kMaxGroupWilds = 3;   // a group's tables cover 0..3 wild tiles placed in it
constexpr int kMaxMelds = 4;
constexpr int kNoPair = -64;
constexpr int kUnreachable = 15;    // a nibble's largest value: the group cannot get there

// A group's draws for i melds without (p = 0) or with (p = 1) the pair sit in
// nibble p * 5 + i of one 64-bit word per key.
constexpr int NibbleOf(int melds, int pair) { return pair * (kMaxMelds + 1) + melds; }
constexpr int kNibbles = 2 * (kMaxMelds + 1);

int Power5(int n) {
  int value = 1;
  while (n-- > 0) value *= 5;
  return value;
}

// Most melds (and most melds beside one pair) of every count vector of a
// group with up to `maxWilds` wild tiles, the rule the completion test's
// tables follow. Keys in increasing order: the lowest kind r holding a tile
// is left over, or in a pung, a chow through r, or the pair; each option
// lands on a smaller key already solved. Wild tiles may stand in anywhere,
// a fifth copy included.
struct GroupShapes {
  int digits;
  bool chows;
  int maxWilds;
  int entries;
  std::vector<int8_t> melds;     // [key * (maxWilds + 1) + j]
  std::vector<int8_t> withPair;  // kNoPair when no pair can be formed

  GroupShapes(int digitCount, bool withChows, int wilds)
      : digits(digitCount), chows(withChows), maxWilds(wilds), entries(Power5(digitCount)) {
    const int stride = maxWilds + 1;
    melds.assign(static_cast<size_t>(entries) * stride, 0);
    withPair.assign(static_cast<size_t>(entries) * stride, kNoPair);
    int place[9];
    for (int d = 0; d < digits; ++d) place[d] = Power5(digits - 1 - d);
    int count[9] = {};
    for (int key = 0; key < entries; ++key) {
      if (key > 0) {
        int d = digits - 1;
        while (count[d] == 4) count[d--] = 0;
        ++count[d];
      }
      for (int j = 0; j <= maxWilds; ++j) {
        int8_t& bestMelds = melds[key * stride + j];
        int8_t& bestPair = withPair[key * stride + j];
        if (key == 0) {
          bestMelds = static_cast<int8_t>(j / 3);
          bestPair = static_cast<int8_t>(j >= 2 ? (j - 2) / 3 : kNoPair);
          continue;
        }
        int r = 0;
        while (count[r] == 0) ++r;
        auto M = [&](int k, int w) { return melds[k * stride + w]; };
        auto P = [&](int k, int w) { return withPair[k * stride + w]; };
        int m = M(key - place[r], j);
        int p = P(key - place[r], j);
        int real = std::min(count[r], 3);
        int need = 3 - real;
        if (need <= j) {
          const int rest = key - real * place[r];
          m = std::max(m, 1 + M(rest, j - need));
          p = std::max(p, 1 + P(rest, j - need));
        }
        if (chows) {
          for (int start = std::max(0, r - 2); start <= r && start + 2 < digits; ++start) {
            int rest = key;
            need = 0;
            for (int kind = start; kind < start + 3; ++kind) {
              if (kind >= r && count[kind] > 0)
                rest -= place[kind];
              else
                ++need;
            }
            if (need > j) continue;
            m = std::max(m, 1 + M(rest, j - need));
            p = std::max(p, 1 + P(rest, j - need));
          }
        }
        real = std::min(count[r], 2);
        need = 2 - real;
        if (need <= j) p = std::max(p, static_cast<int>(M(key - real * place[r], j - need)));
        bestMelds = static_cast<int8_t>(m);
        bestPair = static_cast<int8_t>(std::max(p, kNoPair));
      }
    }
  }
};

// Draws each key of a group needs, with j wild tiles placed in it: 0 when
// the group already holds i melds (and the pair), else one more than the best
// key one real tile above it (a kind below four copies). Keys are solved from
// the largest down; a key's neighbours lie at most 5^(digits-1) above it, so
// a ring of rows that long is all the working memory the pass needs.
std::vector<uint64_t> BuildDrawTable(const GroupShapes& shapes, int j) {
  const int digits = shapes.digits;
  const int stride = shapes.maxWilds + 1;
  int place[9];
  for (int d = 0; d < digits; ++d) place[d] = Power5(digits - 1 - d);
  int ringSize = 1;
  while (ringSize <= place[0]) ringSize <<= 1;
  const int ringMask = ringSize - 1;
  struct alignas(16) Row {
    uint8_t v[16];
  };
  std::vector<Row> ring(ringSize);
  std::vector<uint64_t> table(shapes.entries);

  int count[9];
  std::fill(count, count + digits, 4);
  for (int key = shapes.entries - 1; key >= 0; --key) {
    if (key < shapes.entries - 1) {
      int d = digits - 1;
      while (count[d] == 0) count[d--] = 4;
      --count[d];
    }
    const int m = shapes.melds[key * stride + j];
    const int p = shapes.withPair[key * stride + j];
    Row row;
    std::memset(row.v, kUnreachable, sizeof row.v);
    for (int i = 0; i <= kMaxMelds; ++i) {
      if (m >= i) row.v[NibbleOf(i, 0)] = 0;
      if (p >= i) row.v[NibbleOf(i, 1)] = 0;
    }
    for (int d = 0; d < digits; ++d) {
      if (count[d] == 4) continue;
      const Row& above = ring[(key + place[d]) & ringMask];
      for (int n = 0; n < 16; ++n) row.v[n] = std::min<uint8_t>(row.v[n], above.v[n] + 1);
    }
    uint64_t packed = 0;
    for (int n = 0; n < kNibbles; ++n) {
      row.v[n] = std::min<uint8_t>(row.v[n], kUnreachable);
      packed |= static_cast<uint64_t>(row.v[n]) << (4 * n);
    }
    ring[key & ringMask] = row;
    table[key] = packed;
  }
  return table;
}

struct DrawTables {
  std::vector<uint64_t> suit[kMaxGroupWilds + 1];
  std::vector<uint64_t> honor[kMaxGroupWilds + 1];  // seven honours, the wild kind's digit left 0
};

DrawTables& Tables() {
  static DrawTables tables;
  return tables;
}

std::once_flag plainOnce, wildOnce;
std::atomic<bool> plainBuilt{false};

void BuildPlain() {
  DrawTables& t = Tables();
  t.suit[0] = BuildDrawTable(GroupShapes(9, true, 0), 0);
  t.honor[0] = BuildDrawTable(GroupShapes(7, false, 0), 0);
  plainBuilt.store(true, std::memory_order_release);
}

void BuildWild() {
  DrawTables& t = Tables();
  const GroupShapes suits(9, true, kMaxGroupWilds);
  const GroupShapes honors(7, false, kMaxGroupWilds);
  for (int j = 1; j <= kMaxGroupWilds; ++j) {
    t.suit[j] = BuildDrawTable(suits, j);
    t.honor[j] = BuildDrawTable(honors, j);
  }
}

// One plain table word worked out from the key alone, the same word
// BuildDrawTable gives it: the fewest draws to i melds (and the pair) are
// the fewest tiles that some set of i melds (and a pair) of at most four
// copies a kind wants beyond the group's own copies. One pass over the kinds
// places pungs, chows and the pair; its state is the melds and pair placed
// and the chows still owed tiles by the last two kinds (about 5 us a key,
// against 0.17 s for the whole tables).
uint64_t PlainWordOf(int key, int digits, bool chows) {
  int count[9];
  for (int d = digits - 1; d >= 0; --d, key /= 5) count[d] = key % 5;
  constexpr int kFar = 100;
  // least[m][p][x][y]: draws so far with m melds, p pairs, x chows begun at
  // the kind before and y two kinds before.
  int least[kMaxMelds + 1][2][5][5], next[kMaxMelds + 1][2][5][5];
  std::fill(&least[0][0][0][0], &least[0][0][0][0] + sizeof least / sizeof(int), kFar);
  least[0][0][0][0] = 0;
  for (int r = 0; r < digits; ++r) {
    std::fill(&next[0][0][0][0], &next[0][0][0][0] + sizeof next / sizeof(int), kFar);
    const int maxChows = chows && r + 2 < digits ? 4 : 0;
    for (int m = 0; m <= kMaxMelds; ++m)
      for (int p = 0; p < 2; ++p)
        for (int x = 0; x <= 4; ++x)
          for (int y = 0; x + y <= 4; ++y) {
            const int sofar = least[m][p][x][y];
            if (sofar == kFar) continue;
            for (int pung = 0; pung <= 1 && m + pung <= kMaxMelds; ++pung)
              for (int pair = 0; pair <= 1 - p; ++pair) {
                const int placed = x + y + 3 * pung + 2 * pair;
                for (int s = 0; s <= maxChows && placed + s <= 4 && m + pung + s <= kMaxMelds; ++s) {
                  int& to = next[m + pung + s][p + pair][s][x];
                  to = std::min(to, sofar + std::max(0, placed + s - count[r]));
                }
              }
          }
    std::copy(&next[0][0][0][0], &next[0][0][0][0] + sizeof next / sizeof(int), &least[0][0][0][0]);
  }
  // A word's nibble asks for at least i melds: the least over i and more.
  uint64_t word = 0;
  int without = kFar, with = kFar;
  for (int i = kMaxMelds; i >= 0; --i) {
    with = std::min(with, least[i][1][0][0]);
    without = std::min({without, least[i][0][0][0], with});
    word |= static_cast<uint64_t>(std::min(without, kUnreachable)) << (4 * NibbleOf(i, 0));
    word |= static_cast<uint64_t>(std::min(with, kUnreachable)) << (4 * NibbleOf(i, 1));
  }
  return word;
}

// The plain tables are built whole only for programs that ask often (a
// seat's every decision asks hundreds of times): a program that asks a few
// hundred times, like one analysis, gets its words one by one and spares
// the build. After this many words worked out alone the tables are built.
constexpr size_t kWordsBeforeBuild = 4096;

std::mutex wordsMutex;
std::unordered_map<uint32_t, uint64_t>& Words() {
  static std::unordered_map<uint32_t, uint64_t> words;
  return words;
}

uint64_t PlainWord(bool honors, int key) {
  if (plainBuilt.load(std::memory_order_acquire))
    return honors ? Tables().honor[0][key] : Tables().suit[0][key];
  {
    std::lock_guard lock(wordsMutex);
    auto& words = Words();
    const uint32_t id = static_cast<uint32_t>(key) | (honors ? 1u << 31 : 0u);
    if (auto found = words.find(id); found != words.end()) return found->second;
    if (words.size() < kWordsBeforeBuild) {
      const uint64_t word = honors ? PlainWordOf(key, 7, false) : PlainWordOf(key, 9, true);
      words.emplace(id, word);
      return word;
    }
  }
  std::call_once(plainOnce, BuildPlain);
  return honors ? Tables().honor[0][key] : Tables().suit[0][key];
}

int SuitKey(const TileCounts& c, int base) {
  const int32_t* d = &c[base + 1];
  return d[0] * 390625 + d[1] * 78125 + d[2] * 15625 + d[3] * 3125 + d[4] * 625 + d[5] * 125 +
         d[6] * 25 + d[7] * 5 + d[8];
}

int HonorKey(const TileCounts& c, WildTile wild) {
  int d[7] = {c[10], c[20], c[30], c[31], c[32], c[33], c[34]};
  if (wild == kRedDragon) d[0] = 0;
  if (wild == kWhiteDragon) d[2] = 0;
  return d[0] * 15625 + d[1] * 3125 + d[2] * 625 + d[3] * 125 + d[4] * 25 + d[5] * 5 + d[6];
}

inline int Nibble(uint64_t word, int melds, int pair) {
  return static_cast<int>((word >> (4 * NibbleOf(melds, pair))) & 15);
}

// Fewest draws over every way to share `need` melds and the one pair among
// the four groups: a min-plus sum, group by group.
int CombineGroups(const uint64_t (&group)[4], int need) {
  int without[kMaxMelds + 1], with[kMaxMelds + 1];
  for (int i = 0; i <= need; ++i) {
    without[i] = Nibble(group[0], i, 0);
    with[i] = Nibble(group[0], i, 1);
  }
  for (int g = 1; g < 4; ++g) {
    int nextWithout[kMaxMelds + 1], nextWith[kMaxMelds + 1];
    for (int i = 0; i <= need; ++i) {
      int bestWithout = 1000, bestWith = 1000;
      for (int b = 0; b <= i; ++b) {
        const int plain = Nibble(group[g], b, 0);
        const int paired = Nibble(group[g], b, 1);
        bestWithout = std::min(bestWithout, without[i - b] + plain);
        bestWith = std::min({bestWith, with[i - b] + plain, without[i - b] + paired});
      }
      nextWithout[i] = bestWithout;
      nextWith[i] = bestWith;
    }
    std::copy(nextWithout, nextWithout + need + 1, without);
    std::copy(nextWith, nextWith + need + 1, with);
  }
  return with[need];
}

}  // namespace

void PrepareStepsToReady(WildTile wild) {
  std::call_once(plainOnce, BuildPlain);
  if (wild != kNoTile) std::call_once(wildOnce, BuildWild);
}

uint64_t PlainGroupWordAlone(bool honors, int key) {
  return honors ? PlainWordOf(key, 7, false) : PlainWordOf(key, 9, true);
}

uint64_t PlainGroupWordFromTables(bool honors, int key) {
  std::call_once(plainOnce, BuildPlain);
  return honors ? Tables().honor[0][key] : Tables().suit[0][key];
}

int TilesToComplete(const TileCounts& counts, WildTile wild) {
  const int need = std::max(0, kMaxMelds - (counts[0] & kMeldCountMask));
  const int wilds = wild == kNoTile ? 0 : counts[wild];
  if (wilds >= 4) {
    // Four wild tiles win outright, whatever else the hand holds.
    return std::max(0, 14 - 3 * (kMaxMelds - need) - TileTotal(counts));
  }
  const int keys[4] = {SuitKey(counts, 0), SuitKey(counts, 10), SuitKey(counts, 20),
                       HonorKey(counts, wild)};
  if (wilds == 0) {
    const uint64_t groups[4] = {PlainWord(false, keys[0]), PlainWord(false, keys[1]),
                                PlainWord(false, keys[2]), PlainWord(true, keys[3])};
    return CombineGroups(groups, need);
  }
  PrepareStepsToReady(wild);
  const DrawTables& t = Tables();
  // Each wild tile held joins one group; try every way to place them.
  int best = 1000;
  for (int d = 0; d <= wilds; ++d)
    for (int b = 0; b <= wilds - d; ++b)
      for (int c = 0; c <= wilds - d - b; ++c) {
        const int h = wilds - d - b - c;
        const uint64_t groups[4] = {t.suit[d][keys[0]], t.suit[b][keys[1]], t.suit[c][keys[2]],
                                    t.honor[h][keys[3]]};
        best = std::min(best, CombineGroups(groups, need));
      }
  return best;
}

int StepsToReady(const TileCounts& counts, WildTile wild) {
  return TilesToComplete(counts, wild) - 1;
}

std::vector<UsefulTile> UsefulTiles(const TileCounts& counts, WildTile wild,
                                    const std::array<int8_t, 35>& unavailable) {
  std::vector<UsefulTile> useful;
  const int now = TilesToComplete(counts, wild);
  TileCounts drawn = counts;
  for (TileCode k = 1; k <= kKindCount; ++k) {
    // The wild kind is not a tile anyone waits for, and a fifth copy does not exist.
    if (k == wild || counts[k] >= kCopiesPerKind) continue;
    ++drawn[k];
    if (TilesToComplete(drawn, wild) < now)
      useful.push_back({k, std::max(0, kCopiesPerKind - counts[k] - unavailable[k])});
    --drawn[k];
  }
  return useful;
}

}  // namespace velmora
