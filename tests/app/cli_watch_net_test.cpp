// corvane-cli watch against a real FTP host on 127.0.0.1: a new turn is fetched and told of once,
// a near deadline without orders is told of once, and the round goes on without a password or
// without a notification service.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/cli_commands.h"
#include "app/transfer_adapter_net.h"
#include "data/file_io.h"
#include "data/game_store.h"
#include "data/loader.h"
#include "host/sample_game.h"
#include "orders/order_file.h"
#include "support/ftp_host.h"
#include "support/temp_dir.h"
#include "views/power_page.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

// Game 8 never gets a new turn here, so it gives the steady "turn 1 is current" line next to game
// 7's changes.
constexpr int kGame = 7;
constexpr int kOtherGame = 8;

// What the desktop would have shown; `up` false acts as a bus without a notification service.
struct RecordingNotifier : Notifier {
    // Counts every call but keeps the notice only while `up`; the returned `up` is what tells the
    // watch whether the notice was shown.
    bool notify(const Notice& n) override {
        ++calls;
        if (up) got.push_back(n);
        return up;
    }
    // Summaries in the order the notices arrived, for whole-list comparisons.
    std::vector<std::string> summaries() const {
        std::vector<std::string> s;
        for (const Notice& n : got) s.push_back(n.summary);
        return s;
    }
    bool up = true;
    int calls = 0;
    std::vector<Notice> got;
};

class WatchTest : public ::testing::Test {
protected:
    // Both games get the single player alice. `power` keeps the value from the last game created.
    void SetUp() override {
        for (int game : {kGame, kOtherGame}) {
            host::NewGameOptions o;
            o.root = dir / "host";
            o.game = game;
            o.players = {{"alice", "pw1", 0}};
            const host::NewGameResult r = host::NewGame(o);
            ASSERT_TRUE(r.ok()) << r.error;
            power = r.players.front().power;
        }
        // The FTP host serves the whole host folder; its port is copied so later runs can still
        // pass it after a stop.
        server = std::make_unique<testing::FtpHost>(dir / "host");
        ASSERT_TRUE(server->running()) << server->error();
        port = server->port();
        env["CORVANE_DATA_ROOT"] = (dir / "root").string();
        env["CORVANE_LOGIN_TIMEOUT_MS"] = "3000";
        env["CORVANE_PASSWORD"] = "pw1";
        // Each game is downloaded once so local data exists at turn 1. The password is then
        // removed, so each test chooses its own.
        for (int game : {kGame, kOtherGame})
            ASSERT_EQ(cli({"download", "--game", std::to_string(game), "--user", "alice"}), cli::kExitOk) << err;
        env.erase("CORVANE_PASSWORD");
    }

    // Resets the captured output and appends --port. It builds an Environment whose callbacks read
    // the fixture's members at run time, so a test can change env, zuluNow or the notifier between
    // runs. `waitRound` is copied in as it stands at the call.
    int cli(std::vector<std::string> args) {
        out.clear();
        err.clear();
        args.push_back("--port");
        args.push_back(std::to_string(port));
        cli::Environment e;
        e.out = [this](const std::string& s) { out += s; };
        e.err = [this](const std::string& s) { err += s; };
        e.readSecret = [](const std::string&) { return std::optional<std::string>(); };
        e.env = [this](const char* name) -> const char* {
            auto it = env.find(name);
            return it == env.end() ? nullptr : it->second.c_str();
        };
        e.zuluNow = [this] { return zuluNow; };
        e.makeTransfers = MakeNetTransfers;
        e.notifier = notifier;
        e.waitRound = waitRound;
        return cli::Run(args, e);
    }
    // An empty argument unsets the variable rather than setting it to an empty string.
    int watchOnce(const std::string& password) {
        if (password.empty()) env.erase("CORVANE_PASSWORD");
        else env["CORVANE_PASSWORD"] = password;
        return cli({"watch", "--once"});
    }
    // Reads the turn from this computer's copy of the game, not from the host.
    int localTurn(int game = kGame) const { return GameStore(dir / "root" / GameFolderName(game)).GetTurnNumber(); }
    // The moment of game 7's deadline, in days, as the local data says it.
    double deadline() const {
        // Loads game 7's local data as `power` sees it. SecondsToDeadline, measured from time 0.0,
        // is divided by 86400 to give days, the unit of zuluNow. If it gives nothing, the EXPECT
        // fails and 0 is returned.
        GameStore store(dir / "root" / GameFolderName(kGame));
        UnitCounter(store);
        LoadGameData(store, power);
        const auto s = SecondsToDeadline(store, 0.0);
        EXPECT_TRUE(s.has_value());
        return s ? static_cast<double>(*s) / 86400.0 : 0.0;
    }
    // Advances only game 7 on the host; the local copy stays behind until a watch downloads it.
    void nextTurn() {
        const host::NextTurnResult r = host::NextTurn(dir / "host", kGame);
        ASSERT_TRUE(r.ok()) << r.error;
    }

