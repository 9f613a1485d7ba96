// The corvane-host command line: in process for the commands, and the real program once.
#include <gtest/gtest.h>

#include <sstream>

#include "data/file_io.h"
#include "data/game_store.h"
#include "host/host_cli.h"
#include "host/sample_game.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/update_archives.h"
#include "update/update_check.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

// The exit status of one command and everything it wrote to stdout and stderr.
struct CommandRun {
    int status;
    std::string out, err;
};

// Runs the host command in process, with string streams standing in for stdout and stderr.
CommandRun Host(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = host::RunHostCommand(args, out, err);
    return {status, out.str(), err.str()};
}

// With only a root given, new-game prints the demo player's line and the path of game folder
// G00001, and writes nothing to stderr.
TEST(HostCli, NewGamePrintsTheDemoPlayer) {
    testing::TempDir dir;
    const CommandRun r = Host({"new-game", "--root", dir.path().string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("player user=demo password=star1 power=1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find((dir.path() / "Corvane" / "G00001").string()), std::string::npos);
    EXPECT_EQ(r.err, "");
}

// Every new-game option given at once. The store reads back turn 12, game id 7 and scenario 2, the
// restricted diplomacy flag shows as diplomacy type 1, and power 180 has a name.
TEST(HostCli, NewGameTakesEveryOption) {
    testing::TempDir dir;
    const CommandRun r =
        Host({"new-game", "--root", dir.path().string(), "--game", "7", "--turn", "12", "--size", "full", "--seed",
              "99", "--scenario", "2", "--restricted-diplomacy", "--player", "ann:pw1", "--player", "ben:pw2"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("player user=ann password=pw1 power=1\nplayer user=ben password=pw2 power=2\n"),
              std::string::npos);
    GameStore store(dir.path() / "Corvane" / "G00007");
    EXPECT_EQ(store.GetTurnNumber(), 12);
    EXPECT_EQ(store.GetGameId(), 7);
    EXPECT_EQ(store.GetScenarioCode(), 2);
    EXPECT_EQ(store.GetDiplomacyType(), 1);
    EXPECT_EQ(store.GetPowerName(180).empty(), false);
}

TEST(HostCli, MistakesAreReportedWithStatus2) {
    testing::TempDir dir;
    const std::string root = dir.path().string();
    // Each case is a usage mistake, such as a non-numeric or too-large game number, a seed of
    // 4294967296 (one past the largest 32-bit unsigned value), an unknown size, scenario 3, a
    // player without a password, or an unknown option.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"fly"},
        {"new-game"},
        {"new-game", "--root"},
        {"new-game", "--root", root, "--game", "x"},
        {"new-game", "--root", root, "--game", "32001"},
        {"new-game", "--root", root, "--turn", "-1"},
        {"new-game", "--root", root, "--seed", "4294967296"},
        {"new-game", "--root", root, "--size", "huge"},
        {"new-game", "--root", root, "--scenario", "3"},
        {"new-game", "--root", root, "--player", "demo"},
        {"new-game", "--root", root, "--colour", "red"},
        {"next-turn"},
        {"next-turn", "--root", root, "--game", "0"},
        {"inspect"},
        {"inspect", "a", "b"},
    };
    for (const auto& c : cases) {
        const CommandRun r = Host(c);
        // Each mistake must give status 2, a message on stderr and nothing on stdout; the last
        // argument names the failing case.
        EXPECT_EQ(r.status, 2) << (c.empty() ? "(nothing)" : c.back());
        EXPECT_NE(r.err, "");
        EXPECT_EQ(r.out, "");
    }
    // No mistake may leave anything behind in the root.
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

// These commands parse but are refused, so they give status 1: the player "Demo:star1" and the
// password "toolong", next-turn for a game that was never made, and inspect on a missing file.
// Nothing is written either.
TEST(HostCli, RefusedGamesAndMissingFilesFailWithStatus1) {
    testing::TempDir dir;
    const std::string root = dir.path().string();
    EXPECT_EQ(Host({"new-game", "--root", root, "--player", "Demo:star1"}).status, 1);
    EXPECT_EQ(Host({"new-game", "--root", root, "--player", "demo:toolong"}).status, 1);
    EXPECT_EQ(Host({"next-turn", "--root", root}).status, 1);
    EXPECT_EQ(Host({"inspect", root + "/missing"}).status, 1);
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

// next-turn moves the new game from turn 1 to turn 2, and inspect on its Environ.Dat prints the
// field as "TurnNumber = 2".
TEST(HostCli, NextTurnAndInspect) {
    testing::TempDir dir;
    const std::string root = dir.path().string();
    ASSERT_EQ(Host({"new-game", "--root", root, "--game", "3"}).status, 0);
    const CommandRun next = Host({"next-turn", "--root", root, "--game", "3"});
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(next.out, "game 3 is now at turn 2\n");
    const CommandRun look = Host({"inspect", (dir.path() / "Corvane" / "G00003" / "Environ.Dat").string()});
    ASSERT_EQ(look.status, 0);
    EXPECT_NE(look.out.find("TurnNumber = 2\n"), std::string::npos);
    EXPECT_EQ(Host({"help"}).status, 0);
}

// ParseServe defaults the port to 0, and ServeCommandLine builds the python3 call with --root and
// --port, adding --any-upload last. It refuses a missing --root, port 65536 (one past 65535), a
// missing folder and the unknown option --bind.
TEST(HostCli, ServeArguments) {
    testing::TempDir dir;
    const std::string root = dir.path().string();
    auto s = host::ParseServe({"serve", "--root", root});
    EXPECT_EQ(s.error, "");
    EXPECT_EQ(s.port, 0);
    EXPECT_EQ(host::ServeCommandLine(s, "/x/ftp_server.py"),
              (std::vector<std::string>{"python3", "/x/ftp_server.py", "--root", root, "--port", "0"}));
    s = host::ParseServe({"serve", "--root", root, "--port", "2121", "--any-upload"});
    EXPECT_EQ(s.error, "");
    EXPECT_EQ(host::ServeCommandLine(s, "f.py").back(), "--any-upload");
    EXPECT_EQ(s.port, 2121);
    EXPECT_NE(host::ParseServe({"serve"}).error, "");
    EXPECT_NE(host::ParseServe({"serve", "--root", root, "--port", "65536"}).error, "");
    EXPECT_NE(host::ParseServe({"serve", "--root", root + "/missing"}).error, "");
    EXPECT_NE(host::ParseServe({"serve", "--root", root, "--bind", "0.0.0.0"}).error, "");
}

// The program itself: same seed, same bytes, whether written by the program or by the library.
TEST(HostCli, TheProgramWritesWhatTheLibraryWrites) {
    testing::TempDir dir;
    const auto run = testing::RunProgram(
        {CORVANE_HOST_BIN, "new-game", "--root", (dir.path() / "a").string(), "--size", "full", "--seed", "5"});
    ASSERT_EQ(run.status, 0);
    host::NewGameOptions o;
    o.root = dir.path() / "b";
    o.size = host::GameSize::Full;
    o.seed = 5;
    ASSERT_TRUE(host::NewGame(o).ok());
    int files = 0;
    for (const auto& e : fs::directory_iterator(host::GameFolder(dir.path() / "a", 1))) {
        EXPECT_EQ(fileio::ReadAll(e.path()),
                  fileio::ReadAll(host::GameFolder(dir.path() / "b", 1) / e.path().filename()))
            << e.path().filename();
        ++files;
    }
    EXPECT_GT(files, 14);
    EXPECT_NE(run.out.find("player user=demo password=star1 power=1\n"), std::string::npos);
}

// A publisher's round: a key, a published and signed update, offered in a game; the client's
// own check accepts it with the public key and nothing else.
TEST(HostCli, KeygenPublishAndSignAnUpdate) {
    testing::TempDir dir;
    ASSERT_EQ(Host({"new-game", "--root", dir.path().string()}).status, 0);
    const fs::path key = dir / "referee.key";
    CommandRun r = Host({"keygen", "--out", key.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // The private key file is readable and writable by its owner only.
    EXPECT_EQ(fs::status(key).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Host({"keygen", "--out", key.string()}).status, 1) << "a key is never overwritten";
    std::string error;
    // keygen also writes a ".pub" file next to the key, and it must parse as exactly one key.
    const fileio::Bytes pubText = fileio::ReadAll(fs::path(key.string() + ".pub"));
    const auto keys = update::ParseKeys(std::string(pubText.begin(), pubText.end()), &error);
    ASSERT_EQ(keys.size(), 1u) << error;

    const fs::path program = dir / "corvane";
    fileio::WriteAll(program, fileio::Bytes(3000, 'p'), 0755);
    r = Host({"publish-update", "--root", dir.path().string(), "--version", "5.3", "--key", key.string(), "--game", "1",
              program.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const fs::path folder = dir / "Corvane" / "ProgBU";
    update::UpdateFiles files;
    files.archive = fileio::ReadAll(folder / "CorvanePlayerInt.zip");
    files.signature = fileio::ReadAll(folder / "CorvanePlayerInt.zip.sig");
    files.digest = fileio::ReadAll(folder / "CorvanePlayerInt.zip.sha256");
    update::UpdatePolicy policy;
    policy.keys = keys;
    policy.currentVersion = 50;
    const update::UpdateVerdict v = update::JudgeUpdate(files, policy);
    EXPECT_TRUE(v.ok) << v.reason;
    // "5.3" is read as 53, which beats currentVersion 50 and is also recorded in game 1 as the
    // newest client version.
    EXPECT_EQ(v.version, 53);
    EXPECT_EQ(GameStore(host::GameFolder(dir.path(), 1)).GetNewestClientVersion(), 53);

    // Re-signed by hand after a change: sign-update writes the signature of what is there now.
    fs::remove(folder / "CorvanePlayerInt.zip.sig");
    ASSERT_EQ(Host({"sign-update", "--key", key.string(), (folder / "CorvanePlayerInt.zip").string()}).status, 0);
    files.signature = fileio::ReadAll(folder / "CorvanePlayerInt.zip.sig");
    EXPECT_TRUE(update::JudgeUpdate(files, policy).ok);

    // Without a key the update is published unsigned, and only a client accepting that takes it.
    r = Host({"publish-update", "--root", dir.path().string(), "--version", "5.4", program.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(fs::exists(folder / "CorvanePlayerInt.zip.sig"));
    files = {
        fileio::ReadAll(folder / "CorvanePlayerInt.zip"), {}, fileio::ReadAll(folder / "CorvanePlayerInt.zip.sha256")};
    EXPECT_FALSE(update::JudgeUpdate(files, policy).ok);
    policy.acceptUnsigned = true;
    EXPECT_TRUE(update::JudgeUpdate(files, policy).ok);

    // Each of these gives status 2: a version without a dot part, publish-update without a program
    // path, a key file that does not exist, and keygen without --out.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"publish-update", "--root", dir.path().string(), "--version", "5", program.string()},
          {"publish-update", "--root", dir.path().string(), "--version", "5.1"},
          {"sign-update", "--key", (dir / "nokey").string(), program.string()},
          {"keygen"}})
        EXPECT_EQ(Host(bad).status, 2) << bad[0];
}

// The kit signs only what the client's own check passes and reads as every reader does.
TEST(HostCli, SignUpdateRefusesArchivesTheClientWouldRefuseOrReadOtherwise) {
    testing::TempDir dir;
    const fs::path key = dir / "referee.key";
    ASSERT_EQ(Host({"keygen", "--out", key.string()}).status, 0);
    // A valid update holds a VERSION file reading "5.1" and an executable entry with mode 0100755.
    const std::vector<update::ArchiveEntry> entries{{"VERSION", {'5', '.', '1', '\n'}, 0100644},
                                                    {"corvane", fileio::Bytes(300, 'p'), 0100755}};
    std::vector<testing::CraftedArchive> archives = testing::ArchivesReadTwoWays(entries);
    std::vector<update::ArchiveEntry> outside = entries;
    // An entry whose name starts with "../" is added to the crafted archives, along with those
    // from ArchivesReadTwoWays.
    outside.push_back({"../corvane-cli", fileio::Bytes(3, 'x'), 0100755});
    archives.push_back({"a name outside the top level", update::WriteArchive(outside), "plain file name"});
    for (const testing::CraftedArchive& a : archives) {
        SCOPED_TRACE(a.name);
        const fs::path zip = dir / "CorvanePlayerInt.zip";
        ASSERT_TRUE(fileio::WriteAll(zip, a.zip));
        // Each crafted archive must give status 1, name "the client would refuse" and its own
        // reason on stderr, and leave no signature file behind.
        const CommandRun r = Host({"sign-update", "--key", key.string(), zip.string()});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("the client would refuse"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(a.reason), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir / "CorvanePlayerInt.zip.sig"));
    }
    // The same entries written plainly are signed, so the refusals above came from the crafted
    // parts alone.
    ASSERT_TRUE(fileio::WriteAll(dir / "CorvanePlayerInt.zip", update::WriteArchive(entries)));
    EXPECT_EQ(Host({"sign-update", "--key", key.string(), (dir / "CorvanePlayerInt.zip").string()}).status, 0);
    EXPECT_TRUE(fs::exists(dir / "CorvanePlayerInt.zip.sig"));
}

}  // namespace
}  // namespace corvane
