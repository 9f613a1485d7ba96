// Boundary cases of the game files: split files, fixed tables inside Environ.Dat, Squad.Dat and
// Temp.Dat, digit-packed bytes, fixed text, the alliance operations and missing files.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/file_io.h"
#include "data/game_store.h"
#include "data/text.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;
using fileio::Bytes;

// Reads a whole file of the temp folder as bytes.
Bytes Read(const testing::TempDir& dir, const std::string& name) { return fileio::ReadAll(dir / name); }
// Writes the bytes at a 1-based position, growing the file with zeros as needed; a failed write
// stops the test.
void Poke(const testing::TempDir& dir, const std::string& name, long pos, Bytes bytes) {
    ASSERT_TRUE(fileio::WriteAt(dir / name, pos, bytes.data(), bytes.size()));
}
Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }
size_t FileCount(const fs::path& folder) {
    size_t n = 0;
    // Counts every entry of the folder, so a stray directory would count as well as a file.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
    return n;
}

// One write into an empty folder: the file grows to the field's last byte, the field holds the
// given bytes and every byte before it is a zero of the gap.
struct PlaceCase {
    const char* what;
    std::function<void(GameStore&)> write;
    // Run on the same store after the write, so it checks that the getter reads back what the
    // setter stored.
    std::function<bool(const GameStore&)> readsBack;
    const char* file;
    long first;  // 1-based
    Bytes bytes;
};

// Each case gets a fresh folder, so the single file, its size and its zero gap come from this one
// write alone.
void CheckPlace(const PlaceCase& c) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    GameStore store(dir.path());
    c.write(store);
    ASSERT_EQ(FileCount(dir.path()), 1u) << "only " << c.file << " may be written";
    const Bytes got = Read(dir, c.file);
    // The file ends at the field's last byte: for the owner of ship 1500 at 15984 with one byte,
    // the file is 15983 + 1 bytes.
    ASSERT_EQ(got.size(), static_cast<size_t>(c.first - 1) + c.bytes.size());
    for (long i = 1; i < c.first; ++i) ASSERT_EQ(got[static_cast<size_t>(i - 1)], 0) << "gap byte " << i;
    EXPECT_EQ(Bytes(got.begin() + (c.first - 1), got.end()), c.bytes);
    EXPECT_TRUE(c.readsBack(store));
}

const std::string k15 = "ABCDEFGHIJKLMNO";

// The expected positions follow 32-byte ship records of 1000 ships a file, 20-byte army records of
// 1600 a file and 50-byte world records of 600 a file; for example the owner of ship 1500 is at
// (1500 - 1001) x 32 + 16 = 15984 in Ship2.Dat.
TEST(SplitFiles, RecordsLieInTheFileOfTheirIdRange) {
    const std::vector<PlaceCase> cases = {
        {"owner of ship 1500",
         [](GameStore& s) { s.SetShipOwner(1500, 7); },
         [](const GameStore& s) { return s.GetShipOwner(1500) == 7; },
         "Ship2.Dat",
         15984,
         {7}},
        {"ship 1000 is the last record of Ship1",
         [](GameStore& s) { s.SetShipType(1000, 9); },
         [](const GameStore& s) { return s.GetShipType(1000) == 9; },
         "Ship1.Dat",
         32000,
         {9}},
        {"name of ship 1000", [](GameStore& s) { s.SetShipName(1000, k15); },
         [](const GameStore& s) { return s.GetShipName(1000) == k15; }, "Ship1.Dat", 31969, Text(k15)},
        {"ship 1001 is the first record of Ship2", [](GameStore& s) { s.SetShipName(1001, "Kestrel"); },
         [](const GameStore& s) { return s.GetShipName(1001) == "Kestrel"; }, "Ship2.Dat", 1, Text("Kestrel        ")},
        {"order of ship 2001",
         [](GameStore& s) { s.SetShipOrder(2001, 33); },
         [](const GameStore& s) { return s.GetShipOrder(2001) == 33; },
         "Ship3.Dat",
         30,
         {33}},
        {"ship 3000",
         [](GameStore& s) { s.SetShipType(3000, 4); },
         [](const GameStore& s) { return s.GetShipType(3000) == 4; },
         "Ship3.Dat",
         32000,
         {4}},
        {"army 1600 is the last record of Army1", [](GameStore& s) { s.SetArmyName(1600, "ABCDEFGHIJ"); },
         [](const GameStore& s) { return s.GetArmyName(1600) == "ABCDEFGHIJ"; }, "Army1.Dat", 31981,
         Text("ABCDEFGHIJ")},
        {"type of army 1600",
         [](GameStore& s) { s.SetArmyType(1600, 5); },
         [](const GameStore& s) { return s.GetArmyType(1600) == 5; },
         "Army1.Dat",
         32000,
         {5}},
        {"army 1601", [](GameStore& s) { s.SetArmyName(1601, "Guard"); },
         [](const GameStore& s) { return s.GetArmyName(1601) == "Guard"; }, "Army2.Dat", 1, Text("Guard     ")},
        {"army 3200",
         [](GameStore& s) { s.SetArmyType(3200, 6); },
         [](const GameStore& s) { return s.GetArmyType(3200) == 6; },
         "Army2.Dat",
         32000,
         {6}},
        {"army 3201 is the first record of Army3",
         [](GameStore& s) { s.SetArmyOwner(3201, 12); },
         [](const GameStore& s) { return s.GetArmyOwner(3201) == 12; },
         "Army3.Dat",
         11,
         {12}},
        {"army 4800", [](GameStore& s) { s.SetArmyName(4800, "Last"); },
         [](const GameStore& s) { return s.GetArmyName(4800) == "Last"; }, "Army3.Dat", 31981, Text("Last      ")},
        {"world 600 is the last record of World1",
         [](GameStore& s) { s.SetWorldBuildParam(600, 0x1234); },
         [](const GameStore& s) { return s.GetWorldBuildParam(600) == 0x1234; },
         "World1.Dat",
         29999,
         {0x34, 0x12}},
        {"name of world 600", [](GameStore& s) { s.SetWorldName(600, "Terminus"); },
         [](const GameStore& s) { return s.GetWorldName(600) == "Terminus"; }, "World1.Dat", 29951,
         Text("Terminus       ")},
        {"world 601 is the first record of World2", [](GameStore& s) { s.SetWorldName(601, "Origin"); },
         [](const GameStore& s) { return s.GetWorldName(601) == "Origin"; }, "World2.Dat", 1, Text("Origin         ")},
        {"world 1200",
         [](GameStore& s) { s.SetWorldBuildParam(1200, -2); },
         [](const GameStore& s) { return s.GetWorldBuildParam(1200) == -2; },
         "World2.Dat",
         29999,
         {0xFE, 0xFF}},
    };
    // Names shorter than their field are written padded with spaces, as the expected "Kestrel
    // " and "Guard     " show; two-byte values are low byte first, so -2 is FE FF.
    for (const PlaceCase& c : cases) CheckPlace(c);
}

