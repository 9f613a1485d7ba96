// The real corvane-cli's watch on a private session bus: a small notification service of the
// test's own takes the Notify calls; without one the watch says so in one line and goes on.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <string>
#include <vector>

#include "data/game_store.h"
#include "host/sample_game.h"
#include "support/ftp_host.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

// The well-known freedesktop notification service name and object path. The receiver registers
// under them so Notify calls on this bus reach it.
constexpr int kGame = 7;
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";

// Answers Notify as a notification daemon does and keeps what it was asked to show.
class NotificationReceiver : public QDBusVirtualObject {
public:
    // No introspection data is given; calls are dispatched without it.
    QString introspect(const QString&) const override { return {}; }
    // Only Notify on the notifications interface is taken; anything else returns false and stays
    // unhandled. The reply carries the number of calls so far (1 for the first) as the
    // notification id, and the arguments are kept for checks.
    bool handleMessage(const QDBusMessage& m, const QDBusConnection& bus) override {
        if (m.interface() != kService || m.member() != "Notify") return false;
        calls.push_back(m.arguments());
        bus.send(m.createReply(QVariant::fromValue(static_cast<uint>(calls.size()))));
        return true;
    }
    std::vector<QList<QVariant>> calls;
};

// A dbus-daemon of the test's own, so that the player's desktop sees nothing.
class PrivateBus {
public:
    // The daemon prints its address as the first line of output. If it doesn't start or print
    // within 10 s, the address stays empty, which SetUp rejects.
    PrivateBus() {
        daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        if (daemon_.waitForStarted(10000) && daemon_.waitForReadyRead(10000))
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    // The "receiver" connection that listen() opens is dropped before the daemon is killed.
    ~PrivateBus() {
        QDBusConnection::disconnectFromBus("receiver");
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }
    const QString& address() const { return address_; }

private:
    QProcess daemon_;
    QString address_;
};

struct CliRun {
    // Stays −1 when the program did not finish normally.
    int code = -1;
    std::string out, err;
};

class DesktopNotifierTest : public ::testing::Test {
protected:
    // Creates a game, serves it over FTP, checks the private bus and downloads turn 1 so later
    // watches start from local data.
    void SetUp() override {
        host::NewGameOptions o;
        o.root = dir / "host";
        o.game = kGame;
        o.players = {{"alice", "pw1", 0}};
        const host::NewGameResult r = host::NewGame(o);
        ASSERT_TRUE(r.ok()) << r.error;
        server = std::make_unique<testing::FtpHost>(dir / "host");
        ASSERT_TRUE(server->running()) << server->error();
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        ASSERT_EQ(cli({"download", "--game", "7", "--user", "alice"}).code, 0);
    }

    // The program, with the event loop turning so that the receiver can answer meanwhile.
    CliRun cli(const QStringList& args, const QString& busAddress = {}) {
        // Starts from the real environment but points the session bus at the private daemon unless
        // another address is given. It also sets data root, port and password.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DBUS_SESSION_BUS_ADDRESS", busAddress.isEmpty() ? bus.address() : busAddress);
        env.insert("CORVANE_DATA_ROOT", QString::fromStdString((dir / "root").string()));
        env.insert("CORVANE_FTP_PORT", QString::number(server->port()));
        env.insert("CORVANE_PASSWORD", "pw1");
        env.insert("CORVANE_DEADLINE_WARNING_HOURS", "0");  // the sample deadline is a fixed date
        p.setProcessEnvironment(env);
        // The loop quits on exit, on a start error, or after 60 s.
        QEventLoop loop;
        QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&p, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        p.start(CORVANE_CLI_BIN, args);
        loop.exec();
        CliRun r;
        // Still running after 60 s: the process is killed and the result keeps code −1 with empty
        // output.
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
            return r;
        }
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput().toStdString();
        r.err = p.readAllStandardError().toStdString();
        return r;
    }

    // Uses the connection name the bus destructor disconnects. It fails if connecting, registering
    // the object or claiming the service name fails.
    bool listen() {
        QDBusConnection c = QDBusConnection::connectToBus(bus.address(), "receiver");
        return c.isConnected() && c.registerVirtualObject(kPath, &receiver) && c.registerService(kService);
    }
    void nextTurn() {
        const host::NextTurnResult r = host::NextTurn(dir / "host", kGame);
        ASSERT_TRUE(r.ok()) << r.error;
    }

    testing::TempDir dir;
    std::unique_ptr<testing::FtpHost> server;
    PrivateBus bus;
    NotificationReceiver receiver;
};

TEST_F(DesktopNotifierTest, ANewTurnIsShownOnceWithGameAndTurn) {
    ASSERT_TRUE(listen());
    nextTurn();
    CliRun r = cli({"watch", "--once"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "game 7: turn 2 downloaded (this computer had turn 1)\n");
    EXPECT_EQ(GameStore(dir / "root" / "G00007").GetTurnNumber(), 2);
    ASSERT_EQ(receiver.calls.size(), 1u);
    const QList<QVariant>& a = receiver.calls[0];
    // Notify takes eight arguments, in order: app name, replaces id, icon, summary, body, actions,
    // hints, timeout; so index 0 is the app name and 3 the summary.
    ASSERT_EQ(a.size(), 8);
    EXPECT_EQ(a[0].toString(), "Corvane");
    EXPECT_EQ(a[3].toString(), "Game 7: turn 2 is ready");

    r = cli({"watch", "--once"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "game 7: turn 2 is current\n");
    // The second run has no new turn, so the receiver gets no further call.
    EXPECT_EQ(receiver.calls.size(), 1u) << "a round with nothing new shows nothing";
}

// Two cases: the private bus with no listener (listen() is never called) and a socket path where
// no bus exists.
TEST_F(DesktopNotifierTest, NoNotificationServiceIsOneLine) {
    const struct {
        const char* name;
        QString address;
    } cases[] = {
        {"a bus without the service", bus.address()},
        {"no bus at all", QString::fromStdString("unix:path=" + (dir / "no-bus").string())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case advances the host first, so each run still has a new turn to download while
        // notifications fail.
        nextTurn();
        const CliRun r = cli({"watch", "--once"}, c.address);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err,
                  "corvane-cli: no desktop notification service on the session bus; going on without notifications\n");
        EXPECT_NE(r.out.find("downloaded"), std::string::npos) << r.out;
    }
}

}  // namespace
}  // namespace corvane
