/*
 * Drives the power home page window through its widgets, menus, keys and timer, and checks what it
 * shows and what it does against a game written to a scratch store. The fixture writes the home
 * power's game, loads it, builds the window and registers the Power view to show it. Each test
 * then changes the store or the clock (`now`), calls refresh(), and reads labels, colours,
 * tooltips and enablement back by object name. Scripted dialogs, transfers and views record every
 * prompt, upload, download and view switch, so tests can assert on them. Exiting the game surfaces
 * as a thrown ExitCalled rather than ending the run.
 */
#include "views/power_window.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "data/loader.h"
#include "orders/order_file.h"
#include "support/read_only.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_transfers.h"
#include "support/temp_dir.h"
#include "support/window_context_qt.h"
#include "views/power_game_fixture.h"
#include "views/power_page.h"

// Gives googletest a printer for QString, so a failed comparison shows the quoted text instead of
// raw bytes; it sits in Qt's namespace so argument-dependent lookup finds it.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace corvane {
namespace {

using testing::DialogKind;
using testing::ExitCalled;
using testing::kHomePower;
using testing::ScriptedDialogs;
using testing::ScriptedProgram;
using testing::ScriptedTransfers;
using testing::TempDir;

// The members used below (s, context, views, dialogs, transfers, windows, dir, now) come from
// WindowTestContext, since ::testing::Test supplies none of them; the window under test is owned
// here.
class PowerWindowTest : public ::testing::Test, public testing::WindowTestContext {
protected:
    // Order matters: the clock and current power are set before the game is written and loaded,
    // and the window is built only after loading, so that it reads a complete game.
    void SetUp() override {
        // Fixed at 3 May 2031 14:30, so the countdown and submission-age texts below can be worked
        // out exactly.
        now = DateFromCivil(2031, 5, 3, 14, 30, 0);
        s.CurrentPower = kHomePower;
        testing::WriteHomePageGame(s.store);
        Load();
        window = std::make_unique<PowerWindow>(context);
        views.setView(View::Power, [this] { window->show(); });  // as the shell registers it
        window->refresh();
    }
    // Reloads the game from the store's files; tests call it after changing world owners, civilian
    // counts, alliances or diplomacy type, before refreshing the window.
    void Load() { LoadGame(s); }
    // Looks a child widget up by object name; a missing one is recorded as a failure naming it,
    // and the null pointer is still returned.
    template <typename W = QLabel>
    W* find(const char* name) {
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(const char* name) { return find<QLabel>(name)->text(); }
    QColor textColour(const char* name) { return find<QLabel>(name)->palette().color(QPalette::WindowText); }
    QColor buttonColour(const char* name) { return find<QPushButton>(name)->palette().color(QPalette::Button); }
    // Uses isHidden, the widget's own hidden flag, so the answer does not depend on whether the
    // window itself is on screen.
    bool shown(const char* name) { return !find<QWidget>(name)->isHidden(); }
    // Same lookup as find, for the QAction objects that back menu entries and shortcuts.
    QAction* action(const char* name) {
        QAction* a = window->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }

    std::unique_ptr<PowerWindow> window;
};

// Checks every field the page fills from the default game, including derived totals, the ally list
// and the deadline fields.
TEST_F(PowerWindowTest, ShowsTheStandingOfThePower) {
    EXPECT_EQ(window->objectName(), "frmPower");
    EXPECT_EQ(window->windowTitle(), "Power Home Page");
    EXPECT_EQ(text("lblPower"), "Aurelian League");
    EXPECT_EQ(text("lblTurn"), "Turn Number 14");
    EXPECT_EQ(text("lblGameID"), "Game ID #1");
    EXPECT_EQ(text("lblVP"), "57 Current Victory Points");
    EXPECT_EQ(text("lblTreas"), "310 Current Treasury Points");
    EXPECT_EQ(text("lblTech0"), "Interplanetary Travel Tech Level:  2");
    EXPECT_EQ(text("lblTech7"), "Terraforming Tech Level:  4");
    EXPECT_EQ(find<QLabel>("lblTech7")->toolTip(),
              "A barren world with a Terraforming tech level of 2 or more may begin terriforming work; a hostile "
              "world with a Terriforming tech level of 4 may begin terriforming work");
    EXPECT_EQ(text("lblTechTot"), "25 Total Tech Levels");
    EXPECT_EQ(text("lblHomeworld"), "Homeworld:  Aurelia");
    EXPECT_TRUE(shown("imgWorld"));
    EXPECT_FALSE(shown("cmdHomeworld"));
    EXPECT_EQ(text("lblTotPop"), "1234 Total controlled population");
    EXPECT_EQ(text("lblTotWorlds"), "4 Total controlled worlds");
    EXPECT_EQ(text("lblTotInd"), "60 Total industry");
    EXPECT_EQ(text("lblTotShips"), "10 Total ships");
    EXPECT_EQ(text("lblTotStarShips"), "3 Interstellar ships");
    EXPECT_EQ(text("lblTotArmies"), "12 Armies");
    // Adds the two parts, 5 + 1 = 6, and drops the fractions.
    EXPECT_EQ(text("lblMaint"), "6 Maintenance costs");  // 42 eighths -> 5, 16 sixteenths -> 1
    EXPECT_EQ(text("lblLifeSup"), "4 Life support costs");
    EXPECT_EQ(text("lblPubWks"), "2 Public works costs");
    auto* allies = find<QComboBox>("cmbAllies");
    EXPECT_EQ(allies->currentText(), "Click arrow for ally list");
    ASSERT_EQ(allies->count(), 2);
    EXPECT_EQ(allies->itemText(0), "Kingdom of Vesta");
    EXPECT_EQ(allies->itemText(1), "Hegemony of Castor");
    // A non-empty ally list gets a light green base; the no-allies case in a later test checks
    // that this colour is absent.
    EXPECT_EQ(allies->palette().color(QPalette::Base), QColor(128, 255, 128));
    EXPECT_EQ(find<QLineEdit>("txtDLTime")->text(), "06:00 Zulu");
    EXPECT_FALSE(find<QLineEdit>("txtDLDate")->text().isEmpty());
    EXPECT_EQ(text("lblDLLen"), "(This is a 7 day game)");
    EXPECT_EQ(text("lblDipType"), "Restricted Diplomacy");
    EXPECT_EQ(find<QPushButton>("cmdSubmit")->text(), " Submit Orders");
    EXPECT_FALSE(shown("cmdScn"));  // no scenario in this game
    // No target windows are registered in this fixture, so every button that would open one starts
    // disabled.
    for (const char* b : {"cmdHomeworld", "cmdColors", "cmdResearch", "cmdPubWks", "cmdAlly", "cmdTransTreas",
                          "cmdTransTech", "cmdMsg"})
        EXPECT_FALSE(find<QPushButton>(b)->isEnabled()) << b;
}

TEST_F(PowerWindowTest, ReputationBandsWithTheirColours) {
    struct Case {
        int r;
        const char* text;
        QColor colour;
    };
    const Case cases[] = {
        {50, "This power's diplomatic reputation is Spotless with +50 reputation points", QColor(0, 128, 0)},
        {49, "This power's diplomatic reputation is Excellent with +49 reputation points", QColor(0, 0, 255)},
        {25, "This power's diplomatic reputation is Good with +25 reputation points", QColor(255, 0, 255)},
        {24, "This power's diplomatic reputation is OK with +24 reputation points", QColor(255, 128, 0)},
        {0, "This power's diplomatic reputation is OK with +0 reputation points", QColor(255, 128, 0)},
        {-3, "This power is considered a villain with -3 reputation points", QColor(255, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        // Only the stored reputation changes between cases, so the text and colour are derived
        // again from it on each refresh.
        s.store.SetReputation(kHomePower, c.r);
        window->refresh();
        EXPECT_EQ(text("lblDipRep"), c.text);
        EXPECT_EQ(textColour("lblDipRep"), c.colour);
    }
    // A power without a player has no reputation of its own.
    s.store.SetReputation(kHomePower, -3);
    // A stored user name of fifteen spaces is what marks the power as having no player, and a
    // stored -3 is then shown as +0 OK.
    s.store.SetStoredUserName(kHomePower, std::string(15, ' '));
    window->refresh();
    EXPECT_EQ(text("lblDipRep"), "This power's diplomatic reputation is OK with +0 reputation points");
}

// Orders 1 and 11 both give the full one-technology cost, order 100 gives half of it (2500), and
// order 0 gives nothing.
TEST_F(PowerWindowTest, ResearchCostByOrder) {
    // 25 tech levels: 8 x 25 x 25 = 5000 for one technology.
    const std::pair<int, const char*> cases[] = {
        {0, "0 Research costs"}, {11, "5000 Research costs"}, {1, "5000 Research costs"}, {100, "2500 Research costs"}};
    for (auto [order, expected] : cases) {
        s.store.SetPowerResearchOrder(kHomePower, order);
        window->refresh();
        EXPECT_EQ(text("lblResearch"), expected) << order;
    }
}

// The thresholds are one and three times the population of 1234; each case also checks that the
// cost label repeats the stored works value.
TEST_F(PowerWindowTest, PublicWorksButtonColouredAgainstPopulation) {
    // Population 1234: below 1234 red, from 1234 below 3702 yellow, from 3702 green.
    const std::pair<int, QColor> cases[] = {{0, QColor(255, 128, 128)},
                                            {1, QColor(255, 128, 128)},
                                            {2, QColor(255, 255, 128)},
                                            {3, QColor(255, 255, 128)},
                                            {4, QColor(128, 255, 128)}};
    for (auto [works, colour] : cases) {
        s.store.SetPowerPublicWorks(kHomePower, works);
        window->refresh();
        EXPECT_TRUE(shown("cmdPubWks"));
        EXPECT_EQ(buttonColour("cmdPubWks"), colour) << works;
        EXPECT_EQ(text("lblPubWks"), QString::number(works) + " Public works costs");
    }
}

// Once all four worlds have no civilians, the button is hidden and the stored order is cleared to
// 0; the last check reads the value back from the store.
TEST_F(PowerWindowTest, NoPopulationHidesPublicWorksAndClearsTheOrder) {
    s.store.SetPowerPublicWorks(kHomePower, 5);
    for (int w = 1; w <= 4; ++w) s.store.SetCivilianCount1(w, 0);
    Load();
    window->refresh();
    EXPECT_FALSE(shown("cmdPubWks"));
    EXPECT_EQ(text("lblPubWks"), "0 Public works costs");
    EXPECT_EQ(s.store.GetPowerPublicWorks(kHomePower), 0);  // read back from the file
}

// A read-only folder makes the clearing write fail; the player gets a single notice across
// repeated refreshes, and the page keeps showing the value of 5 still held in both the file and
// the loaded tables.
TEST_F(PowerWindowTest, AFailedClearIsToldOnceAndThePageShowsWhatTheFileHolds) {
    s.store.SetPowerPublicWorks(kHomePower, 5);
    for (int w = 1; w <= 4; ++w) s.store.SetCivilianCount1(w, 0);
    Load();
    // Dialogs raised while loading are dropped, so only the prompts from the refreshes below are
    // counted.
    dialogs.clear();
    {
        // The folder is writable again once this scope ends, so teardown can remove it.
        testing::ReadOnlyFolder readOnly(dir.path());
        window->refresh();
        window->refresh();  // each activation refreshes: the player is told only once
    }
    EXPECT_EQ(dialogs.calls(),
              (std::vector<testing::DialogCall>{{DialogKind::Inform, kNotSavedTitle, kNotSavedText, true}}));
    EXPECT_EQ(s.store.GetPowerPublicWorks(kHomePower), 5);
    // The in-memory table must agree with the file, so the failed clear leaves nothing changed in
    // memory either.
    EXPECT_EQ(s.store.tables().PowerPublicWorks[kHomePower], 5);
    EXPECT_EQ(text("lblPubWks"), "5 Public works costs");
}

// Without a homeworld, the "Choose Homeworld" button replaces the picture, but only while the
// power still controls at least one world.
TEST_F(PowerWindowTest, NoHomeworldWithAndWithoutControlledWorlds) {
    s.store.SetPowerHomeworld(kHomePower, 0);
    window->refresh();
    EXPECT_EQ(text("lblHomeworld"), "Homeworld:  None");
    EXPECT_FALSE(shown("imgWorld"));
    EXPECT_TRUE(shown("cmdHomeworld"));
    EXPECT_EQ(find<QPushButton>("cmdHomeworld")->text(), "Choose Homeworld");

    for (int w = 1; w <= 4; ++w) s.store.SetWorldOwner(w, 0);
    Load();
    window->refresh();
    EXPECT_EQ(text("lblHomeworld"), "Homeworld:  None");
    EXPECT_FALSE(shown("imgWorld"));
    EXPECT_FALSE(shown("cmdHomeworld"));
    EXPECT_EQ(text("lblTotWorlds"), "0 Total controlled worlds");
}

// With picture set 5, each of the three ship pictures must load a pixmap.
TEST_F(PowerWindowTest, ColourPicturesFollowThePictureSet) {
    s.store.SetPowerPictureSet(kHomePower, 5);
    window->refresh();
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "imgShip" + QByteArray::number(i);
        EXPECT_FALSE(find<QLabel>(name.constData())->pixmap().isNull()) << i;
    }
}

// Ages are measured from the fixed 14:30 clock: 12:25 gives 2 hours 5 minutes, 13:29 gives one
// hour and one minute in words, and 14:30 gives 0 minutes.
TEST_F(PowerWindowTest, SubmissionStateAndToolTip) {
    EXPECT_EQ(text("lblLastSub"), "No Orders Submitted for This Turn");
    EXPECT_EQ(find<QLabel>("lblLastSub")->toolTip(),
              "No orders for the current turn have been submitted FROM THIS COMPUTER");
    EXPECT_EQ(textColour("lblLastSub"), QColor(192, 0, 0));

    const std::pair<double, const char*> cases[] = {
        {DateFromCivil(2031, 5, 3, 12, 25, 0), "Orders for this turn were submitted 2 hours and 5 minutes ago"},
        {DateFromCivil(2031, 5, 3, 13, 29, 0), "Orders for this turn were submitted one hour and one minute ago"},
        {DateFromCivil(2031, 5, 3, 14, 30, 0), "Orders for this turn were submitted 0 minutes ago"},
    };
    for (auto [when, tip] : cases) {
        s.store.tables().LastSubmissionTime = when;
        window->refresh();
        EXPECT_EQ(text("lblLastSub"), "Orders Previously Submitted");
        EXPECT_EQ(textColour("lblLastSub"), QColor(0, 128, 0));
        EXPECT_EQ(find<QLabel>("lblLastSub")->toolTip(), tip);
    }
}

// A submit uploads once and then asks whether to exit; on Cancel the page is refilled, so it shows
// the new submission at the current clock time.
TEST_F(PowerWindowTest, SubmittingRefillsThePage) {
    dialogs.answerNext(false);  // Cancel at "Exit Game?": stay
    find<QPushButton>("cmdSubmit")->click();
    EXPECT_EQ(transfers.upload.calls, 1);
    EXPECT_TRUE(dialogs.saw("Exit Game?"));
    EXPECT_EQ(text("lblLastSub"), "Orders Previously Submitted");
    EXPECT_EQ(find<QLabel>("lblLastSub")->toolTip(), "Orders for this turn were submitted 0 minutes ago");

    dialogs.answerNext(true);  // OK at "Exit Game?": the run ends
    // The scripted exit throws ExitCalled, which is how a confirmed exit is observed here.
    EXPECT_THROW(find<QPushButton>("cmdSubmit")->click(), ExitCalled);
}

// An empty damage record hides the line; once two files are noted, the label text and tooltip must
// match DamageNoticeFor exactly and list the files in the order they were noted.
TEST_F(PowerWindowTest, DamagedFilesAreNamedInALineWithTheListAsItsToolTip) {
    s.damage = {};
    window->refresh();
    EXPECT_FALSE(shown("lblDamaged"));
    s.damage.note(FileId::World1, SizeFault(FileId::World1, 12000));
    s.damage.note(FileId::Ship1, SizeFault(FileId::Ship1, 0));
    window->refresh();
    EXPECT_TRUE(shown("lblDamaged"));
    const DamageNotice n = DamageNoticeFor(s.damage);
    EXPECT_EQ(text("lblDamaged"), QString::fromStdString(n.text));
    EXPECT_TRUE(text("lblDamaged").contains("World1.Dat, Ship1.Dat"));
    EXPECT_TRUE(text("lblDamaged").contains("\"Emergency Download\""));
    EXPECT_EQ(find<QLabel>("lblDamaged")->toolTip(), QString::fromStdString(n.toolTip));
}

// s.HostTurn stands for the turn a currency test last saw, so being one ahead of the data's turn
// 14 brings up the warning line.
TEST_F(PowerWindowTest, WhileTheHostIsAheadThePageSaysSoAndSubmitAsks) {
    EXPECT_FALSE(shown("lblOldTurn"));
    s.HostTurn = 15;  // a currency test saw turn 15; the data is of turn 14
    window->refresh();
    EXPECT_TRUE(shown("lblOldTurn"));
    EXPECT_EQ(text("lblOldTurn"), QString::fromStdString(OldTurnWarning(15, 14)));

    // Cancelling at the old-turn question stops before any upload, and the submission state stays
    // unchanged.
    dialogs.answerNext(false);  // Cancel at "Orders for an Old Turn"
    find<QPushButton>("cmdSubmit")->click();
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.last().kind, DialogKind::OkCancel);
    EXPECT_EQ(dialogs.last().title, kOldTurnTitle);
    EXPECT_EQ(dialogs.last().text, OldTurnQuestion(14, 15));
    EXPECT_EQ(transfers.upload.calls, 0);
    EXPECT_EQ(text("lblLastSub"), "No Orders Submitted for This Turn");

    // The new turn arrives: the warning goes.
    transfers.download.action = [this] { s.store.SetTurnNumber(15); };
    action("mnuDownload")->trigger();
    EXPECT_EQ(text("lblTurn"), "Turn Number 15");
    EXPECT_FALSE(shown("lblOldTurn"));
}

// The normal colour is captured first, so the test can check that clearing the flag restores it
// rather than leaving the highlight.
TEST_F(PowerWindowTest, NewMessagesPaintTheMessagesButton) {
    const QColor normal = buttonColour("cmdMsg");
    EXPECT_NE(normal, QColor(192, 255, 255));
    s.store.tables().HasNewMessages = true;
    window->refresh();
    EXPECT_EQ(buttonColour("cmdMsg"), QColor(192, 255, 255));
    s.store.tables().HasNewMessages = false;
    window->refresh();
    EXPECT_EQ(buttonColour("cmdMsg"), normal);
}

// A separate window is built after frmMsg is registered, because the button is enabled only for
// windows registered when the page is constructed.
TEST_F(PowerWindowTest, DiplomaticMessagesOpensTheMessagesWindowOnceItExists) {
    int opened = 0;
    windows.add("frmMsg", [&opened] { ++opened; });
    PowerWindow withMessages(context);
    withMessages.refresh();
    auto* button = withMessages.findChild<QPushButton*>(QStringLiteral("cmdMsg"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    button->click();
    EXPECT_EQ(opened, 1);
}

// After both alliances are cleared and diplomacy type 0 is set, a reload gives an empty list with
// placeholder text and no green base.
TEST_F(PowerWindowTest, NoAlliesNoDiplomacyLimitAndScenarioButton) {
    s.store.SetAllianceRelation(kHomePower, 1, 0);
    s.store.SetAllianceRelation(kHomePower, 5, 0);
    s.store.SetDiplomacyType(0);
    Load();
    window->refresh();
    auto* allies = find<QComboBox>("cmbAllies");
    EXPECT_EQ(allies->currentText(), "No allies");
    EXPECT_EQ(allies->count(), 0);
    EXPECT_NE(allies->palette().color(QPalette::Base), QColor(128, 255, 128));
    EXPECT_EQ(text("lblDipType"), "Unlimited Diplomacy");

    // Scenario games show the button to power 1 only; other codes leave it as it was.
    s.store.tables().ScenarioCode = 1;
    window->refresh();
    EXPECT_FALSE(shown("cmdScn"));
    s.CurrentPower = 1;
    window->refresh();
    EXPECT_TRUE(shown("cmdScn"));
    s.store.tables().ScenarioCode = 9;
    window->refresh();
    EXPECT_TRUE(shown("cmdScn"));
    // The current power is restored for the rest of the test's teardown.
    s.CurrentPower = kHomePower;
}

// Showing alone, with no explicit refresh, must both pick up the new treasury and make the home
// page the view to return to.
TEST_F(PowerWindowTest, ShowingTheWindowRefillsItAndMakesItTheReturnView) {
    s.ReturnView = View::Ship;
    s.store.SetPowerTreasury(kHomePower, 999);
    window->show();
    EXPECT_EQ(s.ReturnView, View::Power);
    EXPECT_EQ(text("lblTreas"), "999 Current Treasury Points");
}

// Nothing has been viewed yet, so each return entry raises one "Not Allowed" notice and the page
// stays visible.
TEST_F(PowerWindowTest, ReturnEntriesRefusedBeforeAnythingWasViewed) {
    window->show();
    const std::pair<const char*, const char*> cases[] = {
        {"mnuLastShip", "This function may not be selected unless a ship has been previously viewed"},
        {"mnuLastWorld", "This function may not be selected unless a world has been previously viewed"},
        {"mnuLastSquadron", "This function may not be selected unless a squadron has been previously viewed"},
        {"mnuLastArmy", "This function may not be selected unless an army has been previously viewed"},
    };
    for (auto [entry, message] : cases) {
        dialogs.clear();
        action(entry)->trigger();
        ASSERT_EQ(dialogs.count(), 1u) << entry;
        EXPECT_EQ(dialogs.last().kind, DialogKind::Inform);
        EXPECT_EQ(dialogs.last().title, "Not Allowed");
        EXPECT_EQ(dialogs.last().text, message);
        EXPECT_TRUE(window->isVisible());
    }
}

// Returning to the ship passes the current ship number to the Ship view and hides the page, and
// views.back() brings it back because ReturnView still points at it.
TEST_F(PowerWindowTest, ReturnToALastViewedShipHidesTheHomePage) {
    int shownShip = 0;
    views.setView(View::Ship, [&] { shownShip = s.CurrentShip; });
    window->show();
    s.CurrentShip = 4;
    action("mnuLastShip")->trigger();
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(shownShip, 4);
    EXPECT_FALSE(window->isVisible());
    views.back();  // ReturnView is still the home page
    EXPECT_TRUE(window->isVisible());
}

// The picture reacts to a mouse button release, so a release event is sent straight to it; the
// homeworld is world 1 in this game.
TEST_F(PowerWindowTest, HomeworldPictureOpensTheWorldView) {
    int shownWorld = 0;
    views.setView(View::World, [&] { shownWorld = s.CurrentWorld; });
    window->show();
    auto* picture = find<QLabel>("imgWorld");
    QMouseEvent press(QEvent::MouseButtonRelease, QPointF(5, 5), picture->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(picture, &press);
    EXPECT_EQ(s.CurrentWorld, 1);
    EXPECT_EQ(shownWorld, 1);
    EXPECT_FALSE(window->isVisible());
}

// The top-level titles are compared in order, with their accelerator ampersands; entries whose
// target exists are enabled and the rest stay greyed.
TEST_F(PowerWindowTest, MenuHasEveryEntryAndGreysThoseNotYetThere) {
    const QStringList menus = {"&File", "F&ind", "&View", "&Return", "Re&ports", "I&nformation", "&About"};
    QStringList titles;
    for (QAction* a : window->menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles, menus);
    const char* working[] = {"mnuSubmit",       "mnuDownload", "mnuScenario", "mnuExit",       "mnuLastWorld",
                             "mnuLastSquadron", "mnuLastShip", "mnuLastArmy", "mnuAboutPlayer"};
    for (const char* name : working) EXPECT_TRUE(action(name)->isEnabled()) << name;
    const char* later[] = {
        "mnuPrintable",        "mnuFindJumpPath",      "mnuFindSystem",     "mnuFindWorld",      "mnuFindSquadron",
        "mnuFindShip",         "mnuFindArmy",          "mnuRating",         "mnuWinning",        "mnuLargest",
        "mnuAdvanced",         "mnuIndustrialized",    "mnuPopulous",       "mnuRichest",        "mnuTrading",
        "mnuVillains",         "mnuOtherColors",       "mnuArmyReport",     "mnuFleetReport",    "mnuDiplomaticReport",
        "mnuIndustrialReport", "mnuDefenses",          "mnuTradeReport",    "mnuVisibleSystems", "mnuVisibleWorlds",
        "mnuColonyCalc",       "mnuTurnEvents",        "mnuGlossary",       "mnuRulesArmies",    "mnuRulesPowers",
        "mnuRulesShips",       "mnuRulesTechnologies", "mnuRulesControl",   "mnuRulesIndustry",  "mnuRulesMining",
        "mnuRulesPopulation",  "mnuRulesRandomEvents", "mnuRulesAppendixA", "mnuNotesHints",     "mnuScenarios"};
    for (const char* name : later) EXPECT_FALSE(action(name)->isEnabled()) << name;
    EXPECT_EQ(action("mnuAdvanced")->text(), "Most Advanced Powers");
    EXPECT_EQ(action("mnuVillains")->text(), "Worst Villains");
}

// Builds bare navigation menus for other views without a PowerWindow, to pin the exact caption
// text each view uses and that their File menu lacks Download.
TEST(NavigationMenuCaptions, SquadronAndVisitedViewsKeepTheirOwnSpelling) {
    testing::WindowTestContext t;
    QWidget squadron, visited;
    NavigationMenu sq(t.context, View::Squadron, &squadron);
    NavigationMenu vi(t.context, View::Visited, &visited);
    EXPECT_EQ(sq.action("mnuAdvanced")->text(), "Most Advaced Powers");
    EXPECT_EQ(sq.action("mnuVillains")->text(), "Worst Villians");
    EXPECT_EQ(vi.action("mnuAdvanced")->text(), "Most Advanced Powers");
    EXPECT_EQ(vi.action("mnuVillains")->text(), "Worst Villians");
    // Only the home page has more than "Exit Game" under File.
    EXPECT_EQ(sq.action("mnuDownload"), nullptr);
    EXPECT_NE(sq.action("mnuExit"), nullptr);
}

// The scenario button gives a different message from the menu entry once a scenario code is set.
TEST_F(PowerWindowTest, AboutScenarioAndExit) {
    action("mnuAboutPlayer")->trigger();
    EXPECT_TRUE(dialogs.saw("Version", "This is Version 5.0"));
    action("mnuScenario")->trigger();
    EXPECT_TRUE(dialogs.saw("Special Scenario Rules", "No special scenario rules apply to this game."));
    s.store.tables().ScenarioCode = 2;
    dialogs.clear();
    find<QPushButton>("cmdScn")->click();
    EXPECT_TRUE(
        dialogs.saw("Special Scenario Rules", "No special scenario rules apply to this power in the current game."));
    EXPECT_THROW(action("mnuExit")->trigger(), ExitCalled);
}

// Statuses are consumed one per call: 1 fails and brings up the retry prompt, which is answered
// OK, then 0 succeeds, runs the action and reloads, so the new treasury appears; the busy cursor
// must be gone afterwards.
TEST_F(PowerWindowTest, DownloadRetriesThenReloads) {
    transfers.download.statuses = {1, 0};
    transfers.download.action = [this] { s.store.SetPowerTreasury(kHomePower, 777); };
    dialogs.answerNext(true);  // OK: try again
    action("mnuDownload")->trigger();
    EXPECT_EQ(transfers.download.calls, 2);
    ASSERT_EQ(dialogs.count(), 2u);
    EXPECT_EQ(dialogs.calls()[0].title, "Retry Download?");
    EXPECT_EQ(dialogs.calls()[0].text,
              "An error occured while attempting to download the game data files.  Select 'OK' to attempt another "
              "download, or 'Cancel' to exit the game and try again later:");
    EXPECT_EQ(dialogs.calls()[1].title, "Download Complete");
    EXPECT_EQ(dialogs.calls()[1].text, "The Corvane data files for this game were successfully downloaded.");
    EXPECT_EQ(text("lblTreas"), "777 Current Treasury Points");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Cancel at the retry prompt ends the run, and the existing data files stay on disk.
TEST_F(PowerWindowTest, DownloadCancelEndsTheRunAndKeepsTheFiles) {
    transfers.download.statuses = {1};
    dialogs.answerNext(false);
    EXPECT_THROW(action("mnuDownload")->trigger(), ExitCalled);
    EXPECT_TRUE(std::filesystem::exists(s.store.path("Environ.Dat")));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Status 100 ends the attempt with no dialog and no reload, so the treasury stays 310.
TEST_F(PowerWindowTest, DownloadWithoutConnectionEndsQuietly) {
    transfers.download.statuses = {100};
    transfers.download.action = [this] { s.store.SetPowerTreasury(kHomePower, 777); };
    action("mnuDownload")->trigger();
    EXPECT_EQ(transfers.download.calls, 1);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(text("lblTreas"), "310 Current Treasury Points");  // nothing reloaded

    // With a transfer marked busy, the second trigger does not call download at all.
    transfers.busyFlag = true;  // a transfer already runs: no second one
    action("mnuDownload")->trigger();
    EXPECT_EQ(transfers.download.calls, 1);
}

// Not a check: CORVANE_SCREENSHOT=file.png keeps a picture of the page at its default size.
TEST_F(PowerWindowTest, TimeLeftCountsDownAndWarnsInTheTitle) {
    auto* left = find<QLabel>("lblTimeLeft");
    // From 3 May 14:30 to 9 May 06:00 is 5 days 15 hours 30 minutes; the minutes are not shown
    // while days remain.
    EXPECT_EQ(left->text(), "5 days 15 hours left");  // to 9 May 2031, 06:00 Zulu
    EXPECT_EQ(window->windowTitle(), "Power Home Page");
    const QColor normal = textColour("lblDLLen");
    EXPECT_EQ(textColour("lblTimeLeft"), normal);

    // At 8 May 20:00, 10 hours remain; the label turns dark red and the title carries the count.
    now = DateFromCivil(2031, 5, 8, 20, 0, 0);
    window->refresh();
    EXPECT_EQ(left->text(), "10 hours left");
    EXPECT_EQ(textColour("lblTimeLeft"), QColor(192, 0, 0));
    EXPECT_EQ(window->windowTitle(), "Power Home Page - 10 hours left");

    // While shown, the page counts down by itself.
    window->show();
    auto* timer = window->findChild<QTimer*>("tmrTimeLeft");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 60 * 1000);
    now = DateFromCivil(2031, 5, 9, 5, 1, 0);
    // Restarting with a 1 ms interval forces a prompt tick, and QTRY_COMPARE waits until the label
    // shows 05:01 to 06:00 as 59 minutes.
    timer->start(1);
    QTRY_COMPARE(left->text(), QStringLiteral("59 minutes left"));
    EXPECT_EQ(window->windowTitle(), "Power Home Page - 59 minutes left");
    // Hiding the page stops its timer.
    window->hide();
    EXPECT_FALSE(timer->isActive());

    // Orders sent: the count stays, the warning goes.
    s.store.tables().LastSubmissionTime = now;
    window->refresh();
    EXPECT_EQ(left->text(), "59 minutes left");
    EXPECT_EQ(textColour("lblTimeLeft"), normal);
    EXPECT_EQ(window->windowTitle(), "Power Home Page");

    s.store.tables().LastSubmissionTime = 0;
    // Reaching the deadline exactly already counts as passed.
    now = DateFromCivil(2031, 5, 9, 6, 0, 0);
    window->refresh();
    EXPECT_EQ(left->text(), "Deadline passed");
    EXPECT_EQ(window->windowTitle(), "Power Home Page - Deadline passed");

    // An impossible date: no countdown and no warning, whatever the clock says.
    s.store.SetDeadlineDay(31);
    s.store.SetDeadlineMonth(4);
    window->refresh();
    EXPECT_TRUE(left->isHidden());
    EXPECT_EQ(window->windowTitle(), "Power Home Page");
}

TEST_F(PowerWindowTest, MenuEntriesShowTheirKeys) {
    EXPECT_EQ(action("mnuSubmit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(action("mnuExit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(action("mnuRulesArmies")->shortcut(), QKeySequence(Qt::Key_F1));
    // The entry's "window" property names the registered window it opens, here the rules window
    // with argument 1.
    EXPECT_EQ(action("mnuRulesArmies")->property("window").toString(), "frmRules:1");
}

// Keyboard tests need the page shown and active, so that shortcuts and key clicks reach it.
class PowerWindowKeysTest : public PowerWindowTest {
protected:
    void SetUp() override {
        PowerWindowTest::SetUp();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

// Ctrl+S follows the same path as the submit button, including the exit prompt answered with
// Cancel.
TEST_F(PowerWindowKeysTest, CtrlSSubmitsTheOrders) {
    dialogs.answerNext(false);  // stay at "Exit Game?"
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(transfers.upload.calls, 1);
    EXPECT_EQ(text("lblLastSub"), "Orders Previously Submitted");
}

TEST_F(PowerWindowKeysTest, CtrlQEndsTheGame) {
    EXPECT_THROW(QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier), ExitCalled);
}

TEST_F(PowerWindowKeysTest, F1OpensTheRules) {
    std::vector<std::string> opened;
    windows.add("frmRules:1", [&] { opened.push_back("frmRules:1"); });
    PowerWindow page(context);  // the menu enables what is registered when it is made
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    QTest::keyClick(&page, Qt::Key_F1);
    EXPECT_EQ(opened, std::vector<std::string>{"frmRules:1"});
}

// The picture accepts focus only by Tab, and Return on it opens the homeworld's world view just as
// a click does.
TEST_F(PowerWindowKeysTest, EnterPressesTheFocusedButtonAndPicturesAreReachable) {
    // The homeworld picture takes the focus and Enter opens the world view.
    int shownWorld = 0;
    views.setView(View::World, [&] { shownWorld = s.CurrentWorld; });
    auto* picture = find<QLabel>("imgWorld");
    EXPECT_EQ(picture->focusPolicy(), Qt::TabFocus);
    picture->setFocus(Qt::TabFocusReason);
    QTest::keyClick(picture, Qt::Key_Return);
    EXPECT_EQ(shownWorld, s.store.tables().PowerHomeworld[kHomePower]);

    // The page is shown again because opening the world view hid it, and Return on the focused
    // submit button must upload once.
    window->show();
    auto* submit = find<QPushButton>("cmdSubmit");
    submit->setFocus(Qt::TabFocusReason);
    dialogs.answerNext(false);
    QTest::keyClick(submit, Qt::Key_Return);
    EXPECT_EQ(transfers.upload.calls, 1);
}

// Skipped unless CORVANE_SCREENSHOT names an output file; it processes pending events so the page
// is laid out before it is grabbed and saved.
TEST_F(PowerWindowTest, Screenshot) {
    const char* file = std::getenv("CORVANE_SCREENSHOT");
    if (!file) GTEST_SKIP() << "set CORVANE_SCREENSHOT to keep a picture";
    window->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->grab().save(QString::fromLocal8Bit(file)));
}

}  // namespace
}  // namespace corvane
