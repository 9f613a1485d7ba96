// The browsing views, find lists and colour windows on the screen: what only a window shows
// (pictures, clicks, prompts), with the decisions behind them left to the page tests.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "kit/list_ui.h"
#include "kit/pictures_ui.h"
#include "orders/order_file.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_transfers.h"
#include "views/army_window.h"
#include "views/browse_fixture.h"
#include "views/find_window.h"
#include "views/power_window.h"
#include "views/ship_page.h"
#include "views/ship_window.h"
#include "views/system_window.h"
#include "views/visited_window.h"
#include "views/world_window.h"

// With PrintTo inside Qt's namespace, googletest finds it through the argument type and prints a
// QString as quoted text in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace corvane {
namespace {

using testing::DialogKind;

// System 1 "Aurel": slot 1 the power's Aurelia, slot 2 the Hegemony's Bastion with an own army;
// jump points (places 7-11) to Borea (own ship there), unexplored, none, Cygnet (visited only),
// Dorado (never seen). System 5 is unnamed.
class BrowseWindowTest : public testing::BrowseGame {
protected:
    void SetUp() override {
        system(1, "Aurel");
        system(2, "Borea");
        system(3, "Cygnet");
        system(4, "Dorado");
        system(5, "unnamed");
        world(1, "Aurelia", kMe, 500, 2, 3);
        world(2, "Bastion", kFoe, 100);
        slot(1, 1, 1);
        slot(1, 2, 2);
        // Jump k sits at place 6 + k and shows as imgJump(k-1), so the jump to Borea is imgJump0.
        // Destination 0 reads Unexplored, and jump 3 keeps the -1 from system(), which leaves
        // place 9 without a jump point.
        jump(1, 1, 2);
        jump(1, 2, 0);
        jump(1, 4, 3);
        jump(1, 5, 4);
        // The power's army stands on the foe's Bastion, and ship 40 puts the power in Borea, which
        // decides how a click on Borea's jump point behaves.
        army(1, kMe, 0, 2, "Guard");
        ship(40, kMe, 1, 2, 1, "Scout");
        visited(3, 200, 2, 1);
        // SystemWindow shows this system unless a case sets another.
        s.CurrentSystem = 1;
        // Every view records its showing, as the shell's would.
        for (View v : {View::Power, View::System, View::World, View::Ship, View::Army, View::Visited})
            views.setView(v, [this, v] { shown.push_back(v); });
    }

    // Records a failure instead of stopping when the child is missing, so callers must cope with
    // nullptr; click() does this by asserting.
    template <typename W = QWidget>
    static W* find(QWidget* window, const QString& name) {
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    static void click(QWidget* w) {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton);
    }
    // Unit pictures on screen: shown labels whose name starts with `prefix` followed by a number.
    static int picturesShown(QWidget* window, const QString& prefix) {
        int n = 0;
        for (QLabel* l : window->findChildren<QLabel*>()) {
            const QString name = l->objectName();
            bool number = false;
            // A name such as imgArmyAct starts with the prefix, but 'Act' is no number, so that
            // label is never counted.
            if (name.startsWith(prefix)) name.mid(prefix.size()).toInt(&number);
            n += number && !l->isHidden() && !l->pixmap().isNull();
        }
        return n;
    }
    // Compares cache keys, so the label must hold the pixmap that the shared picture store hands
    // out for that name.
    static bool samePicture(QLabel* l, const char* name) {
        return l && l->pixmap().cacheKey() == Pictures::shared().get(name).cacheKey();
    }

