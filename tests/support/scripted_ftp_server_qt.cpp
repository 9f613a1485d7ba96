/*
 * Runs a scripted FTP server on the loopback address inside the test's own event loop. Each
 * control connection becomes a Client whose complete lines go to onLine, which records them,
 * applies any scripted replacement reply, and otherwise handles a small set of verbs. RETR and
 * STOR go through startData: in passive mode it waits for or uses the socket accepted by the
 * passive listener, and in active mode it connects back to the PORT address through connectData.
 * runData then sends a file, streams generated bytes or collects stored ones, and gives the final
 * reply when the data socket closes. Scripted faults cut the data short, stall it or make it come
 * from a foreign address.
 */
#include "support/scripted_ftp_server_qt.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>

namespace corvane::testing {

// State of one control connection: the PORT target, the passive listener, the data socket in use,
// the pending transfer's verb and name, and the bytes a STOR has received so far.
struct ScriptedFtpServer::Client {
    std::unique_ptr<QTcpSocket> control;
    // Bytes read but not yet ended by a newline, so a command split over segments waits here until
    // it is whole.
    QByteArray buffer;
    QHostAddress portAddress;
    quint16 portPort = 0;
    std::unique_ptr<QTcpServer> pasv;
    QTcpSocket* data = nullptr;  // one of `sockets`
    std::string verb, name;
    QByteArray incoming;
    // Set when RETR or STOR arrives in passive mode before the client has connected to the
    // listener; the listener's handler then starts the transfer.
    bool waitingForPassive = false;
    std::vector<std::unique_ptr<QTcpSocket>> sockets;  // kept until the server ends
};

ScriptedFtpServer::ScriptedFtpServer() : ScriptedFtpServer(Script{}) {}

ScriptedFtpServer::ScriptedFtpServer(Script s) : script(std::move(s)) {
    connect(&server_, &QTcpServer::newConnection, this, &ScriptedFtpServer::onNewControl);
    // Port 0 lets the system choose a port, which port() reports.
    server_.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
}

// Each handler of this object is disconnected before its socket is aborted, so signals raised by
// abort reach no lambda that would reply or reconnect while the server is being destroyed.
ScriptedFtpServer::~ScriptedFtpServer() {
    for (auto& c : clients_) {
        for (auto& s : c->sockets) {
            disconnect(s.get(), nullptr, this, nullptr);
            s->abort();
        }
        if (c->pasv) disconnect(c->pasv.get(), nullptr, this, nullptr);
        disconnect(c->control.get(), nullptr, this, nullptr);
        c->control->abort();
    }
}

int ScriptedFtpServer::count(const std::string& verb) const {
    return static_cast<int>(std::count_if(commands.begin(), commands.end(), [&](const std::string& c) {
        // The verb must be a prefix followed by a space or the end of the line, so count("RETR")
        // counts "RETR a" but not "RETRX". Case matters, because commands keeps lines as they were
        // sent.
        return c.rfind(verb, 0) == 0 && (c.size() == verb.size() || c[verb.size()] == ' ');
    }));
}

void ScriptedFtpServer::onNewControl() {
    while (QTcpSocket* s = server_.nextPendingConnection()) {
        // Taken away from the QTcpServer parent so that the Client's unique_ptr alone owns it.
        s->setParent(nullptr);
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);  // replies are not held back for ACKs
        auto c = std::make_unique<Client>();
        c->control.reset(s);
        Client* cp = c.get();
        clients_.push_back(std::move(c));
        connect(s, &QTcpSocket::readyRead, this, [this, cp] {
            cp->buffer.append(cp->control->readAll());
            qsizetype nl;
            while ((nl = cp->buffer.indexOf('\n')) >= 0) {
                QByteArray line = cp->buffer.left(nl);
                cp->buffer.remove(0, nl + 1);
                // Both CRLF and bare LF end a line.
                if (line.endsWith('\r')) line.chop(1);
                onLine(*cp, line.toStdString());
            }
        });
        // Without a split, the greeting goes out as one reply, which also closes the connection
        // when its last line starts with 421 or 221.
        if (script.greetingSplit <= 0) {
            reply(*cp, script.greeting);
            continue;
        }
        QByteArray all;
        for (const std::string& l : script.greeting) all += QByteArray::fromStdString(l + "\r\n");
        s->write(all.left(script.greetingSplit));
        s->flush();
        // The rest follows 100 ms later, and only if the client is still connected. The 421/221
        // close in reply does not apply to a split greeting.
        QTimer::singleShot(100, this, [cp, rest = all.mid(script.greetingSplit)] {
            if (cp->control->state() == QAbstractSocket::ConnectedState) cp->control->write(rest);
        });
    }
}

void ScriptedFtpServer::reply(Client& c, const std::vector<std::string>& lines) {
    // Nothing is written once the client has gone.
    if (c.control->state() != QAbstractSocket::ConnectedState) return;
    for (const std::string& l : lines) c.control->write(QByteArray::fromStdString(l + "\r\n"));
    // Only the last line is checked, so a multi-line reply closes after its final line.
    if (!lines.empty() && (lines.back().rfind("421", 0) == 0 || lines.back().rfind("221", 0) == 0))
        c.control->disconnectFromHost();
}

