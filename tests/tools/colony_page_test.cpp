/*
 * Tests the colony calculator's parsing of typed values, its solving of the missing box and its
 * clamping of out-of-range values. Further tests cover the revolt-chance table and the
 * distant-colony modifiers page built from a small game in a temporary folder. Dialogs are
 * scripted doubles whose logged calls are compared with the expected messages.
 */
#include "tools/colony_page.h"

#include <gtest/gtest.h>

#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {
using testing::DialogCall;
using testing::DialogKind;
using testing::ScriptedDialogs;

DialogCall Inform(const std::string& title, const std::string& text) { return {DialogKind::Inform, title, text, true}; }

const DialogCall kIncomplete =
    Inform("Incomplete Data", "Three of the four boxes must have values entered before a calculation can be made.");
const DialogCall kAllFour = Inform("All Four Boxes Have Values",
                                   "Since all four boxes already have values entered, the number of resource points "
                                   "mined will be recalculated.");
const DialogCall kMoreOutputThanWorkers =
    Inform("Impossible Request",
           "A world may never have an industrial output greater than the number of available workers.  Values have "
           "been changed to correspond with reality.");
DialogCall NeverMoreThan(int p) {
    return Inform("Impossible Request", "A world with a resource potential of " + std::to_string(p) +
                                            " can never mine more than " + std::to_string(6 * p) +
                                            " resource points.  Values have been changed to correspond with reality.");
}

TEST(ColonyCalc, StartsWithPotentialOneAndIsNotReady) {
    // The starting values have potential 1 and every other box 0.
    EXPECT_EQ(ColonyCalcStart(), (ColonyValues{0, 1, 0, 0}));
    EXPECT_FALSE(ColonyCalcReady(ColonyCalcStart()));
    const struct {
        ColonyValues v;
        bool ready;
    } cases[] = {
        {{100, 3, 0, 0}, false},  {{100, 3, 10, 0}, true}, {{0, 3, 10, 5}, true},   {{100, 3, 0, 5}, true},
        {{100, 0, 10, 5}, false}, {{0, 3, 0, 5}, false},   {{100, 3, 10, 5}, true},
    };
    // The table expects readiness to need a nonzero potential and at least two of the other three
    // boxes. The failure message prints those three boxes.
    for (const auto& c : cases) EXPECT_EQ(ColonyCalcReady(c.v), c.ready) << c.v[0] << " " << c.v[2] << " " << c.v[3];
}

TEST(ColonyCalc, TypedValues) {
    const struct {
        const char* text;
        int value;
        bool message;
    } cases[] = {
        {"250", 250, false},
        {"  42 ", 42, false},
        {"32000", 32000, false},
        {"32001", 32000, false},
        {"99999999", 32000, false},
        {"0", 0, false},
        {"0.7", 0, false},
        {"-5", 0, false},
        {"12.5", 12, false},
        {"13.5", 14, false},
        {"7.6", 8, false},
        {"+3", 3, false},
        {"", 0, false},
        {"   ", 0, false},
        {"abc", 0, true},
        {"12a", 0, true},
        {"-", 0, true},
        {"1,5", 0, true},
        {"inf", 0, true},
        {"nan", 0, true},
    };
    // The table expects a clamp to 0..32000 without a message, half-way fractions rounded to even
    // (12.5 to 12, 13.5 to 14), blank text read as 0 silently, and exactly one numbers-only
    // message for anything else.
    for (const auto& c : cases) {
        // A fresh double for each case, so count() holds only this value's messages.
        ScriptedDialogs d;
        EXPECT_EQ(ColonyBoxValue(c.text, d), c.value) << '"' << c.text << '"';
        EXPECT_EQ(d.count(), c.message ? 1u : 0u) << '"' << c.text << '"';
        if (c.message) {
            EXPECT_EQ(d.last(), Inform(kNumbersOnlyTitle, kNumbersOnlyText));
        }
    }
}

