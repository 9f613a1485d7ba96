/*
 * Runs the command-line client. Run takes out the settings, parses the command and its options,
 * and gets the password from the environment or a terminal prompt. It then hands over either to
 * one Command (status, download, submit, path) or to the watch loop. A Command opens one game
 * folder as a Session, signs in against its environment file, and creates the transfer jobs only
 * on first use, wrapped so that each failure is followed by a line saying why. Watch repeats
 * rounds over the games found on this computer with a fresh Command per game, sharing one
 * WatchState and a record of sent notices kept in each game folder; CliDialogs answers the jobs'
 * questions from --yes and --retries, and copies of the password are wiped once used.
 */
#include "app/cli_commands.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "calc/game.h"
#include "calc/texts.h"
#include "data/credentials.h"
#include "data/file_io.h"
#include "data/host_turn.h"
#include "data/loader.h"
#include "data/text.h"
#include "orders/order_file.h"
#include "paths/game_paths.h"
#include "signin/remembered.h"
#include "signin/signin.h"
#include "views/power_page.h"

namespace corvane::cli {
namespace fs = std::filesystem;

namespace {

// ParseOptions refuses a password flag and points to this variable instead; Run reads it first.
constexpr const char* kPasswordEnv = "CORVANE_PASSWORD";

// Accepts only plain digits, at most six of them, so std::stoi cannot overflow and signs or spaces
// are refused. For example, "10081" for --every passes the digit test but fails the 1-10080 range,
// leaving out unchanged.
bool ParseCount(const std::string& s, int lo, int hi, int& out) {
    if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != std::string::npos) return false;
    const int v = std::stoi(s);
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

// Multi-line output with the control characters of each line escaped.
std::string EscapeLines(const std::string& text) {
    std::string out;
    size_t start = 0;
    // Each newline-ended piece is escaped on its own and its newline put back, so line breaks
    // survive while other control characters are escaped. The text after the last newline is added
    // without one.
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        out += EscapeControls(text.substr(start, nl - start)) + "\n";
    return out + EscapeControls(text.substr(start));
}

// Pads 0-9 with a leading zero: 7 gives "07" and 12 gives "12"; a negative number gets no padding.
std::string TwoDigits(int v) { return (v < 10 && v >= 0 ? "0" : "") + std::to_string(v); }

struct Options {
    std::string command;
    std::vector<std::string> operands;
    // The last --game given; 0 means none was given.
    int game = 0;
    std::string gameText;
    std::string user;
    // Tells a --user of only blanks apart from no --user at all, so the two get different
    // messages.
    bool haveUser = false;
    bool yes = false;
    // How many retry questions --yes may answer OK.
    int retries = 3;
    bool force = false;
    bool verbose = false;
    std::vector<int> games;  // every --game, for watch
    bool once = false;
    int every = 15;  // minutes between two rounds of watch
    bool haveEvery = false;
};

// Command options after the settings were taken out; "" when they are usable.
std::string ParseOptions(const std::vector<std::string>& rest, Options& o) {
    for (size_t i = 0; i < rest.size(); ++i) {
        const std::string& a = rest[i];
        // Takes a flag's value either from the next argument (--game 12) or from after the equals
        // sign (--game=12). The second form relies on `is` having matched the flag followed by
        // "=".
        auto value = [&](const std::string& flag, std::string& out) -> std::string {
            if (a == flag) {
                if (i + 1 >= rest.size()) return "missing value for " + flag;
                out = rest[++i];
                return "";
            }
            out = a.substr(flag.size() + 1);
            return "";
        };
        // The "=" in the prefix test keeps a longer word such as "--games" from matching "--game".
        auto is = [&](const std::string& flag) { return a == flag || a.rfind(flag + "=", 0) == 0; };
        std::string v;
        // A password flag is refused with or without a value, before anything after it is parsed.
        if (is("--password") || is("-p")) {
            return "the password is never taken from the command line: set " + std::string(kPasswordEnv) +
                   " or type it when asked";
        } else if (is("--game")) {
            if (auto e = value("--game", v); !e.empty()) return e;
            o.gameText = v;
            o.game = ParseGameCode(v);
            if (o.game == 0) return "invalid game code " + v + " (1-32000)";
            // A repeated code is kept once in games, so "--game 5 --game 5" is no error even for
            // commands that take a single game.
            if (std::find(o.games.begin(), o.games.end(), o.game) == o.games.end()) o.games.push_back(o.game);
        } else if (is("--user")) {
            if (auto e = value("--user", v); !e.empty()) return e;
            o.user = v;
            o.haveUser = true;
        } else if (is("--retries")) {
            if (auto e = value("--retries", v); !e.empty()) return e;
            if (!ParseCount(v, 0, 100, o.retries)) return "invalid value for --retries (0-100)";
        } else if (is("--every")) {
            if (auto e = value("--every", v); !e.empty()) return e;
            if (!ParseCount(v, 1, 10080, o.every)) return "invalid value for --every (1-10080 minutes)";
            o.haveEvery = true;
        } else if (a == "--once") {
            o.once = true;
        } else if (a == "--yes" || a == "-y") {
            o.yes = true;
        } else if (a == "--force") {
            o.force = true;
        } else if (a == "--verbose" || a == "-v") {
            o.verbose = true;
        } else if (a.size() > 1 && a[0] == '-' && !(a.size() > 1 && std::isdigit(static_cast<unsigned char>(a[1])))) {
            return "unknown option " + a;
        } else if (o.command.empty()) {
            o.command = a;
        } else {
            o.operands.push_back(a);
        }
    }
    // The checks below run in order, and the first one that fails gives the message.
    if (o.command.empty()) return "no command given";
    static const char* const kCommands[] = {"status", "download", "submit", "path", "watch"};
    if (std::find_if(std::begin(kCommands), std::end(kCommands), [&](const char* c) { return o.command == c; }) ==
        std::end(kCommands))
        return "unknown command " + o.command;
    const bool watch = o.command == "watch";
    if ((o.once || o.haveEvery) && !watch) return std::string(o.once ? "--once" : "--every") + " belongs to watch";
    if (o.once && o.haveEvery) return "--once and --every exclude each other";
    if (!watch && o.games.size() > 1) return "--game is given once (watch takes several)";
    // Only watch may run without --game; it then covers every game found on this computer.
    if (o.game == 0 && !watch) return "--game is required";
    // TrimRight makes a user name of only trailing blanks count as missing.
    if (!watch && (!o.haveUser || TrimRight(o.user).empty())) return "--user is required";
    if (o.haveUser && TrimRight(o.user).empty()) return "--user is empty";
    if (o.force && o.command != "download") return "--force belongs to download";
    if (o.command == "path" && o.operands.size() != 2) return "path takes two systems: FROM TO";
    if (o.command != "path" && !o.operands.empty()) return "unexpected argument " + o.operands.front();
    return "";
}

// Says why a job failed, right after it: the engine's own status lines show only with --verbose,
// and "Transfer failed: NAME" alone does not tell a refusal from a time limit.
class ReportingTransfers : public Transfers {
public:
    // Wraps the real jobs together with the session whose TransferStatus they set; say receives
    // each reason line.
    ReportingTransfers(Transfers& jobs, const Session& s, std::function<void(const std::string&)> say)
        : jobs_(jobs), s_(s), say_(std::move(say)) {}
    bool FetchHostEnvironment() override {
        const bool ok = jobs_.FetchHostEnvironment();
        if (!ok) report("currency test failed");
        return ok;
    }
    void DownloadGameData() override {
        jobs_.DownloadGameData();
        // Called after every download; report stays silent when TransferStatus is 0 or the jobs
        // give no error text.
        report("download failed");
    }
    void UploadOrders() override {
        jobs_.UploadOrders();
        report("upload failed");
    }
    void UpdateProgram() override {
        jobs_.UpdateProgram();
        report("update failed");
    }
    bool busy() const override { return jobs_.busy(); }
    std::string lastError() const override { return jobs_.lastError(); }

private:
    // A status of 100 is reported as "no connection" whatever the job was. Any other nonzero
    // status uses the job's own words, for example "upload failed: " followed by lastError.
    void report(const std::string& what) {
        if (s_.TransferStatus == 0) return;
        const std::string why = jobs_.lastError();
        if (why.empty()) return;
        say_((s_.TransferStatus == 100 ? std::string("no connection") : what) + ": " + why);
    }
    Transfers& jobs_;
    // Held by reference: the Command that owns this wrapper also owns the session.
    const Session& s_;
    std::function<void(const std::string&)> say_;
};

// exitNow ends the process; startDetached starts nothing and returns false, so submit never
// launches another program.
class CliProgram : public Program {
public:
    [[noreturn]] void exitNow(int code) override { std::exit(code); }
    bool startDetached(const std::string&, const std::vector<std::string>&) override { return false; }
};

// What a watch keeps from one game to the next and one round to the next.
struct WatchState {
    // Not owned: it points at the Environment's notifier, or is null when there is none.
    Notifier* notifier = nullptr;
    // Set after the first failed notification, so the missing-service line is printed once per
    // run.
    bool toldNoService = false;
    // Set once in Watch from whether a password was obtained; without one, new turns are announced
    // but never downloaded.
    bool havePassword = false;
};

// The notices already sent, kept in the game folder ("ready 3 8": power 3 was told of turn 8), so
// that the next round, or the next run from a timer, does not send them again.
class WatchNotes {
public:
    explicit WatchNotes(fs::path file) : file_(std::move(file)) {
        // Splits the text on newlines into lines_; a final newline adds no empty line, and empty
        // text leaves the list empty.
        const fileio::Bytes b = fileio::ReadAll(file_, 64 * 1024);
        const std::string text(b.begin(), b.end());
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            lines_.push_back(text.substr(at, end - at));
            at = end + 1;
        }
    }
    // Lines are compared whole, so "ready 3 8" and "ready 3 18" never match each other.
    bool has(const std::string& what, int power, int turn) const {
        return std::find(lines_.begin(), lines_.end(), key(what, power, turn)) != lines_.end();
    }
    // Older turns are forgotten: no notice is about them any more.
    void add(const std::string& what, int power, int turn) {
        // A line is dropped when it has no space or its last number is below turn - 1. Adding turn
        // 8 removes "ready 3 6" but keeps "ready 3 7", so the notes of the previous turn remain.
        std::erase_if(lines_, [&](const std::string& l) {
            const size_t sp = l.rfind(' ');
            return sp == std::string::npos || std::atoi(l.c_str() + sp + 1) < turn - 1;
        });
        lines_.push_back(key(what, power, turn));
        std::string text;
        for (const std::string& l : lines_) text += l + "\n";
        // The whole file is rewritten on each add.
        fileio::WriteAll(file_, fileio::Bytes(text.begin(), text.end()));
    }

private:
    static std::string key(const std::string& what, int power, int turn) {
        return what + " " + std::to_string(power) + " " + std::to_string(turn);
    }
    fs::path file_;
    std::vector<std::string> lines_;
};

// Kept in each game folder, next to that game's data.
inline constexpr const char* kWatchNotesFile = "Watch.Dat";

// Counts whole hours, rounded down: 7199 seconds gives "1 hour left", 7200 gives "2 hours left",
// and anything under 3600 gives "less than an hour left".
std::string HoursLeftText(long long seconds) {
    const long long hours = seconds / 3600;
    if (hours == 0) return "less than an hour left";
    return std::to_string(hours) + (hours == 1 ? " hour left" : " hours left");
}

class Command {
public:
    // Points the session at o.game's folder under the data root. The user name is converted to the
    // code page the game data stores, so it can be compared with the stored names.
    Command(const Environment& e, const Settings& settings, const Options& o, const std::string& password)
        : e_(e),
          settings_(settings),
          o_(o),
          password_(password),
          // watch keeps to its one line per game: the jobs' boxes only with --verbose
          dialogs_(o.command == "watch" && !o.verbose
                       ? std::function<void(const std::string&)>([](const std::string&) {})
                       : e.err,
                   o.yes, o.retries, e.pause),
          log_(e.err, o.verbose) {
        s_.DataRoot = settings.dataRoot;
        s_.GameNumber = o.game;
        s_.store.setFolder(settings.dataRoot / GameFolderName(o.game));
        user_ = Utf8ToCp1252(o.user);
    }
    // The password copy taken in the constructor is wiped when the command ends.
    ~Command() { WipeSecret(password_); }

