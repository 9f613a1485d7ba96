// `corvane-host serve` answers a real FTP client (curl) on 127.0.0.1, in active and passive mode.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "data/file_io.h"
#include "host/sample_game.h"
#include "support/ftp_host.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;
using testing::FtpHost;
using testing::RunProgram;

bool Accepts(int port) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(s);
    return ok;
}

// Each test starts from a default new game under a fresh "host" root; with default options that is
// game 1, whose folder is kept in game for comparing files.
class FtpServeTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::NewGameOptions o;
        o.root = dir.path() / "host";
        ASSERT_TRUE(host::NewGame(o).ok());
        game = host::GameFolder(o.root, 1);
    }
    // curl, bounded in time; active mode unless passive.
    int Curl(const FtpHost& h, std::vector<std::string> args, const std::string& path, bool passive = false,
             const std::string& user = "corvane:quorbit") {
        // Curl is run silently with a 30-second limit, so a stalled transfer fails instead of
        // hanging the test.
        std::vector<std::string> argv = {"curl", "-s", "--max-time", "30"};
        if (!passive) argv.insert(argv.end(), {"--ftp-port", "127.0.0.1"});
        argv.insert(argv.end(), args.begin(), args.end());
        argv.push_back("ftp://" + user + "@127.0.0.1:" + std::to_string(h.port()) + path);
        return RunProgram(argv).status;
    }
    testing::TempDir dir;
    fs::path game;
};

TEST_F(FtpServeTest, ActiveAndPassiveFetchesGiveTheFilesByteForByte) {
    FtpHost h(dir.path() / "host");
    ASSERT_TRUE(h.running()) << h.error();
    EXPECT_GT(h.port(), 0);
    for (bool passive : {false, true})
        for (const char* name : {"Power.Dat", "Environ.Dat", "Ship3.Dat", "XSV001.Dat", "XMR001.Dat", "XPE001.Dat"}) {
            // The "a-" and "p-" prefixes keep the active and passive copies apart, so a passive
            // fetch cannot pass on a file left by the active one.
            const fs::path got = dir.path() / (std::string(passive ? "p-" : "a-") + name);
            ASSERT_EQ(Curl(h, {"-o", got.string()}, std::string("/Corvane/G00001/") + name, passive), 0) << name;
            EXPECT_EQ(fileio::ReadAll(got), fileio::ReadAll(game / name)) << name << (passive ? " passive" : " active");
        }
}

TEST_F(FtpServeTest, AcceptsTheOrderAndMessageFilesAndNothingElse) {
    FtpHost h(dir.path() / "host");
    ASSERT_TRUE(h.running()) << h.error();
    // 32060 bytes filled with i*7 cut to a byte, so a dropped, repeated or reordered byte would
    // show in the comparison.
    fileio::Bytes orders(32060);
    for (size_t i = 0; i < orders.size(); ++i) orders[i] = static_cast<unsigned char>(i * 7);
    const fs::path local = dir.path() / "XPO001.Dat";
    fileio::WriteAll(local, orders);
    // The orders file goes up in active mode and the message file in passive mode, so uploads are
    // tried both ways.
    ASSERT_EQ(Curl(h, {"-T", local.string()}, "/Corvane/G00001/XPO001.Dat"), 0);
    EXPECT_EQ(fileio::ReadAll(game / "XPO001.Dat"), orders);
    ASSERT_EQ(Curl(h, {"-T", local.string()}, "/Corvane/G00001/XMS001.Dat", true), 0);
    EXPECT_EQ(fileio::ReadAll(game / "XMS001.Dat"), orders);
    // A player cannot replace the game's own files.
    const fileio::Bytes envBefore = fileio::ReadAll(game / "Environ.Dat");
    EXPECT_NE(Curl(h, {"-T", local.string()}, "/Corvane/G00001/Environ.Dat"), 0);
    EXPECT_EQ(fileio::ReadAll(game / "Environ.Dat"), envBefore);
    // The same prefix with a shorter number is refused as well, and no file of that name is
    // created.
    EXPECT_NE(Curl(h, {"-T", local.string()}, "/Corvane/G00001/XPO1.Dat"), 0);
    EXPECT_FALSE(fs::exists(game / "XPO1.Dat"));
}