    testing::ScriptedDialogs dialogs;
    testing::ScriptedProgram program;
    testing::ScriptedTransfers transfers{s};
    NullProgress progress;
    NullStatusLog status;
    ViewSwitcher views{s};
    WindowOpeners windows;
    // Every window receives the same session, scripted dialogs, transfers and view switcher, and a
    // clock that always returns the same value.
    WindowContext context{s, dialogs, program, transfers, progress, status, views, windows, [] { return 45292.5; }};
    // The views shown through the switcher, in order; cases compare this list to see where a click
    // or key led.
    std::vector<View> shown;
};

TEST_F(BrowseWindowTest, SystemViewShowsTenShipPicturesAndTheCountOfEleven) {
    for (int sh = 1; sh <= 11; ++sh) ship(sh, kMe, 1, 1, 1);
    ship(12, kMe, 1, 1, 7);
    load();
    SystemWindow w(context);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Aurel System");
    EXPECT_EQ(s.ReturnView, View::System);
    EXPECT_EQ(picturesShown(&w, "imgShip"), 11);  // ten of the eleven and the one at the jump point
    // Place 1 shows imgShip0 to imgShip9, and imgShip10 stays hidden: ten pictures at most, with
    // the eleven counted in lblCount0. The names go in tens per place, so place 7 starts at 10 × 6
    // = 60.
    for (int k = 0; k < 10; ++k) EXPECT_FALSE(find(&w, QStringLiteral("imgShip%1").arg(k))->isHidden()) << k;
    EXPECT_TRUE(find(&w, "imgShip10")->isHidden());
    EXPECT_FALSE(find(&w, "imgShip60")->isHidden());  // place 7
    EXPECT_EQ(find<QLabel>(&w, "lblCount0")->text(), "11 ships here");
    EXPECT_FALSE(find(&w, "lblCount0")->isHidden());
    EXPECT_TRUE(find(&w, "lblCount6")->isHidden());  // one ship: no count

    // An own ship's picture opens it.
    click(find(&w, "imgShip3"));
    // imgShip3 is the fourth picture, which is ship 4.
    EXPECT_EQ(s.CurrentShip, 4);
    EXPECT_EQ(shown, std::vector<View>{View::Ship});
    EXPECT_TRUE(dialogs.empty());
}

// Tab visits each world once (by its name), then the jump points, ships and buttons; Enter
// follows what has the focus and Esc goes home, as the mouse and the exit button do.
TEST_F(BrowseWindowTest, SystemViewWithTheKeyboardAlone) {
    for (int sh = 1; sh <= 3; ++sh) ship(sh, kMe, 1, 1, 1);
    load();
    SystemWindow w(context);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QStringList walk;
    // Presses Tab until focus comes back to a widget already seen. The limit of 60 presses keeps a
    // focus chain that never closes from hanging the test.
    for (int i = 0; i < 60; ++i) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        if (walk.contains(f->objectName())) break;
        walk << f->objectName();
        QTest::keyClick(f, Qt::Key_Tab);
    }
    const std::string seen = walk.join(' ').toStdString();
    // Three ships give imgShip0 to imgShip2. imgShip3 has no ship and must not take focus, and
    // neither may the pictures, flags and figures of a world.
    for (const char* once : {"lblWorld0", "lblWorld1", "imgJump0", "imgShip0", "imgShip2"})
        EXPECT_EQ(walk.count(QString::fromLatin1(once)), 1) << once << ": " << seen;
    for (const char* never : {"imgWorld0", "imgFlag0", "lblPop0", "lblInd0", "imgShip3"})
        EXPECT_FALSE(walk.contains(QString::fromLatin1(never))) << never << ": " << seen;
    EXPECT_LT(walk.indexOf("lblWorld0"), walk.indexOf("lblWorld1")) << seen;
    EXPECT_LT(walk.indexOf("lblWorld1"), walk.indexOf("imgJump0")) << seen;

    // Tabs round to the second ship's picture, and Return then opens ship 2 as a click would.
    while (QApplication::focusWidget()->objectName() != "imgShip1")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(s.CurrentShip, 2);
    EXPECT_EQ(shown, std::vector<View>{View::Ship});

    // Escape goes to the window shown and active again, so it reaches the window and not a widget
    // left with focus.
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(shown.back(), View::Power);
}

