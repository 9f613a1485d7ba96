/*
 * Tests the industrial report. CompletionTurns turns a build's cost, production and progress into
 * a count of turns, and CompletionText shows that count. BuildIndustryReport gives one row per own
 * world, with capacity, stockpile, build order, completion and points to treasury, plus income,
 * treasury, expenses and the expected total. BuildCost gives the cost of terraforming and refits.
 * The IndustryGame fixture places worlds of its own power in Sol through factory(), which sets one
 * build order and its progress.
 */
#include "reports/industry_page.h"

#include <gtest/gtest.h>

#include "calc/power_figures.h"
#include "views/browse_fixture.h"

namespace corvane {
namespace {

TEST(CompletionTest, TurnsAndTexts) {
    const struct {
        int cost, production, progress, turns;
        const char* text;
    } cases[] = {
        {40, 8, 25, 2, "2 Turns"},    // 40 < 33 is false: (40 - 25 - 1) div 8 + 1
        {40, 8, 33, 1, "Next Turn"},  // 40 < 41
        {40, 0, 39, 0, "No Progress"}, {100, 7, 0, 15, "15 Turns"},
        {20, 10, 0, 2, "2 Turns"},    // 20 < 10 is false: (20 - 0 - 1) div 10 + 1
        {10, 10, 0, 1, "Next Turn"},  // 10 < 10 is false, yet (10 - 0 - 1) div 10 + 1 is 1
    };
    // One turn when cost < progress + production, otherwise (cost - progress - 1) div production +
    // 1; no production gives 0, shown as "No Progress". For 40, 8, 25: 40 < 33 fails, 14 div 8 + 1
    // is 2.
    for (const auto& c : cases) {
        EXPECT_EQ(CompletionTurns(c.cost, c.production, c.progress), c.turns) << c.cost << " " << c.progress;
        EXPECT_EQ(CompletionText(c.turns), c.text);
    }
}

class IndustryGame : public testing::BrowseGame {
protected:
    IndustryGame() {
        system(1, "Sol");
        st().SetPowerTreasury(kMe, 100);
    }
    // A world of mine with industry 12, stockpile 30 and 8 workers (8 citizens).
    void factory(int w, int code, int accumulated) {
        // With eight citizens the expected figures point to 8 build points a turn, not the
        // industry of 12.
        world(w, "Forge " + std::to_string(w), kMe, 8);
        st().SetWorldIndustry(w, 12);
        st().SetWorldStockpile(w, 30);
        st().SetWorldBuildOrder(w, code);
        st().SetWorldBuildParam(w, accumulated);
        slot(1, w, w);
    }
    // A missing row records a failure and returns an empty static row, so the checks that follow
    // read empty cells instead of crashing.
    const ListRow& row(const IndustryReportContent& c, int w) {
        for (const ListRow& r : c.list.rows)
            if (r.unit == w) return r;
        static const ListRow none;
        ADD_FAILURE() << "no row for world " << w;
        return none;
    }
};

TEST_F(IndustryGame, StarCruiserExampleShowsTwoTurnsThenNextTurn) {
    factory(1, 6, 25);
    factory(2, 6, 33);
    load();
    const IndustryReportContent c = BuildIndustryReport(s);
    EXPECT_EQ(c.caption, "Industrial Report for the Aurelian League Power");
    const ListRow& slow = row(c, 1);
    EXPECT_EQ(slow.cells[0], "Forge 1");
    EXPECT_EQ(slow.cells[1], "'Sol' system");
    EXPECT_EQ(slow.cells[2], "Capacity: 12");
    EXPECT_EQ(slow.cells[3], "Points: 30");
    EXPECT_EQ(slow.cells[4], "Building Star Cruiser");
    EXPECT_EQ(slow.cells[5], "2 Turns");
    // Cost 40 with 25 done takes all of 25 + 8, so nothing spills; with 33 done, 33 + 8 - 40
    // leaves the 1 point shown for the other world.
    EXPECT_EQ(slow.cells[6], "(0 points to treasury)");
    const ListRow& fast = row(c, 2);
    EXPECT_EQ(fast.cells[5], "Next Turn");
    EXPECT_EQ(fast.cells[6], "(1 points to treasury)");
    EXPECT_EQ(c.income, "1");
}

TEST_F(IndustryGame, ProjectsIncomeAndTotals) {
    // Order 0 sends every build point to the treasury: the 8 of a turn plus the 4 accumulated make
    // 12.
    factory(1, 0, 4);  // all to treasury: 8 + 4
    world(2, "Bare", kMe, 3);
    st().SetWorldBuildOrder(2, 30);  // importing industry with no industry
    slot(1, 2, 2);
    factory(3, 50, 0);  // dismantling: 8 + 5
    factory(4, 60, 0);  // independence: 0
    st().SetPowerResearchOrder(kMe, 11);
    load();
    const IndustryReportContent c = BuildIndustryReport(s);
    EXPECT_EQ(row(c, 1).cells[4], "All Build Points to Treasury");
    EXPECT_EQ(row(c, 1).cells[6], "(12 points to treasury)");
    EXPECT_EQ(row(c, 1).cells[5], "");
    EXPECT_EQ(row(c, 2).cells[4], "Importing Industry");
    EXPECT_TRUE(row(c, 2).coloured);
    EXPECT_EQ(row(c, 2).colour, kRed);
    // Importing industry into a world without industry costs 20, shown in red.
    EXPECT_EQ(row(c, 2).cells[6], "(-20 to treasury)");
    EXPECT_EQ(row(c, 3).cells[4], "Dismantling Industry");
    EXPECT_EQ(row(c, 3).cells[6], "(13 points to treasury)");
    EXPECT_EQ(row(c, 4).cells[4], "Becoming Independant");
    // Income is the sum of the rows' treasury figures: 12 - 20 + 13 + 0 is 5.
    EXPECT_EQ(c.income, std::to_string(12 - 20 + 13 + 0));

    const Game g(s.store, s.index);
    // Expenses are research cost plus maintenance plus life support for kMe.
    const int expenses = ResearchCost(s.store, kMe) + PowerMaintenance(g, kMe) + PowerLifeSupport(g, kMe);
    EXPECT_EQ(c.treasury, "100");
    EXPECT_EQ(c.expenses, std::to_string(expenses));  // the eleventh technology: the full cost
    // The total is treasury plus income minus expenses, flagged negative when below zero.
    EXPECT_EQ(c.total, std::to_string(100 + 5 - expenses));
    EXPECT_EQ(c.totalNegative, 100 + 5 - expenses < 0);
}

TEST_F(IndustryGame, NegativeExpectedTreasury) {
    st().SetPowerTreasury(kMe, 3);
    st().SetPowerResearchOrder(kMe, 100);
    load();
    const IndustryReportContent c = BuildIndustryReport(s);
    // With only the power set up, research order 100 counts half of ResearchCost, unlike the
    // eleventh technology above, which counts in full.
    EXPECT_EQ(c.expenses, std::to_string(ResearchCost(s.store, kMe) / 2));
    EXPECT_TRUE(c.totalNegative);
}

TEST_F(IndustryGame, TerraformingCostsAndCompletion) {
    factory(1, 40, 100);  // hostile world: cost 1500, completion against 1000 with the points done
    st().SetWorldType(1, 0);
    st().SetTerraformingPoints(1, 850);
    factory(2, 40, 0);  // barren, level 4: 500, twice the production
    st().SetWorldType(2, 1);
    st().SetWorldTerraforming(2, 4);
    load();
    const Game g(s.store, s.index);
    EXPECT_EQ(BuildCost(g, 1), 1500);
    EXPECT_EQ(BuildCost(g, 2), 500);
    const IndustryReportContent c = BuildIndustryReport(s);
    EXPECT_EQ(row(c, 1).cells[4], "Terraforming");
    // Accumulated 100 plus 850 terraforming points is 950: 49 div 8 + 1 is 7.
    EXPECT_EQ(row(c, 1).cells[5], "7 Turns");   // (1000 - 950 - 1) div 8 + 1
    // Twice the production, 16, on nothing done: 999 div 16 + 1 is 63.
    EXPECT_EQ(row(c, 2).cells[5], "63 Turns");  // (1000 - 0 - 1) div 16 + 1
}

TEST_F(IndustryGame, RefitCostIsTheDamageOfTheFirstRefittingShipThere) {
    factory(1, 20, 0);
    // The foe's ship at the same place is skipped, so the allied ship's 6 damage points set the
    // refit cost.
    ship(7, kFoe, 4, 1, 1);  // not allied: ignored
    st().SetShipOrder(7, 7);
    st().SetShipDamage(7, 30);
    ship(9, kAlly, 4, 1, 1);
    st().SetShipOrder(9, 7);
    st().SetShipDamage(9, 6);
    load();
    EXPECT_EQ(BuildCost(Game(s.store, s.index), 1), 6);
    // With 0 progress and 8 points against a cost of 6, 2 points go to the treasury.
    EXPECT_EQ(BuildIndustryReport(s).list.rows[0].cells[6], "(2 points to treasury)");
}

}  // namespace
}  // namespace corvane
