/*
 * Drives the command-line front end through cli::Run against a fixture that fakes everything
 * outside the process. The fixture fills a host GameStore with two powers, four systems and a
 * deadline. The environment() hooks route output, the password prompt, environment variables,
 * clocks, retry waits and transfer jobs into fields the tests can inspect. Scripted transfer jobs
 * copy files between the host folder and the local game folder the way the real jobs would, so
 * each test can run download, status, submit or path in sequence and check exit codes, printed
 * text and the files left behind.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/cli_commands.h"
#include "data/credentials.h"
#include "data/file_io.h"
#include "data/loader.h"
#include "orders/order_file.h"
#include "support/scripted_transfers.h"
#include "support/temp_dir.h"
#include "support/whole_files.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;
using fileio::Bytes;
using namespace corvane::cli;

constexpr int kGame = 31;
constexpr int kHostTurn = 5;
constexpr double kPinnedNow = 45292.5;  // 1 January 2024, noon
const std::string kPassword = "s3cr";

// Hands the command a test-owned double, so that its counts outlive the run.
class Borrowed : public Transfers {
public:
    // Holds only a reference, so the command's unique_ptr destroys this wrapper and not the
    // fixture's jobs, whose call counts the test then reads; the referenced object must outlive
    // the command run.
    explicit Borrowed(Transfers& t) : t_(t) {}
    bool FetchHostEnvironment() override { return t_.FetchHostEnvironment(); }
    void DownloadGameData() override { t_.DownloadGameData(); }
    void UploadOrders() override { t_.UploadOrders(); }
    void UpdateProgram() override { t_.UpdateProgram(); }
    bool busy() const override { return t_.busy(); }
    std::string lastError() const override { return t_.lastError(); }

private:
    Transfers& t_;
};

// Copies only regular files, not subfolders, and overwrites existing copies, so a repeated
// download replaces every local file that the host folder also has.
void CopyFolderFiles(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing);
}

// Each test gets a fresh temporary folder holding "host", the game host's files, and "root", the
// local data root named by CORVANE_DATA_ROOT.
class CliTest : public ::testing::Test {
protected:
    // host is built from dir, which works because dir is declared before host and members are
    // constructed in declaration order.
    CliTest() : host(dir / "host") {
        fs::create_directories(dir / "host");
        fs::create_directories(dir / "root");
        host.SetTurnNumber(kHostTurn);
        host.SetDeadlineYear(2024);
        host.SetDeadlineMonth(3);
        host.SetDeadlineDay(7);
        host.SetDeadlineHour(6);
        host.SetDeadlineMinute(5);
        host.SetNewestClientVersion(50);
        // Power 2 ("bob") signs in with kPassword; power 4 ("carol") exists so that a valid
        // password of the wrong power can be tried.
        addPower(2, "bob", kPassword, "Blue");
        addPower(4, "carol", "pw", "Gold");
        // Power 2: a world and a ship; power 4 a ship.
        host.SetWorldName(1, "Bluehome");
        host.SetWorldOwner(1, 2);
        host.SetWorldBuildOrder(1, 6);
        host.SetShipName(1, "Scout");
        host.SetShipOwner(1, 4);
        host.SetShipName(2, "Arrow");
        host.SetShipOwner(2, 2);
        host.SetShipOrder(2, 3);
        // Four systems in a row; power 2 has charted the first three.
        const char* names[] = {"Alpha", "Beta", "Gamma", "Delta"};
        // Every jump slot is first cleared to -1, then slot 2 links system n to n+1, giving the
        // single chain Alpha, Beta, Gamma, Delta.
        for (int n = 1; n <= 4; ++n) {
            host.SetSystemName(n, names[n - 1]);
            for (int k = 1; k <= 6; ++k) host.SetSystemJumps(n, k, -1);
            if (n < 4) host.SetSystemJumps(n, 2, n + 1);
        }
        // Systems 1 to 3 get a visit age for power 2 and Delta gets none, which the path test
        // relies on to find no path to Delta.
        for (int n = 1; n <= 3; ++n) host.SetVisitAge(2, n, 200);
        // The password comes from the environment by default, so commands never prompt unless a
        // test erases this entry.
        env["CORVANE_PASSWORD"] = kPassword;
        env["CORVANE_DATA_ROOT"] = (dir / "root").string();
    }
    // Name and password are stored in their encoded form, as a host would hold them, so sign-in
    // must decode and compare.
    void addPower(int p, const std::string& user, const std::string& pass, const std::string& name) {
        host.SetPowerName(p, name);
        host.SetStoredUserName(p, EncodeUserName(user));
        host.SetStoredPassword(p, EncodePassword(pass));
    }
    fs::path gameFolder() const { return dir / "root" / GameFolderName(kGame); }
    fs::path local(const std::string& name) const { return gameFolder() / name; }

    // Built anew for each run; every hook captures this, so the fixture must outlive the run.
    Environment environment() {
        Environment e;
        e.out = [this](const std::string& s) { out += s; };
        e.err = [this](const std::string& s) { err += s; };
        // Records every prompt text; an empty optional stands for having no terminal at all.
        e.readSecret = [this](const std::string& prompt) {
            prompts.push_back(prompt);
            return terminal;
        };
        // A missing variable yields nullptr, which is how a test simulates an unset
        // CORVANE_PASSWORD.
        e.env = [this](const char* name) -> const char* {
            auto it = env.find(name);
            return it == env.end() ? nullptr : it->second.c_str();
        };
        // The local clock is fixed, while the Zulu clock reads the zuluNow field, so countdown
        // tests can move it alone.
        e.now = [] { return kPinnedNow; };
        e.zuluNow = [this] { return zuluNow; };
        // Waits are recorded instead of slept, so retry tests run instantly and can check the
        // backoff.
        e.pause = [this](int ms) { pauses.push_back(ms); };
        // Runs only when a command needs the host; tests that expect no contact check that jobs
        // stays empty.
        e.makeTransfers = [this](Session& s, const Settings& settings, Dialogs&, StatusLog&) {
            seenRoot = settings.dataRoot;
            // The scripted statuses, error text and busy flag are copied from script for this run;
            // the action callbacks set below replace any in script.
            jobs = std::make_unique<testing::ScriptedTransfers>(s);
            jobs->fetch = script.fetch;
            jobs->download = script.download;
            jobs->upload = script.upload;
            jobs->busyFlag = script.busyFlag;
            // Treats an empty status queue or a leading 0 as success, so an action only changes
            // files when its job will succeed.
            auto next0 = [](const testing::ScriptedTransfers::Job& j) {
                return j.statuses.empty() || j.statuses.front() == 0;
            };
            auto* t = jobs.get();
            // What the real jobs leave behind on success; a failed job changes nothing.
            jobs->fetch.action = [this, &s, t, next0] {
                // The currency test leaves the host's Environ.Dat as Test.Dat; tests then check
                // that the command removes Test.Dat afterwards.
                if (next0(t->fetch))
                    fs::copy_file(dir / "host" / "Environ.Dat", s.store.path("Test.Dat"),
                                  fs::copy_options::overwrite_existing);
            };
            // The power is recorded before the status check, so downloadedFor lists every attempt,
            // failed ones included.
            jobs->download.action = [this, &s, t, next0] {
                downloadedFor.push_back(s.CurrentPower);
                if (!next0(t->download)) return;
                CopyFolderFiles(dir / "host", s.store.folder());
                ResetMessageFile(s);
                ResetOrderFile(s);
            };
            // Copies the current power's XPO and XMS files to the host folder, so tests can read
            // back exactly what was submitted.
            jobs->upload.action = [this, &s, t, next0] {
                if (!next0(t->upload)) return;
                for (const char* prefix : {"XPO", "XMS"}) {
                    const std::string name = PowerFileName(prefix, s.CurrentPower);
                    fs::copy_file(s.store.path(name), dir / "host" / name, fs::copy_options::overwrite_existing);
                }
            };
            // The command owns the Borrowed wrapper, while the fixture keeps the scripted jobs for
            // counting.
            return std::unique_ptr<Transfers>(std::make_unique<Borrowed>(*jobs));
        };
        return e;
    }

    // Output is cleared before every run, so each assertion sees only the latest command's text.
    int run(std::vector<std::string> args) {
        out.clear();
        err.clear();
        return cli::Run(args, environment());
    }
    // Every command is for game kGame as user "bob", that is power 2; extra flags and arguments
    // follow.
    std::vector<std::string> cmd(const std::string& command, std::vector<std::string> more = {}) {
        std::vector<std::string> a = {command, "--game", std::to_string(kGame), "--user", "bob"};
        a.insert(a.end(), more.begin(), more.end());
        return a;
    }
    // Reads a job's call count through a member pointer; it is 0 when no transfers were created,
    // as for status or a rejected command line.
    int calls(const testing::ScriptedTransfers::Job testing::ScriptedTransfers::*job) const {
        return jobs ? ((*jobs).*job).calls : 0;
    }
    int fetches() const { return calls(&testing::ScriptedTransfers::fetch); }
    int downloads() const { return calls(&testing::ScriptedTransfers::download); }
    int uploads() const { return calls(&testing::ScriptedTransfers::upload); }
    // Leaves a successful local copy of the game, then drops the jobs so later counts start from
    // zero.
    void downloaded() {
        ASSERT_EQ(run(cmd("download")), kExitOk) << err;
        jobs.reset();
    }
    // The eight bytes from position 3 of Temp.Dat, where the tests read the submission time as a
    // double.
    Bytes tempHead() const { return fileio::ReadAt(local("Temp.Dat"), 3, 8); }
    // The host's files as a host writes them: whole, and every ship in a system.
    void wholeGame() {
        // Both ships are placed in system 1 before the full files are written, so the status check
        // sees an undamaged game.
        host.SetShipSystem(1, 1);
        host.SetShipSystem(2, 1);
        testing::WholeGameFiles(dir / "host");
    }

    // Declared first because host, built in the constructor's initialiser list, takes its folder
    // from it.
    testing::TempDir dir;
    GameStore host;
    std::map<std::string, std::string> env;
    std::optional<std::string> terminal;  // what the terminal prompt returns; none: no terminal
    std::vector<std::string> prompts;
    std::string out, err;
    double zuluNow = kPinnedNow;
    fs::path seenRoot;
    // The script the next transfers are copied from; tests set its status queues before a run.
    testing::ScriptedTransfers script{dummySession};
    Session dummySession;
    // Set by makeTransfers and reset by the tests between runs, so counts belong to one command.
    std::unique_ptr<testing::ScriptedTransfers> jobs;
    // The power each download job ran for, in order, failed attempts included.
    std::vector<int> downloadedFor;
    std::vector<int> pauses;  // the waits before retries, in milliseconds
};

// Checks the usage text names every command, flag, exit code and environment variable, and that
// help writes nothing to stderr.
TEST_F(CliTest, HelpListsCommandsAndExitCodes) {
    EXPECT_EQ(run({"--help"}), kExitOk);
    for (const char* s : {"status", "download [--force]", "submit", "path FROM TO", "--game N", "--user NAME", "--yes",
                          "each retry waits 1, 2, 4", "CORVANE_PASSWORD", "Exit codes:", "  0  success", "  2  usage",
                          "  8  submit: the game host is at a later turn", "  3  sign-in failed", "  4  no connection",
                          "  5  a file transfer failed", "CORVANE_DATA_ROOT"})
        EXPECT_NE(out.find(s), std::string::npos) << s;
    EXPECT_TRUE(err.empty());
}

// Each case gives the command line and a phrase the error must contain.
TEST_F(CliTest, BadCommandLinesAreUsageErrors) {
    const struct {
        std::vector<std::string> args;
        const char* why;
    } cases[] = {
        {{}, "no command given"},
        {{"frobnicate", "--game", "1", "--user", "bob"}, "unknown command frobnicate"},
        {{"status", "--user", "bob"}, "--game is required"},
        {{"status", "--game", "1"}, "--user is required"},
        {{"status", "--game", "1", "--user", "   "}, "--user is required"},
        {{"status", "--game", "0", "--user", "bob"}, "invalid game code 0"},
        {{"status", "--game", "32001", "--user", "bob"}, "invalid game code 32001"},
        {{"status", "--game", "1", "--user", "bob", "--password", "hunter2"}, "never taken from the command line"},
        {{"status", "--game", "1", "--user", "bob", "--password=hunter2"}, "never taken from the command line"},
        {{"submit", "--game", "1", "--user", "bob", "--force"}, "--force belongs to download"},
        {{"path", "--game", "1", "--user", "bob", "Alpha"}, "path takes two systems"},
        {{"status", "--game", "1", "--user", "bob", "extra"}, "unexpected argument extra"},
        {{"status", "--game", "1", "--user", "bob", "--port", "x"}, "invalid value for --port"},
        {{"status", "--game", "1", "--user", "bob", "--retries", "-1"}, "invalid value for --retries"},
        {{"status", "--game", "1", "--user", "bob", "--retries", "x"}, "invalid value for --retries"},
        {{"status", "--game", "1", "--user", "bob", "--bogus"}, "unknown option --bogus"},
        {{"status", "--game"}, "missing value for --game"},
    };
    // For every case: the usage exit code, the reason on stderr, nothing on stdout, no transfer
    // created, and a password given on the command line never echoed back.
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args), kExitUsage) << c.why;
        EXPECT_NE(err.find(c.why), std::string::npos) << err;
        EXPECT_EQ(err.find("hunter2"), std::string::npos);
        EXPECT_TRUE(out.empty());
        EXPECT_FALSE(jobs) << "no transfer for a bad command line";
    }
}

// The order of sources is environment first, then the terminal prompt "Password: "; a wrong typed
// password is a sign-in failure, and having neither is a usage error.
TEST_F(CliTest, PasswordFromTheEnvironmentOrTheTerminal) {
    downloaded();
    // From the environment: no prompt.
    EXPECT_EQ(run(cmd("status")), kExitOk) << err;
    EXPECT_TRUE(prompts.empty());
    // Without it, from the terminal.
    env.erase("CORVANE_PASSWORD");
    terminal = kPassword;
    EXPECT_EQ(run(cmd("status")), kExitOk) << err;
    EXPECT_EQ(prompts, std::vector<std::string>{"Password: "});
    terminal = "wrong";
    EXPECT_EQ(run(cmd("status")), kExitSignIn);
    // Neither: a usage error, nothing read.
    terminal.reset();
    EXPECT_EQ(run(cmd("status")), kExitUsage);
    EXPECT_NE(err.find("no password"), std::string::npos);
    EXPECT_TRUE(out.empty());
}

// A first download runs the currency test and then the full download, and does so for power 2,
// which the name "bob" and kPassword identify.
TEST_F(CliTest, DownloadWithoutLocalDataFetchesTheGame) {
    EXPECT_EQ(run(cmd("download")), kExitOk) << err;
    EXPECT_EQ(seenRoot, dir / "root");
    EXPECT_EQ(fetches(), 1);
    EXPECT_EQ(downloads(), 1);
    EXPECT_EQ(downloadedFor, std::vector<int>{2});
    EXPECT_TRUE(fileio::Exists(local("Environ.Dat")));
    EXPECT_FALSE(fileio::Exists(local("Test.Dat")));
    EXPECT_NE(err.find("ready: power 2 (Blue), turn 5"), std::string::npos) << err;
    // Signed in and started: the order file of power 2 belongs to the turn, Temp.Dat too.
    Session s;
    s.store.setFolder(gameFolder());
    s.CurrentPower = 2;
    // The order file and Temp.Dat are both stamped with the host turn, 5, showing the session was
    // started for that turn.
    EXPECT_EQ(OrderFileTurn(s), kHostTurn);
    EXPECT_EQ(fileio::GetI16(fileio::ReadAt(local("Temp.Dat"), 1, 2), 1), kHostTurn);
    // The password must not appear in any message.
    EXPECT_EQ(err.find(kPassword), std::string::npos);
    EXPECT_TRUE(out.empty());
}

// With local data present the currency test always runs once; a download follows only if the host
// is ahead or --force is given.
TEST_F(CliTest, DownloadDecisionFollowsTheTurns) {
    const struct {
        const char* name;
        int localTurn;
        bool force;
        int downloads;
    } cases[] = {
        {"current", kHostTurn, false, 0},
        {"host ahead", kHostTurn - 1, false, 1},
        {"emergency", kHostTurn, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        downloaded();
        // Overwrites the local turn after a fresh download, so the command sees local data of the
        // chosen turn.
        GameStore(gameFolder()).SetTurnNumber(c.localTurn);
        EXPECT_EQ(run(cmd("download", c.force ? std::vector<std::string>{"--force"} : std::vector<std::string>{})),
                  kExitOk)
            << err;
        EXPECT_EQ(fetches(), 1);
        EXPECT_EQ(downloads(), c.downloads);
        // "nothing downloaded" is printed exactly when no download ran, and the local turn is left
        // as it was then.
        EXPECT_EQ(c.downloads == 0, err.find("nothing downloaded") != std::string::npos) << err;
        EXPECT_EQ(GameStore(gameFolder()).GetTurnNumber(), c.downloads ? kHostTurn : c.localTurn);
        EXPECT_FALSE(fileio::Exists(local("Test.Dat")));
        jobs.reset();
    }
}

// A wrong password, another power's password, a user name of different case and an unknown name
// all fail sign-in without downloading or creating the game folder.
TEST_F(CliTest, DownloadNeedsNameAndPasswordOfOnePowerOnTheHost) {
    const struct {
        const char* user;
        std::string password;
    } cases[] = {{"bob", "wrong"},
                 {"bob", "pw"} /* carol's password */,
                 {"Bob", kPassword} /* case counts */,
                 {"dave", kPassword}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.user) + "/" + c.password);
        env["CORVANE_PASSWORD"] = c.password;
        EXPECT_EQ(run({"download", "--game", std::to_string(kGame), "--user", c.user}), kExitSignIn);
        EXPECT_NE(err.find("Sign In Failed"), std::string::npos);
        EXPECT_EQ(downloads(), 0);
        EXPECT_FALSE(fileio::Exists(local("Environ.Dat")));
        EXPECT_FALSE(fileio::Exists(local("Test.Dat")));
        EXPECT_FALSE(fs::exists(gameFolder()));
        EXPECT_EQ(err.find(c.password), std::string::npos);
    }
    // A typed name with trailing blanks still matches.
    env["CORVANE_PASSWORD"] = kPassword;
    // Trailing blanks on the user name are trimmed before matching, so "bob  " signs in.
    EXPECT_EQ(run({"download", "--game", std::to_string(kGame), "--user", "bob  "}), kExitOk) << err;
}