// Ships 1 to 2000 have one move-history byte at 6400 + id and a two-byte standing order at 8401 +
// 2 x (id - 1); ships 2001 to 3999 use a second pair of blocks at 12401 and 14401, so ship 3000's
// order is at 14401 + 2 x 999 = 16399.
TEST(FixedTables, PositionsInsideEnvironSystemSquadAndTemp) {
    // Squad.Dat numbers squadron s of power p as slot (p - 1) x 10 + s: names take 10 bytes each
    // up to 18000, then blocks of systems (2 bytes), places (1), orders (1) and order arguments
    // (2), then one squadron byte per ship from 28801.
    const std::vector<PlaceCase> cases = {
        {"user name of power 180", [](GameStore& s) { s.SetStoredUserName(180, k15); },
         [](const GameStore& s) { return s.GetStoredUserName(180) == k15; }, "Environ.Dat", 4500, Text(k15)},
        {"password of power 180", [](GameStore& s) { s.SetStoredPassword(180, "0123456789"); },
         [](const GameStore& s) { return s.GetStoredPassword(180) == "0123456789"; }, "Environ.Dat", 4515,
         Text("0123456789")},
        {"move history of ship 2000",
         [](GameStore& s) { s.SetShipMoveHistory(2000, 3); },
         [](const GameStore& s) { return s.GetShipMoveHistory(2000) == 3; },
         "Environ.Dat",
         8400,
         {3}},
        {"move history of ship 2001",
         [](GameStore& s) { s.SetShipMoveHistory(2001, 4); },
         [](const GameStore& s) { return s.GetShipMoveHistory(2001) == 4; },
         "Environ.Dat",
         12401,
         {4}},
        {"move history of ship 3999",
         [](GameStore& s) { s.SetShipMoveHistory(3999, 5); },
         [](const GameStore& s) { return s.GetShipMoveHistory(3999) == 5; },
         "Environ.Dat",
         14399,
         {5}},
        {"standing order of ship 1",
         [](GameStore& s) { s.SetShipStandingOrder(1, -1); },
         [](const GameStore& s) { return s.GetShipStandingOrder(1) == -1; },
         "Environ.Dat",
         8401,
         {0xFF, 0xFF}},
        {"standing order of ship 2000",
         [](GameStore& s) { s.SetShipStandingOrder(2000, 17); },
         [](const GameStore& s) { return s.GetShipStandingOrder(2000) == 17; },
         "Environ.Dat",
         12399,
         {17, 0}},
        {"standing order of ship 2001",
         [](GameStore& s) { s.SetShipStandingOrder(2001, 18); },
         [](const GameStore& s) { return s.GetShipStandingOrder(2001) == 18; },
         "Environ.Dat",
         14401,
         {18, 0}},
        {"standing order of ship 3000",
         [](GameStore& s) { s.SetShipStandingOrder(3000, 400); },
         [](const GameStore& s) { return s.GetShipStandingOrder(3000) == 400; },
         "Environ.Dat",
         16399,
         {0x90, 0x01}},
        {"standing order of ship 3999",
         [](GameStore& s) { s.SetShipStandingOrder(3999, 2); },
         [](const GameStore& s) { return s.GetShipStandingOrder(3999) == 2; },
         "Environ.Dat",
         18397,
         {2, 0}},
        {"reputation of power 180",
         [](GameStore& s) { s.SetReputation(180, -300); },
         [](const GameStore& s) { return s.GetReputation(180) == -300; },
         "Environ.Dat",
         6336,
         {0xD4, 0xFE}},
        {"trading post on world 1200",
         [](GameStore& s) { s.SetTradingPostOwner(1200, 9); },
         [](const GameStore& s) { return s.GetTradingPostOwner(1200) == 9; },
         "System.Dat",
         21200,
         {9}},
        {"terraforming points of world 1",
         [](GameStore& s) { s.SetTerraformingPoints(1, 258); },
         [](const GameStore& s) { return s.GetTerraformingPoints(1) == 258; },
         "System.Dat",
         21201,
         {2, 1}},
        {"name of squadron 10 of power 180", [](GameStore& s) { s.SetSquadronName(180, 10, "Vanguard"); },
         [](const GameStore& s) { return s.GetSquadronName(180, 10) == "Vanguard"; }, "Squad.Dat", 17991,
         Text("Vanguard  ")},
        {"system of squadron 1 of power 1",
         [](GameStore& s) { s.SetSquadronSystem(1, 1, 300); },
         [](const GameStore& s) { return s.GetSquadronSystem(1, 1) == 300; },
         "Squad.Dat",
         18001,
         {0x2C, 0x01}},
        {"place of squadron 10 of power 180",
         [](GameStore& s) { s.SetSquadronPlace(180, 10, 12); },
         [](const GameStore& s) { return s.GetSquadronPlace(180, 10) == 12; },
         "Squad.Dat",
         23400,
         {12}},
        {"order of squadron 1 of power 1",
         [](GameStore& s) { s.SetSquadronOrder(1, 1, 8); },
         [](const GameStore& s) { return s.GetSquadronOrder(1, 1) == 8; },
         "Squad.Dat",
         23401,
         {8}},
        {"order argument of squadron 10 of power 180",
         [](GameStore& s) { s.SetSquadronOrderArg(180, 10, 77); },
         [](const GameStore& s) { return s.GetSquadronOrderArg(180, 10) == 77; },
         "Squad.Dat",
         28799,
         {77, 0}},
        {"squadron of ship 1",
         [](GameStore& s) { s.SetShipSquadron(1, 3); },
         [](const GameStore& s) { return s.GetShipSquadron(1) == 3; },
         "Squad.Dat",
         28801,
         {3}},
        {"squadron of ship 3000",
         [](GameStore& s) { s.SetShipSquadron(3000, 10); },
         [](const GameStore& s) { return s.GetShipSquadron(3000) == 10; },
         "Squad.Dat",
         31800,
         {10}},
        {"list number of army 1",
         [](GameStore& s) { s.SetArmyListNo(1, 2); },
         [](const GameStore& s) { return s.GetArmyListNo(1) == 2; },
         "Temp.Dat",
         11,
         {2, 0}},
        {"list number of army 4800",
         [](GameStore& s) { s.SetArmyListNo(4800, 6); },
         [](const GameStore& s) { return s.GetArmyListNo(4800) == 6; },
         "Temp.Dat",
         9609,
         {6, 0}},
        {"list number of ship 1",
         [](GameStore& s) { s.SetShipListNo(1, 1); },
         [](const GameStore& s) { return s.GetShipListNo(1) == 1; },
         "Temp.Dat",
         9611,
         {1, 0}},
        {"list number of ship 3000",
         [](GameStore& s) { s.SetShipListNo(3000, 300); },
         [](const GameStore& s) { return s.GetShipListNo(3000) == 300; },
         "Temp.Dat",
         15609,
         {0x2C, 0x01}},
        {"route 1600",
         [](GameStore& s) { s.SetRouteUnloadSlot(1600, 6); },
         [](const GameStore& s) { return s.GetRouteUnloadSlot(1600) == 6; },
         "Sched.Dat",
         31999,
         {6}},
        {"visit age of system 400 for power 7",
         [](GameStore& s) { s.SetVisitAge(7, 400, 200); },
         [](const GameStore& s) { return s.GetVisitAge(7, 400) == 200; },
         "XSV007.Dat",
         1198,
         {200}},
        {"habitable worlds of system 1 for power 42",
         [](GameStore& s) { s.SetVisitHabitable(42, 1, 2); },
         [](const GameStore& s) { return s.GetVisitHabitable(42, 1) == 2; },
         "XSV042.Dat",
         3,
         {2}},
    };
    // Positions are 1-based, so each case is also checked against a zero gap of first - 1 bytes.
    for (const PlaceCase& c : cases) CheckPlace(c);
}

