/*
 * Tests JumpPathLength, JumpCountsFrom and ReadChartedSystems on a map written straight into
 * SystemJumps: six jump points per system, -1 for none, 0 for unexplored. Charting comes from the
 * power's Visited file, through SetVisitAge, and from SystemPresence. Fixed edge cases pin down
 * lengths, tie-breaking and the ten-jump limit. Random maps then check the search against a
 * literal iterative-deepening search, and check one-pass counts against single searches, on random
 * maps and on the full sample game.
 */
#include "calc/jump_path.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "calc/literal_jump_search.h"
#include "data/file_io.h"
#include "data/session.h"
#include "host/sample_game.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {

// The power whose chart is used unless a call names another.
constexpr int kPower = 7;

// One jump: from system, leaving by point (1 to 6), to dest.
struct Link {
    int system, point, dest;
};

class JumpPathTest : public ::testing::Test {
protected:
    // Sets every system from 0 to kMaxSystem, points 1 to 6, to -1, so the only links are those a
    // test writes.
    JumpPathTest() : store(dir.path()) {
        for (int n = 0; n <= kMaxSystem; ++n)
            for (int k = 1; k <= 6; ++k) t().SystemJumps.set(n, k, -1);
    }
    GameTables& t() { return store.tables(); }
    void Links(const std::vector<Link>& links) {
        for (const Link& l : links) t().SystemJumps.set(l.system, l.point, l.dest);
    }
    // Visited systems go into the power's file, as the host writes it.
    void Visit(std::initializer_list<int> systems, int power = kPower) {
        for (int n : systems) store.SetVisitAge(power, n, 200);
    }
    // The charted set is read afresh from the store on each call, so visits and presence written
    // before the call count.
    int Search(int from, int to, JumpPathTable& path, int power = kPower) {
        return JumpPathLength(t(), ReadChartedSystems(store, power), from, to, path);
    }
    // The steps of a found path sit at entries 1 to n; entry 0 is skipped. For n = 2 this gives
    // {path[1], path[2]}.
    std::vector<int> PathOf(const JumpPathTable& p, int n) {
        return std::vector<int>(p.begin() + 1, p.begin() + 1 + n);
    }

    testing::TempDir dir;
    GameStore store;
};

TEST_F(JumpPathTest, ChartedMeansVisitedOrPresent) {
    // Systems 3 and 400 are visited with age 200. System 4 has age 0 and stays uncharted. Presence
    // charts 5 only for kPower, not another power's 6. 0 and 401 lie outside the map. That leaves
    // exactly three.
    Visit({3, 400});
    store.SetVisitAge(kPower, 4, 0);
    t().SystemPresence.set(5, kPower, 1);
    t().SystemPresence.set(6, kPower + 1, 1);  // another power's presence
    const ChartedSystems c = ReadChartedSystems(store, kPower);
    EXPECT_TRUE(c[3]);
    EXPECT_TRUE(c[400]);
    EXPECT_FALSE(c[4]);
    EXPECT_TRUE(c[5]);
    EXPECT_FALSE(c[6]);
    EXPECT_FALSE(c[0]);
    EXPECT_FALSE(c[401]);
    EXPECT_EQ(c.count(), 3);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(c[n], IsCharted(store, n, kPower)) << n;
}

TEST_F(JumpPathTest, WithoutAVisitedFileOnlyPresenceCounts) {
    // There is no Visited file, so only kPower's own presence at 9 counts. Presence entries for
    // other powers, 0 and kHelots, do not add to it. Powers out of range get an empty chart.
    t().SystemPresence.set(9, kPower, 1);
    t().SystemPresence.set(9, kHelots, 1);
    t().SystemPresence.set(10, 0, 1);
    EXPECT_EQ(ReadChartedSystems(store, kPower).count(), 1);
    EXPECT_TRUE(ReadChartedSystems(store, kHelots)[9]);  // no file for power 200, presence still counts
    EXPECT_TRUE(ReadChartedSystems(store, 0)[10]);
    EXPECT_EQ(ReadChartedSystems(store, 999).count(), 0);
    EXPECT_EQ(ReadChartedSystems(store, -4).count(), 0);
}

// One fixed case. Links go into SystemJumps; visited systems are charted through the file, present
// ones through SystemPresence only. length and path are the expected result from from to to.
struct PathCase {
    std::string name;
    std::vector<Link> links;
    std::vector<int> visited;
    std::vector<int> present;  // charted by presence only
    int from, to;
    int length;
    std::vector<int> path;
};

