#pragma once
// What the ship view shows of CurrentShip, one of the power's own ships, and its steps.
#include <array>
#include <optional>
#include <string>

#include "views/page_common.h"

namespace corvane {

struct ShipPageContent {
    std::optional<Refusal> refusal;  // not a ship of this power: nothing else is filled
    int ship = 0, system = 0, place = 0;
    int world = 0;                         // the world it orbits, for "View World" (0: none)
    int squadron = 0;                      // 1-10, 0 none
    std::optional<NamePrompt> namePrompt;  // the ship is still unnamed

    std::string caption, travel;  // travel "" for an unknown type
    std::string picture;          // the ship in its owner's colours
    std::string cargo;            // "" hidden
    std::array<std::string, 5> tech;
    std::string experience;
    std::string damage;
    std::optional<Rgb> damageColour;  // nothing: the normal text colour
    std::string location, systemLine, orders, moveHistory;
    std::string squadronLine;  // "" hidden

    ButtonState changeOrders, squadronButton, viewWorld, viewSystem, fleetReport, power;
    ButtonState next, previous, nextLocation, previousLocation, nextOrderless, previousOrderless;
};

ShipPageContent BuildShipPage(const Session& s);

// On every activation: ReturnView := 5, CurrentSystem := the ship's system, the units at its
// place numbered (not while the files may not be written), CurrentSquadron := its squadron.
void ActivateShipView(Session& s);

// The colour of "Current damage" for damage points of a ship type.
std::optional<Rgb> DamageColour(int damage, int shipType);

// The first name of an unnamed ship (kind 4). A name another own ship has asks the question;
// Yes goes on with NameShipAnyway.
Naming NameShip(Session& s, int ship, const std::optional<std::string>& typed);
Naming NameShipAnyway(Session& s, int ship, const std::string& typed);

enum class StepMode { All, SameLocation, Orderless };
inline constexpr char kNoOrderlessTitle[] = "No More Orderless Ships";
inline constexpr char kNoOrderlessText[] = "There are no more ships without orders issued.";

// The next / previous own ship of the kind, round all ships once (the present one last).
Step NextShip(const Session& s, int from, StepMode mode);
Step PreviousShip(const Session& s, int from, StepMode mode);

}  // namespace corvane
