#pragma once
// corvane-cli without its terminal and network: the commands status, download, submit, path and
// watch over the same sign-in rules, loader, order submission and transfer jobs as the windows.
// Questions are answered by flags, messages go to the error stream, results to the output.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/session.h"
#include "seams/dialogs.h"
#include "seams/notifier.h"
#include "seams/settings.h"
#include "seams/transfers.h"

namespace corvane::cli {

// Exit codes, as --help lists them.
enum ExitCode : int {
    kExitOk = 0,
    kExitNoPath = 1,        // path: no jump path of ten or fewer jumps
    kExitUsage = 2,         // bad command line, no password available
    kExitSignIn = 3,        // user name and password match no power (locally or on the host)
    kExitNoConnection = 4,  // the game host could not be reached
    kExitTransfer = 5,      // a file transfer failed (and was not retried, or every retry failed)
    kExitLocal = 6,         // the local files could not be written, or a transfer was already running
    kExitInternal = 7,      // an unexpected error ended the run (memory ran out, and the like)
    kExitOldTurn = 8,       // submit: the game host is at a later turn than the local data
};

std::string UsageText();

// The pause before the n-th retry (n from 0) of a run: 1, 2, 4, ... seconds, at most a minute.
int RetryPauseMs(int n);

// The dialogs of a run without a screen: messages are printed, questions are answered from the
// flags. With `yes`, the first `retries` questions are answered OK (Yes), every later one Cancel
// (No); without it, every question gets the cautious Cancel. A retry question answered OK waits
// RetryPauseMs first, through `pause` (milliseconds). Orders of an old turn are never uploaded.
class CliDialogs : public Dialogs {
public:
    CliDialogs(std::function<void(const std::string&)> err, bool yes, int retries, std::function<void(int)> pause = {})
        : err_(std::move(err)), yes_(yes), retriesLeft_(retries), pause_(std::move(pause)) {}
    void inform(const std::string& title, const std::string& text) override;
    bool okCancel(const std::string& title, const std::string& text) override;
    bool yesNo(const std::string& title, const std::string& text) override;

private:
    bool answer(const std::string& title, const std::string& text, const char* yes, const char* no);
    std::function<void(const std::string&)> err_;
    bool yes_;
    int retriesLeft_;
    std::function<void(int)> pause_;
    int retriesTaken_ = 0;
};

// The transfer jobs' status list, printed with --verbose.
class CliStatusLog : public StatusLog {
public:
    CliStatusLog(std::function<void(const std::string&)> err, bool verbose) : err_(std::move(err)), verbose_(verbose) {}
    void clear() override {}
    void add(const std::string& line) override;
    void show() override {}
    void hide() override {}

private:
    std::function<void(const std::string&)> err_;
    bool verbose_;
};

using TransfersFactory = std::function<std::unique_ptr<Transfers>(Session&, const Settings&, Dialogs&, StatusLog&)>;

struct Environment {
    std::function<void(const std::string&)> out;  // results (a line at a time, with its line end)
    std::function<void(const std::string&)> err;  // messages
    // Asks for the password on the terminal without echo; nullopt when there is no terminal.
    std::function<std::optional<std::string>(const std::string& prompt)> readSecret;
    EnvLookup env;
    std::function<double()> now;      // days since 30 December 1899, local time
    std::function<double()> zuluNow;  // the same in Zulu time, for the deadline; none: the computer's clock
    TransfersFactory makeTransfers;
    std::function<void(int ms)> pause;   // waits before a retry; none: no wait
    std::shared_ptr<Notifier> notifier;  // watch's desktop notifications; none: not sent
    // Waits between two rounds of watch; false ends the watch. None: watch does one round.
    std::function<bool(int ms)> waitRound;
};

int Run(const std::vector<std::string>& args, const Environment& e);

// "2024-01-05 18:00" for a day count; "" for 0.
std::string FormatDate(double days);

}  // namespace corvane::cli
