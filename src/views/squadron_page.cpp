/*
 * Reads squadron records, works out which ships belong to which squadron, builds the content of
 * three pages (the squadron view, "Select a Squadron" and add ships) and carries out their orders
 * and membership changes. Squadron fields come from GameStore getters, and every own ship's
 * ShipSquadron comes from one range read, from which members are filtered. Writes go through a
 * Writes object in && chains that stop at the first failed write, whose outcome is returned.
 * Several actions rebuild their page first and refuse any value that page did not offer. A
 * squadron whose last ship leaves is released by writing its record back to system 0, which
 * SquadronInUse reads as free.
 */
#include "views/squadron_page.h"

#include <algorithm>
#include <array>

#include "calc/game.h"
#include "calc/texts.h"
#include "calc/unit_figures.h"
#include "data/text.h"
#include "orders/bookkeeping.h"

namespace corvane {

namespace {

std::string N(int v) { return std::to_string(v); }

bool IsPower(int p) { return p >= 1 && p <= kMaxPower; }
bool IsSquadron(int q) { return q >= 1 && q <= kSquadronsPerPower; }
// Transports are types 1, 2 and 6, the same types whose cargo text the ship page shows.
bool IsTransport(int type) { return type == 1 || type == 2 || type == 6; }
bool Interplanetary(int type) { return type == 1 || type == 3; }

bool OwnShip(const Session& s, int ship) {
    return ship >= 1 && ship <= kMaxShip && IsPower(s.CurrentPower) &&
           s.store.tables().ShipOwner[ship] == s.CurrentPower;
}

// A ship of the current power never counts as an enemy; any other power does unless AllianceTable
// gives exactly 1 for the pair.
bool Enemy(const Session& s, int owner) {
    return owner != s.CurrentPower && s.store.tables().AllianceTable(s.CurrentPower, owner) != 1;
}

// Any slot result outside 1..kMaxWorld becomes 0, so 0 always means no world at that place.
int WorldAt(const GameTables& t, int system, int place) {
    const int w = WorldInSlot(t, system, place);
    return w >= 1 && w <= kMaxWorld ? w : 0;
}

// Rank of a ship type in the member table: the fighting ships first, the factory ships last.
int TypeRank(int type) {
    // A type's rank is its index in this array, so type 5 ranks 0 and type 7 ranks 6; a type not
    // listed makes find return end and ranks 7, after every listed type.
    static constexpr std::array<int, 7> order = {5, 4, 3, 6, 2, 1, 7};
    const auto it = std::find(order.begin(), order.end(), type);
    return static_cast<int>(it - order.begin());
}

// ShipSquadron of every own ship in one read of the file (squadrons have no tables).
std::vector<std::pair<int, int>> OwnShipSquadrons(const Session& s) {
    std::vector<std::pair<int, int>> out;
    if (!IsPower(s.CurrentPower)) return out;
    const auto ships = s.index.ShipsOf(s.CurrentPower);
    if (ships.empty()) return out;
    const int first = ships.front();
    // One read covers ship numbers from the front of the list to its back, and each ship's value
    // is then found at offset ship - first.
    const std::vector<int> squadronOf = ReadFieldRange(s.store, F::ShipSquadron, first, ships.back());
    out.reserve(ships.size());
    for (int ship : ships) out.emplace_back(ship, squadronOf[static_cast<size_t>(ship - first)]);
    return out;
}

// stable_sort keeps the input order among ships of equal rank: two type-5 ships stay in the order
// OwnShipSquadrons listed them, both ahead of any type-4 ship.
std::vector<int> MembersFrom(const Session& s, const std::vector<std::pair<int, int>>& squadronOf, int q) {
    const GameTables& t = s.store.tables();
    std::vector<int> members;
    for (const auto& [ship, n] : squadronOf)
        if (n == q) members.push_back(ship);
    std::stable_sort(members.begin(), members.end(),
                     [&t](int a, int b) { return TypeRank(t.ShipType[a]) < TypeRank(t.ShipType[b]); });
    return members;
}

// Each pair is an order code and its option caption; the codes are the ones compared with the
// stored squadron order and passed to SquadronOptionRule.
const std::vector<std::pair<int, const char*>>& FireOptions() {
    static const std::vector<std::pair<int, const char*>> o = {
        {0, "Return fire"},    {1, "Hold fire"},        {2, "Fire at ships"},
        {3, "Fire at armies"}, {4, "Fire at industry"}, {5, "Fire at civilians"},
    };
    return o;
}
const std::vector<std::pair<int, const char*>>& MoveOptions() {
    static const std::vector<std::pair<int, const char*>> o = {
        {10, "Patrol"}, {101, "Move"}, {102, "Move and jump"}, {103, "Jump"}, {kSquadronGoToOrder, "Go To System"},
    };
    return o;
}
// The code here is the k that DoSquadronLoadOption receives; for 0, 1 and 2 it indexes kAdd there.
const std::vector<std::pair<int, const char*>>& LoadOptions() {
    static const std::vector<std::pair<int, const char*>> o = {
        {0, "No Changes"},      {1, "Unload"}, {2, "Load Resource Pts"}, {kLoadCivilians, "Load Civilians"},
        {4, "Load Army Corps"},
    };
    return o;
}

// Places 1 to 6 are world slots, named after the world there or "deep in system" when the slot is
// empty. Any other place is looked up as a jump point: a positive destination names a system, 0
// means unexplored, and a negative value falls back to "deep in system".
std::string MoveText(const GameTables& t, int system, int place) {
    if (place >= 1 && place <= 6) {
        const int w = WorldAt(t, system, place);
        return w ? "Move to " + t.WorldName[w] : "Move to deep in system";
    }
    const int d = JumpDestination(t, system, place);
    if (d > 0) return "Move to jump point to " + t.SystemName[d] + " system";
    if (d == 0) return "Move to unexplored jump point";
    return "Move to deep in system";
}

// A load joins a pending move (1x1, 1x2); any order without movement gives way to it, as in the
// ship order window, so that no code the host does not know (a jump or a route with a load) is
// written.
int LoadBase(int code) {
    // Examples: 102 gives 100 + 2 = 102, to which a later +30 adds a corps load; 131 also gives
    // 101 (131 / 100 = 1, 131 % 10 = 1); 5 or 103 gives 0, so the load replaces the order.
    const bool move = code / 100 == 1 && (code % 10 == 1 || code % 10 == 2);
    return move ? 100 + code % 10 : 0;
}
// "No Changes" takes away a load part (or an assault) and leaves any other order whole.
bool HasLoad(int code) { return code == 11 || LoadPart(code) != 0; }

// Releasing writes the record back to a free slot.
bool ReleaseSquadron(Session& s, int q, Writes& w) {
    GameStore& st = s.store;
    const int p = s.CurrentPower;
    // The five writes put the record back in its free state; the system written as 0 is what
    // SquadronInUse tests.
    const bool ok = w(st.SetSquadronName(p, q, kUnnamed)) && w(st.SetSquadronSystem(p, q, 0)) &&
                    w(st.SetSquadronPlace(p, q, 0)) && w(st.SetSquadronOrder(p, q, 0)) &&
                    w(st.SetSquadronOrderArg(p, q, 0));
    // CurrentSquadron is cleared only once all five writes have succeeded.
    if (ok && s.CurrentSquadron == q) s.CurrentSquadron = 0;
    return ok;
}

// Writes the target, then the destination only when one is given, then the order code and the
// standing order. standing defaults to 0; the patrol option passes -1, the negative value that
// StepShip's Orderless filter treats as not waiting for orders.
bool WriteMember(GameStore& st, Writes& w, int ship, int order, int target, std::optional<int> dest, int standing = 0) {
    return w(st.SetShipOrderTarget(ship, target)) && (!dest || w(st.SetShipOrderDest(ship, *dest))) &&
           w(st.SetShipOrder(ship, order)) && w(st.SetShipStandingOrder(ship, standing));
}

// A member that keeps only the load of its order keeps the cargo that load names too (the corps or
// the civilians' power); without a load the target belonged to the order that goes. A marine
// assault is no load: a move drops it with the assaulted corps.
int CargoTarget(const GameTables& t, int ship) {
    return MovingLoad(t.ShipOrder[ship]) != 0 ? t.ShipOrderTarget[ship] : 0;
}
// An order that keeps the load keeps a marine assault whole, target and all.
bool KeepLoad(GameStore& st, Writes& w, int ship, int standing = 0) {
    const GameTables& t = st.tables();
    const int code = t.ShipOrder[ship];
    // Code 11 is kept exactly, target included; any other code keeps only LoadPart(code) with the
    // cargo target, so the rest of the order goes.
    if (code == 11) return WriteMember(st, w, ship, 11, t.ShipOrderTarget[ship], std::nullopt, standing);
    return WriteMember(st, w, ship, LoadPart(code), CargoTarget(t, ship), std::nullopt, standing);
}

// Fire at ships or armies: members in ship number order, each fighting one taking the next target
// round the list.
Outcome FireAtTargets(Session& s, const std::vector<int>& members, const std::vector<int>& targets, int code) {
    GameStore& st = s.store;
    const GameTables& t = st.tables();
    // Members go in ship-number order here, not in the page's type order. Targets are dealt round
    // the list: with targets {40, 41} and fighting ships 3, 7 and 9, ship 3 gets 40, ship 7 gets
    // 41 and ship 9 gets 40 again. Transports and type 7 keep only their load and take no turn.
    // targets must not be empty, since next is taken modulo its size; the caller returns before
    // this when there are no enemies.
    std::vector<int> byNumber = members;
    std::sort(byNumber.begin(), byNumber.end());
    Writes w;
    size_t next = 0;
    for (int ship : byNumber) {
        const int type = t.ShipType[ship];
        if (IsTransport(type) || type == 7) {
            if (!KeepLoad(st, w, ship)) break;
            continue;
        }
        const int target = targets[next];
        next = (next + 1) % targets.size();
        if (!WriteMember(st, w, ship, code, target, std::nullopt)) break;
    }
    return w.outcome();
}

}  // namespace

// An invalid power or squadron number gives a default record without any read; the stored name is
// trimmed on the right.
SquadronRecord ReadSquadron(const GameStore& st, int p, int q) {
    SquadronRecord r;
    if (!IsPower(p) || !IsSquadron(q)) return r;
    r.name = TrimRight(st.GetSquadronName(p, q));
    r.system = st.GetSquadronSystem(p, q);
    r.place = st.GetSquadronPlace(p, q);
    r.order = st.GetSquadronOrder(p, q);
    r.arg = st.GetSquadronOrderArg(p, q);
    return r;
}

// A slot is in use when its stored system is positive; form writes the system last and release
// writes 0, so this field works as the slot's used flag.
bool SquadronInUse(const Session& s, int q) {
    return IsPower(s.CurrentPower) && IsSquadron(q) && s.store.GetSquadronSystem(s.CurrentPower, q) > 0;
}

std::vector<int> SquadronMembers(const Session& s, int q) {
    if (!IsSquadron(q)) return {};
    return MembersFrom(s, OwnShipSquadrons(s), q);
}

// arg means different things by order: a power for 5, a place for 101 and 102, and a system for
// 103 and the go-to order. A zero arg on 5, 101 or 102 shows a "select" text until a target is
// chosen from the list; unknown order codes give "".
std::string SquadronOrderText(const Session& s, const SquadronRecord& r) {
    const GameTables& t = s.store.tables();
    const auto systemName = [&t](int n) { return n >= 1 && n <= kMaxSystem ? t.SystemName[n] : std::string(); };
    switch (r.order) {
        case 0: return "Return fire if fired upon";
        case 1: return "Hold fire";
        case 2: return "Fire upon non-allied ships";
        case 3: return "Bombard non-allied armies";
        case 4: return "Bombard world industry";
        case 5:
            return r.arg == 0 ? "Bombard --(select target)-- civilians"
                              : "Bombard " + PowerNameText(s.store, r.arg) + " civilians";
        case 10: return "Patrolling on Station";
        case 101: return r.arg == 0 ? "Move to --(select destination)--" : MoveText(t, r.system, r.arg);
        case 102: {
            if (r.arg == 0) return "Move and jump to --(select destination)--";
            const int d = JumpDestination(t, r.system, r.arg);
            return d == 0 ? "Move and jump to unexplored system" : "Move and jump to '" + systemName(d) + "' system";
        }
        case 103: return "Jump to '" + systemName(r.arg) + "' system";
        case kSquadronGoToOrder: {
            // The go-to text includes the length of the jump path from the squadron's system to
            // the target system for the current power.
            const int n = JumpPathLength(Game(s.store, s.index), r.system, r.arg, s.CurrentPower);
            return "Go to '" + systemName(r.arg) + "' system (" + JumpCountText(n) + ")";
        }
        default: return "";
    }
}

// Rules depend on where the current squadron stands: bombard options (3, 4, 5) need a world at its
// place; jump (103) needs a place from 7 to 12 whose destination is not -1, so an unexplored jump
// point (0) passes. The other listed fire and move options are always allowed, and any other code
// is refused.
OrderRule SquadronOptionRule(const Session& s, int option) {
    const SquadronRecord r = ReadSquadron(s.store, s.CurrentPower, s.CurrentSquadron);
    const GameTables& t = s.store.tables();
    switch (option) {
        case 3:
        case 4:
        case 5:
            if (WorldAt(t, r.system, r.place) == 0)
                return OrderRule::no("A squadron may not bombard a world unless it is at a World");
            return OrderRule::ok();
        case 103:
            if (r.place < 7 || r.place > 12 || JumpDestination(t, r.system, r.place) == -1)
                return OrderRule::no("A squadron may not be ordered to jump unless it is at a valid jump point");
            return OrderRule::ok();
        case 0:
        case 1:
        case 2:
        case 10:
        case 101:
        case 102:
        case kSquadronGoToOrder: return OrderRule::ok();
        default: return OrderRule::no("This order may not be given to a squadron");
    }
}

// Returns content with valid unset when the current squadron is not in use. Each fire and move
// option is marked allowed by SquadronOptionRule and checked when it equals the stored order; load
// options appear only at a world, with the view's pending load checked.
SquadronContent BuildSquadronPage(const Session& s, const SquadronViewState& view) {
    SquadronContent c;
    const int q = s.CurrentSquadron;
    if (!SquadronInUse(s, q)) return c;
    const GameTables& t = s.store.tables();
    const Game g(s.store, s.index);
    const SquadronRecord r = ReadSquadron(s.store, s.CurrentPower, q);
    c.valid = true;
    c.squadron = q;
    c.system = r.system;
    c.place = r.place;
    c.world = WorldAt(t, r.system, r.place);

    const auto squadronOf = OwnShipSquadrons(s);
    const std::vector<int> members = MembersFrom(s, squadronOf, q);
    c.caption = "Squadron '" + r.name + "' (" + N(q) + ")";
    c.totalShips = "(" + N(static_cast<int>(members.size())) + " total ships)";
    c.orders = SquadronOrderText(s, r);

    for (const auto& [code, caption] : FireOptions())
        c.fireOptions.push_back({code, caption, SquadronOptionRule(s, code).allowed, code == r.order});
    for (const auto& [code, caption] : MoveOptions())
        c.moveOptions.push_back({code, caption, SquadronOptionRule(s, code).allowed, code == r.order});

    c.loadFrame = c.world != 0;
    if (c.loadFrame) {
        for (const auto& [k, caption] : LoadOptions())
            c.loadOptions.push_back({k, caption, true, k == view.pendingLoad});
    }
    // The target list is chosen in priority order: a pending civilian load first, then an order
    // still waiting for its arg (5 civilians, 101 places, 102 jump points); otherwise c.list keeps
    // its default.
    if (c.loadFrame && view.pendingLoad == kLoadCivilians) c.list = TargetKind::Civilians;
    else if (r.order == 5 && r.arg == 0) c.list = TargetKind::Civilians;
    else if (r.order == 101 && r.arg == 0) c.list = TargetKind::Places;
    else if (r.order == 102 && r.arg == 0) c.list = TargetKind::Jumps;
    c.targets = PlaceTargetList(s, r.system, r.place, c.list);

    c.viewTypeCaption = view.details ? "Show Ship Orders" : "Show Ship Details";
    c.rows.reserve(members.size());
    for (int ship : members) {
        SquadronRow row;
        row.ship = ship;
        row.description = ShipTypeName(t.ShipType[ship]) + " '" + t.ShipName[ship] + "'";
        // Rows show either each ship's orders or, in details mode, an experience label, damage and
        // cargo. Experience from 10 to 99 and above 200 gets no label.
        if (!view.details) {
            row.data = "Orders: " + ShipOrderText(g, ship);
        } else {
            const int x = t.ShipExperience[ship], damage = t.ShipDamage[ship];
            if (x <= 9) row.data = "Recruit ";
            else if (x >= 100 && x <= 199) row.data = "Veteran ";
            else if (x == 200) row.data = "Ace ";
            if (damage > 0) row.data += "(" + N(damage) + " damage points) ";
            row.data += CargoText(g, ship);
        }
        c.rows.push_back(std::move(row));
    }
    // addShips turns on as soon as one own ship at the squadron's system and place is in another
    // squadron or in none, the same ships the add-ships page lists.
    for (const auto& [ship, n] : squadronOf)
        if (n != q && t.ShipSystem[ship] == r.system && t.ShipPlace[ship] == r.place) {
            c.addShips = true;
            break;
        }
    return c;
}

// As in the ship view, ReturnView is set before the in-use check; the current system changes only
// for a system in range, and units are numbered only while writes are allowed.
void ActivateSquadronView(Session& s) {
    s.ReturnView = View::Squadron;
    if (!SquadronInUse(s, s.CurrentSquadron)) return;
    const SquadronRecord r = ReadSquadron(s.store, s.CurrentPower, s.CurrentSquadron);
    if (r.system >= 1 && r.system <= kMaxSystem) s.CurrentSystem = r.system;
    if (s.busy.mayWrite()) NumberUnitsAtPlace(s.store, s.index, r.system, r.place);
}

// Steps run in order: busy, in use, option rule, then the bombard warning before anything is
// written. Options 2 and 3 need enemy targets at the place; with none, the squadron order is reset
// to 0 and the option is refused, and otherwise the order is stored and FireAtTargets hands out
// the targets.
Outcome DoSquadronOrderOption(Session& s, Dialogs& dialogs, int option) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    const int q = s.CurrentSquadron, p = s.CurrentPower;
    if (!SquadronInUse(s, q)) return Outcome::refused("", "");
    const OrderRule rule = SquadronOptionRule(s, option);
    if (!rule.allowed) return Outcome::refused(rule.title, rule.text);
    if (option >= 3 && option <= 5)
        dialogs.inform("WARNING", "Bombarding a world may result in a loss of Victory Points");

