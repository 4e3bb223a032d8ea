#include "train/start_arguments.h"

#include "engine/quoted_input.h"

namespace velmora::train {

StartArguments ParseStartArguments(const std::vector<std::string>& words) {
  StartArguments result;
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
      const std::string& kind = words[++i];
      if (kind == "C")
        result.wild = kRedDragon;
      else if (kind == "P")
        result.wild = kWhiteDragon;
      else
        return fail("--wild takes C (red dragon) or P (white dragon), not " + QuotedInput(kind));
    } else if (word.rfind("--", 0) == 0) {
      return fail("unknown option " + QuotedInput(word) +
                  " (usage: train [--chow] [--no-discard-win] [--wild C|P] [HAND])");
    } else {
      if (!result.position.empty()) result.position += ' ';
      result.position += word;
    }
  }
  return result;
}

}  // namespace velmora::train