// A name that climbs out of the game folder lands nowhere, however the client sends it.
TEST_F(FtpServeTest, UploadsLandOnlyInsideTheGameFolders) {
    // Escaping names must fail with player-only uploads and also with any-upload, which lets
    // arbitrary names into the game folder.
    for (const bool anyUpload : {false, true}) {
        SCOPED_TRACE(anyUpload ? "any upload" : "player files only");
        FtpHost::Options o;
        o.anyUpload = anyUpload;
        FtpHost h(dir.path() / "host", o);
        ASSERT_TRUE(h.running()) << h.error();
        const fs::path local = dir.path() / "XPO009.Dat";
        fileio::WriteAll(local, fileio::Bytes(32060, 1));
        const fs::path root = dir.path() / "host";
        // The three curl methods send the path differently: one CWD per part, the full path in the
        // transfer command, or a single CWD. --path-as-is keeps curl from removing the ".." parts
        // itself.
        for (const char* method : {"multicwd", "nocwd", "singlecwd"}) {
            SCOPED_TRACE(method);
            EXPECT_NE(Curl(h, {"--path-as-is", "--ftp-method", method, "-T", local.string()},
                           "/Corvane/G00001/../XPO009.Dat"),
                      0);
            EXPECT_NE(Curl(h, {"--path-as-is", "--ftp-method", method, "-T", local.string()},
                           "/Corvane/G00001/../../XPO009.Dat"),
                      0);
            EXPECT_NE(Curl(h, {"--ftp-method", method, "-T", local.string()}, "/XPO009.Dat"), 0);
        }
        // Even when curl reported failure, the file must not exist one or two levels above the
        // game folder.
        EXPECT_FALSE(fs::exists(root / "Corvane" / "XPO009.Dat"));
        EXPECT_FALSE(fs::exists(root / "XPO009.Dat"));
        // The game folder itself still takes it.
        ASSERT_EQ(Curl(h, {"-T", local.string()}, "/Corvane/G00001/XPO009.Dat"), 0);
        EXPECT_TRUE(fs::exists(game / "XPO009.Dat"));
        // The file is removed so the next pass of the loop proves its own upload.
        fs::remove(game / "XPO009.Dat");
    }
}

// With anyUpload on, a name that is neither an order nor a message file is still stored in the
// game folder with its bytes intact.
TEST_F(FtpServeTest, AnyUploadWhenAsked) {
    FtpHost::Options o;
    o.anyUpload = true;
    FtpHost h(dir.path() / "host", o);
    ASSERT_TRUE(h.running()) << h.error();
    const fs::path local = dir.path() / "note.bin";
    fileio::WriteAll(local, fileio::Bytes(100, 9));
    ASSERT_EQ(Curl(h, {"-T", local.string()}, "/Corvane/G00001/note.bin"), 0);
    EXPECT_EQ(fileio::ReadAll(game / "note.bin"), fileio::Bytes(100, 9));
}

// A configured account replaces the default one: the default login and a wrong password both fail,
// and only the configured pair fetches the file.
TEST_F(FtpServeTest, AccountAndPasswordFromTheEnvironment) {
    FtpHost::Options o;
    o.account = "ranger";
    o.password = "s3cret";
    FtpHost h(dir.path() / "host", o);
    ASSERT_TRUE(h.running()) << h.error();
    const fs::path got = dir.path() / "power.dat";
    EXPECT_NE(Curl(h, {"-o", got.string()}, "/Corvane/G00001/Power.Dat"), 0);  // the default account is gone
    EXPECT_NE(Curl(h, {"-o", got.string()}, "/Corvane/G00001/Power.Dat", false, "ranger:wrong"), 0);
    ASSERT_EQ(Curl(h, {"-o", got.string()}, "/Corvane/G00001/Power.Dat", false, "ranger:s3cret"), 0);
    EXPECT_EQ(fileio::ReadAll(got), fileio::ReadAll(game / "Power.Dat"));
}

// For each signal, the port accepts connections before stop, stop returns 0, and afterwards
// nothing listens on the port.
TEST_F(FtpServeTest, StopsCleanlyOnSigtermAndCtrlC) {
    for (int signal : {SIGTERM, SIGINT}) {
        FtpHost h(dir.path() / "host");
        ASSERT_TRUE(h.running()) << h.error();
        const int port = h.port();
        EXPECT_TRUE(Accepts(port));
        EXPECT_EQ(h.stop(signal), 0) << signal;
        EXPECT_FALSE(h.running());
        EXPECT_FALSE(Accepts(port));
    }
}

// Both hosts let the server choose the port, so two hosts on the same root run side by side on
// different ports.
TEST_F(FtpServeTest, TwoHostsAtOnceOnPortsOfTheirOwn) {
    FtpHost a(dir.path() / "host"), b(dir.path() / "host");
    ASSERT_TRUE(a.running() && b.running());
    EXPECT_NE(a.port(), b.port());
}

// A missing root makes serve exit with status 2 and print nothing on stdout; FtpHost then reports
// that it is not running and gives a non-empty error.
TEST_F(FtpServeTest, ServeRefusesAMissingRoot) {
    const auto r = RunProgram({CORVANE_HOST_BIN, "serve", "--root", (dir.path() / "missing").string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    FtpHost h(dir.path() / "missing");
    EXPECT_FALSE(h.running());
    EXPECT_NE(h.error(), "");
}

}  // namespace
}  // namespace corvane
