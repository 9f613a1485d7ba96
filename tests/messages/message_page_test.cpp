/*
 * Tests the messages pages against the fixture's small game, written into a temporary folder.
 * Received messages come from the power's XMR file, the message being composed is stored in its
 * XMS file, and the events page reads its XPE file. The tests check both the page text, built as
 * strings with FixedText, and the exact bytes written, each starting from a loaded game whose
 * message file the fixture has reset.
 */
#include "messages/message_page.h"

#include <gtest/gtest.h>

#include "data/loader.h"
#include "data/text.h"
#include "messages/message_fixture.h"
#include "orders/order_file.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_transfers.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {
using fileio::Bytes;
using testing::kMsgPower;
using testing::kMsgTurn;
using testing::Received;

// Copies n bytes from pos as they are, with no trimming: Text(b, 391, 80) is the 80-byte first
// line stored for power 3.
std::string Text(const Bytes& b, long pos, long n) {
    std::string out;
    for (long i = 0; i < n; ++i) out += static_cast<char>(fileio::GetU8(b, pos + i));
    return out;
}

class MessagePageTest : public ::testing::Test {
protected:
    MessagePageTest() {
        // The order matters: the folder, then the power, then the written game, all before
        // LoadGame reads them.
        s.store.setFolder(dir.path());
        s.CurrentPower = kMsgPower;
        testing::WriteMessageGame(s.store);
        LoadGame(s);
        ResetMessageFile(s);
    }
    Bytes sent() const { return fileio::ReadAll(s.store.path(PowerFileName("XMS", kMsgPower))); }

    // dir is declared first, so s is destroyed before the folder is removed.
    testing::TempDir dir;
    Session s;
};

TEST_F(MessagePageTest, ReceivedMessagesOfMetPowersInPowerOrder) {
    ASSERT_TRUE(testing::WriteReceived(s.store, kMsgPower, kMsgTurn,
                                       {{3, "We come in peace.", "Truly."},
                                        {2, "", "Only the second line."},
                                        {4, "Met in the system only", "x"},
                                        {5, "Never met", "y"},
                                        {kMsgPower, "From myself", "z"}}));
    // Only the powers met on a world, 2 and 3, are shown, in power order whatever the file order;
    // 4, 5 and the power itself are left out. An empty first line still shows as 80 blanks.
    const MessageListContent c = BuildReceivedMessages(s);
    EXPECT_EQ(c.heading, "Messages received this turn:");
    const std::string blank(80, ' ');
    EXPECT_EQ(c.text,
              " \r\n"
              "          From the Free Worlds of Orion power (Rep: Good):\r\n\r\n" +
                  blank + "\r\n" + FixedText("Only the second line.", 80) + "\r\n\r\n" +
                  "          From the Aurelian League power (Rep: Spotless):\r\n\r\n" +
                  FixedText("We come in peace.", 80) + "\r\n" + FixedText("Truly.", 80) + "\r\n\r\n");
}

TEST_F(MessagePageTest, FilesOfAnotherTurnOrMissingShowNoMessages) {
    // Stamped turn 8 while the game is at 9, so nothing is shown, though the heading stays.
    ASSERT_TRUE(testing::WriteReceived(s.store, kMsgPower, kMsgTurn - 1, {{2, "Old news", ""}}));
    EXPECT_EQ(BuildReceivedMessages(s).text, "");
    EXPECT_EQ(BuildReceivedMessages(s).heading, "Messages received this turn:");
    fileio::RemoveQuietly(s.store.path(PowerFileName("XMR", kMsgPower)));
    EXPECT_EQ(BuildReceivedMessages(s).text, "");
    fileio::RemoveQuietly(s.store.path(PowerFileName("XMS", kMsgPower)));
    EXPECT_EQ(BuildMessagesToSend(s).text, "");
    EXPECT_FALSE(fileio::Exists(s.store.path(PowerFileName("XMS", kMsgPower))));  // reading creates nothing
}