void ScriptedFtpServer::onLine(Client& c, const std::string& line) {
    // Recorded as received and before any handling, including lines whose reply is replaced.
    commands.push_back(line);
    const size_t sp = line.find(' ');
    std::string verb = line.substr(0, sp);
    std::transform(verb.begin(), verb.end(), verb.begin(), [](unsigned char ch) { return std::toupper(ch); });
    const std::string arg = sp == std::string::npos ? "" : line.substr(sp + 1);

    // The whole line is tried first, then the uppercased verb, so a key "RETR a" wins over a key
    // "RETR". An empty list writes nothing, which leaves the command unanswered.
    if (auto it = script.replace.find(line); it != script.replace.end()) return reply(c, it->second);
    if (auto it = script.replace.find(verb); it != script.replace.end()) return reply(c, it->second);

    if (verb == "USER") return reply(c, {script.userReply});
    if (verb == "PASS") return reply(c, {script.passReply});
    if (verb == "CWD") return reply(c, {"250 Directory changed"});
    if (verb == "TYPE") return reply(c, {"200 Type set to I"});
    if (verb == "QUIT") return reply(c, {"221 Goodbye"});
    if (verb == "PORT") {
        std::vector<int> n;
        std::stringstream in(arg);
        std::string part;
        while (std::getline(in, part, ',')) n.push_back(std::stoi(part));
        if (n.size() != 6) return reply(c, {"501 Syntax error"});
        c.portAddress = QHostAddress(QString("%1.%2.%3.%4").arg(n[0]).arg(n[1]).arg(n[2]).arg(n[3]));
        c.portPort = static_cast<quint16>(n[4] * 256 + n[5]);
        // Dropping the passive listener switches to active mode, so startData connects out
        // instead.
        c.pasv.reset();
        return reply(c, {"200 PORT command successful"});
    }
    if (verb == "PASV") {
        // Each PASV makes a new listener on a system-chosen port and forgets the previous data
        // socket.
        c.pasv = std::make_unique<QTcpServer>();
        c.pasv->listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
        c.data = nullptr;
        Client* cp = &c;
        connect(c.pasv.get(), &QTcpServer::newConnection, this, [this, cp] {
            // Every accepted socket is kept in sockets, and the last one accepted becomes the data
            // socket.
            while (QTcpSocket* s = cp->pasv->nextPendingConnection()) {
                s->setParent(nullptr);
                cp->sockets.emplace_back(s);
                cp->data = s;
            }
            if (cp->waitingForPassive) {
                cp->waitingForPassive = false;
                runData(*cp);
            }
        });
        const quint16 p = c.pasv->serverPort();
        const std::string host = script.pasvAddressText.empty() ? "127,0,0,1" : script.pasvAddressText;
        // The port is sent as high and low bytes, so port 50000 is announced as 195,80.
        return reply(c, {"227 Entering Passive Mode (" + host + "," + std::to_string(p / 256) + "," +
                         std::to_string(p % 256) + ")"});
    }
    if (verb == "SIZE") {
        // SIZE looks only in files, so a name served from generated gets 550.
        if (!files.count(arg)) return reply(c, {"550 No such file"});
        return reply(c, {"213 " + std::to_string(files[arg].size())});
    }
    if (verb == "RETR") {
        // RETR accepts a name from either files or generated; STOR below accepts any name.
        if (!files.count(arg) && !generated.count(arg)) return reply(c, {"550 No such file"});
        return startData(c, verb, arg);
    }
    if (verb == "STOR") return startData(c, verb, arg);
    reply(c, {"502 Command not implemented"});
}

bool ScriptedFtpServer::faultApplies(const Client& c) const {
    // An empty faultFile makes the fault apply to every transfer.
    return script.fault != DataFault::None && (script.faultFile.empty() || script.faultFile == c.name);
}

void ScriptedFtpServer::startData(Client& c, const std::string& verb, const std::string& name) {
    c.verb = verb;
    c.name = name;
    // Clears bytes from an earlier STOR so that received gets only this transfer's.
    c.incoming.clear();
    // The 150 goes out before any data connection exists.
    reply(c, {"150 Opening BINARY mode data connection"});
    if (c.pasv) {
        // In passive mode the transfer runs now if the client has already connected, otherwise the
        // listener's handler starts it.
        if (c.data) runData(c);
        else c.waitingForPassive = true;
        return;
    }
    // Only active mode looks at the Foreign faults; a passive transfer never comes from the
    // foreign address.
    const bool foreign =
        faultApplies(c) && (script.fault == DataFault::ForeignOnly || script.fault == DataFault::ForeignFirst);
    connectData(c, foreign ? script.foreign : QHostAddress(QStringLiteral("127.0.0.1")));
}

