// The content of each browsing page for the power with the most units of the full-size sample
// game: its busiest system, a world with armies, its first ship and army, its find lists.
// Several lines come from single field reads of the files (squadrons, picture sets, world tech).
//   build/bench/pages_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>

#include "data/session.h"
#include "host/sample_game.h"
#include "views/army_page.h"
#include "views/find_lists.h"
#include "views/ship_page.h"
#include "views/system_page.h"
#include "views/visited_page.h"
#include "views/world_page.h"

namespace {
using namespace corvane;
namespace fs = std::filesystem;

// Shared fixture: a full-size sample game loaded into one Session. The session's current system,
// world, ship and army are chosen here once, and every page build below reads them.
struct SampleGame {
    fs::path root;
    Session s;

    SampleGame() {
        root = fs::temp_directory_path() / ("corvane-pages-bench-" + std::to_string(::getpid()));
        host::NewGameOptions opt;
        opt.root = root;
        opt.size = host::GameSize::Full;
        const auto game = host::NewGame(opt);
        if (!game.ok()) {
            std::fprintf(stderr, "pages_bench: %s\n", game.error.c_str());
            std::exit(1);
        }
        s.store.setFolder(game.folder);
        s.CurrentPower = game.bigFleetPower;
        // LoadGame fills both the store and the index, and the selection loops below need both.
        LoadGame(s);
        const GameTables& t = s.store.tables();
        // The busiest system of the power, a world of its with the most armies, its first units.
        size_t most = 0;
        // Only systems where the power is present are considered. A strict > keeps the
        // lowest-numbered system among ties, and CurrentSystem is left unchanged if no such system
        // has ships.
        for (int n = 1; n <= kMaxSystem; ++n)
            if (s.index.ShipsInSystem(n).size() > most && t.SystemPresence(n, s.CurrentPower))
                most = s.index.ShipsInSystem(n).size(), s.CurrentSystem = n;
        most = 0;
        for (int w : s.index.WorldsOf(s.CurrentPower))
            if (s.index.ArmiesOn(w).size() >= most) most = s.index.ArmiesOn(w).size(), s.CurrentWorld = w;
        // front() requires the power to own at least one ship and at least one army.
        s.CurrentShip = s.index.ShipsOf(s.CurrentPower).front();
        s.CurrentArmy = s.index.ArmiesOf(s.CurrentPower).front();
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

// Every benchmark shares the one Session. DoNotOptimize keeps each built result from being
// discarded.
template <typename F>
void Run(benchmark::State& state, F build) {
    Session& s = Sample().s;
    for (auto _ : state) benchmark::DoNotOptimize(build(s));
}

void BM_SystemPage(benchmark::State& st) {
    Run(st, [](Session& s) { return BuildSystemPage(s); });
}
void BM_WorldPage(benchmark::State& st) {
    Run(st, [](Session& s) { return BuildWorldPage(s); });
}
void BM_ShipPage(benchmark::State& st) {
    Run(st, [](Session& s) { return BuildShipPage(s); });
}
void BM_ArmyPage(benchmark::State& st) {
    Run(st, [](Session& s) { return BuildArmyPage(s); });
}
void BM_VisitedPage(benchmark::State& st) {
    Run(st, [](Session& s) { return BuildVisitedPage(s); });
}
void BM_TechTransfer(benchmark::State& st) {
    // The tech transfer is built for the world chosen in the fixture, the one with the most
    // armies.
    Run(st, [](Session& s) { return BuildTechTransfer(s, s.CurrentWorld); });
}
void BM_SystemFindList(benchmark::State& st) {
    Run(st, [](Session& s) { return BuildSystemFindList(s); });
}
void BM_WorldFindList(benchmark::State& st) {
    Run(st, [](Session& s) { return BuildWorldFindList(s); });
}
void BM_ShipFindList(benchmark::State& st) {
    Run(st, [](Session& s) { return BuildShipFindList(s); });
}
void BM_ArmyFindList(benchmark::State& st) {
    Run(st, [](Session& s) { return BuildArmyFindList(s); });
}
void BM_SquadronFindList(benchmark::State& st) {
    Run(st, [](Session& s) { return BuildSquadronFindList(s); });
}
void BM_HomeworldList(benchmark::State& st) {
    Run(st, [](Session& s) { return BuildHomeworldList(s); });
}
void BM_ColourPowerList(benchmark::State& st) {
    Run(st, [](Session& s) { return BuildColourPowerList(s); });
}
void BM_ColourPage(benchmark::State& st) {
    Run(st, [](Session& s) { return BuildColourPage(s, s.CurrentPower); });
}
void BM_OrderlessStep(benchmark::State& st) {
    // Each iteration steps from s.CurrentShip in Orderless mode.
    Run(st, [](Session& s) { return NextShip(s, s.CurrentShip, StepMode::Orderless); });
}

BENCHMARK(BM_SystemPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShipPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArmyPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VisitedPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TechTransfer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SystemFindList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldFindList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShipFindList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArmyFindList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SquadronFindList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeworldList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourPowerList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderlessStep)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main, which parses the benchmark flags and runs everything registered above.
BENCHMARK_MAIN();
