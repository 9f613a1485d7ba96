/*
 * Tests the build orders page: which options show grey, which check refuses a build and with what
 * message, the labels for each stored build order, and how army corps and independence choices
 * behave. The fixture loads the order game with kOrderWorld as the current world. put writes one
 * BuildWorldState into that world and clears its build order, leaving the factory ship count to
 * the caller. kCases pairs six world states with the options each must allow, and the main test
 * holds the page's grey state and ChooseBuildOption to that same set.
 */
#include "orders/build_page.h"

#include <gtest/gtest.h>

#include <set>

#include "data/loader.h"
#include "orders/order_game_fixture.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {

using testing::kOrderHomeworld;
using testing::kOrderPower;
using testing::kOrderWorld;

struct WorldCase {
    const char* name;
    BuildWorldState w;  // homeworld: the case is set on the power's homeworld
    std::set<int> allowed;
};

// IC, F, P, type, force field, surface, xeno, interplanetary, interstellar, terraforming, homeworld
const WorldCase kCases[] = {
    {"no industry, no factory ship", {0, 0, 5, 1, 2, 5, 4, 2, 2, 4, false}, {0, 30, 60}},
    {"no industry, one idle factory ship, fecund",
     {0, 1, 5, 2, 2, 5, 4, 2, 2, 4, false},
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 19, 20, 30, 60}},
    {"IC 4 and one ship, hostile, terraforming 3, homeworld",
     {4, 1, 5, 0, 2, 5, 4, 2, 2, 3, true},
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 19, 20, 50}},
    {"IC 5 and one ship but two people",
     {5, 1, 2, 1, 2, 5, 4, 2, 2, 2, false},
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 19, 20, 21, 22, 40, 50, 60}},
    {"IC 1, low technology, one person", {1, 0, 1, 2, 1, 0, 1, 1, 1, 1, false}, {0, 10, 60}},
    {"IC 6, interplanetary only, surface 1, barren",
     {6, 0, 3, 1, 1, 1, 1, 2, 1, 4, false},
     {0, 2, 3, 5, 10, 11, 12, 19, 20, 22, 40, 50, 60}},
};

class BuildPageTest : public ::testing::Test {
protected:
    BuildPageTest() {
        s.store.setFolder(dir.path());
        s.CurrentPower = kOrderPower;
        testing::WriteOrderGame(s.store);
        LoadGame(s);
        s.CurrentWorld = kOrderWorld;
    }
    // Writes a case's world into the files; F stays the caller's.
    void put(const BuildWorldState& w) {
        GameStore& st = s.store;
        st.SetWorldIndustry(kOrderWorld, w.industry);
        st.SetCivilianCount1(kOrderWorld, w.population);
        st.SetWorldType(kOrderWorld, w.worldType);
        st.SetWorldForceField(kOrderWorld, w.forceField);
        st.SetWorldSurfaceWarfare(kOrderWorld, w.surfaceWarfare);
        st.SetWorldXenoTech(kOrderWorld, w.xenoTech);
        st.SetWorldInterplanetary(kOrderWorld, w.interplanetary);
        st.SetWorldInterstellar(kOrderWorld, w.interstellar);
        st.SetWorldTerraforming(kOrderWorld, w.terraforming);
        // The homeworld is set either way, so a true flag from one case does not carry into the
        // next.
        st.SetPowerHomeworld(kOrderPower, w.homeworld ? kOrderWorld : kOrderHomeworld);
        // Clearing the build order makes each case start with no order stored.
        st.SetWorldBuildOrder(kOrderWorld, 0);
    }
    int stored() const { return s.store.GetWorldBuildOrder(kOrderWorld); }

    testing::TempDir dir;
    Session s;
};

std::vector<int> AllOptions() {
    // Main options followed by army options; each value also indexes page.looks.
    std::vector<int> all(kMainBuildOptions.begin(), kMainBuildOptions.end());
    all.insert(all.end(), kArmyBuildOptions.begin(), kArmyBuildOptions.end());
    return all;
}

// The grey state, the rule and the handler agree, option by option and world by world.
TEST_F(BuildPageTest, GreyOptionsAreExactlyTheOnesTheHandlerRefuses) {
    for (const WorldCase& c : kCases) {
        put(c.w);
        // Reading the state back confirms put wrote the industry where WorldBuildState looks for
        // it.
        EXPECT_EQ(WorldBuildState(s, c.w.factoryShips).industry, c.w.industry);
        for (int option : AllOptions()) {
            SCOPED_TRACE(std::string(c.name) + ", option " + std::to_string(option));
            const bool allowed = c.allowed.count(option) != 0;
            const BuildPageContent page = BuildBuildPage(s, c.w.factoryShips);
            EXPECT_EQ(page.looks[static_cast<size_t>(option)] == OptionLook::Grey, !allowed);
            // Reset before each choice, so a code stored by an earlier allowed option cannot hide
            // a refused write.
            s.store.SetWorldBuildOrder(kOrderWorld, 0);
            // The final true answers any question yes, so independence is written when allowed,
            // like every other allowed option.
            const BuildChoice choice = ChooseBuildOption(s, option, c.w.factoryShips, true);
            EXPECT_EQ(choice.outcome.ok(), allowed);
            if (!allowed) {
                EXPECT_EQ(choice.outcome.kind, Outcome::Kind::Refused);
                EXPECT_TRUE(choice.outcome.hasMessage());
                EXPECT_FALSE(choice.wide.has_value());
                EXPECT_EQ(stored(), 0);
            } else if (option != kBuildArmyCorps) {
                EXPECT_EQ(stored(), option);
            }
        }
    }
}

