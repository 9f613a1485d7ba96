/*
 * Tests the power-level orders (research, public works, technology and treasury transfers,
 * alliances and world transfers) against a game written into a temporary folder. The fixture
 * writes the order game into that folder, loads it into a session and fixes the current power and
 * world, so each test starts from the same saved state. Each Do… call is checked both for its
 * Outcome and for what it leaves in the store, and the Build… functions for the labels and enabled
 * flags a window would show. submit() runs a whole submission with scripted transfers, dialogs and
 * program, then reads back the order file that the power would send.
 */
#include "orders/power_orders_page.h"

#include <gtest/gtest.h>

#include "calc/power_figures.h"
#include "data/file_io.h"
#include "data/loader.h"
#include "orders/build_page.h"
#include "orders/order_file.h"
#include "orders/order_game_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_transfers.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {

using testing::kOrderPower;
using testing::kOrderWorld;

class PowerOrdersTest : public ::testing::Test {
protected:
    // The folder and current power are set before the game is written and loaded, and the current
    // world is chosen only after LoadGame has run.
    PowerOrdersTest() {
        s.store.setFolder(dir.path());
        s.CurrentPower = kOrderPower;
        testing::WriteOrderGame(s.store);
        LoadGame(s);
        s.CurrentWorld = kOrderWorld;
    }
    GameStore& st() { return s.store; }
    // The order file as a submission leaves it.
    fileio::Bytes submit() {
        // Dialogs are scripted with false and askToExit is off, so the submission asks nothing and
        // finishes without leaving; the fixed clock keeps each run's submission identical.
        testing::ScriptedTransfers transfers{s};
        testing::ScriptedDialogs dialogs{false};
        testing::ScriptedProgram program;
        SubmitOptions o;
        o.now = [] { return 45292.5; };
        o.askToExit = false;
        EXPECT_TRUE(SubmitOrders(s, transfers, dialogs, program, o).submitted());
        // Only the power's XPO file is read back, so the assertions see just what the submission
        // wrote for kOrderPower.
        return fileio::ReadAll(s.store.path(PowerFileName("XPO", kOrderPower)));
    }
    // Keeps the power numbers in list order, so a comparison also checks the order in which the
    // choices are offered.
    static std::vector<int> Powers(const std::vector<PowerChoice>& list) {
        std::vector<int> out;
        for (const PowerChoice& c : list) out.push_back(c.power);
        return out;
    }

    testing::TempDir dir;
    Session s;
};

// Each window's choices land in Power.Dat at once and in header bytes 28-39 at submission.
TEST_F(PowerOrdersTest, EveryPowerOrderReachesTheOrderFileHeader) {
    // Option 12 is stored as 100, and basic works level 2 at population 3001 stores 10; one
    // DoTuneWorks(0) then raises that to 20.
    ASSERT_TRUE(DoResearchOrder(s, 12).ok());
    EXPECT_EQ(st().GetPowerResearchOrder(kOrderPower), 100);
    ASSERT_TRUE(DoBasicWorks(s, 2, 3001).ok());
    EXPECT_EQ(st().GetPowerPublicWorks(kOrderPower), 10);
    ASSERT_TRUE(DoTuneWorks(s, 0).ok());
    EXPECT_EQ(st().GetPowerPublicWorks(kOrderPower), 20);
    ASSERT_TRUE(DoTechTransferTech(s, 7).ok());
    ASSERT_TRUE(DoTechTransferTo(s, 5).ok());
    EXPECT_EQ(st().GetTechTransferTech(kOrderPower), 7);
    EXPECT_EQ(st().GetTechTransferTo(kOrderPower), 5);
    ASSERT_TRUE(DoTreasuryTransferTo(s, 1).ok());
    // Two steps of 10 and three of 1 add up to the 23 checked below.
    for (int step : {10, 10, 1, 1, 1}) ASSERT_TRUE(DoTreasuryStep(s, step).ok());
    EXPECT_EQ(st().GetTreasuryTransferTo(kOrderPower), 1);
    EXPECT_EQ(st().GetTreasuryTransferAmount(kOrderPower), 23);
    ASSERT_TRUE(DoAllianceOrder(s, 1).ok());
    EXPECT_EQ(st().GetAllianceOrder(kOrderPower), 1);

    const fileio::Bytes b = submit();
    // The slice runs from offset 27 up to, but not including, offset 39, which is twelve values:
    // bytes 28 to 39 counted from one.
    const std::vector<int> header(b.begin() + 27, b.begin() + 39);
    // research, works (2), homeworld (2), picture set, tech to, tech, treasury to, amount (2), alliance
    EXPECT_EQ(header, (std::vector<int>{100, 20, 0, 2, 0, 4, 5, 7, 1, 23, 0, 1}));

    // Cancelling clears both halves of each transfer.
    ASSERT_TRUE(DoCancelTechTransfer(s).ok());
    ASSERT_TRUE(DoCancelTreasuryTransfer(s).ok());
    ASSERT_TRUE(DoCancelAlliance(s).ok());
    ASSERT_TRUE(DoResearchOrder(s, 0).ok());
    // Research 0 clears the first value, and the three cancels zero the tech, treasury and
    // alliance values. Works and the fields this test never set keep their values.
    const fileio::Bytes c = submit();
    EXPECT_EQ(std::vector<int>(c.begin() + 27, c.begin() + 39),
              (std::vector<int>{0, 20, 0, 2, 0, 4, 0, 0, 0, 0, 0, 0}));
}