    // One game of a watch round: the currency test, the new turn when the host is ahead, the
    // deadline warning; one line on the output, notices as they fall due.
    int watch(int power, WatchState& w) {
        s_.CurrentPower = power;
        // Without --user, watch signs in with the name stored for that power, decoded and with
        // trailing blanks removed.
        if (!o_.haveUser) user_ = TrimRight(DecodeUserName(s_.store.GetStoredUserName(power)));
        int rc = kExitOk;
        // watchHost sets rc through its reference. watchDeadline runs afterwards, so after a
        // download it sees the newly loaded tables.
        std::string line = "game " + std::to_string(o_.game) + ": " + watchHost(power, w, rc);
        if (const std::string d = watchDeadline(power, w); !d.empty()) line += "; " + d;
        put(line);
        return rc;
    }

    int run() {
        if (o_.command == "status") return status();
        if (o_.command == "download") return download();
        if (o_.command == "submit") return submit();
        // Any other command reaches path: ParseOptions has already refused unknown commands, and
        // watch never reaches run.
        return path();
    }

private:
    // Game data may hold control characters: every line is printed with them escaped.
    void say(const std::string& line) { e_.err("corvane-cli: " + EscapeControls(line) + "\n"); }
    // Output lines are escaped and then converted from the game's code page to UTF-8; say escapes
    // but does not convert.
    void put(const std::string& line) { e_.out(Cp1252ToUtf8(EscapeControls(line)) + "\n"); }
    GameTables& t() { return s_.store.tables(); }

