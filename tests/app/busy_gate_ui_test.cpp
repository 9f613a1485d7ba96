// While a download waits on the host, every click on the home page and in its menus is dropped:
// nothing is written, no second transfer starts and no box holds up the FTP conversation.
#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "kit/qt_dialogs_ui.h"
#include "support/real_boxes_qt.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_ftp_server_qt.h"
#include "support/temp_dir.h"
#include "transfer/transfer_fixtures.h"
#include "transfer/transfer_jobs.h"
#include "views/navigation.h"
#include "views/power_game_fixture.h"
#include "views/power_window.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, fileio::Bytes>;

Files GameFilesOnly(const fs::path& folder) {
    Files files = testing::Snapshot(folder);
    std::erase_if(files, [](const auto& f) { return f.first.rfind(".incoming", 0) == 0; });
    return files;
}

// A home page over a loaded game whose host is a turn ahead; `Dialogs` is the scripted seam or
// the real boxes.
class BusyGateDownload {
public:
    explicit BusyGateDownload(Dialogs& dialogs) {
        s.DataRoot = dir / "client";
        s.GameNumber = 1;
        s.CurrentPower = testing::kHomePower;
        game = s.DataRoot / "G00001";
        fs::create_directories(game);
        s.store.setFolder(game);
        testing::WriteHomePageGame(s.store);
        loaded = LoadGame(s);
        for (const auto& [name, size] : testing::DownloadSet(s.CurrentPower)) {
            fileio::Bytes b = fileio::ReadAll(game / name);
            b.resize(static_cast<size_t>(size), 0);
            if (name == "Environ.Dat") fileio::PutI16(b, 1, s.store.tables().TurnNumber + 1);
            server.files[name] = QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
        }
        jobs = std::make_unique<TransferJobs>(s, settings, dialogs, progress, log, program);
        context = std::make_unique<WindowContext>(
            WindowContext{s, dialogs, program, *jobs, progress, log, views, windows, [] { return 45000.0; }});
        window = std::make_unique<PowerWindow>(*context);
        views.setView(View::Power, [this] { window->show(); });
        window->show();
        before = GameFilesOnly(game);
    }

    // During the download's first wait: every enabled button of the page clicked with the mouse
    // (and, with `triggerMenus`, every menu entry but "Exit Game" triggered); the files then.
    void clickEverythingInTheFirstWait(bool triggerMenus, std::function<void()> afterwards) {
        QTimer::singleShot(0, [this, triggerMenus, afterwards] {
            ASSERT_TRUE(s.busy.busy());
            for (QPushButton* b : window->findChildren<QPushButton*>())
                if (b->isVisible() && b->isEnabled()) QTest::mouseClick(b, Qt::LeftButton);
            if (triggerMenus)
                for (QAction* a : window->findChildren<QAction*>())
                    if (a->isEnabled() && !a->menu() && a->objectName() != "mnuExit") a->trigger();
            during = GameFilesOnly(game);
            clicked = true;
            afterwards();
        });
    }

    testing::TempDir dir;
    Session s;
    fs::path game;
    bool loaded = false;
    testing::ScriptedFtpServer server;
    const Settings settings = testing::FastSettings(server.port(), 5000);
    testing::ScriptedProgram program;
    testing::RecordingProgress progress;
    testing::RecordingStatusLog log;
    std::unique_ptr<TransferJobs> jobs;
    ViewSwitcher views{s};
    WindowOpeners windows;
    std::unique_ptr<WindowContext> context;
    std::unique_ptr<PowerWindow> window;
    Files before, during;
    bool clicked = false;
};

TEST(BusyGate, ClicksDuringADownloadAreDroppedAndTheDownloadCompletes) {
    testing::ScriptedDialogs dialogs;
    BusyGateDownload g(dialogs);
    ASSERT_TRUE(g.loaded);
    size_t boxesDuringWait = 0;
    g.clickEverythingInTheFirstWait(true, [&] { boxesDuringWait = dialogs.count(); });
    g.window->navigation().action("mnuDownload")->trigger();

    EXPECT_TRUE(g.clicked);
    EXPECT_EQ(boxesDuringWait, 0u);
    EXPECT_EQ(g.during, g.before);
    EXPECT_EQ(g.server.count("USER"), 1);
    EXPECT_EQ(g.server.count("STOR"), 0);
    EXPECT_EQ(g.s.TransferStatus, 0);
    EXPECT_EQ(dialogs.titles(), (std::vector<std::string>{transfer_text::kFinishedTitle, kDownloadCompleteTitle}));
    EXPECT_FALSE(g.s.busy.busy());
}

// The same with the real boxes and the shell's input filter: the page's clicks are dropped while
// the download's own boxes take the mouse.
TEST(BusyGate, TheDownloadsOwnBoxesTakeTheMouseWhileThePageDoesNot) {
    QtDialogs dialogs;
    BusyGateDownload g(dialogs);
    ASSERT_TRUE(g.loaded);
    BusyInputFilter filter(g.s, nullptr);
    qApp->installEventFilter(&filter);
    testing::RealBoxes boxes;
    boxes.expect(transfer_text::kFinishedTitle, "OK", testing::RealBoxes::How::Mouse)
        .expect(kDownloadCompleteTitle, "OK", testing::RealBoxes::How::Mouse);
    bool modalDuringWait = true;
    g.clickEverythingInTheFirstWait(false, [&] { modalDuringWait = QApplication::activeModalWidget() != nullptr; });
    g.window->navigation().action("mnuDownload")->trigger();
    qApp->removeEventFilter(&filter);

    EXPECT_TRUE(g.clicked);
    EXPECT_FALSE(modalDuringWait);
    EXPECT_EQ(g.during, g.before);
    EXPECT_EQ(g.server.count("USER"), 1);
    EXPECT_EQ(g.server.count("STOR"), 0);
    EXPECT_TRUE(boxes.stuck().isEmpty()) << boxes.stuck().join(", ").toStdString();
    EXPECT_TRUE(boxes.allAnswered()) << boxes.seen().join(", ").toStdString();
    EXPECT_FALSE(g.s.busy.busy());
}

}  // namespace
}  // namespace corvane
