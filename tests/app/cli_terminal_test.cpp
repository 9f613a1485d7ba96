// corvane-cli on a real (pseudo-)terminal, and with a game folder whose files are huge: the
// password prompt gives the terminal its echo back whatever ends it, and the reads take no more
// than the files' layouts.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "host/sample_game.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // the sanitizer's shadow memory does not fit an address-space limit
#else
constexpr bool kSanitized = false;
#endif

// Reads what the terminal shows until `want` appears or a few seconds pass.
bool ShowsWithin(int master, const std::string& want, std::string& seen) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (seen.find(want) == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{master, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        char buf[512];
        const ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0) return false;
        seen.append(buf, static_cast<size_t>(n));
    }
    return true;
}

bool EchoOn(int master) {
    termios t{};
    EXPECT_EQ(tcgetattr(master, &t), 0);
    return (t.c_lflag & ECHO) != 0;
}

// Ctrl-C typed at the prompt, and SIGTERM or a hang-up sent to the program while it waits.
TEST(CliTerminal, EchoIsBackOnWhenTheProgramIsStoppedAtThePasswordPrompt) {
    testing::TempDir dir;
    struct Case {
        const char* name;
        int signal;
        bool typed;  // typed as a key (Ctrl-C) rather than sent
    };
    const Case cases[] = {
        {"Ctrl-C", SIGINT, true}, {"SIGINT", SIGINT, false}, {"SIGTERM", SIGTERM, false}, {"SIGHUP", SIGHUP, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int master = -1;
        const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            unsetenv("CORVANE_PASSWORD");
            setenv("CORVANE_DATA_ROOT", dir.path().c_str(), 1);
            execl(CORVANE_CLI_BIN, CORVANE_CLI_BIN, "status", "--game", "1", "--user", "demo",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        std::string seen;
        ASSERT_TRUE(EchoOn(master));
        ASSERT_TRUE(ShowsWithin(master, "Password: ", seen)) << seen;
        EXPECT_FALSE(EchoOn(master)) << "the password would show";
        // Half a password typed: it must neither show nor linger.
        ASSERT_EQ(write(master, "hunter", 6), 6);
        if (c.typed) {
            ASSERT_EQ(write(master, "\x03", 1), 1);
        } else {
            usleep(100 * 1000);
            kill(pid, c.signal);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
        EXPECT_TRUE(EchoOn(master));
        std::string rest;
        ShowsWithin(master, "\x01", rest);  // whatever is left to read
        EXPECT_EQ((seen + rest).find("hunter"), std::string::npos) << seen + rest;
        close(master);
    }
}

// A game folder with a 2 GB Environ.Dat and an 8 GB Ship1.Dat (sparse): status answers from
// their first bytes, within an address-space limit that a whole read would break.
TEST(CliTerminal, HugeFilesInTheGameFolderAreReadOnlyAsFarAsTheirLayout) {
    testing::TempDir dir;
    host::NewGameOptions o;
    o.root = dir / "host";
    const host::NewGameResult g = host::NewGame(o);
    ASSERT_TRUE(g.ok()) << g.error;
    fs::resize_file(g.folder / "Environ.Dat", 2ull << 30);
    fs::resize_file(g.folder / "Ship1.Dat", 8ull << 30);

    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (!kSanitized) {
            const rlimit limit{1536ull << 20, 1536ull << 20};
            setrlimit(RLIMIT_AS, &limit);
        }
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        setenv("CORVANE_PASSWORD", "star1", 1);
        setenv("CORVANE_DATA_ROOT", (dir / "host" / "Corvane").c_str(), 1);
        execl(CORVANE_CLI_BIN, CORVANE_CLI_BIN, "status", "--game", "1", "--user", "demo", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    ASSERT_EQ(wait4(pid, &status, 0, &usage), pid);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << text;
    EXPECT_NE(text.find("turn: 1\n"), std::string::npos) << text;
    std::printf("[ measure ] status over a 2 GB Environ.Dat and an 8 GB Ship1.Dat: peak resident %ld KiB\n",
                usage.ru_maxrss);
    RecordProperty("peak_rss_kib", static_cast<int>(usage.ru_maxrss));
}

}  // namespace
}  // namespace corvane
