/*
 * Builds the scheduled-route window for the current ship and the create-route dialog, and it
 * writes route choices and new routes to the store. A route counts only when its number is in
 * range, it lies in the ship's system and its name is not all blanks or zero bytes, so an unnamed
 * slot is free. CurrentRoute is the shared selection: DoChooseRoute sets it,
 * KeepCurrentRouteInSystem clears it when it no longer fits, DoAssignRoute stores it as the ship's
 * order destination, and DoCreateRoute moves it to the new route.
 */
#include "orders/route_page.h"

#include <algorithm>

#include "calc/unit_figures.h"
#include "data/text.h"
#include "orders/bookkeeping.h"

namespace corvane {

namespace {

bool OwnShip(const Session& s, int ship) {
    // The ship must be in range and owned by a valid current power, or it has no route page.
    return ship >= 1 && ship <= kMaxShip && s.CurrentPower >= 1 && s.CurrentPower <= kMaxPower &&
           s.store.tables().ShipOwner[ship] == s.CurrentPower;
}

// Blanks and never-written zero bytes alike: the route number is free.
bool FreeName(const std::string& name) {
    return std::all_of(name.begin(), name.end(), [](char c) { return c == ' ' || c == '\0'; });
}

bool RouteOf(const GameTables& t, int route, int system) {
    // Requiring system >= 1 means the 0 returned by ShipSystemOf for a ship that is not owned
    // never matches a route.
    return route >= 1 && route <= std::min(t.RouteCount, kMaxRoute) && system >= 1 && t.RouteSystem[route] == system &&
           !FreeName(t.RouteName[route]);
}

int ShipSystemOf(const Session& s) {
    return OwnShip(s, s.CurrentShip) ? s.store.tables().ShipSystem[s.CurrentShip] : 0;
}

std::string WorldOfSlot(const GameTables& t, int system, int slot) {
    // Returns an empty name when the slot holds no world in range, and callers take empty to mean
    // that no world is chosen.
    const int w = WorldInSlot(t, system, slot);
    return w >= 1 && w <= kMaxWorld ? t.WorldName[w] : std::string();
}

}  // namespace

void KeepCurrentRouteInSystem(Session& s) {
    // Run this whenever the ship or its system may have changed, so that a route from another
    // system is not left selected.
    if (!RouteOf(s.store.tables(), s.CurrentRoute, ShipSystemOf(s))) s.CurrentRoute = 0;
}

RoutePageContent BuildRoutePage(const Session& s) {
    RoutePageContent c;
    // If there is no valid ship or route, the page shows "None" and keeps assign off.
    c.active = "None";
    if (!OwnShip(s, s.CurrentShip)) return c;
    const GameTables& t = s.store.tables();
    c.valid = true;
    c.system = t.ShipSystem[s.CurrentShip];
    c.caption = "Scheduled route for ship " + t.ShipName[s.CurrentShip];
    c.routes.headers = {"Route"};
    for (int r = 1; r <= std::min(t.RouteCount, kMaxRoute); ++r)
        if (RouteOf(t, r, c.system)) c.routes.rows.push_back({r, {t.RouteName[r]}, false, {}});
    const int route = s.CurrentRoute;
    if (!RouteOf(t, route, c.system)) return c;
    c.active = t.RouteName[route];
    c.activeSet = true;
    c.start = WorldOfSlot(t, c.system, t.RouteLoadSlot[route]);
    c.end = WorldOfSlot(t, c.system, t.RouteUnloadSlot[route]);
    c.assign = true;
    return c;
}

Outcome DoChooseRoute(Session& s, int route) {
    // Only changes the selection and writes nothing. An invalid route is refused with empty texts.
    if (!RouteOf(s.store.tables(), route, ShipSystemOf(s))) return Outcome::refused("", "");
    s.CurrentRoute = route;
    return Outcome::done();
}

Outcome DoAssignRoute(Session& s) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    // The route is checked again against the ship's current system before its number is written as
    // the ship's order destination.
    if (!RouteOf(s.store.tables(), s.CurrentRoute, ShipSystemOf(s))) return Outcome::refused("", "");
    Writes w;
    w(s.store.SetShipOrderDest(s.CurrentShip, s.CurrentRoute));
    return w.outcome();
}

CreateRouteContent BuildCreateRoutePage(const Session& s, const RouteDraft& d) {
    CreateRouteContent c;
    const GameTables& t = s.store.tables();
    c.caption = "Create Scheduled Supply Route";
    c.worlds.headers = {"World"};
    // Only slots 1-6 that hold a world in range are listed.
    for (int slot = 1; slot <= 6; ++slot) {
        const std::string name = WorldOfSlot(t, d.system, slot);
        if (!name.empty()) c.worlds.rows.push_back({slot, {name}, false, {}});
    }
    c.start = WorldOfSlot(t, d.system, d.loadSlot);
    c.end = WorldOfSlot(t, d.system, d.unloadSlot);
    return c;
}

Outcome DoCreateRoute(Session& s, const RouteDraft& d, int* created) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    GameStore& st = s.store;
    const GameTables& t = st.tables();
    // Any draft without a valid system is refused silently.
    if (d.system < 1 || d.system > kMaxSystem) return Outcome::refused("", "");
    // A longer name is refused as every other name is, never cut behind the player's back.
    if (static_cast<int>(TrimRight(d.name).size()) > kRouteNameLength)
        return Outcome::refused("Name Too Long", "The name you have entered is longer than " +
                                                     std::to_string(kRouteNameLength) +
                                                     " characters.  Please try again.");
    // The name is checked after padding to kRouteNameLength, so one made only of blanks counts as
    // missing.
    const std::string name = FixedText(d.name, kRouteNameLength);
    if (FreeName(name))
        return Outcome::refused("Route Name Missing",
                                "Please enter a name for this route (no more than 15 characters).");
    if (WorldOfSlot(t, d.system, d.loadSlot).empty() || WorldOfSlot(t, d.system, d.unloadSlot).empty())
        return Outcome::refused("Route Incomplete",
                                "Please select both the loading world and the unloading world of this route.");
    int route = 0;
    // Takes the lowest-numbered free slot up to kMaxRoute, including slots beyond RouteCount.
    for (int r = 1; r <= kMaxRoute && !route; ++r)
        if (FreeName(t.RouteName[r])) route = r;
    if (!route)
        return Outcome::refused("No Route Slots Available",
                                "All 1600 scheduled routes of this game are in use.  No new route may be created.");
    // The place fields first (a route with a blank name is still free), then the rename slot the host
    // reads, then the name that makes the route taken here: a failure before the slot leaves nothing sent.
    Writes w;
    w(st.SetRouteSystem(route, d.system)) && w(st.SetRouteLoadSlot(route, d.loadSlot)) &&
        w(st.SetRouteUnloadSlot(route, d.unloadSlot));
    if (!w.ok()) return w.outcome();
    // When the rename cannot be recorded, the place fields are already written but the name is
    // still blank, so the slot stays free.
    if (!RecordRename(s, kRenameRoute, route, name))
        return RenameAreaFull(s) ? Outcome::refused(kRenamesFullTitle, kRenamesFullText) : Outcome::notSaved();
    w(st.SetRouteName(route, name));
    if (!w.ok()) return w.outcome();
    // Raises RouteCount so that loops bounded by it reach the new route.
    st.tables().RouteCount = std::max(t.RouteCount, route);
    s.CurrentRoute = route;
    // The created pointer may be null when the caller does not need the new route number.
    if (created) *created = route;
    return Outcome::done();
}

}  // namespace corvane
