/*
 * Checks AppShell through its window registry and real Qt widgets: the remembered sign-in fills
 * the sign-in fields unless switched off; the message, colony and thirteen rules windows are
 * registered; settings reach the session and the Zulu clock; the rules viewer opens each entry's
 * own section; and report windows hide the view they start from. Modal windows are driven by a
 * zero-delay timer queued before open(), whose callback runs inside the modal's event loop and
 * must close the window so open() returns.
 */
#include "app/shell_ui.h"

#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "signin/remembered.h"
#include "signin/signin_window.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {

class ShellWindowsTest : public ::testing::Test {
protected:
    // dir is declared before shell, so the temporary folder exists before the shell is built from
    // its path.
    ShellWindowsTest() : shell(SettingsIn(dir)) {}
    static Settings SettingsIn(const testing::TempDir& d) {
        Settings st;
        st.dataRoot = d.path();
        return st;
    }

    // Opens a modal window by name and runs `inside` once it is up; `inside` must close it.
    void openModal(const std::string& name, const std::function<void()>& inside) {
        // The timer is queued before open() because open() does not return until the modal window
        // closes. The callback fires from the modal's own event loop, once the window is up.
        QTimer::singleShot(0, inside);
        ASSERT_TRUE(shell.context().windows.open(name)) << name;
    }
    // Finds the button by object name. The ASSERT only leaves this helper, so a missing button
    // ends the click, not the test.
    void click(QWidget* w, const char* name) {
        auto* b = w->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
    // True when any row's first column in the lstInfo table starts with line.
    static bool Shows(QWidget* rules, const QString& line) {
        const QAbstractItemModel* m = rules->findChild<QTableView*>(QStringLiteral("lstInfo"))->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString().startsWith(line)) return true;
        return false;
    }

    testing::TempDir dir;
    AppShell shell;
};

// The program's sign-in window reads the remembered sign-in from the configuration folder.
TEST(ShellSignIn, StartsWithTheRememberedSignInUnlessSwitchedOff) {
    testing::TempDir dir;
    // A sign-in (user "ann", game 5) is stored first. With rememberSignIn set, both fields show
    // it; switched off, both stay empty.
    ASSERT_TRUE(SignInMemory(dir / "config", true).remember("ann", 5));
    for (const bool remember : {true, false}) {
        Settings st;
        st.dataRoot = dir / "Data";
        st.configDir = dir / "config";
        st.rememberSignIn = remember;
        AppShell shell(st);
        EXPECT_EQ(shell.signIn().findChild<QLineEdit*>("txtUser")->text(), remember ? "ann" : "");
        EXPECT_EQ(shell.signIn().findChild<QLineEdit*>("txtGame")->text(), remember ? "5" : "");
    }
}

TEST_F(ShellWindowsTest, MessageColonyAndRulesWindowsAreRegistered) {
    for (const char* name : {"frmMsg", "frmMsgSend", "frmEvents", "frmComColCalc", "frmComDistColMods"})
        EXPECT_TRUE(shell.context().windows.has(name)) << name;
    // Rules sections 0 through 12 are registered by name, thirteen in all; 13 is not.
    for (int n = 0; n <= 12; ++n) EXPECT_TRUE(shell.context().windows.has("frmRules:" + std::to_string(n))) << n;
    EXPECT_FALSE(shell.context().windows.has("frmRules:13"));
}

// The configured warning hours reach the session, and the context gets a Zulu clock beside the
// local one.
TEST(ShellSettings, TheDeadlineWarningAndTheZuluClockReachTheWindows) {
    testing::TempDir d;
    Settings st;
    st.dataRoot = d.path();
    st.deadlineWarningHours = 3;
    AppShell shell(st);
    EXPECT_EQ(shell.session().DeadlineWarningHours, 3);
    ASSERT_TRUE(shell.context().zuluNow);
    // Local and Zulu clocks differ by the zone's offset, never by more than a day.
    EXPECT_LT(std::abs(shell.context().zuluNow() - shell.context().now()), 1.0);
}

// The titles trace the navigation. Entry 0 opens on the Glossary, and three Nexts reach Ship
// Rules. Entry 1 opens on Army Rules. Entry 12 opens on Appendix A; Next wraps to the Glossary,
// and two Prevs go back past Appendix A to Scenario Rules. Each open starts at the entry's
// section, whatever was shown last.
TEST_F(ShellWindowsTest, RulesViewerOpensTheEntrysSectionWhateverWasShownBefore) {
    QWidget* rules = shell.window("frmRules");
    ASSERT_NE(rules, nullptr);
    std::vector<QString> titles;
    bool armyParagraph = false;
    openModal("frmRules:0", [&] {
        titles.push_back(rules->windowTitle());
        for (int i = 0; i < 3; ++i) click(rules, "cmdNext");
        titles.push_back(rules->windowTitle());
        click(rules, "cmdExit");
    });
    openModal("frmRules:1", [&] {
        titles.push_back(rules->windowTitle());
        armyParagraph = Shows(rules, QStringLiteral("I.  There are five types of army corps."));
        click(rules, "cmdExit");
    });
    openModal("frmRules:12", [&] {
        titles.push_back(rules->windowTitle());
        click(rules, "cmdNext");
        titles.push_back(rules->windowTitle());
        click(rules, "cmdPrev");
        click(rules, "cmdPrev");
        titles.push_back(rules->windowTitle());
        rules->close();  // the close box: the same way out
    });
    EXPECT_EQ(titles, (std::vector<QString>{"Corvane Glossary", "Corvane Ship Rules", "Corvane Army Rules",
                                            "Corvane Appendix A", "Corvane Glossary", "Corvane Scenario Rules"}));
    EXPECT_TRUE(armyParagraph);
    // Closing by the close box leaves the window hidden, as cmdExit does.
    EXPECT_FALSE(rules->isVisible());
}

// The fleet and army reports and the colony calculator take the place of the view they are opened
// from, as the other reports do; their way out brings a view back.
TEST_F(ShellWindowsTest, UnitReportsAndTheCalculatorHideTheViewTheyAreOpenedFrom) {
    // Before each report, the power view is shown and made active so it is the view the report
    // replaces. Inside the modal it must be hidden; Escape closes the report, and the view must
    // then be visible again.
    QWidget* home = shell.window("frmPower");
    ASSERT_NE(home, nullptr);
    for (const char* name : {"frmComRepNav", "frmComRepArm", "frmComColCalc"}) {
        SCOPED_TRACE(name);
        home->show();
        home->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(home));
        bool viewHidden = false;
        openModal(name, [&] {
            viewHidden = home->isHidden();
            QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
        });
        EXPECT_TRUE(viewHidden);
        EXPECT_TRUE(home->isVisible());
    }
}

}  // namespace
}  // namespace corvane
