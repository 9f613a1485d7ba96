// Walks every field of the store: each one is written through the generic setter at the first
// and last ids of each of its id ranges, into a folder whose files hold a known background
// pattern, and the bytes are checked at the position that the host's file formats give. The
// positions below are typed out from the formats on purpose and never taken from layout.cpp.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/file_io.h"
#include "data/game_store.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;
using fileio::Bytes;

// Digit is one decimal digit (hundreds, tens or ones) of a byte that packs several small values;
// Date is an 8-byte double.
enum class Ty { U8, I16, Date, Text, Digit };

// A field's location for one id: which file and where its first byte lies.
struct Where {
    std::string file;
    long pos;  // 1-based
};
using Locate = std::function<Where(int a, int b)>;
using NumTable = std::function<double(const GameTables&, int a, int b)>;
using TextTab = std::function<std::string(const GameTables&, int a)>;

// Inclusive at both ends.
struct Range {
    int lo, hi;
};

// One row per store field, written out from the file formats: its kind, width, valid ids and
// location. It also holds optional accessors into the in-memory tables, used to check that a write
// shows up in memory too. The builder methods return *this so rows can be chained.
struct Expect {
    std::string name;
    Ty ty = Ty::U8;
    int width = 1;           // bytes
    int place = 0;           // digit: 100, 10 or 1
    int limit = -1;          // digit: largest value accepted; -1 only the digit's own bound
    bool clamp = false;      // digit: larger values are stored as the limit
    std::vector<Range> ids;  // empty: the field takes no id
    Range ids2{1, 0};        // empty when lo > hi
    bool upperPair = false;  // Allies.Dat: only a < b exists
    int most = 255;          // byte fields whose setter refuses larger values
    bool gameValue = false;  // mirrored in memory, but not by a per-unit descriptor table
    Locate at;
    NumTable table;
    TextTab textTable;

    // Marks the row as a digit of a packed byte; lim and cl default to the digit's own bound and
    // refusing larger values.
    Expect& digit(int p, int lim = -1, bool cl = false) {
        ty = Ty::Digit;
        place = p;
        limit = lim;
        clamp = cl;
        return *this;
    }
    // Gives the field a second id, making its arity 2.
    Expect& second(int lo, int hi) {
        ids2 = {lo, hi};
        return *this;
    }
    Expect& tab(NumTable t) {
        table = std::move(t);
        return *this;
    }
    Expect& upTo(int v) {
        most = v;
        return *this;
    }
    // Like tab, but flags the value as one not held in a per-unit descriptor table, so
    // DescriptorMatchesTheFormat does not expect an itab for it.
    Expect& game(NumTable t) {
        table = std::move(t);
        gameValue = true;
        return *this;
    }
    Expect& ttab(TextTab t) {
        textTable = std::move(t);
        return *this;
    }
    // 0 for no id; 2 when the second range is non-empty; 1 otherwise.
    int arity() const { return ids.empty() ? 0 : (ids2.lo <= ids2.hi ? 2 : 1); }
    // With no ids only a == 0 counts. Otherwise a must fall in one of the ranges, b in the second
    // range when arity is 2, and for upper pairs a must be below b. For AlliancePair, (179, 180)
    // is valid but (5, 5) and (9, 4) are not.
    bool valid(int a, int b) const {
        if (ids.empty()) return a == 0;
        bool in = false;
        for (const Range& r : ids) in = in || (a >= r.lo && a <= r.hi);
        if (!in) return false;
        if (arity() == 2 && (b < ids2.lo || b > ids2.hi)) return false;
        return !upperPair || a < b;
    }
};

// Base row: kind, width, ids and locator; the optional settings are added later through the
// builders.
Expect Row(const char* name, Ty ty, int width, std::vector<Range> ids, Locate at) {
    Expect e;
    e.name = name;
    e.ty = ty;
    e.width = width;
    e.ids = std::move(ids);
    e.at = std::move(at);
    return e;
}

// The expression uses a and b by name; the void casts keep lambdas that use only one, or neither,
// free of unused-parameter warnings.
#define AT(file, expr)                               \
    Locate([](int a, int b) -> Where {               \
        (void)a;                                     \
        (void)b;                                     \
        return Where{file, static_cast<long>(expr)}; \
    })
// TAB indexes a table by the first id, TAB2 calls it with both ids, and TABC fixes the second
// index to the constant c.
#define TAB(T) NumTable([](const GameTables& t, int a, int) -> double { return t.T[a]; })
#define TAB2(T) NumTable([](const GameTables& t, int a, int b) -> double { return t.T(a, b); })
#define TABC(T, c) NumTable([](const GameTables& t, int a, int) -> double { return t.T(a, c); })
#define TTAB(T) TextTab([](const GameTables& t, int a) -> std::string { return t.T[a]; })

// Split files: the file is chosen by the id, the record by the id's rank in that file.
Locate Split(const char* stem, int perFile, int recordSize, int byte) {
    // Example for worlds, 600 records of 50 bytes per file: id 601 gives k = 1, World2.Dat,
    // position 0*50 + byte. Id 1200 with byte 49 gives 599*50 + 49 = 29999, so a 2-byte field ends
    // at 30000, the file's size.
    return [=](int id, int) {
        const int k = (id - 1) / perFile;  // 0, 1 or 2
        const int first = perFile * k + 1;
        return Where{std::string(stem) + std::to_string(k + 1) + ".Dat",
                     static_cast<long>(id - first) * recordSize + byte};
    };
}
// Worlds, ships and armies are split into one range per file, so ValidProbes tests both ends of
// every file.
const std::vector<Range> kPowers{{1, 180}};
const std::vector<Range> kSystems{{1, 400}};
const std::vector<Range> kWorlds{{1, 600}, {601, 1200}};
const std::vector<Range> kShips{{1, 1000}, {1001, 2000}, {2001, 3000}};
const std::vector<Range> kArmies{{1, 1600}, {1601, 3200}, {3201, 4800}};

