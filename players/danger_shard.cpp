/*
 * Packs the counts of one training shard into bytes, reads them back with checks, and adds the
 * shards of a run together. DangerShardBytes and ParseDangerShard must keep the fields in the same
 * order and widths, since nothing in the bytes names them. The parser settles the minimum length
 * and the checksum before it reads the header fields, and merging relies on its range check of the
 * shard numbers.
 */
#include "players/danger_shard.h"

#include <xxhash.h>

#include <cstdio>
#include <cstring>

#include "players/whole_file.h"

namespace velmora {

namespace {

constexpr char kShardMagic[8] = {'V', 'M', 'D', 'A', 'N', 'G', 'S', '1'};
// Magic, layout id, rule word, seed, five 4-byte run and shard numbers and four 8-byte counts make
// 80 bytes; a new header field must be added here too.
constexpr size_t kHeaderBytes = 8 + 8 + 4 + 8 + 4 * 5 + 8 * 4;
constexpr size_t kCellBytes = 24;

// Shifting rather than copying memory makes the bytes independent of the host's byte order: 0x0102
// in 4 bytes is 02 01 00 00.
void Put(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

uint64_t Get(const std::string& in, size_t& at, int bytes) {
  uint64_t value = 0;
  // The cast to uint8_t stops a char of 0x80 or more from being sign-extended over the higher
  // bytes. No bounds are checked here; the caller checks the length first.
  for (int i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(static_cast<uint8_t>(in[at + i])) << (8 * i);
  at += bytes;
  return value;
}

}  // namespace

std::string DangerShardBytes(const DangerShard& shard) {
  const std::vector<DangerCell> cells = shard.counts.SortedCells();
  std::string out(kShardMagic, sizeof kShardMagic);
  Put(out, DangerLayoutId(), 8);
  Put(out, shard.run.ruleWord, 4);
  Put(out, shard.run.seed, 8);
  Put(out, static_cast<uint32_t>(shard.run.matches), 4);
  Put(out, static_cast<uint32_t>(shard.run.engineSeats), 4);
  Put(out, static_cast<uint32_t>(shard.run.samples), 4);
  Put(out, static_cast<uint32_t>(shard.shard), 4);
  Put(out, static_cast<uint32_t>(shard.shards), 4);
  Put(out, shard.counts.discards, 8);
  Put(out, shard.counts.throws, 8);
  Put(out, shard.counts.dealIns, 8);
  Put(out, cells.size(), 8);
  for (const DangerCell& cell : cells) {
    Put(out, cell.key, 8);
    Put(out, cell.examples, 8);
    Put(out, cell.completions, 8);
  }
  // The hash is taken before Put appends to out, so it covers everything but itself.
  Put(out, XXH3_64bits(out.data(), out.size()), 8);
  return out;
}

bool ParseDangerShard(const std::string& bytes, const std::string& source, DangerShard& shard, std::string& error) {
  auto fail = [&](const std::string& why) {
    error = source + ": " + why;
    return false;
  };
  if (bytes.size() < sizeof kShardMagic || std::memcmp(bytes.data(), kShardMagic, sizeof kShardMagic) != 0)
    return fail("not a danger training shard");
  // The extra 8 are the checksum, so a shard with no cells has 88 bytes; past this test the header
  // reads stay in range.
  if (bytes.size() < kHeaderBytes + 8) return fail("is damaged: shorter than a shard's header");
  size_t at = bytes.size() - 8;
  const uint64_t sum = Get(bytes, at, 8);
  if (sum != XXH3_64bits(bytes.data(), bytes.size() - 8)) return fail("is damaged: its checksum does not match");
  at = sizeof kShardMagic;
  if (Get(bytes, at, 8) != DangerLayoutId()) return fail("was made for other danger features");
  DangerShard read;
  read.run.ruleWord = static_cast<uint32_t>(Get(bytes, at, 4));
  read.run.seed = Get(bytes, at, 8);
  read.run.matches = static_cast<int32_t>(Get(bytes, at, 4));
  read.run.engineSeats = static_cast<int32_t>(Get(bytes, at, 4));
  read.run.samples = static_cast<int32_t>(Get(bytes, at, 4));
  read.shard = static_cast<int32_t>(Get(bytes, at, 4));
  read.shards = static_cast<int32_t>(Get(bytes, at, 4));
  read.counts.discards = Get(bytes, at, 8);
  read.counts.throws = Get(bytes, at, 8);
  read.counts.dealIns = Get(bytes, at, 8);
  const uint64_t cells = Get(bytes, at, 8);
  // MergeDangerShards uses the shard number as an index, so it has to lie within 1 to shards.
  if (read.shards < 1 || read.shard < 1 || read.shard > read.shards || read.run.matches < 1)
    return fail("is damaged: shard " + std::to_string(read.shard) + " of " + std::to_string(read.shards));
  // Dividing the length avoids the overflow that multiplying a huge cell count could cause: 136
  // bytes leave 48 for cells, so the count must be 2.
  if (cells != (bytes.size() - kHeaderBytes - 8) / kCellBytes || (bytes.size() - kHeaderBytes - 8) % kCellBytes)
    return fail("is damaged: its length does not match its cell count");
  for (uint64_t i = 0; i < cells; ++i) {
    DangerCell cell;
    cell.key = Get(bytes, at, 8);
    cell.examples = Get(bytes, at, 8);
    cell.completions = Get(bytes, at, 8);
    // emplace reports false for a key already present, so a repeated cell is refused rather than
    // merged.
    if (cell.completions > cell.examples || !read.counts.cells.emplace(cell.key, cell).second)
      return fail("is damaged: cell " + std::to_string(i + 1) + " is not a count");
  }
  shard = std::move(read);
  return true;
}

bool ReadDangerShardFile(const std::string& path, DangerShard& shard, std::string& error) {
  std::string bytes;
  return ReadWholeFile(path, "shard", bytes, error) && ParseDangerShard(bytes, path, shard, error);
}

bool WriteDangerShardFile(const std::string& path, const DangerShard& shard, std::string& error) {
  return ReplaceWholeFile(path, DangerShardBytes(shard), error);
}

bool MergeDangerShards(const std::vector<DangerShard>& shards, const std::vector<std::string>& names,
                       DangerTrainingRun& run, DangerCounts& counts, std::string& error) {
  if (shards.empty()) {
    error = "no shard given";
    return false;
  }
  const int32_t total = shards[0].shards;
  std::vector<bool> seen(total + 1, false);
  for (size_t i = 0; i < shards.size(); ++i) {
    if (!(shards[i].run == shards[0].run) || shards[i].shards != total) {
      error = names[i] + " belongs to another run (rules, seed, matches, seats or shard count differ from " +
              names[0] + ")";
      return false;
    }
    if (seen[shards[i].shard]) {
      error = names[i] + ": shard " + std::to_string(shards[i].shard) + " is given twice";
      return false;
    }
    seen[shards[i].shard] = true;
  }
  std::string missing;
  for (int32_t s = 1; s <= total; ++s)
    if (!seen[s]) missing += (missing.empty() ? "" : ", ") + std::to_string(s);
  if (!missing.empty()) {
    error = "shards missing of " + std::to_string(total) + ": " + missing + " (the fit needs every one)";
    return false;
  }
  run = shards[0].run;
  // The outputs are touched only after the checks, and counts is emptied first so that nothing it
  // held is added in.
  counts = {};
  for (const DangerShard& shard : shards) counts.Merge(shard.counts);
  return true;
}

}  // namespace velmora
