// Builds the hand-shape tables from their rule.
//
// For a group G (the counts of one key) and j wild tiles that may stand for
// any kind of the group:
//   M(G, j) = most disjoint melds formed at once from G plus at most j wilds;
//   Q(G, j) = 0 when no pair can be formed, else 1 + the most melds beside
//             one pair.
// Byte j of an entry is min(M, 7) * 16 + Q. Leftover tiles cost nothing, and
// a wild may stand for a fifth copy of a kind.
#pragma once

#include <cstdint>
#include <string>

#include "hand_shape_tables.h"

namespace velmora {

// Fills the 7,953,125 bytes of the file layout (suit, wild-honour and honour
// tables back to back). Deterministic: the same bytes on every run.
void GenerateHandShapeTables(uint8_t* out);

// Generates the tables straight into memory, as if loaded from the file.
void GenerateHandShapeTables(HandShapeTables& tables);

// Generates and writes the file. Returns an empty string on success, or a
// one-line description of what failed; a failed write leaves no file behind.
std::string WriteHandShapeTableFile(const std::string& path);

}  // namespace velmora