// A field with no id, at a fixed position in Environ.Dat.
Expect Env(const char* name, Ty ty, int width, long pos) {
    return Row(name, ty, width, {}, [pos](int, int) { return Where{"Environ.Dat", pos}; });
}
// 50-byte records: power 180 at byte 48 gives 179*50 + 48 = 8998, so the 2-byte field ends at
// 8999, inside the 9000-byte file.
Expect PowerRec(const char* name, Ty ty, int width, int byte) {
    return Row(name, ty, width, kPowers, [byte](int p, int) { return Where{"Power.Dat", (p - 1) * 50L + byte}; });
}
Expect WorldRec(const char* name, Ty ty, int width, int byte) {
    return Row(name, ty, width, kWorlds, Split("World", 600, 50, byte));
}
Expect ShipRec(const char* name, Ty ty, int width, int byte) {
    return Row(name, ty, width, kShips, Split("Ship", 1000, 32, byte));
}
Expect ArmyRec(const char* name, Ty ty, int width, int byte) {
    return Row(name, ty, width, kArmies, Split("Army", 1600, 20, byte));
}
// 20-byte route records; 1600 of them fill Sched.Dat's 32000 bytes.
Expect RouteRec(const char* name, Ty ty, int width, int byte) {
    return Row(name, ty, width, {{1, 1600}}, [byte](int r, int) { return Where{"Sched.Dat", (r - 1) * 20L + byte}; });
}
// Three-digit zero-padded file name per power, e.g. power 1 gives XSV001.Dat.
std::string Xsv(int p) {
    char n[16];
    std::snprintf(n, sizeof n, "XSV%03d.Dat", p);
    return n;
}

constexpr Ty U8 = Ty::U8, I16 = Ty::I16, Date = Ty::Date, Text = Ty::Text, Dig = Ty::Digit;