TEST_F(MessagePageTest, ReceivedTextIsPlainWhateverTheFileHolds) {
    // CR, LF, the byte 1 and the tab each show as a blank while the tags stay literal, so the
    // first line becomes "<b>bold</b>  second ".
    ASSERT_TRUE(testing::WriteReceived(s.store, kMsgPower, kMsgTurn, {{2, "<b>bold</b>\r\nsecond\x01", "tab\there"}}));
    // A line never written (first byte 0) is blank: the message from 3 is not there.
    Bytes b = fileio::ReadAll(s.store.path(PowerFileName("XMR", kMsgPower)));
    fileio::PutU8(b, MessageLine1At(3), 0);
    for (long i = 1; i < 80; ++i) fileio::PutU8(b, MessageLine1At(3) + i, 'q');
    ASSERT_TRUE(fileio::WriteAll(s.store.path(PowerFileName("XMR", kMsgPower)), b));
    const std::string text = BuildReceivedMessages(s).text;
    EXPECT_NE(text.find(FixedText("<b>bold</b>  second ", 80) + "\r\n" + FixedText("tab here", 80)), std::string::npos)
        << text;
    EXPECT_EQ(text.find("Aurelian"), std::string::npos);
}

TEST_F(MessagePageTest, MessageToPower3LandsAtBytes391To550) {
    ChooseMessageRecipient(s, 3);
    // Power 3's two lines take bytes 391 to 470 and 471 to 550, each padded with blanks to 80.
    ASSERT_TRUE(DoSendMessage(s, "Shall we talk?", "Reply by courier.").ok());
    const Bytes b = sent();
    ASSERT_EQ(b.size(), static_cast<size_t>(kMessageFileSize));
    // The header holds the turn, then the stored user name in 15 bytes from 3 and the password in
    // 10 bytes from 18, as the store keeps them.
    EXPECT_EQ(fileio::GetI16(b, 1), kMsgTurn);
    EXPECT_EQ(Text(b, 3, 15), FixedText(s.store.GetStoredUserName(kMsgPower), 15));
    EXPECT_EQ(Text(b, 18, 10), FixedText(s.store.GetStoredPassword(kMsgPower), 10));
    EXPECT_EQ(Text(b, 391, 80), FixedText("Shall we talk?", 80));
    EXPECT_EQ(Text(b, 471, 80), FixedText("Reply by courier.", 80));
    EXPECT_EQ(Text(b, MessageLine1At(2), 160), std::string(160, ' '));  // power 2's lines
    EXPECT_EQ(Text(b, 561, 160), std::string(160, ' '));                // power 4's lines

    // Only recipients with a stored message are listed, each line padded to 80.
    const MessageListContent c = BuildMessagesToSend(s);
    EXPECT_EQ(c.heading, "Messages to be sent out this turn:");
    EXPECT_EQ(c.text, " \r\n          To the Aurelian League power:\r\n\r\n" + FixedText("Shall we talk?", 80) +
                          "\r\n" + FixedText("Reply by courier.", 80) + "\r\n\r\n");

    // Changed any number of times: only the last version is there; Clear blanks it.
    ASSERT_TRUE(DoSendMessage(s, "Second thoughts", "").ok());
    // The second send rewrites both lines, so the old second line is blanked too: the 160 bytes
    // equal "Second thoughts" padded to 160.
    EXPECT_EQ(Text(sent(), 391, 160), FixedText("Second thoughts", 160));
    ASSERT_TRUE(DoClearMessage(s).ok());
    EXPECT_EQ(Text(sent(), 391, 160), std::string(160, ' '));
    // With nothing stored, the list keeps only its leading " \r\n".
    EXPECT_EQ(BuildMessagesToSend(s).text, " \r\n");
}

TEST_F(MessagePageTest, SendRefusals) {
    // No recipient yet: nothing stored.
    const Bytes before = sent();
    Outcome o = DoSendMessage(s, "Hello", "");
    EXPECT_EQ(o.kind, Outcome::Kind::Refused);
    EXPECT_EQ(o.title, kNoRecipientTitle);
    EXPECT_EQ(DoClearMessage(s).kind, Outcome::Kind::Done);
    // Only powers met on a world, not the power itself, can be chosen.
    for (const int p : {4, 5, kMsgPower, 0, 181}) {
        // 4 is met only in the system, 5 is never met, the power itself is excluded, and 0 and 181
        // fall outside the powers 1 to 180 the file holds; each leaves no recipient.
        ChooseMessageRecipient(s, p);
        EXPECT_EQ(s.MessageRecipient, 0) << p;
    }
    ChooseMessageRecipient(s, 2);
    EXPECT_EQ(s.MessageRecipient, 2);
    // 81 characters are one too many, and a bell or a tab is a control character; none of these
    // changes the file.
    const struct {
        std::string line1, line2;
        const char* title;
    } refused[] = {{std::string(81, 'x'), "", kTooManyTitle},
                   {"ok", "bell\a", kControlCharTitle},
                   {"a\tb", "", kControlCharTitle}};
    for (const auto& r : refused) {
        o = DoSendMessage(s, r.line1, r.line2);
        EXPECT_EQ(o.title, r.title) << r.line1;
    }
    EXPECT_EQ(sent(), before);
    // A transfer running: no write.
    const BusyGate::Ticket job = s.busy.job();
    EXPECT_EQ(DoSendMessage(s, "x", "y").kind, Outcome::Kind::Busy);
    EXPECT_EQ(DoClearMessage(s).kind, Outcome::Kind::Busy);
    EXPECT_EQ(sent(), before);
}

