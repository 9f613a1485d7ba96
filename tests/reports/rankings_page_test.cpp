/*
 * Tests the rankings page. Fixed-input tests pin the vague amount bands, the rounding of half
 * points to even, the top-five selection and the menu-to-ranking map. The RankingsGame tests set
 * up a few powers in the store, call load(), and check the lines BuildRankingPage produces.
 * AllPowerMeasures is checked against the single-power figure functions, and trade income is
 * traced from the value of each post to the rounded totals. The last tests cover the player rating
 * sentences and the count of worlds by type.
 */
#include "reports/rankings_page.h"

#include <gtest/gtest.h>

#include "calc/power_figures.h"
#include "data/credentials.h"
#include "views/browse_fixture.h"

namespace corvane {
namespace {

// The boundaries are strict: 250 is not more than 250 and reads "more than 100", while 251 moves
// up a band. 0 gives "millions of", the same as values above two million. -30 gives "more than
// 25", the form the villains ranking shows for a reputation of -30.
TEST(VagueAmountTest, EachBandAndItsEdges) {
    const struct {
        long long v;
        const char* text;
    } cases[] = {
        {1, "some"},
        {2, "some"},
        {3, "more than 2"},
        {250, "more than 100"},
        {251, "more than 250"},
        {1000, "more than 500"},
        {10001, "more than 10,000"},
        {2000000, "more than one million"},
        {2000001, "millions of"},
        {0, "millions of"},
        {-30, "more than 25"},
    };
    for (const auto& c : cases) EXPECT_EQ(VagueAmount(c.v), c.text) << c.v;
}

TEST(HalfPointsTest, HalvesGoToTheEvenNeighbour) {
    // Each pair is half points and the whole result. An exact half rounds to the even neighbour: 1
    // gives 0, 3 gives 2, 5 gives 2, 7 gives 4 and 9 gives 4.
    const int cases[][2] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {5, 2}, {7, 4}, {9, 4}, {8, 4}};
    for (const auto& c : cases) EXPECT_EQ(HalfPointsToWhole(c[0]), c[1]) << c[0];
}

TEST(TopFiveTest, TiesKeepTheLowerPowerAheadAndNothingAtOrBelowZeroEnters) {
    // The index is the power number. Powers 2, 3 and 6 tie at 9 and keep ascending order. Power 1
    // follows with 5 and power 8 with 2. Power 7's 1 would be sixth and is dropped. The zeros and
    // power 5's -3 never qualify.
    const std::vector<long long> m = {0, 5, 9, 9, 0, -3, 9, 1, 2};
    const auto top = TopFive(m);
    const std::array<RankEntry, 5> want = {{{2, 9}, {3, 9}, {6, 9}, {1, 5}, {8, 2}}};
    EXPECT_EQ(top, want);
    const auto few = TopFive({0, 0, 4, -1});
    EXPECT_EQ(few[0], (RankEntry{2, 4}));
    // Slots the input cannot fill stay as a default RankEntry.
    EXPECT_EQ(few[1], (RankEntry{}));
}

TEST(RankingMenuTest, MenuOrderMapsToRankings) {
    // Winning, Largest, Most Advanced, Most Industrialized, Most Populous, Richest, Trading, Villains
    const int want[] = {1, 6, 5, 7, 3, 2, 8, 4};
    // The list is in menu order, and each value is the ranking number that BuildRankingPage and
    // PowerMeasures::of use. Entry 8 is past the end of the menu and maps to 0.
    for (int e = 0; e < 8; ++e) EXPECT_EQ(RankingOfMenuEntry(e), want[e]) << e;
    EXPECT_EQ(RankingOfMenuEntry(8), 0);
}

class RankingsGame : public testing::BrowseGame {
protected:
    // Giving a power a stored user name marks it as held by a player. The villains ranking only
    // counts powers with one.
    void player(int p) { st().SetStoredUserName(p, EncodeUserName("player" + std::to_string(p))); }
};

TEST_F(RankingsGame, WinningListsTiesByPowerNumberWithExactFigures) {
    st().SetPowerVictoryPoints(1, 40);
    st().SetPowerVictoryPoints(2, 55);
    st().SetPowerVictoryPoints(kMe, 40);
    st().SetPowerVictoryPoints(kAlly, 0);
    // Zero and negative scores are left out, so only three lines appear.
    st().SetPowerVictoryPoints(kFoe, -5);
    load();
    const RankingPageContent c = BuildRankingPage(s, 1);
    EXPECT_EQ(c.title, "The Top 5 Winning Powers");
    // Power 1 and the viewer tie at 40 and are listed by power number. Victory points are shown
    // exactly, not as vague amounts.
    const std::vector<std::string> want = {"Free Worlds with 55 victory points",
                                           "Kingdom of Vesta with 40 victory points",
                                           "Aurelian League with 40 victory points"};
    EXPECT_EQ(c.lines, want);
    // An unknown ranking number gives no lines at all, not the "No power has any" message.
    EXPECT_TRUE(BuildRankingPage(s, 9).lines.empty());
}

TEST_F(RankingsGame, VillainsAreOnlyPlayersWithNegativeReputation) {
    player(1);
    player(kFoe);
    st().SetReputation(1, 20);
    st().SetReputation(kFoe, -30);
    // Reputation 20 is not negative, and the native power has no player, so only the foe's -30
    // qualifies.
    st().SetReputation(kNative, -40);  // no player: counts as 0
    load();
    const RankingPageContent c = BuildRankingPage(s, 4);
    EXPECT_EQ(c.title, "The 5 Worst Villains");
    EXPECT_EQ(c.lines, std::vector<std::string>{"Hegemony with more than 25 negative reputation points"});
}

// A ranking nobody is in says so instead of showing an empty list.
TEST_F(RankingsGame, AnEmptyRankingSaysNoPowerHasAny) {
    load();
    const std::pair<int, const char*> cases[] = {{8, "No power has any trade income"},
                                                 {4, "No power has any negative reputation points"}};
    // Both rankings are empty because this fixture sets no trade income and no negative
    // reputation.
    for (const auto& [ranking, line] : cases)
        EXPECT_EQ(BuildRankingPage(s, ranking).lines, std::vector<std::string>{line}) << ranking;
}

TEST_F(RankingsGame, RichestShowsVagueAmounts) {
    // 250 and 251 sit on either side of a band edge; the texts are "more than 100" and "more than
    // 250".
    st().SetPowerTreasury(1, 250);
    st().SetPowerTreasury(2, 251);
    st().SetPowerTreasury(kMe, 1);
    load();
    const std::vector<std::string> want = {"Free Worlds with more than 250 treasury points",
                                           "Kingdom of Vesta with more than 100 treasury points",
                                           "Aurelian League with some treasury points"};
    EXPECT_EQ(BuildRankingPage(s, 2).lines, want);
}

TEST_F(RankingsGame, OnePassMeasuresAgreeWithThePowerFigures) {
    system(1, "Sol");
    // The owners include 0, an uncontrolled world, so a world that counts for no power is also
    // exercised.
    const int owners[] = {kMe, kMe, kFoe, kAlly, 0, kMe};
    for (int w = 1; w <= 6; ++w) {
        world(w, "W" + std::to_string(w), owners[w - 1], 10 * w, w % 3, 2);
        st().SetWorldIndustry(w, w + 3);
        slot(1, w, w);
    }
    civilians(2, 2, kFoe, 7);
    load();
    // m.of is indexed by ranking number, then by power number. The ranking numbers match
    // RankingOfMenuEntry: 3 is population, 5 tech, 6 world count and 7 industry.
    const PowerMeasures m = AllPowerMeasures(s, ReadTradingPosts(s.store));
    const Game g(s.store, s.index);
    for (int p = 1; p <= t().PowerCount; ++p) {
        EXPECT_EQ(m.of[3][static_cast<size_t>(p)], PowerPopulation(g, p)) << p;
        EXPECT_EQ(m.of[6][static_cast<size_t>(p)], PowerWorldCount(g, p)) << p;
        EXPECT_EQ(m.of[7][static_cast<size_t>(p)], PowerIndustry(g, p)) << p;
        EXPECT_EQ(m.of[5][static_cast<size_t>(p)], PowerTechTotal(s.store, p)) << p;
    }
}

TEST_F(RankingsGame, TradeIncomeCountsPostsAndWorldsOnceAndRoundsHalvesToEven) {
    system(1, "Sol");
    // A foe world with my post: 800 people, industry 6 -> one half point to both.
    world(1, "Castor", kFoe, 800);
    st().SetWorldIndustry(1, 6);
    st().SetTradingPostOwner(1, kMe);
    // An ally's world with my post, large: 4 half points.
    world(2, "Tharsis", kAlly, 1200);
    st().SetWorldIndustry(2, 9);
    st().SetTradingPostOwner(2, kMe);
    // Industry 4: nothing.
    world(3, "Low", kFoe, 800);
    st().SetWorldIndustry(3, 4);
    st().SetTradingPostOwner(3, kMe);
    // All three worlds share system 1 and fill its first three slots.
    for (int w = 1; w <= 3; ++w) slot(1, w, w);
    load();
    // posts[w] is the owner of the trading post on world w.
    const std::vector<int> posts = ReadTradingPosts(s.store);
    EXPECT_EQ(TradeValue(t(), 1, posts[1]), 1);
    EXPECT_EQ(TradeValue(t(), 2, posts[2]), 4);
    EXPECT_EQ(TradeValue(t(), 3, posts[3]), 0);
    // A post's half points go both to the post's owner and to the world's owner. The viewer gets 1
    // + 4 + 0 = 5 halves, the ally 4 and the foe 1. Each total is then rounded to even.
    const PowerMeasures m = AllPowerMeasures(s, posts);
    EXPECT_EQ(m.of[8][kMe], 2);    // 5 halves -> 2
    EXPECT_EQ(m.of[8][kAlly], 2);  // 4 halves
    EXPECT_EQ(m.of[8][kFoe], 0);   // 1 half -> 0
    // The foe's total rounds to 0 and it is left out. The two powers with 2 are shown with the
    // vague amount "some".
    EXPECT_EQ(BuildRankingPage(s, 8).lines, (std::vector<std::string>{"Aurelian League with some total trade income",
                                                                      "Tharsis Compact with some total trade income"}));
}

TEST(RatingPercentTest, OneDecimal) {
    EXPECT_EQ(RatingPercent(0.456), "45.6%");
    EXPECT_EQ(RatingPercent(2), "200.0%");
    EXPECT_EQ(RatingPercent(0), "0.0%");
    EXPECT_EQ(RatingPercent(1.0 / 3), "33.3%");
}

TEST_F(RankingsGame, PlayerRatingTextsAndEdges) {
    struct Case {
        // v0 and b0 are the viewer's points and the best score when command was taken; v and best
        // are the current ones. The rating works out as the viewer's gain over the rise of the
        // best score. For the first case that is (466 - 10) / (1050 - 50) = 456 / 1000, or 45.6%.
        int v0, b0, v, best, revolutionary;
        const char* rating;
    };
    const Case cases[] = {
        {10, 50, 10 + 456, 50 + 1000, 0, "45.6%"},
        {30, 60, 20, 90, 0, "0.0%"},     // lost points since taking command
        {30, 90, 40, 90, 1, "200.0%"},   // best not risen, his score has
        {30, 90, 30, 90, 0, "0.0%"},     // neither moved
        {0, 95, 100, 100, 0, "200.0%"},  // 100 / 5 is held at 2
    };
    for (const Case& c : cases) {
        st().SetCommandTurn(kMe, 4);
        st().SetCommandVictoryPoints(kMe, c.v0);
        st().SetCommandBestScore(kMe, c.b0);
        st().SetPowerRevolutionary(kMe, c.revolutionary);
        st().SetPowerVictoryPoints(kMe, c.v);
        st().SetPowerVictoryPoints(1, c.best);
        load();
        const PlayerRatingContent r = BuildPlayerRating(s);
        EXPECT_EQ(r.rating, c.rating) << c.v0 << " " << c.v;
        // The revolutionary flag changes only the word that describes how command was taken.
        const std::string kind = c.revolutionary ? "revolutionary" : "regular";
        EXPECT_EQ(r.took, "You took command of this power on turn 4 as a " + kind + " player, when this power had " +
                              std::to_string(c.v0) + " victory points.  At that time, the best score in the game was " +
                              std::to_string(c.b0) + " victory points.");
        EXPECT_EQ(r.now, "Currently, your power has " + std::to_string(c.v) +
                             " victory points, while the best score in the game is " +
                             std::to_string(std::max(c.v, c.best)) + " victory points.");
    }
}

TEST_F(RankingsGame, WorldBreakdownCountsTypes) {
    system(1, "Sol");
    // Six worlds are the viewer's: three of type 0, one of type 1 and two of type 2. The seventh,
    // a type 2 world of the foe, must not be counted.
    const int types[] = {0, 0, 0, 1, 2, 2, 2};
    const int owners[] = {kMe, kMe, kMe, kMe, kMe, kMe, kFoe};
    for (int w = 1; w <= 7; ++w) {
        world(w, "W" + std::to_string(w), owners[w - 1], 5, types[w - 1]);
        slot(1, w <= 6 ? w : 6, w);
    }
    load();
    const WorldBreakdownContent c = BuildWorldBreakdown(s);
    EXPECT_EQ(c.title, "Worlds Controlled by the 'Aurelian League' Power:");
    // One count for each of types 0, 1 and 2, followed by the total of 6 worlds.
    EXPECT_EQ(c.counts, (std::array<int, 4>{3, 1, 2, 6}));
}

}  // namespace
}  // namespace corvane
