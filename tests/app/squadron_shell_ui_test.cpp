// The shell makes the squadron view a view like the others: the menus and the ship view reach it.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "app/shell_ui.h"
#include "data/loader.h"
#include "support/temp_dir.h"
#include "views/power_window.h"
#include "views/ship_window.h"
#include "views/squadron_window.h"

namespace corvane {
namespace {

// Power 3, "Aurelian League", has one system, Sol, and one ship, Scout, which is the only member
// of squadron 1, "Home", at Sol place 2. LoadGame must accept these tables.
class SquadronShellTest : public ::testing::Test {
protected:
    SquadronShellTest() : shell(SettingsIn(dir)) {
        Session& s = shell.context().session;
        // The store gets its folder before any table is written, so LoadGame reads from the test's
        // temporary folder.
        s.store.setFolder(dir.path());
        s.CurrentPower = 3;
        GameStore& st = s.store;
        st.SetPowerName(3, "Aurelian League");
        st.SetPowerStatus(3, 100);
        st.SetSystemName(1, "Sol");
        // All six world slots and all six jump points of Sol are -1: the system has no worlds and
        // no jumps.
        for (int k = 1; k <= 6; ++k) {
            st.SetSystemWorlds(1, k, -1);
            st.SetSystemJumps(1, k, -1);
        }
        st.SetShipName(1, "Scout");
        st.SetShipOwner(1, 3);
        st.SetShipType(1, 4);
        st.SetShipSystem(1, 1);
        st.SetShipPlace(1, 2);
        st.SetSquadronName(3, 1, "Home");
        st.SetSquadronSystem(3, 1, 1);
        st.SetSquadronPlace(3, 1, 2);
        // Puts the ship in squadron 1; the ship view's cmdSquad relies on this link.
        st.SetShipSquadron(1, 1);
        // An EXPECT, because gtest's fatal ASSERTs cannot be used in a constructor.
        EXPECT_TRUE(LoadGame(s));
    }
    static Settings SettingsIn(const testing::TempDir& d) {
        Settings st;
        st.dataRoot = d.path();
        return st;
    }

    testing::TempDir dir;
    AppShell shell;
};

// The squadron view is available to navigation, its helper windows are registered, and frmComSquad
// is a real SquadronWindow.
TEST_F(SquadronShellTest, SquadronWindowsAreRegistered) {
    EXPECT_TRUE(shell.context().views.available(View::Squadron));
    for (const char* name : {"frmComSquadSel", "frmComSquadAddShips"})
        EXPECT_TRUE(shell.context().windows.has(name)) << name;
    EXPECT_NE(dynamic_cast<SquadronWindow*>(shell.window("frmComSquad")), nullptr);
}

TEST_F(SquadronShellTest, ToLastSquadronAndTheShipViewOpenTheSquadronView) {
    Session& s = shell.context().session;
    auto* home = dynamic_cast<PowerWindow*>(shell.window("frmPower"));
    ASSERT_NE(home, nullptr);
    // CurrentSquadron must be set before "To Last Squadron" fires, since that action opens the
    // squadron the session remembers.
    s.CurrentSquadron = 1;
    home->navigation().action("mnuLastSquadron")->trigger();
    QWidget* squadron = shell.window("frmComSquad");
    ASSERT_TRUE(squadron->isVisible());
    EXPECT_EQ(squadron->windowTitle(), QStringLiteral("Squadron 'Home' (1)"));
    // Opening the squadron view makes it the view to return to.
    EXPECT_EQ(s.ReturnView, View::Squadron);
    EXPECT_NE(static_cast<SquadronWindow*>(squadron)->navigation().action("mnuFindSquadron"), nullptr);
    EXPECT_TRUE(static_cast<SquadronWindow*>(squadron)->navigation().action("mnuFindSquadron")->isEnabled());

    // From the squadron's row to the ship, and back through "View Squadron".
    shell.context().views.go(View::Ship, 1, squadron);
    EXPECT_FALSE(squadron->isVisible());
    QWidget* ship = shell.window("frmShip");
    ASSERT_TRUE(ship->isVisible());
    auto* button = ship->findChild<QPushButton*>(QStringLiteral("cmdSquad"));
    ASSERT_TRUE(button->isEnabled());
    button->click();
    EXPECT_TRUE(squadron->isVisible());
    EXPECT_FALSE(ship->isVisible());
}

TEST_F(SquadronShellTest, FindSquadronOpensTheChosenSquadron) {
    Session& s = shell.context().session;
    QWidget* home = shell.window("frmPower");
    // The power view is shown first, so there is a view for the find window to open the squadron
    // from.
    home->show();
    ASSERT_TRUE(shell.context().windows.open("frmFindSquadron"));
    QWidget* find = shell.window("frmFindSquadron");
    auto* table = find->findChild<QTableView*>(QStringLiteral("lstFound"));
    ASSERT_NE(table, nullptr);
    // The one squadron gives exactly one row, naming the squadron and its system.
    ASSERT_EQ(table->model()->rowCount(), 1);
    EXPECT_EQ(table->model()->index(0, 0).data().toString(), QStringLiteral("'Home' (1) in 'Sol' System"));
    // A click on the row's centre opens that squadron and makes it the session's current squadron.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 0)).center());
    QWidget* squadron = shell.window("frmComSquad");
    EXPECT_TRUE(squadron->isVisible());
    EXPECT_EQ(s.CurrentSquadron, 1);
    EXPECT_EQ(squadron->windowTitle(), QStringLiteral("Squadron 'Home' (1)"));
}

}  // namespace
}  // namespace corvane
