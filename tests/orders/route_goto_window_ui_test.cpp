/*
 * Drives the route, create-route, go-to and ship order windows through Qt widgets, finding
 * controls by object name and clicking them with QTest. The fixture adds a second world in Sol, a
 * system never charted between Vega and Deep Field, and one route in Sol, then loads the game
 * before each test. Windows open one another through the WindowOpeners registry, so a test
 * registers a lambda under a window name that shows the other window and drives it synchronously
 * within the click. Results are checked in the ship and squadron order fields and in the dialogs
 * the scripted dialog object recorded.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "kit/list_ui.h"
#include "orders/goto_window.h"
#include "orders/orders_fixture.h"
#include "orders/route_window.h"
#include "orders/ship_orders_window.h"
#include "support/scripted_transfers.h"

namespace corvane {
namespace {

// Sol holds Terra (slot 1) and Luna (slot 3) and the route "Ore Run"; Vega lies one jump away,
// Deep Field two further jumps beyond a system the power has never charted.
class RouteGoToWindowTest : public testing::OrdersGame {
protected:
    static constexpr int kLuna = 11, kUncharted = 3, kBeyond = 4;

    RouteGoToWindowTest() {
        // Slot 3 of Sol holds Luna, which the route below uses as its unload slot, with Terra in
        // slot 1 as the load slot.
        slot(kSol, 3, kLuna);
        world(kLuna, "Luna", kMe, 5);
        system(kUncharted, "Uncharted");
        system(kBeyond, "Deep Field");
        jump(kVega, 1, kUncharted);
        jump(kUncharted, 1, kBeyond);
        visited(kVega, 20);
        visited(kBeyond, 20);
        st().SetRouteName(1, "Ore Run");
        st().SetRouteSystem(1, kSol);
        st().SetRouteLoadSlot(1, 1);
        st().SetRouteUnloadSlot(1, 3);
    }
    // Loading waits for SetUp, after the constructor has written every system, world, jump and
    // route.
    void SetUp() override { load(); }

    template <typename T = QWidget>
    static T* find(QWidget& w, const QString& name) {
        // A missing control fails the current test but still returns null, so callers that go on
        // to use the result must check it themselves.
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static void click(QWidget& w, const char* name) {
        auto* b = find<QPushButton>(w, QString::fromLatin1(name));
        // A hidden button is a failure rather than a silent click, which is how the tests check
        // that a button is shown.
        ASSERT_TRUE(b && b->isVisible()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Returns an empty string when no row carries the unit, so tests also use it to check that a
    // system or route is not listed.
    static QString rowText(QWidget& w, const char* list, int unit) {
        auto* table = find<QTableView>(w, QString::fromLatin1(list));
        auto* m = static_cast<kit::ListModel*>(table->model());
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->unitAt(r) == unit) return m->data(m->index(r, 0), Qt::DisplayRole).toString();
        return {};
    }
    static void clickRow(QWidget& w, const char* list, int unit) {
        auto* table = find<QTableView>(w, QString::fromLatin1(list));
        ASSERT_TRUE(table->isVisible());
        auto* m = static_cast<kit::ListModel*>(table->model());
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->unitAt(r) != unit) continue;
            const QModelIndex i = m->index(r, 0);
            // Scrolling first puts the row inside the viewport, so the centre of its visual
            // rectangle is a point that can be clicked.
            table->scrollTo(i);
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(i).center());
            return;
        }
        FAIL() << "no row for " << unit << " in " << list;
    }
    static QString text(QWidget& w, const char* name) {
        // Some fields are line edits and some labels; the line edit is tried first and the label
        // lookup only as a fallback.
        if (auto* e = w.findChild<QLineEdit*>(QString::fromLatin1(name))) return e->text();
        return find<QLabel>(w, QString::fromLatin1(name))->text();
    }

    testing::ScriptedProgram program;
    testing::ScriptedTransfers transfers{s};
    NullProgress progress;
    NullStatusLog status;
    ViewSwitcher views{s};
    WindowOpeners windows;
    // The context holds references to the members above, and members are constructed in
    // declaration order, so it has to be declared after all of them.
    WindowContext context{s, dialogs, program, transfers, progress, status, views, windows, [] { return 45292.5; }};
};

TEST_F(RouteGoToWindowTest, ChooseAndAssignARoute) {
    s.CurrentShip = kTransport;
    order(kTransport, 200);
    RouteWindow w(context);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Scheduled route for ship Carrier");
    EXPECT_EQ(text(w, "lblRoute"), "None");
    // The assign button stays hidden until a route has been chosen.
    EXPECT_FALSE(find<QPushButton>(w, "cmdAssign")->isVisible());
    EXPECT_EQ(rowText(w, "lstRoutes", 1), "Ore Run");

    clickRow(w, "lstRoutes", 1);
    EXPECT_EQ(text(w, "lblRoute"), "Ore Run");
    EXPECT_EQ(text(w, "txtStart"), "Terra");
    EXPECT_EQ(text(w, "txtEnd"), "Luna");
    click(w, "cmdAssign");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // Assigning writes route 1 into the third order field while keeping order 200, and raises no
    // dialog.
    EXPECT_EQ(fields(kTransport), (Fields{200, 0, 1, 0}));
    EXPECT_TRUE(dialogs.empty());
}

// The highlighted route is the active one, and none is highlighted while none is active, the
// list's taking the focus included.
TEST_F(RouteGoToWindowTest, OnlyTheActiveRouteIsHighlighted) {
    s.CurrentShip = kTransport;
    order(kTransport, 200);
    RouteWindow w(context);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* table = find<QTableView>(w, "lstRoutes");
    // Giving the list focus must not select a row by itself; only a click makes a route active and
    // highlighted.
    table->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(text(w, "lblRoute"), "None");
    EXPECT_TRUE(table->selectionModel()->selectedRows().isEmpty());
    clickRow(w, "lstRoutes", 1);
    const auto rows = table->selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(static_cast<kit::ListModel*>(table->model())->unitAt(rows.front().row()), 1);
    w.hide();
    w.show();
    // Showing the window again keeps the active route highlighted.
    EXPECT_EQ(table->selectionModel()->selectedRows().size(), 1);  // still the active one
}

TEST_F(RouteGoToWindowTest, ExitAndEscapeWriteNothing) {
    s.CurrentShip = kTransport;
    order(kTransport, 200);
    RouteWindow w(context);
    w.show();
    clickRow(w, "lstRoutes", 1);
    click(w, "cmdExit");
    EXPECT_FALSE(w.isVisible());
    w.show();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    // Neither a row click followed by Exit nor Escape writes the chosen route into the ship's
    // order.
    EXPECT_EQ(fields(kTransport), (Fields{200, 0, 0, 0}));
}

TEST_F(RouteGoToWindowTest, TheNewRouteIsTheActiveOneWhenCreationReturns) {
    s.CurrentShip = kTransport;
    RouteWindow w(context);
    w.show();
    // Create stays disabled until an opener for frmCreateRoute is registered, and refresh() picks
    // the registration up.
    EXPECT_FALSE(find<QPushButton>(w, "cmdCreate")->isEnabled());  // no creation window yet
    CreateRouteWindow create(context);
    // The opener runs inside the Create click, filling in the name, start slot 3 (Luna) and end
    // slot 1 (Terra), then finishing. The route window sees the new route as soon as the click
    // returns.
    windows.add("frmCreateRoute", [&] {
        create.show();
        QTest::keyClicks(find<QLineEdit>(create, "txtName"), "Grain Run");
        clickRow(create, "lstStart", 3);
        clickRow(create, "lstEnd", 1);
        click(create, "cmdFinished");
    });
    w.refresh();
    click(w, "cmdCreate");
    EXPECT_FALSE(create.isVisible());
    EXPECT_EQ(rowText(w, "lstRoutes", 2), "Grain Run");
    EXPECT_EQ(text(w, "lblRoute"), "Grain Run");
    EXPECT_EQ(text(w, "txtStart"), "Luna");
    EXPECT_EQ(text(w, "txtEnd"), "Terra");
    // The new route takes number 2 and the ship's current system, Sol.
    EXPECT_EQ(st().GetRouteSystem(2), kSol);
}

TEST_F(RouteGoToWindowTest, CreationRefusesAnIncompleteRouteAndCancelTakesNothing) {
    s.CurrentShip = kTransport;
    CreateRouteWindow w(context);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Create Scheduled Supply Route");
    QTest::keyClicks(find<QLineEdit>(w, "txtName"), "Half Run");
    clickRow(w, "lstStart", 1);
    EXPECT_EQ(text(w, "txtStart"), "Terra");
    EXPECT_EQ(text(w, "txtEnd"), "");
    // With no end slot chosen, Finished keeps the window open and shows the Route Incomplete
    // dialog.
    click(w, "cmdFinished");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(dialogs.last().title, "Route Incomplete");
    click(w, "cmdCancel");
    EXPECT_FALSE(w.isVisible());
    // A second opening starts from nothing.
    w.show();
    EXPECT_EQ(text(w, "txtName"), "");
    EXPECT_EQ(text(w, "txtStart"), "");
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    // Nothing was created: the route count is still 1, number 2 stays unnamed and no rename was
    // recorded.
    EXPECT_EQ(t().RouteCount, 1);
    EXPECT_EQ(st().GetRouteName(2), "");
    EXPECT_EQ(renamesRecorded(), 0);
}

TEST_F(RouteGoToWindowTest, GoToRefusesAnUnknownPathThenAcceptsVega) {
    s.CurrentShip = kCruiserAtJump;
    ShipGoToWindow w(context);
    w.show();
    EXPECT_EQ(w.objectName(), "frmComShipGoToSys");
    EXPECT_EQ(w.windowTitle(), "'Go To System' Order");
    EXPECT_NE(w.findChild<QLineEdit*>(QStringLiteral("txtFind")), nullptr);
    EXPECT_EQ(find<QPushButton>(w, "cmdCalcPath")->text(), "Show Jumps Required");
    // Deep Field is listed because it was visited even though the way there is unknown, while Sol
    // gives no row.
    EXPECT_EQ(rowText(w, "lstDestSys", kBeyond), "Deep Field");
    EXPECT_EQ(rowText(w, "lstDestSys", kSol), "");

    click(w, "cmdCalcPath");
    EXPECT_EQ(find<QPushButton>(w, "cmdCalcPath")->text(), "Hide Jumps Required");
    // With jumps shown, each row gains its path length, or "(no path)" where the charts give no
    // route.
    EXPECT_EQ(rowText(w, "lstDestSys", kBeyond), "Deep Field (no path)");
    EXPECT_EQ(rowText(w, "lstDestSys", kVega), "Vega (1 jump)");
    // The list-type button is clicked twice so that the list is back to its first kind before rows
    // are clicked.
    click(w, "cmdListType");
    EXPECT_EQ(find<QPushButton>(w, "cmdListType")->text(), "List all Known Systems");
    click(w, "cmdListType");

    // Choosing a system with no path keeps the window open, shows a dialog and leaves every order
    // field at 0.
    clickRow(w, "lstDestSys", kBeyond);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(dialogs.last().title, "No Jump Path Found");
    EXPECT_EQ(fields(kCruiserAtJump), (Fields{0, 0, 0, 0}));

    clickRow(w, "lstDestSys", kVega);
    EXPECT_FALSE(w.isVisible());
    // Vega writes order 102 with Vega in the last field and closes the window.
    EXPECT_EQ(fields(kCruiserAtJump), (Fields{102, 0, 0, kVega}));

    // Both switches start off again at the next opening.
    w.show();
    EXPECT_EQ(find<QPushButton>(w, "cmdCalcPath")->text(), "Show Jumps Required");
    click(w, "cmdExit");
    EXPECT_FALSE(w.isVisible());
}

TEST_F(RouteGoToWindowTest, SquadronGoToWritesTheSquadronAndItsShips) {
    // Squadron 2 is placed in Sol and given the transport and the monitor before the window opens.
    constexpr int q = 2;
    st().SetSquadronSystem(kMe, q, kSol);
    st().SetSquadronPlace(kMe, q, 1);
    st().SetShipSquadron(kTransport, q);
    st().SetShipSquadron(kMonitor, q);
    s.CurrentSquadron = q;
    SquadronGoToWindow w(context);
    w.show();
    EXPECT_EQ(w.objectName(), "frmComSquadGoToSys");
    clickRow(w, "lstDestSys", kVega);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(st().GetSquadronOrder(kMe, q), 210);
    EXPECT_EQ(st().GetSquadronOrderArg(kMe, q), kVega);
    // The squadron gets order 210 with Vega as its argument, and the transport gets order 102 to
    // Vega while the monitor's fields stay at 0.
    EXPECT_EQ(fields(kTransport), (Fields{102, 0, 0, kVega}));
    EXPECT_EQ(fields(kMonitor), (Fields{0, 0, 0, 0}));
}

// The ship order window hands "Go To System" and "Assign Sched Rt" over by name and shows the
// order the other window wrote.
TEST_F(RouteGoToWindowTest, TheShipOrderWindowHandsOverToBothWindows) {
    s.CurrentShip = kCruiserAtJump;
    ShipGoToWindow go(context);
    RouteWindow routes(context);
    // Each opener shows its window and completes a choice within the radio button's click, so the
    // ship order window can be checked right after.
    windows.add("frmComShipGoToSys", [&] {
        go.show();
        clickRow(go, "lstDestSys", kVega);
    });
    windows.add("frmSchedRoute", [&] {
        routes.show();
        clickRow(routes, "lstRoutes", 1);
        click(routes, "cmdAssign");
    });
    ShipOrdersWindow w(context);
    w.show();
    auto* goTo = find<QRadioButton>(w, "optOrd210");
    ASSERT_TRUE(goTo->isEnabled());
    goTo->click();
    EXPECT_FALSE(go.isVisible());
    EXPECT_EQ(fields(kCruiserAtJump), (Fields{102, 0, 0, kVega}));
    // The radio button ends up checked, matching the order the go-to window wrote.
    EXPECT_TRUE(goTo->isChecked());

    s.CurrentShip = kTransport;
    // refresh() is called after changing the current ship so that the window reads the transport's
    // state before the next click.
    w.refresh();
    find<QRadioButton>(w, "optOrd200")->click();
    EXPECT_EQ(fields(kTransport), (Fields{200, 0, 1, 0}));
    EXPECT_TRUE(find<QRadioButton>(w, "optOrd200")->isChecked());
    EXPECT_TRUE(dialogs.empty());
}

}  // namespace
}  // namespace corvane
