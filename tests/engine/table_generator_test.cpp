/*
 * Checks the generated hand-shape tables against literal entries, against an exhaustive search,
 * and through files that are written and loaded back or refused. The fixture's tests share one
 * buffer, filled once before the first of them; a test that needs other bytes changes a copy. The
 * buffer holds suit entries of four bytes, then wild-honour entries of four, then one byte per
 * plain honour key. A key is a group's tile counts read as base-5 digits, first kind highest. Byte
 * j answers for j wild tiles: its high four bits hold the most melds, its low four one more than
 * the melds that fit beside a pair, or 0 without a pair.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "engine/hand_shape_tables.h"
#include "engine/table_generator.h"
#include "tests/reference/brute_force.h"
#include "tests/temp_folder.h"

namespace velmora {
namespace {

// Tests may only read bytes_, since a write would reach the tests that run later in the same
// process.
class TableGenerator : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    bytes_ = std::make_unique<uint8_t[]>(kHandShapeFileBytes);
    GenerateHandShapeTables(bytes_.get());
  }
  static void TearDownTestSuite() { bytes_.reset(); }

  // Puts byte 0 on top, so a hex literal reads from no wild tiles on the left to three on the
  // right. The casts come before the shifts because a byte of 0x80 or more, promoted to int, would
  // not fit after a shift by 24.
  static uint32_t SuitEntry(int key) {
    const uint8_t* e = bytes_.get() + 4 * key;
    return uint32_t(e[0]) << 24 | uint32_t(e[1]) << 16 | uint32_t(e[2]) << 8 | e[3];
  }
  static uint32_t WildHonorEntry(int key) {
    const uint8_t* e = bytes_.get() + kSuitShapeBytes + 4 * key;
    return uint32_t(e[0]) << 24 | uint32_t(e[1]) << 16 | uint32_t(e[2]) << 8 | e[3];
  }
  static uint8_t HonorByte(int key) { return bytes_[kSuitShapeBytes + kWildHonorShapeBytes + key]; }

  static std::unique_ptr<uint8_t[]> bytes_;
};

std::unique_ptr<uint8_t[]> TableGenerator::bytes_;

TEST_F(TableGenerator, ReproducesTheDocumentedEntries) {
  struct Case {
    const char* group;
    int key;
    uint32_t entry;
  };
  // For 1-2-3 the key is 390625 + 78125 + 15625 = 484375. Its bytes 10 11 12 22 say: one meld and
  // no pair; with one wild a meld, or a pair alone; with two a meld and a pair together; with
  // three two melds.
  const Case suits[] = {
      {"empty suit", 0, 0x00000111},
      {"1-2-3", 484375, 0x10111222},
      {"pair of 1s", 781250, 0x01111112},
      {"2-3", 93750, 0x00111112},
      {"1 to 9, one each", 488281, 0x30333444},
      {"1112345678999", 1269533, 0x44455555},
      {"four 5s", 2500, 0x11122222},
  };
  for (const Case& c : suits) EXPECT_EQ(SuitEntry(c.key), c.entry) << c.group;
  // 425 is 3 * 125 + 2 * 25. The same key serves the six-kind table below, because the dragon left
  // out there is a higher digit than the winds.
  EXPECT_EQ(HonorByte(425), 0x12) << "three east and two south";
  EXPECT_EQ(WildHonorEntry(425), 0x12222223u) << "three east and two south, red dragon wild";
}

TEST_F(TableGenerator, NeverStoresANegativeMeldCount) {
  // A high half below 8 leaves the top bit clear, so the byte stays non-negative even when read as
  // signed.
  for (int i = 0; i < kHandShapeFileBytes; ++i) ASSERT_LT(bytes_[i] >> 4, 8) << "byte " << i;
  // Four of every rank: twelve melds, stored as seven.
  EXPECT_EQ(bytes_[4 * 1953124] >> 4, 7);
  // Empty group: two wilds make the pair, three a meld.
  EXPECT_EQ(bytes_[2] & 15, 1);
  EXPECT_EQ(bytes_[3] >> 4, 1);
}

TEST_F(TableGenerator, AgreesWithAnExhaustiveSearchOnRandomGroups) {
  std::mt19937 random(20261215);
  // A failed ASSERT leaves only this lambda, so the loops below go on to their next key.
  auto check = [&](const uint8_t* table, int stride, int kinds, bool chows, int maxWilds, int key) {
    int counts[9];
    // Peels digits off from the last kind: 425 over six kinds gives 0, 0, 3, 2, 0, 0.
    for (int i = kinds - 1, k = key; i >= 0; --i, k /= 5) counts[i] = k % 5;
    for (int j = 0; j <= maxWilds; ++j) {
      int melds = reference::MaxMelds(counts, kinds, chows, j, false);
      int pair = reference::MaxMelds(counts, kinds, chows, j, true);
      // The search answers below zero when no pair can be made. Adding 1 keeps that case, stored
      // as 0, apart from a pair with no meld beside it, stored as 1.
      uint8_t expected = static_cast<uint8_t>(std::min(melds, 7) * 16 + (pair < 0 ? 0 : pair + 1));
      ASSERT_EQ(table[stride * key + j], expected) << "key " << key << " wilds " << j;
    }
  };
  // Uniform keys, kept to at most 14 tiles so the search stays quick: a suit
  // of a hand in play rarely holds more.
  for (int i = 0; i < 2000; ++i) {
    // Starting at 15 tiles forces the first draw.
    int key = 0, tiles = 15;
    while (tiles > 14) {
      key = static_cast<int>(random() % kSuitShapeEntries);
      tiles = 0;
      for (int k = key; k > 0; k /= 5) tiles += k % 5;
    }
    check(bytes_.get(), 4, 9, true, 3, key);
  }
  // Steps of 7 and 11 share no factor with 5, so the lowest digit takes all its values; a step of
  // 5 would leave the last kind empty throughout.
  for (int key = 0; key < kWildHonorShapeEntries; key += 7)
    check(bytes_.get() + kSuitShapeBytes, 4, 6, false, 3, key);
  for (int key = 0; key < kHonorShapeEntries; key += 11)
    check(bytes_.get() + kSuitShapeBytes + kWildHonorShapeBytes, 1, 7, false, 0, key);
}

TEST_F(TableGenerator, FileIsIdenticalOnEveryRunAndLoadsBack) {
  const testing::TempFolder folder;
  const std::string path = folder.File("trainss.dat");
  // An empty string means success. The writer is given only the path, so the comparison below sets
  // its output against the suite's buffer.
  ASSERT_EQ(WriteHandShapeTableFile(path), "");
  HandShapeTables tables;
  LoadResult loaded = LoadHandShapeTablesFile(tables, path);
  ASSERT_TRUE(loaded.ok) << loaded.message;
  EXPECT_EQ(0, std::memcmp(tables.bytes.get(), bytes_.get(), kHandShapeFileBytes));
}

// The small per-class copy of the suit and honour tables must give byte 0
// of every entry, whether its rows fall into the few hundred classes of the
// real tables or a damaged file makes nearly every row a class of its own.
TEST_F(TableGenerator, DerivedGroupRowsGiveEveryEntrysFirstByte) {
  std::mt19937 random(7);
  for (bool damaged : {false, true}) {
    HandShapeTables tables;
    // Filled by hand rather than loaded, because the checksum would refuse the damaged copy.
    tables.bytes = HandShapeTables::Allocate();
    std::memcpy(tables.bytes.get(), bytes_.get(), kHandShapeFileBytes);
    if (damaged) {
      for (int key = 0; key < kSuitShapeEntries; key += 3) tables.bytes[4 * key] = static_cast<uint8_t>(random());
      for (int key = 0; key < kHonorShapeEntries; key += 3)
        tables.bytes[kSuitShapeBytes + kWildHonorShapeBytes + key] = static_cast<uint8_t>(random());
    }
    // Must follow the damage above, or the derived rows would describe the old bytes.
    tables.BuildDerived();
    // Makes sure that each pass really meets its case: few shared classes, or mostly separate
    // ones.
    EXPECT_EQ(damaged, tables.suitClasses > kSuitHighEntries / 2) << tables.suitClasses;
    // Counts mismatches so that a bad build reports one number instead of a line per entry.
    int wrong = 0;
    for (int high = 0; high < kSuitHighEntries; ++high)
      for (int low = 0; low < kSuitLowEntries; ++low)
        wrong += tables.PlainSuitByte(high, low) != tables.bytes[4 * (high * kSuitLowEntries + low)];
    // Honour rows share one row numbering with the suits, starting at their own base; the key
    // splits into row and column as a suit key does.
    for (int key = 0; key < kHonorShapeEntries; ++key)
      wrong += tables.GroupRowByte(kPlainHonorHighBase + key / kSuitLowEntries, key % kSuitLowEntries) !=
               tables.HonorShapeTable()[key];
    for (int key = 0; key < kWildHonorShapeEntries; ++key)
      wrong += tables.GroupRowByte(kWildHonorHighBase + key / kSuitLowEntries, key % kSuitLowEntries) !=
               tables.WildHonorShapeTable()[4 * key];
    EXPECT_EQ(wrong, 0) << (damaged ? "damaged" : "generated");
  }
}

// The checksum every load compares against is the one of the tables the
// generator makes; a file of the right length with other bytes (all zero,
// all 0xFF, random, one byte changed) is refused like a short one.
TEST_F(TableGenerator, LoadsRefuseAnyFileButTheGeneratedTables) {
  // Fails when the generator's output and the stored constant drift apart; they have to change
  // together.
  EXPECT_EQ(HandShapeChecksum(bytes_.get()), kHandShapeFileChecksum);

  const testing::TempFolder folder;
  const std::string path = folder.File("trainss.dat");
  std::mt19937 random(3);
  std::vector<uint8_t> random_bytes(kHandShapeFileBytes);
  for (uint8_t& byte : random_bytes) byte = static_cast<uint8_t>(random());
  std::vector<uint8_t> oneChanged(bytes_.get(), bytes_.get() + kHandShapeFileBytes);
  // XOR is certain to change the byte, where a fixed value might match it. Offset 17 is byte 1 of
  // wild-honour entry 4.
  oneChanged[kSuitShapeBytes + 17] ^= 0x10;
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"all zero", std::vector<uint8_t>(kHandShapeFileBytes, 0)},
      {"all 0xFF", std::vector<uint8_t>(kHandShapeFileBytes, 0xFF)},
      {"random", random_bytes},
      {"one byte changed", oneChanged},
  };
  for (const auto& c : cases) {
    // Opening with "wb" empties the file left by the previous case.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(c.bytes.data(), 1, c.bytes.size(), file);
    std::fclose(file);
    // A new object for each case, so that Loaded() below speaks of this load alone.
    HandShapeTables tables;
    const LoadResult loaded = LoadHandShapeTablesFile(tables, path);
    EXPECT_FALSE(loaded.ok) << c.name;
    EXPECT_EQ(loaded.problem, TableFileProblem::Damaged) << c.name;
    EXPECT_NE(loaded.message.find("trainss.dat in " + std::filesystem::path(path).parent_path().string()),
              std::string::npos)
        << loaded.message;
    EXPECT_NE(loaded.message.find("damaged"), std::string::npos) << loaded.message;
    EXPECT_FALSE(tables.Loaded()) << c.name;
  }
}

// Uses no fixture, as neither load needs generated tables.
TEST(HandShapeFile, RefusesMissingAndShortFiles) {
  const testing::TempFolder folder;
  // This subfolder is not created, so the load finds no folder at all.
  const std::string dir = (folder.path() / "missing").string();
  HandShapeTables tables;
  LoadResult missing = LoadHandShapeTables(tables, dir);
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.message.find("trainss.dat"), std::string::npos) << missing.message;
  EXPECT_NE(missing.message.find(dir), std::string::npos) << missing.message;

  const std::string shortPath = folder.File("trainss.dat");
  std::FILE* file = std::fopen(shortPath.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("too short", file);
  std::fclose(file);
  LoadResult tooShort = LoadHandShapeTablesFile(tables, shortPath);
  EXPECT_FALSE(tooShort.ok);
  EXPECT_NE(tooShort.message.find("too short"), std::string::npos) << tooShort.message;
  // The same object went through both failed loads, and neither may leave it looking loaded.
  EXPECT_FALSE(tables.Loaded());
}

}  // namespace
}  // namespace velmora
