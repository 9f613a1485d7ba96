#pragma once
// A small FTP server on 127.0.0.1 whose replies a test scripts, for the replies and faults that
// real servers seldom show. It runs on the test's own thread: the client's waits turn the event
// loop, and that serves it. Active mode (PORT) and passive mode (PASV) are both spoken.
#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QTcpSocket;

namespace corvane::testing {

class ScriptedFtpServer : public QObject {
    Q_OBJECT
public:
    enum class DataFault {
        None,
        CutAndAbort,   // half the file, the data connection closed, then "426"
        CutAndStall,   // half the file, then nothing more: the connection stays open, no reply
        CutAndComplete,  // half the file, the data connection closed, then the usual "226"
        ForeignOnly,   // the data connection comes only from `foreign`
        ForeignFirst,  // first from `foreign`; when that is turned away, from the host's address
    };

    struct Script {
        std::vector<std::string> greeting{"220 Scripted host ready"};
        // Above 0: the greeting's bytes go out in two writes, split after this many bytes, the
        // second a moment after the first, so that they arrive in two segments.
        int greetingSplit = 0;
        std::string userReply = "331 Password required";
        std::string passReply = "230 Logged in";
        // Replies that take the place of a command's own handling, looked up by the whole command
        // line ("RETR Ship1.Dat") and then by its verb ("TYPE"). An empty list: no reply at all.
        // SIZE is answered "213 <bytes>" for a file there is, "550" otherwise.
        // A reply starting with 421 or 221 also closes the control connection.
        std::map<std::string, std::vector<std::string>> replace;
        std::vector<std::string> retrDone{"226 Transfer complete"};
        std::vector<std::string> storDone{"226 Transfer complete"};
        DataFault fault = DataFault::None;
        std::string faultFile;  // the file the data fault applies to; "" = every file
        QHostAddress foreign{QStringLiteral("127.0.0.2")};
        // The address announced in a 227 reply ("" = the server's own).
        std::string pasvAddressText;
    };

    ScriptedFtpServer();
    explicit ScriptedFtpServer(Script script);
    ~ScriptedFtpServer() override;

    quint16 port() const { return server_.serverPort(); }

    Script script;
    std::map<std::string, QByteArray> files;     // served by RETR, by file name (any folder)
    std::map<std::string, QByteArray> received;  // written by STOR
    std::vector<std::string> commands;           // every command line, in order
    int foreignAttempts = 0;                     // data connections made from `foreign`
    int count(const std::string& verb) const;

private:
    struct Client;
    void onNewControl();
    void onLine(Client& c, const std::string& line);
    void reply(Client& c, const std::vector<std::string>& lines);
    void startData(Client& c, const std::string& verb, const std::string& name);
    void connectData(Client& c, const QHostAddress& from);
    void runData(Client& c);
    bool faultApplies(const Client& c) const;

    QTcpServer server_;
    std::vector<std::unique_ptr<Client>> clients_;
};

}  // namespace corvane::testing
