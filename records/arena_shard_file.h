// The arena's shard files: a header line naming the run (players, rules,
// seed, match count), then one JSON line per finished match.
//
// A shard file comes from outside (another machine, a cluster's job, a
// hand that edited it), and the figures are only what its lines say. So
// every line is checked as the replay checks a hand before anything is
// added up: whole numbers within their range, never cut to fit; seats that
// exist; a hand settled as the rules settle one (a win on a discard moves
// points between the winner and the discarder only, a self-draw takes from
// every other seat, a draw moves nothing, and the deltas sum to zero); and
// each rotation's totals the sum of its hands. Merged files must belong to
// one run, and no match may appear under another match's index.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/arena_match.h"

namespace velmora::records {

// What every line of a run or shard shares: merged shards must agree on it.
struct ArenaHeader {
  std::string challenger;
  std::string field;
  int32_t ruleWord = 0;
  uint64_t seed = 0;
  int32_t matches = 0;
  friend bool operator==(const ArenaHeader&, const ArenaHeader&) = default;
};

// The most a paying seat gives in one hand: the flush's multiplier of 8,
// doubled for all pungs and again for the dealer (game/scoring.cpp).
inline constexpr int32_t kLargestArenaPayment = 32;

std::string HeaderLine(const ArenaHeader& header);
std::string MatchLine(const ArenaMatch& match);

struct ShardFile {
  ArenaHeader header;
  std::vector<ArenaMatch> matches;
  std::vector<int> lines;  // the line each match was read from
};

// Reads and checks one shard file. On a damaged file returns false with one
// line in `error`: the file, the line and what is wrong with it.
bool ReadShardFile(const std::string& path, ShardFile& file, std::string& error);

// Reads the shard files of one run. A match found in two files must be the
// same game in both (shards that overlap); a match with the games of
// another index is a copy and refused. `matches` comes out in index order.
bool MergeShardFiles(const std::vector<std::string>& paths, ArenaHeader& header, std::vector<ArenaMatch>& matches,
                     std::string& error);

}  // namespace velmora::records