    GameStore& st = s.store;
    const GameTables& t = st.tables();
    const SquadronRecord r = ReadSquadron(st, p, q);
    const std::vector<int> members = SquadronMembers(s, q);
    Writes w;
    const auto setOrder = [&](int order, int arg) {
        return w(st.SetSquadronOrder(p, q, order)) && w(st.SetSquadronOrderArg(p, q, arg));
    };

    if (option == 2 || option == 3) {
        std::vector<int> enemies;
        if (option == 2) {
            for (int o : s.index.ShipsAt(r.system, r.place))
                if (Enemy(s, t.ShipOwner[o])) enemies.push_back(o);
        } else if (const int world = WorldAt(t, r.system, r.place)) {
            for (int a : s.index.ArmiesOn(world))
                if (Enemy(s, t.ArmyOwner[a])) enemies.push_back(a);
        }
        if (enemies.empty()) {
            if (!setOrder(0, 0)) return w.outcome();
            return Outcome::refused(kNoTargetsTitle,
                                    option == 2 ? "There are no enemy ships at this location for the squadron to "
                                                  "target.  Please select another order."
                                                : "There are no enemy armies at this world for the squadron to "
                                                  "target.  Please select another order.");
        }
        if (!setOrder(option, 0)) return w.outcome();
        return FireAtTargets(s, members, enemies, option);
    }

