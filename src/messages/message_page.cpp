/*
 * Turns the current power's message files into page content and writes the outgoing message.
 * MessageFileView reads a power file once and accepts it only when its stored turn number matches
 * the game's. StoredLine turns its lines into text, so unwritten lines and stray control bytes
 * show as spaces. The send page and the store and clear actions only deal with powers that pass
 * IsListedPower. The list pages use a similar filter without the PowerCount bound. Each action
 * checks the busy gate before anything is written, and the event page copies the log file up to a
 * fixed size.
 */
#include "messages/message_page.h"

#include "calc/unit_figures.h"
#include "data/file_io.h"
#include "data/layout.h"
#include "data/text.h"
#include "orders/order_file.h"

namespace corvane {
using fileio::Bytes;

namespace {

// Bytes below 32 and 127 count as control characters, both in stored lines and in typed ones.
bool IsControl(unsigned char c) { return c < 32 || c == 127; }

// One stored line for showing: a never-written line is blank, and a stray control byte from the
// file shows as a blank rather than breaking the text.
std::string StoredLine(const Bytes& b, long at) {
    // A zero first byte marks a never-written line. Otherwise each of the 80 bytes is copied, and
    // a control byte keeps the preset blank.
    if (fileio::GetU8(b, at) == 0) return std::string(kMessageLineWidth, ' ');
    std::string line(kMessageLineWidth, ' ');
    for (int i = 0; i < kMessageLineWidth; ++i) {
        const auto c = static_cast<unsigned char>(fileio::GetU8(b, at + i));
        if (!IsControl(c)) line[static_cast<size_t>(i)] = static_cast<char>(c);
    }
    return line;
}

struct Message {
    std::string line1, line2;
    // A message counts when either line has a non-blank character; an all-blank pair is skipped in
    // the lists.
    bool present() const { return !IsBlank(line1) || !IsBlank(line2); }
};

// The messages of a file in the message layout, or none when the file belongs to another turn.
class MessageFileView {
public:
    // An empty file name leaves the buffer empty and current_ false, so every message reads as
    // blank.
    MessageFileView(const Session& s, const char* prefix) {
        const std::string name = PowerFileName(prefix, s.CurrentPower);
        if (name.empty()) return;
        b_ = fileio::ReadAll(s.store.path(name), static_cast<size_t>(kMessageFileSize));
        // The file holds this turn's messages only when its 16-bit value at position 1 equals
        // TurnNumber; a file under two bytes never does.
        current_ = b_.size() >= 2 && fileio::GetI16(b_, 1) == s.store.tables().TurnNumber;
    }
    bool current() const { return current_; }
    Message message(int j) const {
        // A stale file yields two 80-blank lines, which present() treats as no message.
        if (!current_) return {std::string(kMessageLineWidth, ' '), std::string(kMessageLineWidth, ' ')};
        return {StoredLine(b_, MessageLine1At(j)), StoredLine(b_, MessageLine2At(j))};
    }

private:
    Bytes b_;
    bool current_ = false;
};

bool IsListedPower(const Session& s, int j) {
    const GameTables& t = s.store.tables();
    // Listed means a power number within both PowerCount and kMaxPower, other than the current
    // power, and met on a world; 0 and out-of-range numbers never pass.
    return j >= 1 && j <= t.PowerCount && j <= kMaxPower && j != s.CurrentPower && t.PowerMetOnWorld[j];
}

// With no current file the content has only its heading and empty text. Otherwise the text opens
// with a blank line. Each present message then adds an indented From/To line, a blank line, its
// two 80-character lines and another blank line.
MessageListContent BuildList(const Session& s, const char* prefix, bool received) {
    MessageListContent c;
    c.heading = received ? "Messages received this turn:" : "Messages to be sent out this turn:";
    const MessageFileView file(s, prefix);
    if (!file.current()) return c;
    const GameTables& t = s.store.tables();
    c.text = " \r\n";
    for (int j = 1; j <= kMaxPower; ++j) {
        if (j == s.CurrentPower || !t.PowerMetOnWorld[j]) continue;
        const Message m = file.message(j);
        if (!m.present()) continue;
        c.text += received ? "          From the " + t.PowerName[j] + " power" + ReputationText(s.store, j) + ":"
                           : "          To the " + t.PowerName[j] + " power:";
        c.text += "\r\n\r\n" + m.line1 + "\r\n" + m.line2 + "\r\n\r\n";
    }
    return c;
}

}  // namespace

MessageListContent BuildReceivedMessages(const Session& s) { return BuildList(s, "XMR", true); }
MessageListContent BuildMessagesToSend(const Session& s) { return BuildList(s, "XMS", false); }

std::string MessageLinePreview(const std::string& line) { return FixedText(line, kMessageLineWidth); }

MessageSendContent BuildMessageSendPage(const Session& s) {
    MessageSendContent c;
    const GameTables& t = s.store.tables();
    // The game is restricted when the first DiplomacyType entry is 1; the window then shows its
    // red note.
    c.restricted = t.DiplomacyType[0] == 1;
    c.powers.headers = {"Power"};
    for (int i = 1; i <= t.PowerCount && i <= kMaxPower; ++i)
        if (IsListedPower(s, i)) {
            ListRow row;
            row.unit = i;
            row.cells = {t.PowerName[i] + ReputationText(s.store, i)};
            c.powers.rows.push_back(std::move(row));
        }
    // A stored recipient that is no longer listed is shown as none, and both previews become a
    // single blank.
    c.recipient = IsListedPower(s, s.MessageRecipient) ? s.MessageRecipient : 0;
    if (c.recipient == 0) {
        c.recipientHeading = "No power is currently selected";
        c.preview1 = c.preview2 = " ";
        return c;
    }
    c.recipientHeading = "Message to the " + t.PowerName[c.recipient] + " power" + ReputationText(s.store, c.recipient);
    // The stored lines come from the outgoing file; if it belongs to another turn both read as
    // blanks.
    const Message m = MessageFileView(s, "XMS").message(c.recipient);
    c.preview1 = m.line1;
    c.preview2 = m.line2;
    // The edit boxes get the lines without trailing blanks, while the previews keep all 80
    // characters.
    c.line1 = TrimRight(m.line1);
    c.line2 = TrimRight(m.line2);
    return c;
}

// Control characters are dropped first, then the rest is cut to 80 bytes. Being too long wins over
// the control message: 85 characters with one tab lose the tab, are cut from 84 to 80 and report
// Too Many.
MessageLineEdit EditMessageLine(const std::string& typed) {
    MessageLineEdit e;
    bool controls = false;
    for (const char ch : typed) {
        if (IsControl(static_cast<unsigned char>(ch))) controls = true;
        else e.line += ch;
    }
    if (e.line.size() > static_cast<size_t>(kMessageLineWidth)) {
        e.line.resize(kMessageLineWidth);
        e.outcome = Outcome::refused(kTooManyTitle, kTooManyText);
    } else if (controls) {
        e.outcome = Outcome::refused(kControlCharTitle, kControlCharText);
    }
    return e;
}

void ChooseMessageRecipient(Session& s, int power) {
    // An unlisted power is ignored, so the previous recipient stays chosen.
    if (IsListedPower(s, power)) s.MessageRecipient = power;
}

Outcome DoSendMessage(Session& s, const std::string& line1, const std::string& line2) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    if (!IsListedPower(s, s.MessageRecipient)) return Outcome::refused(kNoRecipientTitle, kNoRecipientText);
    // Each line must come through EditMessageLine unchanged. The first line's refusal is returned
    // before the second is checked, and nothing is stored.
    for (const std::string* line : {&line1, &line2}) {
        const MessageLineEdit e = EditMessageLine(*line);
        if (!e.outcome.ok()) return e.outcome;
    }
    Writes w;
    w(StoreMessage(s, s.MessageRecipient, line1, line2));
    return w.outcome();
}

