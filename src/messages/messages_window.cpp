/*
 * Builds the three message dialogs and moves content between their widgets and the page functions
 * of message_page. Each dialog fills its widgets in refresh, which showEvent runs before the
 * dialog appears; the messages window also runs it on each activation. The send window keeps the
 * chosen power in the session through choose and fills its previews and edit boxes from
 * BuildMessageSendPage. It cleans typed lines with EditMessageLine as they are edited, and stores
 * or clears through DoSendMessage and DoClearMessage. Every button that reads or writes first asks
 * the context whether the session is idle, and otherwise drops the click.
 */
#include "messages/messages_window.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "kit/game_text_ui.h"
#include "kit/list_ui.h"
#include "kit/widgets_ui.h"
#include "messages/message_page.h"

namespace corvane {

using namespace kit;

namespace {

// frmMsg
constexpr ControlSpec kCmdRcvd{"cmdRcvd", "View Received Messages", "Show the messages other powers sent this turn"};
constexpr ControlSpec kCmdSent{"cmdSent", "View Messages to be Sent", "Show the messages that go out with your orders"};
constexpr ControlSpec kCmdSend{"cmdSend", "Send New Message", "Write a message to one of the powers you have met"};
constexpr ControlSpec kCmdExit{"cmdExit", "Exit", nullptr};
constexpr ControlSpec kLblAction{"lblAction", "Select action on one of the buttons above:", nullptr};
// frmMsgSend
constexpr ControlSpec kLbl01{"lbl01", "Select Receiving Power", nullptr};
constexpr ControlSpec kLbl04{
    "lbl04",
    "To send a diplomatic message; first select the destination power, then type your message in the text line "
    "boxes (no more than eighty characters per line), then send your message.  You may preview the message before "
    "sending it, and any message may be changed up until the turn calculations are made.",
    nullptr};
constexpr ControlSpec kLblMsgRec{"lblMsgRec", nullptr, nullptr};
constexpr ControlSpec kLblLine1{"lblLine1", nullptr, "The first line as it will be sent"};
constexpr ControlSpec kLblLine2{"lblLine2", nullptr, "The second line as it will be sent"};
constexpr ControlSpec kLblDipType{"lblDipType", "This is a Restricted Diplomacy game", nullptr};
constexpr ControlSpec kCmdView{"cmdView", "Preview Message", nullptr};
constexpr ControlSpec kCmdClear{"cmdClear", "Clear this message text and start over", nullptr};
constexpr ControlSpec kCmdSendThis{"cmdSend", "Send this message",
                                   "Store this message; it goes out with your next submission of orders"};
constexpr ControlSpec kCmdCancel{"cmdExit", "Cancel", "Close without storing this message"};
// frmEvents
constexpr ControlSpec kCmdExitEvents{"cmdExit", "Exit", nullptr};

// The system fixed-width font, so an 80-character message line and its preview line up column by
// column.
QFont Fixed() { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }

// Read-only and unwrapped, so each stored line stays on one screen line and longer text scrolls
// sideways.
QPlainTextEdit* ReadOnlyText(QWidget* parent, const char* name) {
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setReadOnly(true);
    t->setFont(Fixed());
    t->setLineWrapMode(QPlainTextEdit::NoWrap);
    return t;
}

// Wide enough for one message line of 80 characters in the fixed font, and its margins.
int LineWidth(const QWidget* w) {
    // Measures 82 advances of 'M', two more than a line holds, then adds the width of a scroll bar
    // and 16 pixels.
    return QFontMetrics(Fixed()).horizontalAdvance(QString(82, QLatin1Char('M'))) +
           w->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16;
}

}  // namespace

// ---- frmMsg

MessagesWindow::MessagesWindow(WindowContext& context, QWidget* parent) : QDialog(parent), c_(context) {
    setObjectName(QStringLiteral("frmMsg"));
    // Besides showEvent, every activation refreshes. So coming back to this window shows the
    // received list again, even when the player had switched to the messages to be sent.
    kit::RefreshOnActivation(this, [this] { refresh(); });
    setWindowTitle(QStringLiteral("Diplomatic Messages"));
    auto* root = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    QPushButton* received = Button(this, kCmdRcvd);
    QPushButton* sent = Button(this, kCmdSent);
    // Enabled only while a frmMsgSend opener is registered; refresh checks this again on each
    // call.
    send_ = Button(this, kCmdSend, c_.windows.has("frmMsgSend"));
    QPushButton* exit = Button(this, kCmdExit);
    for (QPushButton* b : {received, sent, send_, exit}) buttons->addWidget(b);
    root->addLayout(buttons);
    heading_ = Label(this, kLblAction);
    Emphasise(heading_, 1.0, true);
    root->addWidget(heading_);
    text_ = ReadOnlyText(this, "txtMsg");
    heading_->setBuddy(text_);  // the heading names the text for a screen reader
    text_->setMinimumSize(LineWidth(this), 360);
    root->addWidget(text_, 1);

    // Each of these handlers does nothing while a transfer or a load is running.
    connect(received, &QPushButton::clicked, this, [this] {
        if (c_.idle()) refresh();
    });
    connect(sent, &QPushButton::clicked, this, [this] {
        if (c_.idle()) showToBeSent();
    });
    connect(send_, &QPushButton::clicked, this, [this] {
        if (!c_.idle()) return;
        c_.windows.open("frmMsgSend");
        refresh();  // back from the send window: the received messages again
    });
    // Exit closes the dialog with reject; this window stores nothing.
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
}

void MessagesWindow::refresh() {
    send_->setEnabled(c_.windows.has("frmMsgSend"));
    // Content is rebuilt from the files on every call, so a file written since the last show is
    // seen.
    const MessageListContent c = BuildReceivedMessages(c_.session);
    heading_->setText(GameText(c.heading));
    text_->setPlainText(GameLines(c.text));
}

// Swaps the text to the outgoing messages only until the next refresh, and leaves the send
// button's state alone.
void MessagesWindow::showToBeSent() {
    const MessageListContent c = BuildMessagesToSend(c_.session);
    heading_->setText(GameText(c.heading));
    text_->setPlainText(GameLines(c.text));
}

// Refreshing before the base class shows the dialog means the first paint already has the current
// files.
void MessagesWindow::showEvent(QShowEvent* e) {
    refresh();
    QDialog::showEvent(e);
}

// ---- frmMsgSend

MessageSendWindow::MessageSendWindow(WindowContext& context, QWidget* parent) : QDialog(parent), c_(context) {
    // The same name frmMsg asks WindowOpeners for when its send button is clicked.
    setObjectName(QStringLiteral("frmMsgSend"));
    setWindowTitle(QStringLiteral("Send Diplomatic Message"));
    auto* root = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    powers_ = new ListPanel(this, "lstPowers", false);
    // The caption is the buddy of the list's table, so a screen reader names the list with it.
    QLabel* listCaption = FieldLabel(this, kLbl01.name, QString::fromLatin1(kLbl01.caption), powers_->table());
    Emphasise(listCaption, 1.0, true);
    // Rows carry the single Power column, so the header is hidden.
    powers_->table()->horizontalHeader()->setVisible(false);
    powers_->setMinimumWidth(260);
    left->addWidget(listCaption);
    left->addWidget(powers_, 1);
    root->addLayout(left);

    auto* right = new QVBoxLayout;
    QLabel* help = Label(this, kLbl04);
    help->setWordWrap(true);
    right->addWidget(help);
    // Filled with the recipient heading from the page content; it has no caption of its own.
    recipient_ = Label(this, kLblMsgRec);
    Emphasise(recipient_, 1.1, true);
    right->addWidget(recipient_);
    preview1_ = Label(this, kLblLine1);
    preview2_ = Label(this, kLblLine2);
    for (QLabel* l : {preview1_, preview2_}) {
        l->setFont(Fixed());
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(LineWidth(this));
        right->addWidget(l);
    }
    dipType_ = Label(this, kLblDipType);
    // Shown or hidden in showRecipient from the page's restricted flag.
    SetTextColour(dipType_, kRed);
    Emphasise(dipType_, 1.0, true);
    right->addWidget(dipType_);

    auto* boxes = new QGridLayout;
    line1_ = new QLineEdit(this);
    line1_->setObjectName(QStringLiteral("txtLine1"));
    line2_ = new QLineEdit(this);
    line2_->setObjectName(QStringLiteral("txtLine2"));
    // The & makes Alt+1 and Alt+2 move the focus to the two boxes.
    boxes->addWidget(FieldLabel(this, "lbl02", QStringLiteral("New Text line &1"), line1_), 0, 0);
    boxes->addWidget(line1_, 0, 1);
    boxes->addWidget(FieldLabel(this, "lbl03", QStringLiteral("New Text line &2"), line2_), 1, 0);
    boxes->addWidget(line2_, 1, 1);
    for (QLineEdit* box : {line1_, line2_}) {
        box->setFont(Fixed());
        // textEdited fires only on typing, not on setText, so the cleaned text that edited writes
        // back does not run edited again.
        connect(box, &QLineEdit::textEdited, this, [this, box] { edited(box); });
    }
    right->addLayout(boxes);

    auto* buttons = new QHBoxLayout;
    QPushButton* view = Button(this, kCmdView);
    QPushButton* clear = Button(this, kCmdClear);
    QPushButton* send = Button(this, kCmdSendThis);
    QPushButton* cancel = Button(this, kCmdCancel);
    for (QPushButton* b : {view, clear, send, cancel}) buttons->addWidget(b);
    right->addLayout(buttons);
    right->addStretch(1);
    root->addLayout(right, 1);

    // A click on a row chooses that row's power.
    connect(powers_, &ListPanel::unitSelected, this, [this](int power) {
        if (c_.idle()) choose(power);
    });
    // The arrow keys choose as a click does. The selection, not the current row: the list's
    // focus sets a current row by itself, and nobody is chosen before the player chooses.
    connect(powers_->table()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& now) {
                // The row of the first selected index gives the power; an empty selection chooses
                // nobody.
                if (c_.idle() && !now.indexes().isEmpty()) choose(powers_->model().unitAt(now.indexes().first().row()));
            });
    connect(view, &QPushButton::clicked, this, [this] {
        if (c_.idle()) preview();
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        if (c_.idle()) this->clear();
    });
    connect(send, &QPushButton::clicked, this, [this] {
        if (c_.idle()) this->send();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter presses Send this message unless another button has the focus.
    send->setDefault(true);
}

void MessageSendWindow::refresh() {
    const MessageSendContent c = BuildMessageSendPage(c_.session);
    showRecipient(c);
    powers_->setContent(c.powers);
    QTableView* table = powers_->table();
    // Signals stay blocked until the function returns, so selecting the stored recipient's row
    // while the list is refilled does not run choose as a player's selection would.
    const QSignalBlocker quiet(table->selectionModel());
    table->clearSelection();
    for (int row = 0; row < powers_->model().rowCount(); ++row)
        if (c.recipient != 0 && powers_->model().unitAt(row) == c.recipient) table->selectRow(row);
}

// Overwrites both edit boxes with the stored message, so text typed for one power is lost when
// another is chosen.
void MessageSendWindow::showRecipient(const MessageSendContent& c) {
    recipient_->setText(GameText(c.recipientHeading));
    line1_->setText(GameText(c.line1));
    line2_->setText(GameText(c.line2));
    preview1_->setText(GameText(c.preview1));
    preview2_->setText(GameText(c.preview2));
    dipType_->setVisible(c.restricted);
}

void MessageSendWindow::showEvent(QShowEvent* e) {
    refresh();
    QDialog::showEvent(e);
}

void MessageSendWindow::choose(int power) {
    // Zero stands for no power and is ignored.
    if (power == 0) return;
    ChooseMessageRecipient(c_.session, power);
    // ChooseMessageRecipient ignores an unlisted power. The page is rebuilt either way, so the
    // heading and boxes show whoever is stored.
    showRecipient(BuildMessageSendPage(c_.session));  // the list stays as it is under the click
}

void MessageSendWindow::edited(QLineEdit* box) {
    if (!c_.idle()) return;
    // The box text is converted to game text before the 80-byte and control rules are applied.
    const MessageLineEdit e = EditMessageLine(ToGameText(box->text()));
    // An accepted line is left exactly as typed. Otherwise, as with a pasted line of 90
    // characters, the box keeps the first 80 and the refusal is shown.
    if (e.outcome.ok()) return;
    box->setText(GameText(e.line));
    c_.show(e.outcome);
}

void MessageSendWindow::preview() {
    // Preview only: each box is cut or padded to 80 characters and shown. Nothing is stored, and
    // sending writes the boxes, not these labels.
    preview1_->setText(GameText(MessageLinePreview(ToGameText(line1_->text()))));
    preview2_->setText(GameText(MessageLinePreview(ToGameText(line2_->text()))));
}

void MessageSendWindow::send() {
    const Outcome o = DoSendMessage(c_.session, ToGameText(line1_->text()), ToGameText(line2_->text()));
    c_.show(o);
    // Only a successful store closes the window; after a refusal it stays open with the typed
    // lines.
    if (o.ok()) accept();
}

void MessageSendWindow::clear() {
    const Outcome o = DoClearMessage(c_.session);
    c_.show(o);
    if (!o.ok()) return;
    // After a successful clear the rebuilt page shows the erased message and both boxes are
    // emptied. A refusal leaves everything as typed.
    showRecipient(BuildMessageSendPage(c_.session));
    line1_->clear();
    line2_->clear();
}

// ---- frmEvents

EventsWindow::EventsWindow(WindowContext& context, QWidget* parent) : QDialog(parent), c_(context) {
    // frmEvents gets no fixed title here; refresh sets it from the power's name.
    setObjectName(QStringLiteral("frmEvents"));
    auto* root = new QVBoxLayout(this);
    text_ = ReadOnlyText(this, "txtEvents");
    text_->setMinimumSize(LineWidth(this), 420);
    root->addWidget(text_, 1);
    QPushButton* exit = Button(this, kCmdExitEvents);
    root->addWidget(exit, 0, Qt::AlignRight);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
}

void EventsWindow::refresh() {
    const EventsContent c = BuildEventsPage(c_.session);
    setWindowTitle(GameText(c.title));
    // The text area takes the window title as its accessible name, as it has no caption label.
    text_->setAccessibleName(windowTitle());
    text_->setPlainText(GameLines(c.text));
}

void EventsWindow::showEvent(QShowEvent* e) {
    refresh();
    QDialog::showEvent(e);
}

}  // namespace corvane
