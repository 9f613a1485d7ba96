#include "kit/widgets_ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace corvane::kit {

QColor ToColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QLabel* Label(QWidget* parent, const ControlSpec& control) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(control.name));
    l->setTextFormat(Qt::PlainText);
    if (control.caption) l->setText(QString::fromLatin1(control.caption));
    if (control.toolTip) l->setToolTip(QString::fromLatin1(control.toolTip));
    return l;
}

QLabel* PictureLabel(QWidget* parent, const char* name, const char* accessibleName, const char* toolTip) {
    QLabel* l = Label(parent, {name, nullptr, toolTip});
    l->setAccessibleName(QString::fromLatin1(accessibleName));
    return l;
}

QLabel* FieldLabel(QWidget* parent, const char* name, const QString& caption, QWidget* field) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setBuddy(field);
    QString plain = caption;
    field->setAccessibleName(plain.remove(QLatin1Char('&')));
    return l;
}

QPushButton* Button(QWidget* parent, const ControlSpec& control, bool enabled) {
    auto* b = new QPushButton(control.caption ? QString::fromLatin1(control.caption) : QString(), parent);
    b->setObjectName(QString::fromLatin1(control.name));
    if (control.toolTip) b->setToolTip(QString::fromLatin1(control.toolTip));
    b->setEnabled(enabled);
    return b;
}

QGroupBox* Group(QWidget* parent, const QString& title) {
    auto* g = new QGroupBox(title, parent);
    Emphasise(g, 1.0, true);
    return g;
}

QWidget* Normal(QWidget* w) {
    Emphasise(w, 1.0, false);
    return w;
}

void Emphasise(QWidget* w, double scale, bool bold) {
    QFont f = w->font();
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
    p.setColor(QPalette::Button, c ? ToColor(*c) : (parent ? parent->palette() : QPalette()).color(QPalette::Button));
    b->setPalette(p);
}

}  // namespace corvane::kit