Outcome DoClearMessage(Session& s) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    // Without a listed recipient there is nothing to erase, so this is reported as done rather
    // than refused.
    if (!IsListedPower(s, s.MessageRecipient)) return Outcome::done();
    Writes w;
    // Clearing stores two empty lines through the same StoreMessage path as sending.
    w(StoreMessage(s, s.MessageRecipient, "", ""));
    return w.outcome();
}

EventsContent BuildEventsPage(const Session& s) {
    EventsContent c;
    c.title = "Important Events for the " + s.store.tables().PowerName[s.CurrentPower] + " power";
    const std::string name = PowerFileName("XPE", s.CurrentPower);
    if (name.empty()) return c;
    // One byte past the limit is read so a longer file can be told apart. A 40000-byte log reads
    // 32701 bytes, shows 32700 and gets the note below; a log of exactly 32700 bytes gets none.
    const Bytes b = fileio::ReadAll(s.store.path(name), kEventTextLimit + 1);
    const size_t shown = std::min(b.size(), kEventTextLimit);
    c.text.reserve(shown + 64);
    for (size_t i = 0; i < shown; ++i) {
        const auto ch = b[i];
        // Line ends and tabs are the log's own; any other control byte shows as a blank.
        c.text += IsControl(ch) && ch != '\r' && ch != '\n' && ch != '\t' ? ' ' : static_cast<char>(ch);
    }
    if (b.size() > kEventTextLimit) c.text += "\r\n(The rest of this turn's event log is not shown.)\r\n";
    return c;
}

}  // namespace corvane
