/*
 * Builds what the ship view shows for the session's current ship and carries out the view's naming
 * and stepping. BuildShipPage refuses any ship the current power does not own; otherwise it fills
 * captions, tech lines, damage colour and button states from the game tables. ActivateShipView
 * updates the session (return view, current system, current squadron) and numbers the units at the
 * ship's place each time the view becomes active. NameShip and NameShipAnyway check and store a
 * first name, with a duplicate check the player can override. NextShip and PreviousShip walk the
 * power's ship list through StepShip under one of three filters.
 */
#include "views/ship_page.h"

#include "calc/game.h"
#include "calc/texts.h"
#include "calc/unit_figures.h"
#include "orders/bookkeeping.h"

namespace corvane {

namespace {

std::string N(int v) { return std::to_string(v); }

// Ship numbers outside 1..kMaxShip and a current power outside 1..kMaxPower are rejected before
// the owner table is indexed, so callers can pass 0 to mean no ship and get false.
bool OwnShip(const Session& s, int ship) {
    return ship >= 1 && ship <= kMaxShip && s.CurrentPower >= 1 && s.CurrentPower <= kMaxPower &&
           s.store.tables().ShipOwner[ship] == s.CurrentPower;
}

// Any squadron number outside 1..kSquadronsPerPower, including 0, comes back as 0, so callers can
// test the result as a boolean for "in a squadron".
int SquadronOf(const GameStore& st, int ship) {
    const int n = st.GetShipSquadron(ship);  // no table: one read
    return n >= 1 && n <= kSquadronsPerPower ? n : 0;
}

// Types 1 and 3 are tested before the 2..7 range, so they get the in-system text even though they
// fall inside that range; a type outside 1..7 gives "", which the page keeps as an empty travel
// line.
std::string TravelText(int type) {
    if (type == 1 || type == 3) return "This ship may move only within this system";
    if (type >= 2 && type <= 7) return "This ship is capable of interstellar travel";
    return "";
}

// The limit of 15 characters, the name currently in the table and a setter closure go to
// StoreName, which decides whether and how to write; the closure captures the session by reference
// and must not outlive this call.
Naming StoreShipName(Session& s, int ship, const std::string& name) {
    const NameTarget target{kRenameShip, ship, 15, s.store.tables().ShipName[ship],
                            [&](const std::string& v) { return s.store.SetShipName(ship, v); }};
    return StoreName(s, target, name);
}

// Returns an empty Step when no valid power is current. The starting ship's system and place are
// read once, so the SameLocation filter compares every candidate with the starting ship, not with
// the ship before it.
Step StepShip(const Session& s, int from, StepMode mode, bool forward) {
    const GameTables& t = s.store.tables();
    const int cp = s.CurrentPower;
    if (cp < 1 || cp > kMaxPower) return {};
    const auto ships = s.index.ShipsOf(cp);
    const int system = t.ShipSystem[from], place = t.ShipPlace[from];
    int to = 0;
    switch (mode) {
        case StepMode::All: to = StepRound(ships, from, forward, [](int) { return true; }); break;
        case StepMode::SameLocation:
            to = StepRound(ships, from, forward,
                           [&](int x) { return t.ShipSystem[x] == system && t.ShipPlace[x] == place; });
            break;
        case StepMode::Orderless:
            // Ships patrolling on station have a negative standing order: they are not waiting.
            to = StepRound(ships, from, forward,
                           [&](int x) { return t.ShipOrder[x] == 0 && s.store.GetShipStandingOrder(x) >= 0; });
            // Only the Orderless mode turns "nothing found" into a refusal with a message; All and
            // SameLocation return whatever StepRound found, without one.
            if (to == 0) return {0, Refusal{kNoOrderlessTitle, kNoOrderlessText}};
            break;
    }
    return {to, std::nullopt};
}

}  // namespace

// The colour follows damage as a percentage of the type's capacity, with the product taken in long
// long so damage times 100 cannot overflow int. Example: capacity 40 and damage 25 give 62
// percent, above 50 and at most 75, so orange. Damage 0 or a capacity of 0 gives no colour, which
// means the normal text colour.
std::optional<Rgb> DamageColour(int damage, int type) {
    const int capacity = DamageCapacity(type);
    if (capacity == 0) return std::nullopt;
    const long long percent = static_cast<long long>(damage) * 100 / capacity;
    if (percent <= 0) return std::nullopt;
    if (percent <= 50) return kBlue;
    if (percent <= 75) return kOrange;
    return kRed;
}

ShipPageContent BuildShipPage(const Session& s) {
    ShipPageContent c;
    const int ship = s.CurrentShip;
    const GameStore& st = s.store;
    // Only the refusal is filled here; every other field keeps its default, including ship 0,
    // which the window treats as no ship and uses to disable its buttons.
    if (!OwnShip(s, ship)) {
        c.refusal = NothingToShow("This ship does not belong to the " + PowerNameText(st, s.CurrentPower) + " power.");
        return c;
    }
    const GameTables& t = st.tables();
    const Game g(st, s.index);
    const int type = t.ShipType[ship];
    c.ship = ship;
    c.system = t.ShipSystem[ship];
    c.place = t.ShipPlace[ship];
    const int w = WorldInSlot(t, c.system, c.place);
    // World numbers outside 1..kMaxWorld are stored as 0, so the View World button, whose first
    // flag is world != 0, is off when the ship is not at a world.
    c.world = w >= 1 && w <= kMaxWorld ? w : 0;
    c.squadron = SquadronOf(st, ship);

    const std::string name = t.ShipName[ship];
    // The prompt is set only while the name still equals kUnnamed; whether it is shown is left to
    // the window.
    if (name == kUnnamed)
        c.namePrompt = NamePrompt{
            "Enter Ship Name",
            "This " + ShipTypeName(type) + " is unnamed. Please enter a name for the ship (no more than 15 characters)",
            name, 15};
    c.caption = PowerNameText(st, t.ShipOwner[ship]) + " " + ShipTypeName(type) + " '" + name + "'";
    c.picture = ShipPictureName(PictureSets(st).of(t.ShipOwner[ship]), type);
    c.travel = TravelText(type);
    // Cargo text is built only for types 1, 2 and 6; for other types it stays "" and the window
    // hides that label.
    if (type == 1 || type == 2 || type == 6) c.cargo = CargoText(g, ship);
    c.tech = {"Force Field Tech Level:  " + N(t.ShipForceField[ship]),
              "Damage Control Tech Level:  " + N(t.ShipDamageControl[ship]), "ECM Tech Level:  " + N(t.ShipECM[ship]),
              "ECCM Tech Level:  " + N(t.ShipECCM[ship]), "Scanner Tech Level:  " + N(t.ShipScanner[ship])};
    c.experience = ExperienceText(t.ShipExperience[ship]);
    c.damage = "Current damage: " + N(t.ShipDamage[ship]);
    c.damageColour = DamageColour(t.ShipDamage[ship], type);
    c.location = ShipLocationText(g, ship);
    c.systemLine = "In " + t.SystemName[c.system] + " system";
    c.orders = ShipOrderText(g, ship);
    c.moveHistory = MoveHistoryText(g, ship);

    // The order, squadron and report windows are not part of the program yet.
    c.changeOrders = {true, false, "Change Ship Orders", "Click here to change the orders for this ship"};
    // The squadron line and button caption follow membership: a ship in a squadron shows the
    // squadron's name and number with "View Squadron", and a detached ship shows no line and "Join
    // Squadron".
    if (c.squadron) {
        c.squadronLine = "Squadron '" + st.GetSquadronName(s.CurrentPower, c.squadron) + "' (" + N(c.squadron) + ")";
        c.squadronButton = {true, false, "View Squadron", "Click here to view squadron details"};
    } else {
        c.squadronButton = {true, false, "Join Squadron",
                            "Click here to access options for joining this ship to a squadron"};
    }
    // This is the only button whose first flag depends on the ship; every other button is built
    // with fixed flags.
    c.viewWorld = {c.world != 0, true, "View World", "Click here to view the world which this ship is orbiting"};
    c.viewSystem = {true, true, "View System", "Click here to view the system in which this ship is located"};
    c.fleetReport = {true, false, "View Fleet Report", "Click here to view the Fleet Report for this power"};
    c.power = {true, true, "View Power", "Click here to return to the power home page"};
    c.next = {true, true, "Next Ship", "Click here to view the next lower seniority ship controlled by this power"};
    c.previous = {true, true, "Previous Ship",
                  "Click here to view the next higher seniority ship controlled by this power"};
    c.nextLocation = {true, true, "Next Same Location", ""};
    c.previousLocation = {true, true, "Prev Same Location", ""};
    c.nextOrderless = {true, true, "Next Orderless Ship",
                       "Click here to view the next lower seniority ship controlled by this power"};
    c.previousOrderless = {true, true, "Prev Orderless Ship",
                           "Click here to view the next higher seniority ship controlled by this power"};
    return c;
}

// ReturnView is set before the ownership check, so the ship view is recorded as the place to
// return to even when the ship is not the power's own. CurrentSystem changes only for a system in
// 1..kMaxSystem, units are numbered only while writes are allowed, and CurrentSquadron is left
// unchanged when the ship is in no squadron.
void ActivateShipView(Session& s) {
    s.ReturnView = View::Ship;
    const int ship = s.CurrentShip;
    if (!OwnShip(s, ship)) return;
    const GameTables& t = s.store.tables();
    const int system = t.ShipSystem[ship];
    if (system >= 1 && system <= kMaxSystem) s.CurrentSystem = system;
    if (s.busy.mayWrite()) NumberUnitsAtPlace(s.store, s.index, system, t.ShipPlace[ship]);
    if (const int n = SquadronOf(s.store, ship)) s.CurrentSquadron = n;
}

// Checks run in order: busy, ownership, cancel (no typed text gives an empty Naming and nothing is
// written), then length. The duplicate search covers only the current power's other ships and is
// skipped for kUnnamed; a match returns the Yes/No question instead of writing.
Naming NameShip(Session& s, int ship, const std::optional<std::string>& typed) {
    if (!s.busy.mayWrite()) return Naming::of(Outcome::busy());
    if (!OwnShip(s, ship)) return Naming::of(Outcome::refused("", ""));
    if (!typed) return {};
    const std::string name = NameFromTyped(*typed);
    if (name.size() > 15) return Naming::again(NameTooLong(15));
    if (name != kUnnamed)
        for (int other : s.index.ShipsOf(s.CurrentPower))
            if (other != ship && s.store.tables().ShipName[other] == name)
                return Naming::ask({"Duplicate Name for Ship?",
                                    "The name you have entered is already in use for another ship owned by this "
                                    "power.  Select 'Yes' to use this name anyway, or select 'No' to try again:"});
    return StoreShipName(s, ship, name);
}

// Same guards as NameShip, but with no cancel case and no duplicate search: this is the path taken
// after the player answers Yes to the duplicate-name question.
Naming NameShipAnyway(Session& s, int ship, const std::string& typed) {
    if (!s.busy.mayWrite()) return Naming::of(Outcome::busy());
    if (!OwnShip(s, ship)) return Naming::of(Outcome::refused("", ""));
    const std::string name = NameFromTyped(typed);
    if (name.size() > 15) return Naming::again(NameTooLong(15));
    return StoreShipName(s, ship, name);
}

// Both directions share StepShip and differ only in the forward flag.
Step NextShip(const Session& s, int from, StepMode mode) { return StepShip(s, from, mode, true); }
Step PreviousShip(const Session& s, int from, StepMode mode) { return StepShip(s, from, mode, false); }

}  // namespace corvane
