// The whole round trip of a player who scripts his turns: a sample game on a real FTP host on
// 127.0.0.1, downloaded, changed, submitted and checked on the host's side.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli_commands.h"
#include "app/transfer_adapter_net.h"
#include "data/file_io.h"
#include "data/loader.h"
#include "host/sample_game.h"
#include "orders/order_file.h"
#include "support/ftp_host.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;
using fileio::Bytes;

// The game number goes to both host::NewGame and every CLI run, so the client's local folder
// (GameFolderName(kGame)) and the host's folder belong to the same game.
constexpr int kGame = 7;
// The clock values the CLI sees through e.now during the two submits. The first must be read back
// from Temp.Dat after the good submit. The second must never reach Temp.Dat, because that upload
// fails.
constexpr double kFirstSubmission = 45292.5;
constexpr double kSecondSubmission = 45300.25;

// One order record as the test reads it from the XPO file: a one-byte kind, then two 16-bit
// values, unit and value. The defaulted == lets std::find and ASSERT_EQ compare records field by
// field.
struct Rec {
    int kind, unit, value;
    bool operator==(const Rec&) const = default;
};
// Lets gtest print a mismatching Rec as (kind, unit, value) in its failure message.
std::ostream& operator<<(std::ostream& o, const Rec& r) {
    return o << "(" << r.kind << ", " << r.unit << ", " << r.value << ")";
}

// A one-player sample game served by a local FtpHost, plus cli(), which runs a command in-process
// with a fake environment and captures both streams.
class RoundTripTest : public ::testing::Test {
protected:
    // The game must exist under dir/"host" before the FtpHost is started on that folder. An ASSERT
    // failing here stops the test before any command runs.
    void SetUp() override {
        host::NewGameOptions o;
        o.root = dir / "host";
        o.game = kGame;
        o.players = {{"alice", "pw1", 0}};
        const host::NewGameResult game = host::NewGame(o);
        ASSERT_TRUE(game.ok()) << game.error;
        hostFolder = game.folder;
        power = game.players.front().power;
        // Later scans match units by comparing owner columns with power, and the XPO/XMS file
        // names are built from it.
        ASSERT_GE(power, 1);
        server = std::make_unique<testing::FtpHost>(dir / "host");
        ASSERT_TRUE(server->running()) << server->error();
        // The password and data root reach the client only through this map, which e.env serves.
        // readSecret always returns nothing, so a missing password cannot be asked for.
        env["CORVANE_PASSWORD"] = "pw1";
        env["CORVANE_DATA_ROOT"] = (dir / "root").string();
        env["CORVANE_LOGIN_TIMEOUT_MS"] = "3000";
    }

    // Clears out and err first, so each call's checks see only that command's output. The command
    // always gets the same game, user and port() arguments.
    int cli(const std::string& command, double now) {
        out.clear();
        err.clear();
        cli::Environment e;
        e.out = [this](const std::string& s) { out += s; };
        e.err = [this](const std::string& s) { err += s; };
        e.readSecret = [](const std::string&) { return std::optional<std::string>(); };
        e.env = [this](const char* name) -> const char* {
            auto it = env.find(name);
            return it == env.end() ? nullptr : it->second.c_str();
        };
        // The lambda captures now by value: every clock read inside one command gets the same
        // fixed time.
        e.now = [now] { return now; };
        e.makeTransfers = MakeNetTransfers;
        return cli::Run({command, "--game", std::to_string(kGame), "--user", "alice", "--port", std::to_string(port())},
                        e);
    }
    // After server->stop() the client still dials the port the host last listened on, saved in
    // lastPort, so it finds nothing there instead of using a different port.
    int port() const { return server->running() ? server->port() : lastPort; }
    fs::path local() const { return dir / "root" / GameFolderName(kGame); }
    // The eight bytes of Temp.Dat starting at position 3, which the test reads as one double: the
    // time the last successful submit recorded.
    Bytes tempHead() const { return fileio::ReadAt(local() / "Temp.Dat", 3, 8); }

    testing::TempDir dir;
    fs::path hostFolder;
    int power = 0;
    // Stays 0 until the failed-upload case saves the port just before stopping the server.
    int lastPort = 0;
    std::unique_ptr<testing::FtpHost> server;
    std::map<std::string, std::string> env;
    std::string out, err;
};

