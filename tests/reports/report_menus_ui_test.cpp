// The shell registers every report under the names the menus open, so their entries are live.
#include <gtest/gtest.h>
#include <QAction>

#include "app/shell_ui.h"
#include "reports/rankings_window.h"
#include "support/temp_dir.h"
#include "views/power_window.h"

namespace corvane {
namespace {

// Builds a whole shell over an empty data folder and checks that the home window's report menu
// entries exist and are enabled.
TEST(ReportMenusTest, EveryReportEntryOfTheHomePageIsEnabled) {
    testing::TempDir dir;
    Settings settings;
    settings.dataRoot = dir.path();
    AppShell shell(settings);
    auto* home = dynamic_cast<PowerWindow*>(shell.window("frmPower"));
    ASSERT_NE(home, nullptr);
    for (const char* entry :
         {"mnuPrintable", "mnuRating", "mnuWinning", "mnuLargest", "mnuAdvanced", "mnuIndustrialized", "mnuPopulous",
          "mnuRichest", "mnuTrading", "mnuVillains", "mnuDiplomaticReport", "mnuIndustrialReport", "mnuDefenses",
          "mnuTradeReport", "mnuVisibleSystems", "mnuVisibleWorlds"}) {
        QAction* a = home->navigation().action(entry);
        ASSERT_NE(a, nullptr) << entry;
        EXPECT_TRUE(a->isEnabled()) << entry;
    }
    // The world breakdown and own-reputation windows are opened by name rather than from the menu,
    // so their registration is checked directly.
    for (const char* name : {"frmComWorldBreakDown", "frmComRepMine"})
        EXPECT_TRUE(shell.context().windows.has(name)) << name;
    // A name with a suffix after the colon still resolves to a window whose object name is the
    // plain "frmTop5".
    EXPECT_EQ(shell.window("frmTop5:7")->objectName(), "frmTop5");
}

}  // namespace
}  // namespace corvane
