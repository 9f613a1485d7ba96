#pragma once
// What every window is given: the session, the seams, the view switcher and the openers of the
// other windows. The application shell owns all of it; a window takes one reference.
#include <QObject>
#include <functional>
#include <map>
#include <string>

#include "data/session.h"
#include "seams/dialogs.h"
#include "seams/outcome.h"
#include "seams/transfers.h"

class QWidget;

namespace corvane {

// The one place that switches between the browsing views: it keeps the selection globals,
// hides the view that is left and shows the next.
class ViewSwitcher {
public:
    explicit ViewSwitcher(Session& s) : s_(s) {}

    void setView(View v, std::function<void()> show) { views_[v] = std::move(show); }
    bool available(View v) const { return views_.count(v) != 0; }
    // Selects `unit` in view v (0 keeps the selection), hides `from` and shows v. False when
    // view v has no window: nothing changes then.
    bool go(View v, int unit, QWidget* from);
    // Shows the view named by ReturnView (the home page when it has no window).
    void back();

private:
    Session& s_;
    std::map<View, std::function<void()>> views_;
};

// The windows that are not views (order windows, lists, reports, tools), by their object name.
// A menu entry or button whose window is not registered is shown greyed.
class WindowOpeners {
public:
    void add(const std::string& name, std::function<void()> open) { open_[name] = std::move(open); }
    bool has(const std::string& name) const { return open_.count(name) != 0; }
    bool open(const std::string& name) const;

private:
    std::map<std::string, std::function<void()>> open_;
};

struct WindowContext {
    Session& session;
    Dialogs& dialogs;
    Program& program;
    Transfers& transfers;
    Progress& progress;
    StatusLog& status;
    ViewSwitcher& views;
    WindowOpeners& windows;
    std::function<double()> now;  // days since 30 December 1899, local time
    // The same count in Zulu time, for the deadline; none: no countdown is shown.
    std::function<double()> zuluNow = {};

    // Tells the player what an action's outcome says (nothing for done).
    void show(const Outcome& o) const;
    // False (and the click is dropped without a word) while a transfer or a load runs: a box
    // opened now would hold up the FTP conversation under it.
    bool idle() const { return !session.busy.busy(); }
};

// Drops mouse and keyboard input to every window but the progress and status windows while
// the session's gate is busy. A modal box or window that appears while the gate is busy can
// only have been opened by the running action (every other click is dropped), so it is the
// action's own and takes input like any box. Installed once on the application by the shell.
class BusyInputFilter : public QObject {
public:
    BusyInputFilter(const Session& s, QObject* parent) : QObject(parent), s_(s) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    const Session& s_;
};

}  // namespace corvane
