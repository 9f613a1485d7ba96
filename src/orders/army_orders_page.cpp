/*
 * Turns the current army's order tables into page content and carries out the choices made on it.
 * BuildArmyOrdersPage shows the stored order and the target list that order needs.
 * DoArmyOrderOption stores a new order and resets its target. DoArmyTarget stores a target from
 * that list after asking about own or allied targets, and DoArmyFinished checks that a targeting
 * order has one. The group orders keep their choices in a GroupOrderState that StartGroupOrders
 * fills with the army's world and that DoGroupOrder and DoGroupCivilians update as they write one
 * order to each corps of the current power there.
 */
#include "orders/army_orders_page.h"

#include <algorithm>

#include "calc/game.h"
#include "calc/texts.h"
#include "calc/unit_figures.h"
#include "orders/bookkeeping.h"

namespace corvane {

namespace {

// Power numbers run from 1 to kMaxPower.
bool ValidPower(int p) { return p >= 1 && p <= kMaxPower; }

// Most entry points need this: an army number in range, a valid current power that owns it, and a
// world number in range. An army off any world fails.
bool OwnArmyOnWorld(const Session& s, int army) {
    const GameTables& t = s.store.tables();
    return army >= 1 && army <= kMaxArmy && ValidPower(s.CurrentPower) && t.ArmyOwner[army] == s.CurrentPower &&
           t.ArmyWorld[army] >= 1 && t.ArmyWorld[army] <= kMaxWorld;
}

// Type codes 1, 249 and 250 are not ordinary; WriteGroup gives such corps order 0 and no target.
bool Ordinary(int armyType) { return armyType != 1 && armyType != 249 && armyType != 250; }

// Entries are numbered from 1 in list order. Own units add F and units of a power with alliance
// value 1 add A, so an allied third entry begins "(3) A - ".
std::string Mark(const Session& s, int k, int owner) {
    const std::string n = "(" + std::to_string(k) + ") ";
    if (owner == s.CurrentPower) return n + "F - ";
    if (s.store.tables().AllianceTable(s.CurrentPower, owner) == 1) return n + "A - ";
    return n;
}

// Ships at any place holding the world, in ship number order.
std::vector<int> ShipsAtWorld(const Session& s, int world) {
    std::vector<int> out;
    for (const SystemSlot& p : s.index.PlacesOfWorld(world)) {
        const auto at = s.index.ShipsAt(p.system, p.slot);
        out.insert(out.end(), at.begin(), at.end());
    }
    // A ship found at more than one place of the world is listed once after sorting and removing
    // duplicates.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Any alliance value other than 1 makes another power an enemy.
bool Enemy(const Session& s, int owner) {
    return owner != s.CurrentPower && s.store.tables().AllianceTable(s.CurrentPower, owner) != 1;
}

// One entry per civilian group 1 to 6 with a count above zero, valued by the group's power, so a
// power with two groups appears twice. A world out of range gives an empty list.
std::vector<TargetEntry> Civilians(const Session& s, int world) {
    const GameTables& t = s.store.tables();
    std::vector<TargetEntry> out;
    if (world < 1 || world > kMaxWorld) return out;
    for (int g = 1; g <= 6; ++g)
        if (t.CivilianCount(world, g) > 0)
            out.push_back({PowerNameText(s.store, t.CivilianPower(world, g)), t.CivilianPower(world, g)});
    return out;
}

}  // namespace

// Pairs of option index and caption in display order, so option 7 follows 4. Option 7 is never
// stored as such: DoArmyOrderOption writes order 4 with target 1.
const std::vector<std::pair<int, const char*>>& ArmyOrderOptions() {
    static const std::vector<std::pair<int, const char*>> options = {
        {0, "Return fire"},      {1, "Hold fire"},       {2, "Fire at ship"},
        {3, "Attack army"},      {4, "Attack industry"}, {7, "Attack trad post"},
        {5, "Attack civilians"}, {6, "Board ship"},      {8, "Demobilize"},
    };
    return options;
}

// Ship and army entries carry the unit number as their value and are numbered by Mark; civilian
// entries carry the power number and no mark. Kind None, or an army off any world, gives an empty
// list.
std::vector<TargetEntry> ArmyTargetList(const Session& s, int army, TargetKind kind) {
    const GameTables& t = s.store.tables();
    const int world = t.ArmyWorld[army];
    std::vector<TargetEntry> out;
    if (world < 1 || world > kMaxWorld) return out;
    int k = 0;
    switch (kind) {
        case TargetKind::Ships:
            for (int o : ShipsAtWorld(s, world)) {
                const int owner = t.ShipOwner[o];
                out.push_back({Mark(s, ++k, owner) + PowerNameText(s.store, owner) + " " + ShipTypeName(t.ShipType[o]) +
                                   " '" + t.ShipName[o] + "'",
                               o});
            }
            break;
        case TargetKind::Armies:
            for (int a : s.index.ArmiesOn(world)) {
                const int owner = t.ArmyOwner[a];
                out.push_back({Mark(s, ++k, owner) + PowerNameText(s.store, owner) + " " + ArmyTypeName(t.ArmyType[a]) +
                                   " '" + t.ArmyName[a] + "'",
                               a});
            }
            break;
        case TargetKind::Civilians: out = Civilians(s, world); break;
        default: break;
    }
    return out;
}

namespace {
// Only orders 2, 3 and 5 take a target from a list; every other order, including 4, has none.
TargetKind ArmyListFor(int order) {
    switch (order) {
        case 2: return TargetKind::Ships;
        case 3: return TargetKind::Armies;
        case 5: return TargetKind::Civilians;
        default: return TargetKind::None;
    }
}
}  // namespace

ArmyOrdersContent BuildArmyOrdersPage(const Session& s) {
    ArmyOrdersContent c;
    const int army = s.CurrentArmy;
    // Without an own army on a world the content keeps valid false and nothing else is filled.
    if (!OwnArmyOnWorld(s, army)) return c;
    const GameTables& t = s.store.tables();
    const Game g(s.store, s.index);
    c.valid = true;
    c.army = army;
    c.caption = "Orders for " + ArmyTypeName(t.ArmyType[army]) + " '" + t.ArmyName[army] + "'";
    c.orders = ArmyOrderText(g, army);
    const int order = t.ArmyOrder[army];
    c.list = ArmyListFor(order);
    c.targets = ArmyTargetList(s, army, c.list);
    c.chosen = t.ArmyOrderTarget[army];
    // A stored order 4 with a positive target is shown as option 7, so order 4 with target 1
    // highlights Attack trad post rather than Attack industry.
    const int selected = order == 4 && t.ArmyOrderTarget[army] > 0 ? 7 : order;
    for (const auto& [index, caption] : ArmyOrderOptions())
        c.options.push_back({index, caption, true, index == selected});
    return c;
}

void ActivateArmyOrders(Session& s) {
    // Does nothing for an army that is not an own army on a world, or while writes are not
    // allowed.
    if (!OwnArmyOnWorld(s, s.CurrentArmy) || !s.busy.mayWrite()) return;
    NumberUnitsAtWorld(s.store, s.index, s.store.tables().ArmyWorld[s.CurrentArmy]);
}

Outcome DoArmyOrderOption(Session& s, Dialogs& dialogs, int option) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    const int army = s.CurrentArmy;
    // Indexes 0 to 8 are accepted, 7 included; other values and a missing army are refused with no
    // message text.
    if (!OwnArmyOnWorld(s, army) || option < 0 || option > 8) return Outcome::refused("", "");
    // These warnings only inform; the order is stored after them in any case.
    if (option == 7) dialogs.inform("WARNING", "Attacking a trading post will result in a loss of Victory Points");
    if (option == 5) dialogs.inform("WARNING", "Attacking civilians may result in a loss of Victory Points");
    Writes w;
    // Option 7 becomes order 4 with target 1. Every other option stores its own number with target
    // 0, clearing any earlier target. The target is written only when the order write succeeded.
    w(s.store.SetArmyOrder(army, option == 7 ? 4 : option)) && w(s.store.SetArmyOrderTarget(army, option == 7 ? 1 : 0));
    return w.outcome();
}

Outcome DoArmyTarget(Session& s, Dialogs& dialogs, int v) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    const int army = s.CurrentArmy;
    if (!OwnArmyOnWorld(s, army)) return Outcome::refused("", "");
    const GameTables& t = s.store.tables();
    const int order = t.ArmyOrder[army], owner = t.ArmyOwner[army];
    const TargetKind kind = ArmyListFor(order);
    // The value must be in the list the stored order calls for. With order 4 or any other order
    // without a list the list is empty, so every value is refused.
    const auto entries = ArmyTargetList(s, army, kind);
    if (std::none_of(entries.begin(), entries.end(), [v](const TargetEntry& e) { return e.value == v; }))
        return Outcome::refused("", "");
    // Asks only when the target belongs to the army's owner or to a power whose alliance value
    // with the owner is 1; any other target is accepted without a question.
    const auto ask = [&](int other, const char* ownTitle, const std::string& ownText, const char* allyTitle,
                         const std::string& allyText) {
        if (other == owner) return dialogs.yesNo(ownTitle, ownText);
        if (t.AllianceTable(owner, other) == 1) return dialogs.yesNo(allyTitle, allyText);
        return true;
    };
    bool yes = true;
    if (order == 2) {
        const std::string n = "'" + t.ShipName[v] + "'";
        yes = ask(t.ShipOwner[v], "WARNING: Friendly Ship!", n + " is a friendly ship!  Are you sure you wish to fire?",
                  "WARNING: Allied Ship!", n + " belongs to your allies!  Are you sure you wish to fire?");
    } else if (order == 3) {
        const std::string n = "The '" + t.ArmyName[v] + "' army";
        yes = ask(t.ArmyOwner[v], "WARNING: Friendly Army!", n + " is friendly!  Are you sure you wish to fire?",
                  "WARNING: Allied Army!", n + " belongs to your allies!  Are you sure you wish to fire?");
    } else if (order == 5) {
        // For civilians the value is the power itself, so it is compared directly with the owner.
        yes =
            ask(v, "WARNING: Friendly Civilians!", "These are your own civilians!  Are you sure you wish to fire?",
                "WARNING: Allied Civilians!", "These civilians belong to your allies!  Are you sure you wish to fire?");
    }
    Writes w;
    // Answering no stores 0, which clears the target rather than keeping the previous one.
    w(s.store.SetArmyOrderTarget(army, yes ? v : 0));
    return w.outcome();
}

