/*
 * Tests how a jump path between two systems is reported. JumpPathResults gives a length, caption
 * and lines. JumpPathReport joins them into newline-ended terminal text. FindSystemArgument turns
 * a command-line word into a system number. RunPathCommand combines these into output, an error
 * text and an exit code. The fixture builds a one-way chain of twelve charted systems, a charted
 * system 20 with no links, and system 21 whose name holds a Windows-1252 byte.
 */
#include <gtest/gtest.h>

#include "calc/calc_fixture.h"
#include "paths/game_paths.h"

namespace corvane {
namespace {

using testing::CalcTest;

// Systems 1 to 12 in a line, each charted; system 20 "Cul-de-sac" is charted but leads nowhere.
class PathReportTest : public CalcTest {
protected:
    PathReportTest() {
        const char* names[] = {"",    "Alpha", "Beta", "Gamma", "Delta",  "Epsilon", "Zeta",
                               "Eta", "Theta", "Iota", "Kappa", "Lambda", "Mu"};
        // All six jump slots of every system start at -1, so the only links are the ones the next
        // loop adds.
        for (int n = 0; n <= kMaxSystem; ++n)
            for (int k = 1; k <= 6; ++k) Jump(n, k, -1);
        for (int n = 1; n <= 12; ++n) {
            t().SystemName.set(n, names[n]);
            t().SystemPresence.set(n, kMe, 1);
            // Only slot 3 is used and only forward, so 2 to 1 has no path, and 12 is eleven jumps
            // from 1.
            if (n < 12) Jump(n, 3, n + 1);
        }
        t().SystemName.set(20, "Cul-de-sac");
        t().SystemPresence.set(20, kMe, 1);
        t().SystemName.set(21, "Proxima\xE9");  // Windows-1252 e acute
        t().SystemCount = 21;
    }
};

TEST_F(PathReportTest, OneJump) {
    const JumpPathResult r = JumpPathResults(game(), 1, 2);
    EXPECT_EQ(r.length, 1);
    EXPECT_EQ(r.caption, "Jump Path from 'Alpha' System to 'Beta' System");
    EXPECT_EQ(r.lines, (std::vector<std::string>{"Starting from the 'Alpha' system:", "Jump to the 'Beta' system"}));
}

TEST_F(PathReportTest, SeveralJumpsEndWithTheLastJump) {
    const JumpPathResult r = JumpPathResults(game(), 2, 5);
    EXPECT_EQ(r.length, 3);
    EXPECT_EQ(r.lines,
              (std::vector<std::string>{"Starting from the 'Beta' system:", "First jump to the 'Gamma' system",
                                        "Second jump to the 'Delta' system", "Last jump is to the 'Epsilon' system"}));
}

// 1 to 11 is ten jumps: a starting line, nine ordinal lines and the "Last jump is" line make
// eleven lines.
TEST_F(PathReportTest, TenJumpsShowNineOrdinalLines) {
    const JumpPathResult r = JumpPathResults(game(), 1, 11);
    ASSERT_EQ(r.length, 10);
    ASSERT_EQ(r.lines.size(), 11u);
    EXPECT_EQ(r.lines[1], "First jump to the 'Beta' system");
    EXPECT_EQ(r.lines[9], "Ninth jump to the 'Kappa' system");
    EXPECT_EQ(r.lines[10], "Last jump is to the 'Lambda' system");
}

TEST_F(PathReportTest, NoPathOfTenOrFewerJumps) {
    // 1 to 12 needs eleven jumps, 20 is reached by no link, 2 to 1 runs against the chain, and 0
    // is no system; each case gives length 0 and the single line.
    for (auto [from, to] : std::vector<std::pair<int, int>>{{1, 12}, {1, 20}, {2, 1}, {1, 0}}) {
        const JumpPathResult r = JumpPathResults(game(), from, to);
        EXPECT_EQ(r.length, 0);
        EXPECT_EQ(r.lines, std::vector<std::string>{"No jump path of ten or fewer jumps could be found"});
    }
    // System 0 still gets a caption, naming it 'Unexplored'.
    EXPECT_EQ(JumpPathResults(game(), 1, 0).caption, "Jump Path from 'Alpha' System to 'Unexplored' System");
}

TEST_F(PathReportTest, ReportForTheTerminal) {
    EXPECT_EQ(JumpPathReport(game(), 3, 4),
              "Jump Path from 'Gamma' System to 'Delta' System\n"
              "Starting from the 'Gamma' system:\n"
              "Jump to the 'Delta' system\n");
    // The stored byte E9 comes out as the UTF-8 pair C3 A9, so the report converts names from
    // Windows-1252, even when there is no path.
    EXPECT_EQ(JumpPathReport(game(), 21, 1),
              "Jump Path from 'Proxima\xC3\xA9' System to 'Alpha' System\n"
              "No jump path of ten or fewer jumps could be found\n");
}

TEST_F(PathReportTest, SystemsByNumberOrName) {
    struct Case {
        std::string arg;
        int system;
    };
    // Numbers count even for unnamed systems up to 400; 401, 0, negatives, an empty word and a
    // number too big for an int give 0. Names match whole words regardless of case, so a prefix
    // like "Eps" fails. The UTF-8 spelling of a Windows-1252 name matches it.
    const std::vector<Case> cases = {{"5", 5},          {"005", 5},     {"400", 400},   {"401", 0},
                                     {"0", 0},          {"Epsilon", 5}, {"epsilon", 5}, {"EPSILON", 5},
                                     {"Eps", 0},        {"", 0},        {"-3", 0},      {"Proxima\xC3\xA9", 21},
                                     {"99999999999", 0}};
    for (const Case& c : cases) EXPECT_EQ(FindSystemArgument(t(), c.arg), c.system) << c.arg;
}

TEST_F(PathReportTest, PathCommandExitCodes) {
    PathCommandResult r = RunPathCommand(game(), "Alpha", "3");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, JumpPathReport(game(), 1, 3));
    EXPECT_EQ(r.err, "");
    // A report that finds no path still goes to out but gives exit code 1.
    r = RunPathCommand(game(), "Alpha", "Cul-de-sac");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, JumpPathReport(game(), 1, 20));
    // An argument that names no system gives exit code 2, nothing on out and a message on err.
    r = RunPathCommand(game(), "Nowhere", "Alpha");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "corvane-cli: no system 'Nowhere' in this game\n");
}

}  // namespace
}  // namespace corvane
