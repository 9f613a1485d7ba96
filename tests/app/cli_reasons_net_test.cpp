// corvane-cli over the real transfer jobs against a scripted host: a refusal, a time limit and a
// data connection from a foreign address each read as what they are.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/cli_commands.h"
#include "app/transfer_adapter_net.h"
#include "data/file_io.h"
#include "host/sample_game.h"
#include "support/scripted_ftp_server_qt.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;
using testing::ScriptedFtpServer;

// Game code used both to create the sample game on the host side and as the --game argument, so
// the download looks for the folder that was just made.
constexpr int kGame = 7;

// One sample game is made once. Each case then gets a fresh scripted server holding copies of its
// files, with one exchange changed. The download must exit with the transfer code and name that
// cause on stderr.
TEST(CliReasons, EachFailureSaysWhy) {
    testing::TempDir dir;
    host::NewGameOptions o;
    o.root = dir / "host";
    o.game = kGame;
    o.players = {{"alice", "pw1", 0}};
    const host::NewGameResult game = host::NewGame(o);
    ASSERT_TRUE(game.ok()) << game.error;

    using DF = ScriptedFtpServer::DataFault;
    // Each case has a name for the trace, a function that edits the server's script before the
    // run, and text that must appear somewhere in stderr.
    const struct {
        const char* name;
        std::function<void(ScriptedFtpServer::Script&)> script;
        const char* reason;
    } cases[] = {
        {"refused", [](auto& s) { s.replace["RETR Ship1.Dat"] = {"550 No such file"}; },
         "corvane-cli: download failed: fetch Ship1.Dat: refused (550): No such file\n"},
        {"time limit", [](auto& s) { s.replace["RETR Power.Dat"] = {}; },
         "corvane-cli: download failed: fetch Power.Dat: timed out: nothing from the game host for 300 ms\n"},
        {"foreign peer",
         [](auto& s) {
             // The expected text for this case holds both the 300 ms time limit and the refusal of
             // the connection from 127.0.0.2.
             s.fault = DF::ForeignOnly;
             s.faultFile = "Allies.Dat";
         },
         "corvane-cli: download failed: fetch Allies.Dat: timed out: nothing from the game host for 300 ms; "
         "refused a data connection from 127.0.0.2, which is not the game host\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedFtpServer server;
        // Every file of the host's game folder is read whole into the server's map, keyed by bare
        // file name, so a RETR of that name serves those bytes.
        for (const auto& entry : fs::directory_iterator(game.folder)) {
            const fileio::Bytes b = fileio::ReadAll(entry.path());
            server.files[entry.path().filename().string()] =
                QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
        }
        // An empty reply list for "RETR Power.Dat" leaves that request unanswered, so only the 300
        // ms fetch limit set below can end it.
        c.script(server.script);
        // The password comes from the environment, so the empty readSecret is never the only
        // source. The 300 ms fetch limit is the figure the expected reasons quote.
        const std::map<std::string, std::string> env = {{"CORVANE_PASSWORD", "pw1"},
                                                        {"CORVANE_DATA_ROOT", (dir / "root").string()},
                                                        {"CORVANE_FETCH_TIMEOUT_MS", "300"}};
        std::string out, err;
        cli::Environment e;
        e.out = [&](const std::string& s) { out += s; };
        e.err = [&](const std::string& s) { err += s; };
        e.readSecret = [](const std::string&) { return std::optional<std::string>(); };
        // The returned pointer points into `env`, which outlives the run; unset names give
        // nullptr.
        e.env = [&](const char* name) -> const char* {
            auto it = env.find(name);
            return it == env.end() ? nullptr : it->second.c_str();
        };
        e.makeTransfers = MakeNetTransfers;
        const int rc = cli::Run(
            {"download", "--game", std::to_string(kGame), "--user", "alice", "--port", std::to_string(server.port())},
            e);
        EXPECT_EQ(rc, cli::kExitTransfer) << err;
        // Matched as a substring, so stderr may hold more than the expected reason.
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        // The password must not appear in any error text.
        EXPECT_EQ(err.find("pw1"), std::string::npos);
    }
}

}  // namespace
}  // namespace corvane