    // The go-to-system window gives the order; until then the squadron has none.
    if (!setOrder(option == kSquadronGoToOrder ? 0 : option, 0)) return w.outcome();
    for (int ship : members) {
        const int type = t.ShipType[ship];
        const int load = MovingLoad(t.ShipOrder[ship]);
        bool ok = true;
        switch (option) {
            case 0: ok = KeepLoad(st, w, ship); break;
            // Patrol keeps each member's load and writes standing order -1, so patrolling ships
            // are skipped by the ship view's Orderless steps.
            case 10: ok = KeepLoad(st, w, ship, -1); break;
            case 1:
            case 4:
                // For hold fire and bombard industry, transports keep only their load while every
                // other member takes the squadron's order with no target.
                ok = IsTransport(type) ? KeepLoad(st, w, ship) : WriteMember(st, w, ship, option, 0, std::nullopt);
                break;
            case 103:
                // No jump carries a load (the host knows no such code): the jumping ships drop theirs.
                ok = Interplanetary(type) ? WriteMember(st, w, ship, load, CargoTarget(t, ship), 0)
                                          : WriteMember(st, w, ship, 103, 0, r.place);
                break;
            default: break;  // 5, 101, 102: the list completes them; the go-to window writes its own
        }
        if (!ok) return w.outcome();
    }
    // For a jump, the squadron's arg becomes the destination system of the jump point it stands
    // on; it is written only after every member write has succeeded.
    if (option == 103 && !w(st.SetSquadronOrderArg(p, q, JumpDestination(t, r.system, r.place)))) return w.outcome();
    return w.outcome();
}

