#pragma once
// The option buttons of the order windows: one of a set is the order given, and the page, not
// the button, decides which one is checked (it may be none). A screen reader hears a radio
// button, and its press gives the order exactly as a click does; there is no toggle that would
// check an option without giving the order.
#include <QRadioButton>

namespace corvane::kit {

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr);
};

}  // namespace corvane::kit
