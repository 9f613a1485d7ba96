#pragma once
// The rows of the find lists (system, world, ship, army, squadron) and of the select lists
// (homeworld, other powers' colours), the colour window, and what choosing a row does.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "views/page_common.h"

namespace corvane {

struct FoundRow {
    int unit = 0;  // what the row names; 0 for a placeholder
    std::string text;
    friend bool operator==(const FoundRow&, const FoundRow&) = default;
};

struct FoundList {
    std::string caption, fixedText;
    std::vector<FoundRow> rows;
};

// Rows whose text holds `typed` in any case; all rows for a blank filter.
std::vector<FoundRow> FilterRows(const std::vector<FoundRow>& rows, const std::string& typed);
// Sorted by text as a player reads it: case does not decide, then the unit number.
void SortRowsByText(std::vector<FoundRow>& rows);

FoundList BuildSystemFindList(const Session& s);
FoundList BuildWorldFindList(const Session& s);
FoundList BuildShipFindList(const Session& s);
FoundList BuildArmyFindList(const Session& s);
FoundList BuildSquadronFindList(const Session& s);  // "No Active Squadrons" (unit 0) when none
FoundList BuildHomeworldList(const Session& s);     // "Select Homeworld", world number order
FoundList BuildColourPowerList(const Session& s);   // "Select Power for Color Change", power order

// The row texts, for one unit each.
std::string FoundWorldText(const Session& s, int world);
std::string FoundShipText(const Session& s, int ship);
std::string FoundArmyText(const Session& s, int army);

// Choosing a row: where it leads (the system view or, without presence, the visited-system
// view; the squadron placeholder says so and returns to ReturnView).
Go ChooseFoundSystem(const Session& s, int system);
Go ChooseFoundWorld(const Session& s, int world);
Go ChooseFoundShip(const Session& s, int ship);
Go ChooseFoundArmy(const Session& s, int army);
Go ChooseFoundSquadron(const Session& s, int squadron);

// The home page asks this (OK / Cancel) before it opens "Select Homeworld".
inline constexpr char kConfirmHomeworldTitle[] = "Confirm Selection of New Homeworld";
inline constexpr char kConfirmHomeworldText[] =
    "Selecting a world from the following list will make that world the new homeworld of this power.  If you wish to "
    "review worlds before making this selection, select Cancel.";

// A double click in "Select Homeworld": the world becomes the power's homeworld.
Outcome ChooseHomeworld(Session& s, int world);

// "Change Display Colors" for a power: the current pictures and the 27 flags to choose from.
struct ColourPageContent {
    std::optional<Refusal> refusal;  // neither this power nor one it has met
    int power = 0, pictureSet = 0;
    std::string caption, powerLine;
    std::array<std::string, 3> current;  // flag, ship, army of its set (set 1 for an unknown one)
    std::array<std::string, 27> flags;   // "F01" ... "F27"
};
ColourPageContent BuildColourPage(const Session& s, int colourPower);
// Clicking flag 1-27: the power's units are drawn in that set from now on.
Outcome ChangePowerColour(Session& s, int colourPower, int pictureSet);

}  // namespace corvane
