/*
 * Drives the sign-in window through its widgets, found by object name, and checks what the user
 * sees: captions, tooltips, the password mask, label buddies, messages and how each sign-in ends.
 * Each test gets a fresh fixture in which a temporary data root, a session, scripted dialogs and
 * program, and a fake transfer layer are wired into a SignInFlow that the window drives. The fake
 * transfers copy a chosen host environment file into the game store, so a test decides whether the
 * host is reachable by setting hostEnviron or leaving it empty. Game folders are written
 * beforehand with a known turn and with the name ann and password pw stored for power 2. Runs that
 * end are seen as ExitCalled exceptions.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include "data/credentials.h"
#include "data/file_io.h"
#include "data/layout.h"
#include "signin/remembered.h"
#include "signin/signin_window.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/whole_files.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;
using testing::ExitCalled;

// The host's copy of the environment file appears as Test.Dat; no host: no connection.
class HostEnvironTransfers : public Transfers {
public:
    // Holds the fixture's session by reference; the fixture declares s before transfers, so the
    // session exists when this runs.
    explicit HostEnvironTransfers(Session& s) : s_(s) {}
    bool FetchHostEnvironment() override {
        // An empty hostEnviron means no connection: the status becomes 100 and the fetch fails,
        // and the tests then expect a sign-in from the data already on disk.
        if (hostEnviron.empty()) {
            s_.TransferStatus = 100;
            return false;
        }
        s_.TransferStatus = 0;
        // The fetch succeeds only if the copy into the session store's Test.Dat succeeds.
        return fileio::CopyFile(hostEnviron, s_.store.path("Test.Dat"));
    }
    void DownloadGameData() override {
        // Counted so that a test can check that signing in with current data started no download.
        ++downloads;
        s_.TransferStatus = 0;
        // The copy's result is not checked; the download always leaves status 0.
        fileio::CopyFile(hostEnviron, s_.store.path("Environ.Dat"));
    }
    void UploadOrders() override {}
    void UpdateProgram() override {}
    // Never busy, so the flow never has to wait on a transfer.
    bool busy() const override { return false; }
    fs::path hostEnviron;
    int downloads = 0;

private:
    Session& s_;
};

class SignInWindowTest : public ::testing::Test {
protected:
    // The member order makes each reference valid: s, dialogs, program and progress are built
    // before transfers, flow and window, which take them. DataRoot is set only after flow and
    // window have been built.
    SignInWindowTest()
        : transfers(s), flow(s, dialogs, program, transfers, progress), window(flow, program, QPixmap()) {
        s.DataRoot = dir.path();
    }
    void writeEnviron(const fs::path& folder, int turn) {
        fileio::CreateFolderQuietly(folder);
        GameStore g(folder);
        // Power 2 gets ann/pw, so each successful sign-in below expects CurrentPower 2.
        g.SetTurnNumber(turn);
        // The newest client version stored equals the running program's own version.
        g.SetNewestClientVersion(kProgramVersion);
        g.SetStoredUserName(2, EncodeUserName("ann"));
        g.SetStoredPassword(2, EncodePassword("pw"));
        testing::WholeFile(folder, FileId::Environ);
    }
    // A game folder as a download leaves it: complete files, the player's power 2 named.
    void writeGame(int code, int turn, const std::string& powerName) {
        const fs::path folder = dir.path() / GameFolderName(code);
        fileio::CreateFolderQuietly(folder);
        // Zero-filled files of each file's catalogue size come first; writeEnviron then fills in
        // the environment file, and the power name is set last.
        for (FileId f : {FileId::Environ, FileId::Power, FileId::Visited})
            fileio::WriteAll(GameStore(folder).filePath(f, 2), fileio::Bytes(static_cast<size_t>(CatalogueSize(f)), 0));
        writeEnviron(folder, turn);
        GameStore(folder).SetPowerName(2, powerName);
    }
    // Reads a field of any window, including windows built inside a test rather than the
    // fixture's.
    QString text(QWidget& w, const char* field) { return w.findChild<QLineEdit*>(field)->text(); }
    void type(const char* field, const QString& text) {
        auto* e = window.findChild<QLineEdit*>(field);
        // A fatal assertion returns only from this helper, so the calling test goes on after it
        // fails.
        ASSERT_NE(e, nullptr) << field;
        e->setText(text);
    }
    void click(const char* button) {
        auto* b = window.findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    testing::TempDir dir;
    Session s;
    testing::ScriptedDialogs dialogs;
    testing::ScriptedProgram program;
    NullProgress progress;
    HostEnvironTransfers transfers;
    SignInFlow flow;
    SignInWindow window;
};

TEST_F(SignInWindowTest, ControlsCaptionsAndMask) {
    EXPECT_EQ(window.windowTitle(), "Sign in to Corvane Game");
    EXPECT_EQ(window.findChild<QPushButton*>("cmdSkipDL")->toolTip(),
              "Select this button to load data previously stored on your computer with no download attempt");
    EXPECT_EQ(window.findChild<QPushButton*>("cmdEmerDL")->toolTip(),
              "Please do not select this button unless instructed to do so");
    EXPECT_EQ(window.findChild<QLineEdit*>("txtPass")->echoMode(), QLineEdit::Password);
    // The mask character comes from the field's style, not from the echo mode.
    EXPECT_EQ(window.findChild<QLineEdit*>("txtPass")->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter), 'x');
    auto* signIn = window.findChild<QPushButton*>("cmdSignIn");
    // With every field empty the button carries the first colour.
    EXPECT_TRUE(signIn->styleSheet().contains("255, 128, 128"));
    type("txtUser", "ann");
    type("txtPass", "pw");
    type("txtGame", "3");
    // Once all three fields are filled and the game code is numeric the colour changes; a code
    // with a letter ("3a") brings the first colour back.
    EXPECT_TRUE(signIn->styleSheet().contains("0, 255, 0"));
    type("txtGame", "3a");
    EXPECT_TRUE(signIn->styleSheet().contains("255, 128, 128"));
}

// Each label's buddy must be its field, so the label's mnemonic moves focus there, and each field
// carries an accessible name.
TEST_F(SignInWindowTest, EachFieldIsNamedByItsLabel) {
    const struct {
        const char* label;
        const char* field;
        const char* name;
    } cases[] = {
        {"lblUser", "txtUser", "User Name"}, {"lblPass", "txtPass", "Password"}, {"lblGame", "txtGame", "Game Code"}};
    for (const auto& c : cases) {
        auto* label = window.findChild<QLabel*>(c.label);
        auto* field = window.findChild<QLineEdit*>(c.field);
        ASSERT_TRUE(label && field) << c.label;
        EXPECT_EQ(label->buddy(), field) << c.label;
        EXPECT_EQ(field->accessibleName(), c.name);
    }
}

TEST_F(SignInWindowTest, FieldMessagesAndTheGameCodeRewrite) {
    // With all fields empty, each click reports only the first missing field, in the order user,
    // password, game.
    click("cmdSkipDL");
    EXPECT_EQ(dialogs.last().title, "No Username Selected");
    type("txtUser", "ann");
    click("cmdSkipDL");
    EXPECT_EQ(dialogs.last().title, "No Password Selected");
    type("txtPass", "pw");
    type("txtGame", "abc");
    click("cmdSkipDL");
    EXPECT_EQ(dialogs.last().title, "No Game Selected");
    // A non-numeric game code such as "abc" is rewritten to "0" and then reported as no game.
    EXPECT_EQ(window.findChild<QLineEdit*>("txtGame")->text(), "0");
    // One dialog per click: three clicks, three messages.
    EXPECT_EQ(dialogs.count(), 3u);
    // Sign In with the rewritten "0" fails the same way, adding one more message.
    click("cmdSignIn");
    EXPECT_EQ(dialogs.last().title, "No Game Selected");
    EXPECT_EQ(dialogs.count(), 4u);
}

TEST_F(SignInWindowTest, ThirdFailedAttemptEndsTheRun) {
    // The folder holds pw for ann, so "bad" is refused each time.
    writeEnviron(dir.path() / "G00003", 4);
    type("txtUser", "ann");
    type("txtPass", "bad");
    type("txtGame", "3");
    click("cmdSkipDL");
    click("cmdSkipDL");
    // The first two refusals each show one message.
    EXPECT_EQ(dialogs.count(), 2u);
    // The third ends the run before any further message is shown.
    EXPECT_THROW(click("cmdSkipDL"), ExitCalled);
    EXPECT_EQ(dialogs.count(), 2u);
}

TEST_F(SignInWindowTest, DataCurrentOkStartsAndCancelEnds) {
    writeEnviron(dir.path() / "G00003", 4);
    // Host and disk are both at turn 4, so the flow reports the data as current.
    writeEnviron(dir.path() / "host", 4);
    transfers.hostEnviron = dir.path() / "host" / "Environ.Dat";
    QSignalSpy started(&window, &SignInWindow::gameStarted);
    type("txtUser", "ann");
    type("txtPass", "pw");
    type("txtGame", "3");
    // The next question is answered yes, so the game starts without a download.
    dialogs.answerNext(true);
    click("cmdSignIn");
    EXPECT_TRUE(dialogs.saw("Data Current"));
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(s.CurrentPower, 2);
    // A successful sign-in empties the password field, so the second round types it again.
    EXPECT_TRUE(window.findChild<QLineEdit*>("txtPass")->text().isEmpty());
    type("txtPass", "pw");
    // Answering no to the same question ends the run.
    dialogs.answerNext(false);
    EXPECT_THROW(click("cmdSignIn"), ExitCalled);
    // Neither answer downloaded anything.
    EXPECT_EQ(transfers.downloads, 0);
}

TEST_F(SignInWindowTest, NoConnectionSignsInFromTheDataOnDisk) {
    // No hostEnviron is set, so the host fetch fails and the game is read from G00003.
    writeEnviron(dir.path() / "G00003", 4);
    QSignalSpy started(&window, &SignInWindow::gameStarted);
    type("txtUser", "ann");
    type("txtPass", "pw");
    type("txtGame", "3");
    QTest::keyClick(window.findChild<QLineEdit*>("txtGame"), Qt::Key_Return);  // Enter means "Sign In"
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(s.CurrentPower, 2);
}

TEST_F(SignInWindowTest, StartsWithTheLastSignInAndOffersTheGamesOnDisk) {
    // Games 3 and 8 are complete on disk at turns 4 and 11.
    writeGame(3, 4, "Valdorian League");
    writeGame(8, 11, "Ninth Reach");
    fileio::CreateFolderQuietly(dir.path() / GameFolderName(9));  // a download that never came
    // Remembering is switched on for this memory, and ann with game 3 is stored in it.
    const SignInMemory memory(dir.path() / "config", true);
    ASSERT_TRUE(memory.remember("ann", 3));
    flow.setMemory(&memory);
    // A window built after setMemory is the one checked; the fixture's window was built before the
    // memory was set.
    SignInWindow w(flow, program, QPixmap());
    EXPECT_EQ(text(w, "txtUser"), "ann");
    EXPECT_EQ(text(w, "txtGame"), "3");
    // The password is never filled in from memory.
    EXPECT_EQ(text(w, "txtPass"), "");

    auto* games = w.findChild<QComboBox*>("cboGames");
    ASSERT_NE(games, nullptr);
    // The list stays disabled until the window has been shown.
    EXPECT_FALSE(games->isEnabled());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The games on disk come after the window's first paint, in the place kept for them.
    const QSize shown = w.size();
    // Waiting for the list to become enabled is waiting for the games to arrive; the window must
    // not grow when they do.
    EXPECT_TRUE(QTest::qWaitFor([&] { return games->isEnabled(); }));
    EXPECT_EQ(w.size(), shown);
    EXPECT_EQ(w.focusWidget(), w.findChild<QLineEdit*>("txtPass"));  // the rest is filled in
    QStringList items;
    for (int i = 0; i < games->count(); ++i) items << games->itemText(i);
    // Each entry reads "code - power name, turn N"; the empty folder for game 9 gives no entry.
    EXPECT_EQ(items, (QStringList{"3 - Valdorian League, turn 4", "8 - Ninth Reach, turn 11"}));
    EXPECT_EQ(games->currentIndex(), -1);  // nothing picked yet
    EXPECT_EQ(w.findChild<QLabel*>("lblGames")->buddy(), games);

    // Picking a game fills in its code; the sign-in that follows is the one remembered.
    games->setFocus();
    // From index -1 the first Down selects "3 - ..." and the second selects "8 - ...", whose code
    // goes into the game field.
    QTest::keyClick(games, Qt::Key_Down);
    QTest::keyClick(games, Qt::Key_Down);
    EXPECT_EQ(text(w, "txtGame"), "8");
    auto* pass = w.findChild<QLineEdit*>("txtPass");
    QTest::keyClicks(pass, "pw");
    // Return in the password field signs in with game 8.
    QTest::keyClick(pass, Qt::Key_Return);
    EXPECT_EQ(s.GameNumber, 8);
    EXPECT_EQ(s.CurrentPower, 2);
    // The memory now holds the game just used, kept as the text "8".
    EXPECT_EQ(memory.last(), (LastSignIn{"ann", "8"}));
    w.hide();
}

TEST_F(SignInWindowTest, NoGamesOnDiskYet) {
    const SignInMemory memory(dir.path() / "config", true);
    flow.setMemory(&memory);
    SignInWindow w(flow, program, QPixmap());
    // finishOpening is called directly instead of showing the window.
    w.finishOpening();
    auto* games = w.findChild<QComboBox*>("cboGames");
    // With nothing on disk the list is still shown, but disabled and empty, with placeholder text.
    EXPECT_TRUE(games->isVisibleTo(&w));
    EXPECT_FALSE(games->isEnabled());
    EXPECT_EQ(games->count(), 0);
    EXPECT_EQ(games->placeholderText(), "No games on this computer yet");
    // Nothing was remembered, so focus starts at the user name.
    EXPECT_EQ(w.focusWidget(), w.findChild<QLineEdit*>("txtUser"));
}

TEST_F(SignInWindowTest, RememberingSwitchedOffOffersNothing) {
    writeGame(3, 4, "Valdorian League");
    // A sign-in is stored while remembering is on; the window below reads through a memory with it
    // off.
    ASSERT_TRUE(SignInMemory(dir.path() / "config", true).remember("ann", 3));
    const SignInMemory off(dir.path() / "config", false);
    flow.setMemory(&off);
    SignInWindow w(flow, program, QPixmap());
    w.finishOpening();
    EXPECT_EQ(text(w, "txtUser"), "");
    EXPECT_EQ(text(w, "txtGame"), "");
    // With remembering off, the games list and its label are hidden, not just disabled.
    EXPECT_FALSE(w.findChild<QComboBox*>("cboGames")->isVisibleTo(&w));
    EXPECT_FALSE(w.findChild<QLabel*>("lblGames")->isVisibleTo(&w));
}

TEST_F(SignInWindowTest, ExitAndClosingEndTheRun) {
    // The Exit button, closing the window and Escape each end the run.
    EXPECT_THROW(click("cmdExit"), ExitCalled);
    EXPECT_THROW(window.close(), ExitCalled);
    EXPECT_THROW(QTest::keyClick(&window, Qt::Key_Escape), ExitCalled);
}

}  // namespace
}  // namespace corvane
