// Every window of the program as a screen reader meets it: each control that takes the keyboard
// focus, and each list or table, has a name to announce; the order options are radio buttons.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <span>

#include "app/shell_ui.h"
#include "calc/texts.h"
#include "data/loader.h"
#include "data/text.h"
#include "host/sample_game.h"
#include "kit/game_text_ui.h"
#include "orders/order_file.h"
#include "support/temp_dir.h"
#include "views/page_common.h"

namespace corvane {
namespace {

// The shell's views, as the view switcher shows them; every other window comes from the shell's
// own list of openers.
const std::pair<View, const char*> kViews[] = {
    {View::Power, "frmPower"}, {View::System, "frmSystem"},   {View::World, "frmWorld"},       {View::Ship, "frmShip"},
    {View::Army, "frmArmy"},   {View::Visited, "frmVisited"}, {View::Squadron, "frmComSquad"},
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

bool InsideComboBox(QWidget* w, QWidget* window) {
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p)) return true;
    return false;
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
        select();
        // Boxes are real here: the poll closes whatever comes up.
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

    // The units every window opens on; the views move the selection, so each window gets it again.
    void select() {
        Session& s = shell.session();
        const GameTables& t = s.store.tables();
        // Named units: an unnamed one asks for its name first.
        const auto named = [](std::span<const int> units, const auto& names) {
            const auto it = std::find_if(units.begin(), units.end(), [&](int u) { return names[u] != kUnnamed; });
            return it == units.end() ? 0 : *it;
        };
        s.CurrentShip = named(s.index.ShipsOf(s.CurrentPower), t.ShipName);
        s.CurrentArmy = named(s.index.ArmiesOf(s.CurrentPower), t.ArmyName);
        ASSERT_NE(s.CurrentShip, 0);
        ASSERT_NE(s.CurrentArmy, 0);
        s.CurrentSystem = t.ShipSystem[s.CurrentShip];
        s.CurrentWorld = t.PowerHomeworld[s.CurrentPower];
        ASSERT_NE(s.CurrentWorld, 0);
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
            // Hidden ones too (a list that shows later needs its name then); a combo box's popup
            // list is the combo box to a screen reader.
            if (c->focusProxy() || InsideComboBox(c, window)) continue;
            // A table's headings are part of the table to a screen reader, not a control of their own.
            const bool list = qobject_cast<QAbstractItemView*>(c) && !qobject_cast<QHeaderView*>(c);
            const bool focusable = c->isEnabled() && (c->focusPolicy() & Qt::TabFocus);
            if (c != window && (list || focusable) && NameOf(c).isEmpty())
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

    // Walks `window` as soon as it is up (a modal one from within its exec()), then closes it;
    // any other box on the way is noted and closed.
    void poll() {
        if (walking_ && !walked_ && walking_->isVisible()) {
            walk(walking_, name_);
            walked_ = true;
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (modal != walking_) boxes_.push_back(name_ + ": " + modal->windowTitle().toStdString());
            if (modal != walking_ || walked_) modal->hide();  // ends its exec()
        }
    }
    void expectWalked(QWidget* window, const std::string& name, const std::function<void()>& open) {
        walking_ = window;
        name_ = name;
        walked_ = false;
        open();
        poll();
        EXPECT_TRUE(walked_) << name << " was not shown";
        window->hide();
        walking_ = nullptr;
    }

    testing::TempDir dir;
    AppShell shell;
    QWidget* walking_ = nullptr;
    std::string name_;
    bool walked_ = false;
    std::vector<std::string> boxes_;
    QTimer timer_;
};

TEST_F(AccessibleNamesTest, EveryControlOfEveryWindowHasANameToAnnounce) {
    for (const auto& [view, name] : kViews)
        expectWalked(shell.window(name), name,
                     [&] { ASSERT_TRUE(shell.context().views.go(view, 0, nullptr)) << name; });
    for (const std::string& name : shell.context().windows.names()) {
        select();
        // Numbered openers ("frmRules:3") open one window of the family's name where there is one.
        QWidget* window = shell.window(name);
        if (!window) window = shell.window(name.substr(0, name.find(':')));
        ASSERT_NE(window, nullptr) << name;
        expectWalked(window, name, [&] { ASSERT_TRUE(shell.context().windows.open(name)) << name; });
    }
    EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
}

// What the views announce is what a sighted player reads there: the world rows their names and
// figures, the ship pictures the ships, the squadron rows the ship and its orders.
TEST_F(AccessibleNamesTest, ViewsAnnounceTheirValues) {
    Session& s = shell.session();
    const GameTables& t = s.store.tables();
    const auto label = [](QWidget* w, const QString& name) {
        auto* l = w->findChild<QLabel*>(name);
        EXPECT_NE(l, nullptr) << name.toStdString();
        return l;
    };
    const QString ship =
        GameText(ShipTypeName(t.ShipType[s.CurrentShip]) + " '" + TrimRight(t.ShipName[s.CurrentShip]) + "'");

    ASSERT_TRUE(shell.context().views.go(View::System, s.CurrentSystem, nullptr));
    QWidget* system = shell.window("frmSystem");
    bool rows = false;
    for (int k = 0; k < 6; ++k) {
        QLabel* world = label(system, QStringLiteral("lblWorld%1").arg(k));
        if (!world->isVisible()) continue;
        rows = true;
        const QString population = label(system, QStringLiteral("lblPop%1").arg(k))->text();
        const QString industry = label(system, QStringLiteral("lblInd%1").arg(k))->text();
        EXPECT_EQ(NameOf(world), world->text() + ", " + population + ", " + industry);
        EXPECT_FALSE(world->text().isEmpty());
        EXPECT_EQ(NameOf(label(system, QStringLiteral("lblPop%1").arg(k))), population);
        EXPECT_EQ(NameOf(label(system, QStringLiteral("lblInd%1").arg(k))), industry);
    }
    EXPECT_TRUE(rows);
    QStringList pictures;
    for (QLabel* l : system->findChildren<QLabel*>())
        if (l->objectName().startsWith(QStringLiteral("imgShip")) && l->isVisible()) {
            pictures << NameOf(l);
            EXPECT_EQ(NameOf(l), l->toolTip());
        }
    EXPECT_TRUE(std::any_of(pictures.begin(), pictures.end(), [&](const QString& n) { return n.startsWith(ship); }))
        << ship.toStdString() << " not in " << pictures.join(" | ").toStdString();

    // A row's press is its click: on the homeworld's row the world view opens.
    ASSERT_TRUE(shell.context().views.go(View::System, s.index.FirstSystemOfWorld(s.CurrentWorld), system));
    QLabel* home = nullptr;
    for (QLabel* l : system->findChildren<QLabel*>())
        if (l->objectName().startsWith(QStringLiteral("lblWorld")) && l->isVisible() &&
            l->text() == GameText(TrimRight(t.WorldName[s.CurrentWorld])))
            home = l;
    ASSERT_NE(home, nullptr);
    QAccessibleActionInterface* row = QAccessible::queryAccessibleInterface(home)->actionInterface();
    ASSERT_TRUE(row->actionNames().contains(QAccessibleActionInterface::pressAction()));
    row->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(shell.window("frmWorld")->isVisible());
    EXPECT_FALSE(system->isVisible());

    ASSERT_TRUE(shell.context().views.go(View::Ship, s.CurrentShip, shell.window("frmWorld")));
    QWidget* shipView = shell.window("frmShip");
    EXPECT_TRUE(NameOf(label(shipView, QStringLiteral("imgShip"))).endsWith(ship))
        << NameOf(label(shipView, QStringLiteral("imgShip"))).toStdString();

    ASSERT_NE(s.CurrentSquadron, 0);
    ASSERT_TRUE(shell.context().views.go(View::Squadron, s.CurrentSquadron, shipView));
    QWidget* squadron = shell.window("frmComSquad");
    QLabel* first = label(squadron, QStringLiteral("lblShipDescr0"));
    QLabel* data = label(squadron, QStringLiteral("lblShipData0"));
    ASSERT_TRUE(first->isVisible());
    EXPECT_FALSE(data->text().isEmpty());
    EXPECT_EQ(NameOf(first), first->text() + ", " + data->text());
    EXPECT_EQ(NameOf(data), data->text());
    EXPECT_EQ(NameOf(label(squadron, QStringLiteral("lblRemoveShip0"))), "Remove " + first->text());
    EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
}

}  // namespace
}  // namespace corvane
