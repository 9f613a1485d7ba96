/*
 * Checks the army page's decisions without any window. BuildArmyPage turns the session's
 * CurrentArmy into ArmyPageContent: caption, location lines, button states and refusal.
 * ArmyOrdersGate decides whether orders may be given, NameArmy and NameArmyAnyway check names and
 * record them, and NextArmy and PreviousArmy step through the power's armies. Each case writes its
 * units through the BrowseGame helpers and then calls load(), because the page functions read the
 * loaded session.
 */
#include "views/army_page.h"

#include <gtest/gtest.h>

#include "views/browse_fixture.h"

namespace corvane {
namespace {

// Worlds Aurelia (1) and Bastion (2) in system 1; a transport of the power carries army 9.
class ArmyPageTest : public testing::BrowseGame {
protected:
    // The ship's cargo fields (2, then reference 9) are what make army 9 in AnArmyAboardAShip read
    // as loaded on 'Ferry', since that army is given no world.
    void SetUp() override {
        system(1, "Aurel");
        world(1, "Aurelia", kMe, 100);
        world(2, "Bastion", kMe, 50);
        slot(1, 1, 1);
        slot(1, 2, 2);
        ship(1, kMe, 2, 1, 1, "Ferry");
        st().SetShipCargo(1, 2);
        st().SetShipCargoRef(1, 9);
    }
    // Goes through CurrentArmy as the view does, so the value stays set after the call;
    // AnArmyAboardAShip relies on it when it calls ActivateArmyView next.
    ArmyPageContent page(int a) {
        s.CurrentArmy = a;
        return BuildArmyPage(s);
    }
};

TEST_F(ArmyPageTest, MilitiaAndDisorderedInfantryMayNotBeOrdered) {
    struct Case {
        int type;
        const char* text;  // nullptr: the order window opens
    };
    // Type 1 and types 249 and 250 are refused with their own texts, while types 0 and 3 pass the
    // gate.
    const Case cases[] = {
        {1, "Militia corps may never be issued orders"},
        {249, "Disordered infantry corps may never be issued orders"},
        {250, "Disordered infantry corps may never be issued orders"},
        {0, nullptr},
        {3, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        // army() rewrites army 1 on each round, so every case starts from the same unit with only
        // its type changed. The order is set to 5 before load() so that a refusal can be seen
        // clearing it.
        army(1, kMe, k.type, 1);
        st().SetArmyOrder(1, 5);
        load();
        const Outcome o = ArmyOrdersGate(s, 1);
        if (k.text) {
            EXPECT_EQ(o.kind, Outcome::Kind::Refused);
            EXPECT_EQ(o.title, "Orders Not Permitted");
            EXPECT_EQ(o.text, k.text);
            EXPECT_EQ(st().GetArmyOrder(1), 0);  // returns fire if targeted
            // The cleared order must show both in the store and in the loaded tables.
            EXPECT_EQ(t().ArmyOrder[1], 0);
        } else {
            EXPECT_TRUE(o.ok());
            EXPECT_EQ(st().GetArmyOrder(1), 5);
        }
    }
}

TEST_F(ArmyPageTest, AnArmyAboardAShip) {
    army(9, kMe, 2, 0, "Riders");
    load();
    // These are set to values unrelated to the army, so the checks after ActivateArmyView show
    // that an army aboard a ship leaves them untouched.
    s.CurrentWorld = 2;
    s.CurrentSystem = 7;
    const ArmyPageContent c = page(9);
    ASSERT_FALSE(c.refusal);
    EXPECT_EQ(c.caption, "Aurelian League Cavalry Corps 'Riders'");
    EXPECT_EQ(c.location, "Loaded on ship 'Ferry'");
    EXPECT_EQ(c.carrier, 1);
    EXPECT_EQ(c.systemLine, "");
    // The buttons that need the army to stand on a world stay hidden for an army aboard a ship;
    // the report, stepping and power buttons remain visible.
    for (const ButtonState* b :
         {&c.changeOrders, &c.groupOrders, &c.viewWorld, &c.viewSystem, &c.previousLocation, &c.nextLocation})
        EXPECT_FALSE(b->visible) << b->caption;
    for (const ButtonState* b : {&c.armyReport, &c.previous, &c.next, &c.power}) EXPECT_TRUE(b->visible) << b->caption;

    ActivateArmyView(s);
    EXPECT_EQ(s.ReturnView, View::Army);
    EXPECT_EQ(s.CurrentWorld, 2);  // left as it was
    EXPECT_EQ(s.CurrentSystem, 7);
}

// Army 1 shares Aurelia with the foe's army 3, and army 2 is alone on Bastion. Only army 1 gets
// the group orders button, so an army of another power counts as another army on the world.
TEST_F(ArmyPageTest, WorldwideOrdersOnlyWithAnotherArmyOnTheWorld) {
    army(1, kMe, 0, 1, "Guard");
    army(2, kMe, 0, 2, "Lone");
    army(3, kFoe, 0, 1, "Raider");
    load();
    const ArmyPageContent shared = page(1);
    EXPECT_EQ(shared.location, "On Aurelia");
    EXPECT_EQ(shared.systemLine, "In Aurel system");
    EXPECT_TRUE(shared.groupOrders.visible);
    EXPECT_FALSE(shared.groupOrders.enabled);  // the group order window comes later
    EXPECT_TRUE(shared.viewWorld.visible && shared.viewWorld.enabled);
    EXPECT_EQ(shared.world, 1);
    EXPECT_EQ(shared.system, 1);
    EXPECT_FALSE(page(2).groupOrders.visible);

    // For an army on a world, activating the view moves CurrentWorld and CurrentSystem to where it
    // stands, unlike the case of an army aboard a ship.
    s.CurrentArmy = 1;
    ActivateArmyView(s);
    EXPECT_EQ(s.CurrentWorld, 1);
    EXPECT_EQ(s.CurrentSystem, 1);
    EXPECT_EQ(st().GetArmyListNo(3), 2);  // the armies on the world are numbered
}

// The values sit on either side of each band: 9 and 10 for Recruit and Regular, 99 and 100 for
// Regular and Veteran, 199 and 200 for Veteran and Ace.
TEST_F(ArmyPageTest, ExperienceAndTechnologyLines) {
    army(1, kMe, 4, 1);
    st().SetArmyForceField(1, 2);
    st().SetArmyXenoTech(1, 3);
    st().SetArmySurfaceWarfare(1, 4);
    load();
    const struct {
        int experience;
        const char* text;
    } cases[] = {{0, "Experience Level: Recruit"},   {9, "Experience Level: Recruit"},
                 {10, "Experience Level: Regular"},  {99, "Experience Level: Regular"},
                 {100, "Experience Level: Veteran"}, {199, "Experience Level: Veteran"},
                 {200, "Experience Level: Ace"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.experience);
        // Asserted so that a value the store rejects cannot leave the previous experience in place
        // and hide a wrong band.
        ASSERT_TRUE(st().SetArmyExperience(1, k.experience));
        EXPECT_EQ(page(1).experience, k.text);
    }
    const ArmyPageContent c = page(1);
    EXPECT_EQ(c.type, "Marine Corps");
    // Each tech line puts two spaces between the colon and the level.
    EXPECT_EQ(c.tech, (std::array<std::string, 3>{"Force Field Tech Level:  2", "Xeno-Technology Study Tech Level:  3",
                                                  "Surface Warfare Tech Level:  4"}));
    // Army 1's order was never set, and this is the same text the militia case gives for order 0.
    EXPECT_EQ(c.orders, "Return fire if targeted");
}

// Three paths are covered: a name over 10 characters is refused and asked again, another army's
// name raises a question without writing anything, and a name of exactly 10 characters is stored.
TEST_F(ArmyPageTest, NamingAnArmy) {
    army(1, kMe, 0, 1, "unnamed");
    army(2, kMe, 0, 1, "Guard");
    load();
    const ArmyPageContent c = page(1);
    ASSERT_TRUE(c.namePrompt);
    EXPECT_EQ(*c.namePrompt,
              (NamePrompt{"Enter Army Name",
                          "This army is unnamed. Please enter a name for the army (no more than 10 characters)",
                          "unnamed", 10}));
    // 'Eleven char' has 11 characters, one over the limit.
    const Naming tooLong = NameArmy(s, 1, std::string("Eleven char"));
    EXPECT_EQ(tooLong.outcome.title, "Name Too Long");
    EXPECT_EQ(tooLong.outcome.text, "The name you have entered is longer than 10 characters.  Please try again.");
    EXPECT_TRUE(tooLong.askAgain);
    const Naming asked = NameArmy(s, 1, std::string("Guard"));
    ASSERT_TRUE(asked.question);
    EXPECT_EQ(asked.question->title, "Duplicate Name for Army?");
    EXPECT_EQ(st().GetArmyName(1), "unnamed");
    // 'Ten chars!' has exactly 10 characters, the longest name accepted.
    EXPECT_TRUE(NameArmy(s, 1, std::string("Ten chars!")).outcome.ok());
    EXPECT_EQ(st().GetArmyName(1), "Ten chars!");
    // A name that is accepted is also written to rename slot 1 of the power's order file, with the
    // army kind.
    EXPECT_EQ(renameSlot(1), (RenameSlot{kRenameArmy, 1, "Ten chars!"}));
    // NameArmyAnyway skips the duplicate question, so army 2 takes the same name and its record
    // fills the next slot, 2.
    EXPECT_TRUE(NameArmyAnyway(s, 2, "Ten chars!").outcome.ok());
    EXPECT_EQ(renameSlot(2), (RenameSlot{kRenameArmy, 2, "Ten chars!"}));
}

// The power's armies are 3 and 8 on world 1 and 6 on world 2, and the foe's army 4 is skipped.
// Without the same-world flag the steps go 3, 6, 8 and wrap around. With the flag, 3 and 8
// alternate, and army 6, alone on its world, returns itself.
TEST_F(ArmyPageTest, SteppingAllAndOnTheSameWorld) {
    army(3, kMe, 0, 1);
    army(4, kFoe, 0, 1);
    army(6, kMe, 0, 2);
    army(8, kMe, 0, 1);
    load();
    EXPECT_EQ(NextArmy(s, 3, false), (Step{6, std::nullopt}));
    EXPECT_EQ(NextArmy(s, 8, false), (Step{3, std::nullopt}));
    EXPECT_EQ(PreviousArmy(s, 3, false), (Step{8, std::nullopt}));
    EXPECT_EQ(NextArmy(s, 3, true), (Step{8, std::nullopt}));
    EXPECT_EQ(NextArmy(s, 8, true), (Step{3, std::nullopt}));
    EXPECT_EQ(NextArmy(s, 6, true), (Step{6, std::nullopt}));
    EXPECT_EQ(PreviousArmy(s, 6, true), (Step{6, std::nullopt}));
}

// Army 1 belongs to the foe. The numbers 0 and 4801 name no army of the power, and every one of
// them gets a refusal.
TEST_F(ArmyPageTest, OnlyTheOwnArmiesOfThePower) {
    army(1, kFoe, 1, 1, "unnamed");
    army(2, kMe, 1, 1);
    load();
    for (int a : {0, 1, 4801}) {
        SCOPED_TRACE(a);
        EXPECT_TRUE(page(a).refusal);
    }
    // The gate refuses the foe's army without any message to show.
    EXPECT_EQ(ArmyOrdersGate(s, 1).kind, Outcome::Kind::Refused);
    EXPECT_FALSE(ArmyOrdersGate(s, 1).hasMessage());
    EXPECT_EQ(NameArmy(s, 1, std::string("Mine")).outcome.kind, Outcome::Kind::Refused);
    EXPECT_EQ(st().GetArmyName(1), "unnamed");
    // While the session's busy hold is kept, even the power's own army is answered Busy.
    const auto hold = s.busy.hold();
    EXPECT_EQ(ArmyOrdersGate(s, 2).kind, Outcome::Kind::Busy);
}

}  // namespace
}  // namespace corvane
