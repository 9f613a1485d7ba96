/*
 * Builds the ship orders page for CurrentShip and applies its clicks to the game store. An order
 * code packs several parts into one number: the units digit gives the fire or move kind, the tens
 * digit the load, and a hundreds digit of 1 marks movement, while 11 and 200 stand alone.
 * ShipOptionRule decides which order options are allowed and OfferedLoadOptions which load options
 * a transport gets. TargetListFor picks the list a code needs, and whether the pick is a target or
 * a destination, and PlaceTargetList fills that list. The Do… functions check busy.mayWrite and
 * ownership before writing through a Writes object; w(…) returns false on a failed write, so each
 * && chain stops there.
 */
#include "orders/ship_orders_page.h"

#include <algorithm>

#include "calc/game.h"
#include "calc/texts.h"
#include "calc/unit_figures.h"
#include "orders/bookkeeping.h"

namespace corvane {

namespace {

// Type groups as the rules use them: type 1 is both a transport and interplanetary, type 3 both a
// warship and interplanetary, and type 7 gets the Factory Ship texts.
bool IsTransport(int type) { return type == 1 || type == 2 || type == 6; }
bool IsWarship(int type) { return type >= 3 && type <= 5; }
bool KnownType(int type) { return type >= 1 && type <= 7; }
bool Interplanetary(int type) { return type == 1 || type == 3; }

constexpr char kUnknownTypeText[] = "Ships of an unknown type may not be issued this order";

// Checks the ship and power ranges before ShipOwner is indexed, so an unset CurrentShip or
// CurrentPower counts as not owned.
bool OwnShip(const Session& s, int ship) {
    return ship >= 1 && ship <= kMaxShip && s.CurrentPower >= 1 && s.CurrentPower <= kMaxPower &&
           s.store.tables().ShipOwner[ship] == s.CurrentPower;
}

// An out-of-range world number counts as 0, so callers test "at a world" as != 0.
int WorldHere(const GameTables& t, int ship) {
    const int w = WorldInSlot(t, t.ShipSystem[ship], t.ShipPlace[ship]);
    return w >= 1 && w <= kMaxWorld ? w : 0;
}

// Jump points are places 7 to 12; a destination of -1 means the place has no jump point, which is
// how the place lists show "Deep system".
bool AtValidJumpPoint(const GameTables& t, int ship) {
    const int place = t.ShipPlace[ship];
    return place >= 7 && place <= 12 && JumpDestination(t, t.ShipSystem[ship], place) != -1;
}

// "(k) F - ", "(k) A - " or "(k) " before a unit of the current power, an ally or anyone else.
std::string Mark(const Session& s, int k, int owner) {
    const std::string n = "(" + std::to_string(k) + ") ";
    if (owner == s.CurrentPower) return n + "F - ";
    if (s.store.tables().AllianceTable(s.CurrentPower, owner) == 1) return n + "A - ";
    return n;
}

std::string ArmyText(const Session& s, int army) {
    const GameTables& t = s.store.tables();
    return PowerNameText(s.store, t.ArmyOwner[army]) + " " + ArmyTypeName(t.ArmyType[army]) + " " + t.ArmyName[army];
}

// A power of 0 means no civilians have been chosen yet, so a prompt stands in the power's place.
std::string CivilianCargo(const Session& s, const char* count, bool plural, int power) {
    const std::string name = power == 0 ? "-(Select Type)-" : PowerNameText(s.store, power);
    return std::string(count) + " " + name + (plural ? " Civilians" : " Civilian");
}

// Worked codes: 40 and 142 pass the load test with digit 4 ("One Civilian"); 4 (units 4) and 103
// (units 3) do not, and leave loadOrder and loadCargo as they were.
void LoadLabels(const Session& s, int ship, ShipOrdersContent& c) {
    const GameTables& t = s.store.tables();
    const Game g(s.store, s.index);
    const int order = t.ShipOrder[ship], target = t.ShipOrderTarget[ship];
    c.curCargo = CargoText(g, ship);
    // The prefix tells the player that cargo already aboard is unloaded first.
    const std::string l = t.ShipCargo[ship] != 0 ? "Unload cargo and then Load:" : "Load:";
    const int units = order % 10, hundreds = order / 100;
    // The load digit counts for pure load codes (10-90) and for the move combinations (1x1, 1x2).
    const bool loadCode = (hundreds == 0 && units == 0) || (hundreds == 1 && (units == 1 || units == 2));
    const int digit = (order / 10) % 10;
    const std::string army = target == 0 ? "-(Select Corps)-" : ArmyText(s, target);
    // Code 11 has units digit 1 and so fails the load test; it gets its own labels here instead.
    if (order == 11) {
        c.loadOrder = "Marine assault on ";
        c.loadCargo = army;
        return;
    }
    if (!loadCode) return;
    switch (digit) {
        case 1: c.loadOrder = "Unload cargo"; break;
        case 2: c.loadOrder = l, c.loadCargo = "One Resource Point"; break;
        case 3: c.loadOrder = l, c.loadCargo = army; break;
        case 4: c.loadOrder = l, c.loadCargo = CivilianCargo(s, "One", false, target); break;
        case 5: c.loadOrder = l, c.loadCargo = CivilianCargo(s, "Two", true, target); break;
        case 6: c.loadOrder = l, c.loadCargo = "Two Resource Points"; break;
        case 7: c.loadOrder = l, c.loadCargo = CivilianCargo(s, "Three", true, target); break;
        case 8: c.loadOrder = l, c.loadCargo = CivilianCargo(s, "Four", true, target); break;
        case 9: c.loadOrder = l, c.loadCargo = CivilianCargo(s, "Five", true, target); break;
        default: break;
    }
}

// Maps a stored code back to a row of ShipOrderOptions by dropping the load digit. For example,
// 142 gives 102, and with a standing order it gives 210. Code 4 with a target is the trading-post
// row 6, and 0 with a negative standing order is patrol (10). Code 11 selects no row.
int SelectedOrderOption(int order, int target, int standing) {
    if (order == 11) return -1;
    int a = order % 10 + order / 100 * 100;
    if (a == 4 && target > 0) a = 6;
    if (a == 102 && standing > 0) a = 210;
    if (a == 0 && standing < 0) a = 10;
    return a;
}

bool Ask(Dialogs& d, const std::string& title, const std::string& text) { return d.yesNo(title, text); }

}  // namespace

// Keeps only the tens digit: 142 gives 40 and 11 gives 10, which is why MovingLoad maps 11 to 0.
int LoadPart(int code) { return (code % 100) / 10 * 10; }
int MovingLoad(int code) { return code == 11 ? 0 : LoadPart(code); }

// Vector order is display order, so 6 is shown before 5; the numbers are the option indices the
// other functions switch on.
const std::vector<std::pair<int, const char*>>& ShipOrderOptions() {
    static const std::vector<std::pair<int, const char*>> options = {
        {0, "Return fire"},
        {10, "Patrol on station"},
        {1, "Hold fire"},
        {2, "Fire at ship"},
        {3, "Fire at army"},
        {4, "Fire at industry"},
        {6, "Fire at trading post"},
        {5, "Fire at civilians"},
        {7, "Refit or Spec Load"},
        {8, "Demobilize"},
        {9, "Transfer control"},
        {101, "Move"},
        {102, "Move and jump"},
        {103, "Jump"},
        {200, "Assign Sched Rt"},
        {210, "Go To System"},
    };
    return options;
}

// The index is the load digit of the code, the same digit LoadLabels reads, plus 11 for a marine
// assault.
std::string ShipLoadOptionCaption(int k) {
    switch (k) {
        case 0: return "No Changes";
        case 1: return "Unload";
        case 2: return "Load 1 Resource Pt";
        case 3: return "Load Army";
        case 4: return "Load One Civilian";
        case 5: return "Load Two Civilians";
        case 6: return "Load 2 Resource Pts";
        case 7: return "Load Three Civilians";
        case 8: return "Load Four Civilians";
        case 9: return "Load Five Civilians";
        case 11: return "Marine Assault";
        default: return "";
    }
}

// Checks run in a fixed order, so the first failing check gives the message. For options 3 to 6, a
// ship away from a world gets the world message before any type message, and bombards is passed
// for those options.
OrderRule ShipOptionRule(const Session& s, int ship, int option) {
    const GameTables& t = s.store.tables();
    const int type = t.ShipType[ship], cargo = t.ShipCargo[ship];
    const bool atWorld = WorldHere(t, ship) != 0;
    switch (option) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6: {
            const bool bombards = option >= 3;
            if (bombards && !atWorld) return OrderRule::no("A ship may not bombard a world unless it is at a World");
            if (IsWarship(type)) return OrderRule::ok();
            if (type == 7) return OrderRule::no("Factory Ships may not be issued fire orders", bombards);
            if (IsTransport(type)) return OrderRule::no("Transports may not be issued fire orders", bombards);
            return OrderRule::no(kUnknownTypeText, bombards);
        }
        case 7:
            if (!atWorld)
                return OrderRule::no("A ship may not be refitted or receive a special load unless it is at a World");
            if (cargo != 0)
                return OrderRule::no(
                    "Transports may not be refitted or receive a special load unless they are completely unloaded");
            return OrderRule::ok();
        case 8:
            if (!atWorld) return OrderRule::no("A ship may not be demobilized unless it is at a World");
            if (cargo != 0)
                return OrderRule::no("Transports may not be demobilized unless they are completely unloaded");
            return OrderRule::ok();
        case 9:
            if (!atWorld) return OrderRule::no("A ship may not be transfered to another power unless it is at a World");
            return OrderRule::ok();
        // For 103 the jump-point check comes before the type checks, so an interplanetary ship
        // away from a jump point gets the jump-point message.
        case 102:
        case 103:
        case 210:
            if (option == 103 && !AtValidJumpPoint(t, ship))
                return OrderRule::no("A ship may not be ordered to jump unless it is at a valid jump point");
            if (Interplanetary(type)) return OrderRule::no("Interplanetary ships may not be issued jump orders");
            if (!KnownType(type)) return OrderRule::no(kUnknownTypeText);
            return OrderRule::ok();
        // Of the known types, only the non-warship types other than 7 pass, and then only when
        // empty: that is, the transports 1, 2 and 6.
        case 200:
            if (cargo != 0) return OrderRule::no("Only empty ships may be assigned to scheduled routes");
            if (IsWarship(type)) return OrderRule::no("Warships may not be assigned to a scheduled route");
            if (type == 7) return OrderRule::no("Factory Ships may not be assigned to a scheduled route");
            if (!KnownType(type)) return OrderRule::no(kUnknownTypeText);
            return OrderRule::ok();
        case 0:
        case 10:
        case 101: return OrderRule::ok();
        default: return OrderRule::no(kUnknownTypeText);
    }
}