// An unexplored system or one never seen only gives a message and changes nothing. A system where
// the power has a ship replaces this window's content, and a system only visited switches to the
// visited view.
TEST_F(BrowseWindowTest, JumpPointClicksInTheirFourStates) {
    load();
    SystemWindow w(context);
    w.show();
    EXPECT_EQ(find<QLabel>(&w, "lblJump1")->text(), "Jump point to:  Unexplored");
    EXPECT_TRUE(find(&w, "imgJump2")->isHidden());  // no jump point at place 9

    click(find(&w, "imgJump1"));  // unexplored
    EXPECT_TRUE(dialogs.saw("Unexplored Jump Point"));
    click(find(&w, "imgJump4"));  // Dorado: never seen
    EXPECT_TRUE(dialogs.saw("System Not Visible",
                            "No record of a visit to this system by a ship of the Aurelian League power was found."));
    EXPECT_EQ(s.CurrentSystem, 1);
    EXPECT_TRUE(shown.empty());

    click(find(&w, "imgJump0"));  // Borea: the power is there, this view shows it
    EXPECT_EQ(s.CurrentSystem, 2);
    EXPECT_EQ(w.windowTitle(), "Borea System");
    EXPECT_TRUE(shown.empty());

    // refresh() draws system 1 again, because the click before moved the window to Borea.
    s.CurrentSystem = 1;
    w.refresh();
    click(find(&w, "imgJump3"));  // Cygnet: visited only
    EXPECT_EQ(s.CurrentSystem, 3);
    EXPECT_EQ(shown, std::vector<View>{View::Visited});
}

TEST_F(BrowseWindowTest, VisitedViewFollowsItsJumpPoints) {
    // Cygnet's jump 1 leads to Aurel, where the power is, and jump 2 to Dorado, never seen. Jump 3
    // keeps -1, which hides cmdSys2.
    jump(3, 1, 1);
    jump(3, 2, 4);
    load();
    s.CurrentSystem = 3;
    VisitedWindow w(context);
    w.show();
    EXPECT_EQ(s.ReturnView, View::Visited);
    EXPECT_EQ(w.windowTitle(), "Cygnet System");
    EXPECT_EQ(find<QLabel>(&w, "lblVisit")->text(),
              "This system was last visited by a ship belonging to the Aurelian League power last turn.");
    EXPECT_EQ(find<QPushButton>(&w, "cmdSys0")->text(), "Jump point to:  Aurel system");
    EXPECT_TRUE(find(&w, "cmdSys2")->isHidden());
    click(find(&w, "cmdSys1"));
    EXPECT_TRUE(dialogs.saw("System Not Visible"));
    click(find(&w, "cmdSys0"));
    EXPECT_EQ(s.CurrentSystem, 1);
    EXPECT_EQ(shown, std::vector<View>{View::System});
}

TEST_F(BrowseWindowTest, NamingAnUnnamedSystemAtTheWindowIsRecordedAndSubmitted) {
    load();
    s.CurrentSystem = 5;
    // All three answers are queued before show(), because the naming prompt comes up while the
    // window is being shown.
    dialogs.typeNext("Sixteen letters!");  // one too many: asked again
    dialogs.typeNext("Aurel");             // used by another system: asked again
    // The spaces around the name are trimmed before it is stored.
    dialogs.typeNext("  Nova Prime ");
    SystemWindow w(context);
    w.show();
    EXPECT_EQ(dialogs.unusedTexts(), 0u);
    // The prompt allows 15 bytes, so 'Sixteen letters!' at 16 is one over the limit.
    EXPECT_EQ(dialogs.lastMaxBytes(), 15);
    EXPECT_EQ(dialogs.titles(), (std::vector<std::string>{"Enter System Name", "Name Too Long", "Enter System Name",
                                                          "Name Already Used", "Enter System Name"}));
    EXPECT_EQ(st().GetSystemName(5), "Nova Prime");  // System.Dat
    EXPECT_EQ(w.windowTitle(), "Nova Prime System");
    EXPECT_EQ(renameSlot(1), (RenameSlot{kRenameSystem, 5, "Nova Prime"}));

    // The next submission carries it.
    fileio::Bytes uploaded;
    // The upload hook copies the order file at the moment it is sent, so the checks below see what
    // was submitted.
    transfers.upload.action = [&] { uploaded = fileio::ReadAll(s.store.path(PowerFileName("XPO", kMe))); };
    SubmitOptions options;
    options.now = [] { return 45292.5; };
    options.askToExit = false;
    ASSERT_TRUE(SubmitOrders(s, transfers, dialogs, program, options).submitted());
    EXPECT_EQ(fileio::GetU8(uploaded, RenameSlotAt(1)), kRenameSystem);
    EXPECT_EQ(fileio::GetI16(uploaded, RenameSlotAt(1) + 1), 5);
}

