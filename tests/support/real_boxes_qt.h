#pragma once
// Answers the program's real boxes as a person would, for tests that run the real dialogs (no
// scripted seam). Each expected box is awaited as the application's active modal dialog, found
// by its title, and pressed with input events: a mouse click on the named button, the keyboard
// (Tab to the button, then Enter; Esc), or the window manager's close box. A box that is still
// up after its input is recorded as stuck and then closed without input, so that the test ends
// and fails instead of hanging.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>

class QAbstractButton;
class QWidget;

namespace corvane::testing {

class RealBoxes : public QObject {
public:
    enum class How { Mouse, Keyboard, CloseBox };

    RealBoxes();

    // The next box to come is `title`; press `button` ("OK", "Cancel", ...) the way `how` says.
    // With How::Keyboard an empty button means Esc.
    RealBoxes& expect(const QString& title, const QString& button, How how);

    // Titles of every box that came, in order, and of those that took no input.
    const QStringList& seen() const { return seen_; }
    const QStringList& stuck() const { return stuck_; }
    bool allAnswered() const { return steps_.empty(); }

private:
    struct Step {
        QString title;
        QString button;
        How how;
    };
    void poll();
    void press(QWidget& box, const Step& step);
    void checkClosed();

    std::deque<Step> steps_;
    QStringList seen_;
    QStringList stuck_;
    QTimer timer_;
    QPointer<QWidget> pressed_;  // the box last pressed, until it has gone
    Step pressedStep_;
    int waits_ = 0;
    bool inside_ = false;
};

// The button of `box` whose text, without its mnemonic, is `text`.
QAbstractButton* ButtonOf(QWidget& box, const QString& text);

// Sends the window manager's close request (WM_DELETE_WINDOW) to `w`, as the close box does.
// False when not on an X server.
bool PressCloseBox(QWidget& w);

}  // namespace corvane::testing