    testing::TempDir dir;
    int power = 0;
    int port = 0;  // kept when the host stops
    std::unique_ptr<testing::FtpHost> server;
    std::map<std::string, std::string> env;
    std::shared_ptr<RecordingNotifier> notifier = std::make_shared<RecordingNotifier>();
    // Left empty by default; only the --every test sets it.
    std::function<bool(int)> waitRound;
    double zuluNow = 0;  // long before any deadline
    std::string out, err;
};

TEST_F(WatchTest, DownloadsANewTurnAndTellsOfItOnce) {
    nextTurn();
    ASSERT_EQ(watchOnce("pw1"), cli::kExitOk) << err;
    EXPECT_EQ(out,
              "game 7: turn 2 downloaded (this computer had turn 1)\n"
              "game 8: turn 1 is current\n");
    EXPECT_EQ(err, "");
    EXPECT_EQ(localTurn(), 2);
    // As after a sign-in: the order file is of the new turn.
    Session s;
    s.store.setFolder(dir / "root" / GameFolderName(kGame));
    s.CurrentPower = power;
    s.store.tables().TurnNumber = 2;
    EXPECT_EQ(OrderFileTurn(s), 2);
    ASSERT_EQ(notifier->got.size(), 1u);
    EXPECT_EQ(notifier->got[0].summary, "Game 7: turn 2 is ready");
    EXPECT_EQ(notifier->got[0].gameCode, kGame);

    // A second round finds nothing new: the output shows turn 2 as current and the call count
    // stays at 1.
    ASSERT_EQ(watchOnce("pw1"), cli::kExitOk) << err;
    EXPECT_EQ(out, "game 7: turn 2 is current\ngame 8: turn 1 is current\n");
    EXPECT_EQ(notifier->calls, 1) << "nothing new, nothing told";
}

// Across two rounds without a password, both print the "not downloaded" line and leave turn 1
// locally. The summaries show the host's new turn was told of only once.
TEST_F(WatchTest, WithoutAPasswordTellsOfTheTurnOnceAndFetchesNothing) {
    nextTurn();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(watchOnce(""), cli::kExitOk) << err;
        EXPECT_EQ(out,
                  "game 7: turn 2 is ready on the host (this computer has turn 1); not downloaded: no password (set "
                  "CORVANE_PASSWORD)\n"
                  "game 8: turn 1 is current\n");
        EXPECT_EQ(localTurn(), 1);
    }
    EXPECT_EQ(notifier->summaries(), std::vector<std::string>{"Game 7: turn 2 is ready on the host"});
    // The download, once a password is there, is told of in its own right.
    ASSERT_EQ(watchOnce("pw1"), cli::kExitOk) << err;
    EXPECT_EQ(localTurn(), 2);
    EXPECT_EQ(notifier->summaries(),
              (std::vector<std::string>{"Game 7: turn 2 is ready on the host", "Game 7: turn 2 is ready"}));
}