// Returns nothing for non-transports, for a ship away from a world and for a ship on a scheduled
// route. Type 6 adds the three- to five-civilian loads. Other transports get 11 only when
// ShipCargo is 2 and the army in ShipCargoRef has type 4.
std::vector<int> OfferedLoadOptions(const Session& s, int ship) {
    const GameTables& t = s.store.tables();
    const int type = t.ShipType[ship];
    if (!IsTransport(type) || WorldHere(t, ship) == 0 || t.ShipOrder[ship] == 200) return {};
    std::vector<int> k = {0, 1, 2, 6, 3, 4, 5};
    if (type == 6) {
        k.insert(k.end(), {7, 8, 9});
    } else if (t.ShipCargo[ship] == 2 && t.ArmyType[t.ShipCargoRef[ship]] == 4) {
        k.push_back(11);
    }
    return k;
}

// For the combined codes, the list depends on what is already set. For 131, while dest is 0 the
// player picks a place as the destination; once a destination is set, the list becomes armies to
// load. For the 1x2 codes, jumps are offered only while dest is 0 and the standing order is below
// 1.
TargetChoice TargetListFor(int order, int dest, int standing) {
    using K = TargetKind;
    using R = TargetRole;
    switch (order) {
        case 2: return {K::Ships, R::Target};
        case 3:
        case 11:
        case 30: return {K::Armies, R::Target};
        case 5:
        case 9:
        case 40:
        case 50:
        case 70:
        case 80:
        case 90: return {K::Civilians, R::Target};
        case 101:
        case 111:
        case 121:
        case 161: return {K::Places, R::Destination};
        case 102:
        case 112:
        case 122:
        case 162: return standing == 0 ? TargetChoice{K::Jumps, R::Destination} : TargetChoice{};
        case 131: return dest != 0 ? TargetChoice{K::Armies, R::Target} : TargetChoice{K::Places, R::Destination};
        case 141:
        case 151:
        case 171:
        case 181:
        case 191: return dest != 0 ? TargetChoice{K::Civilians, R::Target} : TargetChoice{K::Places, R::Destination};
        case 132:
            return dest == 0 && standing < 1 ? TargetChoice{K::Jumps, R::Destination}
                                             : TargetChoice{K::Armies, R::Target};
        case 142:
        case 152:
        case 172:
        case 182:
        case 192:
            return dest == 0 && standing < 1 ? TargetChoice{K::Jumps, R::Destination}
                                             : TargetChoice{K::Civilians, R::Target};
        default: return {};  // no list, also for codes no window writes
    }
}

