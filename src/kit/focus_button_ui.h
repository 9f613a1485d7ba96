#pragma once
// A button beside a list: Enter presses it while it has the focus, as every button of the kit,
// yet it never becomes the dialog's default, so Enter in the list beside it does not press it.
class QPushButton;

namespace corvane::kit {

void EnterPressesWhenFocused(QPushButton* b);

}  // namespace corvane::kit
