#pragma once
// Squadrons of the current power: the squadron view (CurrentSquadron, its member ships and the
// orders given to all of them at once), "Select a Squadron" for CurrentShip and the add-ships
// list. A squadron order is written into every member ship when it is given; the squadron record
// only remembers which order that was.
#include <optional>
#include <string>
#include <vector>

#include "orders/ship_orders_page.h"
#include "seams/dialogs.h"
#include "seams/outcome.h"
#include "views/page_common.h"

namespace corvane {

inline constexpr int kSquadronGoToOrder = 210;
inline constexpr int kLoadCivilians = 3;  // the load option that waits for a power in the list
inline constexpr int kNoSquadronHere = 100;

inline constexpr char kNoTargetsTitle[] = "No Targets Available";
inline constexpr char kNoSlotsTitle[] = "No Squadron Slots Available";
inline constexpr char kNoSlotsText[] =
    "Each power is allowed a maximum of 10 squadrons, and this power already has 10 squadrons active.  Before a "
    "new squadron may be formed, an existing squadron must be deactivated (removing all ships from a squadron will "
    "deactivate the squadron).";

// One squadron record of the current power.
struct SquadronRecord {
    std::string name;  // trailing blanks removed
    int system = 0, place = 0, order = 0, arg = 0;
};
SquadronRecord ReadSquadron(const GameStore& store, int power, int squadron);
bool SquadronInUse(const Session& s, int squadron);

// The member ships of a squadron of the current power: by type 5, 4, 3, 6, 2, 1, then 7 (and any
// other), and by ship number within a type. As many as there are.
std::vector<int> SquadronMembers(const Session& s, int squadron);

// What the squadron view keeps between clicks.
struct SquadronViewState {
    bool details = false;  // rows show the ships' details instead of their orders
    int pendingLoad = 0;   // kLoadCivilians while the list waits for the civilians' power
};

struct SquadronRow {
    int ship = 0;
    std::string description, data;  // lblShipDescr, lblShipData
};

struct SquadronContent {
    bool valid = false;  // CurrentSquadron is a squadron in use; nothing else is filled otherwise
    int squadron = 0, system = 0, place = 0, world = 0;
    std::string caption, totalShips, orders;  // window caption, lblTotShips, lblSquadOrds
    std::vector<OrderOption> fireOptions;     // "Squadron Fire", top to bottom
    std::vector<OrderOption> moveOptions;     // "Squadron Move"
    bool loadFrame = false;                   // "Squadron Loading" and "View World"
    std::vector<OrderOption> loadOptions;
    TargetKind list = TargetKind::None;
    std::vector<TargetEntry> targets;
    std::vector<SquadronRow> rows;  // every member, in table order
    std::string viewTypeCaption;    // cmdViewType
    bool addShips = false;          // "Select Additional Ship(s)"
};

SquadronContent BuildSquadronPage(const Session& s, const SquadronViewState& view);
// The text of a squadron order (the go-to order counts its jumps); "" for a code without one.
std::string SquadronOrderText(const Session& s, const SquadronRecord& r);

// On every activation: ReturnView := squadron, CurrentSystem := the squadron's system, the units
// at its place numbered (not while the files may not be written).
void ActivateSquadronView(Session& s);

// Whether the squadron may be given order option `option` where it stands.
OrderRule SquadronOptionRule(const Session& s, int option);

// An order option released. The bombardment warning goes through `dialogs`. For the go-to option
// the squadron's order is cleared and the window then opens the go-to-system window.
Outcome DoSquadronOrderOption(Session& s, Dialogs& dialogs, int option);
// A load option released (0 no changes, 1 unload, 2 resource points, 3 civilians, 4 army corps).
// Civilians only set `view.pendingLoad`; army corps asks first.
Outcome DoSquadronLoadOption(Session& s, Dialogs& dialogs, int k, SquadronViewState& view);
// The target list clicked with an entry's number.
Outcome DoSquadronTarget(Session& s, int value, SquadronViewState& view);

// "Rename Squadron": nothing typed (Cancel) keeps the name.
NamePrompt SquadronNamePrompt(const Session& s);
Naming RenameSquadron(Session& s, const std::optional<std::string>& typed);

// The next / previous squadron in use, round the ten (the present one last).
int StepSquadron(const Session& s, bool forward);

// What a remove box or "Disband" left behind: the squadron released (CurrentSquadron is 0 then).
struct SquadronLeft {
    Outcome outcome;
    bool released = false;
};
// The ship leaves the squadron; with the last one gone the squadron is released and CurrentShip
// is that ship.
SquadronLeft DoRemoveSquadronShip(Session& s, int ship);
// Every member leaves (their orders stay) and the squadron is released.
SquadronLeft DoDisbandSquadron(Session& s);

// ---- "Select a Squadron" for CurrentShip

struct SquadronSelectContent {
    bool valid = false;  // CurrentShip is a ship of the power
    std::string header;
    std::vector<TargetEntry> squadrons;  // sorted; kNoSquadronHere alone when none
};
SquadronSelectContent BuildSquadronSelectPage(const Session& s);
// An entry clicked: CurrentSquadron := q and the ship joins it (done: open the squadron view).
Outcome DoJoinSquadron(Session& s, int q);
// "Form New Squadron" at the ship's place (done: open the squadron view).
Outcome DoFormSquadron(Session& s);

// ---- the add-ships list of CurrentSquadron

struct AddShipsContent {
    bool valid = false;
    std::string caption;
    std::vector<TargetEntry> ships;  // sorted
};
AddShipsContent BuildAddShipsPage(const Session& s);
// The ship joins CurrentSquadron, leaving its former squadron (released when it was the last).
Outcome DoAddSquadronShip(Session& s, int ship);

}  // namespace corvane