    // Created on first use and kept, so every transfer of the command goes through the same jobs
    // and reports its failures through say.
    Transfers& transfers() {
        if (!transfers_)
            transfers_ = std::make_unique<ReportingTransfers>(jobs(), s_, [this](const std::string& l) { say(l); });
        return *transfers_;
    }

    // Power by user name and password, both as the environment file stores them.
    int identify(const fs::path& environ) { return IdentifyPower(environ, user_, password_); }

    int signInFailed() {
        dialogs_.inform(kSignInFailedTitle, kSignInFailedText);
        return kExitSignIn;
    }

    // Sign-in on the data in the game folder, then the game start without windows.
    int signIn() {
        const fs::path environ = s_.store.filePath(FileId::Environ);
        const int p = identify(environ);
        if (p == 0) {
            // No data is no failed sign-in: one line says what to do.
            if (!fileio::Exists(environ)) {
                say("no data for game " + std::to_string(o_.game) + " in " + s_.store.folder().string() +
                    "; run 'corvane-cli download' first");
                return kExitSignIn;
            }
            if (const std::string fault = EnvironFileFault(environ); !fault.empty()) {
                say("the user name and password match no power in the game data on this computer, which looks "
                    "damaged (Environ.Dat: " +
                    fault + "); run 'corvane-cli download --force' to fetch the game host's copy");
                return kExitSignIn;
            }
            return signInFailed();
        }
        s_.CurrentPower = p;
        LoadGame(s_);
        // An order file written for a different turn than the loaded data is reset.
        if (OrderFileTurn(s_) != t().TurnNumber) ResetOrderFile(s_);
        const int newest = s_.store.GetNewestClientVersion();
        if (OffersUpdate(s_.ProgramVersion, newest))
            say(VersionText(newest) + " of the player interface is available (this is " +
                VersionText(s_.ProgramVersion) + ")");
        return kExitOk;
    }