TEST(ColonyCalc, Solves) {
    const struct {
        const char* name;
        ColonyValues in;
        ColonyValues out;
        int box;
        std::vector<DialogCall> messages;
    } cases[] = {
        {"incomplete stays red", {100, 3, 0, 0}, {100, 3, 0, 0}, -1, {kIncomplete}},
        {"workers from output and mined", {0, 3, 10, 6}, {18, 3, 10, 6}, kBoxWorkers, {}},
        {"mined from workers and output", {100, 3, 10, 0}, {100, 3, 10, 13}, kBoxMined, {}},
        {"output from workers and mined", {50, 3, 0, 6}, {50, 3, 42, 6}, kBoxOutput, {}},
        {"potential 2, mined 20 becomes 12", {0, 2, 10, 20}, {246, 2, 10, 12}, kBoxWorkers, {NeverMoreThan(2)}},
        {"all four, fewer workers than output",
         {5, 3, 10, 4},
         {5, 3, 5, 0},
         kBoxMined,
         {kAllFour, kMoreOutputThanWorkers}},
        {"all four recalculates mined", {100, 3, 10, 1}, {100, 3, 10, 13}, kBoxMined, {kAllFour}},
        {"too few workers for the mined value", {5, 3, 0, 12}, {5, 3, 0, 12}, kBoxOutput, {}},
    };
    // Each case compares the whole list of messages in order. A resultBox of -1 means nothing was
    // solved, and the "too few workers" case expects unchanged values with no message.
    for (const auto& c : cases) {
        ScriptedDialogs d;
        const ColonyCalcResult r = ColonyCalculate(c.in, d);
        EXPECT_EQ(r.values, c.out) << c.name;
        EXPECT_EQ(r.resultBox, c.box) << c.name;
        EXPECT_EQ(d.calls(), c.messages) << c.name;
    }
}

TEST(ColonyCalc, BoundsAtCalculate) {
    const struct {
        ColonyValues in;
        ColonyValues clamped;  // before solving
        std::string text;
    } cases[] = {
        {{40000, 3, 10, 0}, {32000, 3, 10, 0}, "No world may have more than 32000 worker points."},
        {{100, 12, 10, 0}, {100, 9, 10, 0}, "No world can have a resource potential greater than 9."},
        {{100, 0, 10, 0},
         {100, 1, 10, 0},
         "This calculator must have a defined value of resource potential entered in order to make a calculation."},
        {{1000, 3, 300, 0}, {1000, 3, 255, 0}, "No world can have more than 255 industry points."},
        {{0, 9, 10, 60}, {0, 9, 10, 54}, "No world can mine more than 54 resource points per turn."},
    };
    for (const auto& c : cases) {
        ScriptedDialogs d;
        const ColonyCalcResult r = ColonyCalculate(c.in, d);
        ASSERT_FALSE(d.empty()) << c.text;
        // Only the first message is checked; the solve may add more after it.
        EXPECT_EQ(d.calls().front(), Inform("Disallowed Value", c.text));
        for (int i = 0; i < 4; ++i) {
            // The solved box is skipped because the solve writes it after clamping. For example,
            // {0, 9, 10, 60} clamps mined to 54 = 6 x 9 before workers are solved.
            if (i != r.resultBox) {
                EXPECT_EQ(r.values[i], c.clamped[i]) << c.text << " box " << i;
            }
        }
    }
}

TEST(ColonyModifiers, RevoltChanceTable) {
    const struct {
        int total;
        const char* chance;
    } cases[] = {{5, ""},       {0, ""},        {-1, ".028%"},  {-2, ".083%"}, {-3, ".167%"},
                 {-4, ".278%"}, {-5, ".417%"},  {-6, ".583%"},  {-7, ".722%"}, {-8, ".833%"},
                 {-9, ".917%"}, {-10, ".972%"}, {-11, "1.00%"}, {-30, "1.00%"}};
    // The table expects an empty chance for totals of 0 and above, a rising percentage for each
    // step below 0, and a cap at "1.00%" from -11 down.
    for (const auto& c : cases) EXPECT_EQ(RevoltChance(c.total), c.chance) << c.total;
    // Only positive values get a sign; zero prints bare.
    EXPECT_EQ(SignedValue(5), "+5");
    EXPECT_EQ(SignedValue(0), "0");
    EXPECT_EQ(SignedValue(-3), "-3");
}