// Ids that name nothing: no file is created and the getter reads 0 or the empty text.
TEST(IdChecks, AccessorsRefuseIdsOutsideTheirTables) {
    testing::TempDir dir;
    GameStore store(dir.path());
    // Each entry names its id only in the failure message; the write must leave the folder empty.
    const std::vector<std::pair<const char*, std::function<void(GameStore&)>>> writes = {
        {"ship 0", [](GameStore& s) { s.SetShipOrder(0, 1); }},
        {"ship 3001", [](GameStore& s) { s.SetShipName(3001, "X"); }},
        {"ship -1", [](GameStore& s) { s.SetShipOwner(-1, 1); }},
        {"army 4801", [](GameStore& s) { s.SetArmyOrder(4801, 1); }},
        {"army 0", [](GameStore& s) { s.SetArmyName(0, "X"); }},
        {"world 1201", [](GameStore& s) { s.SetWorldBuildOrder(1201, 1); }},
        {"world 0", [](GameStore& s) { s.SetWorldTechOrder(0, 1); }},
        {"system 0", [](GameStore& s) { s.SetSystemName(0, "X"); }},
        {"system 401", [](GameStore& s) { s.SetSystemName(401, "X"); }},
        {"slot 7 of system 1", [](GameStore& s) { s.SetSystemWorlds(1, 7, 1); }},
        {"jump point 0 of system 1", [](GameStore& s) { s.SetSystemJumps(1, 0, 1); }},
        {"route 0", [](GameStore& s) { s.SetRouteName(0, "X"); }},
        {"route 1601", [](GameStore& s) { s.SetRouteSystem(1601, 1); }},
        {"power 0", [](GameStore& s) { s.SetPowerTreasury(0, 1); }},
        {"power 181", [](GameStore& s) { s.SetPowerName(181, "X"); }},
        {"power 200", [](GameStore& s) { s.SetPowerName(200, "X"); }},
        {"squadron 0 of power 1", [](GameStore& s) { s.SetSquadronName(1, 0, "X"); }},
        {"squadron 11 of power 1", [](GameStore& s) { s.SetSquadronOrder(1, 11, 1); }},
        {"squadron 1 of power 0", [](GameStore& s) { s.SetSquadronSystem(0, 1, 1); }},
        {"squadron 1 of power 181", [](GameStore& s) { s.SetSquadronPlace(181, 1, 1); }},
        {"squadron of ship 3001", [](GameStore& s) { s.SetShipSquadron(3001, 1); }},
        {"standing order of ship 0", [](GameStore& s) { s.SetShipStandingOrder(0, 1); }},
        {"standing order of ship 4000", [](GameStore& s) { s.SetShipStandingOrder(4000, 1); }},
        {"move history of ship 4000", [](GameStore& s) { s.SetShipMoveHistory(4000, 1); }},
        {"list number of army 0", [](GameStore& s) { s.SetArmyListNo(0, 1); }},
        {"list number of ship 0", [](GameStore& s) { s.SetShipListNo(0, 1); }},
        {"list number of ship 3001", [](GameStore& s) { s.SetShipListNo(3001, 1); }},
        {"visited systems of power 0", [](GameStore& s) { s.SetVisitAge(0, 1, 1); }},
        {"visited systems of power 181", [](GameStore& s) { s.SetVisitWorlds(181, 1, 1); }},
        {"system 401 of power 1's visits", [](GameStore& s) { s.SetVisitHabitable(1, 401, 1); }},
        {"trading post of world 0", [](GameStore& s) { s.SetTradingPostOwner(0, 1); }},
        {"terraforming of world 1201", [](GameStore& s) { s.SetTerraformingPoints(1201, 1); }},
        {"alliance of power 0", [](GameStore& s) { s.SetAllianceRelation(0, 4, 1); }},
        {"alliance of a power with itself", [](GameStore& s) { s.SetAllianceRelation(4, 4, 1); }},
        {"alliance with Helots", [](GameStore& s) { s.SetAllianceRelation(200, 4, 1); }},
        {"alliance with power 181", [](GameStore& s) { s.SetAllianceRelation(4, 181, 1); }},
    };
    for (const auto& [what, write] : writes) {
        // All writes share one folder, so the first stray file also makes every later count fail;
        // the message on the first failure names the culprit.
        write(store);
        EXPECT_EQ(FileCount(dir.path()), 0u) << what;
    }
    // The in-memory tables are left untouched at the refused index 0 as well.
    EXPECT_EQ(store.tables().ShipOrder[0], 0);
    EXPECT_EQ(store.tables().ShipOwner[0], 0);
    EXPECT_EQ(store.tables().ArmyName[0], "");
    EXPECT_EQ(store.tables().SystemName[0], "");
    // A power paired with itself, with Helots or with power 0 has no table entry written.
    EXPECT_EQ(store.tables().AllianceTable(4, 4), 0);
    EXPECT_EQ(store.tables().AllianceTable(200, 4), 0);
    EXPECT_EQ(store.tables().AllianceTable(0, 4), 0);
}