TEST_F(RoundTripTest, DownloadOrderSubmitAndAFailedUpload) {
    // Download runs with clock 0; only the submits need a meaningful time.
    ASSERT_EQ(cli("download", 0), cli::kExitOk) << err;
    EXPECT_NE(err.find("Finished: File download complete"), std::string::npos) << err;
    // The downloaded Environ.Dat must match the host's copy byte for byte.
    EXPECT_EQ(fileio::ReadAll(local() / "Environ.Dat"), fileio::ReadAll(hostFolder / "Environ.Dat"));

    // An order given the way the order windows give it: through a setter.
    GameStore store(local());
    // Fills the tables for this power, so the counts and owner columns scanned below hold the
    // downloaded game.
    UnitCounter(store);
    LoadGameData(store, power);
    const GameTables& t = store.tables();
    // Takes the first ship this power owns; the loop condition stops the scan as soon as ship is
    // non-zero.
    int ship = 0;
    for (int s = 1; s <= t.ShipCount && !ship; ++s)
        if (t.ShipOwner[s] == power) ship = s;
    ASSERT_GT(ship, 0) << "the sample game gives the player ships";
    // The new order always differs from the current one. A ship on order 4 gets 5; any other gets
    // 4. So the kind-7 record can only show newOrder if the setter took effect.
    const int newOrder = t.ShipOrder[ship] == 4 ? 5 : 4;
    store.SetShipOrder(ship, newOrder);

    // What the host must receive: the power's worlds, ships, squadrons, armies, in that order.
    std::vector<Rec> want;
    for (int w = 1; w <= t.WorldCount; ++w)
        if (t.WorldOwner[w] == power) {
            want.push_back({2, w, t.WorldBuildOrder[w]});
            want.push_back({3, w, store.GetWorldTechOrder(w)});
        }
    for (int s = 1; s <= t.ShipCount; ++s)
        if (t.ShipOwner[s] == power) {
            want.push_back({5, s, t.ShipOrderTarget[s]});
            want.push_back({6, s, t.ShipOrderDest[s]});
            want.push_back({7, s, t.ShipOrder[s]});
            want.push_back({210, s, store.GetShipStandingOrder(s)});
            want.push_back({16, s, store.GetShipSquadron(s)});
        }
    // Squadrons whose system is 0 or less add no records.
    for (int q = 1; q <= kSquadronsPerPower; ++q)
        if (store.GetSquadronSystem(power, q) > 0) {
            want.push_back({14, q, store.GetSquadronOrder(power, q)});
            want.push_back({15, q, store.GetSquadronOrderArg(power, q)});
            want.push_back({17, q, store.GetSquadronSystem(power, q)});
            want.push_back({18, q, store.GetSquadronPlace(power, q)});
        }
    for (int a = 1; a <= t.ArmyCount; ++a)
        if (t.ArmyOwner[a] == power) {
            want.push_back({9, a, t.ArmyOrderTarget[a]});
            want.push_back({10, a, t.ArmyOrder[a]});
        }
    // Every wanted record must fit in the file's kOrderRecords slots; the slots after them are
    // expected to be all zero.
    ASSERT_LE(want.size(), static_cast<size_t>(kOrderRecords));
    // The changed order must be in the expected list, which proves SetShipOrder wrote through to
    // t.ShipOrder.
    EXPECT_NE(std::find(want.begin(), want.end(), Rec{7, ship, newOrder}), want.end());

    ASSERT_EQ(cli("submit", kFirstSubmission), cli::kExitOk) << err;
    EXPECT_NE(err.find("Orders Submitted: "), std::string::npos) << err;
    const Bytes xpo = fileio::ReadAll(hostFolder / PowerFileName("XPO", power));
    // The host's XPO file must have the full fixed size, whatever the number of records used.
    ASSERT_EQ(xpo.size(), static_cast<size_t>(kOrderFileSize));
    // The turn number is stored as a 16-bit value at position 1, ahead of the records.
    EXPECT_EQ(fileio::GetI16(xpo, 1), store.tables().TurnNumber);
    // Every slot is checked. Slot k starts at OrderRecordAt(k): kind is a byte at that position,
    // unit a 16-bit value at +1, value a 16-bit value at +3. For example, with 12 wanted records,
    // slots 13 onward must read (0, 0, 0).
    for (int k = 1; k <= kOrderRecords; ++k) {
        const long at = OrderRecordAt(k);
        const Rec got{fileio::GetU8(xpo, at), fileio::GetI16(xpo, at + 1), fileio::GetI16(xpo, at + 3)};
        const Rec expected = static_cast<size_t>(k) <= want.size() ? want[static_cast<size_t>(k - 1)] : Rec{0, 0, 0};
        ASSERT_EQ(got, expected) << "record " << k;
    }
    EXPECT_EQ(fileio::ReadAll(hostFolder / PowerFileName("XMS", power)).size(), static_cast<size_t>(kMessageFileSize));
    // A good submit stamps Temp.Dat with the clock the command saw.
    EXPECT_EQ(fileio::GetF64(tempHead(), 1), kFirstSubmission);
    // Status reports the recorded submission with its time.
    EXPECT_EQ(cli("status", 0), cli::kExitOk) << err;
    EXPECT_NE(out.find("submission: Orders Previously Submitted (2024-01-01 12:00)"), std::string::npos) << out;

    // The host goes away: nothing is submitted and nothing recorded.
    lastPort = server->port();
    server->stop();
    // Snapshot of the stamp; the failed submit must leave it unchanged.
    const Bytes before = tempHead();
    // With nothing listening, submit ends with kExitNoConnection. The error stream must show the
    // no-connection text and the retry prompt, and never the success text.
    EXPECT_EQ(cli("submit", kSecondSubmission), cli::kExitNoConnection) << err;
    EXPECT_EQ(err.find("Orders Submitted"), std::string::npos) << err;
    EXPECT_NE(err.find("No Connection: "), std::string::npos) << err;
    EXPECT_NE(err.find("Retry Upload? "), std::string::npos) << err;
    EXPECT_EQ(tempHead(), before);
    // The password must not leak into the error output.
    EXPECT_EQ(err.find("pw1"), std::string::npos);
}