Outcome DoArmyFinished(Session& s) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    const int army = s.CurrentArmy;
    if (!OwnArmyOnWorld(s, army)) return Outcome::done();
    const GameTables& t = s.store.tables();
    const int order = t.ArmyOrder[army];
    const bool target = t.ArmyOrderTarget[army] != 0;
    Writes w;
    // Orders 0, 1, 6 and 8 never use a target, so any left over is cleared. Orders 2, 3 and 5 are
    // finished only with a non-zero target, and any other order, such as 4, is finished as it
    // stands.
    switch (order) {
        case 0:
        case 1:
        case 6:
        case 8: w(s.store.SetArmyOrderTarget(army, 0)); return w.outcome();
        case 2:
        case 3:
            return target ? Outcome::done()
                          : Outcome::refused(
                                kUnfinishedTitle,
                                "A target for this unit's fire must be designated or other orders must be issued");
        case 5:
            return target ? Outcome::done()
                          : Outcome::refused("Orders Unfinished or Incorrect",
                                             "A target for this unit's fire must be designated or other orders must be "
                                             "issued (Helots may not be targeted)");
        default: return Outcome::done();
    }
}

GroupOrderState StartGroupOrders(const Session& s) {
    GroupOrderState g;
    // Only an own army on a world sets the group's world; otherwise the state keeps its default.
    if (OwnArmyOnWorld(s, s.CurrentArmy)) g.world = s.store.tables().ArmyWorld[s.CurrentArmy];
    return g;
}

