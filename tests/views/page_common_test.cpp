/*
 * Tests the shared page helpers: stepping round a unit list or a number range with wrap-around,
 * turning typed text into a stored name, Follow's update of the session's selection, and
 * ReadFieldRange against the single-unit getter.
 */
#include "views/page_common.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/temp_dir.h"

namespace corvane {
namespace {

// A start in the list moves to its neighbour and wraps. A start not in the list (5, 0, 41) goes to
// the next unit in that direction, wrapping. With the odd filter, 12 and 40 are skipped, so 7
// forward wraps to 3 and 3 reaches 7 either way.
TEST(PageCommonStep, RoundTheListOnceWithTheStartLast) {
    const std::vector<int> units = {3, 7, 12, 40};
    const auto all = [](int) { return true; };
    const auto odd = [](int u) { return u % 2 == 1; };
    struct Case {
        int from;
        bool forward;
        bool oddOnly;
        int to;
    };
    const Case cases[] = {
        {3, true, false, 7},  {40, true, false, 3}, {3, false, false, 40}, {12, false, false, 7},
        {5, true, false, 7},  {5, false, false, 3}, {0, true, false, 3},   {0, false, false, 40},
        {41, true, false, 3}, {7, true, true, 3},   {3, true, true, 7},    {3, false, true, 7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.from << " " << k.forward << " " << k.oddOnly);
        EXPECT_EQ(StepRound(units, k.from, k.forward, k.oddOnly ? std::function<bool(int)>(odd) : all), k.to);
    }
    // The start is tried last, so a lone unit returns itself if it passes the filter and 0 if not;
    // an empty list gives 0.
    const std::vector<int> lone = {12};
    EXPECT_EQ(StepRound(lone, 12, true, all), 12);
    EXPECT_EQ(StepRound(lone, 12, true, odd), 0);
    EXPECT_EQ(StepRound({}, 12, false, all), 0);
}

TEST(PageCommonStep, NumbersWrapBothWays) {
    // The range is 1 to 400, so 399 forward wraps to 2 and 2 backward wraps to 399; 0 acts as a
    // start outside the range.
    const auto known = [](int n) { return n == 2 || n == 399; };
    EXPECT_EQ(StepNumbers(400, 2, true, known), 399);
    EXPECT_EQ(StepNumbers(400, 399, true, known), 2);
    EXPECT_EQ(StepNumbers(400, 2, false, known), 399);
    EXPECT_EQ(StepNumbers(400, 0, true, known), 2);
    EXPECT_EQ(StepNumbers(400, 0, false, known), 399);
    // If only the start passes, it is returned; if nothing passes, the result is 0.
    EXPECT_EQ(StepNumbers(400, 2, true, [](int n) { return n == 2; }), 2);
    EXPECT_EQ(StepNumbers(400, 2, true, [](int) { return false; }), 0);
}

// Spaces, tabs and line ends are trimmed, and text left blank becomes "unnamed".
TEST(PageCommonNames, TypedTextsAreTrimmedAndBlankIsUnnamed) {
    const struct {
        const char* typed;
        const char* name;
    } cases[] = {
        {"Nova", "Nova"}, {"  Nova  ", "Nova"}, {"\tNova Prime\r\n", "Nova Prime"},
        {"", "unnamed"},  {"    ", "unnamed"},  {"unnamed", "unnamed"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        EXPECT_EQ(NameFromTyped(k.typed), k.name);
    }
    EXPECT_EQ(NameTooLong(10).text, "The name you have entered is longer than 10 characters.  Please try again.");
}

// View::Visited sets CurrentSystem; a Go::say message and a Go with unit 0 leave the selections as
// they were.
TEST(PageCommonFollow, SetsTheSelectionOfTheViewOpened) {
    Session s;
    Follow(s, Go::to(View::Visited, 12));
    Follow(s, Go::to(View::World, 30));
    Follow(s, Go::to(View::Ship, 7));
    Follow(s, Go::to(View::Army, 9));
    Follow(s, Go::to(View::Squadron, 2));
    EXPECT_EQ(s.CurrentSystem, 12);
    EXPECT_EQ(s.CurrentWorld, 30);
    EXPECT_EQ(s.CurrentShip, 7);
    EXPECT_EQ(s.CurrentArmy, 9);
    EXPECT_EQ(s.CurrentSquadron, 2);
    Follow(s, Go::say("Ship", "A ship"));
    Follow(s, Go{View::Ship, 0, std::nullopt});
    EXPECT_EQ(s.CurrentShip, 7);
}

TEST(PageCommonFields, ReadFieldRangeAgreesWithTheGetters) {
    testing::TempDir dir;
    GameStore st(dir.path());
    // A byte of Squad.Dat, an int16 split over two parts of Environ.Dat, a digit of a ship record.
    for (int sh : {1, 2, 1999, 2000, 2001, 2002, 3000}) {
        ASSERT_TRUE(st.SetShipSquadron(sh, sh % 10));
        ASSERT_TRUE(st.SetShipStandingOrder(sh, sh == 2001 ? -1 : sh));
        ASSERT_TRUE(st.SetShipECM(sh, sh % 7));
    }
    // Ships 3 and 2500 are never set, so these checks also cover unwritten records, whatever the
    // getter returns for them.
    for (F f : {F::ShipSquadron, F::ShipStandingOrder, F::ShipECM}) {
        SCOPED_TRACE(Field(f).name);
        const std::vector<int> got = ReadFieldRange(st, f, 1, 3000);
        ASSERT_EQ(got.size(), 3000u);
        for (int sh : {1, 2, 3, 1999, 2000, 2001, 2002, 2500, 3000})
            EXPECT_EQ(got[static_cast<size_t>(sh - 1)], st.getNum(f, sh)) << sh;
    }
    // The result has one value per unit from first to last inclusive: 1999 % 10 = 9, 2000 % 10 =
    // 0, 2001 % 10 = 1.
    EXPECT_EQ(ReadFieldRange(st, F::ShipSquadron, 1999, 2001), (std::vector<int>{9, 0, 1}));
    EXPECT_EQ(ReadFieldRange(st, F::ShipSquadron, 0, 1), (std::vector<int>{0, 1}));  // no ship 0
    EXPECT_TRUE(ReadFieldRange(st, F::ShipName, 1, 3).size() == 3);                  // texts give zeros
}

}  // namespace
}  // namespace corvane
