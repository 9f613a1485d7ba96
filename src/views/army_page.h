#pragma once
// What the army view shows of CurrentArmy, one of the power's own corps, and its steps.
#include <array>
#include <optional>
#include <string>

#include "views/page_common.h"

namespace corvane {

struct ArmyPageContent {
    std::optional<Refusal> refusal;  // not an army of this power: nothing else is filled
    int army = 0;
    int world = 0;                         // 0: loaded on a ship
    int system = 0;                        // the world's system
    int carrier = 0;                       // the ship carrying a loaded army (0 none found)
    std::optional<NamePrompt> namePrompt;  // the army is still unnamed

    std::string caption, type;
    std::string picture;  // the corps in its owner's colours
    std::array<std::string, 3> tech;
    std::string experience, orders;
    std::string location;    // "On ..." or "Loaded on ship '...'"
    std::string systemLine;  // "" for a loaded army

    ButtonState changeOrders, groupOrders, viewWorld, viewSystem, previousLocation, nextLocation;
    ButtonState armyReport, previous, next, power;
};

ArmyPageContent BuildArmyPage(const Session& s);

// On every activation: ReturnView := 4; for an army on a world CurrentWorld and CurrentSystem
// follow it and the units there are numbered. An army aboard a ship changes neither.
void ActivateArmyView(Session& s);

// The first name of an unnamed army (kind 8). A name another own army has asks the question;
// Yes goes on with NameArmyAnyway.
Naming NameArmy(Session& s, int army, const std::optional<std::string>& typed);
Naming NameArmyAnyway(Session& s, int army, const std::string& typed);

// "Change Army Orders": done when the order window may open; militia and disordered infantry
// are refused with their message and their order is set back to 0.
Outcome ArmyOrdersGate(Session& s, int army);

// The next / previous own army (on the same world with sameWorld), round all armies once.
Step NextArmy(const Session& s, int from, bool sameWorld);
Step PreviousArmy(const Session& s, int from, bool sameWorld);

}  // namespace corvane