// The expected layout of every field, typed out from the file formats, grouped by file.
std::vector<Expect> Expectations() {
    std::vector<Expect> x;
    // Environ.Dat: game values
    x.push_back(
        Env("TurnNumber", I16, 2, 1).game([](const GameTables& t, int, int) -> double { return t.TurnNumber; }));
    x.push_back(Env("GameId", I16, 2, 3).tab(TAB(GameId)));
    x.push_back(Env("DeadlineDay", U8, 1, 5).tab(TAB(DeadlineDay)));
    x.push_back(Env("DeadlineMonth", U8, 1, 6).tab(TAB(DeadlineMonth)));
    x.push_back(Env("DeadlineYear", I16, 2, 7).tab(TAB(DeadlineYear)));
    x.push_back(Env("DeadlineHour", U8, 1, 9).tab(TAB(DeadlineHour)));
    x.push_back(Env("DeadlineMinute", U8, 1, 10).tab(TAB(DeadlineMinute)));
    x.push_back(Env("TurnLengthDays", U8, 1, 11).tab(TAB(TurnLengthDays)));
    x.push_back(Env("EnvironDate", Date, 8, 4526));
    x.push_back(
        Env("ScenarioCode", U8, 1, 4534).game([](const GameTables& t, int, int) -> double { return t.ScenarioCode; }));
    x.push_back(Env("DiplomacyType", U8, 1, 4535).tab(TAB(DiplomacyType)));
    x.push_back(Env("ScenarioTransportees", I16, 2, 4536).tab(TAB(ScenarioTransportees)));
    x.push_back(Env("NewestClientVersion", U8, 1, 6399).tab(TAB(NewestClientVersion)));
    // Environ.Dat: per power
    x.push_back(Row("StoredUserName", Text, 15, kPowers, AT("Environ.Dat", 25 * a)));
    x.push_back(Row("StoredPassword", Text, 10, kPowers, AT("Environ.Dat", 25 * a + 15)));
    x.push_back(Row("ResearchModifier", U8, 1, kPowers, AT("Environ.Dat", 4536 + 2 * a)).tab(TAB(ResearchModifier)));
    x.push_back(
        Row("ResearchModifierTech", U8, 1, kPowers, AT("Environ.Dat", 4537 + 2 * a)).tab(TAB(ResearchModifierTech)));
    x.push_back(Row("PowerStatus", U8, 1, kPowers, AT("Environ.Dat", 4897 + a)).tab(TAB(PowerStatus)));
    x.push_back(Row("AttitudeTarget", U8, 1, kPowers, AT("Environ.Dat", 5077 + a)));
    x.push_back(Row("PowerCounterA", I16, 2, kPowers, AT("Environ.Dat", 5256 + 2 * a)));
    x.push_back(Row("PowerCounterB", I16, 2, kPowers, AT("Environ.Dat", 5616 + 2 * a)));
    x.push_back(Row("Reputation", I16, 2, kPowers, AT("Environ.Dat", 5976 + 2 * a)).tab(TAB(Reputation)));
    // Environ.Dat: per ship, split at 2000
    x.push_back(
        Row("ShipMoveHistory", U8, 1, {{1, 2000}, {2001, 3999}}, AT("Environ.Dat", a <= 2000 ? 6400 + a : 10400 + a)));
    x.push_back(Row("ShipStandingOrder", I16, 2, {{1, 2000}, {2001, 3999}},
                    AT("Environ.Dat", a <= 2000 ? 8399 + 2 * a : 10399 + 2 * a))
                    .tab(TAB(ShipStandingOrder)));

    // Power.Dat
    x.push_back(PowerRec("PowerTreasury", I16, 2, 1).tab(TAB(PowerTreasury)));
    x.push_back(PowerRec("PowerVictoryPoints", I16, 2, 3).tab(TAB(PowerVictoryPoints)));
    x.push_back(PowerRec("PowerForceField", Dig, 1, 5).digit(100).tab(TAB(PowerForceField)));
    x.push_back(PowerRec("PowerSurfaceWarfare", Dig, 1, 5).digit(10).tab(TAB(PowerSurfaceWarfare)));
    x.push_back(PowerRec("PowerXenoTech", Dig, 1, 5).digit(1).tab(TAB(PowerXenoTech)));
    x.push_back(PowerRec("PowerDamageControl", Dig, 1, 6).digit(100).tab(TAB(PowerDamageControl)));
    x.push_back(PowerRec("PowerECM", Dig, 1, 6).digit(10).tab(TAB(PowerECM)));
    x.push_back(PowerRec("PowerECCM", Dig, 1, 6).digit(1).tab(TAB(PowerECCM)));
    x.push_back(PowerRec("PowerInterplanetary", Dig, 1, 7).digit(100).tab(TAB(PowerInterplanetary)));
    x.push_back(PowerRec("PowerTerraforming", Dig, 1, 7).digit(10).tab(TAB(PowerTerraforming)));
    x.push_back(PowerRec("PowerAssimilation", Dig, 1, 7).digit(1).tab(TAB(PowerAssimilation)));
    x.push_back(PowerRec("PowerInterstellar", Dig, 1, 8).digit(100).tab(TAB(PowerInterstellar)));
    x.push_back(PowerRec("PowerScanner", Dig, 1, 8).digit(1).tab(TAB(PowerScanner)));
    x.push_back(PowerRec("PowerResearchOrder", U8, 1, 9).tab(TAB(PowerResearchOrder)));
    x.push_back(PowerRec("PowerPublicWorks", I16, 2, 11).tab(TAB(PowerPublicWorks)));
    x.push_back(PowerRec("PowerName", Text, 20, 13).ttab(TTAB(PowerName)));
    x.push_back(PowerRec("PowerHomeworld", I16, 2, 34).tab(TAB(PowerHomeworld)));
    x.push_back(PowerRec("PowerPictureSet", U8, 1, 36).tab(TAB(PowerPictureSet)));
    x.push_back(PowerRec("TechTransferTo", U8, 1, 37).tab(TAB(TechTransferTo)));
    x.push_back(PowerRec("TechTransferTech", U8, 1, 38).tab(TAB(TechTransferTech)));
    x.push_back(PowerRec("TreasuryTransferTo", U8, 1, 39).tab(TAB(TreasuryTransferTo)));
    x.push_back(PowerRec("TreasuryTransferAmount", I16, 2, 40).tab(TAB(TreasuryTransferAmount)));
    x.push_back(PowerRec("AllianceOrder", U8, 1, 42).upTo(180).tab(TAB(AllianceOrder)));
    x.push_back(PowerRec("PowerRevolutionary", U8, 1, 43).tab(TAB(PowerRevolutionary)));
    x.push_back(PowerRec("CommandTurn", I16, 2, 44).tab(TAB(CommandTurn)));
    x.push_back(PowerRec("CommandVictoryPoints", I16, 2, 46).tab(TAB(CommandVictoryPoints)));
    x.push_back(PowerRec("CommandBestScore", I16, 2, 48).tab(TAB(CommandBestScore)));

    // Allies.Dat: pair i < j at (i - 1) x 179 + (j - 1); the table holds both halves
    {
        // Pair (1, 2) lands at byte 1 and (179, 180) at 178*179 + 179 = 32041, the file size. The
        // game accessor returns -1 when the two halves of the table differ, so the write checks
        // pass only if the setter fills both halves.
        Expect e = Row("AlliancePair", U8, 1, {{1, 179}}, AT("Allies.Dat", (a - 1) * 179 + (b - 1)));
        e.second(2, 180);
        e.upperPair = true;
        e.game([](const GameTables& t, int a, int b) -> double {
            return t.AllianceTable(a, b) == t.AllianceTable(b, a) ? t.AllianceTable(a, b) : -1;
        });
        x.push_back(e);
    }

    // System.Dat
    x.push_back(Row("SystemName", Text, 15, kSystems, AT("System.Dat", (a - 1) * 50 + 1)).ttab(TTAB(SystemName)));
    // 50-byte system records: the name at 1..15, six world slots at 16..27 and six jumps at
    // 28..39. System 400 ends at 20000; trading posts follow at 20001..21200 and terraforming
    // points at 21201..23600.
    x.push_back(Row("SystemWorlds", I16, 2, kSystems, AT("System.Dat", (a - 1) * 50 + 16 + 2 * (b - 1)))
                    .second(1, 6)
                    .tab(TAB2(SystemWorlds)));
    x.push_back(Row("SystemJumps", I16, 2, kSystems, AT("System.Dat", (a - 1) * 50 + 28 + 2 * (b - 1)))
                    .second(1, 6)
                    .tab(TAB2(SystemJumps)));
    x.push_back(Row("TradingPostOwner", U8, 1, {{1, 1200}}, AT("System.Dat", 20000 + a)));
    x.push_back(Row("TerraformingPoints", I16, 2, {{1, 1200}}, AT("System.Dat", 21199 + 2 * a)));

    // World1.Dat / World2.Dat
    x.push_back(WorldRec("WorldName", Text, 15, 1).ttab(TTAB(WorldName)));
    x.push_back(WorldRec("WorldOwner", U8, 1, 16).tab(TAB(WorldOwner)));
    // The second argument caps each digit below its own bound, e.g. the hundreds digit of world
    // byte 17 accepts at most 2; larger values are refused rather than clamped.
    x.push_back(WorldRec("WorldForceField", Dig, 1, 17).digit(100, 2));
    x.push_back(WorldRec("WorldSurfaceWarfare", Dig, 1, 17).digit(10, 5));
    x.push_back(WorldRec("WorldXenoTech", Dig, 1, 17).digit(1, 4));
    x.push_back(WorldRec("WorldDamageControl", Dig, 1, 18).digit(100, 2));
    x.push_back(WorldRec("WorldECM", Dig, 1, 18).digit(10, 5));
    x.push_back(WorldRec("WorldECCM", Dig, 1, 18).digit(1, 5));
    x.push_back(WorldRec("WorldInterplanetary", Dig, 1, 19).digit(100, 2));
    x.push_back(WorldRec("WorldTerraforming", Dig, 1, 19).digit(10, 4));
    x.push_back(WorldRec("WorldAssimilation", Dig, 1, 19).digit(1, 4));
    x.push_back(WorldRec("WorldInterstellar", Dig, 1, 20).digit(100, 2));
    x.push_back(WorldRec("WorldScanner", Dig, 1, 20).digit(1, 4));
    x.push_back(WorldRec("WorldStockpile", I16, 2, 21).tab(TAB(WorldStockpile)));
    // The whole byte 23, which WorldType, WorldSize and ResourcePotential split into digits;
    // ResourcePotential stores values above 9 as 9.
    x.push_back(WorldRec("WorldTypeSizePotential", U8, 1, 23).tab(TAB(WorldTypeSizePotential)));
    x.push_back(WorldRec("WorldType", Dig, 1, 23).digit(100).tab(TAB(WorldType)));
    x.push_back(WorldRec("WorldSize", Dig, 1, 23).digit(10).tab(TAB(WorldSize)));
    x.push_back(WorldRec("ResourcePotential", Dig, 1, 23).digit(1, 9, true).tab(TAB(ResourcePotential)));
    x.push_back(WorldRec("WorldIndustry", U8, 1, 24).tab(TAB(WorldIndustry)));
    x.push_back(WorldRec("CivilianPower1", U8, 1, 25).tab(TABC(CivilianPower, 1)));
    x.push_back(WorldRec("CivilianCount1", I16, 2, 26).tab(TABC(CivilianCount, 1)));
    x.push_back(WorldRec("CivilianPower2", U8, 1, 28).tab(TABC(CivilianPower, 2)));
    x.push_back(WorldRec("CivilianCount2", I16, 2, 29).tab(TABC(CivilianCount, 2)));
    x.push_back(WorldRec("CivilianPower3", U8, 1, 31).tab(TABC(CivilianPower, 3)));
    x.push_back(WorldRec("CivilianCount3", I16, 2, 32).tab(TABC(CivilianCount, 3)));
    x.push_back(WorldRec("CivilianPower4", U8, 1, 34).tab(TABC(CivilianPower, 4)));
    x.push_back(WorldRec("CivilianCount4", I16, 2, 35).tab(TABC(CivilianCount, 4)));
    x.push_back(WorldRec("CivilianPower5", U8, 1, 37).tab(TABC(CivilianPower, 5)));
    x.push_back(WorldRec("CivilianCount5", I16, 2, 38).tab(TABC(CivilianCount, 5)));
    x.push_back(WorldRec("CivilianPower6", U8, 1, 40).tab(TABC(CivilianPower, 6)));
    x.push_back(WorldRec("CivilianCount6", I16, 2, 41).tab(TABC(CivilianCount, 6)));
    x.push_back(WorldRec("WorldRadiation", I16, 2, 43).tab(TAB(WorldRadiation)));
    x.push_back(WorldRec("WorldBuildOrder", U8, 1, 45).tab(TAB(WorldBuildOrder)));
    x.push_back(WorldRec("WorldDefenseUnits", I16, 2, 46).tab(TAB(WorldDefenseUnits)));
    x.push_back(WorldRec("WorldTechOrder", U8, 1, 48));
    x.push_back(WorldRec("WorldBuildParam", I16, 2, 49).tab(TAB(WorldBuildParam)));

    // Ship1-3.Dat
    x.push_back(ShipRec("ShipName", Text, 15, 1).ttab(TTAB(ShipName)));
    x.push_back(ShipRec("ShipOwner", U8, 1, 16).tab(TAB(ShipOwner)));
    x.push_back(ShipRec("ShipForceField", Dig, 1, 17).digit(100).tab(TAB(ShipForceField)));
    // No table mirrors this digit, so only the file and the getter are checked.
    x.push_back(ShipRec("ShipByte17Tens", Dig, 1, 17).digit(10));
    x.push_back(ShipRec("ShipScanner", Dig, 1, 17).digit(1).tab(TAB(ShipScanner)));
    x.push_back(ShipRec("ShipDamageControl", Dig, 1, 18).digit(100).tab(TAB(ShipDamageControl)));
    x.push_back(ShipRec("ShipECM", Dig, 1, 18).digit(10).tab(TAB(ShipECM)));
    x.push_back(ShipRec("ShipECCM", Dig, 1, 18).digit(1).tab(TAB(ShipECCM)));
    x.push_back(ShipRec("ShipExperience", U8, 1, 19).tab(TAB(ShipExperience)));
    x.push_back(ShipRec("ShipDamage", U8, 1, 20).tab(TAB(ShipDamage)));
    x.push_back(ShipRec("ShipSystem", I16, 2, 21).tab(TAB(ShipSystem)));
    x.push_back(ShipRec("ShipPlace", U8, 1, 23).tab(TAB(ShipPlace)));
    x.push_back(ShipRec("ShipOrderTarget", I16, 2, 24).tab(TAB(ShipOrderTarget)));
    x.push_back(ShipRec("ShipOrderDest", I16, 2, 26).tab(TAB(ShipOrderDest)));
    x.push_back(ShipRec("ShipCargoRef", I16, 2, 28).tab(TAB(ShipCargoRef)));
    x.push_back(ShipRec("ShipOrder", U8, 1, 30).tab(TAB(ShipOrder)));
    x.push_back(ShipRec("ShipCargo", U8, 1, 31).tab(TAB(ShipCargo)));
    x.push_back(ShipRec("ShipType", U8, 1, 32).tab(TAB(ShipType)));

    // Sched.Dat
    x.push_back(RouteRec("RouteName", Text, 15, 1).ttab(TTAB(RouteName)));
    x.push_back(RouteRec("RouteSystem", I16, 2, 16).tab(TAB(RouteSystem)));
    x.push_back(RouteRec("RouteLoadSlot", U8, 1, 18).tab(TAB(RouteLoadSlot)));
    x.push_back(RouteRec("RouteUnloadSlot", U8, 1, 19).tab(TAB(RouteUnloadSlot)));

    // Squad.Dat: power p (a), squadron q (b), ship s (a)
    x.push_back(Row("SquadronName", Text, 10, kPowers, AT("Squad.Dat", 100 * a + 10 * b - 109)).second(1, 10));
    x.push_back(Row("SquadronSystem", I16, 2, kPowers, AT("Squad.Dat", 17979 + 20 * a + 2 * b)).second(1, 10));
    x.push_back(Row("SquadronPlace", U8, 1, kPowers, AT("Squad.Dat", 21590 + 10 * a + b)).second(1, 10));
    x.push_back(Row("SquadronOrder", U8, 1, kPowers, AT("Squad.Dat", 23390 + 10 * a + b)).second(1, 10));
    x.push_back(Row("SquadronOrderArg", I16, 2, kPowers, AT("Squad.Dat", 25179 + 20 * a + 2 * b)).second(1, 10));
    x.push_back(Row("ShipSquadron", U8, 1, {{1, 3000}}, AT("Squad.Dat", 28800 + a)));

    // Army1-3.Dat
    x.push_back(ArmyRec("ArmyName", Text, 10, 1).ttab(TTAB(ArmyName)));
    x.push_back(ArmyRec("ArmyOwner", U8, 1, 11).tab(TAB(ArmyOwner)));
    x.push_back(ArmyRec("ArmyForceField", Dig, 1, 12).digit(100).tab(TAB(ArmyForceField)));
    x.push_back(ArmyRec("ArmySurfaceWarfare", Dig, 1, 12).digit(10).tab(TAB(ArmySurfaceWarfare)));
    x.push_back(ArmyRec("ArmyXenoTech", Dig, 1, 12).digit(1).tab(TAB(ArmyXenoTech)));
    x.push_back(ArmyRec("ArmyExperience", U8, 1, 13).tab(TAB(ArmyExperience)));
    x.push_back(ArmyRec("ArmyWorld", I16, 2, 14).tab(TAB(ArmyWorld)));
    x.push_back(ArmyRec("ArmyOrderTarget", I16, 2, 16).tab(TAB(ArmyOrderTarget)));
    x.push_back(ArmyRec("ArmyOrder", I16, 2, 18).tab(TAB(ArmyOrder)));
    x.push_back(ArmyRec("ArmyType", U8, 1, 20).tab(TAB(ArmyType)));

    // Temp.Dat
    x.push_back(Row("TempTurnStamp", I16, 2, {}, AT("Temp.Dat", 1)));
    x.push_back(
        Row("TempLastSubmissionTime", Date, 8, {}, AT("Temp.Dat", 3)).game([](const GameTables& t, int, int) -> double {
            return t.LastSubmissionTime;
        }));
    x.push_back(Row("ArmyListNo", I16, 2, {{1, 4800}}, AT("Temp.Dat", 9 + 2 * a)));
    x.push_back(Row("ShipListNo", I16, 2, {{1, 3000}}, AT("Temp.Dat", 9609 + 2 * a)));

    // XSV file of power p (a): system n (b)
    x.push_back(Row("VisitAge", U8, 1, kPowers, [](int p, int n) { return Where{Xsv(p), 3L * n - 2}; }).second(1, 400));
    x.push_back(Row("VisitWorlds", U8, 1, kPowers, [](int p, int n) {
                    return Where{Xsv(p), 3L * n - 1};
                }).second(1, 400));
    x.push_back(Row("VisitHabitable", U8, 1, kPowers, [](int p, int n) {
                    return Where{Xsv(p), 3L * n};
                }).second(1, 400));
    return x;
}

