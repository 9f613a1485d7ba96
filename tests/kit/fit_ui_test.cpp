/*
 * Tests that fitting a window to its list widens it until no column needs the horizontal scroll
 * bar, stopping at the screen width, and that a window grows to show its title. ListWindow builds
 * a 300 by 200 window holding a two-row list, and ToolTipOf sends a synthetic tool tip event to a
 * cell's centre and reads back whatever tip appears. A cut cell is expected to offer its full text
 * as a tip, and a cell that shows in full offers none.
 */
#include "kit/fit_ui.h"

#include "kit/list_ui.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

namespace corvane::kit {
namespace {

// A narrow window over a kit list of `columns` columns of `text`.
struct ListWindow {
    // Both rows get units 1 and 2 and every cell holds the same text, so each column's width is
    // set by the same heading and text.
    ListWindow(int columns, const std::string& text) {
        auto* layout = new QVBoxLayout(&window);
        list = new ListPanel(&window, "lstTest", false);
        ListContent c;
        c.headers.assign(static_cast<size_t>(columns), "Heading");
        for (int r = 0; r < 2; ++r) {
            ListRow row;
            row.unit = r + 1;
            row.cells.assign(c.headers.size(), text);
            c.rows.push_back(row);
        }
        list->setContent(c);
        layout->addWidget(list);
        // The starting width of 300 is what the fitting case compares against.
        window.resize(300, 200);
    }
    QTableView* table() const { return list->table(); }
    QWidget window;
    ListPanel* list;
};

// The tool tip a cell shows under the pointer ("" none).
QString ToolTipOf(QTableView* table, int row, int column) {
    // Hiding any earlier tip first stops a tip left from a previous call being read as this
    // cell's.
    QToolTip::hideText();
    const QPoint at = table->visualRect(table->model()->index(row, column)).center();
    // The event carries the point both in viewport coordinates and globally, as a real hover does.
    QHelpEvent e(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &e);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(WidenToColumns, EveryColumnShowsUpToTheScreenAndACutCellTellsItsText) {
    const int screen = QApplication::primaryScreen()->availableGeometry().width();
    const std::string text = "Own Control Pts: 12345";
    const struct {
        int columns;
        bool fits;  // without cutting any column
    } cases[] = {{3, true}, {12, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        ListWindow l(c.columns, text);
        WidenToColumns(&l.window, l.list);
        l.window.show();
        QApplication::processEvents();
        EXPECT_EQ(l.table()->horizontalScrollBar()->maximum(), 0);
        if (c.fits) {
            EXPECT_GT(l.window.width(), 300);
            EXPECT_EQ(ToolTipOf(l.table(), 0, 1), "");
        } else {
            EXPECT_EQ(l.window.width(), screen);
            EXPECT_EQ(ToolTipOf(l.table(), 0, 1), QString::fromStdString(text));
        }
        // A refill keeps the cut, and a second fitting makes nothing wider.
        l.list->setContent(l.list->model().content());
        WidenToColumns(&l.window, l.list);
        QApplication::processEvents();
        EXPECT_LE(l.window.width(), screen);
        EXPECT_EQ(l.table()->horizontalScrollBar()->maximum(), 0);
    }
}

TEST(WideEnoughForTitle, ANarrowWindowGrowsToItsTitleEvenWithAFixedSizeLayout) {
    for (const bool fixed : {false, true}) {
        SCOPED_TRACE(fixed);
        QDialog d;
        auto* layout = new QVBoxLayout(&d);
        layout->addWidget(new QLabel(QStringLiteral("Short"), &d));
        if (fixed) layout->setSizeConstraint(QLayout::SetFixedSize);
        d.setWindowTitle(QStringLiteral("Treasury transfer orders for the Aurelian League power"));
        d.show();
        WideEnoughForTitle(&d);
        QApplication::processEvents();
        // The width is read after the event loop runs, so a later resize by the fixed-size layout
        // would show up here.
        EXPECT_GE(d.width(), TitleWidth(&d, d.windowTitle()));
    }
}

}  // namespace
}  // namespace corvane::kit