// Status 100 ends the command with kExitNoConnection and status 1 with kExitTransfer. Without
// --yes the retry question is answered Cancel; with it the job is tried again.
TEST_F(CliTest, DownloadFailuresGiveTheirExitCodes) {
    const struct {
        const char* name;
        std::deque<int> fetch, download;
        std::vector<std::string> flags;
        int code, fetches, downloads;
        const char* message;
    } cases[] = {
        {"no connection at the currency test", {100}, {}, {}, kExitNoConnection, 1, 0, ""},
        {"currency test failed, no retry", {1}, {}, {}, kExitTransfer, 1, 0, "Retry Download? "},
        {"currency test retried", {1}, {}, {"--yes"}, kExitOk, 2, 1, "-> OK"},
        {"no connection at the download", {}, {100}, {"--yes"}, kExitNoConnection, 1, 1, "Failed Connection: "},
        {"download failed, cautious", {}, {1}, {}, kExitTransfer, 1, 1, "-> Cancel"},
        {"download retried until it worked", {}, {1, 1, 1}, {"--yes"}, kExitOk, 1, 4, "-> OK"},
        {"retries run out", {}, {1, 1, 1}, {"--yes", "--retries", "2"}, kExitTransfer, 1, 3, "-> Cancel"},
    };
    // Each case starts with no local folder, so the full fetch-then-download path runs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(gameFolder());
        script.fetch.statuses = c.fetch;
        script.download.statuses = c.download;
        EXPECT_EQ(run(cmd("download", c.flags)), c.code) << err;
        EXPECT_EQ(fetches(), c.fetches);
        EXPECT_EQ(downloads(), c.downloads);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        // Environ.Dat exists only after success, so a failed download never leaves a partial game
        // behind.
        EXPECT_EQ(fileio::Exists(local("Environ.Dat")), c.code == kExitOk);
        EXPECT_FALSE(fileio::Exists(local("Test.Dat")));
        jobs.reset();
    }
}

