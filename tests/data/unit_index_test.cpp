/*
 * Checks UnitIndex against plain linear sweeps over GameTables, which act as the reference answer.
 * The check runs on random tables that include out-of-range values, once after game() and again
 * after 300 single-field changes, each reported through FieldChanged. Further tests cover units
 * beyond the counts, query arguments outside every range, and the charted-systems sets with their
 * refresh.
 */
#include "calc/game.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "calc/calc_fixture.h"
#include "data/file_io.h"

namespace corvane {
namespace {

using testing::CalcTest;

// The sweeps the index replaces, written as plainly as the rules state them.
struct Sweeps {
    // Holds a reference rather than a copy, so each sweep reads the tables as they are when it
    // runs.
    const GameTables& t;
    // Systems are scanned in rising order and slots 1 to 6 within each, so the lowest system and
    // then the lowest slot wins; an absent world yields a default-built SystemSlot.
    SystemSlot FirstPlace(int w) const {
        for (int n = 1; n <= kMaxSystem; ++n)
            for (int k = 1; k <= 6; ++k)
                if (t.SystemWorlds(n, k) == w) return {n, k};
        return {};
    }
    // Only ships 1 to ShipCount are visited, and results come out in rising number order, so the
    // index must use that same order to compare equal.
    std::vector<int> Ships(auto pred) const {
        std::vector<int> v;
        for (int s = 1; s <= t.ShipCount; ++s)
            if (pred(s)) v.push_back(s);
        return v;
    }
    std::vector<int> Armies(auto pred) const {
        std::vector<int> v;
        for (int a = 1; a <= t.ArmyCount; ++a)
            if (pred(a)) v.push_back(a);
        return v;
    }
    std::vector<int> Worlds(auto pred) const {
        std::vector<int> v;
        for (int w = 1; w <= t.WorldCount; ++w)
            if (pred(w)) v.push_back(w);
        return v;
    }
    // The first ship, by number, whose cargo kind is 2 and whose cargo reference names the army is
    // its carrier; 0 means none.
    int Carrier(int a) const {
        for (int s = 1; s <= t.ShipCount; ++s)
            if (t.ShipCargo[s] == 2 && t.ShipCargoRef[s] == a) return s;
        return 0;
    }
};

// Copies a span into a vector so ASSERT_EQ can compare it with a sweep result.
std::vector<int> V(std::span<const int> s) { return {s.begin(), s.end()}; }

class UnitIndexTest : public CalcTest {
protected:
    // The loops cover every possible key, not just those that occur, so the index must also give
    // empty or zero answers where nothing matches.
    void ExpectEqualToSweeps(const char* when) {
        SCOPED_TRACE(when);
        const Sweeps sw{t()};
        for (int w = 1; w <= kMaxWorld; ++w) {
            const SystemSlot first = sw.FirstPlace(w);
            ASSERT_EQ(index.FirstSystemOfWorld(w), first.system) << "world " << w;
            ASSERT_EQ(index.FirstSlotOfWorld(w), first.slot) << "world " << w;
            ASSERT_EQ(V(index.ArmiesOn(w)), sw.Armies([&](int a) { return t().ArmyWorld[a] == w; })) << "world " << w;
        }
        // System 0 is included, so ships whose system is 0 must be indexed like any other.
        for (int n = 0; n <= kMaxSystem; ++n) {
            ASSERT_EQ(V(index.ShipsInSystem(n)), sw.Ships([&](int s) { return t().ShipSystem[s] == n; })) << n;
            for (int p = 0; p <= 12; ++p)
                ASSERT_EQ(V(index.ShipsAt(n, p)), sw.Ships([&](int s) {
                    return t().ShipSystem[s] == n && t().ShipPlace[s] == p;
                })) << n
                    << "/" << p;
        }
        for (int o = 0; o < UnitIndex::kOwners; ++o) {
            ASSERT_EQ(V(index.ShipsOf(o)), sw.Ships([&](int s) { return t().ShipOwner[s] == o; })) << o;
            ASSERT_EQ(V(index.ArmiesOf(o)), sw.Armies([&](int a) { return t().ArmyOwner[a] == o; })) << o;
            ASSERT_EQ(V(index.WorldsOf(o)), sw.Worlds([&](int w) { return t().WorldOwner[w] == o; })) << o;
        }
        // Goes up to kMaxArmy rather than ArmyCount, so armies beyond the count must have no
        // carrier.
        for (int a = 1; a <= kMaxArmy; ++a) ASSERT_EQ(index.CarrierOf(a), sw.Carrier(a)) << "army " << a;
    }
};

// Values the files may hold, the odd ones included.
int Pick(std::mt19937& rng, std::initializer_list<int> odd, int lo, int hi) {
    // One draw in ten takes an entry from the odd list, and the rest are uniform in [lo, hi]. For
    // example, Pick(rng, {0}, 2, 2) gives 2 nine times in ten.
    if (rng() % 10 == 0) return *(odd.begin() + rng() % odd.size());
    return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1));
}

