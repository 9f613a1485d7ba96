/*
 * Tests the Go To System order, where BuildGoToPage lists the places a ship or squadron can be
 * sent from its start system and DoGoToSystem writes that order or refuses it. The fixture adds a
 * one-jump-per-step chain of systems to the OrdersGame world, plus one uncharted system and worlds
 * placed along the chain. The constructor writes everything through the store, and SetUp then
 * loads it. Each test picks the unit through s.CurrentShip or s.CurrentSquadron, calls one of the
 * two functions, and checks either the returned content or the stored order fields.
 */
#include "orders/goto_page.h"

#include <gtest/gtest.h>

#include "orders/orders_fixture.h"
#include "support/read_only.h"

namespace corvane {
namespace {

// Sol -> Vega -> Chain 3 -> ... -> Chain 12, one jump each: Chain 11 lies ten jumps from Sol,
// Chain 12 eleven. Hidden (13) is reached from Vega but never charted; Rigel orbits Vega, Far
// lies in Chain 12, Home in Sol.
class GoToPageTest : public testing::OrdersGame {
protected:
    // Chain 11 sits exactly ten jumps out and Chain 12 one jump further, so the pair brackets the
    // ten-jump limit named in the refusal text.
    static constexpr int kChainEnd = 12, kTenAway = 11, kHidden = 13;
    // These are world numbers, a separate numbering from systems, so kHome and kHidden share 13
    // without clashing.
    static constexpr int kRigel = 11, kFar = 12, kHome = 13;
    static constexpr int kSquadron = 4;

    GoToPageTest() {
        // Makes systems 3 to 12, each named "Chain n".
        for (int n = 3; n <= kChainEnd; ++n) system(n, "Chain " + std::to_string(n));
        system(kHidden, "Hidden");
        // From Vega, jump point 1 leads into the chain and jump point 2 leads to Hidden.
        jump(kVega, 1, 3);
        jump(kVega, 2, kHidden);
        // Each chain system links to the next through jump point 3, which keeps every step a
        // single jump.
        for (int n = 3; n < kChainEnd; ++n) jump(n, 3, n + 1);
        // Only Vega through Chain 12 are marked visited, so Hidden is reachable but never appears
        // in a list.
        for (int n = kVega; n <= kChainEnd; ++n) visited(n, 50);
        slot(kVega, 2, kRigel);
        world(kRigel, "Rigel", kMe, 5);
        slot(kChainEnd, 1, kFar);
        world(kFar, "Far", kFoe);
        // A corps of this power stands on the foe's world Far.
        army(7, kMe, 0, kFar, "Outpost");
        // Home lies in the start system Sol, where world mode must leave it out.
        slot(kSol, 4, kHome);
        world(kHome, "Home", kMe, 5);
        // The squadron is placed in Sol, which gives GoToUnit::Squadron a start system.
        st().SetSquadronSystem(kMe, kSquadron, kSol);
        st().SetSquadronPlace(kMe, kSquadron, 1);
    }
    // load() runs after the constructor's store writes, so the loaded tables include the chain.
    void SetUp() override { load(); }

