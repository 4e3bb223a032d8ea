/*
 * Turns one line of text into a checked hand with optional dead tiles, and a position back into
 * such a line. Reading splits the text at the bar, rewrites honour digits as letters, lets
 * ParseHand judge each half and then applies the limits that concern the position as a whole. The
 * first fault ends the reading with its message.
 */
#include "train/position_text.h"

#include "cli/hand_notation.h"

namespace velmora::train {

namespace {

constexpr int kHandTiles = 14;

// 1z..7z in the digit notation's order: the winds, then white, green, red.
constexpr char kHonourLetters[] = {'E', 'S', 'W', 'N', 'P', 'F', 'C'};

std::string_view Trimmed(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

// The caller passes an empty error and tests it afterwards, since an empty result alone does not
// tell a fault from empty text.
std::string HonourDigitsToLetters(std::string_view text, std::string& error) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    size_t end = i;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    // Only a run of digits directly before z is rewritten: "12z3z" gives "ESW", while "123p"
    // passes unchanged.
    if (end > i && end < text.size() && text[end] == 'z') {
      for (size_t d = i; d < end; ++d) {
        const int digit = text[d] - '0';
        if (digit < 1 || digit > 7) {
          error = std::string("\"") + text[d] + "z\" is no honour (1z-7z: east, south, west, north, white, green, red)";
          return {};
        }
        out += kHonourLetters[digit - 1];
      }
      i = end + 1;
      continue;
    }
    if (end > i) {
      out.append(text.substr(i, end - i));
      i = end;
      continue;
    }
    out += text[i++];
  }
  return out;
}

PositionText ParsePositionText(std::string_view text) {
  PositionText result;
  text = Trimmed(text);
  const size_t bar = text.find('|');
  // With no bar, find gives npos and substr takes the whole text as the hand.
  const std::string_view handText = Trimmed(text.substr(0, bar));
  const std::string_view deadText = bar == std::string_view::npos ? std::string_view() : Trimmed(text.substr(bar + 1));
  if (handText.empty()) {
    result.error = "no hand";
    return result;
  }
  std::string error;
  const std::string hand = HonourDigitsToLetters(handText, error);
  if (!error.empty()) {
    result.error = error;
    return result;
  }
  const NotationResult parsedHand = ParseHand(hand);
  if (!parsedHand.ok) {
    result.error = parsedHand.error;
    return result;
  }
  if (parsedHand.tiles.size() != kHandTiles) {
    result.error = "a hand has 14 tiles, not " + std::to_string(parsedHand.tiles.size());
    return result;
  }
  if (parsedHand.counts[kWhiteDragon] > 0) {
    result.error = "the white dragon cannot be in the hand";
    return result;
  }
  // The hand is filled in before the dead tiles are checked, so a failed result can hold a hand:
  // callers must test ok first.
  result.hand = parsedHand.counts;
  if (!deadText.empty()) {
    const std::string dead = HonourDigitsToLetters(deadText, error);
    if (!error.empty()) {
      result.error = error;
      return result;
    }
    const NotationResult parsedDead = ParseHand(dead);
    if (!parsedDead.ok) {
      result.error = "dead tiles: " + parsedDead.error;
      return result;
    }
    if (parsedDead.tiles.size() > static_cast<size_t>(kMaxDeadTiles)) {
      result.error = "at most 8 dead tiles, not " + std::to_string(parsedDead.tiles.size());
      return result;
    }
    result.dead = parsedDead.counts;
    result.deadSize = static_cast<int>(parsedDead.tiles.size());
  }
  // The limit is on the sum: three in the hand and two dead make five and are refused, though each
  // half is fine alone.
  for (TileCode k = 1; k <= kKindCount; ++k) {
    if (result.hand[k] + result.dead[k] > kCopiesPerKind) {
      result.error = "more than four of " + FormatTile(k) + " in the hand and dead tiles";
      return result;
    }
  }
  result.ok = true;
  return result;
}

// Writes whatever the position holds; a hand of fewer than 14 tiles gives text that
// ParsePositionText refuses.
std::string FormatPositionText(const TrainingPosition& position) {
  std::string text = FormatHand(position.hand);
  if (position.deadSize > 0) text += "|" + FormatHand(position.deadTiles);
  return text;
}

}  // namespace velmora::train