    std::string powerLine() {
        return "power " + std::to_string(s_.CurrentPower) + " (" +
               Cp1252ToUtf8(TrimRight(s_.store.GetPowerName(s_.CurrentPower))) + "), turn " +
               std::to_string(t().TurnNumber);
    }

    int status() {
        if (int rc = signIn(); rc != kExitOk) return rc;
        const GameStore& st = s_.store;
        put("game: " + std::to_string(o_.game));
        put("power: " + std::to_string(s_.CurrentPower) + " " + TrimRight(st.GetPowerName(s_.CurrentPower)));
        put("turn: " + CountText(t().TurnNumber));
        if (HostIsAhead(s_))
            put("host turn: " + std::to_string(s_.HostTurn) +
                " (newer than the local data: run 'corvane-cli download')");
        // All three zero means no deadline is set.
        const int y = st.GetDeadlineYear(), m = st.GetDeadlineMonth(), d = st.GetDeadlineDay();
        if (y == 0 && m == 0 && d == 0) {
            put("deadline: none");
        } else {
            put("deadline: " + std::to_string(y) + "-" + TwoDigits(m) + "-" + TwoDigits(d) + " " +
                TwoDigits(st.GetDeadlineHour()) + ":" + TwoDigits(st.GetDeadlineMinute()) + " Zulu");
        }
        // An impossible deadline gets no countdown.
        if (const auto left = SecondsToDeadline(st, e_.zuluNow ? e_.zuluNow() : ZuluDateNow()))
            put("time left: " + (*left > 0 ? DurationText(*left) : std::string("none, the deadline has passed")));
        // A submission time of 0 means nothing was submitted this turn; any other value is shown
        // through FormatDate.
        if (t().LastSubmissionTime != 0)
            put("submission: Orders Previously Submitted (" + FormatDate(t().LastSubmissionTime) + ")");
        else put("submission: No Orders Submitted for This Turn");
        put(std::string("new messages: ") + (t().HasNewMessages ? "yes" : "no"));
        if (s_.damage.any()) {
            put("damaged files: " + s_.damage.names() +
                " (run 'corvane-cli download --force' to fetch the game host's copy)");
            for (const std::string& line : s_.damage.lines()) put("  " + line);
        }
        return kExitOk;
    }

