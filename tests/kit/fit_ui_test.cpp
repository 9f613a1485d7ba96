#include "kit/fit_ui.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace corvane::kit {
namespace {

// A narrow window over a table of `columns` columns of `text`, the last one stretched as in the
// kit's lists.
struct ListWindow {
    ListWindow(int columns, const QString& text) : model(2, columns) {
        auto* layout = new QVBoxLayout(&window);
        table = new QTableView(&window);
        table->setModel(&model);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < columns; ++c) model.setItem(r, c, new QStandardItem(text));
        table->horizontalHeader()->setStretchLastSection(true);
        table->resizeColumnsToContents();
        layout->addWidget(table);
        window.resize(300, 200);
    }
    QWidget window;
    QStandardItemModel model;
    QTableView* table;
};

TEST(WidenToColumns, OpensWideEnoughForEveryColumnUpToTheScreen) {
    const int screen = QApplication::primaryScreen()->availableGeometry().width();
    const struct {
        int columns;
        bool fits;
    } cases[] = {{3, true}, {40, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        ListWindow l(c.columns, QStringLiteral("A longer cell"));
        WidenToColumns(&l.window, l.table);
        l.window.show();
        QApplication::processEvents();
        if (c.fits) {
            EXPECT_GT(l.window.width(), 300);
            EXPECT_EQ(l.table->horizontalScrollBar()->maximum(), 0);
        } else {
            EXPECT_EQ(l.window.width(), screen);
        }
        WidenToColumns(&l.window, l.table);  // again: no wider
        EXPECT_LE(l.window.width(), screen);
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
        EXPECT_GE(d.width(), TitleWidth(&d, d.windowTitle()));
    }
}

}  // namespace
}  // namespace corvane::kit
