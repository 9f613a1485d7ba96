/*
 * Computes the figures that the views and texts read: where a world or jump link sits, population
 * and workers, mining and production forecasts, life support, population room, radiation grades,
 * control points, scan levels and reputation wording. Functions read GameTables fields directly,
 * ask the Game's index which ships and armies are at a place, and ask the store for per-unit
 * values such as move history, reputation and world scanners. Arithmetic uses 64-bit
 * intermediates, with explicit floor and round-half-to-even helpers so results do not depend on
 * C++'s truncating division.
 */
#include "calc/unit_figures.h"

#include <algorithm>
#include <cstdint>

#include "data/credentials.h"

namespace corvane {

namespace {

bool IsWorld(int w) { return w >= 1 && w <= kMaxWorld; }
bool IsShip(int s) { return s >= 1 && s <= kMaxShip; }
bool IsArmy(int a) { return a >= 1 && a <= kMaxArmy; }

// Division rounding towards minus infinity, for the figures that round down.
int64_t FloorDiv(int64_t a, int64_t b) {
    // C++ division truncates toward zero, so one is subtracted when there is a remainder and the
    // signs differ. Example: -7 / 2 truncates to -3, and the result becomes -4.
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Exact fraction num / den (den > 0) rounded to the nearest whole number, a half to the even one.
int64_t RoundHalfEven(int64_t num, int64_t den) {
    // Example: 5/2 gives q 2 and twiceRest 2, which equals den with q even, so 2. 7/2 gives q 3
    // and twiceRest 2, with q odd, so 4.
    const int64_t q = FloorDiv(num, den);
    const int64_t twiceRest = 2 * (num - q * den);
    if (twiceRest > den || (twiceRest == den && q % 2 != 0)) return q + 1;
    return q;
}

}  // namespace

// ---- locations

int WorldInSlot(const GameTables& t, int system, int place) {
    // A place outside 1-6 gives 0, the same value an empty slot has.
    return place >= 1 && place <= 6 ? t.SystemWorlds(system, place) : 0;
}

int JumpDestination(const GameTables& t, int system, int place) {
    // Places 7-12 map to jump links 1-6 of the system.
    return place >= 7 && place <= 12 ? t.SystemJumps(system, place - 6) : 0;
}

int SystemOfWorld(const Game& g, int world) { return g.index.FirstSystemOfWorld(world); }
int SlotOfWorld(const Game& g, int world) { return g.index.FirstSlotOfWorld(world); }
// An invalid army gets 0 without consulting the index.
int CarrierOfArmy(const Game& g, int army) { return IsArmy(army) ? g.index.CarrierOf(army) : 0; }

// ---- population and economy

int PopulationOfPower(const GameTables& t, int world, int power) {
    // Returns the count of the first civilian group held by this power; a later group of the same
    // power is not added.
    if (!IsWorld(world)) return 0;
    for (int k = 1; k <= 6; ++k)
        if (t.CivilianPower(world, k) == power) return t.CivilianCount(world, k);
    return 0;
}

// There is no world range check here; callers check the world first.
int TotalPopulation(const GameTables& t, int world) {
    int sum = 0;
    for (int k = 1; k <= 6; ++k) sum += t.CivilianCount(world, k);
    return sum;
}

// The owner's civilians count as whole workers and all others as halves, rounded down. Example: 5
// owner civilians and 3 others give 13 halves, so 6 workers.
int WorkerCount(const GameTables& t, int world) {
    if (!IsWorld(world)) return 0;
    const int owner = t.WorldOwner[world];
    int64_t halves = 0;
    for (int k = 1; k <= 6; ++k)
        halves += (t.CivilianPower(world, k) == owner ? 2 : 1) * static_cast<int64_t>(t.CivilianCount(world, k));
    return static_cast<int>(FloorDiv(halves, 2));
}

// Up to the potential, each worker mines one point. Beyond it, five bands give ever smaller
// returns, continuous at each band edge, and output stops growing at 6 times the potential.
// Example: potential 10 and 25 workers fall in the first band: (10·2 + 15) / 2 = 17.5, which
// rounds to even, giving 18.
int ResourcesMined(int potential, int workers) {
    const int64_t p = potential, w = workers;
    // Negative workers happen when industry exceeds the workforce (see MiningWorkers). They mine
    // nothing, as does a world with no potential.
    if (w < 0 || p <= 0) return 0;
    if (w <= p) return workers;
    // x = base + (w - from) / den for the first band whose top is not below w
    struct Band {
        int64_t top, base, from, den;
    };
    const Band bands[] = {{3 * p, p, p, 2},
                          {8 * p, 2 * p, 3 * p, 5},
                          {18 * p, 3 * p, 8 * p, 10},
                          {43 * p, 4 * p, 18 * p, 25},
                          {143 * p, 5 * p, 43 * p, 100}};
    for (const Band& b : bands)
        if (w <= b.top) return static_cast<int>(RoundHalfEven(b.base * b.den + (w - b.from), b.den));
    return static_cast<int>(6 * p);
}

int MiningWorkers(const GameTables& t, int world) {
    // This can be negative when industry exceeds the workers; ResourcesMined treats that as 0.
    return IsWorld(world) ? WorkerCount(t, world) - t.WorldIndustry[world] : 0;
}

std::string MiningText(const GameTables& t, int world) {
    if (!IsWorld(world)) return "";
    return std::to_string(ResourcesMined(t.ResourcePotential[world], MiningWorkers(t, world))) +
           " more resources are expected to be mined this turn";
}

// Production is the smallest of industry, stockpile and workers, and the text says which one
// limited it. On a tie between stockpile and workers, the worker wording wins. Example: industry
// 5, stock 3, workers 8 give 3 with "Only 3 resource points".
Forecast ProductionForecast(const GameTables& t, int world) {
    if (!IsWorld(world)) return {};
    const int industry = t.WorldIndustry[world];
    const int stock = t.WorldStockpile[world];
    const int workers = WorkerCount(t, world);
    // Zero industry is checked first, so an empty stockpile never shows a shortage note.
    if (industry == 0) return {0, "0 Production points will be produced"};
    if (stock < industry && stock < workers) {
        if (stock == 1) return {1, "1 Production point will be produced  (Only 1 resource point is available)"};
        const std::string n = std::to_string(stock);
        return {stock, n + " Production points will be produced  (Only " + n + " resource points are available)"};
    }
    if (workers >= industry) {
        if (industry == 1) return {1, "1 Production point will be produced"};
        return {industry, std::to_string(industry) + " Production points will be produced"};
    }
    if (workers == 1) return {1, "1 Production point will be produced  (Only 1 worker is available)"};
    const std::string n = std::to_string(workers);
    return {workers, n + " Production points will be produced  (Only " + n + " workers are available)"};
}

// Type 0 supports 2 people per point and type 1 supports 10. Other types need no life support.
int PopulationPerLifeSupportPoint(int worldType) {
    switch (worldType) {
        case 0: return 2;
        case 1: return 10;
        default: return 0;
    }
}

int LifeSupportCost(const GameTables& t, int world) {
    if (!IsWorld(world)) return 0;
    const int64_t pop = TotalPopulation(t, world);
    const int per = PopulationPerLifeSupportPoint(t.WorldType[world]);
    if (pop <= 0 || per == 0) return 0;
    // Ceiling division: 11 people at 10 per point cost 2.
    return static_cast<int>((pop + per - 1) / per);
}

std::string LifeSupportText(const Game& g, int world) {
    // The cost is shown only for the current power's own worlds of types below 2.
    if (!IsWorld(world) || g.t.WorldOwner[world] != g.currentPower || g.t.WorldType[world] >= 2) return "";
    const int cost = LifeSupportCost(g.t, world);
    if (cost == 0) return "Current Life Support Cost:  0";
    if (cost == 1) return "Current Life Support Cost:  One treasury point per turn";
    return "Current Life Support Cost:  " + std::to_string(cost) + " treasury points per turn";
}

// Sizes 3 and 4 share the same room. Any other size has none, and PopulationRoomText then gives
// "".
int PopulationRoomOfSize(int size) {
    switch (size) {
        case 0: return 1000;
        case 1: return 4000;
        case 2: return 16000;
        case 3:
        case 4: return 32000;
        default: return 0;
    }
}

int PopulationRoom(const GameTables& t, int world) {
    return IsWorld(world) ? PopulationRoomOfSize(t.WorldSize[world]) : 0;
}

std::string PopulationRoomText(const GameTables& t, int world) {
    const int room = PopulationRoom(t, world);
    return room ? "This world has room for a population of " + std::to_string(room) : "";
}

int RadiationSickLevel(int size) {
    static constexpr int kSick[] = {2, 4, 8, 12, 18};
    return size >= 0 && size <= 4 ? kSick[size] : 0;
}

// Grades 0-3 compare the radiation with the size's sick level times the two factor constants.
// Example: size 2 has sick level 8, so radiation 7 gives 0 and 8 gives 1.
int RadiationGrade(const GameTables& t, int world) {
    if (!IsWorld(world)) return 0;
    const int64_t sick = RadiationSickLevel(t.WorldSize[world]);
    if (sick == 0) return 0;
    const int64_t r = t.WorldRadiation[world];
    if (r < sick) return 0;
    if (r < kRadiationPoisonedFactor * sick) return 1;
    if (r < kRadiationDeadlyFactor * sick) return 2;
    return 3;
}

// Counts type-7 ships in the world's slot that belong to the power or an ally (alliance value 1)
// and have not moved this turn.
int IdleFactoryShips(const Game& g, int power, int world) {
    const int system = SystemOfWorld(g, world);
    if (system == 0) return 0;  // a world in no system has nobody orbiting it
    int n = 0;
    for (int s : g.index.ShipsAt(system, SlotOfWorld(g, world))) {
        if (g.t.ShipType[s] != 7) continue;
        const int owner = g.t.ShipOwner[s];
        if (owner != power && g.t.AllianceTable(power, owner) != 1) continue;
        if (g.store.GetShipMoveHistory(s) == 0) ++n;
    }
    return n;
}

// The ratio is spending per thousand people. Example: 10000 people and 100 spent give ratio 10:
// (100 - 30) / 20 rounded down is 3, plus 4, giving 7. That beats the 100 / 20 = 5 floor, so 7.
int PublicWorksVictoryPoints(int population, int spending) {
    const int64_t p = population, t = spending;
    if (t <= 0) return 0;
    const int64_t floorGain = t / 20;
    // Without population the ratio has no value; every mood then gives the same spending / 20.
    if (p <= 0) return static_cast<int>(floorGain);
    const int64_t ratio = t * 1000 / p;
    int64_t a = 0;
    if (ratio == 0) a = t / 20;
    else if (ratio <= 2) a = FloorDiv(t - p / 1000, 20) + p / 5000;
    else a = FloorDiv(t - (3 * p) / 1000, 20) + (2 * p) / 5000;
    return static_cast<int>(std::max(a, floorGain));
}

int DamageCapacity(int shipType) {
    switch (shipType) {
        case 1: return 4;
        case 2: return 6;
        case 3: return 12;
        case 4: return 8;
        case 5: return 24;
        case 6: return 10;
        case 7: return 12;
        default: return 0;
    }
}

// ---- control

int CorpsControlPoints(int armyType, int surfaceWarfare, bool villain, int order) {
    if (armyType == 249 || armyType == 250) return 0;
    int points = 0;
    switch (surfaceWarfare) {
        case 0:
        case 1: points = 100; break;
        case 2:
        case 3: points = 120; break;
        case 4:
        case 5: points = 140; break;
        default: points = 0; break;
    }
    if (armyType == 2 || armyType == 3) points += 20;
    else if (armyType == 4) points -= 20;
    if (villain) points += 100;
    switch (order) {
        case 0: return points;
        case 5: return points + 50;
        default: return 0;
    }
}

int ArmyControlPoints(const GameStore& store, int army) {
    if (!IsArmy(army)) return 0;
    const GameTables& t = store.tables();
    const int owner = t.ArmyOwner[army];
    // A villain is a player power, in range, whose reputation in the store is below zero.
    const bool villain =
        owner >= 1 && owner <= kMaxPower && IsPlayerPower(store, owner) && store.GetReputation(owner) < 0;
    return CorpsControlPoints(t.ArmyType[army], t.ArmySurfaceWarfare[army], villain, t.ArmyOrder[army]);
}

// Only ship types 3, 4 and 5 land parties: 4 points for types 3 and 4, and 6 for type 5.
int LandingPartyPointsOfType(int shipType) { return shipType == 3 || shipType == 4 ? 4 : shipType == 5 ? 6 : 0; }

// Parties count only on a world with no armies where this power has civilians. The power's own
// warships in the world's slot add their points. An allied warship neither adds nor blocks, but
// any other power's warship makes the result 0.
int LandingPartyPoints(const Game& g, int world, int power) {
    if (!IsWorld(world) || !g.index.ArmiesOn(world).empty()) return 0;
    bool hasCivilians = false;
    for (int k = 1; k <= 6 && !hasCivilians; ++k)
        hasCivilians = g.t.CivilianPower(world, k) == power && g.t.CivilianCount(world, k) > 0;
    if (!hasCivilians) return 0;
    const int system = SystemOfWorld(g, world);
    if (system == 0) return 0;
    int sum = 0;
    for (int s : g.index.ShipsAt(system, SlotOfWorld(g, world))) {
        const int points = LandingPartyPointsOfType(g.t.ShipType[s]);
        if (points == 0) continue;
        const int owner = g.t.ShipOwner[s];
        if (owner == power) sum += points;
        else if (g.t.AllianceTable(power, owner) != 1) return 0;
    }
    return sum;
}

// Sorts points into own, allied and enemy from the current power's view. Each civilian counts one
// point, and armies add their control points. Landing parties count only when no owned army is on
// the world; an army with owner 0 neither adds nor sets that flag.
ControlTotals WorldControlTotals(const Game& g, int world) {
    ControlTotals c;
    if (!IsWorld(world)) return c;
    const int cp = g.currentPower;
    auto add = [&](int power, int points) {
        if (power == cp) c.own += points;
        else if (g.t.AllianceTable(cp, power) == 1) c.allied += points;
        else c.enemy += points;
    };
    for (int k = 1; k <= 6; ++k) add(g.t.CivilianPower(world, k), g.t.CivilianCount(world, k));
    bool armies = false;
    for (int a : g.index.ArmiesOn(world)) {
        const int owner = g.t.ArmyOwner[a];
        if (owner == 0) continue;
        armies = true;
        add(owner, ArmyControlPoints(g.store, a));
    }
    if (!armies) {
        // The loop is clamped, so a bad power count cannot reach past the power tables.
        const int powers = std::clamp(g.t.PowerCount, 0, kMaxPower);
        for (int p = 1; p <= powers; ++p) add(p, LandingPartyPoints(g, world, p));
    }
    c.total = c.own + c.allied + c.enemy;
    return c;
}

// ---- visibility

namespace {
bool ShipOfPowerAt(const Game& g, int power, int system, int place) {
    for (int s : g.index.ShipsAt(system, place))
        if (g.t.ShipOwner[s] == power) return true;
    return false;
}

int WorldScanLevel(const Game& g, int world, int power, int ecm) {
    // A world scans only if this power owns it and it has industry. A slot number of 0 or below
    // scans nothing.
    if (world <= 0 || g.t.WorldOwner[world] != power || g.t.WorldIndustry[world] <= 0) return 0;
    const int scanner = g.store.GetWorldScanner(world);
    return scanner > 0 ? ScanLevel(scanner, ecm, g.store.GetWorldECCM(world)) : 0;
}

int ShipScanLevel(const Game& g, int observer, int power, int ecm) {
    if (g.t.ShipOwner[observer] != power || g.t.ShipScanner[observer] <= 0) return 0;
    return ScanLevel(g.t.ShipScanner[observer], ecm, g.t.ShipECCM[observer]);
}
}  // namespace

bool HasPresence(const Game& g, int power, int system, int place) {
    if (place >= 1 && place <= 6) {
        const int w = WorldInSlot(g.t, system, place);
        if (w > 0) return g.t.WorldPresence(w, power) == 1;
        return ShipOfPowerAt(g, power, system, place);
    }
    if (place >= 7 && place <= 12) return ShipOfPowerAt(g, power, system, place);
    return false;
}

// ECCM 2-3 cancels one point of ECM and 4-5 cancels two. The result is the scanner minus the
// remaining ECM, never below 0. Example: scanner 3, ECM 2, ECCM 4 give 3.
int ScanLevel(int scanner, int ecm, int eccm) {
    const int bonus = eccm == 2 || eccm == 3 ? 1 : eccm == 4 || eccm == 5 ? 2 : 0;
    const int effective = std::max(0, ecm - bonus);
    return std::max(0, scanner - effective);
}

// Takes the best level against the target ship's ECM, from any of the power's worlds in the system
// or any of its ships anywhere in the system.
int SystemScanLevel(const Game& g, int ship, int power) {
    if (!IsShip(ship)) return 0;
    const int system = g.t.ShipSystem[ship];
    const int ecm = g.t.ShipECM[ship];
    int best = 0;
    for (int k = 1; k <= 6; ++k) best = std::max(best, WorldScanLevel(g, g.t.SystemWorlds(system, k), power, ecm));
    for (int o : g.index.ShipsInSystem(system)) best = std::max(best, ShipScanLevel(g, o, power, ecm));
    return best;
}

// Like SystemScanLevel, but only the world and ships at the target ship's own place count.
int LocalScanLevel(const Game& g, int ship, int power) {
    if (!IsShip(ship)) return 0;
    const int system = g.t.ShipSystem[ship];
    const int place = g.t.ShipPlace[ship];
    const int ecm = g.t.ShipECM[ship];
    int best = WorldScanLevel(g, WorldInSlot(g.t, system, place), power, ecm);
    for (int o : g.index.ShipsAt(system, place)) best = std::max(best, ShipScanLevel(g, o, power, ecm));
    return best;
}

// ---- text

std::string ReputationText(const GameStore& store, int power) {
    // A non-player power, or a status below 100, always reads as Good. Reputations below 0 or
    // above 32000 fall through to Villains.
    if (power < 1 || power > kMaxPower) return "";
    if (store.tables().PowerStatus[power] < 100 || !IsPlayerPower(store, power)) return " (Rep: Good)";
    const int r = store.GetReputation(power);
    if (r >= 50 && r <= 32000) return " (Rep: Spotless)";
    if (r >= 40 && r <= 49) return " (Rep: Excellent)";
    if (r >= 25 && r <= 39) return " (Rep: Good)";
    if (r >= 0 && r <= 24) return " (Rep: OK)";
    return " (Villains)";
}

}  // namespace corvane
