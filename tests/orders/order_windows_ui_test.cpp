/*
 * Drives the order windows through real Qt widgets: build, research, public works, treasury and
 * technology transfer, alliance, world transfer and the power home page. Each test builds a window
 * from the shared context, clicks options and buttons found by object name, or emits a list's
 * unitSelected signal. It then checks what was written to the store and what the scripted dialogs
 * recorded. SetUp writes the small order game, loads it and selects world 1, so every window opens
 * on Cinder of power 3.
 */
#include <gtest/gtest.h>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "data/loader.h"
#include "kit/fit_ui.h"
#include "kit/list_ui.h"
#include "orders/build_page.h"
#include "orders/build_window.h"
#include "orders/order_game_fixture.h"
#include "orders/power_order_window.h"
#include "orders/power_orders_page.h"
#include "support/window_context_qt.h"
#include "views/power_window.h"

namespace corvane {
namespace {

using testing::kOrderPower;
using testing::kOrderWorld;

class OrderWindowsTest : public ::testing::Test, public testing::WindowTestContext {
protected:
    // The power is chosen before the game is written and loaded, and the world only after
    // LoadGame.
    void SetUp() override {
        s.CurrentPower = kOrderPower;
        testing::WriteOrderGame(s.store);
        LoadGame(s);
        s.CurrentWorld = kOrderWorld;
    }
    template <typename W>
    static W* find(QWidget* window, const QString& name) {
        // A missing child is reported as a failure that names it, and the null pointer is still
        // returned to the caller.
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // A list panel by its table's object name.
    static kit::ListPanel* panel(QWidget* window, const QString& name) {
        // The ListPanel is the table's parent; the result is null when the table is missing or its
        // parent is not a ListPanel.
        auto* table = find<QTableView>(window, name);
        return table ? qobject_cast<kit::ListPanel*>(table->parentWidget()) : nullptr;
    }
    // Near the left edge: an option reacts to its circle and caption, not to the room beside them.
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    // An option that is unavailable is drawn with mid-grey button text. This checks for that
    // colour and does not check whether the option is enabled.
    static bool grey(QWidget* w) { return w->palette().color(QPalette::ButtonText) == QColor(128, 128, 128); }
    static std::vector<int> units(kit::ListPanel* list) {
        std::vector<int> out;
        // Gives the unit of each model row in row order, which is the order the list shows.
        for (int r = 0; r < list->model().rowCount(); ++r) out.push_back(list->model().unitAt(r));
        return out;
    }
    // A world that may build ships and armies: industry 5, 5 people, technology at 2.
    void industrialWorld() {
        GameStore& st = s.store;
        // Written straight to the store after loading and before any window is built.
        st.SetWorldIndustry(kOrderWorld, 5);
        st.SetCivilianCount1(kOrderWorld, 5);
        st.SetWorldInterplanetary(kOrderWorld, 2);
        st.SetWorldSurfaceWarfare(kOrderWorld, 2);
    }
};

// Ships stay clickable while greyed; clicking them shows the refusal dialog, writes nothing and
// leaves the option unchecked, while imports are accepted.
TEST_F(OrderWindowsTest, BuildWindowGreysAndRefusesFromTheSameRule) {
    BuildWindow w(context);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Build orders for Cinder");
    EXPECT_EQ(find<QLabel>(&w, "lblProdCap")->text(), "This world has no industry");
    auto* ships = find<QRadioButton>(&w, "optBld3");
    auto* imports = find<QRadioButton>(&w, "optBld30");
    EXPECT_TRUE(grey(ships));
    EXPECT_FALSE(grey(imports));
    EXPECT_EQ(find<QRadioButton>(&w, "optBld0")->text(), "No orders");
    click(ships);
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.last().title, "Illegal Order");
    EXPECT_EQ(dialogs.last().text, "Only worlds with industrial capacity may order builds");
    EXPECT_EQ(s.store.GetWorldBuildOrder(kOrderWorld), 0);
    EXPECT_FALSE(ships->isChecked());
    click(imports);
    EXPECT_EQ(s.store.GetWorldBuildOrder(kOrderWorld), 30);
    EXPECT_TRUE(imports->isChecked());
    EXPECT_EQ(find<QLabel>(&w, "lblCurBuild")->text(), "Importing Industry");
}

TEST_F(OrderWindowsTest, BuildWindowWidensForArmiesOnly) {
    industrialWorld();
    BuildWindow w(context);
    w.show();
    EXPECT_FALSE(w.wide());
    // Option 19 only widens the window to show the army-type box and writes no order until a type
    // is chosen.
    click(find<QRadioButton>(&w, "optBld19"));
    EXPECT_TRUE(w.wide());
    EXPECT_EQ(s.store.GetWorldBuildOrder(kOrderWorld), 0);
    EXPECT_FALSE(find<QGroupBox>(&w, "fraArmTypBld")->isHidden());
    // Choosing type 14 writes the order, and option 19 stays checked as its group.
    click(find<QRadioButton>(&w, "optBld14"));
    EXPECT_EQ(s.store.GetWorldBuildOrder(kOrderWorld), 14);
    EXPECT_TRUE(find<QRadioButton>(&w, "optBld19")->isChecked());
    EXPECT_EQ(find<QLabel>(&w, "lblBldProg")->text(), "(0 out of 15 build points required)");
    // A refused option leaves both the width and the stored order alone; ships then narrow the
    // window and write 3.
    click(find<QRadioButton>(&w, "optBld7"));  // refused (interstellar 0): the width stays
    EXPECT_TRUE(w.wide());
    click(find<QRadioButton>(&w, "optBld3"));
    EXPECT_FALSE(w.wide());
    EXPECT_EQ(s.store.GetWorldBuildOrder(kOrderWorld), 3);
    EXPECT_TRUE(dialogs.saw("Illegal Order"));
}

TEST_F(OrderWindowsTest, IndependenceNeedsYes) {
    BuildWindow w(context);
    w.show();
    // A "no" to the confirmation leaves the order at 0, and a "yes" on the second click writes 60.
    dialogs.answerNext(false);
    click(find<QRadioButton>(&w, "optBld60"));
    EXPECT_EQ(dialogs.last().title, kConfirmOrderTitle);
    EXPECT_EQ(s.store.GetWorldBuildOrder(kOrderWorld), 0);
    dialogs.answerNext(true);
    click(find<QRadioButton>(&w, "optBld60"));
    EXPECT_EQ(s.store.GetWorldBuildOrder(kOrderWorld), 60);
    EXPECT_EQ(find<QLabel>(&w, "lblCurBuild")->text(), "Preparing for Independance");
}

TEST_F(OrderWindowsTest, PendingTransferKeepsTheBuildWindowShut) {
    // 75 is the code the world transfer window writes when an ally is chosen.
    s.store.SetWorldBuildOrder(kOrderWorld, 75);
    BuildWindow w(context);
    // open() reports why the window cannot open and then leaves it hidden.
    w.open();  // says why instead of showing
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(dialogs.last().title, kBuildNotAllowedTitle);
    EXPECT_EQ(dialogs.last().text, kBuildNotAllowedText);
}

TEST_F(OrderWindowsTest, ResearchWindowWritesAndRefuses) {
    s.store.SetPowerTreasury(kOrderPower, 20);  // general research (16) only
    ResearchWindow w(context);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Research Orders for Aurelian League Power");
    EXPECT_TRUE(grey(find<QRadioButton>(&w, "optResearch3")));
    EXPECT_FALSE(grey(find<QRadioButton>(&w, "optResearch12")));
    // The greyed option is refused for lack of funds, and the stored order stays 0.
    click(find<QRadioButton>(&w, "optResearch3"));
    EXPECT_EQ(dialogs.last().title, kNotEnoughFundsTitle);
    EXPECT_EQ(s.store.GetPowerResearchOrder(kOrderPower), 0);
    // Option 12 stores 100, and the cost label then shows 8.
    click(find<QRadioButton>(&w, "optResearch12"));
    EXPECT_EQ(s.store.GetPowerResearchOrder(kOrderPower), 100);
    EXPECT_TRUE(find<QRadioButton>(&w, "optResearch12")->isChecked());
    EXPECT_EQ(find<QLabel>(&w, "lblCost")->text(), "This research will cost 8 from the treasury");
    click(find<QPushButton>(&w, "cmdFinished"));
    EXPECT_FALSE(w.isVisible());
}

// The power order windows open wide enough that the window manager need not shorten their titles.
TEST_F(OrderWindowsTest, PowerOrderWindowsAreWideEnoughForTheirTitles) {
    ResearchWindow research(context);
    PublicWorksWindow works(context);
    TreasuryTransferWindow treasury(context);
    TechTransferOrderWindow tech(context);
    AllianceWindow alliance(context);
    // Each window is shown so that its width is final before it is compared with the width its
    // title needs, then hidden again.
    for (QWidget* w : std::initializer_list<QWidget*>{&research, &works, &treasury, &tech, &alliance}) {
        w->show();
        EXPECT_GE(w->width(), kit::TitleWidth(w, w->windowTitle())) << w->windowTitle().toStdString();
        w->hide();
    }
}

TEST_F(OrderWindowsTest, PublicWorksOptionsActAsButtons) {
    PublicWorksWindow w(context);
    w.show();  // 947 people, treasury 1000
    EXPECT_EQ(find<QLabel>(&w, "lblCont")->text(), "(1 pts required)");
    EXPECT_EQ(find<QLabel>(&w, "lblHppy")->text(), "(3 pts required)");
    // This option writes 3 but does not stay checked, so it behaves like a button.
    click(find<QRadioButton>(&w, "optBasic2"));
    EXPECT_EQ(s.store.GetPowerPublicWorks(kOrderPower), 3);
    EXPECT_FALSE(find<QRadioButton>(&w, "optBasic2")->isChecked());
    // After this option the stored public works total is 13, and both labels follow it.
    click(find<QRadioButton>(&w, "optTune0"));
    EXPECT_EQ(s.store.GetPowerPublicWorks(kOrderPower), 13);
    EXPECT_EQ(find<QLabel>(&w, "lblExpense")->text(), "This power will spend 13 on public works this turn");
    EXPECT_EQ(find<QLabel>(&w, "lblHappy")->text(), "which makes the citizens very happy");
}

TEST_F(OrderWindowsTest, TreasuryTransferListArrowsAndExit) {
    TreasuryTransferWindow w(context);
    w.show();
    kit::ListPanel* list = panel(&w, "lstPowers");
    // Only powers 1 and 5 are offered: this power itself and powers 2 and 4 are absent.
    EXPECT_EQ(units(list), (std::vector<int>{1, 5}));
    click(find<QPushButton>(&w, "imgUp1"));
    // The two arrows together leave an amount of 11.
    click(find<QPushButton>(&w, "imgUp2"));
    EXPECT_EQ(s.store.GetTreasuryTransferAmount(kOrderPower), 11);
    // Esc takes the exit path: an amount without a recipient keeps the window open.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(dialogs.last().text, kNoTransferRecipientText);
    // Emitting the signal stands in for a click on power 5's row.
    emit list->unitSelected(5);
    EXPECT_EQ(s.store.GetTreasuryTransferTo(kOrderPower), 5);
    EXPECT_EQ(find<QLabel>(&w, "lblOrders")->text(),
              "Castor power (Rep: Good) is scheduled to receive 11 treasury points");
    click(find<QPushButton>(&w, "cmdFinished"));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(OrderWindowsTest, TechTransferAndAllianceLists) {
    TechTransferOrderWindow t(context);
    t.show();
    // The technology list offers the same two powers as the treasury list, while the alliance list
    // offers only power 1.
    EXPECT_EQ(units(panel(&t, "lstPowers")), (std::vector<int>{1, 5}));
    AllianceWindow a(context);
    a.show();
    kit::ListPanel* list = panel(&a, "lstPowers");
    EXPECT_EQ(units(list), (std::vector<int>{1}));
    emit list->unitSelected(1);
    EXPECT_EQ(s.store.GetAllianceOrder(kOrderPower), 1);
    EXPECT_EQ(find<QLabel>(&a, "lblAlliance")->text(),
              "An alliance with the Kingdom of Vesta power (Rep: Good) is pending");
}

// A power list highlights the power the order names, and none while no order names one.
TEST_F(OrderWindowsTest, PowerListsHighlightOnlyTheChosenPower) {
    // Collects the units of the rows the selection model marks as selected.
    const auto highlighted = [](kit::ListPanel* list) {
        std::vector<int> out;
        for (const QModelIndex& i : list->table()->selectionModel()->selectedRows())
            out.push_back(list->model().unitAt(i.row()));
        return out;
    };
    AllianceWindow a(context);
    a.show();
    a.activateWindow();
    // Waits until the window is active so that giving the table focus really takes effect.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    kit::ListPanel* list = panel(&a, "lstPowers");
    // Focusing the table must not select a row by itself.
    list->table()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(highlighted(list), std::vector<int>{});
    emit list->unitSelected(1);
    EXPECT_EQ(highlighted(list), std::vector<int>{1});
    a.hide();
    TreasuryTransferWindow t(context);
    // The recipient is stored before the window is shown, so the highlight comes from the order
    // that already exists.
    s.store.SetTreasuryTransferTo(kOrderPower, 5);
    t.show();
    EXPECT_EQ(highlighted(panel(&t, "lstPowers")), std::vector<int>{5});
}

TEST_F(OrderWindowsTest, WorldTransferToAnAllyAndCancel) {
    // A plain build order exists before the transfer is chosen.
    s.store.SetWorldBuildOrder(kOrderWorld, 10);
    WorldTransferWindow w(context);
    w.show();
    kit::ListPanel* list = panel(&w, "lstAllies");
    // Of the allies 2, 4 and 5, only 5 is listed.
    EXPECT_EQ(units(list), (std::vector<int>{5}));
    emit list->unitSelected(5);
    EXPECT_EQ(s.store.GetWorldBuildOrder(kOrderWorld), 75);
    EXPECT_EQ(find<QLabel>(&w, "lblOrder")->text(), "Control of this world will be transfered to the Castor Power");
    // Cancel writes 0 rather than the earlier 10, and it hides the window.
    click(find<QPushButton>(&w, "cmdCancel"));
    EXPECT_EQ(s.store.GetWorldBuildOrder(kOrderWorld), 0);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(OrderWindowsTest, HomePageOrderButtonsFollowTheRegisteredWindows) {
    int opened = 0;
    // Only the research window is registered, and opening it just counts the call.
    windows.add("frmOrdResearch", [&] { ++opened; });
    PowerWindow home(context);
    home.refresh();
    auto* research = find<QPushButton>(&home, "cmdResearch");
    EXPECT_TRUE(research->isEnabled());
    // cmdAlly is disabled here, where no window is registered for it.
    EXPECT_FALSE(find<QPushButton>(&home, "cmdAlly")->isEnabled());
    click(research);
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace corvane