// Two ships in a system and whole files make the status report free of damage notes.
TEST_F(CliTest, StatusShowsPowerTurnDeadlineAndSubmission) {
    wholeGame();
    downloaded();
    EXPECT_EQ(run(cmd("status")), kExitOk) << err;
    // Worked example: from 1 January 2024 12:00 to 7 March 2024 06:05 is 31 + 29 + 6 days less 5 h
    // 55 min, so 65 days 18 h 5 min, printed as "65 days 18 hours".
    EXPECT_EQ(out,
              "game: 31\n"
              "power: 2 Blue\n"
              "turn: 5\n"
              "deadline: 2024-03-07 06:05 Zulu\n"
              "time left: 65 days 18 hours\n"
              "submission: No Orders Submitted for This Turn\n"
              "new messages: no\n");
    // Status reads only local files; a submit then makes it report the recorded submission time,
    // from the pinned clock.
    EXPECT_FALSE(jobs) << "status never contacts the host";
    ASSERT_EQ(run(cmd("submit")), kExitOk) << err;
    EXPECT_EQ(run(cmd("status")), kExitOk) << err;
    EXPECT_NE(out.find("submission: Orders Previously Submitted (2024-01-01 12:00)\n"), std::string::npos) << out;
}

// Files cut short or emptied are named, World before Ship, with each file's size problem and the
// forced download as the way out.
TEST_F(CliTest, DamagedFilesAreNamedWithTheForcedDownload) {
    wholeGame();
    downloaded();
    ASSERT_EQ(run(cmd("status")), kExitOk) << err;
    EXPECT_EQ(out.find("damaged"), std::string::npos) << out;

    fs::resize_file(local("Ship1.Dat"), 0);
    fs::resize_file(local("World1.Dat"), 12000);
    ASSERT_EQ(run(cmd("status")), kExitOk) << err;
    EXPECT_NE(out.find("damaged files: World1.Dat, Ship1.Dat (run 'corvane-cli download --force' to fetch the game "
                       "host's copy)\n"
                       "  World1.Dat: cut short: 12000 of 30000 bytes\n"
                       "  Ship1.Dat: empty (a whole file has 32000 bytes)\n"),
              std::string::npos)
        << out;

    // A damaged name slot: the details are right, so the way out is named instead of a failure.
    const unsigned char zero = 0;
    // A zero byte written at that offset of Environ.Dat makes power 2's stored user name
    // unreadable, as the expected message shows.
    fileio::WriteAt(local("Environ.Dat"), 25 * 2 + 4, &zero, 1);
    // Sign-in is refused with the damage named and the forced download suggested, not reported as
    // a wrong password; a forced download restores a clean status.
    EXPECT_EQ(run(cmd("status")), kExitSignIn);
    EXPECT_NE(err.find("looks damaged (Environ.Dat: the user name of power 2 holds unreadable bytes); run "
                       "'corvane-cli download --force'"),
              std::string::npos)
        << err;
    EXPECT_EQ(err.find("Sign In Failed"), std::string::npos) << err;
    ASSERT_EQ(run(cmd("download", {"--force"})), kExitOk) << err;
    ASSERT_EQ(run(cmd("status")), kExitOk) << err;
    EXPECT_EQ(out.find("damaged"), std::string::npos) << out;
}

