/*
 * Tests the unit figure calculations: mining yields with diminishing returns, production and
 * mining forecasts with their text lines, worker and population counts, life support, population
 * room, radiation grades, public works points, damage capacity, army and landing-party control
 * points, presence, scan levels, location look-ups, carriers, idle factory ships and reputation
 * labels. Pure functions are checked against tables of cases. The CalcTest fixture helpers (World,
 * Civilians, Ship, Army, Slot, Jump, Allied) set up store records, and the figure functions then
 * read them through game() or the store. After a direct store change, the index must be told
 * through FieldChanged before a Game built over both is queried.
 */
#include "calc/unit_figures.h"

#include <gtest/gtest.h>

#include "calc/calc_fixture.h"
#include "data/credentials.h"

namespace corvane {
namespace {

using testing::CalcTest;
using UnitFiguresTest = CalcTest;

// Each pair is a worker count and the expected yield at potential 3. The yield grows in ever
// longer bands of workers and stops at 18 from 429 workers upward. With 100000 workers it is still
// 18.
TEST(ResourcesMined, BandsOfDiminishingReturn) {
    const std::vector<std::pair<int, int>> potential3 = {{0, 0},    {3, 3},    {4, 4},  {6, 4},   {9, 6},
                                                         {10, 6},   {24, 9},   {25, 9}, {54, 12}, {129, 15},
                                                         {429, 18}, {430, 18}, {1, 1},  {2, 2},   {100000, 18}};
    for (auto [w, mined] : potential3) EXPECT_EQ(ResourcesMined(3, w), mined) << "workers " << w;
}

TEST(ResourcesMined, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(ResourcesMined(3, 4), 4);    // 3.5
    EXPECT_EQ(ResourcesMined(3, 6), 4);    // 4.5
    EXPECT_EQ(ResourcesMined(2, 3), 2);    // 2.5
    EXPECT_EQ(ResourcesMined(9, 10), 10);  // 9.5
    EXPECT_EQ(ResourcesMined(1, 4), 2);    // 2 + 1/5
    EXPECT_EQ(ResourcesMined(1, 13), 4);   // 3 + 5/10
    EXPECT_EQ(ResourcesMined(2, 21), 6);   // 6 + 5/10
}

TEST(ResourcesMined, LimitsAndNothingToMine) {
    // Over every worker count from 0 to 5000 at potential 9, the largest yield is 54, six times
    // the potential, as 18 is for potential 3.
    int most = 0;
    for (int w = 0; w <= 5000; ++w) {
        most = std::max(most, ResourcesMined(9, w));
        EXPECT_EQ(ResourcesMined(0, w), 0);
    }
    EXPECT_EQ(most, 54);
    EXPECT_EQ(ResourcesMined(9, 1288), 54);
    // Negative workers or a negative potential give 0. A worker count at the int maximum still
    // ends at the cap instead of wrapping.
    for (int p = 0; p <= 9; ++p) EXPECT_EQ(ResourcesMined(p, -1), 0);
    EXPECT_EQ(ResourcesMined(-2, 10), 0);
    EXPECT_EQ(ResourcesMined(9, 2147483647), 54);  // no overflow on the way
}

// One forecast case: world industry, resource stockpile, civilian count, the expected points and
// the exact expected line.
struct ForecastCase {
    int industry, stock, workers, points;
    const char* text;
};

TEST_F(UnitFiguresTest, ProductionForecastAndItsLine) {
    // Points are the least of industry, stock and workers. The note names the limit only when it
    // is below industry, so stock 10 against industry 10 adds none. When stock and workers tie
    // below industry, as in 10/5/5, the workers are named. A count of 1 switches the words to
    // singular.
    const std::vector<ForecastCase> cases = {
        {0, 50, 50, 0, "0 Production points will be produced"},
        {10, 3, 5, 3, "3 Production points will be produced  (Only 3 resource points are available)"},
        {10, 20, 5, 5, "5 Production points will be produced  (Only 5 workers are available)"},
        {10, 20, 12, 10, "10 Production points will be produced"},
        {10, 10, 12, 10, "10 Production points will be produced"},
        {1, 5, 5, 1, "1 Production point will be produced"},
        {4, 1, 6, 1, "1 Production point will be produced  (Only 1 resource point is available)"},
        {4, 9, 1, 1, "1 Production point will be produced  (Only 1 worker is available)"},
        {10, 5, 5, 5, "5 Production points will be produced  (Only 5 workers are available)"},
        {10, 0, 5, 0, "0 Production points will be produced  (Only 0 resource points are available)"},
    };
    for (const ForecastCase& c : cases) {
        SCOPED_TRACE(c.text);
        World(1, kMe);
        t().WorldIndustry.set(1, c.industry);
        t().WorldStockpile.set(1, c.stock);
        // Civilians of the world's own power count as whole workers, so the worker total equals
        // c.workers.
        Civilians(1, 1, kMe, c.workers);
        const Forecast f = ProductionForecast(t(), 1);
        EXPECT_EQ(f.points, c.points);
        EXPECT_EQ(f.text, c.text);
    }
    // Worlds 0 and 1201 give an empty line rather than a forecast.
    EXPECT_EQ(ProductionForecast(t(), 0).text, "");
    EXPECT_EQ(ProductionForecast(t(), 1201).text, "");
}

TEST_F(UnitFiguresTest, WorkersMiningAndPopulation) {
    World(1, kMe);
    Civilians(1, 1, 3, 5);
    Civilians(1, 2, kMe, 10);
    Civilians(1, 4, 3, 8);  // a second group of power 3
    EXPECT_EQ(TotalPopulation(t(), 1), 23);
    // Own civilians count in full and other powers' civilians count half: (20 + 5 + 8) / 2 = 16.
    EXPECT_EQ(WorkerCount(t(), 1), (2 * 10 + 5 + 8) / 2);
    // Only the first group of power 3 is returned, so the 8 of the second group are not added.
    EXPECT_EQ(PopulationOfPower(t(), 1, 3), 5);  // the first group of the power
    EXPECT_EQ(PopulationOfPower(t(), 1, kMe), 10);
    EXPECT_EQ(PopulationOfPower(t(), 1, 9), 0);
    EXPECT_EQ(PopulationOfPower(t(), 5000, 0), 0);

    t().ResourcePotential.set(1, 3);
    // Mining workers are workers minus industry: 16 - 6 = 10. ResourcesMined(3, 10) = 6 gives the
    // figure in the line below.
    t().WorldIndustry.set(1, 6);  // 16 workers, 10 of them mining
    EXPECT_EQ(MiningWorkers(t(), 1), 10);
    EXPECT_EQ(MiningText(t(), 1), "6 more resources are expected to be mined this turn");
    // Industry 20 exceeds the 16 workers, so the difference is taken as no miners and the line
    // reads 0 rather than a negative number.
    t().WorldIndustry.set(1, 20);  // more factories than workers: nobody mines
    EXPECT_EQ(MiningText(t(), 1), "0 more resources are expected to be mined this turn");
    EXPECT_EQ(MiningText(t(), 0), "");

    // An uncontrolled world still has workers: half its civilians, rounded down.
    World(2, 0);
    // With owner 0 none of the civilians are own, so 7 / 2 = 3.
    Civilians(2, 1, 3, 7);
    EXPECT_EQ(WorkerCount(t(), 2), 3);
    EXPECT_EQ(WorkerCount(t(), -1), 0);
}

TEST_F(UnitFiguresTest, LifeSupportLineOnlyOnOwnHostileAndBarrenWorlds) {
    // The third World argument selects the case: 0 and 1 show a cost line, while 2 shows none.
    World(1, kMe, 0);
    EXPECT_EQ(LifeSupportText(game(), 1), "Current Life Support Cost:  0");
    Civilians(1, 1, kMe, 2);
    // Two civilians cost one point, and that value is spelled out as "One" instead of the digit.
    EXPECT_EQ(LifeSupportText(game(), 1), "Current Life Support Cost:  One treasury point per turn");
    Civilians(1, 1, kMe, 9);
    EXPECT_EQ(LifeSupportText(game(), 1), "Current Life Support Cost:  5 treasury points per turn");
    World(1, kMe, 1);
    EXPECT_EQ(LifeSupportText(game(), 1), "Current Life Support Cost:  One treasury point per turn");
    World(1, kMe, 2);
    EXPECT_EQ(LifeSupportText(game(), 1), "");
    // The text appears only for a world of the current power. LifeSupportCost below still computes
    // 5 for the foreign world, since the cost ignores ownership.
    World(1, kMe + 1, 0);
    EXPECT_EQ(LifeSupportText(game(), 1), "");
    EXPECT_EQ(LifeSupportCost(t(), 1), 5);
    EXPECT_EQ(LifeSupportText(game(), 0), "");
}

TEST_F(UnitFiguresTest, PopulationRoomBySize) {
    // Sizes 0 to 4 map to fixed rooms. Size 5 and above has no room, and the text is then empty
    // instead of naming 0.
    const std::vector<std::pair<int, int>> rooms = {{0, 1000},  {1, 4000}, {2, 16000}, {3, 32000},
                                                    {4, 32000}, {5, 0},    {9, 0}};
    for (auto [size, room] : rooms) {
        World(1, kMe, 0, size);
        EXPECT_EQ(PopulationRoom(t(), 1), room) << size;
        EXPECT_EQ(PopulationRoomText(t(), 1),
                  room ? "This world has room for a population of " + std::to_string(room) : "");
    }
    World(1, kMe, 0, 0);
    // The figure is written without thousands separators.
    EXPECT_EQ(PopulationRoomText(t(), 1), "This world has room for a population of 1000");
    EXPECT_EQ(PopulationRoom(t(), 0), 0);
}

struct RadiationCase {
    int size, radiation, grade;
};

TEST_F(UnitFiguresTest, RadiationGradeBySize) {
    // For each size the grade steps up at three thresholds, each five times the one before. For
    // size 2 these are 8, 40 and 200, and for size 4 they are 18, 90 and 450. Zero or negative
    // radiation, and an unknown size such as 6, give grade 0.
    const std::vector<RadiationCase> cases = {
        {2, 7, 0},   {2, 8, 1},   {2, 39, 1},    {2, 40, 2},  {2, 199, 2}, {2, 200, 3},  {0, 1, 0},  {0, 2, 1},
        {0, 9, 1},   {0, 10, 2},  {0, 49, 2},    {0, 50, 3},  {1, 3, 0},   {1, 4, 1},    {1, 20, 2}, {1, 100, 3},
        {3, 11, 0},  {3, 12, 1},  {3, 60, 2},    {3, 300, 3}, {4, 17, 0},  {4, 18, 1},   {4, 89, 1}, {4, 90, 2},
        {4, 449, 2}, {4, 450, 3}, {4, 32767, 3}, {2, 0, 0},   {2, -5, 0},  {6, 5000, 0},
    };
    for (const RadiationCase& c : cases) {
        World(1, kMe, 0, c.size);
        t().WorldRadiation.set(1, c.radiation);
        EXPECT_EQ(RadiationGrade(t(), 1), c.grade) << "size " << c.size << " radiation " << c.radiation;
    }
}

TEST(PublicWorks, VictoryPointsByMood) {
    struct Case {
        int population, spending, points;
    };
    // Each case is population, spending and expected points. The comments give the formula of the
    // mood band that applies. Spending of 0 or less earns nothing at any population.
    const std::vector<Case> cases = {
        {50000, 0, 0},    {0, 0, 0},
        {50000, -10, 0},  {100000, 50, 2},       // unhappy: spending / 20
        {10000, 10, 2},                          // content: (10 - 10) / 20 + 2
        {10000, 25, 2},                          // content, 2.5 per mille
        {1000, 100, 5},                          // very happy but small: spending / 20 is more
        {50000, 200, 22},                        // very happy: (200 - 150) / 20 + 20
        {0, 100, 5},                             // no population: spending / 20
        {-3, 100, 5},     {32000, 32767, 1645},  // (32767 - 96) / 20 + 12
    };
    for (const Case& c : cases)
        EXPECT_EQ(PublicWorksVictoryPoints(c.population, c.spending), c.points)
            << c.population << " population, " << c.spending << " spent";
}

TEST(DamageCapacity, ByShipType) {
    // Indexed by ship type 0 to 8. Types outside that range, negative or large, give 0.
    const int expected[] = {0, 4, 6, 12, 8, 24, 10, 12, 0};
    for (int type = 0; type <= 8; ++type) EXPECT_EQ(DamageCapacity(type), expected[type]) << type;
    EXPECT_EQ(DamageCapacity(-1), 0);
    EXPECT_EQ(DamageCapacity(255), 0);
}

// One army case: a trace label, army type, surface warfare, order, whether the villainous power
// owns it, and the expected points.
struct ArmyCase {
    const char* name;
    int type, warfare, order;
    bool villain;
    int points;
};

TEST_F(UnitFiguresTest, ArmyControlPoints) {
    constexpr int kVillain = 4;
    // Power 4 is a player with a stored name and negative reputation, so it counts as a villain.
    // kMe has the same reputation but no stored name.
    store.SetStoredUserName(kVillain, EncodeUserName("blackbeard"));
    store.SetReputation(kVillain, -3);
    store.SetReputation(kMe, -3);  // no player: counts as reputation 0
    // The cases fit a base by warfare: 100 for 0 to 1, 120 for 2 to 3, 140 for 4 to 5, none for 6.
    // Cavalry and armor add 20, marines subtract 20, and order 5 adds 50. A villain adds 100, so
    // villain armor at warfare 4 is 140 + 20 + 100 = 260. Types 249 and 250 and orders other than
    // 0 and 5 score 0.
    const std::vector<ArmyCase> cases = {
        {"disordered infantry", 249, 4, 0, true, 0},
        {"disordered infantry 250", 250, 0, 5, false, 0},
        {"infantry, warfare 0", 0, 0, 0, false, 100},
        {"infantry, warfare 1", 0, 1, 0, false, 100},
        {"militia, warfare 2", 1, 2, 0, false, 120},
        {"infantry, warfare 3", 0, 3, 0, false, 120},
        {"infantry, warfare 5", 0, 5, 0, false, 140},
        {"cavalry", 2, 0, 0, false, 120},
        {"marine", 4, 4, 0, false, 120},
        {"villain's armored corps", 3, 4, 0, true, 260},
        {"villain's armored corps holding fire", 3, 4, 1, true, 0},
        {"attacking civilians", 0, 0, 5, false, 150},
        {"villain attacking civilians", 0, 0, 5, true, 250},
        {"any other order", 0, 0, 8, false, 0},
        {"warfare 6 has no base", 2, 6, 0, false, 20},
        {"warfare 6 marine", 4, 6, 0, false, -20},
    };
    for (const ArmyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Army(1, c.villain ? kVillain : kMe, c.type, 1);
        t().ArmySurfaceWarfare.set(1, c.warfare);
        t().ArmyOrder.set(1, c.order);
        EXPECT_EQ(ArmyControlPoints(store, 1), c.points);
    }
    // Army ids 0 and 4801 score nothing.
    EXPECT_EQ(ArmyControlPoints(store, 0), 0);
    EXPECT_EQ(ArmyControlPoints(store, 4801), 0);
    Army(2, 200, 0, 1);  // Helots have no reputation
    EXPECT_EQ(ArmyControlPoints(store, 2), 100);
}

// Sets up 12 powers with kMe allied to kAlly, and world kWorld owned by kMe in slot kSlot of
// system kSystem with 30 of kMe's civilians. Each control test starts from this.
class WorldControlTest : public CalcTest {
protected:
    static constexpr int kAlly = 3, kEnemy = 9, kWorld = 10, kSystem = 4, kSlot = 2;
    WorldControlTest() {
        t().PowerCount = 12;
        Allied(kMe, kAlly);
        World(kWorld, kMe);
        Slot(kSystem, kSlot, kWorld);
        Civilians(kWorld, 1, kMe, 30);
    }
};

TEST_F(WorldControlTest, LandingPartiesOfWarshipsInOrbit) {
    Ship(1, kMe, 3, kSystem, kSlot);      // monitor 4
    Ship(2, kMe, 5, kSystem, kSlot);      // dreadnaught 6
    Ship(3, kMe, 4, kSystem, kSlot);      // star cruiser 4
    Ship(4, kMe, 1, kSystem, kSlot);      // a transport lands nobody
    Ship(5, kMe, 4, kSystem, kSlot + 1);  // elsewhere
    Ship(6, kAlly, 3, kSystem, kSlot);    // an allied monitor neither adds nor cancels
    Ship(7, kEnemy, 1, kSystem, kSlot);   // an enemy transport does not cancel
    // Only warships of the power in the world's own slot land parties, scoring their damage
    // capacity: 4 + 6 + 4 = 14. The transport and the ship in the next slot add nothing.
    EXPECT_EQ(LandingPartyPoints(game(), kWorld, kMe), 14);
    EXPECT_EQ(LandingPartyPoints(game(), kWorld, kAlly), 0);  // no civilians of its own there

    Ship(8, kEnemy, 3, kSystem, kSlot);
    EXPECT_EQ(LandingPartyPoints(game(), kWorld, kMe), 0);  // an enemy monitor cancels all
    Ship(8, 0, 3, kSystem, kSlot);
    EXPECT_EQ(LandingPartyPoints(game(), kWorld, kMe), 0);  // so does one of nobody
    // Moving the enemy monitor to place 0 takes it out of the slot, so its cancelling stops.
    Ship(8, kEnemy, 3, kSystem, 0);
    EXPECT_EQ(LandingPartyPoints(game(), kWorld, kMe), 14);

    // Any army record on the world, whatever its owner, stops all landing parties.
    Army(1, 0, 0, kWorld);  // any army record on the world, even one of nobody
    EXPECT_EQ(LandingPartyPoints(game(), kWorld, kMe), 0);
    Army(1, kMe, 0, 0);
    Civilians(kWorld, 1, kMe, 0);
    EXPECT_EQ(LandingPartyPoints(game(), kWorld, kMe), 0);  // civilians count only above 0
    // World ids 0 and 1201 give 0.
    EXPECT_EQ(LandingPartyPoints(game(), 0, kMe), 0);
    EXPECT_EQ(LandingPartyPoints(game(), 1201, kMe), 0);
}

TEST_F(WorldControlTest, TotalsSeenByTheCurrentPower) {
    Civilians(kWorld, 2, kAlly, 20);
    Civilians(kWorld, 3, kEnemy, 15);
    Ship(1, kMe, 5, kSystem, kSlot);
    // The fields are own, allied, foreign and total. Own is 30 civilians + 6 from the
    // dreadnaught's landing party = 36, and 36 + 20 + 15 = 71.
    EXPECT_EQ(WorldControlTotals(game(), kWorld), (ControlTotals{36, 20, 15, 71}));
    // As the enemy sees it, the landing party is ours and the rest is foreign.
    EXPECT_EQ(WorldControlTotals(game(kEnemy), kWorld), (ControlTotals{15, 0, 56, 71}));

    Army(1, kMe, 3, kWorld);  // 140 with order 0 and warfare 4
    t().ArmySurfaceWarfare.set(1, 4);
    Army(2, kAlly, 0, kWorld);
    Army(3, kEnemy, 249, kWorld);
    Army(4, 0, 0, kWorld);  // an army of nobody contributes nothing
    // The army records now stop the landing party. Own is 30 + 160 for armor at warfare 4, allied
    // is 20 + 100 for infantry at warfare 0, and the enemy type 249 army adds 0.
    EXPECT_EQ(WorldControlTotals(game(), kWorld), (ControlTotals{30 + 160, 20 + 100, 15, 325}));

    // Armies of nobody only: no "such army", but landing parties still find an army record.
    for (int a = 1; a <= 3; ++a) t().ArmyWorld.set(a, 0);
    // Only the army of nobody stays on kWorld, which still stops the landing party without adding
    // points: 30 + 20 + 15 = 65.
    EXPECT_EQ(WorldControlTotals(game(), kWorld), (ControlTotals{30, 20, 15, 65}));
    // World 0 gives all-zero totals.
    EXPECT_EQ(WorldControlTotals(game(), 0), ControlTotals{});
}

TEST_F(UnitFiguresTest, PresenceAtAPlace) {
    // World 5 of power 3 sits at system 2 place 1, place 2 holds -1, and ships are placed at
    // places 2, 8, 9 and 0.
    World(5, 3);
    Slot(2, 1, 5);
    Slot(2, 2, -1);
    Jump(2, 1, 9);
    t().WorldPresence.set(5, kMe, 1);
    Ship(1, kMe, 3, 2, 2);
    Ship(2, kMe, 4, 2, 8);
    Ship(3, kMe + 1, 4, 2, 9);
    Ship(4, kMe, 4, 2, 0);
    const Game g = game();
    struct Case {
        int power, system, place;
        bool present;
    };
    // At place 1, a world, only the presence table set for kMe counts. At other places a ship of
    // the asked power is needed. Places 0 and 13 and systems 0 and 401 never count.
    const std::vector<Case> cases = {
        {kMe, 2, 1, true},     {kMe + 1, 2, 1, false},  // a world: the presence table decides
        {kMe, 2, 2, true},     {kMe + 1, 2, 2, false},  // no world: own ships only
        {kMe, 2, 3, false},    {kMe, 2, 8, true},      {kMe, 2, 9, false},
        {kMe + 1, 2, 9, true}, {kMe, 2, 0, false},  // place 0 never counts
        {kMe, 2, 13, false},   {kMe, 0, 2, false},     {kMe, 401, 2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasPresence(g, c.power, c.system, c.place), c.present)
            << c.power << " at " << c.system << "/" << c.place;
}

TEST(ScanLevel, CountermeasuresAgainstScanners) {
    struct Case {
        int scanner, ecm, eccm, level;
    };
    // Each case is scanner, target ECM, scanner-side ECCM and expected level. In every case the
    // level stays between 0 and the scanner value.
    const std::vector<Case> cases = {{1, 3, 5, 0}, {4, 5, 0, 0}, {4, 5, 4, 1}, {5, 2, 3, 4}, {3, 0, 0, 3},
                                     {3, 1, 2, 3}, {3, 1, 1, 2}, {9, 0, 9, 9}, {0, 0, 5, 0}, {4, 3, 6, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ScanLevel(c.scanner, c.ecm, c.eccm), c.level) << c.scanner << "/" << c.ecm << "/" << c.eccm;
}

TEST_F(UnitFiguresTest, ScanLevelsFromTheSystemAndFromThePlace) {
    constexpr int kSys = 6, kTarget = 1;
    Ship(kTarget, 9, 4, kSys, 3);
    t().ShipECM.set(kTarget, 2);
    World(20, kMe);
    Slot(kSys, 3, 20);
    t().WorldIndustry.set(20, 1);
    store.SetWorldScanner(20, 3);
    store.SetWorldECCM(20, 0);  // 3 - 2 = 1
    Ship(2, kMe, 4, kSys, 8);
    t().ShipScanner.set(2, 5);
    t().ShipECCM.set(2, 2);  // 5 - 1 = 4, from a jump point
    Ship(3, kMe, 4, kSys, 3);
    t().ShipScanner.set(3, 2);  // 2 - 2 = 0, at the same place
    Ship(4, kMe + 1, 4, kSys, 3);
    t().ShipScanner.set(4, 9);  // someone else's scanner
    Ship(5, kMe, 4, kSys + 1, 3);
    t().ShipScanner.set(5, 9);  // another system
    // The system level takes kMe's best scanner anywhere in kSys, here ship 2 at place 8 with 4.
    // Ships of other powers and other systems are ignored.
    EXPECT_EQ(SystemScanLevel(game(), kTarget, kMe), 4);
    // The local level looks only at the target's place 3. The world scores 1 and ship 3 scores 0,
    // so the best is 1.
    EXPECT_EQ(LocalScanLevel(game(), kTarget, kMe), 1);

    t().WorldIndustry.set(20, 0);  // a world without industry does not scan
    EXPECT_EQ(LocalScanLevel(game(), kTarget, kMe), 0);
    t().WorldIndustry.set(20, 1);
    // Handing world 20 to another power removes its scanner from kMe's local level.
    World(20, kMe + 2);
    EXPECT_EQ(LocalScanLevel(game(), kTarget, kMe), 0);
    EXPECT_EQ(SystemScanLevel(game(), 0, kMe), 0);
    EXPECT_EQ(LocalScanLevel(game(), 3001, kMe), 0);
}

TEST_F(UnitFiguresTest, LocationLookUps) {
    Slot(3, 2, 40);
    Slot(1, 5, 40);  // the first system wins
    Slot(1, 6, 40);
    Slot(2, 1, -1);
    Jump(2, 1, 17);
    Jump(2, 6, 0);
    const Game g = game();
    // World 40 is listed in system 3 and in system 1 at slots 5 and 6. The look-up returns system
    // 1 and slot 5.
    EXPECT_EQ(SystemOfWorld(g, 40), 1);
    EXPECT_EQ(SlotOfWorld(g, 40), 5);
    EXPECT_EQ(SystemOfWorld(g, 41), 0);
    EXPECT_EQ(SlotOfWorld(g, 41), 0);
    // A slot holding -1 returns -1 rather than 0, while an unset slot returns 0.
    EXPECT_EQ(WorldInSlot(t(), 2, 1), -1);
    EXPECT_EQ(WorldInSlot(t(), 3, 2), 40);
    EXPECT_EQ(WorldInSlot(t(), 3, 8), 0);
    // Place 7 returns the destination set by Jump(2, 1, 17). A jump set to 0, a world place (1),
    // place 13 and system 9999 all give 0.
    EXPECT_EQ(JumpDestination(t(), 2, 7), 17);
    EXPECT_EQ(JumpDestination(t(), 2, 12), 0);
    EXPECT_EQ(JumpDestination(t(), 2, 1), 0);
    EXPECT_EQ(JumpDestination(t(), 2, 13), 0);
    EXPECT_EQ(JumpDestination(t(), 9999, 7), 0);
}

TEST_F(UnitFiguresTest, CarrierIsTheLowestShipCarryingTheArmy) {
    Army(37, kMe, 0, 0);
    Ship(12, kMe, 2);
    Ship(9, kMe, 2);
    Ship(4, kMe, 2);
    // Ships 12 and 9 both carry army 37 (cargo kind 2). Ship 4 carries kind 3 with the same
    // reference number, which is not the army.
    for (int s : {12, 9}) {
        t().ShipCargo.set(s, 2);
        t().ShipCargoRef.set(s, 37);
    }
    t().ShipCargo.set(4, 3);  // civilians of power 37, not the army
    t().ShipCargoRef.set(4, 37);
    // The lowest carrying ship, 9, is chosen even though 12 was set up first.
    EXPECT_EQ(CarrierOfArmy(game(), 37), 9);
    store.SetShipCargo(9, 0);  // unloaded: the index is told
    index.FieldChanged(store, F::ShipCargo, 9);
    // The new Game is built over the same store and index after the index has been told, so ship 9
    // no longer carries the army and 12 is next.
    EXPECT_EQ(CarrierOfArmy(Game(store, index), 37), 12);
    EXPECT_EQ(CarrierOfArmy(game(), 38), 0);
    EXPECT_EQ(CarrierOfArmy(game(), 0), 0);
}

TEST_F(UnitFiguresTest, IdleFactoryShipsInOrbit) {
    constexpr int kAlly = 3;
    Allied(kMe, kAlly);
    World(5, kMe);
    Slot(2, 3, 5);
    Ship(1, kMe, 7, 2, 3);
    Ship(2, kAlly, 7, 2, 3);
    Ship(3, 9, 7, 2, 3);    // neither own nor allied
    Ship(4, kMe, 7, 2, 3);  // moved this turn
    store.SetShipMoveHistory(4, 100);
    Ship(5, kMe, 6, 2, 3);  // not a factory ship
    Ship(6, kMe, 7, 2, 4);  // another slot
    Ship(7, kMe, 7, 2, 3);  // just built
    store.SetShipMoveHistory(7, 200);
    // Only type 7 ships of the power or its allies in the world's slot count, and only those with
    // no move history. Ships 1 and 2 count; 3, 4, 5, 6 and 7 do not.
    EXPECT_EQ(IdleFactoryShips(game(), kMe, 5), 2);
    // Power 9 is not allied with kMe, so only its own ship 3 counts.
    EXPECT_EQ(IdleFactoryShips(game(), 9, 5), 1);
    EXPECT_EQ(IdleFactoryShips(game(), kMe, 6), 0);  // in no system
}

TEST_F(UnitFiguresTest, ReputationTexts) {
    constexpr int kPlayer = 11;
    store.SetStoredUserName(kPlayer, EncodeUserName("marco"));
    store.SetPowerStatus(kPlayer, 100);
    struct Case {
        int reputation;
        const char* text;
    };
    const std::vector<Case> cases = {{50, " (Rep: Spotless)"},  {32000, " (Rep: Spotless)"}, {32001, " (Villains)"},
                                     {49, " (Rep: Excellent)"}, {40, " (Rep: Excellent)"},   {39, " (Rep: Good)"},
                                     {25, " (Rep: Good)"},      {24, " (Rep: OK)"},          {0, " (Rep: OK)"},
                                     {-1, " (Villains)"},       {-32768, " (Villains)"}};
    for (const Case& c : cases) {
        store.SetReputation(kPlayer, c.reputation);
        EXPECT_EQ(ReputationText(store, kPlayer), c.text) << c.reputation;
    }
    store.SetReputation(kPlayer, -5);
    // A power of status 3 shows Good whatever its reputation, here -5.
    store.SetPowerStatus(kPlayer, 3);  // a native people
    EXPECT_EQ(ReputationText(store, kPlayer), " (Rep: Good)");
    store.SetPowerStatus(kPlayer, 100);
    store.SetStoredUserName(kPlayer, "");  // nobody plays it
    // With no stored name the negative reputation is not used, and the label falls back to Good.
    EXPECT_EQ(ReputationText(store, kPlayer), " (Rep: Good)");
    // Powers 0, 181, 200 and -1 get no label at all.
    for (int p : {0, 181, 200, -1}) EXPECT_EQ(ReputationText(store, p), "") << p;
}

}  // namespace
}  // namespace corvane