TEST_F(MessagePageTest, SendingIntoAFileOfAnotherTurnDropsItsOldMessages) {
    ChooseMessageRecipient(s, 2);
    ASSERT_TRUE(DoSendMessage(s, "Old turn", "").ok());
    Bytes b = sent();
    // Back-dates the stamp to turn 8, so the stored message counts as another turn's.
    fileio::PutI16(b, 1, kMsgTurn - 1);
    ASSERT_TRUE(fileio::WriteAll(s.store.path(PowerFileName("XMS", kMsgPower)), b));
    EXPECT_EQ(BuildMessageSendPage(s).line1, "");  // not shown as this turn's message
    ChooseMessageRecipient(s, 3);
    // Sending now restamps the file with turn 9 and blanks power 2's old lines.
    ASSERT_TRUE(DoSendMessage(s, "New turn", "").ok());
    b = sent();
    EXPECT_EQ(fileio::GetI16(b, 1), kMsgTurn);
    EXPECT_EQ(Text(b, MessageLine1At(2), 80), std::string(80, ' '));
    EXPECT_EQ(Text(b, MessageLine1At(3), 80), FixedText("New turn", 80));

    // A missing file is made whole, every other line blank.
    fileio::RemoveQuietly(s.store.path(PowerFileName("XMS", kMsgPower)));
    // Recipient 3 is still chosen; the file is rebuilt at full size with power 180's lines blank.
    ASSERT_TRUE(DoSendMessage(s, "Fresh", "").ok());
    b = sent();
    ASSERT_EQ(b.size(), static_cast<size_t>(kMessageFileSize));
    EXPECT_EQ(Text(b, MessageLine1At(180), 160), std::string(160, ' '));
}

TEST_F(MessagePageTest, SendPageShowsTheChosenRecipientsStoredMessage) {
    MessageSendContent c = BuildMessageSendPage(s);
    EXPECT_EQ(c.recipientHeading, "No power is currently selected");
    EXPECT_EQ(c.preview1, " ");
    EXPECT_EQ(c.preview2, " ");
    EXPECT_FALSE(c.restricted);
    ASSERT_EQ(c.powers.rows.size(), 2u);
    EXPECT_EQ(c.powers.rows[0].unit, 2);
    EXPECT_EQ(c.powers.rows[0].cells[0], "Free Worlds of Orion (Rep: Good)");
    EXPECT_EQ(c.powers.rows[1].unit, 3);
    EXPECT_EQ(c.powers.rows[1].cells[0], "Aurelian League (Rep: Spotless)");

    ChooseMessageRecipient(s, 3);
    ASSERT_TRUE(DoSendMessage(s, "Line one  ", "").ok());
    s.store.SetDiplomacyType(1);
    c = BuildMessageSendPage(s);
    EXPECT_EQ(c.recipient, 3);
    EXPECT_EQ(c.recipientHeading, "Message to the Aurelian League power (Rep: Spotless)");
    // The edit line drops the trailing blanks of the stored line, while the preview pads it to 80.
    EXPECT_EQ(c.line1, "Line one");
    EXPECT_EQ(c.line2, "");
    EXPECT_EQ(c.preview1, FixedText("Line one", 80));
    EXPECT_EQ(c.preview2, std::string(80, ' '));
    EXPECT_TRUE(c.restricted);
}

