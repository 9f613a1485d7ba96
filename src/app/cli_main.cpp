// corvane-cli: the player's jobs without windows, for scripts. See `corvane-cli --help`.
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/cli_commands.h"
#include "app/desktop_notifier_net.h"
#include "app/transfer_adapter_net.h"
#include "orders/order_file.h"
#include "signin/signin.h"

namespace {

constexpr size_t kMaxSecret = 1024;

// Ends the program as `signal` would have, once the terminal is itself again.
[[noreturn]] void EndBySignal(int signal) {
    std::fputs("\n", stderr);
    std::fflush(stderr);
    ::signal(signal, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal);
    raise(signal);                            // pending while blocked...
    sigprocmask(SIG_UNBLOCK, &one, nullptr);  // ...and delivered here
    _exit(128 + signal);
}

// The password from the terminal with echo off; nothing when standard input is no terminal.
// Ctrl-C, Ctrl-\, a hang-up or a termination at the prompt wait in a signal descriptor until the
// terminal's echo is back on, and only then end the program. What was typed is wiped.
std::optional<std::string> ReadSecret(const std::string& prompt) {
    if (!isatty(STDIN_FILENO)) return std::nullopt;
    sigset_t ending, previous;
    sigemptyset(&ending);
    for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&ending, s);
    sigprocmask(SIG_BLOCK, &ending, &previous);
    const int signalFd = signalfd(-1, &ending, SFD_CLOEXEC);

    // Echo goes off before the prompt shows, so that nothing typed at the prompt ever shows.
    termios old{};
    const bool quiet = tcgetattr(STDIN_FILENO, &old) == 0;
    if (quiet) {
        termios silent = old;
        silent.c_lflag &= static_cast<tcflag_t>(~ECHO);
        silent.c_lflag |= ECHONL;
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    std::fputs(prompt.c_str(), stderr);
    std::fflush(stderr);

    std::string line;
    line.reserve(kMaxSecret);  // never grown, so no copy of it is left behind
    char buf[256];
    bool got = false;
    int caught = 0;
    while (!got && !caught) {
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signalFd, POLLIN, 0}};
        if (poll(fds, signalFd >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (signalFd >= 0 && (fds[1].revents & POLLIN)) {
            signalfd_siginfo info{};
            caught = read(signalFd, &info, sizeof info) == static_cast<ssize_t>(sizeof info)
                         ? static_cast<int>(info.ssi_signo)
                         : SIGTERM;
            break;
        }
        const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // end of input: no password
        for (ssize_t i = 0; i < n && !got; ++i) {
            if (buf[i] == '\n') got = true;
            else if (line.size() < kMaxSecret) line += buf[i];
        }
        explicit_bzero(buf, sizeof buf);
    }
    explicit_bzero(buf, sizeof buf);
    // TCSAFLUSH also drops whatever was typed after the line.
    if (quiet) tcsetattr(STDIN_FILENO, TCSAFLUSH, &old);
    if (signalFd >= 0) close(signalFd);
    if (caught) {
        corvane::WipeSecret(line);
        EndBySignal(caught);
    }
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    if (!got) {
        corvane::WipeSecret(line);
        return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::optional<std::string> secret(std::move(line));
    return secret;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        QCoreApplication app(argc, argv);  // the transfer jobs wait in its event loop
        const std::vector<std::string> args(argv + 1, argv + argc);
        corvane::cli::Environment e;
        e.out = [](const std::string& s) { std::fwrite(s.data(), 1, s.size(), stdout); };
        e.err = [](const std::string& s) { std::fwrite(s.data(), 1, s.size(), stderr); };
        e.readSecret = ReadSecret;
        e.env = [](const char* name) -> const char* { return std::getenv(name); };
        e.now = corvane::LocalDateNow;
        e.zuluNow = corvane::ZuluDateNow;
        e.makeTransfers = corvane::MakeNetTransfers;
        e.pause = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
        e.notifier = corvane::MakeDesktopNotifier();
        e.waitRound = [](int ms) {
            std::fflush(stdout);  // each round's lines reach a pipe or the journal before the pause
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            return true;
        };
        const int rc = corvane::cli::Run(args, e);
        std::fflush(stdout);
        return rc;
    } catch (const std::exception& e) {
        // Whatever escapes (memory running out and the like) ends the run with one line, not an abort.
        std::fflush(stdout);
        std::fprintf(stderr, "corvane-cli: stopped by an unexpected error: %s\n", e.what());
    } catch (...) {
        std::fflush(stdout);
        std::fprintf(stderr, "corvane-cli: stopped by an unexpected error\n");
    }
    return corvane::cli::kExitInternal;
}