TEST_F(JumpPathTest, EdgeCases) {
    // For example, in "lower first jump point wins" both routes take 3 jumps; the one leaving
    // system 1 by point 2 (to 3, then 5, then 9) beats the one by point 5, giving {3, 5, 9}. In
    // "shorter beats lower jump points", 1 to 4 to 9 via point 6 (2 jumps) beats 1 to 2 to 3 to 9
    // via point 1.
    const std::vector<PathCase> cases = {
        {"one jump", {{1, 3, 2}}, {2}, {}, 1, 2, 1, {2}},
        {"unexplored entries are never followed", {{1, 1, 0}, {1, 2, 0}}, {2}, {}, 1, 2, 0, {}},
        {"uncharted destination", {{1, 1, 2}}, {}, {}, 1, 2, 0, {}},
        {"through a system held only by presence", {{1, 1, 2}, {2, 6, 3}}, {3}, {2}, 1, 3, 2, {2, 3}},
        {"through an uncharted system is impossible", {{1, 1, 2}, {2, 1, 3}}, {3}, {}, 1, 3, 0, {}},
        {"the start need not be charted", {{1, 4, 2}}, {2}, {}, 1, 2, 1, {2}},
        {"links are one-way", {{2, 1, 1}}, {1, 2}, {}, 1, 2, 0, {}},
        {"destination equal to the start", {{1, 1, 2}, {2, 1, 1}}, {1, 2}, {}, 1, 1, 0, {}},
        {"lower first jump point wins",
         {{1, 5, 2}, {1, 2, 3}, {2, 1, 4}, {3, 1, 5}, {4, 1, 9}, {5, 1, 9}},
         {2, 3, 4, 5, 9},
         {},
         1,
         9,
         3,
         {3, 5, 9}},
        {"ties broken level by level",
         {{1, 2, 2}, {2, 6, 3}, {2, 3, 4}, {3, 1, 9}, {4, 1, 9}},
         {2, 3, 4, 9},
         {},
         1,
         9,
         3,
         {2, 4, 9}},
        {"a repeated destination is the same path", {{1, 1, 2}, {1, 2, 2}, {2, 4, 3}}, {2, 3}, {}, 1, 3, 2, {2, 3}},
        {"shorter beats lower jump points",
         {{1, 1, 2}, {2, 1, 3}, {3, 1, 9}, {1, 6, 4}, {4, 6, 9}},
         {2, 3, 4, 9},
         {},
         1,
         9,
         2,
         {4, 9}},
        {"a path never passes the start again", {{1, 1, 2}, {2, 1, 1}, {2, 2, 3}}, {1, 2, 3}, {}, 1, 3, 2, {2, 3}},
        {"entries beyond 400 and below -1 are skipped",
         {{1, 1, 401}, {1, 2, 32000}, {1, 3, -7}, {1, 4, 5}},
         {5},
         {},
         1,
         5,
         1,
         {5}},
        {"start 0 has no jump points", {{1, 1, 2}}, {1, 2}, {}, 0, 2, 0, {}},
        {"start beyond the map", {{1, 1, 2}}, {1, 2}, {}, 401, 2, 0, {}},
        {"destination beyond the map", {{1, 1, 2}}, {1, 2}, {}, 1, 401, 0, {}},
        {"destination 0", {{1, 1, 2}}, {1, 2}, {}, 1, 0, 0, {}},
    };
    // Each case starts from a blank map: all jumps -1, no presence and no Visited file, so nothing
    // leaks from the previous case.
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int n = 0; n <= kMaxSystem; ++n)
            for (int k = 1; k <= 6; ++k) t().SystemJumps.set(n, k, -1);
        t().SystemPresence.fill(0);
        fileio::RemoveQuietly(store.filePath(FileId::Visited, kPower));
        Links(c.links);
        // The age 1 + n % 200 is always between 1 and 200, never 0: n = 199 gives 200, and n = 200
        // gives 1.
        for (int n : c.visited) store.SetVisitAge(kPower, n, 1 + n % 200);
        for (int n : c.present) t().SystemPresence.set(n, kPower, 1);
        JumpPathTable path;
        // Filling the table with 55 exposes any entry the search leaves unwritten. When nothing is
        // found, the whole table must come back zero.
        path.fill(55);
        const int n = Search(c.from, c.to, path);
        EXPECT_EQ(n, c.length);
        EXPECT_EQ(PathOf(path, n), c.path);
        if (n == 0) {
            EXPECT_EQ(path, JumpPathTable{});
        }
    }
}