    int download() {
        fileio::CreateFolderQuietly(s_.DataRoot);
        const fileio::NewFolderTidy tidy(s_.store.folder());  // a failed sign-in leaves no empty folder
        fileio::CreateFolderQuietly(s_.store.folder());
        const fs::path test = s_.store.path("Test.Dat");
        // Read before any transfer, so it is the turn of the data already here; a local turn of 0
        // never counts as current below.
        const int localTurn = s_.store.GetTurnNumber();
        Transfers& jobs = transfers();
        // Prints the reason, then returns kExitLocal through the comma operator.
        if (jobs.busy()) return say("another transfer is running"), kExitLocal;

        // The host's environment decides whose files are fetched and whether anything is.
        while (!jobs.FetchHostEnvironment()) {
            // The test file of a failed attempt is removed before the next try or before leaving.
            fileio::RemoveQuietly(test);
            // 100 means no connection, and 0 means the jobs refused to start because another
            // transfer runs. Any other failure asks whether to retry, which CliDialogs answers
            // from --yes and --retries.
            if (s_.TransferStatus == 100) return kExitNoConnection;
            if (s_.TransferStatus == 0) return say("another transfer is running"), kExitLocal;
            if (!dialogs_.okCancel(kRetryDownloadTitle, kRetryDownloadText)) return kExitTransfer;
        }
        // The host's turn is read as a two-byte number from the test file and remembered in the
        // session before the file is removed.
        const int hostTurn = fileio::GetI16(fileio::ReadAt(test, 1, 2), 1);
        RememberHostTurn(s_, hostTurn);
        // The test file also identifies the power; no match is reported as a failed sign-in, and
        // nothing is downloaded.
        const int p = identify(test);
        fileio::RemoveQuietly(test);
        if (p == 0) return signInFailed();

        // With host turn 8 and local turn 8, nothing is fetched. --force, a local turn of 0, or
        // any other host turn, older ones included, leads to a download.
        if (!o_.force && hostTurn == localTurn && localTurn != 0) {
            say("the data of turn " + std::to_string(localTurn) + " on this computer is current; nothing downloaded");
        } else {
            say(std::string(o_.force ? "emergency download" : "downloading") + " of turn " + std::to_string(hostTurn) +
                " (this computer has turn " + std::to_string(localTurn) + ")");
            s_.CurrentPower = p;
            for (;;) {
                jobs.DownloadGameData();
                // After a download, 0 is success. Here 100 ends the run with a connection message,
                // and any other status asks whether to retry.
                if (s_.TransferStatus == 0) break;
                if (s_.TransferStatus == 100) {
                    dialogs_.inform(kFailedConnectionTitle, kFailedConnectionText);
                    return kExitNoConnection;
                }
                if (!dialogs_.okCancel(kRetryDownloadTitle, kRetryDownloadText)) return kExitTransfer;
            }
        }
        // The fresh data is signed in to as status would, which also resets an order file left
        // from another turn.
        if (int rc = signIn(); rc != kExitOk) return rc;
        say("game " + std::to_string(o_.game) + " ready: " + powerLine());
        return kExitOk;
    }

    void notify(WatchState& w, const std::string& what, int power, int turn, const std::string& summary) {
        // The notes are read anew each time, so a notice sent earlier in this round, or by an
        // earlier run, is seen.
        WatchNotes notes(s_.store.path(kWatchNotesFile));
        if (notes.has(what, power, turn)) return;
        // Without a notifier nothing is sent and nothing recorded, so a later run that has one
        // still sends it.
        if (!w.notifier) return;
        Notice n;
        n.summary = summary;
        n.body = Cp1252ToUtf8(TrimRight(s_.store.GetPowerName(power)));
        n.gameCode = o_.game;
        // Only a delivered notice is recorded; a failed one is tried again in the next round.
        if (w.notifier->notify(n)) {
            notes.add(what, power, turn);
        } else if (!w.toldNoService) {
            // Told once a run; later notices are still tried, a service may start meanwhile.
            w.toldNoService = true;
            say("no desktop notification service on the session bus; going on without notifications");
        }
    }

    std::string why(const std::string& what) {
        // Appends the last job's reason in parentheses when there is one.
        const std::string reason = jobs().lastError();
        return reason.empty() ? what : what + " (" + reason + ")";
    }

    Transfers& jobs() {
        // Built on first use by the environment's factory; ReportingTransfers wraps this same
        // object.
        if (!jobs_) jobs_ = e_.makeTransfers(s_, settings_, dialogs_, log_);
        return *jobs_;
    }

    // The currency test needs only the host's FTP account; the download of a new turn needs what
    // `download` needs: the user name and password of this power in the host's environment.
    std::string watchHost(int power, WatchState& w, int& rc) {
        const std::string game = std::to_string(o_.game);
        Transfers& j = jobs();
        // Each early return sets rc through the comma operator and gives the text for the game's
        // line.
        if (j.busy()) return rc = kExitLocal, "another transfer is running";
        const fs::path test = s_.store.path("Test.Dat");
        const int localTurn = s_.store.GetTurnNumber();
        if (!j.FetchHostEnvironment()) {
            fileio::RemoveQuietly(test);
            if (s_.TransferStatus == 100) return rc = kExitNoConnection, why("no connection with the game host");
            if (s_.TransferStatus == 0) return rc = kExitLocal, "another transfer is running";
            return rc = kExitTransfer, why("currency test failed");
        }
        const int hostTurn = fileio::GetI16(fileio::ReadAt(test, 1, 2), 1);
        RememberHostTurn(s_, hostTurn);
        // A host turn at or behind the local one needs nothing, and the local turn is reported as
        // current.
        if (hostTurn <= localTurn) {
            fileio::RemoveQuietly(test);
            return "turn " + std::to_string(localTurn) + " is current";
        }
        const std::string ahead = "turn " + std::to_string(hostTurn) +
                                  " is ready on the host (this computer has turn " + std::to_string(localTurn) + ")";
        // Without a password the power cannot be identified, so the new turn is only announced,
        // once per turn through the notes, and rc stays kExitOk.
        if (!w.havePassword) {
            fileio::RemoveQuietly(test);
            notify(w, "host", power, hostTurn,
                   "Game " + game + ": turn " + std::to_string(hostTurn) + " is ready on the host");
            return ahead + "; not downloaded: no password (set CORVANE_PASSWORD)";
        }
        const int p = identify(test);
        fileio::RemoveQuietly(test);
        // The test file must name the very power this game folder belongs to; another power, or
        // none, ends with kExitSignIn.
        if (p != power)
            return rc = kExitSignIn, ahead + "; not downloaded: the user name and password do not match power " +
                                         std::to_string(power) + " on the host";
        // Retries are counted per game, since each game has its own Command and so its own
        // dialogs.
        for (;;) {
            j.DownloadGameData();
            if (s_.TransferStatus == 0) break;
            if (s_.TransferStatus == 100) return rc = kExitNoConnection, ahead + "; " + why("no connection");
            const std::string failed = ahead + "; " + why("download failed");
            if (!dialogs_.okCancel(kRetryDownloadTitle, kRetryDownloadText)) return rc = kExitTransfer, failed;
        }
        // As after a download and sign-in: the order file follows the new turn.
        LoadGame(s_);
        if (OrderFileTurn(s_) != t().TurnNumber) ResetOrderFile(s_);
        notify(w, "ready", power, hostTurn, "Game " + game + ": turn " + std::to_string(hostTurn) + " is ready");
        return "turn " + std::to_string(hostTurn) + " downloaded (this computer had turn " + std::to_string(localTurn) +
               ")";
    }