// A power (7) with its home world 1 in system 1; system 2 one jump away, system 4 three.
struct ColonyGame {
    static constexpr int kOwner = 7;
    ColonyGame() {
        s.store.setFolder(dir.path());
        s.CurrentPower = kOwner;
        GameTables& t = tables();
        // Counts large enough for power 7, the five systems, eight worlds (world 6 is used by a
        // later test) and one army.
        t.PowerCount = 9;
        t.SystemCount = 5;
        t.WorldCount = 8;
        t.ArmyCount = 1;
        t.PowerHomeworld.set(kOwner, 1);
        t.Reputation.set(kOwner, 50);
        t.PowerPublicWorks.set(kOwner, 10);
        // The home world, world 1 in system 1 slot 1, type 2 with 900 citizens.
        world(1, 1, 1, 2, 900);
        world(2, 1, 2, 2, 100);         // a colony in the home system
        world(3, 2, 1, 2, 100);         // one jump away
        world(4, 4, 1, 2, 100);         // three jumps away
        world(5, 5, 1, 2, 100);         // not reachable
        // Slot 1 of each system jumps forward and slot 2 jumps back. System 5 is left out of the
        // chain, so world 5 has no path home.
        for (int n = 1; n <= 3; ++n) {  // a chain 1 - 2 - 3 - 4, both ways
            t.SystemJumps.set(n, 1, n + 1);
            t.SystemJumps.set(n + 1, 2, n);
        }
        for (int n = 1; n <= 5; ++n) t.SystemPresence.set(n, kOwner, 1);  // charted
    }
    GameTables& tables() { return s.store.tables(); }
    void world(int w, int system, int slot, int type, int citizens) {
        GameTables& t = tables();
        t.WorldOwner.set(w, kOwner);
        t.WorldType.set(w, type);
        t.WorldName.set(w, "World " + std::to_string(w));
        t.SystemWorlds.set(system, slot, w);
        // Each world's only civilian group, in slot 1, has the owner's nationality.
        t.CivilianPower.set(w, 1, kOwner);
        t.CivilianCount.set(w, 1, citizens);
    }
    ColonyModifiersContent build(int w) {
        // The index is rebuilt on every build, so table changes made after construction reach the
        // page.
        s.index.Build(s.store, kOwner);
        return BuildColonyModifiers(s, w);
    }

    testing::TempDir dir;
    Session s;
};

class ColonyModifiersTest : public ::testing::Test, public ColonyGame {};

TEST_F(ColonyModifiersTest, HomeSystemWorldTotalsElevenWithNoChance) {
    // 1200 citizens in all, public works 10: 10000 >= 3 x 1200, lavish.
    const ColonyModifiersContent c = build(2);
    EXPECT_EQ(c.caption, "Distant Colony Modifiers for World 'World 2'");
    const std::array<std::string, 7> descr = {
        "This world is in the controlling power's home system:",
        "The controlling power has a spotless diplomatic reputation:",
        "The population is very happy with the lavish expendatures on public works:",
        "This world is ethnically pure:",
        "There are no worlds in this system controlled by other powers:",
        "This is a fecund world:",
        "Total Modifiers:"};
    EXPECT_EQ(c.descr, descr);
    // The total row adds the six rows: 5 + 3 + 2 + 1 + 0 + 0 = 11.
    EXPECT_EQ(c.values, (std::array<int, 7>{5, 3, 2, 1, 0, 0, 11}));
    EXPECT_EQ(c.explanation, "There is no chance that this world will be affected by a distant colony revolt");
    // A total of 0 or more shows no percentage.
    EXPECT_FALSE(c.chanceShown);
}

TEST_F(ColonyModifiersTest, Distance) {
    // One jump gives +3 and three jumps give +1. No path within ten jumps, and no home world at
    // all, both give -7.
    EXPECT_EQ(build(3).descr[0], "This world is one jump from the controlling power's home world:");
    EXPECT_EQ(build(3).values[0], 3);
    EXPECT_EQ(build(4).descr[0], "This world is 3 jumps from the controlling power's home world:");
    EXPECT_EQ(build(4).values[0], 1);
    EXPECT_EQ(build(5).descr[0], "There is no jump path of 10 or fewer jumps to the power's home world:");
    EXPECT_EQ(build(5).values[0], -7);
    tables().PowerHomeworld.set(kOwner, 0);
    EXPECT_EQ(build(2).descr[0], "The controlling power has no home world:");
    EXPECT_EQ(build(2).values[0], -7);
}

TEST_F(ColonyModifiersTest, ReputationAndPublicWorks) {
    const struct {
        int reputation, value;
        const char* text;
    } reps[] = {{50, 3, "The controlling power has a spotless diplomatic reputation:"},
                {60, 3, "The controlling power has a spotless diplomatic reputation:"},
                {49, 2, "The controlling power has an excellent diplomatic reputation:"},
                {40, 2, "The controlling power has an excellent diplomatic reputation:"},
                {39, 1, "The controlling power has a good diplomatic reputation:"},
                {25, 1, "The controlling power has a good diplomatic reputation:"},
                {24, 0, "The controlling power has an OK diplomatic reputation:"},
                {0, 0, "The controlling power has an OK diplomatic reputation:"},
                {-1, -1, "The controlling power is a villain:"}};
    // The table expects +3 at 50 and above, +2 from 40 to 49, +1 from 25 to 39, 0 from 0 to 24 and
    // -1 below 0.
    for (const auto& r : reps) {
        tables().Reputation.set(kOwner, r.reputation);
        const ColonyModifiersContent c = build(2);
        EXPECT_EQ(c.descr[1], r.text) << r.reputation;
        EXPECT_EQ(c.values[1], r.value) << r.reputation;
    }
    // The power's whole population: 1300 citizens (900 + 4 x 100) and 100 foreigners.
    tables().CivilianPower.set(1, 2, 3);
    tables().CivilianCount.set(1, 2, 100);
    // With these 1300 citizens, works of 0 or 1 give -3, 2 to 4 give 0 and 5 gives +2.
    const struct { int works, value; } works[] = {{1, -3}, {2, 0}, {4, 0}, {5, 2}, {0, -3}};
    for (const auto& w : works) {
        tables().PowerPublicWorks.set(kOwner, w.works);
        EXPECT_EQ(build(2).values[2], w.value) << w.works;
    }
}

