/*
 * Holds the spreads of one, two and three wild tiles over the four groups, and the completion test
 * that tries them in turn until one gives a complete hand.
 */
#include "completion.h"

namespace velmora {

const WildSpread WildSpreads1[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

const WildSpread WildSpreads2[10] = {{2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 2},
                                     {1, 1, 0, 0}, {1, 0, 1, 0}, {1, 0, 0, 1}, {0, 1, 1, 0},
                                     {0, 1, 0, 1}, {0, 0, 1, 1}};

const WildSpread WildSpreads3[20] = {
    {3, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 3}, {2, 1, 0, 0},
    {2, 0, 1, 0}, {2, 0, 0, 1}, {1, 2, 0, 0}, {0, 2, 1, 0}, {0, 2, 0, 1},
    {1, 0, 2, 0}, {0, 1, 2, 0}, {0, 0, 2, 1}, {1, 0, 0, 2}, {0, 1, 0, 2},
    {0, 0, 1, 2}, {0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 0, 1}, {1, 1, 1, 0}};

namespace detail {

bool IsCompleteWithWilds(const HandShapeTables& tables, const ShapeKeys& keys, int threshold) {
  const int wilds = keys.Wilds();
  if (wilds == 4) return true;
  // Keeps counts without a spread table away from the row choice below, which would treat them as
  // three.
  if (wilds < 1 || wilds > 4) return false;
  const uint8_t* suit = tables.SuitShapeTable();
  // Each key owns four consecutive bytes, indexed by how many wilds the group receives, hence the
  // factor 4.
  const uint8_t* entry[4] = {suit + 4 * keys.Suit(0), suit + 4 * keys.Suit(1),
                             suit + 4 * keys.Suit(2), tables.WildHonorShapeTable() + 4 * keys.Honor()};
  const WildSpread* rows = wilds == 1 ? WildSpreads1 : wilds == 2 ? WildSpreads2 : WildSpreads3;
  const int rowCount = wilds == 1 ? 4 : wilds == 2 ? 10 : 20;
  for (int i = 0; i < rowCount; ++i) {
    const WildSpread& row = rows[i];
    // Row {1, 1, 0, 1} reads byte 1 for dots, bamboo and honours but byte 0 for characters.
    uint8_t bytes[4] = {entry[0][row.dots], entry[1][row.bamboo], entry[2][row.characters],
                        entry[3][row.honors]};
    if (AnyPairSumAbove(bytes, threshold)) return true;
  }
  return false;
}

}  // namespace detail
}  // namespace velmora
