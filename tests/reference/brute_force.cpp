#include "brute_force.h"

#include <algorithm>
#include <map>
#include <vector>

namespace velmora::reference {
namespace {

// best(c, w) = the most melds that can be taken from c with at most w wilds:
// try every meld (a pung of any kind, a chow from any start), remembering
// states already solved. Obvious rather than clever.
class MeldSearch {
 public:
  MeldSearch(int kinds, bool chows) : kinds_(kinds), chows_(chows) {}

  int Best(std::vector<int>& c, int wilds) {
    std::vector<int> key = c;
    key.push_back(wilds);
    auto found = memo_.find(key);
    if (found != memo_.end()) return found->second;
    int best = 0;
    for (int option = 0; option < 2 * kinds_; ++option) {
      int kind = option / 2;
      bool chow = option % 2 == 1;
      if (chow && (!chows_ || kind + 2 >= kinds_)) continue;
      std::vector<int> saved = c;
      int need = 0;
      for (int k = kind; k < kind + 3; ++k) {
        int target = chow ? k : kind;
        if (c[target] > 0) --c[target]; else ++need;
      }
      if (need <= wilds) best = std::max(best, 1 + Best(c, wilds - need));
      c = saved;
    }
    memo_[key] = best;
    return best;
  }

 private:
  int kinds_;
  bool chows_;
  std::map<std::vector<int>, int> memo_;
};

}  // namespace

int MaxMelds(const int* counts, int kinds, bool chows, int wilds, bool withPair) {
  std::vector<int> c(counts, counts + kinds);
  MeldSearch search(kinds, chows);
  if (!withPair) return search.Best(c, wilds);
  int best = -1;
  for (int kind = 0; kind < kinds; ++kind) {
    int real = std::min(c[kind], 2);
    int need = 2 - real;
    if (need > wilds) continue;
    c[kind] -= real;
    best = std::max(best, search.Best(c, wilds - need));
    c[kind] += real;
  }
  return best;
}

namespace {

// Finds `needed` melds from the whole hand with at most `wilds` wilds.
bool FindMelds(TileCounts& c, int needed, int wilds, int from) {
  if (needed == 0) return true;
  if (wilds >= 3 && FindMelds(c, needed - 1, wilds - 3, from)) return true;
  for (int option = from; option < 70; ++option) {
    TileCode kind = option / 2;
    bool chow = option % 2 == 1;
    if (kind < 1 || kind > 34) continue;
    if (chow && !(IsSuited(kind) && RankOf(kind) <= 7)) continue;
    TileCounts saved = c;
    int need = 0;
    if (chow) {
      for (TileCode k = kind; k < kind + 3; ++k) {
        if (c[k] > 0) --c[k]; else ++need;
      }
    } else {
      int real = std::min(c[kind], 3);
      c[kind] -= real;
      need = 3 - real;
    }
    // A meld of three wilds is the same whatever kind it names: tried once above.
    bool found = need < 3 && need <= wilds && FindMelds(c, needed - 1, wilds - need, option);
    c = saved;
    if (found) return true;
  }
  return false;
}

}  // namespace

bool IsCompleteBruteForce(const TileCounts& counts, WildTile wild) {
  TileCounts c = counts;
  int wilds = 0;
  if (wild != kNoTile) {
    wilds = c[wild];
    c[wild] = 0;
    if (wilds == 4) return true;
  }
  int needed = 4 - (counts[0] & kMeldCountMask);
  for (TileCode kind = 1; kind <= 34; ++kind) {
    // A pair of two wilds is the same for every kind: tried once below.
    if (kind == wild || c[kind] == 0) continue;
    int real = std::min(c[kind], 2);
    int need = 2 - real;
    if (need > wilds) continue;
    c[kind] -= real;
    bool found = FindMelds(c, needed, wilds - need, 0);
    c[kind] += real;
    if (found) return true;
  }
  return wilds >= 2 && FindMelds(c, needed, wilds - 2, 0);
}

}  // namespace velmora::reference
