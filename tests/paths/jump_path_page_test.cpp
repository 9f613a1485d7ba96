/*
 * Tests the page-level jump path functions against the chain fixture. OpenJumpPathMenu proposes a
 * JumpPathChoice from the session, and ChooseJumpPathStart or ChooseJumpPathDestination return an
 * updated copy of that choice. BuildJumpPathMenu turns a choice into two lists sorted by name plus
 * a status line. BuildJumpPathResults turns a start and a destination into a caption and result
 * lines. Because the choice is a plain value handed from call to call, the tests chain calls and
 * compare whole choices.
 */
#include "paths/jump_path_page.h"

#include <gtest/gtest.h>

#include "paths/jump_path_chain.h"
#include "views/ship_page.h"

namespace corvane {
namespace {

class JumpPathPageTest : public testing::JumpPathChain {
protected:
    // Collects the first cell of every row in list order, so a comparison checks both the names
    // and their alphabetical order.
    static std::vector<std::string> Texts(const ListContent& list) {
        std::vector<std::string> out;
        for (const ListRow& r : list.rows) out.push_back(r.cells.at(0));
        return out;
    }
    // True when any row carries the given system id as its unit, whatever text that row shows.
    static bool Lists(const ListContent& list, int system) {
        for (const ListRow& r : list.rows)
            if (r.unit == system) return true;
        return false;
    }
    // Returns the shown text of the system's row, or an empty string when the system is not
    // listed, so an empty result means absent.
    static std::string TextOf(const ListContent& list, int system) {
        for (const ListRow& r : list.rows)
            if (r.unit == system) return r.cells.at(0);
        return "";
    }
};

TEST_F(JumpPathPageTest, ListsHoldTheChartedSystemsByName) {
    // With CurrentSystem 0 nothing is proposed, so both lists hold all 13 charted systems. Outpost
    // is charted through the army and appears; Faraway does not.
    load();
    s.CurrentSystem = 0;
    const JumpPathMenuContent m = BuildJumpPathMenu(s, OpenJumpPathMenu(s));
    const std::vector<std::string> all = {"Alpha", "Beta",   "Delta", "Epsilon", "Eta",   "Gamma", "Iota",
                                          "Kappa", "Lambda", "Mu",    "Outpost", "Theta", "Zeta"};
    EXPECT_EQ(Texts(m.starts), all);
    EXPECT_EQ(Texts(m.destinations), all);
    EXPECT_FALSE(Lists(m.starts, kFaraway));  // never visited, nobody there
    // Alpha sorts first by name, so the first row is Alpha, system id 1.
    EXPECT_EQ(m.starts.rows.front().unit, kAlpha);
    EXPECT_EQ(m.line, "A starting system must be selected");
}

// The ship sits in Gamma, and ActivateShipView makes that system current. The proposed choice is
// therefore Gamma as both current system and start, with no destination (0).
TEST_F(JumpPathPageTest, FromAShipViewTheShipsSystemIsProposedAndMarkedInBothLists) {
    ship(40, kMe, 1, kGamma, 1, "Courier");
    load();
    s.CurrentShip = 40;
    ActivateShipView(s);
    const JumpPathChoice c = OpenJumpPathMenu(s);
    EXPECT_EQ(c, (JumpPathChoice{kGamma, kGamma, 0}));
    const JumpPathMenuContent m = BuildJumpPathMenu(s, c);
    EXPECT_EQ(TextOf(m.starts, kGamma), "Gamma (current)");
    // The start is never offered as a destination, so TextOf finds no row.
    EXPECT_EQ(TextOf(m.destinations, kGamma), "");  // it is the start
    EXPECT_EQ(m.line, "Jump path from 'Gamma' system to --(specify destination)-- system:");

    // Another start brings the current system back to the destinations, still marked.
    const JumpPathChoice other = ChooseJumpPathStart(s, c, kBeta);
    const JumpPathMenuContent n = BuildJumpPathMenu(s, other);
    EXPECT_EQ(TextOf(n.starts, kGamma), "Gamma (current)");
    EXPECT_EQ(TextOf(n.destinations, kGamma), "Gamma (current)");
    EXPECT_EQ(TextOf(n.destinations, kAlpha), "Alpha");
}

// With Alpha as start and Kappa as destination, each list is the 13 charted systems minus the
// other list's pick. That gives 12 rows in both, hence the equal sizes.
TEST_F(JumpPathPageTest, AChosenSystemLeavesTheOtherList) {
    load();
    s.CurrentSystem = kAlpha;
    JumpPathChoice c = ChooseJumpPathDestination(s, OpenJumpPathMenu(s), kKappa);
    JumpPathMenuContent m = BuildJumpPathMenu(s, c);
    EXPECT_FALSE(Lists(m.starts, kKappa));
    EXPECT_TRUE(Lists(m.destinations, kKappa));
    EXPECT_FALSE(Lists(m.destinations, kAlpha));
    EXPECT_TRUE(Lists(m.starts, kAlpha));
    EXPECT_EQ(m.starts.rows.size(), m.destinations.rows.size());
    EXPECT_EQ(m.line, "Jump path from 'Alpha' system to 'Kappa' system:");

    // Changing the start to Beta puts Alpha back among the destinations, takes Beta out, and keeps
    // Kappa as the destination.
    c = ChooseJumpPathStart(s, c, kBeta);
    m = BuildJumpPathMenu(s, c);
    EXPECT_TRUE(Lists(m.destinations, kAlpha));
    EXPECT_FALSE(Lists(m.destinations, kBeta));
    EXPECT_EQ(m.line, "Jump path from 'Beta' system to 'Kappa' system:");
}

TEST_F(JumpPathPageTest, ChoicesTheListsDoNotOfferChangeNothing) {
    load();
    s.CurrentSystem = kAlpha;
    const JumpPathChoice c = ChooseJumpPathDestination(s, OpenJumpPathMenu(s), kBeta);
    struct Case {
        bool start;
        int system;
    };
    // The destination as start, the start as destination, a system never charted, no system.
    for (const Case& k : std::vector<Case>{
             {true, kBeta}, {false, kAlpha}, {true, kFaraway}, {false, kFaraway}, {true, 0}, {false, 401}}) {
        const JumpPathChoice after =
            k.start ? ChooseJumpPathStart(s, c, k.system) : ChooseJumpPathDestination(s, c, k.system);
        EXPECT_EQ(after, c) << k.start << " " << k.system;
    }
    // Outpost is charted, so it can be chosen as start even though no jump reaches it. The first
    // field stays Alpha, the current system, and the destination Beta is kept.
    EXPECT_EQ(ChooseJumpPathStart(s, c, kOutpost), (JumpPathChoice{kAlpha, kOutpost, kBeta}));
}

// Only the System and World views get a modeless calculator; every other view listed here gets a
// modal one.
TEST_F(JumpPathPageTest, CalculatorIsModelessOnlyBesideTheSystemAndWorldViews) {
    struct Case {
        View from;
        bool modeless;
    };
    for (const Case& c : std::vector<Case>{{View::Power, false},
                                           {View::System, true},
                                           {View::World, true},
                                           {View::Ship, false},
                                           {View::Army, false},
                                           {View::Visited, false},
                                           {View::Squadron, false}})
        EXPECT_EQ(JumpPathMenuModeless(c.from), c.modeless) << static_cast<int>(c.from);
}

TEST_F(JumpPathPageTest, ResultsForTheEdgeCases) {
    load();
    struct Case {
        int start, destination;
        int length;
        std::string first, last;  // line 1 and the last line
        size_t lines;
    };
    const std::vector<Case> cases = {
        // No destination chosen.
        {kAlpha, 0, 0, "", "No jump path of ten or fewer jumps could be found", 1},
        {kAlpha, kBeta, 1, "Jump to the 'Beta' system", "Jump to the 'Beta' system", 2},
        {kAlpha, kLambda, 10, "First jump to the 'Beta' system", "Last jump is to the 'Lambda' system", 11},
        {kLambda, kAlpha, 10, "First jump to the 'Kappa' system", "Last jump is to the 'Alpha' system", 11},
        // Eleven jumps away: none.
        {kAlpha, kMu, 0, "", "No jump path of ten or fewer jumps could be found", 1},
        {kAlpha, kFaraway, 0, "", "No jump path of ten or fewer jumps could be found", 1},
        {kAlpha, kOutpost, 0, "", "No jump path of ten or fewer jumps could be found", 1},
        {0, kBeta, 0, "", "No jump path of ten or fewer jumps could be found", 1},
    };
    for (const Case& c : cases) {
        const JumpPathResult r = BuildJumpPathResults(s, c.start, c.destination);
        // Labels any failure inside the loop with the caption of the case being checked.
        SCOPED_TRACE(r.caption);
        EXPECT_EQ(r.length, c.length);
        ASSERT_EQ(r.lines.size(), c.lines);
        if (c.lines > 1) {
            EXPECT_EQ(r.lines[1], c.first);
        }
        EXPECT_EQ(r.lines.back(), c.last);
        int ordinals = 0, lasts = 0;
        for (const std::string& line : r.lines) {
            // The leading space matches the ordinal lines ("First jump to the" and so on) but
            // neither "Jump to the" at the start of a one-jump line nor "Last jump is to the".
            ordinals += line.find(" jump to the '") != std::string::npos;
            lasts += line.rfind("Last jump is to the '", 0) == 0;
        }
        // For n ≥ 2 jumps there are n - 1 ordinal lines and one "Last" line. For example, Alpha to
        // Lambda has 9 and 1. A single jump has neither.
        EXPECT_EQ(ordinals, c.length >= 2 ? c.length - 1 : 0);
        EXPECT_EQ(lasts, c.length >= 2 ? 1 : 0);
    }
    EXPECT_EQ(BuildJumpPathResults(s, kAlpha, kGamma).caption, "Jump Path from 'Alpha' System to 'Gamma' System");
    EXPECT_EQ(BuildJumpPathResults(s, kAlpha, kGamma).lines[0], "Starting from the 'Alpha' system:");
}

}  // namespace
}  // namespace corvane
