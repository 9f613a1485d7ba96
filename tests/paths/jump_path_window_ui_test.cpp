// The jump path calculator on the screen: how it takes the place of a view and gives it back,
// modeless or modal, and how many result lines it shows.
#include "paths/jump_path_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "kit/list_ui.h"
#include "paths/jump_path_chain.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_transfers.h"

// Defining PrintTo in Qt's namespace lets argument-dependent lookup find it, so gtest prints
// QString values as quoted text in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace corvane {
namespace {

class JumpPathWindowTest : public testing::JumpPathChain {
protected:
    // Each of six views (not Squadron) is given a callback that records which view was brought
    // back and shows the single `view` widget. `shown` therefore lists every view the calculator
    // returned to.
    void SetUp() override {
        view.setObjectName(QStringLiteral("frmSomeView"));
        view.resize(200, 100);
        for (View v : {View::Power, View::System, View::World, View::Ship, View::Army, View::Visited})
            views.setView(v, [this, v] {
                shown.push_back(v);
                view.show();
            });
    }

    // The player is on view v (which recorded itself as ReturnView) looking at `system`.
    void onView(View v, int system) {
        // Loads the chain, then sets ReturnView and CurrentSystem. Waiting until `view` is active
        // means later checks that the calculator hid it start from a shown, focused window.
        load();
        s.ReturnView = v;
        s.CurrentSystem = system;
        view.show();
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    }

