/*
 * Starts the corvane-host server as a child process with posix_spawn, its standard output on a
 * pipe, and learns the port it chose by reading that output until a "listening on" line appears.
 * start sets either port_ or error_, and running() is true only when both pid_ and port_ are set.
 * stop signals the child, waits about five seconds before killing it, closes the pipe and clears
 * the port; the destructor calls it. ServedGame builds a one-player sample game under dir/host and
 * serves that folder.
 */
#include "support/ftp_host.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <regex>
#include <thread>
#include <vector>

#include "host/sample_game.h"

extern char** environ;

namespace corvane::testing {

FtpHost::FtpHost(const std::filesystem::path& root) { start(root, Options{}); }
FtpHost::FtpHost(const std::filesystem::path& root, const Options& options) { start(root, options); }

FtpHost::~FtpHost() { stop(); }

std::string FtpHost::url(const std::string& path) const { return "ftp://127.0.0.1:" + std::to_string(port_) + path; }

void FtpHost::start(const std::filesystem::path& root, const Options& o) {
    int fds[2];
    // O_CLOEXEC keeps both pipe ends out of the child; only the copy made onto its stdout by dup2
    // survives the exec.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error_ = std::string("pipe: ") + std::strerror(errno);
        return;
    }
    // Port 0 lets the system choose a free port, which is why the port has to be read back from
    // the server's output.
    std::vector<std::string> args = {CORVANE_HOST_BIN, "serve", "--root", root.string(), "--port", "0"};
    if (o.anyUpload) args.push_back("--any-upload");
    std::vector<char*> argv;
    // argv points into the strings of args, which stay alive until the spawn has been done.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The environment of this process, with the account and password of the options.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        // An inherited account or password variable is dropped only when the options replace it,
        // so the child never sees two definitions; an empty option leaves the inherited value.
        if ((!o.account.empty() && v.rfind("CORVANE_FTP_ACCOUNT=", 0) == 0) ||
            (!o.password.empty() && v.rfind("CORVANE_FTP_PASSWORD=", 0) == 0))
            continue;
        env.push_back(v);
    }
    if (!o.account.empty()) env.push_back("CORVANE_FTP_ACCOUNT=" + o.account);
    if (!o.password.empty()) env.push_back("CORVANE_FTP_PASSWORD=" + o.password);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    // posix_spawn does not search PATH, so CORVANE_HOST_BIN has to be a path.
    const int rc = posix_spawn(&pid_, CORVANE_HOST_BIN, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // Once the parent's write end is closed, read returns 0 when the child exits, which the loop
    // below treats as the server having ended.
    close(fds[1]);
    out_ = fds[0];
    if (rc != 0) {
        // pid_ back at -1 means stop() will not signal anything.
        pid_ = -1;
        error_ = std::string("cannot start " CORVANE_HOST_BIN ": ") + std::strerror(rc);
        return;
    }

    // Wait for "listening on 127.0.0.1:PORT".
    static const std::regex line("listening on 127\\.0\\.0\\.1:([0-9]+)");
    std::string seen;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(o.startTimeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{out_, POLLIN, 0};
        // Each poll waits only for the time left before the deadline.
        const int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
        // A poll that times out or is interrupted just loops again until the deadline.
        if (poll(&p, 1, left > 0 ? left : 0) <= 0) continue;
        char buf[256];
        const ssize_t n = read(out_, buf, sizeof buf);
        if (n <= 0) break;  // the server ended before it listened
        seen.append(buf, static_cast<size_t>(n));
        std::smatch m;
        // The output builds up across reads, and a match is tried only after a newline, so a port
        // still being written, such as 41 out of 41237, is never taken.
        if (seen.find('\n') != std::string::npos && std::regex_search(seen, m, line)) {
            port_ = std::stoi(m[1]);
            return;
        }
    }
    error_ = "the FTP host did not report its port" + (seen.empty() ? std::string() : ": " + seen);
    // Stopping here ends a server that started but never reported, and leaves port_ at 0 with
    // error_ holding the reason.
    stop();
}

int FtpHost::stop(int signal) {
    int result = -1;
    if (pid_ > 0) {
        kill(pid_, signal);
        int status = 0;
        bool done = false;
        // Up to 500 checks 10 ms apart, about five seconds, before the server is killed.
        for (int i = 0; i < 500 && !done; ++i) {
            const pid_t r = waitpid(pid_, &status, WNOHANG);
            if (r == pid_ || r < 0) done = true;
            else std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!done) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        } else if (WIFEXITED(status)) {
            result = WEXITSTATUS(status);
        }
        pid_ = -1;
    }
    if (out_ >= 0) {
        close(out_);
        out_ = -1;
    }
    // With port_ at 0, running() is false from here on.
    port_ = 0;
    return result;
}

ServedGame::ServedGame(const std::filesystem::path& dir, int game, const std::string& user,
                       const std::string& password) {
    host::NewGameOptions o;
    o.root = dir / "host";
    o.game = game;
    o.players = {{user, password, 0}};
    const host::NewGameResult made = host::NewGame(o);
    if (!made.ok()) {
        error = made.error;
        return;
    }
    folder = made.folder;
    // The power the host kit gave the only player.
    power = made.players.front().power;
    host = std::make_unique<FtpHost>(o.root);
    // error stays empty when both the game and the server are ready.
    if (!host->running()) error = host->error();
}

}  // namespace corvane::testing
