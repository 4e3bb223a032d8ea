// The arena's figures, from the raw results of its matches.
//
// Shards write each finished match as one JSON line (records/
// arena_shard_file.h), so a cluster's shards can be merged later: the
// report is computed from the matches alone, in match order, and is
// therefore byte for byte the same for one run and for any merge of its
// shards.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "records/arena_match.h"
#include "records/arena_shard_file.h"

namespace velmora::records {

// One policy's figures over the seat-hands it played.
struct PolicyFigures {
  int64_t hands = 0;
  int64_t wins = 0;
  int64_t discardWins = 0;
  int64_t selfDraws = 0;
  int64_t dealIns = 0;  // its discard won on by another seat
  int64_t draws = 0;    // exhaustive draws it sat through
  int64_t points = 0;
  int64_t matches = 0;  // seat-matches, for the placement
  int64_t placementThousandths = 0;
  double PointsPerHand() const { return hands ? static_cast<double>(points) / hands : 0; }
  double MeanPlacement() const { return matches ? placementThousandths / 1000.0 / matches : 0; }
};

// A mean over matches with its 95 % confidence interval (Student's t);
// `halfWidth` is absent with fewer than two matches.
struct MeanInterval {
  double mean = 0;
  std::optional<double> halfWidth;
};

struct ArenaFigures {
  int32_t matches = 0;
  PolicyFigures challenger;
  PolicyFigures field;
  // Per match: the challenger's mean over its 32 hands (or 4 placements)
  // less the field's over its 96 seat-hands (or 12 placements).
  MeanInterval pointsAdvantage;
  MeanInterval placementAdvantage;
};

// `matches` in any order; duplicates are the caller's to refuse.
ArenaFigures ComputeFigures(std::vector<ArenaMatch> matches);

// The 97.5 % quantile of Student's t with `df` degrees of freedom.
double StudentT975(int df);

void PrintReport(std::ostream& out, const ArenaHeader& header, const ArenaFigures& figures, bool json);

}  // namespace velmora::records
