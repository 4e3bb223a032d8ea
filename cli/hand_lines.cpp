/*
 * Formats one finished hand as a text line or a JSON object, without a trailing newline. Both
 * forms tell the three endings apart by sign, testing winner before discarder, so a negative
 * winner is a draw whatever the discarder.
 */
#include "hand_lines.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace velmora::cli {

namespace {

const char* const kSeatNames[kSeatCount] = {"East", "South", "West", "North"};

std::string Score(int value) { return value == 0 ? std::string("0") : (value > 0 ? "+" : "") + std::to_string(value); }

}  // namespace

std::string HandLineText(int hand, int dealer, int winner, int discarder, const SeatScores& d) {
  char outcome[64];
  if (winner < 0)
    std::snprintf(outcome, sizeof outcome, "exhaustive draw");
  else if (discarder < 0)
    std::snprintf(outcome, sizeof outcome, "%s wins by self-draw", kSeatNames[winner]);
  else
    std::snprintf(outcome, sizeof outcome, "%s wins on %s's discard", kSeatNames[winner], kSeatNames[discarder]);
  // The columns and four signed scores of full int width come to about 120 characters, so the line
  // is not cut.
  char line[160];
  std::snprintf(line, sizeof line, "hand %d/8  dealer %-5s  %-30s  deltas %s %s %s %s", hand, kSeatNames[dealer], outcome,
                Score(d[0]).c_str(), Score(d[1]).c_str(), Score(d[2]).c_str(), Score(d[3]).c_str());
  return line;
}

std::string HandLineJson(int hand, int dealer, int winner, int discarder, const SeatScores& deltas) {
  // ordered_json keeps keys in the order they are added, so the order of these assignments is the
  // order in the output.
  nlohmann::ordered_json line;
  line["hand"] = hand;
  line["dealer"] = dealer;
  line["winner"] = winner;
  line["reason"] = winner < 0 ? "exhaustive-draw" : discarder < 0 ? "self-draw" : "discard";
  line["discarder"] = discarder;
  line["deltas"] = std::vector<int>(deltas.begin(), deltas.end());
  return line.dump();
}

}  // namespace velmora::cli
