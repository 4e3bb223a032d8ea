// A shard of a danger training run: the counts of the matches one machine
// played, in a small binary file that the fit adds up with the others.
//
// Layout (little-endian): "VMDANGS1", the feature layout id, the run (rule
// word, seed, matches, engine seats, samples), the shard's index and count,
// discards, throws and deal-ins, the number of cells and each cell (key, examples,
// completions) in key order, then XXH3-64 of every byte before it.
#pragma once

#include <string>

#include "players/danger_fit.h"
#include "players/danger_model.h"

namespace velmora {

struct DangerShard {
  DangerTrainingRun run;
  int32_t shard = 1;
  int32_t shards = 1;
  DangerCounts counts;
};

std::string DangerShardBytes(const DangerShard& shard);
bool ParseDangerShard(const std::string& bytes, const std::string& source, DangerShard& shard, std::string& error);
bool ReadDangerShardFile(const std::string& path, DangerShard& shard, std::string& error);
bool WriteDangerShardFile(const std::string& path, const DangerShard& shard, std::string& error);

// Adds up the shards of one run: every shard of it once, none of another.
// False with one line in `error` otherwise.
bool MergeDangerShards(const std::vector<DangerShard>& shards, const std::vector<std::string>& names,
                       DangerTrainingRun& run, DangerCounts& counts, std::string& error);

}  // namespace velmora