TEST_F(BrowseWindowTest, ACancelledFirstNamingIsNotAskedAgainInTheSameDisplay) {
    load();
    s.CurrentSystem = 5;
    SystemWindow w(context);
    w.show();  // nothing typed: Cancel
    EXPECT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(st().GetSystemName(5), "unnamed");
    EXPECT_EQ(renamesRecorded(), 0);
    w.refresh();  // coming back to the window is no new display
    EXPECT_EQ(dialogs.count(), 1u);
    w.display();  // the next display asks again
    EXPECT_EQ(dialogs.count(), 2u);
}

TEST_F(BrowseWindowTest, WorldWithEightyOneArmiesShowsEightyPictures) {
    // Owners alternate, with the odd armies the power's. So imgArmy1 is army 102, the foe's, and
    // imgArmy2 is army 103.
    for (int a = 101; a <= 181; ++a) army(a, a % 2 ? kMe : kFoe, 2, 1);
    ship(41, kMe, 4, 1, 1);
    load();
    s.CurrentWorld = 1;
    s.CurrentArmy = 103;
    WorldWindow w(context);
    w.show();
    EXPECT_EQ(s.ReturnView, View::World);
    EXPECT_EQ(s.CurrentSystem, 1);
    EXPECT_EQ(w.windowTitle(), "Aurelia");
    // Only 80 of the 81 armies get a picture, while the total line counts all of them.
    EXPECT_EQ(picturesShown(&w, "imgArmy"), 80);
    EXPECT_TRUE(find(&w, "imgArmy79")->isVisibleTo(&w));
    EXPECT_EQ(find<QLabel>(&w, "lblArmyTotal")->text(), "(81 total armies on this world)");
    EXPECT_TRUE(find(&w, "imgArmyAct")->isVisibleTo(&w));
    EXPECT_EQ(picturesShown(&w, "imgShip"), 1);
    // A single ship needs no total line.
    EXPECT_TRUE(find(&w, "lblShipTotal")->isHidden());

    click(find(&w, "imgArmy1"));  // army 102, the Hegemony's: described
    EXPECT_EQ(dialogs.last().title, "Army");
    EXPECT_TRUE(shown.empty());
    click(find(&w, "imgArmy2"));  // army 103, own: opened
    EXPECT_EQ(s.CurrentArmy, 103);
    EXPECT_EQ(shown, std::vector<View>{View::Army});
}

TEST_F(BrowseWindowTest, ChangeWorldNameCancelKeepsTheName) {
    load();
    s.CurrentWorld = 1;
    WorldWindow w(context);
    w.show();
    // No typed answer is queued for this click, which the scripted dialogs answer as Cancel.
    click(find(&w, "cmdChgName"));  // Cancel
    EXPECT_EQ(st().GetWorldName(1), "Aurelia");
    dialogs.typeNext("New Aurelia");
    click(find(&w, "cmdChgName"));
    EXPECT_EQ(st().GetWorldName(1), "New Aurelia");
    EXPECT_EQ(renameSlot(1), (RenameSlot{kRenameWorld, 1, "New Aurelia"}));
    EXPECT_EQ(w.windowTitle(), "New Aurelia");
}

TEST_F(BrowseWindowTest, TechnologyTransferWindowOrdersAndRefuses) {
    // The power's scanner level, 3, is above the world's 1, while both have ECM 1. So the scanner
    // transfer is ordered and the ECM transfer refused.
    st().SetPowerScanner(kMe, 3);
    st().SetWorldScanner(1, 1);
    st().SetPowerECM(kMe, 1);
    st().SetWorldECM(1, 1);
    load();
    s.CurrentWorld = 1;
    TechTransferWindow w(context);
    w.refresh();
    EXPECT_EQ(w.windowTitle(), "Technology transfer to Aurelia");
    // optTech11 stores tech order 11, the scanner transfer, and optTech6 is the ECM transfer.
    click(find(&w, "optTech11"));
    EXPECT_EQ(st().GetWorldTechOrder(1), 11);
    EXPECT_EQ(find<QLabel>(&w, "lblOrder")->text(), "Transfer Scanner Technology to this world");
    click(find(&w, "optTech6"));  // ECM: the world is level with the power
    EXPECT_TRUE(dialogs.saw("No Transfer Allowed"));
    EXPECT_EQ(st().GetWorldTechOrder(1), 11);
}

