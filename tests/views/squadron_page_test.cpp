/*
 * Tests for the squadron page of power kMe. They cover what BuildSquadronPage shows, how the
 * order, target and load options write the squadron record and each member's order fields, and how
 * renaming, stepping, forming, joining, adding, removing and disbanding change the store and the
 * session. Setup goes through squadron(), which writes a squadron record and its members, and
 * open(), which loads the game and activates the view. A choice that needs a target is made in two
 * steps: the option call first, then DoSquadronTarget with the shared view state. fields() reads a
 * ship's order, target, destination and standing order in the same order that order() takes them.
 */
#include "views/squadron_page.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/loader.h"
#include "orders/orders_fixture.h"
#include "support/read_only.h"

namespace corvane {
namespace {

// Squadrons of power 3 in Sol. Squadron 1 stands at Terra (place 1) with the monitor, the factory
// ship, the transport and the liner; further ships come in per test.
// Entries as text and number, so that a difference reads plainly.
std::vector<std::pair<std::string, int>> Texts(const std::vector<TargetEntry>& entries) {
    std::vector<std::pair<std::string, int>> out;
    for (const TargetEntry& e : entries) out.emplace_back(e.text, e.value);
    return out;
}

class SquadronPageTest : public testing::OrdersGame {
protected:
    // Added ships: Tug type 1 at place 1, Gunboat type 3 at place 7, Frigate type 5 at place 1 and
    // Barge type 1 at place 7.
    static constexpr int kTug = 20, kGunboat = 21, kFrigate = 22, kBarge = 23;

    SquadronPageTest() {
        ship(kTug, kMe, 1, kSol, 1, "Tug");
        ship(kGunboat, kMe, 3, kSol, 7, "Gunboat");
        ship(kFrigate, kMe, 5, kSol, 1, "Frigate");
        ship(kBarge, kMe, 1, kSol, 7, "Barge");
    }

    // squadron() writes name, system, place and a zero order and argument, then adds each listed
    // ship. Calling it again for the same q rewrites the record but does not take out ships added
    // earlier.
    void squadron(int q, int place, const std::string& name, std::initializer_list<int> members, int system = kSol) {
        st().SetSquadronName(kMe, q, name);
        st().SetSquadronSystem(kMe, q, system);
        st().SetSquadronPlace(kMe, q, place);
        st().SetSquadronOrder(kMe, q, 0);
        st().SetSquadronOrderArg(kMe, q, 0);
        for (int sh : members) st().SetShipSquadron(sh, q);
    }
    // The game is loaded first, then q becomes the current squadron and its view is activated.
    // Later tests check that activation sets ReturnView and CurrentSystem.
    void open(int q) {
        load();
        s.CurrentSquadron = q;
        ActivateSquadronView(s);
    }
    SquadronContent page() { return BuildSquadronPage(s, view); }
    // sqOrder and sqArg read the squadron order and its argument from the session's store, for
    // squadron 1 unless told otherwise.
    int sqOrder(int q = 1) const { return s.store.GetSquadronOrder(kMe, q); }
    int sqArg(int q = 1) const { return s.store.GetSquadronOrderArg(kMe, q); }