// Built once on first use and shared by every test.
const std::vector<Expect>& AllExpectations() {
    static const std::vector<Expect> x = Expectations();
    return x;
}

// Null means the store has a field this table does not describe, which the tests report as a
// failure.
const Expect* ExpectationFor(const std::string& name) {
    for (const Expect& e : AllExpectations())
        if (e.name == name) return &e;
    return nullptr;
}

// Sizes of complete files, from the file catalogue.
const std::map<std::string, long>& CatalogueFiles() {
    // Only XSV001 and XSV180 are created, the two powers at the ends of kPowers and the only ones
    // ValidProbes and InvalidProbes reach for XSV fields.
    static const std::map<std::string, long> m = {{"Environ.Dat", 18398}, {"Power.Dat", 9000},   {"Allies.Dat", 32041},
                                                  {"System.Dat", 23600},  {"World1.Dat", 30000}, {"World2.Dat", 30000},
                                                  {"Ship1.Dat", 32000},   {"Ship2.Dat", 32000},  {"Ship3.Dat", 32000},
                                                  {"Sched.Dat", 32000},   {"Squad.Dat", 31800},  {"Army1.Dat", 32000},
                                                  {"Army2.Dat", 32000},   {"Army3.Dat", 32000},  {"Temp.Dat", 15610},
                                                  {"XSV001.Dat", 1200},   {"XSV180.Dat", 1200}};
    return m;
}