// A world transfer is stored in the world's build order: an earlier build of 10 is replaced, the
// build window is refused, and the order file carries it as a world build record.
TEST_F(PowerOrdersTest, WorldTransferIsTheWorldsBuildRecord) {
    st().SetWorldBuildOrder(kOrderWorld, 10);
    ASSERT_TRUE(DoWorldTransfer(s, 5).ok());
    EXPECT_EQ(st().GetWorldBuildOrder(kOrderWorld), 75);
    EXPECT_EQ(BuildWorldTransferPage(s).order, "Control of this world will be transfered to the Castor Power");
    EXPECT_EQ(BuildWindowRefusal(s)->title, kBuildNotAllowedTitle);

    const fileio::Bytes b = submit();
    // The transfer is expected in order record 1, laid out as a kind byte, a two-byte world number
    // and a two-byte value.
    const long at = OrderRecordAt(1);
    EXPECT_EQ(fileio::GetU8(b, at), kOrderWorldBuild);
    EXPECT_EQ(fileio::GetI16(b, at + 1), kOrderWorld);
    EXPECT_EQ(fileio::GetI16(b, at + 3), 75);

    ASSERT_TRUE(DoCancelWorldTransfer(s).ok());
    // Cancelling writes 0 and does not restore the earlier build value of 10.
    EXPECT_EQ(st().GetWorldBuildOrder(kOrderWorld), 0);  // not the earlier build
    EXPECT_EQ(BuildWorldTransferPage(s).order, "No transfer orders are pending");
    EXPECT_FALSE(DoWorldTransfer(s, 2).ok());  // allied, but nobody of power 2 on the world
    EXPECT_EQ(st().GetWorldBuildOrder(kOrderWorld), 0);
}

TEST_F(PowerOrdersTest, RecipientListsOfferExactlyTheDescribedPowers) {
    // Met on a world: 1 (civilians) and 5 (an army corps); 2 and 4 are allies never met.
    EXPECT_EQ(Powers(MetPowers(s)), (std::vector<int>{1, 5}));
    EXPECT_EQ(MetPowers(s)[0].text, "Kingdom of Vesta (Rep: Good)");
    // Power 5 is met and is also an ally, so it appears among met powers but not among alliance
    // candidates.
    EXPECT_EQ(Powers(AllianceCandidates(s)), (std::vector<int>{1}));  // 5 is allied already
    // Allies with civilians or an army on the world: 5; 4's group there is empty, 2 lives elsewhere.
    EXPECT_EQ(Powers(WorldTransferAllies(s)), (std::vector<int>{5}));
    EXPECT_EQ(WorldTransferAllies(s)[0].text, "Castor Power");
    // Giving power 4 one civilian on the world makes it eligible, and the list stays sorted by
    // power number.
    st().SetCivilianCount3(kOrderWorld, 1);
    EXPECT_EQ(Powers(WorldTransferAllies(s)), (std::vector<int>{4, 5}));

    // Refusals cover a recipient never met (2), a treasury transfer to the power itself and an
    // alliance with a power already allied (5). None of them writes anything.
    EXPECT_FALSE(DoTechTransferTo(s, 2).ok());
    EXPECT_FALSE(DoTreasuryTransferTo(s, kOrderPower).ok());
    EXPECT_FALSE(DoAllianceOrder(s, 5).ok());
    EXPECT_EQ(st().GetTechTransferTo(kOrderPower), 0);
}

