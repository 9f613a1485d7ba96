// The roads of a turn as a person walks them: the real shell with its real boxes on an X
// server, a pyftpdlib game host on 127.0.0.1, every box pressed with input events. Each road
// checks the files on the host and on disk, not only the boxes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "app/shell_ui.h"
#include "data/file_io.h"
#include "data/layout.h"
#include "host/sample_game.h"
#include "signin/signin_window.h"
#include "support/ftp_host.h"
#include "support/real_boxes_qt.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;
using How = testing::RealBoxes::How;

// The game number used on the host, on the command line and in the sign-in box; the local copy
// lands in a folder named with it padded to five digits, so 7 gives "G00007" in LocalGame.
constexpr int kGame = 7;

// Each test gets a fresh temporary folder holding a host game with the single player alice, and an
// FTP host serving it. The shell is built only when a test calls StartShell, so a test can first
// prepare the local data, as DownloadWithTheCommandLine does.
class TurnRoads : public ::testing::Test {
protected:
    void SetUp() override {
        host::NewGameOptions o;
        o.root = dir.path() / "host";
        o.game = kGame;
        o.players = {{"alice", "pw1", 0}};
        // An ASSERT here ends SetUp, and gtest then skips the test body, so no test runs against a
        // half-made game or a host that never started.
        const host::NewGameResult game = host::NewGame(o);
        ASSERT_TRUE(game.ok()) << game.error;
        hostFolder = game.folder;
        // The power of the only player, kept so tests can check the session's CurrentPower and
        // name that power's order and message files on the host.
        power = game.players.front().power;
        server = std::make_unique<testing::FtpHost>(dir.path() / "host");
        ASSERT_TRUE(server->running()) << server->error();
        settings.dataRoot = dir.path() / "root";
        settings.configDir = dir.path() / "config";
        // The FTP host picks its own port, so the shell is pointed at whatever port this server
        // reports.
        settings.port = server->port();
        settings.loginTimeoutMs = 5000;
    }

    void StartShell() {
        shell = std::make_unique<AppShell>(settings);
        shell->start();
        // Waits until the sign-in window is mapped and exposed on the X server; clicks sent before
        // that could be lost.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell->signIn()));
    }
    fs::path LocalGame() const { return settings.dataRoot / "G00007"; }
    // Returns the window named "frmPower", which can be nullptr before sign-in succeeds; tests
    // ASSERT it is non-null before using it.
    QWidget* Home() { return shell->window("frmPower"); }
    // Returns an empty string when the label is missing, so a missing label fails the comparison
    // instead of dereferencing null.
    QString HomeLabel(const char* name) {
        auto* l = Home()->findChild<QLabel*>(name);
        return l ? l->text() : QString();
    }
    QWidget* SignInControl(const char* name) { return shell->signIn().findChild<QWidget*>(name); }

    // The local copy equals the host's turn in every file the host serves.
    void ExpectLocalEqualsHost(const char* file) {
        EXPECT_EQ(fileio::ReadAll(LocalGame() / file), fileio::ReadAll(hostFolder / file)) << file;
    }

    // The player's details typed into the sign-in window, "Sign In" clicked.
    void SignInWithMouse() {
        // Each field is clicked before typing so it takes keyboard focus and the key clicks go to
        // it.
        QTest::mouseClick(SignInControl("txtUser"), Qt::LeftButton);
        QTest::keyClicks(SignInControl("txtUser"), "alice");
        QTest::mouseClick(SignInControl("txtPass"), Qt::LeftButton);
        QTest::keyClicks(SignInControl("txtPass"), "pw1");
        QTest::mouseClick(SignInControl("txtGame"), Qt::LeftButton);
        QTest::keyClicks(SignInControl("txtGame"), QString::number(kGame));
        QTest::mouseClick(SignInControl("cmdSignIn"), Qt::LeftButton);
    }

    // The local data made current beforehand, as an earlier session would have left it.
    void DownloadWithTheCommandLine() {
        // The command line reads the password from the environment. It is removed right after the
        // run, so the shell started later in the test does not see it.
        setenv("CORVANE_PASSWORD", "pw1", 1);
        const testing::ProgramResult r = testing::RunProgram(
            {CORVANE_CLI_BIN, "download", "--game", std::to_string(kGame), "--user", "alice", "--host", "127.0.0.1",
             "--port", std::to_string(server->port()), "--data-root", settings.dataRoot.string()});
        unsetenv("CORVANE_PASSWORD");
        ASSERT_EQ(r.status, 0) << r.out;
    }

