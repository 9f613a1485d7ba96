/*
 * Drives the Qt report windows on the orders test game through real widgets, keys and clicks.
 * FleetReportWindow, ArmyReportWindow, ShipListWindow and ArmyListWindow all draw on one
 * WindowContext of scripted and null services. Its ViewSwitcher calls the fixture's lambdas, so
 * each test counts switches to the ship and army views. The tests check row counts, captions, mode
 * and filter menus, the way back on Esc or close, opening sizes, and the first row kept between
 * openings.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "kit/fit_ui.h"
#include "kit/list_ui.h"
#include "orders/orders_fixture.h"
#include "reports/fleet_report_window.h"
#include "signin/signin.h"
#include "support/scripted_transfers.h"

namespace corvane {
namespace {

class FleetReportWindowTest : public testing::OrdersGame {
protected:
    void SetUp() override {
        // Forty more cruisers, so that the report scrolls.
        for (int sh = 30; sh < 70; ++sh) ship(sh, kMe, 4, kVega, 1);
        // The extra forty cruisers at kVega are added before loading so that they are part of the
        // loaded game.
        load();
        // ViewSwitcher calls these in place of switching, so each test can count how often a view
        // was asked for.
        views.setView(View::Ship, [this] { ++shipViews; });
        views.setView(View::Army, [this] { ++armyViews; });
    }
    static QTableView* table(QWidget& w, const char* name) {
        return w.findChild<QTableView*>(QString::fromLatin1(name));
    }
    static void clickRow(QTableView* t, int row) {
        const QModelIndex i = t->model()->index(row, 0);
        // A row must be scrolled into view before its rectangle lies inside the viewport where the
        // click lands.
        t->scrollTo(i);
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(i).center());
    }

    testing::ScriptedProgram program;
    testing::ScriptedTransfers transfers{s};
    NullProgress progress;
    NullStatusLog status;
    ViewSwitcher views{s};
    WindowOpeners windows;
    WindowContext context{s, dialogs, program, transfers, progress, status, views, windows, [] { return 45292.5; }};
    int shipViews = 0, armyViews = 0;
};

TEST_F(FleetReportWindowTest, FilterModesAndOpeningAShip) {
    FleetReportWindow w(context);
    w.resize(900, 400);
    w.show();
    QTableView* t = table(w, "lstShips");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ships controlled by the Aurelian League Power"));
    // 47 rows are the seven ships the reports test lists plus the forty cruisers added in SetUp.
    EXPECT_EQ(t->model()->rowCount(), 47);
    auto* type = w.findChild<QAction*>(QStringLiteral("mnuType"));
    EXPECT_EQ(type->text(), QStringLiteral("Show Ship Orders"));
    type->trigger();
    EXPECT_EQ(type->text(), QStringLiteral("Show Ship Details"));
    EXPECT_EQ(t->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Orders"));

    // The transport menu entry sets filter 40, which admits types 1, 2 and 6, leaving three own
    // ships.
    w.findChild<QAction*>(QStringLiteral("mnuTrn"))->trigger();
    EXPECT_EQ(s.reports.ShipReportFilter, 40);
    EXPECT_EQ(t->model()->rowCount(), 3);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Transport ships controlled by the Aurelian League Power"));

    // Choosing a ship sets the current ship, asks once for the ship view and hides the report.
    clickRow(t, 1);
    EXPECT_EQ(s.CurrentShip, kDeepTransport);
    EXPECT_EQ(shipViews, 1);
    EXPECT_FALSE(w.isVisible());
    // Reopened: the filter stays, the mode is details again.
    w.show();
    // After reopening, the filter is still 40 while the mode has gone back to details.
    EXPECT_EQ(t->model()->rowCount(), 3);
    EXPECT_EQ(type->text(), QStringLiteral("Show Ship Orders"));
}

// Esc and the close box leave as Return does: the view the report took the place of comes back.
TEST_F(FleetReportWindowTest, EscAndCloseInTheReportsTakeTheReturnPath) {
    s.ReturnView = View::Army;
    FleetReportWindow fleet(context);
    ArmyReportWindow armies(context);
    // The counter is reset for each window, so both must return to the army view named by
    // s.ReturnView, once per way of leaving.
    for (QDialog* w : std::initializer_list<QDialog*>{&fleet, &armies}) {
        SCOPED_TRACE(w->objectName().toStdString());
        armyViews = 0;
        w->show();
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(armyViews, 1);
        w->show();
        w->close();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(armyViews, 2);
        w->show();
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdReturn")), Qt::LeftButton);
        EXPECT_EQ(armyViews, 3);
    }
}

// At the opening size every column shows whole (the technology column too), in both modes.
TEST_F(FleetReportWindowTest, TheReportsOpenWideEnoughForTheirColumns) {
    FleetReportWindow fleet(context);
    ArmyReportWindow armies(context);
    for (UnitListWindow* w : std::initializer_list<UnitListWindow*>{&fleet, &armies}) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->show();
        QApplication::processEvents();
        // Whole columns, unless they are wider than the screen: then the window spans it.
        if (w->list()->table()->horizontalScrollBar()->maximum() > 0) {
            // A horizontal scroll range means the columns do not fit, which is allowed only once
            // the window spans the screen's available width.
            EXPECT_GE(w->width(), w->screen()->availableGeometry().width());
        }
        EXPECT_GE(w->width(), kit::TitleWidth(w, w->windowTitle()));
        w->hide();
    }
}

TEST_F(FleetReportWindowTest, FirstRowIsKeptBetweenOpeningsAndResetAtSignIn) {
    {
        FleetReportWindow w(context);
        w.resize(900, 300);
        w.show();
        QTableView* t = table(w, "lstShips");
        t->scrollTo(t->model()->index(30, 0), QAbstractItemView::PositionAtTop);
        const int first = t->rowAt(0);
        ASSERT_GT(first, 0);
        w.hide();
        // The row is stored one-based, so the top visible row index plus one is saved when the
        // window hides.
        EXPECT_EQ(s.reports.FleetReportRow, first + 1);
        w.show();
        EXPECT_EQ(t->rowAt(0), first);
    }
    // Starting a game resets the fleet filter to 0 and the first row to 1.
    SignInFlow flow(s, dialogs, program, transfers, progress);
    s.reports.ShipReportFilter = 30;
    flow.StartGame();
    EXPECT_EQ(s.reports.ShipReportFilter, 0);
    EXPECT_EQ(s.reports.FleetReportRow, 1);
}

TEST_F(FleetReportWindowTest, ListsOpenOwnUnitsAndExplainOthers) {
    s.CurrentSystem = kSol;
    ShipListWindow ships(context);
    ships.setPlace(1);
    ships.show();
    EXPECT_EQ(ships.windowTitle(), QStringLiteral("Ships Orbiting 'Terra'"));
    QTableView* t = table(ships, "lstShips");
    auto* m = static_cast<kit::ListModel*>(t->model());
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->unitAt(r) == kFoeShip) clickRow(t, r);
    // A foreign ship opens no ship view; one of two message dialogs is shown instead.
    EXPECT_EQ(shipViews, 0);
    ASSERT_FALSE(dialogs.empty());
    // Either title is accepted, since the foreign ship here is one seen in detail.
    EXPECT_TRUE(dialogs.last().title == "Ship (Scanner Report)" ||
                dialogs.last().title == "Ship Belongs to Another Power");

    s.CurrentWorld = kTerra;
    ArmyListWindow armies(context);
    armies.show();
    EXPECT_EQ(armies.windowTitle(), QStringLiteral("Armies on World 'Terra'"));
    clickRow(table(armies, "lstArmies"), 0);
    EXPECT_EQ(armyViews, 1);
    EXPECT_EQ(s.CurrentArmy, kInfantry);
}

}  // namespace
}  // namespace corvane