// pendingLoad is cleared first, so any refusal or new choice drops an earlier pending civilian
// load. Loading civilians only sets it and waits for DoSquadronTarget to pick whose civilians;
// codes outside 0..4 are refused like a place without a world.
Outcome DoSquadronLoadOption(Session& s, Dialogs& dialogs, int k, SquadronViewState& view) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    const int q = s.CurrentSquadron;
    if (!SquadronInUse(s, q)) return Outcome::refused("", "");
    GameStore& st = s.store;
    const GameTables& t = st.tables();
    const SquadronRecord r = ReadSquadron(st, s.CurrentPower, q);
    const int world = WorldAt(t, r.system, r.place);
    view.pendingLoad = 0;
    if (world == 0 || k < 0 || k > 4)
        return Outcome::refused(kIllegalOrderTitle, "A squadron may not load or unload unless it is at a World");
    if (k == kLoadCivilians) {
        view.pendingLoad = kLoadCivilians;
        return Outcome::done();
    }
    std::vector<int> transports;
    for (int ship : SquadronMembers(s, q))
        if (IsTransport(t.ShipType[ship])) transports.push_back(ship);
    // Transports are handled in ship-number order for every load option.
    std::sort(transports.begin(), transports.end());
    Writes w;
    if (k == 4) {
        if (!dialogs.okCancel("Execute Load Order?",
                              "Loading army corps onto a squadron is a complicated process.  A number of units equal "
                              "to the lessor of controlled corps on the world or transports in the squadron will "
                              "receive loading orders.  Errors may result if more than one squadron receives this "
                              "order at any individual world.  This order will erase any previous orders corps to be "
                              "loaded may previouly have been issued.  Loading errors may also result if army, "
                              "individual ship, or squadron orders are changed subsequent to the issuance of this "
                              "order.\n\nSelect 'OK' to proceed, or 'Cancel' to return to the previous menu:"))
            return Outcome::done();
        // Corps loading pairs transports and armies in ascending order: each transport takes the
        // next own army of type 0 or 4 not yet used, and the loop stops when none are left.
        // Example: transports 12 and 30 with own armies 5, 8 and 9 pair 12 with 5 and 30 with 8,
        // and army 9 gets no order. Each army gets order 6 with no target; each ship gets LoadBase
        // + 30, aimed at its army.
        const auto armies = s.index.ArmiesOn(world);  // ascending army numbers
        auto next = armies.begin();
        for (int ship : transports) {
            next = std::find_if(next, armies.end(), [&](int a) {
                return t.ArmyOwner[a] == s.CurrentPower && (t.ArmyType[a] == 0 || t.ArmyType[a] == 4);
            });
            if (next == armies.end()) break;
            const int army = *next++;
            const int base = LoadBase(t.ShipOrder[ship]);
            if (!(w(st.SetArmyOrder(army, 6)) && w(st.SetArmyOrderTarget(army, 0)) &&
                  w(st.SetShipOrder(ship, base + 30)) && w(st.SetShipOrderTarget(ship, army))))
                break;
        }
        return w.outcome();
    }
    // For k 0, 1 and 2 the ship's code becomes LoadBase plus 0, 10 or 60. Example with a pending
    // move 101: Unload gives 111, Load Resource Pts gives 161, and No Changes on 111 gives 101
    // again. No Changes skips transports that have no load, so their orders stay as they are.
    static constexpr std::array<int, 3> kAdd = {0, 10, 60};
    for (int ship : transports) {
        if (k == 0 && !HasLoad(t.ShipOrder[ship])) continue;
        const int base = LoadBase(t.ShipOrder[ship]);
        if (!(w(st.SetShipOrderTarget(ship, 0)) && w(st.SetShipOrder(ship, base + kAdd[static_cast<size_t>(k)]))))
            break;
    }
    return w.outcome();
}

