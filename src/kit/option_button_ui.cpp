/*
 * Makes OptionButton a radio button that never unchecks its siblings, with an accessible interface
 * from a factory installed when the first one is made. The interface reports the button checkable
 * and checked as it is, names it after its caption, and offers a single press action that clicks
 * it as the mouse would, so checking stays with the page's click handlers.
 */
#include "kit/option_button_ui.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace corvane::kit {

namespace {

class AccessibleOption : public QAccessibleWidget {
public:
    explicit AccessibleOption(OptionButton* b) : QAccessibleWidget(b, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        // An explicit accessible name wins; otherwise the caption without its '&' mnemonic marks.
        if (t == QAccessible::Name && button()->accessibleName().isEmpty()) {
            QString caption = button()->text();
            return caption.remove(QLatin1Char('&'));
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override {
        QStringList names;
        // A disabled button offers no press action, and doAction then ignores a press as well.
        if (button()->isEnabled()) names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name != pressAction()) return QAccessibleWidget::doAction(name);
        // click() is what the mouse does: the handlers give the order and refill the window.
        if (button()->isEnabled()) button()->click();
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == pressAction()) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    OptionButton* button() const { return static_cast<OptionButton*>(widget()); }
};

QAccessibleInterface* OptionFactory(const QString& className, QObject* object) {
    // Only objects whose class is exactly OptionButton; everything else gets nullptr so Qt's own
    // interfaces apply.
    if (className == QLatin1String(OptionButton::staticMetaObject.className()) && object && object->isWidgetType())
        return new AccessibleOption(static_cast<OptionButton*>(object));
    return nullptr;
}

}  // namespace

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
    // The factory is installed once per process, on the first button made.
    static const bool installed = [] {
        QAccessible::installFactory(OptionFactory);
        return true;
    }();
    (void)installed;
    setAutoExclusive(false);  // the page decides what is checked
}

}  // namespace corvane::kit
