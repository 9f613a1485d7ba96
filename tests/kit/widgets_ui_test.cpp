/*
 * Exercises the kit's widget helpers with real widgets and keystrokes. KeyboardClickable makes a
 * label reachable by Tab, pressed by Return, Enter or Space, and highlighted only while focused;
 * kit buttons take Return and Enter in a plain widget; TabOrder moves focus along the given chain;
 * RefreshOnActivation refills once per activation, never inside its own refill. Windows are shown
 * and awaited as active because keyboard focus moves only in an active window.
 */
#include "kit/widgets_ui.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace corvane::kit {
namespace {

TEST(KeyboardClickable, TabReachesItEnterAndSpacePressItAndTheFocusShows) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QPushButton* before = Button(&window, {"cmdBefore", "Before"});
    QLabel* label = Label(&window, {"lblClick", "Click me"});
    layout->addWidget(before);
    layout->addWidget(label);
    int presses = 0;
    KeyboardClickable(label, [&] { ++presses; });
    // TabFocus means the label takes focus by Tab, not by a click.
    EXPECT_EQ(label->focusPolicy(), Qt::TabFocus);

    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before->setFocus(Qt::TabFocusReason);
    // The plain background and fill flag are read before focus, so the highlight can be checked
    // against them and leaving can be checked to restore them exactly.
    const QColor plain = label->palette().color(QPalette::Window);
    const bool filled = label->autoFillBackground();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(label->hasFocus());
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_NE(label->palette().color(QPalette::Window), plain);

    // Return, Enter and Space each press once; A and Escape leave the count at 3.
    const struct {
        Qt::Key key;
        int presses;
    } keys[] = {{Qt::Key_Return, 1}, {Qt::Key_Enter, 2}, {Qt::Key_Space, 3}, {Qt::Key_A, 3}, {Qt::Key_Escape, 3}};
    for (const auto& k : keys) {
        QTest::keyClick(label, k.key);
        EXPECT_EQ(presses, k.presses) << k.key;
    }

    QTest::keyClick(label, Qt::Key_Tab);
    EXPECT_FALSE(label->hasFocus());
    EXPECT_EQ(label->autoFillBackground(), filled);
    EXPECT_EQ(label->palette().color(QPalette::Window), plain);
}

TEST(KitButton, EnterPressesItOutsideADialogToo) {
    QWidget window;
    // The window is never shown; keyClick sends the keys straight to the button.
    QPushButton* b = Button(&window, {"cmdGo", "Go"});
    int clicks = 0;
    QObject::connect(b, &QPushButton::clicked, [&] { ++clicks; });
    QTest::keyClick(b, Qt::Key_Return);
    QTest::keyClick(b, Qt::Key_Enter);
    EXPECT_EQ(clicks, 2);
}

TEST(TabOrder, FollowsTheGivenChain) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QPushButton* a = Button(&window, {"cmdA", "A"});
    QPushButton* b = Button(&window, {"cmdB", "B"});
    QPushButton* c = Button(&window, {"cmdC", "C"});
    for (QWidget* w : {a, b, c}) layout->addWidget(w);
    // The chain c, a, b differs from the layout order a, b, c, so Tab from c reaching a proves
    // that the chain is used.
    TabOrder({c, a, b});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    c->setFocus(Qt::TabFocusReason);
    QTest::keyClick(c, Qt::Key_Tab);
    EXPECT_TRUE(a->hasFocus());
    QTest::keyClick(a, Qt::Key_Tab);
    EXPECT_TRUE(b->hasFocus());
}

// A window refills each time it becomes active, and a refill that itself activates the window
// (a message box closing, say) does not start another one inside it.
TEST(RefreshOnActivation, EachActivationRefillsOnceAndNeverWithinItself) {
    QWidget window;
    int refills = 0;
    // The refill sends its window an ActivationChange at once; if that started a refill inside it,
    // the calls would nest without end.
    RefreshOnActivation(&window, [&] {
        ++refills;
        QEvent again(QEvent::ActivationChange);
        QApplication::sendEvent(&window, &again);
    });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(refills, 1);

    QEvent activated(QEvent::ActivationChange);
    QApplication::sendEvent(&window, &activated);
    EXPECT_EQ(refills, 2);
}

}  // namespace
}  // namespace corvane::kit
