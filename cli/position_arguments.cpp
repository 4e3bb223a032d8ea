#include "cli/position_arguments.h"

#include "cli/command_line.h"
#include "engine/hand_notation.h"
#include "engine/quoted_input.h"

namespace velmora::cli {

bool ReadTrainingPosition(const std::string& hand, const std::optional<std::string>& dead,
                          train::TrainingPosition& position) {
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
  if (*text == "C" || *text == "P") {
    wild = *text == "C" ? kRedDragon : kWhiteDragon;
    return true;
  }
  PrintError("--wild takes C (red dragon) or P (white dragon), not " + QuotedInput(*text));
  return false;
}

}  // namespace velmora::cli