// v must be one of the targets in the rebuilt page's list. A pending civilian load comes first:
// transports get LoadBase + 90 for type 6 or + 50 otherwise, aimed at v, and the pending load is
// cleared. Otherwise v becomes the squadron's arg and completes the members' orders for the stored
// order.
Outcome DoSquadronTarget(Session& s, int v, SquadronViewState& view) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    const int q = s.CurrentSquadron, p = s.CurrentPower;
    if (!SquadronInUse(s, q)) return Outcome::refused("", "");
    const SquadronContent c = BuildSquadronPage(s, view);
    // Only what the list offers may be chosen.
    if (std::none_of(c.targets.begin(), c.targets.end(), [v](const TargetEntry& e) { return e.value == v; }))
        return Outcome::refused("", "");
    GameStore& st = s.store;
    const GameTables& t = st.tables();
    const SquadronRecord r = ReadSquadron(st, p, q);
    const std::vector<int> members = SquadronMembers(s, q);
    Writes w;
    if (view.pendingLoad == kLoadCivilians) {
        view.pendingLoad = 0;
        for (int ship : members) {
            const int type = t.ShipType[ship];
            if (!IsTransport(type)) continue;
            const int base = LoadBase(t.ShipOrder[ship]);
            if (!(w(st.SetShipOrder(ship, base + (type == 6 ? 90 : 50))) && w(st.SetShipOrderTarget(ship, v)))) break;
        }
        return w.outcome();
    }
    if (!w(st.SetSquadronOrderArg(p, q, v))) return w.outcome();
    for (int ship : members) {
        const int type = t.ShipType[ship];
        const int load = MovingLoad(t.ShipOrder[ship]);
        bool ok = true;
        switch (r.order) {
            case 5:
                // Bombarding civilians: fighting ships aim at v while transports and type 7 keep
                // only their load, as in FireAtTargets.
                ok = IsTransport(type) || type == 7 ? KeepLoad(st, w, ship)
                                                    : WriteMember(st, w, ship, 5, v, std::nullopt);
                break;
            // The move keeps the old order's moving load by adding it to the move code, carries
            // its cargo target and sends the ship to place v.
            case 101: ok = WriteMember(st, w, ship, load + 101, CargoTarget(t, ship), v); break;
            case 102:
                // Types 1 and 3 get the plain move code 101 instead of 102, the same types that
                // drop out of a jump in DoSquadronOrderOption.
                ok = WriteMember(st, w, ship, load + (Interplanetary(type) ? 101 : 102), CargoTarget(t, ship), v);
                break;
            default: break;
        }
        if (!ok) break;
    }
    return w.outcome();
}

