#pragma once
// The jump path calculator's windows: "Find Calculated Jump Path", where the player picks a
// starting and a destination system, and the results window that follows it.
#include <string>

#include "data/session.h"
#include "paths/game_paths.h"
#include "seams/list_content.h"

namespace corvane {

inline constexpr char kJumpPathMenuTitle[] = "Find Calculated Jump Path";
inline constexpr char kJumpPathExplanation[] =
    "Jump path calculations are based on the power's knowledge of available jump points and charted systems.  If "
    "long periods pass with no visits to a particular system, a power may be required to revisit that system in "
    "order to recalibrate jump point coordinates.  In such a case, that system will not be available for jump path "
    "calculations.";

// What the menu remembers while it is open: the system it was opened on and the two choices
// (0: none chosen).
struct JumpPathChoice {
    int current = 0, start = 0, destination = 0;
    friend bool operator==(const JumpPathChoice&, const JumpPathChoice&) = default;
};

// On opening: the current system is proposed as start, no destination yet.
JumpPathChoice OpenJumpPathMenu(const Session& s);

struct JumpPathMenuContent {
    std::string title, explanation;
    // Charted systems by name, the unit of each row its system; the current one marked " (current)".
    ListContent starts;        // without the chosen destination
    ListContent destinations;  // without the chosen start
    std::string line;          // lblStDes
};
JumpPathMenuContent BuildJumpPathMenu(const Session& s, const JumpPathChoice& c);

// A system picked in either list; one the list does not offer leaves the choice as it was.
JumpPathChoice ChooseJumpPathStart(const Session& s, JumpPathChoice c, int system);
JumpPathChoice ChooseJumpPathDestination(const Session& s, JumpPathChoice c, int system);

// The calculator stays beside the system and world views and waits for the player elsewhere.
bool JumpPathMenuModeless(View from);

// The results window's caption and lines for the signed-in power.
JumpPathResult BuildJumpPathResults(const Session& s, int start, int destination);

}  // namespace corvane
