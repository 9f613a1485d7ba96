/*
 * Drives the report windows through Qt in a test window context, against one store with two powers
 * and forty worlds. SetUp loads the game and replaces the world and power views with counters. The
 * tests can then see where a row click, Exit, Escape or close leads, with no other window being
 * built. The tests check window titles, opening width, the row remembered between openings, the
 * ranking table, the print data dialog writing its file or reporting a failure, the mining report
 * at its maximum, and opening the world breakdown from the home page.
 */
#include "reports/report_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "data/file_io.h"
#include "kit/fit_ui.h"
#include "reports/mining_window.h"
#include "reports/print_data_page.h"
#include "reports/print_data_window.h"
#include "reports/rankings_window.h"
#include "support/window_context_qt.h"
#include "views/power_game_fixture.h"
#include "views/power_window.h"

namespace corvane {
namespace {

class ReportWindowTest : public ::testing::Test, public testing::WindowTestContext {
protected:
    static constexpr int kMe = 2;
    void SetUp() override {
        s.CurrentPower = kMe;
        s.GameNumber = 4;
        GameStore& st = s.store;
        st.SetTurnNumber(6);
        st.SetGameId(4);
        st.SetPowerName(1, "Kingdom of Vesta");
        st.SetPowerName(kMe, "Aurelian League");
        st.SetPowerVictoryPoints(1, 30);
        st.SetPowerVictoryPoints(kMe, 30);
        st.SetSystemName(1, "Sol");
        // World w goes into system 1 + (w - 1) / 6 at slot 1 + (w - 1) % 6, so the forty worlds
        // fill six per system across seven systems.
        for (int w = 1; w <= kWorlds; ++w) {
            st.SetSystemWorlds(1 + (w - 1) / 6, 1 + (w - 1) % 6, w);
            st.SetSystemName(1 + (w - 1) / 6, "System " + std::to_string(1 + (w - 1) / 6));
            st.SetWorldName(w, "World " + std::to_string(w));
            st.SetWorldOwner(w, kMe);
            st.SetWorldType(w, 2);
            st.SetCivilianPower1(w, kMe);
            st.SetCivilianCount1(w, 8);
            st.SetWorldIndustry(w, 12);
            st.SetWorldStockpile(w, 30);
            st.SetWorldBuildOrder(w, 6);
            // Only world 1 gets a different build parameter, which is what makes its row read "2
            // Turns" while every other row reads "Next Turn".
            st.SetWorldBuildParam(w, w == 1 ? 25 : 33);
        }
        // The views are set after the load, and the counters record each time a report hands
        // control to the world or home view.
        ASSERT_TRUE(LoadGame(s));
        views.setView(View::World, [this] { ++worldShown; });
        views.setView(View::Power, [this] { ++homeShown; });
    }
    // Forty rows are more than a 300-pixel-high list can show, so the list can scroll.
    static constexpr int kWorlds = 40;
    int worldShown = 0, homeShown = 0;
};

TEST_F(ReportWindowTest, IndustryRowsClickOpensTheWorldAndReturnGoesBack) {
    IndustryReportWindow w(context);
    w.show();
    auto* table = w.findChild<QTableView*>("lstReport");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->model()->rowCount(), kWorlds);
    EXPECT_EQ(table->model()->index(0, 5).data().toString(), "2 Turns");
    EXPECT_EQ(table->model()->index(1, 5).data().toString(), "Next Turn");
    EXPECT_EQ(w.windowTitle(), "Industrial Report for the Aurelian League Power");
    EXPECT_EQ(w.findChild<QLabel*>("lblIncome")->text(), QString::number(kWorlds - 1));
    for (const char* name : {"lblTreas", "lblExpenses", "lblTot", "txtFind"})
        EXPECT_NE(w.findChild<QWidget*>(name), nullptr) << name;

    const QRect second = table->visualRect(table->model()->index(1, 0));
    // Clicking the second row selects world 2, shows the world view once and hides the report.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(s.CurrentWorld, 2);
    EXPECT_EQ(worldShown, 1);
    EXPECT_FALSE(w.isVisible());