void FillRandom(GameTables& t, std::mt19937& rng) {
    // The counts are below the ranges filled below, so some units and references point past them.
    t.ShipCount = 600;
    t.ArmyCount = 900;
    t.WorldCount = 300;
    for (int s = 1; s <= 650; ++s) {  // a few beyond the count, which no sweep sees
        t.ShipOwner.set(s, Pick(rng, {0, 200, 255}, 1, 12));
        // The odd values include zero, negatives and large numbers, so the index has to skip them
        // rather than store them.
        t.ShipSystem.set(s, Pick(rng, {0, -3, 401, 30000}, 1, 40));
        t.ShipPlace.set(s, Pick(rng, {0, 13, 200}, 1, 12));
        // Mostly kind 2, the kind the carrier sweep looks for, with 0, 1 and 3 as odd kinds.
        t.ShipCargo.set(s, Pick(rng, {0, 1, 3}, 2, 2));
        t.ShipCargoRef.set(s, Pick(rng, {0, -1, 4801}, 1, 950));
    }
    for (int a = 1; a <= 950; ++a) {
        t.ArmyOwner.set(a, Pick(rng, {0, 200}, 1, 12));
        // Worlds up to 320 exceed WorldCount 300.
        t.ArmyWorld.set(a, Pick(rng, {0, -1, 1201}, 1, 320));
    }
    for (int w = 1; w <= 320; ++w) t.WorldOwner.set(w, Pick(rng, {0, 200}, 1, 12));
    for (int n = 1; n <= kMaxSystem; ++n)
        for (int k = 1; k <= 6; ++k) t.SystemWorlds.set(n, k, Pick(rng, {-1, 0, 1300}, 1, 340));
}

TEST_F(UnitIndexTest, AnswersLikeTheSweepsAfterABuildAndAfterEachUpdate) {
    // A fixed seed keeps each run, and any failure, reproducible.
    std::mt19937 rng(7);
    FillRandom(t(), rng);
    // Filling comes before game(), so the first comparison covers the state game() starts from.
    game();
    ExpectEqualToSweeps("after the build");

    // The setters change one field; the index is told which.
    for (int round = 0; round < 300; ++round) {
        // s and a stay within the counts, 1 to 600 and 1 to 900.
        const int s = 1 + static_cast<int>(rng() % 600), a = 1 + static_cast<int>(rng() % 900);
        // The eight cases run in turn, so cases 0 to 3 run 38 times and cases 4 to 7 run 37 times
        // in 300 rounds.
        switch (round % 8) {
            case 0:
                store.SetShipSystem(s, Pick(rng, {0, 401}, 1, 40));
                // The index is not rebuilt between rounds; each change reaches it only through
                // this call, which names the field and the unit.
                index.FieldChanged(store, F::ShipSystem, s);
                break;
            case 1:
                store.SetShipPlace(s, Pick(rng, {0, 13}, 1, 12));
                index.FieldChanged(store, F::ShipPlace, s);
                break;
            case 2:
                store.SetShipOwner(s, Pick(rng, {0, 200}, 1, 12));
                index.FieldChanged(store, F::ShipOwner, s);
                break;
            case 3:
                store.SetShipCargo(s, Pick(rng, {0}, 2, 2));
                index.FieldChanged(store, F::ShipCargo, s);
                break;
            case 4:
                store.SetShipCargoRef(s, Pick(rng, {0}, 1, 950));
                index.FieldChanged(store, F::ShipCargoRef, s);
                break;
            case 5:
                store.SetArmyWorld(a, Pick(rng, {0, -1}, 1, 320));
                index.FieldChanged(store, F::ArmyWorld, a);
                break;
            case 6:
                store.SetArmyOwner(a, Pick(rng, {0}, 1, 12));
                index.FieldChanged(store, F::ArmyOwner, a);
                break;
            case 7: {
                const int w = 1 + static_cast<int>(rng() % 300);
                store.SetWorldOwner(w, Pick(rng, {0}, 1, 12));
                index.FieldChanged(store, F::WorldOwner, w);
                const int n = 1 + static_cast<int>(rng() % 400);
                store.SetSystemWorlds(n, 1 + static_cast<int>(rng() % 6), Pick(rng, {-1, 0}, 1, 340));
                // For SystemWorlds, FieldChanged gets only the system number, not the slot that
                // changed.
                index.FieldChanged(store, F::SystemWorlds, n);
                break;
            }
        }
    }
    // One comparison after all rounds, so an error from any update shows up here.
    ExpectEqualToSweeps("after the updates");
}