// The pattern depends on both the file name and the position, so a byte written to the wrong place
// or file usually differs from the image and is caught by verify.
unsigned char Background(const std::string& file, long pos) {
    unsigned salt = 0;
    for (char c : file) salt = salt * 31 + static_cast<unsigned char>(c);
    return static_cast<unsigned char>((static_cast<unsigned>(pos) * 131u + salt + static_cast<unsigned>(pos) / 253u) &
                                      0xFFu);
}

// A game folder filled with the background pattern, and the image every file should hold.
class Folder {
public:
    // Writes every catalogue file at its full size and keeps each as the expected image.
    Folder() {
        for (const auto& [name, size] : CatalogueFiles()) {
            Bytes b(static_cast<size_t>(size));
            for (long i = 1; i <= size; ++i) b[static_cast<size_t>(i - 1)] = Background(name, i);
            EXPECT_TRUE(fileio::WriteAll(dir_ / name, b));
            image_[name] = b;
        }
    }
    const fs::path& path() const { return dir_.path(); }
    // Byte k after the 1-based position w.pos; map::at throws for a file not in the catalogue.
    unsigned char at(const Where& w, int k = 0) const { return image_.at(w.file)[static_cast<size_t>(w.pos - 1 + k)]; }
    // Updates only the expected image, never the disk; verify then compares the two.
    void expectWritten(const Where& w, const Bytes& bytes) {
        Bytes& b = image_.at(w.file);
        for (size_t k = 0; k < bytes.size(); ++k) b[static_cast<size_t>(w.pos - 1) + k] = bytes[k];
    }
    // Every file holds exactly its expected image and no other file has appeared.
    void verify(const std::string& what) const {
        // Compares the set of file names first, so a stray file such as an unexpected XSV file
        // fails. Then each file's contents are compared, reporting only its first differing byte.
        std::set<std::string> seen;
        for (const auto& entry : fs::directory_iterator(dir_.path())) seen.insert(entry.path().filename().string());
        std::set<std::string> want;
        for (const auto& [name, b] : image_) want.insert(name);
        EXPECT_EQ(seen, want) << what;
        for (const auto& [name, expected] : image_) {
            const Bytes got = fileio::ReadAll(dir_ / name);
            if (got == expected) continue;
            ADD_FAILURE() << what << ": " << name << " differs (size " << got.size() << ", expected " << expected.size()
                          << ")";
            for (size_t i = 0; i < std::min(got.size(), expected.size()); ++i)
                if (got[i] != expected[i]) {
                    ADD_FAILURE() << "  first difference at byte " << i + 1 << ": " << int(got[i]) << " instead of "
                                  << int(expected[i]);
                    break;
                }
        }
    }

private:
    testing::TempDir dir_;
    std::map<std::string, Bytes> image_;
};

