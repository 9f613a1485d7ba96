/*
 * Tests the route page logic without widgets: listing a ship's routes, choosing and assigning one,
 * and creating routes, both in the store and in the order file. The fixture adds Luna in Sol,
 * Rigel in Vega, ships in Vega and Deneb, and four routes, one of them an unnamed freed number.
 * Tests call the Do… functions and then compare the stored route records, the route count, the
 * current route, the rename area and the ship's order fields. Creation takes the lowest free
 * number before extending the count, and it changes nothing when it is refused, busy or unable to
 * save.
 */
#include "orders/route_page.h"

#include <gtest/gtest.h>

#include "orders/orders_fixture.h"
#include "support/read_only.h"

namespace corvane {
namespace {

class RoutePageTest : public testing::OrdersGame {
protected:
    static constexpr int kDeneb = 3, kLuna = 11, kRigel = 12;
    static constexpr int kVegaTrader = 12, kDenebTrader = 13;
    // Route 2 lies in Vega, route 3 has a blank name and so counts as free, and routes 1 and 4
    // both lie in Sol with their load and unload slots swapped.
    static constexpr int kSolRoute = 1, kVegaRoute = 2, kFreeRoute = 3, kSecondSolRoute = 4;

    RoutePageTest() {
        system(kDeneb, "Deneb");
        slot(kSol, 3, kLuna);
        world(kLuna, "Luna", kMe, 5);
        slot(kVega, 1, kRigel);
        world(kRigel, "Rigel", kFoe, 5);
        ship(kVegaTrader, kMe, 2, kVega, 1, "Trader");
        ship(kDenebTrader, kMe, 6, kDeneb, 0, "Wanderer");
        route(kSolRoute, "Ore Run", kSol, 1, 3);
        route(kVegaRoute, "Grain Run", kVega, 1, 1);
        route(kFreeRoute, "", kSol, 1, 3);  // a freed number: no name, counts as free
        route(kSecondSolRoute, "Water Run", kSol, 3, 1);
    }
    void SetUp() override { load(); }