    w.show();
    // Exit follows s.ReturnView, so setting it to Power must show the home view.
    s.ReturnView = View::Power;
    QTest::mouseClick(w.findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(homeShown, 1);
}

TEST_F(ReportWindowTest, EscapeAndCloseTakeTheReturnPath) {
    DefenseReportWindow w(context);
    w.show();
    // Escape and the window's own close both take the same return path; each adds one to
    // homeShown.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(homeShown, 1);
    w.show();
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(homeShown, 2);
}

// Every menu report carries its caption as its window title, as the fleet and army reports do.
TEST_F(ReportWindowTest, TheCaptionIsTheWindowTitle) {
    DefenseReportWindow defenses(context);
    VisibleWorldsWindow worlds(context);
    VisibleSystemsWindow systems(context);
    IndustryReportWindow industry(context);
    TradeReportWindow trade(context);
    DiplomaticReportWindow diplomatic(context);
    const std::pair<QWidget*, const char*> cases[] = {
        {&defenses, "Planetary Defense Report for the Aurelian League Power"},
        {&worlds, "Worlds visible to the Aurelian League Power"},
        {&systems, "Systems Visible to the Aurelian League Power"},
        {&industry, "Industrial Report for the Aurelian League Power"},
        {&trade, "Trade Report for the Aurelian League Power"},
        {&diplomatic, "Diplomatic Status Report for the Aurelian League Power"},
    };
    for (const auto& [w, title] : cases) {
        w->show();
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(title));
        // The caption label stays hidden because the window title already carries the same text.
        EXPECT_FALSE(w->findChild<QLabel*>("lblCaption")->isVisible()) << title;  // said once
        w->hide();
    }
}

// At their opening size the reports show every column and their whole title, as far as the
// screen allows.
TEST_F(ReportWindowTest, ReportsOpenWideEnoughForTheirColumnsAndTitle) {
    DefenseReportWindow defenses(context);
    VisibleWorldsWindow worlds(context);
    VisibleSystemsWindow systems(context);
    IndustryReportWindow industry(context);
    TradeReportWindow trade(context);
    DiplomaticReportWindow diplomatic(context);
    for (QWidget* w : std::initializer_list<QWidget*>{&defenses, &worlds, &systems, &industry, &trade, &diplomatic}) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->show();
        QApplication::processEvents();
        auto* table = w->findChild<QTableView*>("lstReport");
        // Whole columns, unless they are wider than the screen: then the window spans it.
        if (table->horizontalScrollBar()->maximum() > 0) {
            EXPECT_GE(w->width(), w->screen()->availableGeometry().width());
        }
        EXPECT_GE(w->width(), kit::TitleWidth(w, w->windowTitle()));
        w->hide();
    }
}

TEST_F(ReportWindowTest, ReportOpensAtTheRowItWasLeftAtUntilTheNextSignIn) {
    VisibleWorldsWindow w(context);
    w.resize(900, 300);
    w.show();
    // The list must scroll away from the top for the test to mean anything; the 300-pixel height
    // makes that possible.
    w.list().scrollToRow(20);
    const int left = w.list().firstVisibleRow();
    ASSERT_GT(left, 0);
    // Hiding the window stores the first visible row in s.reportRows, and the next show scrolls
    // back to it.
    w.hide();
    EXPECT_EQ(s.reportRows.VisibleWorldsRow, left);
    w.show();
    EXPECT_EQ(w.list().firstVisibleRow(), left);
    w.hide();
    // Clearing reportRows puts the next opening back at row 0.
    s.reportRows = {};  // as a sign-in leaves it
    w.show();
    EXPECT_EQ(w.list().firstVisibleRow(), 0);
}

