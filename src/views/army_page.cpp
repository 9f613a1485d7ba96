/*
 * Builds the army view's content from the session's current army and carries out the view's
 * actions: naming, the orders gate and stepping through the power's armies. BuildArmyPage only
 * reads the tables. ActivateArmyView moves CurrentWorld and CurrentSystem to the army's world and,
 * when writing is allowed, numbers the units there. Each action that writes checks
 * s.busy.mayWrite() before OwnArmy, so a busy session answers busy even for an army that is not
 * the power's. NameArmy may return a duplicate-name question, and NameArmyAnyway repeats its
 * checks without the duplicate search.
 */
#include "views/army_page.h"

#include "calc/game.h"
#include "calc/texts.h"
#include "calc/unit_figures.h"
#include "orders/bookkeeping.h"

namespace corvane {

namespace {

std::string N(int v) { return std::to_string(v); }
// Table world numbers run 1..kMaxWorld; ArmyWorld 0 marks an army aboard a ship.
bool IsWorld(int w) { return w >= 1 && w <= kMaxWorld; }

// Both the army and the current power are range-checked before ArmyOwner is indexed, so army 0 or
// power 0 is simply not owned.
bool OwnArmy(const Session& s, int army) {
    return army >= 1 && army <= kMaxArmy && s.CurrentPower >= 1 && s.CurrentPower <= kMaxPower &&
           s.store.tables().ArmyOwner[army] == s.CurrentPower;
}

// Hands StoreName the rename kind, the 10-character limit, the present name and a setter; the
// setter captures the session by reference and is only valid during this call.
Naming StoreArmyName(Session& s, int army, const std::string& name) {
    const NameTarget target{kRenameArmy, army, 10, s.store.tables().ArmyName[army],
                            [&](const std::string& v) { return s.store.SetArmyName(army, v); }};
    return StoreName(s, target, name);
}

// Gives an empty Step when there is no valid current power. With sameWorld the filter compares
// ArmyWorld values, so from a loaded army (world 0) it would match only other loaded armies.
Step StepArmy(const Session& s, int from, bool sameWorld, bool forward) {
    const GameTables& t = s.store.tables();
    const int cp = s.CurrentPower;
    if (cp < 1 || cp > kMaxPower) return {};
    const int world = t.ArmyWorld[from];
    return {
        StepRound(s.index.ArmiesOf(cp), from, forward, [&](int a) { return !sameWorld || t.ArmyWorld[a] == world; }),
        std::nullopt};
}

}  // namespace

ArmyPageContent BuildArmyPage(const Session& s) {
    ArmyPageContent c;
    const int army = s.CurrentArmy;
    const GameStore& st = s.store;
    // A refused page carries only the refusal text; every other field keeps its default.
    if (!OwnArmy(s, army)) {
        c.refusal = NothingToShow("This army does not belong to the " + PowerNameText(st, s.CurrentPower) + " power.");
        return c;
    }
    const GameTables& t = st.tables();
    const Game g(st, s.index);
    const int type = t.ArmyType[army];
    const std::string name = t.ArmyName[army];
    c.army = army;
    // The prompt appears only while the stored name equals kUnnamed, with that name as the default
    // text.
    if (name == kUnnamed)
        c.namePrompt =
            NamePrompt{"Enter Army Name",
                       "This army is unnamed. Please enter a name for the army (no more than 10 characters)", name, 10};
    c.caption = PowerNameText(st, t.ArmyOwner[army]) + " " + ArmyTypeName(type) + " '" + name + "'";
    c.type = ArmyTypeName(type);
    c.picture = ArmyPictureName(PictureSets(st).of(t.ArmyOwner[army]), type);
    c.tech = {"Force Field Tech Level:  " + N(t.ArmyForceField[army]),
              "Xeno-Technology Study Tech Level:  " + N(t.ArmyXenoTech[army]),
              "Surface Warfare Tech Level:  " + N(t.ArmySurfaceWarfare[army])};
    c.experience = ExperienceText(t.ArmyExperience[army]);
    c.orders = ArmyOrderText(g, army);

    const int w = t.ArmyWorld[army];
    // The world number alone decides the layout. A loaded army keeps world and system at 0 and an
    // empty systemLine, and gets a carrier and a ship location instead.
    const bool onWorld = w > 0;
    bool others = false;
    if (onWorld) {
        c.world = w;
        c.system = SystemOfWorld(g, w);
        c.location = "On " + t.WorldName[w];
        c.systemLine = "In " + t.SystemName[c.system] + " system";
        // others becomes true as soon as ArmiesOn lists any army other than this one, so group
        // orders need at least two armies on the world.
        for (int a : s.index.ArmiesOn(w)) others = others || a != army;
    } else {
        c.carrier = CarrierOfArmy(g, army);
        c.location = "Loaded on ship '" + t.ShipName[c.carrier] + "'";
    }
    // The order windows and the army report are not part of the program yet.
    c.changeOrders = {onWorld, false, "Change Army Orders", "Click here to change the orders for this army"};
    c.groupOrders = {onWorld && others, false, "Worldwide Army Orders",
                     "Click here to change the orders for all armies on this world"};
    c.viewWorld = {onWorld, true, "View World", "Click here to view the world on which this army is located"};
    c.viewSystem = {onWorld, true, "View System", "Click here to view the system in which this army is located"};
    c.previousLocation = {onWorld, true, "Prev Same Location", ""};
    c.nextLocation = {onWorld, true, "Next Same Location", ""};
    c.armyReport = {true, false, "View Army Report", ""};
    c.previous = {true, true, "Previous Army",
                  "Click here to view the next higher seniority army controlled by this power"};
    c.next = {true, true, "Next Army", "Click here to view the next lower seniority army controlled by this power"};
    c.power = {true, true, "View Power", "Click here to return to the power home page"};
    return c;
}

void ActivateArmyView(Session& s) {
    // ReturnView is set before the ownership check, so even a refused army records the army view
    // as the place to return to.
    s.ReturnView = View::Army;
    const int army = s.CurrentArmy;
    if (!OwnArmy(s, army)) return;
    const int w = s.store.tables().ArmyWorld[army];
    if (!IsWorld(w)) return;  // aboard a ship: no world to follow
    s.CurrentWorld = w;
    const int system = SystemOfWorld(Game(s.store, s.index), w);
    // A system number of 0 leaves CurrentSystem as it was.
    if (system != 0) s.CurrentSystem = system;
    if (s.busy.mayWrite()) NumberUnitsAtWorld(s.store, s.index, w);
}

Naming NameArmy(Session& s, int army, const std::optional<std::string>& typed) {
    if (!s.busy.mayWrite()) return Naming::of(Outcome::busy());
    if (!OwnArmy(s, army)) return Naming::of(Outcome::refused("", ""));
    // No typed text means no change and no message.
    if (!typed) return {};
    const std::string name = NameFromTyped(*typed);
    // The limit counts bytes of the cleaned name, not characters.
    if (name.size() > 10) return Naming::again(NameTooLong(10));
    // The duplicate search is skipped for kUnnamed and covers only the current power's other
    // armies.
    if (name != kUnnamed)
        for (int other : s.index.ArmiesOf(s.CurrentPower))
            if (other != army && s.store.tables().ArmyName[other] == name)
                return Naming::ask({"Duplicate Name for Army?",
                                    "The name you have entered is already in use for another army owned by this "
                                    "power.  Select 'Yes' to use this name anyway, or select 'No' to try again:"});
    return StoreArmyName(s, army, name);
}

Naming NameArmyAnyway(Session& s, int army, const std::string& typed) {
    if (!s.busy.mayWrite()) return Naming::of(Outcome::busy());
    if (!OwnArmy(s, army)) return Naming::of(Outcome::refused("", ""));
    const std::string name = NameFromTyped(typed);
    if (name.size() > 10) return Naming::again(NameTooLong(10));
    return StoreArmyName(s, army, name);
}

Outcome ArmyOrdersGate(Session& s, int army) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    if (!OwnArmy(s, army)) return Outcome::refused("", "");
    const int type = s.store.tables().ArmyType[army];
    // Corps types 1, 249 and 250 are refused; every other type opens the order window.
    const char* text = type == 1                    ? "Militia corps may never be issued orders"
                       : type == 249 || type == 250 ? "Disordered infantry corps may never be issued orders"
                                                    : nullptr;
    if (!text) return Outcome::done();
    // Such a corps only ever returns fire.
    Writes w;
    // The order is reset before the refusal; if the write fails, its outcome replaces the refusal
    // message.
    w(s.store.SetArmyOrder(army, 0));
    if (!w.ok()) return w.outcome();
    return Outcome::refused("Orders Not Permitted", text);
}

Step NextArmy(const Session& s, int from, bool sameWorld) { return StepArmy(s, from, sameWorld, true); }
Step PreviousArmy(const Session& s, int from, bool sameWorld) { return StepArmy(s, from, sameWorld, false); }

}  // namespace corvane
