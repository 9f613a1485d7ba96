/*
 * Checks the ship orders logic without any window: the page built for a ship (which order options
 * are grey, the loading area, the target list) and the handlers for an order option, a load
 * option, a target and Finished. Each test sets a ship's four order fields with the fixture's
 * order() helper and reads them back with fields(). Fields are compared as {order, target, dest,
 * standing}. Handlers return an Outcome whose ok(), title and text carry any refusal. Questions
 * and warnings go through the scripted dialogs, which a case clears before its call so only that
 * call's dialogs are seen.
 */
#include <gtest/gtest.h>

#include "orders/orders_fixture.h"

namespace corvane {
namespace {

using testing::DialogKind;

// Each test begins by running the fixture's load().
class ShipOrdersTest : public testing::OrdersGame {
protected:
    void SetUp() override { load(); }
};

// Every option of every kind of ship: the grey option and the handler agree, from one rule.
TEST_F(ShipOrdersTest, GreyOptionsAreExactlyTheRefusedOnes) {
    // The list covers the ship kinds these rules tell apart, including the unknown type and the
    // ship at an unexplored jump point, and every option is tried on every one of them.
    for (int sh : {kTransport, kMonitor, kCruiserAtJump, kDeepTransport, kFactory, kLiner, kOddType, kUnexploredJump}) {
        for (const auto& [option, caption] : ShipOrderOptions()) {
            SCOPED_TRACE("ship " + std::to_string(sh) + " option " + caption);
            // Resetting the order to 0 before each option keeps one option's write from deciding
            // whether the next option is allowed.
            order(sh, 0);
            const ShipOrdersContent c = page(sh);
            // The page must offer every option index that ShipOrderOptions() lists; the entry
            // found supplies the grey state to compare.
            const auto it = std::find_if(c.orderOptions.begin(), c.orderOptions.end(),
                                         [&](const OrderOption& o) { return o.index == option; });
            ASSERT_NE(it, c.orderOptions.end());
            dialogs.clear();
            // The handler must accept exactly the options the page marks available and refuse
            // exactly the grey ones.
            const Outcome o = DoShipOrderOption(s, dialogs, option);
            EXPECT_EQ(o.ok(), it->available);
            if (!o.ok()) {
                EXPECT_EQ(o.title, "Illegal Order");
                EXPECT_EQ(fields(sh), (Fields{0, 0, 0, 0}));  // a refusal writes nothing
            }
        }
    }
}

// Each case names the refusal text expected in the Outcome, empty when the option is accepted, and
// whether the bombardment warning appeared. The warning shows for options 3 and 4 even when the
// ship's type then refuses them, as the transport and factory rows show. It does not show for a
// ship away from a world.
TEST_F(ShipOrdersTest, RefusalsAndTheBombardmentWarning) {
    const std::string warn = "Bombarding a world may result in a loss of Victory Points";
    const struct {
        int ship, option;
        std::string refusal;  // "" allowed
        bool warned;
    } cases[] = {
        {kMonitor, 3, "", true},
        {kTransport, 3, "Transports may not be issued fire orders", true},
        {kFactory, 4, "Factory Ships may not be issued fire orders", true},
        {kCruiserAtJump, 3, "A ship may not bombard a world unless it is at a World", false},
        {kDeepTransport, 6, "A ship may not bombard a world unless it is at a World", false},
        {kTransport, 2, "Transports may not be issued fire orders", false},
        {kDeepTransport, 7, "A ship may not be refitted or receive a special load unless it is at a World", false},
        {kDeepTransport, 8, "A ship may not be demobilized unless it is at a World", false},
        {kCruiserAtJump, 9, "A ship may not be transfered to another power unless it is at a World", false},
        {kMonitor, 103, "A ship may not be ordered to jump unless it is at a valid jump point", false},
        {kDeepTransport, 102, "Interplanetary ships may not be issued jump orders", false},
        {kDeepTransport, 200, "Only empty ships may be assigned to scheduled routes", false},
        {kMonitor, 200, "Warships may not be assigned to a scheduled route", false},
        {kFactory, 200, "Factory Ships may not be assigned to a scheduled route", false},
        {kOddType, 102, "Ships of an unknown type may not be issued this order", false},
        {kUnexploredJump, 103, "", false},  // an unexplored jump point is a valid one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("ship " + std::to_string(c.ship) + " option " + std::to_string(c.option));
        // The handler acts on s.CurrentShip, so it is set before each call.
        s.CurrentShip = c.ship;
        dialogs.clear();
        const Outcome o = DoShipOrderOption(s, dialogs, c.option);
        EXPECT_EQ(o.text, c.refusal);
        EXPECT_EQ(dialogs.saw("WARNING", warn), c.warned);
        // A warned case records only the warning, so any refusal travels back in the Outcome
        // rather than as a second dialog.
        if (c.warned) {
            EXPECT_EQ(dialogs.count(), 1u);
        }
    }
}

// Each case puts a ship in given fields, applies one option, and checks the fields and the option
// the page then shows selected. Codes 131 and 30 show the load part: return fire turns 131 into 30
// and keeps target and dest, while a move turns 30 into 131. Fire and jump orders drop the load
// along with target and cargo.
TEST_F(ShipOrdersTest, OptionWritesKeepOrDropTheLoadPart) {
    const struct {
        const char* name;
        int ship;
        Fields before;
        int option;
        Fields after;
        int selected;
    } cases[] = {
        {"trading post", kMonitor, {0, 0, 0, 0}, 6, {4, 1, 0, 0}, 6},
        {"industry", kMonitor, {4, 1, 0, 0}, 4, {4, 0, 0, 0}, 4},
        {"return fire keeps the load", kTransport, {131, 1, 3, 0}, 0, {30, 1, 3, 0}, 0},
        {"patrol keeps the load", kTransport, {131, 1, 3, 0}, 10, {30, 1, 3, -1}, 10},
        {"move keeps the load", kTransport, {30, 1, 0, 0}, 101, {131, 1, 0, 0}, 101},
        {"fire drops the load", kMonitor, {30, 1, 0, 0}, 2, {2, 0, 0, 0}, 2},
        {"jump at an unexplored point", kUnexploredJump, {0, 0, 0, 0}, 103, {103, 0, 8, 0}, 103},
        // No jump carries a load: the jump drops it with its cargo, whatever came first.
        {"jump drops the load", kCruiserAtJump, {30, 1, 0, 0}, 103, {103, 0, 7, 0}, 103},
        {"route", kTransport, {30, 5, 2, 0}, 200, {200, 0, 0, 0}, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Writing all four fields sets the starting state, whatever the previous case left behind.
        order(c.ship, c.before.order, c.before.target, c.before.dest, c.before.standing);
        s.CurrentShip = c.ship;
        ASSERT_TRUE(DoShipOrderOption(s, dialogs, c.option).ok());
        EXPECT_EQ(fields(c.ship), c.after);
        // The page's selected option equals the option just applied, so page and handler read the
        // stored code the same way.
        EXPECT_EQ(selectedOrder(page(c.ship)), c.selected);
    }
}

// A load option k stands for code 10 times k and joins only a move code. For example, 101 with k 3
// gives 131, 102 with k 4 gives 142, and k 0 strips 131 back to 101. With any other order the load
// replaces it: fire 2 or jump 103 plus k 3 become plain 30, and code 7 plus k 2 becomes 20.
TEST_F(ShipOrdersTest, LoadOptionsCombineWithMovesOnly) {
    const struct {
        int before, k, after;
    } cases[] = {
        {101, 3, 131}, {102, 4, 142}, {131, 0, 101},
        {11, 3, 30},   {30, 0, 0},    {2, 3, 30},    // a fire order gives way: no code 32
        {7, 2, 20},    {11, 0, 0},    {103, 3, 30},  // a jump gives way: no code 133
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.k));
        // Target 5 is set so each case also shows that the load option clears the target.
        order(kTransport, c.before, 5);
        s.CurrentShip = kTransport;
        ASSERT_TRUE(DoShipLoadOption(s, c.k).ok());
        EXPECT_EQ(fields(kTransport), (Fields{c.after, 0, 0, 0}));
    }
    // "No Changes" takes away only a load: a refit, demobilization, transfer or plain move stays
    // whole, the transfer's receiving power included.
    for (const Fields& kept :
         {Fields{7, 0, 0, 0}, Fields{8, 0, 0, 0}, Fields{9, kFoe, 0, 0}, Fields{101, 0, 3, 0}, Fields{0, 0, 0, -1}}) {
        SCOPED_TRACE("No Changes on " + std::to_string(kept.order));
        order(kTransport, kept.order, kept.target, kept.dest, kept.standing);
        // The ship is still kTransport from the loop above; option 0 must leave all four fields as
        // they were, the -1 standing order of the last one included.
        ASSERT_TRUE(DoShipLoadOption(s, 0).ok());
        EXPECT_EQ(fields(kTransport), kept);
    }
    // Marine assault is offered only to a transport carrying marines, and keeps the target.
    EXPECT_FALSE(DoShipLoadOption(s, 11).ok());
    // Cargo 2 with kMarines as its reference puts marines aboard, which makes option 11 available.
    st().SetShipCargo(kTransport, 2);
    st().SetShipCargoRef(kTransport, kMarines);
    order(kTransport, 0, kFoeCorps);
    // Option 11 replaces code 0 but keeps kFoeCorps as the target.
    ASSERT_TRUE(DoShipLoadOption(s, 11).ok());
    EXPECT_EQ(fields(kTransport), (Fields{11, kFoeCorps, 0, 0}));
    // Once the assault is ordered, the page hides the orders frame.
    EXPECT_FALSE(page(kTransport).ordersFrame);
}

// The loading area depends on ship type and place: a transport at a world gets seven load options
// and the liner ten. A monitor or an unknown type gets none. A transport away from a world keeps
// the labels but not the option frame.
TEST_F(ShipOrdersTest, LoadingAreaByTypeAndPlace) {
    EXPECT_TRUE(page(kTransport).loadFrame);
    EXPECT_EQ(page(kTransport).loadOptions.size(), 7u);
    EXPECT_EQ(page(kLiner).loadOptions.size(), 10u);
    EXPECT_FALSE(page(kMonitor).loadFrame);
    EXPECT_FALSE(page(kMonitor).loadLabels);
    EXPECT_FALSE(page(kDeepTransport).loadFrame);  // not at a world
    EXPECT_TRUE(page(kDeepTransport).loadLabels);
    EXPECT_FALSE(page(kOddType).loadFrame);
    // Code 131 with kInfantry as target shows "Load:" and names the chosen corps.
    order(kTransport, 131, kInfantry, 3);
    const ShipOrdersContent c = page(kTransport);
    EXPECT_EQ(c.loadOrder, "Load:");
    EXPECT_EQ(c.loadCargo, "Aurelian League Infantry Corps First");
    // Code 50 has no cargo chosen yet, so its line carries the "-(Select Type)-" placeholder.
    order(kTransport, 50);
    EXPECT_EQ(page(kTransport).loadCargo, "Two -(Select Type)- Civilians");
}

// The order code picks the target list: fire code 2 lists ships, move 101 lists places as
// destinations, 102 lists jump destinations and 40 lists powers. Each entry's value is the unit,
// place, system or power that choosing it would store.
TEST_F(ShipOrdersTest, TargetListsAndTheirNumbers) {
    s.CurrentShip = kMonitor;
    ActivateShipOrders(s);
    order(kMonitor, 2);
    ShipOrdersContent c = page(kMonitor);
    ASSERT_EQ(c.list, TargetKind::Ships);
    std::vector<int> ships;
    for (const auto& e : c.targets) ships.push_back(e.value);
    EXPECT_EQ(ships,
              (std::vector<int>{kTransport, kMonitor, kFoeShip, kAllyShip, kFactory, kLiner, kOddType, kFoeShip2}));
    // Each row starts with the list number in brackets; own ships carry "F - ", allied ones "A - "
    // and the enemy's nothing.
    EXPECT_EQ(c.targets[1].text, "(2) F - Aurelian League Monitor 'Guard'");  // the ship itself is listed
    EXPECT_EQ(c.targets[2].text, "(3) Hegemony Dreadnaught 'Raider'");
    EXPECT_EQ(c.targets[3].text, "(4) A - Tharsis Compact Star Cruiser 'Friend'");
    // The bracketed 3 on the enemy dreadnaught is the number GetShipListNo reports; armies are
    // numbered in a list of their own.
    EXPECT_EQ(s.store.GetShipListNo(kFoeShip), 3);
    EXPECT_EQ(s.store.GetArmyListNo(kFoeCorps), 3);

    order(kTransport, 101);
    c = page(kTransport);
    ASSERT_EQ(c.list, TargetKind::Places);
    EXPECT_EQ(c.role, TargetRole::Destination);
    // Twelve places are offered, and the unexplored jump point is listed apart from the known one
    // to Vega.
    ASSERT_EQ(c.targets.size(), 12u);
    EXPECT_EQ(c.targets[0].text, "Terra");
    EXPECT_EQ(c.targets[1].text, "Deep system");
    EXPECT_EQ(c.targets[6].text, "Jump Point to Vega system");
    EXPECT_EQ(c.targets[7].text, "Unexplored Jump Point");

    order(kCruiserAtJump, 102);
    c = page(kCruiserAtJump);
    ASSERT_EQ(c.list, TargetKind::Jumps);
    // Jump entries name the system beyond and carry its number as the value.
    EXPECT_EQ(c.targets, (std::vector<TargetEntry>{{"Vega system", 7}, {"Unexplored system", 8}}));

    order(kTransport, 40);
    EXPECT_EQ(page(kTransport).targets, (std::vector<TargetEntry>{{"Aurelian League", kMe}, {"Hegemony", kFoe}}));
}

// A ship at no world names no armies and no civilians: not the corps aboard ships elsewhere.
TEST_F(ShipOrdersTest, TargetListsOfAShipAtNoWorldAreEmpty) {
    // Codes 3 and 5 still pick a list kind, so the empty list comes from the ship's place and not
    // from a missing list.
    for (int code : {3, 5}) {
        order(kCruiserAtJump, code);
        const ShipOrdersContent c = page(kCruiserAtJump);
        EXPECT_NE(c.list, TargetKind::None);
        EXPECT_TRUE(c.targets.empty()) << code;
    }
    // kAboard is on another ship, so naming it as a target is refused and the target field stays
    // 0.
    EXPECT_FALSE(DoShipTarget(s, dialogs, kAboard).ok());
    EXPECT_EQ(fields(kCruiserAtJump).target, 0);
}

// Each case gives an order, picks target v, and checks the question or notice shown, the target
// stored and, where looked at, the order army v then holds. No to a friendly-fire question leaves
// the target 0, and Yes stores it. A foreign corps gets a notice but is still taken. Loading own
// infantry sets that army's order to 6.
TEST_F(ShipOrdersTest, FireQuestionsAndLoadingRules) {
    const struct {
        int ship, code, v;
        bool answer;
        std::string title;  // "" no question or notice
        int target;
        int armyOrder;  // of army v afterwards (-1: not looked at)
    } cases[] = {
        {kMonitor, 2, kTransport, false, "WARNING: Friendly Ship!", 0, -1},
        {kMonitor, 2, kAllyShip, true, "WARNING: Allied Ship!", kAllyShip, -1},
        {kMonitor, 2, kFoeShip, false, "", kFoeShip, -1},
        {kMonitor, 3, kInfantry, true, "WARNING: Friendly Army!", kInfantry, 0},
        {kMonitor, 5, kMe, false, "WARNING: Friendly Civilians!", 0, -1},
        {kTransport, 30, kMilitia, true, "Loading Not Allowed", 0, 0},
        {kTransport, 30, kCavalry, true, "Loading Not Allowed", 0, 0},
        {kTransport, 30, kFoeCorps, true, "Foreign Corps", kFoeCorps, 0},
        {kTransport, 30, kInfantry, true, "", kInfantry, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " at " + std::to_string(c.v));
        order(c.ship, c.code);
        // kInfantry's order is reset every time, so the armyOrder check sees only this case's
        // write.
        st().SetArmyOrder(kInfantry, 0);
        s.CurrentShip = c.ship;
        dialogs.clear();
        // Only questions, whose titles start with WARNING, get a scripted answer; notices take
        // none.
        if (c.title.rfind("WARNING", 0) == 0) dialogs.answerNext(c.answer);
        ASSERT_TRUE(DoShipTarget(s, dialogs, c.v).ok());
        // No answer left over proves the scripted question was actually asked.
        EXPECT_EQ(dialogs.unusedAnswers(), 0u);
        EXPECT_EQ(fields(c.ship).target, c.target);
        EXPECT_EQ(dialogs.empty() ? "" : dialogs.last().title, c.title);
        if (c.armyOrder >= 0) {
            EXPECT_EQ(s.store.GetArmyOrder(c.v), c.armyOrder);
        }
    }
}

// Finished either accepts an order, possibly clearing fields it does not use, or refuses it with a
// reason. Return fire drops target and dest, and fire keeps its target but drops dest. A move
// without a destination is refused yet loses its target. Route 1, set in kSol, is accepted for the
// transport, while route 2, in kVega, is refused and its dest cleared.
TEST_F(ShipOrdersTest, FinishedChecks) {
    st().SetRouteSystem(1, kSol);
    st().SetRouteSystem(2, kVega);
    const struct {
        const char* name;
        int ship;
        Fields before;
        std::string refusal;
        Fields after;
    } cases[] = {
        {"return fire clears", kMonitor, {0, 3, 4, 0}, "", {0, 0, 0, 0}},
        {"fire without target",
         kMonitor,
         {2, 0, 0, 0},
         "A target for this ship's fire must be designated or other orders must be issued",
         {2, 0, 0, 0}},
        {"fire with target", kMonitor, {2, 3, 5, 0}, "", {2, 3, 0, 0}},
        {"move without destination",
         kTransport,
         {101, 4, 0, 0},
         "A destination for this ship must be designated or other orders must be issued",
         {101, 0, 0, 0}},
        {"load and move without cargo",
         kTransport,
         {131, 0, 3, 0},
         "The cargo to be loaded on this ship must be designated or other orders must be issued",
         {131, 0, 3, 0}},
        {"go to system", kCruiserAtJump, {102, 0, 0, 2}, "", {102, 0, 0, 2}},
        {"route here", kTransport, {200, 0, 1, 0}, "", {200, 0, 1, 0}},
        {"route elsewhere",
         kTransport,
         {200, 0, 2, 0},
         "A sceduled route for this ship must be designated or other orders must be issued",
         {200, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        order(c.ship, c.before.order, c.before.target, c.before.dest, c.before.standing);
        s.CurrentShip = c.ship;
        const Outcome o = DoShipFinished(s);
        EXPECT_EQ(o.text, c.refusal);
        EXPECT_EQ(fields(c.ship), c.after);
    }
    // Code 5 with no target fails under the broader unfinished title.
    order(kMonitor, 5);
    s.CurrentShip = kMonitor;
    EXPECT_EQ(DoShipFinished(s).title, "Orders Unfinished or Incorrect");
}

// The carrier index follows cargo writes. Putting kAboard on kTransport makes that ship its
// carrier, and emptying it falls back to kDeepTransport, which still holds kAboard. Emptying that
// leaves no carrier, 0.
TEST_F(ShipOrdersTest, CargoWritesKeepTheCarrierIndexCurrent) {
    EXPECT_EQ(s.index.CarrierOf(kAboard), kDeepTransport);
    ASSERT_TRUE(st().SetShipCargo(kTransport, 2));
    ASSERT_TRUE(st().SetShipCargoRef(kTransport, kAboard));
    EXPECT_EQ(s.index.CarrierOf(kAboard), kTransport);
    ASSERT_TRUE(st().SetShipCargo(kTransport, 0));
    EXPECT_EQ(s.index.CarrierOf(kAboard), kDeepTransport);
    s.CurrentShip = kDeepTransport;
    st().SetShipCargo(kDeepTransport, 0);
    EXPECT_EQ(s.index.CarrierOf(kAboard), 0);
}

// An enemy ship gets an invalid page, and option 1 is refused without any of its fields being
// written.
TEST_F(ShipOrdersTest, AnotherPowersShipGetsNoOrders) {
    order(kFoeShip, 0);
    EXPECT_FALSE(page(kFoeShip).valid);
    EXPECT_FALSE(DoShipOrderOption(s, dialogs, 1).ok());
    EXPECT_EQ(fields(kFoeShip), (Fields{0, 0, 0, 0}));
}

}  // namespace
}  // namespace corvane