// The program itself: exit codes and streams as a shell script sees them.
TEST_F(RoundTripTest, TheProgramAsAScriptRunsIt) {
    // Runs the built binary through the shell. env -u drops any inherited CORVANE_PASSWORD before
    // envs adds one back. The data root is set explicitly, stdin comes from /dev/null so there is
    // no terminal, and stdout and stderr go to files that are read back into out and err. A
    // process that did not exit normally yields -1.
    auto run = [&](const std::string& args, const std::string& envs) {
        const std::string outFile = (dir / "out.txt").string(), errFile = (dir / "err.txt").string();
        const std::string line = "env -u CORVANE_PASSWORD " + envs + " CORVANE_DATA_ROOT='" + (dir / "root").string() +
                                 "' '" CORVANE_CLI_BIN "' " + args + " </dev/null >'" + outFile + "' 2>'" + errFile +
                                 "'";
        const int status = std::system(line.c_str());
        std::ifstream o(outFile), e(errFile);
        std::stringstream so, se;
        so << o.rdbuf();
        se << e.rdbuf();
        out = so.str();
        err = se.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // The arguments every command here shares; the port is read while the server is running.
    const std::string common =
        "--game " + std::to_string(kGame) + " --user alice --port " + std::to_string(server->port());
    // --help exits OK and lists the exit codes on stdout.
    EXPECT_EQ(run("--help", ""), cli::kExitOk);
    EXPECT_NE(out.find("Exit codes:"), std::string::npos);
    // No password in the environment and no terminal to ask on.
    EXPECT_EQ(run("status " + common, ""), cli::kExitUsage);
    EXPECT_NE(err.find("no password"), std::string::npos) << err;
    // A wrong password gives kExitSignIn, and nothing is downloaded: Environ.Dat stays absent.
    EXPECT_EQ(run("download " + common, "CORVANE_PASSWORD=wrong"), cli::kExitSignIn);
    EXPECT_FALSE(fileio::Exists(local() / "Environ.Dat"));
    // With the right password the script's download, status and submit all exit OK, in that order.
    EXPECT_EQ(run("download " + common, "CORVANE_PASSWORD=pw1"), cli::kExitOk) << err;
    EXPECT_EQ(run("status " + common, "CORVANE_PASSWORD=pw1"), cli::kExitOk) << err;
    EXPECT_NE(out.find("power: " + std::to_string(power) + " "), std::string::npos) << out;
    EXPECT_NE(out.find("submission: No Orders Submitted for This Turn"), std::string::npos) << out;
    EXPECT_EQ(run("submit " + common, "CORVANE_PASSWORD=pw1"), cli::kExitOk) << err;
    // The submit from the separate process lands a full-size XPO file in the host's folder.
    EXPECT_EQ(fs::file_size(hostFolder / PowerFileName("XPO", power)), static_cast<uintmax_t>(kOrderFileSize));
}

}  // namespace
}  // namespace corvane
