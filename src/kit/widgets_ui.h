#pragma once
// The widgets every window is built from, so that a label, a button or a group box looks and
// behaves the same everywhere. Each window lists its controls in one table at the top of its
// file (ControlSpec) and makes them with these helpers.
#include <QColor>
#include <functional>
#include <initializer_list>
#include <optional>

#include "seams/colours.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace corvane::kit {

// One control of a window: its object name (the documented name), caption and tool tip.
struct ControlSpec {
    const char* name;
    const char* caption = nullptr;
    const char* toolTip = nullptr;
};

QColor ToColor(Rgb c);

// A label that shows text as plain text: names typed by players never turn into markup.
QLabel* Label(QWidget* parent, const ControlSpec& control);
// A label holding a picture; the accessible name says what it shows.
QLabel* PictureLabel(QWidget* parent, const char* name, const char* accessibleName, const char* toolTip = nullptr);
// A label naming an input field; screen readers and Alt+letter reach the field through it.
QLabel* FieldLabel(QWidget* parent, const char* name, const QString& caption, QWidget* field);
// Enter presses a button that has the focus, in a main window as in a dialog.
QPushButton* Button(QWidget* parent, const ControlSpec& control, bool enabled = true);
// Tab moves through `chain` in this order (where the order the widgets were made in is not the
// order they are read in).
void TabOrder(std::initializer_list<QWidget*> chain);
// Makes a label that reacts to a click reachable with Tab and pressed with Enter or Space.
// `press` is what a click does; the label is tinted while it has the focus.
void KeyboardClickable(QLabel* label, std::function<void()> press);
// Runs `refresh` each time `window` becomes the active window (never from within itself), so
// that a window shows the files as they are whenever the player comes back to it.
void RefreshOnActivation(QWidget* window, std::function<void()> refresh);
// A group box with a bold title; its contents keep the normal font.
QGroupBox* Group(QWidget* parent, const QString& title);
// Undoes the bold title font a group box passes on to a widget inside it.
QWidget* Normal(QWidget* w);
template <typename W>
W* Normal(W* w) {
    Normal(static_cast<QWidget*>(w));
    return w;
}
// Scales a widget's font (1.0 keeps it) and makes it bold or not.
void Emphasise(QWidget* w, double scale, bool bold);

void SetTextColour(QWidget* w, Rgb c);
// Nothing: the parent's button colour.
void SetButtonColour(QPushButton* b, std::optional<Rgb> c);

}  // namespace corvane::kit
