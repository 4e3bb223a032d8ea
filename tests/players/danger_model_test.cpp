// The danger model's file and the shards of a training run: what is written
// reads back the same, and anything damaged, foreign or incomplete is
// refused with a line that says why.
#include "players/danger_model.h"

#include <gtest/gtest.h>
#include <xxhash.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "engine/random.h"
#include "players/danger_shard.h"

namespace velmora {
namespace {

// A model with made-up totals and exactly DangerWeightCount() weights, so tests here don't depend
// on the built-in one.
DangerModel SmallModel() {
  DangerModel model;
  model.run = {0x1C0, 42, 100, 1, 200};
  model.discards = 2800, model.throws = 30000, model.dealIns = 900, model.examples = 90000, model.completions = 950;
  // The weights mix signs, zeros and scales down to a sixteenth. Dividing by three gives values
  // such as -1/3 (i = 1) that no short decimal holds, so a writer that rounds would fail the exact
  // comparison.
  for (int i = 0; i < DangerWeightCount(); ++i) model.weights.push_back(std::ldexp(i % 7 - 3.0, -(i % 5)) / 3);
  return model;
}

// Hashes every byte of the body and appends the sum as 16 hex digits, padded with zeros. An edited
// body sealed this way gets past the checksum test, so the parser has to refuse it for its
// content.
std::string WithChecksum(const std::string& body) {
  char sum[20];
  std::snprintf(sum, sizeof sum, "%016" PRIx64, XXH3_64bits(body.data(), body.size()));
  return body + "checksum " + sum + "\n";
}

// Searches from the end and keeps the newline before the checksum line, so WithChecksum can be put
// straight on the result.
std::string Body(const std::string& text) { return text.substr(0, text.rfind("checksum ")); }

TEST(DangerModelFile, RoundTripsExactly) {
  const DangerModel model = SmallModel();
  const std::string text = DangerModelText(model);
  DangerModel read;
  std::string error;
  ASSERT_TRUE(ParseDangerModel(text, "model", read, error)) << error;
  EXPECT_EQ(read.weights, model.weights);
  EXPECT_EQ(read.run, model.run);
  EXPECT_EQ(read.discards, model.discards);
  EXPECT_EQ(read.completions, model.completions);
  // Writing the parsed model again also covers the totals not compared above, such as throws and
  // dealIns.
  EXPECT_EQ(DangerModelText(read), text);
}

TEST(DangerModelFile, RefusesDamagedForeignAndOtherVersions) {
  const std::string text = DangerModelText(SmallModel());
  std::string flipped = text;
  // The old checksum stays in place here, so the mismatch is what must be reported. The edits
  // below drop it and are sealed again in the table.
  flipped[text.find("weights") + 12] ^= 1;
  std::string otherVersion = Body(text);
  otherVersion.replace(otherVersion.find(" 1\n"), 3, " 2\n");
  std::string otherLayout = Body(text);
  otherLayout.replace(otherLayout.find("layout ") + 7, 4, "0000");
  std::string fewer = Body(text);
  // Only the stated count changes; the weight lines themselves all stay.
  fewer.replace(fewer.find("weights ") + 8, 3, "270");
  std::string notNumber = Body(text);
  // Starting at size - 2 skips the final newline, so the search stops at the one before the last
  // weight and "zz" overwrites that weight's first two characters.
  notNumber.replace(notNumber.rfind('\n', notNumber.size() - 2) + 1, 2, "zz");
  const struct {
    const char* name;
    std::string text;
    const char* says;
  } cases[] = {
      {"a changed byte", flipped, "is damaged: checksum"},
      {"cut short", text.substr(0, text.size() / 2), "no checksum line"},
      {"another file", "[rules]\nwild=0\n", "not a danger model file"},
      {"empty", "", "not a danger model file"},
      {"a newer version", WithChecksum(otherVersion), "is version 2; this program reads version 1"},
      {"other features", WithChecksum(otherLayout), "fitted for other danger features"},
      {"too few weights", WithChecksum(fewer), "holds 270 weights"},
      {"a weight that is no number", WithChecksum(notNumber), "is not a number"},
      {"text after the weights", WithChecksum(Body(text) + "0x1p+0\n"), "text after the weights"},
  };
  for (const auto& c : cases) {
    DangerModel read;
    std::string error;
    EXPECT_FALSE(ParseDangerModel(c.text, "m.dat", read, error)) << c.name;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    // An rfind at position 0 matches only a prefix: each message must open with the name passed to
    // the parser.
    EXPECT_EQ(error.rfind("m.dat: ", 0), 0u) << error;
  }
}

// Any text with a valid checksum is read or refused, never crashes.
TEST(DangerModelFile, MutatedTextsAreReadOrRefusedCleanly) {
  // The edits are made without the checksum line, which is computed afresh each round; otherwise
  // nearly every round would stop at the checksum.
  const std::string body = Body(DangerModelText(SmallModel()));
  Random random(9);
  int refused = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string mutated = body;
    for (int edits = 1 + random.Below(4); edits > 0; --edits) {
      const size_t at = random.Below(static_cast<uint32_t>(mutated.size()));
      switch (random.Below(3)) {
        case 0: mutated[at] = static_cast<char>(random.Below(256)); break;
        case 1: mutated.erase(at, 1 + random.Below(8)); break;
        default: mutated.insert(at, 1, " \n-x9p."[random.Below(7)]); break;
      }
    }
    DangerModel read;
    std::string error;
    if (!ParseDangerModel(WithChecksum(mutated), "m", read, error)) {
      ++refused;
      EXPECT_FALSE(error.empty());
    } else {
      EXPECT_EQ(read.weights.size(), static_cast<size_t>(DangerWeightCount()));
    }
  }
  // Some edits leave a readable model, for instance one digit changed for another, so not every
  // round has to be refused. The floor catches a parser that accepts nearly anything.
  EXPECT_GT(refused, 1000);
}

TEST(DangerModelFile, TheBuiltInModelIsReadAndGivesProbabilities) {
  const DangerModel& model = DefaultDangerModel();
  ASSERT_EQ(model.weights.size(), static_cast<size_t>(DangerWeightCount()));
  // Far above SmallModel's 30000, so a small fixture built in by mistake would fail here.
  EXPECT_GT(model.throws, 1000000u);
  DangerFeatures f{};
  const double p = model.OpponentProbability(f);
  EXPECT_GT(p, 0);
  EXPECT_LT(p, 1);
}

// Shards are numbered from 1 to count. The totals grow with the index, so a merge that drops or
// repeats a shard gives a different sum.
DangerShard SmallShard(int index, int count) {
  DangerShard shard;
  shard.run = {0x1C0, 5, 40, 1, 200};
  shard.shard = index, shard.shards = count;
  shard.counts.discards = 10 * index, shard.counts.throws = 100 * index, shard.counts.dealIns = 3 * index;
  // Multiplying by the index gives shards 1 to 3 different keys: 7, 14 and 21 for the first. Each
  // key gets index + 2 examples, only the first of them added with true, so shard 2 holds 3 * 4 =
  // 12 examples.
  for (uint64_t key : {7u, 900u, 123456u}) {
    for (int i = 0; i < index + 2; ++i) shard.counts.Add(key * index, i == 0);
  }
  return shard;
}

TEST(DangerShardFile, RoundTripsAndRefusesDamage) {
  const DangerShard shard = SmallShard(2, 3);
  const std::string bytes = DangerShardBytes(shard);
  DangerShard read;
  std::string error;
  ASSERT_TRUE(ParseDangerShard(bytes, "s", read, error)) << error;
  EXPECT_EQ(read.run, shard.run);
  // Cells are compared in sorted order, so the order in which they were added doesn't matter.
  EXPECT_EQ(read.counts.SortedCells(), shard.counts.SortedCells());
  EXPECT_EQ(DangerShardBytes(read), bytes);

  std::string flipped = bytes;
  // One bit changes while the stored checksum stays, so the two no longer agree.
  flipped[70] ^= 4;
  const struct {
    const char* name;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"a changed byte", flipped, "checksum does not match"},
      {"cut short", bytes.substr(0, 40), "shorter than a shard's header"},
      {"a model file", DangerModelText(SmallModel()), "not a danger training shard"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(ParseDangerShard(c.bytes, "s.shard", read, error)) << c.name;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
  }
}

// With the checksum made right again, a mutated shard reaches the reader
// proper: it reads or refuses, never crashes.
TEST(DangerShardFile, MutatedShardsAreReadOrRefusedCleanly) {
  const std::string bytes = DangerShardBytes(SmallShard(1, 1));
  Random random(4);
  for (int round = 0; round < 3000; ++round) {
    // The last eight bytes are the checksum; they come off before the edits and are computed again
    // after them.
    std::string mutated = bytes.substr(0, bytes.size() - 8);
    for (int edits = 1 + random.Below(3); edits > 0; --edits) {
      // Edits start past the first eight bytes, so the opening of the file stays as written and
      // more rounds get deeper into the reader.
      const size_t at = 8 + random.Below(static_cast<uint32_t>(mutated.size() - 8));
      if (random.Below(4) == 0)
        mutated.erase(at, 1 + random.Below(24));
      else
        mutated[at] = static_cast<char>(random.Below(256));
    }
    const uint64_t sum = XXH3_64bits(mutated.data(), mutated.size());
    // The sum goes on lowest byte first, whatever the byte order of the machine running the test.
    for (int i = 0; i < 8; ++i) mutated.push_back(static_cast<char>(sum >> (8 * i)));
    DangerShard read;
    std::string error;
    if (!ParseDangerShard(mutated, "s", read, error)) {
      EXPECT_FALSE(error.empty());
    }
  }
}

TEST(DangerShardFile, MergesEveryShardOfOneRunOnly) {
  const std::vector<std::string> names = {"a", "b", "c"};
  DangerTrainingRun run;
  DangerCounts counts;
  std::string error;
  ASSERT_TRUE(MergeDangerShards({SmallShard(1, 3), SmallShard(2, 3), SmallShard(3, 3)}, names, run, counts, error));
  EXPECT_EQ(counts.throws, 600u);
  // Shards 1, 2 and 3 add 3, 4 and 5 examples to each of their three keys, 36 in all; the throws
  // are 100 + 200 + 300.
  EXPECT_EQ(counts.Examples(), 3u * (3 + 4 + 5));

  // Same index and split as the real third shard: only the seed tells it apart, so the run itself
  // must be compared.
  DangerShard foreign = SmallShard(3, 3);
  foreign.run.seed = 6;
  const struct {
    const char* name;
    std::vector<DangerShard> shards;
    const char* says;
  } cases[] = {
      {"a shard missing", {SmallShard(1, 3), SmallShard(3, 3)}, "shards missing of 3: 2"},
      {"a shard twice", {SmallShard(1, 3), SmallShard(1, 3), SmallShard(2, 3)}, "shard 1 is given twice"},
      {"another run", {SmallShard(1, 3), SmallShard(2, 3), foreign}, "c belongs to another run"},
      {"another split", {SmallShard(1, 3), SmallShard(2, 2)}, "b belongs to another run"},
  };
  // Names go with shards by position, so the message can point to the file at fault: "c" is the
  // third shard given. In the last case the run matches and only the shard count, 2 against 3,
  // differs.
  for (const auto& c : cases) {
    EXPECT_FALSE(MergeDangerShards(c.shards, names, run, counts, error)) << c.name;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
  }
}

}  // namespace
}  // namespace velmora
