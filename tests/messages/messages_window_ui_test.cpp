/*
 * Drives the Qt message windows through their widgets, finding each child by object name and
 * checking titles, labels, enabled state and visibility after clicks and typed keys. Before each
 * test the fixture sets the power, writes and loads a message game and resets the message file, so
 * no messages are sent yet. Sent text is checked in the bytes of the power's XMS file as well as
 * on screen. Dialogs raised and windows opened are recorded by the shared window context.
 * MessageSendWindowTest adds one shown send window per test on top of that setup.
 */
#include "messages/messages_window.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "data/loader.h"
#include "data/text.h"
#include "messages/message_fixture.h"
#include "messages/message_page.h"
#include "support/window_context_qt.h"

// Placed in Qt's namespace so googletest finds it by argument-dependent lookup and prints a
// failing QString as quoted text instead of raw bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace corvane {
namespace {
using testing::kMsgPower;
using testing::kMsgTurn;

class MessagesWindowTest : public ::testing::Test, public testing::WindowTestContext {
protected:
    // The current power is set first because writing and loading the game read it; resetting the
    // message file last clears sent lines left by earlier runs.
    void SetUp() override {
        s.CurrentPower = kMsgPower;
        testing::WriteMessageGame(s.store);
        LoadGame(s);
        ResetMessageFile(s);
    }
    template <typename W>
    static W* find(QWidget* window, const char* name) {
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        // EXPECT_NE does not stop the test: a missing child is reported by name, and the caller
        // then gets a null pointer.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    std::string sentLine(int j, int line) {
        const auto b = fileio::ReadAll(s.store.path(PowerFileName("XMS", kMsgPower)));
        std::string out;
        const long at = line == 1 ? MessageLine1At(j) : MessageLine2At(j);
        for (long i = 0; i < 80; ++i) out += static_cast<char>(fileio::GetU8(b, at + i));
        return TrimRight(out);
    }
};

TEST_F(MessagesWindowTest, ShowsReceivedOnEveryActivationAndSentOnRequest) {
    // The received text holds markup and an ampersand; the view must show them verbatim, which
    // shows it is plain text and not rendered HTML.
    ASSERT_TRUE(testing::WriteReceived(s.store, kMsgPower, kMsgTurn, {{2, "<i>Greetings</i> & welcome", ""}}));
    ChooseMessageRecipient(s, 3);
    ASSERT_TRUE(DoSendMessage(s, "Outgoing", "").ok());
    MessagesWindow w(context);
    EXPECT_EQ(w.windowTitle(), "Diplomatic Messages");
    EXPECT_FALSE(find<QPushButton>(&w, "cmdSend")->isEnabled());  // no send window in this program
    w.show();
    auto* text = find<QPlainTextEdit>(&w, "txtMsg");
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(find<QLabel>(&w, "lblAction")->text(), "Messages received this turn:");
    EXPECT_TRUE(
        text->toPlainText().contains("          From the Free Worlds of Orion power (Rep: Good):\n\n"
                                     "<i>Greetings</i> & welcome"));
    // cmdSent switches the same text box to outgoing messages and changes the heading label to
    // match.
    find<QPushButton>(&w, "cmdSent")->click();
    EXPECT_EQ(find<QLabel>(&w, "lblAction")->text(), "Messages to be sent out this turn:");
    EXPECT_TRUE(text->toPlainText().contains("          To the Aurelian League power:\n\nOutgoing"));

    // Back from the send window: the received messages again.
    int opened = 0;
    // Registering a frmMsgSend opener is what enables cmdSend after refresh; clicking it counts
    // one open and also switches the view back to received messages.
    windows.add("frmMsgSend", [&opened] { ++opened; });
    w.refresh();
    auto* send = find<QPushButton>(&w, "cmdSend");
    EXPECT_TRUE(send->isEnabled());
    find<QPushButton>(&w, "cmdSent")->click();
    send->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(find<QLabel>(&w, "lblAction")->text(), "Messages received this turn:");
    find<QPushButton>(&w, "cmdExit")->click();
    EXPECT_FALSE(w.isVisible());
}

class MessageSendWindowTest : public MessagesWindowTest {
protected:
    void SetUp() override {
        MessagesWindowTest::SetUp();
        // Owned by the fixture and shown before each test body, so every test starts with the send
        // window open and nothing chosen.
        window = std::make_unique<MessageSendWindow>(context);
        window->show();
    }
    QLineEdit* line(int n) { return find<QLineEdit>(window.get(), n == 1 ? "txtLine1" : "txtLine2"); }
    QString label(const char* name) { return find<QLabel>(window.get(), name)->text(); }
    void choose(int row) {
        auto* table = find<QTableView>(window.get(), "lstPowers");
        // Clicks the centre of the row's first cell on the viewport, so the selection goes through
        // the same mouse path a player uses.
        const QRect r = table->visualRect(table->model()->index(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, r.center());
    }
    void click(const char* name) { find<QPushButton>(window.get(), name)->click(); }

    std::unique_ptr<MessageSendWindow> window;
};

TEST_F(MessageSendWindowTest, ChooseTypeAndSend) {
    EXPECT_EQ(window->windowTitle(), "Send Diplomatic Message");
    EXPECT_EQ(label("lblMsgRec"), "No power is currently selected");
    EXPECT_FALSE(find<QLabel>(window.get(), "lblDipType")->isVisibleTo(window.get()));
    auto* table = find<QTableView>(window.get(), "lstPowers");
    ASSERT_EQ(table->model()->rowCount(), 2);
    // Row 1 is the Aurelian League, whose number is 3: choosing it below sets MessageRecipient to
    // 3.
    EXPECT_EQ(table->model()->index(1, 0).data().toString(), "Aurelian League (Rep: Spotless)");

    choose(1);
    EXPECT_EQ(s.MessageRecipient, 3);
    EXPECT_EQ(label("lblMsgRec"), "Message to the Aurelian League power (Rep: Spotless)");
    QTest::keyClicks(line(1), QStringLiteral("An alliance?"));
    line(2)->insert(QString::fromUtf8("Caf\u00e9 at noon"));  // as a paste: the test keyboard is ASCII
    click("cmdView");
    // cmdView copies each line into its preview label, padded with spaces to the 80-character
    // field width.
    EXPECT_EQ(label("lblLine1"), QString("An alliance?").leftJustified(80));
    EXPECT_EQ(label("lblLine2"), QString::fromUtf8("Caf\u00e9 at noon").leftJustified(80));
    // With a recipient chosen, Send raises no dialog, closes the window and writes both lines into
    // recipient 3's slot.
    click("cmdSend");
    EXPECT_TRUE(dialogs.empty());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(sentLine(3, 1), "An alliance?");
    EXPECT_EQ(sentLine(3, 2), "Caf\xe9 at noon");  // one byte as stored
}

// The list taking the focus as the window opens chooses nobody; the arrow keys still choose.
TEST_F(MessageSendWindowTest, OpeningChoosesNoRecipientUntilThePlayerDoes) {
    // The window must be active before the table takes focus, to reproduce the focus-in that
    // happens when the window really opens.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* table = find<QTableView>(window.get(), "lstPowers");
    table->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(s.MessageRecipient, 0);
    EXPECT_EQ(label("lblMsgRec"), "No power is currently selected");
    EXPECT_TRUE(table->selectionModel()->selectedRows().isEmpty());
    // A Down arrow key moves the selection to a row, and that does set a recipient.
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_NE(s.MessageRecipient, 0);
    EXPECT_EQ(table->selectionModel()->selectedRows().size(), 1);
}

TEST_F(MessageSendWindowTest, EightyFirstCharacterIsRefused) {
    choose(0);
    // Types 81 characters: the field keeps only 80, and the refused 81st raises exactly one "too
    // many" dialog.
    QTest::keyClicks(line(1), QString(81, QLatin1Char('x')));
    EXPECT_EQ(line(1)->text(), QString(80, QLatin1Char('x')));
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.last().title, kTooManyTitle);
    EXPECT_EQ(dialogs.last().text, kTooManyText);
    // Pasted text with a line break and a tab: they go, the rest stays.
    line(2)->insert(QStringLiteral("one\ttwo\x07three"));
    // The control characters are dropped and the printable pieces are joined with no space added;
    // a dialog with the control-character title reports it.
    EXPECT_EQ(line(2)->text(), "onetwothree");
    EXPECT_EQ(dialogs.last().title, kControlCharTitle);
}

TEST_F(MessageSendWindowTest, SendWithoutRecipientKeepsTheWindowAndTheText) {
    QTest::keyClicks(line(1), QStringLiteral("To whom it may concern"));
    click("cmdSend");
    // Without a recipient, Send shows a dialog but keeps the window open and the typed text. Both
    // file slots stay empty.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(line(1)->text(), "To whom it may concern");
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.last().title, kNoRecipientTitle);
    EXPECT_EQ(sentLine(2, 1), "");
    EXPECT_EQ(sentLine(3, 1), "");
}

