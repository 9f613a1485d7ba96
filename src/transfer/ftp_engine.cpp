/*
 * Runs an FTP client synchronously over Qt sockets: each public call sends commands on the control
 * connection and turns a local event loop in waitFor until a predicate holds or deadline_ passes.
 * Control bytes go through FtpLineBuffer into lines, then through FtpReplyReader into whole
 * replies queued in replies_. Socket handlers set flags such as controlUp_, dataConnected_,
 * dataClosed_ and dataFailed_ and call wake so the waiting loop checks again. FtpConnect logs in
 * and enters the folder before transfer sets binary mode, asks the size for fetches, opens an
 * active or passive data channel and runs runGet or runPut; finishAfterFailure collects a final
 * reply still owed.
 */
#include "transfer/ftp_engine.h"

#include <QEventLoop>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "data/file_io.h"

namespace corvane {

namespace {

// A reply code is three digits with the first from 1 to 5. Only the first three characters are
// checked, so "220-" and "220 " both qualify.
bool IsCode(const std::string& line) {
    return line.size() >= 3 && line[0] >= '1' && line[0] <= '5' && std::isdigit(static_cast<unsigned char>(line[1])) &&
           std::isdigit(static_cast<unsigned char>(line[2]));
}

// Arguments are spliced into command lines, where an embedded CR or LF would end the command early
// and start another one; empty arguments are refused as well.
bool SafeArgument(const std::string& s) { return !s.empty() && s.find_first_of("\r\n") == std::string::npos; }

// A time limit as an error text names it: "10 s", "300 ms".
std::string Limit(int ms) { return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms"; }

}  // namespace

// Splits bytes into lines at each LF, drops one CR before the LF, and keeps an unfinished last
// line in open_ for the next call. Once a line, or the unfinished part, exceeds kMaxReplyLine,
// refused_ is set for good: this call and every later call return false, though lines completed
// earlier in this call remain in lines.
bool FtpLineBuffer::feed(std::string_view bytes, std::vector<std::string>& lines) {
    if (refused_) return false;
    size_t start = 0;
    for (size_t nl; (nl = bytes.find('\n', start)) != std::string_view::npos; start = nl + 1) {
        open_.append(bytes.substr(start, nl - start));
        if (!open_.empty() && open_.back() == '\r') open_.pop_back();
        if (open_.size() > kMaxReplyLine) {
            refused_ = true;
            return false;
        }
        lines.push_back(std::move(open_));
        open_.clear();
    }
    open_.append(bytes.substr(start));
    // A carriage return at the end may be the start of the line end.
    const size_t sofar = open_.size() - (!open_.empty() && open_.back() == '\r' ? 1 : 0);
    // With exactly kMaxReplyLine characters plus a trailing CR, the line is still accepted,
    // because that CR may pair with the next LF.
    if (sofar > kMaxReplyLine) refused_ = true;
    return !refused_;
}

// Accepts only "213 ", then optional blanks, 1 to 15 digits and trailing blanks; anything else
// gives -1. For example, "213 1024" gives 1024, while "213 12 bytes" gives -1. The limit of 15
// digits keeps stoll within range.
qint64 SizeFromReply(const std::string& line) {
    if (line.size() < 5 || line.compare(0, 4, "213 ") != 0) return -1;
    size_t a = 4;
    while (a < line.size() && line[a] == ' ') ++a;
    size_t b = a;
    while (b < line.size() && std::isdigit(static_cast<unsigned char>(line[b]))) ++b;
    if (b == a || b - a > 15) return -1;
    for (size_t i = b; i < line.size(); ++i)
        if (line[i] != ' ') return -1;
    return std::stoll(line.substr(a, b - a));
}

// Uses the text after the code on the last line. For example, 550 with "550 No such file  " gives
// "(550): No such file", and a bare "550" gives "(550)".
std::string ReplyReason(const FtpReply& r) {
    std::string text = r.lines.empty() ? "" : r.lines.back();
    text = text.size() > 4 ? text.substr(4) : "";
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return "(" + std::to_string(r.code) + ")" + (text.empty() ? "" : ": " + text);
}

// Outside a multi-line reply, lines without a code are dropped. "NNN text" or "NNN" is a complete
// reply at once, and "NNN-text" opens a multi-line reply under NNN, which then collects every line
// until the closing one.
std::optional<FtpReply> FtpReplyReader::feed(const std::string& line) {
    if (open_ != 0) {
        lines_.push_back(line);
        // The last line of a multi-line reply repeats the code followed by a blank (or nothing).
        if (IsCode(line) && std::stoi(line.substr(0, 3)) == open_ && (line.size() == 3 || line[3] == ' ')) {
            FtpReply r{open_, std::move(lines_)};
            open_ = 0;
            lines_.clear();
            return r;
        }
        return std::nullopt;
    }
    // A line whose code is followed by neither a blank nor a dash is dropped as well.
    if (!IsCode(line)) return std::nullopt;
    const int code = std::stoi(line.substr(0, 3));
    if (line.size() == 3 || line[3] == ' ') return FtpReply{code, {line}};
    if (line[3] == '-') {
        open_ = code;
        lines_ = {line};
    }
    return std::nullopt;
}

// Local address a.b.c.d with port 50000 gives "PORT a,b,c,d,195,80", since 50000 = 195*256 + 80.
// An address that is not IPv4 gives "", which the caller treats as failure.
std::string PortCommand(const QHostAddress& local, quint16 port) {
    bool ok = false;
    const quint32 a = local.toIPv4Address(&ok);
    if (!ok) return "";
    return "PORT " + std::to_string(a >> 24) + "," + std::to_string((a >> 16) & 0xff) + "," +
           std::to_string((a >> 8) & 0xff) + "," + std::to_string(a & 0xff) + "," + std::to_string(port / 256) + "," +
           std::to_string(port % 256);
}

// Cuts length into kSendBlockSize pieces with the remainder last; a length of zero or less gives
// no blocks.
std::vector<qint64> SendBlockSizes(qint64 length) {
    std::vector<qint64> blocks;
    for (qint64 left = length; left > 0; left -= std::min(left, kSendBlockSize))
        blocks.push_back(std::min(left, kSendBlockSize));
    return blocks;
}

// Reads six comma-separated numbers, each of at most three digits and at most 255, starting from
// the first digit at or after index 4. Only the last two form the port (n4*256+n5), so
// "...(h1,h2,h3,h4,4,1)" gives 1025. A malformed field or a port of 0 gives 0.
quint16 PassivePort(const std::string& text) {
    // The six numbers follow the first digit after the code.
    const size_t start = text.find_first_of("0123456789", 4);
    if (text.size() < 4 || start == std::string::npos) return 0;
    int n[6];
    size_t pos = start;
    for (int i = 0; i < 6; ++i) {
        size_t end = pos;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        if (end == pos || end - pos > 3) return 0;
        n[i] = std::stoi(text.substr(pos, end - pos));
        if (n[i] > 255) return 0;
        if (i < 5) {
            if (end >= text.size() || text[end] != ',') return 0;
            pos = end + 1;
        }
    }
    const int port = n[4] * 256 + n[5];
    return port == 0 ? 0 : static_cast<quint16>(port);
}

FtpEngine::FtpEngine(Session& session, const Settings& settings, StatusLog& log, QObject* parent)
    : QObject(parent), session_(session), settings_(settings), log_(log) {}

// Signals are disconnected before each abort so that the abort cannot call back into this engine's
// handlers.
FtpEngine::~FtpEngine() {
    dropData();
    dropListener();
    if (control_) {
        disconnect(control_.get(), nullptr, this, nullptr);
        control_->abort();
    }
}

// ---- waiting ---------------------------------------------------------------------------------

void FtpEngine::touch(int limitMs) {
    // activityMs_ remembers the limit so that handlers can push the deadline on at each sign of
    // life. Callers set it to 0 right after touch when the limit must not be extended.
    activityMs_ = limitMs;
    deadline_ = QDeadlineTimer(limitMs, Qt::PreciseTimer);
}

void FtpEngine::wake() {
    // Quits only the innermost waitFor loop; when no wait is running it does nothing.
    if (loop_) loop_->quit();
}

// Turns the event loop until done() or deadline_ has passed. Handlers push deadline_ on when
// something arrives and call wake() when the state changes.
bool FtpEngine::waitFor(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // loop_ is swapped so that a wait begun inside a handler gets woken, and the outer loop is
    // restored when that wait ends.
    QEventLoop* outer = std::exchange(loop_, &loop);
    while (!done()) {
        const qint64 left = deadline_.remainingTime();
        // remainingTime returns 0 once the deadline has expired.
        if (left == 0) break;
        // Each turn is capped at 600000 ms so that done() and the deadline are checked at least
        // that often.
        timer.start(static_cast<int>(std::min<qint64>(left, 600000)));
        loop.exec();
    }
    loop_ = outer;
    // done() is evaluated afresh, so a condition met just as the deadline passed still counts.
    return done();
}

// ---- control connection ----------------------------------------------------------------------

void FtpEngine::sendCommand(const std::string& line) {
    // When the connection is down, the command is dropped without notice; the following wait for a
    // reply then reports the failure.
    if (!controlUp_ || !control_) return;
    control_->write(QByteArray::fromStdString(line + "\r\n"));
}

void FtpEngine::onControlReadable() {
    if (!control_ || !controlUp_) return;
    const QByteArray bytes = control_->readAll();
    std::vector<std::string> lines;
    const bool fits = lineBuffer_.feed(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), lines);
    bool changed = false;
    for (const std::string& line : lines) {
        std::optional<FtpReply> r = reader_.feed(line);
        if (!r) continue;
        changed = true;
        // 221 and 421 mean the host is closing. The reply is still queued for a waiting caller,
        // its last line is kept for hostGone, and any later lines of this read are dropped.
        if (r->code == 221 || r->code == 421) {
            log_.add(r->code == 221 ? "221: Closing control or logging out"
                                    : "421: Service not available - closing connection");
            closingReply_ = r->lines.back();
            replies_.push_back(std::move(*r));
            closeControl();
            break;
        }
        replies_.push_back(std::move(*r));
    }
    // Replies parsed before the over-long line are kept. The connection is then closed, because
    // the stream can no longer be split into replies.
    if (!fits && controlUp_) {
        lastError_ = "the game host sent a reply line longer than " + std::to_string(kMaxReplyLine) + " bytes";
        closeControl();
        changed = true;
    }
    if (changed) {
        // A complete reply pushes the deadline on only when the current wait allows it
        // (activityMs_ > 0).
        if (activityMs_ > 0) touch(activityMs_);
        wake();
    }
}

void FtpEngine::onControlGone() {
    // Only marks the connection as down; the socket itself is released by Quit, FtpConnect or the
    // destructor.
    controlUp_ = false;
    wake();
}

void FtpEngine::closeControl() {
    controlUp_ = false;
    if (control_) control_->abort();
    // Closing the listener as well means no active-mode data connection can be accepted after the
    // control connection is lost.
    if (listener_) listener_->close();
    wake();
}

// Waits for the next whole reply. A reply that does not come leaves the conversation out of
// step, so the connection is closed then.
std::optional<FtpReply> FtpEngine::awaitReply(int limitMs) {
    touch(limitMs);
    activityMs_ = 0;  // a reply is one event; nothing pushes this limit on
    waitFor([&] { return !replies_.empty() || !controlUp_; });
    // An error already recorded, such as an over-long line, is kept; otherwise the text names a
    // timeout or the host's departure.
    if (replies_.empty()) {
        if (controlUp_) {
            lastError_ = "the game host did not answer within " + Limit(limitMs);
            closeControl();
        } else if (lastError_.empty()) {
            lastError_ = hostGone();
        }
        return std::nullopt;
    }
    FtpReply r = std::move(replies_.front());
    replies_.pop_front();
    return r;
}

// Resets all per-connection state, then logs in: it expects 220 (after any 120 replies), sends
// USER, sends PASS only when asked with 331, and then expects 230 or 202. It returns false only
// when the login fails. A folder that cannot be entered still returns true with folderOk_ false,
// so later transfers fail with folderError_.
bool FtpEngine::FtpConnect(const std::string& folder) {
    log_.clear();
    log_.show();
    lastError_.clear();
    loggedIn_ = false;
    folderOk_ = false;
    binary_ = false;
    replies_.clear();
    lineBuffer_ = FtpLineBuffer();
    reader_ = FtpReplyReader();
    closingReply_.clear();
    if (control_) {
        disconnect(control_.get(), nullptr, this, nullptr);
        control_->abort();
    }

    control_ = std::make_unique<QTcpSocket>();
    control_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(control_.get(), &QTcpSocket::readyRead, this, &FtpEngine::onControlReadable);
    connect(control_.get(), &QTcpSocket::disconnected, this, &FtpEngine::onControlGone);
    connect(control_.get(), &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (lastError_.empty() && !loggedIn_) lastError_ = "cannot reach the game host";
        onControlGone();
    });
    connect(control_.get(), &QTcpSocket::connected, this, [this] {
        // The peer address is kept both to check active-mode data connections and to target
        // passive ones.
        hostAddress_ = control_->peerAddress();
        wake();
    });
    // controlUp_ is set before connecting, so waits treat the connection as alive while it is
    // being made; the error and disconnected handlers clear it.
    controlUp_ = true;
    control_->connectToHost(QString::fromStdString(settings_.host), static_cast<quint16>(settings_.port),
                            QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);

