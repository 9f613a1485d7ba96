/*
 * Exercises the squadron window and its add-ships and select companions, plus the ship window's
 * squadron button, through real Qt widgets found by object name. The fixture records every view
 * switch in `shown` and builds a WindowContext from scripted dialogs, program and transfers, null
 * progress and status, and a fixed clock. Each test follows the same order: it sets up ships and
 * squadrons through st(), calls load(), points s.CurrentSquadron or s.CurrentShip at the subject,
 * and only then constructs and shows the window. Assertions then check both the widgets' text and
 * visibility and what a click wrote into s.store.
 */
#include "views/squadron_window.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "data/loader.h"
#include "kit/list_ui.h"
#include "orders/orders_fixture.h"
#include "support/scripted_transfers.h"
#include "views/ship_window.h"

namespace corvane {
namespace {

class SquadronWindowTest : public testing::OrdersGame {
protected:
    // Each of the five views gets a recorder in place of a real view, so a switch only appends its
    // View to `shown`. Tests compare that vector with the exact sequence they expect.
    SquadronWindowTest() {
        for (View v : {View::Power, View::System, View::World, View::Ship, View::Squadron})
            views.setView(v, [this, v] { shown.push_back(v); });
    }

    // Only links the listed ship numbers to squadron q; it creates no ships. An empty list gives a
    // memberless squadron whose ships can be attached afterwards, as the first test does.
    void squadron(int q, int place, const std::string& name, std::initializer_list<int> members) {
        st().SetSquadronName(kMe, q, name);
        st().SetSquadronSystem(kMe, q, kSol);
        st().SetSquadronPlace(kMe, q, place);
        for (int sh : members) st().SetShipSquadron(sh, q);
    }

    template <typename T = QWidget>
    static T* find(QWidget& w, const QString& name) {
        // EXPECT rather than ASSERT, so a missing control is reported by name and the test keeps
        // going with a null pointer.
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // Builds indexed object names, e.g. prefix "lblShipDescr" and i = 3 give "lblShipDescr3".
    static QLabel* row(QWidget& w, const char* prefix, int i) {
        return find<QLabel>(w, QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i));
    }
    // The index is the order or load code itself, so order 103 is the button "optOrd103".
    static QRadioButton* option(QWidget& w, const char* prefix, int index) {
        return find<QRadioButton>(w, QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(index));
    }
    // Finds the model row whose unitAt matches, scrolls to it, and clicks the centre of its cell.
    // It fails the test when no row matches; the ASSERT on visibility only returns from this
    // helper.
    static void clickList(QWidget& w, const char* name, int unit) {
        auto* table = find<QTableView>(w, QString::fromLatin1(name));
        ASSERT_TRUE(table->isVisible()) << name;
        auto* m = static_cast<kit::ListModel*>(table->model());
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->unitAt(r) == unit) {
                const QModelIndex i = m->index(r, 0);
                // A row scrolled out of view has a visualRect outside the viewport, and the click
                // would miss it.
                table->scrollTo(i);
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(i).center());
                return;
            }
        FAIL() << "no row for " << unit;
    }

    std::vector<View> shown;
    testing::ScriptedProgram program;
    testing::ScriptedTransfers transfers{s};
    NullProgress progress;
    NullStatusLog status;
    ViewSwitcher views{s};
    WindowOpeners windows;
    // The last argument is the clock, and it always returns the same value so anything stamped
    // with the time is repeatable.
    WindowContext context{s, dialogs, program, transfers, progress, status, views, windows, [] { return 45292.5; }};
};

