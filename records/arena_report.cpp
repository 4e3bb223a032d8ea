/*
 * Condenses arena matches into figures for the challenger and the field, and prints them as a
 * table or as one line of JSON. ComputeFigures has AddSeat credit each seat of each rotation to
 * its policy, takes the challenger's lead within each match, and passes those leads to OverMatches
 * for a mean and a 95 % interval. The match is the unit of the statistics because its rotations
 * share the same walls and so are not independent samples. PrintReport only formats figures
 * already computed.
 */
#include "records/arena_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include <nlohmann/json.hpp>

#include "game/hand_outcome.h"
#include "game/placement.h"

namespace velmora::records {

namespace {

using nlohmann::json;

// Adds one seat's part of one rotation to its policy's figures.
void AddSeat(PolicyFigures& figures, const ArenaRotation& rotation, int seat) {
  for (const ArenaHand& hand : rotation.hands) {
    // Counted once per seat, so one match of 8 hands and 4 rotations gives the challenger 32 hands
    // and the field 96.
    ++figures.hands;
    figures.points += hand.deltas[seat];
    // Draws must leave before the winner test: in a draw, winner holds the seat where play stopped
    // and would pass for a win.
    if (hand.reason == kExhaustiveDraw) {
      ++figures.draws;
      continue;
    }
    if (hand.winner == seat) {
      ++figures.wins;
      if (hand.reason == kSelfDraw)
        ++figures.selfDraws;
      else
        ++figures.discardWins;
    } else if (hand.reason == seat) {
      // For a win on a discard, reason is the discarder's seat, so this seat threw the winning
      // tile.
      ++figures.dealIns;
    }
  }
  ++figures.matches;
  figures.placementThousandths += PlacementValues(rotation.totals)[seat];
}

// Mean and half-width of the interval, using the sample deviation (n - 1). For 1 and 3 the mean is
// 2, the deviation 1.414 and the half-width 12.706 x 1.414 / 1.414 = 12.706.
MeanInterval OverMatches(const std::vector<double>& values) {
  MeanInterval result;
  const size_t n = values.size();
  if (n == 0) return result;
  double sum = 0;
  for (double v : values) sum += v;
  result.mean = sum / n;
  // One value says nothing about spread, so halfWidth stays unset and the printers check for that.
  if (n < 2) return result;
  double squares = 0;
  for (double v : values) squares += (v - result.mean) * (v - result.mean);
  const double deviation = std::sqrt(squares / (n - 1));
  result.halfWidth = StudentT975(static_cast<int>(n - 1)) * deviation / std::sqrt(static_cast<double>(n));
  return result;
}

std::string Fixed(double value, int decimals, bool sign) {
  char text[64];
  std::snprintf(text, sizeof text, sign ? "%+.*f" : "%.*f", decimals, value);
  // A mean that rounds to zero prints without a sign of its own.
  std::string s = text;
  // With a sign and three decimals, -0.0004 is first written "-0.000" and becomes "+0.000"; the
  // next line makes it "0.000" when no sign is wanted.
  if (s.find_first_not_of("+-0.") == std::string::npos) s = sign ? "+" + s.substr(1) : s;
  if (!sign && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s = s.substr(1);
  return s;
}

std::string Interval(const MeanInterval& value) {
  if (!value.halfWidth) return Fixed(value.mean, 3, true) + "  (no interval from fewer than two matches)";
  return Fixed(value.mean, 3, true) + "  [" + Fixed(value.mean - *value.halfWidth, 3, true) + ", " +
         Fixed(value.mean + *value.halfWidth, 3, true) + "]";
}

json PolicyJson(const std::string& name, const PolicyFigures& f) {
  return {{"policy", name},           {"hands", f.hands},         {"wins", f.wins},
          {"discard_wins", f.discardWins}, {"self_draws", f.selfDraws}, {"deal_ins", f.dealIns},
          {"exhaustive_draws", f.draws},  {"points", f.points},       {"points_per_hand", f.PointsPerHand()},
          {"matches", f.matches},     {"average_placement", f.MeanPlacement()}};
}

json IntervalJson(const MeanInterval& value) {
  json result = {{"mean", value.mean}};
  // Both keys are present either way, null without an interval, so a reader can rely on the same
  // shape.
  if (value.halfWidth) {
    result["ci95_low"] = value.mean - *value.halfWidth;
    result["ci95_high"] = value.mean + *value.halfWidth;
  } else {
    result["ci95_low"] = nullptr;
    result["ci95_high"] = nullptr;
  }
  return result;
}

void PrintPolicyRow(std::ostream& out, const char* role, const std::string& name, const PolicyFigures& f) {
  char line[256];
  // Names over 22 characters become 19 plus "..." to keep the columns aligned. The temporary
  // strings behind c_str() live until this call ends.
  std::snprintf(line, sizeof line, "%-10s %-22s %6lld %6lld %9lld %6lld %8lld %9lld %11s %10s\n", role,
                name.size() > 22 ? (name.substr(0, 19) + "...").c_str() : name.c_str(),
                static_cast<long long>(f.hands), static_cast<long long>(f.wins),
                static_cast<long long>(f.discardWins), static_cast<long long>(f.selfDraws),
                static_cast<long long>(f.dealIns), static_cast<long long>(f.draws),
                Fixed(f.PointsPerHand(), 3, true).c_str(), Fixed(f.MeanPlacement(), 3, false).c_str());
  out << line;
}

}  // namespace

// The 97.5 % point of Student's t for df degrees of freedom, which leaves 2.5 % in each tail of a
// two-sided 95 % interval.
double StudentT975(int df) {
  // Exact to three decimals for small samples, where it matters most.
  static constexpr double kTable[] = {0,     12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262, 2.228,
                                      2.201, 2.179,  2.160, 2.145, 2.131, 2.120, 2.110, 2.101, 2.093, 2.086, 2.080,
                                      2.074, 2.069,  2.064, 2.060, 2.056, 2.052, 2.048, 2.045, 2.042};
  if (df < 1) return 0;
  // The leading 0 in the table lets df serve directly as the index.
  if (df <= 30) return kTable[df];
  // Beyond 30, the normal quantile with the first two terms of its
  // Cornish-Fisher expansion (within 0.001 of the exact value).
  const double z = 1.959964, d = df;
  // For df = 40 this adds 1.95996 + 0.05931 + 0.00176 = 2.021.
  return z + (z * z * z + z) / (4 * d) + (5 * std::pow(z, 5) + 16 * z * z * z + 3 * z) / (96 * d * d);
}

// Takes the matches by value because it sorts them; the caller's order is untouched.
ArenaFigures ComputeFigures(std::vector<ArenaMatch> matches) {
  // Match order fixes the order of every floating-point sum.
  std::sort(matches.begin(), matches.end(),
            [](const ArenaMatch& a, const ArenaMatch& b) { return a.index < b.index; });
  ArenaFigures figures;
  figures.matches = static_cast<int32_t>(matches.size());
  std::vector<double> points, placements;
  for (const ArenaMatch& match : matches) {
    PolicyFigures challenger, field;
    for (int rotation = 0; rotation < kRotations; ++rotation)
      for (int seat = 0; seat < kSeatCount; ++seat)
        AddSeat(seat == rotation ? challenger : field, match.rotations[rotation], seat);
    // A positive value favours the challenger here, but in the placement line below a negative one
    // does, as a lower placement is better.
    points.push_back(challenger.PointsPerHand() - field.PointsPerHand());
    placements.push_back(challenger.MeanPlacement() - field.MeanPlacement());
    // The pairs hold pointers, so the additions reach figures itself. Sums are added up rather
    // than averages, leaving the per-hand and placement means to be derived from the totals.
    for (auto [total, part] : {std::pair{&figures.challenger, &challenger}, std::pair{&figures.field, &field}}) {
      total->hands += part->hands;
      total->wins += part->wins;
      total->discardWins += part->discardWins;
      total->selfDraws += part->selfDraws;
      total->dealIns += part->dealIns;
      total->draws += part->draws;
      total->points += part->points;
      total->matches += part->matches;
      total->placementThousandths += part->placementThousandths;
    }
  }
  figures.pointsAdvantage = OverMatches(points);
  figures.placementAdvantage = OverMatches(placements);
  return figures;
}

void PrintReport(std::ostream& out, const ArenaHeader& header, const ArenaFigures& figures, bool json) {
  if (json) {
    // The type is spelled out because the bool parameter hides the json alias in this function.
    nlohmann::json report = {
        {"challenger", PolicyJson(header.challenger, figures.challenger)},
        {"field", PolicyJson(header.field, figures.field)},
        {"matches", figures.matches},
        {"matches_planned", header.matches},
        {"seed", header.seed},
        {"rule_word", header.ruleWord},
        {"advantage",
         {{"points_per_hand", IntervalJson(figures.pointsAdvantage)},
          {"placement", IntervalJson(figures.placementAdvantage)}}}};
    out << report.dump() << "\n";
    return;
  }
  char line[256];
  // The casts match the arguments to %llu and %X whatever the width of the header's own types.
  std::snprintf(line, sizeof line,
                "arena: %d duplicate matches of %d planned (each 8 hands, played four times), seed %llu, "
                "rule word 0x%X\n",
                figures.matches, header.matches, static_cast<unsigned long long>(header.seed),
                static_cast<unsigned>(header.ruleWord));
  out << line;
  // Two heading lines in the columns of the rows below.
  std::snprintf(line, sizeof line, "%-10s %-22s %6s %6s %9s %6s %8s %9s %11s %10s\n", "", "", "", "", "wins on",
                "self-", "", "exhausted", "points", "average");
  out << line;
  std::snprintf(line, sizeof line, "%-10s %-22s %6s %6s %9s %6s %8s %9s %11s %10s\n", "role", "policy", "hands",
                "wins", "a discard", "draws", "deal-ins", "draws", "per hand", "placement");
  out << line;
  // The rows use the same column widths as the headings, so a width changed in one must change in
  // the other.
  PrintPolicyRow(out, "challenger", header.challenger, figures.challenger);
  PrintPolicyRow(out, "field", header.field, figures.field);
  out << "challenger less field, mean per match [95 % confidence interval]:\n";
  out << "  points per hand  " << Interval(figures.pointsAdvantage) << "\n";
  out << "  placement        " << Interval(figures.placementAdvantage) << "  (below 0: the challenger places better)\n";
}

}  // namespace velmora::records