TEST_F(UnitIndexTest, UnitsBeyondTheCountsAndOddNumbersFindNothing) {
    Ship(1, kMe, 3, 10, 4);
    // Ship 5 matches ship 1 in every argument, so only the count keeps it out of ShipsAt(10, 4).
    Ship(5, kMe, 3, 10, 4);
    t().ShipCount = 4;  // ship 5 is beyond the count
    Army(2, kMe, 1, 1300);
    World(1, kMe);
    // World 1301 is out of range, so FirstSystemOfWorld(1301) stays 0 even though a slot names it.
    Slot(3, 2, 1301);
    game();
    EXPECT_EQ(V(index.ShipsAt(10, 4)), std::vector<int>{1});
    // Place 13, and systems -1 and 401, lie outside the indexed ranges; each query returns an
    // empty span instead of failing.
    EXPECT_TRUE(index.ShipsAt(10, 13).empty());
    EXPECT_TRUE(index.ShipsAt(-1, 4).empty());
    EXPECT_TRUE(index.ShipsAt(401, 4).empty());
    EXPECT_TRUE(index.ShipsInSystem(-5).empty());
    EXPECT_TRUE(index.ShipsOf(-1).empty());
    EXPECT_TRUE(index.ShipsOf(256).empty());
    EXPECT_TRUE(index.ArmiesOn(1300).empty());
    EXPECT_TRUE(index.ArmiesOn(0).empty());
    EXPECT_EQ(index.FirstSystemOfWorld(1301), 0);
    EXPECT_EQ(index.CarrierOf(0), 0);
    EXPECT_EQ(index.CarrierOf(99999), 0);
    index.UpdateShip(store, 5);  // beyond the count: still not seen
    EXPECT_EQ(V(index.ShipsAt(10, 4)), std::vector<int>{1});
}

// Both a visit age and a presence entry mark a system charted, for any power, Helots included.
// Charted must equal ReadChartedSystems.
TEST_F(UnitIndexTest, ChartedSystemsOfAnyPowerAndTheirRefresh) {
    store.SetVisitAge(kMe, 12, 200);
    store.SetVisitAge(3, 40, 9);
    t().SystemPresence.set(13, kMe, 1);
    t().SystemPresence.set(14, kHelots, 1);
    game();
    EXPECT_EQ(index.Charted(store, kMe), ReadChartedSystems(store, kMe));
    EXPECT_TRUE(index.Charted(store, kMe)[12]);
    EXPECT_TRUE(index.Charted(store, kMe)[13]);
    EXPECT_TRUE(index.Charted(store, 3)[40]);
    EXPECT_TRUE(index.Charted(store, kHelots)[14]);
    // Power numbers outside the range give an empty set.
    EXPECT_EQ(index.Charted(store, 201).count(), 0);
    EXPECT_EQ(index.Charted(store, -1).count(), 0);

    store.SetVisitAge(kMe, 20, 5);
    // VisitAge changes name both the power and the system, so only that power's set is refreshed.
    index.FieldChanged(store, F::VisitAge, kMe, 20);
    EXPECT_TRUE(index.Charted(store, kMe)[20]);
    store.SetVisitAge(3, 41, 5);
    index.FieldChanged(store, F::VisitAge, 3, 41);
    EXPECT_TRUE(index.Charted(store, 3)[41]);
}

}  // namespace
}  // namespace corvane
