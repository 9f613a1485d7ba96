// What a hostile neighbour may plant in a game folder: links named like the game's own files.
// The client neither writes through them nor sends what they point at; the data root and the
// files that carry the password are the user's alone.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>
#include <string>

#include "app/cli_commands.h"
#include "app/transfer_adapter_net.h"
#include "data/file_io.h"
#include "host/sample_game.h"
#include "orders/order_file.h"
#include "support/ftp_host.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;
using fileio::Bytes;

constexpr int kGame = 3;

class LocalFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::NewGameOptions o;
        o.root = dir / "host";
        o.game = kGame;
        o.players = {{"alice", "pw1", 0}};
        const host::NewGameResult game = host::NewGame(o);
        ASSERT_TRUE(game.ok()) << game.error;
        hostFolder = game.folder;
        power = game.players.front().power;
        server = std::make_unique<testing::FtpHost>(dir / "host");
        ASSERT_TRUE(server->running()) << server->error();
        env["CORVANE_PASSWORD"] = "pw1";
        env["CORVANE_DATA_ROOT"] = (dir / "home" / "data").string();
        secret = Bytes(40000, 'S');
        fileio::WriteAll(dir / "secret", secret);
    }
    int cli(const std::string& command) {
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
        e.now = [] { return 45292.5; };
        e.makeTransfers = MakeNetTransfers;
        return cli::Run(
            {command, "--game", std::to_string(kGame), "--user", "alice", "--port", std::to_string(server->port())}, e);
    }
    fs::path local() const { return dir / "home" / "data" / GameFolderName(kGame); }
    void plantLink(const std::string& name) {
        fs::remove(local() / name);
        fs::create_symlink(dir / "secret", local() / name);
    }
    static fs::perms Mode(const fs::path& p) { return fs::symlink_status(p).permissions() & fs::perms::all; }

    testing::TempDir dir;
    fs::path hostFolder;
    int power = 0;
    Bytes secret;
    std::unique_ptr<testing::FtpHost> server;
    std::map<std::string, std::string> env;
    std::string out, err;
};

TEST_F(LocalFilesTest, TheDataRootAndThePasswordCarryingFilesArePrivate) {
    ASSERT_EQ(cli("download"), cli::kExitOk) << err;
    EXPECT_EQ(Mode(dir / "home" / "data"), fs::perms::owner_all);
    EXPECT_EQ(Mode(local()), fs::perms::owner_all);
    ASSERT_EQ(cli("submit"), cli::kExitOk) << err;
    for (const char* prefix : {"XPO", "XMS"}) {
        SCOPED_TRACE(prefix);
        EXPECT_EQ(Mode(local() / PowerFileName(prefix, power)), fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(LocalFilesTest, ALinkedTempDatIsNotWrittenThrough) {
    ASSERT_EQ(cli("download"), cli::kExitOk) << err;
    plantLink("Temp.Dat");
    // The secret's first bytes are no turn stamp: the loader would clear the file for a new turn.
    EXPECT_EQ(cli("status"), cli::kExitOk) << err;
    EXPECT_NE(out.find("turn: "), std::string::npos) << out;
    EXPECT_EQ(fileio::ReadAll(dir / "secret"), secret);
    EXPECT_TRUE(fs::is_symlink(local() / "Temp.Dat"));
}

TEST_F(LocalFilesTest, ALinkedOrderFileSendsNothingOfItsTarget) {
    ASSERT_EQ(cli("download"), cli::kExitOk) << err;
    plantLink(PowerFileName("XPO", power));
    plantLink(PowerFileName("XMS", power));
    EXPECT_EQ(cli("submit"), cli::kExitOk) << err;
    EXPECT_EQ(fileio::ReadAll(dir / "secret"), secret);
    for (const char* prefix : {"XPO", "XMS"}) {
        SCOPED_TRACE(prefix);
        const std::string name = PowerFileName(prefix, power);
        // The link gave way to a file of the client's own, and that is what the host got.
        EXPECT_FALSE(fs::is_symlink(local() / name));
        const Bytes sent = fileio::ReadAll(hostFolder / name);
        EXPECT_EQ(sent, fileio::ReadAll(local() / name));
        const std::string text(sent.begin(), sent.end());
        EXPECT_EQ(text.find("SSSSSSSS"), std::string::npos) << "the link's target was sent";
    }
}

}  // namespace
}  // namespace corvane
