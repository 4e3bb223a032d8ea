#include "hand_notation.h"

#include <cstdio>

#include "cli/quoted_input.h"

namespace velmora {
namespace {

int SuitBase(char letter) {
  switch (letter) {
    case 'p': return 0;
    case 's': return 10;
    case 'm': return 20;
    default: return -1;
  }
}

TileCode HonorOf(char letter) {
  switch (letter) {
    case 'E': return 31;
    case 'S': return 32;
    case 'W': return 33;
    case 'N': return 34;
    case 'C': return 10;
    case 'F': return 20;
    case 'P': return 30;
    default: return kNoTile;
  }
}

// 1z..7z: the winds in seat order, then white, green and red dragon.
constexpr TileCode kDigitHonors[8] = {kNoTile, 31, 32, 33, 34, 30, 20, 10};

std::string Quoted(char c) {
  if (c > ' ' && c < 0x7f) return std::string("'") + c + "'";
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "byte 0x%02x", static_cast<unsigned char>(c));
  return buffer;
}

// The parser walks the text once; an error names the position and quotes a
// short excerpt around it, never the whole input.
class HandParser {
 public:
  explicit HandParser(std::string_view text) : text_(text) {}

  NotationResult Run() {
    for (size_t i = 0; i < text_.size(); ++i) {
      const char c = text_[i];
      if (c == ' ' || c == '\t') continue;
      if (c >= '1' && c <= '9') {
        if (pendingDigits_.empty()) digitsStart_ = i;
        pendingDigits_ += c;
        continue;
      }
      if (const int base = SuitBase(c); base >= 0) {
        if (pendingDigits_.empty())
          return Fail(NotationFault::SuitWithoutDigits, c, "suit letter " + Quoted(c) + " with no digits before it", i);
        for (char d : pendingDigits_)
          if (!Add(base + (d - '0'), i)) return result_;
        pendingDigits_.clear();
        continue;
      }
      if (c == 'z') {
        if (pendingDigits_.empty())
          return Fail(NotationFault::SuitWithoutDigits, c, "honour letter 'z' with no digits before it", i);
        for (char d : pendingDigits_) {
          if (d > '7')
            return Fail(NotationFault::NoSuchHonour, d, std::string("no honour ") + d + "z (1z-7z are E S W N P F C)", i);
          if (!Add(kDigitHonors[d - '0'], i)) return result_;
        }
        pendingDigits_.clear();
        continue;
      }
      const TileCode honor = HonorOf(c);
      if (honor != kNoTile && pendingDigits_.empty()) {
        if (!Add(honor, i)) return result_;
        continue;
      }
      if (honor != kNoTile)
        return Fail(NotationFault::DigitsWithoutSuit, c,
                    "digits " + QuotedInput(pendingDigits_) + " have no suit letter before " + Quoted(c), i);
      return Fail(NotationFault::BadCharacter, c, "bad character " + Quoted(c), i,
                  " (expected digits 1-9 with m, p, s or z, or one of E S W N C F P)");
    }
    if (!pendingDigits_.empty())
      return Fail(NotationFault::DigitsWithoutSuit, 0,
                  "digits " + QuotedInput(pendingDigits_) + " at the end have no suit letter (m, p, s or z)",
                  digitsStart_);
    result_.ok = true;
    return result_;
  }

 private:
  bool Add(TileCode k, size_t at) {
    if (++result_.counts[k] > kCopiesPerKind) {
      Fail(NotationFault::FifthCopy, 0, "more than four of " + FormatTile(k), at);
      result_.kind = k;
      return false;
    }
    result_.tiles.push_back(k);
    return true;
  }

  NotationResult Fail(NotationFault fault, char character, const std::string& what, size_t at,
                      const char* hint = "") {
    result_ = NotationResult{};
    result_.error = what + " at position " + std::to_string(at + 1) + " of " + QuotedInput(text_, at) + hint;
    result_.fault = fault;
    result_.at = static_cast<int>(at + 1);
    result_.character = character;
    return result_;
  }

  std::string_view text_;
  NotationResult result_;
  std::string pendingDigits_;
  size_t digitsStart_ = 0;
};

}  // namespace

NotationResult ParseHand(std::string_view text) { return HandParser(text).Run(); }

TileCode ParseTile(std::string_view text, std::string& error) {
  const NotationResult parsed = ParseHand(text);
  if (!parsed.ok) {
    error = parsed.error;
    return kNoTile;
  }
  if (parsed.tiles.size() != 1) {
    error = QuotedInput(text) + " is not one tile";
    return kNoTile;
  }
  return parsed.tiles[0];
}

std::string FormatTile(TileCode k) {
  static constexpr char kHonorLetters[] = {'C', 'F', 'P', 'E', 'S', 'W', 'N'};
  if (IsSuited(k)) {
    static constexpr char kSuitLetters[] = {'p', 's', 'm'};
    return std::string(1, static_cast<char>('0' + RankOf(k))) + kSuitLetters[k / 10];
  }
  switch (k) {
    case 10: return std::string(1, kHonorLetters[0]);
    case 20: return std::string(1, kHonorLetters[1]);
    case 30: return std::string(1, kHonorLetters[2]);
    case 31: case 32: case 33: case 34: return std::string(1, kHonorLetters[k - 28]);
    default: return "?";
  }
}

std::string FormatHand(const TileCounts& counts) {
  std::string out;
  for (int base : {20, 0, 10}) {
    std::string digits;
    for (int rank = 1; rank <= 9; ++rank)
      for (int n = 0; n < counts[base + rank]; ++n) digits += static_cast<char>('0' + rank);
    if (!digits.empty()) out += digits + (base == 20 ? "m" : base == 0 ? "p" : "s");
  }
  for (TileCode k : {31, 32, 33, 34, 10, 20, 30})
    for (int n = 0; n < counts[k]; ++n) out += FormatTile(k);
  return out;
}

}  // namespace velmora
