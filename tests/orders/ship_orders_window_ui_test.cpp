/*
 * Drives the ship, army and group order windows through Qt as a user would: clicking radio buttons
 * named optOrd<n> and optLoad<n>, rows of the lstTarget table and the Finished button. It then
 * checks the stored fields, labels, dialogs and files. The fixture builds one WindowContext from
 * scripted program, transfers and dialogs, null progress and status, a view switcher, registerable
 * window openers and a fixed clock. Every window under test is built from it. Windows write
 * through the same session s the assertions read, so a click's effect is checked straight from the
 * store or the files on disk.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <filesystem>
#include <map>

#include "data/file_io.h"
#include "kit/list_ui.h"
#include "orders/army_orders_window.h"
#include "orders/orders_fixture.h"
#include "orders/ship_orders_window.h"
#include "support/scripted_transfers.h"

namespace corvane {
namespace {

class ShipOrdersWindowTest : public testing::OrdersGame {
protected:
    void SetUp() override { load(); }

    // Looks a child widget up by object name; a missing one is recorded as a failure and null is
    // returned.
    template <typename T = QWidget>
    static T* find(QWidget& w, const QString& name) {
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // Builds names such as optOrd101 from a prefix and an option index.
    static QRadioButton* option(QWidget& w, const char* prefix, int index) {
        return find<QRadioButton>(w, QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(index));
    }
    // Clicks the row of the target list that carries `unit`.
    static void clickTarget(QWidget& w, int unit) {
        auto* table = find<QTableView>(w, QStringLiteral("lstTarget"));
        ASSERT_TRUE(table->isVisible());
        // Rows are matched by the model's unitAt, not by their text. The row is scrolled into view
        // so its rectangle is on screen for the click.
        for (int r = 0; r < table->model()->rowCount(); ++r) {
            auto* m = static_cast<kit::ListModel*>(table->model());
            if (m->unitAt(r) == unit) {
                const QModelIndex i = m->index(r, 0);
                table->scrollTo(i);
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(i).center());
                return;
            }
        }
        // Reaching this line means no row carries the unit.
        FAIL() << "no row for " << unit;
    }

    testing::ScriptedProgram program;
    testing::ScriptedTransfers transfers{s};
    NullProgress progress;
    NullStatusLog status;
    ViewSwitcher views{s};
    // Starts with no openers; tests register callbacks with windows.add to make hand-off options
    // usable.
    WindowOpeners windows;
    // The clock returns a fixed day number, so anything stamped with the time is the same in every
    // run.
    WindowContext context{s, dialogs, program, transfers, progress, status, views, windows, [] { return 45292.5; }};
};

// Move to place 3, load the corps on the world, finish: the fields, the corps' order and the
// ship's records of the next submission.
TEST_F(ShipOrdersWindowTest, MoveAndLoadArmyThenSubmit) {
    // Puts world 12, Luna, owned by kMe, into place 3 of kSol and reloads so the window offers it.
    slot(kSol, 3, 12);
    world(12, "Luna", kMe, 5);
    ASSERT_TRUE(LoadGame(s));
    s.CurrentShip = kTransport;
    ShipOrdersWindow w(context);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Orders for Interstellar Transport 'Carrier'"));
    // Move option, place 3 as destination, then load option 3, whose cargo label waits for a
    // corps.
    option(w, "optOrd", 101)->click();
    clickTarget(w, 3);
    option(w, "optLoad", 3)->click();
    EXPECT_EQ(find<QLabel>(w, QStringLiteral("lblLoadCargo"))->text(), QStringLiteral("-(Select Corps)-"));
    clickTarget(w, kInfantry);
    // Loading an own corps raises no question or notice.
    EXPECT_TRUE(dialogs.empty()) << dialogs.last();
    find<QPushButton>(w, QStringLiteral("cmdFinished"))->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);

    // 131 is move 101 with load part 30; target holds the corps and dest the place.
    EXPECT_EQ(fields(kTransport), (Fields{131, kInfantry, 3, 0}));
    EXPECT_EQ(s.store.GetArmyOrder(kInfantry), 6);  // "Board ship"

    SubmitOptions opt;
    opt.now = [] { return 45292.5; };
    opt.askToExit = false;
    // Submitting writes the order file. The ship's records are found by the first slot whose kind
    // is kOrderShipTarget with this ship as unit.
    ASSERT_TRUE(SubmitOrders(s, transfers, dialogs, program, opt).submitted());
    const fileio::Bytes b = fileio::ReadAll(s.store.path(PowerFileName("XPO", kMe)));
    int first = 0;
    for (int k = 1; k <= kOrderRecords && !first; ++k)
        if (fileio::GetU8(b, OrderRecordAt(k)) == kOrderShipTarget &&
            fileio::GetI16(b, OrderRecordAt(k) + 1) == kTransport)
            first = k;
    ASSERT_NE(first, 0);
    // Each record is five bytes: a kind, then unit and value as 16-bit numbers, low byte first.
    // The kinds carry target, dest, order, standing and squadron in that order.
    const std::vector<unsigned char> want = {
        5,   kTransport, 0, kInfantry, 0,  //
        6,   kTransport, 0, 3,         0,  //
        7,   kTransport, 0, 131,       0,  //
        210, kTransport, 0, 0,         0,  //
        16,  kTransport, 0, 0,         0,
    };
    std::vector<unsigned char> got;
    // 25 bytes cover the five consecutive records from the first one found.
    for (long i = 0; i < 25; ++i) got.push_back(static_cast<unsigned char>(fileio::GetU8(b, OrderRecordAt(first) + i)));
    EXPECT_EQ(got, want);
}

// The highlighted row of the target list is the one the order names, and there is none before.
TEST_F(ShipOrdersWindowTest, TheChosenTargetIsTheOnlyHighlightedRow) {
    s.CurrentShip = kMonitor;
    ShipOrdersWindow w(context);
    w.show();
    // Fire order 2 needs a ship target; nothing is selected until one is clicked.
    option(w, "optOrd", 2)->click();
    auto* table = find<QTableView>(w, QStringLiteral("lstTarget"));
    auto* m = static_cast<kit::ListModel*>(table->model());
    EXPECT_TRUE(table->selectionModel()->selectedRows().isEmpty());
    clickTarget(w, kFoeShip);
    ASSERT_EQ(table->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(m->unitAt(table->selectionModel()->selectedRows().front().row()), kFoeShip);
    // Reopened: the stored target is highlighted again.
    w.hide();
    w.show();
    ASSERT_EQ(table->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(m->unitAt(table->selectionModel()->selectedRows().front().row()), kFoeShip);
}

// For every order option of each kind of ship: drawn grey exactly when its click is refused.
// A screen reader's press on an order option gives the order as the mouse does: the same files
// from the same start, and one option checked, never two. There is no toggle that would check an
// option without giving the order.
TEST_F(ShipOrdersWindowTest, AnOptionsAccessiblePressGivesTheOrderAsAClickDoes) {
    ASSERT_TRUE(LoadGame(s));
    s.CurrentShip = kTransport;
    using Files = std::map<std::string, fileio::Bytes>;
    // Snapshots every regular file in the game folder by name, so any write the order causes shows
    // as a difference.
    const auto files = [this] {
        Files out;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.is_regular_file()) out[e.path().filename().string()] = fileio::ReadAll(e.path());
        return out;
    };
    // Writes the snapshot back and reloads the game, so the click starts from the same state the
    // press did.
    const auto restore = [this](const Files& saved) {
        for (const auto& [name, bytes] : saved) ASSERT_TRUE(fileio::WriteAll(dir.path() / name, bytes)) << name;
        ASSERT_TRUE(LoadGame(s));
    };
    ShipOrdersWindow w(context);
    w.show();
    // Names the checked order buttons; exactly one is expected after each order.
    const auto checked = [&w] {
        QStringList on;
        for (QRadioButton* b : w.findChildren<QRadioButton*>())
            if (b->isChecked() && b->objectName().startsWith(QStringLiteral("optOrd"))) on << b->objectName();
        return on;
    };
    // Presses through the accessibility interface. It must offer press and not toggle, and must
    // leave the button checked.
    const auto press = [](QRadioButton* b) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::RadioButton);
        EXPECT_TRUE(a->state().checkable);
        const QStringList actions = a->actionInterface()->actionNames();
        EXPECT_TRUE(actions.contains(QAccessibleActionInterface::pressAction())) << actions.join(',').toStdString();
        EXPECT_FALSE(actions.contains(QAccessibleActionInterface::toggleAction()));
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(a->state().checked);
    };

    // Move, then another ship's fire order.
    for (const auto& [ship, index] : {std::pair{kTransport, 101}, std::pair{kMonitor, 1}}) {
        SCOPED_TRACE(index);
        s.CurrentShip = ship;
        w.refresh();
        const Files before = files();
        QRadioButton* b = option(w, "optOrd", index);
        press(b);
        const Files pressed = files();
        const Fields order = fields(ship);
        // The press must change some file, which shows it really gave the order.
        EXPECT_NE(pressed, before);
        EXPECT_EQ(checked(), QStringList{b->objectName()});

        restore(before);
        w.refresh();
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));  // on the button's circle
        EXPECT_EQ(fields(ship), order);
        // The click must give the same fields and byte-identical files as the press.
        EXPECT_TRUE(files() == pressed);
        EXPECT_EQ(checked(), QStringList{b->objectName()});
    }
    EXPECT_TRUE(dialogs.empty()) << dialogs.last();
}

// Both hand-off windows are registered first so their options are enabled, leaving grey as the
// only way an option is refused. Each option must be enabled and drawn in the grey text colour
// exactly when its greyed property is set. It must also be refused with Illegal Order exactly when
// grey. The counters show that clicking an allowed hand-off opened its window for at least one
// ship.
TEST_F(ShipOrdersWindowTest, GreyOptionsAndRefusalsAgree) {
    int routes = 0, goTos = 0;
    windows.add(ShipOrdersWindow::kRouteWindow, [&] { ++routes; });
    windows.add(ShipOrdersWindow::kGoToWindow, [&] { ++goTos; });
    for (int sh : {kTransport, kMonitor, kCruiserAtJump, kDeepTransport, kFactory, kLiner, kOddType}) {
        for (const auto& [index, caption] : ShipOrderOptions()) {
            SCOPED_TRACE("ship " + std::to_string(sh) + " " + caption);
            order(sh, 0);
            s.CurrentShip = sh;
            ShipOrdersWindow w(context);
            w.show();
            QRadioButton* b = option(w, "optOrd", index);
            ASSERT_TRUE(b->isEnabled());
            const bool grey = b->property("greyed").toBool();
            EXPECT_NE(b->palette().color(QPalette::WindowText) == QColor(128, 128, 128), !grey);
            dialogs.clear();
            b->click();
            const bool refused = dialogs.saw("Illegal Order") || false;
            EXPECT_EQ(refused, grey);
            w.hide();
        }
    }
    EXPECT_GT(routes, 0);
    EXPECT_GT(goTos, 0);
}

// With no opener registered, options 200 and 210 are disabled rather than grey. Registering the
// route window and refreshing enables 200.
TEST_F(ShipOrdersWindowTest, HandOffsStayGreyUntilTheirWindowsExist) {
    s.CurrentShip = kTransport;
    ShipOrdersWindow w(context);
    w.show();
    EXPECT_FALSE(option(w, "optOrd", 200)->isEnabled());
    EXPECT_FALSE(option(w, "optOrd", 210)->isEnabled());
    windows.add(ShipOrdersWindow::kRouteWindow, [] {});
    w.refresh();
    EXPECT_TRUE(option(w, "optOrd", 200)->isEnabled());
}

// Esc and closing the window take the path of "Finished": an unfinished order keeps it open.
TEST_F(ShipOrdersWindowTest, EscAndCloseRunTheFinishedChecks) {
    order(kMonitor, 2);
    s.CurrentShip = kMonitor;
    ShipOrdersWindow w(context);
    w.show();
    // Fire order 2 has no target, so Esc shows the unfinished notice and the window stays open.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(dialogs.last().title, "Orders Unfinished");
    dialogs.clear();
    // Closing takes the same path and adds exactly one dialog.
    w.close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(dialogs.count(), 1u);
    option(w, "optOrd", 1)->click();  // hold fire: complete
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

// The monitor picks an allied ship and answers No: no target is stored and the orders label still
// asks for one.
TEST_F(ShipOrdersWindowTest, FriendlyFireQuestionAnsweredNo) {
    order(kMonitor, 2);
    s.CurrentShip = kMonitor;
    ShipOrdersWindow w(context);
    w.show();
    dialogs.answerNext(false);
    clickTarget(w, kAllyShip);
    EXPECT_EQ(dialogs.last().title, "WARNING: Allied Ship!");
    EXPECT_EQ(dialogs.last().text, "'Friend' belongs to your allies!  Are you sure you wish to fire?");
    EXPECT_EQ(fields(kMonitor).target, 0);
    EXPECT_EQ(find<QLabel>(w, QStringLiteral("lblOrders"))->text(), QStringLiteral("Attack -(Select Target)-"));
}

// Option 2 of the group window gives every corps an enemy ship as target: kMarines gets kFoeShip2
// and the other two get kFoeShip. The label names the group order.
TEST_F(ShipOrdersWindowTest, GroupWindowDealsShips) {
    s.CurrentArmy = kInfantry;
    GroupOrdersWindow w(context);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Worldwide Army Orders"));
    option(w, "optOrd", 2)->click();
    EXPECT_EQ(s.store.GetArmyOrderTarget(kInfantry), kFoeShip);
    EXPECT_EQ(s.store.GetArmyOrderTarget(kMarines), kFoeShip2);
    EXPECT_EQ(s.store.GetArmyOrderTarget(kCavalry), kFoeShip);
    EXPECT_EQ(find<QLabel>(w, QStringLiteral("lblOrds"))->text(), QStringLiteral("All Corps Fire at Enemy Ships"));
    EXPECT_TRUE(option(w, "optOrd", 2)->isChecked());
}

// Option 3 without a target is unfinished, so Esc keeps the army window open. Once kFoeCorps is
// chosen, Finished closes it and the target is stored.
TEST_F(ShipOrdersWindowTest, ArmyWindowFinishedKeepsAnUnfinishedOrderOpen) {
    s.CurrentArmy = kInfantry;
    ArmyOrdersWindow w(context);
    w.show();
    option(w, "optOrd", 3)->click();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(dialogs.last().title, "Orders Unfinished");
    clickTarget(w, kFoeCorps);
    find<QPushButton>(w, QStringLiteral("cmdFinished"))->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(s.store.GetArmyOrderTarget(kInfantry), kFoeCorps);
}

}  // namespace
}  // namespace corvane