TEST_F(SquadronWindowTest, TenRowsScrollThroughALargeSquadronAndSwitchToDetails) {
    squadron(1, 1, "Armada", {});
    // Twelve members, ships 40 to 51, so the squadron holds more ships than the window has rows.
    for (int sh = 40; sh < 52; ++sh) {
        ship(sh, kMe, 4, kSol, 1, "Ship " + std::to_string(sh));
        st().SetShipSquadron(sh, 1);
    }
    st().SetShipDamage(42, 5);
    load();
    s.CurrentSquadron = 1;
    SquadronWindow w(context);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Squadron 'Armada' (1)"));
    EXPECT_EQ(find<QLabel>(w, QStringLiteral("lblTotShips"))->text(), QStringLiteral("(12 total ships)"));
    // Showing the window makes it the view to come back to.
    EXPECT_EQ(s.ReturnView, View::Squadron);
    for (int i = 0; i < kSquadronRows; ++i) {
        EXPECT_TRUE(row(w, "lblRemoveShip", i)->isVisible()) << i;
        EXPECT_EQ(row(w, "lblShipDescr", i)->text(), QStringLiteral("Star Cruiser 'Ship %1'").arg(40 + i));
    }
    auto* bar = find<QScrollBar>(w, QStringLiteral("vsbShips"));
    ASSERT_TRUE(bar->isVisible());
    // Twelve members less ten rows leaves a maximum first row of 2, and setting 2 puts ship 42 in
    // row 0 and ship 51 in row 9.
    EXPECT_EQ(bar->maximum(), 2);
    bar->setValue(2);
    EXPECT_EQ(row(w, "lblShipDescr", 0)->text(), QStringLiteral("Star Cruiser 'Ship 42'"));
    EXPECT_EQ(row(w, "lblShipDescr", 9)->text(), QStringLiteral("Star Cruiser 'Ship 51'"));
    EXPECT_TRUE(row(w, "lblShipData", 0)->text().startsWith(QStringLiteral("Orders: ")));

    auto* type = find<QPushButton>(w, QStringLiteral("cmdViewType"));
    EXPECT_EQ(type->text(), QStringLiteral("Show Ship Details"));
    type->click();
    EXPECT_EQ(type->text(), QStringLiteral("Show Ship Orders"));
    // Row 0 is still ship 42, the one given 5 damage points above, because the switch kept the
    // scroll at 2.
    EXPECT_EQ(row(w, "lblShipData", 0)->text(), QStringLiteral("Recruit (5 damage points) "));
    EXPECT_EQ(w.firstRow(), 2);  // the switch keeps the scroll position

    // A click on a row's ship opens its view.
    QTest::mouseClick(row(w, "lblShipDescr", 1), Qt::LeftButton);
    // At scroll position 2, row 1 holds ship 43.
    EXPECT_EQ(shown, (std::vector<View>{View::Ship}));
    EXPECT_EQ(s.CurrentShip, 43);
}

TEST_F(SquadronWindowTest, ASmallSquadronHidesTheEmptyRowsAndTheScrollBar) {
    ship(20, kMe, 1, kSol, 7, "Barge");
    // Two members, so only rows 0 and 1 have ships.
    squadron(1, 7, "Pair", {kCruiserAtJump, 20});
    load();
    s.CurrentSquadron = 1;
    SquadronWindow w(context);
    w.show();
    EXPECT_TRUE(row(w, "lblShipDescr", 1)->isVisible());
    for (int i = 2; i < kSquadronRows; ++i) EXPECT_FALSE(row(w, "lblShipDescr", i)->isVisible()) << i;
    EXPECT_FALSE(find<QScrollBar>(w, QStringLiteral("vsbShips"))->isVisible());
    // Away from a world: no loading and no "View World"; the jump option is open here.
    EXPECT_FALSE(find(w, QStringLiteral("fraLoad"))->isVisible());
    EXPECT_FALSE(find(w, QStringLiteral("cmdWorld"))->isVisible());
    EXPECT_FALSE(option(w, "optOrd", 103)->property("greyed").toBool());
    EXPECT_TRUE(option(w, "optOrd", 3)->property("greyed").toBool());
}