// Every case resets the research order to 0 first, so a refused order can be told apart from one
// still left by the case before.
TEST_F(PowerOrdersTest, ResearchThresholds) {
    const int cost = ResearchCost(s.store, kOrderPower);
    ASSERT_EQ(cost, 16);  // no technology yet
    const struct {
        int treasury, option;
        bool accepted;
        const char* title;
    } cases[] = {
        {32, 1, true, nullptr},  {31, 1, false, kNotEnoughFundsTitle},  {31, 12, true, nullptr},
        {16, 12, true, nullptr}, {15, 12, false, kNotEnoughFundsTitle}, {0, 0, true, nullptr},
    };
    for (const auto& c : cases) {
        st().SetPowerTreasury(kOrderPower, c.treasury);
        st().SetPowerResearchOrder(kOrderPower, 0);
        const ResearchPageContent page = BuildResearchPage(s);
        EXPECT_EQ(page.enabled[static_cast<size_t>(c.option)], c.accepted) << c.treasury << " " << c.option;
        const Outcome o = DoResearchOrder(s, c.option);
        EXPECT_EQ(o.ok(), c.accepted) << c.treasury << " " << c.option;
        if (!c.accepted) {
            EXPECT_EQ(o.title, c.title);
        }
        // An accepted option 12 is stored as 100, other accepted options as their own number, and
        // a refusal leaves 0.
        EXPECT_EQ(st().GetPowerResearchOrder(kOrderPower), c.accepted ? (c.option == 12 ? 100 : c.option) : 0);
    }
}

// Once these two technologies are set, option 1 is disabled as a dead end however large the
// treasury, while option 4 stays open.
TEST_F(PowerOrdersTest, ResearchAtDeadEndWhateverTheTreasury) {
    st().SetPowerTreasury(kOrderPower, 30000);
    st().SetPowerInterplanetary(kOrderPower, 2);
    st().SetPowerXenoTech(kOrderPower, 3);
    const ResearchPageContent page = BuildResearchPage(s);
    EXPECT_FALSE(page.enabled[1]);
    EXPECT_TRUE(page.enabled[4]);
    const Outcome o = DoResearchOrder(s, 1);
    EXPECT_EQ(o.title, kDeadEndTitle);
    EXPECT_EQ(o.text, kDeadEndText);
    EXPECT_EQ(st().GetPowerResearchOrder(kOrderPower), 0);
    EXPECT_TRUE(DoResearchOrder(s, 4).ok());
    EXPECT_EQ(BuildResearchPage(s).research, "This power is researching xeno technology studies");
    // The accepted option changes both the research line and the cost line of the rebuilt page.
    EXPECT_EQ(BuildResearchPage(s).cost, "This research will cost 200 from the treasury");  // total 5
}

TEST_F(PowerOrdersTest, ResearchModifierLine) {
    const struct {
        int amount, tech;
        std::optional<std::string> text;
    } cases[] = {
        {3, 8, "+3 Modifier for Terraforming Research"},
        {0, 8, "No research modifiers apply to this power"},
        {3, 0, "No research modifiers apply to this power"},
        {3, 12, std::nullopt},
    };
    for (const auto& c : cases) {
        st().SetResearchModifier(kOrderPower, c.amount);
        st().SetResearchModifierTech(kOrderPower, c.tech);
        EXPECT_EQ(BuildResearchPage(s).modifier, c.text) << c.amount << " " << c.tech;
    }
}

