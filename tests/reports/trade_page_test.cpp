/*
 * Tests the trade, diplomatic, controller and mining report texts. The fixed tests pin the
 * half-point trade texts and the reputation bands with their colours. TradeGame puts every world
 * into the Sol system. Each test builds worlds, posts and civilians in the store, calls load() and
 * compares the cells of the report rows, captions and totals. The two mining tests trace the
 * worker, miner and next-step figures for one world with some potential and one with none.
 */
#include "reports/trade_page.h"

#include <gtest/gtest.h>

#include "calc/texts.h"
#include "data/credentials.h"
#include "views/browse_fixture.h"

namespace corvane {
namespace {

TEST(TradePointsTest, HalfPointTexts) {
    // Values are in half points: an odd value shows "1/2", and a whole number is padded with a
    // space after the plus sign.
    const std::pair<int, const char*> cases[] = {{0, "+ 0"}, {1, "+1/2"}, {2, "+ 1"}, {4, "+ 2"}};
    for (const auto& [v, text] : cases) EXPECT_EQ(TradePointsText(v), text);
}

TEST(DiplomaticReputationTest, Bands) {
    const std::pair<int, const char*> cases[] = {{25, "Good Reputation"},
                                                 {39, "Good Reputation"},
                                                 {40, "Excellent Reputation"},
                                                 {50, "Spotless Reputation"},
                                                 {0, "OK Reputation"},
                                                 {24, "OK Reputation"},
                                                 {-1, "Villains"},
                                                 {51, "Spotless Reputation"},  // as the power lists read it
                                                 {32000, "Spotless Reputation"},
                                                 {32001, "Villains"}};
    for (const auto& [r, text] : cases) EXPECT_EQ(DiplomaticReputation(r).text, text) << r;
    EXPECT_EQ(DiplomaticReputation(50).colour, kDarkGreen);
    EXPECT_EQ(DiplomaticReputation(-5).colour, kRed);
}

class TradeGame : public testing::BrowseGame {
protected:
    TradeGame() { system(1, "Sol"); }
};

TEST_F(TradeGame, PostsOnOtherWorldsAndOthersPostsOnMine) {
    // The viewer's post on the foe's world gets a row. The viewer's three civilians there show as
    // "(3 pts)" beside the post owner.
    world(1, "Castor", kFoe, 800);  // my post: a half point
    st().SetWorldIndustry(1, 6);
    st().SetTradingPostOwner(1, kMe);
    civilians(1, 2, kMe, 3);
    world(2, "Terra", kMe, 1500);  // the ally's post on my world: 2 points
    st().SetWorldIndustry(2, 20);
    st().SetTradingPostOwner(2, kAlly);
    // A post the ally holds on a world that is not the viewer's is neither the viewer's post nor
    // on the viewer's world, so there are three rows, not four.
    world(3, "Other", kFoe, 900);  // the ally's post elsewhere: not mine to list
    st().SetTradingPostOwner(3, kAlly);
    world(4, "Empty", 0, 0);  // my post on an uncontrolled world
    st().SetTradingPostOwner(4, kMe);
    for (int w = 1; w <= 4; ++w) slot(1, w, w);
    // This status makes the foe read "(hostile)" in the controller cell.
    st().SetPowerStatus(kFoe, 1);
    load();
    const TradeReportContent c = BuildTradeReport(s);
    EXPECT_EQ(c.caption, "Trade Report for the Aurelian League Power");
    ASSERT_EQ(c.list.rows.size(), 3u);
    EXPECT_EQ(c.list.rows[0].cells, (std::vector<std::string>{"Castor", "'Sol' system", "Hegemony (hostile)",
                                                              "Aurelian League (3 pts)", "+1/2"}));
    EXPECT_EQ(c.list.rows[1].cells,
              (std::vector<std::string>{"Terra", "'Sol' system", "Aurelian League", "Tharsis Compact (1 pt)", "+ 2"}));
    // The post on an ownerless world is listed, but with no controller and "+ 0" trade.
    EXPECT_EQ(c.list.rows[2].cells[2], "Uncontrolled World");
    EXPECT_EQ(c.list.rows[2].cells[4], "+ 0");
    EXPECT_EQ(c.total, "2");  // 5 halves round to the even 2
}

TEST_F(TradeGame, ControllerTexts) {
    st().SetPowerStatus(kFoe, 2);
    st().SetAttitudeTarget(kFoe, kMe);
    st().SetPowerStatus(kNative, 4);
    st().SetAttitudeTarget(kNative, kMe);
    st().SetPowerStatus(1, 4);
    st().SetAttitudeTarget(1, 2);
    load();
    const GameTables& tt = t();
    // An owner of 0 means an uncontrolled world. The viewer's own power gets no suffix.
    EXPECT_EQ(ControllerText(tt, s.store, 0, kMe), "Uncontrolled World");
    EXPECT_EQ(ControllerText(tt, s.store, kMe, kMe), "Aurelian League");
    EXPECT_EQ(ControllerText(tt, s.store, kAlly, kMe), "Tharsis Compact (allies)");
    EXPECT_EQ(ControllerText(tt, s.store, kFoe, kMe), "Hegemony (hostile)");
    EXPECT_EQ(ControllerText(tt, s.store, kNative, kMe), "Sessile Ones (freindly)");
    EXPECT_EQ(ControllerText(tt, s.store, 1, kMe), "Kingdom of Vesta");
}

TEST_F(TradeGame, DiplomaticListsMetPowersInOrder) {
    world(1, "Terra", kMe, 10);
    civilians(1, 2, kFoe, 1);
    civilians(1, 3, kAlly, 1);
    slot(1, 1, 1);
    st().SetStoredUserName(kAlly, EncodeUserName("ally"));
    st().SetReputation(kAlly, 45);
    st().SetReputation(kFoe, -20);  // no player: OK Reputation
    load();
    // Only powers the viewer has met are listed: here the two powers with civilians on the
    // viewer's world.
    const DiplomaticReportContent c = BuildDiplomaticReport(s);
    EXPECT_EQ(c.caption, "Diplomatic Status Report for the Aurelian League Power");
    ASSERT_EQ(c.list.rows.size(), 2u);
    EXPECT_EQ(c.list.rows[0].cells, (std::vector<std::string>{"Tharsis Compact", "Allied", "Excellent Reputation"}));
    EXPECT_EQ(c.list.rows[0].colour, kBlue);
    // The foe's reputation is -20, but with no player behind it, it reads OK Reputation. Its
    // relation cell is empty.
    EXPECT_EQ(c.list.rows[1].cells, (std::vector<std::string>{"Hegemony", "", "OK Reputation"}));
    EXPECT_EQ(c.list.pictures.size(), 2u);  // each power's flag
    // The pictures run parallel to the rows, so the second one is the foe's flag.
    EXPECT_EQ(c.list.pictures[1], FlagPictureName(st().GetPowerPictureSet(kFoe)));
}

TEST_F(TradeGame, MiningReportSteps) {
    // Potential 3, 4 mining workers: 4 mined; 7 workers for 5; 379 for the maximum of 18.
    world(1, "Terra", kMe, 4);
    st().SetResourcePotential(1, 3);
    civilians(1, 2, kFoe, 2);  // other civilians count half as workers: 4 + 1 = 5
    st().SetWorldIndustry(1, 1);
    s.CurrentWorld = 1;
    load();
    // citizens and others are the world's own and other civilians. workers adds half of the others
    // to the citizens: 4 + 2 / 2 = 5.
    const MiningReportContent c = BuildMiningReport(s);
    EXPECT_EQ(c.caption, "Mining Report for world 'Terra'");
    EXPECT_EQ(c.citizens, 4);
    EXPECT_EQ(c.others, 2);
    EXPECT_EQ(c.workers, 5);
    EXPECT_EQ(c.miners, 4);
    EXPECT_EQ(c.mined, 4);
    EXPECT_EQ(c.nextStep, "7 total mining worker points would be needed to mine 5 resource points");
    EXPECT_EQ(c.last,
              "379 total mining worker points would be needed to mine this world's  maximum capacity of 18 resource "
              "points per turn");
}

// With no resource potential set, there is no next step. The last sentence says the world is
// already mining at its maximum.
TEST_F(TradeGame, MiningReportAtPotentialZeroIsAtTheMaximum) {
    world(1, "Rock", kMe, 4);
    s.CurrentWorld = 1;
    load();
    const MiningReportContent c = BuildMiningReport(s);
    EXPECT_EQ(c.nextStep, "");
    EXPECT_EQ(c.last,
              "This world has enough workers to be mining resources at the maximum rate possible for its resource "
              "potential of 0");
}

}  // namespace
}  // namespace corvane
