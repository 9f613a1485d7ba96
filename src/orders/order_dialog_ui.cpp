/*
 * Shared base of the modal order windows. It refreshes the subclass's page on every showing and
 * activation. It runs the finished button and actions only while the context is idle, showing each
 * outcome and refreshing after it.
 */
#include "orders/order_dialog_ui.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPushButton>

#include "kit/focus_button_ui.h"
#include "kit/widgets_ui.h"

namespace corvane {

OrderDialog::OrderDialog(WindowContext& context, const char* objectName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), c_(context), s_(context.session) {
    setObjectName(QString::fromLatin1(objectName));
    kit::RefreshOnActivation(this, [this] { refresh(); });
    setModal(true);
}

void OrderDialog::finish() {
    if (!c_.idle()) return;
    QDialog::done(QDialog::Accepted);
}

void OrderDialog::showEvent(QShowEvent* e) {
    refresh();
    QDialog::showEvent(e);
}

void OrderDialog::act(const std::function<Outcome()>& action) {
    if (!c_.idle()) return;
    c_.show(action());
    refresh();
}

QPushButton* OrderDialog::finishedButton() {
    static constexpr kit::ControlSpec kFinished{"cmdFinished", "Confirm Orders and Exit", nullptr};
    QPushButton* b = kit::Button(this, kFinished);
    kit::EnterPressesWhenFocused(b);
    connect(b, &QPushButton::clicked, this, [this] { finish(); });
    return b;
}

void OrderDialog::Look(QWidget* option, const Rgb* colour) {
    QPalette p = option->palette();
    // A null colour restores the default palette's colours, which undoes an earlier grey or red.
    p.setColor(QPalette::ButtonText, colour ? kit::ToColor(*colour) : QPalette().color(QPalette::ButtonText));
    p.setColor(QPalette::WindowText, colour ? kit::ToColor(*colour) : QPalette().color(QPalette::WindowText));
    option->setPalette(p);
}

}  // namespace corvane
