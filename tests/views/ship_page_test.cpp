/*
 * Tests for the single-ship page. They cover how NextShip and PreviousShip step between the
 * power's ships in each StepMode, what BuildShipPage shows for a ship and when it refuses, how
 * NameShip and NameShipAnyway handle duplicate and over-long names, and what ActivateShipView sets
 * in the session. Each test places its ships, calls load and then queries the session `s`. The
 * page helper routes the chosen ship through s.CurrentShip.
 */
#include "views/ship_page.h"

#include <gtest/gtest.h>

#include "views/browse_fixture.h"

namespace corvane {
namespace {

// System 1 "Aurel" with the power's world Aurelia in slot 1, an empty slot 2 and a jump point
// to Borea; the power's ships are placed by each test.
class ShipPageTest : public testing::BrowseGame {
protected:
    void SetUp() override {
        system(1, "Aurel");
        system(2, "Borea");
        world(1, "Aurelia", kMe, 100);
        slot(1, 1, 1);
        slot(1, 2, 0);
        jump(1, 1, 2);
    }
    // BuildShipPage takes only the session, so the ship to show is passed through s.CurrentShip;
    // the value stays set for any later call in the same test.
    ShipPageContent page(int ship) {
        s.CurrentShip = ship;
        return BuildShipPage(s);
    }
};

// Ship 8 shares the place but belongs to kFoe, so no mode may step onto it; with one own ship
// every mode returns ship 7 itself and carries no refusal.
TEST_F(ShipPageTest, ALoneShipStepsOntoItself) {
    ship(7, kMe, 1, 1, 1);
    ship(8, kFoe, 1, 1, 1);
    load();
    for (StepMode mode : {StepMode::All, StepMode::SameLocation, StepMode::Orderless}) {
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_EQ(NextShip(s, 7, mode), (Step{7, std::nullopt}));
        EXPECT_EQ(PreviousShip(s, 7, mode), (Step{7, std::nullopt}));
    }
}

// The own ships in number order are 2, 9, 14 and 2999. Ship 9 is at place 7 of system 1 and ship
// 2999 is in system 2, so only 2 and 14 share a location; foe ship 5 is never a stop.
TEST_F(ShipPageTest, SteppingWrapsRoundTheOwnShips) {
    ship(2, kMe, 1, 1, 1);
    ship(5, kFoe, 1, 1, 1);
    ship(9, kMe, 4, 1, 7);
    ship(14, kMe, 1, 1, 1);
    ship(2999, kMe, 1, 2, 1);
    load();
    struct Case {
        int from;
        StepMode mode;
        bool forward;
        int to;
    };
    // Each case reads as from, mode, direction, expected ship. For example, SameLocation from 9
    // finds no other own ship at place 7 and returns 9.
    const Case cases[] = {
        {2, StepMode::All, true, 9},
        {9, StepMode::All, true, 14},
        {2999, StepMode::All, true, 2},   // after the last ship comes the first
        {2, StepMode::All, false, 2999},  // before the first comes the last
        {2, StepMode::SameLocation, true, 14},
        {14, StepMode::SameLocation, true, 2},
        {2, StepMode::SameLocation, false, 14},
        {9, StepMode::SameLocation, true, 9},
    };
    for (const Case& k : cases) {
        // The trace labels a failing case with its start ship, mode number and direction.
        SCOPED_TRACE(::testing::Message() << k.from << " " << static_cast<int>(k.mode) << " " << k.forward);
        const Step step = k.forward ? NextShip(s, k.from, k.mode) : PreviousShip(s, k.from, k.mode);
        EXPECT_EQ(step, (Step{k.to, std::nullopt}));
    }
}

// Ship 2 has an ordinary order, ship 4 only a standing order of -1, ship 6 neither and ship 8 is
// foreign, so 6 is the one orderless own ship. Stepping from 2 reaches 6 both ways, and 6 finds
// itself.
TEST_F(ShipPageTest, OrderlessStepsSkipOrderedAndPatrollingShips) {
    ship(2, kMe, 1, 1, 1);
    ship(4, kMe, 1, 1, 1);
    ship(6, kMe, 1, 1, 1);
    ship(8, kFoe, 1, 1, 1);  // another power's ship without orders
    st().SetShipOrder(2, 101);
    st().SetShipStandingOrder(4, -1);  // patrolling on station
    load();
    EXPECT_EQ(NextShip(s, 2, StepMode::Orderless), (Step{6, std::nullopt}));
    EXPECT_EQ(PreviousShip(s, 2, StepMode::Orderless), (Step{6, std::nullopt}));
    EXPECT_EQ(NextShip(s, 6, StepMode::Orderless), (Step{6, std::nullopt}));

    // Once ship 6 has an order no own ship is orderless. The step then returns unit 0 with a
    // refusal, even when starting from a ship that has orders itself.
    ASSERT_TRUE(st().SetShipOrder(6, 1));
    const Step none = NextShip(s, 2, StepMode::Orderless);
    EXPECT_EQ(none, (Step{0, Refusal{"No More Orderless Ships", "There are no more ships without orders issued."}}));
    EXPECT_EQ(PreviousShip(s, 6, StepMode::Orderless).unit, 0);
}

// Per the comments, type 3 is a Monitor with no cargo line and type 1 is a transport whose cargo
// line ends in a space. Only type 5 gets the interstellar travel text.
TEST_F(ShipPageTest, TravelCargoAndDamageByType) {
    ship(1, kMe, 3, 1, 1, "Warden");  // Monitor
    ship(2, kMe, 5, 1, 1, "Hammer");  // Dreadnaught, capacity 24
    ship(3, kMe, 1, 1, 1, "Hauler");  // Interplanetary Transport
    load();
    const ShipPageContent monitor = page(1);
    EXPECT_EQ(monitor.caption, "Aurelian League Monitor 'Warden'");
    EXPECT_EQ(monitor.travel, "This ship may move only within this system");
    EXPECT_EQ(monitor.cargo, "");
    const ShipPageContent hauler = page(3);
    EXPECT_EQ(hauler.cargo, "Cargo: Empty ");
    EXPECT_EQ(page(2).travel, "This ship is capable of interstellar travel");

    struct Case {
        int damage;
        std::optional<Rgb> colour;
    };
    // Damage bands on the capacity-24 Dreadnaught: 0 has no colour, 1–12 blue, 13–18 orange, 19–24
    // red. The edges 12 and 18 are half and three quarters of 24.
    const Case cases[] = {{0, std::nullopt}, {1, kBlue}, {12, kBlue}, {13, kOrange},
                          {18, kOrange},     {19, kRed}, {24, kRed}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.damage);
        // Damage is written to the store before each rebuild, so every case reads the ship fresh.
        ASSERT_TRUE(st().SetShipDamage(2, k.damage));
        const ShipPageContent c = page(2);
        EXPECT_EQ(c.damage, "Current damage: " + std::to_string(k.damage));
        EXPECT_EQ(c.damageColour, k.colour);
    }
    EXPECT_EQ(DamageColour(3, 0), std::nullopt);  // an unknown type has no scale
}

// Place 1 is slot 1 holding Aurelia, place 2 the empty slot, place 7 the jump point and place 3
// lies deep in the system. Only a ship over a world gets the view-world button and a non-zero
// world.
TEST_F(ShipPageTest, ViewWorldOnlyOverAWorld) {
    ship(1, kMe, 1, 1, 1);  // over Aurelia
    ship(2, kMe, 1, 1, 7);  // at the jump point
    ship(3, kMe, 1, 1, 2);  // over an empty slot
    ship(4, kMe, 1, 1, 3);  // deep in the system
    load();
    const ShipPageContent orbiting = page(1);
    EXPECT_TRUE(orbiting.viewWorld.visible);
    EXPECT_EQ(orbiting.world, 1);
    EXPECT_EQ(orbiting.location, "Orbiting Aurelia");
    EXPECT_EQ(orbiting.systemLine, "In Aurel system");
    for (int sh : {2, 3, 4}) {
        SCOPED_TRACE(sh);
        EXPECT_FALSE(page(sh).viewWorld.visible);
        EXPECT_EQ(page(sh).world, 0);
    }
    // The jump point's text names the system at its far end, Borea, taken from jump(1, 1, 2).
    EXPECT_EQ(page(2).location, "At jump point to Borea system");
}

// Ship 1 joins squadron 3 and ship 2 stays detached. The squadron button changes its caption and
// help text with membership, while change-orders and fleet-report stay disabled.
TEST_F(ShipPageTest, SquadronLineAndTheButtonsNotReadyYet) {
    ship(1, kMe, 4, 1, 1);
    ship(2, kMe, 4, 1, 1);
    st().SetShipSquadron(1, 3);
    st().SetSquadronName(kMe, 3, "Red");
    load();
    const ShipPageContent in = page(1);
    EXPECT_EQ(in.squadron, 3);
    EXPECT_EQ(in.squadronLine, "Squadron 'Red' (3)");
    EXPECT_EQ(in.squadronButton, (ButtonState{true, false, "View Squadron", "Click here to view squadron details"}));
    const ShipPageContent out = page(2);
    EXPECT_EQ(out.squadronLine, "");
    EXPECT_EQ(out.squadronButton, (ButtonState{true, false, "Join Squadron",
                                               "Click here to access options for joining this ship to a squadron"}));
    EXPECT_FALSE(out.changeOrders.enabled);
    EXPECT_FALSE(out.fleetReport.enabled);
    EXPECT_TRUE(out.next.enabled && out.nextOrderless.enabled && out.viewSystem.enabled);
    EXPECT_EQ(out.experience, "Experience Level: Recruit");
    // The tech line keeps two spaces before its level.
    EXPECT_EQ(out.tech[1], "Damage Control Tech Level:  0");

    // ActivateShipView sets the return view and takes the system and squadron from the ship. It
    // also numbers the ships at its place, so ship 2 gets list number 2.
    s.CurrentShip = 1;
    ActivateShipView(s);
    EXPECT_EQ(s.ReturnView, View::Ship);
    EXPECT_EQ(s.CurrentSystem, 1);
    EXPECT_EQ(s.CurrentSquadron, 3);
    EXPECT_EQ(st().GetShipListNo(2), 2);  // the ships at its place are numbered
}

// Ship 1 named "unnamed" gets a name prompt. A name already held by own ship 2 only raises a
// question and changes nothing until NameShipAnyway writes it and records rename slot 1.
TEST_F(ShipPageTest, NamingAsksBeforeTakingAnotherShipsName) {
    ship(1, kMe, 4, 1, 1, "unnamed");
    ship(2, kMe, 4, 1, 1, "Vigil");
    ship(3, kFoe, 4, 1, 1, "Lance");
    load();
    const ShipPageContent c = page(1);
    ASSERT_TRUE(c.namePrompt);
    EXPECT_EQ(c.namePrompt->text,
              "This Star Cruiser is unnamed. Please enter a name for the ship (no more than 15 characters)");
    EXPECT_EQ(c.namePrompt->title, "Enter Ship Name");

    const Naming asked = NameShip(s, 1, std::string("Vigil"));
    ASSERT_TRUE(asked.question);
    EXPECT_EQ(asked.question->title, "Duplicate Name for Ship?");
    EXPECT_EQ(asked.question->text,
              "The name you have entered is already in use for another ship owned by this power.  Select 'Yes' to use "
              "this name anyway, or select 'No' to try again:");
    EXPECT_EQ(st().GetShipName(1), "unnamed");
    EXPECT_EQ(renamesRecorded(), 0);

    EXPECT_TRUE(NameShipAnyway(s, 1, "Vigil").outcome.ok());
    EXPECT_EQ(st().GetShipName(1), "Vigil");
    EXPECT_EQ(renameSlot(1), (RenameSlot{kRenameShip, 1, "Vigil"}));

    // The name is reset before each attempt so every call starts from an unnamed ship. Here
    // "Lance" counts as the second recorded rename, and naming it "unnamed" adds none.
    ASSERT_TRUE(st().SetShipName(1, "unnamed"));
    EXPECT_FALSE(NameShip(s, 1, std::string("Lance")).question);  // another power's name is free
    ASSERT_TRUE(st().SetShipName(1, "unnamed"));
    EXPECT_TRUE(NameShip(s, 1, std::string("unnamed")).outcome.ok());
    EXPECT_EQ(renamesRecorded(), 2);  // "unnamed" records nothing
    // "Sixteen chars ab" is 16 characters, one over the 15 allowed by the prompt, so the caller is
    // asked again.
    EXPECT_TRUE(NameShip(s, 1, std::string("Sixteen chars ab")).askAgain);
}

// Ship 0, foe ship 2 and ship 3001, which was never placed, each get a refusal and an empty
// caption. Naming calls on a foreign ship are refused and leave its name alone.
TEST_F(ShipPageTest, OnlyTheOwnShipsOfThePower) {
    ship(1, kMe, 4, 1, 1, "unnamed");
    ship(2, kFoe, 4, 1, 1, "unnamed");
    load();
    for (int sh : {0, 2, 3001}) {
        SCOPED_TRACE(sh);
        const ShipPageContent c = page(sh);
        ASSERT_TRUE(c.refusal);
        EXPECT_EQ(c.caption, "");
    }
    EXPECT_EQ(page(2).refusal->text, "This ship does not belong to the Aurelian League power.");
    EXPECT_EQ(NameShip(s, 2, std::string("Mine")).outcome.kind, Outcome::Kind::Refused);
    EXPECT_EQ(NameShipAnyway(s, 2, "Mine").outcome.kind, Outcome::Kind::Refused);
    EXPECT_EQ(st().GetShipName(2), "unnamed");
    // Activating the view on a foreign ship leaves CurrentSystem at its earlier value of 9.
    s.CurrentSystem = 9;
    s.CurrentShip = 2;
    ActivateShipView(s);
    EXPECT_EQ(s.CurrentSystem, 9);
}

}  // namespace
}  // namespace corvane
