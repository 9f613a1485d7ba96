/*
 * Tests the find lists a session offers for systems, worlds, ships, armies, squadrons, homeworlds
 * and colour changes, plus the row filter and sort they share. FindListTest writes a small game
 * through the BrowseGame helpers, and each of its tests calls load() before building a list so the
 * rows come from the stored records. A test then checks the caption, the rows as unit and text
 * pairs, and what the matching Choose function returns for a picked unit. The homeworld and colour
 * choices write through the store, so later checks read the changed records back.
 */
#include "views/find_lists.h"

#include <gtest/gtest.h>

#include "support/scripted_dialogs.h"
#include "views/browse_fixture.h"
#include "views/system_page.h"

namespace corvane {
namespace {

// The power holds Aurelia in "aurel" (a lower-case name sorts among the others), has an army on
// the Hegemony's Bastion, a ship in Borea and has only visited Cygnet; Dorado it has never seen.
class FindListTest : public testing::BrowseGame {
protected:
    // Going by the slot calls and the "in 'aurel' System" rows, worlds 1, 2 and 6 sit in system 1
    // and world 3 in system 4.
    void SetUp() override {
        system(1, "aurel");
        system(2, "Borea");
        system(3, "Cygnet");
        system(4, "Dorado");
        world(1, "Aurelia", kMe, 100);
        world(2, "Bastion", kFoe, 60);
        world(3, "Dune", kFoe, 40);
        world(6, "Outpost", kMe);  // no one there: not visible to the power
        slot(1, 1, 1);
        slot(1, 2, 2);
        slot(4, 1, 3);
        slot(1, 3, 6);
        // Marking system 3 visited is what puts Cygnet in the system list and makes it open as
        // View::Visited rather than View::System.
        visited(3, 190);
        // Vigil shows as a Star Cruiser in 'aurel' and Ferry as an Interstellar Transport in
        // 'Borea'; the foe's Bane and power 2's Trader never appear in the power's ship rows.
        ship(1, kMe, 4, 1, 1, "Vigil");
        ship(2, kMe, 2, 2, 7, "Ferry");
        ship(3, kFoe, 4, 1, 2, "Bane");
        ship(4, 2, 1, 1, 7, "Trader");  // Free Worlds, met in the system
        // Ship 1 joins squadron 3, named Red and placed in system 1, which yields both the
        // "(squadron 'Red'(3))" ship text and the one squadron row.
        st().SetShipSquadron(1, 3);
        st().SetSquadronName(kMe, 3, "Red");
        st().SetSquadronSystem(kMe, 3, 1);
        // Guard stands on world 2 (Bastion), and Riders has world 0 and shows as embarked; army 3
        // is the foe's and is never listed.
        army(1, kMe, 0, 2, "Guard");
        army(2, kMe, 2, 0, "Riders");
        army(3, kFoe, 0, 2, "Raider");
    }
};

// Dorado holds nothing of the power's and was never visited, so it is left out; the rows are in
// case-insensitive text order, so "aurel" comes first.
TEST_F(FindListTest, SystemsKnownOrVisitedSortedByText) {
    load();
    const FoundList c = BuildSystemFindList(s);
    EXPECT_EQ(c.caption, "Systems known to Aurelian League");
    EXPECT_EQ(c.fixedText, "Click on one of the systems at the left to view that system");
    EXPECT_EQ(c.rows, (std::vector<FoundRow>{{1, "aurel"}, {2, "Borea"}, {3, "Cygnet"}}));
    EXPECT_EQ(ChooseFoundSystem(s, 2), Go::to(View::System, 2));
    EXPECT_EQ(ChooseFoundSystem(s, 3), Go::to(View::Visited, 3));  // visited once, not watched now
    // Unit 0 is no system in the list, so the choice keeps the current view.
    EXPECT_EQ(ChooseFoundSystem(s, 0), Go::stay());
}

// Dune and the empty Outpost are not visible, so two rows remain; the own world gets a "* - "
// prefix, and "'" sorts before "*", so Bastion comes first.
TEST_F(FindListTest, WorldsVisibleWithTheOwnMarked) {
    load();
    const FoundList c = BuildWorldFindList(s);
    EXPECT_EQ(c.caption, "Worlds visible to Aurelian League");
    EXPECT_EQ(c.rows,
              (std::vector<FoundRow>{{2, "'Bastion' in 'aurel' System"}, {1, "* - 'Aurelia' in 'aurel' System"}}));
    EXPECT_EQ(ChooseFoundWorld(s, 2), Go::to(View::World, 2));
}

// The rows sort by text, so "Interstellar ..." comes before "Star ...". Ships of other powers are
// left out and cannot be chosen.
TEST_F(FindListTest, ShipsOfThePowerWithTheirSquadron) {
    load();
    const FoundList c = BuildShipFindList(s);
    EXPECT_EQ(c.caption, "Ships belonging to Aurelian League");
    EXPECT_EQ(c.rows, (std::vector<FoundRow>{{2, "Interstellar Transport 'Ferry' in 'Borea' system"},
                                             {1, "Star Cruiser 'Vigil' (squadron 'Red'(3)) in 'aurel' system"}}));
    EXPECT_EQ(ChooseFoundShip(s, 1), Go::to(View::Ship, 1));
    EXPECT_EQ(ChooseFoundShip(s, 3), Go::stay());  // not the power's
}

// Cavalry sorts before Infantry; choosing the foe's army 3 keeps the current view.
TEST_F(FindListTest, ArmiesOnWorldsAndEmbarked) {
    load();
    const FoundList c = BuildArmyFindList(s);
    EXPECT_EQ(c.caption, "Army of the Aurelian League");
    EXPECT_EQ(c.rows, (std::vector<FoundRow>{{2, "Cavalry Corps 'Riders' (embarked)"},
                                             {1, "Infantry Corps 'Guard' (on world 'Bastion')"}}));
    EXPECT_EQ(ChooseFoundArmy(s, 2), Go::to(View::Army, 2));
    EXPECT_EQ(ChooseFoundArmy(s, 3), Go::stay());
}

TEST_F(FindListTest, SquadronsOrTheirPlaceholder) {
    load();
    EXPECT_EQ(BuildSquadronFindList(s).rows, (std::vector<FoundRow>{{3, "'Red' (3) in 'aurel' System"}}));
    EXPECT_EQ(ChooseFoundSquadron(s, 3), Go::to(View::Squadron, 3));
    EXPECT_EQ(ChooseFoundSquadron(s, 4), Go::stay());

    // With no system the squadron is no longer active, so the list falls back to a single
    // placeholder row with unit 0.
    ASSERT_TRUE(st().SetSquadronSystem(kMe, 3, 0));
    EXPECT_EQ(BuildSquadronFindList(s).rows, (std::vector<FoundRow>{{0, "No Active Squadrons"}}));
    // The refusal sends the player back to ReturnView, so it is set here. Following a Go with unit
    // 0 must leave the selections as they were.
    s.ReturnView = View::World;
    s.CurrentWorld = 2;
    const Go back = ChooseFoundSquadron(s, 0);
    EXPECT_EQ(back,
              (Go{View::World, 0, Refusal{"No Active Squadrons", "This power currently has no squadrons active."}}));
    Follow(s, back);
    EXPECT_EQ(s.CurrentWorld, 2);
    EXPECT_EQ(s.CurrentSquadron, 0);
}

// Outpost is the power's but not visible, and Bastion is the foe's; so Aurelia is the only
// homeworld offered, and choosing either of the other two is refused.
TEST_F(FindListTest, HomeworldChosenIsWrittenAndSubmitted) {
    load();
    const FoundList c = BuildHomeworldList(s);
    EXPECT_EQ(c.caption, "Select Homeworld");
    EXPECT_EQ(c.rows, (std::vector<FoundRow>{{1, "Aurelia"}}));

    EXPECT_EQ(ChooseHomeworld(s, 2).kind, Outcome::Kind::Refused);  // the Hegemony's
    EXPECT_EQ(ChooseHomeworld(s, 6).kind, Outcome::Kind::Refused);  // not visible
    {
        // While the hold object lives, the session counts as busy; the choice is then turned away
        // and nothing is stored, as the next check confirms.
        const auto hold = s.busy.hold();
        EXPECT_EQ(ChooseHomeworld(s, 1).kind, Outcome::Kind::Busy);
    }
    EXPECT_EQ(st().GetPowerHomeworld(kMe), 0);

    EXPECT_TRUE(ChooseHomeworld(s, 1).ok());
    EXPECT_EQ(st().GetPowerHomeworld(kMe), 1);  // Power.Dat
    testing::ScriptedDialogs dialogs;
    // The order file written afterwards must carry the chosen homeworld 1 as the 16-bit value read
    // at position 31.
    ASSERT_TRUE(WriteOrderFile(s, dialogs).written);
    EXPECT_EQ(fileio::GetI16(fileio::ReadAll(s.store.path(PowerFileName("XPO", kMe))), 31), 1);
}

TEST_F(FindListTest, OtherPowersColoursAndTheirPictures) {
    st().SetPowerName(1, "");  // met in the system, but nameless
    // Power 1's ship in system 1 means the power has met it, yet its blank name keeps it off the
    // colour list.
    ship(5, 1, 1, 1, 7);
    load();
    const FoundList powers = BuildColourPowerList(s);
    EXPECT_EQ(powers.caption, "Select Power for Color Change");
    EXPECT_EQ(powers.rows, (std::vector<FoundRow>{{2, "Free Worlds"}, {kFoe, "Hegemony"}}));

    // The names follow ColourPictureNames, and the flag list runs from set 1 to set 27.
    ColourPageContent c = BuildColourPage(s, kFoe);
    ASSERT_FALSE(c.refusal);
    EXPECT_EQ(c.caption, "Change Display Colors");
    EXPECT_EQ(c.powerLine, "Power:  Hegemony");
    EXPECT_EQ(c.current, (std::array<std::string, 3>{"F09", "S009", "A09"}));
    EXPECT_EQ(c.flags.front(), "F01");
    EXPECT_EQ(c.flags.back(), "F27");

    EXPECT_TRUE(ChangePowerColour(s, kFoe, 12).ok());
    EXPECT_EQ(st().GetPowerPictureSet(kFoe), 12);
    c = BuildColourPage(s, kFoe);
    EXPECT_EQ(c.current, (std::array<std::string, 3>{"F12", "S012", "A12"}));
    // The Hegemony's Star Cruiser over Bastion, where the power's army stands, in the new colours.
    s.CurrentSystem = 1;
    // The system page picks up the new set at once; the foe's ship over Bastion now shows a
    // picture ending in 12.
    EXPECT_EQ(BuildSystemPage(s).places[1].pictures.at(0).picture, "S412");

    EXPECT_TRUE(BuildColourPage(s, kMe).powerLine == "Power:  Aurelian League");
    EXPECT_TRUE(BuildColourPage(s, kAlly).refusal);  // never met
    // Each pair is refused: kAlly was never met, sets 0 and 28 fall outside 1 to 27, power 1 is
    // nameless and power 0 is no power. The checks after the loop show that no set was changed.
    for (const auto& [power, set] :
         std::vector<std::pair<int, int>>{{kAlly, 5}, {kFoe, 0}, {kFoe, 28}, {1, 5}, {0, 5}}) {
        SCOPED_TRACE(::testing::Message() << power << " " << set);
        EXPECT_EQ(ChangePowerColour(s, power, set).kind, Outcome::Kind::Refused);
    }
    EXPECT_EQ(st().GetPowerPictureSet(kFoe), 12);
    EXPECT_EQ(st().GetPowerPictureSet(kAlly), 8);
}

// Blank or all-space text keeps every row; otherwise a row stays if its text holds the typed text,
// ignoring case, quotes included.
TEST(FindListFilter, CaseInsensitiveSubstring) {
    const std::vector<FoundRow> rows = {{1, "aurel"}, {2, "Borea"}, {3, "Star Cruiser 'Vigil' in 'Borea' system"}};
    struct Case {
        const char* typed;
        std::vector<int> units;
    };
    const Case cases[] = {
        {"", {1, 2, 3}}, {"   ", {1, 2, 3}}, {"BOREA", {2, 3}}, {"aur", {1}}, {"'vigil'", {3}}, {"zzz", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        std::vector<int> got;
        for (const FoundRow& r : FilterRows(rows, k.typed)) got.push_back(r.unit);
        EXPECT_EQ(got, k.units);
    }
}

// Ties in case-insensitive text are broken by unit number, so the three alphas come out as 1, 3,
// 5.
TEST(FindListSort, TextRegardlessOfCaseThenNumber) {
    std::vector<FoundRow> rows = {{4, "beta"}, {1, "Alpha"}, {3, "alpha"}, {2, "Beta"}, {5, "alpha"}};
    SortRowsByText(rows);
    EXPECT_EQ(rows, (std::vector<FoundRow>{{1, "Alpha"}, {3, "alpha"}, {5, "alpha"}, {2, "Beta"}, {4, "beta"}}));
}

}  // namespace
}  // namespace corvane
