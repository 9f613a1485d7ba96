#include "kit/window_context_ui.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace corvane {

bool ViewSwitcher::go(View v, int unit, QWidget* from) {
    auto it = views_.find(v);
    if (it == views_.end()) return false;
    switch (v) {
        case View::System:
            if (unit) s_.CurrentSystem = unit;
            break;
        case View::World:
            if (unit) s_.CurrentWorld = unit;
            break;
        case View::Ship:
            if (unit) s_.CurrentShip = unit;
            break;
        case View::Army:
            if (unit) s_.CurrentArmy = unit;
            break;
        case View::Squadron:
            if (unit) s_.CurrentSquadron = unit;
            break;
        default: break;
    }
    if (from) from->hide();
    it->second();
    return true;
}

void ViewSwitcher::back() {
    auto it = views_.find(s_.ReturnView);
    if (it == views_.end()) it = views_.find(View::Power);
    if (it != views_.end()) it->second();
}

bool WindowOpeners::open(const std::string& name) const {
    auto it = open_.find(name);
    if (it == open_.end()) return false;
    it->second();
    return true;
}

void WindowContext::show(const Outcome& o) const {
    if (o.hasMessage()) dialogs.inform(o.title, o.text);
}

namespace {
constexpr char kActionOwn[] = "corvaneActionOwn";
}

bool BusyInputFilter::eventFilter(QObject* watched, QEvent* e) {
    // Mark a modal window for as long as it is shown if the running action opened it.
    if (e->type() == QEvent::Show || e->type() == QEvent::Hide) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->isWindow()) {
            const bool own = e->type() == QEvent::Show && s_.busy.busy() && w->isModal();
            if (own || w->property(kActionOwn).isValid()) w->setProperty(kActionOwn, own ? QVariant(true) : QVariant());
        }
        return false;
    }
    if (!s_.busy.busy()) return false;
    switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::Close: break;
        default: return false;
    }
    // A native window hands its input and its close on to its widget, which is judged here.
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return false;
    // The transfer's own windows stay usable (they take no input, but may be moved and read).
    const QWidget* top = w->window();
    if (top->objectName() == QLatin1String("frmComFTP_Rep") || top->objectName() == QLatin1String("frmProgress") ||
        top->property(kActionOwn).isValid())
        return false;
    // The window manager's close is refused so that the window stays open; the program's own
    // closes go on.
    if (e->type() == QEvent::Close) {
        if (!e->spontaneous()) return false;
        e->ignore();
    }
    return true;
}

}  // namespace corvane
