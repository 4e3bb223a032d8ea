#include "table_generator.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "hand_shape_tables.h"

namespace velmora {
namespace {

constexpr int kImpossible = -64;  // "no pair can be formed"
constexpr int kMaxWilds = 3;

// Dynamic programme over the keys of one group, in increasing key order.
//
// Take the lowest kind r that still holds a tile. In some best arrangement
// that tile is either left over, or in a pung of r, or in a chow through r,
// or in the pair; every meld uses real tiles where the group has them
// (a wild can stand in anywhere a real tile could, so swapping a real tile in
// never hurts). Each option removes tiles of r and perhaps above it, so it
// lands on a smaller key that is already solved. Wild tiles with no real tile
// left make pungs of three and a pair of two.
class GroupSolver {
 public:
  GroupSolver(int digits, bool chows) : digits_(digits), chows_(chows) {
    entries_ = 1;
    for (int i = 0; i < digits; ++i) entries_ *= 5;
    for (int i = 0; i < digits; ++i) {
      int place = 1;
      for (int p = i + 1; p < digits; ++p) place *= 5;
      place_[i] = place;
    }
    melds_.assign(static_cast<size_t>(entries_) * 4, 0);
    withPair_.assign(static_cast<size_t>(entries_) * 4, 0);
    Solve();
  }

  int entries() const { return entries_; }

  // ShapeByte for key and j wilds.
  uint8_t Byte(int key, int j) const {
    int m = melds_[key * 4 + j];
    int p = withPair_[key * 4 + j];
    int q = p < 0 ? 0 : p + 1;
    return static_cast<uint8_t>(std::min(m, 7) * 16 + q);
  }

 private:
  int M(int key, int j) const { return melds_[key * 4 + j]; }
  int P(int key, int j) const { return withPair_[key * 4 + j]; }

  void Solve() {
    int count[9] = {};
    for (int key = 0; key < entries_; ++key) {
      if (key > 0) {
        // Odometer step: the last digit is the least significant.
        int i = digits_ - 1;
        while (count[i] == 4) count[i--] = 0;
        ++count[i];
      }
      for (int j = 0; j <= kMaxWilds; ++j) SolveOne(key, j, count);
    }
  }

  void SolveOne(int key, int j, const int* count) {
    int8_t& bestMelds = melds_[key * 4 + j];
    int8_t& bestPair = withPair_[key * 4 + j];
    if (key == 0) {
      bestMelds = static_cast<int8_t>(j / 3);
      bestPair = static_cast<int8_t>(j >= 2 ? (j - 2) / 3 : kImpossible);
      return;
    }
    int r = 0;
    while (count[r] == 0) ++r;
    const int c = count[r];

    // The tile of r is left over.
    int m = M(key - place_[r], j);
    int p = P(key - place_[r], j);

    // Pung of r.
    int real = std::min(c, 3);
    int need = 3 - real;
    if (need <= j) {
      int rest = key - real * place_[r];
      m = std::max(m, 1 + M(rest, j - need));
      p = std::max(p, 1 + P(rest, j - need));
    }

    // Chows through r; kinds below r hold nothing, so wilds fill them.
    if (chows_) {
      for (int start = r - 2; start <= r; ++start) {
        if (start < 0 || start + 2 >= digits_) continue;
        int rest = key;
        need = 0;
        for (int kind = start; kind < start + 3; ++kind) {
          if (kind >= r && count[kind] > 0)
            rest -= place_[kind];
          else
            ++need;
        }
        if (need > j) continue;
        m = std::max(m, 1 + M(rest, j - need));
        p = std::max(p, 1 + P(rest, j - need));
      }
    }

    // The pair on r.
    real = std::min(c, 2);
    need = 2 - real;
    if (need <= j) p = std::max(p, M(key - real * place_[r], j - need));

    bestMelds = static_cast<int8_t>(m);
    bestPair = static_cast<int8_t>(std::max(p, kImpossible));
  }

  int digits_;
  bool chows_;
  int entries_;
  int place_[9] = {};
  std::vector<int8_t> melds_;
  std::vector<int8_t> withPair_;
};

}  // namespace

void GenerateHandShapeTables(uint8_t* out) {
  {
    GroupSolver suit(9, true);
    for (int key = 0; key < suit.entries(); ++key)
      for (int j = 0; j < 4; ++j) out[key * 4 + j] = suit.Byte(key, j);
  }
  {
    GroupSolver honors(6, false);
    uint8_t* table = out + kSuitShapeBytes;
    for (int key = 0; key < honors.entries(); ++key)
      for (int j = 0; j < 4; ++j) table[key * 4 + j] = honors.Byte(key, j);
  }
  {
    GroupSolver honors(7, false);
    uint8_t* table = out + kSuitShapeBytes + kWildHonorShapeBytes;
    for (int key = 0; key < honors.entries(); ++key) table[key] = honors.Byte(key, 0);
  }
}

void GenerateHandShapeTables(HandShapeTables& tables) {
  tables.bytes = HandShapeTables::Allocate();
  GenerateHandShapeTables(tables.bytes.get());
  tables.BuildDerived();
}

std::string WriteHandShapeTableFile(const std::string& path) {
  auto bytes = std::make_unique<uint8_t[]>(kHandShapeFileBytes);
  GenerateHandShapeTables(bytes.get());
  // Write beside the target and rename, so a reader never sees half a file.
  std::string temporary = path + ".part";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return "cannot create " + temporary + ": " + std::strerror(errno);
  size_t written = std::fwrite(bytes.get(), 1, kHandShapeFileBytes, file);
  bool failed = written != static_cast<size_t>(kHandShapeFileBytes);
  failed = (std::fclose(file) != 0) || failed;
  if (failed) {
    std::remove(temporary.c_str());
    return "cannot write " + path;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::string error = std::strerror(errno);
    std::remove(temporary.c_str());
    return "cannot write " + path + ": " + error;
  }
  return {};
}

}  // namespace velmora