TEST_F(BrowseWindowTest, ShipSteppingWrapsAndFindsNoOrderlessShip) {
    // The power's ships step in the order 5, 9, 40, and the foe's ship 7 is skipped. Each of them
    // has order 1, so none is orderless.
    ship(5, kMe, 4, 1, 1, "Vigil");
    ship(9, kMe, 4, 1, 7, "Ward");
    ship(7, kFoe, 4, 1, 1, "Bane");
    for (int sh : {5, 9, 40}) st().SetShipOrder(sh, 1);
    load();
    s.CurrentShip = 40;
    ShipWindow w(context);
    w.show();
    EXPECT_EQ(s.ReturnView, View::Ship);
    EXPECT_EQ(w.windowTitle(), "Aurelian League Interplanetary Transport 'Scout'");
    click(find(&w, "cmdNext"));  // past the last own ship: round to the first
    EXPECT_EQ(s.CurrentShip, 5);
    EXPECT_EQ(s.CurrentSystem, 1);
    click(find(&w, "cmdPrev"));
    EXPECT_EQ(s.CurrentShip, 40);
    // Stepping back from 40 lands on ship 9, which sits at place 7, a jump point.
    click(find(&w, "cmdPrev"));
    EXPECT_EQ(s.CurrentShip, 9);

    click(find(&w, "cmdNextOrderless"));
    EXPECT_EQ(dialogs.last().title, kNoOrderlessTitle);
    EXPECT_EQ(dialogs.last().text, kNoOrderlessText);
    EXPECT_EQ(s.CurrentShip, 9);
    EXPECT_TRUE(find<QPushButton>(&w, "cmdWorld")->isHidden());  // at a jump point
    EXPECT_EQ(w.windowTitle(), "Aurelian League Star Cruiser 'Ward'");
}

TEST_F(BrowseWindowTest, OrderAndSquadronButtonsFollowTheirWindows) {
    load();
    s.CurrentShip = 40;
    {
        ShipWindow w(context);
        w.show();
        // No order, squadron or report window is registered yet, so each button starts disabled;
        // registering openers enables them.
        for (const char* name : {"cmdOrders", "cmdSquad", "cmdFleetRep"})
            EXPECT_FALSE(find<QPushButton>(&w, name)->isEnabled()) << name;
        EXPECT_EQ(find<QPushButton>(&w, "cmdSquad")->text(), "Join Squadron");
    }
    std::vector<std::string> opened;
    for (const char* name : {"frmOrdShip", "frmComSquadSel", "frmComRepNav"})
        windows.add(name, [&opened, name] { opened.push_back(name); });
    ShipWindow w(context);
    w.show();
    for (const char* name : {"cmdOrders", "cmdSquad", "cmdFleetRep"})
        EXPECT_TRUE(find<QPushButton>(&w, name)->isEnabled()) << name;
    click(find(&w, "cmdOrders"));
    click(find(&w, "cmdSquad"));
    // cmdFleetRep is never clicked, so only two openers run.
    EXPECT_EQ(opened, (std::vector<std::string>{"frmOrdShip", "frmComSquadSel"}));
    EXPECT_TRUE(w.isHidden());  // the squadron windows take its place
}

TEST_F(BrowseWindowTest, FirstNamingOfAShipAsksAboutADuplicate) {
    ship(5, kMe, 4, 1, 1, "Vigil");
    ship(6, kMe, 4, 1, 1, "unnamed");
    load();
    s.CurrentShip = 6;
    // Each round is a prompt followed by the duplicate question: No asks for the name again, and
    // Yes keeps the duplicate.
    dialogs.typeNext("Vigil");
    dialogs.answerNext(false);  // No: try again
    dialogs.typeNext("Vigil");
    dialogs.answerNext(true);  // Yes: the same name anyway
    ShipWindow w(context);
    w.show();
    EXPECT_EQ(dialogs.titles(), (std::vector<std::string>{"Enter Ship Name", "Duplicate Name for Ship?",
                                                          "Enter Ship Name", "Duplicate Name for Ship?"}));
    EXPECT_EQ(st().GetShipName(6), "Vigil");
    EXPECT_EQ(renameSlot(1), (RenameSlot{kRenameShip, 6, "Vigil"}));
}

