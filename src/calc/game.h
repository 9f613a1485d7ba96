#pragma once
// What every figure and text function reads: the store with its tables, the session's unit
// index and the power the player signed in as.
#include "calc/jump_path.h"
#include "data/unit_index.h"

namespace corvane {

struct Game {
    Game(const GameStore& s, const UnitIndex& i) : store(s), index(i), t(s.tables()), currentPower(i.currentPower()) {}
    const GameStore& store;
    const UnitIndex& index;
    const GameTables& t;
    int currentPower;
};

// JumpPathLength over the systems `power` has charted (kept by the index between loads).
int JumpPathLength(const Game& g, int from, int to, int power, JumpPathTable& path);
int JumpPathLength(const Game& g, int from, int to, int power);

}  // namespace corvane