// A line 1 -> 2 -> ... -> 12: ten jumps are found with every step, eleven are too many.
TEST_F(JumpPathTest, TenJumpsAreFoundElevenAreNot) {
    // System n leaves by point 1 + n % 6 to n + 1, so the point used varies: n = 1 uses point 2, n
    // = 6 uses point 1. 1 to 11 is ten jumps; 1 to 12 would be eleven and yields 0.
    for (int n = 1; n <= 11; ++n) Links({{n, 1 + n % 6, n + 1}});
    Visit({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    JumpPathTable path;
    EXPECT_EQ(Search(1, 11, path), 10);
    EXPECT_EQ(PathOf(path, 10), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(Search(1, 12, path), 0);
    EXPECT_EQ(Search(2, 12, path), 10);
    EXPECT_EQ(path[10], 12);
}

// ---- differential test against the literal iterative-deepening search ----

struct RandomMap {
    int systems;
    double pLink, pUnexplored, pCharted, pRepeat;
};

// Returns the systems of a chain of eleven jumps (start first) that nothing else leads into.
std::vector<int> FillRandomMap(GameStore& store, std::mt19937& rng, const RandomMap& m) {
    GameTables& t = store.tables();
    std::uniform_real_distribution<double> u(0, 1);
    const bool chained = m.systems >= 40;
    std::uniform_int_distribution<int> sys(1, chained ? m.systems - 11 : m.systems);
    for (int n = 0; n <= kMaxSystem; ++n)
        for (int k = 1; k <= 6; ++k) t.SystemJumps.set(n, k, -1);
    for (int n = 1; n <= m.systems; ++n) {
        int last = 0;
        for (int k = 1; k <= 6; ++k) {
            const double r = u(rng);
            int v = -1;
            if (r < m.pLink) v = (last > 0 && u(rng) < m.pRepeat) ? last : sys(rng);
            else if (r < m.pLink + m.pUnexplored) v = 0;
            if (v > 0 && u(rng) < 0.01) v = kMaxSystem + 1 + sys(rng);  // a number beyond the map
            t.SystemJumps.set(n, k, v);
            if (v > 0) last = v;
        }
    }
    // A long chain through systems no random link enters makes paths of 10 and 11 jumps.
    std::vector<int> chain;
    if (chained) {
        chain.push_back(sys(rng));
        for (int step = 1; step <= 11; ++step) {
            const int next = m.systems - 11 + step;
            // Each chain step overwrites a random jump point of the previous chain system. Chain
            // systems' own random links never lead to other chain systems, so reaching the chain's
            // end always takes exactly eleven jumps.
            t.SystemJumps.set(chain.back(), 1 + static_cast<int>(rng() % 6), next);
            chain.push_back(next);
        }
    }
    // The Visited file holds three bytes per system, with system n's age at byte 3n - 3, between 1
    // and 200. Of the charted share, 80% come from the file and the rest from presence. Chain
    // systems always get presence, so the chain stays walkable.
    fileio::Bytes visited(1200, 0);
    t.SystemPresence.fill(0);
    for (int n = 1; n <= kMaxSystem; ++n) {
        const double r = u(rng);
        if (r < m.pCharted * 0.8) visited[static_cast<size_t>(3 * n - 3)] = static_cast<unsigned char>(1 + rng() % 200);
        else if (r < m.pCharted) t.SystemPresence.set(n, kPower, 1);
    }
    for (int n : chain) t.SystemPresence.set(n, kPower, 1);
    fileio::WriteAll(store.filePath(FileId::Visited, kPower), visited);
    return chain;
}

// Sixty rounds cycle through the four map kinds with a fixed seed, so failures repeat.
TEST_F(JumpPathTest, AgreesWithTheLiteralSearchOnRandomMaps) {
    std::mt19937 rng(20240611);
    const std::vector<RandomMap> kinds = {
        {12, 0.45, 0.15, 0.8, 0.3},  // small and dense: every pair is tried
        {30, 0.35, 0.10, 0.7, 0.2},
        {120, 0.30, 0.10, 0.75, 0.2},
        {400, 0.28, 0.10, 0.8, 0.1},  // full size, sparse enough for the literal search
    };
    int compared = 0, found = 0, tens = 0, elevens = 0;
    for (int round = 0; round < 60; ++round) {
        const RandomMap& m = kinds[static_cast<size_t>(round) % kinds.size()];
        const std::vector<int> chain = FillRandomMap(store, rng, m);
        const ChartedSystems charted = ReadChartedSystems(store, kPower);
        for (int n = 1; n <= kMaxSystem; ++n) ASSERT_EQ(charted[n], IsCharted(store, n, kPower)) << n;
        testing::LiteralJumpSearch literal(t(), [&](int c) { return charted[c]; });
        std::vector<std::pair<int, int>> pairs;
        // Maps of up to 30 systems try every pair from 0 to systems + 1, which covers out-of-range
        // ends. Larger maps take 150 random pairs, the chain start to each chain system, and 12
        // pairs ending at one of the chain's last three systems.
        if (m.systems <= 30) {
            for (int a = 0; a <= m.systems + 1; ++a)
                for (int b = 0; b <= m.systems + 1; ++b) pairs.push_back({a, b});
        } else {
            std::uniform_int_distribution<int> sys(1, m.systems);
            for (int i = 0; i < 150; ++i) pairs.push_back({sys(rng), sys(rng)});
            for (int c : chain) pairs.push_back({chain[0], c});
            for (int i = 0; i < 12; ++i)
                pairs.push_back({sys(rng), chain[chain.size() - 1 - static_cast<size_t>(i) % 3]});
        }
        for (auto [a, b] : pairs) {
            JumpPathTable want, got;
            // The literal search is the reference: both the length and the whole path table must
            // match, and the first mismatch stops the test with its round and pair.
            const int expected = literal.Length(a, b, want);
            const int actual = JumpPathLength(t(), charted, a, b, got);
            ASSERT_EQ(actual, expected) << "round " << round << " from " << a << " to " << b;
            ASSERT_EQ(got, want) << "round " << round << " from " << a << " to " << b;
            ++compared;
            found += expected > 0;
            tens += expected == 10;
            // From the chain's start to its end is exactly eleven jumps, which must yield no path.
            if (!chain.empty() && a == chain[0] && b == chain[11]) elevens += expected == 0;
        }
    }
    EXPECT_GT(found, compared / 10);  // the maps are not all disconnected
    EXPECT_GT(tens, 0);               // paths of ten jumps occur
    EXPECT_GT(elevens, 0);            // and eleven jumps give none
}

// Every count from one system in one pass is what the search from that system to each one gives.
TEST_F(JumpPathTest, CountsFromOneSystemAgreeWithTheSearchOnRandomMaps) {
    std::mt19937 rng(20261213);
    const std::vector<RandomMap> kinds = {
        {30, 0.35, 0.10, 0.7, 0.2},
        {400, 0.28, 0.10, 0.8, 0.1},
        {400, 0.12, 0.05, 0.9, 0.1},  // sparse: long paths and many without one
    };
    int tens = 0, none = 0;
    for (int round = 0; round < 9; ++round) {
        const RandomMap& m = kinds[static_cast<size_t>(round) % kinds.size()];
        FillRandomMap(store, rng, m);
        const ChartedSystems charted = ReadChartedSystems(store, kPower);
        for (int from = 0; from <= m.systems + 1; from += (m.systems > 30 ? 7 : 1)) {
            const JumpCountTable counts = JumpCountsFrom(t(), charted, from);
            for (int to = 1; to <= kMaxSystem; ++to) {
                JumpPathTable path;
                const int n = JumpPathLength(t(), charted, from, to, path);
                ASSERT_EQ(counts[static_cast<size_t>(to)], n) << "round " << round << " from " << from << " to " << to;
                tens += n == 10;
                none += n == 0;
            }
        }
    }
    EXPECT_GT(tens, 0);
    EXPECT_GT(none, 0);
}

// Same agreement on a full-size generated game, loaded through LoadGame. The charted set is taken
// from the session's index, and every system from 1 to SystemCount is used as a start.
TEST(JumpCounts, AgreeWithTheSearchOnTheFullSampleGame) {
    testing::TempDir dir;
    host::NewGameOptions o;
    o.root = dir.path();
    o.size = host::GameSize::Full;
    const host::NewGameResult game = host::NewGame(o);
    ASSERT_TRUE(game.ok()) << game.error;
    Session s;
    s.store.setFolder(game.folder);
    s.CurrentPower = game.players.front().power;
    ASSERT_TRUE(LoadGame(s));
    const GameTables& t = s.store.tables();
    const ChartedSystems& charted = s.index.Charted(s.store, s.CurrentPower);
    int found = 0;
    for (int from = 1; from <= t.SystemCount; ++from) {
        const JumpCountTable counts = JumpCountsFrom(t, charted, from);
        for (int to = 1; to <= kMaxSystem; ++to) {
            JumpPathTable path;
            const int n = JumpPathLength(t, charted, from, to, path);
            ASSERT_EQ(counts[static_cast<size_t>(to)], n) << "from " << from << " to " << to;
            found += n > 0;
        }
    }
    EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace corvane
