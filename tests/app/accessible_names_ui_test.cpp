// Every window of the program as a screen reader meets it: each control that takes the keyboard
// focus, and each list or table, has a name to announce; the order options are radio buttons.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "app/shell_ui.h"
#include "data/loader.h"
#include "host/sample_game.h"
#include "orders/order_file.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {

// The shell's windows by the names registerWindows() gives them; the views separately, as the
// view switcher shows them.
const std::pair<View, const char*> kViews[] = {
    {View::Power, "frmPower"}, {View::System, "frmSystem"},   {View::World, "frmWorld"},       {View::Ship, "frmShip"},
    {View::Army, "frmArmy"},   {View::Visited, "frmVisited"}, {View::Squadron, "frmComSquad"},
};
const char* const kWindows[] = {
    "frmWorldTech",
    "frmFindSystem",
    "frmFindWorld",
    "frmFindShip",
    "frmFindArmy",
    "frmFindSquadron",
    "frmSelectHomeworld",
    "frmChangeColors",
    "frmSelectColorPower",
    "frmOrdBuild",
    "frmOrdResearch",
    "frmOrdPubWks",
    "frmOrdTransTech",
    "frmOrdTransTreas",
    "frmOrdAlly",
    "frmOrdTransWorld",
    "frmPrintData",
    "frmComPlyrRating",
    "frmComWorldBreakDown",
    "frmComRepMine",
    "frmTop5:0",
    "frmTop5:7",
    "frmComRepPla",
    "frmComVisPla",
    "frmComVisSys",
    "frmComRepInd",
    "frmComRepTrade",
    "frmComRepDip",
    "frmMsg",
    "frmMsgSend",
    "frmEvents",
    "frmComColCalc",
    "frmComDistColMods",
    "frmRules:0",
    "frmRules:12",
    "frmOrdShip",
    "frmSchedRoute",
    "frmCreateRoute",
    "frmComShipGoToSys",
    "frmComSquadGoToSys",
    "frmOrdArmy",
    "frmComArmGrpOrd",
    "frmComRepNav",
    "frmComRepArm",
    "frmComArmyList",
    "frmComShipList:1",
    "frmComJumpPathMenu",
    "frmComSquadSel",
    "frmComSquadAddShips",
};

QString NameOf(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name).trimmed() : QString();
}

// The path of a control inside its window, for the failure message.
std::string PathOf(QWidget* w, QWidget* window) {
    std::string path;
    for (QWidget* p = w; p && p != window; p = p->parentWidget())
        path = std::string(p->metaObject()->className()) + "'" + p->objectName().toStdString() + "'" +
               (path.empty() ? "" : " > " + path);
    return path;
}

class AccessibleNamesTest : public ::testing::Test {
protected:
    AccessibleNamesTest() : shell(SettingsIn(dir)) {}
    static Settings SettingsIn(const testing::TempDir& d) {
        Settings st;
        st.dataRoot = d / "root";
        return st;
    }

    void SetUp() override {
        host::NewGameOptions o;
        o.root = dir / "host";
        const host::NewGameResult game = host::NewGame(o);
        ASSERT_TRUE(game.ok()) << game.error;
        // Signed in as a player power that has squadrons, so that every window has its unit.
        Session& s = shell.session();
        s.store.setFolder(game.folder);
        s.GameNumber = o.game;
        s.CurrentPower = game.squadronPowers.empty() ? game.players.front().power : game.squadronPowers.front();
        ASSERT_TRUE(LoadGame(s));
        if (OrderFileTurn(s) != s.store.tables().TurnNumber) ResetOrderFile(s);
        const GameTables& t = s.store.tables();
        ASSERT_FALSE(s.index.ShipsOf(s.CurrentPower).empty());
        s.CurrentShip = s.index.ShipsOf(s.CurrentPower).front();
        s.CurrentSystem = t.ShipSystem[s.CurrentShip];
        if (!s.index.ArmiesOf(s.CurrentPower).empty()) s.CurrentArmy = s.index.ArmiesOf(s.CurrentPower).front();
        if (!s.index.WorldsOf(s.CurrentPower).empty()) s.CurrentWorld = s.index.WorldsOf(s.CurrentPower).front();
        for (int q = 1; q <= kSquadronsPerPower && s.CurrentSquadron == 0; ++q)
            if (s.store.GetSquadronSystem(s.CurrentPower, q) > 0) s.CurrentSquadron = q;
    }

    // Every control a screen reader reaches without a name, and every option that is not a
    // radio button pressed as a click.
    void walk(QWidget* window, const std::string& name) {
        ASSERT_TRUE(window->isVisible()) << name << " was not shown";
        QList<QWidget*> controls = window->findChildren<QWidget*>();
        controls.prepend(window);
        for (QWidget* c : controls) {
            if (!c->isVisible() || c->focusProxy()) continue;
            const bool list = qobject_cast<QAbstractItemView*>(c) != nullptr;
            if (c != window && (list || (c->focusPolicy() & Qt::TabFocus)) && NameOf(c).isEmpty())
                ADD_FAILURE() << name << ": " << PathOf(c, window) << " has no accessible name";
            if (auto* option = qobject_cast<QRadioButton*>(c)) {
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(option);
                EXPECT_EQ(a->role(), QAccessible::RadioButton) << name << ": " << PathOf(c, window);
                const QStringList actions = a->actionInterface()->actionNames();
                EXPECT_FALSE(actions.contains(QAccessibleActionInterface::toggleAction()))
                    << name << ": " << PathOf(c, window);
                EXPECT_EQ(actions.contains(QAccessibleActionInterface::pressAction()), option->isEnabled())
                    << name << ": " << PathOf(c, window);
            }
        }
        if (window->windowTitle().trimmed().isEmpty()) ADD_FAILURE() << name << " has no title";
    }

    // Opens a window through the shell's opener; a modal one is walked while it is up and then
    // closed, and so is any box it shows.
    void openAndWalk(const std::string& name) {
        QWidget* window = shell.window(name.substr(0, name.find(':')) == "frmRules" ? "frmRules" : name);
        ASSERT_NE(window, nullptr) << name;
        bool done = false;
        std::vector<std::string> boxes;
        std::function<void()> poll = [&] {
            if (!done && window->isVisible()) {
                walk(window, name);
                done = true;
            }
            if (QWidget* modal = QApplication::activeModalWidget()) {
                if (modal != window) boxes.push_back(modal->windowTitle().toStdString());
                modal->hide();  // ends its exec()
            }
        };
        QTimer timer;
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, poll);
        timer.start();
        ASSERT_TRUE(shell.context().windows.open(name)) << name;
        timer.stop();
        if (!done) poll();
        EXPECT_TRUE(done) << name << " was not shown";
        EXPECT_TRUE(boxes.empty()) << name << " showed " << ::testing::PrintToString(boxes);
        window->hide();
    }

    testing::TempDir dir;
    AppShell shell;
};

TEST_F(AccessibleNamesTest, EveryControlOfEveryWindowHasANameToAnnounce) {
    for (const auto& [view, name] : kViews) {
        ASSERT_TRUE(shell.context().views.go(view, 0, nullptr)) << name;
        QWidget* w = shell.window(name);
        walk(w, name);
        w->hide();
    }
    for (const char* name : kWindows) {
        ASSERT_TRUE(shell.context().windows.has(name)) << name;
        openAndWalk(name);
    }
}

}  // namespace
}  // namespace corvane