// Least significant byte first; for example, 0x1234 at width 2 gives 0x34, 0x12.
Bytes LittleEndian(uint64_t v, int width) {
    Bytes b;
    for (int i = 0; i < width; ++i) b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
    return b;
}

// A byte is at most 255, so its hundreds digit is 0 to 2 and needs no mod 10; 237 at place 10
// gives 3.
int DigitOf(int byte, int place) { return place == 100 ? byte / 100 : (byte / place) % 10; }
// Replaces one decimal digit of the byte: 237 with tens digit 5 gives 257. The result can exceed
// 255, so callers check it before using it as a byte.
int WithDigit(int byte, int place, int d) {
    if (place == 100) return byte % 100 + 100 * d;
    if (place == 10) return 100 * (byte / 100) + 10 * d + byte % 10;
    return 10 * (byte / 10) + d;
}
// Without an explicit limit, the hundreds digit is bounded by 2 (bytes stop at 255), and the other
// digits by 9.
int DigitBound(const Expect& e) { return e.limit >= 0 ? e.limit : (e.place == 100 ? 2 : 9); }

// Both ends of each id range, crossed with both ends of the second range where there is one,
// keeping only the valid pairs. A field with no id gets the single probe (0, 0).
std::vector<std::pair<int, int>> ValidProbes(const Expect& e) {
    std::vector<std::pair<int, int>> out;
    if (e.ids.empty()) return {{0, 0}};
    for (const Range& r : e.ids)
        for (int a : {r.lo, r.hi}) {
            if (e.arity() < 2) {
                out.push_back({a, 0});
                continue;
            }
            for (int b : {e.ids2.lo, e.ids2.hi})
                if (e.valid(a, b)) out.push_back({a, b});
        }
    if (e.upperPair) out.push_back({1, 2});  // the two ends of row 1
    return out;
}

// Ids just outside the range: 0, -1 and one past the highest id (1201 for worlds), with b at its
// lowest valid value. Two-id fields also get b one below and one above its range. Upper pairs add
// a diagonal (5, 5) and a lower-half (9, 4) pair.
std::vector<std::pair<int, int>> InvalidProbes(const Expect& e) {
    if (e.ids.empty()) return {{1, 0}, {-1, 0}};
    int hi = 0;
    for (const Range& r : e.ids) hi = std::max(hi, r.hi);
    const int b = e.arity() == 2 ? e.ids2.lo : 0;
    std::vector<std::pair<int, int>> out = {{0, b}, {-1, b}, {hi + 1, b}};
    if (e.arity() == 2) {
        const int a = e.ids.front().lo;
        out.push_back({a, e.ids2.lo - 1});
        out.push_back({a, e.ids2.hi + 1});
    }
    if (e.upperPair) {
        out.push_back({5, 5});
        out.push_back({9, 4});
    }
    return out;
}

// The parameter indexes AllFields, and field() casts the same index to F, so both stay right only
// while F's order matches AllFields.
class FieldWalk : public ::testing::TestWithParam<int> {
protected:
    F field() const { return static_cast<F>(GetParam()); }
    const FieldDesc& desc() const { return AllFields()[static_cast<size_t>(GetParam())]; }
};

