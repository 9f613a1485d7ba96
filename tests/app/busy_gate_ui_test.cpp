// While a download waits on the host, every click on the home page and in its menus is dropped:
// nothing is written, no second transfer starts and no box holds up the FTP conversation.
#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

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

TEST(BusyGate, ClicksDuringADownloadAreDroppedAndTheDownloadCompletes) {
    testing::TempDir dir;
    Session s;
    s.DataRoot = dir / "client";
    s.GameNumber = 1;
    s.CurrentPower = testing::kHomePower;
    const fs::path game = s.DataRoot / "G00001";
    fs::create_directories(game);
    s.store.setFolder(game);
    testing::WriteHomePageGame(s.store);
    ASSERT_TRUE(LoadGame(s));

    // The host is a turn ahead and serves the same game otherwise.
    testing::ScriptedFtpServer server;
    for (const auto& [name, size] : testing::DownloadSet(s.CurrentPower)) {
        fileio::Bytes b = fileio::ReadAll(game / name);
        b.resize(static_cast<size_t>(size), 0);
        if (name == "Environ.Dat") fileio::PutI16(b, 1, s.store.tables().TurnNumber + 1);
        server.files[name] = QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
    }
    const Settings settings = testing::FastSettings(server.port(), 5000);
    testing::ScriptedDialogs dialogs;
    testing::ScriptedProgram program;
    testing::RecordingProgress progress;
    testing::RecordingStatusLog log;
    TransferJobs jobs(s, settings, dialogs, progress, log, program);
    ViewSwitcher views(s);
    WindowOpeners windows;
    WindowContext context{s, dialogs, program, jobs, progress, log, views, windows, [] { return 45000.0; }};
    PowerWindow window(context);
    views.setView(View::Power, [&] { window.show(); });
    window.show();

    const Files before = GameFilesOnly(game);
    bool clicked = false;
    size_t boxesDuringWait = 0;
    Files during;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(s.busy.busy());
        for (QPushButton* b : window.findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled()) QTest::mouseClick(b, Qt::LeftButton);
        for (QAction* a : window.findChildren<QAction*>())
            if (a->isEnabled() && !a->menu() && a->objectName() != "mnuExit") a->trigger();
        boxesDuringWait = dialogs.count();
        during = GameFilesOnly(game);
        clicked = true;
    });
    window.navigation().action("mnuDownload")->trigger();

    EXPECT_TRUE(clicked);
    EXPECT_EQ(boxesDuringWait, 0u);
    EXPECT_EQ(during, before);
    EXPECT_EQ(server.count("USER"), 1);
    EXPECT_EQ(server.count("STOR"), 0);
    EXPECT_EQ(s.TransferStatus, 0);
    EXPECT_EQ(dialogs.titles(), (std::vector<std::string>{transfer_text::kFinishedTitle, kDownloadCompleteTitle}));
    EXPECT_FALSE(s.busy.busy());
}

}  // namespace
}  // namespace corvane
