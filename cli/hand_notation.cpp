/*
 * Converts between written hands and tile codes in both directions. ParseHand does all the
 * reading: it gathers digits until a suit letter turns them into tiles, takes honour letters
 * singly, and counts copies once the whole text has been read. ParseTile is ParseHand restricted
 * to one tile, and FormatTile and FormatHand write the same notation back. Failures come back as
 * one line of text, not as exceptions.
 */
#include "hand_notation.h"

#include <cctype>

namespace velmora {
namespace {

// The base plus a digit 1 to 9 is the tile code, so codes 10, 20 and 30 are never suited tiles and
// are free for three of the honours.
int SuitBase(char letter) {
  switch (letter) {
    case 'p': return 0;
    case 's': return 10;
    case 'm': return 20;
    default: return -1;
  }
}

// Case matters: 'S' is a tile by itself, while 's' is a suit letter that needs digits before it.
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

// The casts keep bytes above 127 from reaching isprint as negative values, which would be
// undefined. An unprintable byte is shown in hex, such as byte 0x07.
std::string Quoted(char c) {
  if (std::isprint(static_cast<unsigned char>(c))) return std::string("'") + c + "'";
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "byte 0x%02x", static_cast<unsigned char>(c));
  return buffer;
}

}  // namespace

NotationResult ParseHand(std::string_view text) {
  NotationResult result;
  std::string pendingDigits;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == ' ' || c == '\t') continue;
    std::string where = " at position " + std::to_string(i + 1) + " of \"" + std::string(text) + "\"";
    if (c >= '1' && c <= '9') {
      pendingDigits += c;
      continue;
    }
    int base = SuitBase(c);
    if (base >= 0) {
      if (pendingDigits.empty()) {
        result.error = "suit letter " + Quoted(c) + " with no digits before it" + where;
        return result;
      }
      // One letter serves all the digits gathered so far: "123m" gives 21, 22, 23.
      for (char d : pendingDigits) result.tiles.push_back(base + (d - '0'));
      pendingDigits.clear();
      continue;
    }
    TileCode honor = HonorOf(c);
    // An honour may not interrupt open digits: "12E" is an error, since nothing says which suit 1
    // and 2 belong to.
    if (honor != kNoTile && pendingDigits.empty()) {
      result.tiles.push_back(honor);
      continue;
    }
    if (honor != kNoTile) {
      result.error = "digits \"" + pendingDigits + "\" have no suit letter before " + Quoted(c) + where;
      return result;
    }
    result.error = "bad character " + Quoted(c) + where +
                   " (expected digits 1-9 with m, p or s, or one of E S W N C F P)";
    return result;
  }
  if (!pendingDigits.empty()) {
    result.error = "digits \"" + pendingDigits + "\" at the end of \"" + std::string(text) +
                   "\" have no suit letter (m, p or s)";
    return result;
  }
  // Counts are filled only here, after the text has parsed, so an earlier error leaves them as
  // they began. A fifth copy clears them again, but result.tiles keeps its contents.
  for (TileCode k : result.tiles) {
    if (++result.counts[k] > kCopiesPerKind) {
      result.error = "more than four of " + FormatTile(k) + " in \"" + std::string(text) + "\"";
      result.counts = {};
      return result;
    }
  }
  result.ok = true;
  return result;
}

// `error` is written only on failure. Text with no tile in it parses as a hand but is refused here
// by the size check.
TileCode ParseTile(std::string_view text, std::string& error) {
  NotationResult parsed = ParseHand(text);
  if (!parsed.ok) {
    error = parsed.error;
    return kNoTile;
  }
  if (parsed.tiles.size() != 1) {
    error = "\"" + std::string(text) + "\" is not one tile";
    return kNoTile;
  }
  return parsed.tiles[0];
}

// Inverse of the parser: code 21 has rank 1 and 21 / 10 = 2 picks 'm', giving "1m". A code that is
// no tile gives "?".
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
    // The four codes follow one another, so 31 - 28 = 3 lands on 'E' and 34 - 28 = 6 on 'N'.
    case 31: case 32: case 33: case 34: return std::string(1, kHonorLetters[k - 28]);
    default: return "?";
  }
}

// The order is fixed, characters, dots, bamboo, then honours, so equal counts give equal text
// whatever order the tiles were typed in. Slot 0 is not a tile and is not read.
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