    // Writes a route's name, system and two slots straight into the store before load() runs in
    // SetUp.
    void route(int r, const std::string& name, int system, int load, int unload) {
        st().SetRouteName(r, name);
        st().SetRouteSystem(r, system);
        st().SetRouteLoadSlot(r, load);
        st().SetRouteUnloadSlot(r, unload);
    }
    struct Route {
        std::string name;
        int system, load, unload;
        // Defaulted equality and the stream operator let gtest compare whole records and print
        // them when they differ.
        friend bool operator==(const Route&, const Route&) = default;
        friend std::ostream& operator<<(std::ostream& o, const Route& r) {
            return o << "{'" << r.name << "', " << r.system << ", " << r.load << ", " << r.unload << "}";
        }
    };
    // As Sched.Dat holds it.
    Route stored(int r) const {
        // Reads from the store rather than the loaded tables, so it shows what was actually saved.
        return {s.store.GetRouteName(r), s.store.GetRouteSystem(r), s.store.GetRouteLoadSlot(r),
                s.store.GetRouteUnloadSlot(r)};
    }
    static std::vector<int> Units(const ListContent& l) {
        std::vector<int> u;
        for (const ListRow& r : l.rows) u.push_back(r.unit);
        return u;
    }
};

TEST_F(RoutePageTest, AShipInASystemWithoutRoutesSeesNoneAndNoAssign) {
    s.CurrentShip = kDenebTrader;
    s.CurrentRoute = kSolRoute;
    // Deneb has no routes, so the current route (1, in Sol) is reset to 0.
    KeepCurrentRouteInSystem(s);
    EXPECT_EQ(s.CurrentRoute, 0);
    const RoutePageContent c = BuildRoutePage(s);
    EXPECT_TRUE(c.valid);
    EXPECT_EQ(c.caption, "Scheduled route for ship Wanderer");
    EXPECT_TRUE(c.routes.rows.empty());
    EXPECT_EQ(c.active, "None");
    EXPECT_FALSE(c.activeSet);
    EXPECT_EQ(c.start, "");
    EXPECT_EQ(c.end, "");
    EXPECT_FALSE(c.assign);
    // Even with a valid page, assigning with no active route is refused.
    EXPECT_FALSE(DoAssignRoute(s).ok());
}

TEST_F(RoutePageTest, TheRoutesOfTheShipsSystemAndTheActiveOne) {
    s.CurrentShip = kTransport;
    RoutePageContent c = BuildRoutePage(s);
    // Only Sol's named routes are listed, in number order; the free route 3 and Vega's route 2 are
    // left out.
    EXPECT_EQ(Units(c.routes), (std::vector<int>{kSolRoute, kSecondSolRoute}));
    EXPECT_EQ(c.routes.rows[0].cells, (std::vector<std::string>{"Ore Run"}));
    EXPECT_FALSE(c.assign);

    EXPECT_TRUE(DoChooseRoute(s, kSecondSolRoute).ok());
    c = BuildRoutePage(s);
    EXPECT_EQ(c.active, "Water Run");
    EXPECT_TRUE(c.activeSet);
    // Route 4 loads at slot 3 and unloads at slot 1, so it starts at Luna and ends at Terra.
    EXPECT_EQ(c.start, "Luna");
    EXPECT_EQ(c.end, "Terra");
    EXPECT_TRUE(c.assign);

    // Routes of another system, free numbers and numbers outside the table are not offered.
    for (int r : {kVegaRoute, kFreeRoute, 0, 1601, -1}) {
        SCOPED_TRACE(r);
        EXPECT_FALSE(DoChooseRoute(s, r).ok());
        // A refused choice leaves the current route where it was.
        EXPECT_EQ(s.CurrentRoute, kSecondSolRoute);
    }
}

TEST_F(RoutePageTest, ARouteOfAnotherSystemIsDroppedWhenTheWindowOpensForAnotherShip) {
    s.CurrentShip = kTransport;
    ASSERT_TRUE(DoChooseRoute(s, kSolRoute).ok());
    s.CurrentShip = kVegaTrader;
    // The Vega trader cannot keep Sol's route 1, so the current route drops to 0 and only route 2
    // is offered.
    KeepCurrentRouteInSystem(s);
    EXPECT_EQ(s.CurrentRoute, 0);
    const RoutePageContent c = BuildRoutePage(s);
    EXPECT_EQ(Units(c.routes), (std::vector<int>{kVegaRoute}));
    EXPECT_EQ(c.active, "None");
    EXPECT_FALSE(c.assign);
}

TEST_F(RoutePageTest, AssignNamesTheRouteInTheShipsOrderAndFinishedAcceptsIt) {
    s.CurrentShip = kTransport;
    order(kTransport, 200);
    ASSERT_TRUE(DoChooseRoute(s, kSecondSolRoute).ok());
    EXPECT_TRUE(DoAssignRoute(s).ok());
    // The assigned route's number goes into the third field while the order stays 200, and the
    // ship's orders still finish afterwards.
    EXPECT_EQ(fields(kTransport), (Fields{200, 0, kSecondSolRoute, 0}));
    EXPECT_TRUE(DoShipFinished(s).ok());
}

TEST_F(RoutePageTest, TheCreationListsTheWorldsOfTheSystemAndShowsTheChoice) {
    // The draft is system, name, load slot and unload slot. A load slot of 3 shows Luna, and an
    // unload slot of 0 leaves the end empty.
    const CreateRouteContent c = BuildCreateRoutePage(s, {kSol, "", 3, 0});
    EXPECT_EQ(c.caption, "Create Scheduled Supply Route");
    ASSERT_EQ(c.worlds.rows.size(), 2u);
    EXPECT_EQ(c.worlds.rows[0].unit, 1);
    EXPECT_EQ(c.worlds.rows[0].cells[0], "Terra");
    EXPECT_EQ(c.worlds.rows[1].unit, 3);
    EXPECT_EQ(c.worlds.rows[1].cells[0], "Luna");
    EXPECT_EQ(c.start, "Luna");
    EXPECT_EQ(c.end, "");
}

TEST_F(RoutePageTest, AnUnfinishedRouteIsRefusedAndTakesNothing) {
    const int count = t().RouteCount;
    const struct {
        RouteDraft draft;
        std::string title;
    } cases[] = {
        {{kSol, "", 1, 3}, "Route Name Missing"},
        {{kSol, "               ", 1, 3}, "Route Name Missing"},
        {{kSol, "Metal Run", 0, 3}, "Route Incomplete"},
        {{kSol, "Metal Run", 1, 0}, "Route Incomplete"},
        {{kSol, "Metal Run", 2, 3}, "Route Incomplete"},  // slot 2 is deep space
        {{kSol, "Metal Run", 1, 7}, "Route Incomplete"},
        {{kSol, "Abcdefghijklmnop", 1, 3}, "Name Too Long"},  // 16 characters: refused, not cut
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draft.name + " " + std::to_string(c.draft.loadSlot) + "-" + std::to_string(c.draft.unloadSlot));
        const Outcome o = DoCreateRoute(s, c.draft);
        EXPECT_EQ(o.kind, Outcome::Kind::Refused);
        EXPECT_EQ(o.title, c.title);
        EXPECT_TRUE(o.hasMessage());
        EXPECT_EQ(t().RouteCount, count);
        // After each refusal the free route 3 still holds its old record and no rename is
        // recorded.
        EXPECT_EQ(stored(kFreeRoute), (Route{"", kSol, 1, 3}));
        EXPECT_EQ(renamesRecorded(), 0);
    }
}

TEST_F(RoutePageTest, FinishedTakesTheLowestFreeNumberThenOneBeyondTheCount) {
    ASSERT_EQ(t().RouteCount, kSecondSolRoute);
    int created = 0;
    // Trailing blanks are dropped, so the 15-character name fits. The route takes the lowest free
    // number, 3, leaves the count at 4 and becomes the current route.
    ASSERT_TRUE(DoCreateRoute(s, {kSol, "Abcdefghijklmno  ", 3, 1}, &created).ok());
    EXPECT_EQ(created, kFreeRoute);
    EXPECT_EQ(stored(kFreeRoute), (Route{"Abcdefghijklmno", kSol, 3, 1}));  // 15 characters and blanks
    EXPECT_EQ(t().RouteName[kFreeRoute], "Abcdefghijklmno");
    EXPECT_EQ(t().RouteCount, kSecondSolRoute);
    EXPECT_EQ(s.CurrentRoute, kFreeRoute);
    EXPECT_EQ(renameSlot(1), (RenameSlot{kRenameRoute, kFreeRoute, "Abcdefghijklmno"}));

    // With no free number left, the next route takes count + 1 = 5 and raises the count to 5; each
    // creation records its own rename slot.
    ASSERT_TRUE(DoCreateRoute(s, {kVega, "Spice Run", 1, 1}, &created).ok());
    EXPECT_EQ(created, 5);
    EXPECT_EQ(stored(5), (Route{"Spice Run", kVega, 1, 1}));
    EXPECT_EQ(t().RouteCount, 5);
    EXPECT_EQ(renameSlot(2), (RenameSlot{kRenameRoute, 5, "Spice Run"}));

    // The new route is one of the system's routes now.
    s.CurrentShip = kTransport;
    KeepCurrentRouteInSystem(s);
    EXPECT_EQ(s.CurrentRoute, 0);  // route 5 lies in Vega
    EXPECT_EQ(Units(BuildRoutePage(s).routes), (std::vector<int>{kSolRoute, kFreeRoute, kSecondSolRoute}));
}

TEST_F(RoutePageTest, ANewRoutesRecordsComeFirstInTheOrderFile) {
    int created = 0;
    // The new route's three records come first in the file, each carrying the route number and one
    // of its values.
    ASSERT_TRUE(DoCreateRoute(s, {kSol, "Fuel Run", 1, 3}, &created).ok());
    ASSERT_TRUE(WriteOrderFile(s, dialogs).written);
    const fileio::Bytes b = fileio::ReadAll(s.store.path(PowerFileName("XPO", kMe)));
    const struct {
        int kind, value;
    } expected[] = {{kOrderRouteSystem, kSol}, {kOrderRouteLoad, 1}, {kOrderRouteUnload, 3}};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const long at = OrderRecordAt(k);
        EXPECT_EQ(fileio::GetU8(b, at), expected[k - 1].kind);
        EXPECT_EQ(fileio::GetI16(b, at + 1), created);
        EXPECT_EQ(fileio::GetI16(b, at + 3), expected[k - 1].value);
    }
    EXPECT_NE(fileio::GetU8(b, OrderRecordAt(4)), kOrderRouteSystem);  // only routes of this turn
}

