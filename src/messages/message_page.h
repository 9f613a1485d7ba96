#pragma once
// The diplomatic messages: what the messages window lists (received this turn, or to be sent),
// what the send window shows for the chosen recipient, storing and clearing a message in the
// outgoing message file, and the power's event log of the turn.
#include <string>

#include "data/session.h"
#include "seams/list_content.h"
#include "seams/outcome.h"

namespace corvane {

inline constexpr int kMessageLineWidth = 80;
// The event log shows at most this much of the file.
inline constexpr size_t kEventTextLimit = 32700;

inline constexpr char kTooManyTitle[] = "Too Many characters";
inline constexpr char kTooManyText[] = "You have exceeded the limit of 80 characters for this line";
inline constexpr char kControlCharTitle[] = "Character Not Allowed";
inline constexpr char kControlCharText[] =
    "Tabs, line breaks and other control characters cannot be sent in a diplomatic message; they have been "
    "removed.";
inline constexpr char kNoRecipientTitle[] = "No Receiving Power";
inline constexpr char kNoRecipientText[] =
    "Select the power to receive this message from the list first.  The message has not been stored.";

struct MessageListContent {
    std::string heading;
    std::string text;  // lines separated by "\r\n"
};
MessageListContent BuildReceivedMessages(const Session& s);
MessageListContent BuildMessagesToSend(const Session& s);

struct MessageSendContent {
    int recipient = 0;  // MessageRecipient when it is still one of the listed powers, else 0
    std::string recipientHeading;
    std::string line1, line2;        // the stored lines without trailing blanks, for editing
    std::string preview1, preview2;  // as stored (80 characters), or a single blank without a recipient
    bool restricted = false;         // "This is a Restricted Diplomacy game"
    ListContent powers;              // the powers met on a world, each row naming its power
};
MessageSendContent BuildMessageSendPage(const Session& s);

// The preview of a typed line: cut or blank-padded to 80 characters.
std::string MessageLinePreview(const std::string& line);

// A text line after an edit: control characters removed and at most 80 characters (bytes, as
// stored); the message says which limit was hit.
struct MessageLineEdit {
    std::string line;
    Outcome outcome;
};
MessageLineEdit EditMessageLine(const std::string& typed);

// Chooses the power the send window writes to; kept for the rest of the run.
void ChooseMessageRecipient(Session& s, int power);
// Stores the two lines as the message to MessageRecipient. Refused without a recipient, and for
// lines the edit rule would not leave as they are.
Outcome DoSendMessage(Session& s, const std::string& line1, const std::string& line2);
// Erases the message to MessageRecipient (nothing to do without one).
Outcome DoClearMessage(Session& s);

struct EventsContent {
    std::string title;
    std::string text;
};
EventsContent BuildEventsPage(const Session& s);

}  // namespace corvane