std::vector<TargetEntry> TargetList(const Session& s, int ship, TargetKind kind) {
    const GameTables& t = s.store.tables();
    return PlaceTargetList(s, t.ShipSystem[ship], t.ShipPlace[ship], kind);
}

// The value of each entry is what DoShipTarget writes: a ship or army number, a civilian power, or
// a place number.
std::vector<TargetEntry> PlaceTargetList(const Session& s, int system, int place, TargetKind kind) {
    const GameTables& t = s.store.tables();
    const int slotWorld = WorldInSlot(t, system, place);
    const int world = slotWorld >= 1 && slotWorld <= kMaxWorld ? slotWorld : 0;
    std::vector<TargetEntry> out;
    switch (kind) {
        case TargetKind::None: break;
        case TargetKind::Ships: {
            int k = 0;
            for (int o : s.index.ShipsAt(system, place)) {
                const int owner = t.ShipOwner[o];
                out.push_back({Mark(s, ++k, owner) + PowerNameText(s.store, owner) + " " + ShipTypeName(t.ShipType[o]) +
                                   " '" + t.ShipName[o] + "'",
                               o});
            }
            break;
        }
        case TargetKind::Armies: {
            // Armies are looked up on the world in this slot, so a place without a world gives an
            // empty list.
            if (world == 0) break;  // not at a world: no armies to name (aboard ships stay out)
            int k = 0;
            for (int a : s.index.ArmiesOn(world)) {
                const int owner = t.ArmyOwner[a];
                out.push_back({Mark(s, ++k, owner) + PowerNameText(s.store, owner) + " " + ArmyTypeName(t.ArmyType[a]) +
                                   " '" + t.ArmyName[a] + "'",
                               a});
            }
            break;
        }
        // Each of the six civilian groups with a count above 0 is listed under its power, and the
        // power number is the value; several groups of one power give several equal entries.
        case TargetKind::Civilians:
            if (world == 0) break;
            for (int g = 1; g <= 6; ++g)
                if (t.CivilianCount(world, g) > 0)
                    out.push_back({PowerNameText(s.store, t.CivilianPower(world, g)), t.CivilianPower(world, g)});
            break;
        // Places 1 to 6 are world slots and 7 to 12 jump points; all twelve are listed, with "Deep
        // system" wherever there is no world or no jump point.
        case TargetKind::Places:
            for (int p = 1; p <= 6; ++p) {
                const int w = WorldInSlot(t, system, p);
                out.push_back({w < 1 ? std::string("Deep system") : t.WorldName[w], p});
            }
            for (int p = 7; p <= 12; ++p) {
                const int d = JumpDestination(t, system, p);
                out.push_back({d == -1 ? std::string("Deep system")
                               : d > 0 ? "Jump Point to " + t.SystemName[d] + " system"
                                       : std::string("Unexplored Jump Point"),
                               p});
            }
            break;
        // Only real jump points are offered; a destination of 0 is an unexplored system.
        case TargetKind::Jumps:
            for (int p = 7; p <= 12; ++p) {
                const int d = JumpDestination(t, system, p);
                if (d == -1) continue;
                out.push_back({d == 0 ? std::string("Unexplored system") : t.SystemName[d] + " system", p});
            }
            break;
    }
    return out;
}

