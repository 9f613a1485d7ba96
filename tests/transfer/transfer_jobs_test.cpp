// The transfer jobs against pyftpdlib and against a scripted host: what arrives, what the player
// is told, and that a failure never touches the previous turn's files.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFile>
#include <QTcpServer>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

#include "host/sample_game.h"
#include "orders/order_file.h"
#include "support/ftp_host.h"
#include "support/run_program.h"
#include "support/scripted_ftp_server_qt.h"
#include "support/temp_dir.h"
#include "support/update_archives.h"
#include "transfer/transfer_fixtures.h"
#include "transfer/transfer_jobs.h"
#include "update/update_check.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Turns file bytes into a QByteArray so they can be compared with what the scripted server holds
// in `files`.
QByteArray Q(const fileio::Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}
using namespace transfer_text;
using testing::FastSettings;
using testing::ScriptedFtpServer;
using Files = std::map<std::string, fileio::Bytes>;

// A distinctive password, so expectPasswordNowhere can search logs, dialogs and errors for it as a
// substring.
constexpr char kPassword[] = "Pw-Never-Shown-7";

class JobsTest : public ::testing::Test {
protected:
    // Power 5 gives per-power names ending in 005, such as XPO005.Dat, which several tests name
    // directly.
    void SetUp() override {
        session.DataRoot = dir / "client";
        session.GameNumber = 1;
        session.CurrentPower = 5;
        session.store.setFolder(game());
        settings.password = kPassword;
    }
    fs::path game() const { return dir / "client" / "G00001"; }
    fs::path hostRoot() const { return dir / "host"; }
    fs::path hostGame() const { return dir / "host" / "Corvane" / "G00001"; }

    // The previous turn on the player's disk: turn 7, with orders and messages of his own.
    Files writePreviousTurn() {
        // Turn 7 is older than the turn 8 the hosts serve, so a wrongly kept or wrongly replaced
        // file shows in the comparison.
        testing::WriteGameFiles(game(), 7, session.CurrentPower);
        fileio::Bytes orders = testing::FileBytes("orders", 7, kOrderFileSize);
        // The order file carries its turn at the same offset that Environ.Dat uses.
        fileio::PutI16(orders, 1, 7);
        fileio::WriteAll(game() / PowerFileName("XPO", session.CurrentPower), orders);
        fileio::WriteAll(game() / PowerFileName("XMS", session.CurrentPower),
                         testing::FileBytes("messages", 7, kMessageFileSize));
        // The snapshot returned here is the baseline that a failed job must leave exactly as it
        // is.
        return testing::Snapshot(game());
    }

    void serveTurn(ScriptedFtpServer& server, int turn) {
        for (const auto& [name, size] : testing::DownloadSet(session.CurrentPower)) {
            fileio::Bytes b = testing::FileBytes(name, turn, size);
            // Stamped as in WriteGameFiles, so the served Environ.Dat carries `turn`.
            if (name == "Environ.Dat") fileio::PutI16(b, 1, turn);
            server.files[name] = QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
        }
    }

    TransferJobs& jobsFor(quint16 port, int limitMs = 10000) {
        // FastSettings builds a fresh Settings without the password, so it is kept and put back;
        // for the same reason tests change other settings only after this call.
        const std::string password = settings.password;
        settings = FastSettings(port, limitMs);
        settings.password = password;
        // Making a new TransferJobs destroys the previous one, so a reference from an earlier call
        // must not be used after this.
        jobs_ = std::make_unique<TransferJobs>(session, settings, dialogs, progress, log, program);
        return *jobs_;
    }

    void expectPasswordNowhere() {
        // Searches `all` rather than `lines`, because a clear of the status log must not hide a
        // line that once held the password.
        for (const std::string& l : log.all) EXPECT_EQ(l.find(kPassword), std::string::npos) << l;
        for (const testing::Shown& s : dialogs.shown) EXPECT_EQ(s.text.find(kPassword), std::string::npos) << s.text;
        if (jobs_) {
            EXPECT_EQ(jobs_->lastError().find(kPassword), std::string::npos) << jobs_->lastError();
        }
    }

    // A sample game of turn 8 on the host; the player downloads for its first player power.
    void newHostGame() {
        host::NewGameOptions o;
        o.root = hostRoot();
        o.game = 1;
        o.turn = 8;
        const host::NewGameResult g = host::NewGame(o);
        ASSERT_TRUE(g.ok()) << g.error;
        // Downloads as the first player of the host game, so the per-power files the client asks
        // for exist on the host.
        session.CurrentPower = g.players.at(0).power;
    }
    std::unique_ptr<testing::FtpHost> startHost() {
        testing::FtpHost::Options o;
        o.password = kPassword;
        auto h = std::make_unique<testing::FtpHost>(hostRoot(), o);
        // EXPECT rather than ASSERT, because gtest's ASSERT cannot return from a function that
        // returns a value.
        EXPECT_TRUE(h->running()) << h->error();
        return h;
    }

    // Port 0 lets the system pick a free port; the server is destroyed on return, so nothing
    // listens there and a connection is refused at once.
    static quint16 ClosedPort() {
        QTcpServer s;
        s.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
        return s.serverPort();  // closed again when `s` goes
    }

    testing::TempDir dir;
    Session session;
    Settings settings;
    testing::RecordingDialogs dialogs;
    testing::RecordingProgress progress;
    testing::RecordingStatusLog log;
    testing::RecordingProgram program;
    std::unique_ptr<TransferJobs> jobs_;
};

// ---- against pyftpdlib -----------------------------------------------------------------------

TEST_F(JobsTest, DownloadsAWholeGameFromARealFtpServerInBothModes) {
    newHostGame();
    const auto server = startHost();
    // Each pass rewrites turn 7 first, so the second mode also starts from the previous turn
    // rather than from the first pass's result.
    for (const bool passive : {false, true}) {
        SCOPED_TRACE(passive ? "passive" : "active");
        writePreviousTurn();
        dialogs.shown.clear();
        progress.values.clear();
        TransferJobs& jobs = jobsFor(static_cast<quint16>(server->port()));
        // Set after jobsFor because jobsFor replaces `settings` wholesale.
        settings.passive = passive;

        jobs.DownloadGameData();

        EXPECT_EQ(session.TransferStatus, 0) << jobs.lastError();
        for (const auto& [name, size] : testing::DownloadSet(session.CurrentPower)) {
            ASSERT_TRUE(fs::exists(hostGame() / name)) << name;
            EXPECT_EQ(fileio::ReadAll(game() / name), fileio::ReadAll(hostGame() / name)) << name;
        }
        EXPECT_EQ(dialogs.titles(), std::vector<std::string>{kFinishedTitle});
        EXPECT_EQ(dialogs.shown.at(0).text, kFinished);
        EXPECT_EQ(progress.title, kDownloadTitle);
        // The steps are twelfths of 100, rounded: 100/12 ≈ 8, 200/12 ≈ 17, 300/12 = 25; a value
        // repeats where a step reports the same point again.
        EXPECT_EQ(progress.values,
                  (std::vector<int>{0, 8, 17, 25, 25, 33, 42, 50, 58, 67, 67, 67, 75, 83, 92, 100, 100, 100}));
        EXPECT_FALSE(progress.visible);
        EXPECT_FALSE(log.visible);
        // A successful download leaves no staging folder behind.
        EXPECT_FALSE(fs::exists(jobs.stagingFolder()));
        // The side files are stamped with the new turn, which is in force in memory.
        EXPECT_EQ(session.store.tables().TurnNumber, 8);
        EXPECT_EQ(OrderFileTurn(session), 8);
        EXPECT_EQ(fileio::GetI16(fileio::ReadAt(game() / PowerFileName("XMS", session.CurrentPower), 1, 2), 1), 8);
        expectPasswordNowhere();
    }
}

