/*
 * Helpers that build labels and buttons from control specs, link tab order, set fonts and colours,
 * and attach behaviour through event filters. KeyPress lets a focused label be pressed with
 * Return, Enter or Space, and tints it while it has focus. ActivationFilter runs a refresh
 * whenever its window becomes active. Each filter is a child of what it watches, so it is
 * destroyed along with it.
 */
#include "kit/widgets_ui.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <utility>

namespace corvane::kit {

namespace {

// Presses a clickable label from the keyboard and tints it while it has the focus; a tint
// rather than a frame, so that nothing moves.
class KeyPress : public QObject {
public:
    KeyPress(QLabel* label, std::function<void()> press) : QObject(label), label_(label), press_(std::move(press)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != label_) return false;
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                // Consumed, so the key is not passed on to the label or its parents.
                press_();
                return true;
            }
        } else if (e->type() == QEvent::FocusIn) {
            Tinted(true);
        } else if (e->type() == QEvent::FocusOut) {
            Tinted(false);
        }
        return false;
    }

private:
    void Tinted(bool on) {
        QPalette p = label_->palette();
        if (on) {
            // The fill setting and window brush are saved before the tint, so focus-out puts back
            // whatever the label had before.
            filled_ = label_->autoFillBackground();
            window_ = p.brush(QPalette::Window);
            QColor tint = p.color(QPalette::Highlight);
            tint.setAlpha(120);
            p.setBrush(QPalette::Window, tint);
            label_->setAutoFillBackground(true);
        } else {
            p.setBrush(QPalette::Window, window_);
            label_->setAutoFillBackground(filled_);
        }
        label_->setPalette(p);
    }
    QLabel* label_;
    std::function<void()> press_;
    QBrush window_;
    bool filled_ = false;
};

}  // namespace

QColor ToColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QLabel* Label(QWidget* parent, const ControlSpec& control) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(control.name));
    // Plain text, so a caption is never read as markup.
    l->setTextFormat(Qt::PlainText);
    if (control.caption) l->setText(QString::fromLatin1(control.caption));
    if (control.toolTip) l->setToolTip(QString::fromLatin1(control.toolTip));
    return l;
}

QLabel* PictureLabel(QWidget* parent, const char* name, const char* accessibleName, const char* toolTip) {
    // Built without a caption; the accessible name gives it one for assistive tools.
    QLabel* l = Label(parent, {name, nullptr, toolTip});
    l->setAccessibleName(QString::fromLatin1(accessibleName));
    return l;
}

QLabel* FieldLabel(QWidget* parent, const char* name, const QString& caption, QWidget* field) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setBuddy(field);
    QString plain = caption;
    // plain is a copy, so the label keeps its mnemonic: "&Player name" names the field "Player
    // name".
    field->setAccessibleName(plain.remove(QLatin1Char('&')));
    return l;
}

QPushButton* Button(QWidget* parent, const ControlSpec& control, bool enabled) {
    auto* b = new QPushButton(control.caption ? QString::fromLatin1(control.caption) : QString(), parent);
    b->setObjectName(QString::fromLatin1(control.name));
    if (control.toolTip) b->setToolTip(QString::fromLatin1(control.toolTip));
    b->setEnabled(enabled);
    // With autoDefault, a focused button in a dialog becomes the default and is pressed by Enter.
    b->setAutoDefault(true);
    return b;
}

// Links each neighbouring pair: {a, b, c} puts a before b and b before c, and a list of zero or
// one widget changes nothing.
void TabOrder(std::initializer_list<QWidget*> chain) {
    QWidget* previous = nullptr;
    for (QWidget* w : chain) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

namespace {
class ActivationFilter : public QObject {
public:
    ActivationFilter(QWidget* window, std::function<void()> refresh)
        : QObject(window), window_(window), refresh_(std::move(refresh)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Shown and active: never while the window is still being made or already being taken down.
        if (watched == window_ && e->type() == QEvent::ActivationChange && window_->isVisible() &&
            window_->isActiveWindow() && !running_) {
            // running_ stops a refresh that itself changes activation, for example by opening a
            // modal box, from starting another refresh inside the first.
            running_ = true;
            refresh_();
            running_ = false;
        }
        // Never consumes the event, so the window still handles it.
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> refresh_;
    bool running_ = false;
};
}  // namespace

void RefreshOnActivation(QWidget* window, std::function<void()> refresh) {
    window->installEventFilter(new ActivationFilter(window, std::move(refresh)));
}

void KeyboardClickable(QLabel* label, std::function<void()> press) {
    label->setFocusPolicy(Qt::TabFocus);  // a mouse click does not tint it
    label->installEventFilter(new KeyPress(label, std::move(press)));
}

QGroupBox* Group(QWidget* parent, const QString& title) {
    auto* g = new QGroupBox(title, parent);
    // A bold font also reaches the group's children that set no font of their own; Normal gives
    // such a child back the regular weight.
    Emphasise(g, 1.0, true);
    return g;
}

QWidget* Normal(QWidget* w) {
    Emphasise(w, 1.0, false);
    return w;
}

void Emphasise(QWidget* w, double scale, bool bold) {
    QFont f = w->font();
    // At scale 1.0 the size is left alone, so Group and Normal change only the weight.
    if (scale != 1.0) f.setPointSizeF(f.pointSizeF() * scale);
    f.setBold(bold);
    w->setFont(f);
}

void SetTextColour(QWidget* w, Rgb c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, ToColor(c));
    w->setPalette(p);
}

void SetButtonColour(QPushButton* b, std::optional<Rgb> c) {
    QPalette p = b->palette();
    const QWidget* parent = b->parentWidget();
    // With no colour, the button takes its parent's button colour, or the default palette's when
    // it has no parent.
    p.setColor(QPalette::Button, c ? ToColor(*c) : (parent ? parent->palette() : QPalette()).color(QPalette::Button));
    b->setPalette(p);
}

}  // namespace corvane::kit