ShipOrdersContent BuildShipOrdersPage(const Session& s) {
    ShipOrdersContent c;
    const int ship = s.CurrentShip;
    // A ship the power does not own leaves the content at its defaults, with valid false.
    if (!OwnShip(s, ship)) return c;
    const GameTables& t = s.store.tables();
    const Game g(s.store, s.index);
    c.valid = true;
    c.ship = ship;
    const int type = t.ShipType[ship], order = t.ShipOrder[ship];
    const int target = t.ShipOrderTarget[ship], dest = t.ShipOrderDest[ship];
    const int standing = t.ShipStandingOrder[ship];
    c.caption = "Orders for " + ShipTypeName(type) + " '" + t.ShipName[ship] + "'";

    if (IsTransport(type)) {
        for (int k : OfferedLoadOptions(s, ship)) c.loadOptions.push_back({k, ShipLoadOptionCaption(k), true, false});
        c.loadFrame = !c.loadOptions.empty();
        // The marked load option is the tens digit of the code, or 11: for example, 142 marks
        // "Load One Civilian".
        const int selected = order == 11 ? 11 : (order / 10) % 10;
        for (auto& o : c.loadOptions) o.selected = o.index == selected;
        c.loadLabels = order != 200;
        if (c.loadLabels) LoadLabels(s, ship, c);
    }
    c.orders = ShipOrderText(g, ship);
    c.ordersFrame = order != 11;

    const TargetChoice choice = TargetListFor(order, dest, standing);
    c.list = choice.kind;
    c.role = choice.role;
    c.targets = TargetList(s, ship, choice.kind);
    // The list's current pick is read from the field that DoShipTarget would write for this role.
    c.chosen = choice.role == TargetRole::Destination ? t.ShipOrderDest[ship] : t.ShipOrderTarget[ship];

    const int selected = SelectedOrderOption(order, target, standing);
    for (const auto& [index, caption] : ShipOrderOptions())
        c.orderOptions.push_back({index, caption, ShipOptionRule(s, ship, index).allowed, index == selected});
    c.placeText = ShipLocationText(g, ship);
    c.systemText = "In " + t.SystemName[t.ShipSystem[ship]] + " system";
    return c;
}

