/*
 * Lets Enter press a button only while it has the focus. The button is kept from being the
 * dialog's auto default, and an event filter owned by the button, so deleted with it, turns Enter
 * into a click.
 */
#include "kit/focus_button_ui.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace corvane::kit {

namespace {

class EnterPress : public QObject {
public:
    explicit EnterPress(QPushButton* b) : QObject(b), button_(b) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        // Only key presses on the watched button are looked at; every other event passes on
        // untouched.
        if (watched != button_ || e->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        // Plain Return or keypad Enter only: any modifier besides the keypad flag, such as
        // Ctrl+Enter, lets the key go on to the dialog.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() & ~Qt::KeypadModifier)
            return false;
        if (button_->isEnabled()) button_->click();
        // The key is swallowed even on a disabled button, so Enter on it never falls through to
        // the dialog's default button.
        return true;
    }

private:
    QPushButton* button_;
};

}  // namespace

void EnterPressesWhenFocused(QPushButton* b) {
    b->setAutoDefault(false);
    b->installEventFilter(new EnterPress(b));
}

}  // namespace corvane::kit
