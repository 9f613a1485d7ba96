/*
 * Checks that LoadGameData fills GameTables from the game folder written through a GameStore.
 * Tests set values with the store's setters, which write the files, then run UnitCounter followed
 * by LoadGameData for a current power and read the resulting tables. The cases cover unit counts,
 * fields copied into tables, presence and met flags for the current power, the per-turn reset of
 * Temp.Dat, progress reporting, loading of random or truncated folders, and a full generated game.
 */
#include <gtest/gtest.h>

#include <random>

#include "data/credentials.h"
#include "data/file_io.h"
#include "data/loader.h"
#include "host/sample_game.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

class LoaderTest : public ::testing::Test {
protected:
    LoaderTest() : store(dir.path()) {}
    // Runs UnitCounter before LoadGameData for current power cp, the order every test in this file
    // uses.
    void load(int cp) {
        UnitCounter(store);
        LoadGameData(store, cp);
    }
    const GameTables& t() const { return store.tables(); }
    // dir is declared before store, so it is constructed first and store(dir.path()) receives a
    // live folder.
    testing::TempDir dir;
    GameStore store;
};

TEST_F(LoaderTest, CountsAreTheHighestNamedUnitsAndAtLeastOne) {
    // With nothing written, both counts come out as 1 rather than 0.
    load(1);
    EXPECT_EQ(t().PowerCount, 1);
    EXPECT_EQ(t().ShipCount, 1);
    for (int p = 1; p <= 12; ++p) store.SetPowerName(p, "Power " + std::to_string(p));
    store.SetShipName(1001, "Far");  // gap below and a second file
    store.SetArmyName(3201, "Third");
    store.SetWorldName(601, "W601");
    store.SetSystemName(400, "Edge");
    store.SetRouteName(7, "Route");
    store.SetShipName(1002, "        ");  // spaces are blank
    load(1);
    EXPECT_EQ(t().PowerCount, 12);
    // The count is the highest non-blank ship number, 1001, not the number of named ships, and the
    // all-space name at 1002 does not raise it.
    EXPECT_EQ(t().ShipCount, 1001);
    EXPECT_EQ(t().ArmyCount, 3201);
    EXPECT_EQ(t().WorldCount, 601);
    EXPECT_EQ(t().SystemCount, 400);
    EXPECT_EQ(t().RouteCount, 7);
}

TEST_F(LoaderTest, ZeroByteNamesCountAsUsed) {
    // A record of zero bytes is not blank: the host writes spaces into unused names.
    store.SetShipOwner(40, 3);  // extends Ship1.Dat with zero bytes up to ship 40
    load(1);
    EXPECT_EQ(t().ShipCount, 40);
}

TEST_F(LoaderTest, TablesMirrorTheFilesAndFixedEntries) {
    store.SetShipName(2500, "Nomad");
    store.SetShipOwner(2500, 9);
    store.setNum(F::ShipForceField, 2500, 0, 2);
    store.SetShipECM(2500, 5);
    store.SetArmyWorld(1700, -3);
    store.SetSystemJumps(12, 6, 17);
    // 213 splits into decimal digits: type 2, size 1 and potential 3, as the checks below expect.
    store.SetWorldTypeSizePotential(1000, 213);
    store.SetCivilianCount6(1000, 44);
    store.SetPowerStatus(5, 103);
    store.SetAllianceOrder(5, 8);
    // A relation set once for (9, 4) reads back in both directions, while a power's relation to
    // itself stays 0.
    store.SetAllianceRelation(9, 4, 1);
    GameStore fresh(dir.path());  // a new store sees only the files
    UnitCounter(fresh);
    LoadGameData(fresh, 1);
    const GameTables& f = fresh.tables();
    EXPECT_EQ(f.ShipName[2500], "Nomad");
    EXPECT_EQ(f.ShipOwner[2500], 9);
    EXPECT_EQ(f.ShipForceField[2500], 2);
    EXPECT_EQ(f.ShipECM[2500], 5);
    EXPECT_EQ(f.ArmyWorld[1700], -3);
    EXPECT_EQ(f.SystemJumps(12, 6), 17);
    EXPECT_EQ(f.WorldType[1000], 2);
    EXPECT_EQ(f.WorldSize[1000], 1);
    EXPECT_EQ(f.ResourcePotential[1000], 3);
    EXPECT_EQ(f.CivilianCount(1000, 6), 44);
    EXPECT_EQ(f.PowerStatus[5], 103);
    EXPECT_EQ(f.AllianceOrder[5], 8);
    EXPECT_EQ(f.AllianceTable(4, 9), 1);
    EXPECT_EQ(f.AllianceTable(9, 4), 1);
    EXPECT_EQ(f.AllianceTable(4, 4), 0);
    // Fixed entries exist even though no file sets them: index 0 of SystemName and index -1 of
    // WorldOwner.
    EXPECT_EQ(f.SystemName[0], "Unexplored");
    EXPECT_EQ(f.WorldOwner[-1], 0);
}