// Population 0 with spending above 0: the ratio of spending to population has no value, so every
// mood gives spending / 20 victory points, the least any spending earns.
TEST_F(PowerOrdersTest, PublicWorksLabelsByPopulation) {
    const struct {
        int population, spending;
        const char *content, *veryHappy, *happy, *points;
    } cases[] = {
        {0, 0, "(0 pts required)", "(0 pts required)", "which makes the citizens very happy",
         "and will gain 0 victory points for this power"},
        {0, 40, "(0 pts required)", "(0 pts required)", "which makes the citizens very happy",
         "and will gain 2 victory points for this power"},
        {999, 0, "(1 pts required)", "(3 pts required)", "which makes the citizens unhappy",
         "and will gain 0 victory points for this power"},
        {1000, 1, "(1 pts required)", "(3 pts required)", "which makes the citizens content",
         "and will gain 0 victory points for this power"},
        {3001, 10, "(4 pts required)", "(10 pts required)", "which makes the citizens very happy",
         "and will gain 1 victory points for this power"},
        {3001, 49, "(4 pts required)", "(10 pts required)", "which makes the citizens very happy",
         "and will gain 3 victory points for this power"},
    };
    for (const auto& c : cases) {
        st().SetPowerPublicWorks(kOrderPower, c.spending);
        // The population is passed in directly, so these cases do not depend on the loaded worlds;
        // PublicWorksPopulation is checked on its own below.
        const PublicWorksPageContent page = BuildPublicWorksPage(s, c.population);
        EXPECT_EQ(page.contentCost, c.content) << c.population;
        EXPECT_EQ(page.veryHappyCost, c.veryHappy) << c.population;
        EXPECT_EQ(page.happy, c.happy) << c.population << " " << c.spending;
        EXPECT_EQ(page.victoryPoints, c.points) << c.population << " " << c.spending;
        EXPECT_EQ(page.expense, "This power will spend " + std::to_string(c.spending) + " on public works this turn");
    }
    EXPECT_EQ(PublicWorksPopulation(s), 947);  // Cinder 47, Aurelia 900; Faraway is power 2's
}

TEST_F(PowerOrdersTest, PublicWorksFundsAndSteps) {
    st().SetPowerTreasury(kOrderPower, 6);
    // content needs T x 1000 >= 2P, very happy 6P
    EXPECT_TRUE(BuildPublicWorksPage(s, 3000).contentEnabled);
    EXPECT_FALSE(BuildPublicWorksPage(s, 3000).veryHappyEnabled);
    EXPECT_EQ(DoBasicWorks(s, 2, 3000).title, kNotEnoughFundsTitle);
    EXPECT_TRUE(DoBasicWorks(s, 1, 3000).ok());
    // Level 1 at population 3000 stores 3, and level 0 sets the spending back to 0.
    EXPECT_EQ(st().GetPowerPublicWorks(kOrderPower), 3);
    EXPECT_TRUE(DoBasicWorks(s, 0, 3000).ok());
    EXPECT_EQ(st().GetPowerPublicWorks(kOrderPower), 0);
    EXPECT_TRUE(DoBasicWorks(s, 1, 0).ok());  // no population: the content amount is 0
    EXPECT_EQ(st().GetPowerPublicWorks(kOrderPower), 0);

    st().SetPowerTreasury(kOrderPower, 1);
    EXPECT_TRUE(BuildPublicWorksPage(s, 3000).increaseEnabled);
    EXPECT_FALSE(BuildPublicWorksPage(s, 3000).decreaseEnabled);
    // At treasury 1, a raise from 0 adds 10, but a second raise from 10 is refused for funds.
    // Lowering from 7 stops at 0 rather than going to -3.
    EXPECT_TRUE(DoTuneWorks(s, 0).ok());  // 0 is below 1
    EXPECT_EQ(st().GetPowerPublicWorks(kOrderPower), 10);
    EXPECT_EQ(DoTuneWorks(s, 0).title, kNotEnoughFundsTitle);
    st().SetPowerPublicWorks(kOrderPower, 7);
    EXPECT_TRUE(DoTuneWorks(s, 1).ok());
    EXPECT_EQ(st().GetPowerPublicWorks(kOrderPower), 0);
}

