/*
 * Turns the command-line words into a StartArguments in one left-to-right pass, then checks the
 * view against the hand. That check waits for the loop to end, since HAND may follow --view or be
 * split over several words. The first fault ends the parse.
 */
#include "train/start_arguments.h"

#include "engine/hand_notation.h"
#include "engine/quoted_input.h"
#include "game/seat_view_text.h"
#include "train/position_text.h"

namespace velmora::train {

StartArguments ParseStartArguments(const std::vector<std::string>& words) {
  StartArguments result;
  // Starts again from the defaults, so a failed parse keeps no earlier switch: "--chow --x" comes
  // back with chowAllowed false.
  auto fail = [&](std::string error) {
    result = StartArguments{};
    result.ok = false;
    result.error = std::move(error);
    return result;
  };
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--chow") {
      result.chowAllowed = true;
    } else if (word == "--no-discard-win") {
      result.discardWinAllowed = false;
    } else if (word == "--wild") {
      if (i + 1 == words.size()) return fail("--wild needs C (red dragon) or P (white dragon)");
      // Advancing i consumes the value, which would otherwise be read as a word of HAND.
      const std::string& kind = words[++i];
      // The name of kNoTile is refused explicitly, whatever WildFromName makes of it.
      if (kind == WildName(kNoTile) || !WildFromName(kind, result.wild))
        return fail("--wild takes C (red dragon) or P (white dragon), not " + QuotedInput(kind));
    } else if (word == "--view") {
      if (i + 1 == words.size()) return fail("--view needs a seat view (sv1:...), as the game's review passes it");
      SeatView view;
      std::string error;
      if (!ParseSeatViewText(words[++i], view, error)) return fail("--view: " + error);
      result.view = view;
    } else if (word.rfind("--", 0) == 0) {
      return fail("unknown option " + QuotedInput(word) +
                  " (usage: train [--chow] [--no-discard-win] [--wild C|P] [--view VIEW] [HAND])");
    } else {
      if (!result.position.empty()) result.position += ' ';
      result.position += word;
    }
  }
  if (result.view) {
    // The view is of the position's own seat: its concealed tiles are in
    // the hand (which holds its melds and any claimed tile as well).
    if (result.position.empty()) return fail("--view needs the HAND it was taken with");
    const PositionText parsed = ParsePositionText(result.position);
    // ok stays true and the view is left unchecked; InitInstance passes it on only once the
    // position has loaded.
    if (!parsed.ok) return result;  // the window reports a bad HAND itself
    if (!OwnTilesWithin(*result.view, parsed.hand))
      return fail("--view: the view's own tiles are not all in HAND " + QuotedInput(result.position));
  }
  return result;
}

}  // namespace velmora::train