TEST_F(JobsTest, UploadsOrdersToARealFtpServerInBothModes) {
    // Power 150 gives the names XMS150.Dat and XPO150.Dat used below.
    session.CurrentPower = 150;
    fs::create_directories(hostGame());
    const auto server = startHost();
    for (const bool passive : {false, true}) {
        SCOPED_TRACE(passive ? "passive" : "active");
        fs::create_directories(game());
        // The mode doubles as the turn, so the two passes upload different bytes and a leftover
        // from the first pass would not match.
        const fileio::Bytes xms = testing::FileBytes("XMS150.Dat", passive, kMessageFileSize);
        const fileio::Bytes xpo = testing::FileBytes("XPO150.Dat", passive, kOrderFileSize);
        fileio::WriteAll(game() / "XMS150.Dat", xms);
        fileio::WriteAll(game() / "XPO150.Dat", xpo);
        dialogs.shown.clear();
        progress.values.clear();
        TransferJobs& jobs = jobsFor(static_cast<quint16>(server->port()));
        settings.passive = passive;

        jobs.UploadOrders();

        EXPECT_EQ(session.TransferStatus, 0) << jobs.lastError();
        EXPECT_EQ(fileio::ReadAll(hostGame() / "XMS150.Dat"), xms);
        EXPECT_EQ(fileio::ReadAll(hostGame() / "XPO150.Dat"), xpo);
        EXPECT_EQ(dialogs.titles(), std::vector<std::string>{kSubmittedTitle});
        EXPECT_EQ(dialogs.shown.at(0).text, kSubmitted);
        EXPECT_EQ(progress.title, kUploadTitle);
        // One step per file: two files give 0, 50 and 100.
        EXPECT_EQ(progress.values, (std::vector<int>{0, 50, 100}));
        EXPECT_FALSE(progress.visible);
        expectPasswordNowhere();
    }
}