    // "6 hours left, no orders submitted" once the warning threshold is crossed; "" before.
    std::string watchDeadline(int power, WatchState& w) {
        // A threshold of 0 turns the warning off.
        if (settings_.deadlineWarningHours == 0) return "";
        // The deadline and the submission as the home page reads them: from the loaded tables.
        if (t().TurnNumber == 0) LoadGame(s_);
        const std::optional<long long> left = SecondsToDeadline(s_.store, e_.zuluNow ? e_.zuluNow() : ZuluDateNow());
        // There is no warning without a deadline, or once the deadline has passed.
        if (!left || *left <= 0) return "";
        if (!DeadlineWarns(*left, settings_.deadlineWarningHours, t().LastSubmissionTime != 0)) return "";
        const std::string text = HoursLeftText(*left) + ", no orders submitted";
        // The notice is keyed to the turn, so one deadline warning is sent per power and turn,
        // however many rounds pass.
        notify(w, "deadline", power, t().TurnNumber, "Game " + std::to_string(o_.game) + ": " + text);
        return text;
    }

    int submit() {
        if (int rc = signIn(); rc != kExitOk) return rc;
        SubmitOptions opt;
        // The environment's clock is used when given; otherwise LocalDateNow.
        opt.now = e_.now ? e_.now : std::function<double()>(LocalDateNow);
        opt.status = &log_;
        opt.askToExit = false;  // the command ends after the submission anyway
        CliProgram program;
        const SubmitResult r = SubmitOrders(s_, transfers(), dialogs_, program, opt);
        switch (r.outcome) {
            case SubmitOutcome::Submitted: say("orders submitted: " + powerLine()); return kExitOk;
            case SubmitOutcome::UploadCancelled:
                say("orders not submitted");
                // A cancelled upload maps to kExitNoConnection when the last status was 100, and
                // to kExitTransfer otherwise.
                return s_.TransferStatus == 100 ? kExitNoConnection : kExitTransfer;
            case SubmitOutcome::NotWritten: return kExitLocal;
            case SubmitOutcome::Refused: say("another transfer is running"); return kExitLocal;
            case SubmitOutcome::OldTurnDeclined:
                say("orders not submitted: the game host is at turn " + std::to_string(s_.HostTurn) +
                    " and these orders are for turn " + std::to_string(t().TurnNumber) +
                    "; run 'corvane-cli download' first");
                return kExitOldTurn;
        }
        // Reached only for an outcome the switch does not list.
        return kExitLocal;
    }

    int path() {
        if (int rc = signIn(); rc != kExitOk) return rc;
        // Its codes are ours: 0 found, 1 kExitNoPath, 2 kExitUsage for a system the game lacks.
        const PathCommandResult r = RunPathCommand(Game(s_.store, s_.index), o_.operands[0], o_.operands[1]);
        // Both texts are escaped line by line, keeping their line breaks.
        e_.out(EscapeLines(r.out));
        e_.err(EscapeLines(r.err));
        return r.exitCode;
    }

