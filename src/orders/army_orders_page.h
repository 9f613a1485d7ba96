#pragma once
// The army order window of CurrentArmy and the worldwide army order window for all of the
// power's corps on one world. Both write at once; there is no cancel.
#include <string>
#include <vector>

#include "orders/ship_orders_page.h"

namespace corvane {

struct ArmyOrdersContent {
    bool valid = false;  // CurrentArmy is an army of the power on a world
    int army = 0;
    std::string caption, orders;
    std::vector<OrderOption> options;  // the nine, top to bottom
    TargetKind list = TargetKind::None;
    std::vector<TargetEntry> targets;
    int chosen = 0;  // the entry the order names now (0 none)
};

const std::vector<std::pair<int, const char*>>& ArmyOrderOptions();
ArmyOrdersContent BuildArmyOrdersPage(const Session& s);
std::vector<TargetEntry> ArmyTargetList(const Session& s, int army, TargetKind kind);

// On activation: numbers the ships and armies at the army's world as its lists do.
void ActivateArmyOrders(Session& s);
// optOrd released; the warnings of "Attack trad post" and "Attack civilians" go through `dialogs`.
Outcome DoArmyOrderOption(Session& s, Dialogs& dialogs, int option);
Outcome DoArmyTarget(Session& s, Dialogs& dialogs, int value);
// "Finished", Esc and closing the window: done when it may close.
Outcome DoArmyFinished(Session& s);

// The worldwide window's own state.
struct GroupOrderState {
    int world = 0;
    int order = -1;     // -1: none chosen yet
    int civilians = 0;  // the power chosen for order 5
};

struct GroupOrdersContent {
    std::string explanation, orders;  // lbl01, lblOrds
    int selected = -1;                // the option drawn selected
    bool list = false;
    std::vector<TargetEntry> civilians;
};

// Activation: the world of CurrentArmy, no order chosen.
GroupOrderState StartGroupOrders(const Session& s);
GroupOrdersContent BuildGroupOrdersPage(const Session& s, const GroupOrderState& g);
// Option k released: writes the order to every ordinary corps (fire at ships / armies deals the
// enemy targets out in turn). No target: "No Targets Available" and the state goes back to none.
Outcome DoGroupOrder(Session& s, GroupOrderState& g, int k);
// A civilian power chosen for order 5.
Outcome DoGroupCivilians(Session& s, GroupOrderState& g, int power);

}  // namespace corvane