void ActivateShipOrders(Session& s) {
    const int ship = s.CurrentShip;
    // Nothing is written unless the session allows writes and the ship belongs to the current
    // power.
    if (!OwnShip(s, ship) || !s.busy.mayWrite()) return;
    const GameTables& t = s.store.tables();
    NumberUnitsAtPlace(s.store, s.index, t.ShipSystem[ship], t.ShipPlace[ship]);
}

Outcome DoShipOrderOption(Session& s, Dialogs& dialogs, int option) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    const int ship = s.CurrentShip;
    if (!OwnShip(s, ship)) return Outcome::refused("", "");
    const OrderRule rule = ShipOptionRule(s, ship, option);
    // A rule that is refused outright returns before any dialog. For options 3 to 6, the
    // bombardment warning is shown first, and the second check still refuses if the rule does not
    // allow the option.
    if (!rule.allowed && !rule.afterWarning) return Outcome::refused(rule.title, rule.text);
    if (option >= 3 && option <= 6)
        dialogs.inform("WARNING", "Bombarding a world may result in a loss of Victory Points");
    if (!rule.allowed) return Outcome::refused(rule.title, rule.text);

    GameStore& st = s.store;
    // The load part of the current order survives some options: with order 40, option 101 writes
    // 141 and option 0 writes 40.
    const int load = LoadPart(st.tables().ShipOrder[ship]);
    Writes w;
    switch (option) {
        case 0:
        // The standing order written for patrol is -1, which SelectedOrderOption reads back as
        // option 10.
        case 10: w(st.SetShipOrder(ship, load)) && w(st.SetShipStandingOrder(ship, option == 10 ? -1 : 0)); break;
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
            // Option 6 is stored as code 4 with target 1; the fire options drop any load part.
            w(st.SetShipOrder(ship, option == 6 ? 4 : option)) && w(st.SetShipOrderTarget(ship, option == 6 ? 1 : 0)) &&
                w(st.SetShipStandingOrder(ship, 0));
            break;
        case 7:
        case 8:
        case 9:
            w(st.SetShipOrder(ship, option)) && w(st.SetShipOrderTarget(ship, 0)) &&
                w(st.SetShipStandingOrder(ship, 0));
            break;
        case 101:
        case 102:
            // The destination is cleared first, so a destination left from an earlier order cannot
            // carry over into the new move.
            w(st.SetShipOrderDest(ship, 0)) && w(st.SetShipOrder(ship, load + option)) &&
                w(st.SetShipStandingOrder(ship, 0));
            break;
        case 103:
            // The host knows no jump with a load: a jump drops it with its cargo, as a load drops a jump.
            w(st.SetShipOrderTarget(ship, 0)) && w(st.SetShipOrderDest(ship, st.tables().ShipPlace[ship])) &&
                w(st.SetShipOrder(ship, 103)) && w(st.SetShipStandingOrder(ship, 0));
            break;
        case 200:
            // Cargo is written as 0 too; ShipOptionRule lets option 200 through only for an empty
            // ship.
            w(st.SetShipOrderTarget(ship, 0)) && w(st.SetShipOrderDest(ship, 0)) && w(st.SetShipOrder(ship, 200)) &&
                w(st.SetShipCargo(ship, 0)) && w(st.SetShipStandingOrder(ship, 0));
            break;
        default: break;  // 210: the go-to-system window writes
    }
    return w.outcome();
}

