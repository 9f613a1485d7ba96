#pragma once
// The menu bar that the home page and the browsing views share. Each entry opens a window by its
// name through the shell's openers; an entry whose window the program does not have is greyed.
#include <QObject>
#include <QPointer>
#include <functional>

#include "kit/window_context_ui.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace corvane {

// One menu bar with File, Find, View, Return, Reports, Information and About. Ctrl+Q leaves the
// game, F1 opens the rules at their first section; the entries show their keys.
class NavigationMenu : public QObject {
    Q_OBJECT
public:
    // `view` is the window's own view: the home page has the download, printable data and
    // scenario entries under File; the squadron and visited-systems views keep their captions.
    NavigationMenu(WindowContext& context, View view, QWidget* owner);

    QMenuBar* menuBar() const { return bar_; }
    QAction* action(const char* objectName) const;
    // Called after "Download Data Files" loaded fresh tables.
    std::function<void()> onReloaded;
    // The home page's "Submit Orders" entry (Ctrl+S) runs this.
    std::function<void()> onSubmit;

private:
    QMenu* menu(const char* name, const char* caption);
    QAction* entry(QMenu* m, const char* name, const char* caption, std::function<void()> run);
    QAction* opens(QMenu* m, const char* name, const char* caption, const char* window);
    void returnTo(View v);
    void download();

    WindowContext& c_;
    View view_;
    QPointer<QWidget> owner_;
    QMenuBar* bar_;
};

}  // namespace corvane