TEST_F(BuildPageTest, FirstFailingCheckGivesTheMessage) {
    // Several cases share one world and differ only in option. For example, the fifth case's world
    // refuses option 3 and option 4 with different texts.
    const struct {
        BuildWorldState w;
        int option;
        const char* title;
        const char* text;
    } cases[] = {
        {{4, 1, 5, 1, 2, 5, 4, 2, 2, 4, false},
         12,
         "Illegal Order",
         "Only worlds with industrial capacity of at least 6 may build two militia corps at once"},
        {{5, 1, 2, 1, 2, 5, 4, 2, 2, 4, false},
         12,
         "Illegal Order",
         "Only worlds with three or more own power population points may build two militia corps at once"},
        {{5, 0, 5, 2, 2, 5, 4, 2, 2, 4, false},
         40,
         "Unneccesary Order",
         "Terraforming this world will produce no possible benefit to anyone"},
        {{5, 0, 5, 0, 2, 5, 4, 2, 2, 3, false},
         40,
         "Illegal Order",
         "A hostile world must have a terraforming tech level of 4 to begin terraforming"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
         4,
         "Illegal Order",
         "Only worlds with industrial capacity may order builds"},
        {{5, 0, 5, 1, 2, 5, 4, 1, 0, 4, false},
         3,
         "Illegal Order",
         "Only worlds with an interplanetary tech level of 2 or more may construct ships"},
        {{5, 0, 5, 1, 2, 5, 4, 1, 0, 4, false},
         4,
         "Illegal Order",
         "Only worlds with an interplanetary travel tech level of 2 or more may construct ships"},
        {{5, 0, 5, 1, 2, 1, 4, 1, 0, 4, false},
         15,
         "Illegal Order",
         "Only worlds with a surface tech level of 2 or more may construct marines"},
        {{5, 0, 5, 1, 2, 5, 4, 2, 2, 4, true},
         60,
         "Illegal Order",
         "You may not grant independance to your homeworld."},
    };
    for (const auto& c : cases) {
        // BuildRule takes the state directly, so these checks need neither the store nor the page.
        const Outcome o = BuildRule(c.w, c.option);
        EXPECT_EQ(o.title, c.title) << c.option;
        EXPECT_EQ(o.text, c.text) << c.option;
    }
}

TEST_F(BuildPageTest, ArmyCorpsOpensTheWideFormAndWritesNothing) {
    put({5, 0, 5, 2, 2, 5, 4, 2, 2, 4, false});
    s.store.SetWorldBuildOrder(kOrderWorld, 10);
    BuildChoice c = ChooseBuildOption(s, kBuildArmyCorps, 0);
    EXPECT_TRUE(c.outcome.ok());
    EXPECT_EQ(c.wide, true);
    // Choosing a corps type afterwards (13 here) writes it and keeps the wide form open. The page
    // then marks army corps as selected, and a ship option (3) closes it again.
    EXPECT_EQ(stored(), 10);  // the earlier build stays until a corps type is chosen

    c = ChooseBuildOption(s, 13, 0);
    EXPECT_EQ(c.wide, true);
    EXPECT_EQ(stored(), 13);
    const BuildPageContent page = BuildBuildPage(s, 0);
    EXPECT_EQ(page.selected, 13);
    EXPECT_TRUE(page.armyCorpsSelected);

    c = ChooseBuildOption(s, 3, 0);
    EXPECT_EQ(c.wide, false);
    EXPECT_FALSE(BuildBuildPage(s, 0).armyCorpsSelected);
}

TEST_F(BuildPageTest, IndependenceAsksBeforeWriting) {
    put({5, 0, 5, 2, 2, 5, 4, 2, 2, 4, false});
    BuildChoice c = ChooseBuildOption(s, kBuildIndependence, 0);
    // Without confirmation, independence only returns a question and writes nothing; confirmed, it
    // is stored and its option shows red.
    EXPECT_TRUE(c.question);
    EXPECT_EQ(stored(), 0);
    c = ChooseBuildOption(s, kBuildIndependence, 0, true);
    EXPECT_FALSE(c.question);
    EXPECT_EQ(stored(), kBuildIndependence);
    EXPECT_EQ(BuildBuildPage(s, 0).looks[kBuildIndependence], OptionLook::Red);
}