GroupOrdersContent BuildGroupOrdersPage(const Session& s, const GroupOrderState& g) {
    GroupOrdersContent c;
    const GameTables& t = s.store.tables();
    c.explanation =
        "Selection of an order from the list below will order all freindly corps on world '" + t.WorldName[g.world] +
        "' to comply with that order.  Orders may be subsequently changed for an individual corps by selecting "
        "that unit seperately. Note than militia corps and disorderd infantry will always have the order "
        "'return fire' regardless of orders for other corps.";
    c.civilians = Civilians(s, g.world);
    c.selected = g.order;
    // Orders 0 to 5 get their summary. Anything else, such as the -1 set when no targets were
    // found, reads Select orders with nothing selected.
    switch (g.order) {
        case 0: c.orders = "All Corps Return Fire"; break;
        case 1: c.orders = "All Corps Hold Fire"; break;
        case 2: c.orders = "All Corps Fire at Enemy Ships"; break;
        case 3: c.orders = "All Corps Attack Enemy Armies"; break;
        case 4: c.orders = "All Corps Attack Industry"; break;
        case 5:
            c.list = true;
            // Until DoGroupCivilians stores a power, order 5 asks for a target.
            c.orders = g.civilians == 0 ? "All Corps Attack --(Select Target)-- Civilians"
                                        : "All Corps Attack " + PowerNameText(s.store, g.civilians) + " Civilians";
            break;
        default:
            c.orders = "Select orders";
            c.selected = -1;
            break;
    }
    return c;
}

