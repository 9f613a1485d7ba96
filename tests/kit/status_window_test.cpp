// "Communications Link Status": the FTP engine's lines, shown as they come.
#include <gtest/gtest.h>
#include <QListWidget>
#include <QScrollBar>

#include "kit/status_window.h"

namespace corvane {
namespace {

// The list is found by its object name, so "lstStat" must stay; a missing list gives null.
QListWidget* List(StatusWindow& w) { return w.findChild<QListWidget*>(QStringLiteral("lstStat")); }

TEST(StatusWindow, NamedAndTitledAsTheJobsExpect) {
    StatusWindow window;
    EXPECT_EQ(window.objectName(), QStringLiteral("frmComFTP_Rep"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Communications Link Status"));
    ASSERT_NE(List(window), nullptr);
}

TEST(StatusWindow, ListsLinesInOrderAndClears) {
    StatusWindow window;
    StatusLog& log = window;
    log.add("220 Welcome");
    // A trailing CRLF or LF is dropped from a line before it is listed.
    log.add("331 Password required\r\n");
    log.add("230 Logged in\n");
    QListWidget* list = List(window);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("220 Welcome"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("331 Password required"));
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("230 Logged in"));
    // lines() returns the same text as the list, in the same order.
    EXPECT_EQ(window.lines(), (QStringList{"220 Welcome", "331 Password required", "230 Logged in"}));
    log.clear();
    // After clear the list is empty and takes new lines again.
    EXPECT_EQ(list->count(), 0);
    log.add("220 Again");
    EXPECT_EQ(list->count(), 1);
}

TEST(StatusWindow, LinesAreShownAsTheyAre) {
    StatusWindow window;
    // Markup stays literal, and the lone byte E9 is read as Latin-1, giving é.
    window.add("550 <b>No</b> such file: Caf\xE9.Dat");
    EXPECT_EQ(List(window)->item(0)->text(), QStringLiteral("550 <b>No</b> such file: Caf\u00E9.Dat"));
}

TEST(StatusWindow, ShowHideAndKeepsTheNewestLineInView) {
    StatusWindow window;
    StatusLog& log = window;
    log.clear();
    log.show();
    EXPECT_TRUE(window.isVisible());
    // 200 lines need a scroll bar; after the adds the bar sits at its maximum, so the newest line
    // is in view.
    for (int i = 0; i < 200; ++i) log.add("200 line " + std::to_string(i));
    QScrollBar* bar = List(window)->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    log.hide();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace corvane