    // The whole login shares one time limit; a refusal ends it at once.
    touch(settings_.loginTimeoutMs);
    // Replies during login do not extend the single login limit.
    activityMs_ = 0;
    // Unlike awaitReply, a missing reply here sets no error of its own; refuse supplies one.
    auto next = [&]() -> std::optional<FtpReply> {
        waitFor([&] { return !replies_.empty() || !controlUp_; });
        if (replies_.empty()) return std::nullopt;
        FtpReply r = std::move(replies_.front());
        replies_.pop_front();
        return r;
    };
    // refuse keeps an earlier error, such as "cannot reach the game host" from the socket handler.
    auto refuse = [&](const std::string& why) {
        if (lastError_.empty()) lastError_ = why;
        closeControl();
        return false;
    };

    std::optional<FtpReply> r = next();
    while (r && r->code == 120) r = next();  // "ready in a moment"
    if (!r) return refuse("no greeting from the game host within " + Limit(settings_.loginTimeoutMs));
    if (r->code != 220) return refuse("the game host refused the connection " + ReplyReason(*r));
    log_.add("Logging on to Website");
    sendCommand("USER " + settings_.account);
    r = next();
    // A host may accept USER alone with 230, in which case no password is sent.
    if (r && r->code == 331) {
        log_.add("Sending password");
        sendCommand("PASS " + settings_.password);
        r = next();
    }
    if (!r) return refuse("the game host did not complete the login within " + Limit(settings_.loginTimeoutMs));
    if (r->code != 230 && r->code != 202) return refuse("login refused " + ReplyReason(*r));
    loggedIn_ = true;
    log_.add("Connected to Website");

