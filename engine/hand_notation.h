// The hand notation: how every program reads and writes tiles as text (the
// command line, the training tool's clipboard, the hand logs and reviews).
// A single tile's text is also its name in the mjai hand log.
//
// Digits followed by a suit letter: m characters, p dots, s bamboo
// ("123m456p"). Honours are capital letters: E S W N the winds, C the red
// dragon, F the green dragon, P the white dragon. Honours may also be
// written as digits with z, as many other mahjong tools write them: 1z..7z
// are E S W N, then P (white), F (green), C (red); both ways mix in one hand
// ("123m456p789s555m11z"). Spaces are ignored.
//
// The parser reads the text once, in time linear in its length, and its
// error lines quote at most a short excerpt of the input with every control
// byte escaped, so any input gives one short line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tiles.h"

namespace velmora {

// What was wrong with a text that is no hand, for a front end that words
// the refusal in its own language.
enum class NotationFault {
  None,
  BadCharacter,       // `character` is neither a digit, a suit letter nor an honour
  SuitWithoutDigits,  // a suit letter (or z) with no digits before it
  NoSuchHonour,       // 8z or 9z: `character` is the digit
  DigitsWithoutSuit,  // digits followed by an honour letter, or by nothing
  FifthCopy,          // a fifth tile of `kind`
};

struct NotationResult {
  bool ok = false;
  TileCounts counts{};           // MeldWord left 0
  std::vector<TileCode> tiles;   // in the order written
  std::string error;             // one line naming the bad character or kind and its position
  NotationFault fault = NotationFault::None;
  int at = 0;                    // 1-based position in the text the fault was found at
  char character = 0;            // the offending character, where there is one
  TileCode kind = kNoTile;       // FifthCopy: the kind
};

// Parses a hand; at most four of a kind.
NotationResult ParseHand(std::string_view text);

// Parses exactly one tile ("5m", "E"); 0 when it is not one tile.
TileCode ParseTile(std::string_view text, std::string& error);

// The kind `text` names exactly as FormatTile writes it ("5m", "E": no
// spaces, no 1z form), as the mjai log names tiles; kNoTile otherwise.
TileCode TileFromName(std::string_view text);

// Canonical notation of counts: suits in the order m, p, s, then honours
// E S W N C F P, e.g. "123m456p789s555mEE" prints as "123555m456p789sEE".
std::string FormatHand(const TileCounts& counts);

// Canonical notation of a list of tiles in any order (kNoTile left out).
std::string FormatTiles(const std::vector<TileCode>& tiles);

// Notation of a single kind ("5m", "E"); "?" for a code that is no kind.
std::string FormatTile(TileCode k);

// The name of a kind as the logs and the rules' refusals write it: its
// notation, empty for a code that is no kind (TileFromName reads it back).
std::string TileToName(TileCode k);

// The name of the wild kind as the rule lists, the logs and the command
// lines write it: the tile's name ("C", "P"), "none" for no wild tile (and
// for a kind that may not be wild). WildFromName reads it back, "none"
// included; false, leaving `wild` as it was, for any other text.
std::string WildName(WildTile wild);
bool WildFromName(std::string_view text, WildTile& wild);

}  // namespace velmora
