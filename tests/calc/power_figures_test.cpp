/*
 * Checks the per-power figures built from the game tables: research cost from the summed
 * technology levels, maintenance, unit, world, population and industry totals, life support, and
 * the deadline as a date and a Zulu time. Each fixture test writes state through the CalcTest
 * helpers and store setters, then reads the figures back, so later steps in a test see what
 * earlier steps left. Power numbers such as 0, 181 and -1 are expected to give zero.
 */
#include "calc/power_figures.h"

#include <gtest/gtest.h>

#include "calc/calc_fixture.h"

namespace corvane {
namespace {

using testing::CalcTest;
using PowerFiguresTest = CalcTest;

TEST(ResearchCostTable, SmallTotalsFromTheTableLargerOnesSquared) {
    // Only totals 0 to 2 break from eight times the square, costing 16, 28 and 44 where 8·n² gives
    // 0, 8 and 32. From 3 on each cost is 8·n², e.g. 9 gives 8·81 = 648 and 71 gives 8·5041 =
    // 40328.
    const std::vector<std::pair<int, int>> cases = {{0, 16},  {1, 28},  {2, 44},     {3, 72},    {4, 128},
                                                    {5, 200}, {9, 648}, {64, 32768}, {71, 40328}};
    for (auto [total, cost] : cases) EXPECT_EQ(ResearchCostForTotal(total), cost) << total;
}

TEST_F(PowerFiguresTest, TechTotalSumsTheElevenLevels) {
    // A byte holds at most 255, so a hundreds digit of 1 leaves room for two nines.
    store.SetPowerForceField(kMe, 1);
    store.SetPowerSurfaceWarfare(kMe, 9);
    store.SetPowerXenoTech(kMe, 9);
    store.SetPowerDamageControl(kMe, 1);
    store.SetPowerECM(kMe, 9);
    store.SetPowerECCM(kMe, 9);
    store.SetPowerInterplanetary(kMe, 1);
    store.SetPowerTerraforming(kMe, 9);
    store.SetPowerAssimilation(kMe, 9);
    store.SetPowerInterstellar(kMe, 2);
    store.SetPowerScanner(kMe, 5);
    // The eleven levels sum to 1+9+9+1+9+9+1+9+9+2+5 = 64, and 8·64·64 = 32768.
    EXPECT_EQ(PowerTechTotal(store, kMe), 64);
    EXPECT_EQ(ResearchCost(store, kMe), 32768);  // beyond 16 bits, in full
    // Lowering the scanner by 3 gives 61 and a cost of 8·3721 = 29768.
    store.SetPowerScanner(kMe, 2);
    EXPECT_EQ(PowerTechTotal(store, kMe), 61);
    EXPECT_EQ(ResearchCost(store, kMe), 8 * 61 * 61);

    // Power 3 has only a scanner level of 4, so its cost is 8·16 = 128; power 9 has nothing and
    // gets the 16 for a total of 0.
    store.SetPowerScanner(3, 4);
    EXPECT_EQ(PowerTechTotal(store, 3), 4);
    EXPECT_EQ(ResearchCost(store, 3), 128);
    EXPECT_EQ(PowerTechTotal(store, 9), 0);
    EXPECT_EQ(ResearchCost(store, 9), 16);
    for (int p : {0, 181, 200, -1}) EXPECT_EQ(PowerTechTotal(store, p), 0) << p;
}

struct MaintenanceCase {
    const char* name;
    std::vector<int> shipTypes, armyTypes;
    int expected;
};

TEST_F(PowerFiguresTest, MaintenanceTruncatesShipsAndArmiesSeparately) {
    // These rows give a ship 1, 2, 4, 8, 16, 4 or 8 eighths for types 1 to 7, a militia corps
    // (army type 1) one sixteenth and any other army two. Ships and armies are truncated apart:
    // 7/8 and 15/16 each drop to 0 though together they pass 1.
    const std::vector<MaintenanceCase> cases = {
        {"nothing", {}, {}, 0},
        {"seven transports", std::vector<int>(7, 1), {}, 0},
        {"eight transports", std::vector<int>(8, 1), {}, 1},
        {"five monitors", std::vector<int>(5, 3), {}, 2},
        {"eight transports, sixteen militia", std::vector<int>(8, 1), std::vector<int>(16, 1), 2},
        {"seven transports, fifteen militia", std::vector<int>(7, 1), std::vector<int>(15, 1), 0},
        {"fifteen militia and a star cruiser", {4}, std::vector<int>(15, 1), 1},
        {"one of each ship type", {1, 2, 3, 4, 5, 6, 7}, {}, (1 + 2 + 4 + 8 + 16 + 4 + 8) / 8},
        {"unknown ship types cost nothing", {0, 8, 255}, {}, 0},
        {"other armies cost two sixteenths", {}, {0, 2, 3, 4, 249, 250, 0, 2}, 1},
        {"seven other armies", {}, std::vector<int>(7, 3), 0},
    };
    for (const MaintenanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Owners are cleared so units of an earlier case do not add to this one; unit numbers
        // restart at 1 below.
        t().ShipOwner.fill(0);
        t().ArmyOwner.fill(0);
        int s = 0, a = 0;
        for (int type : c.shipTypes) Ship(++s, kMe, type);
        for (int type : c.armyTypes) Army(++a, kMe, type);
        Ship(++s, kMe + 1, 5);  // another power's units cost us nothing
        Army(++a, kMe + 1, 0);
        EXPECT_EQ(PowerMaintenance(game(), kMe), c.expected);
    }
}

// Ship 3 and army 4 belong to others and ship 9 is past ShipCount, leaving kMe five ships, three
// counted as interstellar, and two armies. Worlds 1 and 2 give industry 200 + 250 = 450, and all
// six civilian groups on each count toward population.
TEST_F(PowerFiguresTest, CountsAndSumsOverTheOwnersUnits) {
    Ship(1, kMe, 1);
    Ship(2, kMe, 2);
    Ship(3, kMe + 1, 4);
    Ship(4, kMe, 5);
    Ship(5, kMe, 7);
    Ship(6, kMe, 3);
    Ship(9, kMe, 6);
    t().ShipCount = 8;  // ship 9 is beyond the count
    Army(1, kMe, 1);
    Army(3, kMe, 2);
    Army(4, 0, 2);
    World(1, kMe, 0);
    World(2, kMe, 1);
    World(3, kMe + 1, 2);
    t().WorldIndustry.set(1, 200);
    t().WorldIndustry.set(2, 250);
    t().WorldIndustry.set(3, 99);
    for (int k = 1; k <= 6; ++k) {
        Civilians(1, k, k, 32767);  // populations beyond 16 bits add up in full
        Civilians(2, k, kMe, 30000);
    }
    const Game g = game();
    EXPECT_EQ(PowerShipCount(g, kMe), 5);
    EXPECT_EQ(PowerInterstellarShips(g, kMe), 3);
    EXPECT_EQ(PowerArmyCount(g, kMe), 2);
    EXPECT_EQ(PowerWorldCount(g, kMe), 2);
    EXPECT_EQ(PowerPopulation(g, kMe), 6 * 32767 + 6 * 30000);
    EXPECT_EQ(PowerIndustry(g, kMe), 450);
    // Rounded up per world: half of world 1's 196602 (type 0) is 98301, a tenth of world 2's
    // 180000 (type 1) is 18000.
    EXPECT_EQ(PowerLifeSupport(g, kMe), (6 * 32767 + 1) / 2 + (6 * 30000 + 9) / 10);
}

// World 1 has no owner and its civilians belong to power 3, so kMe owns nothing.
TEST_F(PowerFiguresTest, APowerThatOwnsNothingAndPowersOutOfRangeGiveZero) {
    World(1, 0);
    Civilians(1, 1, 3, 50);
    Ship(1, 0, 4);
    Army(1, 0, 1);
    const Game g = game();
    for (int p : {kMe, 0, 181, 200, 255, -1, 100000}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(PowerWorldCount(g, p), 0);
        EXPECT_EQ(PowerShipCount(g, p), 0);
        EXPECT_EQ(PowerInterstellarShips(g, p), 0);
        EXPECT_EQ(PowerArmyCount(g, p), 0);
        EXPECT_EQ(PowerPopulation(g, p), 0);
        EXPECT_EQ(PowerIndustry(g, p), 0);
        EXPECT_EQ(PowerMaintenance(g, p), 0);
        EXPECT_EQ(PowerLifeSupport(g, p), 0);
    }
}

struct LifeCase {
    int type, population, cost;
};

TEST_F(PowerFiguresTest, LifeSupportByWorldType) {
    // Type 0 costs half the population rounded up (3 gives 2, 1 gives 1), type 1 a tenth rounded
    // up (11 gives 2, 10 gives 1), types 2 and 5 nothing, and a negative population nothing.
    const std::vector<LifeCase> cases = {
        {0, 3, 2}, {0, 1, 1}, {0, 2, 1},   {0, 0, 0},   {1, 11, 2}, {1, 10, 1},
        {1, 1, 1}, {1, 0, 0}, {2, 500, 0}, {5, 500, 0}, {0, -8, 0},
    };
    for (const LifeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " population " << c.population);
        // World 1 and its first civilian group are rewritten each case, so the cost reflects that
        // case alone.
        World(1, kMe, c.type);
        Civilians(1, 1, kMe, c.population);
        EXPECT_EQ(PowerLifeSupport(game(), kMe), c.cost);
    }
}

// 2024 is a leap year, so 29 February is valid; 9:05 shows hours and minutes padded to two digits.
TEST_F(PowerFiguresTest, DeadlineAsDateAndZuluTime) {
    store.SetDeadlineYear(2024);
    store.SetDeadlineMonth(2);
    store.SetDeadlineDay(29);
    store.SetDeadlineHour(6);
    store.SetDeadlineMinute(0);
    EXPECT_EQ(DeadlineDateText(store), (CalendarDate{2024, 2, 29}));
    EXPECT_TRUE(DeadlineDateText(store).valid());
    EXPECT_EQ(DeadlineTimeText(store), "06:00 Zulu");
    store.SetDeadlineHour(9);
    store.SetDeadlineMinute(5);
    EXPECT_EQ(DeadlineTimeText(store), "09:05 Zulu");
    store.SetDeadlineHour(23);
    store.SetDeadlineMinute(59);
    EXPECT_EQ(DeadlineTimeText(store), "23:59 Zulu");
    store.SetDeadlineHour(0);
    store.SetDeadlineMinute(0);
    EXPECT_EQ(DeadlineTimeText(store), "00:00 Zulu");
}

// 2000 keeps 29 February as a century divisible by 400; 1900 does not.
TEST(CalendarDate, OnlyRealDaysAreValid) {
    EXPECT_TRUE((CalendarDate{2024, 2, 29}).valid());
    EXPECT_FALSE((CalendarDate{2023, 2, 29}).valid());
    EXPECT_FALSE((CalendarDate{1900, 2, 29}).valid());
    EXPECT_TRUE((CalendarDate{2000, 2, 29}).valid());
    EXPECT_TRUE((CalendarDate{2025, 12, 31}).valid());
    EXPECT_FALSE((CalendarDate{2025, 13, 1}).valid());
    EXPECT_FALSE((CalendarDate{2025, 4, 31}).valid());
    EXPECT_FALSE((CalendarDate{0, 0, 0}).valid());  // a missing file
}

}  // namespace
}  // namespace corvane
