#pragma once
// Shortest charted jump paths between star systems, as far as one power knows the map.
#include <array>
#include <bitset>

#include "data/game_store.h"

namespace corvane {

inline constexpr int kMaxJumps = 10;

// Entries 1 to n hold the systems entered by the first, second, ..., n-th jump; entry 0 is unused.
using JumpPathTable = std::array<int, kMaxJumps + 1>;

// Systems 1-400 a power may plan movement through: visited by one of its ships (first byte of
// the system's entry in its visited-systems file above 0) or where it is present now.
class ChartedSystems {
public:
    bool operator[](int system) const { return system >= 1 && system <= kMaxSystem && bits_[static_cast<size_t>(system)]; }
    void set(int system, bool on) {
        if (system >= 1 && system <= kMaxSystem) bits_[static_cast<size_t>(system)] = on;
    }
    int count() const { return static_cast<int>(bits_.count()); }
    bool operator==(const ChartedSystems&) const = default;

private:
    std::bitset<kMaxSystem + 1> bits_;
};

// Reads the power's visited-systems file once; powers without one (0, above 180) count presence only.
ChartedSystems ReadChartedSystems(const GameStore& store, int power);
// Whether one system is charted, recomputed from the file and the presence table.
bool IsCharted(const GameStore& store, int system, int power);

// Number of jumps (1-10) of a shortest path from `from` to `to` through charted systems, or 0
// when there is none of ten jumps or fewer (and when to = from). Only jump entries above 0 are
// followed, in the direction the system lists them; `from` need not be charted, `to` must be.
// On success, path[1..n] is the first shortest path in jump point order, compared from the first
// jump on; on 0 the path is all zeros.
int JumpPathLength(const GameTables& t, const ChartedSystems& charted, int from, int to, JumpPathTable& path);

}  // namespace corvane
