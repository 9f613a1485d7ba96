// corvane-cli: the player's jobs without windows, for scripts. See `corvane-cli --help`.
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>
#include <optional>
#include <string>
#include <vector>

#include "app/cli_commands.h"
#include "app/transfer_adapter_net.h"
#include "orders/order_file.h"

namespace {

// The password from the terminal with echo off; nothing when standard input is no terminal.
std::optional<std::string> ReadSecret(const std::string& prompt) {
    if (!isatty(STDIN_FILENO)) return std::nullopt;
    std::fputs(prompt.c_str(), stderr);
    std::fflush(stderr);
    termios old{};
    const bool quiet = tcgetattr(STDIN_FILENO, &old) == 0;
    if (quiet) {
        termios silent = old;
        silent.c_lflag &= static_cast<tcflag_t>(~ECHO);
        silent.c_lflag |= ECHONL;
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    std::string line;
    const bool got = static_cast<bool>(std::getline(std::cin, line));
    if (quiet) tcsetattr(STDIN_FILENO, TCSAFLUSH, &old);
    if (!got) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // the transfer jobs wait in its event loop
    const std::vector<std::string> args(argv + 1, argv + argc);
    corvane::cli::Environment e;
    e.out = [](const std::string& s) { std::fwrite(s.data(), 1, s.size(), stdout); };
    e.err = [](const std::string& s) { std::fwrite(s.data(), 1, s.size(), stderr); };
    e.readSecret = ReadSecret;
    e.env = [](const char* name) -> const char* { return std::getenv(name); };
    e.now = corvane::LocalDateNow;
    e.makeTransfers = corvane::MakeNetTransfers;
    e.pause = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    const int rc = corvane::cli::Run(args, e);
    std::fflush(stdout);
    return rc;
}