    // Preset so that, if the CWD reply never comes and awaitReply closes the connection, usable
    // reports this text.
    folderError_ = "the game host did not answer the change of folder";
    // An unsafe folder name skips CWD, yet the call still returns connected with folderOk_ false.
    if (!SafeArgument(folder)) {
        folderError_ = lastError_ = "invalid folder name";
        return true;
    }
    sendCommand("CWD /Corvane/" + folder);
    r = awaitReply(settings_.replyTimeoutMs);
    if (r && r->code >= 200 && r->code < 300) {
        folderOk_ = true;
    } else if (r) {
        folderError_ = lastError_ = "the game host has no folder /Corvane/" + folder + " " + ReplyReason(*r);
        log_.add("Folder not available: " + folder);
    }
    return true;
}

void FtpEngine::Quit() {
    if (control_ && controlUp_) {
        // Wait for the host's goodbye (its 221 closes the connection), but never long.
        replies_.clear();
        sendCommand("QUIT");
        // The wait lasts at most 1000 ms, or less when the reply limit is shorter.
        touch(std::min(settings_.replyTimeoutMs, 1000));
        activityMs_ = 0;
        waitFor([&] { return !replies_.empty() || !controlUp_; });
    }
    dropData();
    dropListener();
    if (control_) {
        disconnect(control_.get(), nullptr, this, nullptr);
        control_->abort();
        control_.reset();
    }
    controlUp_ = false;
}

