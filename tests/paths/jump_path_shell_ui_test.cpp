// The calculator as the program opens it: by name, from the Find menu of every view.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "app/shell_ui.h"
#include "support/temp_dir.h"
#include "views/navigation_ui.h"

namespace corvane {
namespace {

TEST(JumpPathShellTest, EveryViewsFindMenuOpensTheCalculator) {
    testing::TempDir dir;
    Settings settings;
    settings.dataRoot = dir.path();
    AppShell shell(settings);
    ASSERT_TRUE(shell.context().windows.has("frmComJumpPathMenu"));
    for (View v : {View::Power, View::System, View::World, View::Ship, View::Army, View::Visited, View::Squadron}) {
        QWidget owner;
        NavigationMenu menu(shell.context(), v, &owner);
        EXPECT_TRUE(menu.action("mnuFindJumpPath")->isEnabled()) << static_cast<int>(v);
    }

    // From the home page it waits for the player.
    shell.session().ReturnView = View::Power;
    QString modal;
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            modal = w->objectName();
            QTest::keyClick(w, Qt::Key_Escape);
        }
    });
    QWidget home;
    NavigationMenu menu(shell.context(), View::Power, &home);
    menu.action("mnuFindJumpPath")->trigger();
    EXPECT_EQ(modal, "frmComJumpPathMenu");
    EXPECT_FALSE(shell.window("frmComJumpPathMenu")->isVisible());
}

}  // namespace
}  // namespace corvane
