/*
 * Converts between a line of text and a training position. Parsing trims the text, splits it at
 * the first bar, reads each part with ParseHand, and then checks the hand's size and the copies of
 * each kind over both parts. The first fault found ends the parse, and hand or dead may already be
 * filled by then, so ok has to be looked at first.
 */
#include "train/position_text.h"

namespace velmora::train {

namespace {

constexpr int kHandTiles = 14;

std::string_view Trimmed(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// The parser counts positions from the start of the part it read; the user
// sees the whole text.
PositionText NotationFailure(const NotationResult& parsed, std::string_view whole, std::string_view part,
                             bool inDead) {
  PositionText result;
  // A fifth copy within one part is the fault of a fifth copy counted over
  // both: too many of a kind.
  result.fault = parsed.fault == NotationFault::FifthCopy ? PositionFault::TooManyOfAKind : PositionFault::Notation;
  result.kind = parsed.kind;
  result.inDead = inDead;
  result.notation = parsed;
  // Both views must point into the same buffer, which holds because trimming and substr only
  // narrow a view. In "123p456s789m1122z|5x" the dead part starts at offset 18, so 18 is added to
  // its position.
  result.notation.at += static_cast<int>(part.data() - whole.data());
  result.error = (inDead ? "dead tiles: " : "") + parsed.error;
  return result;
}

}  // namespace

PositionText ParsePositionText(std::string_view text) {
  PositionText result;
  const std::string_view whole = text;
  text = Trimmed(text);
  const size_t bar = text.find('|');
  // Without a bar the count is npos and the hand is the whole text. A second bar stays in the dead
  // part for ParseHand to judge.
  const std::string_view handText = Trimmed(text.substr(0, bar));
  const std::string_view deadText = bar == std::string_view::npos ? std::string_view() : Trimmed(text.substr(bar + 1));
  if (handText.empty()) {
    result.fault = PositionFault::NoHand;
    result.error = "no hand";
    return result;
  }
  const NotationResult parsedHand = ParseHand(handText);
  if (!parsedHand.ok) return NotationFailure(parsedHand, whole, handText, false);
  if (parsedHand.tiles.size() != kHandTiles) {
    result.fault = PositionFault::HandSize;
    result.handTiles = static_cast<int>(parsedHand.tiles.size());
    result.error = "a hand has 14 tiles, not " + std::to_string(parsedHand.tiles.size());
    return result;
  }
  result.hand = parsedHand.counts;
  // A bar with nothing after it is no fault: the dead counts stay zero.
  if (!deadText.empty()) {
    const NotationResult parsedDead = ParseHand(deadText);
    if (!parsedDead.ok) return NotationFailure(parsedDead, whole, deadText, true);
    result.dead = parsedDead.counts;
    result.deadSize = static_cast<int>(parsedDead.tiles.size());
  }
  // ParseHand sees one part at a time, so three copies in the hand and two among the dead pass it
  // and are caught here as five.
  for (TileCode k = 1; k <= kKindCount; ++k) {
    if (result.hand[k] + result.dead[k] > kCopiesPerKind) {
      result.fault = PositionFault::TooManyOfAKind;
      result.kind = k;
      result.error = "more than four of " + FormatTile(k) + " in the hand and dead tiles";
      return result;
    }
  }
  result.ok = true;
  return result;
}

std::string FormatPositionText(const TrainingPosition& position) {
  std::string text = FormatHand(position.hand);
  if (position.deadSize > 0) text += "|" + FormatHand(position.deadTiles);
  return text;
}

}  // namespace velmora::train
