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
#include <climits>
#include <vector>

#include "kit/list_ui.h"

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

void WidenToColumns(QWidget* window, ListPanel* list) {
    QTableView* table = list->table();
    const QAbstractItemView* view = table;  // where the column's size hint is public
    const QHeaderView* columns = table->horizontalHeader();
    const QHeaderView* rows = table->verticalHeader();
    list->capColumns(0);
    if (QLayout* l = window->layout()) l->activate();  // the list's width as the window gives it
    // A stretched last column is as wide as the room left: count what its text needs instead.
    std::vector<int> widths;
    for (int i = 0; i < columns->count(); ++i) {
        if (columns->isSectionHidden(i)) continue;
        const bool last = columns->stretchLastSection() && columns->visualIndex(i) == columns->count() - 1;
        widths.push_back(last ? std::max(view->sizeHintForColumn(i), columns->sectionSizeHint(i))
                              : columns->sectionSize(i));
    }
    const int around = (rows->isVisible() ? rows->width() : 0) + 2 * table->frameWidth() +
                       table->verticalScrollBar()->sizeHint().width();
    const auto total = [&widths](int cap) {
        int sum = 0;
        for (int w : widths) sum += std::min(w, cap);
        return sum;
    };
    const int need = total(INT_MAX) + around;
    const int extra = need - table->width();
    if (extra <= 0) return;
    const int chrome = window->width() - table->width();  // what the window has beside its list
    const int width = std::min(window->width() + extra, ScreenWidth(window));
    if (width > window->width()) window->resize(width, window->height());
    // Still too wide for the screen: the widest columns give up the difference, one width for all.
    const int available = width - chrome - around;
    if (widths.empty() || total(INT_MAX) <= available) return;
    int low = 1, high = *std::max_element(widths.begin(), widths.end());
    while (low < high) {  // the widest cap that fits
        const int mid = (low + high + 1) / 2;
        if (total(mid) <= available) low = mid;
        else high = mid - 1;
    }
    list->capColumns(low);
}

}  // namespace corvane::kit