// The wrong password gives the sign-in exit code and a line naming power 1. Nothing is notified,
// and the bad password never reaches stderr.
TEST_F(WatchTest, AWrongPasswordDownloadsNothing) {
    nextTurn();
    EXPECT_EQ(watchOnce("nope"), cli::kExitSignIn);
    EXPECT_EQ(out,
              "game 7: turn 2 is ready on the host (this computer has turn 1); not downloaded: the user name and "
              "password do not match power 1 on the host\n"
              "game 8: turn 1 is current\n");
    EXPECT_EQ(localTurn(), 1);
    EXPECT_EQ(notifier->calls, 0);
    EXPECT_EQ(err.find("nope"), std::string::npos);
}

// Each case places "now" some hours before game 7's deadline, with a warning threshold from the
// environment (0 turns warnings off) and orders marked submitted or not. Two rounds are run, and
// the notifier must have seen at most one warning.
TEST_F(WatchTest, TheDeadlineWarningComesOnceATurnAndOnlyWithoutOrders) {
    const double d = deadline();
    const struct {
        const char* name;
        double hoursLeft;
        int warnHours;
        bool submitted;
        const char* line;  // what follows game 7's host part; "" none
    } cases[] = {
        {"six hours left", 6.5, 12, false, "; 6 hours left, no orders submitted"},
        {"one hour left", 1.2, 12, false, "; 1 hour left, no orders submitted"},
        {"minutes left", 0.25, 12, false, "; less than an hour left, no orders submitted"},
        {"before the threshold", 13, 12, false, ""},
        {"warnings off", 6.5, 0, false, ""},
        {"orders submitted", 6.5, 12, true, ""},
        {"deadline passed", -1, 12, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the Watch.Dat that earlier cases' rounds may have left.
        fileio::RemoveQuietly(dir / "root" / GameFolderName(kGame) / "Watch.Dat");
        GameStore store(dir / "root" / GameFolderName(kGame));
        ASSERT_TRUE(store.SetTempTurnStamp(store.GetTurnNumber()));
        // A nonzero submission time marks this turn's orders as submitted; 0.0 marks them as not
        // submitted.
        ASSERT_TRUE(store.SetTempLastSubmissionTime(c.submitted ? 45292.5 : 0.0));
        notifier->got.clear();
        // For example, 6.5 hours left gives zuluNow = d − 6.5/24 ≈ d − 0.271 days, and the line
        // reads "6 hours left". A value of −1 puts "now" an hour past the deadline.
        zuluNow = d - c.hoursLeft / 24.0;
        env["CORVANE_DEADLINE_WARNING_HOURS"] = std::to_string(c.warnHours);
        // The line repeats in both rounds, while the notice list checked below must hold it only
        // once.
        for (int round = 0; round < 2; ++round) {
            ASSERT_EQ(cli({"watch", "--once", "--game", "7"}), cli::kExitOk) << err;
            EXPECT_EQ(out, std::string("game 7: turn 1 is current") + c.line + "\n");
        }
        // The notice text is the line without its leading "; ", so "; 1 hour left, no orders
        // submitted" becomes "Game 7: 1 hour left, no orders submitted".
        const std::string text = c.line[0] ? std::string(c.line).substr(2) : "";
        EXPECT_EQ(notifier->summaries(),
                  text.empty() ? std::vector<std::string>{} : std::vector<std::string>{"Game 7: " + text});
    }
}

// With the notifier reporting failure, stderr gets one line for the whole run while both rounds
// still print. Three notify calls are made over the two rounds.
TEST_F(WatchTest, WithoutANotificationServiceSaysSoOnceAndGoesOn) {
    notifier->up = false;
    nextTurn();
    // deadline() reads the local copy, which is still at turn 1 here.
    zuluNow = deadline() - 2.0 / 24.0;  // game 8 stays at this deadline, game 7 moves on
    int rounds = 0;
    std::vector<int> waits;
    // Records each wait and returns true only on the first call, so the watch runs two rounds and
    // stops after the second wait. "--every 5" gives 5 × 60000 = 300000 ms each time.
    waitRound = [&](int ms) {
        waits.push_back(ms);
        return ++rounds < 2;
    };
    env["CORVANE_PASSWORD"] = "pw1";
    EXPECT_EQ(cli({"watch", "--every", "5"}), cli::kExitOk) << err;
    EXPECT_EQ(err, "corvane-cli: no desktop notification service on the session bus; going on without notifications\n");
    EXPECT_EQ(out,
              "game 7: turn 2 downloaded (this computer had turn 1)\n"
              "game 8: turn 1 is current; 2 hours left, no orders submitted\n"
              "game 7: turn 2 is current\n"
              "game 8: turn 1 is current; 2 hours left, no orders submitted\n");
    EXPECT_EQ(notifier->calls, 3) << "what was not shown is tried again the next round";
    EXPECT_EQ(waits, (std::vector<int>{5 * 60000, 5 * 60000}));
    EXPECT_EQ(localTurn(), 2);
}

// Only the named games are checked, in the order given. The missing game 9 gets its own line and
// turns the exit code into kExitSignIn, and game 7's new turn stays on the host.
TEST_F(WatchTest, NamedGamesOnlyAndOneNotOnThisComputer) {
    nextTurn();
    env["CORVANE_PASSWORD"] = "pw1";
    EXPECT_EQ(cli({"watch", "--once", "--game", "9", "--game", "8"}), cli::kExitSignIn);
    EXPECT_EQ(out,
              "game 9: no data on this computer; run 'corvane-cli download' first\n"
              "game 8: turn 1 is current\n");
    EXPECT_EQ(localTurn(), 1) << "game 7 was not named";
}

// With the host stopped and a 500 ms login limit, the result is exactly one line starting with the
// no-connection text, plus its own exit code.
TEST_F(WatchTest, NoConnectionIsALineAndItsCode) {
    ASSERT_EQ(server->stop(), 0);
    env["CORVANE_LOGIN_TIMEOUT_MS"] = "500";
    EXPECT_EQ(cli({"watch", "--once", "--game", "7"}), cli::kExitNoConnection);
    EXPECT_EQ(out.rfind("game 7: no connection with the game host", 0), 0u) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
}

// Each bad command line must give the usage code and exactly "corvane-cli: <why>" followed by the
// help hint. Only out, err and env are set in the Environment.
TEST(WatchOptions, Refusals) {
    const struct {
        std::vector<std::string> args;
        const char* why;
    } cases[] = {
        {{"watch", "--once", "--every", "5"}, "--once and --every exclude each other"},
        {{"watch", "--every", "0"}, "invalid value for --every (1-10080 minutes)"},
        {{"watch", "--every"}, "missing value for --every"},
        {{"status", "--once", "--game", "1", "--user", "a"}, "--once belongs to watch"},
        {{"download", "--every", "3", "--game", "1", "--user", "a"}, "--every belongs to watch"},
        {{"status", "--game", "1", "--game", "2", "--user", "a"}, "--game is given once (watch takes several)"},
        {{"watch", "--game", "x"}, "invalid game code x (1-32000)"},
        {{"watch", "--user", " "}, "--user is empty"},
    };
    for (const auto& c : cases) {
        std::string out, err;
        cli::Environment e;
        e.out = [&](const std::string& s) { out += s; };
        e.err = [&](const std::string& s) { err += s; };
        e.env = [](const char*) -> const char* { return nullptr; };
        EXPECT_EQ(cli::Run(c.args, e), cli::kExitUsage) << c.why;
        EXPECT_EQ(err, "corvane-cli: " + std::string(c.why) + "\nTry 'corvane-cli --help'.\n");
    }
}

}  // namespace
}  // namespace corvane
