/*
 * Tests the navigation helpers on a Session backed by a temporary game folder: refusals for Return
 * and Find, scenario status text, the about text and the download retry loop. NavigationGame
 * writes a turn number and two power names through the store and loads. Store edits only reach the
 * session's lists and counts after another Load(), which FecundWorlds does itself. ScenarioCode is
 * set on the loaded tables directly, so the tests set it again after each FecundWorlds call.
 */
#include "views/navigation.h"

#include <gtest/gtest.h>
#include <filesystem>

#include "data/loader.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_transfers.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {

using testing::ExitCalled;
using testing::ScriptedDialogs;
using testing::ScriptedProgram;
using testing::ScriptedTransfers;
using testing::TempDir;

// Power 1 (Terran Union) is the session's power, and power 2 exists only to own records that must
// not count for it.
class NavigationGame : public ::testing::Test {
protected:
    void SetUp() override {
        s.store.setFolder(dir.path());
        s.CurrentPower = 1;
        s.store.SetTurnNumber(3);
        s.store.SetPowerName(1, "Terran Union");
        s.store.SetPowerName(2, "Others");
        Load();
    }
    void Load() { LoadGame(s); }
    // Fecund worlds 1..n of power 1 (world 3, Earth, among them when n >= 3).
    void FecundWorlds(int n) {
        // Type 2 is the fecund type the scenario texts count; each world is owned by power 1.
        for (int w = 1; w <= n; ++w) {
            s.store.SetWorldName(w, "W" + std::to_string(w));
            s.store.SetWorldOwner(w, 1);
            s.store.SetWorldType(w, 2);
        }
        Load();
    }

    TempDir dir;
    Session s;
};

// Each Return is refused until that view's Current* selection is nonzero; LastViewed then reports
// that selection.
TEST_F(NavigationGame, ReturnRefusedUntilAUnitOfThatKindWasViewed) {
    const std::pair<View, const char*> cases[] = {
        {View::World, "This function may not be selected unless a world has been previously viewed"},
        {View::Squadron, "This function may not be selected unless a squadron has been previously viewed"},
        {View::Ship, "This function may not be selected unless a ship has been previously viewed"},
        {View::Army, "This function may not be selected unless an army has been previously viewed"},
    };
    for (auto [view, text] : cases) EXPECT_EQ(ReturnRefusal(s, view), (Refusal{"Not Allowed", text}));
    s.CurrentWorld = 2;
    s.CurrentSquadron = 1;
    s.CurrentShip = 7;
    s.CurrentArmy = 9;
    for (auto [view, text] : cases) EXPECT_EQ(ReturnRefusal(s, view), std::nullopt) << text;
    EXPECT_EQ(LastViewed(s, View::Ship), 7);
}

// With nothing written, Find on worlds, ships and armies is refused with the power's name in the
// text, but Find on squadrons is not refused even with no squadrons.
TEST_F(NavigationGame, FindRefusedWithoutVisibleWorldsShipsOrArmies) {
    EXPECT_EQ(FindRefusal(s, View::World),
              (Refusal{"No Visible Worlds", "There are no worlds visible to the Terran Union power"}));
    EXPECT_EQ(FindRefusal(s, View::Ship),
              (Refusal{"No Ships", "There are no ships belonging to the Terran Union power"}));
    EXPECT_EQ(FindRefusal(s, View::Army),
              (Refusal{"No Armies", "There are no armies belonging to the Terran Union power"}));
    EXPECT_EQ(FindRefusal(s, View::Squadron), std::nullopt);

    s.store.SetWorldName(1, "Home");
    // Putting power 1's civilians on world 1 is what makes it visible to the power.
    s.store.SetCivilianPower1(1, 1);
    s.store.SetCivilianCount1(1, 5);
    s.store.SetShipName(1, "Scout");
    s.store.SetShipOwner(1, 1);
    s.store.SetArmyName(1, "Guard");
    s.store.SetArmyOwner(1, 2);  // another power's army does not count
    Load();
    EXPECT_EQ(FindRefusal(s, View::World), std::nullopt);
    EXPECT_EQ(FindRefusal(s, View::Ship), std::nullopt);
    // The only army is power 2's, so Find on armies is still refused after the reload.
    EXPECT_NE(FindRefusal(s, View::Army), std::nullopt);
}

