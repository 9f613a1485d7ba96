#pragma once
// What the visited-systems view shows of CurrentSystem: a system the power's ships have been to
// but where it has nothing now. Its jump point buttons act through JumpPointClick.
#include <array>
#include <optional>
#include <string>

#include "views/system_page.h"

namespace corvane {

struct VisitedPageContent {
    std::optional<Refusal> refusal;  // no such system: nothing else is filled
    int system = 0;
    std::string caption, lastVisit, worlds;  // worlds "" when no visit is on record
    std::array<JumpPointContent, 6> jumps;   // places 7-12
    ButtonState exit;
};

VisitedPageContent BuildVisitedPage(const Session& s);

// On every showing: ReturnView := 6.
void ActivateVisitedView(Session& s);

// "... last visited by a ship belonging to the P power N turns ago." for a visit age
// (200 last turn, 201 - n n turns ago, 0 never).
std::string LastVisitText(const std::string& power, int visitAge);
// What the visit reported of w worlds, h of them habitable.
std::string VisitWorldsText(int worlds, int habitable);

}  // namespace corvane