TEST_F(BrowseWindowTest, ArmyNamesAreTenBytesAndTheMilitiaTakesNoOrders) {
    army(2, kMe, 1, 1, "unnamed");  // militia
    load();
    // This order window fails the test if it opens, which proves that cmdOrders refuses the
    // militia before opening anything.
    windows.add("frmOrdArmy", [] { FAIL() << "a militia corps has no order window"; });
    s.CurrentArmy = 2;
    dialogs.typeNext("Home Guard");
    ArmyWindow w(context);
    w.show();
    // Army names are capped at 10 bytes, against 15 for systems.
    EXPECT_EQ(dialogs.lastMaxBytes(), 10);
    EXPECT_EQ(st().GetArmyName(2), "Home Guard");
    // Showing the army moves CurrentWorld to the world it stands on, Aurelia.
    EXPECT_EQ(s.CurrentWorld, 1);
    click(find(&w, "cmdOrders"));
    EXPECT_EQ(dialogs.last().text, "Militia corps may never be issued orders");
    EXPECT_TRUE(find(&w, "cmdGrpOrders")->isHidden());  // alone on Aurelia
}

TEST_F(BrowseWindowTest, FindShipListsTheSquadronAndFiltersAsThePlayerTypes) {
    ship(1, kMe, 4, 1, 1, "Vigil");
    // Ship 1 joins squadron 3, 'Red', which is placed in system 1.
    st().SetShipSquadron(1, 3);
    st().SetSquadronName(kMe, 3, "Red");
    st().SetSquadronSystem(kMe, 3, 1);
    load();
    FindWindowOf<FindWindow::Kind::Ship> w(context);
    w.openList();
    EXPECT_EQ(w.windowTitle(), "Ships belonging to Aurelian League");
    kit::ListModel& m = w.list().model();
    ASSERT_EQ(m.rowCount(), 2);
    EXPECT_EQ(m.data(m.index(1, 0), Qt::DisplayRole).toString(),
              "Star Cruiser 'Vigil' (squadron 'Red'(3)) in 'Aurel' system");
    // Typing 'red' still keeps the row showing 'Red', so the filter ignores case.
    QTest::keyClicks(find<QLineEdit>(&w, "txtFind"), "red");
    ASSERT_EQ(m.rowCount(), 1);
    w.chooseRow(0);
    EXPECT_EQ(s.CurrentShip, 1);
    EXPECT_EQ(shown, std::vector<View>{View::Ship});
    EXPECT_TRUE(w.isHidden());
}

TEST_F(BrowseWindowTest, FindSquadronPlaceholderReturnsToTheView) {
    load();
    s.ReturnView = View::World;
    FindWindowOf<FindWindow::Kind::Squadron> w(context);
    w.openList();
    // With no squadrons the list holds a single placeholder row. Choosing it shows a message and
    // returns to ReturnView, the world view here.
    ASSERT_EQ(w.list().model().rowCount(), 1);
    w.chooseRow(0);
    EXPECT_TRUE(dialogs.saw("No Active Squadrons", "This power currently has no squadrons active."));
    EXPECT_EQ(shown, std::vector<View>{View::World});
}

TEST_F(BrowseWindowTest, FlagTwelveForAnotherPowerDrawsItsStarCruiserInSetTwelve) {
    // The foe's ship at place 2 appears as imgShip10 in the system view, since the names go in
    // tens per place.
    ship(3, kFoe, 4, 1, 2, "Bane");  // over Bastion, where the power's army stands
    load();
    ChangeColorsWindow colours(context);
    colours.setPower(kFoe);
    colours.refresh();
    EXPECT_TRUE(samePicture(find<QLabel>(&colours, "imgCurShip"), "S009"));
    // imgFlag11 is the twelfth flag and sets the foe's picture set to 12. The system view below
    // then draws the foe's ship from that set.
    click(find(&colours, "imgFlag11"));
    EXPECT_EQ(st().GetPowerPictureSet(kFoe), 12);
    EXPECT_TRUE(samePicture(find<QLabel>(&colours, "imgCurFlag"), "F12"));

    SystemWindow w(context);
    w.show();
    EXPECT_TRUE(samePicture(find<QLabel>(&w, "imgShip10"), "S412"));
}

