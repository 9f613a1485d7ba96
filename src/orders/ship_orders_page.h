#pragma once
// The ship order window of CurrentShip: what it shows, the one rule behind each order option
// (the grey option and the handler's refusal both come from it), and the actions of its clicks.
// Every action writes at once; there is no cancel.
#include <string>
#include <vector>

#include "data/session.h"
#include "seams/dialogs.h"
#include "seams/outcome.h"

namespace corvane {

inline constexpr char kUnfinishedTitle[] = "Orders Unfinished";

// One entry of a target list: its text and the number a click passes on.
struct TargetEntry {
    std::string text;
    int value = 0;
    friend bool operator==(const TargetEntry&, const TargetEntry&) = default;
};

enum class TargetKind { None, Ships, Armies, Civilians, Places, Jumps };
// What a click in the target list sets: ShipOrderTarget or ShipOrderDest.
enum class TargetRole { Target, Destination };

// An option as the window shows it.
struct OrderOption {
    int index = 0;
    std::string caption;
    bool available = true;  // false: drawn grey
    bool selected = false;
};

// Whether an order may be given, and the refusal when not. `afterWarning`: the refusal comes
// after the bombardment warning (the ship is where it may bombard, its type may not).
struct OrderRule {
    bool allowed = true;
    std::string title, text;
    bool afterWarning = false;
    static OrderRule ok() { return {}; }
    static OrderRule no(std::string text, bool afterWarning = false) {
        return {false, kIllegalOrderTitle, std::move(text), afterWarning};
    }
};

struct ShipOrdersContent {
    bool valid = false;  // CurrentShip is a ship of the power; nothing else is filled otherwise
    int ship = 0;
    std::string caption, placeText, systemText;  // lblSpecLoc, lblSysLoc
    bool loadFrame = false;                      // fraLoad and lbl02
    bool loadLabels = false;                     // lblCurCargo, lblLoadOrd, lblLoadCargo
    std::string curCargo, loadOrder, loadCargo;
    std::string orders;  // lblOrders
    bool ordersFrame = true;
    std::vector<OrderOption> orderOptions;  // the sixteen, top to bottom
    std::vector<OrderOption> loadOptions;   // those offered, top to bottom (11 drawn red)
    TargetKind list = TargetKind::None;
    TargetRole role = TargetRole::Target;
    std::vector<TargetEntry> targets;
    int chosen = 0;  // the entry the order names now (0 none): the list's one highlighted row
};

// The load digit of an order code as a code of its own (the tens: 0, 10, ..., 90).
int LoadPart(int code);
// The load a movement order takes over from `code`: a marine assault is no load and gives way.
int MovingLoad(int code);

// The order options, top to bottom, and the load options (index: load digit; 11 marine assault).
const std::vector<std::pair<int, const char*>>& ShipOrderOptions();
std::string ShipLoadOptionCaption(int k);

ShipOrdersContent BuildShipOrdersPage(const Session& s);

// The rule of order option `option` for `ship`: place first, then type and cargo.
OrderRule ShipOptionRule(const Session& s, int ship, int option);
// The load options offered to the ship now (empty while its loading area is hidden).
std::vector<int> OfferedLoadOptions(const Session& s, int ship);

// The list shown for an order code, and what a click in it sets.
struct TargetChoice {
    TargetKind kind = TargetKind::None;
    TargetRole role = TargetRole::Target;
};
TargetChoice TargetListFor(int order, int dest, int standing);
std::vector<TargetEntry> TargetList(const Session& s, int ship, TargetKind kind);
// The same lists for any place of a system (a squadron's place).
std::vector<TargetEntry> PlaceTargetList(const Session& s, int system, int place, TargetKind kind);

// On activation: numbers the ships at the ship's place and the armies on its world (ShipListNo,
// ArmyListNo) as the target lists number them. Nothing while the files may not be written.
void ActivateShipOrders(Session& s);

// optOrd released. Shows the bombardment "WARNING" through `dialogs` where it belongs; a refusal
// comes back as the outcome. For 200 and 210 the window opens the route or go-to window after a
// done outcome.
Outcome DoShipOrderOption(Session& s, Dialogs& dialogs, int option);
// optLoad released (k 0-9, or 11 marine assault).
Outcome DoShipLoadOption(Session& s, int k);
// lstTarget clicked with the entry's number; questions and notices go through `dialogs`.
Outcome DoShipTarget(Session& s, Dialogs& dialogs, int value);
// "Finished" (and Esc, and closing the window): done when the window may close.
Outcome DoShipFinished(Session& s);

}  // namespace corvane