void ScriptedFtpServer::connectData(Client& c, const QHostAddress& from) {
    auto* s = new QTcpSocket;
    c.sockets.emplace_back(s);
    Client* cp = &c;
    // A connection is foreign when its source equals script.foreign. The loopback retry is not
    // foreign, so it counts no attempt and goes on to run the transfer.
    const bool isForeign = from == script.foreign;
    // Binding fixes the source address the client sees on the data connection.
    s->bind(from, 0);
    if (isForeign) {
        // A foreign socket never becomes the data socket; it only counts as an attempt.
        connect(s, &QTcpSocket::connected, this, [this] { ++foreignAttempts; });
        // Turned away by the client: try again from the right address when the script says so.
        connect(s, &QTcpSocket::disconnected, this, [this, cp] {
            // Under ForeignFirst, each foreign socket's disconnect starts one retry from the
            // loopback address. Under ForeignOnly there is no retry, so the transfer gets no data
            // connection.
            if (script.fault == DataFault::ForeignFirst) connectData(*cp, QHostAddress(QStringLiteral("127.0.0.1")));
        });
    } else {
        connect(s, &QTcpSocket::connected, this, [this, cp, s] {
            // The loopback connection becomes the data socket and starts the transfer.
            cp->data = s;
            runData(*cp);
        });
    }
    s->connectToHost(c.portAddress, c.portPort);
}

void ScriptedFtpServer::runData(Client& c) {
    QTcpSocket* s = c.data;
    if (!s) return;
    Client* cp = &c;
    // For STOR, bytes collect until the client closes the data connection. They are then stored
    // under the name, and storDone is sent.
    if (c.verb == "STOR") {
        auto take = [cp, s] { cp->incoming.append(s->readAll()); };
        connect(s, &QTcpSocket::readyRead, this, take);
        connect(s, &QTcpSocket::disconnected, this, [this, cp, s, take] {
            take();
            received[cp->name] = cp->incoming;
            // Cleared only while it is still this socket, so a newer data socket set in the
            // meantime is kept.
            if (cp->data == s) cp->data = nullptr;
            reply(*cp, script.storDone);
        });
        // Picks up anything that arrived before the readyRead handler was connected.
        take();
        return;
    }
    if (const auto g = generated.find(c.name); g != generated.end()) return streamGenerated(c, s, g->second);
    const QByteArray bytes = files[c.name];
    const bool fault = faultApplies(c);
    if (fault && script.fault == DataFault::CutAndStall) {
        // CutAndStall sends half the bytes and never closes or replies. An 11-byte file sends 5.
        s->write(bytes.left(bytes.size() / 2));
        return;
    }
    const bool abort = fault && script.fault == DataFault::CutAndAbort;
    // CutAndAbort and CutAndComplete both send half the file and differ only in the reply given on
    // close.
    const bool cut = abort || (fault && script.fault == DataFault::CutAndComplete);
    // Connected before disconnectFromHost, so the final reply follows the close of the data
    // connection.
    connect(s, &QTcpSocket::disconnected, this, [this, cp, s, abort] {
        if (cp->data == s) cp->data = nullptr;
        reply(*cp, abort ? std::vector<std::string>{"426 Connection closed; transfer aborted"} : script.retrDone);
    });
    s->write(cut ? bytes.left(bytes.size() / 2) : bytes);
    s->disconnectFromHost();
}

// Writes the file a block at a time, a little ahead of what the client has taken; a client that
// hangs up early gets "426".
void ScriptedFtpServer::streamGenerated(Client& c, QTcpSocket* s, qint64 size) {
    // Keeps at most four 64 KiB blocks waiting to be written: a block is added only while fewer
    // than 256 KiB are queued.
    static constexpr qint64 kBlock = 64 * 1024, kAhead = 4 * kBlock;
    // Shared by both handlers, so the remaining count outlives this call.
    auto left = std::make_shared<qint64>(size);
    Client* cp = &c;
    auto more = [this, s, left] {
        while (*left > 0 && s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < kAhead) {
            const qint64 n = std::min(kBlock, *left);
            // Filler bytes. 150 KiB goes as blocks of 64, 64 and 22 KiB.
            s->write(QByteArray(static_cast<qsizetype>(n), 'g'));
            *left -= n;
            generatedSent += n;
        }
        // Closes only once every byte has left the queue, and that close sends retrDone.
        if (*left == 0 && s->bytesToWrite() == 0) s->disconnectFromHost();
    };
    connect(s, &QTcpSocket::bytesWritten, this, more);
    connect(s, &QTcpSocket::disconnected, this, [this, cp, s, left] {
        if (cp->data == s) cp->data = nullptr;
        // A close before every byte was queued means the client hung up, which is answered with
        // 426.
        reply(*cp, *left == 0 ? script.retrDone : std::vector<std::string>{"426 Connection closed; transfer aborted"});
    });
    // The first call fills the queue; after that, bytesWritten drives the rest.
    more();
}

}  // namespace corvane::testing
