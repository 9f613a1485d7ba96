/*
 * Gives calc tests a GameStore in a temporary folder whose tables they write directly through
 * small helpers, plus a UnitIndex rebuilt on each game() call so a Game view sees the latest
 * writes. Every unit helper raises its count to cover the highest index written, so units can be
 * added in any order. The default current power is kMe.
 */
#pragma once
// A game in a temporary folder whose tables the tests fill directly, with the index built on demand.
#include <gtest/gtest.h>

#include <algorithm>

#include "calc/game.h"
#include "support/temp_dir.h"

namespace corvane::testing {

class CalcTest : public ::testing::Test {
protected:
    static constexpr int kMe = 7;

    // dir is declared before store, so the folder exists when the store is built. Every count
    // starts at 1, and system 0 is named "Unexplored".
    CalcTest() : store(dir.path()) {
        t().ShipCount = t().ArmyCount = t().WorldCount = t().SystemCount = t().PowerCount = 1;
        t().SystemName.set(0, "Unexplored");
    }
    GameTables& t() { return store.tables(); }

    // Rebuilds the index, as a load would, and gives the view the figures read.
    Game game(int currentPower = kMe) {
        index.Build(store, currentPower);
        return Game(store, index);
    }

    // An empty name becomes "Ship" plus the number. For example, Ship(12, kMe, 4) names it Ship12
    // and lifts ShipCount to at least 12.
    void Ship(int s, int owner, int type, int system = 0, int place = 0, const std::string& name = "") {
        t().ShipOwner.set(s, owner);
        t().ShipType.set(s, type);
        t().ShipSystem.set(s, system);
        t().ShipPlace.set(s, place);
        t().ShipName.set(s, name.empty() ? "Ship" + std::to_string(s) : name);
        t().ShipCount = std::max(t().ShipCount, s);
    }
    void Army(int a, int owner, int type, int world = 0, const std::string& name = "") {
        t().ArmyOwner.set(a, owner);
        t().ArmyType.set(a, type);
        t().ArmyWorld.set(a, world);
        t().ArmyName.set(a, name.empty() ? "Army" + std::to_string(a) : name);
        t().ArmyCount = std::max(t().ArmyCount, a);
    }
    void World(int w, int owner, int type = 0, int size = 0, const std::string& name = "") {
        t().WorldOwner.set(w, owner);
        t().WorldType.set(w, type);
        t().WorldSize.set(w, size);
        t().WorldName.set(w, name.empty() ? "World" + std::to_string(w) : name);
        t().WorldCount = std::max(t().WorldCount, w);
    }
    void Civilians(int w, int group, int power, int count) {
        t().CivilianPower.set(w, group, power);
        t().CivilianCount.set(w, group, count);
    }
    void Slot(int system, int slot, int world) { t().SystemWorlds.set(system, slot, world); }
    void Jump(int system, int point, int dest) { t().SystemJumps.set(system, point, dest); }
    // Sets the alliance both ways, (a, b) and (b, a).
    void Allied(int a, int b) {
        t().AllianceTable.set(a, b, 1);
        t().AllianceTable.set(b, a, 1);
    }

    TempDir dir;
    GameStore store;
    UnitIndex index;
};

}  // namespace corvane::testing
