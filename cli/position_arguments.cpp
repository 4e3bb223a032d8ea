/*
 * Turns the position and wild tile texts of the command line into engine values. Both readers
 * print their own error line and return false, so a caller only has to pass on an exit status.
 */
#include "cli/position_arguments.h"

#include "cli/command_line.h"
#include "engine/hand_notation.h"
#include "engine/quoted_input.h"

namespace velmora::cli {

// On failure `position` may be partly filled: the hand is stored before the dead tiles are parsed.
// Without dead tiles, those fields keep what the caller put there.
bool ReadTrainingPosition(const std::string& handText, const std::optional<std::string>& deadOption,
                          train::TrainingPosition& position) {
  // "HAND|DEAD", as train takes a position, or the dead tiles by --dead.
  std::string hand = handText;
  std::optional<std::string> dead = deadOption;
  // Only the first bar splits the text; a second one ends up in the dead tiles, where ParseHand
  // rejects it as a bad character.
  if (const size_t bar = handText.find('|'); bar != std::string::npos) {
    if (dead) {
      PrintError("the dead tiles are given twice: after | and by --dead");
      return false;
    }
    hand = handText.substr(0, bar);
    dead = handText.substr(bar + 1);
  }
  const NotationResult tiles = ParseHand(hand);
  if (!tiles.ok) {
    PrintError(tiles.error);
    return false;
  }
  position.hand = tiles.counts;
  position.handSize = static_cast<int>(tiles.tiles.size());
  if (dead) {
    const NotationResult deadTiles = ParseHand(*dead);
    if (!deadTiles.ok) {
      PrintError("--dead: " + deadTiles.error);
      return false;
    }
    position.deadTiles = deadTiles.counts;
    position.deadSize = static_cast<int>(deadTiles.tiles.size());
  }
  return true;
}

bool ReadWildOption(const std::optional<std::string>& text, WildTile& wild) {
  wild = kNoTile;
  if (!text) return true;
  // The name for no wild tile is refused too: leaving the option out says that.
  if (*text != WildName(kNoTile) && WildFromName(*text, wild)) return true;
  PrintError("--wild takes C (red dragon) or P (white dragon), not " + QuotedInput(*text));
  return false;
}

}  // namespace velmora::cli