    const Environment& e_;
    const Settings& settings_;
    const Options& o_;
    std::string password_;
    std::string user_;
    Session s_;
    CliDialogs dialogs_;
    CliStatusLog log_;
    std::unique_ptr<Transfers> jobs_;
    // Declared after s_ and jobs_, so it is destroyed before the session and the jobs it refers
    // to.
    std::unique_ptr<Transfers> transfers_;
};

// One round of watch over the games on this computer (or those named), a line for each.
int WatchRound(const Environment& e, const Settings& settings, const Options& o, const std::string& password,
               WatchState& w) {
    std::vector<KnownGame> games = ScanKnownGames(settings.dataRoot);
    int rc = kExitOk;
    // Keeps the first failing code of the round; later failures do not replace it.
    auto fail = [&](int code) {
        if (rc == kExitOk) rc = code;
    };
    // Each named game missing from this computer is reported and fails the round with kExitSignIn.
    // The list is then narrowed to the named games.
    if (!o.games.empty()) {
        for (int code : o.games) {
            if (std::none_of(games.begin(), games.end(), [&](const KnownGame& g) { return g.gameCode == code; })) {
                e.out("game " + std::to_string(code) +
                      ": no data on this computer; run 'corvane-cli download' first\n");
                fail(kExitSignIn);
            }
        }
        std::erase_if(games, [&](const KnownGame& g) {
            return std::find(o.games.begin(), o.games.end(), g.gameCode) == o.games.end();
        });
    } else if (games.empty()) {
        e.out("no games on this computer (in " + settings.dataRoot.string() + "); run 'corvane-cli download' first\n");
    }
    for (const KnownGame& g : games) {
        // Each game gets its own Command over a copy of the options carrying that game's code, so
        // its session, jobs and retry count are its own; only the WatchState is shared.
        Options one = o;
        one.game = g.gameCode;
        Command c(e, settings, one, password);
        fail(c.watch(g.power, w));
    }
    return rc;
}

int Watch(const Environment& e, const Settings& settings, const Options& o, const std::string& password) {
    WatchState w;
    w.notifier = e.notifier.get();
    w.havePassword = !password.empty();
    for (;;) {
        const int rc = WatchRound(e, settings, o, password, w);
        // The wait is o.every minutes in milliseconds: the default 15 gives 900000, and the
        // maximum 10080 gives 604800000, which still fits an int. The loop ends after one round
        // with --once, without a waitRound, or when waitRound returns false.
        if (o.once || !e.waitRound || !e.waitRound(o.every * 60000)) return rc;
    }
}

}  // namespace

void CliDialogs::inform(const std::string& title, const std::string& text) {
    err_("corvane-cli: " + Cp1252ToUtf8(EscapeControls(title)) + ": " + Cp1252ToUtf8(EscapeControls(text)) + "\n");
}

// 1000 << n doubles from 1 s: 0 gives 1000 ms, 3 gives 8000 and 5 gives 32000. From 6 on the pause
// stays at 60000 ms, which also keeps the shift small.
int RetryPauseMs(int n) { return n >= 6 ? 60000 : 1000 << n; }

bool CliDialogs::answer(const std::string& title, const std::string& text, const char* yes, const char* no) {
    // A script that retries should not upload orders the host will not count; the download that
    // brings the new turn also renews what is known of the host.
    const bool oldTurn = title == kOldTurnTitle;
    // The answer is OK only with --yes, while retries remain, and never for the old-turn question.
    // Each OK uses one retry, so --retries 0 makes every answer No or Cancel.
    const bool a = yes_ && retriesLeft_ > 0 && !oldTurn;
    if (a) --retriesLeft_;
    err_("corvane-cli: " + Cp1252ToUtf8(EscapeControls(title)) + " " + Cp1252ToUtf8(EscapeControls(text)) + " -> " +
         (a ? yes : no) + "\n");
    // A host that just failed is given a growing moment before the next try.
    if (a && (title == kRetryDownloadTitle || title == kRetryUploadTitle)) {
        // Only download and upload retries wait, and the wait grows with each one this dialog
        // takes: 1 s, then 2 s, then 4 s.
        const int ms = RetryPauseMs(retriesTaken_++);
        err_("corvane-cli: trying again in " + std::to_string(ms / 1000) + " s\n");
        // Without a pause function the retry follows at once, though the wait is still announced.
        if (pause_) pause_(ms);
    }
    return a;
}

bool CliDialogs::okCancel(const std::string& title, const std::string& text) {
    return answer(title, text, "OK", "Cancel");
}
bool CliDialogs::yesNo(const std::string& title, const std::string& text) { return answer(title, text, "Yes", "No"); }

// Status lines are printed only with --verbose.
void CliStatusLog::add(const std::string& line) {
    if (verbose_) err_("corvane-cli: " + Cp1252ToUtf8(EscapeControls(line)) + "\n");
}

std::string FormatDate(double days) {
    // 0 means no date and gives "". So do NaN, infinities and values outside the accepted range,
    // which keeps the conversions below within long.
    if (days == 0 || !std::isfinite(days) || days < -657435.0 || days > 2958466.0) return "";
    using namespace std::chrono;
    // The whole part counts days from 1899-12-30 and the fraction is the time of day: 1.5 gives
    // 1899-12-31 12:00, and -0.25 floors to -1 with 1080 minutes, giving 1899-12-29 18:00.
    long whole = static_cast<long>(std::floor(days));
    long minutes = std::lround((days - static_cast<double>(whole)) * 1440.0);
    // A fraction that rounds to 1440 minutes, such as 0.9999, moves to 00:00 of the next day.
    if (minutes >= 1440) ++whole, minutes -= 1440;
    const year_month_day ymd{sys_days{year{1899} / December / 30} + std::chrono::days{whole}};
    return std::to_string(static_cast<int>(ymd.year())) + "-" +
           TwoDigits(static_cast<int>(static_cast<unsigned>(ymd.month()))) + "-" +
           TwoDigits(static_cast<int>(static_cast<unsigned>(ymd.day()))) + " " +
           TwoDigits(static_cast<int>(minutes / 60)) + ":" + TwoDigits(static_cast<int>(minutes % 60));
}