// Ids that name nothing read as 0 even where the file holds data at the computed place.
TEST(IdChecks, GettersReadNothingForBadIds) {
    testing::TempDir dir;
    GameStore store(dir.path());
    // Fill the files with non-zero bytes so that any read would show.
    for (const char* f : {"Environ.Dat", "Squad.Dat", "Temp.Dat", "Ship1.Dat", "System.Dat", "Sched.Dat"})
        ASSERT_TRUE(fileio::WriteAll(dir / f, Bytes(40000, 0x41)));
    EXPECT_EQ(store.GetShipStandingOrder(4000), 0);  // would be the unused byte 14400 and after
    EXPECT_EQ(store.GetShipMoveHistory(0), 0);
    EXPECT_EQ(store.GetSquadronOrder(1, 11), 0);  // would be squadron 1 of power 2
    EXPECT_EQ(store.GetSquadronSystem(1, 0), 0);
    EXPECT_EQ(store.GetSquadronName(1, 0), "");
    EXPECT_EQ(store.GetSquadronName(181, 1), "");
    EXPECT_EQ(store.GetArmyListNo(0), 0);  // would be bytes 9-10
    EXPECT_EQ(store.GetShipListNo(0), 0);  // would be army 4800's list number
    EXPECT_EQ(store.GetShipOwner(0), 0);
    EXPECT_EQ(store.GetShipName(0), "");
    EXPECT_EQ(store.GetSystemWorlds(1, 0), 0);
    EXPECT_EQ(store.GetSystemJumps(2, 7), 0);
    EXPECT_EQ(store.GetRouteName(0), "");
    EXPECT_EQ(store.GetSystemName(0), "");
    EXPECT_EQ(store.GetStoredUserName(0), "");
    EXPECT_EQ(store.GetStoredUserName(181), "");
    // The same places with good ids do read the file.
    EXPECT_EQ(store.GetSquadronOrder(1, 10), 0x41);
    // The two 0x41 bytes read as one little-endian word, 0x4141.
    EXPECT_EQ(store.GetShipListNo(1), 0x4141);
}

// The byte poked before the call, the setter to run, and the byte expected afterwards.
struct DigitCase {
    const char* what;
    int before;
    std::function<void(GameStore&)> set;
    int after;
};

// Digit setters change one digit in place and keep the other two.
TEST(DigitPacked, SettersChangeOneDigit) {
    // Power byte 5 holds three decimal digits: hundreds for force field, tens for surface warfare,
    // units for xeno tech; for example tens of 205 := 6 would give 265, which is over 255 and is
    // refused.
    const std::vector<DigitCase> cases = {
        {"tens of 205 := 3", 205, [](GameStore& s) { s.SetPowerSurfaceWarfare(1, 3); }, 235},
        {"units of 205 := 9", 205, [](GameStore& s) { s.SetPowerXenoTech(1, 9); }, 209},
        {"hundreds of 205 := 1", 205, [](GameStore& s) { s.SetPowerForceField(1, 1); }, 105},
        {"hundreds of 5 := 2", 5, [](GameStore& s) { s.SetPowerForceField(1, 2); }, 205},
        {"units of 0 := 7", 0, [](GameStore& s) { s.SetPowerXenoTech(1, 7); }, 7},
        {"tens of 255 := 0", 255, [](GameStore& s) { s.SetPowerSurfaceWarfare(1, 0); }, 205},
        // a byte above 255 cannot be stored: refused, all three digits kept
        {"hundreds of 60 := 2", 60, [](GameStore& s) { s.SetPowerForceField(1, 2); }, 60},
        {"tens of 205 := 6", 205, [](GameStore& s) { s.SetPowerSurfaceWarfare(1, 6); }, 205},
        {"units of 250 := 6", 250, [](GameStore& s) { s.SetPowerXenoTech(1, 6); }, 250},
        // not a digit: refused
        {"units := 10", 205, [](GameStore& s) { s.SetPowerXenoTech(1, 10); }, 205},
        {"tens := -1", 205, [](GameStore& s) { s.SetPowerSurfaceWarfare(1, -1); }, 205},
        {"hundreds := 3", 5, [](GameStore& s) { s.SetPowerForceField(1, 3); }, 5},
    };
    for (const DigitCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempDir dir;
        GameStore store(dir.path());
        // Poking only byte 5 makes the file exactly five bytes long, so the comparison also shows
        // that the setter did not grow it.
        Poke(dir, "Power.Dat", 5, {static_cast<unsigned char>(c.before)});
        c.set(store);
        EXPECT_EQ(Read(dir, "Power.Dat"), (Bytes{0, 0, 0, 0, static_cast<unsigned char>(c.after)}));
    }
}

struct ReadCase {
    const char* what;
    const char* file;
    long pos;
    int byte;
    std::function<std::vector<int>(const GameStore&)> digits;
    std::vector<int> want;
};