    // view is passed to page and target calls and holds the details toggle and any pending load
    // choice between calls.
    SquadronViewState view;
};

// Rows come out in the fixed order frigate, monitor, liner, transport, tug, factory ship, whatever
// order the members were added in. In order view each row's data begins with "Orders: ".
TEST_F(SquadronPageTest, MembersAreOrderedByTypeThenNumberAndShowOrdersOrDetails) {
    squadron(1, 1, "Home", {kTransport, kMonitor, kFactory, kLiner, kTug, kFrigate});
    open(1);
    st().SetShipExperience(kFrigate, 150);
    st().SetShipDamage(kFrigate, 3);
    st().SetShipExperience(kMonitor, 50);
    st().SetShipExperience(kFactory, 200);
    const SquadronContent c = page();
    ASSERT_TRUE(c.valid);
    std::vector<int> ships;
    for (const auto& r : c.rows) ships.push_back(r.ship);
    EXPECT_EQ(ships, (std::vector<int>{kFrigate, kMonitor, kLiner, kTransport, kTug, kFactory}));
    EXPECT_EQ(c.caption, "Squadron 'Home' (1)");
    EXPECT_EQ(c.totalShips, "(6 total ships)");
    EXPECT_EQ(c.orders, "Return fire if fired upon");
    EXPECT_EQ(c.rows[1].description, "Monitor 'Guard'");
    EXPECT_EQ(c.rows[1].data.rfind("Orders: ", 0), 0u) << c.rows[1].data;
    EXPECT_EQ(c.viewTypeCaption, "Show Ship Details");
    EXPECT_TRUE(c.loadFrame);
    EXPECT_EQ(s.ReturnView, View::Squadron);
    EXPECT_EQ(s.CurrentSystem, kSol);

    // With details on, a row shows the experience word, damage and cargo. Frigate 150 reads
    // Veteran, factory ship 200 reads Ace and the monitor at 50 shows nothing.
    view.details = true;
    const SquadronContent d = page();
    EXPECT_EQ(d.viewTypeCaption, "Show Ship Orders");
    EXPECT_EQ(d.rows[0].data, "Veteran (3 damage points) ");  // frigate
    EXPECT_EQ(d.rows[1].data, "");                            // a regular monitor
    EXPECT_EQ(d.rows[3].data, "Recruit Cargo: Empty ");       // the transport
    EXPECT_EQ(d.rows[5].data, "Ace ");                        // the factory ship
}

// 2500 same-type members, ships 100 to 2599, must all appear, with the highest number last.
TEST_F(SquadronPageTest, MemberTableHoldsEveryShipOfALargeSquadron) {
    squadron(1, 1, "Armada", {});
    for (int sh = 100; sh < 2600; ++sh) {
        ship(sh, kMe, 4, kSol, 1);
        st().SetShipSquadron(sh, 1);
    }
    open(1);
    const SquadronContent c = page();
    EXPECT_EQ(c.rows.size(), 2500u);
    EXPECT_EQ(c.totalShips, "(2500 total ships)");
    EXPECT_EQ(c.rows.back().ship, 2599);
}

// Place 1 is the world Terra, place 2 lies off any jump or world, places 7 and 8 are jump points
// and place 9 leads nowhere. Fire options below index 3 are always open, higher ones only at a
// world; option 103 (jump) only at places 7 and 8; the load frame only at place 1.
TEST_F(SquadronPageTest, OptionsAreGreyWhereTheSquadronMayNotGiveThem) {
    struct Case {
        int place;
        bool bombard, jump, loading;
    };
    jump(kSol, 3, -1);  // place 9 leads nowhere
    for (const Case& k : {Case{1, true, false, true}, Case{2, false, false, false}, Case{7, false, true, false},
                          Case{8, false, true, false}, Case{9, false, false, false}}) {
        squadron(1, k.place, "S", {kMonitor});
        open(1);
        const SquadronContent c = page();
        for (const auto& o : c.fireOptions)
            EXPECT_EQ(o.available, o.index < 3 || k.bombard) << "place " << k.place << " option " << o.index;
        for (const auto& o : c.moveOptions)
            EXPECT_EQ(o.available, o.index != 103 || k.jump) << "place " << k.place << " option " << o.index;
        EXPECT_EQ(c.loadFrame, k.loading) << "place " << k.place;
    }
}

// Hold fire (option 1) sets code 1 with no target for the monitor and the factory ship and clears
// its standing -1. The transport's 131 keeps only its load part 30 with its target and
// destination.
TEST_F(SquadronPageTest, HoldFireGivesAFactoryShipCodeOneAndATransportItsLoadPartOnly) {
    squadron(1, 1, "S", {kMonitor, kFactory, kTransport});
    order(kTransport, 131, kInfantry, 3);
    order(kFactory, 10, 0, 0, -1);
    open(1);
    EXPECT_TRUE(DoSquadronOrderOption(s, dialogs, 1).ok());
    EXPECT_EQ(sqOrder(), 1);
    EXPECT_EQ(fields(kMonitor), (Fields{1, 0, 0, 0}));
    EXPECT_EQ(fields(kFactory), (Fields{1, 0, 0, 0}));
    EXPECT_EQ(fields(kTransport), (Fields{30, kInfantry, 3, 0}));  // still loading its corps
    EXPECT_EQ(page().orders, "Hold fire");
    EXPECT_TRUE(dialogs.empty());
}

// Option 10 sets standing order -1 on every member. The transport keeps its load 50 with target 1,
// the monitor's fire order drops to 0, and option 0 then clears the standing order.
TEST_F(SquadronPageTest, ReturnFireAndPatrolKeepTheLoadPartAndSetTheStandingOrder) {
    squadron(1, 1, "S", {kMonitor, kTransport});
    order(kTransport, 50, 1);
    order(kMonitor, 2, kFoeShip);
    open(1);
    ASSERT_TRUE(DoSquadronOrderOption(s, dialogs, 10).ok());
    EXPECT_EQ(fields(kTransport), (Fields{50, 1, 0, -1}));
    EXPECT_EQ(fields(kMonitor), (Fields{0, 0, 0, -1}));
    EXPECT_EQ(page().orders, "Patrolling on Station");
    ASSERT_TRUE(DoSquadronOrderOption(s, dialogs, 0).ok());
    EXPECT_EQ(fields(kMonitor), (Fields{0, 0, 0, 0}));
    EXPECT_EQ(sqOrder(), 0);
}

// Option 2 deals the two enemy ships out in turn: monitor 2 gets the first, frigate 22 the second
// and ship 30 the first again. The transport keeps its load 20, and the factory ship and tug stay
// untouched.
TEST_F(SquadronPageTest, FireAtShipsSharesTheEnemyShipsRoundTheFightingMembers) {
    squadron(1, 1, "S", {kMonitor, kFactory, kTransport, kFrigate, kTug});
    ship(30, kMe, 4, kSol, 1, "Third");
    st().SetShipSquadron(30, 1);
    order(kTransport, 20);
    open(1);
    ASSERT_TRUE(DoSquadronOrderOption(s, dialogs, 2).ok());
    EXPECT_EQ(sqOrder(), 2);
    // Fighting members in ship number order: monitor (2), frigate (22), third (30); the ally is no target.
    EXPECT_EQ(fields(kMonitor), (Fields{2, kFoeShip, 0, 0}));
    EXPECT_EQ(fields(kFrigate), (Fields{2, kFoeShip2, 0, 0}));
    EXPECT_EQ(fields(30), (Fields{2, kFoeShip, 0, 0}));
    EXPECT_EQ(fields(kTransport), (Fields{20, 0, 0, 0}));
    EXPECT_EQ(fields(kFactory), (Fields{0, 0, 0, 0}));
    EXPECT_EQ(fields(kTug), (Fields{0, 0, 0, 0}));
}

// With nothing to target the option is refused, the squadron order falls back to 0 and the monitor
// keeps its earlier order. kFoeCorps is handed to kMe, so Terra has no enemy army.
TEST_F(SquadronPageTest, FireWithoutEnemyTargetsFallsBackToReturnFireAndLeavesTheMembers) {
    struct Case {
        int option, place;
        const char* text;
    };
    for (const Case& k :
         {Case{2, 7,
               "There are no enemy ships at this location for the squadron to target.  Please select another "
               "order."},
          Case{3, 1,
               "There are no enemy armies at this world for the squadron to target.  Please select another "
               "order."}}) {
        // The squadron order is set to 1 first so the fallback to 0 is seen.
        squadron(1, k.place, "S", {kCruiserAtJump, kMonitor});
        st().SetSquadronOrder(kMe, 1, 1);
        army(kFoeCorps, kMe, 0, kTerra, "Enemy");  // now one of ours
        order(kMonitor, 1);
        open(1);
        dialogs.clear();
        const Outcome o = DoSquadronOrderOption(s, dialogs, k.option);
        EXPECT_EQ(o.kind, Outcome::Kind::Refused);
        EXPECT_EQ(o.title, kNoTargetsTitle);
        EXPECT_EQ(o.text, k.text);
        EXPECT_EQ(sqOrder(), 0);
        EXPECT_EQ(fields(kMonitor), (Fields{1, 0, 0, 0}));
    }
    // Armies: the bombardment warning came first.
    EXPECT_EQ(dialogs.titles(), (std::vector<std::string>{"WARNING"}));
}

// After the warning, the monitor and frigate take the enemy corps in turn, kFoeCorps then army 7.
// The transport gets no fire order.
TEST_F(SquadronPageTest, FireAtArmiesTargetsEnemyCorpsOnTheWorldAfterTheWarning) {
    squadron(1, 1, "S", {kMonitor, kFrigate, kTransport});
    army(7, kFoe, 0, kTerra, "Second");
    open(1);
    ASSERT_TRUE(DoSquadronOrderOption(s, dialogs, 3).ok());
    EXPECT_TRUE(dialogs.saw("WARNING", "Bombarding a world may result in a loss of Victory Points"));
    EXPECT_EQ(fields(kMonitor), (Fields{3, kFoeCorps, 0, 0}));
    EXPECT_EQ(fields(kFrigate), (Fields{3, 7, 0, 0}));
    EXPECT_EQ(fields(kTransport), (Fields{0, 0, 0, 0}));
}

// Options 3 and 5 away from a world and option 103 at a world or at the dead-end place 9 are
// refused. No dialog is shown, and the squadron and its member keep order 1.
TEST_F(SquadronPageTest, RefusedOrdersWriteNothing) {
    struct Case {
        int place, option;
        const char* text;
    };
    jump(kSol, 3, -1);
    for (const Case& k : {Case{7, 3, "A squadron may not bombard a world unless it is at a World"},
                          Case{2, 5, "A squadron may not bombard a world unless it is at a World"},
                          Case{1, 103, "A squadron may not be ordered to jump unless it is at a valid jump point"},
                          Case{9, 103, "A squadron may not be ordered to jump unless it is at a valid jump point"}}) {
        squadron(1, k.place, "S", {kMonitor});
        st().SetSquadronOrder(kMe, 1, 1);
        order(kMonitor, 1);
        open(1);
        dialogs.clear();
        const Outcome o = DoSquadronOrderOption(s, dialogs, k.option);
        EXPECT_EQ(o.title, kIllegalOrderTitle);
        EXPECT_EQ(o.text, k.text);
        EXPECT_TRUE(dialogs.empty()) << dialogs.last();
        EXPECT_EQ(sqOrder(), 1);
        EXPECT_EQ(fields(kMonitor), (Fields{1, 0, 0, 0}));
    }
}

// Option 5 first shows the powers as a civilians list. A power not offered, 77, is refused; kFoe
// writes the argument and gives the monitor code 5, while the transport keeps its load 60 and the
// factory ship gets nothing.
TEST_F(SquadronPageTest, FireAtCiviliansWaitsForThePowerThenTargetsIt) {
    squadron(1, 1, "S", {kMonitor, kTransport, kFactory});
    order(kTransport, 60);
    open(1);
    ASSERT_TRUE(DoSquadronOrderOption(s, dialogs, 5).ok());
    SquadronContent c = page();
    EXPECT_EQ(c.orders, "Bombard --(select target)-- civilians");
    EXPECT_EQ(c.list, TargetKind::Civilians);
    EXPECT_EQ(c.targets, (std::vector<TargetEntry>{{"Aurelian League", kMe}, {"Hegemony", kFoe}}));
    EXPECT_EQ(DoSquadronTarget(s, 77, view).kind, Outcome::Kind::Refused);  // not offered
    ASSERT_TRUE(DoSquadronTarget(s, kFoe, view).ok());
    EXPECT_EQ(sqArg(), kFoe);
    EXPECT_EQ(fields(kMonitor), (Fields{5, kFoe, 0, 0}));
    EXPECT_EQ(fields(kTransport), (Fields{60, 0, 0, 0}));
    EXPECT_EQ(fields(kFactory), (Fields{0, 0, 0, 0}));
    c = page();
    EXPECT_EQ(c.orders, "Bombard Hegemony civilians");
    EXPECT_EQ(c.list, TargetKind::None);
}

// After option 102 and destination 7, type 3 and type 1 ships get plain move 101, the frigate gets
// 102 and the transport gets 102 plus its load 40, which is 142, keeping target kFoe.
TEST_F(SquadronPageTest, MoveAndJumpGivesInterplanetaryShipsAPlainMoveToTheSamePlace) {
    squadron(1, 1, "S", {kMonitor, kTug, kTransport, kFrigate});
    order(kTransport, 40, kFoe);
    open(1);
    ASSERT_TRUE(DoSquadronOrderOption(s, dialogs, 102).ok());
    SquadronContent c = page();
    EXPECT_EQ(c.orders, "Move and jump to --(select destination)--");
    EXPECT_EQ(c.list, TargetKind::Jumps);
    ASSERT_TRUE(DoSquadronTarget(s, 7, view).ok());
    EXPECT_EQ(sqArg(), 7);
    EXPECT_EQ(fields(kMonitor), (Fields{101, 0, 7, 0}));  // type 3
    EXPECT_EQ(fields(kTug), (Fields{101, 0, 7, 0}));      // type 1
    EXPECT_EQ(fields(kTransport), (Fields{142, kFoe, 7, 0}));
    EXPECT_EQ(fields(kFrigate), (Fields{102, 0, 7, 0}));
    EXPECT_EQ(page().orders, "Move and jump to 'Vega' system");
    // Choosing place 8 instead gives the unexplored-system text.
    ASSERT_TRUE(DoSquadronOrderOption(s, dialogs, 102).ok());
    ASSERT_TRUE(DoSquadronTarget(s, 8, view).ok());
    EXPECT_EQ(page().orders, "Move and jump to unexplored system");
}

// Each loop sets move 101 and then a destination. Every member gets the place, and the transport
// adds its load 20 to make 121.
TEST_F(SquadronPageTest, MoveSendsEveryMemberToThePlace) {
    struct Case {
        int place;
        const char* text;
    };
    squadron(1, 1, "S", {kMonitor, kTransport});
    order(kTransport, 20);
    open(1);
    for (const Case& k :
         {Case{1, "Move to Terra"}, Case{2, "Move to deep in system"}, Case{7, "Move to jump point to Vega system"},
          Case{8, "Move to unexplored jump point"}, Case{9, "Move to deep in system"}}) {
        ASSERT_TRUE(DoSquadronOrderOption(s, dialogs, 101).ok());
        EXPECT_EQ(page().orders, "Move to --(select destination)--");
        ASSERT_TRUE(DoSquadronTarget(s, k.place, view).ok());
        EXPECT_EQ(page().orders, k.text);
        EXPECT_EQ(fields(kMonitor), (Fields{101, 0, k.place, 0}));
        EXPECT_EQ(fields(kTransport), (Fields{121, 0, k.place, 0}));
    }
}

// At place 7 the jump writes the system beyond, kVega, as the squadron argument. The cruiser gets
// 103 with the squadron's place 7 and loses its standing -1; the gunboat and the barge, which
// keeps load 20, are left alone.
TEST_F(SquadronPageTest, JumpStoresTheSystemBeyondAndTheSquadronsPlaceInEachJumpingMember) {
    squadron(1, 7, "S", {kCruiserAtJump, kGunboat, kBarge});
    order(kCruiserAtJump, 0, 0, 0, -1);
    order(kBarge, 20);
    open(1);
    ASSERT_TRUE(DoSquadronOrderOption(s, dialogs, 103).ok());
    EXPECT_EQ(sqOrder(), 103);
    EXPECT_EQ(sqArg(), kVega);
    EXPECT_EQ(fields(kCruiserAtJump), (Fields{103, 0, 7, 0}));
    EXPECT_EQ(fields(kGunboat), (Fields{0, 0, 0, 0}));
    EXPECT_EQ(fields(kBarge), (Fields{20, 0, 0, 0}));
    EXPECT_EQ(page().orders, "Jump to 'Vega' system");
}

// The go-to option resets the squadron order to 0 and leaves members alone. A stored go-to order
// reads as the jump count from Sol: Vega 1, Rigel by way of Vega 2.
TEST_F(SquadronPageTest, GoToOptionClearsTheOrderAndTheTextCountsTheJumps) {
    squadron(1, 1, "S", {kMonitor});
    st().SetSquadronOrder(kMe, 1, 1);
    system(3, "Rigel");
    jump(kVega, 1, 3);
    visited(kVega, 1);
    visited(3, 1);
    open(1);
    order(kMonitor, 1);
    ASSERT_TRUE(DoSquadronOrderOption(s, dialogs, kSquadronGoToOrder).ok());
    EXPECT_EQ(sqOrder(), 0);
    EXPECT_EQ(fields(kMonitor), (Fields{1, 0, 0, 0}));  // the go-to window writes the members
    struct Case {
        int dest;
        const char* text;
    };
    for (const Case& k : {Case{kVega, "Go to 'Vega' system (1 jump)"}, Case{3, "Go to 'Rigel' system (2 jumps)"}}) {
        st().SetSquadronOrder(kMe, 1, kSquadronGoToOrder);
        st().SetSquadronOrderArg(kMe, 1, k.dest);
        EXPECT_EQ(page().orders, k.text);
        EXPECT_TRUE(page().moveOptions.back().selected);
    }
}

// Option 4 asks to confirm. With Cancel the call still returns ok but writes nothing.
TEST_F(SquadronPageTest, LoadArmyCorpsGivesOneOwnCorpsToEachTransportUntilTheCorpsRunOut) {
    squadron(1, 1, "S", {kTransport, kLiner, kTug, kMonitor});
    order(kTransport, 101, 0, 3);
    order(kLiner, 0);
    order(kTug, 20);
    order(kMonitor, 1);
    st().SetArmyOrder(kInfantry, 3);
    st().SetArmyOrderTarget(kInfantry, 9);
    open(1);
    dialogs.answerNext(false);
    ASSERT_TRUE(DoSquadronLoadOption(s, dialogs, 4, view).ok());
    EXPECT_EQ(dialogs.last().title, "Execute Load Order?");
    EXPECT_NE(dialogs.last().text.find("\n\nSelect 'OK' to proceed"), std::string::npos);
    EXPECT_EQ(fields(kTransport), (Fields{101, 0, 3, 0}));  // Cancel: nothing written

    // After OK, transport 101 gains load 30 to make 131 with kInfantry and keeps destination 3;
    // the liner from 0 gets 30 with kMarines. The tug keeps 20 and the monitor 1, and both loaded
    // armies get order 6 with target 0.
    ASSERT_TRUE(DoSquadronLoadOption(s, dialogs, 4, view).ok());
    // Transports in ship number order (1, 8, 20); own infantry or marines in army number order.
    EXPECT_EQ(fields(kTransport), (Fields{131, kInfantry, 3, 0}));
    EXPECT_EQ(fields(kLiner), (Fields{30, kMarines, 0, 0}));
    EXPECT_EQ(fields(kTug), (Fields{20, 0, 0, 0}));
    EXPECT_EQ(fields(kMonitor), (Fields{1, 0, 0, 0}));
    for (int a : {kInfantry, kMarines}) {
        EXPECT_EQ(s.store.GetArmyOrder(a), 6) << a;
        EXPECT_EQ(s.store.GetArmyOrderTarget(a), 0) << a;
    }
    for (int a : {kMilitia, kFoeCorps, kCavalry}) EXPECT_EQ(s.store.GetArmyOrder(a), 0) << a;
    EXPECT_EQ(sqOrder(), 0);  // the squadron's own order stays
    EXPECT_EQ(view.pendingLoad, 0);
}

// Civilians wait in view.pendingLoad with nothing written until a power is chosen. Then the
// transport's 102 gains 50 to make 152, and the liner's load 30 is replaced, giving 0 plus 90.
TEST_F(SquadronPageTest, LoadCiviliansWaitsForThePowerAndFillsLinersWithFive) {
    squadron(1, 1, "S", {kTransport, kLiner, kMonitor});
    order(kTransport, 102, 0, 7);
    order(kLiner, 30, kInfantry);
    order(kMonitor, 1);
    open(1);
    ASSERT_TRUE(DoSquadronLoadOption(s, dialogs, kLoadCivilians, view).ok());
    EXPECT_EQ(view.pendingLoad, kLoadCivilians);
    EXPECT_EQ(fields(kTransport), (Fields{102, 0, 7, 0}));
    const SquadronContent c = page();
    EXPECT_EQ(c.list, TargetKind::Civilians);
    EXPECT_TRUE(c.loadOptions[3].selected);
    ASSERT_TRUE(DoSquadronTarget(s, kFoe, view).ok());
    EXPECT_EQ(view.pendingLoad, 0);
    EXPECT_EQ(fields(kTransport), (Fields{152, kFoe, 7, 0}));  // base 102 + 50
    EXPECT_EQ(fields(kLiner), (Fields{90, kFoe, 0, 0}));       // base 0 + 90
    EXPECT_EQ(fields(kMonitor), (Fields{1, 0, 0, 0}));
    EXPECT_EQ(sqOrder(), 0);
}

// Load option 1 adds 10, 2 adds 60 and 0 adds none, on top of a kept move 101 or 102; for example
// 121 becomes 111 and 152 becomes 102. The target is always cleared.
TEST_F(SquadronPageTest, SimpleLoadOptionsKeepAPendingMoveAndReplaceAnyOtherOrder) {
    struct Case {
        int k, before, after;
    };
    squadron(1, 1, "S", {kTransport, kMonitor});
    open(1);
    for (const Case& c : {Case{1, 0, 10}, Case{2, 30, 60}, Case{1, 121, 111}, Case{0, 152, 102}, Case{2, 101, 161},
                          // A jump or a route takes no load: the load replaces it.
                          Case{1, 103, 10}, Case{2, 200, 60}}) {
        order(kTransport, c.before, 5);
        order(kMonitor, 1);
        ASSERT_TRUE(DoSquadronLoadOption(s, dialogs, c.k, view).ok());
        EXPECT_EQ(s.store.GetShipOrder(kTransport), c.after) << c.k << " after " << c.before;
        EXPECT_EQ(s.store.GetShipOrderTarget(kTransport), 0);
        EXPECT_EQ(fields(kMonitor), (Fields{1, 0, 0, 0}));
    }
}

// Option 0 removes a load part (131 to 101, destination kept) or an assault 11 (to all zero).
// Codes 7, 8, 9 and 200 stay whole with their fields.
TEST_F(SquadronPageTest, NoChangesTakesAwayALoadOrAnAssaultAndLeavesEveryOtherOrderWhole) {
    squadron(1, 1, "S", {kTransport});
    open(1);
    const struct {
        Fields before, after;
    } cases[] = {
        {{7, 0, 0, 0}, {7, 0, 0, 0}},              // refit
        {{8, 0, 0, 0}, {8, 0, 0, 0}},              // demobilize
        {{9, kFoe, 0, 0}, {9, kFoe, 0, 0}},        // transfer, to whom included
        {{200, 0, 4, 0}, {200, 0, 4, 0}},          // the scheduled route
        {{131, kInfantry, 3, 0}, {101, 0, 3, 0}},  // the load goes, the move stays
        {{11, kFoeCorps, 0, 0}, {0, 0, 0, 0}},     // the assault goes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        order(kTransport, c.before.order, c.before.target, c.before.dest, c.before.standing);
        ASSERT_TRUE(DoSquadronLoadOption(s, dialogs, 0, view).ok());
        EXPECT_EQ(fields(kTransport), c.after);
    }
}

// A marine assault is no load: orders that keep the load keep it whole, a move drops it.
TEST_F(SquadronPageTest, AMarineAssaultStaysUnderOrdersThatKeepTheLoadAndGivesWayToAMove) {
    // Options 0, 10, 1 and 4 keep assault 11 and its target; only option 10 adds standing -1.
    squadron(1, 1, "S", {kTransport, kMonitor});
    open(1);
    for (int option : {0, 10, 1, 4}) {
        SCOPED_TRACE(option);
        order(kTransport, 11, kFoeCorps);
        ASSERT_TRUE(DoSquadronOrderOption(s, dialogs, option).ok());
        EXPECT_EQ(fields(kTransport), (Fields{11, kFoeCorps, 0, option == 10 ? -1 : 0}));
    }
    // A move to place 7 replaces the assault: order 101, target cleared.
    order(kTransport, 11, kFoeCorps);
    ASSERT_TRUE(DoSquadronOrderOption(s, dialogs, 101).ok());
    ASSERT_TRUE(DoSquadronTarget(s, 7, view).ok());
    EXPECT_EQ(fields(kTransport), (Fields{101, 0, 7, 0}));
}

// The type 2 ship's load is dropped on a jump: 131 becomes 103 with target 0 and destination 7.
TEST_F(SquadronPageTest, AJumpDropsAMembersLoadWhicheverCameFirst) {
    ship(30, kMe, 2, kSol, 7, "Hauler");
    squadron(1, 7, "S", {30});
    order(30, 131, kInfantry, 1);
    open(1);
    ASSERT_TRUE(DoSquadronOrderOption(s, dialogs, 103).ok());
    EXPECT_EQ(fields(30), (Fields{103, 0, 7, 0}));  // no code 133
}

// At jump point 7 a load is refused and the barge keeps order 20.
TEST_F(SquadronPageTest, LoadingAwayFromAWorldIsRefused) {
    squadron(1, 7, "S", {kBarge});
    order(kBarge, 20);
    open(1);
    EXPECT_EQ(DoSquadronLoadOption(s, dialogs, 1, view).kind, Outcome::Kind::Refused);
    EXPECT_EQ(s.store.GetShipOrder(kBarge), 20);
}

// The prompt offers the current name and a limit of 10. Cancel (nullopt) succeeds without writing
// or recording, and the 11-character "Eleven char" is asked again.
TEST_F(SquadronPageTest, RenameCancelKeepsTheNameAndATypedNameIsRecorded) {
    squadron(1, 1, "Home", {kMonitor});
    open(1);
    EXPECT_EQ(SquadronNamePrompt(s),
              (NamePrompt{"Squadron Name", "Please enter a name for this squadron (no more than 10 characters)", "Home",
                          10}));
    const Naming cancel = RenameSquadron(s, std::nullopt);
    EXPECT_TRUE(cancel.outcome.ok());
    EXPECT_EQ(s.store.GetSquadronName(kMe, 1), "Home");
    EXPECT_EQ(renamesRecorded(), 0);

    const Naming tooLong = RenameSquadron(s, std::string("Eleven char"));
    EXPECT_TRUE(tooLong.askAgain);
    EXPECT_EQ(tooLong.outcome.title, "Name Too Long");
    EXPECT_EQ(s.store.GetSquadronName(kMe, 1), "Home");

    ASSERT_TRUE(RenameSquadron(s, std::string("Vanguard")).outcome.ok());
    EXPECT_EQ(s.store.GetSquadronName(kMe, 1), "Vanguard");
    EXPECT_EQ(renameSlot(1), (RenameSlot{kRenameSquadron, 1, "Vanguard"}));
    EXPECT_EQ(page().caption, "Squadron 'Vanguard' (1)");

    // A blank name is told to the host like any other, or the two would name it differently.
    ASSERT_TRUE(RenameSquadron(s, std::string(10, ' ')).outcome.ok());
    EXPECT_EQ(s.store.GetSquadronName(kMe, 1), "unnamed");
    EXPECT_EQ(renameSlot(2), (RenameSlot{kRenameSquadron, 1, "unnamed"}));
}

// Stepping wraps among squadrons 2, 5 and 9. After 5 and 9 have their system set to 0, squadron 2
// steps onto itself.
TEST_F(SquadronPageTest, NextAndPreviousStepRoundTheSquadronsInUse) {
    squadron(2, 1, "B", {kMonitor});
    squadron(5, 1, "E", {kFrigate});
    squadron(9, 1, "I", {kTransport});
    load();
    struct Case {
        int from;
        bool forward;
        int to;
    };
    for (const Case& k : {Case{2, true, 5}, Case{5, true, 9}, Case{9, true, 2}, Case{2, false, 9}, Case{9, false, 5}}) {
        s.CurrentSquadron = k.from;
        EXPECT_EQ(StepSquadron(s, k.forward), k.to) << k.from << (k.forward ? " forward" : " back");
    }
    squadron(5, 1, "E", {});
    st().SetSquadronSystem(kMe, 9, 0);
    st().SetSquadronSystem(kMe, 5, 0);
    s.CurrentSquadron = 2;
    EXPECT_EQ(StepSquadron(s, true), 2);  // alone: finds itself
}

// Removing a member leaves the squadron in place; removing the last one releases it. The record is
// zeroed, the removed ship becomes current and its orders stay.
TEST_F(SquadronPageTest, RemovingTheLastShipReleasesTheSquadronAndTheNextFormationReusesIt) {
    squadron(1, 1, "One", {kFrigate});
    squadron(2, 1, "Two", {kMonitor, kTransport});
    open(2);
    order(kMonitor, 1);
    SquadronLeft left = DoRemoveSquadronShip(s, kTransport);
    EXPECT_TRUE(left.outcome.ok());
    EXPECT_FALSE(left.released);
    EXPECT_EQ(s.store.GetShipSquadron(kTransport), 0);
    EXPECT_EQ(s.CurrentSquadron, 2);

    left = DoRemoveSquadronShip(s, kMonitor);
    EXPECT_TRUE(left.outcome.ok());
    EXPECT_TRUE(left.released);
    EXPECT_EQ(s.CurrentSquadron, 0);
    EXPECT_EQ(s.CurrentShip, kMonitor);
    EXPECT_EQ(s.store.GetSquadronName(kMe, 2), "unnamed");
    for (F f : {F::SquadronSystem, F::SquadronPlace, F::SquadronOrder, F::SquadronOrderArg})
        EXPECT_EQ(s.store.getNum(f, kMe, 2), 0);
    EXPECT_EQ(s.store.GetShipOrder(kMonitor), 1);  // its orders stay
    EXPECT_EQ(ReturnRefusal(s, View::Squadron)->title, "Not Allowed");

    // Forming from the cruiser reuses freed slot 2, since slot 1 is taken, and takes system Sol
    // and place 7 from the ship.
    s.CurrentShip = kCruiserAtJump;
    ASSERT_TRUE(DoFormSquadron(s).ok());
    EXPECT_EQ(s.CurrentSquadron, 2);
    EXPECT_EQ(s.store.GetShipSquadron(kCruiserAtJump), 2);
    EXPECT_EQ(s.store.GetSquadronSystem(kMe, 2), kSol);
    EXPECT_EQ(s.store.GetSquadronPlace(kMe, 2), 7);
    EXPECT_EQ(s.store.GetSquadronName(kMe, 2), "unnamed");
}

// Disbanding frees both members, keeps their orders, zeroes the record and leaves the page
// invalid.
TEST_F(SquadronPageTest, DisbandReleasesEveryMemberAndClearsTheCurrentSquadron) {
    squadron(3, 1, "Three", {kMonitor, kTransport});
    st().SetSquadronOrder(kMe, 3, 1);
    open(3);
    order(kMonitor, 1);
    const SquadronLeft left = DoDisbandSquadron(s);
    EXPECT_TRUE(left.outcome.ok());
    EXPECT_TRUE(left.released);
    EXPECT_EQ(s.CurrentSquadron, 0);
    EXPECT_EQ(s.store.GetShipSquadron(kMonitor), 0);
    EXPECT_EQ(s.store.GetShipSquadron(kTransport), 0);
    EXPECT_EQ(s.store.GetShipOrder(kMonitor), 1);
    EXPECT_EQ(s.store.GetSquadronSystem(kMe, 3), 0);
    EXPECT_EQ(s.store.GetSquadronOrder(kMe, 3), 0);
    EXPECT_FALSE(BuildSquadronPage(s, view).valid);
}

// Ten squadrons fill every slot, so forming another is refused and the ship stays detached.
TEST_F(SquadronPageTest, AnEleventhSquadronIsRefused) {
    for (int q = 1; q <= 10; ++q) squadron(q, 1, "Q" + std::to_string(q), {});
    load();
    s.CurrentShip = kMonitor;
    const Outcome o = DoFormSquadron(s);
    EXPECT_EQ(o.title, kNoSlotsTitle);
    EXPECT_EQ(o.text, kNoSlotsText);
    EXPECT_EQ(s.store.GetShipSquadron(kMonitor), 0);
    EXPECT_EQ(s.CurrentSquadron, 0);
}

// With no squadron at the monitor's place the list holds only kNoSquadronHere, and choosing it
// just returns a "Form New Squadron" outcome.
TEST_F(SquadronPageTest, SelectListsTheSquadronsAtTheShipsPlace) {
    load();
    s.CurrentShip = kMonitor;
    SquadronSelectContent c = BuildSquadronSelectPage(s);
    EXPECT_EQ(c.header, "The Monitor 'Guard' may join one of the following squadrons:");
    EXPECT_EQ(c.squadrons, (std::vector<TargetEntry>{{"No squadron at this location", kNoSquadronHere}}));
    const Outcome none = DoJoinSquadron(s, kNoSquadronHere);
    EXPECT_EQ(none.title, "Form New Squadron");
    EXPECT_EQ(s.store.GetShipSquadron(kMonitor), 0);

    // Only squadrons at place 1 are listed, with their ship counts. Joining squadron 3 at place 7
    // is refused.
    squadron(4, 1, "Blue", {kFrigate, kTransport});
    squadron(2, 1, "Azure", {kFactory});
    squadron(3, 7, "Far", {kCruiserAtJump});
    load();
    c = BuildSquadronSelectPage(s);
    EXPECT_EQ(c.squadrons,
              (std::vector<TargetEntry>{{"Squadron 'Azure' (2) - 1 ships", 2}, {"Squadron 'Blue' (4) - 2 ships", 4}}));
    EXPECT_EQ(DoJoinSquadron(s, 3).kind, Outcome::Kind::Refused);  // not at this place
    ASSERT_TRUE(DoJoinSquadron(s, 4).ok());
    EXPECT_EQ(s.CurrentSquadron, 4);
    EXPECT_EQ(s.store.GetShipSquadron(kMonitor), 4);
}

// The list holds the other own ships at this place that are not members: detached ones first, then
// those in other squadrons, with cargo and damage. kOddType has no type name.
TEST_F(SquadronPageTest, AddShipsListsTheOtherOwnShipsHereAndAddingCanEmptyAnotherSquadron) {
    squadron(1, 1, "Home", {kMonitor});
    squadron(2, 1, "Other", {kFrigate});
    st().SetShipDamage(kLiner, 1);
    st().SetShipDamage(kFactory, 4);
    open(1);
    const AddShipsContent c = BuildAddShipsPage(s);
    EXPECT_EQ(c.caption, "Add Ships to Squadron 'Home' (1)");
    EXPECT_EQ(Texts(c.ships), (std::vector<std::pair<std::string, int>>{
                                  {"Detached  'Odd'  ", kOddType},  // a type without a name
                                  {"Detached Factory Ship 'Works'  4 damage points  ", kFactory},
                                  {"Detached Interplanetary Transport 'Tug'  Cargo: Empty   ", kTug},
                                  {"Detached Interstellar Transport 'Carrier'  Cargo: Empty   ", kTransport},
                                  {"Detached Star Liner 'Liner'  Cargo: Empty   1 damage point  ", kLiner},
                                  {"Squadron 'Other' (2) Dreadnaught 'Frigate'  ", kFrigate},
                              }));
    EXPECT_TRUE(page().addShips);
    // Taking the frigate empties squadron 2, which is released.
    ASSERT_TRUE(DoAddSquadronShip(s, kFrigate).ok());
    EXPECT_EQ(s.store.GetShipSquadron(kFrigate), 1);
    EXPECT_EQ(s.store.GetSquadronSystem(kMe, 2), 0);  // left empty: released
    EXPECT_EQ(s.store.GetSquadronName(kMe, 2), "unnamed");
    EXPECT_EQ(s.CurrentSquadron, 1);
    EXPECT_EQ(DoAddSquadronShip(s, kCruiserAtJump).kind, Outcome::Kind::Refused);  // elsewhere
    // Once every own ship here is a member the list is empty and the add button is gone.
    for (int sh : {kOddType, kFactory, kTug, kTransport, kLiner}) ASSERT_TRUE(DoAddSquadronShip(s, sh).ok());
    EXPECT_TRUE(BuildAddShipsPage(s).ships.empty());
    EXPECT_FALSE(page().addShips);  // every own ship here is a member now
}

// The folder is read-only only inside this block. The write fails as NotSaved, and neither the
// squadron nor the member order changes.
TEST_F(SquadronPageTest, AFailedWriteIsReportedAsNotSaved) {
    squadron(1, 1, "S", {kMonitor});
    open(1);
    order(kMonitor, 0);
    Outcome o;
    {
        testing::ReadOnlyFolder frozen(dir.path());
        o = DoSquadronOrderOption(s, dialogs, 1);
    }
    EXPECT_EQ(o.kind, Outcome::Kind::NotSaved);
    EXPECT_EQ(sqOrder(), 0);
    EXPECT_EQ(s.store.GetShipOrder(kMonitor), 0);
}

// While the busy hold is alive, the order, disband and form calls return Busy and change nothing.
TEST_F(SquadronPageTest, NothingIsWrittenWhileTheFilesMayNotBeWritten) {
    squadron(1, 1, "S", {kMonitor});
    open(1);
    {
        const auto hold = s.busy.hold();
        EXPECT_EQ(DoSquadronOrderOption(s, dialogs, 1).kind, Outcome::Kind::Busy);
        EXPECT_EQ(DoDisbandSquadron(s).outcome.kind, Outcome::Kind::Busy);
        s.CurrentShip = kFrigate;
        EXPECT_EQ(DoFormSquadron(s).kind, Outcome::Kind::Busy);
    }
    EXPECT_EQ(sqOrder(), 0);
    EXPECT_EQ(s.store.GetShipSquadron(kMonitor), 1);
}

}  // namespace
}  // namespace corvane
