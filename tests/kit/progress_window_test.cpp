// The loader's and the transfer jobs' progress window, driven as the jobs drive it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QWindow>

#include "kit/progress_window.h"

namespace corvane {
namespace {

// TearDown hides the window so that a test which showed it gives the busy pointer back before the
// next test, which may assert that no override cursor is set.
class ProgressWindowTest : public ::testing::Test {
protected:
    void TearDown() override { window.hide(); }

    // Controls are found by object name, so these names are part of what the window must keep; an
    // unknown name gives null.
    QLabel* label(const char* name) { return window.findChild<QLabel*>(QString::fromLatin1(name)); }
    // cell(7) looks up "txtInd7".
    QWidget* cell(int i) { return window.findChild<QWidget*>(QStringLiteral("txtInd%1").arg(i)); }
    // The cells shown, which must be the first ones of the row.
    int shownCells() {
        // Fails the test on a gap, since the row must fill from its left end; while the window is
        // hidden no cell is visible, so this returns 0.
        int shown = 0;
        for (int i = 0; i < ProgressWindow::kCells; ++i) {
            if (cell(i)->isVisible()) {
                EXPECT_EQ(i, shown) << "cell " << i << " shown after a hidden one";
                ++shown;
            }
        }
        return shown;
    }

    ProgressWindow window;
};

TEST_F(ProgressWindowTest, HasItsControlsByName) {
    ASSERT_NE(label("lblTitle"), nullptr);
    ASSERT_NE(label("lblPercent"), nullptr);
    for (int i = 0; i < 20; ++i) ASSERT_NE(cell(i), nullptr) << i;
    EXPECT_EQ(cell(20), nullptr);
    EXPECT_TRUE(label("lblTitle")->font().bold());
    EXPECT_TRUE(label("lblTitle")->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(label("lblPercent")->alignment() & Qt::AlignHCenter);
}

TEST_F(ProgressWindowTest, ShowsPercentAndOneCellPerFivePercent) {
    window.setTitle("Loading Game Data\r- Please Wait");
    // Shown first, since children report visible only inside a visible window.
    window.show();
    const struct {
        int value;
        const char* text;
        int cells;
    } cases[] = {
        {35, "35%", 7},    {0, nullptr, 0},  {4, "4%", 0},      {5, "5%", 1},
        {10, "10%", 2},    {99, "99%", 19},  {100, "100%", 20}, {20, "20%", 4},  // a smaller value after a larger one
        {150, "100%", 20}, {-3, nullptr, 0},
    };
    // Cells are value/5 clamped to 0..20: 35 gives 7, 4 gives 0, 99 gives 19, and 150 shows "100%"
    // with 20. Zero or below hides the label, and 20 after 100 checks that cells are hidden again,
    // not only added.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        window.setValue(c.value);
        EXPECT_EQ(shownCells(), c.cells);
        if (c.text) {
            EXPECT_TRUE(label("lblPercent")->isVisible());
            EXPECT_EQ(label("lblPercent")->text(), QString::fromLatin1(c.text));
        } else {
            EXPECT_FALSE(label("lblPercent")->isVisible());
        }
    }
}

TEST_F(ProgressWindowTest, KeepsTheValueAsText) {
    window.setValue(70);
    EXPECT_EQ(window.value(), 70);
    EXPECT_EQ(window.valueText(), QStringLiteral("70"));
}

// CR, CRLF and LF each become one "\n"; tags stay literal, and the lone byte E9 is read as
// Latin-1, giving é.
TEST_F(ProgressWindowTest, TitleShowsOnTwoLinesAsPlainText) {
    const struct {
        std::string given;
        QString shown;
    } cases[] = {
        {"Loading Game Data\r- Please Wait", QStringLiteral("Loading Game Data\n- Please Wait")},
        {"Downloading Data Files\r\n- Please Wait", QStringLiteral("Downloading Data Files\n- Please Wait")},
        {"Uploading Order Files\n- Please Wait", QStringLiteral("Uploading Order Files\n- Please Wait")},
        {"<b>Bold</b> & \xE9t\xE9", QStringLiteral("<b>Bold</b> & \u00E9t\u00E9")},
    };
    for (const auto& c : cases) {
        window.setTitle(c.given);
        EXPECT_EQ(label("lblTitle")->text(), c.shown);
        EXPECT_EQ(label("lblTitle")->textFormat(), Qt::PlainText);
    }
}

TEST_F(ProgressWindowTest, SmallFixedWindowWithoutTitleBarButtons) {
    const Qt::WindowFlags flags = window.windowFlags();
    // CustomizeWindowHint without any button hint leaves no close, minimize or maximize button;
    // equal minimum and maximum sizes fix the window's size.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_LE(window.width(), 480);
    EXPECT_LE(window.height(), 240);
}

// Show pushes one wait-cursor override and hide pops it, each only once: after two shows one hide
// leaves none, and a second hide pops nothing.
TEST_F(ProgressWindowTest, BusyPointerWhileShown) {
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    window.show();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    window.show();  // a second show does not stack a second pointer
    window.hide();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    window.hide();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ProgressWindowTest, DestroyedWhileShownGivesThePointerBack) {
    {
        // Destroying a shown window releases its pointer as hide does.
        ProgressWindow other;
        other.show();
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Both the handle's close and close() are refused, and close() returns false; only hide takes the
// window away, and it also releases the pointer.
TEST_F(ProgressWindowTest, ThePlayerCannotCloseIt) {
    window.show();
    ASSERT_NE(window.windowHandle(), nullptr);
    window.windowHandle()->close();  // as the window manager's close does
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    window.hide();  // only the job that showed it takes it away
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Counts paint events of the percent label.
class PaintCounter : public QObject {
public:
    int paints = 0;
    // Returns false so the label still draws every paint; the counter only watches.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST_F(ProgressWindowTest, RepaintsAtOnceWhenTheValueGrowsOrIsZero) {
    window.show();
    window.setValue(10);
    // Flushes the paints already queued by show and the first setValue, so they are not counted.
    QApplication::processEvents();
    PaintCounter counter;
    label("lblPercent")->installEventFilter(&counter);
    // A larger value is painted before setValue returns; a smaller one is only scheduled.
    window.setValue(40);
    EXPECT_GT(counter.paints, 0) << "grown: drawn before setValue returns";
    counter.paints = 0;
    window.setValue(30);
    EXPECT_EQ(counter.paints, 0) << "shrunk: drawn with the next turn of the event loop";
    window.setValue(0);
    EXPECT_EQ(shownCells(), 0);
    window.setValue(45);
    // The count was not reset after the zero, so it covers paints from both the 0 and the 45.
    EXPECT_GT(counter.paints, 0);
    label("lblPercent")->removeEventFilter(&counter);
}

TEST_F(ProgressWindowTest, WorksThroughTheProgressSeam) {
    // Driven through its Progress base, as the jobs hold it; 60 fills 12 cells.
    Progress& progress = window;
    progress.setTitle("Loading Game Data\r- Please Wait");
    progress.setValue(0);
    progress.show();
    EXPECT_TRUE(window.isVisible());
    progress.setValue(60);
    EXPECT_EQ(shownCells(), 12);
    progress.hide();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace corvane