TEST_F(SquadronWindowTest, AnOrderClickWritesTheMembersAndShowsTheOrder) {
    squadron(1, 1, "Home", {kMonitor, kFactory, kTransport});
    load();
    s.CurrentSquadron = 1;
    SquadronWindow w(context);
    w.show();
    EXPECT_TRUE(option(w, "optOrd", 0)->isChecked());
    // At place 1 the jump order 103 is greyed, the reverse of the jump-point place in the previous
    // test.
    EXPECT_TRUE(option(w, "optOrd", 103)->property("greyed").toBool());
    option(w, "optOrd", 1)->click();
    EXPECT_EQ(find<QLabel>(w, QStringLiteral("lblSquadOrds"))->text(), QStringLiteral("Hold fire"));
    EXPECT_TRUE(option(w, "optOrd", 1)->isChecked());
    EXPECT_FALSE(option(w, "optOrd", 0)->isChecked());
    // One click writes the order to every member; the factory is checked as one of the three.
    EXPECT_EQ(s.store.GetShipOrder(kFactory), 1);

    // A greyed option can still be clicked; the window answers with a refusal dialog and leaves
    // Hold fire in place.
    option(w, "optOrd", 103)->click();
    EXPECT_TRUE(
        dialogs.saw(kIllegalOrderTitle, "A squadron may not be ordered to jump unless it is at a valid jump point"));
    EXPECT_EQ(find<QLabel>(w, QStringLiteral("lblSquadOrds"))->text(), QStringLiteral("Hold fire"));

    option(w, "optOrd", 101)->click();
    // Order 101 needs a target, so it opens the target list instead of writing at once.
    EXPECT_TRUE(find(w, QStringLiteral("lstTarget"))->isVisible());
    clickList(w, "lstTarget", 7);
    EXPECT_EQ(find<QLabel>(w, QStringLiteral("lblSquadOrds"))->text(),
              QStringLiteral("Move to jump point to Vega system"));
    EXPECT_FALSE(find(w, QStringLiteral("lstTarget"))->isVisible());
    // The target picked from the list, 7, ends up in the third field beside order 101.
    EXPECT_EQ(fields(kMonitor), (Fields{101, 0, 7, 0}));
}

TEST_F(SquadronWindowTest, LoadCiviliansThroughTheListThenTheOptionReturnsToNoChanges) {
    squadron(1, 1, "Home", {kTransport, kLiner});
    load();
    s.CurrentSquadron = 1;
    SquadronWindow w(context);
    w.show();
    EXPECT_TRUE(option(w, "optLoad", 0)->isChecked());
    // Choosing this load option only opens the target list; nothing is written until a power is
    // picked.
    option(w, "optLoad", kLoadCivilians)->click();
    EXPECT_TRUE(option(w, "optLoad", kLoadCivilians)->isChecked());
    clickList(w, "lstTarget", kFoe);
    // Each member gets its own first value, 50 for the transport and 90 for the liner, with the
    // chosen power in the second field.
    EXPECT_EQ(fields(kTransport), (Fields{50, kFoe, 0, 0}));
    EXPECT_EQ(fields(kLiner), (Fields{90, kFoe, 0, 0}));
    // After the write the load option falls back to 0 and the list closes.
    EXPECT_TRUE(option(w, "optLoad", 0)->isChecked());
    EXPECT_FALSE(find(w, QStringLiteral("lstTarget"))->isVisible());
}

TEST_F(SquadronWindowTest, GoToSystemOpensTheOtherWindowByNameOnlyWhenItExists) {
    squadron(1, 1, "Home", {kMonitor});
    st().SetSquadronOrder(kMe, 1, 1);
    visited(kVega, 1);
    load();
    s.CurrentSquadron = 1;
    {
        SquadronWindow w(context);
        w.show();
        EXPECT_FALSE(option(w, "optOrd", kSquadronGoToOrder)->isEnabled());
    }
    int opened = 0;
    windows.add("frmComSquadGoToSys", [&] {
        ++opened;
        // The click clears the squadron's order before handing over to the other window, which
        // sets the go-to order and Vega as its argument.
        EXPECT_EQ(s.store.GetSquadronOrder(kMe, 1), 0);
        s.store.SetSquadronOrder(kMe, 1, kSquadronGoToOrder);
        s.store.SetSquadronOrderArg(kMe, 1, kVega);
    });
    SquadronWindow w(context);
    w.show();
    ASSERT_TRUE(option(w, "optOrd", kSquadronGoToOrder)->isEnabled());
    option(w, "optOrd", kSquadronGoToOrder)->click();
    EXPECT_EQ(opened, 1);
    // The label is rebuilt from what the other window stored, not from the click itself.
    EXPECT_EQ(find<QLabel>(w, QStringLiteral("lblSquadOrds"))->text(), QStringLiteral("Go to 'Vega' system (1 jump)"));
    EXPECT_TRUE(option(w, "optOrd", kSquadronGoToOrder)->isChecked());
}