// shipSystem 0 means no ship, armyWorld 99 means no army and civPower 0 means no civilians. sys40
// and world118 are the expected presence of power 7.
struct PresenceCase {
    const char* what;
    int shipSystem, shipPlace, armyWorld, civPower, civCount;
    bool sys40, world118;
};

class PresenceTest : public LoaderTest, public ::testing::WithParamInterface<PresenceCase> {};

TEST_P(PresenceTest, UnitsMarkWherePowerSevenIs) {
    const PresenceCase& c = GetParam();
    store.SetSystemName(40, "Forty");
    // World 118 sits in slot 3 of system 40, so a ship at place 3 of system 40 reaches it.
    store.SetSystemWorlds(40, 3, 118);
    store.SetWorldName(118, "W118");
    store.SetPowerName(7, "Seven");
    if (c.shipSystem) {
        store.SetShipName(1, "S");
        store.SetShipOwner(1, 7);
        store.SetShipSystem(1, c.shipSystem);
        store.SetShipPlace(1, c.shipPlace);
    }
    if (c.armyWorld != 99) {
        store.SetArmyName(1, "A");
        store.SetArmyOwner(1, 7);
        store.SetArmyWorld(1, c.armyWorld);
    }
    if (c.civPower) {
        store.SetCivilianPower1(118, c.civPower);
        store.SetCivilianCount1(118, c.civCount);
    }
    load(7);
    EXPECT_EQ(t().SystemPresence(40, 7), c.sys40) << c.what;
    EXPECT_EQ(t().WorldPresence(118, 7), c.world118) << c.what;
}

// World presence comes only from a ship at place 3, an army on 118 or civilians with a non-zero
// count, and each of these also marks system 40. Army world 0, world 1300 and system 401 mark
// neither.
INSTANTIATE_TEST_SUITE_P(Loader, PresenceTest,
                         ::testing::Values(PresenceCase{"ship at a jump point", 40, 9, 99, 0, 0, true, false},
                                           PresenceCase{"ship orbiting world 118", 40, 3, 99, 0, 0, true, true},
                                           PresenceCase{"ship at place 0", 40, 0, 99, 0, 0, true, false},
                                           PresenceCase{"army on world 118", 0, 0, 118, 0, 0, true, true},
                                           PresenceCase{"army aboard a ship", 0, 0, 0, 0, 0, false, false},
                                           PresenceCase{"army on a world beyond 1200", 0, 0, 1300, 0, 0, false, false},
                                           PresenceCase{"civilians of power 7", 0, 0, 99, 7, 5, true, true},
                                           PresenceCase{"civilians with count 0", 0, 0, 99, 7, 0, false, false},
                                           PresenceCase{"ship in a system beyond 400", 401, 3, 99, 0, 0, false,
                                                        false}));