// The prompt is filled with the current trimmed name and a limit of 10 characters.
NamePrompt SquadronNamePrompt(const Session& s) {
    return {"Squadron Name", "Please enter a name for this squadron (no more than 10 characters)",
            ReadSquadron(s.store, s.CurrentPower, s.CurrentSquadron).name, 10};
}

Naming RenameSquadron(Session& s, const std::optional<std::string>& typed) {
    if (!s.busy.mayWrite()) return Naming::of(Outcome::busy());
    const int q = s.CurrentSquadron, p = s.CurrentPower;
    if (!SquadronInUse(s, q)) return Naming::of(Outcome::refused("", ""));
    if (!typed) return {};  // Cancel: the name stays
    const std::string name = NameFromTyped(*typed);
    if (name.size() > 10) return Naming::again(NameTooLong(10));
    // Squadron names have a 10-character limit and, unlike ship names, no duplicate check.
    const NameTarget target{kRenameSquadron, q, 10, ReadSquadron(s.store, p, q).name,
                            [&](const std::string& v) { return s.store.SetSquadronName(p, q, v); }};
    return StoreName(s, target, name);
}

// Reads whether each slot 1..kSquadronsPerPower is in use once, then StepNumbers walks from the
// current squadron in the given direction to the next slot in use; returns 0 without a valid
// power.
int StepSquadron(const Session& s, bool forward) {
    if (!IsPower(s.CurrentPower)) return 0;
    std::array<bool, kSquadronsPerPower + 1> inUse{};
    for (int q = 1; q <= kSquadronsPerPower; ++q) inUse[static_cast<size_t>(q)] = SquadronInUse(s, q);
    return StepNumbers(kSquadronsPerPower, s.CurrentSquadron, forward,
                       [&inUse](int q) { return inUse[static_cast<size_t>(q)]; });
}