TEST_F(SquadronWindowTest, RemovingTheLastShipOpensItsViewAndDisbandOpensTheSystem) {
    squadron(1, 1, "One", {kMonitor});
    squadron(2, 1, "Two", {kLiner, kTransport});
    load();
    s.CurrentSquadron = 1;
    SquadronWindow w(context);
    w.show();
    // Removing the only member leaves no squadron, so the window closes and shows the removed ship
    // instead.
    QTest::mouseClick(row(w, "lblRemoveShip", 0), Qt::LeftButton);
    EXPECT_EQ(shown, (std::vector<View>{View::Ship}));
    EXPECT_EQ(s.CurrentShip, kMonitor);
    EXPECT_EQ(s.CurrentSquadron, 0);
    EXPECT_FALSE(w.isVisible());

    shown.clear();
    // The same hidden window is reused for squadron 2 by changing the current squadron before
    // showing it again.
    s.CurrentSquadron = 2;
    w.show();
    find<QPushButton>(w, QStringLiteral("cmdDisband"))->click();
    EXPECT_EQ(shown, (std::vector<View>{View::System}));
    EXPECT_EQ(s.CurrentSystem, kSol);
    EXPECT_EQ(s.CurrentSquadron, 0);
    // Disbanding frees every member; the transport is checked as one of the two.
    EXPECT_EQ(s.store.GetShipSquadron(kTransport), 0);
}

TEST_F(SquadronWindowTest, RenameCancelKeepsTheNameAndNextSquadronSteps) {
    squadron(1, 1, "Home", {kMonitor});
    squadron(4, 1, "Four", {kTransport});
    load();
    s.CurrentSquadron = 1;
    SquadronWindow w(context);
    w.show();
    // A cancelled name prompt must leave the title as it was.
    dialogs.typeNext(std::nullopt);
    find<QPushButton>(w, QStringLiteral("cmdRename"))->click();
    EXPECT_EQ(dialogs.last().title, "Squadron Name");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Squadron 'Home' (1)"));
    // Two answers are queued for one click: the first is too long, so the window shows "Name Too
    // Long" and asks again, and the second is then accepted.
    dialogs.typeNext(std::string("Much too long"));
    dialogs.typeNext(std::string("Vanguard"));
    find<QPushButton>(w, QStringLiteral("cmdRename"))->click();
    EXPECT_TRUE(dialogs.saw("Name Too Long"));
    EXPECT_EQ(dialogs.lastMaxBytes(), 10);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Squadron 'Vanguard' (1)"));

    find<QPushButton>(w, QStringLiteral("cmdNext"))->click();
    // Squadrons 2 and 3 do not exist, so Next goes from 1 straight to 4 and then wraps back to 1;
    // Prev wraps from 1 to 4.
    EXPECT_EQ(s.CurrentSquadron, 4);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Squadron 'Four' (4)"));
    find<QPushButton>(w, QStringLiteral("cmdNext"))->click();
    EXPECT_EQ(s.CurrentSquadron, 1);
    find<QPushButton>(w, QStringLiteral("cmdPrev"))->click();
    EXPECT_EQ(s.CurrentSquadron, 4);
}

TEST_F(SquadronWindowTest, EscapeAndTheCloseBoxGoHome) {
    squadron(1, 1, "Home", {kMonitor});
    load();
    s.CurrentSquadron = 1;
    SquadronWindow w(context);
    w.show();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(shown, (std::vector<View>{View::Power}));
    // The window has to be shown again before close() can trigger the second switch to the Power
    // view.
    w.show();
    w.close();
    EXPECT_EQ(shown, (std::vector<View>{View::Power, View::Power}));
}