    // Returns the first cell of every row in row order, which is the text shown for each
    // destination.
    static std::vector<std::string> Texts(const ListContent& l) {
        std::vector<std::string> out;
        for (const ListRow& r : l.rows) out.push_back(r.cells.at(0));
        return out;
    }
    // Returns the first row whose unit matches, or nullptr when the list has no such row.
    static const ListRow* Row(const ListContent& l, int unit) {
        for (const ListRow& r : l.rows)
            if (r.unit == unit) return &r;
        return nullptr;
    }
};

TEST_F(GoToPageTest, SystemsAreListedByNameWithoutTheStartSystem) {
    s.CurrentShip = kCruiserAtJump;
    // Empty options mean systems mode with jump counts hidden.
    const GoToContent c = BuildGoToPage(s, GoToUnit::Ship, {});
    EXPECT_TRUE(c.valid);
    EXPECT_EQ(c.from, kSol);
    EXPECT_EQ(c.caption, "'Go To System' Order");
    EXPECT_EQ(c.calcPath, "Show Jumps Required");
    EXPECT_EQ(c.listType, "List all Visible Worlds");
    // The order is plain string order, which is why "Chain 10" comes before "Chain 3".
    EXPECT_EQ(Texts(c.destinations),
              (std::vector<std::string>{"Chain 10", "Chain 11", "Chain 12", "Chain 3", "Chain 4", "Chain 5", "Chain 6",
                                        "Chain 7", "Chain 8", "Chain 9", "Vega"}));
    EXPECT_EQ(Row(c.destinations, kSol), nullptr);
    EXPECT_EQ(Row(c.destinations, kHidden), nullptr);  // never charted
}

TEST_F(GoToPageTest, JumpsShownForEachSystem) {
    s.CurrentShip = kCruiserAtJump;
    // The first option shows jump counts, and the caption of the toggle then offers to hide them.
    const GoToContent c = BuildGoToPage(s, GoToUnit::Ship, {true, false});
    EXPECT_EQ(c.calcPath, "Hide Jumps Required");
    const struct {
        int system;
        std::string text;
    } cases[] = {
        {kVega, "Vega (1 jump)"},
        {3, "Chain 3 (2 jumps)"},
        {kTenAway, "Chain 11 (10 jumps)"},
        {kChainEnd, "Chain 12 (no path)"},  // eleven jumps
    };
    for (const auto& x : cases) {
        const ListRow* r = Row(c.destinations, x.system);
        ASSERT_NE(r, nullptr) << x.system;
        EXPECT_EQ(r->cells[0], x.text);
    }
}

TEST_F(GoToPageTest, WorldModeLeavesOutTheWorldsOfTheStartSystem) {
    s.CurrentShip = kCruiserAtJump;
    // The second option switches to world mode, and the list-type caption then names the other
    // mode.
    GoToContent c = BuildGoToPage(s, GoToUnit::Ship, {false, true});
    EXPECT_EQ(c.listType, "List all Known Systems");
    EXPECT_EQ(Texts(c.destinations), (std::vector<std::string>{"Far (in Chain 12 system)", "Rigel (in Vega system)"}));
    // A world row's unit is its system's number, so choosing Far sends the ship to Chain 12.
    EXPECT_EQ(c.destinations.rows[0].unit, kChainEnd);  // a world row chooses its system
    EXPECT_EQ(c.destinations.rows[1].unit, kVega);
    c = BuildGoToPage(s, GoToUnit::Ship, {true, true});
    EXPECT_EQ(Texts(c.destinations),
              (std::vector<std::string>{"Far (in Chain 12 system; no path)", "Rigel (in Vega system; 1 jump)"}));
}

TEST_F(GoToPageTest, ADestinationWithoutAPathIsRefusedAndNothingIsWritten) {
    // Chain 12 is out of range and Hidden was never charted, and both must be refused in the same
    // way.
    for (int destination : {kChainEnd, kHidden}) {
        SCOPED_TRACE(destination);
        s.CurrentShip = kCruiserAtJump;
        // Clears all four order fields, so the check at the end shows that nothing was written.
        order(kCruiserAtJump, 0);
        const Outcome o = DoGoToSystem(s, GoToUnit::Ship, destination);
        EXPECT_EQ(o.kind, Outcome::Kind::Refused);
        EXPECT_EQ(o.title, "No Jump Path Found");
        EXPECT_EQ(o.text, "No jump path of ten or fewer jumps to the " + t().SystemName[destination] +
                              " is known.  Please select another system or cancel this order:");
        EXPECT_EQ(fields(kCruiserAtJump), (Fields{0, 0, 0, 0}));
        s.CurrentSquadron = kSquadron;
        EXPECT_EQ(DoGoToSystem(s, GoToUnit::Squadron, destination).title, "No Jump Path Found");
        EXPECT_EQ(st().GetSquadronOrder(kMe, kSquadron), 0);
    }
    s.CurrentShip = kCruiserAtJump;
    // Choosing the start system itself is refused as well.
    EXPECT_FALSE(DoGoToSystem(s, GoToUnit::Ship, kSol).ok());  // the start itself
    EXPECT_EQ(fields(kCruiserAtJump), (Fields{0, 0, 0, 0}));
}

TEST_F(GoToPageTest, AShipKeepsItsLoadAndGoesTowardsTheSystem) {
    const struct {
        int ship;
        Fields before;
        Fields after;
    } cases[] = {
        {kCruiserAtJump, {101, 0, 9, 0}, {102, 0, 0, kTenAway}},
        {kTransport, {30, kInfantry, 0, 0}, {132, kInfantry, 0, kTenAway}},
        {kLiner, {190, kFoe, 3, -1}, {192, kFoe, 0, kTenAway}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ship);
        order(c.ship, c.before.order, c.before.target, c.before.dest, c.before.standing);
        s.CurrentShip = c.ship;
        EXPECT_TRUE(DoGoToSystem(s, GoToUnit::Ship, kTenAway).ok());
        EXPECT_EQ(fields(c.ship), c.after);
    }
}

TEST_F(GoToPageTest, ASquadronOrderGoesIntoItsMembersAndInterplanetaryShipsOnlyLoad) {
    // Five of this power's ships join squadron 4; their types decide whether they get the full
    // order or only their load part.
    for (int sh : {kTransport, kMonitor, kDeepTransport, kFactory, kLiner}) st().SetShipSquadron(sh, kSquadron);
    st().SetShipSquadron(kFoeShip, kSquadron);  // a foe's squadron of the same number
    st().SetShipSquadron(kCruiserAtJump, kSquadron + 1);
    order(kTransport, 60, 0, 4, 0);
    order(kMonitor, 101, 0, 5, -1);
    order(kDeepTransport, 20, 0, 0, 0);
    order(kFactory, 0, 0, 0, 0);
    order(kLiner, 90, kFoe, 0, 0);
    order(kFoeShip, 2, kMonitor, 0, 0);
    order(kCruiserAtJump, 101, 0, 8, 0);
    s.CurrentSquadron = kSquadron;

    const GoToContent c = BuildGoToPage(s, GoToUnit::Squadron, {});
    EXPECT_EQ(c.from, kSol);
    EXPECT_EQ(Row(c.destinations, kSol), nullptr);

    // Writes both the squadron's own order and each member ship's fields.
    ASSERT_TRUE(DoGoToSystem(s, GoToUnit::Squadron, kVega).ok());
    // 210 is the code stored for a squadron go-to, and its argument is the destination system.
    EXPECT_EQ(st().GetSquadronOrder(kMe, kSquadron), 210);
    EXPECT_EQ(st().GetSquadronOrderArg(kMe, kSquadron), kVega);
    EXPECT_EQ(fields(kTransport), (Fields{162, 0, 0, kVega}));
    EXPECT_EQ(fields(kMonitor), (Fields{0, 0, 0, 0}));         // type 3: its load part only
    EXPECT_EQ(fields(kDeepTransport), (Fields{20, 0, 0, 0}));  // type 1: the same
    EXPECT_EQ(fields(kFactory), (Fields{102, 0, 0, kVega}));
    EXPECT_EQ(fields(kLiner), (Fields{192, kFoe, 0, kVega}));
    EXPECT_EQ(fields(kFoeShip), (Fields{2, kMonitor, 0, 0}));   // not a member
    EXPECT_EQ(fields(kCruiserAtJump), (Fields{101, 0, 8, 0}));  // another squadron
}

// kFoeShip is not this power's ship, so it has no start, and the page and the order both fail.
TEST_F(GoToPageTest, NoStartNoList) {
    s.CurrentShip = kFoeShip;
    EXPECT_FALSE(BuildGoToPage(s, GoToUnit::Ship, {}).valid);
    EXPECT_FALSE(DoGoToSystem(s, GoToUnit::Ship, kVega).ok());
    // Squadron 5 was never given a system, so it has no start either.
    s.CurrentSquadron = kSquadron + 1;  // not in use
    EXPECT_FALSE(BuildGoToPage(s, GoToUnit::Squadron, {}).valid);
    EXPECT_FALSE(DoGoToSystem(s, GoToUnit::Squadron, kVega).ok());
    EXPECT_EQ(st().GetSquadronOrder(kMe, kSquadron + 1), 0);
    // While the busy state is held, an order that would otherwise be valid comes back as Busy.
    const auto hold = s.busy.hold();
    s.CurrentShip = kCruiserAtJump;
    EXPECT_EQ(DoGoToSystem(s, GoToUnit::Ship, kVega).kind, Outcome::Kind::Busy);
}

TEST_F(GoToPageTest, AWriteThatFailsIsReportedAndChangesNothing) {
    st().SetShipSquadron(kCruiserAtJump, kSquadron);
    s.CurrentShip = kCruiserAtJump;
    s.CurrentSquadron = kSquadron;
    {
        // Makes the game folder read-only for this block only, so the store's writes fail.
        testing::ReadOnlyFolder readOnly(dir.path());
        EXPECT_EQ(DoGoToSystem(s, GoToUnit::Ship, kVega).kind, Outcome::Kind::NotSaved);
        EXPECT_EQ(DoGoToSystem(s, GoToUnit::Squadron, kVega).kind, Outcome::Kind::NotSaved);
    }
    // After the folder is writable again, neither the store nor the loaded ShipOrder table holds
    // the attempted order.
    EXPECT_EQ(fields(kCruiserAtJump), (Fields{0, 0, 0, 0}));
    EXPECT_EQ(st().GetSquadronOrder(kMe, kSquadron), 0);
    EXPECT_EQ(t().ShipOrder[kCruiserAtJump], 0);
}

}  // namespace
}  // namespace corvane