// The ship leaves first. Only when that leaves the squadron with no members is it released, and
// then CurrentShip becomes the removed ship so the caller has a ship to show; released stays false
// while members remain.
SquadronLeft DoRemoveSquadronShip(Session& s, int ship) {
    SquadronLeft left;
    if (!s.busy.mayWrite()) return {Outcome::busy(), false};
    const int q = s.CurrentSquadron;
    if (!SquadronInUse(s, q) || !OwnShip(s, ship) || s.store.GetShipSquadron(ship) != q)
        return {Outcome::refused("", ""), false};
    Writes w;
    if (!w(s.store.SetShipSquadron(ship, 0))) return {w.outcome(), false};
    if (SquadronMembers(s, q).empty()) {
        left.released = ReleaseSquadron(s, q, w);
        if (left.released) s.CurrentShip = ship;
    }
    left.outcome = w.outcome();
    return left;
}

SquadronLeft DoDisbandSquadron(Session& s) {
    if (!s.busy.mayWrite()) return {Outcome::busy(), false};
    const int q = s.CurrentSquadron;
    if (!SquadronInUse(s, q)) return {Outcome::refused("", ""), false};
    Writes w;
    // Every member is detached first; a failed detach returns at once with released false and the
    // squadron record unchanged.
    for (int ship : SquadronMembers(s, q))
        if (!w(s.store.SetShipSquadron(ship, 0))) return {w.outcome(), false};
    SquadronLeft left;
    left.released = ReleaseSquadron(s, q, w);
    left.outcome = w.outcome();
    return left;
}

// ---- "Select a Squadron"

SquadronSelectContent BuildSquadronSelectPage(const Session& s) {
    // Lists every in-use squadron at the current ship's system and place, including one it already
    // belongs to, sorted by text; free slots are skipped by their system of 0. An empty list gets
    // a single kNoSquadronHere entry, so the list is never empty.
    SquadronSelectContent c;
    const int ship = s.CurrentShip;
    if (!OwnShip(s, ship)) return c;
    const GameTables& t = s.store.tables();
    c.valid = true;
    c.header = "The " + ShipTypeName(t.ShipType[ship]) + " '" + t.ShipName[ship] +
               "' may join one of the following squadrons:";
    const auto squadronOf = OwnShipSquadrons(s);
    for (int q = 1; q <= kSquadronsPerPower; ++q) {
        const SquadronRecord r = ReadSquadron(s.store, s.CurrentPower, q);
        if (r.system <= 0 || r.system != t.ShipSystem[ship] || r.place != t.ShipPlace[ship]) continue;
        const auto ships = std::count_if(squadronOf.begin(), squadronOf.end(),
                                         [q](const std::pair<int, int>& x) { return x.second == q; });
        c.squadrons.push_back(
            {"Squadron '" + r.name + "' (" + N(q) + ") - " + N(static_cast<int>(ships)) + " ships", q});
    }
    std::sort(c.squadrons.begin(), c.squadrons.end(),
              [](const TargetEntry& a, const TargetEntry& b) { return a.text < b.text; });
    if (c.squadrons.empty()) c.squadrons.push_back({"No squadron at this location", kNoSquadronHere});
    return c;
}

namespace {
// The ship joins squadron q, leaving the one it was in; that one is released when it is empty now.
Outcome Join(Session& s, int ship, int q) {
    // The former squadron is released only when it differs from q, is in use and has no members
    // once the ship's new number is written; a former value of 0 is not in use and is skipped.
    // Release failures are recorded in w.
    const int former = s.store.GetShipSquadron(ship);
    Writes w;
    if (!w(s.store.SetShipSquadron(ship, q))) return w.outcome();
    if (former != q && SquadronInUse(s, former) && SquadronMembers(s, former).empty()) ReleaseSquadron(s, former, w);
    return w.outcome();
}
}  // namespace