TEST_F(BrowseWindowTest, HomeworldChosenAfterTheConfirmationIsWrittenAndSubmitted) {
    load();
    // The opener clicks the first row once, which must not choose it, and then double-clicks it to
    // choose.
    windows.add("frmSelectHomeworld", [this] {
        SelectHomeworldWindow list(context);
        list.refresh();
        list.show();
        QTableView* table = list.list().table();
        const QPoint row = table->visualRect(list.list().model().index(0, 0)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row);
        EXPECT_EQ(st().GetPowerHomeworld(kMe), 0);  // a click only selects
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row);
    });
    PowerWindow home(context);
    home.refresh();
    QPushButton* choose = find<QPushButton>(&home, "cmdHomeworld");
    ASSERT_TRUE(choose->isEnabled());
    EXPECT_FALSE(find<QPushButton>(&home, "cmdColors")->isEnabled());  // not registered here

    // The first confirmation is answered No, so no list opens. The second has no queued answer and
    // goes ahead.
    dialogs.answerNext(false);  // Cancel: no list
    click(choose);
    EXPECT_EQ(st().GetPowerHomeworld(kMe), 0);
    click(choose);
    EXPECT_EQ(dialogs.calls().front().title, kConfirmHomeworldTitle);
    EXPECT_EQ(st().GetPowerHomeworld(kMe), 1);  // Power.Dat
    ASSERT_TRUE(WriteOrderFile(s, dialogs).written);
    // The chosen homeworld is written into the power's order file as a 16-bit value at offset 31.
    EXPECT_EQ(fileio::GetI16(fileio::ReadAll(s.store.path(PowerFileName("XPO", kMe))), 31), 1);
}

TEST_F(BrowseWindowTest, EscapeAndTheCloseBoxTakeTheViewsOwnWayHome) {
    load();
    s.CurrentWorld = 1;
    s.CurrentShip = 40;
    s.CurrentArmy = 1;
    SystemWindow system(context);
    WorldWindow world(context);
    ShipWindow ship(context);
    ArmyWindow army(context);
    VisitedWindow visited(context);
    // In each view, Escape and the close box both lead to the power view. close() returns false
    // because the window refuses to close and goes home instead.
    for (QWidget* w : std::initializer_list<QWidget*>{&system, &world, &ship, &army, &visited}) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->show();
        shown.clear();
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_EQ(shown, std::vector<View>{View::Power});
        EXPECT_TRUE(w->isHidden());
        w->show();
        shown.clear();
        EXPECT_FALSE(w->close());  // the close box
        EXPECT_EQ(shown, std::vector<View>{View::Power});
    }
}

TEST_F(BrowseWindowTest, FindEntriesOfAViewOpenTheirLists) {
    load();
    FindWindowOf<FindWindow::Kind::System> list(context);
    // The Find System entry is enabled because an opener is registered for its list. mnuFindShip
    // has none and stays disabled.
    windows.add("frmFindSystem", [&list] { list.openList(); });
    SystemWindow w(context);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QAction* entry = w.navigation().action("mnuFindSystem");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_FALSE(w.navigation().action("mnuFindShip")->isEnabled());  // not registered here
    entry->trigger();
    EXPECT_TRUE(list.isVisible());
    EXPECT_TRUE(w.isHidden());                     // the list takes the view's place
    EXPECT_EQ(list.list().model().rowCount(), 3);  // Aurel, Borea, Cygnet
    QTest::keyClick(&list, Qt::Key_Escape);        // Cancel: back to the view it came from
    EXPECT_TRUE(list.isHidden());
    EXPECT_EQ(shown, std::vector<View>{View::System});
}

}  // namespace
}  // namespace corvane