// Each case pokes one byte and checks the digits the getters take from it; the power case at 58 is
// byte 8 of power 2's 50-byte record.
TEST(DigitPacked, GettersSplitTheByteIntoDigits) {
    const std::vector<ReadCase> cases = {
        {"power byte 5 of 215",
         "Power.Dat",
         5,
         215,
         [](const GameStore& s) {
             return std::vector<int>{s.GetPowerForceField(1), s.GetPowerSurfaceWarfare(1), s.GetPowerXenoTech(1)};
         },
         {2, 1, 5}},
        {"power byte 8 of 219 (tens unused)",
         "Power.Dat",
         58,
         219,
         [](const GameStore& s) {
             return std::vector<int>{s.GetPowerInterstellar(2), s.GetPowerScanner(2)};
         },
         {2, 9}},
        {"world byte 23 of 213",
         "World1.Dat",
         23,
         213,
         [](const GameStore& s) {
             // The whole byte is read back next to its three digits, so 213 gives type 2, size 1
             // and potential 3.
             return std::vector<int>{s.GetWorldType(1), s.GetWorldSize(1), s.GetResourcePotential(1),
                                     s.GetWorldTypeSizePotential(1)};
         },
         {2, 1, 3, 213}},
        {"world byte 17 of 124",
         "World2.Dat",
         17,
         124,
         [](const GameStore& s) {
             return std::vector<int>{s.GetWorldForceField(601), s.GetWorldSurfaceWarfare(601), s.GetWorldXenoTech(601)};
         },
         {1, 2, 4}},
        {"ship byte 18 of 153",
         "Ship1.Dat",
         18,
         153,
         [](const GameStore& s) {
             return std::vector<int>{s.GetShipDamageControl(1), s.GetShipECM(1), s.GetShipECCM(1)};
         },
         {1, 5, 3}},
        {"ship byte 17 of 247",
         "Ship3.Dat",
         17,
         247,
         [](const GameStore& s) {
             return std::vector<int>{s.GetShipForceField(2001), s.GetShipByte17Tens(2001), s.GetShipScanner(2001)};
         },
         {2, 4, 7}},
        {"army byte 12 of 142",
         "Army1.Dat",
         12,
         142,
         [](const GameStore& s) {
             return std::vector<int>{s.GetArmyForceField(1), s.GetArmySurfaceWarfare(1), s.GetArmyXenoTech(1)};
         },
         {1, 4, 2}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempDir dir;
        GameStore store(dir.path());
        Poke(dir, c.file, c.pos, {static_cast<unsigned char>(c.byte)});
        EXPECT_EQ(c.digits(store), c.want);
    }
}

// Every old byte, every digit, every value: the result is the documented byte when it fits,
// otherwise nothing changes; the other two digits never change.
TEST(DigitPacked, NoByteAbove255AndTheOtherDigitsStay) {
    testing::TempDir dir;
    GameStore store(dir.path());
    const F fields[3] = {F::ShipDamageControl, F::ShipECM, F::ShipECCM};
    const int places[3] = {100, 10, 1};
    for (int old = 0; old <= 255; ++old)
        for (int k = 0; k < 3; ++k)
            for (int v = 0; v <= 10; ++v) {
                // The byte is reset before every call because a successful write has changed it.
                Poke(dir, "Ship1.Dat", 18, {static_cast<unsigned char>(old)});
                store.setNum(fields[k], 1, 0, v);
                // Index 17 is 1-based byte 18 of ship 1, the byte that holds these three digits.
                const int now = Read(dir, "Ship1.Dat")[17];
                int want = old;
                const int p = places[k];
                const int formula = p == 100  ? old % 100 + 100 * v
                                    : p == 10 ? 100 * (old / 100) + 10 * v + old % 10
                                              : 10 * (old / 10) + v;
                if (v <= 9 && formula <= 255) want = formula;
                ASSERT_EQ(now, want) << "old " << old << ", place " << p << ", value " << v;
            }
}

// The whole byte and its three digits each have a table; a write through any of them leaves
// all four equal to the file.
TEST(DigitPacked, EveryTableOfAPackedByteFollowsTheFile) {
    testing::TempDir dir;
    GameStore store(dir.path());
    const GameTables& t = store.tables();
    // Compares the file byte with the memory tables of the whole byte and of each of its digits,
    // and with the getter.
    auto check = [&](const std::string& what) {
        const int byte = Read(dir, "World2.Dat")[4972] /* (700 - 601) x 50 + 23 */;
        EXPECT_EQ(t.WorldTypeSizePotential[700], byte) << what;
        EXPECT_EQ(t.WorldType[700], byte / 100) << what;
        EXPECT_EQ(t.WorldSize[700], (byte / 10) % 10) << what;
        EXPECT_EQ(t.ResourcePotential[700], byte % 10) << what;
        EXPECT_EQ(store.GetWorldTypeSizePotential(700), byte) << what;
    };
    // Traced: 213, then size 4 gives 243, type 1 gives 143, potential 12 is clamped to 9 and gives
    // 149; after 255, size 9 would give 295 and is refused; after 250, potential 9 would give 259
    // and is refused; type 0 then gives 50.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"whole byte 213", [&] { store.SetWorldTypeSizePotential(700, 213); }},
        {"size 4", [&] { store.SetWorldSize(700, 4); }},
        {"type 1", [&] { store.SetWorldType(700, 1); }},
        {"potential 12 is stored as 9", [&] { store.SetResourcePotential(700, 12); }},
        {"whole byte 255", [&] { store.SetWorldTypeSizePotential(700, 255); }},
        {"size 9 refused: 295", [&] { store.SetWorldSize(700, 9); }},
        {"whole byte 250", [&] { store.SetWorldTypeSizePotential(700, 250); }},
        {"potential 9 refused: 259", [&] { store.SetResourcePotential(700, 9); }},
        {"type 0", [&] { store.SetWorldType(700, 0); }},
    };
    for (const auto& [what, step] : steps) {
        step();
        check(what);
    }
    EXPECT_EQ(Read(dir, "World2.Dat")[4972] /* (700 - 601) x 50 + 23 */, 50);
}

