/*
 * Exercises the visited-system view: first the two text helpers on their own, then whole pages
 * built from a small browse-game fixture, and finally clicks on jump points that move between
 * views. Each fixture test sets up systems, jumps and visit records in SetUp and calls load()
 * before building pages. The view is driven by s.CurrentSystem, which the tests change directly or
 * through Follow.
 */
#include "views/visited_page.h"

#include <gtest/gtest.h>

#include "views/browse_fixture.h"

namespace corvane {
namespace {

// The second argument is a visit stamp: 200 reads as last turn and each step below adds a turn, so
// 199 is 2 turns ago and 1 is 200 turns ago; 255, above 200, still reads as last turn.
TEST(VisitedTexts, LastVisitByAge) {
    const std::string head = "This system was last visited by a ship belonging to the Vesta power";
    EXPECT_EQ(LastVisitText("Vesta", 200), head + " last turn.");
    EXPECT_EQ(LastVisitText("Vesta", 199), head + " 2 turns ago.");
    EXPECT_EQ(LastVisitText("Vesta", 1), head + " 200 turns ago.");
    EXPECT_EQ(LastVisitText("Vesta", 255), head + " last turn.");
    // No visit on record is said as such, never "201 turns ago".
    EXPECT_EQ(LastVisitText("Vesta", 0), "No ship belonging to the Vesta power has visited this system.");
}

// The table covers the singular and plural wordings, the "neither" and "both" forms for two
// worlds, and the zero-world edge case, which keeps the plural "none of the 0" form.
TEST(VisitedTexts, WorldsTheVisitReported) {
    const std::string head = "This visit reported that ";
    const struct {
        int worlds, habitable;
        std::string text;
    } cases[] = {
        {1, 1, head + "the one world in the system was habitable."},
        {1, 0, head + "the one world in the system was not habitable."},
        {2, 0, head + "neither of the 2 worlds in the system were habitable."},
        {2, 1, head + "1 of the 2 worlds in the system was habitable."},
        {2, 2, head + "both of the 2 worlds in the system were habitable."},
        {5, 3, head + "3 of the 5 worlds in the system were habitable."},
        {5, 1, head + "1 of the 5 worlds in the system was habitable."},
        {5, 0, head + "none of the 5 worlds in the system were habitable."},
        {0, 0, head + "none of the 0 worlds in the system were habitable."},
    };
    for (const auto& k : cases) {
        // Tags a failing case with its worlds/habitable pair so the table row can be found.
        SCOPED_TRACE(::testing::Message() << k.worlds << "/" << k.habitable);
        EXPECT_EQ(VisitWorldsText(k.worlds, k.habitable), k.text);
    }
}

// Cygnet was visited two turns ago and leads to Borea (where the power is), to Dorado (visited
// too) and to an unexplored system; Eridan was never visited.
class VisitedPageTest : public testing::BrowseGame {
protected:
    // jump(3, 2, 0) gives the Unexplored label and Cygnet's third jump slot is left unset, which
    // hides it; visited(3, 199, 5, 3) yields the "2 turns ago" and "3 of the 5" texts checked
    // below.
    void SetUp() override {
        system(1, "Borea");
        system(3, "Cygnet");
        system(4, "Dorado");
        system(5, "Eridan");
        world(1, "Aurelia", kMe, 100);
        slot(1, 1, 1);
        jump(3, 1, 1);
        jump(3, 2, 0);
        jump(3, 4, 4);
        jump(4, 1, 3);
        visited(3, 199, 5, 3);
        visited(4, 200, 1, 0);
        s.CurrentSystem = 3;
    }
};

TEST_F(VisitedPageTest, WhatTheLastVisitFound) {
    load();
    const VisitedPageContent c = BuildVisitedPage(s);
    ASSERT_FALSE(c.refusal);
    EXPECT_EQ(c.caption, "Cygnet System");
    EXPECT_EQ(c.lastVisit,
              "This system was last visited by a ship belonging to the Aurelian League power 2 turns ago.");
    EXPECT_EQ(c.worlds, "This visit reported that 3 of the 5 worlds in the system were habitable.");
    EXPECT_EQ(c.jumps[0].label, "Jump point to:  Borea system");
    EXPECT_EQ(c.jumps[1].label, "Jump point to:  Unexplored");
    EXPECT_FALSE(c.jumps[2].visible);
    EXPECT_EQ(c.jumps[3].label, "Jump point to:  Dorado system");
    EXPECT_EQ(c.exit.caption, "Go to the Power Home Page");

    s.CurrentSystem = 5;
    const VisitedPageContent never = BuildVisitedPage(s);
    EXPECT_EQ(never.lastVisit, "No ship belonging to the Aurelian League power has visited this system.");
    EXPECT_EQ(never.worlds, "");
    // A system number outside those set up gives a refusal and no content.
    s.CurrentSystem = 401;
    EXPECT_TRUE(BuildVisitedPage(s).refusal);
}

TEST_F(VisitedPageTest, FollowingJumpPointsOnward) {
    load();
    // The click on Borea opens the System view because the power has a world there, while Dorado,
    // visited but not held, reopens this view.
    EXPECT_EQ(JumpPointClick(s, 3, 7), Go::to(View::System, 1));
    const Go onward = JumpPointClick(s, 3, 10);
    EXPECT_EQ(onward, Go::to(View::Visited, 4));  // this view again, with Dorado
    Follow(s, onward);
    EXPECT_EQ(s.CurrentSystem, 4);
    EXPECT_EQ(BuildVisitedPage(s).lastVisit,
              "This system was last visited by a ship belonging to the Aurelian League power last turn.");
    EXPECT_EQ(BuildVisitedPage(s).worlds, "This visit reported that the one world in the system was not habitable.");
    EXPECT_EQ(JumpPointClick(s, 3, 8).message->title, "Unexplored Jump Point");
    // Activation records the view so that it is returned to later.
    ActivateVisitedView(s);
    EXPECT_EQ(s.ReturnView, View::Visited);
}

}  // namespace
}  // namespace corvane
