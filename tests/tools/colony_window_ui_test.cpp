/*
 * Exercises the colony output calculator and the distant colony modifiers windows by driving their
 * real widgets. Widgets are found by object name, and typing goes through simulated key clicks.
 * Results are read back from box texts, palette colours and the dialogs the window context
 * records. The calculator fixture registers a World view callback, so the tests can count how
 * often the window hands control back.
 */
#include "tools/colony_window.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/window_context_qt.h"

// Declared in Qt's namespace so that gtest finds this printer by argument lookup and shows QString
// values as quoted text in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace corvane {
namespace {

// Exact RGB values the window paints; the tests compare them exactly, so any change to the
// window's colours has to be matched here.
const QColor kReady(128, 255, 128), kNotReady(255, 128, 128);

class ColonyCalcWindowTest : public ::testing::Test, public testing::WindowTestContext {
protected:
    void SetUp() override {
        // Each return to the World view bumps the counter, which is how the exit tests see the
        // window hand control back.
        views.setView(View::World, [this] { ++returned; });
        s.ReturnView = View::World;
        window = std::make_unique<ColonyCalcWindow>(context);
        window->show();
    }
    // The boxes are named txtBox0 to txtBox3; a missing one records a failure but still returns
    // null, so later calls in the same test would crash.
    QLineEdit* box(int i) {
        auto* b = window->findChild<QLineEdit*>(QStringLiteral("txtBox%1").arg(i));
        EXPECT_NE(b, nullptr) << i;
        return b;
    }
    // selectAll first makes the key clicks replace the old text instead of appending to it, and
    // the per-keystroke checks run as for a user.
    void type(int i, const QString& text) {
        box(i)->selectAll();
        QTest::keyClicks(box(i), text);
    }
    QPushButton* calc() { return window->findChild<QPushButton*>(QStringLiteral("cmdCalc")); }
    QColor calcColour() { return calc()->palette().color(QPalette::Button); }
    QColor boxColour(int i) { return box(i)->palette().color(QPalette::Base); }
    QStringList texts() {
        QStringList out;
        for (int i = 0; i < 4; ++i) out << box(i)->text();
        return out;
    }

    int returned = 0;
    std::unique_ptr<ColonyCalcWindow> window;
};

TEST_F(ColonyCalcWindowTest, StartsAtPotentialOneAndColoursTheButton) {
    EXPECT_TRUE(window->windowTitle().endsWith("Colony Output Calculator"));
    // A fresh window shows 0 in every box except the second, which starts at 1.
    EXPECT_EQ(texts(), QStringList({"0", "1", "0", "0"}));
    EXPECT_EQ(calcColour(), kNotReady);
    type(0, "100");
    type(1, "3");
    EXPECT_EQ(calcColour(), kNotReady);  // workers and potential only
    calc()->click();
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.last().title, "Incomplete Data");
    EXPECT_EQ(calcColour(), kNotReady);
    type(2, "10");
    EXPECT_EQ(calcColour(), kReady);
    calc()->click();
    // Once calculated, only the result box takes the ready colour, and the button drops both state
    // colours.
    EXPECT_EQ(texts(), QStringList({"100", "3", "10", "13"}));
    EXPECT_EQ(boxColour(3), kReady);
    EXPECT_NE(boxColour(0), kReady);
    EXPECT_NE(calcColour(), kReady);
    EXPECT_NE(calcColour(), kNotReady);
    // Any change starts over: no result colour, readiness again.
    type(2, "20");
    EXPECT_NE(boxColour(3), kReady);
    EXPECT_EQ(calcColour(), kReady);
}

TEST_F(ColonyCalcWindowTest, TypedTextIsCheckedAsItComes) {
    type(0, "12x");
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.last().title, "Enter Numbers Only!");
    // The rejected character brings the box back to 0, not to "12".
    EXPECT_EQ(box(0)->text(), "0");
    type(0, "99999");
    // Values above the cap are cut to 32000, not refused.
    EXPECT_EQ(box(0)->text(), "32000");
    box(0)->clear();  // emptying a box to type anew says nothing
    QTest::keyClick(box(0), Qt::Key_Backspace);
    EXPECT_EQ(dialogs.count(), 1u);
}

// Exit and Escape must both hide the window and return to the World view; showing it again resets
// every box.
TEST_F(ColonyCalcWindowTest, EveryOpeningStartsOverAndExitGoesBack) {
    type(0, "500");
    window->findChild<QPushButton*>(QStringLiteral("cmdExit"))->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(returned, 1);
    window->show();
    EXPECT_EQ(texts(), QStringList({"0", "1", "0", "0"}));
    QTest::keyClick(window.get(), Qt::Key_Escape);  // the same way out
    EXPECT_EQ(returned, 2);
}

class ColonyModifiersWindowTest : public ::testing::Test, public testing::WindowTestContext {
protected:
    // Power 7 rules both worlds of one system, with world 1 as its homeworld, so world 2 counts as
    // a home-system colony. The index is rebuilt after the tables are set, since the window reads
    // through it.
    void SetUp() override {
        GameTables& t = s.store.tables();
        s.CurrentPower = 7;
        t.PowerCount = 7;
        t.SystemCount = 1;
        t.WorldCount = 2;
        t.PowerHomeworld.set(7, 1);
        t.Reputation.set(7, 50);
        t.PowerPublicWorks.set(7, 5);
        for (int w = 1; w <= 2; ++w) {
            t.WorldOwner.set(w, 7);
            t.WorldType.set(w, 2);
            t.SystemWorlds.set(1, w, w);
            t.CivilianPower.set(w, 1, 7);
            t.CivilianCount.set(w, 1, 100);
        }
        t.WorldName.set(2, "Far Hope");
        s.index.Build(s.store, 7);
        s.CurrentWorld = 2;
    }
    QString text(QWidget& w, const QString& name) { return w.findChild<QLabel*>(name)->text(); }
};

TEST_F(ColonyModifiersWindowTest, HomeSystemWorldTotalsEleven) {
    ColonyModifiersWindow w(context);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Distant Colony Modifiers for World 'Far Hope'");
    const QStringList values = {"+5", "+3", "+2", "+1", "0", "0", "+11"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(text(w, QStringLiteral("lblVal%1").arg(i)), values[i]) << i;
    EXPECT_EQ(text(w, "lblDescr6"), "Total Modifiers:");
    EXPECT_EQ(text(w, "lblExplain"), "There is no chance that this world will be affected by a distant colony revolt");
    EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("lblPercent"))->isVisible());
    EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("lblExplain2"))->isVisible());

    // A hostile world of a villain with no home world: -7 -1 +2 +1 0 -2 = -7.
    s.store.tables().PowerHomeworld.set(7, 0);
    s.store.tables().Reputation.set(7, -3);
    s.store.tables().WorldType.set(2, 0);
    // Hiding and showing again makes the window recompute from the changed tables.
    w.hide();
    w.show();
    EXPECT_EQ(text(w, "lblVal6"), "-7");
    EXPECT_EQ(text(w, "lblExplain"), "This world has an estimated");
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("lblPercent"))->isVisible());
    EXPECT_EQ(text(w, "lblPercent"), ".722%");
    EXPECT_EQ(text(w, "lblExplain2"), "chance each turn of participating in a distant colony revolt");
    w.findChild<QPushButton*>(QStringLiteral("cmdExit"))->click();
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace corvane
