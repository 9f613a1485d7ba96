/*
 * Tests the world report builders and their text helpers against a small browse game. The first
 * two tests call the helpers directly: ShieldingOf splits defense units over industry and
 * population, and the jump point and foreign ship texts choose singular or plural wording. The
 * WorldReports fixture sets up two systems, three worlds, three armies and three ships in its
 * constructor. Each fixture test may change the store further and then calls load() before
 * building a report from s. Expected control points are read back from ArmyControlPoints rather
 * than written as literals, so they follow that function.
 */
#include "reports/world_reports_page.h"

#include <gtest/gtest.h>

#include "calc/texts.h"
#include "calc/unit_figures.h"
#include "data/credentials.h"
#include "views/browse_fixture.h"

namespace corvane {
namespace {

// Each case gives units, industry and population, and the expected split follows one rule: each
// unit covers one point of industry first, and each unit left over covers two population points.
// For 8 units, 5 industry and 10 population, 5 units cover all industry, the other 3 cover 6
// population and 4 stay exposed, giving {5, 0, 6, 4}.
TEST(ShieldingTest, UnitsShieldIndustryThenTwoPopulationEach) {
    const struct {
        // Defense units, industry and population, in the order ShieldingOf takes them.
        int d, i, p;
        Shielding want;
    } cases[] = {
        {3, 5, 10, {3, 2, 0, 10}}, {8, 5, 10, {5, 0, 6, 4}},  {8, 5, 4, {5, 0, 4, 0}},  // 4 < 6: all shielded
        {0, 5, 10, {0, 5, 0, 10}}, {5, 5, 10, {5, 0, 0, 10}},
    };
    // The streamed values name the failing case, since the cases array carries no labels.
    for (const auto& c : cases) EXPECT_EQ(ShieldingOf(c.d, c.i, c.p), c.want) << c.d << " " << c.i << " " << c.p;
}

TEST(JumpTextTest, CountsExploredAndUnexplored) {
    GameTables t;
    // A jump of -1 is left out of the count, while 0 and any positive value count, so this row of
    // six gives 3 jump points.
    const int jumps[] = {-1, 0, 12, -1, 3, -1};
    for (int k = 1; k <= 6; ++k) t.SystemJumps.set(1, k, jumps[k - 1]);
    EXPECT_EQ(JumpPointsText(t, 1), "3 Jump Points");
    // System 2 gets a single jump, which must use the singular wording.
    for (int k = 1; k <= 6; ++k) t.SystemJumps.set(2, k, k == 4 ? 7 : -1);
    EXPECT_EQ(JumpPointsText(t, 2), "1 Jump Point");
    // Zero foreign ships gives an empty string, one ship gets its own sentence, and any larger
    // count is written as a number with plural wording.
    EXPECT_EQ(ForeignShipsText(0), "");
    EXPECT_EQ(ForeignShipsText(1), "One ship belonging to another power is present in this system");
    EXPECT_EQ(ForeignShipsText(4), "4 ships belonging to other powers are present in this system");
}

// Sol holds Terra (mine), and Vega holds Castor (the foe's) and Dust (uncontrolled); armies and
// ships are spread so the reports have own, allied, enemy and foreign units to count.
class WorldReports : public testing::BrowseGame {
protected:
    WorldReports() {
        system(1, "Sol");
        system(2, "Vega");
        // Mine: 3 units, 5 industry, 10 citizens in group 1, 4 of the ally's and 2 of the foe's.
        world(1, "Terra", kMe, 10);
        // Three units against five industry: the defense row shows 3 covered and 2 exposed
        // industry points.
        st().SetWorldDefenseUnits(1, 3);
        st().SetWorldIndustry(1, 5);
        // Terra's civilian groups 2 and 3 belong to the ally and the foe; they become Terra's
        // allied and enemy control points.
        civilians(1, 2, kAlly, 4);
        civilians(1, 3, kFoe, 2);
        slot(1, 1, 1);
        // The foe's world where my army stands; the first group is someone else's.
        world(2, "Castor", kFoe, 0);
        // Castor's first group belongs to neither the foe nor me, which the visible worlds test
        // depends on.
        civilians(2, 1, kNative, 9);
        civilians(2, 2, kFoe, 5);
        slot(2, 1, 2);
        // Uncontrolled, seen through my ship.
        world(3, "Dust", 0, 0);
        slot(2, 2, 3);
        // The last argument places armies 1 and 2 on Terra and army 3 on Castor, as the per-world
        // counts below show.
        army(1, kMe, 1, 1);
        army(2, kFoe, 1, 1);
        army(3, kMe, 1, 2);
        // All three ships are in Vega; ship 1 is mine, so only ships 2 and 3 count as foreign
        // there.
        ship(1, kMe, 1, 2, 2);
        ship(2, kFoe, 1, 2, 1);
        ship(3, kNative, 1, 2, 1);
    }
};

TEST_F(WorldReports, DefenseRowsCountControlPointsShieldingAndArmies) {
    st().SetStoredUserName(kFoe, EncodeUserName("villain"));  // a villain's corps count differently
    // ArmyControlPoints for army 2 is read after this setup, so any villain bonus is already in
    // the expected enemy figure.
    st().SetReputation(kFoe, -10);
    // Called after the reputation changes so the loaded game reflects them.
    load();
    const WorldReportContent c = BuildDefenseReport(s);
    EXPECT_EQ(c.caption, "Planetary Defense Report for the Aurelian League Power");
    ASSERT_EQ(c.list.rows.size(), 1u);
    EXPECT_EQ(c.list.pictures, std::vector<std::string>{WorldPictureName(s.store.tables(), 1)});  // "W" type size
    const Game g(s.store, s.index);
    // Recomputes the figures behind the row so the expected cells can be built from them.
    const WorldStrength f = WorldStrengthFor(g, 1, kMe, ArmyPoints(s.store));
    EXPECT_EQ(f.ownArmies, 1);
    EXPECT_EQ(f.enemyArmies, 1);
    // The ally's 4 civilians are Terra's only allied points; no allied army stands there.
    EXPECT_EQ(f.allied, 4);
    const int armyPoints = ArmyControlPoints(s.store, 1);
    // My own points are my 10 citizens plus army 1's control points.
    EXPECT_EQ(f.own, 10 + armyPoints);
    // Enemy points are the foe's 2 civilians plus army 2's points.
    EXPECT_EQ(f.enemy, 2 + ArmyControlPoints(s.store, 2));
    // After the three control point lines, 3 and 2 are the units covering industry and the
    // industry left exposed. The empty cell stands for zero covered population. 10 and 6 match
    // Terra's own citizens and its 4 + 2 other civilians. The army counts follow, with an empty
    // cell between them.
    const std::vector<std::string> want = {"Terra",
                                           "'Sol' system",
                                           "Own Control Pts: " + std::to_string(f.own),
                                           "Allied Control Pts: 4",
                                           "Enemy Control Pts: " + std::to_string(f.enemy),
                                           "3",
                                           "2",
                                           "",
                                           "10",
                                           "6",
                                           "Own Armies: 1",
                                           "",
                                           "Enemy Armies: 1"};
    EXPECT_EQ(c.list.rows[0].cells, want);
    // The row carries world number 1 as its unit.
    EXPECT_EQ(c.list.rows[0].unit, 1);
}

TEST_F(WorldReports, VisibleWorldsShowTheControllerAndPopulationRelativeToIt) {
    load();
    const WorldReportContent c = BuildVisibleWorldsReport(s);
    EXPECT_EQ(c.caption, "Worlds visible to the Aurelian League Power");
    // Terra, Castor and Dust are all visible, one row each, in world number order.
    ASSERT_EQ(c.list.rows.size(), 3u);
    EXPECT_EQ(c.list.rows[0].cells[2], "(Aurelian League)");
    const ListRow& castor = c.list.rows[1];
    EXPECT_EQ(castor.cells[2], "(Hegemony)");
    // The first group is not the controller's: all 14 are other population.
    EXPECT_EQ(castor.cells[3], "Own Control Pts: " + std::to_string(ArmyControlPoints(s.store, 3)));
    // Cell 9 is empty when the controller has no population there; cell 10 holds the 9 natives
    // plus the foe's 5 civilians.
    EXPECT_EQ(castor.cells[9], "");
    EXPECT_EQ(castor.cells[10], "14");
    EXPECT_EQ(c.list.rows[2].cells[2], "(Uncontrolled)");
}

TEST_F(WorldReports, VisibleSystemsListWorldsJumpsAndForeignShips) {
    // Vega gets two jump entries; one of them is 0, which still counts.
    jump(2, 1, 1);
    jump(2, 2, 0);
    load();
    const WorldReportContent c = BuildVisibleSystemsReport(s);
    EXPECT_EQ(c.caption, "Systems Visible to the Aurelian League Power");
    ASSERT_EQ(c.list.rows.size(), 2u);
    // Vega is the second row, after Sol.
    EXPECT_EQ(c.list.rows[1].unit, 2);
    // World names are joined by a comma and two blanks. The foreign ship count covers the foe's
    // ship and the natives' ship but not mine.
    EXPECT_EQ(c.list.rows[1].cells,
              (std::vector<std::string>{"Vega", "Castor (Hegemony) *,  Dust *", "2 Jump Points",
                                        "2 ships belonging to other powers are present in this system"}));
    // Sol has no jump entries, giving 0 with plural wording, and no foreign ships, giving an empty
    // cell.
    EXPECT_EQ(c.list.rows[0].cells[2], "0 Jump Points");
    EXPECT_EQ(c.list.rows[0].cells[3], "");
}

}  // namespace
}  // namespace corvane
