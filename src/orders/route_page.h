#pragma once
// Scheduled supply routes of a ship: choosing one of the routes of the ship's system for
// CurrentShip (frmSchedRoute) and creating a new one there (frmCreateRoute).
#include <string>

#include "data/session.h"
#include "seams/list_content.h"
#include "seams/outcome.h"

namespace corvane {

inline constexpr int kRouteNameLength = 15;

struct RoutePageContent {
    bool valid = false;  // CurrentShip is a ship of the power
    int system = 0;      // the ship's system, where new routes are made
    std::string caption;
    ListContent routes;      // lstRoutes: the routes of the system by number [route]
    std::string active;      // lblRoute: the current route's name, "None" without one
    bool activeSet = false;  // drawn in the active route's colour
    std::string start, end;  // txtStart, txtEnd
    bool assign = false;     // "Assign This Route" shown
};

// CurrentRoute stays only while it belongs to the ship's system; the page reads it so.
void KeepCurrentRouteInSystem(Session& s);
RoutePageContent BuildRoutePage(const Session& s);

// A route of the list clicked: it becomes CurrentRoute.
Outcome DoChooseRoute(Session& s, int route);
// "Assign This Route": the ship's order names CurrentRoute.
Outcome DoAssignRoute(Session& s);

// What the creation window holds until "Finished": nothing is taken before.
struct RouteDraft {
    int system = 0;
    std::string name;  // as typed, game text
    int loadSlot = 0, unloadSlot = 0;
};

struct CreateRouteContent {
    std::string caption;
    ListContent worlds;      // lstStart and lstEnd: the worlds of the system's slots [slot]
    std::string start, end;  // txtStart, txtEnd: the chosen worlds' names
};

CreateRouteContent BuildCreateRoutePage(const Session& s, const RouteDraft& d);

// "Finished": takes the lowest free route number for the draft, writes the route record and its
// rename slot, raises RouteCount when the number lies beyond it and makes it CurrentRoute.
// Refused, with nothing written, without a name, without both worlds, when all 1,600 routes
// are in use or when this turn's rename slots are all taken.
Outcome DoCreateRoute(Session& s, const RouteDraft& d, int* created = nullptr);

}  // namespace corvane