TEST_F(LoaderTest, CiviliansOfPowerZeroOr200AddNothing) {
    store.SetSystemWorlds(2, 1, 5);
    store.SetWorldName(5, "W");
    store.SetCivilianPower1(5, 0);
    store.SetCivilianCount1(5, 10);
    store.SetCivilianPower2(5, 200);
    store.SetCivilianCount2(5, 10);
    load(1);
    // Civilians of power 0 and of power 200, each with count 10, mark no power from 0 to kHelots.
    for (int p = 0; p <= kHelots; ++p) EXPECT_EQ(t().WorldPresence(5, p), 0) << p;
}

// Sharing world 1 sets both met flags for powers 1 and 2. Power 3's ship at place 8 sets only
// PowerMetInSystem, and power 4 is met nowhere. Only world 1, where power 1 has civilians, becomes
// known.
TEST_F(LoaderTest, MetFlagsAndNewMessages) {
    for (int p = 1; p <= 4; ++p) store.SetPowerName(p, "P" + std::to_string(p));
    store.SetSystemName(1, "One");
    store.SetSystemWorlds(1, 1, 1);
    store.SetSystemWorlds(1, 2, 2);
    store.SetWorldName(1, "A");
    store.SetWorldName(2, "B");
    // power 1 and 2 share world 1; power 3 is only in the system (a ship at a jump point)
    store.SetCivilianPower1(1, 1);
    store.SetCivilianCount1(1, 3);
    store.SetCivilianPower2(1, 2);
    store.SetCivilianCount2(1, 3);
    store.SetShipName(1, "S");
    store.SetShipOwner(1, 3);
    store.SetShipSystem(1, 1);
    store.SetShipPlace(1, 8);
    // own message lines do not count as new
    std::string own(80, ' ');
    own.replace(0, 5, "hello");
    // A line in the current power's own slot leaves HasNewMessages false.
    fileio::WriteAt(dir / "XMR001.Dat", 51, reinterpret_cast<const unsigned char*>(own.data()), 80);
    load(1);
    EXPECT_EQ(t().PowerMetInSystem[1], 1);
    EXPECT_EQ(t().PowerMetOnWorld[1], 1);
    EXPECT_EQ(t().PowerMetOnWorld[2], 1);
    EXPECT_EQ(t().PowerMetInSystem[3], 1);
    EXPECT_EQ(t().PowerMetOnWorld[3], 0);
    EXPECT_EQ(t().PowerMetInSystem[4], 0);
    EXPECT_EQ(t().WorldKnown[1], 1);
    EXPECT_EQ(t().WorldKnown[2], 0);
    EXPECT_FALSE(t().HasNewMessages);

    // a message from power 3 does not count: met only in the system
    fileio::WriteAt(dir / "XMR001.Dat", 2 * 170 + 131, reinterpret_cast<const unsigned char*>(own.data()), 80);
    load(1);
    EXPECT_FALSE(t().HasNewMessages);
    // from power 2, met on a world: it does
    fileio::WriteAt(dir / "XMR001.Dat", 170 + 131, reinterpret_cast<const unsigned char*>(own.data()), 80);
    load(1);
    EXPECT_TRUE(t().HasNewMessages);
    // the same file stamped with another turn: the messages window would not show them
    const unsigned char otherTurn[2] = {7, 0};
    // {7, 0} is 7 as a low-byte-first 16-bit value at positions 1 and 2, which makes the file's
    // turn differ and turns HasNewMessages off again.
    fileio::WriteAt(dir / "XMR001.Dat", 1, otherTurn, 2);
    load(1);
    EXPECT_FALSE(t().HasNewMessages);
}

