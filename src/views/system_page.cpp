/*
 * Builds the content of a system page from a const session: ship pictures for twelve places, six
 * world slots, jump points on places 7 to 12, and a line about the distance to the home system.
 * Clicks on worlds, jump points, ships and markers return a Go that either stays, goes to a view
 * with a unit, or shows a titled message, based on ownership, presence and scan levels. NameSystem
 * checks a typed name for length and uniqueness before it writes through StoreName; StepSystem
 * moves among known systems.
 */
#include "views/system_page.h"

#include "calc/game.h"
#include "calc/texts.h"
#include "calc/unit_figures.h"
#include "orders/bookkeeping.h"

namespace corvane {

namespace {

// Valid numbers run from 1 to the maximum, inclusive; 0 and negatives fail.
bool IsSystem(int n) { return n >= 1 && n <= kMaxSystem; }
bool IsShip(int s) { return s >= 1 && s <= kMaxShip; }

// A destination of 0 means the jump is unexplored.
std::string JumpLabel(const GameTables& t, int j) {
    return j == 0 ? "Jump point to:  Unexplored" : "Jump point to:  " + t.SystemName[j] + " system";
}

// Green on the home system itself. For one jump, or up to kMaxJumps jumps, the line is light blue:
// 3 gives "This system is 3 jumps from home". Any other length, including 0 or more than
// kMaxJumps, gives the red no-path line.
ColouredText HomeLine(const Game& g, int system, int homeSystem) {
    if (homeSystem == system) return {"This is the Home System", kGreen};
    const int n = JumpPathLength(g, system, homeSystem, g.currentPower);
    if (n == 1) return {"This system is one jump from home", kLightBlue};
    if (n >= 2 && n <= kMaxJumps) return {"This system is " + std::to_string(n) + " jumps from home", kLightBlue};
    return {"No path to the Home System is currently known", kRed};
}

}  // namespace

JumpPointContent JumpPoint(const GameTables& t, int system, int place) {
    JumpPointContent c;
    const int j = JumpDestination(t, system, place);
    // Out-of-range destinations leave the default, hidden content; 0 is shown, labelled as
    // unexplored.
    if (j < 0 || j > kMaxSystem) return c;  // -1: deep in the system, no jump point there
    c.visible = true;
    c.destination = j;
    c.label = JumpLabel(t, j);
    return c;
}

SystemPageContent BuildSystemPage(const Session& s) {
    SystemPageContent c;
    const int n = s.CurrentSystem;
    // The navigation buttons are filled in before the check, so even a refused page has them.
    c.previous = {true, true, "Previous Visible System", ""};
    c.next = {true, true, "Next Visible System", ""};
    c.exit = {true, true, "Go to the Power Home Page", "Click here to return to the power home page"};
    if (!IsSystem(n)) {
        c.refusal = NothingToShow("There is no such system in this game.");
        return c;
    }
    const GameStore& st = s.store;
    const GameTables& t = st.tables();
    const Game g(st, s.index);
    const PictureSets sets(st);
    const int cp = s.CurrentPower;
    c.system = n;
    // An unnamed system carries a prompt limited to 15 characters.
    if (t.SystemName[n] == kUnnamed)
        c.namePrompt = NamePrompt{
            "Enter System Name",
            "This system is unnamed. Please enter a name for the system (no more than 15 characters)", kUnnamed, 15};
    c.caption = t.SystemName[n] + " System";

    // Places 1 to 12 map to indices 0 to 11. The count shows only for two or more ships, and
    // pictures stop at kShipPicturesPerPlace, while count still gives the full number.
    for (int place = 1; place <= 12; ++place) {
        ShipPlaceContent& here = c.places[static_cast<size_t>(place - 1)];
        const auto ships = s.index.ShipsAt(n, place);
        here.count = static_cast<int>(ships.size());
        here.countVisible = here.count >= 2;
        for (int ship : ships) {
            if (static_cast<int>(here.pictures.size()) == kShipPicturesPerPlace) break;
            UnitPicture p = SeenShipPicture(g, sets, ship);
            // Marks the session's current ship.
            p.marker = ship == s.CurrentShip;
            here.pictures.push_back(std::move(p));
        }
    }

    // Slots 1 to 6 map to indices 0 to 5; a slot with no valid world keeps its default, invisible
    // row.
    for (int slot = 1; slot <= 6; ++slot) {
        WorldSlotContent& row = c.worlds[static_cast<size_t>(slot - 1)];
        const int w = WorldInSlot(t, n, slot);
        if (w < 1 || w > kMaxWorld) continue;
        row.visible = true;
        row.world = w;
        row.picture = WorldPictureName(t, w);
        const int owner = t.WorldOwner[w];
        // Only an owner in the power range gets a flag.
        if (owner >= 1 && owner <= kMaxPower) row.flag = FlagPictureName(sets.of(owner));
        row.name = t.WorldName[w];
        row.population = "Population:  " + std::to_string(TotalPopulation(t, w));
        row.industry = "Industry:  " + std::to_string(t.WorldIndustry[w]);
        row.highlight = t.WorldPresence(w, cp) == 1;
    }
    // Jump places 7 to 12 map to indices 0 to 5.
    for (int place = 7; place <= 12; ++place) c.jumps[static_cast<size_t>(place - 7)] = JumpPoint(t, n, place);

    const int home = st.GetPowerHomeworld(cp);
    // With no homeworld, the home line keeps its default.
    if (home != 0) c.homeLine = HomeLine(g, n, SystemOfWorld(g, home));
    return c;
}

// Records the system view as the view to return to.
void ActivateSystemView(Session& s) { s.ReturnView = View::System; }

// Checks run in this order: busy, invalid system, no typed text (an empty Naming), name over 15
// characters, then a name already used by another system. The unnamed value skips the duplicate
// check, so several systems may share it. The length is checked on the name as NameFromTyped
// returns it.
Naming NameSystem(Session& s, int system, const std::optional<std::string>& typed) {
    if (!s.busy.mayWrite()) return Naming::of(Outcome::busy());
    if (!IsSystem(system)) return Naming::of(Outcome::refused("", ""));
    if (!typed) return {};
    const GameTables& t = s.store.tables();
    const std::string name = NameFromTyped(*typed);
    if (name.size() > 15) return Naming::again(NameTooLong(15));
    if (name != kUnnamed)
        for (int k = 1; k <= t.SystemCount; ++k)
            if (k != system && t.SystemName[k] == name)
                return Naming::again({"Name Already Used",
                                      "The name you have entered is already in use for another system in this game.  "
                                      "Please try again."});
    const NameTarget target{kRenameSystem, system, 15, t.SystemName[system],
                            [&](const std::string& v) { return s.store.SetSystemName(system, v); }};
    return StoreName(s, target, name);
}

int StepSystem(const Session& s, int from, bool forward) {
    const GameTables& t = s.store.tables();
    // StepNumbers gives 0 when no known system is found, and the step then stays on from.
    const int to = StepNumbers(kMaxSystem, from, forward, [&](int n) { return t.SystemKnown[n] != 0; });
    return to != 0 ? to : from;
}

Go WorldSlotClick(const Session& s, int system, int slot) {
    const GameTables& t = s.store.tables();
    const int w = WorldInSlot(t, system, slot);
    // Empty or invalid slots do nothing; a world with presence value 1 opens its view, any other
    // value shows a message.
    if (w < 1 || w > kMaxWorld) return Go::stay();
    if (t.WorldPresence(w, s.CurrentPower) == 1) return Go::to(View::World, w);
    return Go::say("World Not Visible", "Detailed information about this world is not available to the " +
                                            PowerNameText(s.store, s.CurrentPower) + " power");
}

Go JumpPointClick(const Session& s, int system, int place) {
    const GameTables& t = s.store.tables();
    // Only the jump places 7 to 12 of a valid system respond.
    if (!IsSystem(system) || place < 7 || place > 12) return Go::stay();
    const int j = JumpDestination(t, system, place);
    if (j < 0 || j > kMaxSystem) return Go::stay();
    if (j == 0)
        return Go::say("Unexplored Jump Point",
                       "This jump point is unexplored.  There is no data for the system on the other end of this jump "
                       "path until a ship makes the jump.");
    // Presence opens the system itself; with none, a visit age below 1 gives a message, otherwise
    // the visited view of that system opens.
    if (t.SystemPresence(j, s.CurrentPower) == 1) return Go::to(View::System, j);
    if (s.store.GetVisitAge(s.CurrentPower, j) < 1)
        return Go::say("System Not Visible", "No record of a visit to this system by a ship of the " +
                                                 PowerNameText(s.store, s.CurrentPower) + " power was found.");
    return Go::to(View::Visited, j);
}

Go SystemShipClick(const Session& s, int ship) {
    const GameTables& t = s.store.tables();
    if (!IsShip(ship) || t.ShipOwner[ship] == 0) return Go::stay();
    const int cp = s.CurrentPower;
    const int owner = t.ShipOwner[ship];
    // An own ship opens the ship view; a foreign one only shows a message.
    if (owner == cp) return Go::to(View::Ship, ship);
    const Game g(s.store, s.index);
    const std::string ownerName = PowerNameText(s.store, owner);
    const std::string type = ShipTypeName(t.ShipType[ship]);
    const std::string history = MoveHistoryText(g, ship);
    // Where the current power is present at the ship's place, a local scan level above 3 gives the
    // full report, 2 or 3 the partial one, and lower levels name the ship. Elsewhere, a system
    // scan level below 2 leaves the type out.
    if (HasPresence(g, cp, t.ShipSystem[ship], t.ShipPlace[ship])) {
        const int level = LocalScanLevel(g, ship, cp);
        if (level > 3) return Go::say("Ship (Scanner Report)", FullScanReport(g, ship));
        if (level > 1) return Go::say("Ship (Scanner Report)", PartialScanReport(g, ship));
        return Go::say("Ship", "This is the " + type + " '" + t.ShipName[ship] + "' belonging to the " + ownerName +
                                   " power.  " + history);
    }
    if (SystemScanLevel(g, ship, cp) < 2)
        return Go::say("Ship", "This is a ship belonging to the " + ownerName + " power.  " + history);
    return Go::say("Ship (Scanner Report)",
                   "This is a " + type + " belonging to the " + ownerName + " power.  " + history);
}

// Works like SystemShipClick but ignores scan levels: the ship's type and name show only with
// presence at its place.
Go SystemMarkerClick(const Session& s, int ship) {
    const GameTables& t = s.store.tables();
    if (!IsShip(ship) || t.ShipOwner[ship] == 0) return Go::stay();
    const int owner = t.ShipOwner[ship];
    if (owner == s.CurrentPower) return Go::to(View::Ship, ship);
    const Game g(s.store, s.index);
    const std::string ownerName = PowerNameText(s.store, owner);
    if (HasPresence(g, s.CurrentPower, t.ShipSystem[ship], t.ShipPlace[ship]))
        return Go::say("Ship", "This is the " + ShipTypeName(t.ShipType[ship]) + " " + t.ShipName[ship] +
                                   " belonging to the " + ownerName + " power.");
    return Go::say("Ship", "This is a ship belonging to the " + ownerName + " power.");
}

}  // namespace corvane
