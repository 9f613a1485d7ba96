/*
 * Checks the world page and the dialogs launched from it against a browse-game fixture holding one
 * system of four worlds with different owners. Each test changes state through st() and the
 * fixture helpers, calls load(), then builds the page with page(w), which also sets
 * s.CurrentWorld. State changes made through st() after load() still show in later pages and
 * helper calls. The tests cover army and ship pictures with their caps, build status lines, button
 * visibility, technology transfer, the xeno diplomacy report, population and control lines,
 * naming, stepping between worlds, picture clicks and refusals for worlds that do not exist.
 */
#include "views/world_page.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "calc/texts.h"
#include "views/browse_fixture.h"

namespace corvane {
namespace {

// System 1 "Aurel": slot 1 the power's own world Aurelia, slot 2 Mossback of a native power
// with some of the power's civilians, slot 3 uncontrolled Cinder, slot 4 Dune of a foe.
class WorldPageTest : public testing::BrowseGame {
protected:
    void SetUp() override {
        system(1, "Aurel");
        world(1, "Aurelia", kMe, 500, 2, 3);
        world(2, "Mossback", kNative, 300, 1, 2);
        civilians(2, 2, kMe, 20);
        world(3, "Cinder", 0, 0, 1, 1);
        world(4, "Dune", kFoe, 80, 0, 2);
        for (int k = 1; k <= 4; ++k) slot(1, k, k);
        s.CurrentWorld = 1;
    }
    // Hundreds digits of the packed bytes hold 0 to 2 only.
    void powerTech(int level) {
        const int low = std::min(level, 2);
        st().SetPowerInterplanetary(kMe, low);
        st().SetPowerInterstellar(kMe, low);
        st().SetPowerForceField(kMe, low);
        st().SetPowerXenoTech(kMe, level);
        st().SetPowerDamageControl(kMe, low);
        st().SetPowerECM(kMe, level);
        st().SetPowerECCM(kMe, level);
        st().SetPowerTerraforming(kMe, level);
        st().SetPowerSurfaceWarfare(kMe, level);
        st().SetPowerAssimilation(kMe, level);
        st().SetPowerScanner(kMe, level);
    }
    // Uses the same caps as powerTech, so worldTech(w, L) combined with powerTech(L) leaves no
    // world level below the power's and nothing to transfer.
    void worldTech(int w, int level) {
        const int low = std::min(level, 2);
        st().SetWorldInterplanetary(w, low);
        st().SetWorldInterstellar(w, low);
        st().SetWorldForceField(w, low);
        st().SetWorldXenoTech(w, level);
        st().SetWorldDamageControl(w, low);
        st().SetWorldECM(w, level);
        st().SetWorldECCM(w, level);
        st().SetWorldTerraforming(w, level);
        st().SetWorldSurfaceWarfare(w, level);
        st().SetWorldAssimilation(w, level);
        st().SetWorldScanner(w, level);
    }
    // Overwrites s.CurrentWorld before building, so each call shows the world asked for, whatever
    // an earlier call left behind.
    WorldPageContent page(int w) {
        s.CurrentWorld = w;
        return BuildWorldPage(s);
    }
};

TEST_F(WorldPageTest, EightyOneArmiesShowEightyPicturesAndTheTotal) {
    // Odd armies belong to the power and even ones to the foe, with different second arguments,
    // which gives the two picture codes checked below.
    for (int a = 1; a <= 81; ++a) army(a, a % 2 ? kMe : kFoe, a % 2 ? 0 : 2, 1);
    army(82, kFoe, 3, 4);
    load();
    s.CurrentArmy = 5;
    const WorldPageContent c = page(1);
    ASSERT_EQ(c.armies.size(), 80u);
    EXPECT_EQ(c.armyCount, 81);
    EXPECT_EQ(c.armyTotal, "(81 total armies on this world)");
    // Only army 5, the current army, carries the marker, and it appears among the 80 pictures.
    for (const UnitPicture& p : c.armies) EXPECT_EQ(p.marker, p.unit == 5) << p.unit;
    EXPECT_EQ(c.armies[0], (UnitPicture{1, "A07", "Infantry Corps 'Corps 1'  Orders: Return fire if targeted", false}));
    EXPECT_EQ(c.armies[1], (UnitPicture{2, "C09", "Hegemony power Cavalry Corps 'Corps 2'", false}));

    const WorldPageContent lone = page(4);
    ASSERT_EQ(lone.armies.size(), 1u);
    EXPECT_EQ(lone.armies[0].picture, "D09");
    // Dune's single army gets a picture but no total line.
    EXPECT_EQ(lone.armyTotal, "");
}

// 28 of the power's ships over Aurelia give 27 pictures and a total line. The foe's ship over
// Mossback shows its class and name, while the one over Dune shows only a generic picture and
// caption.
TEST_F(WorldPageTest, ShipsOrbitingTheWorld) {
    for (int sh = 1; sh <= 28; ++sh) ship(sh, kMe, 1, 1, 1);
    ship(29, kFoe, 4, 1, 2, "Bane");   // over Mossback, where the power has civilians
    ship(30, kFoe, 4, 1, 4, "Shade");  // over Dune: not seen
    load();
    s.CurrentShip = 27;
    const WorldPageContent c = page(1);
    ASSERT_EQ(c.ships.size(), 27u);
    EXPECT_EQ(c.shipCount, 28);
    EXPECT_EQ(c.shipTotal, "(28 total ships orbiting this world)");
    EXPECT_TRUE(c.ships[26].marker);
    EXPECT_EQ(c.ships[0].picture, "S107");
    EXPECT_EQ(page(2).ships.at(0), (UnitPicture{29, "S409", "Hegemony power Star Cruiser 'Bane'", false}));
    EXPECT_EQ(page(4).ships.at(0), (UnitPicture{30, "S009", "Hegemony power ship", false}));
    EXPECT_EQ(page(2).shipTotal, "");
}

// Industry 10 and build parameter 12 give the progress figure 12 in every "out of" line, and
// terraforming points feed code 40. Codes from 71 name a power by code minus 70, so 250 is power
// 180; 251 gives blank lines and 17 falls through to the unknown-order line.
TEST_F(WorldPageTest, BuildLinesByOrderCode) {
    st().SetWorldIndustry(1, 10);
    st().SetWorldBuildParam(1, 12);
    st().SetTerraformingPoints(1, 340);
    load();
    struct Case {
        int code;
        BuildLines lines;
    };
    const Case cases[] = {
        {0, {"All Build Points to Treasury", ""}},
        {1, {"Building  Planetary Defense Unit", "(12 out of 2 build points required)"}},
        {6, {"Building Star Cruiser", "(12 out of 40 build points required)"}},
        {15, {"Building Marine Corps", "(12 out of 10 build points required)"}},
        {20, {"Refitting Ship", ""}},
        {40, {"Terraforming", "(340 out of 1000 terraforming points)"}},
        {60, {"Preparing for Independance", ""}},
        {71, {"The Kingdom of Vesta Power", "will assume control of this world"}},
        {75, {"The Hegemony Power", "will assume control of this world"}},
        {250, {"The  Power", "will assume control of this world"}},  // power 180, nameless here
        {251, {"", ""}},                                             // beyond power 180: nothing
        {17, {"Unknown Build Order 17", ""}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        // Setters return a success flag, so a rejected code stops the case instead of checking old
        // state.
        ASSERT_TRUE(st().SetWorldBuildOrder(1, k.code));
        EXPECT_EQ(BuildStatusLines(st(), 1), k.lines);
        // The page carries the same lines as BuildStatusLines for each code.
        EXPECT_EQ(page(1).build, k.lines);
    }
    ASSERT_TRUE(st().SetWorldIndustry(1, 0));
    ASSERT_TRUE(st().SetWorldBuildOrder(1, 0));
    // With no industry, order 0 gives blank lines instead of the treasury line.
    EXPECT_EQ(BuildStatusLines(st(), 1), (BuildLines{"", ""}));
}

// Order 75 counts as a pending transfer and blocks build orders, order 70 does not, and a world
// the power does not hold is refused whatever its order.
TEST_F(WorldPageTest, BuildOrdersWaitForAPendingTransferOfControl) {
    load();
    ASSERT_TRUE(st().SetWorldBuildOrder(1, 75));
    const auto refused = BuildOrdersRefusal(s, 1);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->title, "Build Orders Not Allowed");
    EXPECT_EQ(refused->text,
              "Build orders cannot be issued for this world while a transfer of control is pending.  To issue build "
              "orders, the transfer of control must first be cancelled.");
    ASSERT_TRUE(st().SetWorldBuildOrder(1, 70));
    EXPECT_EQ(BuildOrdersRefusal(s, 1), std::nullopt);
    EXPECT_TRUE(BuildOrdersRefusal(s, 4));  // not the power's world
}

// An uncontrolled world hides all six ownership buttons but keeps the four navigation buttons, and
// shows zero control points.
TEST_F(WorldPageTest, UncontrolledWorldHasNoBuildLinesNorOwnButtons) {
    st().SetWorldIndustry(3, 4);
    load();
    const WorldPageContent c = page(3);
    EXPECT_EQ(c.controlledBy, "Uncontrolled World");
    EXPECT_EQ(c.flag, "");
    EXPECT_EQ(c.build, (BuildLines{"", ""}));
    for (const ButtonState* b :
         {&c.buildOrders, &c.changeName, &c.miningReport, &c.transferControl, &c.colonialReport, &c.transferTech})
        EXPECT_FALSE(b->visible) << b->caption;
    for (const ButtonState* b : {&c.previous, &c.next, &c.viewSystem, &c.power}) EXPECT_TRUE(b->visible) << b->caption;
    EXPECT_EQ(c.ownPoints, "0 Control Points");
    EXPECT_EQ(c.totalPoints, "out of 0 total");
    EXPECT_EQ(c.systemLine, "In Aurel System");
    EXPECT_EQ(c.description, "Small barren world, with a resource potential of 0");
}

// With world and power levels equal and the world being the homeworld, the transfer control,
// colonial report and technology transfer buttons stay hidden.
TEST_F(WorldPageTest, OwnWorldButtonsAndTheTechnologyButton) {
    powerTech(3);
    worldTech(1, 3);  // every level at least the power's: nothing to transfer
    st().SetPowerHomeworld(kMe, 1);
    load();
    WorldPageContent c = page(1);
    EXPECT_EQ(c.controlledBy, "Controlled by:  Aurelian League");
    EXPECT_EQ(c.flag, "F07");
    EXPECT_EQ(c.homeworldOf, "Aurelian League");
    EXPECT_EQ(c.buildOrders, (ButtonState{true, false, "Change Build Orders",
                                          "Click here to change the build orders for this world"}));
    EXPECT_TRUE(c.changeName.visible && c.changeName.enabled);
    EXPECT_TRUE(c.miningReport.visible);
    EXPECT_FALSE(c.transferControl.visible);  // no allied control points
    EXPECT_FALSE(c.colonialReport.visible);   // the homeworld
    EXPECT_FALSE(c.transferTech.visible);

    // Lowering ECM by one and setting tech order 6 makes a transfer possible. The allied army adds
    // allied control points and moving the homeworld to Dune makes Aurelia a colony, so all three
    // buttons appear.
    ASSERT_TRUE(st().SetWorldECM(1, 2));  // one level behind the power
    ASSERT_TRUE(st().SetWorldTechOrder(1, 6));
    army(1, kAlly, 0, 1);
    ASSERT_TRUE(st().SetPowerHomeworld(kMe, 4));
    load();
    c = page(1);
    EXPECT_TRUE(c.transferTech.visible);
    EXPECT_TRUE(c.transferTech.enabled);
    EXPECT_TRUE(c.transferControl.visible);
    EXPECT_TRUE(c.colonialReport.visible);
    EXPECT_EQ(c.homeworldOf, "");
    // Only index 5, ECM, is highlighted, because it is the one level below the power's.
    for (int i = 0; i < kTechCount; ++i) EXPECT_EQ(c.tech[static_cast<size_t>(i)].highlight, i == 5) << i;
    EXPECT_EQ(c.tech[5].text, "ECM Tech Level:  2");
    EXPECT_EQ(c.tech[5].toolTip,
              "The ECM tech level of a world determines the level of ECM technology it may install on ships");
}

TEST_F(WorldPageTest, TechnologyTransferWindow) {
    powerTech(3);
    worldTech(1, 3);
    st().SetWorldECM(1, 1);
    load();
    TechTransferContent c = BuildTechTransfer(s, 1);
    ASSERT_FALSE(c.refusal);
    EXPECT_EQ(c.caption, "Technology transfer to Aurelia");
    EXPECT_EQ(c.orderLine, "No transfer to this world");
    EXPECT_EQ(c.selected, 0);
    // Only choice 0, no transfer, and choice 6, ECM, stay active, because ECM is the only world
    // level below the power's; choice numbers are tech indexes plus one.
    for (size_t i = 0; i < c.choices.size(); ++i) EXPECT_EQ(c.choices[i].greyed, i != 0 && i != 6) << i;
    EXPECT_EQ(c.choices[8].caption, "Teraforming");

    EXPECT_TRUE(ChooseTechTransfer(s, 1, 6).ok());
    EXPECT_EQ(st().GetWorldTechOrder(1), 6);
    c = BuildTechTransfer(s, 1);
    EXPECT_EQ(c.orderLine, "Transfer ECM Technology to this world");
    EXPECT_EQ(c.selected, 6);

    // A refused choice leaves the stored order at 6.
    const Outcome refused = ChooseTechTransfer(s, 1, 7);
    EXPECT_EQ(refused.title, "No Transfer Allowed");
    EXPECT_EQ(refused.text,
              "The tech level of the controlling power is not greater than the tech level of this world.  No transfer "
              "is allowed");
    EXPECT_EQ(st().GetWorldTechOrder(1), 6);

    EXPECT_TRUE(ChooseTechTransfer(s, 1, 0).ok());
    EXPECT_EQ(st().GetWorldTechOrder(1), 0);
    EXPECT_TRUE(BuildTechTransfer(s, 4).refusal);  // a foe's world
    EXPECT_EQ(ChooseTechTransfer(s, 4, 0).kind, Outcome::Kind::Refused);
    // Choice 12 lies past the last choice and is refused like a foe's world.
    EXPECT_EQ(ChooseTechTransfer(s, 1, 12).kind, Outcome::Kind::Refused);
}

// Mossback is native and holds the power's civilians, so it shows the report; Dune is not native
// and Aurelia is the power's own world.
TEST_F(WorldPageTest, XenoDiplomacyReportByStudyLevel) {
    st().SetAttitudeTarget(kNative, kFoe);
    load();
    EXPECT_TRUE(page(2).xenoVisible);   // native world with the power's civilians
    EXPECT_FALSE(page(4).xenoVisible);  // not a native power
    EXPECT_FALSE(page(1).xenoVisible);

    struct Case {
        int xeno;    // the power's Xeno-Technology Study (its civilians are there)
        int status;  // the natives' attitude
        bool allied;
        bool atUs;
        std::optional<std::string> text;
    };
    const std::string B = "The beings of this world ";
    // Levels 0, 1 and 5 give only the not-advanced line. Levels 2 and 3 word the report by status,
    // alliance and whether the natives' attitude targets the power, and level 4 names the power
    // they target. Statuses 0 and 7 give no report.
    const Case cases[] = {
        {0, 3, false, false,
         "Your xeno technology studies are not advanced enough to give a reliable diplomatic report."},
        {1, 3, false, false,
         "Your xeno technology studies are not advanced enough to give a reliable diplomatic report."},
        {5, 3, false, false,
         "Your xeno technology studies are not advanced enough to give a reliable diplomatic report."},
        {2, 1, false, false, B + "are hostile to your power."},
        {2, 2, false, false, B + "are indifferant to your power."},
        {3, 2, false, true, B + "are hostile to your power."},
        {2, 4, false, true, B + "are friendly to your power."},
        {2, 5, false, false, B + "are hostile to your power."},
        {2, 5, false, true, B + "worship your power as if you were gods."},
        {2, 5, true, true, B + "are allies and worship your power as if you were gods."},
        {3, 1, true, false, B + "are allies, but are hostile to your power."},
        {3, 3, true, false, B + "are allies."},
        {4, 1, false, false,
         B + "are extreme xenophobes.  Their principle hostility is directed towards the Hegemony power."},
        {4, 3, false, false, B + "are indifferant to all foreign powers."},
        {4, 3, true, false, B + "are allies.  They are indifferent to other powers."},
        {4, 5, true, false,
         B + "are allies, and they worship the Hegemony power as if they were gods.  They are hostile to other "
             "powers."},
        {4, 7, false, false, std::nullopt},
        {2, 0, false, false, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.xeno << "/" << k.status << "/" << k.allied << "/" << k.atUs);
        // Every field is reset for each case, so no setting carries over from the row before.
        ASSERT_TRUE(st().SetPowerXenoTech(kMe, k.xeno));
        ASSERT_TRUE(st().SetPowerStatus(kNative, k.status));
        ASSERT_TRUE(st().SetAllianceRelation(kMe, kNative, k.allied ? 1 : 0));
        ASSERT_TRUE(st().SetAttitudeTarget(kNative, k.atUs ? kMe : kFoe));
        const auto report = XenoReport(s, 2);
        // Comparing has_value makes a case that expects no report fail if one appears, and the
        // reverse.
        EXPECT_EQ(report.has_value(), k.text.has_value());
        if (report && k.text) {
            EXPECT_EQ(report->title, "Xeno Diplomacy Report");
            EXPECT_EQ(report->text, *k.text);
        }
    }
}

// The power's civilians count in whichever group they stand, after an empty one of the power too.
TEST_F(WorldPageTest, CiviliansInALaterGroupStudyTheNatives) {
    // Reef holds an empty civilian group of the power before a group of 3, and the later group
    // still makes the report available at the power's level 4.
    world(5, "Reef", kNative, 50);
    slot(1, 5, 5);
    civilians(5, 2, kMe, 0);
    civilians(5, 4, kMe, 3);
    st().SetPowerStatus(kNative, 3);
    st().SetPowerXenoTech(kMe, 4);
    load();
    EXPECT_TRUE(page(5).xenoVisible);
    ASSERT_TRUE(XenoReport(s, 5));
    EXPECT_EQ(XenoReport(s, 5)->text, "The beings of this world are indifferant to all foreign powers.");
}

// The power's own level is left unset here; Reef holds armies at levels 1 and 4, and the level-4
// wording shows that the higher one is used.
TEST_F(WorldPageTest, ArmiesStudyTooAndTheBestLevelCounts) {
    army(1, kMe, 0, 4);
    st().SetArmyXenoTech(1, 4);
    world(5, "Reef", kNative, 50);
    slot(1, 5, 5);
    army(2, kMe, 0, 5);
    st().SetArmyXenoTech(2, 1);
    army(3, kMe, 0, 5);
    st().SetArmyXenoTech(3, 4);
    st().SetPowerStatus(kNative, 3);
    load();
    EXPECT_TRUE(page(5).xenoVisible);
    EXPECT_EQ(XenoReport(s, 5)->text, "The beings of this world are indifferant to all foreign powers.");
}

// Helots 40 and foe civilians 7 add to the 500 citizens for 547 in total, and together they make
// the 47 enemy control points. The Helots line has no flag.
TEST_F(WorldPageTest, PopulationLinesControlAndOtherLines) {
    civilians(1, 2, kHelots, 40);
    civilians(1, 3, kFoe, 7);
    st().SetWorldRadiation(1, 20);  // a large world: sick from 12
    st().SetTradingPostOwner(1, kFoe);
    st().SetTerraformingPoints(1, 200);  // fecund: never shown
    st().SetTerraformingPoints(4, 200);
    load();
    const WorldPageContent c = page(1);
    EXPECT_TRUE(c.populations[0].visible);
    EXPECT_EQ(c.populations[0].text, "500 Aurelian League Citizens");
    EXPECT_EQ(c.populations[0].flag, "F07");
    EXPECT_EQ(c.populations[1].text, "40 Helots");
    EXPECT_EQ(c.populations[1].flag, "");
    EXPECT_EQ(c.populations[2].text, "7 Hegemony Civilians");
    EXPECT_FALSE(c.populations[3].visible);
    EXPECT_EQ(c.population, "547 Total Population");
    EXPECT_EQ(c.radiation, "20 Total Radiation:  This world is sick");
    EXPECT_EQ(c.tradingPost, "Hegemony Power Trading Post");
    EXPECT_EQ(c.tradingPostFlag, "F09");
    EXPECT_EQ(c.terraforming, "");
    EXPECT_EQ(c.ownPoints, "500 Control Points");
    EXPECT_EQ(c.enemyPoints, "47 Enemy Control Points");

    const WorldPageContent dune = page(4);
    EXPECT_EQ(dune.terraforming, "200 Terraforming Points");
    EXPECT_EQ(dune.tradingPost, "There is no Trading Post on this World");
    EXPECT_EQ(dune.radiation, "");
    EXPECT_EQ(dune.lifeSupport, "");  // hostile, but not the power's
}

// The first naming records kRenameWorldFirstView and later renames record kRenameWorld. "Golden "
// matches the stored name after trimming, so no third record is made. "A name too long!" has 16
// characters, one over the limit of 15, and asks again. A blank name stores "unnamed" and is
// recorded.
TEST_F(WorldPageTest, RenamingAndFirstNaming) {
    world(6, "unnamed", kFoe);
    slot(1, 6, 6);
    load();
    // First naming, of any world the power looks at; no duplicate test.
    const WorldPageContent before = page(6);
    ASSERT_TRUE(before.namePrompt);
    EXPECT_EQ(before.namePrompt->title, "Enter World Name");
    EXPECT_TRUE(NameWorld(s, 6, std::string("Aurelia")).outcome.ok());
    EXPECT_EQ(st().GetWorldName(6), "Aurelia");
    EXPECT_EQ(renameSlot(1), (RenameSlot{kRenameWorldFirstView, 6, "Aurelia"}));

    EXPECT_EQ(
        page(1).renamePrompt,
        (NamePrompt{"Enter Name", "Please enter a name for this world (no more than 15 characters)", "Aurelia", 15}));
    EXPECT_TRUE(RenameWorld(s, 1, std::string("Golden")).outcome.ok());
    EXPECT_EQ(renameSlot(2), (RenameSlot{kRenameWorld, 1, "Golden"}));
    EXPECT_TRUE(RenameWorld(s, 1, std::string("Golden ")).outcome.ok());  // the same name: nothing to tell
    EXPECT_EQ(renamesRecorded(), 2);
    EXPECT_TRUE(RenameWorld(s, 1, std::nullopt).outcome.ok());  // Cancel keeps the name
    EXPECT_EQ(st().GetWorldName(1), "Golden");
    const Naming tooLong = RenameWorld(s, 1, std::string("A name too long!"));
    EXPECT_EQ(tooLong.outcome.title, "Name Too Long");
    EXPECT_TRUE(tooLong.askAgain);
    EXPECT_TRUE(RenameWorld(s, 1, std::string("  ")).outcome.ok());  // empty: unnamed, told to the host too
    EXPECT_EQ(st().GetWorldName(1), "unnamed");
    EXPECT_EQ(renameSlot(3), (RenameSlot{kRenameWorld, 1, "unnamed"}));
    EXPECT_EQ(RenameWorld(s, 4, std::string("Mine")).outcome.kind, Outcome::Kind::Refused);  // a foe's world
    EXPECT_EQ(st().GetWorldName(4), "Dune");
}

// The power controls worlds 1 and 9, so stepping wraps in both directions; starting from the foe's
// world 4, a forward step lands on 9. A power with no worlds gets world 0 and a refusal.
TEST_F(WorldPageTest, SteppingThroughControlledWorlds) {
    world(9, "Ninth", kMe);
    load();
    EXPECT_EQ(StepWorld(s, 1, true), (Step{9, std::nullopt}));
    EXPECT_EQ(StepWorld(s, 9, true), (Step{1, std::nullopt}));
    EXPECT_EQ(StepWorld(s, 1, false), (Step{9, std::nullopt}));
    EXPECT_EQ(StepWorld(s, 4, true), (Step{9, std::nullopt}));  // from a foreign world
    s.CurrentPower = kAlly;
    EXPECT_EQ(StepWorld(s, 1, true),
              (Step{0, Refusal{"No Controled Worlds", "This power does not control any worlds"}}));
}

// The power's own units open their views. Foreign units get a message, with the class in the
// picture text and a shorter owner line on the marker. Unit 0 and unit 4000 stay on the page.
TEST_F(WorldPageTest, PictureClicks) {
    army(1, kMe, 0, 1, "Guard");
    army(2, kFoe, 2, 1, "Raider");
    ship(1, kMe, 1, 1, 1);
    ship(2, kFoe, 4, 1, 1, "Bane");
    load();
    EXPECT_EQ(WorldArmyClick(s, 1), Go::to(View::Army, 1));
    EXPECT_EQ(WorldArmyClick(s, 2),
              Go::say("Army", "This is the Cavalry Corps 'Raider' belonging to the Hegemony power."));
    EXPECT_EQ(WorldArmyMarkerClick(s, 2),
              Go::say("Army", "This is the army 'Raider' belonging to the Hegemony power."));
    EXPECT_EQ(WorldShipClick(s, 1), Go::to(View::Ship, 1));
    const Go foreign = WorldShipClick(s, 2);
    ASSERT_TRUE(foreign.message);
    EXPECT_EQ(foreign.message->text.rfind("This is the Star Cruiser 'Bane' belonging to the Hegemony power.  ", 0), 0u);
    EXPECT_EQ(WorldShipMarkerClick(s, 2),
              Go::say("Ship", "This is the Star Cruiser 'Bane' belonging to the Hegemony power."));
    EXPECT_EQ(WorldArmyClick(s, 0), Go::stay());
    EXPECT_EQ(WorldShipClick(s, 4000), Go::stay());
}

// World numbers 0 and 1201 are refused. Activation sets the return view and moves CurrentSystem
// from 9 to Dune's system.
TEST_F(WorldPageTest, NoSuchWorldAndActivation) {
    load();
    s.CurrentWorld = 1201;
    EXPECT_TRUE(BuildWorldPage(s).refusal);
    s.CurrentWorld = 0;
    EXPECT_TRUE(BuildWorldPage(s).refusal);
    s.CurrentWorld = 4;
    s.CurrentSystem = 9;
    ActivateWorldView(s);
    EXPECT_EQ(s.ReturnView, View::World);
    EXPECT_EQ(s.CurrentSystem, 1);
}

}  // namespace
}  // namespace corvane