// ---- data connection -------------------------------------------------------------------------

void FtpEngine::watchData(QTcpSocket* s) {
    connect(s, &QTcpSocket::readyRead, this, &FtpEngine::onDataReadable);
    connect(s, &QTcpSocket::disconnected, this, &FtpEngine::onDataGone);
    // Each write the host accepts pushes the deadline on, and the wait is woken once the send
    // buffer is empty, which is exactly what runPut waits for.
    connect(s, &QTcpSocket::bytesWritten, this, [this](qint64) {
        if (activityMs_ > 0) touch(activityMs_);
        if (data_ && data_->bytesToWrite() == 0) wake();
    });
    connect(s, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        // The host closing the connection is the normal end of a fetch, reported by disconnected.
        if (e == QAbstractSocket::RemoteHostClosedError) return;
        dataFailed_ = true;
        wake();
    });
}

void FtpEngine::onNewDataConnection() {
    if (!listener_) return;
    while (QTcpSocket* s = listener_->nextPendingConnection()) {
        // IPv4-mapped addresses are converted before comparing, so ::ffff:a.b.c.d matches a.b.c.d.
        const bool fromHost = s->peerAddress().isEqual(hostAddress_, QHostAddress::ConvertV4MappedToIPv4);
        if (!fromHost || data_) {
            // Only the game host may deliver the file; anyone else is turned away and we wait on.
            refusedPeer_ = s->peerAddress().toString().toStdString();
            log_.add("Refused a data connection from " + refusedPeer_);
            s->abort();
            continue;
        }
        // The socket is detached from the listener, so resetting the listener later does not
        // delete the data socket held in data_.
        s->setParent(nullptr);
        data_.reset(s);
        watchData(s);
        dataConnected_ = true;
        // Only the first accepted connection is kept. Any other connection still pending in this
        // loop is refused, because data_ is now set.
        listener_->close();
        if (activityMs_ > 0) touch(activityMs_);
        // Bytes that arrived before the handlers were connected would otherwise wait for another
        // readyRead.
        if (s->bytesAvailable() > 0) onDataReadable();
        wake();
    }
}