Outcome DoShipLoadOption(Session& s, int k) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    const int ship = s.CurrentShip;
    if (!OwnShip(s, ship)) return Outcome::refused("", "");
    const std::vector<int> offered = OfferedLoadOptions(s, ship);
    // Only options from OfferedLoadOptions are accepted, so the same ship, type and place rules
    // apply as on the page.
    if (std::find(offered.begin(), offered.end(), k) == offered.end())
        return Outcome::refused(kIllegalOrderTitle, "This ship may not be given that loading order here");
    GameStore& st = s.store;
    Writes w;
    // A marine assault replaces the whole code and keeps the current target.
    if (k == 11) {
        w(st.SetShipOrder(ship, 11));
        return w.outcome();
    }
    const int code = st.GetShipOrder(ship);  // as the file holds it
    // "No Changes" takes away a load part and nothing else: a refit, demobilization, transfer or
    // plain move stays as it is, with its target.
    if (k == 0 && LoadPart(code) == 0 && code != 11) return Outcome::done();
    // The target is cleared before the new code is written; if that write fails, the order stays
    // as it was.
    if (!w(st.SetShipOrderTarget(ship, 0))) return w.outcome();
    // A load joins a pending move (1x1, 1x2); any order without movement gives way to the load.
    const bool move = code / 100 == 1 && (code % 10 == 1 || code % 10 == 2);
    // Worked codes: 101 with k=4 gives 141, 162 with k=3 gives 132, 7 with k=2 gives 20, and k=0
    // turns 141 into 101 and 11 into 0.
    w(st.SetShipOrder(ship, move ? 100 + 10 * k + code % 10 : 10 * k));
    return w.outcome();
}

