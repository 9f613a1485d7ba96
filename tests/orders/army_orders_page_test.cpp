/*
 * Checks group and single-army orders on the shared orders game. A group order sets every own
 * ordinary corps on the current army's world, while a single army goes through option, target and
 * Finished steps with scripted dialog answers. SetUp adds three own corps and a second world,
 * reloads, then gives each listed army order 1 with target 9, so an untouched army keeps exactly
 * that pair. Order pairs the stored order and target of one army so they can be compared and
 * printed in failure messages.
 */
#include <gtest/gtest.h>

#include "orders/orders_fixture.h"

namespace corvane {
namespace {

class ArmyOrdersTest : public testing::OrdersGame {
protected:
    void SetUp() override {
        army(kSecond, kMe, 0, kTerra, "Second");
        army(kThird, kMe, 4, kTerra, "Third");
        army(kElsewhere, kMe, 0, kElsewhereWorld, "Away");
        world(kElsewhereWorld, "Luna", kMe, 10);
        slot(kSol, 3, kElsewhereWorld);
        load();
        // {1, 9} marks an army as untouched; any army a handler changes shows a different pair.
        for (int a : {kInfantry, kMilitia, kSecond, kThird, kElsewhere, kFoeCorps, kCavalry, kMarines})
            st().SetArmyOrder(a, 1), st().SetArmyOrderTarget(a, 9);
    }
    struct Order {
        int order, target;
        friend bool operator==(const Order&, const Order&) = default;
        friend std::ostream& operator<<(std::ostream& o, const Order& x) {
            return o << "{" << x.order << ", " << x.target << "}";
        }
    };
    // Reads the order and target back from the store, so the checks see what the handlers wrote,
    // not session state.
    Order of(int a) const { return {s.store.GetArmyOrder(a), s.store.GetArmyOrderTarget(a)}; }