    testing::TempDir dir;
    fs::path hostFolder;
    int power = 0;
    std::unique_ptr<testing::FtpHost> server;
    Settings settings;
    std::unique_ptr<AppShell> shell;
    // Expected message boxes are queued with expect before the click or key that raises them. Each
    // names the box title, the button to press and whether to press it with the mouse, the
    // keyboard or the close box.
    testing::RealBoxes boxes;
};

// An empty local root means the host's data is newer, so sign-in should raise the two download
// boxes, show the home window, hide sign-in and leave local files equal to the host's.
TEST_F(TurnRoads, SignInWithADownload) {
    StartShell();
    boxes.expect("More Current Data Available", "OK", How::Mouse).expect("Finished", "OK", How::Mouse);
    SignInWithMouse();

    // stuck lists boxes that appeared but took no input; seen lists every box title shown, in
    // order.
    EXPECT_TRUE(boxes.stuck().isEmpty()) << "boxes that took no input: " << boxes.stuck().join(", ").toStdString();
    EXPECT_TRUE(boxes.allAnswered()) << boxes.seen().join(", ").toStdString();
    ASSERT_NE(Home(), nullptr);
    EXPECT_TRUE(Home()->isVisible());
    EXPECT_FALSE(shell->signIn().isVisible());
    EXPECT_EQ(shell->session().CurrentPower, power);
    for (const char* f : {"Environ.Dat", "Ship1.Dat", "World1.Dat", "Army1.Dat"}) ExpectLocalEqualsHost(f);
    EXPECT_EQ(HomeLabel("lblLastSub"), "No Orders Submitted for This Turn");
    EXPECT_FALSE(shell->session().busy.busy());
}

// The command line makes the local data current first, so sign-in should raise only "Data Current"
// and leave Environ.Dat byte for byte as it was, with no Test.Dat created.
TEST_F(TurnRoads, SignInWhenTheDataIsCurrent) {
    DownloadWithTheCommandLine();
    const auto before = fileio::ReadAll(LocalGame() / "Environ.Dat");
    StartShell();
    boxes.expect("Data Current", "OK", How::Mouse);
    SignInWithMouse();

    EXPECT_TRUE(boxes.stuck().isEmpty()) << boxes.stuck().join(", ").toStdString();
    // Comparing the whole list shows that no other box, such as a download offer, appeared.
    EXPECT_EQ(boxes.seen(), QStringList{"Data Current"});
    ASSERT_NE(Home(), nullptr);
    EXPECT_TRUE(Home()->isVisible());
    EXPECT_EQ(fileio::ReadAll(LocalGame() / "Environ.Dat"), before);
    EXPECT_FALSE(fs::exists(LocalGame() / "Test.Dat"));
}

TEST_F(TurnRoads, DownloadDataFilesFromTheMenu) {
    DownloadWithTheCommandLine();
    StartShell();
    boxes.expect("Data Current", "OK", How::Mouse);
    SignInWithMouse();
    ASSERT_NE(Home(), nullptr);
    // Advancing the host's turn after sign-in makes the local copy stale, so the menu download has
    // something new to fetch and lblTurn must change.
    const host::NextTurnResult next = host::NextTurn(dir.path() / "host", kGame);
    ASSERT_TRUE(next.ok()) << next.error;
    const QString oldTurn = HomeLabel("lblTurn");

    // File > Download Data Files with the mouse; "Finished" is closed with its close box.
    boxes.expect("Finished", "OK", How::CloseBox).expect("Download Complete", "OK", How::Mouse);
    // The File menu is found by the objectName of its menu, not by its text, and then opened with
    // a real mouse click at the centre of its place on the bar.
    auto* bar = Home()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QAction* file = nullptr;
    for (QAction* a : bar->actions())
        if (a->menu() && a->menu()->objectName() == "mnuFile") file = a;
    ASSERT_NE(file, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
    QMenu* menu = file->menu();
    // The popup has to be visible before its items have a geometry to click on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    QAction* download = menu->findChild<QAction*>("mnuDownload");
    ASSERT_NE(download, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(download).center());
    // The download runs while events are processed, so the test waits up to 30000 ms until both
    // boxes are answered and no modal window is left.
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.allAnswered() && !QApplication::activeModalWidget(); }, 30000))
        << boxes.seen().join(", ").toStdString();

    EXPECT_TRUE(boxes.stuck().isEmpty()) << boxes.stuck().join(", ").toStdString();
    for (const char* f : {"Environ.Dat", "Ship1.Dat", "World1.Dat"}) ExpectLocalEqualsHost(f);
    EXPECT_NE(HomeLabel("lblTurn"), oldTurn);
    EXPECT_FALSE(shell->session().busy.busy());
}