TEST_F(JobsTest, HostEnvironmentGoesStraightIntoTestDat) {
    newHostGame();
    const Files before = writePreviousTurn();
    // A 3-byte leftover; the fetch must replace it whole rather than write over its start.
    fileio::WriteAll(TestFilePath(session), fileio::Bytes(3, 'x'));  // stale, from an earlier run
    const auto server = startHost();
    TransferJobs& jobs = jobsFor(static_cast<quint16>(server->port()));

    EXPECT_TRUE(jobs.FetchHostEnvironment()) << jobs.lastError();
    EXPECT_EQ(session.TransferStatus, 0);
    EXPECT_EQ(fileio::ReadAll(TestFilePath(session)), fileio::ReadAll(hostGame() / "Environ.Dat"));
    Files after = testing::Snapshot(game());
    // Test.Dat is left out, so every other file must be as before.
    after.erase("Test.Dat");
    EXPECT_EQ(after, before);  // the local Environ.Dat never moved
    EXPECT_TRUE(dialogs.shown.empty());
    // Removing Test.Dat alone brings the folder back to the baseline, which holds no Test.Dat.
    RemoveTestFile(session);
    EXPECT_EQ(testing::Snapshot(game()), before);

    // The host's file is missing: failure, no Test.Dat, and still nothing else touched.
    fs::remove(hostGame() / "Environ.Dat");
    // A stale Test.Dat is planted again; the baseline comparison below shows that a failed fetch
    // removes it as well.
    fileio::WriteAll(TestFilePath(session), fileio::Bytes(3, 'x'));
    EXPECT_FALSE(jobs.FetchHostEnvironment());
    // Status 1 is a failure after the host was reached, unlike 100 below for a host that cannot be
    // reached.
    EXPECT_EQ(session.TransferStatus, 1);
    EXPECT_EQ(testing::Snapshot(game()), before);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(JobsTest, EveryJobSaysNoConnectionWhenTheHostCannotBeReached) {
    const Files before = writePreviousTurn();
    // Overwrites the order and message files of the previous turn, so the upload case has new
    // files to send and the snapshot below includes them.
    fileio::WriteAll(game() / "XPO005.Dat", testing::FileBytes("o", 1, kOrderFileSize));
    fileio::WriteAll(game() / "XMS005.Dat", testing::FileBytes("m", 1, kMessageFileSize));
    const Files withOrders = testing::Snapshot(game());
    (void)before;
    struct Case {
        const char* name;
        std::function<void(TransferJobs&)> run;
    };
    const Case cases[] = {
        {"FetchHostEnvironment", [](TransferJobs& j) { EXPECT_FALSE(j.FetchHostEnvironment()); }},
        {"DownloadGameData", [](TransferJobs& j) { j.DownloadGameData(); }},
        {"UploadOrders", [](TransferJobs& j) { j.UploadOrders(); }},
        {"UpdateProgram", [](TransferJobs& j) { j.UpdateProgram(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.shown.clear();
        dialogs.answer = true;
        // A fresh closed port for each case, taken just before the job runs.
        TransferJobs& jobs = jobsFor(ClosedPort());
        c.run(jobs);
        // Every one of the four jobs reports 100 when it cannot connect.
        EXPECT_EQ(session.TransferStatus, 100);
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown.back().title, kNoConnectionTitle);
        EXPECT_EQ(dialogs.shown.back().text, kNoConnection);
        EXPECT_FALSE(log.visible);
        EXPECT_EQ(testing::Snapshot(game()), withOrders);
        // The update job must not start the updater when the host cannot be reached.
        EXPECT_TRUE(program.started.empty());
    }
}

// ---- faults of a scripted host -----------------------------------------------------------------

struct Fault {
    const char* name;
    std::function<void(ScriptedFtpServer::Script&)> script;
    int status;
    const char* error;  // part of the job's error text that names the cause
    // A case that ends on a reply code gets ample time for it; one that ends on silence waits
    // out a short limit.
    int limitMs() const { return std::string(error).find('(') != std::string::npos ? 5000 : 300; }
};

TEST_F(JobsTest, AFailedDownloadLeavesThePreviousTurnAsItWas) {
    using DF = ScriptedFtpServer::DataFault;
    // Faults after login end with status 1, faults during login with 100; each error is a fragment
    // matched anywhere in the job's error text.
    const Fault faults[] = {
        {"550 on RETR", [](auto& s) { s.replace["RETR Ship1.Dat"] = {"550 No such file"}; }, 1,
         "fetch Ship1.Dat: refused (550): No such file"},
        {"421 in mid-session", [](auto& s) { s.replace["RETR Army2.Dat"] = {"421 Service not available"}; }, 1,
         "(421)"},
        {"451 after the data", [](auto& s) { s.retrDone = {"451 Local error in processing"}; }, 1, "(451)"},
        {"silence after RETR", [](auto& s) { s.replace["RETR Power.Dat"] = {}; }, 1,
         "fetch Power.Dat: timed out: nothing from the game host for 300 ms"},
        {"silence after TYPE", [](auto& s) { s.replace["TYPE"] = {}; }, 1, "did not answer"},
        {"TYPE refused", [](auto& s) { s.replace["TYPE"] = {"504 Not implemented for that parameter"}; }, 1,
         "TYPE I refused (504)"},
        {"PORT refused", [](auto& s) { s.replace["PORT"] = {"500 Illegal PORT command"}; }, 1, "PORT refused (500)"},
        {"CWD refused", [](auto& s) { s.replace["CWD"] = {"550 No such directory"}; }, 1, "(550)"},
        {"data cut off, then 426",
         [](auto& s) {
             s.fault = DF::CutAndAbort;
             s.faultFile = "World1.Dat";
         },
         1, "(426)"},
        {"data cut off, then silence",
         [](auto& s) {
             s.fault = DF::CutAndStall;
             s.faultFile = "Sched.Dat";
         },
         1, "timed out"},
        {"data connection from a foreign address",
         [](auto& s) {
             s.fault = DF::ForeignOnly;
             s.faultFile = "Allies.Dat";
         },
         1, "timed out: nothing from the game host for 300 ms; refused a data connection from 127.0.0.2"},
        {"last per-power file missing", [](auto& s) { s.replace["RETR XSV005.Dat"] = {"550 No such file"}; }, 1,
         "(550)"},
        {"refused login", [](auto& s) { s.passReply = "530 Login incorrect"; }, 100, "login refused (530)"},
        {"silence after USER", [](auto& s) { s.replace["USER"] = {}; }, 100, "did not complete the login"},
        {"421 instead of a greeting", [](auto& s) { s.greeting = {"421 Too many users"}; }, 100, "(421)"},
    };
    // One baseline for all cases; each case must leave it intact, so a change from one case would
    // also fail every later case.
    const Files before = writePreviousTurn();
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        // A fresh server per case, so one case's script never carries into the next.
        ScriptedFtpServer server;
        serveTurn(server, 8);
        f.script(server.script);
        dialogs.shown.clear();
        TransferJobs& jobs = jobsFor(server.port(), f.limitMs());

        jobs.DownloadGameData();

        EXPECT_EQ(session.TransferStatus, f.status);
        EXPECT_NE(jobs.lastError().find(f.error), std::string::npos) << jobs.lastError();
        EXPECT_FALSE(dialogs.saw(kFinishedTitle));
        // The no-connection dialog appears exactly when the status is 100.
        EXPECT_EQ(dialogs.saw(kNoConnectionTitle), f.status == 100);
        EXPECT_EQ(testing::Snapshot(game()), before);
        // Turn 0 in memory means no turn was loaded; a failed download must not load the new one.
        EXPECT_EQ(session.store.tables().TurnNumber, 0);
        EXPECT_FALSE(progress.visible);
        EXPECT_FALSE(log.visible);
        expectPasswordNowhere();
    }
}

// A power cut after the last file of the new turn is written and synced, before the first is put
// in place: the game folder holds the previous turn whole, and the next download installs the
// new one whole.
TEST_F(JobsTest, AFaultBetweenTheLastWriteAndTheRenamesLeavesThePreviousTurnWhole) {
    const Files before = writePreviousTurn();
    ScriptedFtpServer server;
    serveTurn(server, 8);
    Files served;
    for (const auto& [name, bytes] : server.files) served[name] = fileio::Bytes(bytes.begin(), bytes.end());
    TransferJobs& jobs = jobsFor(server.port(), 5000);
    bool reached = false;
    // The hook runs once every staged file is written, before any is moved into place; returning
    // false stops the install there.
    jobs.setBeforeInstall([&] {
        reached = true;
        // Staged names in the snapshot begin with the staging folder's name and a "/".
        const std::string stage = jobs.stagingFolder().filename().string() + "/";
        Files outside, staged;
        for (const auto& [name, bytes] : testing::Snapshot(game())) {
            // rfind(stage, 0) == 0 is a prefix test; names without the prefix belong to the game
            // folder proper.
            if (name.rfind(stage, 0) != 0) outside[name] = bytes;
            // ".Power.Dat.<10 letters>.part" holds Power.Dat
            else if (name != stage) staged[name.substr(stage.size() + 1, name.size() - stage.size() - 17)] = bytes;
        }
        EXPECT_TRUE(outside == before) << "a file of the new turn is in place before all are synced";
        EXPECT_TRUE(staged == served) << "the new turn is not whole in the staging folder";
        // Refusing the install stands in for the power cut.
        return false;
    });

    jobs.DownloadGameData();

    EXPECT_TRUE(reached);
    EXPECT_EQ(session.TransferStatus, 1);
    EXPECT_FALSE(dialogs.saw(kFinishedTitle));
    EXPECT_TRUE(testing::Snapshot(game()) == before) << "the game folder changed";
    EXPECT_EQ(session.store.tables().TurnNumber, 0);

    // An empty function removes the hook, so the second download installs normally.
    jobs.setBeforeInstall({});
    jobs.DownloadGameData();

    EXPECT_EQ(session.TransferStatus, 0) << jobs.lastError();
    EXPECT_EQ(dialogs.titles(), std::vector<std::string>{kFinishedTitle});
    for (const auto& [name, bytes] : served) EXPECT_EQ(fileio::ReadAll(game() / name), bytes) << name;
    EXPECT_EQ(session.store.tables().TurnNumber, 8);
}

TEST_F(JobsTest, DownloadSucceedsThroughQuirksAValidHostMaySend) {
    using DF = ScriptedFtpServer::DataFault;
    // Every quirk must succeed, so status 0 and an empty error text.
    const Fault quirks[] = {
        {"multi-line greeting",
         [](auto& s) {
             s.greeting = {"220-Welcome", "220-to Corvane", "220 Ready"};
         },
         0, ""},
        {"bare 226", [](auto& s) { s.retrDone = {"226"}; }, 0, ""},
        {"foreign data connection first", [](auto& s) { s.fault = DF::ForeignFirst; }, 0, ""},
        {"SIZE not implemented", [](auto& s) { s.replace["SIZE"] = {"502 Command not implemented"}; }, 0, ""},
        {"SIZE refused", [](auto& s) { s.replace["SIZE"] = {"550 Could not get file size"}; }, 0, ""},
    };
    for (const Fault& q : quirks) {
        SCOPED_TRACE(q.name);
        writePreviousTurn();
        ScriptedFtpServer server;
        serveTurn(server, 8);
        q.script(server.script);
        dialogs.shown.clear();
        TransferJobs& jobs = jobsFor(server.port(), 5000);

        jobs.DownloadGameData();

        EXPECT_EQ(session.TransferStatus, 0) << jobs.lastError();
        // One login only: the quirk is handled within the session, not by logging in again.
        EXPECT_EQ(server.count("USER"), 1);
        EXPECT_EQ(dialogs.titles(), std::vector<std::string>{kFinishedTitle});
        for (const auto& [name, bytes] : server.files)
            EXPECT_EQ(fileio::ReadAll(game() / name), fileio::Bytes(bytes.begin(), bytes.end())) << name;
    }
}

// A host that reports success for a file it did not send whole, or sends no usable turn, costs
// the player nothing: no success message, and the previous turn stays exactly as it was.
TEST_F(JobsTest, OnlyWholeFilesAndATurnNoOlderThanAnnouncedAreInstalled) {
    struct Case {
        const char* name;
        std::function<void(ScriptedFtpServer&)> change;
        // 0 means no currency test ran; 9 is newer than the turn 8 the server sends, which makes
        // the served Environ.Dat too old.
        int hostTurn;  // what the currency test saw; 0 none ran
        const char* error;
    };
    const Case cases[] = {
        {"half of World1.Dat, then 226",
         [](ScriptedFtpServer& s) {
             s.script.fault = ScriptedFtpServer::DataFault::CutAndComplete;
             s.script.faultFile = "World1.Dat";
         },
         0, "fetch World1.Dat: the game host sent 15000 of the 30000 bytes it announced"},
        {"empty Environ.Dat", [](ScriptedFtpServer& s) { s.files["Environ.Dat"].clear(); }, 0,
         "the game host sent an empty Environ.Dat"},
        {"empty Environ.Dat after a currency test", [](ScriptedFtpServer& s) { s.files["Environ.Dat"].clear(); }, 8,
         "the game host sent an empty Environ.Dat"},
        {"Environ.Dat older than the currency test saw", [](ScriptedFtpServer&) {}, 9,
         "the game host sent Environ.Dat of turn 8, older than the turn 9 it announced"},
    };
    const Files before = writePreviousTurn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedFtpServer server;
        serveTurn(server, 8);
        // A 30000-byte World1.Dat, so the cut-off case sends exactly 15000 of the bytes announced.
        server.files["World1.Dat"] = QByteArray(30000, 'w');
        c.change(server);
        session.HostTurn = c.hostTurn;
        dialogs.shown.clear();
        TransferJobs& jobs = jobsFor(server.port(), 5000);

        jobs.DownloadGameData();

        EXPECT_EQ(session.TransferStatus, 1);
        // The whole error text must match, not a fragment.
        EXPECT_EQ(jobs.lastError(), c.error);
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().title;
        EXPECT_TRUE(testing::Snapshot(game()) == before) << "the game folder changed";
        EXPECT_EQ(session.store.tables().TurnNumber, 0);
    }
    // The same host with whole files and the announced turn installs them.
    ScriptedFtpServer server;
    serveTurn(server, 8);
    // The announced turn now equals the served turn 8, so the age check passes.
    session.HostTurn = 8;
    jobsFor(server.port(), 5000).DownloadGameData();
    EXPECT_EQ(session.TransferStatus, 0) << jobs_->lastError();
    EXPECT_EQ(dialogs.titles(), std::vector<std::string>{kFinishedTitle});
    EXPECT_EQ(session.store.tables().TurnNumber, 8);
}

TEST_F(JobsTest, AnEmptyHostEnvironmentFailsTheCurrencyTest) {
    const Files before = writePreviousTurn();
    ScriptedFtpServer server;
    // Only an empty Environ.Dat is served; the currency test needs nothing else.
    server.files["Environ.Dat"] = QByteArray();
    TransferJobs& jobs = jobsFor(server.port(), 5000);
    EXPECT_FALSE(jobs.FetchHostEnvironment());
    EXPECT_EQ(session.TransferStatus, 1);
    EXPECT_EQ(jobs.lastError(), "the game host sent an empty Environ.Dat");
    // Test.Dat is not in the baseline, so equality proves no empty Test.Dat was left.
    EXPECT_TRUE(testing::Snapshot(game()) == before) << "no Test.Dat may be left behind";
}

TEST_F(JobsTest, AFailedUploadSaysNothingOfSubmission) {
    using DF = ScriptedFtpServer::DataFault;
    // Upload faults all happen after login and so end with status 1.
    const Fault faults[] = {
        {"552 on STOR", [](auto& s) { s.replace["STOR"] = {"552 Exceeded storage allocation"}; }, 1, "(552)"},
        {"426 after the data", [](auto& s) { s.storDone = {"426 Connection closed; transfer aborted"}; }, 1, "(426)"},
        {"silence after STOR", [](auto& s) { s.replace["STOR"] = {}; }, 1, "timed out"},
        {"silence after the data", [](auto& s) { s.storDone = {}; }, 1, "timed out"},
        {"421 on the second file", [](auto& s) { s.replace["STOR XPO005.Dat"] = {"421 Shutting down"}; }, 1, "(421)"},
        {"data connection from a foreign address", [](auto& s) { s.fault = DF::ForeignOnly; }, 1, "timed out"},
    };
    // An upload only reads the game folder, so the baseline must hold after every fault.
    const Files before = writePreviousTurn();
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        ScriptedFtpServer server;
        // No served files are needed: an upload only sends.
        f.script(server.script);
        dialogs.shown.clear();
        TransferJobs& jobs = jobsFor(server.port(), f.limitMs());

        jobs.UploadOrders();

        EXPECT_EQ(session.TransferStatus, f.status);
        EXPECT_NE(jobs.lastError().find(f.error), std::string::npos) << jobs.lastError();
        EXPECT_FALSE(dialogs.saw(kSubmittedTitle));
        EXPECT_EQ(testing::Snapshot(game()), before);
        expectPasswordNowhere();
    }
}

