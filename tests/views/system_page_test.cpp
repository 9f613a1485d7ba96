/*
 * Checks the system page's content builder and click handlers without widgets. BuildSystemPage
 * turns the store, as power kMe sees it, into a SystemPageContent with caption, world rows, jump
 * labels, per-place ship pictures, a home line and an optional name prompt. The click functions
 * return a Go value (go to a view, show a message, or stay), which Follow applies to the session.
 * The naming tests run NameSystem through its checks and then SubmitOrders, to confirm the rename
 * reaches the uploaded order file. The tests show that ship places 1 to 6 are the world slots and
 * places 7 to 12 are jump slots 1 to 6.
 */
#include "views/system_page.h"

#include <gtest/gtest.h>

#include "calc/texts.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_transfers.h"
#include "views/browse_fixture.h"

namespace corvane {
namespace {

// System 1 "Aurel" seen by power 3:
//   slot 1 own world (civilians), slot 2 a foreign world with an own army on it, slot 3 an
//   uncontrolled world nobody watches, slot 4 deep space, slot 5 empty, slot 6 a foreign world;
//   jump points to Borea (own ship there), unexplored, none, Cygnet (visited only), Dorado
//   (never seen), none. System 5 is still unnamed.
class SystemPageTest : public testing::BrowseGame {
protected:
    void SetUp() override {
        system(1, "Aurel");
        system(2, "Borea");
        system(3, "Cygnet");
        system(4, "Dorado");
        system(5, "unnamed");
        world(1, "Aurelia", kMe, 500, 2, 3);
        st().SetWorldIndustry(1, 20);
        world(2, "Bastion", kFoe, 100);
        world(3, "Cinder", 0, 0, 1, 1);
        world(4, "Dune", kFoe, 80);
        // Slot 4 is never set, and slot 5 is set to world 0, giving the two different kinds of row
        // with nothing shown.
        slot(1, 1, 1);
        slot(1, 2, 2);
        slot(1, 3, 3);
        slot(1, 5, 0);
        slot(1, 6, 4);
        jump(1, 1, 2);
        // Target 0 makes jump slot 2 unexplored; slots 3 and 6 get no jump at all.
        jump(1, 2, 0);
        jump(1, 4, 3);
        jump(1, 5, 4);
        army(1, kMe, 0, 2);
        ship(40, kMe, 1, 2, 1);  // presence in Borea
        visited(3, 200, 2, 1);
        s.CurrentSystem = 1;
    }
    // Lets expected strings be built with OwnShipLine and MoveHistoryText from the same store the
    // page reads.
    Game game() const { return Game(s.store, s.index); }
};

TEST_F(SystemPageTest, ElevenShipsAtOnePlaceShowTenPicturesAndCountEleven) {
    for (int sh = 1; sh <= 11; ++sh) ship(sh, kMe, 1, 1, 1);
    // Place 7 is the jump point to Borea, and it is shown as places[6].
    ship(12, kMe, 1, 1, 7);
    ship(13, kMe, 1, 1, 0);  // no place: neither shown nor counted
    load();
    const SystemPageContent c = BuildSystemPage(s);
    ASSERT_FALSE(c.refusal);
    const ShipPlaceContent& crowded = c.places[0];
    ASSERT_EQ(crowded.pictures.size(), 10u);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(crowded.pictures[static_cast<size_t>(k)].unit, k + 1);
    // Only ten pictures fit, but the count still includes the eleventh ship, and the count is
    // shown here while a lone ship's count of 1 is hidden.
    EXPECT_EQ(crowded.count, 11);
    EXPECT_TRUE(crowded.countVisible);

    const ShipPlaceContent& lone = c.places[6];
    ASSERT_EQ(lone.pictures.size(), 1u);
    EXPECT_EQ(lone.pictures[0].unit, 12);
    EXPECT_EQ(lone.count, 1);
    EXPECT_FALSE(lone.countVisible);

    int counted = 0;
    for (const ShipPlaceContent& p : c.places) {
        counted += p.count;
        for (const UnitPicture& pic : p.pictures) EXPECT_NE(pic.unit, 13);
    }
    // 11 + 1; ship 13 at place 0 adds nothing.
    EXPECT_EQ(counted, 12);
}

TEST_F(SystemPageTest, ShipsAreDrawnAsThePowerSeesThem) {
    ship(1, kMe, 4, 1, 8, "Vigil");   // own Star Cruiser at the unexplored jump point
    ship(2, kFoe, 5, 1, 2, "Bane");   // foreign Dreadnaught over a world the power's army holds
    ship(3, kFoe, 5, 1, 6, "Shade");  // foreign Dreadnaught over a world nobody of ours is on
    load();
    s.CurrentShip = 1;
    const SystemPageContent c = BuildSystemPage(s);
    struct Case {
        int place;
        int ship;
        const char* picture;
        std::string toolTip;
        bool marker;
    };
    // An own ship gets the marker and its orders line. A foreign ship over a world held by the
    // power's army shows its class and name. A foreign ship nobody of ours watches is only "ship",
    // with a different picture.
    const Case cases[] = {
        {8, 1, "S407", OwnShipLine(game(), 1), true},
        {2, 2, "S509", "Hegemony power Dreadnaught 'Bane'", false},
        {6, 3, "S009", "Hegemony power ship", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ship);
        const auto& pics = c.places[static_cast<size_t>(k.place - 1)].pictures;
        ASSERT_EQ(pics.size(), 1u);
        EXPECT_EQ(pics[0], (UnitPicture{k.ship, k.picture, k.toolTip, k.marker}));
    }
    EXPECT_EQ(OwnShipLine(game(), 1), "Star Cruiser 'Vigil'   Orders: Return fire if targeted");
}

TEST_F(SystemPageTest, WorldRowsAndJumpLabels) {
    load();
    const SystemPageContent c = BuildSystemPage(s);
    EXPECT_EQ(c.caption, "Aurel System");
    EXPECT_FALSE(c.namePrompt);

    const WorldSlotContent& own = c.worlds[0];
    EXPECT_TRUE(own.visible);
    EXPECT_EQ(own.world, 1);
    EXPECT_EQ(own.picture, "W23");
    EXPECT_EQ(own.flag, "F07");
    EXPECT_EQ(own.name, "Aurelia");
    EXPECT_EQ(own.population, "Population:  500");
    EXPECT_EQ(own.industry, "Industry:  20");
    EXPECT_TRUE(own.highlight);

    EXPECT_TRUE(c.worlds[1].highlight);  // the power's army stands there
    EXPECT_EQ(c.worlds[1].flag, "F09");
    // A world nobody controls is still shown, only without a flag.
    EXPECT_TRUE(c.worlds[2].visible);
    EXPECT_EQ(c.worlds[2].flag, "");  // uncontrolled: no flag
    EXPECT_FALSE(c.worlds[2].highlight);
    EXPECT_FALSE(c.worlds[3].visible);  // -1 shows nothing in its row
    EXPECT_FALSE(c.worlds[4].visible);  // empty slot
    EXPECT_TRUE(c.worlds[5].visible);
    EXPECT_FALSE(c.worlds[5].highlight);

    const char* labels[] = {"Jump point to:  Borea system",  "Jump point to:  Unexplored",    nullptr,
                            "Jump point to:  Cygnet system", "Jump point to:  Dorado system", nullptr};
    for (size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(c.jumps[k].visible, labels[k] != nullptr);
        if (labels[k]) {
            EXPECT_EQ(c.jumps[k].label, labels[k]);
        }
    }
    EXPECT_EQ(c.exit.caption, "Go to the Power Home Page");
    EXPECT_FALSE(c.shipListsEnabled);
}

TEST_F(SystemPageTest, JumpPointClicksInTheirFourStates) {
    load();
    EXPECT_EQ(JumpPointClick(s, 1, 7), Go::to(View::System, 2));    // the power is present there
    EXPECT_EQ(JumpPointClick(s, 1, 10), Go::to(View::Visited, 3));  // visited, nothing there now
    EXPECT_EQ(JumpPointClick(s, 1, 8),
              Go::say("Unexplored Jump Point",
                      "This jump point is unexplored.  There is no data for the system on the other end of this jump "
                      "path until a ship makes the jump."));
    EXPECT_EQ(JumpPointClick(s, 1, 11),
              Go::say("System Not Visible",
                      "No record of a visit to this system by a ship of the Aurelian League power was found."));
    EXPECT_EQ(JumpPointClick(s, 1, 9), Go::stay());  // no jump point there
    EXPECT_EQ(JumpPointClick(s, 1, 3), Go::stay());  // a world slot
    // System 0 does not exist, so even a valid jump place does nothing.
    EXPECT_EQ(JumpPointClick(s, 0, 7), Go::stay());

    // Follow applies the Go, and the visited view of Cygnet becomes the current system.
    Follow(s, JumpPointClick(s, 1, 10));
    EXPECT_EQ(s.CurrentSystem, 3);
}

TEST_F(SystemPageTest, WorldSlotsOpenOnlyVisibleWorlds) {
    load();
    EXPECT_EQ(WorldSlotClick(s, 1, 1), Go::to(View::World, 1));
    // Slot 6 holds the foreign world Dune, which the power cannot see into.
    EXPECT_EQ(WorldSlotClick(s, 1, 6),
              Go::say("World Not Visible",
                      "Detailed information about this world is not available to the Aurelian League power"));
    EXPECT_EQ(WorldSlotClick(s, 1, 4), Go::stay());
    EXPECT_EQ(WorldSlotClick(s, 1, 5), Go::stay());
    // Place 7 is a jump point, not a world slot.
    EXPECT_EQ(WorldSlotClick(s, 1, 7), Go::stay());
}

TEST_F(SystemPageTest, HomeLineByJumpsFromHome) {
    // A chain 1 - 6 - 7 - ... - 17, every system visited, the homeworld in system 1.
    for (int n = 6; n <= 17; ++n) {
        system(n, "Link " + std::to_string(n));
        visited(n, 200);
    }
    // The chain starts at slot 3 of system 1, which the fixture left without a jump.
    jump(1, 3, 6);
    jump(6, 2, 1);
    for (int n = 6; n < 17; ++n) {
        jump(n, 1, n + 1);
        jump(n + 1, 2, n);
    }
    st().SetPowerHomeworld(kMe, 1);
    load();
    struct Case {
        int system;
        std::optional<ColouredText> line;
    };
    const Case cases[] = {
        {1, ColouredText{"This is the Home System", kGreen}},
        {6, ColouredText{"This system is one jump from home", kLightBlue}},
        {9, ColouredText{"This system is 4 jumps from home", kLightBlue}},
        {15, ColouredText{"This system is 10 jumps from home", kLightBlue}},
        {16, ColouredText{"No path to the Home System is currently known", kRed}},  // 11 jumps
        {3, ColouredText{"No path to the Home System is currently known", kRed}},   // no jump back at all
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.system);
        s.CurrentSystem = k.system;
        EXPECT_EQ(BuildSystemPage(s).homeLine, k.line);
    }
    // With no homeworld there is no home line at all, not even the red one.
    st().SetPowerHomeworld(kMe, 0);
    s.CurrentSystem = 1;
    EXPECT_EQ(BuildSystemPage(s).homeLine, std::nullopt);
}

TEST_F(SystemPageTest, NamingAnUnnamedSystemIsRecordedAndSubmitted) {
    load();
    s.CurrentSystem = 5;
    const SystemPageContent before = BuildSystemPage(s);
    ASSERT_TRUE(before.namePrompt);
    EXPECT_EQ(*before.namePrompt,
              (NamePrompt{"Enter System Name",
                          "This system is unnamed. Please enter a name for the system (no more than 15 characters)",
                          "unnamed", 15}));

    // Surrounding blanks are trimmed before the name is checked and stored.
    const Naming n = NameSystem(s, 5, std::string("  Nova Prime  "));
    EXPECT_TRUE(n.outcome.ok());
    EXPECT_FALSE(n.askAgain);
    EXPECT_EQ(st().GetSystemName(5), "Nova Prime");  // System.Dat
    EXPECT_EQ(t().SystemName[5], "Nova Prime");
    // The rename is also queued in rename slot 1 of the order file for the turn.
    EXPECT_EQ(renameSlot(1), (RenameSlot{kRenameSystem, 5, "Nova Prime"}));
    EXPECT_FALSE(BuildSystemPage(s).namePrompt);
    EXPECT_EQ(BuildSystemPage(s).caption, "Nova Prime System");

    // The submission uploads the order file with the rename in it.
    testing::ScriptedTransfers transfers(s);
    testing::ScriptedDialogs dialogs;
    testing::ScriptedProgram program;
    fileio::Bytes uploaded;
    // Reading inside the upload action captures the file as it is at upload time.
    transfers.upload.action = [&] { uploaded = fileio::ReadAll(s.store.path(PowerFileName("XPO", kMe))); };
    SubmitOptions options;
    options.now = [] { return 45292.5; };
    options.askToExit = false;
    ASSERT_TRUE(SubmitOrders(s, transfers, dialogs, program, options).submitted());
    // The slot holds a one-byte kind, the system as a 16-bit value at offset 1, and the name from
    // offset 3, checked by its first letter.
    EXPECT_EQ(fileio::GetU8(uploaded, RenameSlotAt(1)), kRenameSystem);
    EXPECT_EQ(fileio::GetI16(uploaded, RenameSlotAt(1) + 1), 5);
    EXPECT_EQ(fileio::GetU8(uploaded, RenameSlotAt(1) + 3), 'N');
}

TEST_F(SystemPageTest, NamesRefusedOrLeftAlone) {
    load();
    struct Case {
        const char* what;
        std::optional<std::string> typed;
        const char* title;  // "" accepted
        bool askAgain;
        const char* stored;
        int records;
    };
    const Case cases[] = {
        {"16 characters", std::string("Sixteen chars ab"), "Name Too Long", true, "unnamed", 0},
        {"15 characters", std::string("Fifteen chars a"), "", false, "Fifteen chars a", 1},
        {"used by another system", std::string("Borea"), "Name Already Used", true, "unnamed", 0},
        {"used, with blanks around", std::string(" Borea "), "Name Already Used", true, "unnamed", 0},
        {"unnamed itself", std::string("unnamed"), "", false, "unnamed", 0},
        {"all blank", std::string("   "), "", false, "unnamed", 0},
        {"cancelled", std::nullopt, "", false, "unnamed", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Each case starts again from "unnamed" and an empty order file, so the record count
        // belongs to that case alone.
        ASSERT_TRUE(st().SetSystemName(5, "unnamed"));
        ResetOrderFile(s);
        const Naming n = NameSystem(s, 5, k.typed);
        EXPECT_EQ(n.outcome.title, k.title);
        EXPECT_EQ(n.outcome.ok(), std::string(k.title).empty());
        EXPECT_EQ(n.askAgain, k.askAgain);
        EXPECT_EQ(st().GetSystemName(5), k.stored);
        EXPECT_EQ(renamesRecorded(), k.records);
    }
    EXPECT_EQ(NameSystem(s, 5, std::string("Sixteen chars ab")).outcome.text,
              "The name you have entered is longer than 15 characters.  Please try again.");
}

TEST_F(SystemPageTest, FiftyFirstRenameOfATurnIsRefusedAndTheNameKept) {
    load();
    // With the rename area full, the name must change neither in the store nor in the loaded
    // texts.
    fillRenameArea();
    const Naming n = NameSystem(s, 5, std::string("Late"));
    EXPECT_EQ(n.outcome.kind, Outcome::Kind::Refused);
    EXPECT_EQ(n.outcome.title, kRenamesFullTitle);
    EXPECT_EQ(n.outcome.text, kRenamesFullText);
    EXPECT_FALSE(n.askAgain);
    EXPECT_EQ(st().GetSystemName(5), "unnamed");
    EXPECT_EQ(t().SystemName[5], "unnamed");
}

TEST_F(SystemPageTest, NothingIsWrittenWhileATransferRuns) {
    load();
    // The hold lasts to the end of the test; while it exists NameSystem returns Busy and writes
    // nothing.
    const auto hold = s.busy.hold();
    EXPECT_EQ(NameSystem(s, 5, std::string("Nova")).outcome.kind, Outcome::Kind::Busy);
    EXPECT_EQ(st().GetSystemName(5), "unnamed");
}

TEST_F(SystemPageTest, SteppingGoesRoundTheKnownSystems) {
    // Known: 1 (own world), 2 (own ship); Cygnet is only visited and is not a step.
    load();
    // Only systems with an own world or own ship count as steps, and stepping wraps within 1 to
    // 400.
    EXPECT_EQ(StepSystem(s, 1, true), 2);
    EXPECT_EQ(StepSystem(s, 2, true), 1);   // wraps past 400
    EXPECT_EQ(StepSystem(s, 1, false), 2);  // wraps past 1
    // The start itself need not be a step; from Cygnet forward the next known system is 1.
    EXPECT_EQ(StepSystem(s, 3, true), 1);   // from a visited system
    EXPECT_EQ(StepSystem(s, 400, true), 1);

    // Moving ship 40 to system 0 takes away the presence in Borea.
    ship(40, kMe, 1, 0, 0);  // leave Borea: system 1 is the only known one
    load();
    EXPECT_EQ(StepSystem(s, 1, true), 1);
    EXPECT_EQ(StepSystem(s, 1, false), 1);
}

TEST_F(SystemPageTest, ForeignShipsAreDescribedByWhatThePowerSees) {
    ship(1, kMe, 1, 1, 1, "Own");
    ship(2, kFoe, 4, 1, 2, "Bane");   // over the world the power's army holds
    ship(3, kFoe, 4, 1, 6, "Shade");  // nobody of ours there
    load();
    s.CurrentShip = 2;
    EXPECT_EQ(SystemShipClick(s, 1), Go::to(View::Ship, 1));
    const Go near = SystemShipClick(s, 2);
    ASSERT_TRUE(near.message);
    EXPECT_EQ(near.message->title, "Ship");
    // rfind at position 0 checks only the beginning of the text; what follows it is not pinned.
    EXPECT_EQ(near.message->text.rfind("This is the Star Cruiser 'Bane' belonging to the Hegemony power.  ", 0), 0u);
    EXPECT_EQ(SystemShipClick(s, 3),
              Go::say("Ship", "This is a ship belonging to the Hegemony power.  " + MoveHistoryText(game(), 3)));
    // The marker text names the ship without quotes and adds no history.
    EXPECT_EQ(SystemMarkerClick(s, 2),
              Go::say("Ship", "This is the Star Cruiser Bane belonging to the Hegemony power."));
    EXPECT_EQ(SystemMarkerClick(s, 3), Go::say("Ship", "This is a ship belonging to the Hegemony power."));
    EXPECT_EQ(SystemMarkerClick(s, 1), Go::to(View::Ship, 1));
    EXPECT_EQ(SystemShipClick(s, 0), Go::stay());
    // Ship 0 and ship 3001 both leave the page as it is.
    EXPECT_EQ(SystemShipClick(s, 3001), Go::stay());
}

TEST_F(SystemPageTest, NoSuchSystemShowsNothing) {
    load();
    // Numbers outside 1 to 400 give a refusal and an empty caption instead of a page.
    for (int n : {0, -1, 401}) {
        SCOPED_TRACE(n);
        s.CurrentSystem = n;
        const SystemPageContent c = BuildSystemPage(s);
        ASSERT_TRUE(c.refusal);
        EXPECT_EQ(c.refusal->title, "Not Allowed");
        EXPECT_TRUE(c.caption.empty());
    }
    EXPECT_EQ(NameSystem(s, 401, std::string("X")).outcome.kind, Outcome::Kind::Refused);
}

TEST_F(SystemPageTest, ActivationRecordsTheView) {
    s.ReturnView = View::Power;
    // Activating the page makes System the view to return to.
    ActivateSystemView(s);
    EXPECT_EQ(s.ReturnView, View::System);
}

}  // namespace
}  // namespace corvane