std::string UsageText() {
    return "Usage: corvane-cli COMMAND --game N --user NAME [options]\n"
           "  or:  corvane-cli watch [--once | --every MIN] [--game N ...] [options]\n"
           "\n"
           "Commands:\n"
           "  status              power, turn, deadline and submission state of the local data\n"
           "  download [--force]  fetch the host's turn when it is ahead of the local data (or there is\n"
           "                      none); --force downloads whatever the turns say (emergency download)\n"
           "  submit              pack the orders given so far and upload them\n"
           "  path FROM TO        shortest charted jump path between two systems (numbers or names)\n"
           "  watch [--once] [--every MIN] [--game N ...]\n"
           "                      for each game on this computer (or each --game), test whether the host\n"
           "                      is at a later turn and download it; warn of a near deadline without\n"
           "                      orders; one line per game, and a desktop notification for each new\n"
           "                      turn and each warning. --once: one round; otherwise a round every MIN\n"
           "                      minutes (default 15). Without a password nothing is downloaded, and\n"
           "                      a new turn is only told of\n"
           "\n"
           "Options:\n"
           "  --game N            game code (1-32000); watch takes it more than once\n"
           "  --user NAME         user name of the power (watch: the one stored for the power)\n"
           "  --yes, -y           answer OK to the retry questions (at most --retries times);\n"
           "                      without it every question is answered Cancel\n"
           "                      (each retry waits 1, 2, 4, ... seconds first)\n"
           "  --retries N         retries allowed with --yes (default 3)\n"
           "  --verbose, -v       print the communications status lines\n"
           "  --help, -h          this text\n"
           "\n"
           "The password is read from the environment variable CORVANE_PASSWORD or asked for on the\n"
           "terminal (not echoed); it is never taken from the command line. Messages go to standard\n"
           "error; status and path print their results on standard output.\n"
           "\n"
           "Exit codes:\n"
           "  0  success\n"
           "  1  path: no jump path of ten or fewer jumps\n"
           "  2  usage: bad command line, unknown system, or no password available\n"
           "  3  sign-in failed: user name and password match no power (or there is no local data)\n"
           "  4  no connection with the game host\n"
           "  5  a file transfer failed\n"
           "  6  local files could not be written, or another transfer was running\n"
           "  7  an unexpected error ended the run (such as memory running out)\n"
           "  8  submit: the game host is at a later turn than the local data (download first)\n"
           "watch ends with the code of the first game that failed in its last round.\n"
           "\n" +
           SettingsHelp();
}

int Run(const std::vector<std::string>& args, const Environment& e) {
    // Settings are taken out first, and --help is answered even when the settings hold an error.
    const SettingsParse parsed = ParseSettings(args, e.env);
    if (parsed.help) {
        e.out(UsageText());
        return kExitOk;
    }
    // Prints the reason and a pointer to --help, then gives kExitUsage.
    auto usage = [&](const std::string& why) {
        e.err("corvane-cli: " + why + "\n" + "Try 'corvane-cli --help'.\n");
        return kExitUsage;
    };
    if (!parsed.error.empty()) return usage(parsed.error);
    Options o;
    if (const std::string why = ParseOptions(parsed.rest, o); !why.empty()) return usage(why);

    std::string password;
    // An empty CORVANE_PASSWORD counts as unset; the prompt is used only when readSecret is
    // available.
    if (const char* p = e.env(kPasswordEnv); p && *p) {
        password = p;
    } else if (auto typed = e.readSecret ? e.readSecret("Password: ") : std::nullopt; typed) {
        password = *typed;
        // The prompt's copy is wiped once copied.
        WipeSecret(*typed);
    } else if (o.command != "watch") {
        // Only watch goes on without a password.
        return usage("no password: set " + std::string(kPasswordEnv) + " or run on a terminal");
    }
    // Without a password watch still tests the hosts and tells of new turns; it downloads none.
    std::string stored = Utf8ToCp1252(password);
    WipeSecret(password);
    if (o.command == "watch") {
        const int rc = Watch(e, parsed.settings, o, stored);
        WipeSecret(stored);
        return rc;
    }
    Command command(e, parsed.settings, o, stored);
    // Command keeps its own copy, so this one can be wiped before the command runs.
    WipeSecret(stored);
    return command.run();
}

}  // namespace corvane::cli