Outcome DoShipTarget(Session& s, Dialogs& dialogs, int v) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    const int ship = s.CurrentShip;
    if (!OwnShip(s, ship)) return Outcome::refused("", "");
    GameStore& st = s.store;
    const GameTables& t = st.tables();
    const int order = t.ShipOrder[ship];
    const TargetChoice choice = TargetListFor(order, t.ShipOrderDest[ship], t.ShipStandingOrder[ship]);
    // With no list for the current code, no target can be set.
    if (choice.kind == TargetKind::None) return Outcome::refused("", "");
    // Only what the list offers may be chosen.
    const auto entries = TargetList(s, ship, choice.kind);
    if (std::none_of(entries.begin(), entries.end(), [v](const TargetEntry& e) { return e.value == v; }))
        return Outcome::refused("", "");
    Writes w;
    // A destination is written without any question and the target is left alone.
    if (choice.role == TargetRole::Destination) {
        w(st.SetShipOrderDest(ship, v));
        return w.outcome();
    }
    const int owner = t.ShipOwner[ship];
    // Stays true for codes that ask nothing, so those targets are written as chosen.
    bool yes = true;
    switch (order) {
        case 2: {
            const std::string name = t.ShipName[v];
            if (t.ShipOwner[v] == owner)
                yes = Ask(dialogs, "WARNING: Friendly Ship!",
                          "'" + name + "' is a friendly ship!  Are you sure you wish to fire?");
            else if (t.AllianceTable(owner, t.ShipOwner[v]) == 1)
                yes = Ask(dialogs, "WARNING: Allied Ship!",
                          "'" + name + "' belongs to your allies!  Are you sure you wish to fire?");
            break;
        }
        case 3:
        case 11: {
            const std::string who = "The '" + t.ArmyName[v] + "' " + ArmyTypeName(t.ArmyType[v]);
            if (t.ArmyOwner[v] == owner)
                yes = Ask(dialogs, "WARNING: Friendly Army!", who + " is friendly!  Are you sure you wish to fire?");
            else if (t.AllianceTable(owner, t.ArmyOwner[v]) == 1)
                yes = Ask(dialogs, "WARNING: Allied Army!",
                          who + " belongs to your allies!  Are you sure you wish to fire?");
            break;
        }
        // In the civilian list, v is a power number, so it is compared with the owner directly.
        case 5:
            if (v == owner)
                yes = Ask(dialogs, "WARNING: Friendly Civilians!",
                          "These are your own civilians!  Are you sure you wish to fire?");
            else if (t.AllianceTable(owner, v) == 1)
                yes = Ask(dialogs, "WARNING: Allied Civilians!",
                          "These civilians belong to your allies!  Are you sure you wish to fire?");
            break;
        case 30:
        case 131:
        case 132: {
            const int type = t.ArmyType[v];
            const char* never = type == 1   ? "Militia corps may never be loaded aboard ship"
                                : type == 2 ? "Cavalry corps may never be loaded aboard ship"
                                : type == 3 ? "Armored corps may never be loaded aboard ship"
                                : type == 249 || type == 250
                                    ? "Disordered infantry corps may not be loaded aboard ship until they are reordered"
                                    : nullptr;
            if (never) {
                dialogs.inform("Loading Not Allowed", never);
                yes = false;
            } else if (t.ArmyOwner[v] == owner) {
                // The army order is written before the ship's target; if it fails, the function
                // returns and the target is not written.
                if (!w(st.SetArmyOrder(v, 6))) return w.outcome();
            } else {
                // The foreign corps is still written as the target; only the message tells the
                // player the owner must act.
                dialogs.inform(
                    "Foreign Corps",
                    "The " + ArmyTypeName(type) +
                        " this ship has been ordered to load belongs to another power.  The owner of this unit must "
                        "order it to board ship, or no loading will take place.  (Remember that only foreign corps "
                        "belonging to allies may be loaded onto a ship)");
            }
            break;
        }
        default: break;
    }
    // A "no" answer or a barred corps type leaves the ship with no target.
    w(st.SetShipOrderTarget(ship, yes ? v : 0));
    return w.outcome();
}