TEST_F(BuildPageTest, PendingTransferOrForeignWorldKeepsTheWindowShut) {
    EXPECT_FALSE(BuildWindowRefusal(s).has_value());
    // Codes 0 and 70 leave the window open, while 75 shuts it. While 75 is stored, every choice is
    // refused with the same title and 75 stays in place.
    s.store.SetWorldBuildOrder(kOrderWorld, 70);
    EXPECT_FALSE(BuildWindowRefusal(s).has_value());
    s.store.SetWorldBuildOrder(kOrderWorld, 75);
    ASSERT_TRUE(BuildWindowRefusal(s).has_value());
    EXPECT_EQ(BuildWindowRefusal(s)->title, kBuildNotAllowedTitle);
    EXPECT_EQ(ChooseBuildOption(s, 0, 0).outcome.title, kBuildNotAllowedTitle);
    EXPECT_EQ(stored(), 75);
    // A world of another power and an unknown world 999 are refused too, and the page reports
    // itself invalid.
    s.CurrentWorld = 3;  // power 2's world
    EXPECT_TRUE(BuildWindowRefusal(s).has_value());
    EXPECT_FALSE(BuildBuildPage(s, 0).valid);
    s.CurrentWorld = 999;
    EXPECT_FALSE(ChooseBuildOption(s, 0, 0).outcome.ok());
}

TEST_F(BuildPageTest, LabelsFollowTheStoredOrder) {
    put({5, 0, 5, 1, 2, 5, 4, 2, 2, 2, false});
    s.store.SetWorldStockpile(kOrderWorld, 30);
    // The progress numerator is the build parameter (12), not the stockpile (30). Required points
    // for world type 1 at terraforming 2: 2 for code 1, 100 for code 7 and 600 for code 40.
    s.store.SetWorldBuildParam(kOrderWorld, 12);
    const struct {
        int code;
        bool keep, visible;
        std::string current, progress;
    } cases[] = {
        {0, false, true, "All Build Points to Treasury", ""},
        {1, false, true, "Building  Planetary Defense Unit", "(12 out of 2 build points required)"},
        {7, false, true, "Building Dreadnaught", "(12 out of 100 build points required)"},
        {40, false, true, "Terraforming", "(12 out of 600 build points required)"},
        {50, false, true, "Dismantling Industry", ""},
        {16, true, true, "", ""},
    };
    for (const auto& c : cases) {
        s.store.SetWorldBuildOrder(kOrderWorld, c.code);
        const BuildPageContent page = BuildBuildPage(s, 0);
        EXPECT_EQ(page.caption, "Build orders for Cinder");
        EXPECT_EQ(page.productionCapacity, "5 Production points will be produced");
        EXPECT_EQ(page.currentBuild.keep, c.keep) << c.code;
        EXPECT_EQ(page.currentBuild.text, c.current) << c.code;
        // Progress shows when there is progress text or when the current label is kept.
        EXPECT_EQ(page.progress.visible, !c.progress.empty() || c.keep) << c.code;
        if (!c.progress.empty()) {
            EXPECT_EQ(page.progress.text, c.progress) << c.code;
        }
    }
    // With industry 0 and order 0, the capacity line says so, option 0 reads "No orders" and the
    // current-build label is hidden.
    s.store.SetWorldIndustry(kOrderWorld, 0);
    s.store.SetWorldBuildOrder(kOrderWorld, 0);
    const BuildPageContent idle = BuildBuildPage(s, 0);
    EXPECT_EQ(idle.productionCapacity, "This world has no industry");
    EXPECT_EQ(idle.option0Caption, "No orders");
    EXPECT_FALSE(idle.currentBuild.visible);
}

TEST(BuildPoints, TerraformingByWorldTypeAndLevel) {
    // Terraforming needs 300 points on type 0 at level 4, 600 on type 1 at levels 2–3 and 300 at
    // level 4. Type 2 and level 1 give no figure, code 9 needs 70 and code 20 has none.
    EXPECT_EQ(BuildPointsRequired(40, 0, 4), 300);
    EXPECT_EQ(BuildPointsRequired(40, 1, 2), 600);
    EXPECT_EQ(BuildPointsRequired(40, 1, 3), 600);
    EXPECT_EQ(BuildPointsRequired(40, 1, 4), 300);
    EXPECT_EQ(BuildPointsRequired(40, 2, 4), std::nullopt);  // fecund: only the host could have ordered it
    EXPECT_EQ(BuildPointsRequired(40, 1, 1), std::nullopt);
    EXPECT_EQ(BuildPointsRequired(9, 1, 0), 70);
    EXPECT_EQ(BuildPointsRequired(20, 1, 0), std::nullopt);
    // A single production point uses the singular wording.
    EXPECT_EQ(ProductionCapacityText(3, 1), "1 Production point will be produced");
}

}  // namespace
}  // namespace corvane