TEST(MessageLineEdit, LimitsAndControlCharacters) {
    const struct {
        std::string typed, line;
        const char* title;  // "" when the edit stands
    } cases[] = {
        {std::string(80, 'a'), std::string(80, 'a'), ""},
        {std::string(81, 'a'), std::string(80, 'a'), kTooManyTitle},
        {std::string(200, 'b'), std::string(80, 'b'), kTooManyTitle},
        {"two\r\nlines", "twolines", kControlCharTitle},
        {"\x7f"
         "del",
         "del", kControlCharTitle},
        {"caf\xe9", "caf\xe9", ""},  // a single byte as stored
        {"", "", ""},
    };
    for (const auto& c : cases) {
        // Overlong text is cut to 80 and control characters are dropped, the outcome naming the
        // refusal: 200 'b's give 80 with kTooManyTitle, and "two\r\nlines" gives "twolines".
        const MessageLineEdit e = EditMessageLine(c.typed);
        EXPECT_EQ(e.line, c.line) << c.typed;
        EXPECT_EQ(e.outcome.title, c.title) << c.typed;
    }
    EXPECT_EQ(MessageLinePreview("abc"), FixedText("abc", 80));
    // The preview pads or cuts to exactly 80, so 90 'z's show as 80.
    EXPECT_EQ(MessageLinePreview(std::string(90, 'z')), std::string(80, 'z'));
}

TEST_F(MessagePageTest, RecipientNoLongerMetIsBlankedAtSubmission) {
    ChooseMessageRecipient(s, 2);
    ASSERT_TRUE(DoSendMessage(s, "To Orion", "").ok());
    ChooseMessageRecipient(s, 3);
    ASSERT_TRUE(DoSendMessage(s, "To Aurelia", "").ok());
    // Power 3's civilians leave the shared world before the orders go in.
    s.store.SetCivilianCount3(1, 0);
    s.store.SetCivilianPower3(1, 0);
    LoadGame(s);
    ASSERT_FALSE(s.store.tables().PowerMetOnWorld[3]);
    // SubmitOrders runs with scripted transfers, dialogs and program from the test support, with
    // askToExit off and a fixed clock.
    testing::ScriptedTransfers transfers(s);
    testing::ScriptedDialogs dialogs;
    testing::ScriptedProgram program;
    SubmitOptions options;
    options.askToExit = false;
    options.now = [] { return 45000.0; };
    ASSERT_TRUE(SubmitOrders(s, transfers, dialogs, program, options).submitted());
    const Bytes b = sent();
    // Submission keeps the lines to power 2, still met, and blanks power 3's.
    EXPECT_EQ(Text(b, MessageLine1At(2), 80), FixedText("To Orion", 80));
    EXPECT_EQ(Text(b, MessageLine1At(3), 160), std::string(160, ' '));
}

TEST_F(MessagePageTest, EventsShowTheFirst32700Bytes) {
    const auto file = s.store.path(PowerFileName("XPE", kMsgPower));
    // With no events file the text is empty, and nothing is created.
    EventsContent c = BuildEventsPage(s);
    EXPECT_EQ(c.title, "Important Events for the Kingdom of Vesta power");
    EXPECT_EQ(c.text, "");
    EXPECT_FALSE(fileio::Exists(file));

    s.store.AppendEventLine(kMsgPower, "A comet passed.", 0);
    // An appended line is followed by CRLF and a " \r\n" spacer line.
    EXPECT_EQ(BuildEventsPage(s).text, "A comet passed.\r\n \r\n");

    struct Case {
        size_t size;
        size_t shown;
        bool note;
    };
    // Files of up to 32700 bytes show whole; a longer file shows its first 32700 bytes and then a
    // note, so 32701 bytes give 32700 plus text after them.
    for (const Case k :
         {Case{32699, 32699, false}, Case{32700, 32700, false}, Case{32701, 32700, true}, Case{100000, 32700, true}}) {
        Bytes b(k.size, 'e');
        b[0] = 0x01;  // a stray control byte shows as a blank
        ASSERT_TRUE(fileio::WriteAll(file, b));
        c = BuildEventsPage(s);
        // The first byte, 1, shows as a blank, so the head is a blank followed by k.shown - 1
        // 'e's.
        const std::string head = c.text.substr(0, k.shown);
        EXPECT_EQ(head, " " + std::string(k.shown - 1, 'e')) << k.size;
        EXPECT_EQ(c.text.size() > k.shown, k.note) << k.size;
    }
}

}  // namespace
}  // namespace corvane