// q must be one of the rebuilt page's entries; kNoSquadronHere is refused with a hint to form a
// new squadron, and CurrentSquadron moves to q only after a successful join.
Outcome DoJoinSquadron(Session& s, int q) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    const SquadronSelectContent c = BuildSquadronSelectPage(s);
    if (!c.valid) return Outcome::refused("", "");
    if (q == kNoSquadronHere)
        return Outcome::refused("Form New Squadron",
                                "Currently, there is no squadron at this location.  To form a squadron here, click the "
                                "button labled 'Form New Squadron' and a squadron will be formed.");
    if (std::none_of(c.squadrons.begin(), c.squadrons.end(), [q](const TargetEntry& e) { return e.value == q; }))
        return Outcome::refused("", "");
    const Outcome o = Join(s, s.CurrentShip, q);
    if (o.ok()) s.CurrentSquadron = q;
    return o;
}

Outcome DoFormSquadron(Session& s) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    const int ship = s.CurrentShip, p = s.CurrentPower;
    if (!OwnShip(s, ship)) return Outcome::refused("", "");
    // The lowest free slot is taken; when all are in use the form is refused.
    int q = 1;
    while (q <= kSquadronsPerPower && SquadronInUse(s, q)) ++q;
    if (q > kSquadronsPerPower) return Outcome::refused(kNoSlotsTitle, kNoSlotsText);
    GameStore& st = s.store;
    const GameTables& t = st.tables();
    Writes w;
    // The system is written last, so the slot counts as in use only once the rest of the record is
    // set; a failure before that leaves the slot free.
    if (!(w(st.SetSquadronName(p, q, kUnnamed)) && w(st.SetSquadronPlace(p, q, t.ShipPlace[ship])) &&
          w(st.SetSquadronOrder(p, q, 0)) && w(st.SetSquadronOrderArg(p, q, 0)) &&
          w(st.SetSquadronSystem(p, q, t.ShipSystem[ship]))))
        return w.outcome();
    const Outcome o = Join(s, ship, q);
    if (o.ok()) {
        s.CurrentSquadron = q;
    } else {
        Writes undo;  // a squadron without its ship would hold the slot for good
        // The release uses its own Writes, so its result does not replace the failed join's
        // outcome, which is what is returned.
        ReleaseSquadron(s, q, undo);
    }
    return o;
}

// ---- add ships

AddShipsContent BuildAddShipsPage(const Session& s) {
    // Lists own ships at the squadron's system and place that are not already in it. Each other
    // squadron's name is read once and cached in names. Example entry: "Detached " + type + "
    // 'name'  " + cargo for a transport + "3 damage points  ", with "1 damage point" in the
    // singular; sorting by text groups detached ships and each squadron's ships by their prefix.
    AddShipsContent c;
    const int q = s.CurrentSquadron;
    if (!SquadronInUse(s, q)) return c;
    const GameTables& t = s.store.tables();
    const Game g(s.store, s.index);
    const SquadronRecord r = ReadSquadron(s.store, s.CurrentPower, q);
    c.valid = true;
    c.caption = "Add Ships to Squadron '" + r.name + "' (" + N(q) + ")";
    std::array<std::optional<std::string>, kSquadronsPerPower + 1> names;
    for (const auto& [ship, n] : OwnShipSquadrons(s)) {
        if (n == q || t.ShipSystem[ship] != r.system || t.ShipPlace[ship] != r.place) continue;
        std::string text;
        if (IsSquadron(n)) {
            auto& name = names[static_cast<size_t>(n)];
            if (!name) name = TrimRight(s.store.GetSquadronName(s.CurrentPower, n));
            text = "Squadron '" + *name + "' (" + N(n) + ") ";
        } else {
            text = "Detached ";
        }
        text += ShipTypeName(t.ShipType[ship]) + " '" + t.ShipName[ship] + "'  ";
        if (IsTransport(t.ShipType[ship])) text += CargoText(g, ship) + "  ";
        const int damage = t.ShipDamage[ship];
        if (damage == 1) text += "1 damage point  ";
        else if (damage > 1) text += N(damage) + " damage points  ";
        c.ships.push_back({text, ship});
    }
    std::sort(c.ships.begin(), c.ships.end(),
              [](const TargetEntry& a, const TargetEntry& b) { return a.text < b.text; });
    return c;
}

// The ship must be one that the rebuilt add-ships page offers; Join then moves it into the current
// squadron and releases its former squadron if that is left empty.
Outcome DoAddSquadronShip(Session& s, int ship) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    const AddShipsContent c = BuildAddShipsPage(s);
    if (!c.valid ||
        std::none_of(c.ships.begin(), c.ships.end(), [ship](const TargetEntry& e) { return e.value == ship; }))
        return Outcome::refused("", "");
    return Join(s, ship, s.CurrentSquadron);
}

}  // namespace corvane