    template <typename W = QWidget>
    static W* find(QWidget* window, const char* name) {
        // A missing child records a failure through EXPECT_NE but still returns null, so helpers
        // such as text check for null before use.
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static QString text(QWidget* window, const char* name) {
        auto* l = find<QLabel>(window, name);
        return l ? l->text() : QString();
    }
    static std::vector<QString> rows(kit::ListPanel& list) {
        std::vector<QString> out;
        const auto& m = list.model();
        // Reads column 0 of the model, which holds only the rows left after any find-box
        // filtering.
        for (int r = 0; r < m.rowCount(); ++r) out.push_back(m.index(r, 0).data().toString());
        return out;
    }
    // Clicks the row of `system` in the list.
    static void clickSystem(kit::ListPanel& list, int system) {
        const auto& m = list.model();
        // Only rows the model currently holds can be clicked. The click lands on the cell's
        // centre, so it passes through the table's own selection handling as a player's click
        // would.
        for (int r = 0; r < m.rowCount(); ++r)
            if (m.unitAt(r) == system) {
                QTableView* t = list.table();
                const QRect cell = t->visualRect(m.index(r, 0));
                QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
                return;
            }
        ADD_FAILURE() << "system " << system << " is not listed";
    }
    // The result lines shown, from lblPath0 on.
    static std::vector<QString> shownLines(QWidget* results) {
        std::vector<QString> out;
        // Checks lblPath0 to lblPath10, eleven labels for the header plus at most ten jumps.
        // Hidden labels are skipped, so the count is the number of lines actually shown.
        for (int i = 0; i <= 10; ++i) {
            auto* l = results->findChild<QLabel*>(QStringLiteral("lblPath%1").arg(i));
            if (l && !l->isHidden()) out.push_back(l->text());
        }
        return out;
    }

    testing::ScriptedDialogs dialogs;
    testing::ScriptedProgram program;
    // Members are built in declaration order, so `s` and the services exist before `context` takes
    // references to them.
    testing::ScriptedTransfers transfers{s};
    NullProgress progress;
    NullStatusLog status;
    ViewSwitcher views{s};
    WindowOpeners windows;
    // Every window under test gets this one context. Its ViewSwitcher, filled with the SetUp
    // callbacks, is how the calculator gives the view back.
    WindowContext context{s, dialogs, program, transfers, progress, status, views, windows, [] { return 45292.5; }};
    // One widget plays whichever view is current; whether it is shown is what the tests check.
    QWidget view;
    std::vector<View> shown;
};

TEST_F(JumpPathWindowTest, BesideTheSystemViewItIsModelessAndFinishedBringsTheViewBack) {
    onView(View::System, kGamma);
    // Beside the System view, openFromView returns at once with the menu shown, no modal widget,
    // and the view hidden.
    JumpPathMenuWindow menu(context);
    menu.openFromView();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(menu.windowTitle(), "Find Calculated Jump Path");
    EXPECT_TRUE(text(&menu, "lbl01").startsWith("Jump path calculations are based on"));
    EXPECT_EQ(text(&menu, "lblStDes"), "Jump path from 'Gamma' system to --(specify destination)-- system:");
    EXPECT_EQ(menu.starts().currentUnit(), kGamma);  // the proposed start is the chosen row
    const std::vector<QString> starts = rows(menu.starts());
    EXPECT_NE(std::find(starts.begin(), starts.end(), "Gamma (current)"), starts.end());

    // A click on the destination list updates the choice straight away and takes Kappa out of the
    // start list.
    clickSystem(menu.destinations(), kKappa);
    EXPECT_EQ(menu.choice(), (JumpPathChoice{kGamma, kGamma, kKappa}));
    EXPECT_EQ(text(&menu, "lblStDes"), "Jump path from 'Gamma' system to 'Kappa' system:");
    EXPECT_EQ(menu.destinations().currentUnit(), kKappa);
    const std::vector<QString> after = rows(menu.starts());
    EXPECT_EQ(std::find(after.begin(), after.end(), "Kappa"), after.end());

    QTest::mouseClick(find<QPushButton>(&menu, "cmdCalculate"), Qt::LeftButton);
    EXPECT_FALSE(menu.isVisible());
    JumpPathResultsWindow& results = menu.results();
    EXPECT_TRUE(results.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(results.windowTitle(), "Jump Path from 'Gamma' System to 'Kappa' System");
    // Gamma (3) to Kappa (10) is 7 jumps: the header, six ordinal lines and the "Last" line, 8
    // lines in all.
    EXPECT_EQ(shownLines(&results),
              (std::vector<QString>{"Starting from the 'Gamma' system:", "First jump to the 'Delta' system",
                                    "Second jump to the 'Epsilon' system", "Third jump to the 'Zeta' system",
                                    "Fourth jump to the 'Eta' system", "Fifth jump to the 'Theta' system",
                                    "Sixth jump to the 'Iota' system", "Last jump is to the 'Kappa' system"}));
    // No view has been brought back yet, so the view stays hidden while the results are open.
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(view.isVisible());

    // Finished asks the switcher for ReturnView exactly once, which shows the view again.
    QTest::mouseClick(find<QPushButton>(&results, "cmdFinished"), Qt::LeftButton);
    EXPECT_FALSE(results.isVisible());
    EXPECT_EQ(shown, std::vector<View>{View::System});
    EXPECT_TRUE(view.isVisible());
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(JumpPathWindowTest, OverTheShipViewItWaitsForThePlayerAndSoDoTheResults) {
    onView(View::Ship, kAlpha);
    JumpPathMenuWindow menu(context);
    bool menuModal = false, resultsModal = false;
    std::vector<QString> lines;
    // Over the Ship view, openFromView blocks in a modal loop, so the clicks are queued with a
    // zero timer and run inside that loop. The inner timer is queued before Calculate is clicked,
    // so it runs inside the results window's own modal loop. Esc there ends both loops, and
    // openFromView returns.
    QTimer::singleShot(0, [&] {
        menuModal = QApplication::activeModalWidget() == &menu;
        EXPECT_FALSE(view.isVisible());
        clickSystem(menu.destinations(), kBeta);
        QTimer::singleShot(0, [&] {
            resultsModal = QApplication::activeModalWidget() == &menu.results();
            lines = shownLines(&menu.results());
            QTest::keyClick(&menu.results(), Qt::Key_Escape);  // Esc is "Finished"
        });
        QTest::mouseClick(find<QPushButton>(&menu, "cmdCalculate"), Qt::LeftButton);
    });
    menu.openFromView();
    EXPECT_TRUE(menuModal);
    EXPECT_TRUE(resultsModal);
    // A single jump gives just the header and the unnumbered "Jump to the" line.
    EXPECT_EQ(lines, (std::vector<QString>{"Starting from the 'Alpha' system:", "Jump to the 'Beta' system"}));
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(menu.results().isVisible());
    EXPECT_EQ(shown, std::vector<View>{View::Ship});
}

TEST_F(JumpPathWindowTest, CancelEscAndTheCloseBoxAllGoBackToTheView) {
    onView(View::World, kAlpha);
    JumpPathMenuWindow menu(context);
    // Each way of leaving is tried on a fresh opening, and each should bring the view back once,
    // so `shown` grows by one per pass.
    const std::vector<std::function<void()>> ways = {
        [&] { QTest::mouseClick(find<QPushButton>(&menu, "cmdCancel"), Qt::LeftButton); },
        [&] { QTest::keyClick(&menu, Qt::Key_Escape); },
        [&] { menu.close(); },
    };
    for (size_t i = 0; i < ways.size(); ++i) {
        menu.openFromView();
        ASSERT_TRUE(menu.isVisible()) << i;
        ways[i]();
        EXPECT_FALSE(menu.isVisible()) << i;
        EXPECT_EQ(shown.size(), i + 1) << i;
        EXPECT_TRUE(view.isVisible()) << i;
        // The view is made active again so the next opening starts from the same state onView sets
        // up.
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    }
    EXPECT_FALSE(menu.results().isVisible());
}

TEST_F(JumpPathWindowTest, EachOpeningStartsAfreshFromTheCurrentSystem) {
    onView(View::System, kAlpha);
    JumpPathMenuWindow menu(context);
    menu.openFromView();
    menu.chooseStart(kBeta);
    menu.chooseDestination(kGamma);
    QTest::keyClick(&menu, Qt::Key_Escape);
    s.CurrentSystem = kKappa;
    menu.openFromView();
    // Reopening ignores the Beta and Gamma picked before Esc. It proposes the new current system,
    // Kappa, as start and offers no destination.
    EXPECT_EQ(menu.choice(), (JumpPathChoice{kKappa, kKappa, 0}));
    EXPECT_EQ(menu.destinations().currentUnit(), 0);
    QTest::keyClick(&menu, Qt::Key_Escape);
}

TEST_F(JumpPathWindowTest, NarrowingAListKeepsTheChoiceAndItsMark) {
    onView(View::System, kGamma);
    JumpPathMenuWindow menu(context);
    menu.openFromView();
    menu.chooseDestination(kKappa);
    // The filter "lam" leaves only Lambda, so the Kappa row is gone and no destination row is
    // current. The choice itself and the status line still hold Kappa.
    menu.destinations().findBox()->setText(QStringLiteral("lam"));
    EXPECT_EQ(rows(menu.destinations()), std::vector<QString>{"Lambda"});
    EXPECT_EQ(menu.destinations().currentUnit(), 0);
    EXPECT_EQ(menu.choice().destination, kKappa);
    EXPECT_EQ(text(&menu, "lblStDes"), "Jump path from 'Gamma' system to 'Kappa' system:");
    menu.destinations().findBox()->clear();
    // Clearing the filter brings the Kappa row back and selects it again.
    EXPECT_EQ(menu.destinations().currentUnit(), kKappa);
    EXPECT_EQ(menu.starts().currentUnit(), kGamma);
    QTest::keyClick(&menu, Qt::Key_Escape);
}

TEST_F(JumpPathWindowTest, WithoutADestinationTheResultsSayThereIsNoPath) {
    onView(View::System, kAlpha);
    JumpPathMenuWindow menu(context);
    menu.openFromView();
    // With no destination chosen, Calculate still opens the results, which show only the failure
    // line.
    menu.calculate();
    EXPECT_EQ(shownLines(&menu.results()), std::vector<QString>{"No jump path of ten or fewer jumps could be found"});
    QTest::keyClick(&menu.results(), Qt::Key_Escape);
    EXPECT_EQ(shown, std::vector<View>{View::System});
}

TEST_F(JumpPathWindowTest, ResultsGrowWithThePathAndFinishedStaysUnderTheLastLine) {
    load();
    JumpPathResultsWindow w(context);
    struct Case {
        int destination;
        size_t lines;
    };
    int lastHeight = 0;
    // Mu (11 jumps) gives 1 line and Beta gives 2. Delta (4) is 3 jumps: the header, First, Second
    // and Last, so 4 lines. Lambda gives 11. In this order the window must grow every time, and
    // Finished must sit below the last shown label and inside the window.
    for (const Case& c : std::vector<Case>{{kMu, 1}, {kBeta, 2}, {4, 4}, {kLambda, 11}}) {
        w.showPath(kAlpha, c.destination, false);
        // Lets the relayout after showPath take effect before the geometry is read.
        QApplication::processEvents();
        const std::vector<QString> lines = shownLines(&w);
        ASSERT_EQ(lines.size(), c.lines) << c.destination;
        auto* last = find<QLabel>(&w, QStringLiteral("lblPath%1").arg(c.lines - 1).toLatin1().constData());
        auto* finished = find<QPushButton>(&w, "cmdFinished");
        EXPECT_GE(finished->geometry().top(), last->geometry().bottom()) << c.destination;
        EXPECT_LE(finished->geometry().bottom(), w.height()) << c.destination;
        EXPECT_GT(w.height(), lastHeight) << c.destination;
        lastHeight = w.height();
        QTest::keyClick(&w, Qt::Key_Escape);
    }
    // Ten jumps: nine ordinal lines and the last jump.
    w.showPath(kAlpha, kLambda, false);
    EXPECT_EQ(text(&w, "lblPath9"), "Ninth jump to the 'Kappa' system");
    EXPECT_EQ(text(&w, "lblPath10"), "Last jump is to the 'Lambda' system");
    // Eleven: none.
    w.showPath(kAlpha, kMu, false);
    EXPECT_EQ(text(&w, "lblPath0"), "No jump path of ten or fewer jumps could be found");
    EXPECT_TRUE(find<QLabel>(&w, "lblPath1")->isHidden());
    QTest::keyClick(&w, Qt::Key_Escape);
}

TEST_F(JumpPathWindowTest, KeysAloneChooseBothSystemsAndCalculate) {
    onView(View::System, kAlpha);
    JumpPathMenuWindow menu(context);
    menu.openFromView();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
    // On opening, the start list's table has focus.
    EXPECT_EQ(QApplication::focusWidget(), menu.starts().table());
    // Alt+F goes to one find box, then to the other.
    QTest::keyClick(&menu, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), menu.starts().findBox());
    QTest::keyClick(&menu, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), menu.destinations().findBox());
    // Alt+D reaches the destination list; typing into its find box and Down picks a row.
    QTest::keyClick(&menu, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), menu.destinations().table());
    // Down on the destination table selects a row, and the choice follows that selection.
    QTest::keyClick(menu.destinations().table(), Qt::Key_Down);
    EXPECT_EQ(menu.choice().destination, menu.destinations().currentUnit());
    EXPECT_NE(menu.choice().destination, 0);
    // Typing narrows the start list; Enter in the find box takes the first system left, and
    // does not calculate yet.
    QTest::keyClick(&menu, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), menu.starts().table());
    // Shift+Tab from the start table reaches its own find box.
    QTest::keyClick(menu.starts().table(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), menu.starts().findBox());
    // Typing "thet" narrows the start list to Theta. Return takes the first row left, id 8, and
    // hands focus back to the table without calculating.
    QTest::keyClicks(menu.starts().findBox(), "thet");
    QTest::keyClick(menu.starts().findBox(), Qt::Key_Return);
    EXPECT_EQ(menu.choice().start, 8);  // Theta
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), menu.starts().table());
    QTest::keyClick(&menu, Qt::Key_C, Qt::AltModifier);  // "Calculate Jump Path", pressed for a moment
    // The shortcut's click completes asynchronously, so the test waits for the menu to close
    // rather than checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu.isVisible(); }));
    EXPECT_TRUE(menu.results().isVisible());
    QTest::keyClick(&menu.results(), Qt::Key_Return);  // "Finished" is the default button
    EXPECT_FALSE(menu.results().isVisible());
    EXPECT_EQ(shown, std::vector<View>{View::System});
}

}  // namespace
}  // namespace corvane