TEST_F(SquadronWindowTest, AddShipsButtonOpensTheListAndAClickAddsTheShip) {
    squadron(1, 1, "Home", {kMonitor});
    load();
    s.CurrentSquadron = 1;
    SquadronAddShipsWindow add(context);
    // The add window is reached only through the opener registered under this name.
    windows.add("frmComSquadAddShips", [&] { add.show(); });
    SquadronWindow w(context);
    w.show();
    auto* button = find<QPushButton>(w, QStringLiteral("cmdAddShips"));
    ASSERT_TRUE(button->isVisible());
    button->click();
    ASSERT_TRUE(add.isVisible());
    EXPECT_EQ(add.windowTitle(), QStringLiteral("Add Ships to Squadron 'Home' (1)"));
    clickList(add, "lstShips", kFactory);
    EXPECT_EQ(s.store.GetShipSquadron(kFactory), 1);
    find<QPushButton>(add, QStringLiteral("cmdExit"))->click();
    EXPECT_FALSE(add.isVisible());
    const int byExit = add.result();
    add.show();
    // Escape must end the dialog with the same result code as the Exit button.
    QTest::keyClick(&add, Qt::Key_Escape);  // Esc leaves the same way as Exit
    EXPECT_FALSE(add.isVisible());
    EXPECT_EQ(add.result(), byExit);
    // The squadron window does not update on its own after the add window changes membership;
    // refresh() rebuilds the count.
    w.refresh();
    EXPECT_EQ(find<QLabel>(w, QStringLiteral("lblTotShips"))->text(), QStringLiteral("(2 total ships)"));
}

TEST_F(SquadronWindowTest, SelectWindowFormsOrJoinsAndRefusesAnEleventh) {
    squadron(3, 1, "Blue", {kFactory});
    load();
    s.CurrentShip = kMonitor;
    SquadronSelectWindow sel(context);
    sel.show();
    EXPECT_EQ(find<QLabel>(sel, QStringLiteral("lblHeader"))->text(),
              QStringLiteral("The Monitor 'Guard' may join one of the following squadrons:"));
    clickList(sel, "lstSquadrons", 3);
    EXPECT_EQ(shown, (std::vector<View>{View::Squadron}));
    EXPECT_EQ(s.CurrentSquadron, 3);
    EXPECT_EQ(s.store.GetShipSquadron(kMonitor), 3);
    EXPECT_FALSE(sel.isVisible());

    shown.clear();
    s.CurrentShip = kCruiserAtJump;
    sel.show();
    // Picking the no-squadron entry only explains itself with a dialog and keeps the window open;
    // forming is a separate button.
    clickList(sel, "lstSquadrons", kNoSquadronHere);
    EXPECT_TRUE(dialogs.saw("Form New Squadron"));
    EXPECT_TRUE(sel.isVisible());
    find<QPushButton>(sel, QStringLiteral("cmdForm"))->click();
    EXPECT_EQ(shown, (std::vector<View>{View::Squadron}));
    // Squadron 3 is taken, and the new squadron gets number 1.
    EXPECT_EQ(s.CurrentSquadron, 1);

    // Together with 1 and 3, this fills squadrons 1 to 10, so forming another must be refused with
    // the no-slots dialog.
    for (int q = 2; q <= 10; ++q) squadron(q, 1, "Q", {});
    shown.clear();
    s.CurrentShip = kTransport;
    sel.show();
    find<QPushButton>(sel, QStringLiteral("cmdForm"))->click();
    EXPECT_EQ(dialogs.last().title, kNoSlotsTitle);
    EXPECT_TRUE(sel.isVisible());
    find<QPushButton>(sel, QStringLiteral("cmdCancel"))->click();
    // Cancel returns to the ship view and leaves the transport outside any squadron.
    EXPECT_EQ(shown, (std::vector<View>{View::Ship}));
    EXPECT_EQ(s.store.GetShipSquadron(kTransport), 0);
}

TEST_F(SquadronWindowTest, TheShipViewOpensItsSquadronView) {
    squadron(2, 1, "Home", {kMonitor});
    load();
    s.CurrentShip = kMonitor;
    ShipWindow w(context);
    w.show();
    auto* button = find<QPushButton>(w, QStringLiteral("cmdSquad"));
    EXPECT_EQ(button->text(), QStringLiteral("View Squadron"));
    ASSERT_TRUE(button->isEnabled());
    button->click();
    EXPECT_EQ(shown, (std::vector<View>{View::Squadron}));
    EXPECT_EQ(s.CurrentSquadron, 2);
    // Opening the squadron hides the ship window.
    EXPECT_TRUE(w.isHidden());
}

}  // namespace
}  // namespace corvane