TEST(DigitPacked, ResourcePotentialIsClampedToNine) {
    testing::TempDir dir;
    GameStore store(dir.path());
    // 200 with potential 12 is clamped to 9, giving 209; a later potential 4 replaces only the
    // units digit, giving 204.
    store.SetWorldTypeSizePotential(3, 200);
    store.SetResourcePotential(3, 12);
    EXPECT_EQ(store.GetWorldTypeSizePotential(3), 209);
    EXPECT_EQ(store.GetResourcePotential(3), 9);
    EXPECT_EQ(store.tables().ResourcePotential[3], 9);
    store.SetResourcePotential(3, 4);
    EXPECT_EQ(store.GetWorldTypeSizePotential(3), 204);
}

// A world technology field and the largest digit it accepts.
struct LimitCase {
    F field;
    int limit;
};

// The world technology digits refuse values above their limits and then change nothing.
TEST(DigitPacked, WorldTechnologyLimits) {
    const std::vector<LimitCase> cases = {
        {F::WorldForceField, 2},   {F::WorldSurfaceWarfare, 5}, {F::WorldXenoTech, 4},       {F::WorldDamageControl, 2},
        {F::WorldECM, 5},          {F::WorldECCM, 5},           {F::WorldInterplanetary, 2}, {F::WorldTerraforming, 4},
        {F::WorldAssimilation, 4}, {F::WorldInterstellar, 2},   {F::WorldScanner, 4},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(Field(c.field).name);
        testing::TempDir dir;
        GameStore store(dir.path());
        // A refused value into an empty folder creates no file at all, not even the zero gap.
        store.setNum(c.field, 9, 0, c.limit + 1);
        EXPECT_FALSE(fileio::Exists(dir / "World1.Dat"));
        store.setNum(c.field, 9, 0, c.limit);
        EXPECT_EQ(store.getNum(c.field, 9), c.limit);
        const Bytes before = Read(dir, "World1.Dat");
        // After a stored value, a refused one leaves both the file and the getter unchanged.
        store.setNum(c.field, 9, 0, c.limit + 1);
        EXPECT_EQ(Read(dir, "World1.Dat"), before);
        EXPECT_EQ(store.getNum(c.field, 9), c.limit);
    }
}

TEST(DigitPacked, WorldForceFieldThreeChangesNothing) {
    testing::TempDir dir;
    GameStore store(dir.path());
    // Byte 17 of world 1 holds 124, force field being its hundreds digit 1; 3 is refused and 2
    // turns it into 224.
    Poke(dir, "World1.Dat", 17, {124});
    store.SetWorldForceField(1, 3);
    EXPECT_EQ(Read(dir, "World1.Dat")[16], 124);
    store.SetWorldForceField(1, 2);
    EXPECT_EQ(Read(dir, "World1.Dat")[16], 224);
}

struct NameCase {
    std::string input;
    std::string stored;  // the 20 bytes
    std::string reads;
};

// Power 1's name fills bytes 13 to 32 of Power.Dat, so the file is exactly 32 bytes; input is cut
// or padded with spaces to 20, and on read only trailing spaces are trimmed, while leading blanks,
// tabs and high bytes stay.
TEST(FixedText, CutPadAndTrim) {
    const std::vector<NameCase> cases = {
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
        {"Ann", "Ann                 ", "Ann"},
        {"", "                    ", ""},
        {"  Ann", "  Ann               ", "  Ann"},
        {"Ann   ", "Ann                 ", "Ann"},
        {"New Andorra League", "New Andorra League  ", "New Andorra League"},
        {"Ann\tB", "Ann\tB               ", "Ann\tB"},
        {"\xC4gir", "\xC4gir                ", "\xC4gir"},  // single-byte text stays one byte a character
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.input);
        testing::TempDir dir;
        GameStore store(dir.path());
        store.SetPowerName(1, c.input);
        const Bytes b = Read(dir, "Power.Dat");
        ASSERT_EQ(b.size(), 32u);
        EXPECT_EQ(std::string(b.begin() + 12, b.end()), c.stored);
        EXPECT_EQ(store.GetPowerName(1), c.reads);
    }
}

// These names come from the getter without reading any file: power 0 and 200 have fixed texts, 181
// and -1 read empty, and the folder stays empty.
TEST(FixedText, SpecialPowerNamesAreNotRead) {
    testing::TempDir dir;
    GameStore store(dir.path());
    EXPECT_EQ(store.GetPowerName(0), "power number error");
    EXPECT_EQ(store.GetPowerName(200), "Helots");
    EXPECT_EQ(store.GetPowerName(181), "");
    EXPECT_EQ(store.GetPowerName(-1), "");
    EXPECT_EQ(FileCount(dir.path()), 0u);
}

// A text in a gap left by a write further on holds zero bytes: it is not blank. A text past the
// end of the file is no text at all.
TEST(FixedText, ZeroBytesAreNotBlank) {
    testing::TempDir dir;
    GameStore store(dir.path());
    // Writing ship 2's name at bytes 33 to 47 leaves ship 1's 32 bytes as a zero gap, and ship 3
    // lies past the end.
    store.SetShipName(2, "Second");
    EXPECT_EQ(store.GetShipName(1), std::string(15, '\0'));
    EXPECT_FALSE(IsBlank(store.GetShipName(1)));
    EXPECT_EQ(store.GetShipName(2), "Second");
    EXPECT_EQ(store.GetShipName(3), "");
    // ship 2's record ends in zeros after its name: a zero byte is kept, spaces are trimmed
    Poke(dir, "Ship1.Dat", 33, Text(std::string("Ab  \0  ", 7)));
    EXPECT_EQ(store.GetShipName(2), std::string("Ab  \0", 5));
}

TEST(FixedText, BlankSquadronNameReadsUnnamed) {
    testing::TempDir dir;
    GameStore store(dir.path());
    EXPECT_EQ(store.GetSquadronName(4, 2), "unnamed");  // no file
    // A blank name is still written: the file grows to slot (4 - 1) x 10 + 2 = 32 times 10 bytes,
    // yet it reads as "unnamed" just as a missing file does.
    store.SetSquadronName(4, 2, "");
    EXPECT_EQ(Read(dir, "Squad.Dat").size(), 320u);
    EXPECT_EQ(store.GetSquadronName(4, 2), "unnamed");
    store.SetSquadronName(4, 2, "Home Fleet");
    EXPECT_EQ(store.GetSquadronName(4, 2), "Home Fleet");
    // Squadron 11 is no squadron, so it reads empty rather than "unnamed".
    EXPECT_EQ(store.GetSquadronName(4, 11), "");  // no such squadron
}

