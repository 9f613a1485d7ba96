/*
 * Builds the display strings for ships, armies, orders, locations, scan reports, bitmap names and
 * the scenario message box from the game's tables, store and index. Most functions first check the
 * unit number against its range and return "" outside it, then read that unit's table fields and
 * join fixed phrases with names trimmed of trailing blanks. Order texts start from OrderText's
 * verb phrase and append a target or destination. Place numbers 1-6 are resolved through
 * WorldInSlot and 7-12 through JumpDestination, where 0 reads as empty or unexplored and -1 as
 * deep in the system.
 */
#include "calc/texts.h"

#include "calc/game.h"
#include "calc/unit_figures.h"
#include "data/text.h"

namespace corvane {

namespace {

// Unit numbers run from 1 to their maximum inclusive, so 0 and negatives never pass, and every
// table lookup below relies on these checks.
bool IsShip(int s) { return s >= 1 && s <= kMaxShip; }
bool IsArmy(int a) { return a >= 1 && a <= kMaxArmy; }
bool IsWorld(int w) { return w >= 1 && w <= kMaxWorld; }

// Decimal text of an int, used for list numbers, counts and picture digits.
std::string N(int v) { return std::to_string(v); }

// These index the name tables without a range check, so callers pass numbers they have already
// checked or read from the tables.
std::string SystemNameText(const GameTables& t, int n) { return TrimRight(t.SystemName[n]); }
std::string WorldNameText(const GameTables& t, int w) { return TrimRight(t.WorldName[w]); }
std::string ShipNameText(const GameTables& t, int s) { return TrimRight(t.ShipName[s]); }
std::string ArmyNameText(const GameTables& t, int a) { return TrimRight(t.ArmyName[a]); }

// Linear search through a brace list, so order-code families can be tested in one line.
bool In(int v, std::initializer_list<int> set) {
    for (int x : set)
        if (x == v) return true;
    return false;
}

// "<power> ship '<name>' (<list number>)" of a targeted ship, and the same of an army.
std::string ShipTargetText(const Game& g, int target) {
    // Example: ship 12 of the power named "Vega" with list number 3 gives "Vega ship 'Argo' (3)".
    // The list number comes from the store, not from the ship number.
    return PowerNameText(g.store, g.t.ShipOwner[target]) + " ship '" + ShipNameText(g.t, target) + "' (" +
           N(g.store.GetShipListNo(target)) + ")";
}

// Same pattern as the ship text, with the corps type name placed between the power and the army
// name.
std::string ArmyTargetText(const Game& g, int target) {
    return PowerNameText(g.store, g.t.ArmyOwner[target]) + " " + ArmyTypeName(g.t.ArmyType[target]) + " '" +
           ArmyNameText(g.t, target) + "' (" + N(g.store.GetArmyListNo(target)) + ")";
}

// The civilian-loading phrase with the power whose civilians are to be loaded.
std::string CivText(const Game& g, int code, int target) {
    // A target of 0 or below means no power has been picked yet. A code outside the civilian
    // families gives an empty phrase, so only the power name remains.
    return CivilianLoadPhrase(code) + (target > 0 ? PowerNameText(g.store, target) : "-- Select Type --");
}

// Example: 3 gives " system (3 jumps)", and 0 gives " system (no path)".
std::string JumpsText(int jumps) { return " system (" + JumpCountText(jumps) + ")"; }

// Only the five jump-move codes have a go-to wording, with "the" so the system name can follow.
// The civilian jump codes build their own prefix in ShipOrderText, and every other code gives "".
std::string GoToPrefix(int code) {
    switch (code) {
        case 102: return "Go to the ";
        case 112: return "Unload and go to the ";
        case 122: return "Load resource point and go to the ";
        case 132: return "Load army and go to the ";
        case 162: return "Load 2 resource points and go to the ";
        default: return "";
    }
}

}  // namespace

// Example: -1 gives "?", 5 gives "5", and 5 with most 4 gives "?". The default most is the largest
// 32-bit int.
std::string CountText(long long value, long long most) {
    return value < 0 || value > most ? "?" : std::to_string(value);
}

bool SystemExists(int n) { return n >= 1 && n <= kMaxSystem; }
bool WorldExists(int w) { return IsWorld(w); }

// Negative counts read as "no path" too, so only a positive count ever shows as jumps.
std::string JumpCountText(int jumps) {
    if (jumps <= 0) return "no path";
    return jumps == 1 ? "1 jump" : N(jumps) + " jumps";
}

// Type 0 and any type above 7 give "".
std::string ShipTypeName(int type) {
    switch (type) {
        case 1: return "Interplanetary Transport";
        case 2: return "Interstellar Transport";
        case 3: return "Monitor";
        case 4: return "Star Cruiser";
        case 5: return "Dreadnaught";
        case 6: return "Star Liner";
        case 7: return "Factory Ship";
        default: return "";
    }
}

// Types 249 and 250 share one name; CorpsControlPoints gives these two types no control points.
std::string ArmyTypeName(int type) {
    switch (type) {
        case 0: return "Infantry Corps";
        case 1: return "Militia Corps";
        case 2: return "Cavalry Corps";
        case 3: return "Armored Corps";
        case 4: return "Marine Corps";
        case 249:
        case 250: return "Infantry (disordered)";
        default: return "";
    }
}

// The table is 1-based through tech - 1. Example: 11 gives "Scanner Technology", and 0 or 12 gives
// "".
std::string TechName(int tech) {
    static const char* const kNames[] = {
        "Interplanetary Travel",      "Interstellar Travel",     "Force Field Technology", "Xeno Technology Studies",
        "Damage Control Technology",  "ECM Technology",          "ECCM Technology",        "Terraforming Technology",
        "Surface Warfare Technology", "Assimilation Technology", "Scanner Technology"};
    return tech >= 1 && tech <= 11 ? kNames[tech - 1] : "";
}

// The codes form families. 0-11 are single actions, and the multiples of ten from 20 to 90 are
// load orders. In 101-192 the ones digit picks move (1), move and jump (2) or jump (3), and the
// tens digit picks the load family. 200-219 are route and go-to orders. The civilian families
// (40/50/70/80/90 and their move forms) return only the tail, because CivText puts the civilian
// phrase in front.
std::string OrderText(int code) {
    switch (code) {
        case 0: return "Return fire if targeted";
        case 1: return "Hold fire";
        case 2:
        case 3: return "Attack ";
        case 4: return "Attack infrastructure";
        case 5: return "Attack civilians belonging to ";
        case 6: return "Board ship";
        case 7: return "Refit or load special cargo";
        case 8: return "Demobilize";
        case 9: return "Transfer control to ";
        case 10: return "Unload";
        case 11: return "Marine assault on ";
        case 20: return "Load resource point";
        case 30: return "Load army corps";
        case 40:
        case 50:
        case 70:
        case 80:
        case 90: return " power";
        case 60: return "Load 2 resource points";
        case 101: return "Move to ";
        case 102: return "Move and jump to ";
        case 103: return "Jump to ";
        case 111: return "Unload and move to ";
        case 112: return "Unload, move and jump to ";
        case 121: return "Load resource point and move to ";
        case 122: return "Load resource point, move and jump to ";
        case 131: return "Load army corps and move to ";
        case 132: return "Load army corps, move and jump to ";
        case 141:
        case 151:
        case 171:
        case 181:
        case 191: return " power and move to ";
        case 142:
        case 152:
        case 172:
        case 182:
        case 192: return " power, move and jump to ";
        case 161: return "Load 2 resource points and move to ";
        case 162: return "Load 2 resource points, move and jump to ";
        case 200: return "On scheduled route ";
        case 210: return "Go to ";
        case 211: return "Unload and go to ";
        case 212: return "Load resource point and go to ";
        case 213: return "Load army and go to ";
        case 214:
        case 215:
        case 217:
        case 218:
        case 219: return " power and go to ";
        case 216: return "Load 2 resource points and go to ";
        default: return "";
    }
}

// The tens digit of the code sets the count. Example: 152 gives "Load two civilians of ", and 60
// gives "".
std::string CivilianLoadPhrase(int code) {
    if (In(code, {40, 141, 142})) return "Load one civilian of ";
    if (In(code, {50, 151, 152})) return "Load two civilians of ";
    if (In(code, {70, 171, 172})) return "Load three civilians of ";
    if (In(code, {80, 181, 182})) return "Load four civilians of ";
    if (In(code, {90, 191, 192})) return "Load five civilians of ";
    return "";
}

// Only 0 and kHelots are handled before the name table is indexed; any other number is looked up
// directly.
std::string PowerNameText(const GameStore& store, int p) {
    if (p == 0) return "power number error";
    if (p == kHelots) return "Helots";
    return store.tables().PowerName[p];  // kept trimmed
}

// Reads the ship's order destination as a place in its current system. Mode 2 names the system
// beyond a jump point, and mode 1 names the jump point itself. Example: order 101 with destination
// 3, where slot 3 holds Terra, gives "Move to Terra". An empty or -1 slot reads as deep in system,
// and a destination outside 1-12 gives "".
std::string MoveTargetText(const Game& g, int ship, int mode) {
    if (!IsShip(ship)) return "";
    const int system = g.t.ShipSystem[ship];
    const int d = g.t.ShipOrderDest[ship];
    const std::string ot = OrderText(g.t.ShipOrder[ship]);
    if (d >= 1 && d <= 6) {
        const int w = WorldInSlot(g.t, system, d);
        return w > 0 ? ot + WorldNameText(g.t, w) : ot + " deep in system";
    }
    if (d >= 7 && d <= 12) {
        const int j = JumpDestination(g.t, system, d);
        if (j > 0)
            return mode == 2 ? ot + " " + SystemNameText(g.t, j) + " system"
                             : ot + " jump point to " + SystemNameText(g.t, j) + " system";
        // A jump entry of 0 is an unexplored link, and a negative entry falls through to deep in
        // system.
        if (j == 0) return mode == 2 ? ot + " unexplored system" : ot + " unexplored jump point";
        return ot + " deep in system";
    }
    return "";
}

// Checks run in a set order. First the patrol case, then the plain orders, then the targeted
// orders, then the civilian and move families, and last the jump-move orders. A jump-move order
// with no destination place may instead carry a go-to system in the standing order. Any code not
// handled gives "".
std::string ShipOrderText(const Game& g, int ship) {
    if (!IsShip(ship)) return "";
    const GameTables& t = g.t;
    const int o = t.ShipOrder[ship], target = t.ShipOrderTarget[ship], d = t.ShipOrderDest[ship];
    const int standing = t.ShipStandingOrder[ship];
    const int system = t.ShipSystem[ship];
    const std::string ot = OrderText(o);

    // This check must come before the plain-order list, because code 0 is in that list too and
    // would otherwise read "Return fire if targeted".
    if (o == 0 && standing < 0) return "Patrolling on Station";
    if (In(o, {0, 1, 6, 7, 8, 10, 20, 30, 60})) return ot;
    switch (o) {
        // A target of 0 means none has been chosen yet, so a prompt stands in for the name.
        case 2: return target != 0 ? ot + ShipTargetText(g, target) : ot + "-(Select Target)-";
        case 3:
        case 11: return target != 0 ? ot + ArmyTargetText(g, target) : ot + "-(Select Target)-";
        // Here the target is only a switch between the two infrastructure kinds, not a unit
        // number.
        case 4: return target != 0 ? "Attack trading post" : "Attack industry";
        case 5: return target != 0 ? ot + PowerNameText(g.store, target) + " power" : ot + "-(Select Target)-";
        case 9: return target != 0 ? ot + PowerNameText(g.store, target) + " power" : ot + "-(Select Recipient)-";
        case 103: return ot + SystemNameText(t, JumpDestination(t, system, d)) + " system";
        // The destination number is used as a route key in the store.
        case 200: return ot + TrimRight(g.store.GetRouteName(d));
        default: break;
    }
    // Example: code 50 with target power "Vega" gives "Load two civilians of Vega power".
    if (In(o, {40, 50, 70, 80, 90})) return CivText(g, o, target) + " power";
    if (In(o, {101, 111, 121, 131, 161})) return MoveTargetText(g, ship, 1);
    // The move tail comes from MoveTargetText, whose OrderText part begins " power and move to ".
    // Example: 141 gives "Load one civilian of Vega power and move to Terra".
    if (In(o, {141, 151, 171, 181, 191})) return CivText(g, o, target) + MoveTargetText(g, ship, 1);

    const bool jumpMove = In(o, {102, 112, 122, 132, 162});
    const bool civJumpMove = In(o, {142, 152, 172, 182, 192});
    if (!jumpMove && !civJumpMove) return "";
    const std::string civ = civJumpMove ? CivText(g, o, target) : "";
    // A destination place, or a negative standing order, means the jump point is in this system.
    // The second test holds only for negative values.
    if (d != 0 || (standing != 0 && standing < 1)) {
        // The civilian forms use mode 2, so the tail names the system beyond the jump point.
        if (civJumpMove) return civ + MoveTargetText(g, ship, 2);
        return ot + SystemNameText(t, JumpDestination(t, system, d)) + " system";
    }
    // With no place and no standing system, no destination has been chosen yet.
    if (standing == 0) return civ + ot + " -- Select Destination --";
    // A go-to-system order: the destination and how far it is as the owner knows the map.
    const int jumps = JumpPathLength(g, system, standing, t.ShipOwner[ship]);
    // Example: code 102 with system Fenfen two jumps away gives "Go to the Fenfen system (2
    // jumps)". A civilian form gives "Load one civilian of Vega power and go to the Fenfen system
    // (2 jumps)".
    const std::string prefix = civJumpMove ? civ + " power and go to the " : GoToPrefix(o);
    return prefix + SystemNameText(t, standing) + JumpsText(jumps);
}

// Armies use only the single-action codes 0-8. Any other code, including the marine assault and
// the load and move codes, gives "".
std::string ArmyOrderText(const Game& g, int army) {
    if (!IsArmy(army)) return "";
    const int o = g.t.ArmyOrder[army], target = g.t.ArmyOrderTarget[army];
    const std::string ot = OrderText(o);
    switch (o) {
        case 0:
        case 1:
        case 6:
        case 7:
        case 8: return ot;
        case 2: return target != 0 ? ot + ShipTargetText(g, target) : ot + "-(Select Target)-";
        case 3: return target != 0 ? ot + ArmyTargetText(g, target) : ot + "-(Select Target)-";
        case 4: return target != 0 ? "Attack trading post" : "Attack industry";
        case 5: return target != 0 ? ot + PowerNameText(g.store, target) + " power" : ot + "-(Select Target)-";
        default: return "";
    }
}

namespace {
// A place whose slot entry is -1: a point deep in the system.
bool DeepInSystem(const GameTables& t, int system, int place) {
    // Only the slot or jump entry's value of -1 marks deep in system. Place numbers outside 1-12
    // are never deep.
    if (place >= 1 && place <= 6) return WorldInSlot(t, system, place) == -1;
    return place >= 7 && place <= 12 && JumpDestination(t, system, place) == -1;
}
}  // namespace

// The checks run in order: does the system exist, is the place deep in the system, is it a world
// slot, is it a jump point. A place outside 1-12 gives a prompt to choose a destination.
std::string ShipLocationText(const Game& g, int ship) {
    if (!IsShip(ship)) return "";
    const int system = g.t.ShipSystem[ship], p = g.t.ShipPlace[ship];
    if (!SystemExists(system)) return kUnknownLocation;
    if (DeepInSystem(g.t, system, p)) return "Deep in";
    if (p >= 1 && p <= 6) {
        const int w = WorldInSlot(g.t, system, p);
        // 0 is an empty slot, as described; only a number beyond every world is unknown.
        return w >= 0 && w <= kMaxWorld ? "Orbiting " + WorldNameText(g.t, w) : kUnknownLocation;
    }
    if (p >= 7 && p <= 12) {
        const int j = JumpDestination(g.t, system, p);
        if (j == 0) return "At jump point to unknown system";
        // A negative entry never reaches here, because DeepInSystem has already caught -1. Other
        // entries are shown only if they name an existing system.
        return SystemExists(j) ? "At jump point to " + SystemNameText(g.t, j) + " system" : kUnknownLocation;
    }
    return "!-(! Specify Destination !)-!";
}

std::string ShipLocationInSystemText(const Game& g, int ship) {
    // An invalid ship makes ShipLocationText return "", which is passed straight back, so the
    // ship's system is never read for a bad number.
    const std::string place = ShipLocationText(g, ship);
    if (place.empty() || place == kUnknownLocation) return place;
    const int system = g.t.ShipSystem[ship];
    const std::string name = SystemNameText(g.t, system);
    // "Deep in" names its system itself, as the fleet report's "Ships Deep in the ... System" does.
    if (DeepInSystem(g.t, system, g.t.ShipPlace[ship])) return "Deep in the " + name + " system";
    // Example: "Orbiting Terra" becomes "Orbiting Terra in Fenfen system".
    return place + " in " + name + " system";
}

std::string ArmyLocationText(const Game& g, int army) {
    if (!IsArmy(army)) return "";
    const int w = g.t.ArmyWorld[army];
    // A world number below 1 means the army is aboard a ship, so its carrier comes from the index.
    if (w < 1) return "Onboard ship '" + g.t.ShipName[CarrierOfArmy(g, army)] + "'";
    return WorldExists(w) ? "On world '" + g.t.WorldName[w] + "'" : kUnknownLocation;
}

// The move history code from the store is decoded as 0 (stayed), 1-6 (world slot), 7-12 (jump
// point), 100 (jumped in) and 200 (newly built). Any other value gives the no-data sentence.
std::string MoveHistoryText(const Game& g, int ship) {
    if (!IsShip(ship)) return "";
    const int m = g.store.GetShipMoveHistory(ship);
    const int system = g.t.ShipSystem[ship];
    if (m == 0) return "This ship remained at this location the entire turn.";
    if (m >= 1 && m <= 6) {
        const int w = WorldInSlot(g.t, system, m);
        if (w == -1) return "This ship moved to this location from deep in the system.";
        return "This ship moved to this location from " + WorldNameText(g.t, w) + ".";
    }
    if (m >= 7 && m <= 12) {
        const int j = JumpDestination(g.t, system, m);
        if (j == 0) return "This ship moved to this location from a jump point to an unknown system.";
        if (j == -1) return "This ship moved to this location from deep in the system.";
        return "This ship moved to this location from the jump point to the " + SystemNameText(g.t, j) + " system.";
    }
    if (m == 100) return "This ship jumped to this location from out-system.";
    if (m == 200) return "This ship was just constructed.";
    return "no movement data available";
}

// Only ship types 1, 2 and 6 carry cargo; every other type gives "". The cargo reference is an
// army number for cargo 2 and a power number for the civilian cargos.
std::string CargoText(const Game& g, int ship) {
    if (!IsShip(ship)) return "";
    const int type = g.t.ShipType[ship];
    if (type != 1 && type != 2 && type != 6) return "";
    const int r = g.t.ShipCargoRef[ship];
    switch (g.t.ShipCargo[ship]) {
        case 0: return "Cargo: Empty ";
        case 1: return "Cargo: One Resource Point ";
        case 2: return "Cargo: '" + ArmyNameText(g.t, r) + "' " + ArmyTypeName(g.t.ArmyType[r]);
        case 3: return "Cargo: 1 " + PowerNameText(g.store, r) + " Civilian ";
        case 4: return "Cargo: 2 " + PowerNameText(g.store, r) + " Civilians ";
        case 6: return "Cargo: Two Resource Points ";
        case 7: return "Cargo: 3 " + PowerNameText(g.store, r) + " Civilians ";
        case 8: return "Cargo: 4 " + PowerNameText(g.store, r) + " Civilians ";
        case 9: return "Cargo: 5 " + PowerNameText(g.store, r) + " Civilians ";
        case 11: return "Cargo: Trade Mission ";
        case 12: return "Cargo: Luxury Goods ";
        default: return "";
    }
}

// The squadron name is looked up under the current power, not the ship's owner, so this line is
// built for the viewing power's own ships. Squadron numbers outside the range leave the squadron
// part out.
std::string OwnShipLine(const Game& g, int ship) {
    if (!IsShip(ship)) return "";
    std::string line = ShipTypeName(g.t.ShipType[ship]) + " '" + ShipNameText(g.t, ship) + "'  ";
    const int squadron = g.store.GetShipSquadron(ship);
    if (squadron >= 1 && squadron <= kSquadronsPerPower)
        line +=
            "(squadron '" + TrimRight(g.store.GetSquadronName(g.currentPower, squadron)) + "'(" + N(squadron) + "))  ";
    return line + CargoText(g, ship) + " Orders: " + ShipOrderText(g, ship);
}

// Gives the owner, type and name, without the orders or cargo shown in OwnShipLine.
std::string ForeignShipLine(const Game& g, int ship) {
    if (!IsShip(ship)) return "";
    return PowerNameText(g.store, g.t.ShipOwner[ship]) + " power " + ShipTypeName(g.t.ShipType[ship]) + " '" +
           ShipNameText(g.t, ship) + "'";
}

// Only the owner is revealed for a ship that cannot be identified.
std::string UnseenShipLine(const Game& g, int ship) {
    if (!IsShip(ship)) return "";
    return PowerNameText(g.store, g.t.ShipOwner[ship]) + " power ship";
}

namespace {
// Ends at the power's name, so each caller appends " power." and its own sentences.
std::string ReportHead(const Game& g, int ship) {
    return "This is the " + ShipTypeName(g.t.ShipType[ship]) + " '" + ShipNameText(g.t, ship) + "' belonging to the " +
           PowerNameText(g.store, g.t.ShipOwner[ship]);
}
}  // namespace

// The damage sentence has three wordings, for 0, 1 and more points. The technology levels follow
// as raw numbers, and the move history closes the report.
std::string FullScanReport(const Game& g, int ship) {
    if (!IsShip(ship)) return "";
    const GameTables& t = g.t;
    const int damage = t.ShipDamage[ship];
    std::string text = ReportHead(g, ship);
    if (damage == 0) text += " power.  This ship is undamaged and utilizes the following technologies:  Force Field - ";
    else if (damage == 1)
        text += " power.  This ship has 1 damage point and utilizes the following technologies:  Force Field - ";
    else
        text += " power.  This ship has " + N(damage) +
                " damage points and utilizes the following technologies:  Force Field - ";
    return text + N(t.ShipForceField[ship]) + "; Damage Control - " + N(t.ShipDamageControl[ship]) + "; ECM - " +
           N(t.ShipECM[ship]) + "; ECCM - " + N(t.ShipECCM[ship]) + "; Scanner - " + N(t.ShipScanner[ship]) + ".  " +
           MoveHistoryText(g, ship);
}

// The percent is truncated toward zero. Example: 3 damage on a Star Cruiser (capacity 8) gives 300
// / 8 = 37, "moderately damaged". 1 damage on a Monitor (12) gives 8, "undamaged". Negative damage
// gives "".
std::string DamageGradeText(int damage, int shipType) {
    const int capacity = DamageCapacity(shipType);
    if (capacity == 0) return "";  // an unknown type has no scale to grade against
    const long long percent = static_cast<long long>(damage) * 100 / capacity;
    if (percent < 0) return "";
    if (percent <= 10) return " undamaged.  ";
    if (percent <= 30) return " lightly damaged.  ";
    if (percent <= 60) return " moderately damaged.  ";
    if (percent <= 90) return " heavily damaged.  ";
    if (percent <= 100) return " severely damaged.  ";
    return "";
}

// Only a force field level of exactly 2 reads as shielded. Damage is shown as a grade rather than
// a count.
std::string PartialScanReport(const Game& g, int ship) {
    if (!IsShip(ship)) return "";
    const GameTables& t = g.t;
    const std::string shield = t.ShipForceField[ship] == 2 ? "is shielded by a force field" : "is not shielded";
    return ReportHead(g, ship) + " power.  This ship " + shield + ", and appears to be" +
           DamageGradeText(t.ShipDamage[ship], t.ShipType[ship]) + MoveHistoryText(g, ship);
}

// Size and type are looked up separately, so an out-of-range part just drops out. Example: size 4
// and type 0 give "Very large hostile world".
std::string WorldDescription(const GameTables& t, int world) {
    if (!IsWorld(world)) return "";
    static const char* const kSizes[] = {"Tiny ", "Small ", "Medium ", "Large ", "Very large "};
    static const char* const kKinds[] = {"hostile world", "barren world", "fecund world"};
    const int size = t.WorldSize[world], type = t.WorldType[world];
    std::string text = size >= 0 && size <= 4 ? kSizes[size] : "";
    if (type >= 0 && type <= 2) text += kKinds[type];
    return text;
}

// Example: 7 gives "07", 27 gives "27", and 0 or 28 gives "00".
std::string PictureSetDigits(int pictureSet) {
    if (pictureSet < 1 || pictureSet > 27) return "00";
    return (pictureSet < 10 ? "0" : "") + N(pictureSet);
}

std::string FlagPictureName(int pictureSet) { return "F" + PictureSetDigits(pictureSet); }

// Example: set 5 and type 3 give "S305".
std::string ShipPictureName(int pictureSet, int shipType) {
    if (shipType < 0 || shipType > 7) return "";
    return "S" + N(shipType) + PictureSetDigits(pictureSet);
}

std::string ArmyPictureName(int pictureSet, int armyType) {
    // Types 1-4 map to B-E. Type 0 and every other value, including 249 and 250, give 'A'.
    const char letter = armyType == 1 ? 'B' : armyType == 2 ? 'C' : armyType == 3 ? 'D' : armyType == 4 ? 'E' : 'A';
    return std::string(1, letter) + PictureSetDigits(pictureSet);
}

std::string WorldPictureName(const GameTables& t, int world) {
    if (!IsWorld(world)) return "";
    // The digits are not range-checked. Example: type 2 and size 1 give "W21".
    return "W" + N(t.WorldType[world]) + N(t.WorldSize[world]);
}

// Code 0 shows a box saying no rules apply. A code other than 0, 1 or 2 returns a default message
// with show false. For codes 1 and 2, only power 1 gets the scenario text.
ScenarioMessage ScenarioStatus(const Game& g) {
    ScenarioMessage m{true, "Special Scenario Rules", ""};
    const int code = g.t.ScenarioCode;
    if (code == 0) {
        m.text = "No special scenario rules apply to this game.";
        return m;
    }
    if (code != 1 && code != 2) return {};
    if (g.currentPower != 1) {
        m.text = "No special scenario rules apply to this power in the current game.";
        return m;
    }
    int fecund = 0;  // Earth, world 3, is not counted
    // Each comparison adds 1 when true, so this counts power 1's worlds of type 2, leaving out
    // world 3.
    for (int w : g.index.WorldsOf(1)) fecund += g.t.WorldType[w] == 2 && w != 3;
    const std::string n = N(fecund);
    // Code 1 has two stages. Below 5 fecund worlds it shows the turn-20 goal; from 5 up it adds
    // the transport goal, with the transported count from the store.
    if (code == 1) {
        m.text = "This is the 'Manifest Destiny' scenario.";
        if (fecund < 5) {
            m.text += "  This power controls " + n +
                      " of the 5 fecund worlds (in addition to Earth) which must be controlled by turn 20 in order to "
                      "avoid a revolt on Earth.";
        } else {
            m.text +=
                "  This power controls " + n +
                " fecund worlds (other than Earth).  Control of at least 5 fecund worlds must be maintained until "
                "100 total Chinese and or Indian population points have been transported to new worlds.";
            m.text +=
                "  So far, " + N(g.store.GetScenarioTransportees()) +
                " Chinese/Indian population points have been transported to new fecund worlds.  There must be 100 "
                "transportees by turn 50 to avoid a revolt on Earth.";
        }
        return m;
    }
    // Code 2 uses one sentence, whose ending depends on whether the 5-world goal is met.
    m.text =
        "This is the 'After Armageddon' scenario.  This power controls " + n +
        (fecund < 5 ? " of the 5 fecund worlds which must be controlled by turn 20 in order to be released from the "
                      "special scenario rules."
                    : " fecund worlds and is eligible to be released from the special scenario rules.");
    return m;
}

}  // namespace corvane
