/*
 * Drives SignInFlow against a temporary data root, with scripted dialogs and program, and a
 * FakeTransfers that copies a prepared environment file instead of reaching a host. Each fixture
 * shares one Session between the flow and its transfers. The tests call SignInWithoutDownload,
 * SignInWithCurrencyCheck or EmergencyDownload, then check the dialogs shown, the session fields,
 * the transfer counters and what exists on disk. host() sets the host's turn, with alice at power
 * 3 and bob at power 9. Where the flow ends the run, ExitCalled is thrown.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/credentials.h"
#include "data/file_io.h"
#include "data/host_turn.h"
#include "orders/order_file.h"
#include "signin/signin.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/whole_files.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;
using testing::ExitCalled;

// Writes an environment file with players at the given powers.
void WriteEnviron(const fs::path& folder, int turn,
                  std::initializer_list<std::tuple<int, const char*, const char*>> players) {
    fileio::CreateFolderQuietly(folder);
    GameStore store(folder);
    store.SetTurnNumber(turn);
    store.SetNewestClientVersion(kProgramVersion);
    // Each tuple is a power, a user name and a password; every power is named "Power N".
    for (auto [p, user, pass] : players) {
        store.SetStoredUserName(p, EncodeUserName(user));
        store.SetStoredPassword(p, EncodePassword(pass));
        store.SetPowerName(p, std::string("Power ") + std::to_string(p));
    }
    testing::WholeFile(folder, FileId::Environ);
}

class FakeTransfers : public Transfers {
public:
    explicit FakeTransfers(Session& s) : s_(s) {}
    // With no host folder set, this fails with status 100, which is the no-connection case.
    // Otherwise it copies the host file as Test.Dat, not Environ.Dat, so the local turn stays
    // until a download.
    bool FetchHostEnvironment() override {
        ++fetches;
        if (!hostEnviron) {
            s_.TransferStatus = 100;
            return false;
        }
        s_.TransferStatus = 0;
        fileio::CopyFile(*hostEnviron / "Environ.Dat", s_.store.path("Test.Dat"));
        return true;
    }
    void DownloadGameData() override {
        ++downloads;
        // Statuses are used front first, one for each download, and an empty list means success.
        // So {1, 0} fails once and then succeeds.
        s_.TransferStatus = downloadStatuses.empty() ? 0 : downloadStatuses.front();
        if (!downloadStatuses.empty()) downloadStatuses.erase(downloadStatuses.begin());
        // Only a successful download with a host set replaces Environ.Dat; a failed one leaves the
        // old turn on disk.
        if (s_.TransferStatus == 0 && hostEnviron)
            fileio::CopyFile(*hostEnviron / "Environ.Dat", s_.store.path("Environ.Dat"));
        // Records which power was current when the download ran, so tests can check whom it was
        // for.
        downloadedFor = s_.CurrentPower;
    }
    void UploadOrders() override {}
    void UpdateProgram() override { ++updates; }
    bool busy() const override { return false; }

    std::optional<fs::path> hostEnviron;
    std::vector<int> downloadStatuses;
    int fetches = 0, downloads = 0, updates = 0, downloadedFor = 0;

private:
    Session& s_;
};

class SignInTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so s exists before transfers and flow bind to it.
    // DataRoot is set afterwards; the flow reads it through the shared Session.
    SignInTest() : transfers(s), flow(s, dialogs, program, transfers, progress) { s.DataRoot = dir.path() / "Data"; }
    fs::path game(int n) const { return s.DataRoot / GameFolderName(n); }
    // Writes the host's environment under dir/host, outside the data root, and points the fake
    // transfers at it.
    void host(int turn) {
        WriteEnviron(dir.path() / "host", turn, {{3, "alice", "pw1"}, {9, "bob", "Sec9"}});
        transfers.hostEnviron = dir.path() / "host";
    }
    testing::TempDir dir;
    Session s;
    testing::ScriptedDialogs dialogs;
    testing::ScriptedProgram program;
    NullProgress progress;
    FakeTransfers transfers;
    SignInFlow flow;
};

struct FieldCase {
    // gameAfter is what the game field holds after the check runs.
    const char *user, *pass, *game, *title, *gameAfter;
};

// The checks run in order: user, then password, then game. When an earlier check fails, the game
// field is left as typed ("abc" stays). Letters, empty, negative and zero codes are replaced by
// "0", while 32001 is kept as typed but still refused. Field errors never count as sign-in
// attempts.
TEST_F(SignInTest, FieldChecksShowTheFirstFailure) {
    const FieldCase cases[] = {
        {"", "x", "1", "No Username Selected", "1"},    {"   ", "", "abc", "No Username Selected", "abc"},
        {"al", "  ", "1", "No Password Selected", "1"}, {"al", "pw", "abc", "No Game Selected", "0"},
        {"al", "pw", "", "No Game Selected", "0"},      {"al", "pw", "-5", "No Game Selected", "0"},
        {"al", "pw", "0", "No Game Selected", "0"},     {"al", "pw", "32001", "No Game Selected", "32001"},
    };
    for (const auto& c : cases) {
        dialogs.clear();
        SignInFlow::Fields f{c.user, c.pass, c.game};
        EXPECT_FALSE(flow.SignInWithoutDownload(f)) << c.user << "/" << c.game;
        ASSERT_EQ(dialogs.count(), 1u);
        EXPECT_EQ(dialogs.last().title, c.title);
        EXPECT_EQ(f.gameCode, c.gameAfter);
    }
    EXPECT_EQ(s.SignInAttempts, 0);
}

TEST_F(SignInTest, BlanksAroundTheGameCodeAreIgnored) {
    WriteEnviron(game(7), 2, {{3, "alice", "pw1"}});
    const struct {
        const char* typed;
        bool green;  // the sign-in button's colour
        bool signsIn;
        const char* shown;
    } cases[] = {
        {" 7", true, true, "7"},    {"7  ", true, true, "7"},          {" \t7 ", true, true, "7"},
        {"007", true, true, "007"}, {"7 7", false, false, "0"},        {"   ", false, false, "0"},
        {" -7", false, false, "0"}, {" 32001 ", true, false, "32001"},
    };
    // "007" is shown as typed but signs in to game 7. " 32001 " makes the button green yet fails,
    // so FieldsLookComplete checks only the shape, not the range. A tab counts as a blank.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        dialogs.clear();
        // Reset, so each case shows whether it set the game number itself.
        s.GameNumber = 0;
        EXPECT_EQ(FieldsLookComplete("alice", "pw1", c.typed), c.green);
        SignInFlow::Fields f{"alice", "pw1", c.typed};
        EXPECT_EQ(flow.SignInWithoutDownload(f), c.signsIn);
        EXPECT_EQ(f.gameCode, c.shown);
        EXPECT_EQ(s.GameNumber, c.signsIn ? 7 : 0);
        EXPECT_EQ(dialogs.saw("No Game Selected"), !c.signsIn);
    }
    EXPECT_EQ(ParseGameCode(" 12 "), 12);
    EXPECT_EQ(s.SignInAttempts, 0);
}

TEST(SignInFunctions, GameFoldersAndVersionText) {
    // Codes are padded to five digits; 32001 gets no folder name.
    EXPECT_EQ(GameFolderName(7), "G00007");
    EXPECT_EQ(GameFolderName(1234), "G01234");
    EXPECT_EQ(GameFolderName(12345), "G12345");
    EXPECT_EQ(GameFolderName(32001), "");
    // The version number is shown as tens and units, so 51 reads "5.1".
    EXPECT_EQ(VersionText(50), "Version 5.0");
    EXPECT_EQ(VersionText(51), "Version 5.1");
    EXPECT_FALSE(FieldsLookComplete("a", "b", "1x"));
    EXPECT_TRUE(FieldsLookComplete("a", "b", "12"));
}

TEST_F(SignInTest, NameAndPasswordMustBothMatch) {
    WriteEnviron(game(4), 2, {{3, "alice", "pw1"}, {9, "bob", "Sec9"}});
    struct {
        const char *user, *pass;
        int power;
    } cases[] = {{"alice", "pw1", 3}, {"alice  ", "pw1 ", 3}, {"bob", "Sec9", 9},  {"Bob", "Sec9", 0},
                 {"bob", "sec9", 0},  {"alice", "Sec9", 0},   {"carol", "pw1", 0}, {"alicealicealice", "pw1", 0}};
    // Trailing blanks are ignored in both fields. Both fields are compared case-sensitively. A
    // longer name that starts with a stored one does not match.
    for (const auto& c : cases)
        EXPECT_EQ(IdentifyPower(game(4) / "Environ.Dat", c.user, c.pass), c.power) << c.user << "/" << c.pass;
}

TEST_F(SignInTest, ThreeFailuresEndTheRunAfterTwoMessages) {
    WriteEnviron(game(4), 2, {{3, "alice", "pw1"}});
    SignInFlow::Fields f{"alice", "wrong", "4"};
    EXPECT_FALSE(flow.SignInWithoutDownload(f));
    EXPECT_FALSE(flow.SignInWithoutDownload(f));
    // The third failure ends the run without a third message, so only two dialogs are counted.
    EXPECT_THROW(flow.SignInWithoutDownload(f), ExitCalled);
    EXPECT_EQ(dialogs.count(), 2u);
    EXPECT_TRUE(dialogs.saw(kSignInFailedTitle, kSignInFailedText));
    EXPECT_EQ(s.CurrentPower, 0);
}

TEST_F(SignInTest, SkipDownloadWithNoDataFails) {
    SignInFlow::Fields f{"alice", "pw1", "4"};
    EXPECT_FALSE(flow.SignInWithoutDownload(f));
    EXPECT_TRUE(dialogs.saw(kSignInFailedTitle));
    // SignInWithoutDownload never contacts the host, so with no local folder it simply fails.
    EXPECT_FALSE(fs::exists(game(4)));  // no folder created, no host contacted
    EXPECT_EQ(transfers.fetches, 0);
}

TEST_F(SignInTest, StartGameResetsAnOrderFileOfAnotherTurnAndOffersUpdates) {
    WriteEnviron(game(4), 7, {{3, "alice", "pw1"}});
    SignInFlow::Fields f{"alice", "pw1", "4"};
    ASSERT_TRUE(flow.SignInWithoutDownload(f));
    EXPECT_EQ(s.CurrentPower, 3);
    // The order file is set to the turn of the environment just signed into.
    EXPECT_EQ(OrderFileTurn(s), 7);
    EXPECT_EQ(transfers.updates, 0);
    // A newest version one above this program's makes the next sign-in call UpdateProgram once.
    GameStore(game(4)).SetNewestClientVersion(kProgramVersion + 1);
    s.reportRows.IndustryReportRow = 12;
    s.reportRows.TradeReportRow = 3;
    ASSERT_TRUE(flow.SignInWithoutDownload(f));
    EXPECT_EQ(transfers.updates, 1);
    // Every report opens at its top again.
    EXPECT_EQ(s.reportRows.IndustryReportRow, 0);
    EXPECT_EQ(s.reportRows.TradeReportRow, 0);
    // A version byte above any real version is damage, not an update.
    GameStore(game(4)).SetNewestClientVersion(255);
    ASSERT_TRUE(flow.SignInWithoutDownload(f));
    EXPECT_EQ(transfers.updates, 1);
    EXPECT_TRUE(s.damage.has(FileId::Environ));
}

// Three attempts with the same damaged slot each fail, but none counts and none ends the run,
// unlike ThreeFailuresEndTheRunAfterTwoMessages.
TEST_F(SignInTest, ADamagedNameSlotPointsToEmergencyDownloadWhichSignsIn) {
    WriteEnviron(game(4), 6, {{3, "alice", "pw1"}, {9, "bob", "Sec9"}});
    // One byte of alice's stored name: her details are right, the file is not.
    const unsigned char zero = 0;
    fileio::WriteAt(game(4) / "Environ.Dat", 25 * 3, &zero, 1);
    SignInFlow::Fields f{"alice", "pw1", "4"};
    for (int attempt = 1; attempt <= 3; ++attempt) EXPECT_FALSE(flow.SignInWithoutDownload(f)) << attempt;
    EXPECT_EQ(s.SignInAttempts, 0);  // none of them counts towards the three
    EXPECT_EQ(dialogs.count(), 3u);
    EXPECT_EQ(dialogs.last().title, kSignInFailedTitle);
    // The message names the damaged slot and points to Emergency Download, without the "not
    // correct" wording used for a wrong password.
    EXPECT_EQ(dialogs.last().text, DamagedSignInText("the user name of power 3 holds unreadable bytes"));
    EXPECT_NE(dialogs.last().text.find("\"Emergency Download\""), std::string::npos);
    EXPECT_EQ(dialogs.last().text.find("not correct"), std::string::npos);

    // Someone else's wrong password is still a wrong password while the file is whole.
    SignInFlow::Fields bob{"bob", "nope", "4"};
    WriteEnviron(game(5), 6, {{9, "bob", "Sec9"}});
    // Game 5 has an undamaged file, so bob's failure there counts as an ordinary attempt.
    bob.gameCode = "5";
    EXPECT_FALSE(flow.SignInWithoutDownload(bob));
    EXPECT_EQ(s.SignInAttempts, 1);
    EXPECT_EQ(dialogs.last().text, kSignInFailedText);

    host(6);
    // Confirms the emergency download, which fetches the host's whole file and so clears the
    // damage mark on the environment.
    dialogs.answerNext(true);
    EXPECT_TRUE(flow.EmergencyDownload(f));
    EXPECT_EQ(s.CurrentPower, 3);
    EXPECT_FALSE(s.damage.has(FileId::Environ));
}

// When the host's turn equals the local one, "Data Current" is asked. Yes signs in without a
// download, no ends the run, and in both cases Test.Dat does not stay in the game folder.
TEST_F(SignInTest, CurrentDataAsksAndCancelEnds) {
    WriteEnviron(game(4), 5, {{3, "alice", "pw1"}});
    host(5);
    SignInFlow::Fields f{"alice", "pw1", "4"};
    dialogs.answerNext(true);
    EXPECT_TRUE(flow.SignInWithCurrencyCheck(f));
    EXPECT_TRUE(dialogs.saw("Data Current"));
    EXPECT_EQ(transfers.downloads, 0);
    EXPECT_FALSE(fs::exists(game(4) / "Test.Dat"));
    dialogs.answerNext(false);
    EXPECT_THROW(flow.SignInWithCurrencyCheck(f), ExitCalled);
    EXPECT_FALSE(fs::exists(game(4) / "Test.Dat"));
}

// bob is not in the local file, only in the host's, so he is identified from the host's file and
// the download is made for power 9.
TEST_F(SignInTest, HostAheadDownloadsForThePowerTheHostNames) {
    WriteEnviron(game(4), 5, {{3, "alice", "pw1"}});
    host(6);
    SignInFlow::Fields f{"bob", "Sec9", "4"};
    EXPECT_TRUE(flow.SignInWithCurrencyCheck(f));
    EXPECT_TRUE(dialogs.saw("More Current Data Available"));
    EXPECT_EQ(transfers.downloadedFor, 9);
    EXPECT_EQ(s.CurrentPower, 9);
    EXPECT_EQ(s.store.tables().TurnNumber, 6);
}

// There is no local folder here, and the host is at turn 0, yet a download is still made.
TEST_F(SignInTest, LocalTurnZeroIsNeverCurrent) {
    host(0);
    SignInFlow::Fields f{"alice", "pw1", "4"};
    EXPECT_TRUE(flow.SignInWithCurrencyCheck(f));
    EXPECT_EQ(transfers.downloads, 1);
}

// Wrong credentials checked against the host's file download nothing but still count as one
// attempt.
TEST_F(SignInTest, UnknownCredentialsDownloadNothing) {
    host(6);
    SignInFlow::Fields f{"alice", "nope", "4"};
    EXPECT_FALSE(flow.SignInWithCurrencyCheck(f));
    EXPECT_EQ(transfers.downloads, 0);
    EXPECT_EQ(s.SignInAttempts, 1);
    EXPECT_TRUE(dialogs.saw(kSignInFailedTitle));
}

// No host folder is set, so the fetch fails and the sign-in uses game 4 as it is on disk.
TEST_F(SignInTest, NoConnectionFallsBackToTheDataOnDisk) {
    WriteEnviron(game(4), 5, {{3, "alice", "pw1"}});
    SignInFlow::Fields f{"alice", "pw1", "4"};
    EXPECT_TRUE(flow.SignInWithCurrencyCheck(f));
    EXPECT_EQ(transfers.downloads, 0);
    EXPECT_EQ(s.CurrentPower, 3);
}

// Status 1 brings up "Retry Download?"; answering yes makes a second download, which succeeds.
TEST_F(SignInTest, DownloadOutcomes) {
    WriteEnviron(game(4), 5, {{3, "alice", "pw1"}});
    host(6);
    SignInFlow::Fields f{"alice", "pw1", "4"};
    transfers.downloadStatuses = {1, 0};
    dialogs.answerNext(true);  // retry
    EXPECT_TRUE(flow.SignInWithCurrencyCheck(f));
    EXPECT_EQ(transfers.downloads, 2);
    EXPECT_TRUE(dialogs.saw("Retry Download?"));

    transfers.downloadStatuses = {1};
    dialogs.clear();
    dialogs.answerNext(false);  // give up
    // The successful download above brought turn 6; going back to 5 makes the host ahead again, so
    // a download is attempted.
    GameStore(game(4)).SetTurnNumber(5);
    EXPECT_THROW(flow.SignInWithCurrencyCheck(f), ExitCalled);
    EXPECT_TRUE(fs::exists(game(4) / "Environ.Dat"));  // the previous turn stays

    // Status 100 ends the run with "Failed Connection"; no answer is scripted, as no question is
    // asked.
    transfers.downloadStatuses = {100};
    dialogs.clear();
    EXPECT_THROW(flow.SignInWithCurrencyCheck(f), ExitCalled);
    EXPECT_TRUE(dialogs.saw("Failed Connection"));
}

TEST_F(SignInTest, EmergencyDownloadConfirmsAndIdentifiesFromTheHost) {
    host(6);
    SignInFlow::Fields f{"bob", "Sec9", "4"};
    // Declining the confirmation makes no download at all.
    dialogs.answerNext(false);
    EXPECT_FALSE(flow.EmergencyDownload(f));
    EXPECT_EQ(transfers.downloads, 0);
    dialogs.answerNext(true);
    EXPECT_TRUE(flow.EmergencyDownload(f));
    EXPECT_EQ(transfers.downloadedFor, 9);
}

TEST_F(SignInTest, AFailedSignInLeavesNoGameFolder) {
    const struct {
        const char* name;
        bool hostReachable;
        // A pointer to a member function picks which entry each case calls.
        bool (SignInFlow::*action)(SignInFlow::Fields&);
        const char* user;
    } cases[] = {
        {"Sign In, wrong password", true, &SignInFlow::SignInWithCurrencyCheck, "alice"},
        {"Sign In, no connection and no data", false, &SignInFlow::SignInWithCurrencyCheck, "alice"},
        {"Emergency Download, unknown user", true, &SignInFlow::EmergencyDownload, "carol"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.hostReachable) host(6);
        else transfers.hostEnviron.reset();
        dialogs.clear();
        s.SignInAttempts = 0;
        // Only alice with a reachable host gets a wrong password. The no-connection case fails for
        // lack of data, and carol is unknown to the host.
        SignInFlow::Fields f{c.user, std::string(c.user) == "alice" && c.hostReachable ? "nope" : "pw1", "4"};
        EXPECT_FALSE((flow.*c.action)(f));
        EXPECT_TRUE(dialogs.saw(kSignInFailedTitle));
        EXPECT_FALSE(fs::exists(game(4)));
        EXPECT_EQ(transfers.downloads, 0);
    }
    // A folder that was there before stays, empty or not.
    fs::create_directories(game(4));
    host(6);
    SignInFlow::Fields f{"alice", "nope", "4"};
    EXPECT_FALSE(flow.SignInWithCurrencyCheck(f));
    EXPECT_TRUE(fs::exists(game(4)));
}

// A download of the host's newer turn that failed keeps the old turn on disk; a later sign-in
// without download, even in another run, still knows that the host is ahead.
TEST_F(SignInTest, TheHostsTurnIsRememberedWhenItsDownloadFails) {
    WriteEnviron(game(4), 5, {{3, "alice", "pw1"}});
    host(6);
    SignInFlow::Fields f{"alice", "pw1", "4"};
    transfers.downloadStatuses = {1};
    dialogs.answerNext(false);  // Cancel at "Retry Download?"
    EXPECT_THROW(flow.SignInWithCurrencyCheck(f), ExitCalled);
    // The host's turn is kept in the session even though the local data stay at turn 5.
    EXPECT_EQ(s.HostTurn, 6);
    EXPECT_EQ(GameStore(game(4)).GetTurnNumber(), 5);

    // A new Session on the same data root stands for a later run; it learns the host's turn
    // without any fetch.
    Session later;
    later.DataRoot = s.DataRoot;
    FakeTransfers laterTransfers(later);
    testing::ScriptedDialogs laterDialogs;
    SignInFlow laterFlow(later, laterDialogs, program, laterTransfers, progress);
    ASSERT_TRUE(laterFlow.SignInWithoutDownload(f));
    EXPECT_EQ(laterTransfers.fetches, 0);
    EXPECT_EQ(later.HostTurn, 6);
    EXPECT_TRUE(HostIsAhead(later));

    // Another game's host says nothing about this one.
    WriteEnviron(game(9), 2, {{3, "alice", "pw1"}});
    SignInFlow::Fields other{"alice", "pw1", "9"};
    ASSERT_TRUE(laterFlow.SignInWithoutDownload(other));
    // Signing in to game 9 clears the host turn, since game 4's host is not game 9's.
    EXPECT_EQ(later.HostTurn, 0);
    EXPECT_FALSE(HostIsAhead(later));

    // The new turn arrives: the host is no longer ahead.
    transfers.downloadStatuses.clear();
    EXPECT_TRUE(flow.SignInWithCurrencyCheck(f));
    EXPECT_EQ(s.store.tables().TurnNumber, 6);
    EXPECT_FALSE(HostIsAhead(s));
}

}  // namespace
}  // namespace corvane
