#pragma once
// The "Go To System" order of CurrentShip (frmComShipGoToSys) or of CurrentSquadron
// (frmComSquadGoToSys): the charted destinations, with the jumps each needs, and the order a
// destination gives.
#include <string>

#include "data/session.h"
#include "seams/list_content.h"
#include "seams/outcome.h"

namespace corvane {

inline constexpr char kGoToCaption[] = "'Go To System' Order";
inline constexpr char kNoJumpPathTitle[] = "No Jump Path Found";

enum class GoToUnit { Ship, Squadron };

// The window's two switches; both start off.
struct GoToSwitches {
    bool jumps = false;   // cmdCalcPath: jumps shown
    bool worlds = false;  // cmdListType: visible worlds listed instead of systems
};

struct GoToContent {
    bool valid = false;  // a ship of the power, or a squadron of it in use
    int from = 0;        // the start system
    std::string caption;
    std::string calcPath, listType;  // the two buttons' captions
    ListContent destinations;        // lstDestSys, sorted by text [destination system]
};

// The start system: the ship's, or the squadron's; 0 when there is none.
int GoToStartSystem(const Session& s, GoToUnit unit);
GoToContent BuildGoToPage(const Session& s, GoToUnit unit, const GoToSwitches& sw);

// A destination clicked. Without a known path of ten jumps or fewer it is refused with "No Jump
// Path Found" and nothing is written; otherwise the ship, or the squadron and its member ships,
// get the order and the window may close.
Outcome DoGoToSystem(Session& s, GoToUnit unit, int destination);

}  // namespace corvane