// Submitting writes the power's XPO and XMS files on the host. Answering "Exit Game?" with Cancel
// keeps the home window open, which shows up as the label reading "Orders Previously Submitted".
TEST_F(TurnRoads, SubmitOrdersAndStay) {
    StartShell();
    boxes.expect("More Current Data Available", "OK", How::Mouse).expect("Finished", "OK", How::Mouse);
    SignInWithMouse();
    ASSERT_NE(Home(), nullptr);
    const fs::path orders = hostFolder / PowerFileName("XPO", power);
    // The orders file must be absent before submitting, or its presence afterwards would prove
    // nothing.
    ASSERT_FALSE(fs::exists(orders));

    boxes.expect("Orders Submitted", "OK", How::Mouse).expect("Exit Game?", "Cancel", How::Mouse);
    QTest::mouseClick(Home()->findChild<QPushButton*>("cmdSubmit"), Qt::LeftButton);

    EXPECT_TRUE(boxes.stuck().isEmpty()) << boxes.stuck().join(", ").toStdString();
    EXPECT_TRUE(boxes.allAnswered()) << boxes.seen().join(", ").toStdString();
    EXPECT_TRUE(fs::exists(orders));
    EXPECT_TRUE(fs::exists(hostFolder / PowerFileName("XMS", power)));
    EXPECT_EQ(HomeLabel("lblLastSub"), "Orders Previously Submitted");
    EXPECT_TRUE(Home()->isVisible());
}

// The same sign-in and submit as the mouse tests, reached only with Tab, typed text and Return, so
// the boxes are answered with keys too.
TEST_F(TurnRoads, AWholeTurnWithTheKeyboardAlone) {
    StartShell();
    QWidget& signIn = shell->signIn();
    signIn.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&signIn));
    // Gives the objectName of the focused widget, or an empty string when nothing has focus.
    const auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : ""; };
    // Presses Tab at most 40 times until the named control has focus, sending it to the window
    // when nothing is focused. It returns false if the control is never reached, so the ASSERT
    // fails instead of looping forever.
    const auto tabTo = [&](const QString& name) {
        for (int i = 0; i < 40 && focused() != name; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &signIn, Qt::Key_Tab);
        return focused() == name;
    };
    ASSERT_TRUE(tabTo("txtUser"));
    QTest::keyClicks(QApplication::focusWidget(), "alice");
    ASSERT_TRUE(tabTo("txtPass"));
    QTest::keyClicks(QApplication::focusWidget(), "pw1");
    ASSERT_TRUE(tabTo("txtGame"));
    QTest::keyClicks(QApplication::focusWidget(), QString::number(kGame));
    ASSERT_TRUE(tabTo("cmdSignIn"));
    boxes.expect("More Current Data Available", "OK", How::Keyboard).expect("Finished", "OK", How::Keyboard);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(boxes.stuck().isEmpty()) << boxes.stuck().join(", ").toStdString();
    ASSERT_NE(Home(), nullptr);

    QWidget* home = Home();
    home->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(home));
    // The same bounded Tab walk on the home window, here with a bound of 80 presses.
    for (int i = 0; i < 80 && focused() != "cmdSubmit"; ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : home, Qt::Key_Tab);
    ASSERT_EQ(focused(), "cmdSubmit");
    boxes.expect("Orders Submitted", "OK", How::Keyboard).expect("Exit Game?", "", How::Keyboard);  // Esc: stay
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    EXPECT_TRUE(boxes.stuck().isEmpty()) << boxes.stuck().join(", ").toStdString();
    EXPECT_TRUE(boxes.allAnswered()) << boxes.seen().join(", ").toStdString();
    EXPECT_TRUE(fs::exists(hostFolder / PowerFileName("XPO", power)));
    EXPECT_EQ(HomeLabel("lblLastSub"), "Orders Previously Submitted");
}

}  // namespace
}  // namespace corvane
