#pragma once
// The systems one power has charted: where its ships have been or where it is present now.
#include <bitset>

#include "data/game_store.h"

namespace corvane {

// Systems 1-400 a power may plan movement through: visited by one of its ships (first byte of
// the system's entry in its visited-systems file above 0) or where it is present now.
class ChartedSystems {
public:
    bool operator[](int system) const {
        return system >= 1 && system <= kMaxSystem && bits_[static_cast<size_t>(system)];
    }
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

}  // namespace corvane