TEST_F(LoaderTest, TempFileIsKeptWithinATurnAndClearedAtANewOne) {
    store.SetTurnNumber(12);
    store.SetShipListNo(1, 4);
    store.SetShipListNo(400, 5);
    store.SetShipListNo(401, 6);  // beyond the cleared range
    store.SetArmyListNo(4800, 7);
    // The stamp matches turn 12, so loading keeps the list numbers and the submission time.
    store.SetTempTurnStamp(12);
    store.SetTempLastSubmissionTime(46000.5);
    load(1);
    EXPECT_DOUBLE_EQ(t().LastSubmissionTime, 46000.5);
    EXPECT_EQ(store.GetShipListNo(1), 4);

    // Turn 13 differs from stamp 12. Loading resets ship list numbers 1 to 400, the army list
    // numbers and the submission time, and stamps Temp.Dat with 13, while ship 401 keeps 6.
    store.SetTurnNumber(13);
    load(1);
    EXPECT_EQ(t().LastSubmissionTime, 0);
    EXPECT_EQ(store.GetTempTurnStamp(), 13);
    EXPECT_EQ(store.GetTempLastSubmissionTime(), 0);
    EXPECT_EQ(store.GetShipListNo(1), 0);
    EXPECT_EQ(store.GetShipListNo(400), 0);
    EXPECT_EQ(store.GetArmyListNo(4800), 0);
    EXPECT_EQ(store.GetShipListNo(401), 6);
}

// Every byte of the cleared list numbers is reset, the high bytes included: a number whose
// high byte survived would read as -256 after the new turn.
TEST_F(LoaderTest, ANewTurnClearsEveryByteOfTheListNumbers) {
    store.SetTurnNumber(12);
    store.SetTempTurnStamp(12);
    const fs::path temp = dir.path() / "Temp.Dat";
    fileio::Bytes all = fileio::ReadAll(temp);
    // Padding to the catalogue size 15610 makes every slot exist. Filling from index 10, which is
    // position 11, sets each two-byte number to 0xFFFF.
    all.resize(15610);
    std::fill(all.begin() + 10, all.end(), 0xFF);  // every list number -1
    ASSERT_TRUE(fileio::WriteAll(temp, all));
    store.SetTurnNumber(13);
    load(1);
    for (int a = 1; a <= kMaxArmy; ++a) ASSERT_EQ(store.GetArmyListNo(a), 0) << "army " << a;
    for (int s = 1; s <= 400; ++s) ASSERT_EQ(store.GetShipListNo(s), 0) << "ship " << s;
    // Ship 401 lies outside the reset, so its two 0xFF bytes still read as -1.
    EXPECT_EQ(store.GetShipListNo(401), -1);
    const fileio::Bytes after = fileio::ReadAll(temp);
    // A byte-level check at the edge of the reset: byte 10410 is cleared and byte 10411 is left as
    // it was.
    EXPECT_EQ(fileio::GetU8(after, 10410), 0);
    EXPECT_EQ(fileio::GetU8(after, 10411), 0xFF);
}

TEST_F(LoaderTest, ANonsenseSubmissionTimeReadsAsNone) {
    store.SetTurnNumber(3);
    store.SetTempTurnStamp(3);
    // Even with a matching stamp, a stored NaN loads as 0.
    store.SetTempLastSubmissionTime(std::numeric_limits<double>::quiet_NaN());
    load(1);
    EXPECT_EQ(t().LastSubmissionTime, 0);
}

// Records the title, every value in call order, and whether show and hide were called.
class RecordingProgress : public Progress {
public:
    void setTitle(const std::string& t) override { title = t; }
    void setValue(int v) override { values.push_back(v); }
    void show() override { shown = true; }
    void hide() override { hidden = true; }
    std::string title;
    std::vector<int> values;
    bool shown = false, hidden = false;
};

TEST_F(LoaderTest, ReportsProgressInSteps) {
    RecordingProgress p;
    UnitCounter(store);
    LoadGameData(store, 1, &p);
    EXPECT_EQ(p.title, "Loading Game Data\r- Please Wait");
    // Ten values from 0 to 90 in steps of 10. 100 is never reported.
    EXPECT_EQ(p.values, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90}));
    EXPECT_TRUE(p.shown);
    EXPECT_TRUE(p.hidden);
}