namespace {

// Writes one group order: ordinary corps get `target(i)` (i counting them) and `order`; militia
// and disordered infantry return fire.
template <typename TargetOf>
Outcome WriteGroup(Session& s, int world, int order, TargetOf target) {
    GameStore& st = s.store;
    // The army numbers are copied before the loop, which then writes to the store for each of
    // them.
    const std::vector<int> corps(s.index.ArmiesOn(world).begin(), s.index.ArmiesOn(world).end());
    Writes w;
    int i = 0;
    for (int a : corps) {
        // Other powers' corps on the world are left untouched.
        if (st.tables().ArmyOwner[a] != s.CurrentPower) continue;
        const bool ordinary = Ordinary(st.tables().ArmyType[a]);
        // The target is written before the order, and the loop stops at the first failed write;
        // corps after it keep their old orders and the outcome reports the failure.
        if (!(w(st.SetArmyOrderTarget(a, ordinary ? target(i) : 0)) && w(st.SetArmyOrder(a, ordinary ? order : 0))))
            break;
        // i counts only ordinary corps, so a militia corps between them uses up no target: with
        // enemies 12 and 40 and ordinary corps a, b and c, they get 12, 40 and 12.
        if (ordinary) ++i;
    }
    return w.outcome();
}

}  // namespace

Outcome DoGroupOrder(Session& s, GroupOrderState& g, int k) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    if (g.world < 1 || g.world > kMaxWorld || k < 0 || k > 5 || !ValidPower(s.CurrentPower))
        return Outcome::refused("", "");
    const GameTables& t = s.store.tables();
    // The choice is kept in g before any write, so the page shows it even while order 5 waits for
    // a power.
    g.order = k;
    if (k == 5) return Outcome::done();  // written when a power is chosen
    if (k == 2 || k == 3) {
        std::vector<int> enemies;
        if (k == 2) {
            // Ships are taken in ship number order from every place of the world, armies in the
            // index's order for the world. Own and allied units are left out.
            for (int o : ShipsAtWorld(s, g.world))
                if (Enemy(s, t.ShipOwner[o])) enemies.push_back(o);
        } else {
            for (int a : s.index.ArmiesOn(g.world))
                if (Enemy(s, t.ArmyOwner[a])) enemies.push_back(a);
        }
        if (enemies.empty()) {
            // Resetting to -1 makes the page read Select orders again, and nothing is written.
            g.order = -1;
            return Outcome::refused(
                "No Targets Available",
                k == 2 ? "There are no enemy ships at this location to be targeted.  Please select another order."
                       : "There are no enemy armies at this world to be targeted.  Please select another order.");
        }
        // The targets are dealt out in turn, round again when the corps outnumber them.
        return WriteGroup(s, g.world, k, [&](int i) { return enemies[static_cast<size_t>(i) % enemies.size()]; });
    }
    // Orders 0, 1 and 4 need no target, so each ordinary corps gets 0.
    return WriteGroup(s, g.world, k, [](int) { return 0; });
}

Outcome DoGroupCivilians(Session& s, GroupOrderState& g, int power) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    // Only valid after order 5 was chosen in this group state.
    if (g.order != 5) return Outcome::refused("", "");
    const auto list = Civilians(s, g.world);
    // The power must own a civilian group on the group's world.
    if (std::none_of(list.begin(), list.end(), [power](const TargetEntry& e) { return e.value == power; }))
        return Outcome::refused("", "");
    g.civilians = power;
    // Every ordinary corps of the current power on the world gets the same power as its target.
    return WriteGroup(s, g.world, 5, [power](int) { return power; });
}

}  // namespace corvane