TEST_F(ColonyModifiersTest, NationalitiesNeighboursAndClass) {
    struct Case {
        const char* name;
        std::function<void(GameTables&)> set;
        int row, value;
        const char* text;
    };
    // Row 3: 101 foreigners against 100 citizens outnumber them (-3), while exactly 100 is normal.
    // A foreign army on the world also gives normal diversity, and an own army gives +1. Row 4: a
    // world of another power in the same system gives -2, and an unowned one gives 0. Row 5: type
    // 0 is hostile (-2), type 1 barren (-1), and type 2, from the first test, fecund (0).
    const Case cases[] = {
        {"foreigners outnumber", [](GameTables& t) { t.CivilianPower.set(2, 2, 3), t.CivilianCount.set(2, 2, 101); }, 3,
         -3, "Civilians of other nationalities outnumber citizens:"},
        {"some foreigners", [](GameTables& t) { t.CivilianPower.set(2, 2, 3), t.CivilianCount.set(2, 2, 100); }, 3, 0,
         "This world has normal diversity:"},
        {"a foreign army", [](GameTables& t) { t.ArmyOwner.set(1, 3), t.ArmyWorld.set(1, 2); }, 3, 0,
         "This world has normal diversity:"},
        {"own army", [](GameTables& t) { t.ArmyOwner.set(1, kOwner), t.ArmyWorld.set(1, 2); }, 3, 1,
         "This world is ethnically pure:"},
        {"another power's world in the system", [](GameTables& t) { t.WorldOwner.set(1, 4); }, 4, -2,
         "There are worlds in this system controlled by other powers:"},
        {"an empty world in the system", [](GameTables& t) { t.WorldOwner.set(1, 0); }, 4, 0,
         "There are no worlds in this system controlled by other powers:"},
        {"hostile", [](GameTables& t) { t.WorldType.set(2, 0); }, 5, -2, "This is a hostile world:"},
        {"barren", [](GameTables& t) { t.WorldType.set(2, 1); }, 5, -1, "This is a barren world:"},
    };
    for (const Case& c : cases) {
        // Each case builds its own game, so one case's changes never reach the next.
        ColonyGame fresh;  // each case from the same game
        c.set(fresh.tables());
        const ColonyModifiersContent m = fresh.build(2);
        EXPECT_EQ(m.descr[c.row], c.text) << c.name;
        EXPECT_EQ(m.values[c.row], c.value) << c.name;
    }
}

TEST_F(ColonyModifiersTest, NegativeTotalShowsTheChance) {
    // Three jumps (+1), a villain (-1), unhappy (-3), outnumbered (-3), a neighbour (-2), hostile (-2): -10.
    GameTables& t = tables();
    t.Reputation.set(kOwner, -5);
    t.PowerPublicWorks.set(kOwner, 0);
    // 500 foreigners against world 4's 100 citizens outnumber them.
    t.CivilianPower.set(4, 2, 3);
    t.CivilianCount.set(4, 2, 500);
    t.WorldType.set(4, 0);
    // World 6, owned by power 3, is placed in world 4's system as the neighbour.
    t.WorldOwner.set(6, 3);
    t.SystemWorlds.set(4, 2, 6);
    ColonyModifiersContent c = build(4);
    EXPECT_EQ(c.values[6], -10);
    EXPECT_EQ(c.explanation, "This world has an estimated");
    EXPECT_TRUE(c.chanceShown);
    // The same text the revolt-chance table gives for -10.
    EXPECT_EQ(c.percent, ".972%");
    EXPECT_EQ(c.explanation2, "chance each turn of participating in a distant colony revolt");
    t.PowerHomeworld.set(kOwner, 0);  // -7 instead of +1
    c = build(4);
    // The distance row goes from +1 to -7, so the total goes from -10 to -18. That is below -11,
    // so the chance is capped at 1.00%.
    EXPECT_EQ(c.values[6], -18);
    EXPECT_EQ(c.percent, "1.00%");
}

}  // namespace
}  // namespace corvane
