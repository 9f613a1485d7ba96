#pragma once
// frmMsg, the diplomatic messages window, and frmMsgSend, where a message to one power is typed,
// previewed and stored for the next submission; frmEvents, the power's event log of the turn.
// All three are modal and read their files afresh each time they become active.
#include <QDialog>

#include "kit/window_context_ui.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace corvane {

namespace kit {
class ListPanel;
}
struct MessageSendContent;

class MessagesWindow : public QDialog {
    Q_OBJECT
public:
    explicit MessagesWindow(WindowContext& context, QWidget* parent = nullptr);
    // Shows the messages received this turn (what every activation shows).
    void refresh();
    void showToBeSent();

protected:
    void showEvent(QShowEvent* e) override;

private:
    WindowContext& c_;
    QLabel* heading_;
    QPlainTextEdit* text_;
    QPushButton* send_;
};

class MessageSendWindow : public QDialog {
    Q_OBJECT
public:
    explicit MessageSendWindow(WindowContext& context, QWidget* parent = nullptr);
    // Shows the recipient's stored message and refills the list of powers.
    void refresh();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void showRecipient(const MessageSendContent& c);
    void choose(int power);
    void edited(QLineEdit* box);
    void preview();
    void send();
    void clear();

    WindowContext& c_;
    kit::ListPanel* powers_;
    QLabel *recipient_, *preview1_, *preview2_, *dipType_;
    QLineEdit *line1_, *line2_;
};

class EventsWindow : public QDialog {
    Q_OBJECT
public:
    explicit EventsWindow(WindowContext& context, QWidget* parent = nullptr);
    void refresh();

protected:
    void showEvent(QShowEvent* e) override;

private:
    WindowContext& c_;
    QPlainTextEdit* text_;
};

}  // namespace corvane