// Every field reads back what its setter wrote, from the right bytes, and touches nothing else.
TEST_P(FieldWalk, WritesItsOwnBytesAtTheFormatPosition) {
    const Expect* e = ExpectationFor(desc().name);
    ASSERT_NE(e, nullptr) << desc().name << " has no layout in this test's table";
    Folder folder;
    GameStore store(folder.path());
    std::map<std::string, F> byName;
    for (size_t i = 0; i < AllFields().size(); ++i) byName[AllFields()[i].name] = static_cast<F>(i);

    // k differs per probe, so successive writes at the same byte use different values.
    int k = 0;
    for (auto [a, b] : ValidProbes(*e)) {
        ++k;
        const Where w = e->at(a, b);
        const std::string what = e->name + "(" + std::to_string(a) + ", " + std::to_string(b) + ") at " + w.file +
                                 " byte " + std::to_string(w.pos);
        ASSERT_TRUE(CatalogueFiles().count(w.file)) << what;
        ASSERT_LE(w.pos + e->width - 1, CatalogueFiles().at(w.file)) << what << " lies past the end of its file";
        switch (e->ty) {
            case Ty::U8: {
                // Any value from 0 to most, taken from the background byte, so it stays inside
                // what the setter accepts.
                const int v = (folder.at(w) + 97 + k) % (e->most + 1);
                store.setNum(field(), a, b, v);
                folder.expectWritten(w, {static_cast<unsigned char>(v)});
                EXPECT_EQ(store.getNum(field(), a, b), v) << what;
                if (e->table) {
                    EXPECT_EQ(e->table(store.tables(), a, b), v) << what;
                }
                break;
            }
            case Ty::I16: {
                // The new value is the old little-endian word plus 12345 + k, wrapped to 16 bits
                // and read as signed, so it always differs from the bytes already there.
                const int old = folder.at(w) | (folder.at(w, 1) << 8);
                const int v = static_cast<int16_t>(static_cast<uint16_t>((old + 12345 + k) & 0xFFFF));
                store.setNum(field(), a, b, v);
                folder.expectWritten(w, LittleEndian(static_cast<uint16_t>(v), 2));
                EXPECT_EQ(store.getNum(field(), a, b), v) << what;
                if (e->table) {
                    EXPECT_EQ(e->table(store.tables(), a, b), v) << what;
                }
                break;
            }
            case Ty::Date: {
                // The date's own 8 bytes, taken from the double's bits, are what the file must
                // hold.
                const double v = 45000.25 + k;
                uint64_t bits;
                std::memcpy(&bits, &v, 8);
                store.setDate(field(), a, b, v);
                folder.expectWritten(w, LittleEndian(bits, 8));
                EXPECT_EQ(store.getDate(field(), a, b), v) << what;
                if (e->table) {
                    EXPECT_EQ(e->table(store.tables(), a, b), v) << what;
                }
                break;
            }
            case Ty::Text: {
                std::string v = "Zq" + std::to_string(k) + e->name;
                // Truncated or padded with x to width minus 2, so the store must add exactly two
                // trailing spaces; the getter and table return the text without them.
                v.resize(static_cast<size_t>(e->width - 2), 'x');  // two padding spaces at the end
                store.setText(field(), a, b, v);
                Bytes bytes(v.begin(), v.end());
                bytes.push_back(' ');
                bytes.push_back(' ');
                folder.expectWritten(w, bytes);
                EXPECT_EQ(store.getText(field(), a, b), v) << what;
                if (e->textTable) {
                    EXPECT_EQ(e->textTable(store.tables(), a), v) << what;
                }
                break;
            }
            case Ty::Digit: {
                const int old = folder.at(w);
                int v = -1;
                // The largest digit within the bound that differs from the current one and keeps
                // the byte at 255 or less. For background 237 at place 10 with bound 9, 9 and 8
                // make 297 and 287, but 5 makes 257, so the pick is 4. This way the write always
                // changes the byte, and the other digits of that byte must survive it.
                for (int d = DigitBound(*e); d >= 0 && v < 0; --d)
                    if (d != DigitOf(old, e->place) && WithDigit(old, e->place, d) <= 255) v = d;
                ASSERT_GE(v, 0) << what;
                store.setNum(field(), a, b, v);
                const int nb = WithDigit(old, e->place, v);
                folder.expectWritten(w, {static_cast<unsigned char>(nb)});
                EXPECT_EQ(store.getNum(field(), a, b), v) << what;
                if (e->table) {
                    EXPECT_EQ(e->table(store.tables(), a, b), v) << what;
                }
                break;
            }
        }
        // The image builds up over all probes, so this also checks that no earlier write was
        // undone and no other byte changed.
        folder.verify(what);
        // Every table that mirrors this very byte agrees with its own getter.
        for (const Expect& other : AllExpectations()) {
            if (!other.table || other.ty == Ty::Date || !other.valid(a, b)) continue;
            const Where ow = other.at(a, b);
            if (ow.file != w.file || ow.pos != w.pos) continue;
            EXPECT_EQ(other.table(store.tables(), a, b), store.getNum(byName.at(other.name), a, b))
                << other.name << " after writing " << what;
        }
    }
}

// Ids outside a field's range neither read the file nor write it, nor touch a table.
TEST_P(FieldWalk, IgnoresIdsOutsideItsRange) {
    const Expect* e = ExpectationFor(desc().name);
    ASSERT_NE(e, nullptr) << desc().name << " has no layout in this test's table";
    Folder folder;
    GameStore store(folder.path());
    for (auto [a, b] : InvalidProbes(*e)) {
        const std::string what = e->name + "(" + std::to_string(a) + ", " + std::to_string(b) + ")";
        ASSERT_FALSE(e->valid(a, b)) << what;
        // The table values before the call, compared afterwards to show that nothing in memory
        // changed.
        const double tableBefore = e->table ? e->table(store.tables(), a, b) : 0;
        const std::string textBefore = e->textTable ? e->textTable(store.tables(), a) : "";
        switch (e->ty) {
            case Ty::Text: {
                store.setText(field(), a, b, "Nobody");
                // Power 0 has a fixed name, read without touching Power.Dat.
                const bool powerZero = e->name == "PowerName" && a == 0;
                EXPECT_EQ(store.getText(field(), a, b), powerZero ? "power number error" : "") << what;
                break;
            }
            case Ty::Date:
                store.setDate(field(), a, b, 2.5);
                // Out-of-range getters give the empty value: 0.0 for dates, 0 for numbers and an
                // empty text.
                EXPECT_EQ(store.getDate(field(), a, b), 0.0) << what;
                break;
            default:
                store.setNum(field(), a, b, 1);
                EXPECT_EQ(store.getNum(field(), a, b), 0) << what;
                break;
        }
        if (e->table) {
            EXPECT_EQ(e->table(store.tables(), a, b), tableBefore) << what;
        }
        if (e->textTable) {
            EXPECT_EQ(e->textTable(store.tables(), a), textBefore) << what;
        }
        // The image was never updated here, so any byte written to disk fails this check.
        folder.verify(what);
    }
}