// Downloaded files are outside input: random, truncated or oversized files must load.
TEST(LoaderRobustness, RandomAndTruncatedGameFoldersLoad) {
    // The fixed seed makes every round and every failure reproducible.
    std::mt19937 gen(1234);
    const std::vector<std::string> names = {"Environ.Dat", "Power.Dat", "Allies.Dat", "System.Dat", "World1.Dat",
                                            "World2.Dat",  "Ship1.Dat", "Ship2.Dat",  "Ship3.Dat",  "Sched.Dat",
                                            "Squad.Dat",   "Army1.Dat", "Army2.Dat",  "Army3.Dat",  "Temp.Dat",
                                            "XMR001.Dat",  "XMR180.Dat"};
    for (int round = 0; round < 60; ++round) {
        testing::TempDir dir;
        for (const auto& n : names) {
            const int mode = static_cast<int>(gen() % 4);  // missing, empty, truncated, full or longer
            if (mode == 0) continue;
            // Mode 1 writes an empty file, mode 2 writes under 4000 bytes and mode 3 writes from
            // 18000 to 37999 bytes.
            const size_t size = mode == 1 ? 0 : mode == 2 ? gen() % 4000 : 18000 + gen() % 20000;
            fileio::Bytes b(size);
            for (auto& c : b) c = static_cast<unsigned char>(gen());
            if (round % 3 == 0)  // many values at the edges: 0xFF, 0x00, 200, 0x80
                for (auto& c : b) c = std::array<unsigned char, 4>{0xFF, 0x00, 200, 0x80}[gen() % 4];
            ASSERT_TRUE(fileio::WriteAll(dir / n, b));
        }
        GameStore store(dir.path());
        UnitCounter(store);
        // cp is 0 in every fifth round and 200 in the round after, otherwise 1 to 180, so loading
        // also runs with out-of-range current powers.
        const int cp = round % 5 == 0 ? 0 : round % 5 == 1 ? 200 : 1 + static_cast<int>(gen() % 180);
        LoadGameData(store, cp);
        const GameTables& t = store.tables();
        // Only bounds are checked: loading must finish and keep the counts within their limits.
        EXPECT_GE(t.PowerCount, 1);
        EXPECT_LE(t.ShipCount, kMaxShip);
    }
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

TEST(LoaderFullGame, EveryCountReachesItsMaximum) {
    testing::TempDir dir;
    host::NewGameOptions opt;
    opt.root = dir.path();
    opt.size = host::GameSize::Full;
    // A full-size generated game. On failure, its error text is printed.
    const auto game = host::NewGame(opt);
    ASSERT_TRUE(game.ok()) << game.error;
    GameStore store(game.folder);
    UnitCounter(store);
    LoadGameData(store, game.bigFleetPower);
    const GameTables& t = store.tables();
    EXPECT_EQ(t.PowerCount, kMaxPower);
    EXPECT_EQ(t.SystemCount, kMaxSystem);
    EXPECT_EQ(t.WorldCount, kMaxWorld);
    EXPECT_EQ(t.ShipCount, kMaxShip);
    EXPECT_EQ(t.ArmyCount, kMaxArmy);
    EXPECT_EQ(t.RouteCount, kMaxRoute);
    int fleet = 0;
    for (int s = 1; s <= kMaxShip; ++s) fleet += t.ShipOwner[s] == game.bigFleetPower;
    // The big-fleet power must own more than 1240 of the kMaxShip ships.
    EXPECT_GT(fleet, 1240);
    // every world lies in exactly one system slot
    for (int w = 1; w <= kMaxWorld; ++w) EXPECT_GE(t.WorldSystem[w], 1) << w;
}

}  // namespace
}  // namespace corvane