TEST_F(RoutePageTest, AtSixteenHundredRoutesNoneIsCreated) {
    for (int r = 1; r <= kMaxRoute; ++r) {
        // Only blank names are filled, so the existing routes keep theirs and all 1600 numbers end
        // up taken.
        if (IsBlank(t().RouteName[r])) {
            ASSERT_TRUE(st().SetRouteName(r, "Taken " + std::to_string(r)));
        }
    }
    // Reloading makes the loaded tables count the routes that were just named.
    load();
    ASSERT_EQ(t().RouteCount, kMaxRoute);
    const Outcome o = DoCreateRoute(s, {kSol, "One Too Many", 1, 3});
    EXPECT_EQ(o.kind, Outcome::Kind::Refused);
    EXPECT_EQ(o.title, "No Route Slots Available");
    EXPECT_EQ(renamesRecorded(), 0);
    // Route 3 keeps the name the loop gave it.
    EXPECT_EQ(stored(kFreeRoute).name, "Taken 3");
}

TEST_F(RoutePageTest, WithEveryRenameSlotTakenTheRouteIsNotCreated) {
    // With every rename slot taken, creation is refused and neither the free route nor the count
    // changes.
    fillRenameArea();
    const Outcome o = DoCreateRoute(s, {kSol, "Late Run", 1, 3});
    EXPECT_EQ(o.title, kRenamesFullTitle);
    EXPECT_EQ(stored(kFreeRoute), (Route{"", kSol, 1, 3}));
    EXPECT_EQ(t().RouteCount, kSecondSolRoute);
}