    // Second and Third are own corps on Terra; kElsewhere is an own corps on world 11, Luna.
    static constexpr int kSecond = 7, kThird = 8, kElsewhere = 9, kElsewhereWorld = 11;
};

// Own ordinary corps on Terra in army number order: First (1), Marines (5), Cavalry (6), Second (7),
// Third (8). The enemy ships there: Raider (3) and Raider Two (11); the allied Friend (4) is no target.
TEST_F(ArmyOrdersTest, FireAtShipsDealsTheEnemyShipsOutInTurn) {
    GroupOrderState g;
    s.CurrentArmy = kInfantry;
    // StartGroupOrders takes its world from the current army, here Terra.
    g = StartGroupOrders(s);
    ASSERT_EQ(g.world, kTerra);
    // Order 2 deals the two enemy ships out in army-number order: First (1) gets 3, Marines (5)
    // get 11, Cavalry (6) get 3, Second (7) gets 11 and Third (8) gets 3.
    ASSERT_TRUE(DoGroupOrder(s, g, 2).ok());
    EXPECT_EQ(of(kInfantry), (Order{2, kFoeShip}));
    EXPECT_EQ(of(kMarines), (Order{2, kFoeShip2}));
    EXPECT_EQ(of(kCavalry), (Order{2, kFoeShip}));
    EXPECT_EQ(of(kSecond), (Order{2, kFoeShip2}));
    EXPECT_EQ(of(kThird), (Order{2, kFoeShip}));
    EXPECT_EQ(of(kMilitia), (Order{0, 0}));    // militia only ever returns fire
    EXPECT_EQ(of(kElsewhere), (Order{1, 9}));  // other worlds keep their orders
    EXPECT_EQ(of(kFoeCorps), (Order{1, 9}));   // and so do other powers' corps
    EXPECT_EQ(BuildGroupOrdersPage(s, g).orders, "All Corps Fire at Enemy Ships");
}

TEST_F(ArmyOrdersTest, ThreeCorpsTwoShips) {
    // Only three ordinary corps: the first and third get the first enemy ship.
    st().SetArmyOwner(kCavalry, kFoe);
    st().SetArmyOwner(kThird, kFoe);
    ASSERT_TRUE(LoadGame(s));
    s.CurrentArmy = kInfantry;
    GroupOrderState g = StartGroupOrders(s);
    ASSERT_TRUE(DoGroupOrder(s, g, 2).ok());
    EXPECT_EQ(of(kInfantry), (Order{2, kFoeShip}));
    EXPECT_EQ(of(kMarines), (Order{2, kFoeShip2}));
    EXPECT_EQ(of(kSecond), (Order{2, kFoeShip}));
}

TEST_F(ArmyOrdersTest, NoEnemyTargetsLeavesTheOrdersAlone) {
    st().SetShipOwner(kFoeShip, kAlly);
    st().SetShipOwner(kFoeShip2, kAlly);
    st().SetArmyOwner(kFoeCorps, kAlly);
    ASSERT_TRUE(LoadGame(s));
    s.CurrentArmy = kInfantry;
    GroupOrderState g = StartGroupOrders(s);
    // With no enemy ship present, order 2 is refused with a message, g.order goes back to -1 and
    // no stored order changes; order 3 likewise needs enemy armies.
    Outcome o = DoGroupOrder(s, g, 2);
    EXPECT_EQ(o.title, "No Targets Available");
    EXPECT_EQ(o.text, "There are no enemy ships at this location to be targeted.  Please select another order.");
    EXPECT_EQ(g.order, -1);
    o = DoGroupOrder(s, g, 3);
    EXPECT_EQ(o.text, "There are no enemy armies at this world to be targeted.  Please select another order.");
    EXPECT_EQ(of(kInfantry), (Order{1, 9}));
    EXPECT_EQ(BuildGroupOrdersPage(s, g).orders, "Select orders");
}

TEST_F(ArmyOrdersTest, GroupCiviliansAndPlainOrders) {
    s.CurrentArmy = kInfantry;
    GroupOrderState g = StartGroupOrders(s);
    // Order 5 needs a target power, so it only opens the list and stores nothing until
    // DoGroupCivilians chooses one.
    ASSERT_TRUE(DoGroupOrder(s, g, 5).ok());
    EXPECT_EQ(of(kInfantry), (Order{1, 9}));  // nothing until a power is chosen
    GroupOrdersContent c = BuildGroupOrdersPage(s, g);
    EXPECT_TRUE(c.list);
    EXPECT_EQ(c.orders, "All Corps Attack --(Select Target)-- Civilians");
    ASSERT_TRUE(DoGroupCivilians(s, g, kFoe).ok());
    EXPECT_EQ(of(kSecond), (Order{5, kFoe}));
    EXPECT_EQ(BuildGroupOrdersPage(s, g).orders, "All Corps Attack Hegemony Civilians");
    // Order 4 takes no target and stores 0 as the target.
    ASSERT_TRUE(DoGroupOrder(s, g, 4).ok());
    EXPECT_EQ(of(kThird), (Order{4, 0}));
    EXPECT_EQ(BuildGroupOrdersPage(s, g).selected, 4);
}

TEST_F(ArmyOrdersTest, OrderWindowOptionsTargetsAndFinished) {
    s.CurrentArmy = kInfantry;
    // The scripted dialogs answer yes until told otherwise.
    testing::ScriptedDialogs d(true);
    // Option 7 asks about the trading post; the yes answer stores order 4 with target 1.
    ASSERT_TRUE(DoArmyOrderOption(s, d, 7).ok());
    EXPECT_EQ(d.last().text, "Attacking a trading post will result in a loss of Victory Points");
    EXPECT_EQ(of(kInfantry), (Order{4, 1}));
    ArmyOrdersContent c = BuildArmyOrdersPage(s);
    EXPECT_EQ(std::count_if(c.options.begin(), c.options.end(),
                            [](const OrderOption& o) { return o.selected && o.index == 7; }),
              1);
    EXPECT_TRUE(DoArmyFinished(s).ok());

    // Option 3 lists armies as targets, and Finished is refused until one is chosen.
    ASSERT_TRUE(DoArmyOrderOption(s, d, 3).ok());
    c = BuildArmyOrdersPage(s);
    ASSERT_EQ(c.list, TargetKind::Armies);
    EXPECT_EQ(c.targets.front().text, "(1) F - Aurelian League Infantry Corps 'First'");  // itself included
    EXPECT_EQ(DoArmyFinished(s).text,
              "A target for this unit's fire must be designated or other orders must be issued");
    // The next answer is no: firing on the friendly First is declined and the order keeps target
    // 0.
    d.answerNext(false);
    ASSERT_TRUE(DoArmyTarget(s, d, kInfantry).ok());
    EXPECT_EQ(d.last().title, "WARNING: Friendly Army!");
    EXPECT_EQ(d.last().text, "The 'First' army is friendly!  Are you sure you wish to fire?");
    EXPECT_EQ(of(kInfantry), (Order{3, 0}));
    ASSERT_TRUE(DoArmyTarget(s, d, kFoeCorps).ok());
    EXPECT_EQ(of(kInfantry), (Order{3, kFoeCorps}));
    EXPECT_TRUE(DoArmyFinished(s).ok());

    ASSERT_TRUE(DoArmyOrderOption(s, d, 2).ok());
    c = BuildArmyOrdersPage(s);
    std::vector<int> ships;
    for (const auto& e : c.targets) ships.push_back(e.value);
    EXPECT_EQ(ships,
              (std::vector<int>{kTransport, kMonitor, kFoeShip, kAllyShip, kFactory, kLiner, kOddType, kFoeShip2}));
    // Option 5 leaves no target chosen, so Finished is refused.
    ASSERT_TRUE(DoArmyOrderOption(s, d, 5).ok());
    EXPECT_EQ(DoArmyFinished(s).title, "Orders Unfinished or Incorrect");
}

}  // namespace
}  // namespace corvane