TEST_F(JobsTest, AMissingOrEmptyFileToSendIsAFailure) {
    struct Case {
        const char* name;
        bool xmsExists;
        bool xpoEmpty;
    };
    // One case lacks the message file, the other has an empty order file; in each the other file
    // is sound.
    const Case cases[] = {{"message file missing", false, false}, {"order file empty", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(game());
        fs::create_directories(game());
        if (c.xmsExists) fileio::WriteAll(game() / "XMS005.Dat", fileio::Bytes(kMessageFileSize, 'm'));
        fileio::WriteAll(game() / "XPO005.Dat", c.xpoEmpty ? fileio::Bytes{} : fileio::Bytes(kOrderFileSize, 'o'));
        ScriptedFtpServer server;
        dialogs.shown.clear();
        TransferJobs& jobs = jobsFor(server.port(), 5000);

        jobs.UploadOrders();

        EXPECT_EQ(session.TransferStatus, 1);
        EXPECT_FALSE(dialogs.saw(kSubmittedTitle));
        // The good file still goes; the bad one is never announced to the host.
        EXPECT_EQ(server.count("STOR"), 1);
        // `received` counts the files the server took in, so exactly the one sound file arrived.
        EXPECT_EQ(server.received.size(), 1u);
    }
}

// ---- what a host may send -------------------------------------------------------------------

long PeakKib() {
    // On Linux ru_maxrss is the peak resident size in KiB over the whole process, so it never
    // falls and shows only growth beyond the earlier peak.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// A host that serves a file far larger than the file may be: the fetch is cut off at the
// file's limit and fails like any failed fetch. 300 MB are offered, streamed as they are taken.
TEST_F(JobsTest, AHostSendingMoreThanAFileMayHoldIsCutOffAndThePreviousTurnStays) {
    // 300 MiB, far beyond any file's limit.
    constexpr qint64 kOffered = 300ll << 20;
    struct Case {
        const char* file;
        const char* error;
    };
    const Case cases[] = {
        {"Power.Dat", "more than the 9000 bytes"},      // its catalogue size
        {"XPE005.Dat", "more than the 1048576 bytes"},  // no catalogue size: the fixed limit
    };
    const Files before = writePreviousTurn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ScriptedFtpServer server;
        serveTurn(server, 8);
        server.files.erase(c.file);
        // The fixed file is replaced by a generated stream of kOffered bytes, produced as the
        // client reads it.
        server.generated[c.file] = kOffered;
        dialogs.shown.clear();
        const long peakBefore = PeakKib();
        TransferJobs& jobs = jobsFor(server.port(), 5000);

        jobs.DownloadGameData();

        EXPECT_EQ(session.TransferStatus, 1);
        EXPECT_NE(jobs.lastError().find(c.error), std::string::npos) << jobs.lastError();
        EXPECT_EQ(testing::Snapshot(game()), before);
        EXPECT_EQ(session.store.tables().TurnNumber, 0);
        EXPECT_FALSE(dialogs.saw(kFinishedTitle));
        // Cut off early: only a small part of what was offered ever left the host.
        EXPECT_LT(server.generatedSent, 32ll << 20);
        std::printf(
            "[ measure ] %s offered %lld bytes: %lld sent before the cut, peak resident %ld KiB (before %ld KiB)\n",
            c.file, static_cast<long long>(kOffered), static_cast<long long>(server.generatedSent), PeakKib(),
            peakBefore);
        // Stores the peak in gtest's XML output under a name per file.
        RecordProperty(std::string("peak_rss_kib_") + c.file, static_cast<int>(PeakKib()));
    }

    // The currency test's copy of the host's environment likewise.
    ScriptedFtpServer server;
    server.generated["Environ.Dat"] = kOffered;
    TransferJobs& jobs = jobsFor(server.port(), 5000);
    // The same stream as the host's Environ.Dat: the currency test must stop at its limit and
    // leave no Test.Dat.
    EXPECT_FALSE(jobs.FetchHostEnvironment());
    EXPECT_EQ(session.TransferStatus, 1);
    EXPECT_NE(jobs.lastError().find("more than the 18398 bytes"), std::string::npos) << jobs.lastError();
    EXPECT_FALSE(fs::exists(TestFilePath(session)));
    EXPECT_EQ(testing::Snapshot(game()), before);
}

// Links planted in the game folder: fetched files replace the link, never its target.
TEST_F(JobsTest, FetchesNeverWriteThroughALinkInTheGameFolder) {
    writePreviousTurn();
    const fs::path outside = dir / "outside";
    const fileio::Bytes mine = testing::FileBytes("mine", 1, 5000);
    fileio::WriteAll(outside, mine);
    fs::create_directories(dir / "elsewhere");
    // Test.Dat and two downloaded files become links to one file outside the game folder.
    for (const char* name : {"Test.Dat", "Power.Dat", "XSV005.Dat"}) {
        fs::remove(game() / name);
        fs::create_symlink(outside, game() / name);
    }
    // Folder links planted in the game folder point elsewhere; the checks below show nothing is
    // written through them and that the staging folder is made directly in the game folder.
    fs::create_directory_symlink(dir / "elsewhere", game() / ".incoming");
    fs::create_directory_symlink(dir / "elsewhere", game() / ".incoming.planted");
    ScriptedFtpServer server;
    serveTurn(server, 8);
    TransferJobs& jobs = jobsFor(server.port(), 5000);

    EXPECT_TRUE(jobs.FetchHostEnvironment()) << jobs.lastError();
    // The link was replaced by a regular file, not followed.
    EXPECT_FALSE(fs::is_symlink(TestFilePath(session)));
    EXPECT_EQ(Q(fileio::ReadAll(TestFilePath(session))), server.files["Environ.Dat"]);
    RemoveTestFile(session);
    jobs.DownloadGameData();
    EXPECT_EQ(session.TransferStatus, 0) << jobs.lastError();
    for (const char* name : {"Power.Dat", "XSV005.Dat"}) {
        EXPECT_FALSE(fs::is_symlink(game() / name)) << name;
        EXPECT_EQ(Q(fileio::ReadAll(game() / name)), server.files[name]) << name;
    }
    // The link target keeps its bytes and the linked folder stays empty.
    EXPECT_EQ(fileio::ReadAll(outside), mine);
    EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
    EXPECT_FALSE(fs::exists(jobs.stagingFolder()));
    EXPECT_EQ(jobs.stagingFolder().parent_path(), game());
}

// ---- one transfer at a time ------------------------------------------------------------------

TEST_F(JobsTest, NoSecondJobStartsWhileOneRuns) {
    writePreviousTurn();
    fileio::WriteAll(game() / "XMS005.Dat", fileio::Bytes(kMessageFileSize, 'm'));
    fileio::WriteAll(game() / "XPO005.Dat", fileio::Bytes(kOrderFileSize, 'o'));
    ScriptedFtpServer server;
    serveTurn(server, 8);
    TransferJobs& jobs = jobsFor(server.port(), 5000);
    testing::RecordingDialogs otherDialogs;
    TransferJobs other(session, settings, otherDialogs, progress, log, program);

    EXPECT_FALSE(session.busy.busy());
    bool busySeen = false;
    bool secondFetch = true;
    // Fires inside the download's first wait, as a click on another button would.
    QTimer::singleShot(0, [&] {
        // Both job objects share `session`, so `session.busy` is the gate each must see closed.
        busySeen = session.busy.busy() && other.busy();
        other.UploadOrders();
        secondFetch = other.FetchHostEnvironment();
    });
    jobs.DownloadGameData();

    EXPECT_TRUE(busySeen);
    EXPECT_FALSE(secondFetch);
    EXPECT_EQ(session.TransferStatus, 0) << jobs.lastError();
    // The second job's upload never sent a file and never logged in; the one USER is the
    // download's own.
    EXPECT_EQ(server.count("STOR"), 0);
    EXPECT_EQ(server.count("USER"), 1);
    EXPECT_TRUE(otherDialogs.shown.empty());
    EXPECT_FALSE(session.busy.busy());
}

TEST_F(JobsTest, AHeldActionRunsItsOwnJobsButNoneThatSlipInMeanwhile) {
    writePreviousTurn();
    ScriptedFtpServer server;
    serveTurn(server, 8);
    TransferJobs& jobs = jobsFor(server.port(), 5000);
    {
        testing::TempDir unused;
        // A ticket tests true only when the hold was granted; a second hold is refused while the
        // first is in force.
        const BusyGate::Ticket hold = session.busy.hold();
        ASSERT_TRUE(hold);
        EXPECT_TRUE(session.busy.busy());
        const BusyGate::Ticket second = session.busy.hold();
        EXPECT_FALSE(second);

        // A question box of the action turns the event loop one level deeper; a click there
        // must not start a job.
        QEventLoop modal;
        // Runs inside the nested loop, as a click in a question box of the held action would.
        QTimer::singleShot(0, [&] {
            jobs.DownloadGameData();
            modal.quit();
        });
        modal.exec();
        // The download started from the nested loop never logged in.
        EXPECT_EQ(server.count("USER"), 0);

        // The action itself goes on with its download.
        jobs.DownloadGameData();
        // Called directly by the holder, the download runs and logs in once.
        EXPECT_EQ(server.count("USER"), 1);
        EXPECT_EQ(session.TransferStatus, 0) << jobs.lastError();
    }
    // The ticket is destroyed at the end of the block, which opens the gate again.
    EXPECT_FALSE(session.busy.busy());
}

// ---- client update ---------------------------------------------------------------------------

fileio::Bytes B(const std::string& s) { return fileio::Bytes(s.begin(), s.end()); }

// The host publishes version 5.1, signed by the key in the player's trusted key file.
class UpdateTest : public JobsTest {
public:  // the cases' lambdas change the fixture through a reference
    void SetUp() override {
        JobsTest::SetUp();
        writePreviousTurn();
        // Writes 51 into the local Environ.Dat, the value that UpdateQuestion(51) shows as
        // "Version 5.1".
        fileio::PutU8(environ_, 1, 51);
        fileio::WriteAt(game() / "Environ.Dat", 6399, environ_.data(), 1);
        // A fresh key pair for each test; its public key goes into the trusted key file as hex
        // after a comment line.
        key = update::GenerateKeyPair();
        publish(archiveOf("5.1"), true);
        keyFile = dir / "trusted-keys";
        fileio::WriteAll(keyFile, B("# the referee's key\n" + update::ToHex(key.publicKey) + "\n"));
        updater = dir / "bin" / "corvane-update";
        fs::create_directories(updater.parent_path());
        // An executable placeholder; RecordingProgram only records starts, so it never runs here.
        fileio::WriteAll(updater, B("#!/bin/sh\n"), 0755);
    }
    // A two-entry archive: a VERSION file and a client script whose mode marks it executable.
    fileio::Bytes archiveOf(const std::string& version) const {
        return update::WriteArchive(
            {{"VERSION", B(version + "\n"), 0100644}, {"corvane", B("#!/bin/sh\necho new client\n"), 0100755}});
    }
    // The archive with its digest and, when signed, its signature.
    void publish(const fileio::Bytes& zip, bool sign, const update::SecretKey* by = nullptr) {
        server.files.clear();
        server.files[kUpdateArchive] = Q(zip);
        // The digest names the archive; the signature is hex of a signature over the zip, made
        // with `by` when given and the fixture's own key otherwise.
        server.files[kUpdateDigest] = QByteArray::fromStdString(update::Sha256Line(zip, kUpdateArchive));
        if (sign)
            server.files[kUpdateSignature] =
                QByteArray::fromStdString(update::ToHex(update::Sign(zip, by ? *by : key.secretKey)) + "\n");
    }
    TransferJobs& updateJobs() {
        TransferJobs& j = jobsFor(server.port(), 5000);
        // Set after jobsFor, which replaces `settings` wholesale.
        settings.updater = updater;
        settings.updateKeys = keyFile;
        // These arguments reach the updater after the stage path, as the next tests check.
        settings.commandLine = {"--host=127.0.0.1", "--passive=yes"};
        return j;
    }
    // Runs the job; true when it started the updater and ended the run.
    bool runUpdate(TransferJobs& jobs) {
        dialogs.shown.clear();
        program.started.clear();
        // RecordingProgram::exitNow throws, so the catch is the only way this returns true.
        try {
            jobs.UpdateProgram();
        } catch (const testing::ProgramExited& e) {
            EXPECT_EQ(e.code, 0);
            return true;
        }
        return false;
    }
    fs::path fetchedArchive() const { return dir / "client" / "ProgBU" / kUpdateArchive; }
    // The staging folders the client made beside the updater.
    std::vector<fs::path> stages() const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(updater.parent_path()))
            if (e.path().filename().string().rfind(update::kStagePrefix, 0) == 0) found.push_back(e.path());
        return found;
    }

    fileio::Bytes environ_{0};
    ScriptedFtpServer server;
    update::KeyPair key;
    fs::path keyFile;
    fs::path updater;
};