TEST_F(RoutePageTest, NothingIsWrittenWhileATransferRuns) {
    s.CurrentShip = kTransport;
    ASSERT_TRUE(DoChooseRoute(s, kSolRoute).ok());
    // The hold lasts to the end of the test, so both writes return Busy and nothing reaches the
    // store.
    const auto hold = s.busy.hold();
    EXPECT_EQ(DoAssignRoute(s).kind, Outcome::Kind::Busy);
    EXPECT_EQ(DoCreateRoute(s, {kSol, "Busy Run", 1, 3}).kind, Outcome::Kind::Busy);
    EXPECT_EQ(fields(kTransport).dest, 0);
    EXPECT_EQ(stored(kFreeRoute).name, "");
}

TEST_F(RoutePageTest, AWriteThatFailsIsReportedAndChangesNothing) {
    s.CurrentShip = kTransport;
    ASSERT_TRUE(DoChooseRoute(s, kSolRoute).ok());
    {
        // The folder is read-only only inside this block. Both writes report NotSaved, and the
        // checks after the block show that the store, the current route and the ship were left
        // unchanged.
        testing::ReadOnlyFolder readOnly(dir.path());
        EXPECT_EQ(DoCreateRoute(s, {kSol, "Stuck Run", 1, 3}).kind, Outcome::Kind::NotSaved);
        EXPECT_EQ(DoAssignRoute(s).kind, Outcome::Kind::NotSaved);
    }
    EXPECT_EQ(t().RouteCount, kSecondSolRoute);
    EXPECT_EQ(s.CurrentRoute, kSolRoute);
    EXPECT_EQ(stored(kFreeRoute).name, "");
    EXPECT_EQ(renamesRecorded(), 0);
    EXPECT_EQ(fields(kTransport).dest, 0);
}

}  // namespace
}  // namespace corvane