TEST_F(PowerOrdersTest, TreasuryTransferIsCappedAtATenth) {
    st().SetPowerTreasury(kOrderPower, 1000);
    st().SetTreasuryTransferAmount(kOrderPower, 95);
    // With treasury 1000 the cap is 100, so 95 + 10 is clamped to 100 and the outcome carries the
    // maximum-exceeded message while the amount is still written.
    const Outcome o = DoTreasuryStep(s, 10);
    EXPECT_EQ(o.title, kMaximumExceededTitle);
    EXPECT_EQ(o.text, kMaximumExceededText);
    EXPECT_EQ(st().GetTreasuryTransferAmount(kOrderPower), 100);
    EXPECT_TRUE(DoTreasuryStep(s, -100).ok());
    // A step below zero stops at 0, so -100 then -1 leaves 0.
    EXPECT_TRUE(DoTreasuryStep(s, -1).ok());
    EXPECT_EQ(st().GetTreasuryTransferAmount(kOrderPower), 0);

    EXPECT_EQ(BuildTreasuryTransferPage(s).orders, "There are no treasury transfer orders pending");
    ASSERT_TRUE(DoTreasuryStep(s, 1).ok());
    // An amount without a recipient cannot be finished, and setting recipient 5 afterwards lets
    // the same amount finish.
    EXPECT_EQ(FinishTreasuryTransfer(s).text, kNoTransferRecipientText);
    ASSERT_TRUE(DoTreasuryTransferTo(s, 5).ok());
    EXPECT_TRUE(FinishTreasuryTransfer(s).ok());
    EXPECT_EQ(BuildTreasuryTransferPage(s).orders,
              "Castor power (Rep: Good) is scheduled to receive 1 treasury points");
}

TEST_F(PowerOrdersTest, TechTransferNeedsBothHalves) {
    st().SetPowerECM(kOrderPower, 1);
    const TechTransferPageContent page = BuildTechTransferPage(s);
    // ECM level 1 enables tech 6 only; tech 1 stays disabled.
    EXPECT_TRUE(page.enabled[6]);
    EXPECT_FALSE(page.enabled[1]);
    EXPECT_EQ(page.orders, "There are no technology transfer orders pending");
    // With neither half set there is nothing pending, so finishing succeeds. A recipient alone is
    // refused until a technology is chosen as well.
    EXPECT_TRUE(FinishTechTransfer(s).ok());
    ASSERT_TRUE(DoTechTransferTo(s, 1).ok());
    EXPECT_EQ(FinishTechTransfer(s).text,
              "A technology must be designated for this transfer, or the transfer cancelled");
    ASSERT_TRUE(DoTechTransferTech(s, 6).ok());
    EXPECT_TRUE(FinishTechTransfer(s).ok());
    EXPECT_EQ(BuildTechTransferPage(s).orders,
              "Kingdom of Vesta power (Rep: Good) is scheduled to receive ECM Technology");
    EXPECT_EQ(BuildTechTransferPage(s).selected, 6);
    // A finished tech transfer leaves the alliance page showing nothing pending.
    EXPECT_EQ(BuildAlliancePage(s).alliance, "No alliances are pending");
}

TEST_F(PowerOrdersTest, NothingIsWrittenWhileBusy) {
    // The ticket keeps the session busy until it is destroyed at the end of the test, so every
    // order here, build choices included, returns Busy.
    auto ticket = s.busy.hold();
    EXPECT_EQ(DoResearchOrder(s, 0).kind, Outcome::Kind::Busy);
    EXPECT_EQ(DoWorldTransfer(s, 5).kind, Outcome::Kind::Busy);
    EXPECT_EQ(DoTreasuryStep(s, 1).kind, Outcome::Kind::Busy);
    EXPECT_EQ(ChooseBuildOption(s, 0, 0).outcome.kind, Outcome::Kind::Busy);
}

}  // namespace
}  // namespace corvane