void FtpEngine::onDataReadable() {
    if (!data_) return;
    const QByteArray bytes = data_->readAll();
    // Data is read and the deadline pushed on even without a sink, so the socket is drained after
    // a failure; only with sink_ set are bytes counted and written.
    if (bytes.isEmpty()) return;
    if (activityMs_ > 0) touch(activityMs_);
    if (!sink_) return;
    received_ += bytes.size();
    // With fetchLimit_ 1000, reads of 600 and then 500 bytes give received_ 1100; the fetch fails
    // and the second 500 bytes are not written.
    if (received_ > fetchLimit_) {
        // Cut off here: nothing past the limit is kept, and the fetch fails.
        tooLong_ = sinkFailed_ = true;
        sink_ = nullptr;
        wake();
        return;
    }
    if (sink_->write(bytes) != bytes.size()) {
        sinkFailed_ = true;
        wake();
        return;
    }
}

void FtpEngine::onDataGone() {
    // Remaining bytes are read before the connection is marked closed, so runGet compares the full
    // count.
    onDataReadable();
    dataClosed_ = true;
    wake();
}

void FtpEngine::dropData() {
    if (!data_) return;
    disconnect(data_.get(), nullptr, this, nullptr);
    data_->abort();
    data_.reset();
}

void FtpEngine::dropListener() {
    if (!listener_) return;
    disconnect(listener_.get(), nullptr, this, nullptr);
    listener_->close();
    listener_.reset();  // also ends refused connections still parented to it
}

bool FtpEngine::ensureBinary() {
    if (binary_) return true;
    sendCommand("TYPE I");
    const std::optional<FtpReply> r = awaitReply(settings_.replyTimeoutMs);
    if (!r) return false;
    if (r->code < 200 || r->code >= 300) {
        lastError_ = "TYPE I refused " + ReplyReason(*r);
        return false;
    }
    binary_ = true;
    return true;
}

// Asks how long the file is, so that a file cut short is noticed even when the host reports
// success. A host that refuses SIZE leaves the fetch unchecked.
bool FtpEngine::askSize(const std::string& remote) {
    // -1 leaves the fetch unchecked, which is also the result when a 213 reply cannot be parsed.
    expectedSize_ = -1;
    sendCommand("SIZE " + remote);
    const std::optional<FtpReply> r = awaitReply(settings_.replyTimeoutMs);
    // Only a missing reply fails; a refusal code still returns true.
    if (!r) return false;
    if (r->code == 213) expectedSize_ = SizeFromReply(r->lines.back());
    return true;
}

std::string FtpEngine::hostGone() const {
    return "the game host closed the connection" + (closingReply_.empty() ? "" : " (" + closingReply_ + ")");
}

std::string FtpEngine::refusedNote() const {
    return refusedPeer_.empty() ? ""
                                : "; refused a data connection from " + refusedPeer_ + ", which is not the game host";
}

