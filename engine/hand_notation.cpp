/*
 * Converts between tile text and tile codes in both directions. Parsing walks the text once,
 * holding digits back until a suit letter or z gives them a kind, and stops at the first fault;
 * the single-tile parser runs the same walk and then demands exactly one tile. Writing goes
 * through per-kind counts, so output order does not depend on input order. Both directions share
 * the letter tables below, which keeps written names readable again.
 */
#include "engine/hand_notation.h"

#include <cstdio>

#include "engine/quoted_input.h"

namespace velmora {
namespace {

// The letters of the notation, which are also the tiles' names in the mjai
// log. Suit s holds kinds 10s+1 .. 10s+9: dots, bamboo, characters.
constexpr char kSuitLetters[] = {'p', 's', 'm'};
// The honours in the order a hand is written: the winds in seat order, then
// the red, green and white dragon.
struct HonourLetter {
  TileCode kind;
  char letter;
};
constexpr HonourLetter kHonourLetters[] = {{31, 'E'},         {32, 'S'},           {33, 'W'},          {34, 'N'},
                                           {kRedDragon, 'C'}, {kGreenDragon, 'F'}, {kWhiteDragon, 'P'}};
// Suits in the order a hand is written: characters, dots, bamboo.
constexpr int kWrittenSuits[] = {2, 0, 1};

// Returns -1 for a letter that is no suit, because 0 is a real base (dots): 'p' gives 0, 's' 10,
// 'm' 20.
int SuitBase(char letter) {
  for (int suit = 0; suit < 3; ++suit)
    if (kSuitLetters[suit] == letter) return suit * 10;
  return -1;
}

TileCode HonorOf(char letter) {
  for (const HonourLetter& honour : kHonourLetters)
    if (honour.letter == letter) return honour.kind;
  return kNoTile;
}

// 1z..7z: the winds in seat order, then white, green and red dragon.
constexpr TileCode kDigitHonors[8] = {kNoTile, 31, 32, 33, 34, 30, 20, 10};

// Blanks, control bytes and bytes from 0x7f up are shown in hex. The cast to unsigned char stops a
// negative char from printing as a sign-extended value such as 0xffffffe4 instead of 0xe4.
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

  // Meant to run once per parser, since counts, tiles and pending digits carry over between steps.
  // In "123m" the digits wait until 'm' at index 3 turns them into 21, 22 and 23.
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
          // Only 1-9 ever become pending, so this upper check alone keeps the index into
          // kDigitHonors within 1..7.
          if (d > '7')
            return Fail(NotationFault::NoSuchHonour, d, std::string("no honour ") + d + "z (1z-7z are E S W N P F C)", i);
          if (!Add(kDigitHonors[d - '0'], i)) return result_;
        }
        pendingDigits_.clear();
        continue;
      }
      const TileCode honor = HonorOf(c);
      // An honour letter stands alone, so "12E" is refused rather than silently dropping the 12.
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
    // The fault points at the first stranded digit, not the end of the text: "123m45" reports
    // position 5.
    if (!pendingDigits_.empty())
      return Fail(NotationFault::DigitsWithoutSuit, 0,
                  "digits " + QuotedInput(pendingDigits_) + " at the end have no suit letter (m, p, s or z)",
                  digitsStart_);
    // Empty or blank text also gets here and counts as a valid hand of no tiles.
    result_.ok = true;
    return result_;
  }

 private:
  bool Add(TileCode k, size_t at) {
    // Digits are added when their letter is reached, so a fifth copy is reported at the letter:
    // "11111m" gives position 6.
    if (++result_.counts[k] > kCopiesPerKind) {
      Fail(NotationFault::FifthCopy, 0, "more than four of " + FormatTile(k), at);
      // Must follow Fail, which replaces the whole result and would wipe the kind.
      result_.kind = k;
      return false;
    }
    result_.tiles.push_back(k);
    return true;
  }

  NotationResult Fail(NotationFault fault, char character, const std::string& what, size_t at,
                      const char* hint = "") {
    // Starting afresh discards tiles already added, so a refused text never returns part of a
    // hand.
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
  // Zero-based, and meaningful only while pendingDigits_ is not empty.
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
  // Catches empty text as well as several tiles. Spaces and the z form pass, so " 1z" reads as E.
  if (parsed.tiles.size() != 1) {
    error = QuotedInput(text) + " is not one tile";
    return kNoTile;
  }
  return parsed.tiles[0];
}

TileCode TileFromName(std::string_view text) {
  if (text.size() == 2 && text[0] >= '1' && text[0] <= '9') {
    const int base = SuitBase(text[1]);
    return base < 0 ? kNoTile : base + (text[0] - '0');
  }
  return text.size() == 1 ? HonorOf(text[0]) : kNoTile;
}

std::string FormatTile(TileCode k) {
  if (IsSuited(k)) return std::string(1, static_cast<char>('0' + RankOf(k))) + kSuitLetters[k / 10];
  for (const HonourLetter& honour : kHonourLetters)
    if (honour.kind == k) return std::string(1, honour.letter);
  return "?";
}

std::string TileToName(TileCode k) { return IsTileKind(k) ? FormatTile(k) : ""; }

// The red and the white dragon are the kinds a rule set may make wild.
std::string WildName(WildTile wild) {
  return wild == kRedDragon || wild == kWhiteDragon ? TileToName(wild) : "none";
}

bool WildFromName(std::string_view text, WildTile& wild) {
  // Matching against WildName itself keeps reading and writing in step; kNoTile is the entry that
  // matches "none".
  for (const WildTile kind : {kNoTile, kRedDragon, kWhiteDragon})
    if (text == WildName(kind)) {
      wild = kind;
      return true;
    }
  return false;
}

std::string FormatHand(const TileCounts& counts) {
  std::string out;
  for (int suit : kWrittenSuits) {
    std::string digits;
    for (int rank = 1; rank <= 9; ++rank)
      for (int n = 0; n < counts[suit * 10 + rank]; ++n) digits += static_cast<char>('0' + rank);
    // The letter is written once per suit and skipped for an absent suit: two of 21 and one of 25
    // give "115m".
    if (!digits.empty()) out += digits + kSuitLetters[suit];
  }
  for (const HonourLetter& honour : kHonourLetters)
    for (int n = 0; n < counts[honour.kind]; ++n) out += honour.letter;
  return out;
}

std::string FormatTiles(const std::vector<TileCode>& tiles) {
  TileCounts counts{};
  for (TileCode k : tiles)
    if (IsTileKind(k)) ++counts[k];
  return FormatHand(counts);
}

}  // namespace velmora
