/*
 * Tests the builders of report and list content: the own fleet and army reports, the ship list at
 * one place of the current system and the army list of the current world. It also covers which
 * ship types each fleet filter code admits and what choosing a listed unit leads to. Each builder
 * returns a caption and a list of rows, each row with a unit number, text cells, an optional
 * colour and a picture. The fixture loads the orders test game before each test, and units()
 * reduces a list to its row unit numbers in order.
 */
#include <gtest/gtest.h>

#include "orders/orders_fixture.h"
#include "reports/fleet_report_page.h"
#include "views/ship_page.h"

namespace corvane {
namespace {

class ReportsTest : public testing::OrdersGame {
protected:
    void SetUp() override { load(); }
    std::vector<int> units(const ListContent& l) {
        std::vector<int> out;
        for (const auto& r : l.rows) out.push_back(r.unit);
        return out;
    }
};

TEST_F(ReportsTest, FleetFilterAdmitsItsTypes) {
    // The filter codes 0, 10, 20, 30 and 40 admit groups of types, and the single digits 1 to 7
    // admit just that type.
    const struct {
        int filter;
        std::vector<int> types;
    } cases[] = {
        {0, {1, 2, 3, 4, 5, 6, 7}},
        {10, {2, 4, 5, 6, 7}},
        {20, {1, 3}},
        {40, {1, 2, 6}},
        {30, {3, 4, 5}},
        {5, {5}},
        {4, {4}},
        {3, {3}},
        {7, {7}},
        {6, {6}},
        {2, {2}},
        {1, {1}},
    };
    // Types 0 to 9 are tried, so every filter must reject 0, 8 and 9.
    for (const auto& c : cases)
        for (int type = 0; type <= 9; ++type)
            EXPECT_EQ(ShipTypeAdmitted(c.filter, type),
                      std::find(c.types.begin(), c.types.end(), type) != c.types.end())
                << "filter " << c.filter << " type " << type;
}

TEST_F(ReportsTest, FleetReportListsOwnShipsOfTheFilter) {
    ReportContent c = BuildFleetReport(s, ReportMode::Details);
    EXPECT_EQ(c.caption, "Ships controlled by the Aurelian League Power");
    EXPECT_EQ(c.modeCaption, "Show Ship Orders");
    // Type 9 is no type the filters know.
    EXPECT_EQ(units(c.list), (std::vector<int>{kTransport, kMonitor, kCruiserAtJump, kDeepTransport, kFactory, kLiner,
                                               kUnexploredJump}));
    // Changing the filter sets the remembered first row back to 1, whatever it was.
    s.reports.FleetReportRow = 5;
    SetFleetFilter(s, 30);
    EXPECT_EQ(s.reports.FleetReportRow, 1);
    c = BuildFleetReport(s, ReportMode::Orders);
    EXPECT_EQ(c.caption, "Warships controlled by the Aurelian League Power");
    EXPECT_EQ(c.modeCaption, "Show Ship Details");
    EXPECT_EQ(units(c.list), (std::vector<int>{kMonitor, kCruiserAtJump, kUnexploredJump}));
    // In Orders mode the fourth cell holds the ship's current orders.
    EXPECT_EQ(c.list.rows[0].cells[3], "Current Orders:  Return fire if targeted");
}

TEST_F(ReportsTest, FleetReportDetails) {
    // Experience 150 shows as "Veteran" and 6 damage points as "Damage Pts: 6".
    st().SetShipDamage(kFactory, 6);
    st().SetShipExperience(kFactory, 150);
    const ReportContent c = BuildFleetReport(s, ReportMode::Details);
    const auto& factory = c.list.rows[4];
    ASSERT_EQ(factory.unit, kFactory);
    EXPECT_EQ(factory.cells[3], "Veteran");
    EXPECT_EQ(factory.cells[4], "Damage Pts: 6");
    EXPECT_EQ(factory.cells[5], "");  // no cargo text for a factory ship
    // The row is coloured exactly when DamageColour gives a colour for these arguments.
    EXPECT_EQ(factory.coloured, DamageColour(6, 7).has_value());
    const auto& transport = c.list.rows[0];
    EXPECT_EQ(transport.cells[4], "No Damage");
    EXPECT_EQ(transport.cells[5], "Cargo: Empty ");
    EXPECT_FALSE(transport.coloured);
}

TEST_F(ReportsTest, ArmyReportModes) {
    ReportContent c = BuildArmyReport(s, ReportMode::Orders);
    EXPECT_EQ(c.caption, "Armies controlled by the Aurelian League Power");
    const auto it =
        std::find_if(c.list.rows.begin(), c.list.rows.end(), [](const ListRow& r) { return r.unit == kAboard; });
    ASSERT_NE(it, c.list.rows.end());
    EXPECT_EQ(it->cells[3], "Onboard ship 'Drifter'");
    EXPECT_EQ(it->cells[4], "Orders:  Corps loaded on ships may not be issued orders");
    // In Details mode the sixth cell gives where the army is, here its world.
    c = BuildArmyReport(s, ReportMode::Details);
    EXPECT_EQ(c.list.rows[0].cells[5], "On world 'Terra'");
}

TEST_F(ReportsTest, ShipListCaptionsAndWhatOtherPowersShow) {
    s.CurrentSystem = kSol;
    ShipListContent c = BuildShipList(s, 1);
    EXPECT_EQ(c.caption, "Ships Orbiting 'Terra'");
    // Terra's presence table is the loader's; own ships are there in any case.
    const auto foe =
        std::find_if(c.list.rows.begin(), c.list.rows.end(), [](const ListRow& r) { return r.unit == kFoeShip; });
    ASSERT_NE(foe, c.list.rows.end());
    EXPECT_EQ(foe->cells[0], "Hegemony Power Dreadnaught 'Raider'");
    EXPECT_EQ(c.list.rows[0].cells[0], "Aurelian League Recruit Interstellar Transport 'Carrier' Cargo: Empty ");
    // The place number picks the caption: 1 is Terra's orbit, 2 deep in Sol, 7 the jump point to
    // Vega and 8 a jump point leading to no charted system.
    EXPECT_EQ(BuildShipList(s, 8).caption, "Ships at Unexplored Jump Point");
    EXPECT_EQ(BuildShipList(s, 7).caption, "Ships at the Jump Point to the 'Vega' System");
    EXPECT_EQ(BuildShipList(s, 2).caption, "Ships Deep in the 'Sol' System");

    // A place without own ships or presence shows other powers' ships only as ships.
    ship(20, kFoe, 5, kSol, 9);
    // The game is loaded again so that the added foreign ship at place 9 is part of the state.
    ASSERT_TRUE(LoadGame(s));
    c = BuildShipList(s, 9);
    ASSERT_EQ(c.list.rows.size(), 1u);
    EXPECT_EQ(c.list.rows[0].cells[0], "Hegemony Power Ship");
    // Choosing another power's ship gives a message, while choosing an own ship switches to the
    // ship view for that unit.
    EXPECT_EQ(ChooseListedShip(s, 20).message->title, "Ship Belongs to Another Power");
    EXPECT_EQ(ChooseListedShip(s, kMonitor), Go::to(View::Ship, kMonitor));
}

// Each row carries its unit's picture in the owner's colours; a foreign ship not seen in detail
// shows the generic picture of its owner.
TEST_F(ReportsTest, RowsCarryTheirUnitsPictures) {
    st().SetPowerPictureSet(kMe, 5);
    st().SetPowerPictureSet(kFoe, 12);
    ship(20, kFoe, 5, kSol, 9);
    ASSERT_TRUE(LoadGame(s));
    // Gives "(none)" when the row has no picture and "(no row)" when the unit is not listed.
    const auto pictureOf = [](const ListContent& l, int unit) {
        for (size_t i = 0; i < l.rows.size(); ++i)
            if (l.rows[i].unit == unit) return i < l.pictures.size() ? l.pictures[i] : std::string("(none)");
        return std::string("(no row)");
    };
    const ReportContent fleet = BuildFleetReport(s, ReportMode::Details);
    // Pictures run parallel to rows, one per row, shown in column 0.
    EXPECT_EQ(fleet.list.pictures.size(), fleet.list.rows.size());
    EXPECT_EQ(fleet.list.pictureColumn, 0);
    // Every picture ends in its owner's two-digit picture set: 05 for kMe, 12 for kFoe.
    EXPECT_EQ(pictureOf(fleet.list, kTransport), "S205");
    EXPECT_EQ(pictureOf(fleet.list, kMonitor), "S305");
    EXPECT_EQ(pictureOf(BuildArmyReport(s, ReportMode::Orders).list, kMarines), "E05");  // marines
    s.CurrentSystem = kSol;
    EXPECT_EQ(pictureOf(BuildShipList(s, 1).list, kFoeShip), "S512");  // seen in detail
    EXPECT_EQ(pictureOf(BuildShipList(s, 9).list, 20), "S012");        // only a ship of the Hegemony
    s.CurrentWorld = kTerra;
    EXPECT_EQ(pictureOf(BuildArmyList(s).list, kFoeCorps), "A12");
}

TEST_F(ReportsTest, ArmyListOfTheCurrentWorld) {
    s.CurrentWorld = kTerra;
    st().SetArmyExperience(kInfantry, 200);
    const ArmyListContent c = BuildArmyList(s);
    EXPECT_EQ(c.caption, "Armies on World 'Terra'");
    EXPECT_EQ(c.list.rows[0].cells[0], "Aurelian League Ace Infantry Corps 'First'");
    EXPECT_EQ(c.list.rows[2].cells[0], "Hegemony Power Infantry Corps 'Enemy'");
    EXPECT_EQ(ChooseListedArmy(s, kFoeCorps).message->text,
              "Detailed information is only available for armies owned by the Aurelian League power");
    EXPECT_EQ(ChooseListedArmy(s, kInfantry), Go::to(View::Army, kInfantry));
}

}  // namespace
}  // namespace corvane
