#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>

#include "engine/hand_notation.h"
#include "engine/steps_to_ready.h"
#include "tests/reference/generated_tables.h"
#include "tests/reference/steps_reference.h"

namespace velmora {
namespace {

TileCounts Hand(const std::string& text, int meldsSetAside = 0) {
  NotationResult parsed = ParseHand(text);
  EXPECT_TRUE(parsed.ok) << text << ": " << parsed.error;
  parsed.counts[0] = meldsSetAside;
  return parsed.counts;
}

// First in the file, so that in a run of this suite the threads meet the
// tables' first use: each builds or waits, none reads half a table.
TEST(StepsToReady, ThreadsMayAskAtOnceFromTheFirstCall) {
  const TileCounts plain = Hand("1111p234s567s999m");
  const TileCounts wild = Hand("1111p234s567s99mP");
  std::vector<std::thread> threads;
  std::array<int, 8> answers{};
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      answers[t] = t % 2 ? StepsToReady(wild, kWhiteDragon) : StepsToReady(plain, kNoTile);
    });
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < 8; ++t) EXPECT_EQ(answers[t], t % 2 ? 0 : 1) << t;
}

// A program that asks a few hundred times gets each group's word worked out
// alone; one that asks more reads the tables built whole. Both must be the
// same word: every honour key, and suit keys spread over the whole range
// (all 5^9 agree too, but take seconds).
TEST(StepsToReady, WordsWorkedOutAloneAreTheTables) {
  for (int key = 0; key < 78125; ++key)
    ASSERT_EQ(PlainGroupWordAlone(true, key), PlainGroupWordFromTables(true, key)) << key;
  for (int key = 0; key < 1953125; key += 61)
    ASSERT_EQ(PlainGroupWordAlone(false, key), PlainGroupWordFromTables(false, key)) << key;
  for (int key : {1953124, 1953123, 390624, 97656})
    ASSERT_EQ(PlainGroupWordAlone(false, key), PlainGroupWordFromTables(false, key)) << key;
}

struct StepsCase {
  const char* hand;
  int melds;
  WildTile wild;
  int steps;
};

TEST(StepsToReady, KnownHands) {
  const StepsCase cases[] = {
      {"123p456p789s555mEE", 0, kNoTile, kCompleteHand},
      {"123p456p789s555mE", 0, kNoTile, 0},                 // waits on E
      {"123p456p789s55mEE", 0, kNoTile, 0},                 // two pairs
      {"1111p234s567s999m", 0, kNoTile, 1},                 // only a fifth 1p would win
      {"147p147s147mESWN", 0, kNoTile, 8},                  // nothing connects
      {"11p44p77p11s44s77sE", 0, kNoTile, 3},               // pairs are no winning shape here
      {"EE", 4, kNoTile, kCompleteHand},                    // four melds set aside and a pair
      {"E", 4, kNoTile, 0},
      {"123p45s", 3, kNoTile, 0},
      {"13p4s9m", 3, kNoTile, 1},
      {"1111p234s567s999mC", 0, kRedDragon, kCompleteHand},  // the wild as a fifth 1p
      {"1111p234s567s99mP", 0, kWhiteDragon, 0},
      {"123p456p789sCCCCE", 0, kRedDragon, kCompleteHand},  // four wild tiles win outright
      {"123p456p789sCCCC", 0, kRedDragon, 0},
      {"123p456p789s555mE", 0, kRedDragon, 0},              // no wild held: as without one
  };
  for (const StepsCase& c : cases)
    EXPECT_EQ(StepsToReady(Hand(c.hand, c.melds), c.wild), c.steps) << c.hand << " wild " << c.wild;
}

TEST(StepsToReady, UsefulTilesAndLiveCounts) {
  // A single wait on E: only E is useful, its live copies less those gone.
  std::array<int8_t, 35> unavailable{};
  const TileCounts waiting = Hand("123p456p789s555mE");
  unavailable[31] = 2;  // two easts gone: one live
  const std::vector<UsefulTile> useful = UsefulTiles(waiting, kNoTile, unavailable);
  ASSERT_EQ(useful.size(), 1u);
  EXPECT_EQ(useful[0].tile, 31);
  EXPECT_EQ(useful[0].live, 1);
  unavailable[31] = 4;
  EXPECT_EQ(UsefulTiles(waiting, kNoTile, unavailable)[0].live, 0);

  // Nobody waits for the wild kind or a fifth copy.
  const TileCounts fifth = Hand("1111p234s567s999m");
  for (const UsefulTile& u : UsefulTiles(fifth, kNoTile, {})) EXPECT_NE(u.tile, 1);
  for (const UsefulTile& u : UsefulTiles(Hand("123p456p789s55mC"), kRedDragon, {}))
    EXPECT_NE(u.tile, kRedDragon);
}

