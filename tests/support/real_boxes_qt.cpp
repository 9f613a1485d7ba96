/*
 * A QTimer polls every 20 ms for the application's active modal dialog. When its title matches the
 * first queued step, the step is popped and its button pressed by mouse, keyboard or an X11 close
 * request; any other dialog is recorded and hidden. After a press, later polls watch that box
 * until it is hidden, and one still visible after 150 polls is recorded as stuck, answered by
 * clicking its button directly, then hidden. The inside_ flag keeps a poll from starting inside
 * another, as can happen while a press runs a nested event loop.
 */
#include "support/real_boxes_qt.h"

#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace corvane::testing {
namespace {

constexpr int kPollMs = 20;
constexpr int kStuckPolls = 150;  // three seconds without the box going away

// Mnemonics are dropped, so "&OK" matches "OK".
QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

QWidget* FocusIn(QWidget& box) {
    QWidget* f = QApplication::focusWidget();
    // Keys go to the focused widget when it belongs to the box, and otherwise to the box itself.
    return f && f->window() == &box ? f : &box;
}

}  // namespace

QAbstractButton* ButtonOf(QWidget& box, const QString& text) {
    for (QAbstractButton* b : box.findChildren<QAbstractButton*>())
        if (b->isVisible() && Plain(b->text()) == text) return b;
    return nullptr;
}

bool PressCloseBox(QWidget& w) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // No X11 native interface means the platform is not xcb, so there is no close box to press.
    if (!x11) return false;
    xcb_connection_t* c = x11->connection();
    const auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        // A failed lookup gives XCB_ATOM_NONE; the reply is freed either way.
        const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(r);
        return a;
    };
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = static_cast<xcb_window_t>(w.winId());
    ev.type = atom("WM_PROTOCOLS");
    ev.data.data32[0] = atom("WM_DELETE_WINDOW");
    ev.data.data32[1] = XCB_CURRENT_TIME;
    // The client message goes straight to the window with no event mask, the way a window
    // manager's close request arrives.
    xcb_send_event(c, 0, ev.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
    return true;
}

RealBoxes::RealBoxes() {
    timer_.setInterval(kPollMs);
    connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    // Polling begins as soon as the object exists and needs a running event loop.
    timer_.start();
}

RealBoxes& RealBoxes::expect(const QString& title, const QString& button, How how) {
    // Steps are matched in the order given; returning *this lets calls be chained.
    steps_.push_back({title, button, how});
    return *this;
}

void RealBoxes::poll() {
    if (inside_) return;
    inside_ = true;
    if (pressed_) {
        checkClosed();
    } else {
        // A box is a dialog; the progress window is modal too, but nobody answers it.
        QWidget* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Input waits until the dialog's native window is exposed, so no event is sent before the
        // box can receive it.
        const bool ready = box && box->isVisible() && box->windowHandle() && box->windowHandle()->isExposed();
        if (ready) {
            const QString title = box->windowTitle();
            seen_ << title;
            // Only the front step is compared; a box with another title is hidden and the step
            // stays queued.
            if (!steps_.empty() && steps_.front().title == title) {
                Step step = std::move(steps_.front());
                steps_.pop_front();
                // The step is kept so that a stuck box can later be answered with the same button.
                pressedStep_ = step;
                pressed_ = box;
                waits_ = 0;
                press(*box, step);
            } else {
                box->hide();  // a box nobody expected: the test fails on seen(), not on a hang
            }
        }
    }
    inside_ = false;
}

void RealBoxes::press(QWidget& box, const Step& step) {
    box.activateWindow();
    switch (step.how) {
        case How::Mouse:
            if (QAbstractButton* b = ButtonOf(box, step.button)) QTest::mouseClick(b, Qt::LeftButton);
            break;
        case How::Keyboard: {
            if (step.button.isEmpty()) {
                QTest::keyClick(FocusIn(box), Qt::Key_Escape);
                break;
            }
            QAbstractButton* b = ButtonOf(box, step.button);
            // Up to 12 Tabs move focus to the button; if no such button is found, Return goes to
            // whatever has focus.
            for (int i = 0; b && i < 12 && QApplication::focusWidget() != b; ++i)
                QTest::keyClick(FocusIn(box), Qt::Key_Tab);
            QTest::keyClick(FocusIn(box), Qt::Key_Return);
            break;
        }
        case How::CloseBox: PressCloseBox(box); break;
    }
}

void RealBoxes::checkClosed() {
    QWidget* box = pressed_.data();
    if (!box->isVisible()) {
        pressed_ = nullptr;
        return;
    }
    if (++waits_ < kStuckPolls) return;
    // The box took no input: record it and answer without input, as the step meant. Hiding
    // ends a dialog's own event loop even where its close is swallowed.
    stuck_ << pressedStep_.title;
    pressed_ = nullptr;
    // click() answers without any input event, which the box has shown it does not take.
    if (QAbstractButton* b = ButtonOf(*box, pressedStep_.button)) b->click();
    if (box->isVisible()) box->hide();
}

}  // namespace corvane::testing