TEST_F(MessageSendWindowTest, CancelStoresNothingAndReopeningShowsTheSameRecipient) {
    choose(1);
    QTest::keyClicks(line(1), QStringLiteral("Stored"));
    click("cmdSend");
    // Send closes the window; showing it again must restore the recipient and the stored line from
    // the session and file.
    window->show();
    EXPECT_EQ(label("lblMsgRec"), "Message to the Aurelian League power (Rep: Spotless)");
    EXPECT_EQ(line(1)->text(), "Stored");
    QTest::keyClicks(line(1), QStringLiteral(" and changed"));
    // Exit throws away the unsent " and changed", so the file still holds only "Stored".
    click("cmdExit");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(sentLine(3, 1), "Stored");
    // A new window of the same run remembers the recipient too.
    MessageSendWindow again(context);
    again.show();
    EXPECT_EQ(again.findChild<QLabel*>(QStringLiteral("lblMsgRec"))->text(),
              "Message to the Aurelian League power (Rep: Spotless)");
    EXPECT_EQ(again.findChild<QLineEdit*>(QStringLiteral("txtLine1"))->text(), "Stored");
    EXPECT_EQ(again.findChild<QLabel*>(QStringLiteral("lblLine1"))->text(), QString("Stored").leftJustified(80));
}