Outcome DoShipFinished(Session& s) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    const int ship = s.CurrentShip;
    if (!OwnShip(s, ship)) return Outcome::done();  // nothing to finish: let the window go
    GameStore& st = s.store;
    const GameTables& t = st.tables();
    const int order = t.ShipOrder[ship];
    const bool target = t.ShipOrderTarget[ship] != 0, dest = t.ShipOrderDest[ship] != 0;
    const auto unfinished = [](const char* text, const char* title = kUnfinishedTitle) {
        return Outcome::refused(title, text);
    };
    static constexpr char kFire[] = "A target for this ship's fire must be designated or other orders must be issued";
    static constexpr char kCargo[] =
        "The cargo to be loaded on this ship must be designated or other orders must be issued";
    static constexpr char kDest[] = "A destination for this ship must be designated or other orders must be issued";
    Writes w;
    switch (order) {
        case 0:
        case 1:
        case 7:
        case 8:
        case 10:
        case 20:
        // These codes use neither field, so both are cleared.
        case 60: w(st.SetShipOrderTarget(ship, 0)) && w(st.SetShipOrderDest(ship, 0)); return w.outcome();
        // Code 4 keeps its target, because a target of 1 is what marks the trading-post row.
        case 4: w(st.SetShipOrderDest(ship, 0)); return w.outcome();
        case 2:
        case 3:
        case 5:
        case 9:
        case 11:
        case 30:
        case 40:
        case 50:
        case 70:
        case 80:
        case 90:
            // For these codes a target completes the order; without one, the message depends on
            // the code.
            if (target) {
                w(st.SetShipOrderDest(ship, 0));
                return w.outcome();
            }
            if (order == 2 || order == 3) return unfinished(kFire);
            if (order == 5)
                return unfinished(
                    "A target for this ship's fire must be designated or other orders must be issued (Helots may not "
                    "be targeted)",
                    "Orders Unfinished or Incorrect");
            if (order == 9)
                return unfinished(
                    "The power to which this ship is to be transfered must be designated or other orders must be "
                    "issued");
            if (order == 11)
                return unfinished(
                    "A target for this assault landing must be designated or other orders must be issued");
            return unfinished(kCargo);
        case 101:
        case 111:
        case 121:
        case 161:
            // Plain moves never use a target; the target is cleared first, and the order then
            // still needs a destination.
            if (!w(st.SetShipOrderTarget(ship, 0))) return w.outcome();
            return dest ? Outcome::done() : unfinished(kDest);
        case 102:
        case 112:
        case 122:
        case 162:
            if (!w(st.SetShipOrderTarget(ship, 0))) return w.outcome();
            // A move-and-jump is complete with a standing order in place of a destination.
            return dest || t.ShipStandingOrder[ship] != 0 ? Outcome::done() : unfinished(kDest);
        case 103: w(st.SetShipOrderTarget(ship, 0)); return w.outcome();
        case 131:
        case 141:
        case 151:
        case 171:
        case 181:
        case 191:
            // The combined codes need both parts, cargo checked first, and are only checked here,
            // with nothing written.
            if (!target) return unfinished(kCargo);
            if (!dest) return unfinished(kDest);
            return Outcome::done();
        case 132:
        case 142:
        case 152:
        case 172:
        case 182:
        case 192:
            if (!target) return unfinished(kCargo);
            if (!dest && t.ShipStandingOrder[ship] == 0) return unfinished(kDest);
            return Outcome::done();
        case 200: {
            const int route = t.ShipOrderDest[ship];
            // The route is taken from ShipOrderDest; a route of another system is cleared before
            // the refusal, so it does not linger.
            if (route != 0 && st.GetRouteSystem(route) == t.ShipSystem[ship]) return Outcome::done();
            if (route != 0 && !w(st.SetShipOrderDest(ship, 0))) return w.outcome();
            return unfinished("A sceduled route for this ship must be designated or other orders must be issued");
        }
        // Codes not listed above are let through unchanged.
        default: return Outcome::done();
    }
}

}  // namespace corvane
