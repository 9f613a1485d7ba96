// The FTP engine on its own: reply assembly, the PORT text, send blocks, and conversations with a
// scripted host on 127.0.0.1.
#include <gtest/gtest.h>

#include <QTcpServer>

#include "support/scripted_ftp_server_qt.h"
#include "support/temp_dir.h"
#include "transfer/ftp_engine.h"
#include "transfer/transfer_fixtures.h"

namespace corvane {
namespace {

using testing::FastSettings;
using testing::RecordingStatusLog;
using testing::ScriptedFtpServer;
using testing::TempDir;

// Each port is split into high and low bytes, for example 1025 = 4 * 256 + 1 gives "4,1" and 50000
// = 195 * 256 + 80 gives "195,80".
TEST(FtpPortCommand, WritesAddressAndPortAsSixDecimalBytes) {
    struct Case {
        const char* address;
        quint16 port;
        const char* expected;
    };
    const Case cases[] = {
        {"192.168.1.20", 1025, "PORT 192,168,1,20,4,1"}, {"10.0.0.5", 4660, "PORT 10,0,0,5,18,52"},
        {"127.0.0.1", 50000, "PORT 127,0,0,1,195,80"},  // above 32767: the unsigned value
        {"127.0.0.1", 65535, "PORT 127,0,0,1,255,255"},  {"0.0.0.0", 256, "PORT 0,0,0,0,1,0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PortCommand(QHostAddress(QString(c.address)), c.port), c.expected) << c.address << ":" << c.port;
    // An IPv6 address has no PORT form, so the text is empty.
    EXPECT_EQ(PortCommand(QHostAddress(QStringLiteral("::1")), 1025), "");
}

// Blocks hold at most 32080 bytes, so 70000 splits as 32080 + 32080 + 5840; an empty file gives no
// blocks at all.
TEST(FtpSendBlocks, CutsAtMostOneBlockSizeEach) {
    struct Case {
        qint64 length;
        std::vector<qint64> blocks;
    };
    const Case cases[] = {
        {70000, {32080, 32080, 5840}},
        {32060, {32060}},  // the order file goes in one block
        {30640, {30640}},  // and so does the message file
        {32080, {32080}},
        {32081, {32080, 1}},
        {1, {1}},
        {0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(SendBlockSizes(c.length), c.blocks) << c.length;
}

TEST(FtpReplyReader, ReadsWholeRepliesIncludingMultiLineOnes) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::vector<int> codes;  // replies completed, in order
    };
    const Case cases[] = {
        {"single line", {"220 ready"}, {220}},
        {"bare code", {"226"}, {226}},
        {"multi-line greeting ends on its last line", {"220-Welcome", "220-to the host", "220 ready"}, {220}},
        {"inner lines may look like other codes", {"230-Hello", "331 not the end", "230-still not", "230 done"}, {230}},
        {"bare code ends a multi-line reply", {"226-Transfer", "226"}, {226}},
        {"continuation without a code", {"211-Features:", " MDTM", " SIZE", "211 End"}, {211}},
        {"noise outside a reply is dropped", {"hello", "", "2", "22x ok", "200 ok"}, {200}},
        {"several replies", {"150 Opening", "226 Done", "221 Bye"}, {150, 226, 221}},
        {"unfinished multi-line reply", {"220-first", "220-second"}, {}},
    };
    for (const Case& c : cases) {
        // A fresh reader for each case, so a reply left unfinished by one case cannot complete in
        // the next.
        FtpReplyReader reader;
        std::vector<int> got;
        size_t lastLines = 0;
        for (const std::string& l : c.lines)
            if (auto r = reader.feed(l)) {
                got.push_back(r->code);
                lastLines = r->lines.size();
            }
        EXPECT_EQ(got, c.codes) << c.name;
        // The three-line greeting must keep all of its lines in the one reply it completes.
        if (std::string(c.name) == "multi-line greeting ends on its last line") {
            EXPECT_EQ(lastLines, 3u);
        }
    }
}

// However TCP cuts a reply line, the same line is taken or refused.
TEST(FtpLineBuffer, OneRuleForLongLinesWhateverTheSegments) {
    // "220 " plus this filler is exactly kMaxReplyLine bytes long, not counting the line end.
    const std::string limit(kMaxReplyLine - 4, 'x');  // with "220 " exactly at the limit
    struct Case {
        const char* name;
        std::string text;
        bool taken;
    };
    const Case cases[] = {
        {"9 KB greeting", "220 " + std::string(9 * 1024, 'g') + "\r\n", false},
        {"line at the limit", "220 " + limit + "\r\n", true},
        {"one byte over the limit", "220 " + limit + "y\r\n", false},
        {"line at the limit, bare line feed", "220 " + limit + "\n", true},
        {"short lines then a long one", "220-a\r\n220 b\r\n331 " + std::string(9000, 'p') + "\r\n", false},
    };
    for (const Case& c : cases) {
        // Whole; cut in two at several places (in the line, before its CR, between CR and LF);
        // and one byte at a time.
        std::vector<std::vector<size_t>> cuts = {
            {}, {1}, {c.text.size() / 2}, {c.text.size() - 2}, {c.text.size() - 1}, {8500}};
        std::vector<size_t> everyByte;
        for (size_t i = 1; i < c.text.size(); ++i) everyByte.push_back(i);
        cuts.push_back(everyByte);
        for (const std::vector<size_t>& at : cuts) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(at.size() + 1) + " segments" +
                         (at.size() == 1 ? " cut at " + std::to_string(at[0]) : ""));
            // A single cut at or past the end of the text is no cut at all, so it is skipped; the
            // 8500 cut only applies to the longer texts.
            if (at.size() == 1 && at[0] >= c.text.size()) continue;
            FtpLineBuffer buffer;
            std::vector<std::string> lines;
            bool ok = true;
            size_t from = 0;
            for (size_t i = 0; i <= at.size(); ++i) {
                const size_t to = i < at.size() ? at[i] : c.text.size();
                // feed comes before the && so every segment is still fed after a refusal; the test
                // then checks that later segments add no lines.
                ok = buffer.feed(std::string_view(c.text).substr(from, to - from), lines) && ok;
                from = to;
            }
            EXPECT_EQ(ok, c.taken);
            // A taken text gives its lines without line ends; a refused one gives the lines before
            // the long one and nothing of it.
            std::vector<std::string> expected;
            // This case has two short lines that arrive before the long one is refused.
            if (std::string(c.name) == "short lines then a long one") expected = {"220-a", "220 b"};
            else if (c.taken) expected = {c.text.substr(0, c.text.find_first_of("\r\n"))};
            EXPECT_EQ(lines, expected);
        }
    }
}

TEST(FtpReplies, SizeAndReasonTexts) {
    const struct {
        const char* line;
        qint64 size;
    } sizes[] = {{"213 18398", 18398}, {"213 0", 0}, {"213  42 ", 42}, {"213 -5", -1},
                 {"213 12ab", -1},     {"213", -1},  {"550 x", -1},    {"213 1234567890123456", -1}};
    // Only a 213 reply with plain decimal digits gives a size; surrounding spaces are allowed, and
    // every other case in the table gives -1.
    for (const auto& c : sizes) EXPECT_EQ(SizeFromReply(c.line), c.size) << c.line;
    // The reason is the code in parentheses, then the text of the last line without its code and
    // trailing spaces.
    EXPECT_EQ(ReplyReason({550, {"550 No such file"}}), "(550): No such file");
    EXPECT_EQ(ReplyReason({226, {"226"}}), "(226)");
    EXPECT_EQ(ReplyReason({421, {"421-Going down", "421 Bye now  "}}), "(421): Bye now");
}

// The port is the last two numbers as high * 256 + low, so 195,80 gives 50000. A missing list, a
// number above 255, only five numbers or port zero all give 0.
TEST(FtpPassivePort, ReadsThePortOfA227Reply) {
    struct Case {
        const char* text;
        quint16 port;
    };
    const Case cases[] = {
        {"227 Entering Passive Mode (127,0,0,1,195,80)", 50000},
        {"227 Entering Passive Mode (10,1,2,3,4,1).", 1025},
        {"227 =127,0,0,1,0,21", 21},
        {"227 Entering Passive Mode", 0},
        {"227 Entering Passive Mode (127,0,0,1,300,1)", 0},
        {"227 (127,0,0,1,0)", 0},
        {"227 (127,0,0,1,0,0)", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(PassivePort(c.text), c.port) << c.text;
}

// An engine wired to a scripted host, with a game folder under a temporary data root.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets its own data root holding the game folder G00001, which the transfers
        // read from and write into.
        session.DataRoot = dir.path();
        std::filesystem::create_directories(dir / "G00001");
    }
    // The password is distinctive so that expectNoPassword can search the log and the last error
    // for it.
    Settings settingsFor(const ScriptedFtpServer& server, int limitMs = 5000) {
        Settings s = FastSettings(server.port(), limitMs);
        s.password = "Secret-Pw-1";
        return s;
    }
    void expectNoPassword(const FtpEngine& ftp) {
        for (const std::string& l : log.all) EXPECT_EQ(l.find("Secret-Pw-1"), std::string::npos) << l;
        EXPECT_EQ(ftp.lastError().find("Secret-Pw-1"), std::string::npos) << ftp.lastError();
    }

    TempDir dir;
    Session session;
    RecordingStatusLog log;
};

TEST_F(EngineTest, AFailedTransferLeavesTheJobsOutcomeToTheCaller) {
    ScriptedFtpServer server;
    const Settings settings = settingsFor(server);
    FtpEngine ftp(session, settings, log);
    // The engine reports a failed fetch through its return value and lastError; the session's
    // TransferStatus is left as the caller set it.
    session.TransferStatus = 0;
    ASSERT_TRUE(ftp.FtpConnect("G00001"));
    EXPECT_FALSE(ftp.FtpGetFile("Missing.Dat", "G00001"));
    EXPECT_FALSE(ftp.lastError().empty());
    ftp.Quit();
    EXPECT_EQ(session.TransferStatus, 0);
}

TEST_F(EngineTest, MultiLineGreetingSendsUserOnceThenLogsIn) {
    ScriptedFtpServer server;
    server.script.greeting = {"220-Welcome to the game host", "220-Second line", "220 Ready"};
    const Settings settings = settingsFor(server);
    FtpEngine ftp(session, settings, log);
    ASSERT_TRUE(ftp.FtpConnect("G00001"));
    EXPECT_EQ(server.count("USER"), 1);
    EXPECT_EQ(server.count("PASS"), 1);
    ASSERT_GE(server.commands.size(), 3u);
    EXPECT_EQ(server.commands[0], "USER corvane");
    // USER and PASS come first, then the game folder under /Corvane.
    EXPECT_EQ(server.commands[2], "CWD /Corvane/G00001");
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Logging on to Website", "Sending password", "Connected to Website"}));
    EXPECT_TRUE(log.visible);
    ftp.Quit();
    EXPECT_EQ(server.count("QUIT"), 1);
    // Quit logs the 221 reply with a description instead of the host's own text.
    EXPECT_EQ(log.lines.back(), "221: Closing control or logging out");
    expectNoPassword(ftp);
}

TEST_F(EngineTest, AnOverlongGreetingIsRefusedInOneSegmentAndInTwo) {
    std::vector<std::string> errors;
    // A split of 8500 lands inside the 9 KB line, so the limit must hold across TCP segments and
    // give the same error both times.
    for (const int split : {0, 8500}) {
        SCOPED_TRACE(split == 0 ? "one segment" : "two segments");
        ScriptedFtpServer server;
        server.script.greeting = {"220 " + std::string(9 * 1024, 'w')};
        server.script.greetingSplit = split;
        const Settings settings = settingsFor(server);
        FtpEngine ftp(session, settings, log);
        EXPECT_FALSE(ftp.FtpConnect("G00001"));
        EXPECT_EQ(server.count("USER"), 0);
        errors.push_back(ftp.lastError());
    }
    EXPECT_EQ(errors[0], "the game host sent a reply line longer than 8192 bytes");
    EXPECT_EQ(errors[1], errors[0]);
}

TEST_F(EngineTest, AFileShorterThanItsSizeIsRefusedEvenAfter226) {
    ScriptedFtpServer server;
    // The host sends half the announced bytes but still replies 226. The size from SIZE is what
    // exposes the short file, and the local copy stays untouched.
    server.script.fault = ScriptedFtpServer::DataFault::CutAndComplete;
    server.files["World1.Dat"] = QByteArray(30000, 'w');
    fileio::WriteAll(dir / "G00001" / "World1.Dat", fileio::Bytes(100, 'o'));
    const Settings settings = settingsFor(server);
    FtpEngine ftp(session, settings, log);
    ASSERT_TRUE(ftp.FtpConnect("G00001"));
    EXPECT_FALSE(ftp.FtpGetFile("World1.Dat", "G00001"));
    EXPECT_EQ(ftp.lastError(), "fetch World1.Dat: the game host sent 15000 of the 30000 bytes it announced");
    EXPECT_EQ(testing::Snapshot(dir / "G00001"),
              (std::map<std::string, fileio::Bytes>{{"World1.Dat", fileio::Bytes(100, 'o')}}));
    // The connection stays in step for the next file.
    server.script.fault = ScriptedFtpServer::DataFault::None;
    // With the fault turned off, the same connection must fetch the file whole, which shows no
    // stray reply was left behind.
    EXPECT_TRUE(ftp.FtpGetFile("World1.Dat", "G00001")) << ftp.lastError();
    ftp.Quit();
    EXPECT_EQ(fileio::ReadAll(dir / "G00001" / "World1.Dat"), fileio::Bytes(30000, 'w'));
}

TEST_F(EngineTest, AHostThatRefusesSizeStillDelivers) {
    // Each refusal code must let the fetch go on without a size, and SIZE must be asked only once.
    for (const char* refusal : {"502 Command not implemented", "500 Unknown command", "550 SIZE not allowed"}) {
        SCOPED_TRACE(refusal);
        ScriptedFtpServer server;
        server.script.replace["SIZE"] = {refusal};
        server.files["Power.Dat"] = QByteArray(9000, 'p');
        const Settings settings = settingsFor(server);
        FtpEngine ftp(session, settings, log);
        ASSERT_TRUE(ftp.FtpConnect("G00001"));
        EXPECT_TRUE(ftp.FtpGetFile("Power.Dat", "G00001")) << ftp.lastError();
        ftp.Quit();
        EXPECT_EQ(server.count("SIZE"), 1);
        EXPECT_EQ(fileio::ReadAll(dir / "G00001" / "Power.Dat"), fileio::Bytes(9000, 'p'));
    }
}

// A 421 that follows the 226 closes the listener, and with it a data connection that was still
// waiting there: nothing more can arrive, so the fetch fails at once with the host's words
// instead of waiting out its limit.
TEST_F(EngineTest, A421RightAfterA226FailsAtOnce) {
    ScriptedFtpServer server;
    server.script.replace["RETR Power.Dat"] = {"150 Opening data connection", "226 Transfer complete",
                                               "421 Service closing control connection"};
    server.files["Power.Dat"] = QByteArray(9000, 'p');
    server.files["Ship1.Dat"] = QByteArray(9000, 's');
    // The long limit means that a failure within the test's time can only come from the 421, not
    // from waiting the limit out.
    const Settings settings = settingsFor(server, 60000);
    FtpEngine ftp(session, settings, log);
    ASSERT_TRUE(ftp.FtpConnect("G00001"));
    EXPECT_FALSE(ftp.FtpGetFile("Power.Dat", "G00001"));
    EXPECT_EQ(ftp.lastError(),
              "fetch Power.Dat: the game host closed the connection "
              "(421 Service closing control connection) before the file arrived");
    EXPECT_FALSE(ftp.FtpGetFile("Ship1.Dat", "G00001"));
    // After the 421 the engine counts itself disconnected, so the next fetch fails without talking
    // to the host.
    EXPECT_EQ(ftp.lastError(), "fetch Ship1.Dat: not connected");
    ftp.Quit();
    // Neither file may appear locally, not even as a partial or temporary copy.
    EXPECT_EQ(testing::Snapshot(dir / "G00001"), (std::map<std::string, fileio::Bytes>{}));
}

TEST_F(EngineTest, FetchAcceptsUnusualButValidEndings) {
    struct Case {
        const char* name;
        std::vector<std::string> retrDone;
    };
    const Case cases[] = {
        {"bare 226", {"226"}},
        {"multi-line 226", {"226-Transfer complete", "226 Closing data connection"}},
        {"250", {"250 Requested file action okay, completed"}},
    };
    for (const Case& c : cases) {
        ScriptedFtpServer server;
        // Each unusual ending replaces the host's usual reply to a finished RETR.
        server.script.retrDone = c.retrDone;
        server.files["Environ.Dat"] = QByteArray(18398, 'e');
        const Settings settings = settingsFor(server);
        FtpEngine ftp(session, settings, log);
        ASSERT_TRUE(ftp.FtpConnect("G00001")) << c.name;
        EXPECT_TRUE(ftp.FtpGetFile("Environ.Dat", "G00001")) << c.name << ": " << ftp.lastError();
        // A second file on the same connection shows the replies stayed in step.
        EXPECT_TRUE(ftp.FtpGetFile("Environ.Dat", "G00001")) << c.name << ": " << ftp.lastError();
        EXPECT_EQ(fileio::ReadAll(dir / "G00001" / "Environ.Dat"), fileio::Bytes(18398, 'e'));
        ftp.Quit();
    }
}

TEST_F(EngineTest, FetchedFileReplacesALongerOneCompletely) {
    ScriptedFtpServer server;
    server.files["Power.Dat"] = QByteArray("short");
    // The existing 9000-byte file is longer than the new one, so any leftover tail would show up
    // in the read-back.
    fileio::WriteAll(dir / "G00001" / "Power.Dat", fileio::Bytes(9000, 0x55));
    const Settings settings = settingsFor(server);
    FtpEngine ftp(session, settings, log);
    ASSERT_TRUE(ftp.FtpConnect("G00001"));
    ASSERT_TRUE(ftp.FtpGetFile("Power.Dat", "G00001")) << ftp.lastError();
    ftp.Quit();
    EXPECT_EQ(fileio::ReadAll(dir / "G00001" / "Power.Dat"), (fileio::Bytes{'s', 'h', 'o', 'r', 't'}));
    // The temporary file is gone as well.
    EXPECT_EQ(testing::Snapshot(dir / "G00001").size(), 1u);
}

TEST_F(EngineTest, SendsSeventyThousandBytesWhole) {
    ScriptedFtpServer server;
    // 70000 bytes need three send blocks, so the upload must join them without loss or reordering.
    const fileio::Bytes bytes = testing::FileBytes("XPO001.Dat", 3, 70000);
    fileio::WriteAll(dir / "G00001" / "XPO001.Dat", bytes);
    const Settings settings = settingsFor(server);
    FtpEngine ftp(session, settings, log);
    ASSERT_TRUE(ftp.FtpConnect("G00001"));
    ASSERT_TRUE(ftp.FtpPutFile("XPO001.Dat", "G00001")) << ftp.lastError();
    ftp.Quit();
    ASSERT_TRUE(server.received.count("XPO001.Dat"));
    const QByteArray& got = server.received["XPO001.Dat"];
    EXPECT_EQ(fileio::Bytes(got.begin(), got.end()), bytes);
}

TEST_F(EngineTest, DataConnectionFromAnotherAddressIsRefusedAndTheHostsIsTaken) {
    ScriptedFtpServer server;
    // A data connection from another address arrives first and must be refused; the real one from
    // the host then carries the file.
    server.script.fault = ScriptedFtpServer::DataFault::ForeignFirst;
    server.files["Army1.Dat"] = QByteArray(32000, 'a');
    const Settings settings = settingsFor(server);
    FtpEngine ftp(session, settings, log);
    ASSERT_TRUE(ftp.FtpConnect("G00001"));
    ASSERT_TRUE(ftp.FtpGetFile("Army1.Dat", "G00001")) << ftp.lastError();
    ftp.Quit();
    EXPECT_EQ(server.foreignAttempts, 1);
    EXPECT_EQ(fileio::ReadAll(dir / "G00001" / "Army1.Dat"), fileio::Bytes(32000, 'a'));
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Refused a data connection from 127.0.0.2"),
              log.lines.end());
}

TEST_F(EngineTest, DataConnectionOnlyFromAnotherAddressFailsAndKeepsTheLocalFile) {
    ScriptedFtpServer server;
    server.script.fault = ScriptedFtpServer::DataFault::ForeignOnly;
    server.files["Army1.Dat"] = QByteArray(32000, 'a');
    fileio::WriteAll(dir / "G00001" / "Army1.Dat", fileio::Bytes(100, 'o'));
    // The short limit ends the wait for a data connection that only ever comes from the wrong
    // address.
    const Settings settings = settingsFor(server, 300);
    FtpEngine ftp(session, settings, log);
    ASSERT_TRUE(ftp.FtpConnect("G00001"));
    EXPECT_FALSE(ftp.FtpGetFile("Army1.Dat", "G00001"));
    ftp.Quit();
    EXPECT_EQ(server.foreignAttempts, 1);
    EXPECT_EQ(testing::Snapshot(dir / "G00001"),
              (std::map<std::string, fileio::Bytes>{{"Army1.Dat", fileio::Bytes(100, 'o')}}));
}

TEST_F(EngineTest, RefusedFolderFailsEveryTransferAtOnce) {
    ScriptedFtpServer server;
    // A refused CWD does not stop the login, but every transfer then fails with the host's reason,
    // and no RETR is ever sent.
    server.script.replace["CWD"] = {"550 No such directory"};
    server.files["Environ.Dat"] = QByteArray(10, 'e');
    const Settings settings = settingsFor(server);
    FtpEngine ftp(session, settings, log);
    ASSERT_TRUE(ftp.FtpConnect("G00001"));  // logged in: not a missing connection
    EXPECT_FALSE(ftp.FtpGetFile("Environ.Dat", "G00001"));
    EXPECT_NE(ftp.lastError().find("/Corvane/G00001 (550)"), std::string::npos) << ftp.lastError();
    EXPECT_FALSE(ftp.FtpGetFile("Environ.Dat", "G00001"));
    EXPECT_EQ(ftp.lastError(),
              "fetch Environ.Dat: the game host has no folder /Corvane/G00001 (550): No such directory");
    EXPECT_EQ(server.count("RETR"), 0);
    ftp.Quit();
}

TEST_F(EngineTest, AfterAFailedFetchTheNextOneStillWorks) {
    ScriptedFtpServer server;
    // Ship1.Dat is cut off and answered with 426; Ship2.Dat on the same connection must still
    // arrive whole.
    server.script.fault = ScriptedFtpServer::DataFault::CutAndAbort;
    server.script.faultFile = "Ship1.Dat";
    server.files["Ship1.Dat"] = QByteArray(32000, '1');
    server.files["Ship2.Dat"] = QByteArray(32000, '2');
    const Settings settings = settingsFor(server);
    FtpEngine ftp(session, settings, log);
    ASSERT_TRUE(ftp.FtpConnect("G00001"));
    EXPECT_FALSE(ftp.FtpGetFile("Ship1.Dat", "G00001"));
    EXPECT_NE(ftp.lastError().find("(426)"), std::string::npos) << ftp.lastError();
    EXPECT_TRUE(ftp.FtpGetFile("Ship2.Dat", "G00001")) << ftp.lastError();
    ftp.Quit();
    // A failed fetch leaves no file behind when none existed before.
    EXPECT_FALSE(fileio::Exists(dir / "G00001" / "Ship1.Dat"));
    EXPECT_EQ(fileio::ReadAll(dir / "G00001" / "Ship2.Dat"), fileio::Bytes(32000, '2'));
}

TEST_F(EngineTest, PassiveModeConnectsToTheHostWhateverAddressTheReplyNames) {
    ScriptedFtpServer server;
    // The address in the 227 reply points elsewhere; only its port is used, together with the
    // control connection's host.
    server.script.pasvAddressText = "10,9,9,9";  // must not be contacted
    server.files["World1.Dat"] = QByteArray(30000, 'w');
    fileio::WriteAll(dir / "G00001" / "XMS001.Dat", fileio::Bytes(30640, 'm'));
    Settings settings = settingsFor(server);
    settings.passive = true;
    FtpEngine ftp(session, settings, log);
    ASSERT_TRUE(ftp.FtpConnect("G00001"));
    ASSERT_TRUE(ftp.FtpGetFile("World1.Dat", "G00001")) << ftp.lastError();
    ASSERT_TRUE(ftp.FtpPutFile("XMS001.Dat", "G00001")) << ftp.lastError();
    ftp.Quit();
    EXPECT_EQ(server.count("PORT"), 0);
    // One PASV per transfer, and PORT is never sent in passive mode.
    EXPECT_EQ(server.count("PASV"), 2);
    EXPECT_EQ(fileio::ReadAll(dir / "G00001" / "World1.Dat"), fileio::Bytes(30000, 'w'));
    EXPECT_EQ(server.received["XMS001.Dat"], QByteArray(30640, 'm'));
}

TEST_F(EngineTest, LoginGivesUpAtItsLimitAndNoConnectionIsQuick) {
    {
        ScriptedFtpServer server;
        // An empty reply list leaves PASS unanswered, so the login must end at the 300 ms limit
        // without sending CWD.
        server.script.replace["PASS"] = {};  // never answers the password
        const Settings settings = settingsFor(server, 300);
        FtpEngine ftp(session, settings, log);
        EXPECT_FALSE(ftp.FtpConnect("G00001"));
        EXPECT_FALSE(ftp.loggedIn());
        EXPECT_EQ(server.count("CWD"), 0);
        expectNoPassword(ftp);
    }
    {
        // Listening on port 0 picks a free port; closing the listener again leaves a port that
        // refuses connections.
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
        const quint16 port = closed.serverPort();
        closed.close();
        const Settings settings = FastSettings(port, 60000);
        FtpEngine ftp(session, settings, log);
        // A refused connection fails at once with its own message, not after the 60-second limit.
        EXPECT_FALSE(ftp.FtpConnect("G00001"));  // refused at once, not after a minute
        EXPECT_EQ(ftp.lastError(), "cannot reach the game host");
    }
}

}  // namespace
}  // namespace corvane
