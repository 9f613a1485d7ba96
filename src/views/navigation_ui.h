#pragma once
// The menu bar that the home page and the browsing views share, and the one place that switches
// between the views: it keeps ReturnView and the selection globals.
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

#include "seams/dialogs.h"
#include "data/session.h"
#include "seams/transfers.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace corvane {

// The windows of the views, as they register themselves. A view shows its window for the
// unit named by the selection globals.
class ViewSwitcher {
public:
    explicit ViewSwitcher(Session& s) : s_(s) {}

    void setView(View v, std::function<void()> show) { views_[v] = std::move(show); }
    bool available(View v) const { return views_.count(v) != 0; }
    // Selects `unit` in view v (0 keeps the selection), hides `from` and shows v. False when
    // view v has no window yet: nothing changes then.
    bool go(View v, int unit, QWidget* from);
    // Shows the view named by ReturnView, as a window opened with "hide" does when it is left
    // without choosing another view.
    void back();

private:
    Session& s_;
    std::map<View, std::function<void()>> views_;
};

struct NavigationContext {
    Session& session;
    Dialogs& dialogs;
    Program& program;
    ViewSwitcher& views;
    Transfers* transfers = nullptr;  // home page only: "Download Data Files"
    Progress* progress = nullptr;
};

// One menu bar with File, Find, View, Return, Reports, Information and About. Entries whose
// windows are not part of the program yet are shown greyed.
class NavigationMenu : public QObject {
    Q_OBJECT
public:
    // `view` is the window's own view: the home page has the download, printable data and
    // scenario entries under File; the squadron and visited-systems views keep their captions.
    NavigationMenu(NavigationContext context, View view, QWidget* owner);

    QMenuBar* menuBar() const { return bar_; }
    QAction* action(const char* objectName) const;
    // Called after "Download Data Files" loaded fresh tables.
    std::function<void()> onReloaded;

private:
    QMenu* menu(const char* name, const char* caption);
    QAction* entry(QMenu* m, const char* name, const char* caption, std::function<void()> run = {});
    void returnTo(View v);
    void download();

    NavigationContext c_;
    View view_;
    QPointer<QWidget> owner_;
    QMenuBar* bar_;
};

}  // namespace corvane