TEST_F(ReportWindowTest, RankingListsTiesByPowerNumberAndCloses) {
    RankingWindow w(context);
    w.setRanking(1);
    w.show();
    EXPECT_EQ(w.windowTitle(), "The Top 5 Winning Powers");
    auto* table = w.findChild<QTableView*>("lstPowers");
    // Both powers have 30 points, so the tie is broken by power number and the Kingdom of Vesta
    // comes first.
    ASSERT_EQ(table->model()->rowCount(), 2);
    EXPECT_EQ(table->model()->index(0, 0).data().toString(), "Kingdom of Vesta with 30 victory points");
    EXPECT_EQ(table->model()->index(1, 0).data().toString(), "Aurelian League with 30 victory points");
    QTest::mouseClick(w.findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ReportWindowTest, PrintDataWritesToTheChosenFileAndCloses) {
    s.DataRoot = dir.path();
    PrintDataWindow w(context);
    w.show();
    auto* field = w.findChild<QLineEdit*>("txtDestFile");
    // The field starts at the default print file: DataRoot plus "Corvane", the game 4, "T" and the
    // turn 6.
    EXPECT_EQ(field->text(), QString::fromStdString((dir.path() / "Corvane4T6.txt").string()));
    const auto chosen = dir.path() / "mine.txt";
    // chooseFile stands in for the file picker, so Browse fills the field with this path without a
    // dialog.
    w.chooseFile = [&](QWidget*, const QString&) { return QString::fromStdString(chosen.string()); };
    QTest::mouseClick(w.findChild<QPushButton*>("cmdBrowse"), Qt::LeftButton);
    EXPECT_EQ(field->text(), QString::fromStdString(chosen.string()));
    // The All Data button writes the file, accepts the dialog and closes it.
    QTest::mouseClick(w.findChild<QPushButton*>("cmdAllData"), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    const fileio::Bytes b = fileio::ReadAll(chosen);
    std::string expected;
    // The file must be exactly PrintableLines for all sections, with each line followed by CRLF,
    // and no message box may appear.
    for (const std::string& l : PrintableLines(s, AllDataSections())) expected += l + "\r\n";
    EXPECT_EQ(std::string(b.begin(), b.end()), expected);
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(ReportWindowTest, PrintDataToAMissingFolderSaysSoAndStaysOpen) {
    PrintDataWindow w(context);
    w.show();
    w.findChild<QLineEdit*>("txtDestFile")
        ->setText(QString::fromStdString((dir.path() / "nowhere" / "x.txt").string()));
    // A failed write shows the print failure message and keeps the dialog open, so another path
    // can be tried.
    QTest::mouseClick(w.findChild<QPushButton*>("cmdShipData"), Qt::LeftButton);
    EXPECT_TRUE(dialogs.saw(kPrintFailedTitle));
    EXPECT_TRUE(w.isVisible());
}

TEST_F(ReportWindowTest, MiningReportHidesTheNextStepAtTheMaximum) {
    s.CurrentWorld = 1;  // potential 0: the maximum at once
    MiningReportWindow w(context);
    w.show();
    EXPECT_FALSE(w.findChild<QLabel*>("lblNext")->isVisible());
    EXPECT_EQ(w.windowTitle(), "Mining Report for world 'World 1'");
    QTest::mouseClick(w.findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}

TEST(WorldBreakdownOpenTest, ClickingTheWorldCountOnTheHomePageOpensTheBreakdown) {
    testing::WindowTestContext c;
    c.s.CurrentPower = testing::kHomePower;
    testing::WriteHomePageGame(c.s.store);
    ASSERT_TRUE(LoadGame(c.s));
    int opened = 0;
    // The registered opener only counts calls, so the click is checked without building a
    // breakdown window.
    c.windows.add("frmComWorldBreakDown", [&] { ++opened; });
    PowerWindow home(c.context);
    home.show();
    QTest::mouseClick(home.findChild<QLabel*>("lblTotWorlds"), Qt::LeftButton);
    EXPECT_EQ(opened, 1);

    WorldBreakdownWindow w(c.context);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Worlds Controlled by the 'Aurelian League' Power:");
    // The breakdown's total must match the first word of the home page's world count label.
    EXPECT_EQ(w.findChild<QLabel*>("lblNoWorlds3")->text(),
              home.findChild<QLabel*>("lblTotWorlds")->text().section(' ', 0, 0));
}

}  // namespace
}  // namespace corvane