TEST_F(NavigationGame, ScenarioMessages) {
    // Code 0 gives the general text; code 7 gives no text, and then ScenarioStatus shows no dialog
    // at all.
    s.store.tables().ScenarioCode = 0;
    EXPECT_EQ(ScenarioStatusText(s), "No special scenario rules apply to this game.");
    s.store.tables().ScenarioCode = 7;
    EXPECT_EQ(ScenarioStatusText(s), std::nullopt);
    ScriptedDialogs dialogs;
    ScenarioStatus(s, dialogs);
    EXPECT_TRUE(dialogs.empty());

    s.store.tables().ScenarioCode = 1;
    // Under code 1 a power other than 1 gets the power-level "no special rules" text.
    s.CurrentPower = 2;
    EXPECT_EQ(ScenarioStatusText(s), "No special scenario rules apply to this power in the current game.");
    s.CurrentPower = 1;

    FecundWorlds(5);  // Earth is world 3: four count
    s.store.tables().ScenarioCode = 1;
    EXPECT_EQ(ScenarioStatusText(s),
              "This is the 'Manifest Destiny' scenario.  This power controls 4 of the 5 fecund worlds (in addition to "
              "Earth) which must be controlled by turn 20 in order to avoid a revolt on Earth.");
    // Code 2 also reports 4 of 5 here, with its own closing words.
    s.store.tables().ScenarioCode = 2;
    EXPECT_EQ(ScenarioStatusText(s),
              "This is the 'After Armageddon' scenario.  This power controls 4 of the 5 fecund worlds which must be "
              "controlled by turn 20 in order to be released from the special scenario rules.");

    // Six fecund worlds give five besides Earth, which switches both codes to the texts about
    // keeping control and, for code 1, the transportee count.
    FecundWorlds(6);
    s.store.SetScenarioTransportees(37);
    s.store.tables().ScenarioCode = 1;
    EXPECT_EQ(ScenarioStatusText(s),
              "This is the 'Manifest Destiny' scenario.  This power controls 5 fecund worlds (other than Earth).  "
              "Control of at least 5 fecund worlds must be maintained until 100 total Chinese and or Indian "
              "population points have been transported to new worlds.  So far, 37 Chinese/Indian population points "
              "have been transported to new fecund worlds.  There must be 100 transportees by turn 50 to avoid a "
              "revolt on Earth.");
    s.store.tables().ScenarioCode = 2;
    EXPECT_EQ(ScenarioStatusText(s),
              "This is the 'After Armageddon' scenario.  This power controls 5 fecund worlds and is eligible to be "
              "released from the special scenario rules.");
    ScenarioStatus(s, dialogs);
    EXPECT_EQ(dialogs.last().title, "Special Scenario Rules");
}

TEST_F(NavigationGame, AboutText) { EXPECT_EQ(AboutText(s), "This is Version 5.0"); }

// Each status in the script answers one download call: 1 a failure, 0 success and 100 no
// connection. A failure asks "Retry Download?", and the scripted answer decides whether to retry.
TEST_F(NavigationGame, DownloadLoop) {
    ScriptedDialogs dialogs;
    ScriptedProgram program;
    ScriptedTransfers transfers(s);
    NullProgress progress;
    std::vector<bool> pointer;
    const auto busy = [&](bool on) { pointer.push_back(on); };

    // Two failures, two retries, then success: the tables are loaded again.
    transfers.download.statuses = {1, 1, 0};
    // A new world name is seen only by the unit counter.
    transfers.download.action = [this] { s.store.SetWorldName(9, "Fresh"); };
    // Only the success reloads, so the world named by the action raises WorldCount to 9. The
    // pointer callback logs an on and off pair for each of the three attempts.
    EXPECT_EQ(DownloadDataFiles(s, dialogs, program, transfers, progress, busy), DownloadOutcome::Reloaded);
    EXPECT_EQ(transfers.download.calls, 3);
    EXPECT_EQ(dialogs.titles(), (std::vector<std::string>{"Retry Download?", "Retry Download?", "Download Complete"}));
    EXPECT_EQ(s.store.tables().WorldCount, 9);
    EXPECT_EQ(pointer, (std::vector<bool>{true, false, true, false, true, false}));

    // No connection: nothing asked, nothing loaded.
    dialogs.clear();
    transfers.download.statuses = {100};
    transfers.download.action = [this] { s.store.SetWorldName(12, "Later"); };
    // Without a connection there is no dialog and no reload, so world 12's name is not counted.
    EXPECT_EQ(DownloadDataFiles(s, dialogs, program, transfers, progress), DownloadOutcome::NoConnection);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(s.store.tables().WorldCount, 9);

    // A failure then no connection on the retry ends quietly too.
    transfers.download.statuses = {1, 100};
    dialogs.answerNext(true);
    EXPECT_EQ(DownloadDataFiles(s, dialogs, program, transfers, progress), DownloadOutcome::NoConnection);
    EXPECT_EQ(dialogs.titles(), std::vector<std::string>{"Retry Download?"});

    // Cancel ends the run and leaves the game folder's files alone.
    transfers.download.statuses = {1};
    dialogs.answerNext(false);
    // Declining the retry ends the run through the program's exit, which the scripted program
    // raises as ExitCalled; Environ.Dat must still exist afterwards.
    EXPECT_THROW(DownloadDataFiles(s, dialogs, program, transfers, progress), ExitCalled);
    EXPECT_TRUE(std::filesystem::exists(s.store.path("Environ.Dat")));

    // Another transfer running: nothing starts.
    const int calls = transfers.download.calls;
    transfers.busyFlag = true;
    // While another transfer is running the call returns Busy without calling the download.
    EXPECT_EQ(DownloadDataFiles(s, dialogs, program, transfers, progress), DownloadOutcome::Busy);
    EXPECT_EQ(transfers.download.calls, calls);
}

}  // namespace
}  // namespace corvane
