// A whole turn without a mouse: sign in on a real FTP host on 127.0.0.1, move through the home
// page with Tab and submit the orders with Enter and with Ctrl+S.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/shell_ui.h"
#include "data/file_io.h"
#include "data/layout.h"
#include "host/sample_game.h"
#include "signin/signin_window.h"
#include "support/ftp_host.h"
#include "support/real_boxes_qt.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "transfer/transfer_jobs.h"
#include "views/power_window.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

constexpr int kGame = 7;
constexpr double kNow = 45292.5;  // 1 January 2024, noon

class KeyboardTurnTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::NewGameOptions o;
        o.root = dir.path() / "host";
        o.game = kGame;
        o.players = {{"alice", "pw1", 0}};
        const host::NewGameResult game = host::NewGame(o);
        ASSERT_TRUE(game.ok()) << game.error;
        hostFolder = game.folder;
        power = game.players.front().power;
        server = std::make_unique<testing::FtpHost>(dir.path() / "host");
        ASSERT_TRUE(server->running()) << server->error();
        settings.dataRoot = dir.path() / "root";
        settings.port = server->port();
        settings.loginTimeoutMs = 3000;
        s.DataRoot = settings.dataRoot;
        jobs = std::make_unique<TransferJobs>(s, settings, dialogs, progress, status, program);
        flow = std::make_unique<SignInFlow>(s, dialogs, program, *jobs, progress);
        signIn = std::make_unique<SignInWindow>(*flow, program, QPixmap());
        context = std::make_unique<WindowContext>(WindowContext{s, dialogs, program, *jobs, progress, status, views,
                                                                windows, [] { return kNow; }, [] { return kNow; }});
        // Windows the page's buttons open, so that those buttons are enabled and take the focus.
        for (const char* name : {"frmChangeColors", "frmMsg"}) windows.add(name, [] {});
        views.setView(View::Power, [this] {
            if (!home) home = std::make_unique<PowerWindow>(*context);
            home->show();
        });
        QObject::connect(signIn.get(), &SignInWindow::gameStarted, [this] {
            signIn->hide();
            views.go(View::Power, 0, nullptr);
        });
    }

    static void Activate(QWidget* w) {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    static QString Focused() {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    }
    // Tab until the control named `name` has the focus; false after a round with no sign of it.
    static bool TabTo(QWidget* window, const QString& name) {
        for (int i = 0; i < 80; ++i) {
            if (Focused() == name) return true;
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
        }
        return Focused() == name;
    }
    static void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

    testing::TempDir dir;
    fs::path hostFolder;
    int power = 0;
    std::unique_ptr<testing::FtpHost> server;
    Settings settings;
    Session s;
    testing::ScriptedDialogs dialogs;
    testing::ScriptedProgram program;
    NullProgress progress;
    NullStatusLog status;
    ViewSwitcher views{s};
    WindowOpeners windows;
    std::unique_ptr<TransferJobs> jobs;
    std::unique_ptr<SignInFlow> flow;
    std::unique_ptr<SignInWindow> signIn;
    std::unique_ptr<WindowContext> context;
    std::unique_ptr<PowerWindow> home;
};

TEST_F(KeyboardTurnTest, SignInMoveThroughTheHomePageAndSubmit) {
    Activate(signIn.get());
    // The fields in reading order, then the buttons.
    ASSERT_TRUE(TabTo(signIn.get(), "txtUser"));
    Type("alice");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), "txtPass");
    Type("pw1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), "txtGame");
    Type(QString::number(kGame));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), "cmdSignIn");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    ASSERT_NE(home, nullptr) << "not signed in: " << ::testing::PrintToString(dialogs.titles());
    EXPECT_EQ(s.CurrentPower, power);
    Activate(home.get());
    auto* lastSub = home->findChild<QLabel*>("lblLastSub");
    EXPECT_EQ(lastSub->text(), "No Orders Submitted for This Turn");

    // Through the page's controls in order to the submit button; Enter presses it.
    QStringList seen;
    for (int i = 0; i < 80 && Focused() != "cmdSubmit"; ++i) {
        seen << Focused();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : home.get(), Qt::Key_Tab);
    }
    ASSERT_EQ(Focused(), "cmdSubmit") << seen.join(' ').toStdString();
    // Left column, right column, then the bottom row.
    const std::vector<int> order = {
        static_cast<int>(seen.indexOf("imgWorld")), static_cast<int>(seen.indexOf("cmdColors")),
        static_cast<int>(seen.indexOf("lblTotWorlds")), static_cast<int>(seen.indexOf("cmdMsg"))};
    EXPECT_GE(order.front(), 0) << seen.join(' ').toStdString();
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << seen.join(' ').toStdString();
    dialogs.answerNext(false);  // stay at "Exit Game?"
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(dialogs.saw("Exit Game?"));
    EXPECT_EQ(lastSub->text(), "Orders Previously Submitted");
    const fs::path orders = hostFolder / PowerFileName("XPO", power);
    ASSERT_TRUE(fs::exists(orders));
    fs::remove(orders);

    // Ctrl+S from anywhere on the page submits again; OK at "Exit Game?" ends the run.
    dialogs.answerNext(true);
    EXPECT_THROW(QTest::keyClick(home.get(), Qt::Key_S, Qt::ControlModifier), testing::ExitCalled);
    EXPECT_TRUE(fs::exists(orders));
}

// The same turn through the real shell and its real boxes: each box is answered from the
// keyboard, and the shell's busy filter lets the running action's boxes take the keys.
TEST_F(KeyboardTurnTest, TheRealBoxesTakeTheKeyboard) {
    Settings real = settings;
    real.configDir = dir.path() / "config";
    AppShell shell(real);
    shell.start();
    Activate(&shell.signIn());
    ASSERT_TRUE(TabTo(&shell.signIn(), "txtUser"));
    Type("alice");
    ASSERT_TRUE(TabTo(&shell.signIn(), "txtPass"));
    Type("pw1");
    ASSERT_TRUE(TabTo(&shell.signIn(), "txtGame"));
    Type(QString::number(kGame));
    using How = testing::RealBoxes::How;
    testing::RealBoxes boxes;
    boxes.expect("More Current Data Available", "OK", How::Keyboard).expect("Finished", "OK", How::Keyboard);
    ASSERT_TRUE(TabTo(&shell.signIn(), "cmdSignIn"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(boxes.allAnswered()) << boxes.seen().join(", ").toStdString();
    QWidget* page = shell.window("frmPower");
    ASSERT_TRUE(page && page->isVisible());
    Activate(page);

    boxes.expect("Orders Submitted", "OK", How::Keyboard).expect("Exit Game?", "", How::Keyboard);  // Esc: stay
    QTest::keyClick(page, Qt::Key_S, Qt::ControlModifier);

    EXPECT_TRUE(boxes.stuck().isEmpty()) << boxes.stuck().join(", ").toStdString();
    EXPECT_TRUE(boxes.allAnswered()) << boxes.seen().join(", ").toStdString();
    EXPECT_TRUE(fs::exists(hostFolder / PowerFileName("XPO", power)));
    EXPECT_EQ(page->findChild<QLabel*>("lblLastSub")->text(), "Orders Previously Submitted");
}

}  // namespace
}  // namespace corvane