// Random hands of every kind the engine meets: far (dealt at random) and
// near (a complete hand with a few tiles replaced), with melds set aside and
// wild tiles held, checked against the plain search.
class RandomHands {
 public:
  explicit RandomHands(uint32_t seed) : random_(seed) {}

  TileCounts Dealt(int tiles, int melds) {
    TileCounts counts{};
    counts[0] = melds;
    for (int n = 0; n < tiles;) {
      const TileCode k = Kind();
      if (counts[k] < kCopiesPerKind) ++counts[k], ++n;
    }
    return counts;
  }

  // A complete hand of 14 - 3m tiles, then `replaced` tiles swapped for
  // random ones and `dropLast` tiles taken away (1 for a 13 - 3m hand).
  TileCounts Near(int melds, int replaced, int drop) {
    TileCounts counts{};
    for (;;) {
      counts.fill(0);
      counts[0] = melds;
      bool ok = true;
      for (int m = 0; m < 4 - melds && ok; ++m) {
        const TileCode k = Kind();
        if (IsSuited(k) && RankOf(k) <= 7 && random_() % 2) {
          for (int d = 0; d < 3; ++d) ok = ok && ++counts[k + d] <= 4;
        } else {
          ok = (counts[k] += 3) <= 4;
        }
      }
      const TileCode pair = Kind();
      ok = ok && (counts[pair] += 2) <= 4;
      if (ok) break;
    }
    for (int n = 0; n < replaced + drop; ++n) {
      TileCode out;
      do out = Kind(); while (counts[out] == 0);
      --counts[out];
      if (n >= drop) {
        TileCode in;
        do in = Kind(); while (counts[in] >= 4 || in == out);
        ++counts[in];
      }
    }
    return counts;
  }

  TileCode Kind() { return static_cast<TileCode>(1 + random_() % 34); }
  int Below(int n) { return static_cast<int>(random_() % n); }

 private:
  std::mt19937 random_;
};

void ExpectAgreesWithSearch(const TileCounts& hand, WildTile wild) {
  const HandShapeTables& tables = reference::GeneratedTables();
  const int expected = reference::TilesToCompleteBySearch(hand, wild, tables) - 1;
  ASSERT_EQ(StepsToReady(hand, wild), expected)
      << FormatHand(hand) << " melds " << (hand[0] & 7) << " wild " << wild;
  const int tiles = TileTotal(hand);
  const int melds = hand[0] & kMeldCountMask;
  if (tiles == 13 - 3 * melds) {
    EXPECT_EQ(expected == 0, reference::IsReadyBySearch(hand, wild, tables)) << FormatHand(hand);
    // Useful tiles: exactly the draws after which the search needs one fewer.
    std::vector<TileCode> fromSearch;
    TileCounts drawn = hand;
    for (TileCode k = 1; k <= kKindCount; ++k) {
      if (k == wild || hand[k] >= 4) continue;
      ++drawn[k];
      if (reference::TilesToCompleteBySearch(drawn, wild, tables, expected) <= expected)
        fromSearch.push_back(k);
      --drawn[k];
    }
    std::vector<TileCode> fromEngine;
    for (const UsefulTile& u : UsefulTiles(hand, wild, {})) fromEngine.push_back(u.tile);
    EXPECT_EQ(fromEngine, fromSearch) << FormatHand(hand);
  }
}

TEST(StepsToReady, AgreesWithSearchOnNearHands) {
  RandomHands random(22);
  for (int n = 0; n < 3000; ++n) {
    const int melds = random.Below(5);
    const WildTile wild = n % 3 == 0 ? kNoTile : (n % 3 == 1 ? kRedDragon : kWhiteDragon);
    TileCounts hand = random.Near(melds, random.Below(4), random.Below(2));
    ExpectAgreesWithSearch(hand, wild);
    if (HasFailure()) return;
  }
}

TEST(StepsToReady, AgreesWithSearchOnDealtHands) {
  RandomHands random(2022);
  for (int n = 0; n < 600; ++n) {
    const int melds = 1 + random.Below(4);  // far hands of 13 tiles take the search too long
    const WildTile wild = n % 3 == 0 ? kNoTile : (n % 3 == 1 ? kRedDragon : kWhiteDragon);
    const int tiles = 14 - 3 * melds - random.Below(2);
    ExpectAgreesWithSearch(random.Dealt(tiles, melds), wild);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace velmora