bool FtpEngine::openDataChannel() {
    // Active mode listens on a free port of the control connection's local address and announces
    // it with PORT; the host's connection is accepted later by onNewDataConnection.
    if (!settings_.passive) {
        const QHostAddress local = control_->localAddress();
        listener_ = std::make_unique<QTcpServer>();
        connect(listener_.get(), &QTcpServer::newConnection, this, &FtpEngine::onNewDataConnection);
        if (!listener_->listen(local, 0)) {
            lastError_ = "cannot listen for the data connection";
            return false;
        }
        const std::string port = PortCommand(local, listener_->serverPort());
        if (port.empty()) {
            lastError_ = "the control connection is not IPv4";
            return false;
        }
        sendCommand(port);
        const std::optional<FtpReply> r = awaitReply(settings_.replyTimeoutMs);
        if (!r) return false;
        if (r->code < 200 || r->code >= 300) {
            lastError_ = "PORT refused " + ReplyReason(*r);
            return false;
        }
        return true;
    }
    sendCommand("PASV");
    const std::optional<FtpReply> r = awaitReply(settings_.replyTimeoutMs);
    if (!r) return false;
    // Any code other than 227, or a 227 with an unreadable port, counts as refused.
    const quint16 port = r->code == 227 ? PassivePort(r->lines.back()) : 0;
    if (port == 0) {
        lastError_ = "PASV refused " + ReplyReason(*r);
        return false;
    }
    // The address in the reply is ignored: the data connection goes to the host we logged in to.
    auto s = std::make_unique<QTcpSocket>();
    watchData(s.get());
    connect(s.get(), &QTcpSocket::connected, this, [this] {
        dataConnected_ = true;
        wake();
    });
    data_ = std::move(s);
    data_->connectToHost(hostAddress_, port);
    touch(settings_.replyTimeoutMs);
    activityMs_ = 0;
    // In passive mode the data connection is made before RETR or STOR is sent, whereas in active
    // mode the host connects only after the command.
    waitFor([&] { return dataConnected_ || dataFailed_ || dataClosed_ || !controlUp_; });
    if (!dataConnected_) {
        lastError_ = "cannot open the passive data connection";
        return false;
    }
    return true;
}

// ---- transfers -------------------------------------------------------------------------------

bool FtpEngine::usable(const std::string& what) {
    if (!controlUp_ || !loggedIn_) return fail(what + ": not connected");
    if (!folderOk_) return fail(what + ": " + folderError_);
    return true;
}

bool FtpEngine::fail(const std::string& why) {
    lastError_ = why;
    return false;
}

// Takes replies from the queue until the first code of 200 or more, which is kept in finalCode_
// and finalReply_. Once set, it returns that code without taking more, so the next command's reply
// stays queued. 1xx replies only set prelimSeen_.
int FtpEngine::takeFinal() {
    while (finalCode_ == 0 && !replies_.empty()) {
        FtpReply r = std::move(replies_.front());
        replies_.pop_front();
        if (r.code >= 200) {
            finalCode_ = r.code;
            finalReply_ = std::move(r);
        } else {
            prelimSeen_ = true;  // 1xx: the host is about to transfer
        }
    }
    return finalCode_;
}

// After a failed transfer the host may still owe its final reply; collect it so that the next
// command's reply is not mistaken for it, or close the connection when it does not come.
void FtpEngine::finishAfterFailure() {
    dropData();
    dropListener();
    sink_ = nullptr;
    // There is nothing to collect when no command went out, the connection is gone, or the final
    // reply has already been taken.
    if (!commandSent_ || !controlUp_ || takeFinal() != 0) return;
    // After a timeout the host has already been silent for a whole limit, so the connection is
    // closed instead of waiting again.
    if (timedOut_) {
        closeControl();
        return;
    }
    touch(settings_.replyTimeoutMs);
    activityMs_ = 0;
    waitFor([&] { return takeFinal() != 0 || !controlUp_; });
    if (finalCode_ == 0) closeControl();
}