TEST_F(UpdateTest, QuestionNamesTheNewVersion) {
    // rfind(prefix, 0) == 0 tests for a prefix; 51 reads as 5.1 and 60 as 6.0.
    EXPECT_EQ(UpdateQuestion(51).rfind("Version 5.1 of the player interface is now available on line.", 0), 0u);
    EXPECT_EQ(UpdateQuestion(60).rfind("Version 6.0 of", 0), 0u);
}

TEST_F(UpdateTest, CancelLeavesTheClientRunning) {
    dialogs.answer = false;
    updateJobs().UpdateProgram();
    EXPECT_EQ(dialogs.titles(), (std::vector<std::string>{kNewVersionTitle, kPleaseUpdateTitle}));
    EXPECT_EQ(dialogs.shown[0].text, UpdateQuestion(51));
    EXPECT_EQ(dialogs.shown[1].text, kPleaseUpdate);
    // With the question refused, no FTP command was sent at all.
    EXPECT_TRUE(server.commands.empty());
    EXPECT_TRUE(program.started.empty());
}

TEST_F(UpdateTest, ASignedArchiveIsUnpackedBesideTheUpdaterWhichStartsWithTheSettings) {
    TransferJobs& jobs = updateJobs();
    const fileio::Bytes zip(server.files[kUpdateArchive].begin(), server.files[kUpdateArchive].end());
    ASSERT_TRUE(runUpdate(jobs)) << jobs.lastError();
    ASSERT_EQ(program.started.size(), 1u);
    EXPECT_EQ(program.started[0].first, updater.string());
    ASSERT_EQ(stages().size(), 1u);
    const fs::path stage = stages()[0];
    // The stage path comes first, then the settings' command line unchanged.
    EXPECT_EQ(program.started[0].second,
              (std::vector<std::string>{stage.string(), "--host=127.0.0.1", "--passive=yes"}));
    // What the check saw, and nothing else; the archive itself is not needed any more.
    EXPECT_EQ(testing::Snapshot(stage),
              (Files{{"VERSION", B("5.1\n")}, {"corvane", B("#!/bin/sh\necho new client\n")}}));
    EXPECT_FALSE(fs::exists(fetchedArchive()));
    // The archive is fetched from the ProgBU folder on the host.
    EXPECT_EQ(server.commands.at(2), "CWD /Corvane/ProgBU");
    EXPECT_EQ(dialogs.titles(), std::vector<std::string>{kNewVersionTitle});
    EXPECT_FALSE(session.busy.busy());
    // Only this user may read what was fetched and staged.
    EXPECT_EQ(fs::status(fetchedArchive().parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(stage).permissions() & fs::perms::all, fs::perms::owner_all);
}

// The updater runs for real: it installs the archive into its own folder and starts the new
// client there with the settings it was handed.
TEST_F(UpdateTest, ASignedUpdateInstallsAndRunsTheNewClientWithTheSameSettings) {
    const fs::path prog = dir / "prog";
    const fs::path marker = dir / "started";
    fs::create_directories(prog);
    fs::copy_file(fs::path(CORVANE_SOURCE_DIR) / "scripts" / "corvane-update", prog / "corvane-update");
    // Each client script writes "old" or "new" and its arguments to the marker, so the marker
    // shows which client ran and with which settings.
    fileio::WriteAll(prog / "corvane", B("#!/bin/sh\necho \"old $*\" > '" + marker.string() + "'\n"), 0755);
    const fileio::Bytes newClient = B("#!/bin/sh\necho \"new $*\" > '" + marker.string() + "'\n");
    // Publishes an archive whose client is the new marker script.
    publish(update::WriteArchive({{"VERSION", B("5.1\n"), 0100644}, {"corvane", newClient, 0100755}}), true);
    TransferJobs& jobs = updateJobs();
    settings.updater = prog / "corvane-update";

    ASSERT_TRUE(runUpdate(jobs)) << jobs.lastError();
    ASSERT_EQ(program.started.size(), 1u);
    // Rebuilds the recorded start as an argv and runs the real updater with it.
    std::vector<std::string> argv{program.started[0].first};
    argv.insert(argv.end(), program.started[0].second.begin(), program.started[0].second.end());
    EXPECT_EQ(testing::RunProgram(argv).status, 0);

    EXPECT_EQ(fileio::ReadAll(prog / "corvane"), newClient);
    EXPECT_EQ(fileio::ReadAll(marker), B("new --host=127.0.0.1 --passive=yes\n"));
}

// Signed archives that another reader would read otherwise, and one the program folder cannot
// take: none of it is installed, and the present client runs on with its settings: either the
// client refuses and goes on, or the updater refuses and starts it again.
TEST_F(UpdateTest, AnArchiveThatCannotBeInstalledWholeLeavesThePresentClientWithItsSettings) {
    const fs::path prog = dir / "prog";
    const fs::path marker = dir / "started";
    fs::create_directories(prog / "lib");
    fileio::WriteAll(prog / "lib" / "libold.so", B("old library"));
    fs::copy_file(fs::path(CORVANE_SOURCE_DIR) / "scripts" / "corvane-update", prog / "corvane-update");
    fileio::WriteAll(prog / "corvane", B("#!/bin/sh\necho \"old $*\" > '" + marker.string() + "'\n"), 0755);
    fileio::WriteAll(prog / "corvane-cli", B("old cli"), 0755);
    fileio::WriteAll(prog / "VERSION", B("5.0\n"));
    const std::vector<update::ArchiveEntry> entries{
        {"VERSION", B("5.1\n"), 0100644},
        {"corvane", B("#!/bin/sh\necho \"new $*\" > '" + marker.string() + "'\n"), 0100755},
        {"corvane-cli", B("new cli"), 0100755}};
    // Each crafted archive has a name, a zip and the reason the client should refuse it; an entry
    // "lib" that is a file where the program folder has a folder is added with no reason.
    std::vector<testing::CraftedArchive> archives = testing::ArchivesReadTwoWays(entries);
    std::vector<update::ArchiveEntry> withLib = entries;
    withLib.push_back({"lib", B("a file where a folder is"), 0100644});
    archives.push_back({"an entry named like an existing folder", update::WriteArchive(withLib), ""});
    updater = prog / "corvane-update";
    const Files before = testing::Snapshot(prog);

    for (const testing::CraftedArchive& a : archives) {
        SCOPED_TRACE(a.name);
        for (const bool acceptUnsigned : {false, true}) {
            fs::remove(marker);
            // Signed when unsigned archives are not accepted, so both the signed and the unsigned
            // paths of the check are tried.
            publish(a.zip, !acceptUnsigned);
            TransferJobs& jobs = updateJobs();
            settings.acceptUnsignedUpdates = acceptUnsigned;
            if (runUpdate(jobs)) {
                // The check passed it: the updater, for real, refuses it and starts the present client.
                EXPECT_TRUE(a.reason.empty()) << "installed although " << a.reason;
                ASSERT_EQ(program.started.size(), 1u);
                std::vector<std::string> argv{program.started[0].first};
                argv.insert(argv.end(), program.started[0].second.begin(), program.started[0].second.end());
                EXPECT_EQ(testing::RunProgram(argv).status, 0);
                EXPECT_EQ(fileio::ReadAll(marker), B("old --host=127.0.0.1 --passive=yes\n"));
            } else {
                EXPECT_EQ(dialogs.titles(), (std::vector<std::string>{kNewVersionTitle, kUpdateRefusedTitle}));
                EXPECT_NE(dialogs.shown.back().text.find(a.reason), std::string::npos) << dialogs.shown.back().text;
                EXPECT_TRUE(program.started.empty());
            }
            // Whatever path was taken, the program folder is byte for byte as before.
            EXPECT_EQ(testing::Snapshot(prog), before);
        }
    }
}

TEST_F(UpdateTest, AnArchiveWithoutAValidSignatureOrNewerVersionIsRefusedAndTheRunGoesOn) {
    const update::KeyPair stranger = update::GenerateKeyPair();
    struct Case {
        const char* name;
        std::function<void(UpdateTest&)> change;
        const char* reason;
    };
    const Case cases[] = {
        {"unsigned", [](UpdateTest& t) { t.publish(t.archiveOf("5.1"), false); }, "not signed"},
        {"signed by a stranger", [&](UpdateTest& t) { t.publish(t.archiveOf("5.1"), true, &stranger.secretKey); },
         "not valid"},
        {"changed after signing", [](UpdateTest& t) { t.server.files[kUpdateArchive][60] = 'X'; }, "not valid"},
        {"a signed older version", [](UpdateTest& t) { t.publish(t.archiveOf("5.0"), true); }, "not newer"},
        {"no trusted key file", [](UpdateTest& t) { fs::remove(t.keyFile); }, "cannot be read"},
        {"a trusted key file that is a link",
         [](UpdateTest& t) {
             fs::rename(t.keyFile, t.keyFile.string() + ".real");
             fs::create_symlink(t.keyFile.string() + ".real", t.keyFile);
         },
         "is a symbolic link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        publish(archiveOf("5.1"), true);
        // Rewritten each case because two cases remove the key file or turn it into a link.
        fileio::WriteAll(keyFile, B(update::ToHex(key.publicKey) + "\n"));
        c.change(*this);
        TransferJobs& jobs = updateJobs();
        EXPECT_FALSE(runUpdate(jobs));
        EXPECT_EQ(dialogs.titles(), (std::vector<std::string>{kNewVersionTitle, kUpdateRefusedTitle}));
        EXPECT_NE(dialogs.shown.back().text.find(c.reason), std::string::npos) << dialogs.shown.back().text;
        // Each refusal tells the player that this run continues.
        EXPECT_NE(dialogs.shown.back().text.find("goes on with this version"), std::string::npos);
        EXPECT_TRUE(program.started.empty());
        EXPECT_FALSE(fs::exists(fetchedArchive()));
        EXPECT_FALSE(session.busy.busy());
    }
}

// A host that signs nothing, for a player who chose to accept that: the archive's checksums and
// the digest beside it still count.
TEST_F(UpdateTest, UnsignedUpdatesOnlyWhenTheSettingAcceptsThem) {
    struct Case {
        const char* name;
        std::function<void(UpdateTest&)> change;
        bool installs;
    };
    const Case cases[] = {
        {"archive and digest", [](UpdateTest&) {}, true},
        {"archive alone", [](UpdateTest& t) { t.server.files.erase(kUpdateDigest); }, true},
        {"digest of another archive",
         [](UpdateTest& t) {
             t.server.files[kUpdateDigest] = QByteArray::fromStdString(update::Sha256Line(B("x"), "x"));
         },
         false},
        {"a changed byte, digest made after it",
         [](UpdateTest& t) {
             QByteArray& a = t.server.files[kUpdateArchive];
             // Changes a byte and then makes the digest fit the changed archive, so only the
             // archive's own checksums can catch it.
             a[30 + 7 + 4 + 30 + 7 + 3] = 'Z';
             const fileio::Bytes b(a.begin(), a.end());
             t.server.files[kUpdateDigest] = QByteArray::fromStdString(update::Sha256Line(b, kUpdateArchive));
         },
         false},
        {"older version", [](UpdateTest& t) { t.publish(t.archiveOf("4.9"), false); }, false},
        // Present but not fetched whole: a refusal, never taken for an unsigned archive.
        {"a signature file too large to fetch",
         [](UpdateTest& t) { t.server.files[kUpdateSignature] = QByteArray(5000, 'a'); }, false},
        {"a digest file too large to fetch",
         [](UpdateTest& t) { t.server.files[kUpdateDigest] = QByteArray(5000, 'a'); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        publish(archiveOf("5.1"), false);
        c.change(*this);
        TransferJobs& jobs = updateJobs();
        // Set after updateJobs, which goes through jobsFor and replaces `settings`.
        settings.acceptUnsignedUpdates = true;
        EXPECT_EQ(runUpdate(jobs), c.installs) << jobs.lastError();
        EXPECT_EQ(program.started.size(), c.installs ? 1u : 0u);
        EXPECT_EQ(dialogs.saw(kUpdateRefusedTitle), !c.installs);
        // Stages from an installing case are removed, so they do not build up over the cases.
        for (const fs::path& p : stages()) fs::remove_all(p);
    }
    // The last case, a digest too large to fetch, is refused as a file that cannot be fetched.
    EXPECT_NE(dialogs.shown.back().text.find("cannot be fetched"), std::string::npos) << dialogs.shown.back().text;
}

TEST_F(UpdateTest, AFailedFetchOfTheArchiveIsADownloadError) {
    struct Case {
        const char* name;
        std::function<void(ScriptedFtpServer&)> change;
    };
    const Case cases[] = {
        {"archive missing", [](ScriptedFtpServer& s) { s.files.erase(kUpdateArchive); }},
        {"archive cut off",
         [](ScriptedFtpServer& s) {
             s.script.fault = ScriptedFtpServer::DataFault::CutAndAbort;
             s.script.faultFile = kUpdateArchive;
         }},
        {"archive larger than an update may be",
         [](ScriptedFtpServer& s) { s.generated[kUpdateArchive] = static_cast<qint64>(update::kMaxArchiveBytes) + 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        publish(archiveOf("5.1"), true);
        // Clears the script and generated files an earlier case set, so each case has its own
        // fault only.
        server.script = {};
        server.generated.clear();
        c.change(server);
        TransferJobs& jobs = updateJobs();
        EXPECT_FALSE(runUpdate(jobs));
        EXPECT_EQ(dialogs.titles(), (std::vector<std::string>{kNewVersionTitle, kDownloadErrorTitle}));
        EXPECT_EQ(dialogs.shown.back().text, kDownloadError);
        EXPECT_TRUE(program.started.empty());
        EXPECT_FALSE(fs::exists(fetchedArchive()));
    }
}

TEST_F(UpdateTest, AMissingUpdaterIsReported) {
    struct Case {
        const char* name;
        std::function<void(fs::path&, testing::RecordingProgram&)> change;
    };
    const Case cases[] = {
        {"no such file", [](fs::path& u, auto&) { u += ".gone"; }},
        {"relative path", [](fs::path& u, auto&) { u = u.filename(); }},
        {"not executable",
         [](fs::path& u, auto&) { fs::permissions(u, fs::perms::owner_read | fs::perms::owner_write); }},
        {"start fails", [](fs::path&, testing::RecordingProgram& p) { p.startResult = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path u = updater;
        // Restores the permissions every case, because the not-executable case changes the real
        // file.
        fs::permissions(updater, fs::perms::owner_all);
        // Reset because the last case makes starts fail.
        program.startResult = true;
        c.change(u, program);
        TransferJobs& jobs = updateJobs();
        settings.updater = u;
        EXPECT_FALSE(runUpdate(jobs));  // returns: the run goes on
        EXPECT_EQ(dialogs.titles(), (std::vector<std::string>{kNewVersionTitle, kUpdaterMissingTitle}));
        EXPECT_EQ(dialogs.shown.back().text, kUpdaterMissing);
        // No staging folder is made when the updater cannot be used.
        EXPECT_TRUE(stages().empty());
    }
}

}  // namespace
}  // namespace corvane
