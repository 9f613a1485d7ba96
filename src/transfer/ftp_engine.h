#pragma once
// The FTP engine: one control connection to the game host and, per file, one data connection
// (active mode by default: the host connects back to a port we listen on; passive mode as a
// setting). Every wait keeps the Qt event loop turning until its condition holds or its time
// limit passes; nothing sleeps.
//
//   FtpEngine ftp(session, settings, statusLog);
//   if (!ftp.FtpConnect("G00001")) { /* no connection */ }
//   ftp.FtpGetFile("Environ.Dat", "G00001");   // false on failure; lastError() says why
//   ftp.Quit();
#include <QHostAddress>
#include <QObject>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QDeadlineTimer>

#include "data/session.h"
#include "seams/dialogs.h"
#include "seams/settings.h"

class QEventLoop;
class QIODevice;
class QTcpServer;
class QTcpSocket;

namespace corvane {

inline constexpr qint64 kSendBlockSize = 32080;
// What a fetch may bring when the caller names no size: a file the host sends beyond its
// limit is cut off and the fetch fails.
inline constexpr qint64 kDefaultFetchLimit = 1 << 20;
// A host that sends a longer reply line is not speaking FTP.
inline constexpr size_t kMaxReplyLine = 8192;

// One complete reply of the control connection: a multi-line reply ("220-..." up to "220 ...")
// arrives as one.
struct FtpReply {
    int code = 0;
    std::vector<std::string> lines;
};

// Assembles replies from lines (line ends already removed).
class FtpReplyReader {
public:
    // The reply this line completes, if any. Lines that belong to no reply are dropped.
    std::optional<FtpReply> feed(const std::string& line);

private:
    int open_ = 0;  // code of the multi-line reply being read
    std::vector<std::string> lines_;
};

// Cuts the control connection's bytes into lines (line ends removed). One rule however TCP split
// the bytes: a line longer than kMaxReplyLine is refused, whether its end has arrived or not.
class FtpLineBuffer {
public:
    // Moves every finished line to `lines`; false from the first line over the limit on (the
    // lines before it are still given).
    bool feed(std::string_view bytes, std::vector<std::string>& lines);

private:
    std::string open_;
    bool refused_ = false;
};

// The size named by a "213 <size>" reply line; -1 when the line names none.
qint64 SizeFromReply(const std::string& line);
// A reply for an error text: "(550): No such file", or "(226)" for a bare code.
std::string ReplyReason(const FtpReply& reply);

// "PORT a,b,c,d,p1,p2" for an IPv4 address and port; "" when the address is not IPv4.
std::string PortCommand(const QHostAddress& local, quint16 port);
// The blocks a send of `length` bytes is cut into: kSendBlockSize each, the rest last.
std::vector<qint64> SendBlockSizes(qint64 length);
// The port named by a "227 Entering Passive Mode (h1,h2,h3,h4,p1,p2)" reply; 0 when none.
quint16 PassivePort(const std::string& replyText);

class FtpEngine : public QObject {
    Q_OBJECT
public:
    FtpEngine(Session& session, const Settings& settings, StatusLog& log, QObject* parent = nullptr);
    ~FtpEngine() override;
    FtpEngine(const FtpEngine&) = delete;
    FtpEngine& operator=(const FtpEngine&) = delete;

    // Clears and shows the status list, logs in and changes to /Corvane/<folder>. False when
    // the login did not succeed within the login time limit.
    bool FtpConnect(const std::string& folder);
    // DataRoot/folder/name <- host file `name`. False on failure (the caller sets TransferStatus).
    bool FtpGetFile(const std::string& name, const std::string& folder);
    // DataRoot/folder/name -> host file `name`. False on failure (the caller sets TransferStatus).
    bool FtpPutFile(const std::string& name, const std::string& folder);

    // The same with any local file. A fetch lands in a temporary file beside `localFile` that
    // replaces it only when the whole file arrived. Every fetch asks SIZE first; when the host
    // names a size, a file that arrives with another one fails even after a 226.
    bool Fetch(const std::string& remoteName, const std::filesystem::path& localFile);
    bool Send(const std::filesystem::path& localFile, const std::string& remoteName);
    // A fetch into an open device, for a caller that keeps unfinished files apart itself.
    bool FetchInto(const std::string& remoteName, QIODevice& sink);
    // The most bytes the fetches from now on may bring (kDefaultFetchLimit until set).
    void setFetchLimit(qint64 bytes) { fetchLimit_ = bytes; }

    // Sends QUIT and closes every connection. The status list is left to the caller.
    void Quit();

    bool loggedIn() const { return loggedIn_; }
    // What went wrong last, for a command-line report (never holds the password).
    const std::string& lastError() const { return lastError_; }
    // The last fetch failed only because the host has no such file (550 to RETR): a file that is
    // there or not, rather than one that could not be fetched.
    bool lastFetchMissing() const { return missing_; }

private:
    enum class Dir { Get, Put };

    bool transfer(Dir dir, const std::string& remote, QIODevice& file, qint64 length);
    bool runGet(const std::string& remote, QIODevice& file);
    bool runPut(const std::string& remote, QIODevice& file, qint64 length);
    bool openDataChannel();
    bool ensureBinary();
    bool askSize(const std::string& remote);
    std::string hostGone() const;
    std::string refusedNote() const;
    bool usable(const std::string& what);
    bool fail(const std::string& why);
    void finishAfterFailure();

    void sendCommand(const std::string& line);
    std::optional<FtpReply> awaitReply(int limitMs);
    int takeFinal();  // consumes queued replies of a transfer: the first final code, or 0
    bool waitFor(const std::function<bool()>& done);
    void touch(int limitMs);
    void wake();

    void onControlReadable();
    void onControlGone();
    void onNewDataConnection();
    void watchData(QTcpSocket* s);
    void onDataReadable();
    void onDataGone();
    void closeControl();
    void dropData();
    void dropListener();

    Session& session_;
    const Settings& settings_;
    StatusLog& log_;

    std::unique_ptr<QTcpSocket> control_;
    std::unique_ptr<QTcpServer> listener_;
    std::unique_ptr<QTcpSocket> data_;
    QHostAddress hostAddress_;  // the peer of the control connection

    FtpLineBuffer lineBuffer_;
    FtpReplyReader reader_;
    std::deque<FtpReply> replies_;
    bool controlUp_ = false;
    bool loggedIn_ = false;
    bool binary_ = false;
    bool folderOk_ = false;

    // the running transfer
    bool dataConnected_ = false;
    bool dataClosed_ = false;
    bool dataFailed_ = false;
    bool sinkFailed_ = false;
    bool prelimSeen_ = false;   // a 1xx reply: the host is ready for the data
    bool commandSent_ = false;  // RETR or STOR went out: a final reply is owed
    bool timedOut_ = false;
    int finalCode_ = 0;
    FtpReply finalReply_;
    qint64 expectedSize_ = -1;  // what SIZE said; -1 when the host did not say
    qint64 received_ = 0;
    std::string refusedPeer_;   // a data connection turned away during this transfer
    std::string closingReply_;  // the 421 or 221 that closed the control connection
    QIODevice* sink_ = nullptr;
    qint64 fetchLimit_ = kDefaultFetchLimit;
    bool tooLong_ = false;  // the host sent more than fetchLimit_
    bool missing_ = false;  // the host answered the last RETR with 550
    int activityMs_ = 0;
    QDeadlineTimer deadline_;
    QEventLoop* loop_ = nullptr;

    std::string lastError_;
    std::string folderError_;
};

}  // namespace corvane