// Every flag of the previous transfer is cleared first, since the handlers and runGet/runPut read
// them. The steps run in order and stop at the first failure: binary mode, SIZE (fetches only),
// data channel, then the transfer itself. The failing step's lastError_ is kept and prefixed with
// what.
bool FtpEngine::transfer(Dir dir, const std::string& remote, QIODevice& file, qint64 length) {
    dataConnected_ = dataClosed_ = dataFailed_ = sinkFailed_ = commandSent_ = timedOut_ = prelimSeen_ = false;
    finalCode_ = 0;
    finalReply_ = {};
    expectedSize_ = -1;
    received_ = 0;
    refusedPeer_.clear();
    sink_ = nullptr;
    tooLong_ = missing_ = false;
    const std::string what = (dir == Dir::Get ? "fetch " : "send ") + remote;
    if (!SafeArgument(remote)) return fail(what + ": invalid file name");
    if (!usable(what)) return false;
    const bool ok = ensureBinary() && (dir == Dir::Put || askSize(remote)) && openDataChannel() &&
                    (dir == Dir::Get ? runGet(remote, file) : runPut(remote, file, length));
    if (!ok) {
        log_.add("Transfer failed: " + remote);
        const std::string why = lastError_;
        finishAfterFailure();
        return fail(what + ": " + why);
    }
    dropData();
    dropListener();
    sink_ = nullptr;
    activityMs_ = 0;
    return true;
}

bool FtpEngine::runGet(const std::string& remote, QIODevice& file) {
    sink_ = &file;
    sendCommand("RETR " + remote);
    commandSent_ = true;
    // The limit counts from the last sign of life, so a long file on a slow line still arrives.
    touch(settings_.fetchTimeoutMs);
    // Once the control connection is gone (a 421 closes the listener with it) nothing more can
    // arrive but the rest of a data connection already taken.
    waitFor([&] {
        const int code = takeFinal();
        // The wait ends on a refusal (code 300 or above); on a final reply once the data
        // connection has closed; on any data or file failure; or, when the control connection is
        // gone, if either no final reply came or no data connection was ever taken.
        return code >= 300 || (code != 0 && dataClosed_) || dataFailed_ || sinkFailed_ ||
               (!controlUp_ && (code == 0 || !dataConnected_));
    });
    const int code = takeFinal();
    activityMs_ = 0;
    if (code >= 300) {
        // 550 marks the file as missing for callers that ask.
        missing_ = code == 550;
        return (lastError_ = "refused " + ReplyReason(finalReply_)), false;
    }
    if (sinkFailed_)
        return (lastError_ =
                    tooLong_ ? "the host sent more than the " + std::to_string(fetchLimit_) + " bytes the file may have"
                             : "cannot write the local file"),
               false;
    if (dataFailed_) return (lastError_ = "the data connection failed"), false;
    if (!controlUp_ && (code == 0 || !dataClosed_))
        return (lastError_ = hostGone() + " before the file arrived"), false;
    // No final reply means nothing arrived for the whole fetch limit.
    if (code == 0) {
        timedOut_ = true;
        lastError_ = "timed out: nothing from the game host for " + Limit(settings_.fetchTimeoutMs) + refusedNote();
        return false;
    }
    // A final reply came, but the data connection is still open or was never taken.
    if (!dataClosed_) {
        lastError_ = dataConnected_ ? "timed out: the data connection stayed open " + Limit(settings_.fetchTimeoutMs) +
                                          " without data after the host's " + ReplyReason(finalReply_)
                                    : "timed out: no data connection within " + Limit(settings_.fetchTimeoutMs) +
                                          " of the host's " + ReplyReason(finalReply_) + refusedNote();
        return false;
    }
    if (code != 226 && code != 250) return (lastError_ = "unexpected reply " + ReplyReason(finalReply_)), false;
    // The size is checked only when SIZE gave a number; for example, 2048 announced and 2000
    // received fails.
    if (expectedSize_ >= 0 && received_ != expectedSize_) {
        lastError_ = "the game host sent " + std::to_string(received_) + " of the " + std::to_string(expectedSize_) +
                     " bytes it announced";
        return false;
    }
    return true;
}