// The descriptor's own metadata agrees with the format: kind, width, ids and digit bounds.
TEST_P(FieldWalk, DescriptorMatchesTheFormat) {
    const Expect* e = ExpectationFor(desc().name);
    ASSERT_NE(e, nullptr) << desc().name << " has no layout in this test's table";
    const FieldDesc& d = desc();
    EXPECT_EQ(d.width, e->width);
    EXPECT_EQ(d.arity, e->arity());
    // Maps the test's kind to the store's; Digit is the remaining case.
    const Kind want = e->ty == Ty::U8     ? Kind::Byte
                      : e->ty == Ty::I16  ? Kind::Int16
                      : e->ty == Ty::Date ? Kind::Date
                      : e->ty == Ty::Text ? Kind::Text
                                          : Kind::Digit;
    EXPECT_EQ(d.kind, want);
    if (e->ty == Ty::Digit) {
        EXPECT_EQ(d.digit, e->place);
        EXPECT_EQ(d.limit, e->limit);
        EXPECT_EQ(d.clampToLimit, e->clamp);
    }
    // A descriptor table must be present exactly when this test expects one: a numeric table not
    // flagged as a game value, or a text table.
    EXPECT_EQ(d.itab != nullptr || d.ttab != nullptr, (e->table && !e->gameValue) || e->textTable)
        << "in-memory table present in one description only";
}

class DigitFieldWalk : public FieldWalk {};

// A digit value above the field's limit is refused, or stored as the limit where it clamps.
TEST_P(DigitFieldWalk, DigitLimitsHold) {
    const Expect* e = ExpectationFor(desc().name);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->ty, Ty::Digit) << "the format describes " << e->name << " as no digit";
    Folder folder;
    GameStore store(folder.path());
    const auto [a, b] = ValidProbes(*e).front();
    const Where w = e->at(a, b);
    const int old = folder.at(w);
    // Bound + 1 is the first refused value; 10 and above cannot be one digit, and -1 is negative.
    for (int v : {DigitBound(*e) + 1, 10, 12, 99, 1000, -1}) {
        const std::string what = e->name + " := " + std::to_string(v);
        store.setNum(field(), a, b, v);
        if (e->clamp && v > e->limit) {
            const int nb = WithDigit(old, e->place, e->limit);
            // A clamped write whose byte would pass 255 is expected to be refused too, so the
            // image is left alone.
            if (nb <= 255) folder.expectWritten(w, {static_cast<unsigned char>(nb)});
        }
        folder.verify(what);
        EXPECT_EQ(store.getNum(field(), a, b), DigitOf(folder.at(w), e->place)) << what;
    }
}

// Names each test instance after its field, instead of its index.
std::string FieldName(const ::testing::TestParamInfo<int>& info) {
    return AllFields()[static_cast<size_t>(info.param)].name;
}
// One instance per field index, from 0 up to F::Count.
INSTANTIATE_TEST_SUITE_P(EveryField, FieldWalk, ::testing::Range(0, static_cast<int>(F::Count)), FieldName);

// Indices of the digit fields only, which the limit test runs over.
std::vector<int> DigitFields() {
    std::vector<int> out;
    for (size_t i = 0; i < AllFields().size(); ++i)
        if (AllFields()[i].kind == Kind::Digit) out.push_back(static_cast<int>(i));
    return out;
}
INSTANTIATE_TEST_SUITE_P(EveryDigit, DigitFieldWalk, ::testing::ValuesIn(DigitFields()), FieldName);

// The test's table and the store's describe the same set of fields.
TEST(FieldTable, NamesTheSameFieldsAsTheStore) {
    std::set<std::string> store, mine;
    for (const FieldDesc& d : AllFields()) EXPECT_TRUE(store.insert(d.name).second) << "twice: " << d.name;
    for (const Expect& e : AllExpectations()) EXPECT_TRUE(mine.insert(e.name).second) << "twice: " << e.name;
    EXPECT_EQ(store, mine);
}

// Within one file, no two fields (other than the digits of one byte) share a byte, and the
// per-id blocks of the formats do not run into each other.
TEST(FieldTable, FieldsOfOneFileDoNotOverlap) {
    std::map<std::string, std::map<long, std::string>> owner;
    for (const Expect& e : AllExpectations()) {
        // Digits and WorldTypeSizePotential share their packed bytes on purpose, so they are left
        // out.
        if (e.ty == Ty::Digit || e.name == "WorldTypeSizePotential") continue;  // packed bytes share on purpose
        std::vector<std::pair<int, int>> ids;
        if (e.ids.empty()) {
            ids.push_back({0, 0});
        } else {
            for (const Range& r : e.ids)
                for (int a = r.lo; a <= r.hi; ++a) {
                    if (e.arity() < 2) ids.push_back({a, 0});
                    else
                        for (int b = e.ids2.lo; b <= e.ids2.hi; ++b)
                            if (e.valid(a, b)) ids.push_back({a, b});
                }
        }
        for (auto [a, b] : ids) {
            Where w = e.at(a, b);
            // All XSV files share one layout, so only power 1's file is walked, under a shared
            // key.
            if (w.file.rfind("XSV", 0) == 0) {
                if (a != 1) continue;  // one XSV file stands for all
                w.file = "XSV";
            }
            for (int i = 0; i < e.width; ++i) {
                auto [it, fresh] = owner[w.file].insert({w.pos + i, e.name});
                EXPECT_TRUE(fresh) << w.file << " byte " << w.pos + i << ": " << e.name << " and " << it->second;
                // Stops at the first overlap so one misplaced block reports once, not once per id.
                if (!fresh) return;
            }
        }
    }
}

}  // namespace
}  // namespace corvane
