// Jump paths from one system to all 400: the breadth-first search against the iterative-deepening
// search the rules describe, and the one-pass jump counts of the go-to lists; on the full-size
// sample game and on a dense map where every system has six jump points and is charted.
//   build/bench/paths_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

#include "../tests/calc/literal_jump_search.h"
#include "calc/game.h"
#include "calc/jump_path.h"
#include "data/loader.h"
#include "host/sample_game.h"
#include "paths/game_paths.h"

namespace {
using namespace corvane;
namespace fs = std::filesystem;

// Shared fixture: the full-size sample game loaded for its big-fleet power, with that power's
// index and the system holding its homeworld as the start of every search.
struct SampleGame {
    fs::path root;
    GameStore store;
    UnitIndex index;
    int power = 1, home = 1;

    SampleGame() {
        root = fs::temp_directory_path() / ("corvane-paths-bench-" + std::to_string(::getpid()));
        host::NewGameOptions opt;
        opt.root = root;
        opt.size = host::GameSize::Full;
        const auto game = host::NewGame(opt);
        if (!game.ok()) {
            std::fprintf(stderr, "paths_bench: %s\n", game.error.c_str());
            std::exit(1);
        }
        store.setFolder(game.folder);
        // A bigFleetPower of 0 falls back to power 1.
        power = game.bigFleetPower ? game.bigFleetPower : 1;
        UnitCounter(store);
        LoadGameData(store, power);
        index.Build(store, power);
        const int w = store.GetPowerHomeworld(power);
        // When the index gives no system for the homeworld (0), the searches start from system 1.
        home = index.FirstSystemOfWorld(w) ? index.FirstSystemOfWorld(w) : 1;
    }
    ~SampleGame() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

SampleGame& Sample() {
    static SampleGame g;
    return g;
}

// 400 systems, six jump points each to random systems, all charted.
struct DenseMap {
    // Only the jump table and the charted set are filled; every other table keeps its default
    // value.
    GameTables t;
    ChartedSystems charted;
    DenseMap() {
        // The fixed seed makes the same map on every run. The random jumps may lead back to the
        // system itself or repeat a target.
        std::mt19937 rng(400);
        std::uniform_int_distribution<int> sys(1, kMaxSystem);
        for (int n = 1; n <= kMaxSystem; ++n) {
            // Every system is charted, so no jump is ruled out by charting.
            charted.set(n, true);
            for (int k = 1; k <= 6; ++k) t.SystemJumps.set(n, k, sys(rng));
        }
    }
};

DenseMap& Dense() {
    static DenseMap m;
    return m;
}

void BM_Sample_BreadthFirst_OneToAll(benchmark::State& state) {
    SampleGame& s = Sample();
    const Game g(s.store, s.index);
    int found = 0;
    for (auto _ : state) {
        found = 0;
        // One path table is reused for all 400 targets within an iteration and made fresh for the
        // next.
        JumpPathTable path;
        // found counts the targets for which JumpPathLength returns a positive length.
        for (int to = 1; to <= kMaxSystem; ++to) found += JumpPathLength(g, s.home, to, s.power, path) > 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["reachable"] = found;
    // The number of systems the power has charted is reported next to the reachable count.
    state.counters["charted"] = s.index.Charted(s.store, s.power).count();
}
BENCHMARK(BM_Sample_BreadthFirst_OneToAll)->Unit(benchmark::kMicrosecond);

void BM_Sample_Literal_OneToAll(benchmark::State& state) {
    SampleGame& s = Sample();
    const ChartedSystems& charted = s.index.Charted(s.store, s.power);
    // The literal search reads charting through this predicate, which looks up the same charted
    // set the index uses.
    testing::LiteralJumpSearch literal(s.store.tables(), [&](int c) { return charted[c]; });
    int found = 0;
    for (auto _ : state) {
        found = 0;
        JumpPathTable path;
        for (int to = 1; to <= kMaxSystem; ++to) found += literal.Length(s.home, to, path) > 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["reachable"] = found;
}
// This is timed in milliseconds because the iterative-deepening search is far slower than the
// breadth-first one.
BENCHMARK(BM_Sample_Literal_OneToAll)->Unit(benchmark::kMillisecond);

void BM_Dense_BreadthFirst_OneToAll(benchmark::State& state) {
    DenseMap& m = Dense();
    int found = 0;
    for (auto _ : state) {
        found = 0;
        JumpPathTable path;
        // This overload takes the tables and the charted set directly, with no Game, and starts at
        // system 1.
        for (int to = 1; to <= kMaxSystem; ++to) found += JumpPathLength(m.t, m.charted, 1, to, path) > 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["reachable"] = found;
}
BENCHMARK(BM_Dense_BreadthFirst_OneToAll)->Unit(benchmark::kMicrosecond);

// What the go-to lists need: the jump count from one system to all 400 in one pass (goal: under
// 50 us).
void BM_Dense_JumpCountsFrom(benchmark::State& state) {
    DenseMap& m = Dense();
    int found = 0;
    for (auto _ : state) {
        // One call returns the jump count from system 1 to every system, which replaces the 400
        // separate searches.
        const JumpCountTable counts = JumpCountsFrom(m.t, m.charted, 1);
        found = 0;
        // The table is indexed by system number, so the loop reads entries 1 to kMaxSystem.
        for (int n = 1; n <= kMaxSystem; ++n) found += counts[static_cast<size_t>(n)] > 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["reachable"] = found;
}
BENCHMARK(BM_Dense_JumpCountsFrom)->Unit(benchmark::kMicrosecond);

void BM_Dense_Literal_OneToAll(benchmark::State& state) {
    DenseMap& m = Dense();
    testing::LiteralJumpSearch literal(m.t, [&](int c) { return m.charted[c]; });
    int found = 0;
    for (auto _ : state) {
        found = 0;
        JumpPathTable path;
        for (int to = 1; to <= kMaxSystem; ++to) found += literal.Length(1, to, path) > 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["reachable"] = found;
}
BENCHMARK(BM_Dense_Literal_OneToAll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