bool FtpEngine::runPut(const std::string& remote, QIODevice& file, qint64 length) {
    sendCommand("STOR " + remote);
    commandSent_ = true;
    touch(settings_.sendTimeoutMs);
    activityMs_ = 0;
    // Data sent before the host has taken up STOR may be thrown away with its connection, so
    // the first block waits for its "150" as well as for the connection.
    waitFor([&] {
        // Sending starts once the data connection is up and a 1xx has arrived with no final reply
        // yet; a final reply before that is a refusal.
        return (dataConnected_ && takeFinal() == 0 && prelimSeen_) || takeFinal() != 0 || dataFailed_ || !controlUp_;
    });
    if (takeFinal() != 0) return (lastError_ = "refused " + ReplyReason(finalReply_)), false;
    if (!dataConnected_ || !data_ || !prelimSeen_) {
        // timedOut_ is set only when nothing else explains the stop, so that finishAfterFailure
        // closes the connection instead of waiting.
        timedOut_ = controlUp_ && !dataFailed_;
        lastError_ = !controlUp_ ? hostGone()
                     : dataFailed_
                         ? "the data connection failed"
                         : "timed out: no data connection within " + Limit(settings_.sendTimeoutMs) + refusedNote();
        return false;
    }

    // Each block waits until the socket has handed all of it to the system before the next is
    // read, so at most one block is buffered.
    for (const qint64 size : SendBlockSizes(length)) {
        const QByteArray block = file.read(size);
        if (block.size() != size) return (lastError_ = "cannot read the local file"), false;
        if (data_->write(block) != size) return (lastError_ = "the data connection refused a block"), false;
        touch(settings_.replyTimeoutMs);  // pushed on by every block the host takes
        waitFor([&] {
            return data_->bytesToWrite() == 0 || dataFailed_ || dataClosed_ || takeFinal() != 0 || !controlUp_;
        });
        if (takeFinal() != 0) return (lastError_ = "refused " + ReplyReason(finalReply_)), false;
        if (dataFailed_ || dataClosed_) return (lastError_ = "the data connection failed"), false;
        if (!controlUp_) return (lastError_ = hostGone()), false;
        if (data_->bytesToWrite() != 0) {
            timedOut_ = true;
            lastError_ = "timed out: the host took no data for " + Limit(settings_.replyTimeoutMs);
            return false;
        }
    }

    // Closing our side ends the file for the host, which then confirms it.
    data_->disconnectFromHost();
    touch(settings_.replyTimeoutMs);
    activityMs_ = 0;
    waitFor([&] { return takeFinal() != 0 || dataFailed_ || !controlUp_; });
    const int code = takeFinal();
    // 226 or 250 confirm the file; any other final code refuses it.
    if (code == 226 || code == 250) return true;
    if (code != 0) return (lastError_ = "refused " + ReplyReason(finalReply_)), false;
    if (dataFailed_) return (lastError_ = "the data connection failed"), false;
    timedOut_ = controlUp_;
    lastError_ = controlUp_ ? "timed out: no confirmation within " + Limit(settings_.replyTimeoutMs) : hostGone();
    return false;
}

bool FtpEngine::FetchInto(const std::string& remoteName, QIODevice& sink) {
    return transfer(Dir::Get, remoteName, sink, 0);
}

bool FtpEngine::Fetch(const std::string& remoteName, const std::filesystem::path& localFile) {
    missing_ = false;
    // A new file of a unique name, never one reached through a link, replaces the target at the end.
    fileio::NewFile staged(localFile);
    QFile out;
    if (!staged.ok() || !out.open(staged.fd(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return fail("fetch " + remoteName + ": cannot create " + localFile.string());
    // commit is reached only after a successful transfer and a successful flush.
    if (!transfer(Dir::Get, remoteName, out, 0)) return false;
    if (!out.flush() || !staged.commit()) return fail("fetch " + remoteName + ": cannot write " + localFile.string());
    return true;
}

bool FtpEngine::Send(const std::filesystem::path& localFile, const std::string& remoteName) {
    // Only the file itself goes out, never what a link of its name points at.
    const int fd = ::open(localFile.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    QFile in;
    // A missing or empty file would send nothing the host could use.
    if (fd < 0 || !in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) ::close(fd);
        return fail("send " + remoteName + ": " + localFile.string() + " is missing");
    }
    const qint64 length = in.size();
    // The length comes from the opened descriptor, the same file that is then sent.
    if (length <= 0) return fail("send " + remoteName + ": " + localFile.string() + " is empty");
    return transfer(Dir::Put, remoteName, in, length);
}

bool FtpEngine::FtpGetFile(const std::string& name, const std::string& folder) {
    // The local path is DataRoot/folder/name, while the remote name is name alone, relative to the
    // folder entered by FtpConnect.
    return Fetch(name, session_.DataRoot / folder / name);
}

bool FtpEngine::FtpPutFile(const std::string& name, const std::string& folder) {
    return Send(session_.DataRoot / folder / name, name);
}

}  // namespace corvane
