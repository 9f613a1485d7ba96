// The figures of the power home page for the power with the most units of the full-size sample
// game, all of them (several come from single field reads of the files); the part that comes from
// the tables through the per-load indexes against plain sweeps over every unit; and the price of
// building the indexes once per load.
//   build/bench/figures_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>

#include "calc/game.h"
#include "calc/power_figures.h"
#include "calc/texts.h"
#include "calc/unit_figures.h"
#include "data/loader.h"
#include "host/sample_game.h"

namespace {
using namespace corvane;
namespace fs = std::filesystem;

// Shared fixture for every benchmark in this file: it writes a full-size sample game under a
// temporary folder, loads it, and keeps the loaded store and unit index for the power with the
// most units.
struct SampleGame {
    fs::path root;
    GameStore store;
    UnitIndex index;
    int power = 1;

    SampleGame() {
        // The process id in the folder name keeps runs that happen at the same time from writing
        // into the same folder.
        root = fs::temp_directory_path() / ("corvane-figures-bench-" + std::to_string(::getpid()));
        host::NewGameOptions opt;
        opt.root = root;
        opt.size = host::GameSize::Full;
        const auto game = host::NewGame(opt);
        if (!game.ok()) {
            std::fprintf(stderr, "figures_bench: %s\n", game.error.c_str());
            std::exit(1);
        }
        store.setFolder(game.folder);
        // The first Build, for power 1, only supplies per-power ship and army lists for the search
        // that follows. Comparing with a strict > keeps the lowest power number when two powers
        // tie for the most units.
        UnitCounter(store);
        index.Build(store, 1);
        size_t most = 0;
        for (int p = 1; p <= kMaxPower; ++p) {
            const size_t units = index.ShipsOf(p).size() + index.ArmiesOf(p).size();
            if (units > most) most = units, power = p;
        }
        // The chosen power's data is loaded, then the index is rebuilt for that power, so the
        // benchmarks work on an index that matches this load.
        LoadGameData(store, power);
        index.Build(store, power);
    }
    ~SampleGame() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

// The static is built on the first call, so the game is written once per process. Its destructor
// runs at exit and removes the temporary folder.
SampleGame& Sample() {
    static SampleGame g;
    return g;
}

// Holds every figure on a power's home page. Figures fills it by position, so the order of these
// fields must match the order of the values in that brace list.
struct HomePage {
    int worlds, ships, interstellar, armies, population, industry, tech, research, maintenance, lifeSupport;
    CalendarDate deadline;
    std::string time, reputation, scenario;
};

// Brace initialisation is positional: the tenth value, PowerLifeSupport, fills lifeSupport, and
// the eleventh, DeadlineDateText, fills deadline.
HomePage Figures(const Game& g, int p) {
    return {PowerWorldCount(g, p),      PowerShipCount(g, p),   PowerInterstellarShips(g, p), PowerArmyCount(g, p),
            PowerPopulation(g, p),      PowerIndustry(g, p),    PowerTechTotal(g.store, p),   ResearchCost(g.store, p),
            PowerMaintenance(g, p),     PowerLifeSupport(g, p), DeadlineDateText(g.store),    DeadlineTimeText(g.store),
            ReputationText(g.store, p), ScenarioStatus(g).text};
}

// The in-memory counts and sums as loops over every unit, the way they were first described.
HomePage FiguresBySweeps(const Game& g, int p) {
    const GameTables& t = g.t;
    // Value-initialising zeroes every counter before the loops add to it. The figures this
    // function does not compute (tech, research, deadline and the texts) stay zero or empty.
    HomePage h{};
    int eighths = 0, sixteenths = 0;
    // World, ship and army numbers run from 1 up to and including their count.
    for (int w = 1; w <= t.WorldCount; ++w) {
        if (t.WorldOwner[w] != p) continue;
        ++h.worlds;
        h.population += TotalPopulation(t, w);
        h.industry += t.WorldIndustry[w];
        h.lifeSupport += LifeSupportCost(t, w);
    }
    // Upkeep per ship type, counted in eighths. For example, type 5 costs 16/8 = 2, and type 1
    // costs 1/8. Types outside 0 to 7 fail the guard below and add nothing.
    static constexpr int kWeight[] = {0, 1, 2, 4, 8, 16, 4, 8};
    for (int s = 1; s <= t.ShipCount; ++s) {
        if (t.ShipOwner[s] != p) continue;
        ++h.ships;
        const int type = t.ShipType[s];
        // Ship types 2 and 4 through 7 count as interstellar; types 0, 1 and 3 do not.
        h.interstellar += type == 2 || (type >= 4 && type <= 7);
        if (type >= 0 && type <= 7) eighths += kWeight[type];
    }
    for (int a = 1; a <= t.ArmyCount; ++a) {
        if (t.ArmyOwner[a] != p) continue;
        ++h.armies;
        // An army of type 1 costs one sixteenth and any other type costs two sixteenths.
        sixteenths += t.ArmyType[a] == 1 ? 1 : 2;
    }
    // Each part is truncated on its own. For example, 30 sixteenths and 12 eighths give 1 + 1 = 2,
    // not the 3.375 that adding the exact fractions would give.
    h.maintenance = sixteenths / 16 + eighths / 8;
    return h;
}

void BM_IndexBuild(benchmark::State& state) {
    SampleGame& s = Sample();
    UnitIndex index;
    for (auto _ : state) {
        index.Build(s.store, s.power);
        // Passing the ship count to DoNotOptimize keeps the build from being optimised away as
        // unused.
        benchmark::DoNotOptimize(index.shipCount());
    }
}
BENCHMARK(BM_IndexBuild)->Unit(benchmark::kMicrosecond);

void BM_HomePageFigures(benchmark::State& state) {
    SampleGame& s = Sample();
    const Game g(s.store, s.index);
    HomePage h{};
    for (auto _ : state) {
        h = Figures(g, s.power);
        benchmark::DoNotOptimize(h);
    }
    // These counters come from h as the last iteration left it. They show which power was measured
    // and how large its holdings are.
    state.counters["power"] = s.power;
    state.counters["ships"] = h.ships;
    state.counters["armies"] = h.armies;
    state.counters["worlds"] = h.worlds;
}
BENCHMARK(BM_HomePageFigures)->Unit(benchmark::kMicrosecond);

// The part that comes from the tables, through the indexes and by sweeps.
void BM_TableFigures_Indexed(benchmark::State& state) {
    SampleGame& s = Sample();
    const Game g(s.store, s.index);
    int sum = 0;
    for (auto _ : state) {
        // All eight figures are added into one value, so a single DoNotOptimize keeps every call
        // in place.
        sum = PowerWorldCount(g, s.power) + PowerShipCount(g, s.power) + PowerInterstellarShips(g, s.power) +
              PowerArmyCount(g, s.power) + PowerPopulation(g, s.power) + PowerIndustry(g, s.power) +
              PowerMaintenance(g, s.power) + PowerLifeSupport(g, s.power);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_TableFigures_Indexed)->Unit(benchmark::kMicrosecond);

void BM_TableFigures_Sweeps(benchmark::State& state) {
    SampleGame& s = Sample();
    const Game g(s.store, s.index);
    HomePage h{};
    for (auto _ : state) {
        h = FiguresBySweeps(g, s.power);
        benchmark::DoNotOptimize(h);
    }
}
BENCHMARK(BM_TableFigures_Sweeps)->Unit(benchmark::kMicrosecond);

// Look-ups a list view makes once per row: the place of every world and the carrier of every army.
void BM_EveryWorldAndCarrier_Indexed(benchmark::State& state) {
    SampleGame& s = Sample();
    const Game g(s.store, s.index);
    for (auto _ : state) {
        long sum = 0;
        // The index answers each world's system and slot, and each army's carrier, directly. The
        // sum only keeps the results in use.
        for (int w = 1; w <= g.t.WorldCount; ++w) sum += SystemOfWorld(g, w) + SlotOfWorld(g, w);
        for (int a = 1; a <= g.t.ArmyCount; ++a) sum += CarrierOfArmy(g, a);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EveryWorldAndCarrier_Indexed)->Unit(benchmark::kMicrosecond);

void BM_EveryWorldAndCarrier_Sweeps(benchmark::State& state) {
    SampleGame& s = Sample();
    const GameTables& t = s.store.tables();
    for (auto _ : state) {
        long sum = 0;
        for (int w = 1; w <= t.WorldCount; ++w) {
            bool found = false;
            // Each world needs a scan of up to kMaxSystem × 6 slots, stopping at its first match.
            // A world found in no slot adds nothing to the sum.
            for (int n = 1; n <= kMaxSystem && !found; ++n)
                for (int k = 1; k <= 6 && !found; ++k)
                    if (t.SystemWorlds(n, k) == w) sum += n + k, found = true;
        }
        for (int a = 1; a <= t.ArmyCount; ++a)
            for (int sh = 1; sh <= t.ShipCount; ++sh)
                if (t.ShipCargo[sh] == 2 && t.ShipCargoRef[sh] == a) {
                    sum += sh;
                    break;
                }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EveryWorldAndCarrier_Sweeps)->Unit(benchmark::kMillisecond);

void PrintFigures() {
    SampleGame& s = Sample();
    const Game g(s.store, s.index);
    const HomePage h = Figures(g, s.power);
    const HomePage sw = FiguresBySweeps(g, s.power);
    // Only the eight figures that FiguresBySweeps computes are compared; the other fields are
    // empty on the sweep side.
    const bool same = h.worlds == sw.worlds && h.ships == sw.ships && h.interstellar == sw.interstellar &&
                      h.armies == sw.armies && h.population == sw.population && h.industry == sw.industry &&
                      h.maintenance == sw.maintenance && h.lifeSupport == sw.lifeSupport;
    // The tech, research, deadline and reputation values come from the indexed Figures only. The
    // scenario text is not printed.
    std::printf(
        "power %d (most units): worlds %d, ships %d (interstellar %d), armies %d, population %d, industry %d,\n"
        "  technology total %d, research cost %d, maintenance %d, life support %d, deadline %04d-%02d-%02d %s%s\n"
        "  indexes and sweeps agree: %s\n",
        s.power, h.worlds, h.ships, h.interstellar, h.armies, h.population, h.industry, h.tech, h.research,
        h.maintenance, h.lifeSupport, h.deadline.year, h.deadline.month, h.deadline.day, h.time.c_str(),
        h.reputation.c_str(), same ? "yes" : "NO");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Any argument the benchmark library does not recognise ends the run with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // This prints once, ahead of the benchmark table. It also builds the sample game through
    // Sample().
    PrintFigures();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