TEST_F(MessageSendWindowTest, ClearErasesTheMessageAndStays) {
    // Diplomacy type 1 makes lblDipType visible; with the default type the first send test finds
    // it hidden.
    s.store.SetDiplomacyType(1);
    choose(0);
    QTest::keyClicks(line(1), QStringLiteral("Going"));
    click("cmdSend");
    window->show();
    EXPECT_TRUE(find<QLabel>(window.get(), "lblDipType")->isVisible());
    EXPECT_EQ(line(1)->text(), "Going");
    // Clear empties the field, resets the preview to 80 spaces and erases recipient 2's stored
    // line, while the window stays open.
    click("cmdClear");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(line(1)->text(), "");
    EXPECT_EQ(label("lblLine1"), QString(80, QLatin1Char(' ')));
    EXPECT_EQ(sentLine(2, 1), "");
}

TEST_F(MessagesWindowTest, EventsWindowShowsTheLogAsPlainText) {
    s.store.AppendEventLine(kMsgPower, "<b>Revolt</b> on Outpost", 0);
    EventsWindow w(context);
    w.show();
    EXPECT_EQ(w.objectName(), "frmEvents");
    EXPECT_EQ(w.windowTitle(), "Important Events for the Kingdom of Vesta power");
    auto* text = find<QPlainTextEdit>(&w, "txtEvents");
    EXPECT_TRUE(text->isReadOnly());
    // Markup is shown literally, and the log text ends with a line holding a single space.
    EXPECT_EQ(text->toPlainText(), "<b>Revolt</b> on Outpost\n \n");
    // Escape closes the events window.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace corvane
