#include "kit/fit_ui.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QWidget>
#include <algorithm>

namespace corvane::kit {

namespace {
// Room for the window manager's icon and its three buttons beside the title.
constexpr int kTitleBarButtons = 160;

int ScreenWidth(const QWidget* w) {
    const QScreen* screen = w->screen() ? w->screen() : QApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 1400;
}
}  // namespace

int TitleWidth(const QWidget* window, const QString& title) {
    // Title bars use the application's title font; bold is the widest of the usual ones.
    QFont f = QApplication::font("QMdiSubWindowTitleBar");
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(title) + kTitleBarButtons +
           2 * window->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
}

void WideEnoughForTitle(QWidget* window) {
    const int need = std::min(TitleWidth(window, window->windowTitle()), ScreenWidth(window));
    if (window->minimumWidth() >= need) return;
    // A layout that fixes the size would take the width back: it only keeps the window from
    // growing smaller than its contents then.
    if (QLayout* l = window->layout(); l && l->sizeConstraint() == QLayout::SetFixedSize) {
        l->setSizeConstraint(QLayout::SetDefaultConstraint);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window->setMinimumHeight(l->minimumSize().height());
    }
    window->setMinimumWidth(need);
    if (window->width() < need) window->resize(need, window->height());
    if (QLayout* l = window->layout()) l->activate();  // the controls take their places now, not later
}

void WidenToColumns(QWidget* window, QTableView* table) {
    const QAbstractItemView* view = table;  // where the column's size hint is public
    const QHeaderView* columns = table->horizontalHeader();
    const QHeaderView* rows = table->verticalHeader();
    // A stretched last column is as wide as the room left: count what its text needs instead.
    int content = 0;
    for (int i = 0; i < columns->count(); ++i) {
        if (columns->isSectionHidden(i)) continue;
        const bool last = columns->stretchLastSection() && columns->visualIndex(i) == columns->count() - 1;
        content += last ? std::max(view->sizeHintForColumn(i), columns->sectionSizeHint(i)) : columns->sectionSize(i);
    }
    const int need = content + (rows->isVisible() ? rows->width() : 0) + 2 * table->frameWidth() +
                     table->verticalScrollBar()->sizeHint().width();
    const int extra = need - table->width();
    if (extra <= 0) return;
    const int width = std::min(window->width() + extra, ScreenWidth(window));
    if (width > window->width()) window->resize(width, window->height());
}

}  // namespace corvane::kit
