#include "kit/window_context_ui.h"

#include <QEvent>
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

bool BusyInputFilter::eventFilter(QObject* watched, QEvent* e) {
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
    // The transfer's own windows stay usable (they take no input, but may be moved and read).
    auto* w = qobject_cast<QWidget*>(watched);
    if (w) {
        const QString top = w->window()->objectName();
        if (top == QLatin1String("frmComFTP_Rep") || top == QLatin1String("frmProgress")) return false;
    }
    return e->type() != QEvent::Close || e->spontaneous();
}

}  // namespace corvane
