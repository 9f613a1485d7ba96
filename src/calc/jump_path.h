#pragma once
// Shortest charted jump paths between star systems, as far as one power knows the map.
#include <array>
#include <cstdint>

#include "data/charted_systems.h"

namespace corvane {

inline constexpr int kMaxJumps = 10;

// Entries 1 to n hold the systems entered by the first, second, ..., n-th jump; entry 0 is unused.
using JumpPathTable = std::array<int, kMaxJumps + 1>;

// Number of jumps (1-10) of a shortest path from `from` to `to` through charted systems, or 0
// when there is none of ten jumps or fewer (and when to = from). Only jump entries above 0 are
// followed, in the direction the system lists them; `from` need not be charted, `to` must be.
// On success, path[1..n] is the first shortest path in jump point order, compared from the first
// jump on; on 0 the path is all zeros.
int JumpPathLength(const GameTables& t, const ChartedSystems& charted, int from, int to, JumpPathTable& path);

// JumpPathLength from `from` to every system 1-400 at once, in one breadth-first pass: entry n
// is what JumpPathLength(t, charted, from, n) gives (0 for `from` itself and for no path).
using JumpCountTable = std::array<int8_t, kMaxSystem + 1>;
JumpCountTable JumpCountsFrom(const GameTables& t, const ChartedSystems& charted, int from);

}  // namespace corvane