// Numbers are stored in the field's width.
TEST(Widths, ValuesAreCutToTheField) {
    testing::TempDir dir;
    GameStore store(dir.path());
    // The ship order is one byte at byte 30, so values are taken modulo 256: 300 is stored as 44
    // and -1 as 255.
    const std::vector<std::tuple<int, int, int>> bytes = {{300, 44, 44}, {-1, 255, 255}, {256, 0, 0}, {255, 255, 255}};
    for (auto [in, byte, reads] : bytes) {
        store.SetShipOrder(1, in);
        EXPECT_EQ(Read(dir, "Ship1.Dat")[29], byte) << in;
        EXPECT_EQ(store.GetShipOrder(1), reads) << in;
        EXPECT_EQ(store.tables().ShipOrder[1], reads) << in;
    }
    // The ship system is a signed two-byte word at bytes 21 and 22: 70000 - 65536 = 4464 is
    // 0x1170, and 40000 is 0x9C40, which reads back as 40000 - 65536 = -25536.
    const std::vector<std::tuple<int, int, int, int>> words = {{70000, 0x70, 0x11, 4464},
                                                               {-1, 0xFF, 0xFF, -1},
                                                               {40000, 0x40, 0x9C, -25536},
                                                               {-32768, 0x00, 0x80, -32768},
                                                               {32767, 0xFF, 0x7F, 32767}};
    for (auto [in, lo, hi, reads] : words) {
        store.SetShipSystem(1, in);
        const Bytes b = Read(dir, "Ship1.Dat");
        EXPECT_EQ(b[20], lo) << in;
        EXPECT_EQ(b[21], hi) << in;
        EXPECT_EQ(store.GetShipSystem(1), reads) << in;
        EXPECT_EQ(store.tables().ShipSystem[1], reads) << in;
    }
}

TEST(Widths, DatesAreLittleEndianDoubles) {
    testing::TempDir dir;
    GameStore store(dir.path());
    store.SetEnvironDate(45291.75);  // 31 December 2023, 18:00
    const Bytes b = Read(dir, "Environ.Dat");
    // The date takes eight bytes, 4526 to 4533, so the file ends at 4533.
    ASSERT_EQ(b.size(), 4533u);
    EXPECT_EQ(Bytes(b.begin() + 4525, b.end()), (Bytes{0x00, 0x00, 0x00, 0x00, 0x78, 0x1D, 0xE6, 0x40}));
    EXPECT_EQ(store.GetEnvironDate(), 45291.75);
}

struct RelationCase {
    int a, b, want;
};

// Allies.Dat keeps one byte per pair a < b at (a - 1) x 180 + (b - a): (1, 2) is byte 1, (4, 9) is
// 540 + 5 = 545 and (179, 180) is 32040 + 1 = 32041; the order of the arguments does not matter.
TEST(Alliances, RelationOfAPair) {
    testing::TempDir dir;
    GameStore store(dir.path());
    Poke(dir, "Allies.Dat", 545, {1});    // the pair (4, 9)
    Poke(dir, "Allies.Dat", 32041, {1});  // the pair (179, 180)
    Poke(dir, "Allies.Dat", 1, {1});      // the pair (1, 2)
    const std::vector<RelationCase> cases = {
        {5, 5, 1},     {180, 180, 1}, {0, 7, 0}, {7, 0, 0}, {9, 4, 1},   {4, 9, 1},   {4, 10, 0},  {3, 9, 0},
        {179, 180, 1}, {180, 179, 1}, {1, 2, 1}, {2, 1, 1}, {200, 4, 0}, {4, 200, 0}, {181, 4, 0}, {-4, 9, 0}};
    for (const RelationCase& c : cases) EXPECT_EQ(store.GetAllianceRelation(c.a, c.b), c.want) << c.a << ", " << c.b;
}

TEST(Alliances, SettingARelationSetsBothTableEntriesAndThePairByte) {
    testing::TempDir dir;
    GameStore store(dir.path());
    // Pair (4, 9) lands on byte 545, so the new file is exactly 545 bytes long.
    store.SetAllianceRelation(9, 4, 1);
    const Bytes b = Read(dir, "Allies.Dat");
    ASSERT_EQ(b.size(), 545u);
    EXPECT_EQ(b[544], 1);
    EXPECT_EQ(store.tables().AllianceTable(4, 9), 1);
    EXPECT_EQ(store.tables().AllianceTable(9, 4), 1);
    EXPECT_EQ(store.GetAllianceRelation(4, 9), 1);
    store.SetAllianceRelation(4, 9, 0);
    EXPECT_EQ(Read(dir, "Allies.Dat")[544], 0);
    EXPECT_EQ(store.tables().AllianceTable(9, 4), 0);
    EXPECT_EQ(store.tables().AllianceTable(4, 9), 0);
}

struct OrderCase {
    int p, v;
    bool written;
};

// Only powers 1 to 180 may hold an alliance order, and the offer must be 0 to 180; a written order
// is the byte at 42 of the power's 50-byte Power.Dat record, so the file grows to (p - 1) x 50 +
// 42.
TEST(Alliances, AllianceOrderTakesOnlyPowers) {
    const std::vector<OrderCase> cases = {{5, 12, true},  {5, 180, true},  {5, 0, true},    {1, 7, true},
                                          {180, 7, true}, {5, 181, false}, {5, 200, false}, {5, 255, false},
                                          {5, -1, false}, {0, 7, false},   {-1, 7, false},  {181, 7, false},
                                          {200, 7, false}};
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.p) + " offers " + std::to_string(c.v));
        testing::TempDir dir;
        GameStore store(dir.path());
        // Seeding 99 into the memory table shows whether a refused call touched it.
        store.tables().AllianceOrder.set(c.p, 99);
        store.SetAllianceOrder(c.p, c.v);
        if (c.written) {
            EXPECT_EQ(store.GetAllianceOrder(c.p), c.v);
            EXPECT_EQ(store.tables().AllianceOrder[c.p], c.v);
            EXPECT_EQ(Read(dir, "Power.Dat").size(), static_cast<size_t>((c.p - 1) * 50 + 42));
        } else {
            EXPECT_FALSE(fileio::Exists(dir / "Power.Dat"));
            // Only indexes that the table holds are checked.
            if (store.tables().AllianceOrder.contains(c.p)) {
                EXPECT_EQ(store.tables().AllianceOrder[c.p], 99);
            }
        }
    }
}