// Only the Zulu clock moves; the local clock stays pinned. Worked example: at 7 March 00:00, 06:05
// is 6 h 5 min away; at 06:04:30 only 30 s remain, printed as less than a minute; at 06:05 exactly
// the deadline counts as passed.
TEST_F(CliTest, StatusCountsDownToTheDeadlineInZuluTime) {
    downloaded();
    const struct {
        double zulu;
        const char* line;  // nullptr: no time left line
    } cases[] = {
        {kPinnedNow, "time left: 65 days 18 hours\n"},
        {45358.0, "time left: 6 hours 5 minutes\n"},                           // 7 March 2024, midnight
        {45358.0 + 6.0 / 24 + 4.5 / 1440, "time left: Less than a minute\n"},  // 06:04:30
        {45358.0 + 6.0 / 24 + 5.0 / 1440, "time left: none, the deadline has passed\n"},
        {45400.0, "time left: none, the deadline has passed\n"},
    };
    // Each run reads the same local data; only zuluNow changes between cases.
    for (const auto& c : cases) {
        zuluNow = c.zulu;
        EXPECT_EQ(run(cmd("status")), kExitOk) << err;
        EXPECT_NE(out.find(c.line), std::string::npos) << out;
    }
    // A damaged deadline: the date is printed as stored, with no countdown.
    host.SetDeadlineMonth(13);
    // The bad month reaches the local data through a forced download of the host's files.
    ASSERT_EQ(run(cmd("download", {"--force"})), kExitOk) << err;
    EXPECT_EQ(run(cmd("status")), kExitOk) << err;
    EXPECT_NE(out.find("deadline: 2024-13-07 06:05 Zulu\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("time left"), std::string::npos) << out;
}

// Names come from the game host: a control sequence in one must reach the terminal as text.
TEST_F(CliTest, ControlCharactersInGameDataArePrintedEscaped) {
    // ESC, BEL and DEL in a power name and a system name must come out as upper-case \xHH text in
    // status, path and submit output.
    host.SetPowerName(2, "Blue\x1b[2J\x07\x7f");
    host.SetSystemName(2, "Be\x1b]0;owned\x07ta");
    downloaded();
    EXPECT_EQ(run(cmd("status")), kExitOk) << err;
    EXPECT_NE(out.find("power: 2 Blue\\x1B[2J\\x07\\x7F\n"), std::string::npos) << out;
    EXPECT_EQ(run(cmd("path", {"1", "3"})), kExitOk) << err;
    EXPECT_NE(out.find("Be\\x1B]0;owned\\x07ta"), std::string::npos) << out;
    EXPECT_EQ(run(cmd("submit")), kExitOk) << err;
    EXPECT_NE(err.find("Blue\\x1B[2J"), std::string::npos) << err;
    for (const std::string& text : {out, err})
        for (const char c : text)
            EXPECT_TRUE(c == '\n' || (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)) << int(c);
}

// Without local data, status fails as a sign-in failure with exactly one line telling the user to
// download first.
TEST_F(CliTest, StatusWithoutLocalDataIsASignInFailure) {
    EXPECT_EQ(run(cmd("status")), kExitSignIn);
    EXPECT_TRUE(out.empty());
    EXPECT_NE(err.find("run 'corvane-cli download' first"), std::string::npos) << err;
    // Said once, and not followed by a sign-in failure that never happened.
    EXPECT_EQ(err,
              "corvane-cli: no data for game 31 in " + gameFolder().string() + "; run 'corvane-cli download' first\n");
}

// A download that fails at sign-in, at the connection or at the currency test, and a status or
// submit without data, must all leave no game folder.
TEST_F(CliTest, AFailedSignInLeavesNoGameFolder) {
    const struct {
        const char* name;
        std::string command, password;
        std::deque<int> fetch;
        int code;
    } cases[] = {
        {"download, wrong password", "download", "wrong", {}, kExitSignIn},
        {"download, no connection", "download", kPassword, {100}, kExitNoConnection},
        {"download, currency test failed", "download", kPassword, {1}, kExitTransfer},
        {"status, no data", "status", kPassword, {}, kExitSignIn},
        {"submit, no data", "submit", kPassword, {}, kExitSignIn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        env["CORVANE_PASSWORD"] = c.password;
        script.fetch.statuses = c.fetch;
        EXPECT_EQ(run(cmd(c.command)), c.code) << err;
        EXPECT_FALSE(fs::exists(gameFolder()));
        EXPECT_EQ(downloads(), 0);
        jobs.reset();
    }
    // A sign-in that succeeds keeps its folder.
    env["CORVANE_PASSWORD"] = kPassword;
    downloaded();
    EXPECT_TRUE(fileio::Exists(local("Environ.Dat")));
}

// A job's error text reaches stderr prefixed with the stage that failed: the currency test, the
// download, the upload or the connection.
TEST_F(CliTest, FailuresSayWhy) {
    const struct {
        const char* name;
        std::string command;
        std::deque<int> fetch, download, upload;
        std::string error;  // what the job gives as its reason
        const char* line;   // what the command prints
    } cases[] = {
        {"550 in the download",
         "download",
         {},
         {1},
         {},
         "fetch Ship1.Dat: refused (550): No such file",
         "corvane-cli: download failed: fetch Ship1.Dat: refused (550): No such file\n"},
        {"time limit at the currency test",
         "download",
         {1},
         {},
         {},
         "fetch Environ.Dat: timed out: nothing from the game host for 10 s",
         "corvane-cli: currency test failed: fetch Environ.Dat: timed out: nothing from the game host for 10 s\n"},
        {"foreign peer at the upload",
         "submit",
         {},
         {},
         {1},
         "send XMS002.Dat: timed out: no data connection within 15 s; refused a data connection from 10.0.0.9, "
         "which is not the game host",
         "corvane-cli: upload failed: send XMS002.Dat: timed out: no data connection within 15 s; refused a data "
         "connection from 10.0.0.9, which is not the game host\n"},
        {"no connection",
         "download",
         {100},
         {},
         {},
         "login refused (530): Login incorrect",
         "corvane-cli: no connection: login refused (530): Login incorrect\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(gameFolder());
        // Scripts are cleared per case; a submit case first makes a clean download with them
        // before its own statuses are set.
        script.fetch = script.download = script.upload = {};
        if (c.command == "submit") downloaded();
        script.fetch.statuses = c.fetch;
        script.download.statuses = c.download;
        script.upload.statuses = c.upload;
        script.fetch.error = script.download.error = script.upload.error = c.error;
        EXPECT_NE(run(cmd(c.command)), kExitOk);
        EXPECT_NE(err.find(c.line), std::string::npos) << err;
        jobs.reset();
    }
    // Clears the shared error text so nothing of it carries into later runs in this test.
    script.fetch.error = script.download.error = script.upload.error = "";
}

// Waits double from 1 s per retry and a wait note is printed only when a retry happens; with
// --retries 2 the third failure is cancelled with no wait before it.
TEST_F(CliTest, RetriesWaitLongerEachTime) {
    const struct {
        const char* name;
        std::string command;
        std::deque<int> fetch, download, upload;
        std::vector<std::string> flags;
        std::vector<int> pauses;
    } cases[] = {
        {"three failed downloads", "download", {}, {1, 1, 1}, {}, {"--yes"}, {1000, 2000, 4000}},
        {"currency test, then download", "download", {1}, {1}, {}, {"--yes"}, {1000, 2000}},
        {"uploads", "submit", {}, {}, {1, 100}, {"--yes"}, {1000, 2000}},
        {"retries run out: no wait for the last Cancel",
         "download",
         {},
         {1, 1, 1},
         {},
         {"--yes", "--retries", "2"},
         {1000, 2000}},
        {"no --yes: no retry, no wait", "download", {}, {1}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(gameFolder());
        script.fetch = script.download = script.upload = {};
        if (c.command == "submit") downloaded();
        pauses.clear();
        script.fetch.statuses = c.fetch;
        script.download.statuses = c.download;
        script.upload.statuses = c.upload;
        // The exit code is not checked here; only the recorded waits and the wait note.
        run(cmd(c.command, c.flags));
        EXPECT_EQ(pauses, c.pauses) << err;
        EXPECT_EQ(err.find("corvane-cli: trying again in 1 s\n") != std::string::npos, !c.pauses.empty()) << err;
        jobs.reset();
    }
    // Worked example: retry index 5 waits 1000 × 2^5 = 32000 ms; from index 6 on the wait stays at
    // 60000 ms.
    EXPECT_EQ(RetryPauseMs(0), 1000);
    EXPECT_EQ(RetryPauseMs(5), 32000);
    EXPECT_EQ(RetryPauseMs(6), 60000);
    EXPECT_EQ(RetryPauseMs(99), 60000);
}

// A download of the new turn that failed leaves the old turn in place; the command line then
// says so and does not upload orders the host will not count.
TEST_F(CliTest, OrdersOfAnOldTurnAreNotUploaded) {
    // The host moves to turn 6, but the download of it fails, leaving turn 5 data locally.
    downloaded();
    host.SetTurnNumber(kHostTurn + 1);
    script.download.statuses = {1};
    EXPECT_EQ(run(cmd("download")), kExitTransfer) << err;
    jobs.reset();
    script.download.statuses.clear();

    EXPECT_EQ(run(cmd("status")), kExitOk) << err;
    // Status reports the host turn separately once it is newer than the local turn.
    EXPECT_NE(out.find("turn: 5\nhost turn: 6 (newer than the local data: run 'corvane-cli download')\n"),
              std::string::npos)
        << out;
    // With or without --yes the old-turn question is answered Cancel and nothing is uploaded.
    for (const std::vector<std::string>& flags : {std::vector<std::string>{}, std::vector<std::string>{"--yes"}}) {
        EXPECT_EQ(run(cmd("submit", flags)), kExitOldTurn) << err;
        EXPECT_EQ(uploads(), 0);
        EXPECT_NE(err.find("Orders for an Old Turn These orders are for turn 5, but the game host is already at "
                           "turn 6"),
                  std::string::npos)
            << err;
        EXPECT_NE(err.find("-> Cancel"), std::string::npos) << err;
        EXPECT_NE(err.find("orders not submitted: the game host is at turn 6 and these orders are for turn 5"),
                  std::string::npos)
            << err;
        EXPECT_FALSE(fileio::Exists(dir / "host" / "XPO002.Dat"));
        jobs.reset();
    }
    // The new turn arrives: nothing is said of an old turn any more.
    EXPECT_EQ(run(cmd("download")), kExitOk) << err;
    jobs.reset();
    EXPECT_EQ(run(cmd("status")), kExitOk) << err;
    EXPECT_EQ(out.find("host turn"), std::string::npos) << out;
    EXPECT_EQ(run(cmd("submit")), kExitOk) << err;
}

// Submit uploads order and message files of full size stamped with the host turn, and records the
// pinned local time in Temp.Dat.
TEST_F(CliTest, SubmitUploadsTheOrdersAndRecordsTheTime) {
    downloaded();
    GameStore(gameFolder()).SetShipOrder(2, 9);  // an order given since the download
    EXPECT_EQ(run(cmd("submit")), kExitOk) << err;
    EXPECT_EQ(uploads(), 1);
    const Bytes xpo = fileio::ReadAll(dir / "host" / "XPO002.Dat");
    ASSERT_EQ(xpo.size(), static_cast<size_t>(kOrderFileSize));
    EXPECT_EQ(fileio::GetI16(xpo, 1), kHostTurn);
    // The expected type byte and two 16-bit values of the first eight order records; the fifth
    // holds the ship order 9 given after the download, and the eighth is all zero.
    const int expected[][3] = {{2, 1, 6}, {3, 1, 0},   {5, 2, 0},  {6, 2, 0},
                               {7, 2, 9}, {210, 2, 0}, {16, 2, 0}, {0, 0, 0}};
    for (int k = 1; k <= 8; ++k) {
        const long at = OrderRecordAt(k);
        EXPECT_EQ(fileio::GetU8(xpo, at), expected[k - 1][0]) << k;
        EXPECT_EQ(fileio::GetI16(xpo, at + 1), expected[k - 1][1]) << k;
        EXPECT_EQ(fileio::GetI16(xpo, at + 3), expected[k - 1][2]) << k;
    }
    EXPECT_EQ(fileio::ReadAll(dir / "host" / "XMS002.Dat").size(), static_cast<size_t>(kMessageFileSize));
    // The time is recorded only after a successful upload, and no exit question is asked.
    EXPECT_EQ(fileio::GetF64(tempHead(), 1), kPinnedNow);
    EXPECT_EQ(err.find("Exit Game?"), std::string::npos);
}

// Temp.Dat must be unchanged after a failed submit; the retry question is asked in every case,
// answered according to the flags.
TEST_F(CliTest, FailedUploadRecordsNothing) {
    const struct {
        const char* name;
        std::deque<int> upload;
        std::vector<std::string> flags;
        int code, uploads;
    } cases[] = {
        {"cautious", {1}, {}, kExitTransfer, 1},
        {"no connection", {100}, {}, kExitNoConnection, 1},
        {"retries run out", {1, 1, 100}, {"-y", "--retries=2"}, kExitNoConnection, 3},
        {"retried until it worked", {1, 100}, {"--yes"}, kExitOk, 3},
    };
    // One download serves all cases; each submit starts from the same local data.
    downloaded();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Snapshot of the submission time, compared after a failure.
        const Bytes before = tempHead();
        script.upload.statuses = c.upload;
        EXPECT_EQ(run(cmd("submit", c.flags)), c.code) << err;
        EXPECT_EQ(uploads(), c.uploads);
        EXPECT_NE(err.find("Retry Upload? "), std::string::npos) << err;
        EXPECT_EQ(err.find("Exit Game?"), std::string::npos);
        // In these tables, with --yes an upload status of 100 is retried as well, and the final
        // failure gives kExitNoConnection.
        if (c.code == kExitOk) {
            EXPECT_EQ(fileio::GetF64(tempHead(), 1), kPinnedNow);
        } else {
            EXPECT_EQ(tempHead(), before);
            EXPECT_NE(err.find("orders not submitted"), std::string::npos);
        }
        jobs.reset();
    }
}

// While another transfer is busy, submit exits with kExitLocal and uploads nothing.
TEST_F(CliTest, SubmitWhileAnotherTransferRunsDoesNothing) {
    downloaded();
    script.busyFlag = true;
    EXPECT_EQ(run(cmd("submit")), kExitLocal);
    EXPECT_EQ(uploads(), 0);
    EXPECT_FALSE(fileio::Exists(dir / "host" / "XPO002.Dat"));
}

// Path output follows the results window text; system names match regardless of case, and numbers
// are accepted too.
TEST_F(CliTest, PathPrintsTheJumpsAsTheResultsWindow) {
    downloaded();
    EXPECT_EQ(run(cmd("path", {"1", "3"})), kExitOk) << err;
    EXPECT_EQ(out,
              "Jump Path from 'Alpha' System to 'Gamma' System\n"
              "Starting from the 'Alpha' system:\n"
              "First jump to the 'Beta' system\n"
              "Last jump is to the 'Gamma' system\n");
    // A single jump is printed as one "Jump to" line rather than first and last lines.
    EXPECT_EQ(run(cmd("path", {"alpha", "BETA"})), kExitOk) << err;
    EXPECT_NE(out.find("Jump to the 'Beta' system\n"), std::string::npos) << out;
    // Delta was never charted by power 2.
    EXPECT_EQ(run(cmd("path", {"Alpha", "Delta"})), kExitNoPath);
    EXPECT_NE(out.find("No jump path of ten or fewer jumps could be found\n"), std::string::npos) << out;
    // An unknown system name is a usage error naming it; system number 0 is one too.
    EXPECT_EQ(run(cmd("path", {"Alpha", "Nowhere"})), kExitUsage);
    EXPECT_NE(err.find("no system 'Nowhere' in this game"), std::string::npos) << err;
    // A system number of 0 names no system, so this too is a usage error.
    EXPECT_EQ(run(cmd("path", {"0", "2"})), kExitUsage);
}

// CliDialogs answers questions from its flag instead of asking: without it Cancel and No; with it
// OK and Yes, and each answer is logged on the error stream.
TEST(CliDialogsTest, QuestionsAreAnsweredByTheFlags) {
    std::string err;
    // Arguments are the error writer, whether to answer yes, and the retry count.
    CliDialogs cautious([&](const std::string& s) { err += s; }, false, 3);
    EXPECT_FALSE(cautious.okCancel("Retry Upload?", "Again?"));
    EXPECT_FALSE(cautious.yesNo("Q", "?"));
    CliDialogs bold([&](const std::string& s) { err += s; }, true, 2);
    EXPECT_TRUE(bold.okCancel("Retry Upload?", "Again?"));
    EXPECT_TRUE(bold.yesNo("Q", "?"));
    // After one OK, this retry question is answered Cancel, as the transcript below shows.
    EXPECT_FALSE(bold.okCancel("Retry Upload?", "Again?"));
    bold.inform("Orders Submitted", "Done.");
    EXPECT_EQ(err,
              "corvane-cli: Retry Upload? Again? -> Cancel\n"
              "corvane-cli: Q ? -> No\n"
              "corvane-cli: Retry Upload? Again? -> OK\n"
              "corvane-cli: trying again in 1 s\n"
              "corvane-cli: Q ? -> Yes\n"
              "corvane-cli: Retry Upload? Again? -> Cancel\n"
              "corvane-cli: Orders Submitted: Done.\n");
}

// Day counts are turned into local dates, rounded to the nearest minute; 0 and values far out of
// range give empty text.
TEST(CliFormatDate, DayCountsAsLocalDateAndTime) {
    const struct {
        double days;
        const char* text;
    } cases[] = {
        {0, ""},
        {45292.5, "2024-01-01 12:00"},
        {2.0, "1900-01-01 00:00"},
        {36585.75, "2000-02-29 18:00"},
        {45292.0 + 59.9999 / 1440.0, "2024-01-01 01:00"},
        {45292.99999, "2024-01-02 00:00"},
        {1e300, ""},
    };
    // Worked example: 45292 + 59.9999/1440 is 00:59:59.99 on 1 January 2024, which rounds up to
    // 01:00; 45292.99999 rolls over to the next day.
    for (const auto& c : cases) EXPECT_EQ(FormatDate(c.days), c.text) << c.days;
}

}  // namespace
}  // namespace corvane
