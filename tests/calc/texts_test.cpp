/*
 * Checks the text and picture-name builders against the game tables: type, technology and order
 * names, full ship and army order texts, locations and move history, cargo, ship summary lines,
 * scanner reports, damage grades, world descriptions, picture names and scenario status. Most
 * tests fill a small world through the CalcTest helpers, change one order or field at a time and
 * compare the whole string, so spacing and trailing blanks are part of what is checked. Numbers of
 * 0 or past a table are expected to give empty text wherever they are tried.
 */
#include "calc/texts.h"

#include <gtest/gtest.h>

#include "calc/calc_fixture.h"

namespace corvane {
namespace {

using testing::CalcTest;

// Ship names exist only for codes 1 to 7, army names for 0 to 4 plus 249 and 250, which share the
// disordered infantry name; every other code, negatives included, gives an empty string.
// Technology names run from 1 to 11.
TEST(TypeNames, ShipArmyAndTechnology) {
    const std::vector<std::pair<int, std::string>> ships = {{0, ""},
                                                            {1, "Interplanetary Transport"},
                                                            {2, "Interstellar Transport"},
                                                            {3, "Monitor"},
                                                            {4, "Star Cruiser"},
                                                            {5, "Dreadnaught"},
                                                            {6, "Star Liner"},
                                                            {7, "Factory Ship"},
                                                            {8, ""},
                                                            {249, ""},
                                                            {-1, ""}};
    for (const auto& [code, name] : ships) EXPECT_EQ(ShipTypeName(code), name) << code;
    const std::vector<std::pair<int, std::string>> armies = {{0, "Infantry Corps"},
                                                             {1, "Militia Corps"},
                                                             {2, "Cavalry Corps"},
                                                             {3, "Armored Corps"},
                                                             {4, "Marine Corps"},
                                                             {5, ""},
                                                             {249, "Infantry (disordered)"},
                                                             {250, "Infantry (disordered)"},
                                                             {251, ""},
                                                             {-1, ""}};
    for (const auto& [code, name] : armies) EXPECT_EQ(ArmyTypeName(code), name) << code;
    EXPECT_EQ(TechName(1), "Interplanetary Travel");
    EXPECT_EQ(TechName(4), "Xeno Technology Studies");
    EXPECT_EQ(TechName(11), "Scanner Technology");
    EXPECT_EQ(TechName(0), "");
    EXPECT_EQ(TechName(12), "");
}

TEST(OrderTexts, EveryCodeOfTheTable) {
    // Codes 2 and 3 end with a space and the civilian codes start with one because a target or the
    // civilian phrase is joined on. In the 100s the tens digit picks the loading step (1 unload, 2
    // and 6 resource points, 3 army, 4, 5, 7, 8 and 9 civilians) and the units digit 1 move or 2
    // move and jump; 103 is a plain jump. 210 to 219 repeat those loads with go to, and 12, 100,
    // 220 and 255 have no text.
    const std::vector<std::pair<int, std::string>> table = {{0, "Return fire if targeted"},
                                                            {1, "Hold fire"},
                                                            {2, "Attack "},
                                                            {3, "Attack "},
                                                            {4, "Attack infrastructure"},
                                                            {5, "Attack civilians belonging to "},
                                                            {6, "Board ship"},
                                                            {7, "Refit or load special cargo"},
                                                            {8, "Demobilize"},
                                                            {9, "Transfer control to "},
                                                            {10, "Unload"},
                                                            {11, "Marine assault on "},
                                                            {12, ""},
                                                            {20, "Load resource point"},
                                                            {30, "Load army corps"},
                                                            {40, " power"},
                                                            {50, " power"},
                                                            {60, "Load 2 resource points"},
                                                            {70, " power"},
                                                            {80, " power"},
                                                            {90, " power"},
                                                            {100, ""},
                                                            {101, "Move to "},
                                                            {102, "Move and jump to "},
                                                            {103, "Jump to "},
                                                            {111, "Unload and move to "},
                                                            {112, "Unload, move and jump to "},
                                                            {121, "Load resource point and move to "},
                                                            {122, "Load resource point, move and jump to "},
                                                            {131, "Load army corps and move to "},
                                                            {132, "Load army corps, move and jump to "},
                                                            {141, " power and move to "},
                                                            {142, " power, move and jump to "},
                                                            {151, " power and move to "},
                                                            {152, " power, move and jump to "},
                                                            {161, "Load 2 resource points and move to "},
                                                            {162, "Load 2 resource points, move and jump to "},
                                                            {171, " power and move to "},
                                                            {172, " power, move and jump to "},
                                                            {181, " power and move to "},
                                                            {182, " power, move and jump to "},
                                                            {191, " power and move to "},
                                                            {192, " power, move and jump to "},
                                                            {200, "On scheduled route "},
                                                            {210, "Go to "},
                                                            {211, "Unload and go to "},
                                                            {212, "Load resource point and go to "},
                                                            {213, "Load army and go to "},
                                                            {214, " power and go to "},
                                                            {215, " power and go to "},
                                                            {216, "Load 2 resource points and go to "},
                                                            {217, " power and go to "},
                                                            {218, " power and go to "},
                                                            {219, " power and go to "},
                                                            {220, ""},
                                                            {255, ""},
                                                            {-1, ""}};
    for (const auto& [code, text] : table) EXPECT_EQ(OrderText(code), text) << code;
    // The count word comes from the tens digit alone, 4 one, 5 two, 7 three, 8 four, 9 five,
    // whatever the hundreds; 101 has tens 0 and so no phrase.
    EXPECT_EQ(CivilianLoadPhrase(40), "Load one civilian of ");
    EXPECT_EQ(CivilianLoadPhrase(152), "Load two civilians of ");
    EXPECT_EQ(CivilianLoadPhrase(171), "Load three civilians of ");
    EXPECT_EQ(CivilianLoadPhrase(182), "Load four civilians of ");
    EXPECT_EQ(CivilianLoadPhrase(192), "Load five civilians of ");
    EXPECT_EQ(CivilianLoadPhrase(101), "");
}

// A ship of ours in system 2, which holds Earth in slot 3, an empty slot 4, a deep point in
// slot 5, an unexplored jump point (place 7), one to Sol (place 8) and a deep point (place 9).
// Vega lies three charted jumps away, Rigel cannot be reached.
class OrderTextTest : public CalcTest {
protected:
    // kShip is the ship under test, kThem the other power, and the two targets a ship and an army
    // of that power.
    static constexpr int kShip = 1, kThem = 3, kTargetShip = 20, kTargetArmy = 30;
    OrderTextTest() {
        store.SetPowerName(kMe, "Terrans");
        store.SetPowerName(kThem, "Zorgons");
        t().SystemName.set(2, "Home");
        t().SystemName.set(5, "Sol");
        t().SystemName.set(6, "Kent");
        t().SystemName.set(8, "Vega");
        t().SystemName.set(9, "Rigel");
        Slot(2, 3, 10);
        Slot(2, 5, -1);
        for (int k = 1; k <= 6; ++k)
            for (int n : {2, 5, 6, 8}) Jump(n, k, -1);
        Jump(2, 1, 0);
        Jump(2, 2, 5);
        Jump(5, 4, 6);
        Jump(6, 1, 8);
        for (int n : {5, 6, 8, 9}) t().SystemPresence.set(n, kMe, 1);
        World(10, kMe, 2, 1, "Earth");
        Ship(kShip, kMe, 4, 2, 3, "Avenger");
        Ship(kTargetShip, kThem, 3, 2, 3, "Raider");
        // List numbers are what appears in brackets after a target's name, as in 'Raider' (2).
        store.SetShipListNo(kTargetShip, 2);
        Army(kTargetArmy, kThem, 3, 10, "Iron");
        store.SetArmyListNo(kTargetArmy, 4);
        store.SetRouteName(12, "Milk Run");
    }
    // Sets kShip's order, target, destination and standing order, then builds the text from a
    // fresh game() so it sees the tables as they now stand.
    std::string Order(int order, int target, int dest, int standing = 0) {
        t().ShipOrder.set(kShip, order);
        t().ShipOrderTarget.set(kShip, target);
        t().ShipOrderDest.set(kShip, dest);
        store.SetShipStandingOrder(kShip, standing);
        return ShipOrderText(game(), kShip);
    }
};

struct OrderCase {
    int order, target, dest, standing;
    std::string text;
};

TEST_F(OrderTextTest, ShipOrders) {
    // A standing order of -1 turns order 0 into the patrol text but leaves order 1 alone. A ship
    // target prints owner, the word ship, quoted name and list number; an army target prints its
    // type name in place of ship. Target 0 prints a select placeholder, and for order 4 target 1
    // means the trading post and 0 industry.
    const std::vector<OrderCase> cases = {
        {0, 0, 0, 0, "Return fire if targeted"},
        {0, 0, 0, -1, "Patrolling on Station"},
        {1, 0, 0, -1, "Hold fire"},
        {6, 0, 0, 0, "Board ship"},
        {7, 0, 0, 0, "Refit or load special cargo"},
        {8, 0, 0, 0, "Demobilize"},
        {10, 0, 0, 0, "Unload"},
        {20, 0, 0, 0, "Load resource point"},
        {30, 0, 0, 0, "Load army corps"},
        {60, 0, 0, 0, "Load 2 resource points"},
        {2, kTargetShip, 0, 0, "Attack Zorgons ship 'Raider' (2)"},
        {2, 0, 0, 0, "Attack -(Select Target)-"},
        {3, kTargetArmy, 0, 0, "Attack Zorgons Armored Corps 'Iron' (4)"},
        {3, 0, 0, 0, "Attack -(Select Target)-"},
        {11, kTargetArmy, 0, 0, "Marine assault on Zorgons Armored Corps 'Iron' (4)"},
        {11, 0, 0, 0, "Marine assault on -(Select Target)-"},
        {4, 1, 0, 0, "Attack trading post"},
        {4, 0, 0, 0, "Attack industry"},
        {5, kThem, 0, 0, "Attack civilians belonging to Zorgons power"},
        {5, 0, 0, 0, "Attack civilians belonging to -(Select Target)-"},
        {9, kThem, 0, 0, "Transfer control to Zorgons power"},
        {9, 0, 0, 0, "Transfer control to -(Select Recipient)-"},
        {40, kThem, 0, 0, "Load one civilian of Zorgons power"},
        {90, 0, 0, 0, "Load five civilians of -- Select Type -- power"},
        {101, 0, 3, 0, "Move to Earth"},
        {101, 0, 4, 0, "Move to  deep in system"},
        {101, 0, 5, 0, "Move to  deep in system"},
        {101, 0, 8, 0, "Move to  jump point to Sol system"},
        {101, 0, 7, 0, "Move to  unexplored jump point"},
        {101, 0, 9, 0, "Move to  deep in system"},
        {101, 0, 0, 0, ""},
        {101, 0, 13, 0, ""},
        {111, 0, 3, 0, "Unload and move to Earth"},
        {161, 0, 8, 0, "Load 2 resource points and move to  jump point to Sol system"},
        {102, 0, 8, 0, "Move and jump to Sol system"},
        {102, 0, 7, 0, "Move and jump to Unexplored system"},
        {102, 0, 0, 0, "Move and jump to  -- Select Destination --"},
        {102, 0, 0, -1, "Move and jump to Unexplored system"},
        {102, 0, 0, 8, "Go to the Vega system (3 jumps)"},
        {102, 0, 0, 5, "Go to the Sol system (1 jump)"},
        {102, 0, 0, 9, "Go to the Rigel system (no path)"},
        {112, 0, 0, 5, "Unload and go to the Sol system (1 jump)"},
        {122, 0, 0, 6, "Load resource point and go to the Kent system (2 jumps)"},
        {132, 0, 0, 5, "Load army and go to the Sol system (1 jump)"},
        {162, 0, 0, 5, "Load 2 resource points and go to the Sol system (1 jump)"},
        {122, 0, 8, 0, "Load resource point, move and jump to Sol system"},
        {103, 0, 8, 0, "Jump to Sol system"},
        {141, 0, 3, 0, "Load one civilian of -- Select Type -- power and move to Earth"},
        {151, kThem, 8, 0, "Load two civilians of Zorgons power and move to  jump point to Sol system"},
        {142, kThem, 8, 0, "Load one civilian of Zorgons power, move and jump to  Sol system"},
        {142, kThem, 7, 0, "Load one civilian of Zorgons power, move and jump to  unexplored system"},
        {152, kThem, 3, 0, "Load two civilians of Zorgons power, move and jump to Earth"},
        {172, kThem, 0, 0, "Load three civilians of Zorgons power, move and jump to  -- Select Destination --"},
        {182, kThem, 0, 8, "Load four civilians of Zorgons power and go to the Vega system (3 jumps)"},
        {192, 0, 0, 5, "Load five civilians of -- Select Type -- power and go to the Sol system (1 jump)"},
        {200, 0, 12, 0, "On scheduled route Milk Run"},
        {210, 0, 0, 0, ""},
        {99, 0, 0, 0, ""},
    };
    // Destinations are places in Home: a world slot names the world, an empty slot and a deep
    // point both read deep in system, 7 and 8 are jump points, and 0 or 13 give no text. In the
    // jump wording a positive standing order switches to the go to form naming that system and its
    // jump count (1 jump singular, 3 jumps, no path), while -1 reads as an unexplored system.
    // Order 200 names route 12 from the destination field.
    for (const OrderCase& c : cases) EXPECT_EQ(Order(c.order, c.target, c.dest, c.standing), c.text) << c.order;
    EXPECT_EQ(ShipOrderText(game(), 0), "");
    EXPECT_EQ(ShipOrderText(game(), 3001), "");
}

TEST_F(OrderTextTest, ArmyOrders) {
    const std::vector<OrderCase> cases = {
        {0, 0, 0, 0, "Return fire if targeted"},
        {1, 0, 0, 0, "Hold fire"},
        {6, 0, 0, 0, "Board ship"},
        {7, 0, 0, 0, "Refit or load special cargo"},
        {8, 0, 0, 0, "Demobilize"},
        {2, kTargetShip, 0, 0, "Attack Zorgons ship 'Raider' (2)"},
        {2, 0, 0, 0, "Attack -(Select Target)-"},
        {3, kTargetArmy, 0, 0, "Attack Zorgons Armored Corps 'Iron' (4)"},
        {3, 0, 0, 0, "Attack -(Select Target)-"},
        {4, 7, 0, 0, "Attack trading post"},
        {4, 0, 0, 0, "Attack industry"},
        {5, kThem, 0, 0, "Attack civilians belonging to Zorgons power"},
        {5, 0, 0, 0, "Attack civilians belonging to -(Select Target)-"},
        {9, kThem, 0, 0, ""},
        {11, kTargetArmy, 0, 0, ""},
        {101, 0, 0, 0, ""},
    };
    // Army 1 belongs to kMe; only its order and target change per case.
    Army(1, kMe, 0, 10);
    for (const OrderCase& c : cases) {
        t().ArmyOrder.set(1, c.order);
        t().ArmyOrderTarget.set(1, c.target);
        EXPECT_EQ(ArmyOrderText(game(), 1), c.text) << c.order;
    }
    EXPECT_EQ(ArmyOrderText(game(), 0), "");
    // Armies share orders 0 to 8 with ships, while 9, 11 and 101 give no text for them, and order
    // 4 with target 7 still means the trading post.
    EXPECT_EQ(ArmyOrderText(game(), 4801), "");
}

TEST_F(OrderTextTest, TargetsWithoutAnOwnerOrBeyondTheTablesStillReadSafely) {
    // Ship 21 has owner 0, so the owner reads power number error and its list number stays 0;
    // target 9999 gives the same words with an empty name. Power 200 reads as Helots, power 250 as
    // an empty name, and route 1601 as an empty route.
    Ship(21, 0, 3, 2, 3, "Hulk");
    EXPECT_EQ(Order(2, 21, 0), "Attack power number error ship 'Hulk' (0)");
    EXPECT_EQ(Order(2, 9999, 0), "Attack power number error ship '' (0)");
    EXPECT_EQ(Order(5, 200, 0), "Attack civilians belonging to Helots power");
    EXPECT_EQ(Order(5, 250, 0), "Attack civilians belonging to  power");
    EXPECT_EQ(Order(200, 0, 1601, 0), "On scheduled route ");
}

TEST_F(OrderTextTest, WhereTheShipIsAndHowItCameThere) {
    // Place 3 names its world, empty slot 4 says orbiting with no name, the deep points say Deep
    // in, and 0 or 13 give the specify placeholder.
    const std::vector<std::pair<int, std::string>> places = {{3, "Orbiting Earth"},
                                                             {5, "Deep in"},
                                                             {4, "Orbiting "},
                                                             {7, "At jump point to unknown system"},
                                                             {8, "At jump point to Sol system"},
                                                             {9, "Deep in"},
                                                             {0, "!-(! Specify Destination !)-!"},
                                                             {13, "!-(! Specify Destination !)-!"}};
    for (const auto& [place, text] : places) {
        t().ShipPlace.set(kShip, place);
        EXPECT_EQ(ShipLocationText(game(), kShip), text) << place;
    }
    // History reuses the place numbers for where the ship came from, with 0 for staying, 100 for a
    // jump into the system and 200 for a new ship; 50 and 13 have no meaning here.
    const std::vector<std::pair<int, std::string>> history = {
        {0, "This ship remained at this location the entire turn."},
        {3, "This ship moved to this location from Earth."},
        {5, "This ship moved to this location from deep in the system."},
        {7, "This ship moved to this location from a jump point to an unknown system."},
        {8, "This ship moved to this location from the jump point to the Sol system."},
        {9, "This ship moved to this location from deep in the system."},
        {100, "This ship jumped to this location from out-system."},
        {200, "This ship was just constructed."},
        {50, "no movement data available"},
        {13, "no movement data available"}};
    for (const auto& [m, text] : history) {
        store.SetShipMoveHistory(kShip, m);
        EXPECT_EQ(MoveHistoryText(game(), kShip), text) << m;
    }
    EXPECT_EQ(ShipLocationText(game(), 0), "");
    EXPECT_EQ(MoveHistoryText(game(), 3001), "");
}

TEST_F(OrderTextTest, CargoOfTransportsOnly) {
    Army(37, kThem, 2, 0, "Lancers");
    struct Case {
        int type, cargo, ref;
        std::string text;
    };
    // Of the types tried, only 1, 2 and 6 report cargo. The code picks the phrase and ShipCargoRef
    // its subject: an army number for code 2 (army 37 above) and a power for civilian codes 3, 4,
    // 7, 8 and 9, which hold 1 to 5, singular at one. Codes 5, 10 and 13 have no phrase.
    const std::vector<Case> cases = {
        {3, 0, 0, ""},
        {4, 1, 0, ""},
        {2, 0, 0, "Cargo: Empty "},
        {1, 1, 0, "Cargo: One Resource Point "},
        {2, 2, 37, "Cargo: 'Lancers' Cavalry Corps"},
        {6, 3, kThem, "Cargo: 1 Zorgons Civilian "},
        {2, 4, kThem, "Cargo: 2 Zorgons Civilians "},
        {2, 5, 0, ""},
        {2, 6, 0, "Cargo: Two Resource Points "},
        {2, 7, kMe, "Cargo: 3 Terrans Civilians "},
        {2, 8, kMe, "Cargo: 4 Terrans Civilians "},
        {2, 9, kMe, "Cargo: 5 Terrans Civilians "},
        {2, 10, 0, ""},
        {2, 11, 0, "Cargo: Trade Mission "},
        {6, 12, 0, "Cargo: Luxury Goods "},
        {2, 13, 0, ""},
        {7, 1, 0, ""},
    };
    for (const Case& c : cases) {
        t().ShipType.set(kShip, c.type);
        t().ShipCargo.set(kShip, c.cargo);
        t().ShipCargoRef.set(kShip, c.ref);
        EXPECT_EQ(CargoText(game(), kShip), c.text) << c.type << "/" << c.cargo;
    }
}

TEST_F(OrderTextTest, ShipLines) {
    t().ShipOrder.set(kShip, 0);
    // The name is followed by two spaces before the squadron part, when present, and three before
    // Orders.
    EXPECT_EQ(OwnShipLine(game(), kShip), "Star Cruiser 'Avenger'   Orders: Return fire if targeted");
    store.SetShipSquadron(kShip, 2);
    store.SetSquadronName(kMe, 2, "Home Fleet");
    // A nonzero squadron adds its name and number, with 'unnamed' for an empty name.
    EXPECT_EQ(OwnShipLine(game(), kShip),
              "Star Cruiser 'Avenger'  (squadron 'Home Fleet'(2))   Orders: Return fire if targeted");
    store.SetSquadronName(kMe, 2, "");
    EXPECT_EQ(OwnShipLine(game(), kShip),
              "Star Cruiser 'Avenger'  (squadron 'unnamed'(2))   Orders: Return fire if targeted");
    store.SetShipSquadron(kShip, 11);  // not a squadron number
    Ship(2, kMe, 2, 2, 3, "Mule");
    t().ShipOrder.set(2, 1);
    store.SetShipSquadron(2, 0);
    // A transport puts its cargo text between name and orders; foreign lines put the owner first
    // and unseen lines give only the owner.
    EXPECT_EQ(OwnShipLine(game(), 2), "Interstellar Transport 'Mule'  Cargo: Empty  Orders: Hold fire");
    EXPECT_EQ(ForeignShipLine(game(), kTargetShip), "Zorgons power Monitor 'Raider'");
    EXPECT_EQ(UnseenShipLine(game(), kTargetShip), "Zorgons power ship");
    EXPECT_EQ(OwnShipLine(game(), 0), "");
    EXPECT_EQ(ForeignShipLine(game(), -1), "");
    EXPECT_EQ(UnseenShipLine(game(), 3001), "");
}

TEST_F(OrderTextTest, ScannerReports) {
    t().ShipForceField.set(kTargetShip, 2);
    t().ShipDamageControl.set(kTargetShip, 1);
    t().ShipECM.set(kTargetShip, 3);
    t().ShipECCM.set(kTargetShip, 4);
    t().ShipScanner.set(kTargetShip, 5);
    store.SetShipMoveHistory(kTargetShip, 100);
    const std::string tail =
        "Force Field - 2; Damage Control - 1; ECM - 3; ECCM - 4; Scanner - 5.  "
        "This ship jumped to this location from out-system.";
    const std::string head = "This is the Monitor 'Raider' belonging to the Zorgons power.  ";
    // The full report gives damage as a count, singular at 1 and undamaged at 0, plus the five
    // technology levels; both reports end with the move history.
    EXPECT_EQ(FullScanReport(game(), kTargetShip),
              head + "This ship is undamaged and utilizes the following technologies:  " + tail);
    t().ShipDamage.set(kTargetShip, 1);
    EXPECT_EQ(FullScanReport(game(), kTargetShip),
              head + "This ship has 1 damage point and utilizes the following technologies:  " + tail);
    t().ShipDamage.set(kTargetShip, 3);
    EXPECT_EQ(FullScanReport(game(), kTargetShip),
              head + "This ship has 3 damage points and utilizes the following technologies:  " + tail);
    // The partial report grades damage against the type's capacity, 3 on a monitor light and 12
    // severe, and reads force field level 2 as shielded but level 1 as not.
    EXPECT_EQ(PartialScanReport(game(), kTargetShip),
              head +
                  "This ship is shielded by a force field, and appears to be lightly damaged.  "
                  "This ship jumped to this location from out-system.");
    t().ShipForceField.set(kTargetShip, 1);
    t().ShipDamage.set(kTargetShip, 12);
    EXPECT_EQ(PartialScanReport(game(), kTargetShip),
              head +
                  "This ship is not shielded, and appears to be severely damaged.  "
                  "This ship jumped to this location from out-system.");
    EXPECT_EQ(FullScanReport(game(), 0), "");
    EXPECT_EQ(PartialScanReport(game(), 3001), "");
}

TEST(DamageGrade, PercentOfTheTypesCapacity) {
    struct Case {
        int damage, type;
        std::string grade;
    };
    // The 8 percent note puts type 3's capacity at 12: 3 is 25 percent and light, 7 is 58 and
    // moderate, 10 is 83 and heavy, 11 and 12 severe, and 13, over 100 percent, has no grade. Type
    // 5 holds 24 by the same cutoff.
    const std::vector<Case> cases = {
        {0, 3, " undamaged.  "},
        {1, 3, " undamaged.  "},  // 8 percent
        {3, 3, " lightly damaged.  "},
        {2, 4, " lightly damaged.  "},  // 25 percent
        {7, 3, " moderately damaged.  "},
        {6, 10 - 4, " moderately damaged.  "},
        {10, 3, " heavily damaged.  "},
        {11, 3, " severely damaged.  "},
        {12, 3, " severely damaged.  "},
        {13, 3, ""},
        {24, 5, " severely damaged.  "},
        {25, 5, ""},
        {5, 0, ""},
        {5, 8, ""},  // no capacity: no grade rather than a division by zero
    };
    for (const Case& c : cases) EXPECT_EQ(DamageGradeText(c.damage, c.type), c.grade) << c.damage << "/" << c.type;
}

TEST_F(CalcTest, WorldDescriptionsAndPictures) {
    struct Case {
        int type, size;
        std::string description, picture;
    };
    // The size word runs Tiny, Small, Medium, Large, Very large for 0 to 4, size 7 having none,
    // and the type word hostile, barren, fecund for 0 to 2. The picture is W, the type digit and
    // the size digit.
    const std::vector<Case> cases = {
        {0, 0, "Tiny hostile world", "W00"},      {1, 3, "Large barren world", "W13"},
        {2, 4, "Very large fecund world", "W24"}, {1, 1, "Small barren world", "W11"},
        {2, 2, "Medium fecund world", "W22"},     {2, 7, "fecund world", "W27"},
    };
    for (const Case& c : cases) {
        World(1, kMe, c.type, c.size);
        EXPECT_EQ(WorldDescription(t(), 1), c.description);
        EXPECT_EQ(WorldPictureName(t(), 1), c.picture);
    }
    EXPECT_EQ(WorldDescription(t(), 0), "");
    EXPECT_EQ(WorldPictureName(t(), 1201), "");
}

TEST(PictureNames, FlagsShipsAndArmiesOfAPictureSet) {
    // Flags take a two-digit set number from 1 to 27, any other giving F00. Ship pictures put the
    // type digit, 0 to 7, before it, type 8 giving no name. Army pictures pick the letter by type:
    // A for 0 and 249, B to E for 1 to 4.
    EXPECT_EQ(FlagPictureName(5), "F05");
    EXPECT_EQ(FlagPictureName(12), "F12");
    EXPECT_EQ(FlagPictureName(27), "F27");
    EXPECT_EQ(FlagPictureName(0), "F00");
    EXPECT_EQ(FlagPictureName(28), "F00");
    EXPECT_EQ(FlagPictureName(-3), "F00");
    EXPECT_EQ(ShipPictureName(5, 4), "S405");
    EXPECT_EQ(ShipPictureName(27, 7), "S727");
    EXPECT_EQ(ShipPictureName(1, 0), "S001");  // a ship whose type cannot be seen
    EXPECT_EQ(ShipPictureName(1, 8), "");
    EXPECT_EQ(ArmyPictureName(5, 3), "D05");
    EXPECT_EQ(ArmyPictureName(5, 249), "A05");
    EXPECT_EQ(ArmyPictureName(5, 0), "A05");
    EXPECT_EQ(ArmyPictureName(9, 1), "B09");
    EXPECT_EQ(ArmyPictureName(10, 2), "C10");
    EXPECT_EQ(ArmyPictureName(11, 4), "E11");
}

class ScenarioTest : public CalcTest {
protected:
    // World numbers start at 10 on every call, so a later call rewrites earlier worlds:
    // FecundWorlds(4) then FecundWorlds(5) leaves five fecund worlds, not nine.
    void FecundWorlds(int n, int owner = 1) {
        for (int i = 0; i < n; ++i) World(10 + i, owner, 2);
    }
};

TEST_F(ScenarioTest, NoScenario) {
    // Code 0 gives a shown message with a fixed title and the no-rules text.
    t().ScenarioCode = 0;
    const ScenarioMessage m = ScenarioStatus(game(5));
    EXPECT_TRUE(m.show);
    EXPECT_EQ(m.title, "Special Scenario Rules");
    EXPECT_EQ(m.text, "No special scenario rules apply to this game.");
}

TEST_F(ScenarioTest, OnlyPowerOneHasTerms) {
    // Codes 1 and 2 give terms only to power 1, so the view of power 5 gets the no-rules text;
    // code 3 hides the message even for power 1.
    for (int code : {1, 2}) {
        t().ScenarioCode = code;
        EXPECT_EQ(ScenarioStatus(game(5)).text, "No special scenario rules apply to this power in the current game.");
    }
    t().ScenarioCode = 3;
    EXPECT_FALSE(ScenarioStatus(game(1)).show);
}

TEST_F(ScenarioTest, ManifestDestiny) {
    t().ScenarioCode = 1;
    World(3, 1, 2, 4, "Earth");  // not counted
    FecundWorlds(4);
    World(20, 1, 1);  // barren
    World(21, 2, 2);  // someone else's
    // Only the four worlds from FecundWorlds count, short of the 5 needed by turn 20.
    EXPECT_EQ(ScenarioStatus(game(1)).text,
              "This is the 'Manifest Destiny' scenario.  This power controls 4 of the 5 fecund worlds (in addition to "
              "Earth) which must be controlled by turn 20 in order to avoid a revolt on Earth.");
    FecundWorlds(5);
    store.SetScenarioTransportees(37);
    // Reaching 5 switches to the text about keeping control, which also reports the 37
    // transportees against 100 by turn 50.
    EXPECT_EQ(
        ScenarioStatus(game(1)).text,
        "This is the 'Manifest Destiny' scenario.  This power controls 5 fecund worlds (other than Earth).  "
        "Control of at least 5 fecund worlds must be maintained until 100 total Chinese and or Indian population "
        "points have been transported to new worlds.  So far, 37 Chinese/Indian population points have been "
        "transported to new fecund worlds.  There must be 100 transportees by turn 50 to avoid a revolt on Earth.");
}

TEST_F(ScenarioTest, AfterArmageddon) {
    t().ScenarioCode = 2;
    FecundWorlds(2);
    // Two fecund worlds fall short of five.
    EXPECT_EQ(ScenarioStatus(game(1)).text,
              "This is the 'After Armageddon' scenario.  This power controls 2 of the 5 fecund worlds which must be "
              "controlled by turn 20 in order to be released from the special scenario rules.");
    FecundWorlds(6);
    // FecundWorlds(6) rewrites worlds 10 and 11 and adds four, so six meet the threshold and the
    // release text appears.
    EXPECT_EQ(ScenarioStatus(game(1)).text,
              "This is the 'After Armageddon' scenario.  This power controls 6 fecund worlds and is eligible to be "
              "released from the special scenario rules.");
}

}  // namespace
}  // namespace corvane