TEST(Alliances, PowerStatusSetterUpdatesItsTable) {
    testing::TempDir dir;
    GameStore store(dir.path());
    store.SetPowerStatus(180, 104);
    EXPECT_EQ(store.tables().PowerStatus[180], 104);
    // Index 5076 is byte 5077, power 180's status; the refused power 181 leaves the table at 0 and
    // the file at 5077 bytes.
    EXPECT_EQ(Read(dir, "Environ.Dat")[5076], 104);
    store.SetPowerStatus(181, 3);
    EXPECT_EQ(store.tables().PowerStatus[181], 0);
    EXPECT_EQ(Read(dir, "Environ.Dat").size(), 5077u);
}

// Reading never creates anything: not the file, not the folder.
TEST(MissingFiles, ReadAsZeroAndCreateNothing) {
    // Every getter on a missing folder returns 0, 0.0, the empty text, or "unnamed" for squadrons,
    // and none of them creates the folder.
    testing::TempDir dir;
    const fs::path game = dir / "G00007";
    GameStore store(game);
    EXPECT_EQ(store.GetTurnNumber(), 0);
    EXPECT_EQ(store.GetShipOwner(5), 0);
    EXPECT_EQ(store.GetShipName(5), "");
    EXPECT_EQ(store.GetPowerForceField(3), 0);
    EXPECT_EQ(store.GetEnvironDate(), 0.0);
    EXPECT_EQ(store.GetTempLastSubmissionTime(), 0.0);
    EXPECT_EQ(store.GetVisitAge(3, 10), 0);
    EXPECT_EQ(store.GetGameId(), 0);
    EXPECT_EQ(store.GetStoredUserName(1), "");
    EXPECT_EQ(store.GetAllianceRelation(3, 4), 0);
    EXPECT_FALSE(fs::exists(game));
    // in an existing folder, no file appears either
    fs::create_directory(game);
    EXPECT_EQ(store.GetTurnNumber(), 0);
    EXPECT_EQ(store.GetWorldName(1000), "");
    EXPECT_EQ(store.GetSquadronName(1, 1), "unnamed");
    EXPECT_EQ(FileCount(game), 0u);
}

// The store never creates the game folder: a write into a missing folder is lost, not misplaced.
TEST(MissingFiles, WritesDoNotCreateTheFolder) {
    testing::TempDir dir;
    const fs::path game = dir / "G00007";
    GameStore store(game);
    store.SetShipOrder(1, 5);
    store.SetPowerName(1, "Lost");
    store.SetTempLastSubmissionTime(1.0);
    EXPECT_FALSE(fs::exists(game));
    EXPECT_EQ(FileCount(dir.path()), 0u);
}

// Before sign-in no game folder is chosen: nothing is read from or written to the working folder.
TEST(MissingFiles, NoFolderChosenTouchesNothing) {
    testing::TempDir dir;
    const fs::path before = fs::current_path();
    // The working folder is switched so that a write through an empty path would land in dir;
    // afterwards the poked Environ.Dat must still be the only file.
    fs::current_path(dir.path());
    Poke(dir, "Environ.Dat", 1, {7, 0});
    GameStore store;
    EXPECT_EQ(store.GetTurnNumber(), 0);
    store.SetShipOrder(1, 5);
    store.SetPowerName(1, "Nowhere");
    store.SetTempLastSubmissionTime(2.0);
    store.SetVisitAge(1, 1, 200);
    store.SetStoredUserName(1, "someone");
    store.AppendEventLine(1, "lost", 1);
    // Even the value just given to the setter is not kept without a folder.
    EXPECT_EQ(store.GetTempLastSubmissionTime(), 0.0);
    // With no folder chosen, both path lookups return an empty path.
    EXPECT_EQ(store.path("Environ.Dat"), fs::path());
    EXPECT_EQ(store.filePath(FileId::Ship1), fs::path());
    // The working folder is restored before counting, so the count covers only dir.
    fs::current_path(before);
    EXPECT_EQ(FileCount(dir.path()), 1u);
}

TEST(MissingFiles, AShortFileReadsZeroPastItsEnd) {
    testing::TempDir dir;
    GameStore store(dir.path());
    Poke(dir, "Ship1.Dat", 1, Text("Short"));
    // Bytes past the end of the file count neither as zeros nor as spaces, so the name is just the
    // five bytes present, while the owner and system, past the end, read 0 and the file stays 5
    // bytes.
    EXPECT_EQ(store.GetShipName(1), std::string("Short"));
    EXPECT_EQ(store.GetShipOwner(1), 0);
    EXPECT_EQ(store.GetShipSystem(1), 0);
    EXPECT_EQ(Read(dir, "Ship1.Dat").size(), 5u);
}

// The game values the loader keeps in memory follow their setters.
TEST(GameValues, SettersKeepTheMemoryCopies) {
    testing::TempDir dir;
    GameStore store(dir.path());
    // Each setter also updates the copy held in memory, and the getters return the same values.
    store.SetTurnNumber(12);
    store.SetScenarioCode(2);
    store.SetTempLastSubmissionTime(45000.5);
    EXPECT_EQ(store.tables().TurnNumber, 12);
    EXPECT_EQ(store.tables().ScenarioCode, 2);
    EXPECT_EQ(store.tables().LastSubmissionTime, 45000.5);
    EXPECT_EQ(store.GetTurnNumber(), 12);
    EXPECT_EQ(store.GetTempLastSubmissionTime(), 45000.5);
}

}  // namespace
}  // namespace corvane
