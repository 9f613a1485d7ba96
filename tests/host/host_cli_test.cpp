// The corvane-host command line: in process for the commands, and the real program once.
#include <gtest/gtest.h>

#include <sstream>

#include "data/file_io.h"
#include "data/game_store.h"
#include "host/host_cli.h"
#include "host/sample_game.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

struct CommandRun {
    int status;
    std::string out, err;
};

CommandRun Host(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = host::RunHostCommand(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(HostCli, NewGamePrintsTheDemoPlayer) {
    testing::TempDir dir;
    const CommandRun r = Host({"new-game", "--root", dir.path().string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("player user=demo password=star1 power=1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find((dir.path() / "Corvane" / "G00001").string()), std::string::npos);
    EXPECT_EQ(r.err, "");
}

TEST(HostCli, NewGameTakesEveryOption) {
    testing::TempDir dir;
    const CommandRun r = Host({"new-game", "--root", dir.path().string(), "--game", "7", "--turn", "12", "--size", "full",
                        "--seed", "99", "--scenario", "2", "--restricted-diplomacy", "--player", "ann:pw1",
                        "--player", "ben:pw2"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("player user=ann password=pw1 power=1\nplayer user=ben password=pw2 power=2\n"), std::string::npos);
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
        EXPECT_EQ(r.status, 2) << (c.empty() ? "(nothing)" : c.back());
        EXPECT_NE(r.err, "");
        EXPECT_EQ(r.out, "");
    }
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(HostCli, RefusedGamesAndMissingFilesFailWithStatus1) {
    testing::TempDir dir;
    const std::string root = dir.path().string();
    EXPECT_EQ(Host({"new-game", "--root", root, "--player", "Demo:star1"}).status, 1);
    EXPECT_EQ(Host({"new-game", "--root", root, "--player", "demo:toolong"}).status, 1);
    EXPECT_EQ(Host({"next-turn", "--root", root}).status, 1);
    EXPECT_EQ(Host({"inspect", root + "/missing"}).status, 1);
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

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
    const auto run = testing::RunProgram({CORVANE_HOST_BIN, "new-game", "--root", (dir.path() / "a").string(), "--size",
                                          "full", "--seed", "5"});
    ASSERT_EQ(run.status, 0);
    host::NewGameOptions o;
    o.root = dir.path() / "b";
    o.size = host::GameSize::Full;
    o.seed = 5;
    ASSERT_TRUE(host::NewGame(o).ok());
    int files = 0;
    for (const auto& e : fs::directory_iterator(host::GameFolder(dir.path() / "a", 1))) {
        EXPECT_EQ(fileio::ReadAll(e.path()), fileio::ReadAll(host::GameFolder(dir.path() / "b", 1) / e.path().filename()))
            << e.path().filename();
        ++files;
    }
    EXPECT_GT(files, 14);
    EXPECT_NE(run.out.find("player user=demo password=star1 power=1\n"), std::string::npos);
}

}  // namespace
}  // namespace corvane
